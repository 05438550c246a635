#include "yeni_sohbet_view.h"

#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "mesajlasma_sayfa_args.h"
#include "modules/ortak/controllers/mesajlasma_controller.h"
#include "ortak_gorsel.h"
#include "rol_avatar.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/debounced_search.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {
std::chrono::milliseconds g_gecikme = 300ms;
} // namespace

// The search results as a model.
class KisiListModel : public QAbstractListModel
{
public:
    explicit KisiListModel(QObject *parent)
        : QAbstractListModel(parent)
    {}
    void setRows(QList<MesajKullanici> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_rows.value(index.row()).adSoyad;
        return {};
    }
    const MesajKullanici &at(int row) const { return m_rows[row]; }

private:
    QList<MesajKullanici> m_rows;
};

namespace {
// One person of the results: avatar, name, role chip, school mark and contact.
class KisiDelegate : public QStyledItemDelegate
{
public:
    KisiDelegate(const KisiListModel *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), 64};
    }
    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const MesajKullanici &k = m_model->at(index.row());
        const AppColors &pal = AppTheme::colors();
        const QRect r = option.rect;
        p->save();
        if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus))
            p->fillRect(r, QColor(127, 127, 127, 20));
        RolAvatar::paint(*p,
                         QRectF(r.left() + 16, r.top() + 10, 44, 44),
                         k.rol,
                         k.adSoyad,
                         2,
                         RolAvatar::fotoOf(k.fotoUrl));
        const int x = r.left() + 72;
        const int w = r.right() - 16 - x;
        QFont f = option.font;
        f.setPixelSize(14);
        f.setBold(true);
        p->setFont(f);
        p->setPen(pal.textPrimary);
        p->drawText(QRect(x, r.top() + 10, w, 22),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(f).elidedText(k.adSoyad, Qt::ElideRight, w));
        int cx = x + rolCipi(*p, QPointF(x, r.top() + 36), k.rol, 0.12) + 6;
        if (k.ayniKurum) {
            Icons::paint(
                *p, QRectF(cx, r.top() + 36, 14, 16), Fa::school, QColor(0x60, 0x7D, 0x8B), 12);
            cx += 18;
        }
        const QString iletisim = k.email ? *k.email : k.telefon.value_or(QString());
        f.setPixelSize(12);
        f.setBold(false);
        p->setFont(f);
        p->setPen(pal.textMuted);
        const int iw = r.right() - 16 - cx;
        if (iw > 0)
            p->drawText(QRect(cx, r.top() + 36, iw, 16),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(f).elidedText(iletisim, Qt::ElideRight, iw));
        p->fillRect(QRect(x, r.bottom(), r.width() - x, 1), pal.divider);
        p->restore();
    }

private:
    const KisiListModel *m_model;
};

UserRole sohbetRolOf(const QString &word)
{
    return userRoleFromName(word).value_or(UserRole::ogrenci);
}
} // namespace

void YeniSohbetView::setSearchDelayForTests(std::chrono::milliseconds delay)
{
    g_gecikme = delay;
}

