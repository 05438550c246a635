/*
 * Builds the roles page: a hero, a card per role, a detail panel for each role that has an entry
 * in the local text table, and a role-by-module comparison table. WebSiteData::roles() supplies
 * names, emojis and colours and sets the order of cards and panels; the longer texts come from
 * roleDetails(), joined by the role's title. The constructor gathers the sections in a list and
 * passes it to setSections at the end.
 */
#include "website_roller_view.h"

#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_sections.h"

#include <QBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// Panel texts for one role; the title, emoji and colours of the same panel are taken from its
// WRole.
struct WRoleDetail
{
    QString subtitle;
    QString description;
    QStringList points;
};

// The key is the title as displayed and must equal WRole::title exactly, Turkish letters included.
// Renaming a role in one place alone drops its panel without an error, while its card stays. QHash
// has no fixed order, so the order of the entries here does not affect the page.
const QHash<QString, WRoleDetail> &roleDetails()
{
    static const QHash<QString, WRoleDetail> details{
        {u"Danışman"_s,
         {u"Eğitim Danışmanı"_s,
          u"Öğrencinizi tek bir panelden 360° takip edin: portföy, randevu, BEP, soru bankası, "
          "deneme analizi ve raporlar — hepsi tek yerde."_s,
          {u"Öğrenci portföyü ve etiketleme"_s,
           u"Online & yüz yüze randevu sistemi"_s,
           u"BEP hazırlama ve dönem raporu"_s,
           u"Soru bankası atama ve takip"_s,
           u"Konum bazlı yakın danışman bulma"_s,
           u"PDF rapor ve istatistik çıkarımı"_s}}},
        {u"Öğrenci"_s,
         {u"Lise & Üniversite Aday Öğrenci"_s,
          u"Çalışmadan önce planla, çalışırken kayda al, çalıştıktan sonra ölç. Nuvela öğrenci "
          "paneli sınava giden yolda yanınızda."_s,
          {u"Haftalık blok ders programı"_s,
           u"YÖKATLAS & puan hesaplama"_s,
           u"Atanmış soruları çözme ekranı"_s,
           u"Deneme analizi ve net grafikleri"_s,
           u"DUDI içerikleri erişimi"_s,
           u"Danışman ile anlık mesajlaşma"_s}}},
        {u"Veli"_s,
         {u"Veli & Aile"_s,
          u"Çocuğunuzun gelişimi günlük olarak elinizin altında. Danışman ve okul ile şeffaf "
          "iletişim, ücret ve devamsızlık takibi tek panelde."_s,
          {u"Çocuk gelişim panosu"_s,
           u"Devamsızlık ve ücret takibi"_s,
           u"Danışman ile birebir görüşme"_s,
           u"Kurum duyuruları & etkinlikler"_s,
           u"Bildirim tercih merkezi"_s,
           u"Veli toplantısı planlama"_s}}},
        {u"Öğretmen"_s,
         {u"Branş & Sınıf Öğretmeni"_s,
          u"Sınıf yönetiminden soru bankasına kadar günlük iş akışınızı dijitalleştirin. DUDI "
          "entegrasyonu ile içerik elinizin altında."_s,
          {u"Soru üretimi ve yayını"_s,
           u"Sınıfa ödev/sınav atama"_s,
           u"Otomatik puanlama"_s,
           u"DUDI içerik erişimi"_s,
           u"Anlık değerlendirme ekranı"_s,
           u"Veli görüşme planlayıcı"_s}}},
        {u"Kurum"_s,
         {u"Okul · Dershane · Kurs"_s,
          u"40+ alt modülle akademik, mali, lojistik ve iletişim süreçlerini tek panelden "
          "yönetin. Türkiye’nin önde gelen kurumları tarafından kullanılır."_s,
          {u"Öğrenci & personel yönetimi"_s,
           u"Akademik takvim & sınav"_s,
           u"Mali süreçler ve tahsilat"_s,
           u"Servis & yemekhane modülü"_s,
           u"Kurum AI asistanı"_s,
           u"SLA & 7/24 öncelikli destek"_s}}},
        {u"Admin"_s,
         {u"Sistem Yöneticisi"_s,
          u"Çok kurumlu yönetim, kullanıcı izinleri, denetim izi ve global ayarlar. Platformun "
          "beyni admin panelinde atıyor."_s,
          {u"Çok kurumlu yönetim"_s,
           u"Rol & yetki matrisi"_s,
           u"Loglar ve denetim izi"_s,
           u"Soru bankası moderasyonu"_s,
           u"Global ayarlar & brand"_s,
           u"Veri ihracı ve yedek"_s}}},
    };
    return details;
}

