/*
 * Builds the product page from a hero, a grid of module cards, a run of capability rows and a
 * feature-by-package table followed by a call-to-action band. The constructor collects the
 * sections in a list and hands it to setSections as its last step, so the append order is the
 * order the scaffold receives. The wording of the capability rows lives in a static table, and
 * FeatDeep turns one entry into a widget that rearranges itself when the window width changes.
 */
#include "website_ozellikler_view.h"

#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_sections.h"

#include <QBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
// Entries fill FeatDeep::Texts by position, so a new field has to be added at the same place in
// each row. The list is built on the first call and kept, which lets callers hold references into
// it. The page mirrors the entries at odd indexes, so inserting a row flips the layout of those
// after it.
const QList<FeatDeep::Texts> &deepRows()
{
    // The colours are 0xAARRGGBB values; the leading FF makes them opaque, and without it the
    // alpha would be 0.
    static const QList<FeatDeep::Texts> rows{
        {u"AKADEMİK"_s,
         u"Veriye dayalı çalışma deneyimi"_s,
         u"Öğrencinin çözdüğü her soru, yaptığı her deneme ve harcadığı her dakika anlam kazansın. "
         "Nuvela, akademik veriyi danışmanın aksiyon alabileceği bir paneli kurar."_s,
         {u"Konu bazlı doğruluk ve net analizi"_s,
          u"Zayıf alan tespiti ve otomatik öneri"_s,
          u"Sıralama tahmin algoritması"_s,
          u"TYT-AYT-YDT puan hesaplama"_s},
         u"📊"_s,
         0xFFE6F2FB,
         0xFF005DA9},
        {u"BEP & RAPORLAMA"_s,
         u"Bireysel Eğitim Planı’nda zaman kazanın"_s,
         u"Hazır şablon kütüphanesinden seçin, hedefleri ihtiyaca göre uyarlayın. Dönem sonu BEP "
         "raporu tek tıkla PDF olarak hazır."_s,
         {u"120+ hazır şablon"_s,
          u"Sınıf düzeyine göre otomatik öneri"_s,
          u"Hedef takip ve ilerleme grafiği"_s,
          u"PDF dışa aktarma & dijital imza alanı"_s},
         u"📝"_s,
         0xFFFDECEE,
         0xFFEA4335},
        {u"İLETİŞİM"_s,
         u"Mesajlaşma ve görüntülü görüşme — tek pencerede"_s,
         u"Reklamsız ve sınırsız süreli Jitsi altyapısı ile öğrencileriniz ve velilerle birebir "
         "veya grup halinde görüşme yapın. Anlık sohbet, dosya paylaşımı ve okundu bilgisi "
         "dahil."_s,
         {u"Jitsi Meet — reklamsız RTC"_s,
          u"Dosya, görsel ve sesli mesaj"_s,
          u"Grup sohbetleri ve duyurular"_s,
          u"Veli-danışman-öğrenci üçgeni"_s},
         u"💬"_s,
         0xFFE8F8FC,
         0xFF00AEEF},
        {u"YAPAY ZEKÂ"_s,
         u"Nuvela AI ile akıllı önerilere ulaşın"_s,
         u"Çalışma planı önerisi, deneme yorumlama, BEP hedefi üretme ve PDF raporlarını "
         "özetleme gibi alanlarda yapay zekâ destekçiniz olsun."_s,
         {u"Otomatik çalışma planı"_s,
          u"Deneme yorumlama ve eylem önerisi"_s,
          u"BEP hedef üretici"_s,
          u"Kurum raporlarında AI özet"_s},
         u"🤖"_s,
         0xFFF2EBFA,
         0xFF7B61FF},
    };
    return rows;
}

// A 20-pixel brand-gradient disc with a white check.
QLabel *checkDisc()
{
    // A radius of 10 is half of the fixed 20-pixel side, which makes the label round, so size and
    // radius have to change together.
    auto *disc = new QLabel(u"✓"_s);
    disc->setFixedSize(20, 20);
    disc->setAlignment(Qt::AlignCenter);
    disc->setFont(W::display(12, 800, 0));
    disc->setStyleSheet(u"color: white; border-radius: 10px; background: "
                        "qlineargradient(x1:0,y1:0,x2:1,y2:1, stop:0 #005DA9, stop:1 #30A9E0);"_s);
    return disc;
}
} // namespace

