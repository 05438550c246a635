/*
 * Shows approved advisers in two tabs, one for the parent's institution and one for everyone. Each
 * tab has its own entry in m_tabs with the list, error text, loading flag, request token and
 * current body. yukle() changes that entry around a network call, and render() rebuilds the tab's
 * body from it, so state must be set before render() is called. The constructor starts both loads,
 * and switching tabs afterwards only changes what is visible. kart() draws one adviser, with
 * buttons that lead to other tabs of the parent's home.
 */
#include "veli_danismanlar_view.h"

#include "core/guarded.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/views/veli_parcalari.h"
#include "modules/veli/views/veli_sayfa_rolu.h"
#include "theme/app_theme.h"
#include "widgets/empty_state.h"
#include "widgets/shell/avatar_circle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
namespace P = VeliParcalari;
const QColor kYesil = QColor::fromRgba(0xFF2E7D32);
const QColor kMavi = QColor::fromRgba(0xFF005DA9);

// Gives 0 when nobody is signed in, so callers can treat a missing user and a missing institution
// alike by testing for a value above zero.
qint64 kurumId()
{
    const auto &user = VeliAuthController::bul()->currentUser();
    return user ? user->kurumId : 0;
}

QString tabStyle(bool selected)
{
    return selected
               ? QStringLiteral("QPushButton { background: #005DA9; color: white; border: none; "
                                "border-radius: 12px; padding: 8px 14px; font-weight: 700; }")
               : QStringLiteral("QPushButton { background: transparent; color: %1; border: none; "
                                "border-radius: 12px; padding: 8px 14px; font-weight: 600; }")
                     .arg(AppTheme::css(AppTheme::colors().textMuted));
}
} // namespace

VeliDanismanlarView::VeliDanismanlarView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("danismanlar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *page = new DanismanPage(false,
                                  {QStringLiteral("Veli")},
                                  {Fa::userTie,
                                   QStringLiteral("Danışmanlar"),
                                   QStringLiteral("Kurumunuz ve Nuvela genelindeki danışmanlar"),
                                   kMavi,
                                   QColor::fromRgba(0xFF00AEEF)},
                                  this,
                                  UserRole::veli);
    column->addWidget(page);
    QFrame *bar = P::card(page->content(), QStringLiteral("danismanSekmeleri"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(
            i == 0 ? QStringLiteral("Kurum Danışmanları") : QStringLiteral("Tüm Danışmanlar"), bar);
        button->setObjectName(QStringLiteral("danismanSekme%1").arg(i));
        button->setCursor(Qt::PointingHandCursor);
        // The index is captured by value because the loop variable is gone by the time of a click.
        // Button i and stack page i belong together, so both loops must keep the same order.
        connect(button, &QPushButton::clicked, this, [this, i] { setCurrentTab(i); });
        m_tabButtons.append(button);
        row->addWidget(button, 1);
    }
    page->blocks()->addSpacing(16);
    page->blocks()->addWidget(bar);
    m_stack = new QStackedWidget(page->content());
    for (int i = 0; i < 2; ++i) {
        // The holder stays in the stack for the life of the view, and render() replaces only the
        // body inside it. This keeps the tab indexes and the current tab unchanged during a
        // reload.
        auto *holder = new QWidget(m_stack);
        auto *v = new QVBoxLayout(holder);
        v->setContentsMargins(0, 12, 0, 0);
        m_stack->addWidget(holder);
    }
    page->blocks()->addWidget(m_stack, 1);
    // Has to come after both loops, since it selects a stack page and styles the buttons.
    setCurrentTab(0);
    // Both lists load at once; each tab leaves its spinner on its own.
    for (int i = 0; i < 2; ++i) {
        render(i);
        Guarded::start(yukle(i));
    }
}

int VeliDanismanlarView::currentTab() const
{
    return m_stack->currentIndex();
}

// Every button is styled again, so the earlier selection loses its highlight. No load is started,
// and each tab keeps the list it already has.
void VeliDanismanlarView::setCurrentTab(int index)
{
    m_stack->setCurrentIndex(index);
    for (int i = 0; i < m_tabButtons.size(); ++i)
        m_tabButtons.at(i)->setStyleSheet(tabStyle(i == index));
}

