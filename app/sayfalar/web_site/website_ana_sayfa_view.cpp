#include "website_ana_sayfa_view.h"

#include "web_chrome.h"
#include "web_sections.h"
#include "web_tokens.h"

#include "core/responsive/app_breakpoints.h"
#include "core/settings_keys.h"
#include "platform/url_launcher.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {
void toGiris()
{
    WebChrome::push(QStringLiteral("/giris"));
}

QWidget *column(QWidget *parent, int spacing, QVBoxLayout **layout)
{
    auto *widget = new QWidget(parent);
    *layout = new QVBoxLayout(widget);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(spacing);
    return widget;
}

QWidget *headed(const SectionHead::Texts &texts, QWidget *body)
{
    QVBoxLayout *layout = nullptr;
    QWidget *block = column(nullptr, 0, &layout);
    layout->addWidget(centeredRow(new SectionHead(texts), 760, block));
    layout->addSpacing(56);
    body->setParent(block);
    layout->addWidget(body);
    return block;
}

WebCard *emojiCard(const QString &emoji,
                   QRgb from,
                   QRgb to,
                   int tile,
                   const QString &title,
                   double titleSize,
                   const QString &text,
                   double textSize)
{
    auto *card = new WebCard;
    card->column()->addWidget(new EmojiTile(emoji, tile, from, to, card));
    card->column()->addSpacing(6);
    card->column()->addWidget(webText(title, titleSize, W::ink, card, 800));
    card->column()->addWidget(webText(text, textSize, W::bodyGrey, card));
    card->column()->addStretch(1);
    return card;
}

struct Feature
{
    const char *emoji, *title, *description;
    QRgb tint, color;
};

const Feature kFeatures[] = {
    {"📅",
     "Ders Programı & Alarm",
     "Haftalık blok tabanlı program, ders saati hatırlatıcısı ve hedef soru sayısı.",
     0xFFE6F2FB,
     0xFF005DA9},
    {"📚",
     "Soru Bankası",
     "Öğretmen ve danışmanların soru atadığı, öğrencinin çözüp paylaştığı dinamik bank.",
     0xFFFFF2E5,
     0xFFF58220},
    {"🎓",
     "YÖKATLAS Entegrasyonu",
     "Bölüm arama, taban-tavan puanlar, kontenjan ve favorilere ekleme.",
     0xFFEAF6EE,
     0xFF34A853},
    {"🧮",
     "YKS Puan Hesaplama",
     "TYT, AYT, YDT puan hesaplama; sıralama tahmini ve sınav simülasyonu.",
     0xFFE8F8FC,
     0xFF00AEEF},
    {"📝",
     "BEP — Bireysel Eğitim Planı",
     "Hazır şablonlar, öğrenciye özel hedefler, dönem raporu ve PDF çıktısı.",
     0xFFFDECEE,
     0xFFEA4335},
    {"📈",
     "Deneme Sınav Analizi",
     "Net, sıralama ve konu bazlı performans grafikleri; zayıf alan tespiti.",
     0xFFF2EBFA,
     0xFF7B61FF},
    {"💬",
     "Mesajlaşma & Görüntülü Görüşme",
     "Anlık sohbet ve Jitsi altyapısı ile reklamsız video görüşme.",
     0xFFFFF7DB,
     0xFFC99700},
    {"🗺️",
     "Harita & Konum",
     "Servis takibi, yakın danışman/kurum bulma, etkinlik konumu paylaşma.",
     0xFFEAF6EE,
     0xFF198754},
    {"📰",
     "DUDI İçerikleri",
     "MEB içeriklerine doğrudan erişim, ders bazlı içerik önizleme ve favoriler.",
     0xFFE6F2FB,
     0xFF005DA9},
    {"📑",
     "PDF Rapor & Yazdırma",
     "Öğrenci analizi, personel raporu, kurum belgeleri — tek tıkla PDF üretimi.",
     0xFFFFF2E5,
     0xFFF58220},
    {"🔔",
     "Akıllı Bildirimler",
     "Firebase Push, yerel hatırlatıcılar, bildirim tercihleri ve geçmiş kaydı.",
     0xFFE8F8FC,
     0xFF00AEEF},
    {"🤖",
     "Nuvela AI",
     "Çalışma planı önerisi, soru analizi ve raporlamada yapay zekâ desteği.",
     0xFFF2EBFA,
     0xFF7B61FF},
};

