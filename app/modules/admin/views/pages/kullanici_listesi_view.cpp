/*
 * Builds the user list page: role chips, a search field and a card holding the table header over
 * the rows. State lives in the controller; the view subscribes to it and refills the chips or the
 * list, while clicks and searches go back as controller calls. The search text is bound in both
 * directions, with a comparison that ends the round trip. A click on a row's switch travels from
 * the delegate's signal into a coroutine that asks the controller to change the user. The header
 * takes its columns from the same calculation as the rows and follows the width of the list's
 * viewport.
 */
#include "kullanici_listesi_view.h"

#include "kullanici_list_model.h"

#include "core/guarded.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/layout_items.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
IconGlyph rolIkonu(const QString &key)
{
    if (key == u"ogretmen")
        return Fa::chalkboardUser;
    if (key == u"ogrenci")
        return Fa::graduationCap;
    if (key == u"veli")
        return MaterialIcon::familyRestroom;
    // Any key not named above gets this icon, so a role added to the controller's list still has
    // one.
    return Fa::userTie;
}

// The table's header, on the background colour with rounded top corners;
// its columns stand over the rows of `list`, beside the scroll bar too.
class TabloBasligi : public QWidget
{
public:
    TabloBasligi(QListView *list, QWidget *parent)
        : QWidget(parent)
        , m_list(list)
    {
        // The viewport's width can change without the header being resized, for example when the
        // scroll bar appears. Watching the viewport lets the header repaint in that case too.
        list->viewport()->installEventFilter(this);
    }
    QSize sizeHint() const override { return {400, 42}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            update();
        // The event is only observed; passing it on to the base class lets the viewport handle its
        // resize as usual.
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(
            BoxPainter::roundedPath(rect(), 16, BoxDecoration::topLeft | BoxDecoration::topRight),
            AppTheme::backgroundColor());
        // Measured on the viewport and not on the header itself, which also spans the scroll bar.
        // With the header's own width the right-hand titles would stand beside their columns.
        const KullaniciSutunlari c
            = KullaniciSutunlari::of(QRect(0, 0, m_list->viewport()->width(), height()));
        p.setFont(AppTypography::font(12, 700));
        p.setPen(AppTheme::textGray());
        const auto head = [&](const QRect &cell, const QString &text) {
            // The same limit as in the row painting, so the title of a column dropped on a narrow
            // table disappears together with its cells.
            if (cell.width() > 8)
                p.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft, text);
        };
        head(c.ad, QStringLiteral("Ad Soyad"));
        head(c.telefon, QStringLiteral("Telefon"));
        head(c.email, QStringLiteral("E-posta"));
        head(c.durum, QStringLiteral("Durum"));
        head(c.islem, QStringLiteral("İşlem"));
    }

private:
    QListView *m_list;
};
} // namespace

