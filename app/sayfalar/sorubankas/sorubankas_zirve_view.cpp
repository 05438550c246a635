/*
 * Ranks the students of one of three periods and shows them on a stack of three pages: loading,
 * empty text and list. Picking a segment stores the period and starts yukle(), which numbers the
 * request, shows the loading page, awaits the service and keeps the answer if no newer request
 * began meanwhile. ciz() alone chooses the page, from m_yukleniyor and m_kayitlar, so both must be
 * up to date before it runs. The rows come from the static zirveKart(), which needs only a place
 * and one JSON record.
 */
#include "sorubankas_zirve_view.h"

#include "core/guarded.h"
#include "core/turkish_text.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_cevap.h"
#include "sorubankas_ogrenci_parcalari.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/elided_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/shell/avatar_circle.h"

#include <QButtonGroup>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
struct Periyot
{
    const char *kod;
    const char *etiket;
};
// The position here is also the button id: the constructor numbers the buttons in this order and a
// click indexes back into the table. button(2), the corner rounding and the loop in setPeriyot()
// all count on exactly three entries.
constexpr Periyot kPeriyotlar[] = {{"hafta", "Hafta"}, {"ay", "Ay"}, {"tum", "Tüm Zaman"}};
// Indexed by the 0-based place, like kMedalText, so zirveKart() reads both only when sira < 3.
constexpr QRgb kMedals[] = {0xFFFFD700, 0xFFC0C0C0, 0xFFCD7F32};
const char *const kMedalText[] = {"🥇", "🥈", "🥉"};

// An empty name gives "?", so the avatar has a letter in that case too.
QString ilkHarf(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("?") : TurkishText::upper(name.left(1));
}
} // namespace