// The widgets are created once; the width callback at the end changes just fonts, sizes and layout
// settings. `action` must not be null, and it becomes a child of the text column, so one button
// cannot serve two rows.
FeatDeep::FeatDeep(const Texts &texts, bool reversed, QWidget *action, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"featDeep"_s);
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, this);
    QVBoxLayout *column = nullptr;
    QWidget *textColumn = webColumn(0, &column, this);
    column->addWidget(new Eyebrow(texts.label, false, textColumn), 0, Qt::AlignLeft);
    column->addSpacing(14);
    QLabel *title = webText(texts.title, 30, W::ink, textColumn, 800);
    column->addWidget(title);
    column->addSpacing(14);
    QLabel *body = webText(texts.body, 16, W::bodyGrey, textColumn);
    column->addWidget(body);
    column->addSpacing(18);
    for (const QString &point : texts.points) {
        column->addWidget(WebCards::bullet(checkDisc(), webText(point, 14.5, W::ink), 10));
        // The gap follows the last point too, so the action sits 10 + 4 = 14 below it, matching
        // the gaps around the title.
        column->addSpacing(10);
    }
    column->addSpacing(4);
    action->setParent(textColumn);
    column->addWidget(action, 0, Qt::AlignLeft);
    column->addStretch(1);
    auto *picture = new PictureTile({texts.emoji, texts.tint, texts.tint, texts.color}, this);
    row->addWidget(textColumn, 1);
    row->addWidget(picture, 1);
    // m_sideBySide stays false until this callback first runs, so isSideBySide() reflects the last
    // width delivered: stacked at 1023, side by side at 1024.
    onWindowWidth(this, [=, this](int w) {
        m_sideBySide = w >= 1024;
        title->setFont(W::display(W::clampFont(w, 24, 3, 36)));
        picture->setAspect(m_sideBySide ? 1.18 : 1.9);
        picture->setEmojiSize(m_sideBySide ? 130 : 72);
        // The text column was added first, so BottomToTop puts it at the bottom with the picture
        // above. RightToLeft moves the text to the right; `reversed` has no effect on the stacked
        // form.
        row->setDirection(m_sideBySide
                              ? (reversed ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight)
                              : QBoxLayout::BottomToTop);
        row->setSpacing(m_sideBySide ? 48 : 24);
        const int pad = m_sideBySide ? 28 : 24;
        row->setContentsMargins(0, pad, 0, pad);
        // Side by side, the text keeps its own height and is centred against the picture. The
        // empty alignment clears this when the window narrows, so that the column fills its cell
        // again.
        row->setAlignment(textColumn, m_sideBySide ? Qt::AlignVCenter : Qt::Alignment());
    });
}