struct Role
{
    const char *emoji, *title;
    QRgb color, color2;
    const char *description, *points[3];
};

const Role kRoles[] = {
    {"👨‍🏫",
     "Danışman",
     0xFF005DA9,
     0xFF00AEEF,
     "İlanlar, randevular, değerlendirmeler, ders programı, soru bankası ve harita.",
     {"Öğrenci portföyü", "Online görüşme", "İstatistik & raporlar"}},
    {"🎒",
     "Öğrenci",
     0xFFF58220,
     0xFFF9A825,
     "Çalışma planı, ders programım, sınav takip, atanmış sorular, mesajlar.",
     {"Devamsızlık görüntüleme", "YÖKATLAS & puan hesabı", "BEP hedef takibi"}},
    {"👨‍👩‍👧",
     "Veli",
     0xFF34A853,
     0xFF06B6D4,
     "Çocuğunun gelişimini canlı izle, danışmanla anlık iletişim kur.",
     {"Çocuk soru takibi", "Kurum modülü erişimi", "Bildirim tercihleri"}},
    {"📘",
     "Öğretmen",
     0xFF7B61FF,
     0xFFA78BFA,
     "Soru bankasını yönet, DUDI içeriklerine eriş, sınıfa görev ata.",
     {"Soru üretimi & yayını", "Sınıf yönetimi", "Anlık değerlendirme"}},
    {"🏛️",
     "Kurum",
     0xFFEA4335,
     0xFFFB7185,
     "40+ alt modülle okul/kurs/dershane yönetiminin tüm süreçleri.",
     {"Öğrenci & personel yönetimi", "Mali süreçler & ödeme", "Kurum AI raporlama"}},
    {"⚙️",
     "Admin",
     0xFF0F172A,
     0xFF475569,
     "Sistemi merkezi yönet, soru bankasını denetle, kullanıcı izinlerini ayarla.",
     {"Çok kurumlu yönetim", "Loglar & denetim izi", "Global ayarlar"}},
};

struct KurumCat
{
    const char *title, *modules;
};
const KurumCat kKurum[] = {
    {"🎓 Akademik",
     "Öğrenci Yönetimi · Akademik Takvim · Online Sınav · Sınav Analizi · Devamsızlık · Portfolyo "
     "· Sertifika · Eğitim Planı"},
    {"👥 İnsan",
     "Personel / Danışmanlar · Performans · Nöbet Çizelgesi · Disiplin · Rehberlik Servisi · Veli "
     "Görüşme · Mezunlar · Staj Takibi"},
    {"💰 Mali",
     "Ödeme Takibi · Harcamalar · Burs Yönetimi · Sözleşmeler · Ön Kayıt · Belge Arşivi · Fatura & "
     "Tahsilat · Raporlama"},
    {"🏫 Operasyon",
     "Kütüphane · Servis / Araç · Yemekhane & Kantin · Spor Tesisleri · Laboratuvar · Sağlık "
     "Birimi · Temizlik & Bakım · Güvenlik & Ziyaretçi"},
    {"📣 İletişim",
     "Duyurular · Etkinlikler · Toplantılar · Anketler · Kulüpler · Şikâyet / Öneri · SMS & Push · "
     "Blog"},
    {"🤖 Akıllı",
     "Kurum AI Asistanı · Otomatik Raporlama · Envanter Tahmini · Anomali Tespiti · Doküman "
     "Özetleme · Soru Önerisi · Memnuniyet Analizi · Performans Skorlama"},
};

struct Plan
{
    const char *name, *price, *period;
    bool featured;
    const char *badge, *description;
    QStringList features;
    const char *cta;
    WBtnKind kind;
};

