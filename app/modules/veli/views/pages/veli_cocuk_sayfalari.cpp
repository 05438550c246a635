/*
 * Builds three read-only pages about the signed-in parent's linked child: the weekly programme,
 * the statistics of a period and the absences. Each constructor puts up a fixed page frame and
 * then calls yukle(), which looks up the child through user() and asks for that child's data. The
 * first two pages load synchronously, keep the result in members and let render() draw from them,
 * so a change of day or period ends in a fresh render(). The absences page is a coroutine that
 * draws a spinner, waits for the service and draws the reply itself. In all three, newBody()
 * throws away the old content below the header before new content is added.
 */
#include "veli_cocuk_sayfalari.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/ortak/models/ogrenci_dashboard_kurallari.h"
#include "modules/ortak/views/ders_programi/calisma_ozet_grid.h"
#include "modules/ortak/views/ders_programi/ders_programi_parcalari.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/controllers/veli_cocuk_verisi.h"
#include "modules/veli/views/veli_parcalari.h"
#include "services/ders_programi_service.h"
#include "theme/app_theme.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace P = VeliParcalari;
namespace K = OgrenciDashboardKurallari;

// Study programmes and their records are kept on the device they were made on.
const QString kCihazNotu = QStringLiteral(
    "Çalışma programı ve takipleri, oluşturuldukları cihazda saklanır; bu cihazda kayıtlı "
    "değilse burada görünmez.");

// Returns the parent by value, so a caller may keep the result across a co_await without depending
// on the controller's own state. It is empty when nobody is signed in, and callers test for that
// before reading the child.
std::optional<VeliModel> user()
{
    return VeliAuthController::bul()->currentUser();
}

// Gives the owner a margin-free layout that holds only the page, so the frame fills the whole
// widget. The two colours are QRgb values with alpha in the top byte, which fromRgba keeps; they
// need the leading 0xFF to be opaque.
DanismanPage *frame(QWidget *owner,
                    const IconGlyph &icon,
                    const QString &title,
                    const QString &subtitle,
                    QRgb from,
                    QRgb to)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    auto *page
        = new DanismanPage(false,
                           {QStringLiteral("Veli"), QStringLiteral("Çocuğum")},
                           {icon, title, subtitle, QColor::fromRgba(from), QColor::fromRgba(to)},
                           owner,
                           UserRole::veli);
    column->addWidget(page);
    return page;
}

// Swaps the content area for an empty one. The pointer is taken by reference, so the caller's
// m_body follows to the new widget; on the first call it is null and the delete does nothing.
// Deleting the old body also removes it from the page layout and destroys its children, so no
// pointer to a widget inside it may be kept between renders.
QWidget *newBody(DanismanPage *page, QWidget *&body)
{
    delete body;
    body = new QWidget(page->content());
    body->setObjectName(QStringLiteral("cocukGovde"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(10);
    page->blocks()->addWidget(body, 1);
    return body;
}

// The unselected colours are read from the theme at the time of the call, so a chip picks up a
// changed theme only when it is styled again.
QString chipStyle(bool selected)
{
    return selected
               ? QStringLiteral("QPushButton { background: #005DA9; color: white; border: none; "
                                "border-radius: 14px; padding: 6px 14px; font-weight: 700; }")
               : QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                                "border-radius: 14px; padding: 6px 14px; font-weight: 600; }")
                     .arg(AppTheme::css(AppTheme::colors().card),
                          AppTheme::css(AppTheme::colors().textPrimary),
                          AppTheme::css(AppTheme::colors().divider));
}

} // namespace

// ---- schedule ----

VeliCocukDersProgramiView::VeliCocukDersProgramiView(QWidget *parent)
    : QWidget(parent)
    , m_gun(Clock::now().date().dayOfWeek())
{
    setObjectName(QStringLiteral("cocukDersProgrami"));
    const std::optional<VeliModel> v = user();
    const QString name = v ? v->cocukAdi : QString();
    m_page = frame(this,
                   Fa::calendarWeek,
                   QStringLiteral("Çocuğumun Ders Programı"),
                   name.isEmpty() ? QStringLiteral("Haftalık çalışma planı")
                                  : name + QStringLiteral(" için haftalık plan"),
                   0xFF1E3A8A,
                   0xFF00ACC1);
    yukle();
}

