/*
 * Builds the site's landing page as a list of sections and runs its contact form. The constructor
 * makes the hero and partners strip at once; the later sections go to LazySection as functions
 * that build their content when needed. Sections with an anchor are kept in m_sections, where
 * scrollTo finds them even before their content exists. Callbacks given to onWindowWidth switch
 * the platforms, call-to-action and contact layouts between side by side and stacked. The form's
 * input pointers stay null until contactSection has run; gonder checks for that, then turns the
 * inputs into a mail link and shows the outcome in m_formNote.
 */
#include "website_ana_sayfa_view.h"

#include "web_cards.h"
#include "web_hero.h"
#include "web_sections.h"

#include "core/operator_contact.h"
#include "core/paths.h"
#include "platform/url_launcher.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {
// Click handler shared by both store buttons in ctaSection. It uses nothing from the page, so a
// plain function is enough and no pointer has to be captured.
void anaSayfaToGiris()
{
    WebChrome::push(u"/giris"_s);
}

// A white rounded panel without hover.
class Panel : public QWidget
{
public:
    explicit Panel(double radius = 28, QRgb fill = 0xFFFFFFFF, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_radius(radius)
        , m_fill(fill)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(W::line), 1));
        painter.setBrush(QColor::fromRgba(m_fill));
        // The 1 px outline is centred on the path, so the path is moved in by half a pixel. In a
        // panel 100 wide the sides run at 0.5 and 99.5 and the strokes cover 0 to 1 and 99 to 100;
        // without the inset half of each stroke would fall outside the widget and be cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    }

private:
    double m_radius;
    QRgb m_fill;
};

// A line in the site's line colour across its whole width.
class LandingHairline : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Fills whatever height the widget has, so the thickness of the line is decided by the code
    // that creates it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor::fromRgba(W::line));
    }
};

// The call-to-action band: blue gradient, radius 36.
class CtaBand : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Runs from the top left to the bottom right corner. It is built from the current size at
        // each paint, so both end colours stay in the corners when the band is resized or its
        // layout is stacked.
        QLinearGradient fill(0, 0, width(), height());
        fill.setColorAt(0, QColor::fromRgba(W::brandBlue));
        fill.setColorAt(1, QColor::fromRgba(0xFF30A9E0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // With no pen there is no outline to keep inside the widget, so the full rect is used
        // without the half-pixel inset that Panel needs.
        painter.drawRoundedRect(rect(), 36, 36);
    }
};

// Left-aligned heading for the text columns of platformsSection and contactSection, which sit
// beside other content. Its font is chosen from the window width, not from the width of the column
// it stands in.
GradientTitle *inlineTitle(const QString &lead, const QString &accent, QWidget *parent)
{
    auto *title = new GradientTitle(titleParts(lead, accent), parent);
    title->setAlignment(Qt::AlignLeft);
    onWindowWidth(
        title, [title](int w) { title->setTitleFont(W::display(W::clampFont(w, 26, 3.2, 38))); });
    return title;
}
} // namespace

