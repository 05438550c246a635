/*
 * Lays out a comparison page for a list of programmes, built once in the constructor from its own
 * copy of the list. With fewer than two programmes the page holds a message instead. Otherwise a
 * scrolling column stacks header cards, yearly tables and a table of general properties, and a
 * yearly table without data is left out. Programmes are told apart by their position in the list:
 * it picks the card colour and the "Program N" column heading, so the parts must walk the list in
 * the same order.
 */
#include "yokatlas_karsilastirma_view.h"

#include "atlas_ui.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icon_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Shown in a table cell when a programme has no value there.
const QString kYok = QStringLiteral("—");

// karsilastirmaTablosu returns null when there is nothing to show, and a box layout can't take a
// null widget, so such a section is dropped here.
void addIf(QVBoxLayout *column, QWidget *widget)
{
    if (widget)
        column->addWidget(widget);
}

} // namespace

// The list is taken by value and moved into the member. That has to happen before the body runs,
// because buildBody and the helpers it calls read m_programlar.
YokatlasKarsilastirmaView::YokatlasKarsilastirmaView(QList<YokatlasProgram> programlar,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_programlar(std::move(programlar))
{
    setObjectName(QStringLiteral("karsilastirmaView"));
    AtlasUi::framePage(this, buildBody(), QStringLiteral("Program Karşılaştırma"));
}

// The colours repeat after four positions: index 3 is purple and index 4 is blue again. The
// default branch also covers remainder 3, so a switch result exists for whatever index is passed.
QColor YokatlasKarsilastirmaView::renk(int index)
{
    switch (index % 4) {
    case 0:
        return AtlasUi::blue();
    case 1:
        return AtlasUi::orange();
    case 2:
        return AtlasUi::green();
    default:
        return AtlasUi::purple();
    }
}

QWidget *YokatlasKarsilastirmaView::buildBody()
{
    // An empty list and a single programme both end here, before any card or table is built. The
    // caller gets a plain box instead of a scroll area, and both are handed over without a parent.
    if (m_programlar.size() < 2) {
        auto *box = new QWidget;
        auto *l = new QVBoxLayout(box);
        auto *text = AtlasUi::label(
            QStringLiteral("En az 2 program seçmelisiniz"), 15, 500, AppTheme::textGray(), box);
        text->setObjectName(QStringLiteral("tooFewText"));
        l->addWidget(text, 0, Qt::AlignCenter);
        return box;
    }
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    auto *subtitle = AtlasUi::titleRow(
        Fa::scaleBalanced, QStringLiteral("Program Karşılaştırma"), AtlasUi::orange(), content, 18);
    subtitle->setObjectName(QStringLiteral("desktopSubtitle"));
    column->addWidget(subtitle);
    column->addWidget(programBasliklari(content));
    // The year tables are built from m_programlar, the same list that supplies the column
    // headings, which keeps values and headings in step.
    addIf(column,
          karsilastirmaTablosu(QStringLiteral("Taban Puanları (Yıllara Göre)"),
                               Fa::chartLine,
                               AtlasUi::blue(),
                               KarsilastirmaVerisi::taban(m_programlar),
                               content));
    addIf(column,
          karsilastirmaTablosu(QStringLiteral("Başarı Sıraları (Yıllara Göre)"),
                               Fa::trophy,
                               AtlasUi::orange(),
                               KarsilastirmaVerisi::tbs(m_programlar),
                               content));
    addIf(column,
          karsilastirmaTablosu(QStringLiteral("Kontenjanlar (Yıllara Göre)"),
                               Fa::users,
                               AtlasUi::green(),
                               KarsilastirmaVerisi::kontenjan(m_programlar),
                               content));
    addIf(column,
          karsilastirmaTablosu(QStringLiteral("Yerleşenler (Yıllara Göre)"),
                               Fa::graduationCap,
                               AtlasUi::purple(),
                               KarsilastirmaVerisi::yerlesen(m_programlar),
                               content));
    column->addWidget(genelKarsilastirma(content));
    column->addSpacing(32);
    // The stretch takes up spare height, so on a tall window the cards stay together at the top
    // rather than spreading out.
    column->addStretch();
    QScrollArea *scroll = AtlasUi::scrollPage(content);
    // This call needs the scroll area as well as the subtitle, so it can't come before scrollPage.
    AtlasUi::showOnDesktop(subtitle, scroll);
    return scroll;
}

QWidget *YokatlasKarsilastirmaView::programBasliklari(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    for (int i = 0; i < m_programlar.size(); ++i) {
        const YokatlasProgram &p = m_programlar[i];
        const QColor color = renk(i);
        // The colour is captured by value because the box may call the function after this loop
        // pass has ended. The theme colours are looked up inside it, at the time of the call.
        auto *card = new DecoratedBox(
            [color] {
                const AppColors &c = AppTheme::colors();
                return BoxDecoration{
                    c.card, 14, withOpacity(color, 0.35), 1.2, {{c.cardShadow, {0, 2}, 8}}};
            },
            row);
        card->setObjectName(QStringLiteral("programHeader"));
        auto *column = new QVBoxLayout(card);
        column->setContentsMargins(8, 12, 8, 12);
        column->setSpacing(6);
        column->addWidget(
            AtlasUi::iconBox(
                p.isDevlet() ? Fa::buildingColumns : Fa::buildingRegular, color, 38, 17, card),
            0,
            Qt::AlignHCenter);
        auto *name = AtlasUi::label(p.programAdi, 13, 700, color, card);
        auto *uni = AtlasUi::label(p.uniAdi, 11, 400, AppTheme::textGray(), card);
        for (QLabel *l : {name, uni}) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // The Ignored width policy stops a long name from widening its card, so the equal
            // stretch factors decide the card widths.
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            // Leaves room for two lines plus 2 pixels: a line spacing of 16 gives a maximum of 34.
            // Text that wraps further is cut off, which keeps the header cards similar in height.
            l->setMaximumHeight(QFontMetrics(l->font()).lineSpacing() * 2 + 2);
            column->addWidget(l);
        }
        auto *city = new QHBoxLayout;
        city->setSpacing(4);
        city->addStretch();
        city->addWidget(new IconLabel(Fa::locationDot, 10, AppTheme::textGray(), card));
        auto *cityText = AtlasUi::label(p.sehirAdi, 11, 500, AppTheme::textGray(), card);
        city->addWidget(cityText);
        city->addStretch();
        column->addLayout(city);
        // Cards in the row share one height, so the stretch keeps the contents of a shorter one at
        // its top.
        column->addStretch();
        line->addWidget(card, 1);
    }
    return row;
}

