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
#include "widgets/empty_state.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
QCoro::Task<> calistir(std::function<QCoro::Task<bool>(const Json &)> is, Json satir)
{
    auto t = is(satir);
    co_await std::move(t);
}

// Made in `parent` with its children, so nothing is styled again on the way.
QLabel *ustKart(QWidget *parent, const IconGlyph &ikon, const QString &baslik)
{
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("ustKart"));
    card->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(18, 14, 18, 14);
    row->setSpacing(14);
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    auto *plate = new QLabel(card);
    plate->setObjectName(QStringLiteral("ustKartPlakasi"));
    plate->setFixedSize(48, 48);
    plate->setAlignment(Qt::AlignCenter);
    plate->setPixmap(Icons::pixmap(ikon, 26, renk, card->devicePixelRatioF()));
    row->addWidget(plate);
    auto *col = new QVBoxLayout;
    col->setSpacing(2);
    auto *title = new QLabel(baslik, card);
    title->setObjectName(QStringLiteral("ustKartBasligi"));
    auto *alt = new QLabel(card);
    alt->setObjectName(QStringLiteral("ustKartAlt"));
    col->addWidget(title);
    col->addWidget(alt);
    row->addLayout(col, 1);
    // One sheet for the card and its labels.
    card->setStyleSheet(QStringLiteral("#ustKart { background: %1; border-radius: 18px; border: 1px solid %2; }"
                                       "#ustKartPlakasi { background: %3; border-radius: 12px; }"
                                       "#ustKartBasligi { font-size: 17px; font-weight: 800; color: %4; border: none; }"
                                       "#ustKartAlt { font-size: 13px; color: %5; border: none; }")
                            .arg(AppTheme::css(AppTheme::cardColor()),
                                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.16)),
                                 AppTheme::css(withOpacity(renk, 0.12)), AppTheme::css(AppTheme::textDark()),
                                 AppTheme::css(AppTheme::textGray())));
    return alt;
}
enum KontrolYigini { kKontrolSpinner, kKontrolListe, kKontrolHata, kKontrolBos };

QString metinUye(const Json &r, const std::string &anahtar)
{
    const Json &v = json::member(r, anahtar);
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}
} // namespace

std::function<Ofis::Kart(const Json &)>
Ofis::satirKarti(IconGlyph ikon, QColor renk, std::string baslik, std::string satir, bool yalnizMetin)
{
    return [=](const Json &r) {
        Kart k;
        k.id = json::intAt(r, "id");
        k.rozet = ikon;
        k.rozetRenk = renk;
        k.plaka = true;
        k.baslik = metinUye(r, baslik);
        k.satirlar.append({{{{}, yalnizMetin ? metinUye(r, satir) : json::stringAt(r, satir), {}}}});
        return k;
    };
}

