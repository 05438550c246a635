/*
 * Builds the student's home tab from the signed-in user: greeting, exam countdown, four figures,
 * today's lessons, the target university and shortcuts to other tabs. The content is never updated
 * in place. A change of currentUser queues one rebuild(), which drops the old widget tree and
 * makes a new one, or a spinner while there is no user. BugunDersProgrami reads the programme and
 * the day's records once in its constructor, so it too is renewed by being built again. Taps leave
 * through the navigator or the controller's changeTab().
 */
#include "ogrenci_dashboard_view.h"

#include "core/clock.h"
#include "core/navigation/app_navigator.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/models/ogrenci_dashboard_kurallari.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "services/ders_programi_service.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/decorated_box.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/quick_action.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/role_header.h"
#include "widgets/shell/tap_target.h"
#include "widgets/stat_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace K = OgrenciDashboardKurallari;

namespace {
const auto text = OgrenciUi::yazi;
const auto card = OgrenciUi::kart;
const auto tint = saydam;

const QColor kGreen = QColor::fromRgba(0xFF2E7D32);
const QColor kBlue = QColor::fromRgba(0xFF005DA9);

// Shared by the lesson rows and the button that shows the whole programme. Without an active
// navigator the tap does nothing.
void openSchedule()
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(QStringLiteral("/ogrenci/ders-programim"));
}

