/*
 * Loads one student's topic results and shows them as coloured tiles, one card per course. The
 * constructor builds a stack of three pages and starts the first load; the refresh button starts
 * further ones. Each load raises a read counter, shows the loading page, awaits the service and
 * stores the rows only if no newer load has begun. The drawing step then picks the page from the
 * loading flag and the rows, and regroups the rows by course whenever there are some to show.
 */
#include "sorubankas_heatmap_view.h"

#include "core/guarded.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_cevap.h"
#include "sorubankas_ogrenci_parcalari.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/clamped_label.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/glyphs.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Opaque ARGB values shared by the legend and the tiles, so a colour changed here changes in both.
constexpr QRgb kGreen = 0xFF2E7D32;
constexpr QRgb kHeatmapOrange = 0xFFEF6C00;
constexpr QRgb kHeatmapRed = 0xFFC62828;

// Turns a colour and an opacity from 0 to 1 into style sheet text. The alpha already in rgb is
// ignored, and the new one is written on the 0 to 255 scale, cut to a whole number: 0.15 becomes
// 38.
QString rgba(QRgb rgb, double a)
{
    const QColor c = QColor::fromRgba(rgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(int(a * 255));
}

// The range texts are plain literals, not derived from bantRengi, so a moved threshold has to be
// changed here as well.
QWidget *legend()
{
    auto *strip = new QFrame;
    strip->setObjectName(QStringLiteral("isiLejant"));
    strip->setStyleSheet(
        QStringLiteral(
            "#isiLejant { background: white; border-radius: 12px; border: 1px solid %1; }")
            .arg(SB::css(SB::kLine)));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(14, 8, 14, 8);
    row->addWidget(SB::heading(QStringLiteral("Skor:"), 13, strip));
    for (const auto &[color, text] : {std::pair{kHeatmapRed, "<40%"},
                                      std::pair{kHeatmapOrange, "40-70%"},
                                      std::pair{kGreen, ">70%"}}) {
        auto *swatch = new QLabel(strip);
        swatch->setFixedSize(14, 14);
        swatch->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 4px;").arg(SB::css(color)));
        row->addSpacing(8);
        row->addWidget(swatch);
        row->addWidget(SB::secondary(QString::fromUtf8(text), strip));
    }
    row->addStretch(1);
    return strip;
}

// One topic tile. A single band colour drives it all: faint for the background, stronger for the
// border and full for the percentage, which keeps the text readable on its own tint.
QWidget *konuKart(const Json &k, QWidget *parent)
{
    const double yuzde = json::doubleAt(k, "yuzde");
    const QRgb band = SorubankasHeatmapView::bantRengi(yuzde);
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("konuKart"));
    card->setFixedWidth(140);
    card->setProperty("bant", uint(band));
    card->setStyleSheet(
        QStringLiteral("#konuKart { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(rgba(band, 0.15), rgba(band, 0.6)));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    auto *name = new ClampedLabel(json::stringAt(k, "konu_ad"), 2, card);
    name->setFont(AppTypography::font(12, 600));
    column->addWidget(name);
    auto *p = new QLabel(SoruCevap::yuzde1(yuzde), card);
    p->setObjectName(QStringLiteral("konuYuzde"));
    p->setFont(AppTypography::font(18, 800));
    p->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(SB::css(band)));
    column->addWidget(p);
    QLabel *count = SB::secondary(
        QStringLiteral("%1/%2 doğru").arg(json::intAt(k, "dogru")).arg(json::intAt(k, "toplam")),
        card);
    count->setFont(AppTypography::font(11, 400));
    column->addWidget(count);
    return card;
}
} // namespace