// The stack and the list are created without a parent; adding them to the layout and to the stack
// gives them their owners.
SorubankasZirveView::SorubankasZirveView(std::optional<qint64> kurumId,
                                         bool standalone,
                                         QWidget *parent)
    : QWidget(parent)
    , m_kurumId(kurumId)
    , m_grup(new QButtonGroup(this))
    , m_stack(new QStackedWidget)
    , m_liste(new SBLazyList)
{
    setObjectName(QStringLiteral("sorubankasZirveView"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(8);
    auto *segments = new QHBoxLayout;
    segments->setContentsMargins(16, 0, 16, 0);
    segments->setSpacing(0);
    segments->addStretch(1);
    int id = 0;
    for (const Periyot &p : kPeriyotlar) {
        auto *b = new QPushButton(QString::fromUtf8(p.etiket), body);
        b->setObjectName(QStringLiteral("periyot_") + QLatin1String(p.kod));
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(36);
        b->setMinimumWidth(96);
        // Only the outer corners are rounded, so the three buttons read as one pill: id 0 on the
        // left, id 2 on the right, id 1 square. The 18 px radius is half the minimum height of 36.
        const QString radius
            = id == 0
                  ? QStringLiteral("border-top-left-radius: 18px; border-bottom-left-radius: 18px;")
              : id == 2 ? QStringLiteral(
                    "border-top-right-radius: 18px; border-bottom-right-radius: 18px;")
                        : QString();
        b->setStyleSheet(
            QStringLiteral(
                "QPushButton { background: white; color: %1; border: 1px solid %2; "
                "padding: 0 14px; font-weight: 600; %3 }"
                "QPushButton:checked { background: %4; color: white; border-color: %4; }")
                .arg(SB::css(SB::kText), SB::css(SB::kLine), radius, SB::css(SB::kAccent)));
        m_grup->addButton(b, id++);
        segments->addWidget(b);
    }
    segments->addStretch(1);
    // Must agree with the initial m_periyot, "tum", which is entry 2. setChecked() does not emit
    // idClicked, so this starts no load.
    m_grup->button(2)->setChecked(true);
    connect(m_grup, &QButtonGroup::idClicked, this, [this](int i) {
        setPeriyot(QString::fromLatin1(kPeriyotlar[i].kod));
    });
    column->addLayout(segments);
    // The order of adding fixes the page numbers that ciz() uses: 0 loading, 1 empty, 2 list.
    m_stack->addWidget(SB::loadingPage());
    m_stack->addWidget(
        SB::emptyText(QStringLiteral("Henüz sonuç yok"), QStringLiteral("zirveBos")));
    m_liste->setObjectName(QStringLiteral("zirveListesi"));
    m_stack->addWidget(m_liste);
    column->addWidget(m_stack, 1);
    AppShell::fill(this,
                   {QStringLiteral("Zirve — Top 100"),
                    {QStringLiteral("Soru Bankası")},
                    UserRole::ogrenci,
                    body,
                    {},
                    nullptr,
                    standalone,
                    nullptr});
    // Comes last because the task runs at once up to its first suspension, and ciz() inside it
    // needs the stack filled.
    Guarded::start(yukle());
}

// Serves clicks and callers alike. Checking a button from code does not emit idClicked, so it does
// not call back into here. Setting the current period again simply reloads it.
void SorubankasZirveView::setPeriyot(const QString &kod)
{
    m_periyot = kod;
    for (int i = 0; i < 3; ++i) {
        if (kod == QLatin1String(kPeriyotlar[i].kod))
            m_grup->button(i)->setChecked(true);
    }
    Guarded::start(yukle());
}

QCoro::Task<> SorubankasZirveView::yukle()
{
    // The view can be destroyed while the call is awaited. The pointer then turns null and is
    // tested before m_okuma, which is a member and could no longer be read.
    QPointer<SorubankasZirveView> self(this);
    // The constructor's load is number 1. If "Hafta" starts 2 and "Ay" starts 3 before 2 has
    // answered, the answer to 2 finds m_okuma at 3 and is dropped, while the loading page stays
    // until 3 arrives.
    const quint64 okuma = ++m_okuma;
    m_yukleniyor = true;
    ciz();
    QCoro::Task<QList<Json>> call = SoruBankasiApiService::zirve(m_kurumId, m_periyot);
    QList<Json> list = co_await std::move(call);
    // Only the newest period's answer is shown.
    if (!self || okuma != m_okuma)
        co_return;
    m_kayitlar = std::move(list);
    m_yukleniyor = false;
    ciz();
}

void SorubankasZirveView::ciz()
{
    if (m_yukleniyor) {
        m_stack->setCurrentIndex(0);
        return;
    }
    if (m_kayitlar.isEmpty()) {
        m_stack->setCurrentIndex(1);
        return;
    }
    m_stack->setCurrentIndex(2);
    // The lambda holds its own copy, so rows built later still match the count given to reset()
    // even after a new load replaces m_kayitlar. QList shares its data, so the copy is cheap.
    const QList<Json> rows = m_kayitlar;
    m_liste->reset(int(rows.size()), [rows](int i) { return zirveKart(i, rows.at(i)); });
}

QString SorubankasZirveView::ad(const Json &k)
{
    // Only a JSON null leads to the id; an empty string is not null and takes the other path.
    const Json &name = json::member(k, "ogrenci_ad");
    if (name.is_null())
        return u'#' + json::stringAt(k, "ogrenci_id");
    return json::toString(name);
}

QString SorubankasZirveView::altSatir(const Json &k)
{
    // The percentage goes in last because its text holds a % followed by digits, which a further
    // arg() would take for a place marker.
    return QStringLiteral("%1/%2 · %3")
        .arg(json::intAt(k, "dogru"))
        .arg(json::intAt(k, "toplam"))
        .arg(SoruCevap::yuzde1(json::doubleAt(k, "yuzde")));
}

// sira counts from 0 and must not be negative, since the medal tables are guarded only by sira <
// 3. Places 0 to 2 get a medal colour, a medal and a deeper shadow; the rest get a grey disc.
QWidget *SorubankasZirveView::zirveKart(int sira, const Json &k, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("zirveKart"));
    // The selector ties the border to this object name, so the labels inside do not inherit it.
    card->setStyleSheet(QStringLiteral("#zirveKart { background: white; border: 1px solid %1; "
                                       "border-radius: 14px; }")
                            .arg(SB::css(SB::kLine)));
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(sira < 3 ? 14 : 5);
    shadow->setOffset(0, sira < 3 ? 3 : 1);
    shadow->setColor(QColor(0, 0, 0, sira < 3 ? 45 : 20));
    card->setGraphicsEffect(shadow);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 14, 10);
    row->setSpacing(10);
    auto *place = new QLabel(QString::number(sira + 1), card);
    place->setObjectName(QStringLiteral("sira"));
    place->setFixedSize(30, 30);
    place->setAlignment(Qt::AlignCenter);
    place->setStyleSheet(
        QStringLiteral("background: %1; color: %2; border-radius: 15px; font-weight: 700;")
            .arg(sira < 3 ? SB::css(kMedals[sira]) : QStringLiteral("#E5E7EB"),
                 sira < 3 ? QStringLiteral("white") : QStringLiteral("#374151")));
    row->addWidget(place);
    if (sira < 3) {
        auto *medal = new QLabel(QString::fromUtf8(kMedalText[sira]), card);
        medal->setObjectName(QStringLiteral("madalya"));
        medal->setStyleSheet(QStringLiteral("font-size: 20px;"));
        row->addWidget(medal);
    }
    const QString name = ad(k);
    AvatarCircle::Style style;
    style.diameter = 38;
    style.fill = SB::color(SB::kAccent);
    // Taken from the displayed name, so a record shown as "#" and its id gets "#" as its letter.
    style.letter = ilkHarf(name);
    auto *avatar = new AvatarCircle(json::stringAt(k, "foto_url"), style, card);
    avatar->setObjectName(QStringLiteral("avatar"));
    avatar->setProperty("harf", style.letter);
    row->addWidget(avatar);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *n = new ElidedLabel(name, card);
    n->setObjectName(QStringLiteral("ad"));
    n->setFont(AppTypography::font(14, 700));
    texts->addWidget(n);
    if (const QString sinif = json::stringAt(k, "sinif"); !sinif.isEmpty()) {
        QLabel *c = SB::secondary(sinif, card);
        c->setFont(AppTypography::font(12, 400));
        texts->addWidget(c);
    }
    // The names take all the spare width and the points column keeps its own, so a long name gives
    // way first.
    row->addLayout(texts, 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(1);
    // llround rounds halves away from zero: 87.5 is shown as "88 P".
    QLabel *puan = SB::heading(
        QString::number(std::llround(json::doubleAt(k, "puan"))) + QStringLiteral(" P"), 15, card);
    puan->setObjectName(QStringLiteral("puan"));
    puan->setStyleSheet(QStringLiteral("color: #6A1B9A;"));
    puan->setAlignment(Qt::AlignRight);
    right->addWidget(puan);
    QLabel *alt = SB::secondary(altSatir(k), card);
    alt->setObjectName(QStringLiteral("altSatir"));
    alt->setWordWrap(false);
    alt->setFont(AppTypography::font(12, 400));
    alt->setAlignment(Qt::AlignRight);
    right->addWidget(alt);
    row->addLayout(right);
    return card;
}