// The scroll callback captures this while the base class is being constructed, before m_sections
// exists. It may therefore run only after construction, for example from a click in the nav bar.
WebsiteAnaSayfaView::WebsiteAnaSayfaView(QWidget *parent)
    : WebPageScaffold(
        std::nullopt, [this](WNav nav) { scrollTo(nav); }, [] {}, parent)
{
    setObjectName(u"websiteAnaSayfaView"_s);
    QList<QWidget *> sections;
    QWidget *into = sectionParent();
    sections.append(new WebHero(into));

    // Partners strip
    QVBoxLayout *partnersColumn = nullptr;
    QWidget *partners = webColumn(18, &partnersColumn);
    auto *hairline = new LandingHairline(partners);
    // A plain QWidget has no size hint of its own, so without a fixed height the layout would have
    // nothing to tell it how thick the line is.
    hairline->setFixedHeight(1);
    partnersColumn->addWidget(hairline);
    // The parts are separate strings, so the spaces between them have to be written inside the
    // parts; dropping one would join two words.
    auto *sentence = new WebSpanText({{u"Türkiye'nin dört bir yanındaki "_s},
                                      {u"okullar, kurumlar ve eğitim danışmanları"_s, 700, W::ink},
                                      {u" tarafından tercih ediliyor"_s}},
                                     15,
                                     W::mutedGrey,
                                     partners);
    sentence->setObjectName(u"partnersSentence"_s);
    sentence->setAlignment(Qt::AlignHCenter);
    partnersColumn->addWidget(sentence);
    sections.append(new SectionWrap(partners, {.top = 8, .bottom = 0}, into));

    // Below the first screen each section is made when it is about to be seen;
    // until then it holds about the room it takes (measured at 500, 900, 1400).
    auto lazySection = [&](LazySection::Estimate estimate,
                           std::optional<WNav> anchor,
                           std::function<QWidget *()> make) {
        // The number in the name is the size of the list before this section is added. The hero is
        // 0 and the partners strip 1, so the highlights become "landing:2" and the features
        // "landing:3"; inserting a section renumbers those after it.
        auto *section = new LazySection(
            std::move(make), u"landing:%1"_s.arg(sections.size()), std::move(estimate), into);
        // What is listed, and stored under the anchor, is the LazySection itself and not the
        // content it makes later. This gives the nav links a target from the start.
        sections.append(section);
        if (anchor)
            m_sections.insert(int(*anchor), section);
    };
    // Adds a lazy section whose content is put in a SectionWrap with a chosen tint. The estimate
    // holds content heights for the three measured window widths, narrowest first, so it should be
    // measured again when a section gains or loses cards.
    auto lazy = [&](LazySection::Estimate estimate,
                    bool tinted,
                    std::optional<WNav> anchor,
                    std::function<QWidget *()> make) {
        // This function runs after the constructor has returned, so it owns its copy of tinted and
        // make. The make functions passed in must likewise not refer to locals such as sections or
        // into; those that need the page capture this.
        lazySection(std::move(estimate), anchor, [tinted, make = std::move(make)] {
            return new SectionWrap(make(), {.tinted = tinted});
        });
    };
    // The highlights start just below the first screen of a 1280 x 800 window.
    lazySection(LazySection::measuredAt(731, 301, 305), {}, [] {
        QList<QWidget *> quick;
        const std::tuple<QString, QString, QString, QRgb, QRgb> quickItems[] = {
            {u"📊"_s,
             u"Akıllı Takip"_s,
             u"Çözülen soru, doğru-yanlış-boş, konu hâkimiyeti ve haftalık gelişim grafikleri."_s,
             0xFF005DA9,
             0xFF00AEEF},
            {u"🤝"_s,
             u"6 Rol Tek Platform"_s,
             u"Danışman, öğrenci, veli, öğretmen, kurum ve admin için ayrı ayrı tasarlanmış paneller."_s,
             0xFFF58220,
             0xFFF9A825},
            {u"🔒"_s,
             u"Güvenli Altyapı"_s,
             u"Firebase tabanlı bildirim, KVKK uyumlu veri saklama ve uçtan uca şifreli mesajlaşma."_s,
             0xFF34A853,
             0xFF06B6D4},
        };
        for (const auto &[emoji, title, text, from, to] : quickItems)
            quick.append(WebCards::emojiCard(emoji, from, to, 60, title, 20, text, 15));
        // Wrapped by hand instead of through lazy, because lazy sets only the tint and this
        // section also sets its bottom spacing to 0.
        return new SectionWrap(new RowsGrid(quick, {3, 3, 1}, 24), {.bottom = 0});
    });
    lazy(LazySection::measuredAt(3027, 1686, 1190), false, WNav::ozellikler, [] {
        QList<QWidget *> features;
        for (const WFeature &f : WebSiteData::features())
            features.append(WebCards::feature(f));
        return headed({u"Özellikler"_s,
                       u"Eğitim hayatınız için"_s,
                       u"ihtiyacınız olan her şey"_s,
                       {},
                       u"Nuvela, sınava hazırlanan öğrencilerden büyük eğitim kurumlarına kadar "
                       "herkes için tasarlandı."_s},
                      new RowsGrid(features, {4, 2, 1}, 22));
    });
    lazy(LazySection::measuredAt(2441, 1408, 1109), true, WNav::roller, [] {
        QList<QWidget *> roles;
        for (const WRole &r : WebSiteData::roles())
            roles.append(WebCards::role(r));
        return headed({u"Roller"_s,
                       u"Herkesin"_s,
                       u"kendi paneli"_s,
                       u"var"_s,
                       u"Nuvela, 6 farklı kullanıcı rolü için ayrı ayrı tasarlandı — her rol "
                       "kendi rengiyle, kendi ekranlarıyla."_s},
                      new RowsGrid(roles, {3, 2, 1}, 24));
    });
    lazy(LazySection::measuredAt(1927, 1249, 1067), false, WNav::kurum, [] {
        QList<QWidget *> kurum;
        for (const WKurumCat &k : WebSiteData::kurumCats())
            kurum.append(WebCards::kurumCategory(k, false));
        return headed({u"Kurum Yönetimi"_s,
                       u"Bir okulu yönetmek için ihtiyacınız olan"_s,
                       u"40+ modül"_s,
                       {},
                       u"Akademik, idarî, mali, lojistik ve iletişim süreçleri — hepsi tek "
                       "panelde."_s},
                      new RowsGrid(kurum, {3, 2, 1}, 24));
    });
    lazy(LazySection::measuredAt(2397, 1546, 1255), true, {}, [] {
        QList<QWidget *> screens;
        // Counts by index because ScreenPicture is given the position of the screen as well as its
        // image and title.
        for (int i = 0; i < WebSiteData::screens().size(); ++i) {
            const WScreen &screen = WebSiteData::screens()[i];
            auto *card = new WebCard({.radius = 24, .lift = 0.03, .padding = 14});
            card->setObjectName(u"screenCard"_s);
            card->column()->addWidget(new ScreenPicture(
                Paths::asset(u"assets/images/web/"_s + screen.image), screen.title, i, card));
            QLabel *title = webText(screen.title, 18, W::ink, card, 800);
            title->setFont(W::display(18));
            title->setContentsMargins(8, 6, 8, 0);
            card->column()->addWidget(title);
            QLabel *text = webText(screen.description, 14, W::bodyGrey, card);
            text->setContentsMargins(8, 0, 8, 8);
            card->column()->addWidget(text);
            // Takes up spare height below the description, so the picture and texts stay at the
            // top when a card is taller than its content.
            card->column()->addStretch(1);
            screens.append(card);
        }
        return headed({u"Ekranlar"_s,
                       u"Sade, hızlı ve"_s,
                       u"tüm cihazlarda"_s,
                       u"mükemmel"_s,
                       u"iOS, Android, Windows, macOS ve Web — tek hesapla her cihazdan "
                       "kaldığınız yerden devam edin."_s},
                      new RowsGrid(screens, {3, 2, 1}, 22));
    });
    // platformsSection, ctaSection and contactSection are members, so these makers capture this;
    // it stays valid because the page outlives the sections inside it.
    lazy(LazySection::measuredAt(695, 475, 580), false, {}, [this] { return platformsSection(); });
    lazy(LazySection::measuredAt(955, 775, 592), true, {}, [] {
        QList<QWidget *> reviews;
        for (const WReview &r : WebSiteData::reviews())
            reviews.append(WebCards::review(r.name, r.subtitle, r.color, r.text));
        return headed({u"Kullanıcı Yorumları"_s, u"Kullananlar"_s, u"memnun kalıyor"_s},
                      new RowsGrid(reviews, {3, 2, 1}, 24));
    });
    lazy(LazySection::measuredAt(1812, 907, 917), false, WNav::fiyat, [] {
        QList<QWidget *> plans;
        for (const WPlan &p : WebSiteData::plans())
            plans.append(WebCards::plan(p, p.price, p.period));
        return headed({u"Fiyatlandırma"_s,
                       u"İhtiyacınıza göre"_s,
                       u"esnek paketler"_s,
                       {},
                       u"Bireysel danışmandan büyük kurumlara kadar herkes için bir paket var."_s},
                      new RowsGrid(plans, {3, 3, 1}, 24),
                      68);
    });
    lazy(LazySection::measuredAt(796, 800, 859), true, WNav::sss, [] {
        QVBoxLayout *faqColumn = nullptr;
        QWidget *faq = webColumn(12, &faqColumn);
        // True for one pass only, so the flag handed to WebFaqTile is set for the first question
        // and clear for the rest.
        bool first = true;
        for (const WFaq &item : WebSiteData::landingFaqs()) {
            faqColumn->addWidget(new WebFaqTile(item.question, item.answer, first, faq));
            first = false;
        }
        return headed({u"Sıkça Sorulan Sorular"_s, u"Aklınızdaki"_s, u"her şey burada"_s},
                      centeredRow(faq, 880));
    });
    lazy(LazySection::measuredAt(390, 360, 352), false, {}, [this] { return ctaSection(); });
    // Until this maker runs, the form does not exist and m_name and the other input pointers are
    // null.
    lazy(LazySection::measuredAt(1122, 596, 644), false, WNav::iletisim, [this] {
        return contactSection();
    });
    setSections(sections);
}