// Builds one table with a row for each year and a column for each programme, or returns null if
// data is empty. Headings come from m_programlar but cells come from data, so each year must hold
// one entry per programme, in list order. Three programmes give the headings Yıl, Program 1,
// Program 2 and Program 3 with stretches 2, 3, 3, 3.
QWidget *YokatlasKarsilastirmaView::karsilastirmaTablosu(const QString &title,
                                                         const IconGlyph &glyph,
                                                         const QColor &color,
                                                         const YillikTablo &data,
                                                         QWidget *parent)
{
    if (data.isEmpty())
        return nullptr;
    auto *card = AtlasUi::card(parent);
    card->setObjectName(QStringLiteral("yearTable:") + title);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);
    column->addWidget(AtlasUi::titleRow(glyph, title, color, card, 15));
    QStringList header{QStringLiteral("Yıl")};
    QList<int> stretches{2};
    for (int i = 0; i < m_programlar.size(); ++i) {
        header.append(QStringLiteral("Program %1").arg(i + 1));
        stretches.append(3);
    }
    QList<QStringList> rows;
    for (const auto &[year, values] : data) {
        QStringList cells{year};
        // A missing value still takes up a cell; skipping it would move the later programmes'
        // values under the wrong heading.
        for (const auto &v : values)
            cells.append(v.value_or(kYok));
        rows.append(cells);
    }
    column->addWidget(AtlasUi::yearTable(header, rows, stretches, color, card));
    return card;
}

// Puts one property on each line: a caption, then the value for each programme in list order.
QWidget *YokatlasKarsilastirmaView::genelKarsilastirma(QWidget *parent)
{
    auto *card = AtlasUi::card(parent);
    card->setObjectName(QStringLiteral("genelKarsilastirma"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(4);
    column->addWidget(AtlasUi::titleRow(
        Fa::table, QStringLiteral("Genel Karşılaştırma"), AtlasUi::cyan(), card, 15));
    // Adds one line to the card, calling cell once per programme straight away. It captures local
    // variables by reference, so it must not outlive this function.
    const auto row = [&](const QString &caption,
                         const std::function<QString(const YokatlasProgram &)> &cell) {
        auto *line = new QWidget(card);
        line->setObjectName(QStringLiteral("genelRow"));
        // The selector names the row itself, so the bottom border isn't inherited by the labels
        // inside it.
        line->setStyleSheet(QStringLiteral("QWidget#genelRow { border-bottom: 1px solid %1; }")
                                .arg(AppTheme::css(AppTheme::dividerColor())));
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(4, 8, 4, 8);
        auto *cap = AtlasUi::label(caption, 12, 600, AppTheme::textGray(), line);
        cap->setWordWrap(true);
        // Caption and values have the same policy and stretch factor, so columns line up from row
        // to row although each row has its own layout. With three programmes each part gets a
        // quarter of the width.
        cap->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        h->addWidget(cap, 3);
        for (const YokatlasProgram &p : m_programlar) {
            auto *value = AtlasUi::label(cell(p), 12, 600, AppTheme::textBody(), line);
            value->setAlignment(Qt::AlignCenter);
            value->setWordWrap(true);
            value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            h->addWidget(value, 3);
        }
        column->addWidget(line);
    };
    row(QStringLiteral("Üniversite Türü"),
        [](const YokatlasProgram &p) { return p.universiteTuru; });
    row(QStringLiteral("Ücret/Burs"), [](const YokatlasProgram &p) { return p.ucretBurs; });
    row(QStringLiteral("Öğretim Türü"), [](const YokatlasProgram &p) { return p.ogretimTuru; });
    row(QStringLiteral("Program Detay"), [](const YokatlasProgram &p) { return p.programDetay; });
    // The last three properties are optional and fall back to the dash. The four above are plain
    // strings, so an empty one leaves its cell blank.
    row(QStringLiteral("Son Taban Puan"),
        [](const YokatlasProgram &p) { return p.sonTabanPuan().value_or(kYok); });
    row(QStringLiteral("Son Başarı Sırası"),
        [](const YokatlasProgram &p) { return p.sonTbs().value_or(kYok); });
    row(QStringLiteral("Son Kontenjan"),
        [](const YokatlasProgram &p) { return p.sonKontenjan().value_or(kYok); });
    return card;
}