YeniSohbetView::YeniSohbetView(std::shared_ptr<MesajlasmaController> ctrl, QWidget *parent)
    : QWidget(parent)
    , m_ctrl(std::move(ctrl))
{
    setObjectName(QStringLiteral("yeniSohbetView"));
    auto *govde = new QWidget;
    auto *kolon = new QVBoxLayout(govde);
    kolon->setContentsMargins(16, 16, 16, 0);
    kolon->setSpacing(12);
    m_arama = new QLineEdit;
    m_arama->setObjectName(QStringLiteral("aramaAlani"));
    m_arama->setPlaceholderText(QStringLiteral("İsim, e-posta veya telefon ara…"));
    m_arama->setClearButtonEnabled(true);
    m_arama->addAction(Icons::icon(Fa::magnifyingGlass, AppTheme::textGray()),
                       QLineEdit::LeadingPosition);
    m_arama->setMinimumHeight(44);
    m_arama->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: none; border-radius: 14px;"
                       " padding: 0 12px; font-size: 14px; color: %2; }")
            .arg(AppTheme::css(AppTheme::colors().inputFill), AppTheme::css(AppTheme::textDark())));
    kolon->addWidget(m_arama);

    m_durum = new QStackedWidget;
    auto *yukleme = new QWidget;
    auto *yl = new QVBoxLayout(yukleme);
    yl->addWidget(
        new ProgressSpinner(32, MesajlasmaRol::renkOf(m_ctrl->rol())), 0, Qt::AlignCenter);
    m_liste = new QListView;
    m_liste->setObjectName(QStringLiteral("kisiListesi"));
    m_liste->setFrameShape(QFrame::NoFrame);
    m_liste->setMouseTracking(true);
    m_liste->setUniformItemSizes(true);
    m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_liste->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_model = new KisiListModel(m_liste);
    m_liste->setModel(m_model);
    m_liste->setItemDelegate(new KisiDelegate(m_model, m_liste));
    connect(m_liste, &QListView::clicked, this, [this](const QModelIndex &i) { kisiSec(i.row()); });
    connect(m_liste, &QListView::activated, this, [this](const QModelIndex &i) {
        if (!m_liste->underMouse())
            kisiSec(i.row());
    });
    auto *bos = new QWidget;
    bos->setObjectName(QStringLiteral("sonucYok"));
    auto *bl = new QVBoxLayout(bos);
    bl->addStretch();
    bl->addWidget(
        new IconLabel(Fa::magnifyingGlass, 36, QColor(0xBD, 0xBD, 0xBD)), 0, Qt::AlignCenter);
    auto *yok = new QLabel(QStringLiteral("Sonuç yok"));
    yok->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    bl->addWidget(yok, 0, Qt::AlignCenter);
    bl->addStretch();
    m_durum->addWidget(yukleme);
    m_durum->addWidget(m_liste);
    m_durum->addWidget(bos);
    kolon->addWidget(m_durum, 1);

    AppShell::fill(this,
                   {QStringLiteral("Yeni Sohbet"),
                    {QStringLiteral("İletişim"), QStringLiteral("Mesajlar")},
                    sohbetRolOf(m_ctrl->rol()),
                    govde,
                    {},
                    nullptr,
                    true,
                    nullptr});

    m_gecikme = new DebouncedSearch(m_arama, g_gecikme, DebouncedSearch::Trigger::changed);
    connect(m_gecikme, &DebouncedSearch::search, this, [this](const QString &text) {
        Guarded::start(m_ctrl->kisiAra(text.trimmed()));
    });
    m_ctrl->aramaSonuclari.subscribe(this, [this] {
        m_model->setRows(m_ctrl->aramaSonuclari());
        durumGuncelle();
    });
    m_ctrl->araniyor.subscribe(this, [this] { durumGuncelle(); });
    m_model->setRows(m_ctrl->aramaSonuclari());
    Guarded::start(m_ctrl->kisiAra(QString()));
    durumGuncelle();
    m_arama->setFocus();
}

YeniSohbetView::~YeniSohbetView()
{
    m_gecikme->cancel();
}

void YeniSohbetView::durumGuncelle()
{
    if (m_ctrl->araniyor())
        m_durum->setCurrentIndex(0);
    else
        m_durum->setCurrentIndex(m_model->rowCount() > 0 ? 1 : 2);
}

void YeniSohbetView::kisiSec(int row)
{
    if (row < 0 || row >= m_model->rowCount() || m_basliyor)
        return;
    const MesajKullanici k = m_model->at(row);
    QPointer<YeniSohbetView> self(this);
    m_basliyor = true;
    Guarded::start([](QPointer<YeniSohbetView> self,
                      std::shared_ptr<MesajlasmaController> c,
                      MesajKullanici k) -> QCoro::Task<> {
        const std::optional<qint64> id = co_await c->sohbetBaslatVeAc(k.id, k.rol);
        if (self)
            self->m_basliyor = false;
        if (!id || !self)
            co_return;
        if (AppNavigator *nav = AppNavigator::active()) {
            nav->back();
            nav->push(QStringLiteral("/mesajlasma/sohbet"),
                      QVariant::fromValue(MesajlasmaSayfaArgs{c, *id}));
        }
    }(self, m_ctrl, k));
}