// A white card with a line border and a soft shadow.
class DetailPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Leaves 29 pixels free below the card for the shadow. roleDetail() enlarges its bottom
        // margin to match, so the two numbers belong together.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -29);
        // Four faint layers, each at alpha 5 of 255, overlap near the card and thin out further
        // away, which gives a soft edge. The widest, i = 4, moves down 3 + 8 = 11 and grows by 4,
        // so it ends 15 below the card, inside the free strip; the smallest ends 5 + 1 = 6 below.
        // The loop must run before the card is drawn, because the white card covers the middle of
        // the layers.
        for (int i = 4; i > 0; --i) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(14, 23, 48, 5));
            painter.drawRoundedRect(
                box.translated(0, 3 + i * 2).adjusted(-i, -i, i, i), 28 + i, 28 + i);
        }
        painter.setPen(QPen(QColor::fromRgba(W::line), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 28, 28);
    }
};

// Returns a panel without a parent, to be placed in a layout by the caller. `role` and `detail`
// are read during the call and not captured by the width callback, so they need not outlive it.
QWidget *roleDetail(const WRole &role, const WRoleDetail &detail, bool reversed)
{
    auto *panel = new DetailPanel;
    panel->setObjectName(u"roleDetail"_s);
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, panel);
    QVBoxLayout *column = nullptr;
    QWidget *texts = webColumn(0, &column, panel);
    // The role colour at a tenth of its opacity, so the eyebrow follows the role without a second
    // value in the data.
    QColor tint = QColor::fromRgba(role.color);
    tint.setAlphaF(0.10);
    column->addWidget(
        new Eyebrow(detail.subtitle, QColor::fromRgba(role.color), tint, false, texts),
        0,
        Qt::AlignLeft);
    column->addSpacing(14);
    QLabel *title = webText(role.title + u" Paneli"_s, 28, W::ink, texts, 800);
    title->setObjectName(u"roleDetailTitle"_s);
    column->addWidget(title);
    column->addSpacing(12);
    column->addWidget(webText(detail.description, 15.5, W::bodyGrey, texts));
    column->addSpacing(18);
    column->addWidget(featureGrid(detail.points, texts));
    column->addSpacing(22);
    column->addWidget(
        new FlowRow({routeButton(role.title + u" olarak gir"_s, u"/giris"_s, WBtnKind::primary, {}),
                     routeButton(u"Tüm özellikler"_s, u"/web/ozellikler"_s, WBtnKind::outline, {})},
                    10,
                    Qt::AlignLeft,
                    texts));
    column->addStretch(1);
    auto *picture
        = new PictureTile({role.emoji, role.color, role.color2, 0xF5FFFFFF, 20, true}, panel);
    row->addWidget(texts, 11);
    row->addWidget(picture, 10);
    // From 1024 up, texts and picture share the width 11 to 10. Below that the picture stands
    // above the texts, because the texts were added first and BottomToTop starts at the bottom.
    onWindowWidth(panel, [=](int w) {
        const bool wide = w >= 1024;
        title->setFont(W::display(W::clampFont(w, 22, 2.6, 32)));
        picture->setFixedPictureHeight(wide ? 340 : 220);
        picture->setEmojiSize(wide ? 140 : 96);
        row->setDirection(wide ? (reversed ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight)
                               : QBoxLayout::BottomToTop);
        row->setSpacing(wide ? 42 : 28);
        const int pad = wide ? 48 : 28;
        // The extra 28 makes up for the shadow strip of DetailPanel. On a wide window the content
        // starts 48 - 1 = 47 inside the card's top edge and ends 48 + 28 - 29 = 47 inside its
        // bottom edge; with a pad of 28 both are 27.
        row->setContentsMargins(pad, pad, pad, pad + 28);
        // The picture is given a fixed height, so it is centred beside the texts; the empty
        // alignment undoes this when stacked.
        row->setAlignment(picture, wide ? Qt::AlignVCenter : Qt::Alignment());
    });
    return panel;
}
} // namespace

