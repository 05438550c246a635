/*
 * Loads one student's answer history and shows it as cards under day headings, below a card of
 * totals. The constructor builds a stack of three pages (spinner, empty text, list) and starts
 * yukle(), which stores the rows in m_satirlar and calls ciz() both before and after its wait for
 * the service. ciz() picks the page and, when there are rows, hands m_liste a function that builds
 * one heading or one card on demand. Each card takes its colour from renk() and its chip texts
 * from cipler(). Choosing another limit in the menu runs the same path again.
 */
#include "sorubankas_timeline_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "models/model_json.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_ogrenci_parcalari.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/clamped_label.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/glyphs.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// satirKart() compares the result of renk() with these values to pick its icon, so the three must
// stay different from each other.
constexpr QRgb kTimelineGreen = 0xFF2E7D32;
constexpr QRgb kTimelineRed = 0xFFC62828;
constexpr QRgb kGrey = 0xFF757575;

// The answer time of a row. It can be invalid, so callers test isValid() before they use it.
QDateTime tarih(const Json &row)
{
    return ModelJson::isoDateTime(json::stringAt(row, "cevap_tarihi"));
}

// The row colour: grey when not judged or unanswered, else green or red.
QRgb renk(const Json &row)
{
    const QString mu = json::stringAt(row, "dogru_mu");
    if (json::member(row, "dogru_mu").is_null() || json::stringAt(row, "ogrenci_cevap").isEmpty())
        return kGrey;
    return mu == u"1" ? kTimelineGreen : kTimelineRed;
}