// Loads one tab and redraws it before and after the wait. It is also the retry action of the error
// row.
QCoro::Task<> VeliDanismanlarView::yukle(int index)
{
    Sekme &tab = m_tabs[index];
    const qint64 kurum = kurumId();
    if (index == 0 && kurum <= 0) {
        // Without an institution there is nothing to ask for.
        tab.yukleniyor = false;
        tab.liste.clear();
        render(index);
        co_return;
    }
    // The token is counted per tab, so reloading one list does not make a pending reply for the
    // other outdated.
    const int token = ++tab.token;
    QPointer<VeliDanismanlarView> self(this);
    // The spinner is shown only when there is nothing to display yet. On a reload with rows
    // present, those rows stay visible until the reply arrives.
    tab.yukleniyor = tab.liste.isEmpty();
    render(index);
    // The first tab sends the institution's id; the second sends 0 and so asks without naming one.
    const ApiResponse reply = co_await VeliDanismanlar::onaylilar(index == 0 ? kurum : 0);
    // The view is checked first, because m_tabs belongs to it and may be gone after the wait. A
    // reply that a newer load of the same tab has overtaken is dropped.
    if (!self || token != m_tabs[index].token)
        co_return;
    // Looked up again after the wait, once the view is known to exist, instead of going on with
    // the reference taken earlier.
    Sekme &now = m_tabs[index];
    if (auto list = VeliDanismanlar::listeOf(reply)) {
        now.liste = *list;
        now.hata.clear();
    } else {
        // A failure leaves the list alone, so rows from an earlier load remain below the error.
        // The service's own message is preferred, with a general text when it is empty.
        now.hata
            = reply.message.isEmpty() ? QStringLiteral("Danışmanlar alınamadı") : reply.message;
    }
    // Must be cleared before render(), which draws the spinner and returns while it is set.
    now.yukleniyor = false;
    render(index);
}

void VeliDanismanlarView::render(int index)
{
    Sekme &tab = m_tabs[index];
    QWidget *holder = m_stack->widget(index);
    // Deleting the body takes it out of the holder's layout together with its cards, so the new
    // one does not pile up beneath it.
    delete tab.govde;
    tab.govde = new QWidget(holder);
    tab.govde->setObjectName(QStringLiteral("danismanListesi%1").arg(index));
    auto *column = new QVBoxLayout(tab.govde);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    holder->layout()->addWidget(tab.govde);
    if (tab.yukleniyor) {
        column->addWidget(P::yukleniyor(tab.govde, 160));
        column->addStretch(1);
        return;
    }
    // There is no return after the error row, so a list loaded earlier is still drawn under it.
    if (!tab.hata.isEmpty())
        column->addWidget(P::hataSatiri(
            tab.hata, [this, index] { Guarded::start(yukle(index)); }, tab.govde));
    if (tab.liste.isEmpty()) {
        const bool member = kurumId() > 0;
        QString title = QStringLiteral("Onaylı danışman bulunamadı");
        QString line = QStringLiteral("Nuvela üzerindeki onaylı danışmanlar burada listelenir.");
        // The first tab tells two empty cases apart: a parent with an institution that has no
        // advisers, and a parent without an institution. The second tab keeps the general text set
        // above.
        if (index == 0) {
            title = member ? QStringLiteral("Kurumunuza bağlı danışman bulunamadı")
                           : QStringLiteral("Henüz bir kuruma bağlı değilsiniz");
            line = member ? QStringLiteral(
                       "Kurum, çocuğunuza bir danışman atadığında burada listelenecek.")
                          : QStringLiteral(
                              "Çocuğunuzun kayıtlı olduğu kurum onaylandığında burada görünecek.");
        }
        auto *empty = new EmptyState(title + u'\n' + line, Fa::userSlash, tab.govde);
        empty->setObjectName(QStringLiteral("danismanBos"));
        column->addWidget(empty);
    }
    // std::as_const keeps the loop on const iterators, so a shared Qt list is not detached and
    // copied just to be read.
    for (const VeliDanismanlar::Danisman &d : std::as_const(tab.liste))
        column->addWidget(kart(d, index == 0, tab.govde));
    column->addStretch(1);
}