// Puts a text column and the device drawing in one QBoxLayout with equal stretch. The same layout
// serves wide and narrow windows: only its direction, spacing and margins change, so no widget is
// made again on a resize.
QWidget *WebsiteAnaSayfaView::platformsSection()
{
    auto *card = new Panel(28);
    card->setObjectName(u"platformsCard"_s);
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, card);
    QVBoxLayout *texts = nullptr;
    QWidget *column = webColumn(14, &texts, card);
    texts->addWidget(new Eyebrow(u"Platformlar"_s, false, column), 0, Qt::AlignLeft);
    texts->addWidget(inlineTitle(u"Tek hesap,"_s, u"beş platform"_s, column));
    texts->addWidget(webText(u"Qt ile geliştirilen yerel arayüz; tek kod tabanı, mobil ve masaüstü "
                             "için profesyonel deneyim."_s,
                             16,
                             W::bodyGrey,
                             column));
    QList<QWidget *> chips;
    for (const QString &name :
         {u"📱 Android"_s, u"🍎 iOS"_s, u"🪟 Windows"_s, u"🍏 macOS"_s, u"🌐 Web"_s}) {
        QLabel *chip = webText(name, 14, W::ink, nullptr, 600);
        // Keeps each chip on one line at its natural width, so that FlowRow moves whole chips to
        // the next row instead of a label breaking inside its rounded border.
        chip->setWordWrap(false);
        chip->setStyleSheet(u"QLabel { color: #2E2F2F; background: #F5FAFE; border: 1px solid "
                            "#ECE7E7; border-radius: 16px; padding: 8px 14px; }"_s);
        chips.append(chip);
    }
    texts->addWidget(new FlowRow(chips, 10, Qt::AlignLeft, column));
    texts->addStretch(1);
    row->addWidget(column, 1);
    row->addWidget(new DevicesArt(card), 1);
    // Direction and padding change at different widths. At 1000 the parts are side by side with
    // spacing 48 and padding 44; at 700 they are stacked with spacing 40 but keep padding 44; at
    // 500 the padding drops to 26.
    onWindowWidth(card, [row](int w) {
        const bool wide = w >= 900;
        row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        row->setSpacing(wide ? 48 : 40);
        const int pad = w >= 600 ? 44 : 26;
        row->setContentsMargins(pad, pad, pad, pad);
    });
    return card;
}

