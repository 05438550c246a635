/*
 * Builds the institution page in its constructor and keeps no state of its own afterwards. Text
 * and colours from local tables, plus the module categories from WebSiteData, are turned into
 * cards, the cards go into grids, and the grids go under headings inside section wrappers. The
 * finished sections are passed to setSections in reading order at the end. StatCard, the one
 * widget defined here, paints its own background and leaves its two texts to child labels.
 */
#include "website_kurum_view.h"

#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_sections.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// A headline figure on its gradient.
class StatCard : public QWidget
{
public:
    // The two colours are the ends of the diagonal background, `from` at the top left and `to` at
    // the bottom right. Both texts are white, so the pair has to be dark enough to read them
    // against.
    StatCard(const QString &value, const QString &label, QRgb from, QRgb to)
        : m_from(from)
        , m_to(to)
    {
        setObjectName(u"kurumStat"_s);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(28, 28, 28, 28);
        column->setSpacing(6);
        QLabel *number = webText(value, 42, 0xFFFFFFFF, this, 900);
        // Replaces the font that webText set, because the figure needs tighter spacing: one pixel
        // is taken out after each character.
        QFont font = W::display(42, 900, 0);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
        number->setFont(font);
        number->setAlignment(Qt::AlignHCenter);
        // The alpha byte D9 is 217 of 255, so the caption is white at about 85 percent and stays
        // quieter than the figure.
        QLabel *caption = webText(label, 13, 0xD9FFFFFF, this, 600);
        caption->setAlignment(Qt::AlignHCenter);
        column->addWidget(number);
        column->addWidget(caption);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 20, 20);
        // The clip is needed for the circle below, which reaches beyond the card; without it the
        // circle would square off the rounded top right corner.
        painter.setClipPath(shape);
        QLinearGradient fill(0, 0, width(), height());
        fill.setColorAt(0, QColor::fromRgba(m_from));
        fill.setColorAt(1, QColor::fromRgba(m_to));
        painter.fillPath(shape, fill);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 26));
        // A decorative circle 140 across, centred 20 pixels in from the right edge and 20 down
        // from the top. On a card 300 wide it spans x 210 to 350 and y -50 to 90, so 50 pixels are
        // cut off on the right and 50 at the top. It is tied to the width and so stays in that
        // corner when the card is resized.
        painter.drawEllipse(QRectF(width() - 90, -50, 140, 140));
    }

private:
    QRgb m_from;
    QRgb m_to;
};
} // namespace