WebsiteRollerView::WebsiteRollerView(QWidget *parent)
    : WebPageScaffold(WNav::roller, {}, {}, parent)
{
    setObjectName(u"websiteRollerView"_s);
    QList<QWidget *> sections;
    sections.append(new PageHero(
        {u"6 Rol · Tek Platform"_s,
         u"Herkesin"_s,
         u"kendi paneli"_s,
         u"Nuvela; danışman, öğrenci, veli, öğretmen, kurum ve admin için ayrı ayrı tasarlanmış "
         "6 farklı deneyim sunar. Her rolün kendi rengi, kendi ekranları."_s},
        {routeButton(u"Rolünüzü Seçin"_s, u"/giris"_s, WBtnKind::primary),
         routeButton(u"Ücretsiz Dene"_s, u"/giris"_s, WBtnKind::outline)}));

    QList<QWidget *> cards;
    // Every role card leads to the same route; the chosen role is not passed along.
    for (const WRole &role : WebSiteData::roles())
        cards.append(WebCards::role(role, [] { WebChrome::push(u"/giris"_s); }));
    sections.append(new SectionWrap(
        headed({u"Genel Bakış"_s,
                u"6 farklı rol,"_s,
                u"altı farklı deneyim"_s,
                {},
                u"Hangi rol olduğunuza göre platform sizi karşılayan ekranı uyarlar."_s},
               new RowsGrid(cards, {3, 2, 1}, 24)),
        {}));

    QVBoxLayout *panels = nullptr;
    QWidget *detailColumn = webColumn(0, &panels);
    // Counts the panels added, not the roles visited, so the sides keep alternating when a role
    // has no texts: if the second role were skipped, the third would take position 1 and be
    // mirrored.
    int position = 0;
    for (const WRole &role : WebSiteData::roles()) {
        const auto found = roleDetails().constFind(role.title);
        if (found == roleDetails().cend())
            continue;
        panels->addWidget(roleDetail(role, *found, position % 2 == 1));
        ++position;
    }
    sections.append(new SectionWrap(
        headed({u"Rol Detayları"_s,
                u"Her rolün"_s,
                u"öne çıkan modülleri"_s,
                {},
                u"Aşağıda her rolün günlük olarak kullandığı temel yetenekleri görebilirsiniz."_s},
               detailColumn,
               40),
        {.tinted = true}));

    const QString yes = u"✓"_s;
    const QString no = u"—"_s;
    // The matrix is written out by hand and reads no permission data, so it has to be edited when
    // access changes. Cells follow the header order: in the BEP row, `yes, no, yes, yes, yes, yes`
    // gives Öğrenci the dash and the other five roles the tick.
    sections.append(new SectionWrap(
        headed({u"Rol Karşılaştırması"_s,
                u"Hangi rol"_s,
                u"neyi görür?"_s,
                {},
                u"Erişim matrisi: hangi rolün hangi temel modüle erişebildiğinin özeti."_s},
               new CompareTable({u"Modül"_s,
                                 u"Danışman"_s,
                                 u"Öğrenci"_s,
                                 u"Veli"_s,
                                 u"Öğretmen"_s,
                                 u"Kurum"_s,
                                 u"Admin"_s},
                                {{u"Ders programı"_s, yes, yes, yes, yes, yes, yes},
                                 {u"BEP modülü"_s, yes, no, yes, yes, yes, yes},
                                 {u"Soru bankası"_s, yes, yes, no, yes, yes, yes},
                                 {u"Görüntülü görüşme"_s, yes, yes, yes, yes, yes, no},
                                 {u"Kurum yönetimi (40+ modül)"_s, no, no, no, no, yes, yes},
                                 {u"Mali işlem & tahsilat"_s, no, no, yes, no, yes, yes},
                                 {u"Sistem ayarları & loglar"_s, no, no, no, no, no, yes}}),
               40),
        {}));
    setSections(sections);
}
