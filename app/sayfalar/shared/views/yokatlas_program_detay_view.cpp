/*
 * Shows one programme in detail: a header with a favourite button, a year picker, score cards, a
 * table over the years and tabs of data blocks. The constructor builds the fixed widgets once, and
 * refreshYear and loadData then fill in what depends on m_yil; picking a year runs those two
 * again. Scores come straight from the programme, while the blocks are fetched through
 * YokatlasService after a spinner has been put up. A block's slot number links its entry in
 * bloklar() with its result in m_bloklar. m_loading decides whether the tab area holds the spinner
 * or the pages, and m_generation discards outdated loads.
 */
#include "yokatlas_program_detay_view.h"

#include "atlas_ui.h"
#include "core/user_notifier.h"
#include "services/favori_service.h"
#include "services/yokatlas_service.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/icons/icon_label.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kDetayYok = QStringLiteral("—");

using Getter = std::optional<Json> (*)(int, const QString &);
// Describes one data block: how to fetch it, which tab it belongs to and how its card is headed.
struct Blok
{
    // Called with the year and the programme code. An empty result is kept as such, and the card
    // then says that the data isn't available.
    Getter getter;
    int tab;
    // Points to a UTF-8 string literal, so it needs no owner and has to go through
    // QString::fromUtf8 before use.
    const char *title;
    IconGlyph glyph;
};

// The values are positions in kTabs and also page numbers in the tab area: genel is 0 and cografi
// is 6. Reordering one list without the other would put blocks under the wrong tab title.
enum Tab { genel, istatistik, tercih, lise, akademik, netler, cografi };
const QStringList kTabs{QStringLiteral("Genel"),
                        QStringLiteral("İstatistikler"),
                        QStringLiteral("Tercih Analizi"),
                        QStringLiteral("Lise & Öğrenci"),
                        QStringLiteral("Akademik"),
                        QStringLiteral("Netler"),
                        QStringLiteral("Coğrafi")};

// The position in this table is the slot used for m_bloklar, and blocks sharing a tab appear there
// in table order: genel shows slots 0, 10, 11 and 15. The number of rows has to match blokSayisi.
// Too many won't compile, but too few compile and leave entries with a null getter, which
// bloklariOku would call.
const std::array<Blok, YokatlasProgramDetayView::blokSayisi> &bloklar()
{
    static const std::array<Blok, YokatlasProgramDetayView::blokSayisi> table{{
        {&YokatlasService::getProgramDetay, genel, "Program Bilgileri", Fa::circleInfo},
        {&YokatlasService::getCinsiyetDagilimi, istatistik, "Cinsiyet Dağılımı", Fa::users},
        {&YokatlasService::getOrtalamaNetler, netler, "Yerleşen Ortalama Netler", Fa::calculator},
        {&YokatlasService::getAkademisyenSayilari,
         akademik,
         "Akademisyen Sayıları",
         Fa::graduationCap},
        {&YokatlasService::getDegisimProgramlari, akademik, "Değişim Programları", Fa::globe},
        {&YokatlasService::getTercihIstatistikleri, tercih, "Tercih İstatistikleri", Fa::chartPie},
        {&YokatlasService::getSehirDagilimi, cografi, "Şehir Dağılımı", Fa::mapPin},
        {&YokatlasService::getLiseTuruDagilimi, lise, "Lise Türü Dağılımı", Fa::school},
        {&YokatlasService::getTercihEdilenProgramlar, tercih, "Tercih Edilen Programlar", Fa::list},
        {&YokatlasService::getYatayGecisBilgileri,
         akademik,
         "Yatay Geçiş Bilgileri",
         Fa::rightLeft},
        {&YokatlasService::getTabanPuanIstatistikleri,
         genel,
         "Taban Puan İstatistikleri",
         Fa::chartLine},
        {&YokatlasService::getKontenjanYerlesme, genel, "Kontenjan & Yerleşme", Fa::users},
        {&YokatlasService::getOkulBirincisiYerlesen,
         istatistik,
         "Okul Birincisi Yerleşen",
         Fa::trophy},
        {&YokatlasService::getOgrenimDurumu, istatistik, "Öğrenim Durumu", Fa::clipboardList},
        {&YokatlasService::getYerlesenIlDagilimi, cografi, "Yerleşen İl Dağılımı", Fa::locationDot},
        {&YokatlasService::getYerlesenPuanBilgileri,
         genel,
         "Yerleşen Puan Bilgileri",
         Fa::chartLine},
        {&YokatlasService::getTercihEdilenUniversiteler,
         tercih,
         "Tercih Edilen Üniversiteler",
         Fa::buildingColumns},
        {&YokatlasService::getTercihKullanmaOranlari,
         tercih,
         "Tercih Kullanma Oranları",
         Fa::chartPie},
    }};
    return table;
}

