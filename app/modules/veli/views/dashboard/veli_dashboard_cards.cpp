/*
 * Builds the parent dashboard's cards for absences, today's programme, approved appointments and
 * the last exam. Each public function returns its card at once. Three of them start a coroutine
 * that replaces the card's body when the reply arrives, while today's card is filled directly from
 * the programme service. The loaders hold the card through a QPointer and test it after the wait,
 * since the dashboard may have been closed meanwhile. A failed read puts a retry row in the card,
 * which starts the same loader again.
 */
#include "veli_dashboard_cards.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "modules/ortak/models/ogrenci_dashboard_kurallari.h"
#include "modules/ortak/views/ders_programi/ders_programi_parcalari.h"
#include "modules/veli/controllers/veli_cocuk_verisi.h"
#include "modules/veli/views/veli_parcalari.h"
#include "services/ders_programi_service.h"
#include "theme/app_theme.h"
#include "widgets/stat_card.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace VeliDashboardCards {
namespace {
namespace P = VeliParcalari;
namespace V = VeliCocukVerisi;
namespace K = OgrenciDashboardKurallari;

const QString kAlinamadi = QStringLiteral("Bilgiler alınamadı");

// A card whose body is replaced as its load goes on.
class Kart : public QFrame
{
public:
    // An unframed card has no border, background or side margins, so its body fills it edge to
    // edge.
    Kart(const QString &name, QWidget *parent, bool framed = true)
        : QFrame(parent)
    {
        setObjectName(name);
        if (framed) {
            const AppColors &c = AppTheme::colors();
            // The rule is bound to the object name, so the border and background do not spread to
            // child widgets.
            setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; "
                                         "border-radius: 16px; }")
                              .arg(name, AppTheme::css(c.card), AppTheme::css(c.divider)));
        }
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(
            framed ? 16 : 0, framed ? 14 : 0, framed ? 16 : 0, framed ? 14 : 0);
        m_column->setSpacing(10);
    }
    QVBoxLayout *column() const { return m_column; }
    // Replaces the body and leaves the rest of the card alone. The new body goes to the end of the
    // column, so a heading has to be added before the first body. Passing null just empties the
    // card.
    void setBody(QWidget *body)
    {
        delete m_body;
        m_body = body;
        if (body)
            m_column->addWidget(body);
    }

private:
    QVBoxLayout *m_column = nullptr;
    // Turns null by itself if the body is deleted elsewhere, so setBody() never deletes it twice.
    QPointer<QWidget> m_body;
};

QWidget *header(const IconGlyph &icon, const QString &title, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    auto *i = new QLabel(row);
    i->setPixmap(Icons::pixmap(icon, 16, P::kTuruncu, row->devicePixelRatioF()));
    line->addWidget(i);
    line->addWidget(P::text(title, 15, 700, AppTheme::colors().textPrimary, row), 1);
    return row;
}

// ---- absences ----
void fillAbsences(Kart *card, const std::optional<V::Devamsizlik> &d)
{
    auto *row = new QWidget(card);
    auto *cells = new QHBoxLayout(row);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(10);
    // The labels are plain UTF-8 bytes with Turkish letters, hence the fromUtf8() below. Without
    // data each figure is 0.
    const struct
    {
        qint64 value;
        const char *label;
        IconGlyph icon;
        QRgb color;
    } figures[] = {{d ? d->ozet.devamsiz : 0, "Bu Ay Devamsız", Fa::calendarXmark, 0xFFE53935},
                   {d ? d->ozet.gecikme : 0, "Gecikme", Fa::clock, 0xFFFFA000},
                   {d ? d->ozet.izinli : 0, "İzinli", Fa::circleInfo, 0xFF1E88E5},
                   {d ? d->ozet.toplam : 0, "Toplam", Fa::chartBar, 0xFF8E24AA}};
    for (const auto &f : figures) {
        auto *cell = new StatCard(QString::number(f.value),
                                  QString::fromUtf8(f.label),
                                  f.icon,
                                  QColor::fromRgba(f.color),
                                  row);
        cell->setObjectName(QStringLiteral("devamsizlikHucresi"));
        cells->addWidget(cell, 1);
    }
    card->setBody(row);
}