// Reads the programme and today's records together, then draws. The records are turned into a map
// that render() searches by block id.
void VeliCocukDersProgramiView::yukle()
{
    const std::optional<VeliModel> v = user();
    const std::optional<qint64> child = v ? v->linkedChild() : std::nullopt;
    if (child) {
        m_program = DersProgramiService::getirByOgrenci(*child);
        m_takipler = K::takipHaritasi(DersProgramiService::takipGun(*child, Clock::now()));
    }
    render();
}

void VeliCocukDersProgramiView::setSeciliGun(int gun)
{
    // Days run from 1 for Monday to 7 for Sunday, as in QDate::dayOfWeek(). Choosing the day
    // already shown returns early and so avoids a needless rebuild. Nothing is loaded again here,
    // because the programme in m_program covers the whole week.
    if (gun < 1 || gun > 7 || gun == m_gun)
        return;
    m_gun = gun;
    render();
}

void VeliCocukDersProgramiView::render()
{
    QWidget *body = newBody(m_page, m_body);
    // The cast relies on newBody() having installed a QVBoxLayout.
    auto *column = static_cast<QVBoxLayout *>(body->layout());
    // Everything below dereferences m_program, so the empty case has to leave here. The note about
    // the device is added because a programme made elsewhere looks the same as none at all.
    if (!m_program) {
        column->addWidget(P::bosCocukDurumu(
            QStringLiteral("Henüz çocuğunuza atanmış bir ders programı yok. Danışman programı "
                           "oluşturduğunda burada görünecek.\n")
                + kCihazNotu,
            Fa::calendarWeek,
            body));
        column->addStretch(1);
        return;
    }
    auto *days = new DersGunSecici(body);
    // Holds the number of blocks for each day, shifted by one: Monday (1) goes to index 0 and
    // Sunday (7) to index 6.
    std::array<int, 7> counts{};
    for (int gun = 1; gun <= 7; ++gun)
        counts[size_t(gun - 1)] = int(K::bugununBloklari(*m_program, gun).size());
    days->setGunler(counts, m_gun);
    // The selector belongs to the body, so this connection goes away with it and each render() has
    // to connect the new one.
    connect(days, &DersGunSecici::gunSecildi, this, &VeliCocukDersProgramiView::setSeciliGun);
    column->addWidget(days);
    const QList<DersBlok> blocks = K::bugununBloklari(*m_program, m_gun);
    // Only today's records are read, so other days show nothing as done.
    const bool today = m_gun == Clock::now().date().dayOfWeek();
    if (blocks.isEmpty())
        column->addWidget(P::text(K::gunAdi(m_gun) + QStringLiteral(" günü ders bloğu yok ☕"),
                                  13,
                                  500,
                                  AppTheme::colors().textMuted,
                                  body));
    for (const DersBlok &blok : blocks) {
        const auto it = m_takipler.constFind(blok.id);
        // Stays empty when another day is selected or the block has no record today; the card is
        // then built without a record.
        std::optional<DersTakip> takip;
        if (today && it != m_takipler.cend())
            takip = *it;
        column->addWidget(new DersBlokKarti(blok, takip, DersBlokKarti::Gorunum::saltOkunur, body));
    }
    column->addStretch(1);
}

// ---- statistics ----

VeliCocukIstatistikView::VeliCocukIstatistikView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cocukIstatistik"));
    m_page = frame(this,
                   Fa::chartLine,
                   QStringLiteral("Çalışma İstatistikleri"),
                   QStringLiteral("Çocuğunuzun performansı"),
                   0xFF6A1B9A,
                   0xFFAB47BC);
    yukle();
}

void VeliCocukIstatistikView::setGunSayisi(int days)
{
    // Accepts only the periods listed in kGunler. For example, 30 is taken, while 14 is ignored
    // and the current period stays.
    if (days == m_gunSayisi || !std::count(std::begin(kGunler), std::end(kGunler), days))
        return;
    m_gunSayisi = days;
    yukle();
}

void VeliCocukIstatistikView::yukle()
{
    const std::optional<VeliModel> v = user();
    const std::optional<qint64> child = v ? v->linkedChild() : std::nullopt;
    // Cleared first, so that without a linked child ozet() does not go on reporting an earlier
    // result.
    m_ozet.reset();
    if (child) {
        const QDateTime now = Clock::now();
        // The period includes today, hence the minus one. With 7 days and today a Sunday, it goes
        // back 6 days and starts on Monday at 00:00, then runs up to the present moment.
        const QDateTime first(now.date().addDays(-(m_gunSayisi - 1)), QTime(0, 0));
        m_ozet = DersTakipOzet::hesapla(DersProgramiService::takipAraligi(first, now, *child));
    }
    render();
}