// Turns a JSON value into cell text. Strings are taken out directly, because dumping them would
// add quotes and escapes; null becomes the dash. Other values go to json::toString together with
// their dumped JSON text.
QString cellText(const Json &value)
{
    if (value.is_null())
        return kDetayYok;
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return json::toString(value, QString::fromUtf8(json::dump(value)));
}

// A table is a non-empty array whose elements are all arrays, so [["a","b"],["1","2"]] counts and
// [1,2] doesn't. The explicit check for empty is needed because all_of returns true on an empty
// range.
bool isTable(const Json &value)
{
    if (!value.is_array() || value.empty())
        return false;
    return std::all_of(value.begin(), value.end(), [](const Json &row) { return row.is_array(); });
}
} // namespace

YokatlasProgramDetayView::YokatlasProgramDetayView(YokatlasProgram program, QWidget *parent)
    : QWidget(parent)
    , m_program(std::move(program))
{
    setObjectName(QStringLiteral("programDetayView"));
    AppShell::Config config;
    config.title = QStringLiteral("Program Detay");
    config.breadcrumb = {QStringLiteral("Keşfet"), QStringLiteral("YÖK Atlas")};
    config.role = UserRole::ogrenci;
    // The content has to exist before the calls further down: refreshYear writes to the year
    // buttons and score labels, and loadData immediately changes the tab area.
    config.body = AtlasUi::scrollPage(buildContent());
    AppShell::fill(this, config);
    refreshYear();
    loadData();
    // buildHeader creates the button with the outline heart, so the stored state is applied here
    // once the button exists.
    m_favori = FavoriService::isFavori(m_program.yopKodu);
    if (m_favoriButton)
        m_favoriButton->setGlyph(m_favori ? Fa::heartSolid : Fa::heart);
}

// Keeps score texts short enough for their narrow cards. Ten characters pass unchanged;
// "12345678901" becomes "1234567890…", which is eleven characters including the ellipsis.
QString YokatlasProgramDetayView::kisalt(const QString &value)
{
    return value.size() > 10 ? value.left(10) + QStringLiteral("…") : value;
}

// Fetches the blocks one after another and returns them by slot. It touches no members, so the
// caller decides whether and when the result is stored.
YokatlasProgramDetayView::Bloklar YokatlasProgramDetayView::bloklariOku(int yil,
                                                                        const QString &yopKodu)
{
    Bloklar out;
    for (int i = 0; i < blokSayisi; ++i) {
        // The try is inside the loop so that one failing getter costs only its own block. If slot
        // 3 throws, slot 3 stays empty and reading goes on with slot 4.
        try {
            out[i] = bloklar()[i].getter(yil, yopKodu);
        } catch (const std::exception &) {
            out[i].reset();
        }
    }
    return out;
}