// The card must exist on entry, because its loading placeholder is set before anything is checked.
// That holds for the retry as well: its row is a child of the card.
QCoro::Task<> loadAbsences(QPointer<Kart> card, qint64 veliId, qint64 cocukId)
{
    card->setBody(P::yukleniyor(card, 84));
    const std::optional<V::Devamsizlik> d = co_await V::devamsizliklar(veliId, cocukId);
    // The card may have been deleted during the wait.
    if (!card)
        co_return;
    // Only a failed read ends here; a month without absences goes on and shows zeros.
    if (!d) {
        card->setBody(P::hataSatiri(
            QStringLiteral("Devamsızlık bilgisi alınamadı"),
            [card, veliId, cocukId] { Guarded::start(loadAbsences(card, veliId, cocukId)); },
            card));
        co_return;
    }
    fillAbsences(card, d);
}

// ---- today ----
QWidget *todayBody(qint64 cocukId, QWidget *parent)
{
    const std::optional<DersProgrami> program = DersProgramiService::getirByOgrenci(cocukId);
    auto *body = new QWidget(parent);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const AppColors &c = AppTheme::colors();
    if (!program) {
        // The programmes live on the device they were made on.
        QLabel *none = P::text(QStringLiteral("Henüz ders programı oluşturulmamış. Çocuğunuzun "
                                              "programı bu cihazda kayıtlı değilse burada "
                                              "görünmez."),
                               13,
                               400,
                               c.textMuted,
                               body);
        none->setObjectName(QStringLiteral("programYok"));
        none->setWordWrap(true);
        column->addWidget(none);
        return body;
    }
    // The clock is read once, so the weekday and the day's records belong to the same date even
    // around midnight.
    const QDateTime now = Clock::now();
    // Qt counts weekdays from 1 for Monday to 7 for Sunday.
    const int gun = now.date().dayOfWeek();
    const QList<DersBlok> bloklar = K::bugununBloklari(*program, gun);
    const QList<DersTakip> kayitlar = DersProgramiService::takipGun(cocukId, now);
    // Keyed by block id, which lets each block below find its own record.
    const QMap<QString, DersTakip> takipler = K::takipHaritasi(kayitlar);
    // With five blocks today and two of them completed, the line reads "5 blok · 2 tamamlandı".
    const int tamam = K::tamamlanan(bloklar, takipler);
    QLabel *line = P::text(QStringLiteral("%1 blok · %2 tamamlandı").arg(bloklar.size()).arg(tamam),
                           12,
                           600,
                           c.textMuted,
                           body);
    line->setObjectName(QStringLiteral("bugunOzet"));
    column->addWidget(line);
    if (bloklar.isEmpty())
        column->addWidget(
            P::text(QStringLiteral("Bugün ders bloğu yok ☕"), 13, 500, c.textMuted, body));
    for (const DersBlok &blok : bloklar) {
        // A block without a record is still shown, with no tracking data passed to its card.
        const auto it = takipler.constFind(blok.id);
        column->addWidget(
            new DersBlokKarti(blok,
                              it != takipler.cend() ? std::optional(*it) : std::nullopt,
                              DersBlokKarti::Gorunum::saltOkunur,
                              body));
    }
    // Summed over the map's values, so no key is counted twice.
    const DersTakipOzet ozet = DersTakipOzet::hesapla(takipler.values());
    // The statistics appear only once something was solved; a day with 0 solved questions ends
    // after the blocks.
    if (ozet.toplamCozulen > 0) {
        const K::GunlukIstatistik s = K::istatistik(ozet);
        auto *stats = new QWidget(body);
        stats->setObjectName(QStringLiteral("bugunIstatistik"));
        auto *v = new QVBoxLayout(stats);
        v->setContentsMargins(0, 8, 0, 0);
        v->setSpacing(8);
        auto *head = new QHBoxLayout;
        head->addWidget(
            P::text(QStringLiteral("Bugünün İstatistikleri"), 14, 700, c.textPrimary, stats), 1);
        head->addWidget(P::text(s.yuzde, 12, 700, s.renk, stats));
        v->addLayout(head);
        auto *cells = new QHBoxLayout;
        cells->setSpacing(8);
        const struct
        {
            int value;
            const char *label;
            IconGlyph icon;
            QRgb color;
        } figures[] = {{ozet.toplamCozulen, "Çözülen", Fa::pen, 0xFF005DA9},
                       {ozet.toplamDogru, "Doğru", Fa::check, 0xFF2E7D32},
                       {ozet.toplamYanlis, "Yanlış", Fa::xmark, 0xFFE53935},
                       {ozet.toplamBos, "Boş", Fa::circleQuestion, 0xFF78909C}};
        for (const auto &f : figures)
            cells->addWidget(new StatCard(QString::number(f.value),
                                          QString::fromUtf8(f.label),
                                          f.icon,
                                          QColor::fromRgba(f.color),
                                          stats),
                             1);
        v->addLayout(cells);
        column->addWidget(stats);
    }
    return body;
}

