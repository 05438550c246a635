#include "ofis_kontrol_sayfasi.h"

#include "ofis_form_dialog.h"
#include "ofis_kart_delegate.h"
#include "ofis_kart_model.h"
#include "ofis_parcalari.h"

#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QCoro::Task<> calistir(std::function<QCoro::Task<bool>(const Json &)> is, Json satir)
{
    auto t = is(satir);
    co_await std::move(t);
}

QWidget *ustKart(const IconGlyph &ikon, const QString &baslik, QLabel *alt)
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("ustKart"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#ustKart { background: %1; border-radius: 18px;"
                                       " border: 1px solid %2; }")
                            .arg(AppTheme::css(AppTheme::cardColor()),
                                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.16))));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(18, 14, 18, 14);
    row->setSpacing(14);
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    auto *plate = new QLabel;
    plate->setFixedSize(48, 48);
    plate->setAlignment(Qt::AlignCenter);
    plate->setPixmap(Icons::pixmap(ikon, 26, renk, card->devicePixelRatioF()));
    plate->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;").arg(AppTheme::css(withOpacity(renk, 0.12))));
    row->addWidget(plate);
    auto *col = new QVBoxLayout;
    col->setSpacing(2);
    auto *title = new QLabel(baslik);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 800; color: %1; border: none;")
                             .arg(AppTheme::css(AppTheme::textDark())));
    alt->setStyleSheet(QStringLiteral("font-size: 13px; color: %1; border: none;").arg(AppTheme::css(AppTheme::textGray())));
    col->addWidget(title);
    col->addWidget(alt);
    row->addLayout(col, 1);
    return card;
}
} // namespace

OfisKontrolSayfasi::OfisKontrolSayfasi(std::shared_ptr<KurumListeController> c, Ofis::KontrolSayfasi d,
                                       QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
    , m_d(std::move(d))
{
    setObjectName(QStringLiteral("ofisKontrolSayfasi"));
    m_model = new OfisKartModel(m_d.kart, this);
    auto *delegate = new OfisKartDelegate(this);

    auto *body = new QWidget;
    auto *col = new QVBoxLayout(body);
    col->setContentsMargins(0, 12, 0, 0);
    col->setSpacing(8);
    if (!m_d.ustBaslik.isEmpty()) {
        m_ustAlt = new QLabel;
        m_ustAlt->setObjectName(QStringLiteral("ustKartAlt"));
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 0);
        wrap->addWidget(ustKart(m_d.ustIkon, m_d.ustBaslik, m_ustAlt));
        col->addLayout(wrap);
    }
    m_yigin = new QStackedWidget;
    m_list = OfisParcalari::kartListesi(m_model, delegate, body);
    m_yigin->addWidget(OfisParcalari::yukleniyor());
    m_yigin->addWidget(m_list);
    col->addWidget(m_yigin, 1);
    connect(delegate, &KartDelegate::tiklandi, this, [this](int row, KartDelegate::Alan alan, const QPoint &at) {
        if (alan == KartDelegate::Alan::dugme)
            dugmeyeBasildi(row, at);
    });

    QPushButton *fab = nullptr;
    if (!m_d.yuzen.etiket.isEmpty()) {
        fab = OfisParcalari::yuzenButon(m_d.yuzen);
        connect(fab, &QPushButton::clicked, this, &OfisKontrolSayfasi::formAc);
    }
    if (m_d.cerceve) {
        m_shell = AppShell::fill(this, {m_d.baslik, m_d.iz, UserRole::kurum, body, {}, nullptr, true, fab});
    } else {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(body);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#ofisKontrolSayfasi { background: %1; }").arg(AppTheme::css(AppTheme::backgroundColor())));
        if (fab) {
            fab->setParent(this);
            m_fab = fab;
        }
    }

    // F5 loads again, as the refresh gesture does.
    auto *yenile = new QShortcut(QKeySequence::Refresh, this);
    connect(yenile, &QShortcut::activated, this, [c = m_c] { Guarded::start(c->load()); });

    m_c->liste(m_d.liste).subscribe(this, [this] { goster(); });
    m_c->yukleniyor.subscribe(this, [this] { goster(); });
    goster();
}

void OfisKontrolSayfasi::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_fab)
        return;
    // The plain page's floating button, at the bottom right as the frame places it.
    const QSize size = m_fab->sizeHint().expandedTo(m_fab->minimumSize());
    m_fab->setGeometry(width() - size.width() - 16, height() - size.height() - 16, size.width(), size.height());
    m_fab->raise();
}

void OfisKontrolSayfasi::goster()
{
    const QList<Json> &rows = m_c->liste(m_d.liste)();
    if (m_model->rows() != rows)
        m_model->setRows(rows);
    else
        m_model->yenile();
    if (m_ustAlt && m_d.ustAlt)
        m_ustAlt->setText(m_d.ustAlt(rows.size()));
    m_yigin->setCurrentIndex(m_c->yukleniyor() && rows.isEmpty() ? 0 : 1);
}

void OfisKontrolSayfasi::formAc()
{
    if (!m_d.ekle)
        return;
    const auto ekle = m_d.ekle;
    auto *dialog = new OfisFormDialog(m_d.form, [ekle](Json govde) { return ekle(std::move(govde)); }, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void OfisKontrolSayfasi::dugmeyeBasildi(int row, const QPoint &globalPos)
{
    if (row < 0 || row >= m_model->rowCount() || !m_d.dugme)
        return;
    const Json satir = m_model->row(row);
    if (m_d.dugmeMenusu.isEmpty())
        return dugmeCalistir(satir);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("kartMenusu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *a = menu->addAction(Icons::icon(MaterialIcon::deleteOutline, QColor(0xFFE53935)), m_d.dugmeMenusu);
    connect(a, &QAction::triggered, this, [this, satir] { dugmeCalistir(satir); });
    menu->popup(globalPos);
}

void OfisKontrolSayfasi::dugmeCalistir(const Json &satir)
{
    const auto is = m_d.dugme;
    UserNotifier *n = UserNotifier::current();
    if (!m_d.dugmeSorusu || !n) {
        Guarded::start(calistir(is, satir));
        return;
    }
    n->confirm(QStringLiteral("Silinsin mi?"), m_d.dugmeSorusu(satir), QStringLiteral("Sil"),
               [is, satir](bool evet) {
                   if (evet)
                       Guarded::start(calistir(is, satir));
               });
}