// The kurum flag comes from the tab and not from the adviser's data. The same person can therefore
// appear with the green border and badge in the first tab and without them in the second.
QWidget *VeliDanismanlarView::kart(const VeliDanismanlar::Danisman &d, bool kurum, QWidget *parent)
{
    const AppColors &c = AppTheme::colors();
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("danismanKart"));
    // The rule is tied to the object name so that the border applies to the card and is not picked
    // up by the labels inside it.
    card->setStyleSheet(
        QStringLiteral(
            "#danismanKart { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(AppTheme::css(c.card),
                 kurum ? QStringLiteral("#66BB6A") : AppTheme::css(c.divider)));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    AvatarCircle::Style style;
    style.diameter = 54;
    style.fill = kMavi;
    style.glyph = Fa::userTie;
    row->addWidget(new AvatarCircle(d.fotoUrl, style, card));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(P::text(d.adSoyad, 15, 700, c.textPrimary, card));
    if (kurum) {
        QLabel *badge = P::text(QStringLiteral("Kurum"), 11, 700, kYesil, card);
        // Appended to the existing style sheet, so that what P::text set on the label is kept;
        // setting the new rule alone would drop it.
        badge->setStyleSheet(
            badge->styleSheet()
            + QStringLiteral(
                "QLabel { background: #E8F5E9; border-radius: 6px; padding: 2px 6px; }"));
        nameRow->addWidget(badge);
    }
    nameRow->addStretch(1);
    texts->addLayout(nameRow);
    if (!d.yer().isEmpty())
        texts->addWidget(P::text(d.yer(), 12, 500, c.textMuted, card));
    // The rating is fixed at one decimal, so 4 reads as 4.0. A rating of 4.8 with 6 years gives "★
    // 4.8   6 yıl".
    QString facts
        = QStringLiteral("★ %1   %2 yıl").arg(QString::number(d.rating, 'f', 1)).arg(d.deneyimYili);
    if (d.isOnline)
        facts += QStringLiteral("   ● Çevrimiçi");
    texts->addWidget(P::text(facts, 12, 600, c.textMuted, card));
    row->addLayout(texts, 1);
    column->addLayout(row);
    if (!d.uzmanlikAlanlari.isEmpty()) {
        QLabel *areas
            = P::text(d.uzmanlikAlanlari.join(QStringLiteral(", ")), 12, 500, c.textPrimary, card);
        areas->setWordWrap(true);
        // Leaves room for two lines plus the 6 px padding above and below. With a line spacing of
        // 16 that is 44 px, and longer text is cut off, so a long list of subjects cannot stretch
        // the card.
        areas->setMaximumHeight(areas->fontMetrics().lineSpacing() * 2 + 12);
        areas->setStyleSheet(
            areas->styleSheet()
            + QStringLiteral(
                "QLabel { background: #E3F2FD; border-radius: 8px; padding: 6px 8px; }"));
        column->addWidget(areas);
    }
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto *message
        = new QPushButton(Icons::icon(Fa::commentDots, kMavi), QStringLiteral("Mesaj"), card);
    message->setObjectName(QStringLiteral("danismanMesaj"));
    message->setCursor(Qt::PointingHandCursor);
    message->setStyleSheet(
        QStringLiteral("QPushButton { color: #005DA9; border: 1px solid #005DA9; border-radius: "
                       "10px; padding: 8px; font-weight: 700; background: transparent; }"));
    // The lambda captures nothing: it opens the messages tab as a whole and passes on no adviser.
    // The appointment button works the same way with its own tab.
    connect(message, &QPushButton::clicked, this, [] {
        VeliSayfaRolu::sekmeyeGit(VeliAuthController::kMesajlarTab);
    });
    auto *appointment = new QPushButton(
        Icons::icon(Fa::calendarCheck, Qt::white), QStringLiteral("Randevu"), card);
    appointment->setObjectName(QStringLiteral("danismanRandevu"));
    appointment->setCursor(Qt::PointingHandCursor);
    appointment->setStyleSheet(
        QStringLiteral("QPushButton { color: white; border: none; border-radius: 10px; padding: "
                       "8px; font-weight: 700; background: #005DA9; }"));
    connect(appointment, &QPushButton::clicked, this, [] {
        VeliSayfaRolu::sekmeyeGit(VeliAuthController::kRandevuTab);
    });
    buttons->addWidget(message, 1);
    buttons->addWidget(appointment, 1);
    column->addLayout(buttons);
    return card;
}
