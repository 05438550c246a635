/*
 * Shows the questions page with live filtering: a search field and category chips on top, matching
 * questions grouped into cards below, and a contact band at the end. Both inputs lead to
 * rebuild(), which reads the stored query and category, sets the chips and replaces the contents
 * of m_result. The texts are static tables joined by category id, and matches() decides whether a
 * question fits the query. The constructor has to create the chips and m_result before its first
 * rebuild(), which uses both.
 */
#include "website_sss_view.h"

#include "core/operator_contact.h"
#include "sayfalar/web_site/web_cards.h"
#include "sayfalar/web_site/web_sections.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// A category chip: brand gradient while chosen, white with a border otherwise.
class CatChip : public QAbstractButton
{
public:
    // The chip is checkable but in no button group: a click toggles it first and then leads to
    // rebuild(), which sets the state of each chip from the chosen category. That releases the
    // previous chip and keeps the chosen one checked when it is clicked again.
    CatChip(const QString &label, QWidget *parent = nullptr)
        : QAbstractButton(parent)
    {
        setText(label);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setObjectName(u"sssChip"_s);
    }
    QSize sizeHint() const override
    {
        // Measures with the font that paintEvent() draws with, so the label fits. It gets 36 / 2 =
        // 18 pixels at each side and 9 above and below.
        const QFontMetrics metrics(font14());
        return {metrics.horizontalAdvance(text()) + 36, metrics.height() + 18};
    }

protected:
    static QFont font14()
    {
        QFont font = W::body(14);
        font.setWeight(QFont::DemiBold);
        return font;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the 1-pixel border on pixel centres, so it is drawn sharp and
        // inside the widget. A corner radius of half the height gives round ends.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (isChecked()) {
            QLinearGradient fill(box.topLeft(), box.bottomRight());
            fill.setStops(W::brandStops());
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
        } else {
            painter.setPen(QPen(QColor::fromRgba(W::line), 1));
            painter.setBrush(Qt::white);
        }
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.setFont(font14());
        painter.setPen(isChecked() ? QColor(Qt::white) : QColor::fromRgba(W::bodyGrey));
        painter.drawText(box, Qt::AlignCenter, text());
    }
};

// Builds one result card without a parent. `pairs` holds the questions that already passed the
// filter; rebuild() skips empty lists, which would give a card with a heading and nothing below
// it.
QWidget *group(const WebsiteSssView::Category &category, const QList<WFaq> &pairs, bool searching)
{
    auto *card = new WebCard({.radius = 20, .lift = 0, .shadowAtRest = true, .padding = 20});
    card->setObjectName(u"sssGroup"_s);
    card->setProperty("category", category.id);
    auto *tile = new EmojiTile(category.emoji, 46, category.background, card);
    QVBoxLayout *names = nullptr;
    QWidget *head = webColumn(2, &names);
    QLabel *title = webText(category.title, 17, W::ink, head, 800);
    names->addWidget(title);
    names->addWidget(webText(category.subtitle, 13, W::mutedGrey, head));
    QWidget *headRow = WebCards::bullet(tile, head, 14);
    // Relies on the row from WebCards::bullet having a layout that holds the tile directly;
    // setAlignment() has no effect on a widget nested deeper.
    headRow->layout()->setAlignment(tile, Qt::AlignVCenter);
    card->column()->addWidget(headRow);
    auto *line = new QWidget(card);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: #ECE7E7;"_s);
    card->column()->addWidget(line);
    // The flag passed to the tile is true for the first question, and for each one while a search
    // is on. Four questions give true, false, false, false without a query and true four times
    // with one.
    for (int i = 0; i < pairs.size(); ++i)
        card->column()->addWidget(
            new WebFaqTile(pairs[i].question, pairs[i].answer, searching || i == 0, card));
    card->column()->addStretch(1);
    return card;
}
} // namespace