// Builds the band from a text column and a row of buttons, sharing space 14 to 10. The title font,
// button alignment and layout direction are set together in one width callback so that they change
// in step.
QWidget *WebsiteAnaSayfaView::ctaSection()
{
    auto *band = new CtaBand;
    band->setObjectName(u"ctaBand"_s);
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, band);
    QVBoxLayout *texts = nullptr;
    QWidget *column = webColumn(12, &texts, band);
    // Only the middle word is given gradient stops, running from light to dark yellow. The spaces
    // around it belong to the outer parts.
    auto *title = new GradientTitle({{u"Eğitim hayatınızı "_s, {}},
                                     {u"bugün"_s, {{0, QColor(0xFFD43B)}, {1, QColor(0xF59F00)}}},
                                     {u" dijitalleştirin"_s, {}}},
                                    column);
    title->setColor(Qt::white);
    title->setAlignment(Qt::AlignLeft);
    texts->addWidget(title);
    // The colour is in ARGB order: alpha 0xE0 is 224 of 255, a white about 88% opaque that lets
    // some of the blue show through and sets the line below the title in weight.
    texts->addWidget(webText(u"14 gün ücretsiz dene, kredi kartı gerekmez. Kurulum 5 dakika."_s,
                             15,
                             0xE0FFFFFF,
                             column));
    auto *buttons = new FlowRow(
        {new WebButton(u"Google Play"_s, anaSayfaToGiris, WBtnKind::dark, {.big = true}, u"▶"_s),
         new WebButton(u"App Store"_s, anaSayfaToGiris, WBtnKind::dark, {.big = true}, u""_s)},
        12,
        Qt::AlignRight,
        band);
    row->addWidget(column, 14);
    row->addWidget(buttons, 10);
    onWindowWidth(band, [row, title, buttons](int w) {
        const bool wide = w >= 760;
        title->setTitleFont(W::display(W::clampFont(w, 24, 2.6, 34)));
        row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        row->setSpacing(24);
        const int pad = wide ? 48 : 30;
        row->setContentsMargins(pad, 44, pad, 44);
        buttons->setRowAlignment(wide ? Qt::AlignRight : Qt::AlignLeft);
        // Side by side, the buttons are centred against the taller text column. When stacked, the
        // empty alignment clears this and lets them fill their cell; the call is needed both ways
        // because the layout remembers the last value.
        row->setAlignment(buttons, wide ? Qt::AlignVCenter : Qt::Alignment());
    });
    return band;
}

