/*
 * Builds the discovery page from the state in one go and builds it anew whenever the loading flag
 * reports a change. While loading, the page is just a spinner; afterwards it is a scrolling column
 * of shortcuts, top programmes, fixed topics and categories, counsellors, listings and a quote.
 * m_content holds whichever of the two is shown, and m_top the programme section inside it, which
 * a click on a score type replaces alone. Actions that would remove the clicked widget wait for
 * the next turn of the event loop. Sections whose data comes as a list from the state are left out
 * when empty, except the top programmes, which show a notice.
 */
#include "ogrenci_kesfet_view.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ogrenci/controllers/ogrenci_kesfet_state.h"
#include "modules/ogrenci/views/pages/ogrenci_sayfa_rolu.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/decorated_box.h"
#include "widgets/flow_layout.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/shell/tap_target.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One score type of the top list: `key` is compared with the keys of the state's lists, `label` is
// shown to the user, and `color` marks the chip and the scores.
struct ScoreTab
{
    const char *key;
    const char *label;
    QRgb color;
};
// m_tab is an index into this table. The chip loop and the range check in selectScoreType() are
// written for four entries, so a new one must be added there too. The texts are UTF-8 and need
// fromUtf8().
constexpr ScoreTab kTabs[] = {{"SAY", "Sayısal", 0xFF005DA9},
                              {"SÖZ", "Sözel", 0xFFF58220},
                              {"EA", "Eşit Ağırlık", 0xFF9C27B0},
                              {"DIL", "Dil", 0xFFE91E63}};

// The transparent background lets the card's tint or gradient show behind the text.
QLabel *text(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(t, parent);
    label->setFont(AppTypography::font(size, weight));
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(color)));
    return label;
}

// The decoration is given as a function, so the theme colours are read when the box asks for them
// and not when it is created. The default tint is an invalid QColor, which selects the theme's
// card colour.
DecoratedBox *card(QWidget *parent, const QColor &tint = {})
{
    return new DecoratedBox(
        [tint] {
            const AppColors &c = AppTheme::colors();
            return BoxDecoration{
                tint.isValid() ? QBrush(tint) : QBrush(c.card), 14, c.divider, 1, {}};
        },
        parent);
}

// A section title that takes the free width. The link at its right appears only when `more` holds
// a function; an empty std::function leaves it out.
QWidget *heading(const QString &title, QWidget *parent, std::function<void()> more = {})
{
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(text(title, 17, 800, AppTheme::colors().textPrimary, row), 1);
    if (more) {
        auto *link = new QPushButton(QStringLiteral("Tümünü Gör →"), row);
        link->setObjectName(QStringLiteral("tumunuGor"));
        link->setCursor(Qt::PointingHandCursor);
        link->setFlat(true);
        link->setStyleSheet(QStringLiteral("QPushButton { color: #005DA9; font-weight: 700; "
                                           "border: none; background: transparent; }"));
        // The link is also the context object, so the callback is dropped together with it.
        QObject::connect(link, &QPushButton::clicked, link, std::move(more));
        h->addWidget(link);
    }
    return row;
}

// A card that opens a route when tapped.
class RouteCard : public TapTarget
{
public:
    RouteCard(const QString &route, QWidget *parent)
        : TapTarget(parent)
        , m_route(route)
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Without an active navigator a tap does nothing.
    void onTap() override
    {
        if (AppNavigator *nav = AppNavigator::active())
            nav->push(m_route);
    }

private:
    QString m_route;
};

// The application is the timer's context, not the page, so the change still runs if the page has
// been destroyed by then.
void tabLater(int index)
{
    // The tab change replaces this page: after the click.
    QTimer::singleShot(0, qApp, [index] { OgrenciAuthController::bul()->changeTab(index); });
}
} // namespace

