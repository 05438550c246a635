/*
 * Builds the user guide page from top to bottom: a hero, a role picker, four numbered steps,
 * module cards, video cards and a help band. The constructor collects the page parts in a local
 * list and hands them to setSections in one go. Two members outlive that build: m_roleCards, which
 * selectRole walks to move the highlight, and m_videoHead, which scrollToVideos uses as its
 * target. Both must be filled before those methods can do anything useful, so the constructor
 * calls selectRole(0) last. Clicks reach the view through lambdas given to the role cards and to
 * the video button.
 */
#include "website_kilavuz_view.h"

#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_sections.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Returns the centred block that opens a numbered part of the page. The layout comes back through
// the second argument of webColumn, so the labels are added to `column` while `head` is what gets
// wrapped and returned.
QWidget *miniHead(const QString &label, const QString &title, const QString &subtitle)
{
    QVBoxLayout *column = nullptr;
    QWidget *head = webColumn(0, &column);
    head->setObjectName(u"guideHead"_s);
    column->addWidget(new Eyebrow(label, false, head), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    QLabel *heading = webText(title, 30, W::ink, head, 800);
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    column->addSpacing(12);
    QLabel *sub = webText(subtitle, 16, W::bodyGrey, head);
    sub->setAlignment(Qt::AlignHCenter);
    column->addWidget(sub);
    // The heading size follows the window width and is held between 24 and 34: a width of 1000
    // gives 30, 700 would give 21 and is raised to 24, and 1200 would give 36 and is cut to 34.
    // This replaces the size of 30 set above.
    onWindowWidth(heading, [heading](int w) {
        heading->setFont(W::display(std::clamp(w * 0.03, 24.0, 34.0)));
    });
    return centeredRow(head, 760);
}

// A role card of the guide: gradient while selected, white otherwise.
class GuideRole : public QWidget
{
public:
    // `tap` is called without a test on release, so it must hold a callable; an empty
    // std::function would throw there.
    GuideRole(const WLoginRole &role, std::function<void()> tap)
        : m_emoji(role.emoji)
        , m_name(role.title)
        , m_tap(std::move(tap))
    {
        setObjectName(u"guideRole"_s);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(140);
    }
    // Changes the look and nothing else. The card doesn't select itself when clicked: the click
    // runs m_tap, the view's selectRole then calls this on the whole row, and so the highlight
    // stays on a single card.
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override { return {160, 140}; }

protected:
    // Reports the click to the view and leaves m_selected alone, because the other cards have to
    // be cleared in the same step.
    void mouseReleaseEvent(QMouseEvent *) override { m_tap(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Pulled in by one pixel so that the antialiased outline isn't cut off at the widget edge.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (m_selected) {
            QLinearGradient fill(box.topLeft(), box.bottomRight());
            fill.setStops(W::brandStops());
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
        } else {
            p.setPen(QPen(QColor::fromRgba(W::line), 1));
            p.setBrush(Qt::white);
        }
        p.drawRoundedRect(box, 20, 20);
        // The emoji tile is 54 wide, so starting 27 left of the centre centres it. Vertical
        // positions chain from here: with the box top at 1 the tile covers 23 to 77, the name 85
        // to 107 and the caption 107 to 125, which fits the minimum height of 140. A taller tile
        // pushes both texts down.
        const QRectF tile(box.center().x() - 27, box.top() + 22, 54, 54);
        p.setPen(Qt::NoPen);
        // On the gradient the tile is white at alpha 56, about 22 percent, so the brand colours
        // show through; on a white card it takes the solid tint instead.
        p.setBrush(m_selected ? QColor(255, 255, 255, 56) : QColor::fromRgba(W::tintedBand));
        p.drawRoundedRect(tile, 16, 16);
        p.setFont(W::body(26));
        p.setPen(m_selected ? QColor(Qt::white) : QColor::fromRgba(W::ink));
        p.drawText(tile, Qt::AlignCenter, m_emoji);
        p.setFont(W::display(15, 800, 0));
        p.drawText(
            QRectF(box.left(), tile.bottom() + 8, box.width(), 22), Qt::AlignHCenter, m_name);
        QFont caption = W::body(12);
        caption.setWeight(QFont::DemiBold);
        p.setFont(caption);
        p.setPen(m_selected ? QColor(255, 255, 255, 217) : QColor::fromRgba(W::mutedGrey));
        p.drawText(QRectF(box.left(), tile.bottom() + 30, box.width(), 18),
                   Qt::AlignHCenter,
                   u"Rol rehberi"_s);
    }

private:
    QString m_emoji;
    QString m_name;
    std::function<void()> m_tap;
    bool m_selected = false;
};

// Builds a step card whose number badge straddles the top edge of the card. A plain holder is
// needed around the two, since the badge has to stick out above the card's own area.
QWidget *stepCard(const QString &number, const QString &title, const QString &text)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    // The top margin of 14 lowers the card inside the holder. The badge is 34 tall and sits at y
    // 0, so 14 pixels of it stand above the card and 20 overlap it.
    column->setContentsMargins(0, 14, 0, 0);
    auto *card = new WebCard({.radius = 20, .lift = 0, .padding = 22});
    // Extra room so that the title clears the overlapping part of the badge.
    card->column()->addSpacing(14);
    QLabel *heading = webText(title, 16, W::ink, card, 800);
    heading->setFont(W::display(16));
    card->column()->addWidget(heading);
    card->column()->addWidget(webText(text, 13.5, W::bodyGrey, card));
    // Takes up spare height, keeping title and text at the top when the card is stretched beyond
    // its content.
    card->column()->addStretch(1);
    column->addWidget(card);
    // The badge is a child of the holder but isn't in its layout, so the layout never moves it and
    // the fixed position below holds. Its corner radius of 17 is half of 34, which makes it a
    // circle; change both together.
    auto *badge = new QLabel(number, holder);
    badge->setFixedSize(34, 34);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(W::display(14, 800, 0));
    badge->setStyleSheet(u"color: white; border-radius: 17px; background: "
                         "qlineargradient(x1:0,y1:0,x2:1,y2:1, stop:0 #005DA9, stop:1 #30A9E0);"_s);
    badge->move(22, 0);
    // Keeps the badge in front of the card it overlaps.
    badge->raise();
    return holder;
}

