/*
 * Builds a scrollable detail page for one university from a record that the view keeps as its own
 * copy. The constructor stores the record first, then buildContent turns it into a header, a logo
 * card and three titled cards, and the result becomes the body of the app shell. Optional fields
 * without text get no row or button. Clicks on link rows and buttons end in launchUrl, which
 * limits the schemes that may be opened. A resize changes just the outer margins.
 */
#include "universite_detay_view.h"

#include "atlas_ui.h"
#include "core/operator_contact.h"
#include "platform/url_launcher.h"
#include "theme/app_theme.h"
#include "universite_karti_delegate.h"
#include "widgets/app_shell.h"
#include "widgets/blog_image.h"
#include "widgets/icons/icon_label.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
bool present(const std::optional<QString> &v)
{
    // An optional that holds an empty string counts as absent too, so no row appears with a label
    // and a blank value.
    return v && !v->isEmpty();
}

// A row that runs its action when clicked.
class ClickableRow : public QWidget
{
public:
    // Takes a plain function instead of a signal, so the class needs no Q_OBJECT and can stay
    // local to this source file.
    ClickableRow(std::function<void()> onClick, QWidget *parent)
        : QWidget(parent)
        , m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on release, and just when the left button is let go inside the row. Pressing and then
    // dragging off the row cancels the click, as with a normal button.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};
} // namespace

// The record has to be in m_universite before the body runs, because buildContent reads it from
// there. Later changes to the caller's object do not reach the page.
UniversiteDetayView::UniversiteDetayView(Universite universite, QWidget *parent)
    : QWidget(parent)
    , m_universite(std::move(universite))
{
    setObjectName(QStringLiteral("universiteDetayView"));
    AppShell::Config config;
    config.title = QStringLiteral("Üniversite Detay");
    config.breadcrumb = {QStringLiteral("Keşfet"), QStringLiteral("Üniversiteler")};
    config.role = UserRole::ogrenci;
    // This also sets m_outer, which resizeEvent uses without a null check, so it has to come
    // before the shell is filled.
    config.body = AtlasUi::scrollPage(buildContent());
    AppShell::fill(this, config);
}

void UniversiteDetayView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The margin follows the current breakpoint: 16 on all four sides for mobile, otherwise 28.
    const int margin = AppBreakpoints::isMobile(this) ? 16 : 28;
    m_outer->setContentsMargins(margin, margin, margin, margin);
}

// Static, so the click handlers can capture the link alone and need no pointer to the view.
void UniversiteDetayView::launchUrl(const QString &link)
{
    UrlLauncher::launch(link, UrlLauncher::Schemes::webMailPhone);
}

// Returns the card itself and hands its inner column back through `rows`. The caller puts the card
// in the page and then adds rows to that column, below the title that is already there. `rows`
// must not be null, as it is written without a check.
QWidget *UniversiteDetayView::card(const IconGlyph &glyph,
                                   const QString &title,
                                   QVBoxLayout **rows,
                                   QWidget *parent)
{
    auto *box = AtlasUi::card(parent);
    // The prefix plus the visible title makes a name by which findChild can tell the cards apart.
    box->setObjectName(QStringLiteral("card:") + title);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(AtlasUi::titleRow(glyph, title, AtlasUi::blue(), box, 15));
    *rows = column;
    return box;
}

QWidget *UniversiteDetayView::bilgiSatiri(const IconGlyph &glyph,
                                          const QString &label,
                                          const QString &value,
                                          QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("info:") + label);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addWidget(AtlasUi::iconBox(glyph, AppTheme::textGray(), 32, 13, row), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(AtlasUi::label(label, 11, 500, AppTheme::textGray(), row));
    auto *v = AtlasUi::label(value, 14, 700, AppTheme::textDark(), row);
    v->setObjectName(QStringLiteral("value"));
    // Long values such as addresses wrap onto further lines, which is why the icon box is aligned
    // to the top of the row.
    v->setWordWrap(true);
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(v);
    line->addLayout(texts, 1);
    return row;
}