// The order here is the order of the chips and of the result cards. An id must also be a key in
// questions(), or the category gets a chip but no card. `all` is taken by the chip that turns the
// category filter off and cannot serve as an id.
const QList<WebsiteSssView::Category> &WebsiteSssView::categories()
{
    static const QList<Category> list{
        {u"genel"_s,
         u"🧭"_s,
         u"Genel"_s,
         u"Ürün ve hizmet hakkında temel bilgiler"_s,
         0xFFE6F2FB,
         0xFF005DA9},
        {u"hesap"_s,
         u"🔐"_s,
         u"Hesap & Üyelik"_s,
         u"Kayıt olma, şifre, rol değişiklikleri"_s,
         0xFFFFF2E5,
         0xFFF58220},
        {u"fiyat"_s,
         u"💳"_s,
         u"Fiyatlandırma"_s,
         u"Paketler, ödeme ve iade kuralları"_s,
         0xFFEAF6EE,
         0xFF34A853},
        {u"ozellik"_s,
         u"🧩"_s,
         u"Özellikler"_s,
         u"Modüller, entegrasyonlar, yapay zekâ"_s,
         0xFFF2EBFA,
         0xFF7B61FF},
        {u"guvenlik"_s,
         u"🛡️"_s,
         u"Güvenlik & KVKK"_s,
         u"Veri saklama, izinler, gizlilik"_s,
         0xFFFDECEE,
         0xFFEA4335},
        {u"kurum"_s,
         u"🏛️"_s,
         u"Kurum Kullanımı"_s,
         u"Okul/dershane için kurum modülü"_s,
         0xFFFFF7DB,
         0xFFC99700},
    };
    return list;
}