// ---- appointments ----
QCoro::Task<> loadAppointments(QPointer<Kart> card, qint64 veliId)
{
    card->setBody(P::yukleniyor(card, 48));
    const std::optional<QList<Json>> list = co_await V::onayliRandevular(veliId);
    if (!card)
        co_return;
    // None means the read failed and offers a retry. An empty list is a good answer and gets its
    // own text further down.
    if (!list) {
        card->setBody(P::hataSatiri(
            kAlinamadi, [card, veliId] { Guarded::start(loadAppointments(card, veliId)); }, card));
        co_return;
    }
    auto *body = new QWidget(card);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    const AppColors &c = AppTheme::colors();
    if (list->isEmpty())
        column->addWidget(
            P::text(QStringLiteral("Yaklaşan randevunuz yok"), 13, 400, c.textMuted, body));
    // Both texts come from the helpers in VeliCocukVerisi, which supply fallbacks, so a row is
    // drawn even when the appointment lacks a name or a readable time.
    for (const Json &r : *list) {
        auto *row = new QWidget(body);
        row->setObjectName(QStringLiteral("randevuSatiri"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(10);
        auto *i = new QLabel(row);
        i->setPixmap(Icons::pixmap(Fa::userTie, 14, P::kTuruncu, row->devicePixelRatioF()));
        line->addWidget(i);
        line->addWidget(P::text(V::randevuKisi(r), 13, 600, c.textPrimary, row), 1);
        line->addWidget(P::text(V::randevuZamani(r), 12, 500, c.textMuted, row));
        column->addWidget(row);
    }
    card->setBody(body);
}

// ---- last exam ----
class DenemeKarti : public Kart
{
public:
    // Unframed, because the exam box paints its own gradient background.
    DenemeKarti(std::function<void()> onTap, QWidget *parent)
        : Kart(QStringLiteral("sonDeneme"), parent, false)
        , m_onTap(std::move(onTap))
    {}
    // The cursor and the flag change together, so the hand is shown only while a tap is acted on.
    void setTappable(bool on)
    {
        setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
        m_tappable = on;
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QFrame::mouseReleaseEvent(event);
        // The card starts untappable, and an empty callback is allowed.
        if (m_tappable && m_onTap)
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
    bool m_tappable = false;
};

QCoro::Task<> loadLastExam(QPointer<DenemeKarti> card, qint64 veliId)
{
    // Hidden until there is something to show, so no placeholder appears here. A retry hides the
    // card again.
    card->setVisible(false);
    const ApiResponse reply = co_await V::sinavlar(veliId);
    if (!card)
        co_return;
    const std::optional<V::Sinavlar> s = V::sinavlarOf(reply);
    if (!s) {
        // The card becomes visible for the error row, but a tap on it must not open the exams.
        card->setVisible(true);
        card->setTappable(false);
        card->setBody(P::hataSatiri(
            QStringLiteral("Son deneme bilgisi alınamadı"),
            [card, veliId] { Guarded::start(loadLastExam(card, veliId)); },
            card));
        co_return;
    }
    // A child without exams gets no card: it stays hidden, and an error row left from an earlier
    // try is removed.
    if (s->sonuclar.isEmpty()) {
        card->setBody(nullptr);
        co_return;
    }
    // The first result is taken as the last exam, so the card relies on the service listing the
    // newest first.
    const V::SonDeneme d = V::sonDenemeOf(s->sonuclar.first());
    // This QColor constructor ignores the alpha byte, so six-digit values are opaque. The figures
    // above go through fromRgba() and therefore carry a leading FF.
    QFrame *box = P::gradyanKutu(
        QStringLiteral("sonDenemeKutu"), QColor(0x2E7D32), QColor(0x66BB6A), 16, card);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(12);
    auto *i = new QLabel(box);
    i->setPixmap(Icons::pixmap(Fa::trophy, 18, Qt::white, box->devicePixelRatioF()));
    row->addWidget(i);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel *name = P::text(QStringLiteral("Son Deneme: ") + d.ad, 14, 700, Qt::white, box);
    name->setObjectName(QStringLiteral("sonDenemeAdi"));
    texts->addWidget(name);
    // A missing date arrives as empty text and its line is left out, while a missing score or net
    // shows "-".
    if (!d.tarih.isEmpty())
        texts->addWidget(P::text(d.tarih, 12, 400, QColor(255, 255, 255, 210), box));
    row->addLayout(texts, 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(P::text(d.puan, 20, 800, Qt::white, box), 0, Qt::AlignRight);
    right->addWidget(
        P::text(QStringLiteral("Net: ") + d.net, 12, 600, Qt::white, box), 0, Qt::AlignRight);
    row->addLayout(right);
    card->setVisible(true);
    card->setTappable(true);
    card->setBody(box);
}
} // namespace

QWidget *devamsizlikBar(qint64 veliId, qint64 cocukId, QWidget *parent)
{
    auto *card = new Kart(QStringLiteral("devamsizlikBar"), parent, false);
    // The load runs on after this function returns, and its outcome reaches the page only through
    // the card.
    Guarded::start(loadAbsences(card, veliId, cocukId));
    return card;
}

QWidget *bugunKarti(qint64 cocukId, QWidget *parent)
{
    auto *card = new Kart(QStringLiteral("bugunKarti"), parent);
    // The heading goes straight into the column and not into the body, so setBody() does not
    // remove it.
    card->column()->addWidget(
        header(Fa::calendarDay,
               QStringLiteral("Bugün — ") + K::gunAdi(Clock::now().date().dayOfWeek()),
               card));
    // Filled once at creation; later changes to the programme show only when the card is built
    // again.
    card->setBody(todayBody(cocukId, card));
    return card;
}

QWidget *yaklasanRandevular(qint64 veliId, std::function<void()> onTumu, QWidget *parent)
{
    auto *card = new Kart(QStringLiteral("yaklasanRandevular"), parent);
    auto *head = new QHBoxLayout;
    head->addWidget(header(Fa::calendarCheck, QStringLiteral("Yaklaşan Randevular"), card), 1);
    auto *all = new QPushButton(QStringLiteral("Tümü"), card);
    all->setObjectName(QStringLiteral("randevuTumu"));
    all->setFlat(true);
    all->setCursor(Qt::PointingHandCursor);
    all->setStyleSheet(
        QStringLiteral("QPushButton { color: #E65100; font-weight: 700; border: none; "
                       "background: transparent; padding: 4px 8px; }"));
    // With the card as context the connection ends when the card does. onTumu must be callable, as
    // it is invoked without a check.
    QObject::connect(all, &QPushButton::clicked, card, [onTumu] { onTumu(); });
    head->addWidget(all);
    // Added before the loader starts, since the loader puts its placeholder at the end of the
    // column.
    card->column()->addLayout(head);
    Guarded::start(loadAppointments(card, veliId));
    return card;
}

QWidget *sonDeneme(qint64 veliId, std::function<void()> onTap, QWidget *parent)
{
    // The callback is moved into the card, which keeps it for as long as it lives.
    auto *card = new DenemeKarti(std::move(onTap), parent);
    Guarded::start(loadLastExam(card, veliId));
    return card;
}

} // namespace VeliDashboardCards