QList<Plan> plans()
{
    return {
        {"Öğrenci",
         "₺0",
         "/ay",
         false,
         "",
         "Bireysel kullanım için tamamen ücretsiz.",
         {"Ders programı & alarm",
          "Soru takibi",
          "YÖKATLAS & puan hesabı",
          "Deneme analizi",
          "DUDI içerikleri"},
         "Ücretsiz Başla",
         WBtnKind::outline},
        {"Danışman / Öğretmen",
         "₺249",
         "/ay",
         true,
         "EN POPÜLER",
         "Bireysel profesyoneller için tam donanımlı.",
         {"Öğrenci/Veli yönetimi",
          "Online görüşme (Jitsi)",
          "Soru bankası & BEP",
          "İlan & randevu sistemi",
          "PDF rapor & harita",
          "Öncelikli destek"},
         "14 Gün Ücretsiz Dene",
         WBtnKind::primary},
        {"Kurum",
         "Özel",
         "",
         false,
         "",
         "Okul, dershane ve eğitim kurumları için.",
         {"40+ kurum modülü",
          "Sınırsız öğrenci/personel",
          "Kurum AI asistanı",
          "Özel kurulum & eğitim",
          "SLA & 7/24 destek"},
         "Teklif Al",
         WBtnKind::dark},
    };
}

const std::pair<const char *, const char *> kFaq[] = {
    {"Nuvela'yı hangi cihazlardan kullanabilirim?",
     "iOS, Android, Windows, macOS ve web tarayıcı üzerinden tek hesabınızla giriş yapabilirsiniz. "
     "Tüm verileriniz cihazlar arasında senkronize olur."},
    {"Öğrenci paketi gerçekten ücretsiz mi?",
     "Evet. Bireysel öğrenciler için temel paket tamamen ücretsizdir; ders programı, soru takibi, "
     "YÖKATLAS, DUDI ve deneme analizi dahildir."},
    {"Verilerim güvende mi?",
     "Tüm veriler KVKK uyumlu şekilde Türkiye sunucularında saklanır. Mesajlar uçtan uca "
     "şifrelenir; Firebase üzerinden güvenli oturum yönetimi yapılır."},
    {"Kurum modülünde kaç farklı alt sayfa var?",
     "Akademik, mali, lojistik ve iletişim olmak üzere 40'tan fazla hazır modül vardır. Talebe "
     "göre özel modül de geliştirilebilir."},
    {"Bireysel Eğitim Planı (BEP) hazır şablon içeriyor mu?",
     "Evet. Sınıf düzeyi ve ihtiyaca göre hazır BEP şablonları, hedef takibi ve dönem sonu PDF "
     "raporu içerir."},
    {"Online görüşmeyi hangi altyapı sağlıyor?",
     "Open-source Jitsi Meet altyapısı kullanılır; tarayıcı veya uygulama içinde reklamsız, "
     "sınırsız süreli görüşme yapılabilir."},
};

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// The hero's text column: chip, headline, pitch, store buttons and numbers.
QWidget *hero(int windowWidth)
{
    QVBoxLayout *layout = nullptr;
    QWidget *block = column(nullptr, 0, &layout);
    block->setObjectName(QStringLiteral("webHero"));
    layout->setContentsMargins(0, windowWidth >= 980 ? 56 : 28, 0, windowWidth >= 980 ? 32 : 24);
    layout->addWidget(new Eyebrow(QStringLiteral("Türkiye'nin Eğitim Danışmanlığı Platformu"),
                                  QColor::fromRgba(W::bodyGrey),
                                  Qt::white,
                                  true,
                                  block),
                      0,
                      Qt::AlignHCenter);
    layout->addSpacing(18);
    auto *headline = new GradientTitle({{QStringLiteral("Danışman, Öğrenci, Veli ve Kurum "), {}},
                                        {QStringLiteral("tek bir uygulamada"), W::headingStops()},
                                        {QStringLiteral(" buluşuyor."), {}}},
                                       block);
    headline->setObjectName(QStringLiteral("heroHeadline"));
    headline->setTitleFont(W::display(W::clampFont(windowWidth, 32, 5.2, 58), 900));
    headline->setLineHeight(1.05);
    layout->addWidget(centeredRow(headline, 1000, block));
    layout->addSpacing(20);
    QLabel *pitch = webText(
        QStringLiteral("Nuvela; ders programı, BEP, soru bankası, YÖKATLAS, deneme analizi, "
                       "mesajlaşma ve kurum yönetimini tek çatı altında toplar. 6 farklı rol için "
                       "özel olarak tasarlanmış akıllı bir eğitim ekosistemi."),
        W::clampFont(windowWidth, 16, 1.4, 19),
        W::bodyGrey,
        block);
    pitch->setAlignment(Qt::AlignHCenter);
    pitch->setObjectName(QStringLiteral("heroPitch"));
    layout->addWidget(centeredRow(pitch, 560, block));
    layout->addSpacing(32);
    auto *buttons = new QWidget(block);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch(1);
    row->addWidget(new WebButton(QStringLiteral("Google Play"),
                                 toGiris,
                                 WBtnKind::primary,
                                 {.big = true},
                                 QStringLiteral("▶"),
                                 buttons));
    row->addWidget(new WebButton(QStringLiteral("App Store"),
                                 toGiris,
                                 WBtnKind::dark,
                                 {.big = true},
                                 QStringLiteral(""),
                                 buttons));
    if (windowWidth >= 600)
        row->addWidget(new WebButton(
            QStringLiteral("Tanıtımı İzle"),
            [] {},
            WBtnKind::outline,
            {.big = true},
            QStringLiteral("⏵"),
            buttons));
    row->addStretch(1);
    layout->addWidget(buttons);
    layout->addSpacing(48);
    auto *stats = new QWidget(block);
    auto *statsRow = new QHBoxLayout(stats);
    statsRow->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, const char *> values[] = {{"6", "Kullanıcı Rolü"},
                                                            {"140+", "Hazır Ekran"},
                                                            {"40+", "Kurum Modülü"},
                                                            {"5", "Platform"}};
    for (const auto &[value, label] : values) {
        QVBoxLayout *cell = nullptr;
        QWidget *cellWidget = column(stats, 2, &cell);
        auto *number = new GradientTitle({{s(value), W::brandStops()}}, cellWidget);
        number->setTitleFont(W::display(W::clampFont(windowWidth, 24, 2.4, 32), 800));
        cell->addWidget(number);
        QLabel *caption = webText(s(label), 13, W::mutedGrey, cellWidget);
        caption->setAlignment(Qt::AlignHCenter);
        cell->addWidget(caption);
        statsRow->addWidget(cellWidget, 1);
    }
    layout->addWidget(centeredRow(stats, 560, block));
    return block;
}
} // namespace