// `link` is what gets opened and `text` is what is shown. They differ for mail and phone rows,
// where the link carries a scheme that the reader does not need to see.
QWidget *UniversiteDetayView::linkSatiri(const IconGlyph &glyph,
                                         const QString &label,
                                         const QString &link,
                                         const QString &text,
                                         QWidget *parent)
{
    // The link is captured by value, since the row outlives the argument.
    auto *row = new ClickableRow([link] { launchUrl(link); }, parent);
    row->setObjectName(QStringLiteral("link:") + label);
    // The tooltip keeps the full link readable when the visible text is cut below.
    row->setToolTip(link);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addWidget(AtlasUi::iconBox(glyph, AtlasUi::cyan(), 32, 13, row));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(AtlasUi::label(label, 11, 500, AppTheme::textGray(), row));
    auto *v = AtlasUi::label(text, 14, 700, AtlasUi::cyan(), row);
    v->setObjectName(QStringLiteral("value"));
    QFont f = v->font();
    f.setUnderline(true);
    v->setFont(f);
    // With the Ignored policy the label's text width is no longer a demand on the layout, so a
    // long address cannot force the card wider than the page.
    v->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Measured with the underlined font and cut once, when the row is built. Text wider than 520
    // pixels ends in an ellipsis; shorter text stays as it is.
    v->setText(QFontMetrics(f).elidedText(text, Qt::ElideRight, 520));
    texts->addWidget(v);
    line->addLayout(texts, 1);
    return row;
}