void VeliCocukIstatistikView::render()
{
    QWidget *body = newBody(m_page, m_body);
    auto *column = static_cast<QVBoxLayout *>(body->layout());
    auto *chips = new QWidget(body);
    chips->setObjectName(QStringLiteral("donemSecici"));
    auto *row = new QHBoxLayout(chips);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Paired by index with kGunler, so both must keep the same order and length: index 3 is "6 Ay"
    // and 180 days. The loop's limit of 5 has to change with them.
    const char *labels[] = {"Hafta", "Ay", "3 Ay", "6 Ay", "1 Yıl"};
    for (int i = 0; i < 5; ++i) {
        const int days = kGunler[i];
        auto *chip = new QPushButton(QString::fromUtf8(labels[i]), chips);
        chip->setObjectName(QStringLiteral("donem%1").arg(days));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(chipStyle(days == m_gunSayisi));
        connect(chip, &QPushButton::clicked, this, [this, days] { setGunSayisi(days); });
        row->addWidget(chip);
    }
    row->addStretch(1);
    // The chips are added before the checks below, so the parent can still pick another period
    // when the current one has nothing to show.
    column->addWidget(chips);
    const std::optional<VeliModel> v = user();
    if (!v || !v->linkedChild()) {
        column->addWidget(P::bosCocukDurumu(
            QStringLiteral("Çocuk bilgisi henüz bağlanmadı."), Fa::userSlash, body));
        column->addStretch(1);
        return;
    }
    // A summary with no solved questions counts as empty too, even if it has a target; the goal
    // card is then left out.
    if (!m_ozet || m_ozet->toplamCozulen == 0) {
        auto *empty = new EmptyState(
            QStringLiteral("Bu dönem için henüz veri yok\n") + kCihazNotu, Fa::chartLine, body);
        empty->setObjectName(QStringLiteral("istatistikBos"));
        column->addWidget(empty);
        column->addStretch(1);
        return;
    }
    const DersTakipOzet &o = *m_ozet;
    column->addWidget(CalismaOzetGrid::olustur(o, false, body));

    const K::GunlukIstatistik s = K::istatistik(o);
    // The cast to double avoids integer division, and a target of zero gives 0 instead of dividing
    // by it. Solving 30 of 40 gives 0.75, shown as 75%; solving 50 of 40 is held at 1.0, so
    // neither the text nor the bar goes past full.
    const double goal
        = o.toplamHedef > 0 ? std::clamp(double(o.toplamCozulen) / o.toplamHedef, 0.0, 1.0) : 0.0;
    // QColor built from a plain QRgb ignores the alpha byte, so these six-digit values are opaque.
    // Passed through fromRgba they would be fully transparent.
    QFrame *card = P::gradyanKutu(
        QStringLiteral("hedefKarti"), QColor(0x1565C0), QColor(0x42A5F5), 16, body);
    auto *v2 = new QVBoxLayout(card);
    v2->setContentsMargins(18, 16, 18, 16);
    v2->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->addWidget(P::text(QStringLiteral("Hedef Başarısı"), 15, 700, Qt::white, card), 1);
    QLabel *percent = P::text(QString::number(qRound(goal * 100)) + u'%', 18, 800, Qt::white, card);
    percent->setObjectName(QStringLiteral("hedefYuzde"));
    head->addWidget(percent);
    v2->addLayout(head);
    auto *bar = new QProgressBar(card);
    // A thousand steps let the bar move more finely than the rounded percentage: 0.756 sets it to
    // 756 while the label reads 76%.
    bar->setRange(0, 1000);
    bar->setValue(qRound(goal * 1000));
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setStyleSheet(QStringLiteral(
        "QProgressBar { background: rgba(255,255,255,0.3); border: none; border-radius: 4px; } "
        "QProgressBar::chunk { background: white; border-radius: 4px; }"));
    v2->addWidget(bar);
    QLabel *line = P::text(
        QStringLiteral("Net: %1  ·  Doğruluk: %2%").arg(s.net).arg(qRound(s.dogruluk * 100)),
        13,
        600,
        Qt::white,
        card);
    line->setObjectName(QStringLiteral("netDogruluk"));
    v2->addWidget(line);
    column->addWidget(card);
    column->addStretch(1);
}

// ---- absences ----