WebsiteKurumView::WebsiteKurumView(QWidget *parent)
    : WebPageScaffold(WNav::kurum, {}, {}, parent)
{
    setObjectName(u"websiteKurumView"_s);
    // Captures nothing and is passed to the button at the bottom of the page, so the link is
    // looked up when the button is pressed.
    auto wa = [] {
        WebChrome::footLaunch(WebChrome::whatsAppLink());
    };
    QList<QWidget *> sections;
    sections.append(new PageHero(
        {u"Kurum Modülü"_s,
         u"Bir okulu yönetmek için"_s,
         u"ihtiyacınız olan her şey"_s,
         u"Akademik, idarî, mali, lojistik ve iletişim süreçleri — Türkiye’nin önde gelen "
         "kurumları bu süreçleri Nuvela ile tek panelden yönetiyor."_s},
        {routeButton(u"Demo Talep Et"_s, u"/anasayfa"_s, WBtnKind::primary),
         routeButton(u"Teklif Al"_s, u"/web/fiyat"_s, WBtnKind::outline)}));

    QList<QWidget *> stats{new StatCard(u"40+"_s, u"Hazır Modül"_s, 0xFF005DA9, 0xFF00AEEF),
                           new StatCard(u"∞"_s, u"Öğrenci Kapasitesi"_s, 0xFFF58220, 0xFFF9A825),
                           new StatCard(u"99.9%"_s, u"Sistem Uptime"_s, 0xFF34A853, 0xFF06B6D4),
                           new StatCard(u"1 gün"_s, u"Hızlı Kurulum"_s, 0xFF7B61FF, 0xFFA78BFA)};
    // The number of category cards follows the data, while the "40+" figures on this page are
    // fixed text and don't change with it.
    QList<QWidget *> categories;
    for (const WKurumCat &category : WebSiteData::kurumCats())
        categories.append(WebCards::kurumCategory(category, true));
    // The figures and the categories share one section, so they are stacked in one column here
    // with a gap of 60 instead of being two entries in `sections`.
    QVBoxLayout *first = nullptr;
    QWidget *firstColumn = webColumn(0, &first);
    first->addWidget(new RowsGrid(stats, {4, 2, 2}, 18, firstColumn));
    first->addSpacing(60);
    first->addWidget(headed({u"40+ Alt Modül"_s,
                             u"Bir kurumun tüm süreçleri —"_s,
                             u"tek panelde"_s,
                             {},
                             u"Aşağıda kurum hesaplarında erişebileceğiniz modül kategorileri yer "
                             "alır."_s},
                            new RowsGrid(categories, {3, 2, 1}, 24)));
    sections.append(new SectionWrap(firstColumn, {}));

    // The heading below promises six advantages in fixed text, which matches the six rows here;
    // keep the two in step.
    const std::tuple<QString, QString, QString> benefits[] = {
        {u"⚡"_s,
         u"Kurulum 1 Günde"_s,
         u"CSV/Excel veri aktarımı, kullanıcı oluşturma ve eğitim — 24 saatte hazır."_s},
        {u"🧩"_s,
         u"40+ Hazır Modül"_s,
         u"Akademikten lojistiğe kadar tüm süreçler için hazır ekranlar."_s},
        {u"🤖"_s,
         u"Kurum AI Asistanı"_s,
         u"Otomatik raporlama, anomali tespiti, memnuniyet analizi."_s},
        {u"🔒"_s,
         u"KVKK Uyumlu"_s,
         u"Türkiye sunucularında saklama, rol bazlı erişim, denetim izi."_s},
        {u"📈"_s,
         u"Veri Odaklı Karar"_s,
         u"Gerçek zamanlı paneller, akademik ve mali KPI takibi."_s},
        {u"☎️"_s,
         u"7/24 Önceli Destek"_s,
         u"Telefon, WhatsApp ve özel destek paneliyle SLA güvencesi."_s},
    };
    QList<QWidget *> benefitCards;
    for (const auto &[emoji, title, text] : benefits) {
        WebCard *card
            = WebCards::emojiCard(emoji, W::brandBlue, W::skyBlue, 50, title, 16, text, 14);
        benefitCards.append(card);
    }
    // The tinted option gives this section a different background from its neighbours, which use
    // the default options.
    sections.append(new SectionWrap(
        headed({u"Neden Nuvela?"_s,
                u"Kurumlar için"_s,
                u"6 büyük avantaj"_s,
                {},
                u"Sadece bir yazılım değil; kurumun büyüme yolculuğunda partner."_s},
               new RowsGrid(benefitCards, {3, 2, 1}, 16)),
        {.tinted = true}));

    // The fields are in the order that WebCards::review takes them: name, role, colour, quote.
    // Three of the four are strings, so swapping two of those would still compile and show the
    // wrong text.
    const std::tuple<QString, QString, QRgb, QString> reviews[] = {
        {u"Selin A."_s,
         u"Kurum Müdürü, İstanbul"_s,
         0xFF005DA9,
         u"Veli görüşmelerini takip etmek, ödeme ve devamsızlığı tek panelden yönetmek hayat "
         "kurtarıyor. 40+ modülün hepsini düzenli kullanıyoruz."_s},
        {u"Burak T."_s,
         u"İdarî İşler, Ankara"_s,
         0xFFF58220,
         u"Mali işlem modülü sayesinde tahsilatımızı %32 artırdık. Otomatik hatırlatma mesajları "
         "sayesinde gecikme oranı yarıdan aşağı düştü."_s},
        {u"Zeynep Ç."_s,
         u"Akademik Koordinatör, İzmir"_s,
         0xFF34A853,
         u"Sınav haftaları artık stresli değil. Akademik takvim, otomatik puanlama ve sınıf bazlı "
         "analizler ile öğretmenlerimiz hızlandı."_s},
    };
    QList<QWidget *> reviewCards;
    for (const auto &[name, role, colour, quote] : reviews)
        reviewCards.append(WebCards::review(name, role, colour, quote));
    // The reviews and the demo band are stacked in one column for the same reason as the first
    // section: they belong to a single wrapper.
    QVBoxLayout *third = nullptr;
    QWidget *thirdColumn = webColumn(0, &third);
    third->addWidget(headed({u"Vaka İncelemesi"_s,
                             u"Kullanan kurumlardan"_s,
                             u"somut sonuçlar"_s,
                             {},
                             u"Türkiye’nin farklı şehirlerindeki kurumlar Nuvela’ya geçtikten "
                             "sonra:"_s},
                            new RowsGrid(reviewCards, {3, 1, 1}, 24)));
    third->addSpacing(48);
    third->addWidget(new PriceCtaBand(
        u"Kurumunuza özel demo isteyin"_s,
        u"Bir uzmanımız kurumunuza özel kurulum, eğitim ve fiyatlandırmayı 30 dakikada anlatır. "
        "Kredi kartı gerekmez."_s,
        {routeButton(u"Demo Talep Et"_s, u"/anasayfa"_s, WBtnKind::outline),
         new WebButton(u"WhatsApp ile Yaz"_s, wa, WBtnKind::dark, {.big = true})},
        thirdColumn));
    sections.append(new SectionWrap(thirdColumn, {}));
    // Comes last, once the list is complete; the order of the appends above is the order of the
    // sections handed over.
    setSections(sections);
}