QWidget *ozetKart(const SorubankasTimelineView::Ozet &o)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("timelineOzet"));
    card->setStyleSheet(
        QStringLiteral("#timelineOzet { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                       "stop:0 #0D47A1, stop:1 #00ACC1); border-radius: 16px; }"));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 14, 12, 14);
    const QList<std::pair<QString, QString>> cells{
        {QString::number(o.toplam), QStringLiteral("Toplam")},
        {QString::number(o.dogru), QStringLiteral("Doğru")},
        {QString::number(o.yanlis), QStringLiteral("Yanlış")},
        {o.sure(), QStringLiteral("Süre")}};
    for (const auto &[value, label] : cells) {
        auto *cell = new QVBoxLayout;
        auto *v = new QLabel(value, card);
        // The object name contains the visible label, as in "ozet_Toplam", so rewording a label
        // also changes the name by which its value can be found.
        v->setObjectName(QStringLiteral("ozet_") + label);
        v->setAlignment(Qt::AlignCenter);
        v->setFont(AppTypography::font(20, 800));
        v->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        cell->addWidget(v);
        auto *l = new QLabel(label, card);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: rgba(255,255,255,200); background: transparent;"));
        cell->addWidget(l);
        row->addLayout(cell, 1);
    }
    return card;
}

QWidget *satirKart(const Json &r)
{
    const QRgb color = renk(r);
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("timelineSatir"));
    card->setStyleSheet(
        QStringLiteral(
            "#timelineSatir { background: white; border: 1px solid %1; border-radius: 12px; }")
            .arg(SB::css(SB::kLine)));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    const IconGlyph icon = color == kGrey            ? Fa::minus
                           : color == kTimelineGreen ? Fa::circleCheck
                                                     : Fa::circleXmark;
    auto *mark = new IconLabel(icon, 22, QColor::fromRgba(color), card);
    mark->setObjectName(QStringLiteral("durumIkonu"));
    mark->setProperty("renk", uint(color));
    row->addWidget(mark, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    auto *title = new ClampedLabel(json::stringAt(r, "soru_metni"), 2, card);
    title->setFont(AppTypography::font(13, 600));
    column->addWidget(title);
    auto *chips = new QWidget(card);
    auto *flow = new FlowLayout(chips, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    const QStringList texts = SorubankasTimelineView::cipler(r);
    for (const QString &t : texts) {
        // cipler() returns plain texts, so the kind of a chip is found by comparing it with the
        // row's fields, and the first match wins: if ders_ad and konu_ad hold the same text, both
        // chips get the ders_ad colour. The two prefixes must stay equal to those cipler() writes.
        // The chip with time and duration fits no case and stays grey.
        QRgb c = kGrey;
        if (t == json::stringAt(r, "ders_ad"))
            c = 0xFF1565C0;
        else if (t == json::stringAt(r, "konu_ad"))
            c = 0xFF3949AB;
        else if (t == json::stringAt(r, "atama_baslik"))
            c = 0xFF6A1B9A;
        else if (t.startsWith(u"Cevabın: "))
            c = color;
        else if (t.startsWith(u"Doğru: "))
            c = kTimelineGreen;
        // lighter(185) multiplies the HSV value by 1.85, so the grey level 117 becomes about 216.
        // What goes past the maximum is taken off the saturation, which gives a pale tint of the
        // same hue.
        flow->addWidget(SBParca::chip(t, c, QColor::fromRgba(c).lighter(185).rgba(), chips));
    }
    column->addWidget(chips);
    row->addLayout(column, 1);
    return card;
}
} // namespace

QString SorubankasTimelineView::Ozet::sure() const
{
    // Rounds to the nearest minute, halves upwards: 90 seconds give "2 dk", 89 give "1 dk" and 29
    // give "0 dk".
    return QString::number(std::llround(double(saniye) / 60.0)) + QStringLiteral(" dk");
}

SorubankasTimelineView::Ozet SorubankasTimelineView::ozet(const QList<Json> &rows)
{
    Ozet o;
    // Counts every row, judged or not, so dogru + yanlis can be less: rows with 1, 0 and null give
    // a total of 3 with one right and one wrong.
    o.toplam = int(rows.size());
    for (const Json &r : rows) {
        const Json &mu = json::member(r, "dogru_mu");
        // Only the texts "1" and "0" (or the numbers) count; a boolean is neither.
        const QString text = mu.is_boolean() ? QString() : json::toString(mu);
        o.dogru += text == u"1" ? 1 : 0;
        o.yanlis += text == u"0" ? 1 : 0;
        o.saniye += json::intAt(r, "sure_saniye");
    }
    return o;
}

// Compares calendar dates, not elapsed time: an answer from 23:50 seen at 00:10 is already "Dün".
// Both times must be in the same time zone for this to hold. In the written date the month is
// padded to two digits and the day is not.
QString SorubankasTimelineView::gunEtiketi(const QDateTime &when, const QDateTime &now)
{
    if (when.date() == now.date())
        return QStringLiteral("Bugün");
    if (when.date() == now.addSecs(-24 * 3600).date())
        return QStringLiteral("Dün");
    return QStringLiteral("%1.%2.%3")
        .arg(when.date().day())
        .arg(when.date().month(), 2, 10, QLatin1Char('0'))
        .arg(when.date().year());
}

QStringList SorubankasTimelineView::cipler(const Json &r)
{
    QStringList out;
    for (const char *k : {"ders_ad", "konu_ad", "atama_baslik"}) {
        const QString t = json::stringAt(r, k);
        if (!t.isEmpty())
            out << t;
    }
    const QDateTime when = tarih(r);
    // This chip is added even when the time is invalid. 42 seconds at 09:05 give "09:05 · 42sn",
    // and without a time " · 42sn".
    out << (when.isValid() ? when.toString(QStringLiteral("HH:mm")) : QString())
               + QStringLiteral(" · ") + QString::number(json::intAt(r, "sure_saniye"))
               + QStringLiteral("sn");
    const QString cevap = json::stringAt(r, "ogrenci_cevap");
    const QString dogru = json::stringAt(r, "dogru_cevap");
    if (!cevap.isEmpty())
        out << QStringLiteral("Cevabın: ") + cevap;
    const bool correct
        = !json::member(r, "dogru_mu").is_boolean() && json::stringAt(r, "dogru_mu") == u"1";
    // The right answer is shown only beside a given answer that is not marked correct, so an
    // unjudged row with both texts shows it too.
    if (!correct && !cevap.isEmpty() && !dogru.isEmpty())
        out << QStringLiteral("Doğru: ") + dogru;
    return out;
}

SorubankasTimelineView::SorubankasTimelineView(qint64 ogrenciId,
                                               std::optional<QString> ogrenciAd,
                                               bool standalone,
                                               QWidget *parent)
    : QWidget(parent)
    , m_ogrenciId(ogrenciId)
    , m_stack(new QStackedWidget)
    , m_liste(new SBLazyList(nullptr, 40))
{
    setObjectName(QStringLiteral("sorubankasTimelineView"));
    // The order of these three calls gives the indices 0, 1 and 2 that ciz() uses, so a page
    // cannot be moved or inserted here alone.
    m_stack->addWidget(SB::loadingPage());
    m_stack->addWidget(
        SB::emptyText(QStringLiteral("Henüz çözülmüş soru yok"), QStringLiteral("timelineBos")));
    m_stack->addWidget(m_liste);
    auto *limit = new QToolButton;
    limit->setObjectName(QStringLiteral("timelineLimit"));
    limit->setIcon(Icons::icon(Fa::filter, Qt::white));
    limit->setToolTip(QStringLiteral("Limit"));
    limit->setAccessibleName(QStringLiteral("Limit"));
    limit->setAutoRaise(true);
    limit->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(limit);
    for (int n : {50, 100, 250, 500})
        menu->addAction(QStringLiteral("Son %1").arg(n), this, [this, n] { setLimit(n); });
    limit->setMenu(menu);
    // The default title replaces only a name that is absent; a name that is present but empty is
    // kept.
    AppShell::fill(this,
                   {ogrenciAd.value_or(QStringLiteral("Çözüm Geçmişi")),
                    {QStringLiteral("Soru Bankası"), QStringLiteral("Timeline")},
                    UserRole::ogrenci,
                    m_stack,
                    {limit},
                    nullptr,
                    standalone,
                    nullptr});
    // Comes last because a QCoro task runs at once up to its first wait: yukle() calls ciz(),
    // which needs the finished stack.
    Guarded::start(yukle());
}

// Reloads even if the limit is unchanged. A load that is still running is not cancelled; yukle()
// ignores its reply.
void SorubankasTimelineView::setLimit(int limit)
{
    m_limit = limit;
    Guarded::start(yukle());
}

QCoro::Task<> SorubankasTimelineView::yukle()
{
    QPointer<SorubankasTimelineView> self(this);
    // Each load takes the next number, and its rows are used only if no later load has started. If
    // 50 and then 500 are picked after the first load, these get 2 and 3; the reply to load 2
    // finds m_okuma at 3 and is dropped, even if it arrives last.
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    ciz();
    QCoro::Task<QList<Json>> call = SoruBankasiApiService::cevapGecmisi(m_limit, m_ogrenciId);
    QList<Json> rows = co_await std::move(call);
    // self is tested first, since m_okuma cannot be read once the view is destroyed. A dropped
    // reply leaves m_yukleniyor set, because the newer load is the one to clear it.
    if (!self || okuma != m_okuma)
        co_return;
    m_satirlar = std::move(rows);
    m_yukleniyor = false;
    ciz();
}

void SorubankasTimelineView::ciz()
{
    if (m_yukleniyor) {
        m_stack->setCurrentIndex(0);
        return;
    }
    if (m_satirlar.isEmpty()) {
        m_stack->setCurrentIndex(1);
        return;
    }
    m_stack->setCurrentIndex(2);
    // Day headings and rows as one flat sequence, built as they scroll in.
    struct Item
    {
        QString baslik; // a heading when set
        int satir = -1;
    };
    QList<Item> items;
    // seen and groups run in parallel, one entry per label in order of first appearance, so rows
    // of one day are joined even when they are not adjacent. Rows of today, yesterday and today
    // give the groups {0, 2} and {1}, and so five items: heading, 0, 2, heading, 1.
    QStringList seen;
    QList<QList<int>> groups;
    const QDateTime now = Clock::now();
    for (int i = 0; i < m_satirlar.size(); ++i) {
        const QDateTime when = tarih(m_satirlar.at(i));
        // A row without a valid time belongs to no day and gets no card, while ozet() still counts
        // it.
        if (!when.isValid())
            continue;
        const QString label = gunEtiketi(when, now);
        qsizetype g = seen.indexOf(label);
        if (g < 0) {
            seen << label;
            groups.append(QList<int>());
            g = seen.size() - 1;
        }
        groups[g].append(i);
    }
    for (qsizetype g = 0; g < groups.size(); ++g) {
        items.append({seen.at(g), -1});
        for (int i : groups.at(g))
            items.append({{}, i});
    }
    // The builder runs later, during scrolling, so it holds its own lists instead of reading
    // m_satirlar, which a reload replaces. The copies are cheap, as QList shares its data until
    // one side changes.
    const QList<Json> rows = m_satirlar;
    m_liste->reset(
        int(items.size()),
        [items, rows](int i) -> QWidget * {
            const Item &it = items.at(i);
            if (it.satir < 0) {
                QLabel *h = SB::heading(it.baslik, 13);
                h->setObjectName(QStringLiteral("gunBasligi"));
                h->setStyleSheet(
                    QStringLiteral("color: %1; padding-top: 6px;").arg(SB::css(SB::kSecondary)));
                return h;
            }
            return satirKart(rows.at(it.satir));
        },
        ozetKart(ozet(m_satirlar)));
}
