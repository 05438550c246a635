/*
 * Builds the "about" page once in the constructor: text sections and a flow of value cards go into
 * one body widget, which is handed to an InfoPageLayout. That frame also reports the device type,
 * and the card width follows it, so a resize changes the width of the existing cards and never
 * rebuilds them.
 */
#include "about_view.h"

#include "info_page_layout.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/decorated_box.h"
#include "widgets/flow_layout.h"
#include "widgets/hover_card.h"
#include "widgets/icons/icon_label.h"
#include "widgets/themed_label.h"

#include <QVBoxLayout>

namespace {
// QColor::fromRgb() ignores the top byte, so the colour is opaque with red 0, green 93 and blue
// 169. Transparency is added where it is wanted, as for the icon tile.
const QColor kBlue = QColor::fromRgb(0xFF005DA9);

// The texts are plain pointers to string literals, which live as long as the program. They hold
// Turkish letters in UTF-8, so they must be turned into QString with fromUtf8().
struct Value
{
    IconGlyph icon;
    const char *title;
    const char *text;
};

// Stacks icon tile, title and text in a column and wraps it in a hover card. The card sets no
// width of its own; the flow layout that receives it does.
QWidget *valueCard(const Value &value)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    auto *tile = new DecoratedBox(BoxDecoration{withOpacity(kBlue, 0.1), 12, {}, 0, {}}, content);
    tile->setFixedSize(48, 48);
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(new IconLabel(value.icon, 22, kBlue, tile), 0, Qt::AlignCenter);
    column->addWidget(tile);
    // The colour is given as a function, so the label can ask the theme for it again instead of
    // keeping one fixed value.
    column->addWidget(new ThemedLabel(QString::fromUtf8(value.title),
                                      AppTypography::font(17, 700),
                                      [] { return AppTheme::textDark(); }));
    column->addWidget(new ThemedLabel(QString::fromUtf8(value.text), AppTypography::font(14), [] {
        return AppTheme::textGray();
    }));
    HoverCard::Config config;
    config.elevation = 1;
    config.hoverElevation = 8;
    config.hoverScale = 1.02;
    config.borderRadius = 16;
    auto *card = new HoverCard(content, config);
    card->setObjectName(QStringLiteral("valueCard"));
    return card;
}
} // namespace

// Desktop is tested first, so it wins if both flags are set. For example (false, true) gives 340
// and (false, false) gives 0.
int AboutView::valueCardWidth(bool desktop, bool tablet)
{
    return desktop ? 460 : tablet ? 340 : 0;
}

AboutView::AboutView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutView"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 48);
    column->setSpacing(8);
    column->addWidget(new InfoSection(
        QStringLiteral("Nuvela Nedir?"),
        QStringLiteral(
            "Nuvela, eğitimde rehberlik süreçlerini dijitalleştiren, öğrenciler, veliler, "
            "öğretmenler ve psikolojik danışmanları tek bir platformda buluşturan kapsamlı "
            "bir eğitim teknolojisi çözümüdür.\n\nGeleneksel rehberlik anlayışını modern "
            "teknoloji ile birleştirerek, her öğrencinin potansiyelini en üst düzeyde "
            "gerçekleştirmesini hedefliyoruz.")));
    column->addWidget(new InfoSection(
        QStringLiteral("Misyonumuz"),
        QStringLiteral(
            "Eğitimde fırsat eşitliğini sağlamak, her öğrenciye nitelikli rehberlik hizmeti "
            "sunmak ve eğitim paydaşları arasında güçlü bir iletişim köprüsü kurmak.")));
    column->addWidget(new InfoSection(
        QStringLiteral("Vizyonumuz"),
        QStringLiteral(
            "Türkiye'nin en kapsamlı ve en çok tercih edilen eğitim rehberliği platformu "
            "olmak. Teknolojiyi eğitimin hizmetine sunarak, geleceğin liderlerini "
            "yetiştirmeye katkı sağlamak.")));
    // The empty text leaves only the heading, which introduces the cards added below.
    column->addWidget(new InfoSection(QStringLiteral("Değerlerimiz"), QString()));

    static const Value values[] = {
        {Fa::shield,
         "Güvenilirlik",
         "Kullanıcı verilerinin gizliliği ve platform güvenliği önceliğimizdir."},
        {Fa::lightbulb, "Yenilikçilik", "Sürekli gelişen teknolojilerle eğitimi dönüştürüyoruz."},
        {Fa::scaleBalanced,
         "Eşitlik",
         "Her öğrencinin kaliteli rehberliğe erişim hakkı olduğuna inanıyoruz."},
        {Fa::heart, "Empati", "Kullanıcı deneyimini her zaman merkezde tutuyoruz."},
    };
    auto *cards = new QWidget(body);
    cards->setObjectName(QStringLiteral("valueCards"));
    auto *flow = new FlowLayout(cards, 16);
    for (const Value &value : values)
        flow->addWidget(valueCard(value));
    column->addWidget(cards);
    column->addSpacing(24);
    column->addWidget(new InfoSection(
        QStringLiteral("Rakamlarla Nuvela"),
        QStringLiteral(
            "• 2,450+ aktif psikolojik danışman\n• 12,300+ kayıtlı öğrenci\n• 850+ öğretmen\n"
            "• 81 ilde hizmet\n• %98 kullanıcı memnuniyeti")));

    auto *frame = new InfoPageLayout({QStringLiteral("Hakkımızda"),
                                      Fa::buildingColumns,
                                      QColor::fromRgb(0xFF005DA9),
                                      QColor::fromRgb(0xFF00AEEF),
                                      body},
                                     this);
    // The lambda captures the two pointers by value because it outlives the constructor as a slot.
    const auto fitCards = [frame, flow] {
        const int width
            = valueCardWidth(frame->isDesktop(), frame->deviceType() == DeviceType::tablet);
        // A width of 0 must not reach the layout as a size, so it is translated to kFullRow, which
        // puts one card on each row.
        flow->setItemWidth(width > 0 ? width : FlowLayout::kFullRow);
    };
    connect(frame, &InfoPageLayout::deviceTypeChanged, this, fitCards);
    // The signal only reports later changes, so the first width has to be set by hand.
    fitCards();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}