// One row of today's programme: a colour bar, subject and topic, the day's
// answers, the time and a done mark. A tap opens the lesson schedule.
class BlokSatiri : public TapTarget
{
public:
    // takip is null for a block without a record today; the row then counts as not done and has no
    // badges. The pointer is read only in this constructor, so it need not outlive it. The block's
    // colour is read as ARGB, so its opacity comes from the top byte.
    BlokSatiri(const DersBlok &blok, const DersTakip *takip, QWidget *parent)
        : TapTarget(parent)
        , m_done(takip && takip->tamamlandi)
        , m_color(QColor::fromRgba(QRgb(blok.renk)))
    {
        setObjectName(QStringLiteral("bugunBlok"));
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(14, 10, 12, 10);
        row->setSpacing(12);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        const AppColors &c = AppTheme::colors();
        QLabel *subject = text(blok.ders, 14, 700, m_done ? kGreen : c.textPrimary, this);
        QLabel *topic = text(blok.konu, 12, 400, c.textMuted, this);
        // The label's font is copied, changed and set again, which keeps the size and weight it
        // already has and adds only the line through the text.
        if (m_done) {
            QFont f = subject->font();
            f.setStrikeOut(true);
            subject->setFont(f);
            f = topic->font();
            f.setStrikeOut(true);
            topic->setFont(f);
        }
        texts->addWidget(subject);
        texts->addWidget(topic);
        // A block can be done without any answers; it then shows the strike-out and the check mark
        // but no row of zeros.
        if (takip && takip->cozulen > 0) {
            auto *badges = new QHBoxLayout;
            badges->setSpacing(6);
            const auto badge = [this, badges](const QString &t, QRgb rgb) {
                QLabel *l = text(t, 11, 700, QColor::fromRgba(rgb), this);
                l->setObjectName(QStringLiteral("blokRozet"));
                badges->addWidget(l);
            };
            badge(QStringLiteral("D:") + QString::number(takip->dogru), 0xFF2E7D32);
            badge(QStringLiteral("Y:") + QString::number(takip->yanlis), 0xFFE53935);
            badge(QStringLiteral("B:") + QString::number(takip->bos), 0xFF78909C);
            badges->addStretch(1);
            texts->addLayout(badges);
        }
        row->addLayout(texts, 1);
        auto *right = new QVBoxLayout;
        right->setSpacing(4);
        right->addWidget(text(blok.saat, 12, 700, m_color, this), 0, Qt::AlignRight);
        auto *mark = new QLabel(this);
        mark->setFixedSize(24, 24);
        mark->setAlignment(Qt::AlignCenter);
        // Drawn for the screen's pixel ratio, so that the small icon stays sharp on a scaled
        // display.
        mark->setPixmap(Icons::pixmap(m_done ? Fa::check : Fa::plus,
                                      11,
                                      m_done ? QColor(Qt::white) : m_color,
                                      devicePixelRatioF()));
        // The radius is half of the fixed 24 pixel size, which makes the mark a circle.
        mark->setStyleSheet(QStringLiteral("border-radius: 12px; background: %1;")
                                .arg(AppTheme::css(m_done ? kGreen : tint(m_color, 0.15))));
        right->addWidget(mark, 0, Qt::AlignRight);
        row->addLayout(right);
    }

protected:
    void onTap() override { openSchedule(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor accent = m_done ? kGreen : m_color;
        // The half pixel inset puts the middle of the one pixel border on pixel centres, so it is
        // drawn crisp and inside the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(tint(accent, 0.25), 1));
        p.setBrush(tint(accent, 0.06));
        p.drawRoundedRect(r, 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        // The bar keeps 4 pixels from the left edge and 8 from the top and the bottom. In a row 60
        // high the rectangle is 59 high, so the bar gets 43.
        p.drawRoundedRect(QRectF(r.left() + 4, r.top() + 8, 4, r.height() - 16), 2, 2);
    }

private:
    bool m_done;
    QColor m_color;
};

// The colour and the texts for the rate and the net come ready from K::istatistik(), while the
// four cells show the summary's plain counts. The caller builds this card only when at least one
// question was answered.
QWidget *statisticsCard(const DersTakipOzet &ozet, QWidget *parent)
{
    const K::GunlukIstatistik s = K::istatistik(ozet);
    DecoratedBox *box = card(parent, QStringLiteral("gunlukIstatistik"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(12);
    auto *head = new QHBoxLayout;
    auto *icon = new QLabel(box);
    icon->setPixmap(Icons::pixmap(Fa::chartPie, 16, s.renk, box->devicePixelRatioF()));
    head->addWidget(icon);
    head->addWidget(
        text(
            QStringLiteral("Bugünün İstatistikleri"), 15, 700, AppTheme::colors().textPrimary, box),
        1);
    QLabel *pill = text(s.yuzde, 12, 700, s.renk, box);
    pill->setObjectName(QStringLiteral("dogrulukPill"));
    // Appended to the present sheet, because setStyleSheet() replaces the old one and would drop
    // any styling the label already carries.
    pill->setStyleSheet(pill->styleSheet()
                        + QStringLiteral("QLabel { background: %1; border-radius: 10px; "
                                         "padding: 3px 10px; }")
                              .arg(AppTheme::css(tint(s.renk, 0.12))));
    head->addWidget(pill);
    column->addLayout(head);
    auto *cells = new QHBoxLayout;
    cells->setSpacing(8);
    // Captures by reference, which holds because the four calls below are made before the function
    // returns. Equal stretch makes the cells share the width evenly.
    const auto cell = [&](const IconGlyph &glyph, int value, const QString &label, QRgb rgb) {
        const QColor color = QColor::fromRgba(rgb);
        auto *c = new DecoratedBox(BoxDecoration{tint(color, 0.08), 12, {}, 0, {}}, box);
        auto *v = new QVBoxLayout(c);
        v->setContentsMargins(8, 10, 8, 10);
        v->setSpacing(2);
        auto *i = new QLabel(c);
        i->setPixmap(Icons::pixmap(glyph, 14, color, c->devicePixelRatioF()));
        v->addWidget(i, 0, Qt::AlignHCenter);
        v->addWidget(text(QString::number(value), 18, 800, color, c), 0, Qt::AlignHCenter);
        v->addWidget(text(label, 11, 600, AppTheme::colors().textMuted, c), 0, Qt::AlignHCenter);
        cells->addWidget(c, 1);
    };
    cell(Fa::pen, ozet.toplamCozulen, QStringLiteral("Çözülen"), 0xFF005DA9);
    cell(Fa::check, ozet.toplamDogru, QStringLiteral("Doğru"), 0xFF2E7D32);
    cell(Fa::xmark, ozet.toplamYanlis, QStringLiteral("Yanlış"), 0xFFE53935);
    cell(Fa::circleQuestion, ozet.toplamBos, QStringLiteral("Boş"), 0xFF78909C);
    column->addLayout(cells);
    QLabel *net
        = text(QStringLiteral("Net: ") + s.net, 13, 700, AppTheme::colors().textPrimary, box);
    net->setObjectName(QStringLiteral("gunlukNet"));
    column->addWidget(net);
    return box;
}
} // namespace

// All reading happens here, once. Nothing is subscribed to, so new answers or a changed programme
// appear only when the dashboard builds a new instance.
BugunDersProgrami::BugunDersProgrami(qint64 ogrenciId, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("bugunDersProgrami"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    const std::optional<DersProgrami> program = DersProgramiService::getirByOgrenci(ogrenciId);
    // Without a programme the widget hides itself, and the dashboard's layout then leaves no gap
    // for it. An explicit hide() also lasts when the parent is shown later.
    if (!program) {
        hide();
        return;
    }
    m_hasProgram = true;
    // The time is read once, so that the weekday and the records belong to the same day even when
    // this runs around midnight.
    const QDateTime now = Clock::now();
    // Qt counts from 1 for Monday to 7 for Sunday, and this number picks both the blocks and the
    // day's name.
    const int gun = now.date().dayOfWeek();
    const QList<DersTakip> kayitlar = DersProgramiService::takipGun(ogrenciId, now);
    // Keyed by block id, which is how each row finds its record below.
    const QMap<QString, DersTakip> takipler = K::takipHaritasi(kayitlar);
    const QList<DersBlok> bloklar = K::bugununBloklari(*program, gun);
    const int done = K::tamamlanan(bloklar, takipler);
    const int n = int(bloklar.size());
    // A day without blocks would divide by zero. The cast keeps the fraction: 2 of 3 gives about
    // 0.667, where whole numbers would give 0.
    const double ratio = n > 0 ? double(done) / n : 0.0;

    DecoratedBox *box = card(this, QStringLiteral("bugunKart"));
    auto *inner = new QVBoxLayout(box);
    inner->setContentsMargins(16, 14, 16, 16);
    inner->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    auto *icon = new QLabel(box);
    icon->setPixmap(Icons::pixmap(Fa::calendar, 18, kBlue, box->devicePixelRatioF()));
    head->addWidget(icon);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    // Both lines are kept as members as well as shown in labels.
    m_title = QStringLiteral("Bugünün Programı (") + K::gunAdi(gun) + u')';
    m_countLine = QStringLiteral("%1 blok · %2 tamamlandı").arg(n).arg(done);
    QLabel *title = text(m_title, 15, 700, AppTheme::colors().textPrimary, box);
    title->setObjectName(QStringLiteral("bugunBaslik"));
    titles->addWidget(title);
    QLabel *count = text(m_countLine, 12, 500, AppTheme::colors().textMuted, box);
    count->setObjectName(QStringLiteral("bugunSayac"));
    titles->addWidget(count);
    head->addLayout(titles, 1);
    auto *all = new QPushButton(QStringLiteral("Tümü"), box);
    all->setObjectName(QStringLiteral("bugunTumu"));
    all->setCursor(Qt::PointingHandCursor);
    all->setFlat(true);
    all->setStyleSheet(QStringLiteral("QPushButton { color: #005DA9; font-weight: 700; border: "
                                      "none; background: transparent; padding: 4px 8px; }"));
    // The card is the context object, so the connection ends with it.
    connect(all, &QPushButton::clicked, box, &openSchedule);
    head->addWidget(all);
    inner->addLayout(head);
    if (n > 0) {
        auto *bar = new QProgressBar(box);
        bar->setObjectName(QStringLiteral("bugunIlerleme"));
        bar->setRange(0, 1000);
        // A range of 1000 gives finer steps than percent. The cast cuts off the rest, so 2 of 3
        // blocks gives 666.
        bar->setValue(int(ratio * 1000));
        bar->setTextVisible(false);
        bar->setFixedHeight(6);
        bar->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 3px; "
                                          "background: %1; } QProgressBar::chunk { "
                                          "border-radius: 3px; background: %2; }")
                               .arg(AppTheme::css(AppTheme::colors().divider),
                                    AppTheme::css(K::ilerlemeRengi(ratio))));
        inner->addWidget(bar);
        for (const DersBlok &b : bloklar) {
            const auto it = takipler.constFind(b.id);
            // Passes the address of the map's own entry, or null when the block has no record.
            // takipler is local, which is enough because the row reads the record only while it is
            // being constructed.
            inner->addWidget(new BlokSatiri(b, it != takipler.cend() ? &*it : nullptr, box));
        }
    } else {
        QLabel *rest = text(QStringLiteral("Bugün ders bloğu yok — dinlenme zamanı ☕"),
                            13,
                            500,
                            AppTheme::colors().textMuted,
                            box);
        rest->setObjectName(QStringLiteral("bugunDinlenme"));
        inner->addWidget(rest);
    }
    column->addWidget(box);
    // Sums all of the day's records, not only those of the blocks listed above, so the statistics
    // can also appear on a day without blocks.
    const DersTakipOzet ozet = DersTakipOzet::hesapla(kayitlar);
    if (ozet.toplamCozulen > 0)
        column->addWidget(statisticsCard(ozet, this));
}

OgrenciDashboardView::OgrenciDashboardView(QWidget *home, QWidget *parent)
    : QWidget(parent)
    , m_auth(OgrenciAuthController::bul())
    , m_home(home)
{
    setObjectName(QStringLiteral("ogrenciDashboardView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Later changes take the delayed way, while the first content is built directly below, so the
    // view is never empty when it first shows.
    m_auth->currentUser.subscribe(this, [this] { scheduleRebuild(); });
    rebuild();
}

// Several changes of the user before the event loop runs again lead to a single rebuild. The delay
// also lets the code that changed the user finish before the widgets are replaced, and with this
// view as its context the timer does nothing once the view is gone.
void OgrenciDashboardView::scheduleRebuild()
{
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the call, so that a change arriving during rebuild() queues another one
        // instead of being lost.
        m_rebuildQueued = false;
        rebuild();
    });
}

void OgrenciDashboardView::rebuild()
{
    // The old content may hold the button whose click led here.
    if (m_content) {
        // Hidden at once, so that the old content takes no room in the layout next to the new one
        // while it waits to be deleted.
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = nullptr;
    const std::optional<OgrenciModel> &user = m_auth->currentUser();
    // Before the user is loaded, or after sign-out, only a spinner is shown. The subscription
    // brings the real content as soon as a user is set.
    if (!user) {
        auto *centre = new QWidget(this);
        auto *v = new QVBoxLayout(centre);
        v->addWidget(new ProgressSpinner(36, kGreen, centre), 0, Qt::AlignCenter);
        m_content = centre;
        layout()->addWidget(m_content);
        return;
    }
    // A reference into the controller's value, used only during this call. The buttons and child
    // widgets that outlive it do not hold on to it.
    const OgrenciModel &o = *user;
    QScrollArea *scroll = plainScrollArea(this);
    scroll->setObjectName(QStringLiteral("dashboardScroll"));
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *blocks = new QVBoxLayout(content);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(16);
    const QString subtitle
        = o.okulAdi.isEmpty()
              ? QStringLiteral("Danışman bulun, sınavlara hazırlanın")
              : o.okulAdi + QStringLiteral(" · ") + o.sinif + QStringLiteral(". Sınıf");
    blocks->addWidget(new RoleHeader(o.adSoyad,
                                     QStringLiteral("Merhaba Öğrenci 🎓"),
                                     subtitle,
                                     UserRole::ogrenci,
                                     m_home,
                                     content));
    // The window width is read once per rebuild, so the margin chosen here stays until the next
    // one.
    const int margin = AppBreakpoints::isMobile(AppBreakpoints::windowWidth(this)) ? 16 : 28;
    auto *inner = new QVBoxLayout;
    // The large bottom margin lets the last row scroll well clear of the window's lower edge.
    inner->setContentsMargins(margin, 0, margin, 100);
    inner->setSpacing(16);

    // With no days left, or a negative count, the whole card is left out, so the texts below only
    // ever deal with 1 or more.
    const qint64 days = K::kalanGun(Clock::now());
    if (days > 0) {
        auto *countdown
            = new DecoratedBox(BoxDecoration{diagonalGradient({QColor::fromRgba(0xFF1B5E20),
                                                               QColor::fromRgba(0xFF43A047)}),
                                             16,
                                             {},
                                             0,
                                             {}},
                               content);
        countdown->setObjectName(QStringLiteral("yksGeriSayim"));
        auto *row = new QHBoxLayout(countdown);
        row->setContentsMargins(16, 14, 16, 14);
        row->setSpacing(14);
        auto *daysBox
            = new DecoratedBox(BoxDecoration{QColor(255, 255, 255, 46), 12, {}, 0, {}}, countdown);
        auto *dv = new QVBoxLayout(daysBox);
        dv->setContentsMargins(14, 8, 14, 8);
        dv->setSpacing(0);
        QLabel *number = text(QString::number(days), 24, 900, Qt::white, daysBox);
        number->setObjectName(QStringLiteral("yksGun"));
        dv->addWidget(number, 0, Qt::AlignHCenter);
        dv->addWidget(
            text(QStringLiteral("GÜN"), 10, 800, Qt::white, daysBox), 0, Qt::AlignHCenter);
        row->addWidget(daysBox);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(4);
        texts->addWidget(
            text(QStringLiteral("YKS'ye Geri Sayım ⏰"), 16, 800, Qt::white, countdown));
        QLabel *line
            = text(K::geriSayimSatiri(days), 13, 500, QColor(255, 255, 255, 220), countdown);
        line->setObjectName(QStringLiteral("yksSatir"));
        texts->addWidget(line);
        row->addLayout(texts, 1);
        inner->addWidget(countdown);
    }

    auto *figures = new QHBoxLayout;
    figures->setSpacing(10);
    // The label also ends the object name, as in "figure_Seans", so changing a label changes the
    // name by which the card is found.
    const auto figure
        = [&](const QString &value, const QString &label, const IconGlyph &icon, QRgb rgb) {
              auto *stat = new StatCard(value, label, icon, QColor::fromRgba(rgb), content);
              stat->setObjectName(QStringLiteral("figure_") + label);
              figures->addWidget(stat, 1);
          };
    // Rounded to a whole number for the narrow card: 84.5 shows as 85.
    figure(QString::number(qRound(o.notOrtalamasi)),
           QStringLiteral("Not Ort."),
           Fa::starRegular,
           0xFF005DA9);
    figure(QString::number(o.toplamSinav), QStringLiteral("Sınav"), Fa::clipboardList, 0xFFF58220);
    figure(
        QString::number(o.tamamlananSeans), QStringLiteral("Seans"), Fa::calendarCheck, 0xFF2E7D32);
    // The card has no room for a name, so it tells only whether a target is set; the name itself
    // follows in the target card further down.
    figure(o.hedefUniversite.isEmpty() ? QStringLiteral("-") : QStringLiteral("🎯"),
           QStringLiteral("Hedef"),
           Fa::bullseye,
           0xFF7C3AED);
    inner->addLayout(figures);

    // Added in any case, because the widget decides for itself whether there is something to show.
    inner->addWidget(new BugunDersProgrami(o.id, content));

    if (!o.hedefUniversite.isEmpty()) {
        DecoratedBox *target = card(content, QStringLiteral("hedefUniversite"));
        auto *row = new QHBoxLayout(target);
        row->setContentsMargins(16, 14, 16, 14);
        row->setSpacing(12);
        auto *icon = new QLabel(target);
        icon->setFixedSize(44, 44);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(Icons::pixmap(Fa::graduationCap, 20, kGreen, target->devicePixelRatioF()));
        icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;")
                                .arg(AppTheme::css(tint(kGreen, 0.12))));
        row->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(text(
            QStringLiteral("Hedef Üniversite"), 11, 600, AppTheme::colors().textMuted, target));
        texts->addWidget(text(o.hedefUniversite, 15, 700, AppTheme::colors().textPrimary, target));
        // The department is optional; without it the card shows the university alone.
        if (!o.hedefBolum.isEmpty())
            texts->addWidget(text(o.hedefBolum, 12, 500, AppTheme::colors().textMuted, target));
        row->addLayout(texts, 1);
        inner->addWidget(target);
    }

    inner->addWidget(
        text(QStringLiteral("Hızlı İşlemler"), 15, 700, AppTheme::colors().textPrimary, content));
    auto *actions = new QHBoxLayout;
    // The buttons capture a plain pointer, so they do not keep the controller alive themselves.
    // That is enough because m_auth holds it for as long as this view is in use.
    OgrenciAuthController *auth = m_auth.get();
    // The number is both the tab given to changeTab() and the end of the object name, as in
    // "quick_5", so it has to match the order of the shell's tabs. The click handler copies it
    // along with the pointer, since it runs long after this function has returned.
    const auto quick = [&](const IconGlyph &icon, const QString &label, int index) {
        auto *button = new QuickAction(
            icon, label, [auth, index] { auth->changeTab(index); }, content);
        button->setObjectName(QStringLiteral("quick_%1").arg(index));
        actions->addWidget(button, 1, Qt::AlignHCenter);
    };
    quick(Fa::userTie, QStringLiteral("Danışman\nBul"), 1);
    quick(Fa::bookOpenReader, QStringLiteral("Çalışma\nPlanı"), 5);
    quick(Fa::chartLine, QStringLiteral("Sınav\nTakip"), 6);
    quick(Fa::commentDots, QStringLiteral("Mesajlar"), 7);
    inner->addLayout(actions);
    blocks->addLayout(inner);
    // Keeps the blocks at the top when they are shorter than the window.
    blocks->addStretch(1);
    // Done last, once the content has its layout, as QScrollArea expects. The area takes ownership
    // of the widget, which is why it was created without a parent.
    scroll->setWidget(content);
    m_content = scroll;
    layout()->addWidget(m_content);
}