// The table is built on first use and not changed afterwards, so the returned reference stays
// valid. Questions appear in the order of these lists; the order of the categories comes from
// categories(), not from the hash.
const QList<WFaq> &WebsiteSssView::questions(const QString &category)
{
    static const QHash<QString, QList<WFaq>> all{
        {u"genel"_s,
         {{u"Nuvela tam olarak ne işe yarar?"_s,
           u"Nuvela; danışman, öğrenci, veli, öğretmen, kurum ve admin için tek çatı altında "
           "çalışan bir eğitim danışmanlığı platformudur. Ders programı, BEP, soru bankası, "
           "YÖKATLAS, deneme analizi, mesajlaşma ve kurum yönetimi gibi modülleri içerir."_s},
          {u"Hangi cihazlarda kullanılabilir?"_s,
           u"iOS, Android, Windows, macOS ve modern web tarayıcılarda tek hesabınızla giriş "
           "yapabilirsiniz. Tüm veriler cihazlar arasında gerçek zamanlı senkronize olur."_s},
          {u"Türkçe dışında dil desteği var mı?"_s,
           u"Şu an arayüz tamamen Türkçedir. 2026 ikinci çeyrekte İngilizce dil paketinin yayına "
           "alınması planlanmaktadır."_s},
          {u"Demo hesabı ile deneyebilir miyim?"_s,
           u"Evet. Ücretsiz Dene butonuyla 14 günlük tam erişimli deneme hesabı "
           "oluşturabilirsiniz; kredi kartı gerekmez."_s}}},
        {u"hesap"_s,
         {{u"Nasıl üye olurum?"_s,
           u"Ana sayfada “Ücretsiz Dene” veya “Giriş Yap → Yeni Hesap” adımını izleyerek e-posta "
           "ile kayıt olabilir, Google/Apple hesabınızla da giriş yapabilirsiniz."_s},
          {u"Şifremi unuttum, ne yapmalıyım?"_s,
           u"Giriş ekranında “Şifremi Unuttum” bağlantısına tıklayın. E-posta adresinize "
           "gönderilen sıfırlama bağlantısı ile yeni şifre belirleyebilirsiniz."_s},
          {u"Rolümü sonradan değiştirebilir miyim?"_s,
           u"Evet, profil ayarlarından öğrencilikten danışmanlığa veya tam tersi geçiş "
           "yapabilirsiniz. Bazı geçişlerde kurum yöneticisinin onayı gerekir."_s},
          {u"İki faktörlü kimlik doğrulama var mı?"_s,
           u"Evet. Profil → Güvenlik bölümünden TOTP uygulaması (Google Authenticator, Authy) ile "
           "2FA aktif edilebilir."_s}}},
        {u"fiyat"_s,
         {{u"Öğrenci paketi gerçekten ücretsiz mi?"_s,
           u"Evet. Bireysel öğrenciler için temel paket tamamen ücretsizdir; ders programı, soru "
           "takibi, YÖKATLAS, DUDI ve deneme analizi dahildir."_s},
          {u"Ödeme yöntemleri nelerdir?"_s,
           u"Kredi kartı, banka kartı, havale/EFT ve sanal POS üzerinden taksitli ödeme "
           "alabiliyoruz. Kurum hesapları için fatura karşılığı havale de mümkündür."_s},
          {u"İade politikası nasıl işliyor?"_s,
           u"İlk 14 gün içinde, hizmet hiç kullanılmamışsa tam iade yapılır. Daha sonra orantılı "
           "iade kuralları için Kullanım Şartları’nı inceleyebilirsiniz."_s},
          {u"Aylık planı yıllıka çevirebilir miyim?"_s,
           u"Evet, “Aboneliklerim” ekranından dilediğiniz an plan değişikliği yapabilirsiniz. "
           "Yıllık plana geçişte %20 indirim otomatik uygulanır."_s}}},
        {u"ozellik"_s,
         {{u"BEP (Bireysel Eğitim Planı) hazır şablon içeriyor mu?"_s,
           u"Evet. Sınıf düzeyi ve ihtiyaca göre hazır BEP şablonları, hedef takibi ve dönem sonu "
           "PDF raporu içerir."_s},
          {u"Online görüşmeyi hangi altyapı sağlıyor?"_s,
           u"Open-source Jitsi Meet altyapısı kullanılır; tarayıcı veya uygulama içinde "
           "reklamsız, sınırsız süreli görüşme yapılabilir."_s},
          {u"YÖKATLAS verileri ne sıklıkla güncelleniyor?"_s,
           u"YÖK tarafından yayınlanan en güncel veriler, kontenjan değişiklikleri sonrası 48 saat "
           "içinde sisteme yansır."_s},
          {u"Nuvela AI hangi konularda yardımcı olur?"_s,
           u"Çalışma planı önerisi, deneme analizi yorumu, zayıf alan tespiti, BEP hedefi üretimi "
           "ve PDF rapor özetleme gibi alanlarda yardımcı olur."_s}}},
        {u"guvenlik"_s,
         {{u"Verilerim güvende mi?"_s,
           u"Tüm veriler KVKK uyumlu şekilde Türkiye lokasyonundaki sunucularda saklanır. Trafik "
           "TLS 1.3 ile şifrelenir; şifreler tek yönlü bcrypt hash ile saklanır."_s},
          {u"Verilerimi dilediğim zaman silebilir miyim?"_s,
           u"Evet. Profil → Hesap → Hesabımı Sil seçeneği ile veya destek hattımız üzerinden "
           "silme talebinde bulunabilirsiniz. İşlem 30 gün içinde tamamlanır."_s},
          {u"Çocuğumun verileri reklamla paylaşılır mı?"_s,
           u"Hayır. Çocuk kullanıcıların verileri pazarlama amacıyla işlenmez veya üçüncü "
           "taraflarla paylaşılmaz."_s},
          {u"KVKK aydınlatma metnine nereden ulaşabilirim?"_s,
           u"Ayrıntılar için KVKK Aydınlatma Metni sayfamızı inceleyebilirsiniz."_s}}},
        {u"kurum"_s,
         {{u"Kurum modülünde kaç farklı sayfa var?"_s,
           u"Akademik, mali, lojistik, iletişim ve operasyon kategorilerinde 40'tan fazla hazır "
           "modül vardır. Talebe göre özel modül de geliştirilebilir."_s},
          {u"Kaç öğrenci/personel ekleyebilirim?"_s,
           u"Kurum paketinde kullanıcı sınırı yoktur. Lisans, kurum büyüklüğüne göre "
           "özelleştirilir."_s},
          {u"Mevcut sistemden veri aktarımı yapılır mı?"_s,
           u"Evet. CSV, Excel veya API üzerinden öğrenci, ders, sınav ve mali verilerin geçişi "
           "tarafımızca ücretsiz yapılır."_s},
          {u"Eğitim ve destek hizmeti veriyor musunuz?"_s,
           u"Evet. Kurum paketinde kurulum eğitimi, kullanıcı eğitimi (çevrim içi/yüz yüze) ve "
           "7/24 önceliklendirilmiş destek hattı dahildir."_s}}},
    };
    // Static because the function returns a reference: a local empty list would be gone by the
    // time the caller reads it. An unknown id therefore behaves like a category without questions.
    static const QList<WFaq> none;
    const auto found = all.constFind(category);
    return found == all.cend() ? none : *found;
}

