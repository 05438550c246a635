/*
 * Builds the pricing page from a hero with the period switch, the plan cards, a comparison table
 * and a question list that ends in a call to action. A click on the switch first corrects its own
 * two segments, then reports the choice to WebsiteFiyatView::setYearly, which stores it, sets the
 * switch again and rebuilds the plan cards. Two static functions turn a plan and the chosen period
 * into the texts for its card, so a change of period means building the cards anew. The comparison
 * table is fixed text and does not follow the switch.
 */
#include "website_fiyat_view.h"

#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_sections.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// One segment of the period switch.
class Segment : public QAbstractButton
{
public:
    Segment(const QString &label, const QString &save, QWidget *parent)
        : QAbstractButton(parent)
        , m_save(save)
    {
        setText(label);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(label);
    }
    // Measures with the same fonts and paddings that paintEvent draws with, so a change in one has
    // to be made in the other. The label gets 22 pixels on either side, hence 44. A non-empty
    // m_save adds its text width plus 22: a gap of 6 before the small pill and 8 of padding at
    // both of its ends.
    QSize sizeHint() const override
    {
        QFontMetrics metrics(W::display(14, 700, 0));
        int width = metrics.horizontalAdvance(text()) + 44;
        if (!m_save.isEmpty())
            width += QFontMetrics(W::display(11, 800, 0)).horizontalAdvance(m_save) + 22;
        return {width, metrics.height() + 20};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        // An unchecked segment paints no background, so the white pill of PriceToggle shows
        // through behind its grey label.
        if (isChecked()) {
            QLinearGradient fill(box.topLeft(), box.bottomRight());
            fill.setStops(W::brandStops());
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        }
        painter.setFont(W::display(14, 700, 0));
        painter.setPen(isChecked() ? QColor(Qt::white) : QColor::fromRgba(W::bodyGrey));
        const int labelWidth = QFontMetrics(painter.font()).horizontalAdvance(text());
        painter.drawText(QRectF(22, 0, labelWidth + 2, box.height()), Qt::AlignVCenter, text());
        if (m_save.isEmpty())
            return;
        painter.setFont(W::display(11, 800, 0));
        const int saveWidth = QFontMetrics(painter.font()).horizontalAdvance(m_save) + 16;
        // With a label 50 wide and a saving text 60 wide, the pill starts at 22 + 50 + 6 = 78 and
        // is 76 wide, ending at 154. sizeHint gives 50 + 44 + 60 + 22 = 176, which leaves the same
        // 22 pixels on the right as on the left.
        const QRectF pill(22 + labelWidth + 6, (box.height() - 20) / 2, saveWidth, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(W::orange));
        painter.drawRoundedRect(pill, 10, 10);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, m_save);
    }

private:
    QString m_save;
};

// The white pill holding "Aylık" and "Yıllık".
class PriceToggle : public QWidget
{
public:
    // The callback is captured by value in both click handlers, because the parameter itself is
    // gone once the constructor returns.
    PriceToggle(bool yearly, std::function<void(bool)> changed)
    {
        setObjectName(u"priceToggle"_s);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(6, 6, 6, 6);
        row->setSpacing(6);
        m_monthly = new Segment(u"Aylık"_s, {}, this);
        m_yearly = new Segment(u"Yıllık"_s, u"%20 indirim"_s, this);
        row->addWidget(m_monthly);
        row->addWidget(m_yearly);
        setYearly(yearly);
        // A checkable button has already toggled itself when clicked arrives, so a click on the
        // selected segment would leave neither one checked. Setting both segments first restores
        // the pair, and only then is the page told.
        connect(m_monthly, &QAbstractButton::clicked, this, [this, changed] {
            setYearly(false);
            changed(false);
        });
        connect(m_yearly, &QAbstractButton::clicked, this, [this, changed] {
            setYearly(true);
            changed(true);
        });
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Keeps exactly one segment checked. setChecked does not emit clicked, so the page can call
    // this from inside the change callback without starting a loop.
    void setYearly(bool yearly)
    {
        m_monthly->setChecked(!yearly);
        m_yearly->setChecked(yearly);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(W::line), 1));
        painter.setBrush(Qt::white);
        // Half a pixel inwards on each side, so the 1 pixel outline lies fully inside the widget
        // instead of being cut at its edge.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    }

private:
    Segment *m_monthly;
    Segment *m_yearly;
};
} // namespace