// Builds the contact details and the form, and sets the member pointers that gonder reads. The
// form's grid stays empty here: its boxes are only created, and the width callback at the end
// places them.
QWidget *WebsiteAnaSayfaView::contactSection()
{
    // Read once for the details shown beside the form. gonder calls fromSettings again when the
    // form is submitted and does not use this copy.
    const OperatorContact contact = OperatorContact::fromSettings();
    auto *section = new QWidget;
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, section);
    row->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout *info = nullptr;
    QWidget *infoColumn = webColumn(14, &info, section);
    info->addWidget(new Eyebrow(u"İletişim"_s, false, infoColumn), 0, Qt::AlignLeft);
    info->addWidget(inlineTitle(u"Sorunuz mu var?"_s, u"Hemen ulaşın"_s, infoColumn));
    info->addWidget(
        webText(u"Demo talep edin, fiyat teklifi alın veya teknik destek için bize yazın."_s,
                16,
                W::bodyGrey,
                infoColumn));
    // A braced list can be looped over like this only if its entries share one type, so each must
    // be a pair of two QStrings; a bare string literal without _s would not compile.
    for (const auto &[icon, text] : {std::pair{u"📧"_s, contact.email},
                                     std::pair{u"📞"_s, contact.phone},
                                     std::pair{u"📍"_s, contact.addressLine()},
                                     std::pair{u"🕒"_s, u"Hafta içi 09:00 – 18:00"_s}}) {
        auto *tile = new QLabel(icon);
        tile->setFixedSize(44, 44);
        tile->setAlignment(Qt::AlignCenter);
        tile->setStyleSheet(u"background: #F5FAFE; border-radius: 12px; font-size: 18px;"_s);
        QWidget *line = WebCards::bullet(tile, webText(text, 15, W::ink, nullptr, 600), 14);
        // Centres the icon tile against its text. This relies on the tile being a direct item of
        // the line's own layout, since setAlignment does not search nested layouts.
        line->layout()->setAlignment(tile, Qt::AlignVCenter);
        info->addWidget(line);
    }
    info->addStretch(1);

    auto *form = new Panel(28);
    form->setObjectName(u"contactForm"_s);
    auto *grid = new QGridLayout(form);
    grid->setContentsMargins(28, 28, 28, 28);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    // Makes a box with a label above an input and returns the box, which is what goes in the grid.
    // The box is a child of the form, so it survives being taken out of the grid when the columns
    // change.
    auto field = [form](const QString &label, QWidget *input) {
        QVBoxLayout *column = nullptr;
        QWidget *box = webColumn(6, &column, form);
        column->addWidget(webText(label, 13, W::ink, box, 700));
        input->setParent(box);
        input->setStyleSheet(u"background: #F5FAFE; border: 1px solid #ECE7E7; border-radius: "
                             "12px; padding: 10px; color: #2E2F2F;"_s);
        column->addWidget(input);
        return box;
    };
    m_name = new QLineEdit;
    m_name->setPlaceholderText(u"Adınız Soyadınız"_s);
    m_name->setObjectName(u"contactName"_s);
    m_email = new QLineEdit;
    m_email->setPlaceholderText(u"ornek@eposta.com"_s);
    m_email->setObjectName(u"contactEmail"_s);
    m_phone = new QLineEdit;
    m_phone->setPlaceholderText(u"+90"_s);
    m_role = new QComboBox;
    m_role->addItems({u"Öğrenci"_s, u"Veli"_s, u"Öğretmen"_s, u"Danışman"_s, u"Kurum yetkilisi"_s});
    m_message = new QPlainTextEdit;
    m_message->setPlaceholderText(u"Nasıl yardımcı olabiliriz?"_s);
    m_message->setFixedHeight(110);
    QList<QWidget *> boxes{field(u"Ad Soyad"_s, m_name),
                           field(u"E-posta"_s, m_email),
                           field(u"Telefon"_s, m_phone),
                           field(u"Rolünüz"_s, m_role)};
    QWidget *message = field(u"Mesajınız"_s, m_message);
    auto *send = new WebButton(
        u"Gönder"_s, [this] { gonder(); }, WBtnKind::primary, {.big = true, .fullWidth = true});
    send->setParent(form);
    m_formNote = webText({}, 13, W::bodyGrey, form);
    m_formNote->setObjectName(u"contactNote"_s);
    row->addWidget(infoColumn, 10);
    row->addWidget(form, 12);
    // placed remembers the column count used last, and the lambda is mutable so that it can be
    // updated. It starts at 0, which is neither 1 nor 2, so the first call always fills the grid.
    // Going from width 900 to 1000 keeps two columns and returns early; going to 800 places
    // everything again.
    onWindowWidth(section, [=, this, placed = 0](int w) mutable {
        const bool wide = w >= 880;
        row->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        row->setSpacing(wide ? 48 : 32);
        const int columns = wide ? 2 : 1;
        if (columns == placed)
            return;
        placed = columns;
        // takeAt hands over the layout item, and deleting that item leaves its widget alone. The
        // inputs therefore keep what the user has typed when the window crosses the 880 limit.
        while (grid->count() > 0)
            delete grid->takeAt(0); // the boxes are placed again below
        // Fills row by row. Box 3, the role, lands in row 1, column 1 with two columns, and in row
        // 3, column 0 with one.
        for (int i = 0; i < boxes.size(); ++i)
            grid->addWidget(boxes[i], i / columns, i % columns);
        // First free row, which is the box count divided by the columns and rounded up. Four boxes
        // give row 2 with two columns and row 4 with one; five boxes in two columns would give row
        // 3, so a half-filled row is not overlapped. The message, button and note follow and span
        // all columns.
        const int next = (int(boxes.size()) + columns - 1) / columns;
        grid->addWidget(message, next, 0, 1, columns);
        grid->addWidget(send, next + 1, 0, 1, columns);
        grid->addWidget(m_formNote, next + 2, 0, 1, columns);
    });
    return section;
}