OfisKontrolSayfasi::OfisKontrolSayfasi(std::shared_ptr<KurumListeController> c, Ofis::KontrolSayfasi d,
                                       QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
    , m_d(std::move(d))
{
    setObjectName(QStringLiteral("ofisKontrolSayfasi"));
    m_model = new OfisKartModel(
        [this](const Json &r) {
            const auto &t = m_d.sekmeler;
            if (!t.sekmeler.isEmpty() && t.secili) {
                const int i = std::clamp(t.secili->get(), 0, int(t.sekmeler.size()) - 1);
                return t.sekmeler[i].kart(r);
            }
            return m_d.kart(r);
        },
        this);
    auto *delegate = new OfisKartDelegate(this);

    // The frame first and every widget made in its final parent: under the
    // application's style sheet each re-parenting styles a subtree again.
    QPushButton *fab = nullptr;
    if (!m_d.yuzen.etiket.isEmpty()) {
        fab = OfisParcalari::yuzenButon(m_d.yuzen);
        connect(fab, &QPushButton::clicked, this, &OfisKontrolSayfasi::formAc);
    }
    auto *body = new QWidget(this);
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
    auto *col = new QVBoxLayout(body);
    col->setContentsMargins(0, 12, 0, 0);
    col->setSpacing(8);
    if (!m_d.ustBaslik.isEmpty()) {
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(16, 0, 16, 0);
        col->addLayout(wrap);
        m_ustAlt = ustKart(body, m_d.ustIkon, m_d.ustBaslik);
        wrap->addWidget(m_ustAlt->parentWidget());
    }
    if (const KontrolCipleri &k = m_d.cipler; !k.degerler.isEmpty() && k.secili) {
        col->addWidget(secimSatiri(
            body, k.degerler, k.renk, false, [k](int i) { k.sec(k.degerler[i]); },
            [k] { return int(k.degerler.indexOf(k.secili->get())); }));
        k.secili->subscribe(this, [this] { goster(); });
    }
    if (const KontrolSekmeleri &t = m_d.sekmeler; !t.sekmeler.isEmpty() && t.secili) {
        QStringList basliklar;
        for (const KontrolSekmesi &s : t.sekmeler) {
            basliklar << s.baslik;
            if (s.liste != m_d.liste)
                m_c->liste(s.liste).subscribe(this, [this] { goster(); });
        }
        Rx<int> *secili = t.secili;
        col->addWidget(secimSatiri(
            body, basliklar, t.renk, t.esit, [secili](int i) { secili->set(i); },
            [secili] { return secili->get(); }));
        secili->subscribe(this, [this] { goster(); });
    }
    m_yigin = new QStackedWidget(body);
    col->addWidget(m_yigin, 1);
    m_yigin->addWidget(OfisParcalari::yukleniyor(m_yigin));
    m_list = OfisParcalari::kartListesi(m_model, delegate, m_yigin);
    m_yigin->addWidget(m_list);
    const std::weak_ptr<KurumListeController> zayif = m_c;
    m_hata = EmptyState::failure(QString(), [zayif] {
        if (auto c = zayif.lock())
            Guarded::start(c->load());
    }, m_yigin);
    m_yigin->addWidget(m_hata);
    m_bos = new QLabel(m_d.bosMetin, m_yigin);
    m_bos->setObjectName(QStringLiteral("bosMetin"));
    m_bos->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_bos->setContentsMargins(16, 32, 16, 16);
    m_bos->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;").arg(AppTheme::css(AppTheme::textGray())));
    m_yigin->addWidget(m_bos);
    connect(delegate, &KartDelegate::tiklandi, this, [this](int row, KartDelegate::Alan alan, const QPoint &at) {
        if (alan == KartDelegate::Alan::dugme)
            dugmeyeBasildi(row, at);
    });

    // F5 loads again, as the refresh gesture does.
    auto *yenile = new QShortcut(QKeySequence::Refresh, this);
    connect(yenile, &QShortcut::activated, this, [c = m_c] { Guarded::start(c->load()); });

    m_c->liste(m_d.liste).subscribe(this, [this] { goster(); });
    m_c->yukleniyor.subscribe(this, [this] { goster(); });
    m_c->hata.subscribe(this, [this] { goster(); });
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

QString OfisKontrolSayfasi::gosterilenListe() const
{
    const KontrolSekmeleri &t = m_d.sekmeler;
    if (t.sekmeler.isEmpty() || !t.secili)
        return m_d.liste;
    return t.sekmeler[std::clamp(t.secili->get(), 0, int(t.sekmeler.size()) - 1)].liste;
}

QWidget *OfisKontrolSayfasi::secimSatiri(QWidget *parent, const QStringList &etiketler, const QColor &renk,
                                         bool esit, std::function<void(int)> sec, std::function<int()> secili)
{
    // The row made in place before its buttons, which share its one sheet.
    QScrollArea *scroll = nullptr;
    QWidget *satir = nullptr;
    if (esit) {
        satir = new QWidget(parent);
    } else {
        scroll = new QScrollArea(parent);
        scroll->setObjectName(QStringLiteral("secimSatiri"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setFixedHeight(44);
        satir = new QWidget;
        scroll->setWidget(satir);
    }
    satir->setObjectName(QStringLiteral("secimler"));
    const QString stil = QStringLiteral(
        "QPushButton#secimDugmesi { background: %1; color: %2; border: none; border-radius: 18px;"
        " padding: 0 16px; font-size: 13px; font-weight: 600; }"
        "QPushButton#secimDugmesi:checked { background: %3; color: white; }"
        "QPushButton#secimDugmesi:focus { outline: none; border: 2px solid %4; }")
        .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.12)), AppTheme::css(AppTheme::textGray()),
             AppTheme::css(renk), AppTheme::css(withOpacity(renk, 0.5)));
    // Before the buttons: each is styled when it is made, not again.
    if (scroll)
        scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }")
                              + stil);
    else
        satir->setStyleSheet(stil);
    auto *row = new QHBoxLayout(satir);
    row->setContentsMargins(16, 0, 16, 4);
    row->setSpacing(8);
    QList<QPushButton *> dugmeler;
    for (int i = 0; i < etiketler.size(); ++i) {
        auto *b = new QPushButton(etiketler[i], satir);
        b->setObjectName(QStringLiteral("secimDugmesi"));
        b->setCheckable(true);
        b->setAutoExclusive(false);
        b->setCursor(Qt::PointingHandCursor);
        b->setFixedHeight(36);
        // Choosing the chosen one again is a choice too (the day reloads).
        connect(b, &QPushButton::clicked, this, [sec, i] { sec(i); });
        row->addWidget(b, esit ? 1 : 0);
        dugmeler << b;
    }
    if (!esit)
        row->addStretch(1);
    m_secimler.append([dugmeler, secili] {
        const int n = secili();
        for (int i = 0; i < dugmeler.size(); ++i)
            dugmeler[i]->setChecked(i == n);
    });
    return scroll ? static_cast<QWidget *>(scroll) : satir;
}

void OfisKontrolSayfasi::goster()
{
    for (const auto &s : m_secimler)
        s();
    const QList<Json> &rows = m_c->liste(gosterilenListe())();
    if (m_model->rows() != rows)
        m_model->setRows(rows);
    else
        m_model->yenile();
    if (m_ustAlt && m_d.ustAlt)
        m_ustAlt->setText(m_d.ustAlt(rows.size()));
    // The spinner only while nothing is shown yet; a reload keeps the rows.
    if (!rows.isEmpty())
        m_yigin->setCurrentIndex(kKontrolListe);
    else if (m_c->yukleniyor())
        m_yigin->setCurrentIndex(kKontrolSpinner);
    else if (!m_c->hata().isEmpty()) {
        m_hata->setMessage(m_c->hata());
        m_yigin->setCurrentIndex(kKontrolHata);
    } else
        m_yigin->setCurrentIndex(m_d.bosMetin.isEmpty() ? kKontrolListe : kKontrolBos);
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
    n->confirm(QStringLiteral("Silinsin mi?"),
               m_d.dugmeSorusu(satir),
               QStringLiteral("Sil"),
               UserNotifier::Action::destructive,
               [is, satir](bool evet) {
                   if (evet)
                       Guarded::start(calistir(is, satir));
               });
}