// Looks the yearly price up by the monthly price text, so the key must match the plan's text
// exactly. ₺249 becomes ₺199, about 20 percent less, in line with the label on the switch. A price
// without an entry, such as ₺0, is returned unchanged.
QString WebsiteFiyatView::shownPrice(const WPlan &plan, bool yearly)
{
    static const QHash<QString, QString> yearlyPrices{{u"₺249"_s, u"₺199"_s}};
    return yearly ? yearlyPrices.value(plan.price, plan.price) : plan.price;
}

// A period containing "/ay" is replaced as a whole, not extended, so other words around it are
// dropped. A period without it is the same in both modes.
QString WebsiteFiyatView::shownPeriod(const WPlan &plan, bool yearly)
{
    if (plan.period.contains(u"/ay"_s))
        return yearly ? u"/ay (yıllık)"_s : u"/ay"_s;
    return plan.period;
}

WebsiteFiyatView::WebsiteFiyatView(QWidget *parent)
    : WebPageScaffold(WNav::fiyat, {}, {}, parent)
{
    setObjectName(u"websiteFiyatView"_s);
    QList<QWidget *> sections;
    // The initial false has to agree with the starting value of m_yearly, since the first
    // rebuildPlans reads the member and not the switch.
    m_toggle = new PriceToggle(false, [this](bool yearly) { setYearly(yearly); });
    sections.append(new PageHero(
        {u"Fiyatlandırma"_s,
         u"Her ihtiyaca uygun"_s,
         u"esnek paketler"_s,
         u"Bireysel öğrenciden büyük kurumlara kadar herkes için bir paket var. İstediğiniz "
         "zaman yükseltebilir, indirebilir veya iptal edebilirsiniz."_s},
        {m_toggle}));

    // webColumn fills m_plans with the column's layout, so this has to come before rebuildPlans,
    // which empties and refills that layout.
    QWidget *plans = webColumn(0, &m_plans);
    sections.append(new SectionWrap(plans, {.top = 40}));
    rebuildPlans();

    const QString yes = u"✓"_s;
    const QString no = u"—"_s;
    // Each row has four cells in the order of the table's four headings: the feature, then the
    // three packages.
    const QList<QStringList> table{
        {u"Aylık fiyat"_s, u"₺0"_s, u"₺249"_s, u"Özel teklif"_s},
        {u"Aktif öğrenci sayısı"_s, u"1"_s, u"Sınırsız"_s, u"Sınırsız"_s},
        {u"Ders programı & alarm"_s, yes, yes, yes},
        {u"YÖKATLAS & puan hesabı"_s, yes, yes, yes},
        {u"Deneme analizi"_s, yes, yes, yes},
        {u"DUDI içerikleri"_s, yes, yes, yes},
        {u"BEP modülü"_s, no, yes, yes},
        {u"Soru bankası yayınlama"_s, no, yes, yes},
        {u"Online görüşme (Jitsi)"_s, no, yes, yes},
        {u"PDF rapor & yazdırma"_s, no, yes, yes},
        {u"40+ kurum modülü"_s, no, no, yes},
        {u"Kurum AI raporlama"_s, no, no, yes},
        {u"Özel kurulum & eğitim"_s, no, no, yes},
        {u"SLA & 7/24 destek"_s, no, no, yes},
        {u"Kişisel danışman"_s, no, no, yes},
    };
    sections.append(new SectionWrap(
        headed({u"Detaylı Karşılaştırma"_s,
                u"Tüm özellikler"_s,
                u"tek tabloda"_s,
                {},
                u"Aşağıdaki tablo paketler arasındaki temel farkları gösterir."_s},
               new CompareTable(
                   {u"Özellik"_s, u"Öğrenci"_s, u"Danışman / Öğretmen"_s, u"Kurum"_s}, table, 2),
               40),
        {.tinted = true}));

    const std::pair<QString, QString> questions[] = {
        {u"Ücretsiz pakette gerçekten kart bilgisi gerekmiyor mu?"_s,
         u"Hayır. Öğrenci paketi tamamen ücretsizdir, kredi kartı girmenize gerek yoktur. Yıllık "
         "plana geçmediğiniz sürece hiçbir ücret çekilmez."_s},
        {u"Aboneliğimi istediğim zaman iptal edebilir miyim?"_s,
         u"Evet. “Aboneliklerim” ekranından tek tıkla iptal edebilirsiniz. Yıllık planda kalan ay "
         "sayısı orantılı iade edilir."_s},
        {u"Hangi ödeme yöntemleri destekleniyor?"_s,
         u"Kredi/banka kartı, sanal POS taksiti, havale/EFT ve kurumlar için fatura karşılığı "
         "ödeme alıyoruz."_s},
        {u"Kurum paketinin fiyatı neye göre belirlenir?"_s,
         u"Kurum büyüklüğü (öğrenci sayısı), aktif modüller ve özelleştirme talepleri dikkate "
         "alınarak özel teklif hazırlanır."_s},
        {u"Ücretsiz deneme süresince hangi özellikler açık?"_s,
         u"Danışman / öğretmen paketinin tüm özelliklerine 14 gün boyunca tam erişim sağlanır."_s},
        {u"Eğitim kurumum için özel indirim var mı?"_s,
         u"Devlet okulu, özel okul ve dershaneler için yıllık planlarda %15’e varan kurumsal "
         "indirim uygulanır. Detay için bizimle iletişime geçin."_s},
    };
    QVBoxLayout *faq = nullptr;
    QWidget *faqColumn = webColumn(12, &faq);
    bool first = true;
    for (const auto &[question, answer] : questions) {
        faq->addWidget(new WebFaqTile(question, answer, first, faqColumn));
        first = false;
    }
    faq->addSpacing(36);
    faq->addWidget(new PriceCtaBand(
        u"Hâlâ kararsız mısınız?"_s,
        u"14 günlük ücretsiz deneme ile tüm özellikleri risk almadan kullanın. Kredi kartı "
        "gerekmez."_s,
        {routeButton(u"Ücretsiz Dene"_s, u"/giris"_s, WBtnKind::outline),
         routeButton(u"Bize Sor"_s, u"/anasayfa"_s, WBtnKind::dark)},
        faqColumn));
    sections.append(new SectionWrap(
        headed({u"Sıkça Sorulan Sorular"_s, u"Fiyatlandırma hakkında"_s, u"bilmeniz gerekenler"_s},
               faqColumn,
               40),
        {.maxWidth = 880}));
    setSections(sections);
}

void WebsiteFiyatView::setYearly(bool yearly)
{
    m_yearly = yearly;
    // The member is a plain QWidget pointer because PriceToggle is local to this source file. The
    // cast holds as long as the constructor puts nothing else in m_toggle.
    static_cast<PriceToggle *>(m_toggle)->setYearly(yearly);
    rebuildPlans();
}

void WebsiteFiyatView::rebuildPlans()
{
    // Deleting a layout item does not delete its widget, so both are deleted, the widget first
    // while the item can still name it. The click that leads here comes from the switch in the
    // hero, not from one of the cards being destroyed.
    while (QLayoutItem *item = m_plans->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QList<QWidget *> cards;
    for (const WPlan &plan : WebSiteData::plans())
        cards.append(WebCards::plan(plan, shownPrice(plan, m_yearly), shownPeriod(plan, m_yearly)));
    auto *grid = new RowsGrid(cards, {3, 3, 1}, 24);
    grid->setObjectName(u"planGrid"_s);
    m_plans->addWidget(grid);
}