WebsiteOzelliklerView::WebsiteOzelliklerView(QWidget *parent)
    : WebPageScaffold(WNav::ozellikler, {}, {}, parent)
{
    setObjectName(u"websiteOzelliklerView"_s);
    QList<QWidget *> sections;
    sections.append(new PageHero(
        {u"Özellikler"_s,
         u"İhtiyaç duyduğunuz her şey"_s,
         u"tek çatı altında"_s,
         u"Nuvela; ders programından soru bankasına, BEP’ten kurum yönetimine kadar 12+ ana "
         "modülü tek platformda toplar. İşte ürünün kalbi."_s},
        {routeButton(u"14 Gün Ücretsiz Dene"_s, u"/giris"_s, WBtnKind::primary),
         routeButton(u"Paketleri Karşılaştır"_s, u"/web/fiyat"_s, WBtnKind::outline)}));

    QList<QWidget *> modules;
    // The cards follow the feature list, while the 12 in the heading is plain text, so a change in
    // the list's length needs the heading edited by hand.
    for (const WFeature &feature : WebSiteData::features())
        modules.append(WebCards::feature(feature));
    sections.append(new SectionWrap(
        headed({u"12 Ana Modül"_s,
                u"Tüm"_s,
                u"temel özellikler"_s,
                u"hazır"_s,
                u"Aşağıdaki modüller, paket ayrımı olmaksızın platformun temelini oluşturur."_s},
               new RowsGrid(modules, {4, 2, 1}, 22)),
        {}));

    QVBoxLayout *rows = nullptr;
    QWidget *deep = webColumn(0, &rows);
    // A line goes before each row but the first, so four entries get three lines. Entries 1 and 3
    // are mirrored, which makes the pictures alternate right, left, right, left on a wide window.
    for (int i = 0; i < deepRows().size(); ++i) {
        if (i > 0) {
            auto *line = new QWidget(deep);
            line->setFixedHeight(1);
            line->setStyleSheet(u"background: #F2EEEE;"_s);
            rows->addWidget(line);
        }
        rows->addWidget(new FeatDeep(deepRows()[i],
                                     i % 2 == 1,
                                     routeButton(u"Modül rehberini incele"_s,
                                                 u"/web/kullanim-kilavuzu"_s,
                                                 WBtnKind::outline,
                                                 {.small = true},
                                                 u"→"_s),
                                     deep));
    }
    sections.append(new SectionWrap(
        headed({u"Derinlemesine Bakış"_s,
                u"Öne çıkan"_s,
                u"dört yetenek"_s,
                {},
                u"Nuvela’yı diğer eğitim danışmanlığı çözümlerinden ayıran, her gün kullanılan "
                "modüller."_s},
               deep,
               24),
        {.tinted = true}));

    const QString yes = u"✓"_s;
    const QString no = u"—"_s;
    // Cells match the header by position: the feature name, then Öğrenci, Danışman / Öğretmen and
    // Kurum. `no, yes, yes` for the question bank therefore gives the student package the dash and
    // the other two the tick.
    const QList<QStringList> table{
        {u"Ders programı & alarm"_s, yes, yes, yes},
        {u"YÖKATLAS & puan hesabı"_s, yes, yes, yes},
        {u"Deneme analizi"_s, yes, yes, yes},
        {u"Öğrenci portföyü yönetimi"_s, no, yes, yes},
        {u"Soru bankası (yayınlama)"_s, no, yes, yes},
        {u"BEP — Bireysel Eğitim Planı"_s, no, yes, yes},
        {u"Görüntülü görüşme (Jitsi)"_s, no, yes, yes},
        {u"PDF rapor & yazdırma"_s, no, yes, yes},
        {u"40+ kurum modülü"_s, no, no, yes},
        {u"Kurum AI raporlama"_s, no, no, yes},
        {u"SLA & 7/24 destek"_s, no, no, yes},
    };
    QVBoxLayout *packages = nullptr;
    QWidget *packageBlock = webColumn(0, &packages);
    packages->addWidget(
        new CompareTable({u"Özellik"_s, u"Öğrenci"_s, u"Danışman / Öğretmen"_s, u"Kurum"_s},
                         table,
                         2,
                         packageBlock));
    packages->addSpacing(48);
    packages->addWidget(new PriceCtaBand(
        u"Hepsini deneyimleyin"_s,
        u"14 günlük tam erişimli deneme hesabı ile bütün özellikleri kredi kartı gerekmeden "
        "kullanın."_s,
        {routeButton(u"Ücretsiz Dene"_s, u"/giris"_s, WBtnKind::outline),
         routeButton(u"Paketleri Gör"_s, u"/web/fiyat"_s, WBtnKind::dark)},
        packageBlock));
    sections.append(new SectionWrap(
        headed({u"Pakete Göre Özellikler"_s,
                u"Hangi özellik"_s,
                u"hangi pakette?"_s,
                {},
                u"Aşağıdaki tablo, üç paket arasında öne çıkan özellik karşılaştırmasını "
                "gösterir."_s},
               packageBlock,
               40),
        {}));
    setSections(sections);
}
