/*
 * Builds four legal pages as data, in Turkish: each is a title block and a list of sections, and
 * each section holds typed blocks such as paragraphs, tables and callouts. The makers in the
 * unnamed namespace set fixed wording around the operator's contact details. The accessors after
 * them call a maker on first use and keep the result for the rest of the run. A page is reached
 * through its accessor or by route; a link written as a .php name goes through routeForFile to a
 * route, and from there through forRoute to the document.
 */
#include "web_legal_data.h"

#include "core/operator_contact.h"

using namespace Qt::StringLiterals;
using namespace WebLegal;

// The text carries the type's name and a dot, as in LCalloutKind.warn, and is written out by hand,
// so renaming an enumerator leaves it unchanged. Code that compares this text relies on the exact
// spelling.
QString WebLegal::toString(LCalloutKind kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
    case LCalloutKind::warn:
        return u"LCalloutKind.warn"_s;
    case LCalloutKind::info:
        return u"LCalloutKind.info"_s;
    // This case leaves the switch instead of returning, so that the function ends in a return on
    // every path.
    case LCalloutKind::ok:
        break;
    }
    // Reached for ok, and also for a value that matches no case, which therefore reads as ok.
    return u"LCalloutKind.ok"_s;
}

namespace {
// Makes an address clickable inside running text. The makers use it where the address stands in a
// sentence, while the rows of an LContact take the bare c.email instead. The result is markup, so
// it belongs only in strings that are shown as rich text.
QString mailLink(const QString &email)
{
    // One arg call fills both places of %1, the link's target and its visible text, so the two
    // cannot differ. A second arg call would find no marker left, and Qt would print a warning.
    return u"<a href=\"mailto:%1\">%1</a>"_s.arg(email);
}

// The notice under the data protection law, and the only page that shows c.dataController. The
// contact details enter in two sections: the first lists controller, address, e-mail and phone as
// rows, the last sets the e-mail and address into a sentence. Section ids are lower-case ASCII
// while titles keep their Turkish letters. The ids differ within a page but not between pages:
// saklama, guvenlik and haklar also occur in makeGizlilik, so an id points to one section only
// together with its document.
LegalDoc makeKvkk(const OperatorContact &c)
{
    // The values are positional: a short heading line, the title in two parts, a summary, an
    // introduction and the sections. Swapping two of the strings still compiles. Adjacent literals
    // join into one before the _s suffix applies, so a piece that ends with a word needs its own
    // trailing space, and the arg call in the last section works on the whole paragraph. That call
    // passes both values at once: %1 gets the mail link and %2 the address, and a percent sign
    // inside either value is not taken for a marker.
    return {
        u"Yasal · 6698 sayılı KVKK"_s,
        u"KVKK"_s,
        u"Aydınlatma Metni"_s,
        u"Nuvela olarak kişisel verilerinizin gizliliğine ve güvenliğine en yüksek önemi "
        "veriyoruz. Bu metin hangi verilerinizi, hangi amaçla ve hangi hukuki sebeple "
        "işlediğimizi ve haklarınızı açıklar."_s,
        u"Bu aydınlatma metni, <strong>6698 sayılı Kişisel Verilerin Korunması Kanunu</strong> "
        "(\"KVKK\") m.10 uyarınca veri sorumlusu sıfatıyla <strong>Nuvela</strong> tarafından "
        "ilgili kişilere yönelik hazırlanmıştır. Lütfen üye olmadan önce dikkatle okuyunuz."_s,
        {
            {u"veri-sorumlusu"_s,
             u"Veri Sorumlusu"_s,
             {LParagraph{u"Veri sorumlusu, kişisel verilerin işleme amaçlarını ve vasıtalarını "
                         "belirleyen ve veri kayıt sisteminin kurulmasından sorumlu kişidir. "
                         "Uygulama ve web sitesi için veri sorumlusunun bilgileri aşağıdadır."_s},
              LContact{u"Nuvela"_s,
                       {{u"Yetkili"_s, c.dataController},
                        {u"Adres"_s, c.addressLine()},
                        {u"E-posta"_s, c.email},
                        {u"Telefon"_s, c.phone}}}}},
            {u"islenen-veriler"_s,
             u"İşlenen Kişisel Veri Kategorileri"_s,
             {LParagraph{u"Hizmetlerimiz kapsamında aşağıdaki kategorilerde kişisel veriler "
                         "işlenebilir:"_s},
              LTable{{u"Kategori"_s, u"Örnek Veriler"_s},
                     {{u"Kimlik Bilgisi"_s,
                       u"Ad-soyad, doğum tarihi, T.C. kimlik no (kurum talebi hâlinde)"_s},
                      {u"İletişim Bilgisi"_s, u"E-posta, telefon, adres, acil durum kişisi"_s},
                      {u"Eğitim & Akademik Veri"_s,
                       u"Sınıf düzeyi, deneme sonuçları, BEP hedefleri, çözülen sorular"_s},
                      {u"İşlem Güvenliği"_s,
                       u"Kullanıcı adı, şifre özeti (hash), oturum kayıtları, IP adresi"_s},
                      {u"Müşteri İşlem"_s, u"Ödeme tutarı, paket bilgisi, fatura kayıtları"_s},
                      {u"Görsel/İşitsel"_s, u"Profil fotoğrafı, görüntülü görüşme metaverileri"_s},
                      {u"Konum"_s,
                       u"Servis takibi veya yakın danışman bulma için izinli konum verisi"_s},
                      {u"Pazarlama"_s, u"Bülten tercihi, kampanya hedefleme verileri"_s}}}}},
            {u"amaclar"_s,
             u"Kişisel Verilerin İşlenme Amaçları"_s,
             {LBullets{{u"Üyelik kaydının oluşturulması ve oturum açma"_s,
                        u"Rolünüze özel hizmetlerin sunulması"_s,
                        u"BEP, soru bankası ve deneme analizi modüllerinin çalıştırılması"_s,
                        u"Mesajlaşma ve görüntülü görüşme hizmetleri"_s,
                        u"Ödeme ve faturalandırma süreçleri"_s,
                        u"Yasal yükümlülüklerin ve denetimlerin yerine getirilmesi"_s,
                        u"Hizmet kalitesinin ve güvenliğinin sağlanması"_s,
                        u"Açık rızanız hâlinde pazarlama iletişimi"_s}}}},
            {u"hukuki-sebep"_s,
             u"Hukuki Sebepler (KVKK m.5–6)"_s,
             {LParagraph{u"Kişisel verileriniz aşağıdaki hukuki sebeplere dayanılarak "
                         "işlenir:"_s},
              LOrdered{{u"Kanunlarda açıkça öngörülmesi"_s,
                        u"Sözleşmenin kurulması veya ifası için gerekli olması"_s,
                        u"Veri sorumlusunun hukuki yükümlülüğünü yerine getirmesi"_s,
                        u"Bir hakkın tesisi, kullanılması veya korunması"_s,
                        u"Temel hak ve özgürlüklerinize zarar vermemek kaydıyla meşru menfaat"_s,
                        u"Diğer hâllerde <strong>açık rıza</strong>"_s}}}},
            {u"toplama-yontemi"_s,
             u"Veri Toplama Yöntemi"_s,
             {LParagraph{u"Kişisel verileriniz web sitesi, mobil uygulamalar, e-posta, telefon, "
                         "sosyal medya, çağrı merkezi, basılı ve dijital formlar ile entegre dış "
                         "hizmetler aracılığıyla otomatik veya otomatik olmayan yollarla "
                         "toplanır."_s}}},
            {u"aktarim"_s,
             u"Kişisel Verilerin Aktarılması"_s,
             {LParagraph{u"Verileriniz KVKK m.8 ve m.9 çerçevesinde aşağıdaki alıcılara "
                         "aktarılabilir:"_s},
              LBullets{{u"Barındırma, depolama ve bildirim hizmeti sağlayıcıları"_s,
                        u"Görüntülü görüşme altyapı sağlayıcısı"_s,
                        u"Ödeme kuruluşları ve bankalar"_s,
                        u"Hukuk, denetim ve muhasebe danışmanları"_s,
                        u"Talep hâlinde yetkili kamu kurum ve kuruluşları"_s,
                        u"Açık rızanız hâlinde iş ortakları"_s}},
              LCallout{u"Yurt dışına aktarım, yalnızca KVKK m.9 uyarınca Kurul tarafından ilan "
                       "edilen yeterli korumaya sahip ülkeler veya <strong>standart "
                       "sözleşme/taahhütname</strong> bulunması hâlinde gerçekleştirilir."_s,
                       LCalloutKind::info}}},
            {u"saklama"_s,
             u"Saklama Süresi"_s,
             {LParagraph{u"İşleme amacı sona erdiğinde verileriniz <strong>silinir, yok edilir "
                         "veya anonim hâle getirilir</strong>. Başlıca saklama süreleri:"_s},
              LBullets{{u"Üyelik verileri: hesap aktif olduğu sürece ve sonrasında 2 yıl"_s,
                        u"Mali kayıtlar: 10 yıl"_s,
                        u"İletişim formu kayıtları: 2 yıl"_s,
                        u"Çerez kayıtları: çerez türüne göre 1 gün ile 2 yıl arası"_s}}}},
            {u"guvenlik"_s,
             u"Veri Güvenliği"_s,
             {LParagraph{u"Verilerinizi korumak için teknik ve idari tedbirler alınır:"_s},
              LBullets{{u"Uçtan uca TLS 1.3 şifreleme"_s,
                        u"Şifrelerin tek yönlü özetlenmesi (<code>bcrypt/scrypt</code>)"_s,
                        u"En az yetki ilkesiyle rol bazlı erişim"_s,
                        u"Düzenli sızma testleri ve zafiyet taramaları"_s,
                        u"Log izleme ve anomali tespiti"_s}}}},
            {u"cocuklar"_s,
             u"Çocuk Kullanıcılar"_s,
             {LParagraph{u"18 yaşından küçük kullanıcılar veli veya vasilerinin onayıyla kayıt "
                         "olur. Veliler çocuklarının hesabına erişebilir, bilgileri düzeltebilir "
                         "ve hesabı kapatabilir."_s}}},
            {u"haklar"_s,
             u"İlgili Kişinin Hakları (KVKK m.11)"_s,
             {LParagraph{u"KVKK m.11 uyarınca aşağıdaki haklara sahipsiniz:"_s},
              LBullets{{u"Kişisel verilerinizin işlenip işlenmediğini öğrenme"_s,
                        u"İşlenmişse buna ilişkin bilgi talep etme"_s,
                        u"İşlenme amacını ve amacına uygun kullanılıp kullanılmadığını öğrenme"_s,
                        u"Yurt içinde veya yurt dışında aktarıldığı üçüncü kişileri bilme"_s,
                        u"Eksik veya yanlış işlenmişse düzeltilmesini isteme"_s,
                        u"Silinmesini veya yok edilmesini isteme"_s,
                        u"Düzeltme ve silme işlemlerinin aktarılan kişilere bildirilmesini "
                        "isteme"_s,
                        u"Otomatik sistemlerle analiz sonucu aleyhinize bir sonuca itiraz etme"_s,
                        u"Kanuna aykırı işleme sebebiyle uğradığınız zararın giderilmesini "
                        "talep etme"_s}}}},
            {u"basvuru"_s,
             u"Başvuru Yöntemi"_s,
             {LParagraph{u"Taleplerinizi kimliğinizi tevsik eden belgelerle %1 adresine e-posta "
                         "ile veya %2 adresine yazılı olarak iletebilirsiniz. Başvurular "
                         "<strong>en geç 30 gün içinde</strong> ücretsiz sonuçlandırılır; işlemin "
                         "ayrıca bir maliyet gerektirmesi hâlinde Kurul tarifesindeki ücret "
                         "alınabilir."_s.arg(mailLink(c.email), c.addressLine())},
              LCallout{u"Başvurunuzu hızlandırmak için talebinizin konusunu açık biçimde "
                       "belirtmenizi ve iletişim bilgilerinizi eksiksiz paylaşmanızı rica "
                       "ederiz."_s,
                       LCalloutKind::ok}}},
        }};
}

// The privacy policy, with the contact details in its last section only, as plain rows; the
// working hours there are fixed text and do not come from c. Some of its statements are also made
// on other pages, so edits go together: the consent of a parent or guardian under 18 stands in
// makeKvkk and makeSartlar too, and the six kinds of user named in the first section match the six
// roles that makeSartlar speaks of.
LegalDoc makeGizlilik(const OperatorContact &c)
{
    // The subheads 2.1 to 2.3 are numbered by hand and rely on toplanan being the second section;
    // a section put before it calls for new numbers. The link to the cookie policy uses the name
    // cerez-politikasi.php, which routeForFile turns into a route. The warning that begins with
    // %100 has the percent sign in front, as Turkish writes it, and no arg is called on that
    // string. If one were, Qt would read %10 as marker ten, and arg with X would turn %100 into
    // X0.
    return {
        u"Yasal · Privacy Policy"_s,
        u"Gizlilik"_s,
        u"Politikası"_s,
        u"Güvenle kullanılan bir platformun temeli olarak kişisel verilerinizi nasıl "
        "topladığımızı, neden işlediğimizi, nasıl koruduğumuzu ve haklarınızı açıkça "
        "anlatıyoruz."_s,
        u"<strong>Nuvela</strong> olarak gizliliğinize saygı duyuyoruz. Bu politika web sitesi "
        "ve mobil uygulamalar kullanılırken toplanan, işlenen, saklanan ve paylaşılan verileri "
        "kapsar; hizmetlerimizi kullanmanız bu politikayı kabul ettiğiniz anlamına gelir."_s,
        {
            {u"giris"_s,
             u"Giriş"_s,
             {LParagraph{u"Nuvela; danışman, öğrenci, veli, öğretmen, kurum ve yöneticilere "
                         "hizmet verir ve verileri yalnızca hizmeti sunmak, geliştirmek ve yasal "
                         "yükümlülükleri yerine getirmek için işler."_s},
              LParagraph{u"Bu politika, rolünüz ne olursa olsun 6698 sayılı Kanun'a ve "
                         "uygulanabildiği ölçüde GDPR'a uygun olarak hazırlanmıştır."_s}}},
            {u"toplanan"_s,
             u"Topladığımız Bilgiler"_s,
             {LSubhead{u"2.1 Doğrudan Sizin Sağladığınız Bilgiler"_s},
              LBullets{{u"Ad, soyad ve iletişim bilgileri"_s,
                        u"Öğrenci bilgileri"_s,
                        u"Veli bilgileri"_s,
                        u"Kurum bilgileri"_s,
                        u"Kart bilgileri ödeme kuruluşunca işlenir, <strong>tarafımızca "
                        "saklanmaz</strong>"_s}},
              LSubhead{u"2.2 Otomatik Olarak Toplanan Bilgiler"_s},
              LBullets{{u"Cihaz ve tarayıcı bilgileri"_s,
                        u"Sunucu ve hata kayıtları"_s,
                        u"Çerez verileri (ayrıntılar için <a href=\"cerez-politikasi.php\">Çerez "
                        "Politikası</a>)"_s,
                        u"Anonim kullanım analitiği"_s}},
              LSubhead{u"2.3 Üçüncü Kişilerden Aldığımız Bilgiler"_s},
              LBullets{{u"Sosyal hesapla girişte paylaşılan profil bilgileri"_s,
                        u"Ödeme kuruluşlarından gelen ödeme onayları"_s}}}},
            {u"kullanim"_s,
             u"Bilgilerin Kullanım Amacı"_s,
             {LParagraph{u"Topladığımız bilgileri aşağıdaki amaçlarla kullanırız:"_s},
              LTable{
                  {u"Amaç"_s, u"Açıklama"_s},
                  {{u"Hesap Yönetimi"_s, u"Üyelik kurulması, kimlik doğrulama, oturum güvenliği"_s},
                   {u"Hizmet Sunumu"_s,
                    u"BEP, soru bankası, ders programı, deneme analizi vb. modüller"_s},
                   {u"İletişim"_s, u"Bildirim, sistem mesajları, destek yanıtları"_s},
                   {u"Ödeme"_s, u"Fatura kesimi, mali yükümlülükler, iade süreçleri"_s},
                   {u"Güvenlik"_s, u"Saldırı önleme, kötüye kullanım tespiti, log analizi"_s},
                   {u"Geliştirme"_s, u"Hata ayıklama, ürün iyileştirmesi, anonim istatistik"_s},
                   {u"Pazarlama"_s, u"Açık rıza ile e-posta ve push bildirimi gönderimi"_s}}}}},
            {u"paylasim"_s,
             u"Bilgi Paylaşımı"_s,
             {LParagraph{u"Kişisel verileriniz <strong>satılmaz, kiralanmaz veya "
                         "pazarlanmaz</strong>. Yalnızca aşağıdaki durumlarda paylaşılır:"_s},
              LBullets{{u"Hizmetin gerektirdiği altyapı sağlayıcılarıyla"_s,
                        u"Kanunen yetkili makamlarla"_s,
                        u"Önceden bildirimle bir birleşme veya devralma hâlinde"_s,
                        u"Açık rızanızla üçüncü kişilerle"_s}}}},
            {u"ucuncu-taraf"_s,
             u"Üçüncü Taraf Hizmetler"_s,
             {LParagraph{u"Kullandığımız sağlayıcılar kendi gizlilik politikalarına tabidir:"_s},
              LTable{{u"Sağlayıcı"_s, u"Amaç"_s},
                     {{u"Google Firebase"_s, u"Kimlik doğrulama, veritabanı, push bildirim"_s},
                      {u"Google Analytics"_s, u"Anonim kullanım istatistikleri"_s},
                      {u"Jitsi Meet"_s, u"Görüntülü görüşme altyapısı"_s},
                      {u"Ödeme Kuruluşu"_s, u"Kredi kartı/havale işlemleri"_s},
                      {u"E-posta Sağlayıcısı"_s, u"Sistem ve bildirim e-postaları"_s}}}}},
            {u"yurtdisi"_s,
             u"Yurt Dışına Aktarım"_s,
             {LParagraph{u"Bazı veriler yurt dışındaki sunucularda işlenebilir; bu yalnızca "
                         "<strong>açık rızanızla</strong> veya KVKK m.9 uyarınca <strong>yeterli "
                         "korumayı taahhüt eden bir sözleşmeyle</strong> yapılır."_s}}},
            {u"saklama"_s,
             u"Veri Saklama ve Silme"_s,
             {LParagraph{u"Veriler işleme amaçları sona erdiğinde silinir. Hesap silme "
                         "talebinizde:"_s},
              LOrdered{{u"Kimlik doğrulamasının ardından işlem 30 gün içinde tamamlanır"_s,
                        u"Yasal saklama süresi olan kayıtlar süre sonuna kadar arşivlenir"_s,
                        u"Anonimleştirilmiş istatistikler saklanmaya devam edebilir"_s}}}},
            {u"guvenlik"_s,
             u"Güvenlik Tedbirleri"_s,
             {LParagraph{u"Verilerinizi korumak için aldığımız başlıca önlemler:"_s},
              LBullets{{u"Tüm trafikte TLS şifreleme"_s,
                        u"Şifrelerin geri döndürülemez biçimde özetlenmesi"_s,
                        u"Rol bazlı erişim ve iki adımlı doğrulama desteği"_s,
                        u"Yedekleme ve felaket kurtarma planı"_s,
                        u"Çalışanlara veri koruma eğitimi"_s}},
              LCallout{u"%100 güvenlik garantisi hiçbir sistem için verilemez; ancak Nuvela, "
                       "makul ölçüde teknik ve idari tedbirleri eksiksiz uygulamayı taahhüt "
                       "eder."_s,
                       LCalloutKind::warn}}},
            {u"cocuk"_s,
             u"Çocukların Gizliliği"_s,
             {LParagraph{u"18 yaşından küçükler hizmetleri yalnızca veli veya vasi onayıyla "
                         "kullanabilir; veliler çocuklarının verileri üzerindeki haklarını "
                         "kullanabilir. Çocukların verileri pazarlama amacıyla kullanılmaz ve "
                         "satılmaz."_s}}},
            {u"haklar"_s,
             u"Kullanıcı Hakları"_s,
             {LParagraph{u"Verilerinizle ilgili olarak şu haklara sahipsiniz:"_s},
              LBullets{{u"Bilgi talep etme"_s,
                        u"Düzeltme veya silme isteme"_s,
                        u"İşlemenin durdurulmasını isteme"_s,
                        u"Rızayı geri çekme"_s,
                        u"Veri taşınabilirliği"_s,
                        u"Kişisel Verileri Koruma Kurulu'na şikâyet"_s}}}},
            {u"degisiklik"_s,
             u"Politikadaki Değişiklikler"_s,
             {LParagraph{u"Bu politika güncellenebilir; yürürlükteki sürümün yayın tarihi "
                         "sayfanın başında yer alır. Önemli değişiklikler uygulama içinde veya "
                         "e-posta ile duyurulur."_s}}},
            {u"iletisim"_s,
             u"İletişim"_s,
             {LParagraph{u"Gizlilikle ilgili sorularınız için bize ulaşabilirsiniz:"_s},
              LContact{u"Nuvela Gizlilik Departmanı"_s,
                       {{u"E-posta"_s, c.email},
                        {u"Adres"_s, c.addressLine()},
                        {u"Telefon"_s, c.phone},
                        {u"Çalışma saatleri"_s, u"Hafta içi 09:00 – 18:00"_s}}}}},
        }};
}

// The terms of use take two values from the operator, the e-mail and c.courtsCity, and have no
// LContact block. The e-mail is set twice, in the refund paragraph and in the closing callout,
// each time through mailLink. The first section names the other three pages by their titles, which
// those makers hold in two parts, for example Çerez and Politikası, so a page that gets a new
// title has to be renamed here as well.
LegalDoc makeSartlar(const OperatorContact &c)
{
    // The arg calls sit on single strings inside the list, each filling only its own %1. The city
    // is followed directly by the word mahkemeleri, so it has to be a bare name: Ankara gives
    // "Ankara mahkemeleri ve icra daireleri". The price link goes to index.php#fiyat, which is
    // outside the four names routeForFile knows, so that function returns an empty string for it.
    // A table cell belongs to the heading at the same position, which is why each refund row has
    // two cells, in the order of the headings.
    return {
        u"Yasal · Terms of Service"_s,
        u"Kullanım"_s,
        u"Şartları"_s,
        u"Sizden beklenenleri, davranış kurallarını ve hizmetlere ilişkin hakları burada "
        "topladık. Platformu kullanmadan önce lütfen okuyunuz."_s,
        u"Bu kullanım şartları (<strong>\"Şartlar\"</strong>), <strong>Nuvela</strong> "
        "(<strong>\"Platform\"</strong>) web sitesi, mobil uygulaması ve ilgili tüm hizmetlerin "
        "(<strong>\"Hizmetler\"</strong>) kullanımını düzenler. Platforma erişmeniz Şartları "
        "okuduğunuz ve kabul ettiğiniz anlamına gelir."_s,
        {
            {u"kabul"_s,
             u"Şartların Kabulü"_s,
             {LParagraph{u"Bu Şartlar; Gizlilik Politikası, KVKK Aydınlatma Metni ve Çerez "
                         "Politikası ile birlikte bağlayıcıdır. Kabul etmiyorsanız Hizmetleri "
                         "kullanmayı bırakmalısınız."_s}}},
            {u"hizmet"_s,
             u"Hizmet Tanımı"_s,
             {LParagraph{u"Platform altı rol için eğitim planları, soru bankası, ders "
                         "programları, deneme analizi, YÖKATLAS entegrasyonu, mesajlaşma ve "
                         "görüntülü görüşme hizmetleri sunar."_s},
              LParagraph{u"Hizmetlerin kapsamı yeni modüller veya bakım çalışmaları nedeniyle "
                         "değişebilir."_s}}},
            {u"hesap"_s,
             u"Hesap ve Yaş Şartı"_s,
             {LBullets{{u"Bireysel hesap için en az <strong>13 yaşında</strong> olmanız "
                        "gerekir"_s,
                        u"13–18 yaş arası kullanıcılar veli veya vasi onayıyla kayıt olur"_s,
                        u"Hesap bilgilerinin doğruluğundan siz sorumlusunuz"_s,
                        u"Şifrenizin ve hesabınızdaki tüm işlemlerin sorumluluğu size aittir"_s,
                        u"Yetkisiz erişimi fark ettiğinizde hemen bize bildirmelisiniz"_s}}}},
            {u"yukumluluk"_s,
             u"Kullanıcı Yükümlülükleri"_s,
             {LParagraph{u"Hizmetleri kullanırken şunlara uymayı kabul edersiniz:"_s},
              LOrdered{{u"Yasalara ve genel ahlaka uymak"_s,
                        u"Diğer kullanıcılara saygı "
                        "göstermek"_s,
                        u"İzinsiz otomasyon araçları kullanmamak"_s,
                        u"Zararlı kod yüklememek"_s,
                        u"Fikri mülkiyet haklarına saygı "
                        "göstermek"_s,
                        u"Sahte profil oluşturmamak"_s}}}},
            {u"yasak"_s,
             u"Yasaklı Kullanımlar"_s,
             {LParagraph{u"Aşağıdaki kullanımlar yasaktır:"_s},
              LBullets{{u"Hizmetlerin izinsiz ticari amaçla yeniden satılması"_s,
                        u"Tersine mühendislik"_s,
                        u"İstenmeyen toplu mesaj (spam)"_s,
                        u"Sınav güvenliğine, kişisel verilere veya akademik dürüstlüğe zarar "
                        "vermek"_s,
                        u"Hukuka aykırı içerik paylaşmak"_s}},
              LCallout{u"Yasaklı kullanım tespit edildiğinde hesabınız önceden uyarı "
                       "yapılmaksızın askıya alınabilir veya kapatılabilir."_s,
                       LCalloutKind::warn}}},
            {u"icerik"_s,
             u"Kullanıcı İçeriği"_s,
             {LParagraph{u"Paylaştığınız içerikten siz sorumlusunuz; Nuvela Şartlara aykırı "
                         "içeriği kaldırabilir."_s},
              LParagraph{u"İçeriğinizi barındırmak, yedeklemek ve hizmeti geliştirmek için "
                         "Nuvela'ya sınırlı bir kullanım izni vermiş olursunuz."_s}}},
            {u"ucret"_s,
             u"Ücretlendirme ve İade"_s,
             {LParagraph{u"Platformda ücretsiz ve ücretli paketler bulunur; güncel fiyatlar "
                         "<a href=\"index.php#fiyat\">Fiyatlandırma</a> bölümündedir. Ödemeler "
                         "aylık veya yıllık olarak peşin alınır."_s},
              LTable{{u"Durum"_s, u"İade Kuralı"_s},
                     {{u"İlk 14 gün içinde cayma"_s, u"Hizmet kullanılmamışsa tam iade"_s},
                      {u"Hizmet kullanılmışsa"_s,
                       u"Tüketilen güne orantılı kesinti sonrası kalan tutar iade"_s},
                      {u"Yıllık plan iptali"_s,
                       u"Bir sonraki yenileme dönemi başına kadar kullanım devam eder"_s},
                      {u"Kurum/Özel plan"_s,
                       u"İlgili sözleşmede belirlenen şartlar "
                       "uygulanır"_s}}},
              LParagraph{
                  u"İade taleplerinizi %1 adresine iletebilirsiniz."_s.arg(mailLink(c.email))}}},
            {u"fikri"_s,
             u"Fikri Mülkiyet"_s,
             {LParagraph{u"Yazılım, marka, içerik ve veritabanı Nuvela'ya aittir veya "
                         "lisanslıdır; kopyalanması ve türev çalışma üretilmesi yasaktır."_s}}},
            {u"sorumluluk"_s,
             u"Sorumluluk Sınırlandırması"_s,
             {LParagraph{u"Hizmetler kesintisiz, hatasız veya kayıpsız olacağı garantisi "
                         "verilmeden sunulur. Nuvela aşağıdakilerden sorumlu değildir:"_s},
              LBullets{{u"Dış hizmetlerdeki kesintiler"_s,
                        u"Mücbir sebepler"_s,
                        u"Giriş bilgilerinizin özensiz saklanması"_s,
                        u"Eğitim kararlarının kullanıcı tarafından yorumlanması"_s}}}},
            {u"askiya-alma"_s,
             u"Askıya Alma ve Fesih"_s,
             {LParagraph{u"Şartların ihlali, ödeme yapılmaması veya hukuka aykırı kullanım "
                         "hâlinde hesabınız askıya alınabilir veya kapatılabilir."_s},
              LParagraph{u"Dilediğiniz zaman hesabınızın silinmesini isteyebilirsiniz; yasal "
                         "saklama yükümlülüğü olmayan kişisel verileriniz silinir veya anonim "
                         "hâle getirilir."_s}}},
            {u"degisiklik"_s,
             u"Şartlarda Değişiklik"_s,
             {LParagraph{u"Şartlar güncellenebilir; önemli değişiklikler uygulama içinde veya "
                         "e-posta ile duyurulur. Kullanmaya devam etmeniz değişiklikleri kabul "
                         "ettiğiniz anlamına gelir."_s}}},
            {u"hukuk"_s,
             u"Uygulanacak Hukuk ve Yetkili Mahkeme"_s,
             {LParagraph{u"Bu Şartlara Türk hukuku uygulanır; uyuşmazlıklarda <strong>%1 "
                         "mahkemeleri ve icra daireleri</strong> yetkilidir. Tüketicilerin "
                         "tüketici hakem heyetlerine başvurma hakkı saklıdır."_s.arg(c.courtsCity)},
              LCallout{
                  u"Sorularınızı her zaman %1 adresine iletebilirsiniz."_s.arg(mailLink(c.email)),
                  LCalloutKind::ok}}},
        }};
}

// The cookie policy. Its table has four columns, and each of the six rows gives name, kind,
// purpose and lifetime in that order. These rows are text for the reader; nothing here sets a
// cookie, so a change to a real cookie has to be copied into its row by hand. The longest
// lifetime, two years for the analytics cookies, is also the upper end of the range that makeKvkk
// gives for cookie records, so those two texts change together.
LegalDoc makeCerez(const OperatorContact &c)
{
    // As in makeGizlilik, the numbers 3.1 to 3.3 are typed in and hold as long as turler is the
    // third section. Some browser links split a long address over neighbouring literals with no
    // space at the joint; a space there would end up inside the address, while a joint between two
    // words of prose needs one. The browser links are full web addresses, for which routeForFile
    // returns an empty string; the privacy link uses gizlilik.php, which it knows.
    return {
        u"Yasal · Cookie Policy"_s,
        u"Çerez"_s,
        u"Politikası"_s,
        u"Web sitemizin ve uygulamamızın hangi çerezleri neden kullandığını, hangi verileri "
        "topladığını ve bunları nasıl yönetebileceğinizi açıklıyoruz."_s,
        u"Bu politika, <strong>Nuvela</strong> web sitesinde ve uygulamasında kullanılan "
        "çerezler ve benzeri izleme teknolojileri hakkında bilgi verir. Web sitesini kullanmaya "
        "devam etmeniz çerezleri kabul ettiğiniz anlamına gelir."_s,
        {
            {u"nedir"_s,
             u"Çerez Nedir?"_s,
             {LParagraph{u"Çerezler, ziyaret ettiğiniz sitelerin cihazınıza kaydettiği küçük "
                         "metin dosyalarıdır; oturumu sürdürmek ve tercihleri hatırlamak gibi "
                         "amaçlara hizmet eder."_s},
              LParagraph{u"Nuvela çerezleri yalnızca bu politikada ve <a "
                         "href=\"gizlilik.php\">Gizlilik Politikası</a>'nda belirtilen amaçlarla "
                         "işler."_s}}},
            {u"neden"_s,
             u"Neden Çerez Kullanıyoruz?"_s,
             {LBullets{{u"Oturumunuzu güvenle açık tutmak"_s,
                        u"Dil, tema ve görünüm tercihlerinizi hatırlamak"_s,
                        u"Sayfalar arasında daha hızlı gezinmek"_s,
                        u"Kullanımı anonim olarak analiz etmek"_s,
                        u"Açık rızanızla size uygun teklifler sunmak"_s}}}},
            {u"turler"_s,
             u"Çerez Türleri"_s,
             {LSubhead{u"3.1 Süreye Göre"_s},
              LBullets{{u"<strong>Oturum çerezleri:</strong> tarayıcı kapanınca silinir"_s,
                        u"<strong>Kalıcı çerezler:</strong> belirlenen süre boyunca saklanır"_s}},
              LSubhead{u"3.2 Sahibine Göre"_s},
              LBullets{{u"<strong>Birinci taraf:</strong> Nuvela tarafından yerleştirilir"_s,
                        u"<strong>Üçüncü taraf:</strong> iş ortaklarımız tarafından "
                        "yerleştirilir"_s}},
              LSubhead{u"3.3 Amaca Göre"_s},
              LBullets{{u"<strong>Zorunlu:</strong> sitenin çalışması için gereklidir, "
                        "kapatılamaz"_s,
                        u"<strong>Performans/Analitik:</strong> kullanımı anonim ölçer"_s,
                        u"<strong>İşlevsel:</strong> tercihlerinizi hatırlar"_s,
                        u"<strong>Hedefleme/Reklam:</strong> yalnızca izninizle kullanılır"_s}}}},
            {u"kullandiklar"_s,
             u"Kullandığımız Çerezler"_s,
             {LParagraph{u"Web sitemizde kullanılan başlıca çerezler:"_s},
              LTable{
                  {u"Çerez Adı"_s, u"Tür"_s, u"Amaç"_s, u"Süre"_s},
                  {{u"PHPSESSID"_s, u"Zorunlu"_s, u"Oturum yönetimi"_s, u"Oturum"_s},
                   {u"nv_remember"_s, u"İşlevsel"_s, u"Beni hatırla seçimi"_s, u"30 gün"_s},
                   {u"nv_theme"_s, u"İşlevsel"_s, u"Tema/dil tercihinin saklanması"_s, u"1 yıl"_s},
                   {u"nv_consent"_s, u"Zorunlu"_s, u"Çerez izin tercihinizin kaydı"_s, u"6 ay"_s},
                   {u"_ga / _ga_*"_s,
                    u"Analitik"_s,
                    u"Google Analytics — anonim kullanım istatistikleri"_s,
                    u"2 yıl"_s},
                   {u"FCM_*"_s,
                    u"İşlevsel"_s,
                    u"Firebase push bildirim eşleştirmesi"_s,
                    u"1 yıl"_s}}}}},
            {u"ucuncu-taraf"_s,
             u"Üçüncü Taraf Çerezleri"_s,
             {LParagraph{u"Aşağıdaki sağlayıcıların çerezleri kendi politikalarına tabidir:"_s},
              LBullets{{u"<strong>Google Analytics</strong> — anonim kullanım istatistikleri"_s,
                        u"<strong>Google Firebase</strong> — kimlik doğrulama ve bildirimler"_s,
                        u"<strong>YouTube/Vimeo</strong> — gömülü tanıtım videoları"_s,
                        u"<strong>Ödeme Sağlayıcısı</strong> — güvenli ödeme işlemleri"_s}}}},
            {u"yonetim"_s,
             u"Çerez Tercihlerinizi Yönetin"_s,
             {LParagraph{u"Tercihlerinizi ilk ziyaretinizde <strong>çerez bildirim "
                         "panelinden</strong>, daha sonra uygulama ayarlarından "
                         "değiştirebilirsiniz."_s},
              LCallout{u"Zorunlu çerezleri devre dışı bırakmak, oturum açma ve güvenlik gibi "
                       "temel işlevleri etkileyeceğinden bu çerezler kapatılamaz."_s,
                       LCalloutKind::info}}},
            {u"tarayici"_s,
             u"Tarayıcı Ayarları"_s,
             {LParagraph{u"Çerezleri tarayıcınızın ayarlarından da yönetebilirsiniz:"_s},
              LBullets{{u"<a href=\"https://support.google.com/chrome/answer/95647\">Google "
                        "Chrome</a>"_s,
                        u"<a href=\"https://support.mozilla.org/kb/cookies-information-websites-"
                        "store-on-your-computer\">Mozilla Firefox</a>"_s,
                        u"<a href=\"https://support.apple.com/guide/safari/sfri11471/mac\">Apple "
                        "Safari</a>"_s,
                        u"<a href=\"https://support.microsoft.com/microsoft-edge/"
                        "delete-cookies-in-microsoft-edge-63947406-40ac-c3b8-57b9-"
                        "2a946a29ae09\">Microsoft Edge</a>"_s,
                        u"<a href=\"https://help.opera.com/en/latest/web-preferences/"
                        "#cookies\">Opera</a>"_s}}}},
            {u"guncelleme"_s,
             u"Politikadaki Güncellemeler"_s,
             {LParagraph{u"Bu politika çerezlerdeki veya mevzuattaki değişikliklere göre "
                         "güncellenebilir; yürürlükteki sürümün yayın tarihi sayfanın başında "
                         "yer alır. Önemli değişiklikler uygulama içinde duyurulur."_s}}},
            {u"iletisim"_s,
             u"İletişim"_s,
             {LParagraph{u"Çerezlerle ilgili sorularınız için:"_s},
              LContact{u"Nuvela"_s,
                       {{u"E-posta"_s, c.email},
                        {u"Adres"_s, c.addressLine()},
                        {u"Telefon"_s, c.phone}}}}},
        }};
}
} // namespace