KullaniciListesiView::KullaniciListesiView(QWidget *parent)
    : QWidget(parent)
    , m_ctrl(AdminDashboardController::bul())
{
    setObjectName(QStringLiteral("kullaniciListesi"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(AdminUi::baslik(QStringLiteral("Kullanıcı Listesi"),
                                      QStringLiteral("Tüm kullanıcıları rol bazında görüntüleyin"),
                                      this));
    auto *chips = new QWidget(this);
    m_chips = new QHBoxLayout(chips);
    m_chips->setContentsMargins(0, 0, 0, 0);
    m_chips->setSpacing(8);
    column->addWidget(chips);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("aramaAlani"));
    m_search->setPlaceholderText(QStringLiteral("Ad, e-posta veya telefon ile ara..."));
    // Takes over the text the controller still holds. This happens before textChanged is
    // connected, so filling the field does not write back.
    m_search->setText(m_ctrl->aramaController());
    m_search->addAction(Icons::icon(Fa::magnifyingGlass, AppTheme::textGray()),
                        QLineEdit::LeadingPosition);
    QAction *clearAction = m_search->addAction(Icons::icon(Fa::xmark, AppTheme::textGray()),
                                               QLineEdit::TrailingPosition);
    clearAction->setToolTip(QStringLiteral("Temizle"));
    clearAction->setObjectName(QStringLiteral("aramaTemizle"));
    m_search->setMinimumHeight(44);
    m_search->setFont(AppTypography::font(14));
    m_search->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 12px; padding: 0 8px; }"
                       " QLineEdit:focus { border-color: #005DA9; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()),
                 AppTheme::css(AppTheme::textDark()),
                 AppTheme::css(AppTheme::dividerColor())));
    // Typing only stores the text in the controller; the search itself starts with the Enter key
    // or the clear action.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_ctrl->aramaController = t;
    });
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        m_ctrl->searchKullanicilar(m_search->text());
    });
    connect(clearAction, &QAction::triggered, this, [this] {
        m_search->clear();
        m_ctrl->searchKullanicilar(QString());
    });
    column->addWidget(m_search);

    m_states = new QStackedWidget(this);
    DecoratedBox *card = AdminUi::kart(m_states, 16);
    card->setObjectName(QStringLiteral("kullaniciTablosu"));
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(0);
    m_model = new KullaniciListModel(this);
    m_delegate = new KullaniciDelegate(this);
    // Asked by the delegate for every painted row and every click on a switch. A user is
    // identified by id together with the table name that belongs to kullanicilarRol().
    m_delegate->isBusy = [this](const QModelIndex &index) {
        const qint64 id = index.data(KullaniciListModel::IdRole).toLongLong();
        return m_ctrl->isIslenenKullanici(
            id, AdminDashboardController::tabloAdi(m_ctrl->kullanicilarRol()));
    };
    m_list = AdminUi::kartListesi(m_model, card);
    m_list->setObjectName(QStringLiteral("kullanicilar"));
    m_list->setItemDelegate(m_delegate);
    // Allowed because sizeHint() gives all rows the same height; the view can then measure one row
    // instead of each. Rows of differing height would need this removed.
    m_list->setUniformItemSizes(true);
    cardColumn->addWidget(new TabloBasligi(m_list, card));
    cardColumn->addWidget(m_list, 1);
    // The order of these additions gives the page numbers fillList() uses: 0 for the table, 1 for
    // the spinner, 2 for the empty state.
    m_states->addWidget(card);
    m_states->addWidget(AdminUi::yukleniyor(m_states));
    auto *empty = new EmptyState(QStringLiteral("Kullanıcı bulunamadı"), Fa::userSlash, m_states);
    empty->setObjectName(QStringLiteral("bosDurum"));
    m_states->addWidget(empty);
    column->addWidget(m_states, 1);

    connect(m_delegate,
            &KullaniciDelegate::toggleRequested,
            this,
            [this](const QModelIndex &index, bool aktif) {
                // The id and table name are read at the moment of the click, so a model reset or a
                // change of role during the request cannot redirect it to another user.
                const qint64 id = index.data(KullaniciListModel::IdRole).toLongLong();
                const QString tablo = AdminDashboardController::tabloAdi(m_ctrl->kullanicilarRol());
                // The lambda captures nothing and receives its values as parameters, because
                // parameters are copied into the coroutine's frame. Captures would live in the
                // temporary lambda, which is gone once this statement ends, while the coroutine
                // may still be suspended. The copied shared pointer also keeps the controller
                // alive until the call has finished.
                Guarded::start([](auto c, qint64 i, QString t, bool a) -> QCoro::Task<> {
                    co_await c->toggleKullaniciDurum(i, t, a);
                }(m_ctrl, id, tablo, aktif));
            });
    connect(&NetworkPixmaps::instance(),
            &NetworkPixmaps::finished,
            m_list->viewport(),
            qOverload<>(&QWidget::update));
    // Only the dimming of switches depends on this value, so the rows are repainted without
    // resetting the model.
    m_ctrl->islenenKullanicilar.subscribe(this, [this] { m_list->viewport()->update(); });
    m_ctrl->seciliRol.subscribe(this, [this] { fillChips(); });
    m_ctrl->kullanicilar.subscribe(this, [this] { fillList(); });
    m_ctrl->isLoadingKullanicilar.subscribe(this, [this] { fillList(); });
    // The return direction of the search binding. While the user types, the texts are already
    // equal and nothing happens; without the comparison setText() would move the cursor to the end
    // after an edit in the middle of the text.
    m_ctrl->aramaController.subscribe(this, [this] {
        if (m_search->text() != m_ctrl->aramaController())
            m_search->setText(m_ctrl->aramaController());
    });
    fillChips();
    fillList();
    // One load per opening while nothing is loaded; chips and search load again.
    if (m_ctrl->kullanicilar().isEmpty() && !m_ctrl->isLoadingKullanicilar())
        Guarded::start(m_ctrl->fetchKullanicilar());
}

void KullaniciListesiView::fillChips()
{
    LayoutItems::clear(m_chips);
    // Rebuilds all chips, so the highlighted one follows seciliRol. Each handler owns a copy of
    // the key and of the controller pointer and therefore does not rely on the loop variable.
    for (const AdminDashboardController::RolSecenegi &r : AdminDashboardController::roller()) {
        const IconGlyph icon = rolIkonu(r.key);
        QPushButton *chip = AdminUi::chip(r.label,
                                          &icon,
                                          m_ctrl->seciliRol() == r.key,
                                          [ctrl = m_ctrl, key = r.key] { ctrl->changeRol(key); });
        // Gives each chip a name that can be looked up, such as "rol_veli" for the key "veli".
        chip->setObjectName(QStringLiteral("rol_") + r.key);
        m_chips->addWidget(chip);
    }
    // Takes up the free width so that the chips stay together at the left; it is added anew with
    // every refill.
    m_chips->addStretch(1);
}

void KullaniciListesiView::fillList()
{
    // The old rows stay in the model behind the spinner and are replaced when the flag is off
    // again. An empty result then selects page 2, anything else page 0.
    if (m_ctrl->isLoadingKullanicilar()) {
        m_states->setCurrentIndex(1);
        return;
    }
    m_model->setRows(m_ctrl->kullanicilar());
    m_states->setCurrentIndex(m_ctrl->kullanicilar().isEmpty() ? 2 : 0);
}