WebsiteAnaSayfaView::WebsiteAnaSayfaView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("websiteAnaSayfaView"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(W::pageBackground));
    setPalette(palette);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_navBar = new WebNavBar([this](WNav nav) { scrollTo(nav); }, std::nullopt, this);
    layout->addWidget(m_navBar);
    m_scroll = new WebScrollArea(this);
    layout->addWidget(m_scroll, 1);

    const int w = parent ? AppBreakpoints::windowWidth(parent) : 1400;
    auto *content = new QWidget;
    auto *sections = new QVBoxLayout(content);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(0);
    auto add = [&](QWidget *child, bool tinted, std::optional<WNav> anchor = {}) {
        auto *wrap = new SectionWrap(child, {.tinted = tinted}, content);
        sections->addWidget(wrap);
        if (anchor)
            m_sections.insert(int(*anchor), wrap);
        return wrap;
    };
    sections->addWidget(new SectionWrap(hero(w), {.top = 0, .bottom = 0}, content));

    QList<QWidget *> quick;
    const std::tuple<const char *, const char *, const char *, QRgb, QRgb> quickItems[] = {
        {"📊",
         "Akıllı Takip",
         "Çözülen soru, doğru-yanlış-boş, konu hâkimiyeti ve haftalık gelişim grafikleri.",
         0xFF005DA9,
         0xFF00AEEF},
        {"🤝",
         "6 Rol Tek Platform",
         "Danışman, öğrenci, veli, öğretmen, kurum ve admin için ayrı ayrı tasarlanmış paneller.",
         0xFFF58220,
         0xFFF9A825},
        {"🔒",
         "Güvenli Altyapı",
         "Firebase tabanlı bildirim, KVKK uyumlu veri saklama ve uçtan uca şifreli mesajlaşma.",
         0xFF34A853,
         0xFF06B6D4},
    };
    for (const auto &[emoji, title, text, from, to] : quickItems)
        quick.append(emojiCard(s(emoji), from, to, 60, s(title), 20, s(text), 15));
    sections->addWidget(new SectionWrap(
        new RowsGrid(quick, {3, 3, 1}, 24), {.top = w >= 600 ? 80 : 56, .bottom = 0}, content));

    QList<QWidget *> features;
    for (const Feature &f : kFeatures)
        features.append(
            emojiCard(s(f.emoji), f.tint, f.tint, 54, s(f.title), 18, s(f.description), 14.5));
    add(headed({QStringLiteral("Özellikler"),
                QStringLiteral("Eğitim hayatınız için"),
                QStringLiteral("ihtiyacınız olan her şey"),
                {},
                QStringLiteral("Nuvela, sınava hazırlanan öğrencilerden büyük eğitim kurumlarına "
                               "kadar herkes için tasarlandı.")},
               new RowsGrid(features, {4, 2, 1}, 22)),
        false,
        WNav::ozellikler);

    QList<QWidget *> roles;
    for (const Role &r : kRoles) {
        WebCard *card
            = emojiCard(s(r.emoji), r.color, r.color2, 64, s(r.title), 22, s(r.description), 15);
        for (const char *point : r.points)
            card->column()->insertWidget(
                card->column()->count() - 1,
                webText(QStringLiteral("● ") + s(point), 14, W::ink, card, 600));
        roles.append(card);
    }
    add(headed({QStringLiteral("Roller"),
                QStringLiteral("Herkesin"),
                QStringLiteral("kendi paneli"),
                QStringLiteral("var"),
                QStringLiteral("Nuvela, 6 farklı kullanıcı rolü için ayrı ayrı tasarlandı — her "
                               "rol kendi rengiyle, kendi ekranlarıyla.")},
               new RowsGrid(roles, {3, 2, 1}, 24)),
        true,
        WNav::roller);

    QList<QWidget *> kurum;
    for (const KurumCat &k : kKurum) {
        auto *card = new WebCard;
        card->column()->addWidget(webText(s(k.title), 19, W::ink, card, 800));
        card->column()->addWidget(webText(s(k.modules), 14, W::bodyGrey, card));
        card->column()->addStretch(1);
        kurum.append(card);
    }
    add(headed({QStringLiteral("Kurum Modülü"),
                QStringLiteral("40+ modülle"),
                QStringLiteral("tüm kurum tek panelde"),
                {},
                QStringLiteral("Okul, kurs ve dershanelerin akademik, mali ve operasyonel "
                               "süreçleri için hazır modüller.")},
               new RowsGrid(kurum, {3, 2, 1}, 24)),
        false,
        WNav::kurum);

    QList<QWidget *> planCards;
    for (const Plan &p : plans()) {
        auto *card
            = new WebCard({.radius = 24, .border = p.featured ? W::brandBlue : W::line, .lift = 0});
        if (p.featured)
            card->column()->addWidget(
                new Eyebrow(s(p.badge), Qt::white, QColor::fromRgba(W::brandBlue), false, card),
                0,
                Qt::AlignHCenter);
        card->column()->addWidget(webText(s(p.name), 20, W::ink, card, 800));
        auto *price = new QLabel(
            QStringLiteral(
                "<span style=\"font-size:42px; font-weight:900; color:#2E2F2F\">%1</span>"
                "<span style=\"font-size:15px; color:#6B6B6B\"> %2</span>")
                .arg(s(p.price), s(p.period)),
            card);
        price->setObjectName(QStringLiteral("planPrice"));
        card->column()->addWidget(price);
        card->column()->addWidget(webText(s(p.description), 14.5, W::bodyGrey, card));
        for (const QString &feature : p.features)
            card->column()->addWidget(webText(QStringLiteral("✓  ") + feature, 14.5, W::ink, card));
        card->column()->addStretch(1);
        card->column()->addWidget(
            new WebButton(s(p.cta), toGiris, p.kind, {.fullWidth = true}, {}, card));
        planCards.append(card);
    }
    add(headed({QStringLiteral("Fiyatlandırma"),
                QStringLiteral("İhtiyacınıza göre"),
                QStringLiteral("esnek paketler"),
                {},
                QStringLiteral(
                    "Bireysel danışmandan büyük kurumlara kadar herkes için bir paket var.")},
               new RowsGrid(planCards, {3, 3, 1}, 24)),
        false,
        WNav::fiyat);

    QVBoxLayout *faqColumn = nullptr;
    QWidget *faq = column(nullptr, 12, &faqColumn);
    bool first = true;
    for (const auto &[question, answer] : kFaq) {
        faqColumn->addWidget(new WebFaqTile(s(question), s(answer), first, faq));
        first = false;
    }
    add(headed({QStringLiteral("Sıkça Sorulan Sorular"),
                QStringLiteral("Aklınızdaki"),
                QStringLiteral("her şey burada")},
               centeredRow(faq, 880)),
        true,
        WNav::sss);

    // Call to action band
    auto *band = new QWidget;
    band->setObjectName(QStringLiteral("ctaBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(
        QStringLiteral("#ctaBand { border-radius: 36px; background: "
                       "qlineargradient(x1:0,y1:0,x2:1,y2:1, stop:0 #005DA9, stop:1 #004A86); }"));
    auto *bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(w >= 760 ? 44 : 30, 40, w >= 760 ? 44 : 30, 40);
    bandLayout->setSpacing(12);
    auto *bandTitle = new GradientTitle(
        {{QStringLiteral("Eğitim hayatınızı "), {}},
         {QStringLiteral("bugün"), {{0, QColor(0xFFD43B)}, {1, QColor(0xF59F00)}}},
         {QStringLiteral(" dijitalleştirin"), {}}},
        band);
    bandTitle->setColor(Qt::white);
    bandTitle->setAlignment(Qt::AlignLeft);
    bandTitle->setTitleFont(W::display(W::clampFont(w, 24, 2.6, 34)));
    bandLayout->addWidget(bandTitle);
    bandLayout->addWidget(
        webText(QStringLiteral("14 gün ücretsiz dene, kredi kartı gerekmez. Kurulum 5 dakika."),
                15,
                0xE0FFFFFF,
                band));
    auto *bandButtons = new QHBoxLayout;
    bandButtons->setSpacing(12);
    bandButtons->addWidget(new WebButton(QStringLiteral("Google Play"),
                                         toGiris,
                                         WBtnKind::dark,
                                         {.big = true},
                                         QStringLiteral("▶"),
                                         band));
    bandButtons->addWidget(new WebButton(
        QStringLiteral("App Store"), toGiris, WBtnKind::dark, {.big = true}, {}, band));
    bandButtons->addStretch(1);
    bandLayout->addLayout(bandButtons);
    add(band, false);

    // Contact
    QVBoxLayout *contactColumn = nullptr;
    QWidget *contact = column(nullptr, 12, &contactColumn);
    contactColumn->addWidget(
        new Eyebrow(QStringLiteral("İletişim"), false, contact), 0, Qt::AlignLeft);
    auto *contactTitle = new GradientTitle(
        titleParts(QStringLiteral("Sorunuz mu var?"), QStringLiteral("Hemen ulaşın")), contact);
    contactTitle->setAlignment(Qt::AlignLeft);
    contactTitle->setTitleFont(W::display(W::clampFont(w, 28, 4, 46)));
    contactColumn->addWidget(contactTitle);
    contactColumn->addWidget(webText(
        QStringLiteral("Demo talep edin, fiyat teklifi alın veya teknik destek için bize yazın."),
        16,
        W::bodyGrey,
        contact));
    for (const auto &[icon, text] :
         {std::pair{QStringLiteral("📧"), SettingsKeys::siteContactEmail.value()},
          std::pair{QStringLiteral("📞"), SettingsKeys::siteContactPhone.value()},
          std::pair{QStringLiteral("📍"), SettingsKeys::siteContactAddress.value()},
          std::pair{QStringLiteral("🕒"), QStringLiteral("Hafta içi 09:00 – 18:00")}})
        contactColumn->addWidget(
            webText(icon + QStringLiteral("  ") + text, 15, W::ink, contact, 600));
    auto *form = new WebCard({.radius = 24, .lift = 0});
    auto field = [form](const QString &label, QWidget *input) {
        form->column()->addWidget(webText(label, 13, W::ink, form, 700));
        input->setStyleSheet(QStringLiteral("background: #F5FAFE; border: 1px solid #ECE7E7; "
                                            "border-radius: 12px; padding: 10px; color: #2E2F2F;"));
        form->column()->addWidget(input);
    };
    m_name = new QLineEdit(form);
    m_name->setPlaceholderText(QStringLiteral("Adınız Soyadınız"));
    m_name->setObjectName(QStringLiteral("contactName"));
    field(QStringLiteral("Ad Soyad"), m_name);
    m_email = new QLineEdit(form);
    m_email->setPlaceholderText(QStringLiteral("ornek@eposta.com"));
    m_email->setObjectName(QStringLiteral("contactEmail"));
    field(QStringLiteral("E-posta"), m_email);
    m_phone = new QLineEdit(form);
    m_phone->setPlaceholderText(QStringLiteral("+90"));
    field(QStringLiteral("Telefon"), m_phone);
    m_role = new QComboBox(form);
    m_role->addItems({QStringLiteral("Öğrenci"),
                      QStringLiteral("Veli"),
                      QStringLiteral("Öğretmen"),
                      QStringLiteral("Danışman"),
                      QStringLiteral("Kurum yetkilisi")});
    field(QStringLiteral("Rolünüz"), m_role);
    m_message = new QPlainTextEdit(form);
    m_message->setPlaceholderText(QStringLiteral("Nasıl yardımcı olabiliriz?"));
    m_message->setFixedHeight(110);
    field(QStringLiteral("Mesajınız"), m_message);
    m_formNote = webText({}, 13, W::bodyGrey, form);
    m_formNote->setObjectName(QStringLiteral("contactNote"));
    form->column()->addWidget(new WebButton(
        QStringLiteral("Gönder"),
        [this] { gonder(); },
        WBtnKind::primary,
        {.big = true, .fullWidth = true},
        {},
        form));
    form->column()->addWidget(m_formNote);
    contactColumn->addSpacing(20);
    contactColumn->addWidget(form);
    add(centeredRow(contact, 720), false, WNav::iletisim);

    sections->addWidget(new WebFooter(content));
    m_scroll->setContent(content);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int offset) {
        m_navBar->setScrolled(offset > 12);
    });

    m_drawer = new WebDrawer([this](WNav nav) { scrollTo(nav); }, {}, std::nullopt, this);
    connect(m_navBar, &WebNavBar::burgerClicked, m_drawer, &WebDrawer::open);
    new WhatsAppFab(this);
}