// Builds a video card from a painted poster and two lines of text. The duration is plain display
// text and isn't parsed.
QWidget *videoCard(const QString &title, const QString &duration)
{
    // No padding here, because the poster has to reach the card's edges; the text block below
    // brings its own margins.
    auto *card = new WebCard({.radius = 20, .lift = 0.03, .padding = 0});
    card->setObjectName(u"videoCard"_s);
    class Poster : public QWidget
    {
    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath shape;
            // The shape runs 20 pixels past the bottom, so its lower rounded corners fall outside
            // the widget and the clip below removes them. At a height of 160 the shape ends at 180
            // and its lower curves start at 160, leaving round corners at the top and a straight
            // edge where the text begins.
            shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, 20), 20, 20);
            QLinearGradient fill(0, 0, width(), height());
            fill.setColorAt(0, QColor::fromRgba(0xFF0E1730));
            fill.setColorAt(1, QColor::fromRgba(0xFF1C2A4D));
            p.setClipRect(rect());
            p.fillPath(shape, fill);
            const QPointF centre = QRectF(rect()).center();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 240));
            p.drawEllipse(centre, 28, 28);
            p.setBrush(QColor::fromRgba(W::brandBlue));
            QPolygonF play;
            // The play triangle reaches 8 left and 12 right of the centre, so it sits slightly
            // right of the middle of the circle rather than being boxed evenly.
            play << centre + QPointF(-8, -11) << centre + QPointF(12, 0)
                 << centre + QPointF(-8, 11);
            p.drawPolygon(play);
        }
    };
    auto *poster = new Poster;
    poster->setFixedHeight(160);
    card->column()->setSpacing(0);
    card->column()->addWidget(poster);
    QVBoxLayout *texts = nullptr;
    QWidget *body = webColumn(4, &texts, card);
    texts->setContentsMargins(20, 18, 20, 18);
    QLabel *heading = webText(title, 15, W::ink, body, 800);
    heading->setFont(W::display(15));
    texts->addWidget(heading);
    texts->addWidget(webText(u"Süre "_s + duration, 12.5, W::mutedGrey, body, 600));
    card->column()->addWidget(body);
    card->column()->addStretch(1);
    return card;
}
} // namespace