// Query and texts are both lowercased, so “ BEP ” becomes “bep” and finds the question about BEP
// templates. A query of spaces is empty after trimming and matches everything, which is how the
// unfiltered page comes about.
bool WebsiteSssView::matches(const QString &query, const WFaq &faq)
{
    const QString needle = query.trimmed().toLower();
    return needle.isEmpty() || faq.question.toLower().contains(needle)
           || stripHtml(faq.answer).toLower().contains(needle);
}

WebsiteSssView::WebsiteSssView(QWidget *parent)
    : WebPageScaffold(WNav::sss, {}, {}, parent)
{
    setObjectName(u"websiteSssView"_s);
    QList<QWidget *> sections;
    sections.append(new PageHero(
        {u"Yardım Merkezi"_s,
         u"Sıkça Sorulan"_s,
         u"Sorular"_s,
         u"Üyelik, paketler, modüller ve güvenlik hakkında en sık merak edilenleri tek sayfada "
         "topladık. Aradığınızı bulamazsanız ekibimiz yardımcı olmaktan mutluluk duyar."_s},
        {}));

    QVBoxLayout *column = nullptr;
    QWidget *body = webColumn(0, &column);
    auto *bar = new QWidget(body);
    bar->setObjectName(u"sssSearch"_s);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(u"#sssSearch { background: white; border: 1px solid #ECE7E7; "
                       "border-radius: 26px; }"_s);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(18, 6, 6, 6);
    barRow->addWidget(webText(u"🔍"_s, 16, W::mutedGrey, bar));
    m_search = new QLineEdit(bar);
    m_search->setObjectName(u"sssQuery"_s);
    m_search->setPlaceholderText(u"Sorunuzu yazın… (örn. ‘BEP nasıl hazırlanır?’)"_s);
    m_search->setFrame(false);
    m_search->setStyleSheet(u"background: transparent; color: #2E2F2F; font-size: 15px;"_s);
    barRow->addWidget(m_search, 1);
    // The results already follow the field through textChanged, so the click handler has nothing
    // to do.
    barRow->addWidget(new WebButton(
        u"Ara"_s, [] {}, WBtnKind::primary, {.small = true}, {}, bar));
    column->addWidget(centeredRow(bar, 640, body));
    connect(
        m_search, &QLineEdit::textChanged, this, [this](const QString &text) { setQuery(text); });
    column->addSpacing(36);
    m_chips.append(new CatChip(u"📌 Tümü"_s));
    m_chips.last()->setProperty("category", u"all"_s);
    for (const Category &category : categories()) {
        m_chips.append(new CatChip(category.emoji + u" "_s + category.title));
        m_chips.last()->setProperty("category", category.id);
    }
    // The id travels as a dynamic property and is read at click time. The cast holds because
    // m_chips is filled with CatChip objects here; as_const keeps the loop from detaching the
    // list.
    for (QWidget *chip : std::as_const(m_chips))
        connect(static_cast<QAbstractButton *>(chip),
                &QAbstractButton::clicked,
                this,
                [this, chip] { setCategory(chip->property("category").toString()); });
    column->addWidget(new FlowRow(m_chips, 10, Qt::AlignHCenter, body));
    column->addSpacing(42);
    // m_result may hold nothing but results, since rebuild() deletes whatever is in it. Fixed
    // parts belong in `column`.
    QWidget *result = webColumn(0, &m_result, body);
    column->addWidget(result);
    column->addSpacing(72);

    // The contact is fetched inside the handler, at each click, so the link is not fixed when the
    // page is built.
    auto *band = new PriceCtaBand(
        u"Aradığınızı bulamadınız mı?"_s,
        u"Destek ekibimiz hafta içi 09:00–18:00 saatleri arasında size yardımcı olmaktan "
        "mutluluk duyar."_s,
        {routeButton(u"Bize Yazın"_s, u"/anasayfa"_s, WBtnKind::outline),
         new WebButton(u"WhatsApp ile Ulaş"_s,
                       [] { WebChrome::footLaunch(OperatorContact::fromSettings().chatLink()); },
                       WBtnKind::dark,
                       {.big = true})},
        body,
        true);
    column->addWidget(centeredRow(band, 760, body));
    sections.append(new SectionWrap(body, {.top = 44}));
    setSections(sections);
    // Fills m_result for the first time; until this call there are no question cards and no chip
    // is checked.
    rebuild();
}