// The stack and the list start without a parent; the list gets its parent when it is added to the
// stack as a page.
SorubankasHeatmapView::SorubankasHeatmapView(qint64 ogrenciId,
                                             std::optional<QString> ogrenciAd,
                                             bool standalone,
                                             QWidget *parent)
    : QWidget(parent)
    , m_ogrenciId(ogrenciId)
    , m_stack(new QStackedWidget)
    , m_liste(new SBLazyList(nullptr, 20))
{
    setObjectName(QStringLiteral("sorubankasHeatmapView"));
    // The order of these three additions is fixed, because ciz selects pages by number: 0 loading,
    // 1 no rows, 2 the list.
    m_stack->addWidget(SB::loadingPage());
    m_stack->addWidget(
        SB::emptyText(QStringLiteral("Henüz çözülmüş soru yok"), QStringLiteral("isiBos")));
    m_stack->addWidget(m_liste);
    const SBTopAction refresh{Fa::arrowsRotate, QStringLiteral("Yenile"), [this] {
                                  Guarded::start(yukle());
                              }};
    AppShell::fill(this,
                   {ogrenciAd.value_or(QStringLiteral("Performans")),
                    {QStringLiteral("Soru Bankası"), QStringLiteral("Isı Haritası")},
                    UserRole::ogrenci,
                    m_stack,
                    QList<QWidget *>{refresh.appBarButton()},
                    nullptr,
                    standalone,
                    nullptr});
    // Comes last because yukle calls ciz before its first wait, and ciz needs the pages in place.
    Guarded::start(yukle());
}

// Expects a percentage from 0 to 100, not a fraction. Lower bounds are inclusive: 70 is green,
// 69.9 and 40 are orange, 39.9 is red.
QRgb SorubankasHeatmapView::bantRengi(double yuzde)
{
    return yuzde >= 70 ? kGreen : yuzde >= 40 ? kHeatmapOrange : kHeatmapRed;
}

// Rows of a course need not be adjacent: course ids 3, 5, 3 give two groups, 3 with two topics and
// 5 with one. Topics keep their row order inside a group.
QList<SorubankasHeatmapView::Grup> SorubankasHeatmapView::grupla(const QList<Json> &rows)
{
    QList<Grup> out;
    for (const Json &r : rows) {
        const qint64 key = json::intAt(r, "ders_id");
        auto it = std::find_if(
            out.begin(), out.end(), [key](const Grup &g) { return g.dersId == key; });
        if (it == out.end()) {
            out.append({key, {}, {}});
            // Taken again after the append, which may move the list's storage and leave the old
            // iterator invalid.
            it = out.end() - 1;
        }
        it->dersAd = json::stringAt(r, "ders_ad");
        it->konular.append(r);
    }
    return out;
}

QCoro::Task<> SorubankasHeatmapView::yukle()
{
    // The view can be destroyed while the request is pending, so a guarded pointer is kept to test
    // before any member is touched again.
    QPointer<SorubankasHeatmapView> self(this);
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    ciz();
    QCoro::Task<QList<Json>> call = SoruBankasiApiService::heatmap(m_ogrenciId);
    QList<Json> rows = co_await std::move(call);
    // The pointer is tested first, since m_okuma is a member. With loads 1 and 2 both pending, the
    // answer to 1 finds the counter at 2 and is dropped, leaving the loading flag for load 2 to
    // clear.
    if (!self || okuma != m_okuma)
        co_return;
    m_satirlar = std::move(rows);
    m_yukleniyor = false;
    ciz();
}

void SorubankasHeatmapView::ciz()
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
    const QList<Grup> groups = grupla(m_satirlar);
    // The builder holds its own copy of the groups, so it does not depend on the local list once
    // ciz has returned.
    m_liste->reset(
        int(groups.size()),
        [groups](int i) {
            const Grup &g = groups.at(i);
            auto *card = SB::card();
            card->setObjectName(QStringLiteral("dersBlogu"));
            // An id selector matches the object name, so the rule has to follow the rename or the
            // card would lose its styling.
            card->setStyleSheet(card->styleSheet().replace(QStringLiteral("#sbCard"),
                                                           QStringLiteral("#dersBlogu")));
            auto *column = new QVBoxLayout(card);
            column->setContentsMargins(14, 12, 14, 12);
            QLabel *title = SB::heading(g.dersAd, 15, card);
            title->setObjectName(QStringLiteral("dersAd"));
            column->addWidget(title);
            auto *host = new QWidget(card);
            auto *flow = new FlowLayout(host, 6);
            flow->setContentsMargins(0, 0, 0, 0);
            for (const Json &k : g.konular)
                flow->addWidget(konuKart(k, host));
            column->addWidget(host);
            return static_cast<QWidget *>(card);
        },
        legend());
}