QWidget *UniversiteDetayView::buildContent()
{
    const Universite &u = m_universite;
    auto *content = new QWidget;
    auto *outer = new QHBoxLayout(content);
    // Kept so that resizeEvent can change the margins later.
    m_outer = outer;
    auto *inner = new QWidget(content);
    // The cards stop growing at 800 pixels, which keeps them readable in a wide window.
    inner->setMaximumWidth(800);
    outer->addWidget(inner);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // Desktop header: type icon and the short name (or the name).
    auto *header = new QWidget(inner);
    header->setObjectName(QStringLiteral("desktopHeader"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(new IconLabel(u.isDevlet() ? Fa::buildingColumns : Fa::buildingRegular,
                                       22,
                                       UniversiteKartiDelegate::bandColor(u),
                                       header));
    auto *shortName
        = AtlasUi::label(u.kisaAd ? *u.kisaAd : u.ad, 22, 800, AppTheme::textDark(), header);
    shortName->setObjectName(QStringLiteral("headerTitle"));
    shortName->setWordWrap(true);
    headerRow->addWidget(shortName, 1);
    column->addWidget(header);
    AtlasUi::showOnDesktop(header, content);

    // Logo and name.
    auto *logoCard = AtlasUi::card(inner);
    logoCard->setObjectName(QStringLiteral("logoCard"));
    auto *logoRow = new QHBoxLayout(logoCard);
    logoRow->setContentsMargins(16, 16, 16, 16);
    logoRow->setSpacing(14);
    auto *fallback = new QWidget;
    auto *fl = new QHBoxLayout(fallback);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(
        new IconLabel(Fa::buildingColumns, 30, UniversiteKartiDelegate::bandColor(u), fallback),
        0,
        Qt::AlignCenter);
    // An address that names no logo is replaced by an empty one here, by the same test that
    // LogoCache applies before it fetches.
    const QString logoUrl = LogoCache::namesALogo(u.logoImageUrl()) ? u.logoImageUrl() : QString();
    auto *logo = new BlogImage({logoUrl, 72, 72, 144, fallback}, logoCard);
    logo->setFixedSize(72, 72);
    logoRow->addWidget(logo, 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->setSpacing(8);
    auto *name = AtlasUi::label(u.ad, 18, 800, AppTheme::textDark(), logoCard);
    name->setObjectName(QStringLiteral("universiteAdi"));
    name->setWordWrap(true);
    names->addWidget(name);
    auto *badges = new QHBoxLayout;
    badges->setSpacing(6);
    badges->addWidget(
        AtlasUi::infoChip({}, u.tur, UniversiteKartiDelegate::badgeColor(u), logoCard));
    if (u.vakifSiralamaVar) {
        QWidget *ranked
            = AtlasUi::infoChip(Fa::trophy, QStringLiteral("Sıralı"), AtlasUi::cyan(), logoCard);
        ranked->setObjectName(QStringLiteral("siraliBadge"));
        badges->addWidget(ranked);
    }
    badges->addStretch();
    names->addLayout(badges);
    logoRow->addLayout(names, 1);
    column->addWidget(logoCard);

    // One pointer serves three cards: each call of card() below points it at the new card's
    // column. A row therefore lands in the card created last, and moving a row above its card()
    // call would put it elsewhere.
    QVBoxLayout *rows = nullptr;
    column->addWidget(card(Fa::locationDot, QStringLiteral("Konum Bilgileri"), &rows, inner));
    // The city is a plain field of the record and gets its row without a check; the optional
    // fields after it are tested first.
    rows->addWidget(bilgiSatiri(Fa::buildingColumns, QStringLiteral("Şehir"), u.sehir, inner));
    if (present(u.ilce))
        rows->addWidget(bilgiSatiri(Fa::mapPin, QStringLiteral("İlçe"), *u.ilce, inner));
    if (present(u.adres))
        rows->addWidget(bilgiSatiri(Fa::road, QStringLiteral("Adres"), *u.adres, inner));
    if (present(u.postaKodu))
        rows->addWidget(
            bilgiSatiri(Fa::envelope, QStringLiteral("Posta Kodu"), *u.postaKodu, inner));

    column->addWidget(card(Fa::phone, QStringLiteral("İletişim"), &rows, inner));
    if (present(u.webSitesi))
        rows->addWidget(
            linkSatiri(Fa::globe, QStringLiteral("Web Sitesi"), *u.webSitesi, *u.webSitesi, inner));
    if (present(u.domain))
        rows->addWidget(bilgiSatiri(Fa::link, QStringLiteral("Domain"), *u.domain, inner));
    if (present(u.email))
        rows->addWidget(linkSatiri(Fa::envelope,
                                   QStringLiteral("E-posta"),
                                   OperatorContact::mailtoUrl(*u.email),
                                   *u.email,
                                   inner));
    if (present(u.telefon)) {
        // Numbers come with blanks, brackets and ranges: the one tel: reading.
        const QString tel = OperatorContact::telUrl(*u.telefon);
        // An empty result means that no number could be read from the text. The phone then appears
        // as a plain, selectable row instead of a link that leads nowhere.
        rows->addWidget(
            tel.isEmpty()
                ? bilgiSatiri(Fa::phone, QStringLiteral("Telefon"), *u.telefon, inner)
                : linkSatiri(Fa::phone, QStringLiteral("Telefon"), tel, *u.telefon, inner));
    }

    column->addWidget(card(Fa::link, QStringLiteral("Faydalı Linkler"), &rows, inner));
    // Captures by reference, which works because it is called before this function returns. At
    // that point `rows` already points at the links card.
    const auto action = [&](const QString &label,
                            const QColor &color,
                            const IconGlyph &glyph,
                            const QString &link) {
        QPushButton *b = AtlasUi::filledButton(label, color, glyph, inner);
        b->setObjectName(QStringLiteral("action:") + label);
        b->setMinimumHeight(44);
        // This inner handler runs long after the function has ended, so it copies the link.
        connect(b, &QPushButton::clicked, this, [link] { launchUrl(link); });
        rows->addWidget(b);
    };
    if (present(u.yokAtlasUrl))
        action(
            QStringLiteral("YÖK Atlas'ta Gör"), AtlasUi::blue(), Fa::graduationCap, *u.yokAtlasUrl);
    if (present(u.studyInTurkeyUrl))
        action(QStringLiteral("Study in Turkey"), AtlasUi::green(), Fa::globe, *u.studyInTurkeyUrl);
    // The same address is also a row in the contact card; here it is a full button.
    if (present(u.webSitesi))
        action(QStringLiteral("Web Sitesine Git"), AtlasUi::orange(), Fa::link, *u.webSitesi);
    // Takes up spare height at the bottom, so the cards stay together at the top.
    column->addStretch();
    return content;
}