// Built on the first call and returned by reference from then on. The document lives until the
// program ends, so a caller may keep its address. Each of the four accessors has a static of its
// own, so a page that is not asked for is not built.
const LegalDoc &LegalDocs::kvkk()
{
    // The initialiser runs once, even if two threads arrive together, as C++ guarantees for local
    // statics. fromSettings is called inside it, so contact details altered later do not reach a
    // page already built; a new start of the program builds it again. The contact is a temporary
    // that ends with this statement, so a maker must not keep a reference to it.
    static const LegalDoc doc = makeKvkk(OperatorContact::fromSettings());
    return doc;
}

// This page holds contact values taken at its own first call, apart from the other pages. If the
// phone number in the settings changes between the first calls of two pages, the one built earlier
// keeps the number it found and the one built later has the new one.
const LegalDoc &LegalDocs::gizlilik()
{
    static const LegalDoc doc = makeGizlilik(OperatorContact::fromSettings());
    return doc;
}

// The maker is handed the whole contact although this page uses only its e-mail and courts city,
// so the four accessors and makers share one shape.
const LegalDoc &LegalDocs::sartlar()
{
    static const LegalDoc doc = makeSartlar(OperatorContact::fromSettings());
    return doc;
}

// No accessor calls another, so their first calls can come in any order.
const LegalDoc &LegalDocs::cerez()
{
    static const LegalDoc doc = makeCerez(OperatorContact::fromSettings());
    return doc;
}