VeliCocukDevamsizliklarView::VeliCocukDevamsizliklarView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cocukDevamsizlik"));
    m_page = frame(this,
                   Fa::calendarXmark,
                   QStringLiteral("Çocuğumun Devamsızlıkları"),
                   QStringLiteral("Devamsızlık takip ve özeti"),
                   0xFFE65100,
                   0xFFFF8F00);
    // A constructor cannot co_await, so the load is started here and finishes later. The frame
    // must already exist, because yukle() draws into m_page before its first wait.
    Guarded::start(yukle());
}

// Also serves as the retry action of the error row. It draws twice: a spinner before the wait and
// the result after it, each time into a new body.
QCoro::Task<> VeliCocukDevamsizliklarView::yukle()
{
    const std::optional<VeliModel> v = user();
    const std::optional<qint64> child = v ? v->linkedChild() : std::nullopt;
    QWidget *body = newBody(m_page, m_body);
    auto *column = static_cast<QVBoxLayout *>(body->layout());
    if (!child) {
        column->addWidget(P::bosCocukDurumu(
            QStringLiteral("Çocuk bilgisi henüz bağlanmadı."), Fa::userSlash, body));
        column->addStretch(1);
        co_return;
    }
    column->addWidget(P::yukleniyor(body, 160));
    // Marks this load as the latest. If a second load starts while the first is waiting, the
    // number goes from 1 to 2 and the first one finds its 1 outdated.
    const int token = ++m_token;
    QPointer<VeliCocukDevamsizliklarView> self(this);
    const std::optional<VeliCocukVerisi::Devamsizlik> d
        = co_await VeliCocukVerisi::devamsizliklar(v->id, *child);
    // The widget may have been destroyed during the wait, so self is tested before m_token, which
    // is a member. An outdated load leaves without drawing, so it cannot overwrite the newer one.
    if (!self || token != m_token)
        co_return;
    body = newBody(m_page, m_body);
    column = static_cast<QVBoxLayout *>(body->layout());
    // An empty optional means the request failed, which is kept apart from a successful reply with
    // no absences; that case gets its own message further down.
    if (!d) {
        column->addWidget(P::hataSatiri(
            QStringLiteral("Devamsızlık bilgisi alınamadı"),
            [this] { Guarded::start(yukle()); },
            body));
        column->addStretch(1);
        co_return;
    }
    const AppColors &c = AppTheme::colors();
    column->addWidget(P::text(QStringLiteral("Bu ayın özeti"), 14, 700, c.textPrimary, body));
    auto *cells = new QHBoxLayout;
    cells->setSpacing(8);
    cells->addWidget(new StatCard(QString::number(d->ozet.toplam),
                                  QStringLiteral("Toplam Gün"),
                                  Fa::calendarXmark,
                                  QColor::fromRgba(0xFFE53935),
                                  body),
                     1);
    cells->addWidget(new StatCard(QString::number(d->ozet.izinli),
                                  QStringLiteral("Mazeretli"),
                                  Fa::circleInfo,
                                  QColor::fromRgba(0xFFFFA000),
                                  body),
                     1);
    cells->addWidget(new StatCard(QString::number(d->ozet.gecikme),
                                  QStringLiteral("Geç Kalma"),
                                  Fa::clock,
                                  QColor::fromRgba(0xFF1E88E5),
                                  body),
                     1);
    column->addLayout(cells);
    // Both conditions are needed: if the summary counts days but the list has no rows, saying that
    // there is no record would contradict the cards above.
    if (d->kayitlar.isEmpty() && d->ozet.toplam == 0) {
        auto *empty = new EmptyState(
            QStringLiteral("Devamsızlık kaydı yok\nKurum kayıt girdiğinde burada görünecek."),
            Fa::circleCheck,
            body);
        empty->setObjectName(QStringLiteral("devamsizlikBos"));
        column->addWidget(empty);
    }
    for (const Json &k : d->kayitlar) {
        QFrame *row = P::card(body, QStringLiteral("devamsizlikKaydi"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(14, 10, 14, 10);
        line->addWidget(P::text(json::stringAt(k, "tarih"), 13, 700, c.textPrimary, row));
        // The value of "durum" is handed over as the fallback for "tur", so a record carrying just
        // one of the two can still show its kind.
        const QString tur = json::stringAt(k, "tur", json::stringAt(k, "durum"));
        line->addWidget(P::text(tur, 13, 500, c.textMuted, row), 1);
        const QString note = json::stringAt(k, "aciklama");
        if (!note.isEmpty())
            line->addWidget(P::text(note, 12, 400, c.textMuted, row));
        column->addWidget(row);
    }
    column->addStretch(1);
}