WebsiteKilavuzView::WebsiteKilavuzView(QWidget *parent)
    : WebPageScaffold(std::nullopt, {}, {}, parent)
{
    setObjectName(u"websiteKilavuzView"_s);
    QList<QWidget *> sections;
    // The video button is created long before the video heading exists. That works because its
    // lambda captures `this` and reads m_videoHead when clicked, not now.
    sections.append(new PageHero(
        {u"Yardım · Kılavuz"_s,
         u"Kullanım"_s,
         u"Kılavuzu"_s,
         u"Nuvela’nın temel modüllerini birkaç dakikada kullanmaya başlamak için rolünüze özel "
         "hızlı başlangıç rehberi."_s},
        {routeButton(u"Hemen Dene"_s, u"/giris"_s, WBtnKind::primary),
         new WebButton(
             u"Tanıtım Videoları"_s,
             [this] { scrollToVideos(); },
             WBtnKind::outline,
             {.big = true},
             u"▶"_s)}));

    QVBoxLayout *column = nullptr;
    QWidget *body = webColumn(0, &column);
    column->addWidget(miniHead(u"1. Rolünüzü Seçin"_s,
                               u"Rehberi hangi rol için görüyorsunuz?"_s,
                               u"Aşağıdan rolünüzü seçin; içerik sizin için en uygun adımlarla "
                               "güncellensin."_s));
    column->addSpacing(32);
    // The loop index is captured by value, so card i calls selectRole(i). That ties three things
    // together: the position in loginRoles(), the position in m_roleCards and the index that
    // selectedRole() returns. Reordering the roles changes what a stored index means.
    for (int i = 0; i < WebSiteData::loginRoles().size(); ++i)
        m_roleCards.append(
            new GuideRole(WebSiteData::loginRoles()[i], [this, i] { selectRole(i); }));
    column->addWidget(new RowsGrid(m_roleCards, {6, 3, 2}, 14));
    column->addSpacing(56);

    column->addWidget(miniHead(u"2. Hızlı Başlangıç"_s,
                               u"4 adımda kullanmaya başlayın"_s,
                               u"Ortalama 5 dakikada hesabınız hazır. Aşağıdaki adımları takip "
                               "edin."_s));
    column->addSpacing(40);
    // The heading above says four steps in fixed text, so adding or removing a card here means
    // editing that text as well.
    column->addWidget(new RowsGrid(
        {stepCard(u"1"_s,
                  u"Hesap Oluştur"_s,
                  u"E-posta veya Google/Apple hesabınızla birkaç saniyede kayıt olun ve rolünüzü "
                  "seçin."_s),
         stepCard(u"2"_s,
                  u"Profilini Tamamla"_s,
                  u"Sınıf düzeyi, branş veya kurum bilgisi gibi rolünüze özel alanları "
                  "doldurun."_s),
         stepCard(u"3"_s,
                  u"Modüllere Geç"_s,
                  u"Ders programı, soru bankası, BEP, mesajlar gibi modülleri sol menüden "
                  "seçin."_s),
         stepCard(u"4"_s,
                  u"Verini Yedekle"_s,
                  u"Tüm veriler bulutta otomatik yedeklenir; PDF olarak da rapor "
                  "alabilirsiniz."_s)},
        {4, 2, 1},
        16));
    column->addSpacing(64);

    column->addWidget(miniHead(u"3. Modül Rehberleri"_s,
                               u"Modülleri keşfedin"_s,
                               u"Her bir modülün ne işe yaradığını, hangi rolün hangi ayara "
                               "erişebildiğini öğrenin."_s));
    column->addSpacing(32);
    // Rows are read by position in the structured binding below: emoji, title, text and then two
    // colours.
    const std::tuple<QString, QString, QString, QRgb, QRgb> modules[] = {
        {u"📅"_s,
         u"Ders Programı"_s,
         u"Haftalık blok tabanlı program oluşturun, hatırlatıcı kurun, alarm zilini özelleştirin."_s,
         0xFFE6F2FB,
         0xFF005DA9},
        {u"📚"_s,
         u"Soru Bankası"_s,
         u"Soru ekleyin, sınıfa atayın, çözüm sürelerini ve doğruluk oranını takip edin."_s,
         0xFFFFF2E5,
         0xFFF58220},
        {u"📝"_s,
         u"BEP Modülü"_s,
         u"Sınıf düzeyine göre hazır şablon seçin, hedefleri zamanla takip edin, dönem raporunu PDF olarak indirin."_s,
         0xFFFDECEE,
         0xFFEA4335},
        {u"🎓"_s,
         u"YÖKATLAS"_s,
         u"Bölüm, taban-tavan, kontenjan ara; favorilere ekle; öğrenciyle paylaş."_s,
         0xFFEAF6EE,
         0xFF34A853},
        {u"📈"_s,
         u"Deneme Analizi"_s,
         u"TYT/AYT denemelerini yükleyin, otomatik net hesabı ve zayıf konu tespiti."_s,
         0xFFF2EBFA,
         0xFF7B61FF},
        {u"💬"_s,
         u"Mesajlaşma & Görüşme"_s,
         u"Tek tıkla anlık mesaj veya Jitsi görüntülü görüşme başlatın."_s,
         0xFFE8F8FC,
         0xFF00AEEF},
        {u"🗺️"_s,
         u"Harita"_s,
         u"Yakındaki danışman, kurum, servis ve etkinlik konumlarını görüntüleyin."_s,
         0xFFEAF6EE,
         0xFF198754},
        {u"🔔"_s,
         u"Bildirimler"_s,
         u"Push, e-posta veya SMS kanalına göre bildirim tercihlerinizi ayarlayın."_s,
         0xFFFFF7DB,
         0xFFC99700},
        {u"🤖"_s,
         u"Nuvela AI"_s,
         u"Çalışma planı, hedef önerisi, soru özetleme ve rapor yorumlama için yapay zekâdan faydalanın."_s,
         0xFFF2EBFA,
         0xFF7B61FF},
    };
    QList<QWidget *> moduleCards;
    for (const auto &[emoji, title, text, tint, accent] : modules) {
        // The same tint goes in for both colour arguments, where the institution page passes two
        // different blues.
        WebCard *card = WebCards::emojiCard(emoji, tint, tint, 54, title, 16, text, 13.5);
        // Inserts the guide text before the last item in the card's column instead of after it.
        // With four items the index is 3, and the former last item becomes the fifth. An empty
        // column would give -1, which Qt treats as append.
        card->column()->insertWidget(card->column()->count() - 1,
                                     webText(u"Detaylı rehber →"_s, 13, W::brandBlue, card, 700));
        moduleCards.append(card);
    }
    column->addWidget(new RowsGrid(moduleCards, {3, 2, 1}, 16));
    column->addSpacing(72);

    // Kept as a member because it is the scroll target; it is the centred row returned by
    // miniHead, not the label inside it.
    m_videoHead = miniHead(u"4. Video Eğitimler"_s,
                           u"Anlatılarak öğrenmek isteyenler için"_s,
                           u"Aşağıdaki kısa videolarla Nuvela’yı görerek öğrenin."_s);
    column->addWidget(m_videoHead);
    column->addSpacing(32);
    column->addWidget(new RowsGrid({videoCard(u"Hızlı Başlangıç (Tüm Roller)"_s, u"4:12"_s),
                                    videoCard(u"Danışman Paneli Detaylı Tur"_s, u"11:38"_s),
                                    videoCard(u"BEP Hazırlama: Adım Adım"_s, u"7:22"_s),
                                    videoCard(u"Kurum Modülü ile Tanışın"_s, u"9:05"_s)},
                                   {4, 2, 1},
                                   18));
    column->addSpacing(72);
    column->addWidget(centeredRow(
        new PriceCtaBand(u"Hâlâ yardım gerekiyor mu?"_s,
                         u"Birebir kurulum görüşmesi veya kurum eğitimi talep edebilirsiniz. "
                         "Ekibimiz size en geç 1 iş günü içinde döner."_s,
                         {routeButton(u"Demo Talep Et"_s, u"/anasayfa"_s, WBtnKind::outline),
                          routeButton(u"SSS’yi İncele"_s, u"/web/sss"_s, WBtnKind::dark)},
                         nullptr,
                         true),
        760));
    sections.append(new SectionWrap(body, {.top = 60}));
    setSections(sections);
    // The cards start unselected although m_selected is already 0, so this call is what highlights
    // the first one. It has to come after the loop that fills m_roleCards.
    selectRole(0);
}

// Stores the index and repaints the cards to match. Valid values run from 0 to the number of cards
// minus one; another value is stored too but leaves no card highlighted.
void WebsiteKilavuzView::selectRole(int index)
{
    m_selected = index;
    for (int i = 0; i < m_roleCards.size(); ++i)
        static_cast<GuideRole *>(m_roleCards[i])->setSelected(i == index);
}

void WebsiteKilavuzView::scrollToVideos(int durationMs)
{
    scrollArea()->scrollToSection(m_videoHead, durationMs, 0.05);
}