// Does nothing for a link whose section was not stored with an anchor, since section then returns
// null.
void WebsiteAnaSayfaView::scrollTo(WNav nav, int durationMs)
{
    if (QWidget *target = section(nav))
        scrollArea()->scrollToSection(target, durationMs);
}

void WebsiteAnaSayfaView::gonder()
{
    // One check covers all the inputs and the note, because contactSection sets them together.
    if (!m_name)
        return; // the form is not made yet: nothing was typed
    // Takes the focus away from the input being edited before its text is read.
    setFocus();
    const QString name = m_name->text().trimmed();
    const QString email = m_email->text().trimmed();
    // The texts are already trimmed, so a field holding only spaces counts as missing. Phone and
    // message may be empty; their places in the mail are then left blank.
    if (name.isEmpty() || email.isEmpty()) {
        m_formNote->setText(u"Eksik bilgi: Lütfen ad ve e-posta alanlarını doldurun."_s);
        m_formNote->setStyleSheet(u"color: #C62828;"_s);
        return;
    }
    // Nothing is sent from here: the user's mail client opens with the text filled in.
    const QString to = OperatorContact::fromSettings().email;
    // All five values go into a single arg call, which replaces the markers in one pass. With
    // chained calls, a name typed as "%3" would itself be taken for a marker and replaced by the
    // phone number.
    const QString body = u"Ad Soyad: %1\nE-posta: %2\nTelefon: %3\nRol: %4\n\n%5"_s.arg(
        name, email, m_phone->text().trimmed(), m_role->currentText(), m_message->toPlainText());
    const QString link = OperatorContact::mailtoUrl(to, u"Nuvela iletişim formu"_s, body);
    // An empty link is not launched and counts as a failure. True means that the launch was
    // accepted, not that a mail was sent, which is why the note asks the user to confirm in the
    // mail app.
    const bool opened
        = !link.isEmpty() && UrlLauncher::launch(link, UrlLauncher::Schemes::webMailPhone);
    // The arg call belongs to the failure text alone, which shows the address so that the user can
    // still write by hand.
    m_formNote->setText(
        opened ? u"E-posta uygulamanız mesajınızla açıldı; göndermek için oradan onaylayın."_s
               : u"E-posta uygulaması açılamadı. Bize %1 adresinden ulaşabilirsiniz."_s.arg(to));
    // Set on both outcomes, so the red of an earlier failed try does not stay on a later success.
    m_formNote->setStyleSheet(opened ? u"color: #2E7D32;"_s : u"color: #C62828;"_s);
}