// Finds a document for a caller that has only the path. The comparison is exact: /web/kvkk gives
// the notice, while /web/KVKK, /web/kvkk/ or a route with a fragment gives null. The pointer leads
// to the accessor's static object, so it must not be deleted, and it stays the same between calls.
// A new page needs a maker, an accessor and a branch here, plus a branch in routeForFile if texts
// are to link to it.
const LegalDoc *LegalDocs::forRoute(const QString &route)
{
    // An accessor is called only inside its matching branch, so a lookup builds at most one
    // document and a miss builds none.
    if (route == u"/web/kvkk"_s)
        return &kvkk();
    if (route == u"/web/gizlilik"_s)
        return &gizlilik();
    if (route == u"/web/kullanim-sartlari"_s)
        return &sartlar();
    // The route spells out cerez-politikasi although the accessor is just cerez; kullanim-sartlari
    // and sartlar differ in the same way, so a route cannot be derived from the accessor's name.
    if (route == u"/web/cerez-politikasi"_s)
        return &cerez();
    // Null means that the route is not one of these pages, so test the result before using it.
    return nullptr;
}

// Translates the file names used in the texts' links into routes. The link in makeGizlilik gives
// cerez-politikasi.php, this returns /web/cerez-politikasi, and forRoute takes that to the cookie
// policy. The four results are spelled exactly as forRoute compares them, so a route changed in
// one function has to change in the other. The name must come alone: with a folder before it or a
// fragment after it, nothing matches.
QString LegalDocs::routeForFile(const QString &file)
{
    // Of the four names, the texts above link to gizlilik.php and cerez-politikasi.php; this one
    // and kullanim-sartlari.php are accepted as well.
    if (file == u"kvkk.php"_s)
        return u"/web/kvkk"_s;
    if (file == u"gizlilik.php"_s)
        return u"/web/gizlilik"_s;
    if (file == u"kullanim-sartlari.php"_s)
        return u"/web/kullanim-sartlari"_s;
    if (file == u"cerez-politikasi.php"_s)
        return u"/web/cerez-politikasi"_s;
    // An empty string says that the name is not one of these pages; handed on to forRoute, it
    // would give null there.
    return {};
}