// The layout must exist before rebuild(), which adds to it, and the subscription comes before
// yukle() so that the change of the loading flag is not missed.
OgrenciKesfetView::OgrenciKesfetView(QWidget *parent)
    : QWidget(parent)
    , m_state(makeController<OgrenciKesfetState>())
{
    setObjectName(QStringLiteral("ogrenciKesfetView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_state->yukleniyor.subscribe(this, [this] { rebuild(); });
    // Shows something at once, according to the state's current flag.
    rebuild();
    Guarded::start(m_state->yukle());
}

OgrenciKesfetView::~OgrenciKesfetView() = default;

// Throws the old content away and builds either the spinner or the full page. The chosen score
// type lives in m_tab, outside the content, so it survives a rebuild.
void OgrenciKesfetView::rebuild()
{
    // The old content is hidden at once, so that it is not seen beside the new one, but deleted
    // only when control returns to the event loop, in case one of its widgets is still handling an
    // event.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    // m_top lay inside the old content. Clearing it makes selectScoreType() ignore a click that
    // was queued before the rebuild.
    m_top = nullptr;
    // The early return leaves m_column pointing at the old layout. Nothing uses it in the
    // meantime, because selectScoreType() gives up while m_top is null.
    if (m_state->yukleniyor()) {
        auto *centre = new QWidget(this);
        auto *v = new QVBoxLayout(centre);
        v->addWidget(
            new ProgressSpinner(36, QColor::fromRgba(0xFF2E7D32), centre), 0, Qt::AlignCenter);
        m_content = centre;
        layout()->addWidget(centre);
        return;
    }
    const AppColors &colors = AppTheme::colors();
    QScrollArea *scroll = plainScrollArea(this);
    scroll->setObjectName(QStringLiteral("kesfetScroll"));
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    // Read once per rebuild; it decides both the page margin and the number of category columns.
    const bool mobile = AppBreakpoints::isMobile(this);
    const int margin = mobile ? 16 : 28;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(margin, margin, margin, 100);
    m_column->setSpacing(28);
    m_column->addWidget(text(QStringLiteral("Yeni fırsatları ve içerikleri keşfedin"),
                             14,
                             500,
                             colors.textMuted,
                             content));

    // Atlas shortcuts.
    auto *atlas = new QWidget(content);
    auto *atlasColumn = new QVBoxLayout(atlas);
    atlasColumn->setContentsMargins(0, 0, 0, 0);
    atlasColumn->addWidget(heading(QStringLiteral("🎓 Üniversite & Program Keşfet"), atlas));
    auto *shortcuts = new QWidget(atlas);
    auto *flow = new FlowLayout(shortcuts, 12);
    const struct
    {
        const char *title;
        const char *line;
        QRgb color;
        const char *route;
    } cards[] = {
        {"Program Ara",
         "Lisans & Önlisans programlarını filtrele, karşılaştır",
         0xFF005DA9,
         "/taban-puanlar"},
        {"Taban Puanları", "4 yıllık taban puan ve sıralama trendi", 0xFF4CAF50, "/taban-puanlar"},
        {"Karşılaştır", "Programları yan yana karşılaştır", 0xFFF58220, "/taban-puanlar"},
        {"Üniversiteler", "Üniversiteleri şehir ve türe göre incele", 0xFFE53935, "/universiteler"},
    };
    // Three of the four shortcuts lead to the same route and differ only in text and colour. The
    // routes are plain ASCII, so fromLatin1() is enough; the titles are not and go through
    // fromUtf8().
    for (const auto &c : cards) {
        auto *tile = new RouteCard(QString::fromLatin1(c.route), shortcuts);
        tile->setObjectName(QStringLiteral("atlasKart"));
        // A fixed size keeps the tiles even, whatever the length of their wrapped text.
        tile->setFixedSize(200, 104);
        auto *v = new QVBoxLayout(tile);
        DecoratedBox *box = card(tile);
        auto *inner = new QVBoxLayout(box);
        inner->setContentsMargins(14, 12, 14, 12);
        inner->addWidget(text(QString::fromUtf8(c.title), 14, 800, QColor::fromRgba(c.color), box));
        QLabel *line = text(QString::fromUtf8(c.line), 12, 400, colors.textMuted, box);
        line->setWordWrap(true);
        inner->addWidget(line);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(box);
        flow->addWidget(tile);
    }
    atlasColumn->addWidget(shortcuts);
    m_column->addWidget(atlas);

    // Kept in a member so that a new score type can swap this section without touching the rest of
    // the page.
    m_top = topProgrammes(content);
    m_column->addWidget(m_top);

    // Trend topics and categories: fixed texts of the platform.
    auto *trends = new QWidget(content);
    auto *trendColumn = new QVBoxLayout(trends);
    trendColumn->setContentsMargins(0, 0, 0, 0);
    trendColumn->addWidget(heading(QStringLiteral("🔥 Trend Konular"), trends));
    auto *trendRow = new QWidget(trends);
    auto *trendFlow = new FlowLayout(trendRow, 12);
    const struct
    {
        const char *title;
        const char *tag;
        QRgb color;
    } topics[] = {{"YKS Hazırlık Stratejileri", "Sınav", 0xFF005DA9},
                  {"TYT Matematik Taktikleri", "Eğitim", 0xFF4CAF50},
                  {"AYT Fizik Formülleri", "Bilim", 0xFFF58220},
                  {"Motivasyon & Planlama", "Kişisel", 0xFF9C27B0},
                  {"Sınav Kaygısı Yönetimi", "Psikoloji", 0xFFE91E63}};
    for (const auto &t : topics) {
        // The gradient runs from the full colour to the same colour at 70% opacity, so the page
        // shows through slightly at one end.
        QColor from = QColor::fromRgba(t.color);
        QColor to = from;
        to.setAlphaF(0.7);
        // These boxes take a fixed decoration, not a function as in card(): their colours do not
        // depend on the theme.
        auto *box = new DecoratedBox(BoxDecoration{diagonalGradient({from, to}), 14, {}, 0, {}},
                                     trendRow);
        box->setFixedSize(180, 96);
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(14, 12, 14, 12);
        QLabel *title = text(QString::fromUtf8(t.title), 14, 800, Qt::white, box);
        title->setWordWrap(true);
        v->addWidget(title);
        v->addStretch(1);
        v->addWidget(text(QString::fromUtf8(t.tag), 11, 600, QColor(255, 255, 255, 220), box));
        trendFlow->addWidget(box);
    }
    trendColumn->addWidget(trendRow);
    m_column->addWidget(trends);

    auto *categories = new QWidget(content);
    auto *catColumn = new QVBoxLayout(categories);
    catColumn->setContentsMargins(0, 0, 0, 0);
    catColumn->addWidget(heading(QStringLiteral("📚 Kategoriler"), categories));
    auto *grid = new QGridLayout;
    grid->setSpacing(12);
    const struct
    {
        const char *label;
        QRgb color;
    } cats[] = {{"TYT", 0xFF005DA9},
                {"AYT Sayısal", 0xFF4CAF50},
                {"AYT Sözel", 0xFFF58220},
                {"AYT Eşit Ağırlık", 0xFF9C27B0},
                {"YDT", 0xFFE91E63},
                {"Danışmanlık", 0xFF00AEEF}};
    // The cells fill row by row. With three columns the fifth category, n = 4, lands in row 1,
    // column 1; with six they all fit in row 0.
    const int perRow = mobile ? 3 : 6;
    int n = 0;
    for (const auto &c : cats) {
        QColor tint = QColor::fromRgba(c.color);
        // The category's colour at 10% gives a pale background, while its label uses the same
        // colour in full.
        tint.setAlphaF(0.10);
        DecoratedBox *box = card(categories, tint);
        box->setMinimumHeight(64);
        auto *v = new QVBoxLayout(box);
        QLabel *label = text(QString::fromUtf8(c.label), 13, 700, QColor::fromRgba(c.color), box);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        v->addWidget(label);
        grid->addWidget(box, n / perRow, n % perRow);
        ++n;
    }
    catColumn->addLayout(grid);
    m_column->addWidget(categories);

    // Counsellors and listings as the service sent them.
    if (!m_state->populerDanismanlar().isEmpty()) {
        auto *section = new QWidget(content);
        auto *v = new QVBoxLayout(section);
        v->setContentsMargins(0, 0, 0, 0);
        // The link moves to tab 1 of the home page, and the one above the listings to tab 2. Both
        // go through tabLater(), because the change removes the page holding the clicked link.
        v->addWidget(
            heading(QStringLiteral("⭐ Popüler Danışmanlar"), section, [] { tabLater(1); }));
        auto *row = new QWidget(section);
        auto *flow2 = new FlowLayout(row, 12);
        for (const Json &d : m_state->populerDanismanlar()) {
            DecoratedBox *box = card(row);
            box->setObjectName(QStringLiteral("populerDanisman"));
            // Fixed size, so a card without a city is as large as its neighbours.
            box->setFixedSize(170, 150);
            auto *bv = new QVBoxLayout(box);
            bv->setContentsMargins(12, 12, 12, 12);
            AvatarCircle::Style style;
            style.diameter = 48;
            QColor pale = QColor::fromRgba(0xFF005DA9);
            pale.setAlphaF(0.12);
            style.fill = pale;
            style.icon = QColor::fromRgba(0xFF005DA9);
            style.glyph = Fa::user;
            bv->addWidget(
                new AvatarCircle(json::stringAt(d, "foto_url"), style, box), 0, Qt::AlignHCenter);
            QLabel *name = text(json::stringAt(d, "ad_soyad"), 13, 700, colors.textPrimary, box);
            name->setAlignment(Qt::AlignCenter);
            bv->addWidget(name);
            // The speciality comes from "uzmanlik", or from "brans" when that is empty. If both
            // are empty the label stays, without text.
            QString speciality = json::stringAt(d, "uzmanlik");
            if (speciality.isEmpty())
                speciality = json::stringAt(d, "brans");
            QLabel *spec = text(speciality, 11, 500, QColor::fromRgba(0xFF005DA9), box);
            spec->setAlignment(Qt::AlignCenter);
            bv->addWidget(spec);
            const QString city = json::stringAt(d, "sehir");
            // Unlike the speciality, a missing city adds no label, so the pin is not shown on its
            // own.
            if (!city.isEmpty()) {
                QLabel *c = text(QStringLiteral("📍 ") + city, 11, 400, colors.textMuted, box);
                c->setAlignment(Qt::AlignCenter);
                bv->addWidget(c);
            }
            flow2->addWidget(box);
        }
        v->addWidget(row);
        m_column->addWidget(section);
    }
    if (!m_state->sonIlanlar().isEmpty()) {
        auto *section = new QWidget(content);
        auto *v = new QVBoxLayout(section);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(10);
        v->addWidget(heading(QStringLiteral("📋 Son İlanlar"), section, [] { tabLater(2); }));
        const QList<Json> &ilanlar = m_state->sonIlanlar();
        // Shows at most the first three, in the order received: five listings give three cards,
        // two give two. qMin needs the explicit type because the literal 3 is an int and size() a
        // qsizetype.
        for (qsizetype i = 0; i < qMin<qsizetype>(3, ilanlar.size()); ++i) {
            const Json &ilan = ilanlar.at(i);
            DecoratedBox *box = card(section);
            box->setObjectName(QStringLiteral("sonIlan"));
            auto *h = new QHBoxLayout(box);
            h->setContentsMargins(14, 12, 14, 12);
            auto *texts = new QVBoxLayout;
            texts->addWidget(
                text(json::stringAt(ilan, "baslik"), 14, 700, colors.textPrimary, box));
            texts->addWidget(
                text(json::stringAt(ilan, "danisman_adi"), 12, 400, colors.textMuted, box));
            h->addLayout(texts, 1);
            // A listing with no fee, or with a null one, gets no price label. A fee of zero is not
            // null and keeps its label. The key is looked for first, so member() is asked only for
            // one that exists.
            if (json::has(ilan, "ucret") && !json::member(ilan, "ucret").is_null())
                h->addWidget(text(QStringLiteral("₺") + json::stringAt(ilan, "ucret"),
                                  14,
                                  800,
                                  QColor::fromRgba(0xFF2E7D32),
                                  box));
            v->addWidget(box);
        }
        m_column->addWidget(section);
    }

    // The quote of the day.
    const auto [quote, author] = OgrenciKesfetState::gununSozu(Clock::now().date());
    auto *motivation = new QWidget(content);
    auto *mv = new QVBoxLayout(motivation);
    mv->setContentsMargins(0, 0, 0, 0);
    mv->addWidget(heading(QStringLiteral("💪 Motivasyon Köşesi"), motivation));
    auto *box = new DecoratedBox(BoxDecoration{diagonalGradient({QColor::fromRgba(0xFF7C3AED),
                                                                 QColor::fromRgba(0xFFA855F7)}),
                                               16,
                                               {},
                                               0,
                                               {}},
                                 motivation);
    auto *bv = new QVBoxLayout(box);
    bv->setContentsMargins(20, 18, 20, 18);
    // The quote was picked by date when this rebuild ran, so a page left open past midnight keeps
    // it until the next rebuild.
    QLabel *q = text(quote, 16, 700, Qt::white, box);
    q->setObjectName(QStringLiteral("gununSozu"));
    q->setWordWrap(true);
    bv->addWidget(q);
    QLabel *a = text(QStringLiteral("— ") + author, 13, 400, QColor(255, 255, 255, 220), box);
    // font() returns a const reference, so the font is copied, made italic and set back; size and
    // weight stay as they were.
    QFont italic = a->font();
    italic.setItalic(true);
    a->setFont(italic);
    bv->addWidget(a);
    mv->addWidget(box);
    m_column->addWidget(motivation);
    // Takes up spare height, so the sections stay together at the top of a tall window.
    m_column->addStretch(1);
    // Set only now, when the content has its layout, as QScrollArea asks for. The scroll area
    // becomes the owner, so deleting m_content later removes the whole page, the programme section
    // included.
    scroll->setWidget(content);
    m_content = scroll;
    layout()->addWidget(scroll);
}

// Builds the section for the score type in m_tab and returns it. It neither places the widget nor
// touches m_top; rebuild() and selectScoreType() do that.
QWidget *OgrenciKesfetView::topProgrammes(QWidget *parent)
{
    const AppColors &colors = AppTheme::colors();
    auto *section = new QWidget(parent);
    section->setObjectName(QStringLiteral("topProgramlar"));
    auto *v = new QVBoxLayout(section);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);
    v->addWidget(heading(QStringLiteral("🏆 2025 En Yüksek Puanlı Top 10"), section));
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    for (int i = 0; i < 4; ++i) {
        const QColor color = QColor::fromRgba(kTabs[i].color);
        auto *chip = new QPushButton(QString::fromUtf8(kTabs[i].label), section);
        chip->setObjectName(QStringLiteral("puanTuru"));
        chip->setCursor(Qt::PointingHandCursor);
        // The chips are not checkable. The selected look is fixed when the section is built, which
        // is why a new choice rebuilds the section rather than restyling the chips.
        const bool selected = i == m_tab;
        chip->setStyleSheet(
            QStringLiteral("QPushButton { border-radius: 14px; padding: 6px 14px; "
                           "font-weight: %1; color: %2; background: %3; "
                           "border: 1px solid %4; }")
                .arg(selected ? 700 : 500)
                .arg(selected ? QStringLiteral("white") : AppTheme::css(colors.textMuted),
                     selected ? color.name() : AppTheme::css(colors.card),
                     selected ? color.name() : AppTheme::css(colors.divider)));
        // selectScoreType() discards the section this chip belongs to, so it runs after the click
        // has been handled. The view is the timer's context, so the call is dropped if the view
        // goes first.
        connect(chip, &QPushButton::clicked, this, [this, i] {
            QTimer::singleShot(0, this, [this, i] { selectScoreType(i); });
        });
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    v->addLayout(chips);
    // The key must match the state's exactly. If none does, the list stays empty and leads to the
    // notice below; if a key came twice, the later entry would win.
    const QString key = QString::fromUtf8(kTabs[m_tab].key);
    QList<YokatlasProgram> list;
    for (const auto &entry : m_state->topProgramlar())
        if (entry.first == key)
            list = entry.second;
    const QColor color = QColor::fromRgba(kTabs[m_tab].color);
    // The chips are already in place, so the user can still move on to another score type from the
    // notice.
    if (list.isEmpty()) {
        QLabel *none
            = text(QString::fromUtf8(kTabs[m_tab].label) + QStringLiteral(" için veri bulunamadı"),
                   13,
                   500,
                   colors.textMuted,
                   section);
        none->setObjectName(QStringLiteral("topBos"));
        v->addWidget(none);
        return section;
    }
    // The rank is simply the position in the list; nothing is sorted or cut here, so the order and
    // the length are up to the state.
    int rank = 0;
    for (const YokatlasProgram &p : list) {
        ++rank;
        DecoratedBox *row = card(section);
        row->setObjectName(QStringLiteral("topSatir"));
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(12, 8, 12, 8);
        h->setSpacing(12);
        // Gold, silver and bronze for the first three. 0 stands for no medal, which works because
        // the three colours are not 0; rank 4 thus gets muted digits on the divider colour.
        const QRgb medal = rank == 1   ? 0xFFFFD700
                           : rank == 2 ? 0xFFC0C0C0
                           : rank == 3 ? 0xFFCD7F32
                                       : 0;
        auto *disc = new QLabel(QString::number(rank), row);
        disc->setObjectName(QStringLiteral("topSira"));
        disc->setFont(AppTypography::font(12, 800));
        // 28 px square with a corner radius of 14, half the side, makes a circle.
        disc->setFixedSize(28, 28);
        disc->setAlignment(Qt::AlignCenter);
        // One rule: a sheet mixing bare declarations and a rule is dropped whole.
        disc->setStyleSheet(
            QStringLiteral("QLabel { color: %1; border-radius: 14px; background: %2; }")
                .arg(AppTheme::css(medal ? QColor(Qt::white) : colors.textMuted),
                     medal ? QColor::fromRgba(medal).name() : AppTheme::css(colors.divider)));
        h->addWidget(disc);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(text(p.programAdi, 13, 700, colors.textPrimary, row));
        texts->addWidget(text(p.uniAdi, 11, 400, colors.textMuted, row));
        h->addLayout(texts, 1);
        auto *score = new QVBoxLayout;
        // A programme without a score shows "-", and so does a missing rank below, so the rows
        // keep the same shape.
        score->addWidget(text(p.sonTabanPuan().value_or(QStringLiteral("-")), 13, 800, color, row),
                         0,
                         Qt::AlignRight);
        score->addWidget(text(QStringLiteral("TBS: ") + p.sonTbs().value_or(QStringLiteral("-")),
                              11,
                              400,
                              colors.textMuted,
                              row),
                         0,
                         Qt::AlignRight);
        h->addLayout(score);
        v->addWidget(row);
    }
    return section;
}

// Changes the score type by replacing only the programme section. An index out of range, the type
// already shown, or a page that is still loading is ignored.
void OgrenciKesfetView::selectScoreType(int index)
{
    if (index < 0 || index > 3 || index == m_tab || !m_top)
        return;
    // Must come first, since topProgrammes() reads m_tab to choose the list and the selected chip.
    m_tab = index;
    QWidget *fresh = topProgrammes(m_top->parentWidget());
    // replaceWidget() puts the new section in the old one's place in the column and returns the
    // old layout item, which now belongs to the caller. Deleting it frees only the item, not the
    // widget.
    delete m_column->replaceWidget(m_top, fresh);
    // The old section itself goes here. It has left the layout but is still a child of the
    // content, so it would stay on the page if it were not deleted.
    m_top->deleteLater();
    m_top = fresh;
}