// Creates the parts that stay for the life of the view. Score labels and the tab area are left
// empty here and are filled by refreshYear and refreshTabs.
QWidget *YokatlasProgramDetayView::buildContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    QWidget *header = buildHeader(content);
    column->addWidget(header);
    AtlasUi::showOnDesktop(header, content);

    // Year picker.
    auto *years = AtlasUi::card(content, 12);
    auto *yearRow = new QHBoxLayout(years);
    yearRow->setContentsMargins(4, 4, 4, 4);
    yearRow->setSpacing(4);
    for (int y = 2022; y <= 2025; ++y) {
        // refreshYear parses this text back into a number to find the chosen button, so it must
        // remain the bare year.
        auto *b = new QPushButton(QString::number(y), years);
        b->setObjectName(QStringLiteral("year:%1").arg(y));
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(AppTypography::font(14, 600));
        b->setMinimumHeight(38);
        // The year is captured by value, since the loop variable changes and is gone by the time
        // of a click.
        connect(b, &QPushButton::clicked, this, [this, y] { yilSec(y); });
        yearRow->addWidget(b);
        m_yearButtons.append(b);
    }
    column->addWidget(years);

    // Score cards.
    auto *scores = new QHBoxLayout;
    scores->setSpacing(10);
    // refreshYear fills the score labels by position, so this order must match its array of data
    // sets: base score, rank, quota.
    const QList<std::tuple<QString, QColor, IconGlyph>> cards{
        {QStringLiteral("Taban Puan"), AtlasUi::blue(), Fa::chartLine},
        {QStringLiteral("Başarı Sırası"), AtlasUi::orange(), Fa::trophy},
        {QStringLiteral("Kontenjan"), AtlasUi::green(), Fa::users}};
    for (const auto &[title, color, glyph] : cards) {
        auto *card = AtlasUi::card(content);
        auto *c = new QVBoxLayout(card);
        c->setContentsMargins(8, 12, 8, 12);
        c->setSpacing(4);
        c->addWidget(new IconLabel(glyph, 16, color, card), 0, Qt::AlignHCenter);
        auto *value = AtlasUi::label({}, 17, 800, color, card);
        value->setObjectName(QStringLiteral("score:") + title);
        value->setAlignment(Qt::AlignCenter);
        c->addWidget(value);
        auto *caption = AtlasUi::label(title, 11, 500, AppTheme::textGray(), card);
        caption->setAlignment(Qt::AlignCenter);
        c->addWidget(caption);
        scores->addWidget(card, 1);
        m_scoreValues.append(value);
    }
    column->addLayout(scores);

    // buildTrend returns null for a programme without base scores, and the card is then left out.
    if (QWidget *trend = buildTrend(content))
        column->addWidget(trend);

    m_tabs = new QTabBar(content);
    m_tabs->setObjectName(QStringLiteral("detailTabs"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setDrawBase(false);
    // A tab bar reads a single ampersand as a shortcut marker. Doubling it makes "Lise && Öğrenci"
    // show up as "Lise & Öğrenci". The loop works on a copy because replace changes the string and
    // kTabs is const.
    for (QString t : kTabs)
        m_tabs->addTab(t.replace(u'&', QStringLiteral("&&")));
    const AppColors &c = AppTheme::colors();
    m_tabs->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 8px 14px; color: %1; font-size: 13px; "
                       "font-weight: 600; border: none; border-bottom: 2px solid "
                       "transparent; } QTabBar::tab:selected { color: %2; "
                       "border-bottom: 2px solid %2; }")
            .arg(AppTheme::css(c.textMuted), AppTheme::css(AtlasUi::blue())));
    column->addWidget(m_tabs);
    m_tabArea = new QStackedWidget(content);
    m_tabArea->setObjectName(QStringLiteral("tabArea"));
    // The height is fixed so the page doesn't jump when the spinner gives way to the pages. Longer
    // pages scroll within this area.
    m_tabArea->setFixedHeight(600);
    // While loading, the area holds just the spinner, so an index such as 3 has no page. The
    // change is skipped then, and refreshTabs picks up the bar's current index once the pages
    // exist. Connecting after m_tabArea is created also keeps the slot from running without it.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
        if (!m_loading)
            m_tabArea->setCurrentIndex(i);
    });
    column->addWidget(m_tabArea);
    column->addSpacing(32);
    return content;
}