void WebsiteAnaSayfaView::resizeEvent(QResizeEvent *event)
{
    // Fluid sizes follow the window width.
    const int w = AppBreakpoints::windowWidth(this);
    if (auto *headline = findChild<GradientTitle *>(QStringLiteral("heroHeadline")))
        headline->setTitleFont(W::display(W::clampFont(w, 32, 5.2, 58), 900));
    if (auto *pitch = findChild<QLabel *>(QStringLiteral("heroPitch")))
        pitch->setFont(W::body(W::clampFont(w, 16, 1.4, 19)));
    QWidget::resizeEvent(event);
    if (QWidget *content = m_scroll->widget()) {
        const QList<QLayout *> layouts = content->findChildren<QLayout *>();
        for (QLayout *layout : layouts)
            layout->invalidate();
        QCoreApplication::postEvent(content, new QEvent(QEvent::LayoutRequest));
    }
}

void WebsiteAnaSayfaView::scrollTo(WNav nav, int durationMs)
{
    if (QWidget *target = section(nav))
        m_scroll->scrollToSection(target, durationMs);
}

void WebsiteAnaSayfaView::gonder()
{
    setFocus();
    const QString name = m_name->text().trimmed();
    const QString email = m_email->text().trimmed();
    if (name.isEmpty() || email.isEmpty()) {
        m_formNote->setText(
            QStringLiteral("Eksik bilgi: Lütfen ad ve e-posta alanlarını doldurun."));
        m_formNote->setStyleSheet(QStringLiteral("color: #C62828;"));
        return;
    }
    // Nothing is sent from here: the user's mail client opens with the text filled in.
    const QString body = QStringLiteral("Ad Soyad: %1\nE-posta: %2\nTelefon: %3\nRol: %4\n\n%5")
                             .arg(name,
                                  email,
                                  m_phone->text().trimmed(),
                                  m_role->currentText(),
                                  m_message->toPlainText());
    const QString link
        = QStringLiteral("mailto:") + SettingsKeys::siteContactEmail.value()
          + QStringLiteral("?subject=")
          + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Nuvela iletişim formu")))
          + QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    const bool opened = UrlLauncher::launch(link, UrlLauncher::Schemes::webMailPhone);
    m_formNote->setText(
        opened ? QStringLiteral(
            "E-posta uygulamanız mesajınızla açıldı; göndermek için oradan onaylayın.")
               : QStringLiteral("E-posta uygulaması açılamadı. Bize %1 adresinden ulaşabilirsiniz.")
                     .arg(SettingsKeys::siteContactEmail.value()));
    m_formNote->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(opened ? QStringLiteral("#2E7D32") : QStringLiteral("#C62828")));
}