// Serves both the field's signal and calls from code. While the user types, the texts are already
// equal, and skipping setText() keeps the cursor in place, because setText() moves it to the end.
// With a new text from code, setText() emits textChanged and enters this method again; the nested
// call finds the texts equal, so it goes no deeper.
void WebsiteSssView::setQuery(const QString &query)
{
    if (m_search->text() != query)
        m_search->setText(query);
    m_query = query;
    rebuild();
}

// The query is kept, so the two filters combine: `fiyat` with “taksit” leaves the one question on
// payment methods. The id is not checked; an unknown one leaves no chip checked and shows the
// no-result text.
void WebsiteSssView::setCategory(const QString &id)
{
    m_cat = id;
    rebuild();
}

void WebsiteSssView::rebuild()
{
    // setChecked() does not emit clicked, so this does not lead back into setCategory().
    for (QWidget *chip : std::as_const(m_chips))
        static_cast<QAbstractButton *>(chip)->setChecked(chip->property("category") == m_cat);
    // takeAt() returns null once the layout is empty, which ends the loop. It hands over the
    // layout item alone, so the widget has to be deleted as well, and first, because it is reached
    // through the item. The search field and the chips sit outside m_result, so the sender of the
    // signal being handled survives.
    while (QLayoutItem *item = m_result->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Trimmed as in matches(): a query of spaces gives the full list, so it must not count as a
    // search for the tile flags in group().
    const bool searching = !m_query.trimmed().isEmpty();
    QList<QWidget *> groups;
    for (const Category &category : categories()) {
        if (m_cat != u"all"_s && m_cat != category.id)
            continue;
        QList<WFaq> pairs;
        for (const WFaq &faq : questions(category.id)) {
            if (matches(m_query, faq))
                pairs.append(faq);
        }
        if (!pairs.isEmpty())
            groups.append(group(category, pairs, searching));
    }
    // No category had a match. Returning here leaves the message as the sole item in m_result,
    // with no empty grid below it.
    if (groups.isEmpty()) {
        QLabel *empty = webText(u"Aramanızla eşleşen soru bulunamadı."_s, 16, W::mutedGrey);
        empty->setObjectName(u"sssEmpty"_s);
        empty->setAlignment(Qt::AlignHCenter);
        empty->setContentsMargins(0, 40, 0, 40);
        m_result->addWidget(empty);
        return;
    }
    m_result->addWidget(new RowsGrid(groups, {2, 1, 1}, 18));
}