// Builds the title card. Faculty and chips appear only when their text isn't empty, so sparse data
// leaves no blank labels.
QWidget *YokatlasProgramDetayView::buildHeader(QWidget *parent)
{
    auto *card = AtlasUi::card(parent);
    card->setObjectName(QStringLiteral("detailHeader"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    // Decides the icon and colour pair used by both the large icon and the university type chip.
    const bool devlet = m_program.isDevlet();
    row->addWidget(AtlasUi::iconBox(devlet ? Fa::buildingColumns : Fa::buildingRegular,
                                    devlet ? AtlasUi::blue() : AtlasUi::orange(),
                                    56,
                                    24,
                                    card),
                   0,
                   Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = AtlasUi::label(m_program.programAdi, 20, 800, AppTheme::textDark(), card);
    name->setWordWrap(true);
    texts->addWidget(name);
    texts->addWidget(AtlasUi::label(m_program.uniAdi, 14, 500, AppTheme::textBody(), card));
    if (!m_program.fakulte.isEmpty())
        texts->addWidget(AtlasUi::label(m_program.fakulte, 13, 400, AppTheme::textGray(), card));
    // The texts get the spare width, which pushes the favourite button to the end of the row.
    row->addLayout(texts, 1);
    m_favoriButton = new AtlasSquareButton(Fa::heart, 44, QStringLiteral("Favori"), card);
    m_favoriButton->setObjectName(QStringLiteral("favoriButton"));
    connect(m_favoriButton, &QPushButton::clicked, this, &YokatlasProgramDetayView::favoriDegistir);
    row->addWidget(m_favoriButton, 0, Qt::AlignTop);
    column->addLayout(row);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(6);
    if (!m_program.sehirAdi.isEmpty())
        chips->addWidget(
            AtlasUi::infoChip(Fa::locationDot, m_program.sehirAdi, AppTheme::textGray(), card));
    if (!m_program.universiteTuru.isEmpty())
        chips->addWidget(AtlasUi::infoChip(devlet ? Fa::buildingColumns : Fa::buildingRegular,
                                           m_program.universiteTuru,
                                           devlet ? AtlasUi::green() : AtlasUi::orange(),
                                           card));
    if (!m_program.ucretBurs.isEmpty())
        chips->addWidget(AtlasUi::infoChip({}, m_program.ucretBurs, AtlasUi::cyan(), card));
    if (!m_program.programDetay.isEmpty())
        chips->addWidget(AtlasUi::infoChip({}, m_program.programDetay, AtlasUi::blue(), card));
    // Keeps the chips at their natural width at the start of the row instead of spreading them
    // across the card.
    chips->addStretch();
    column->addLayout(chips);
    return card;
}

// Lists base score, rank, quota and placements by year. The rows follow the years of the base
// scores: a year found only in another set gets no row, and a year missing from another set shows
// a dash there.
QWidget *YokatlasProgramDetayView::buildTrend(QWidget *parent)
{
    QStringList years = m_program.taban.yillar();
    if (years.isEmpty())
        return nullptr;
    // The years are compared as strings, which gives the right order as long as they have the same
    // number of digits: "2025" comes before "2024".
    std::sort(years.begin(), years.end(), std::greater<>());
    auto *card = AtlasUi::card(parent);
    card->setObjectName(QStringLiteral("trendCard"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addWidget(AtlasUi::titleRow(Fa::chartLine,
                                        QStringLiteral("Yıllara Göre Taban Puan & Sıralama"),
                                        AtlasUi::blue(),
                                        card,
                                        15));
    QList<QStringList> rows;
    for (const QString &y : years) {
        rows.append({y,
                     m_program.taban[y].value_or(kDetayYok),
                     m_program.tbs[y].value_or(kDetayYok),
                     m_program.kontenjan[y].value_or(kDetayYok),
                     m_program.yerlesen[y].value_or(kDetayYok)});
    }
    column->addWidget(AtlasUi::yearTable({QStringLiteral("Yıl"),
                                          QStringLiteral("Taban Puan"),
                                          QStringLiteral("Başarı Sırası"),
                                          QStringLiteral("Kontenjan"),
                                          QStringLiteral("Yerleşen")},
                                         rows,
                                         {2, 3, 3, 3, 3},
                                         AtlasUi::blue(),
                                         card));
    return card;
}

// The year is stored first because both calls read m_yil. Choosing the current year again isn't
// filtered out, so it fetches the blocks afresh.
void YokatlasProgramDetayView::yilSec(int yil)
{
    m_yil = yil;
    refreshYear();
    loadData();
}

// Updates the year buttons and score cards from data already held in m_program, without asking the
// service, so the scores change at once while the blocks are still loading.
void YokatlasProgramDetayView::refreshYear()
{
    const AppColors &c = AppTheme::colors();
    for (QPushButton *b : m_yearButtons) {
        const bool chosen = b->text().toInt() == m_yil;
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                           "border-radius: 10px; }")
                .arg(chosen ? AppTheme::css(AtlasUi::cyan()) : QStringLiteral("transparent"),
                     AppTheme::css(chosen ? QColor(Qt::white) : c.textMuted)));
    }
    const QString y = QString::number(m_yil);
    // Pointers avoid copying the data sets. Their order and number have to match the score cards
    // made in buildContent, since the index is used for both.
    const std::array<const YillikVeri *, 3> sets{
        &m_program.taban, &m_program.tbs, &m_program.kontenjan};
    for (int i = 0; i < 3; ++i) {
        const std::optional<QString> v = (*sets[i])[y];
        m_scoreValues[i]->setText(v ? kisalt(*v) : kDetayYok);
    }
}

// Puts up the spinner, then fetches the blocks for the current year in a zero-delay timer and
// rebuilds the tabs.
void YokatlasProgramDetayView::loadData()
{
    m_loading = true;
    // The callback compares this number with the member. If two years are picked before the timer
    // fires, the loads get, say, 2 and 3; the callback holding 2 sees 3 and returns without
    // fetching.
    const int generation = ++m_generation;
    refreshTabs();
    // The blocks are read on the next turn, so the spinner is drawn first; a
    // later year's load makes an earlier one's answers stale.
    QPointer<YokatlasProgramDetayView> self(this);
    // Year and code are copied into the callback, so it works on the values from the time of the
    // request. The fetching itself runs in the view's own thread, and the window handles no input
    // until it has finished.
    QTimer::singleShot(0, this, [self, generation, yil = m_yil, kod = m_program.yopKodu] {
        if (!self || generation != self->m_generation)
            return;
        self->m_bloklar = bloklariOku(yil, kod);
        // Has to be cleared before refreshTabs, which would otherwise put up the spinner again.
        self->m_loading = false;
        self->refreshTabs();
    });
}

// Builds the card for one block. The slot indexes both bloklar() and m_bloklar, so it must lie
// between 0 and blokSayisi - 1.
QWidget *YokatlasProgramDetayView::dataCard(int slot, QWidget *parent)
{
    auto *card = AtlasUi::card(parent);
    card->setObjectName(QStringLiteral("dataCard:") + QString::fromUtf8(bloklar()[slot].title));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addWidget(AtlasUi::titleRow(bloklar()[slot].glyph,
                                        QString::fromUtf8(bloklar()[slot].title),
                                        AtlasUi::blue(),
                                        card,
                                        14));
    // An empty slot means the getter returned nothing or threw. A block that arrived but has
    // nothing to draw takes the other branch and gets a different message from renderTableData.
    if (!m_bloklar[slot]) {
        auto *row = new QHBoxLayout;
        row->addWidget(new IconLabel(Fa::circleInfo, 14, AppTheme::textGray(), card));
        row->addWidget(
            AtlasUi::label(
                QStringLiteral("Bu veri mevcut değil"), 13, 400, AppTheme::textGray(), card),
            1);
        column->addLayout(row);
    } else {
        column->addWidget(renderTableData(*m_bloklar[slot], card));
    }
    return card;
}

// Rebuilds the tab area from m_loading and m_bloklar. Nothing is reused, so callers set those
// members first and then call this.
void YokatlasProgramDetayView::refreshTabs()
{
    // Removing a page moves the others down, so index 0 is taken until none is left. removeWidget
    // doesn't delete the page, hence the deleteLater.
    while (m_tabArea->count() > 0) {
        QWidget *w = m_tabArea->widget(0);
        m_tabArea->removeWidget(w);
        w->deleteLater();
    }
    if (m_loading) {
        m_tabArea->addWidget(AtlasUi::spinner());
        return;
    }
    // Pages are added in tab order, which makes the page number equal to the tab number. A tab
    // without blocks would still need its page for that to hold.
    for (int tab = 0; tab < kTabs.size(); ++tab) {
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(4, 12, 4, 12);
        column->setSpacing(10);
        for (int slot = 0; slot < blokSayisi; ++slot) {
            if (bloklar()[slot].tab == tab)
                column->addWidget(dataCard(slot, page));
        }
        column->addStretch();
        m_tabArea->addWidget(AtlasUi::scrollPage(page));
    }
    // The tab may have been changed while the spinner was up, so the page is brought in line with
    // the bar here.
    m_tabArea->setCurrentIndex(m_tabs->currentIndex());
}

// Draws one block, which must be a JSON object because its entries are read by key. Arrays of rows
// become tables and nested objects become key and value lines. Plain values and other arrays at
// the top level are passed over, so a block made up of those alone ends with the "Veri bulunamadı"
// text.
QWidget *YokatlasProgramDetayView::renderTableData(const Json &block, QWidget *parent)
{
    auto *body = new QWidget(parent);
    body->setObjectName(QStringLiteral("blockBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const AppColors &c = AppTheme::colors();
    // Records whether a table or a line was drawn, since entries can be present and still yield
    // nothing.
    bool produced = false;
    // The style matches widgets by the name blockRow, so it draws no line unless the row carries
    // that name, and labels inside stay without a border.
    const auto rule = [&](QWidget *w) {
        w->setStyleSheet(QStringLiteral("QWidget#blockRow { border-bottom: 1px solid %1; }")
                             .arg(AppTheme::css(c.divider)));
    };
    for (auto it = block.begin(); it != block.end(); ++it) {
        if (it.key() == "raw_html" || it.key() == "key_value")
            continue;
        const Json &value = it.value();
        if (isTable(value)) {
            const int n = int(value.size());
            // The first row is the heading, so a table with a single row has no data and doesn't
            // count as output.
            if (n < 2)
                continue;
            produced = true;
            auto *table = new QWidget(body);
            table->setObjectName(QStringLiteral("blockTable"));
            auto *rows = new QVBoxLayout(table);
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(0);
            // The limit includes the heading, so at most 19 data rows are drawn. With 25 rows,
            // rows 0 to 19 appear and the note below announces 5 more.
            const int shown = std::min(n, 20);
            for (int r = 0; r < shown; ++r) {
                QWidget *row = r == 0 ? new DecoratedBox(
                                   BoxDecoration{withOpacity(AtlasUi::blue(), 0.08), 6}, table)
                                      : new QWidget(table);
                row->setObjectName(QStringLiteral("blockRow"));
                // The heading and the table's final row get no line. The test uses n rather than
                // shown, so in a cut table of 25 rows the last visible one, row 19, keeps its line
                // above the note.
                if (r > 0 && r < n - 1)
                    rule(row);
                auto *line = new QHBoxLayout(row);
                line->setContentsMargins(6, 6, 6, 6);
                const Json &cells = value[r];
                for (std::size_t i = 0; i < cells.size(); ++i) {
                    auto *cell = AtlasUi::label(cellText(cells[i]),
                                                r == 0 ? 11 : 12,
                                                r == 0 ? 700 : 400,
                                                r == 0 ? c.textPrimary : c.textBody,
                                                row);
                    cell->setWordWrap(true);
                    // Each row has its own layout, so columns line up only because widths ignore
                    // the text and cells share the row equally. That works for rows with the same
                    // number of cells.
                    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                    cell->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
                    line->addWidget(cell, 1);
                }
                rows->addWidget(row);
            }
            if (n > 20) {
                auto *more = AtlasUi::label(
                    QStringLiteral("+ %1 satır daha...").arg(n - 20), 12, 400, c.textMuted, table);
                QFont f = more->font();
                f.setItalic(true);
                more->setFont(f);
                more->setObjectName(QStringLiteral("moreRows"));
                rows->addWidget(more);
            }
            column->addWidget(table);
        } else if (value.is_object()) {
            for (auto entry = value.begin(); entry != value.end(); ++entry) {
                // Set inside the loop so that an empty object doesn't count as output.
                produced = true;
                auto *row = new QWidget(body);
                row->setObjectName(QStringLiteral("blockRow"));
                rule(row);
                auto *line = new QHBoxLayout(row);
                line->setContentsMargins(4, 6, 4, 6);
                auto *key = AtlasUi::label(
                    QString::fromStdString(entry.key()), 12, 700, c.textPrimary, row);
                key->setWordWrap(true);
                key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                auto *val = AtlasUi::label(cellText(entry.value()), 12, 400, c.textBody, row);
                val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                val->setWordWrap(true);
                val->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                line->addWidget(key, 3);
                line->addWidget(val, 2);
                column->addWidget(row);
            }
        }
    }
    if (!produced)
        column->addWidget(
            AtlasUi::label(QStringLiteral("Veri bulunamadı"), 13, 400, c.textMuted, body));
    return body;
}

// Switches the stored favourite state and shows the result. The button follows the state that the
// service returns instead of flipping m_favori itself, so it matches what was reported back.
void YokatlasProgramDetayView::favoriDegistir()
{
    const std::optional<bool> favori = FavoriService::favoriToggle(m_program);
    // No value means the change failed. Returning here leaves m_favori and the heart as they were
    // and shows the service's error text.
    if (!favori) {
        UserNotifier::error(QStringLiteral("Favoriler"), FavoriService::kayitHatasi());
        return;
    }
    m_favori = *favori;
    m_favoriButton->setGlyph(m_favori ? Fa::heartSolid : Fa::heart);
    UserNotifier::Snackbar bar;
    bar.kind = UserNotifier::Kind::success;
    bar.title = QStringLiteral("Favoriler");
    bar.message = m_favori ? QStringLiteral("Favorilere eklendi")
                           : QStringLiteral("Favorilerden çıkarıldı");
    bar.duration = std::chrono::milliseconds(1000);
    UserNotifier::show(bar);
}
