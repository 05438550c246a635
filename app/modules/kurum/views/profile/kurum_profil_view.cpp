/*
 * Shows the signed-in institution's profile as a module of four tabs inside the application shell.
 * The auth controller's record is the source: kaydiKoy() turns it into a JSON map for the overview
 * and into the header's identity, at each change of the record and each time the window crosses
 * the width limit. The tabs' bodies are made by callbacks that read the current width flag, so a
 * body made later fits the width of that moment. The selected tab and the overview's controller
 * sit in a small shared state that is also given to the module view.
 */
#include "kurum_profil_view.h"

#include "kurum_detay_duzenle_view.h"
#include "kurum_galeri_view.h"
#include "kurum_ozellikler_view.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_detay_controller.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "theme/app_theme.h"
#include "widgets/app_shell.h"
#include "widgets/role_color_scheme.h"

#include <QVBoxLayout>


namespace {
const QColor kUyari = QColor::fromRgba(0xFFC56C5B);
constexpr int kGenisSinir = 1024;
const QString kKurum = QStringLiteral("kurum");

// Wider than 1024 px: the header's small cards and wider side margins.
bool genisPencere(const QWidget *w)
{
    // Measures the top-level window, not this widget, whose own width is smaller inside the shell.
    // The limit is exclusive: 1024 is narrow, 1025 wide.
    return w->window()->width() > kGenisSinir;
}

int modulKenari(bool genis)
{
    return genis ? 32 : 16;
}

QColor birincil()
{
    return RoleColorScheme::of(UserRole::kurum).primary;
}

QString profilMetni(const KurumListeController &c, const char *ad)
{
    // The cast is there because harita() cannot be called on a const controller; the map is only
    // read. Callers take an empty text as "not filled in".
    return json::stringAt(const_cast<KurumListeController &>(c).harita(kKurum)(), ad);
}

bool kayitVar(const KurumListeController &c)
{
    // The key "id" marks a record. Without a signed-in institution kurumHaritasi() puts an empty
    // object here, which has no such key.
    return const_cast<KurumListeController &>(c).harita(kKurum)().contains("id");
}

// What the overview reads of the record.
Json profilKaydi(const KurumModel &k)
{
    // The overview finds its values by key, so what it shows beyond toJson() is added under the
    // keys that bilgiSayfasi() reads.
    Json j = k.toJson();
    j["ogrenci_sayisi"] = k.ogrenciSayisi;
    j["danisman_sayisi"] = k.danismanSayisi;
    j["ogretmen_sayisi"] = k.ogretmenSayisi;
    // The introduction text wins and the about text stands in when it is empty; with both empty
    // the text stays empty. toStdString() gives UTF-8, which keeps the Turkish letters.
    j["tanitim"] = (k.tanitimYazisi.isEmpty() ? k.hakkinda : k.tanitimYazisi).toStdString();
    return j;
}

Json kurumHaritasi(const std::optional<KurumModel> &k)
{
    return k ? profilKaydi(*k) : Json::object();
}

// The header's name, photo, type and place; wide, also the rating and completeness cards.
Ofis::ModulKimligi kimlikOf(const std::optional<KurumModel> &k, bool genis)
{
    Ofis::ModulKimligi kimlik;
    kimlik.fotoIpucu = QStringLiteral("Kurum Fotoğrafı");
    kimlik.yedekIkon = MaterialIcon::business;
    kimlik.ad = k ? k->kurumAdi : QStringLiteral("Kurum");
    // Without a record only the placeholder name, icon and hint remain. The completeness is a
    // share that is cut, not rounded, to a whole percent: 0.756 shows as "%75".
    if (k) {
        kimlik.foto = k->displayLogo();
        kimlik.cip = k->kurumTuruText();
        kimlik.konum = k->location();
        if (genis)
            kimlik.kucukKartlar = {
                {QStringLiteral("Puan"), KurumUi::oneDecimal(k->rating)},
                {QStringLiteral("Profil"), QStringLiteral("%") + QString::number(int(k->profilTamamlanmaYuzdesi() * 100))},
            };
    }
    return kimlik;
}

// `_statCard`s, `_infoRow`s, about, `_buildSloganCard`, the networks and
// `_buildLogoutButton`; wide, the motto, networks and logout stand on the right.
Ofis::Sayfa bilgiSayfasi(bool genis, std::shared_ptr<KurumAuthController> auth, std::shared_ptr<KurumDetayController> dc)
{
    using namespace Ofis;
    // `auth` and `dc` come by value and are each moved into the one callback that uses them, so
    // the page keeps both controllers alive. A second use further down would find an empty
    // pointer.
    Sayfa s;
    s.cerceve = false;
    // F5 reads the record shown again.
    s.yenileme = [dc = std::move(dc)](KurumListeController &) { return dc->kurumuYenile(); };
    s.zeminsiz = true;
    s.duzen = Duzen::kolon;
    // The number of columns is fixed when the page is made, as are the `yan` flags below; a change
    // of width therefore needs a new page, which genisligiDenetle() asks for.
    s.ozetSutunu = genis ? 4 : 2;
    s.bosMetin = QStringLiteral("Kullanıcı bilgisi bulunamadı");
    s.bosIkon = Fa::userSlash;
    s.kartsiz = [](KurumListeController &c) { return !kayitVar(c); };
    // Makes a card whose value is the entry `yol` of the record's map; `gorunur` is asked with the
    // controller, so a card can come and go with the record.
    const auto sayi = [](const QString &etiket, const char *yol, IconGlyph ikon, QColor renk,
                         std::function<bool(const KurumListeController &)> gorunur) {
        OzetKart k;
        k.etiket = etiket;
        k.harita = kKurum;
        k.yol = QString::fromLatin1(yol);
        k.ikon = ikon;
        k.renk = renk;
        k.gorunur = std::move(gorunur);
        return k;
    };
    const auto pozitif = [](const char *yol) {
        // toLongLong() gives 0 for an empty or non-numeric text, so "1998" shows the card while
        // "", "0" and "abc" hide it. `yol` is kept as a bare pointer: pass only text that outlives
        // the card, as the literals below do.
        return [yol](const KurumListeController &c) { return kayitVar(c) && profilMetni(c, yol).toLongLong() > 0; };
    };
    // The three head counts show for any record, even at 0; capacity, founding year and language
    // only when they are filled in.
    s.ozet = {
        sayi(QStringLiteral("Öğrenci"), "ogrenci_sayisi", MaterialIcon::school, birincil(), kayitVar),
        sayi(QStringLiteral("Danışman"), "danisman_sayisi", MaterialIcon::supportAgent, KurumUi::teal(), kayitVar),
        sayi(QStringLiteral("Öğretmen"), "ogretmen_sayisi", MaterialIcon::coPresent, KurumUi::amber(), kayitVar),
        sayi(QStringLiteral("Kapasite"), "ogrenci_kapasitesi", MaterialIcon::groups, KurumUi::leaf(), pozitif("ogrenci_kapasitesi")),
        sayi(QStringLiteral("Kuruluş"), "kurulus_yili", MaterialIcon::event, KurumUi::brick(), pozitif("kurulus_yili")),
        sayi(QStringLiteral("Eğitim Dili"), "egitim_dili", MaterialIcon::translate, birincil(),
             [](const KurumListeController &c) { return kayitVar(c) && !profilMetni(c, "egitim_dili").isEmpty(); }),
    };

    Bolum iletisim;
    iletisim.baslik = QStringLiteral("İletişim Bilgileri");
    iletisim.harita = kKurum;
    // All seven rows are handed over, those with an empty value too; nothing is filtered here.
    iletisim.bilgiSatirlari = [](const KurumListeController &c) {
        return QList<BilgiSatiri>{
            {MaterialIcon::phone, QStringLiteral("Telefon"), profilMetni(c, "telefon")},
            {MaterialIcon::mail, QStringLiteral("E-posta"), profilMetni(c, "email")},
            {MaterialIcon::public_, QStringLiteral("Web Sitesi"), profilMetni(c, "web_sitesi")},
            {MaterialIcon::place, QStringLiteral("Adres"), profilMetni(c, "adres")},
            {MaterialIcon::person, QStringLiteral("Yetkili"), profilMetni(c, "yetkili_ad_soyad")},
            {MaterialIcon::receiptLong, QStringLiteral("Vergi No"), profilMetni(c, "vergi_no")},
            {MaterialIcon::verified, QStringLiteral("Akreditasyon"), profilMetni(c, "akreditasyon")},
        };
    };
    Bolum slogan;
    slogan.baslik = QStringLiteral("Slogan");
    slogan.harita = kKurum;
    slogan.vurgulu = true;
    slogan.yan = genis;
    slogan.metin = [](const KurumListeController &c) {
        const QString t = profilMetni(c, "slogan");
        // An empty motto must stay empty: put in quotation marks it would be a text of two
        // characters and no longer count as missing.
        return t.isEmpty() ? t : QStringLiteral("\"%1\"").arg(t);
    };
    Bolum sosyal;
    sosyal.baslik = QStringLiteral("Sosyal Medya");
    sosyal.harita = kKurum;
    sosyal.yan = genis;
    // A chip per network, logo and name only.
    sosyal.cipler = [](const KurumListeController &c) {
        // The order here is the order of the chips. The colours are ARGB, so the leading FF is
        // what makes them opaque.
        const struct
        {
            const char *anahtar;
            IconGlyph ikon;
            const char *ad;
            QRgb renk;
        } agl[] = {
            {"instagram", Fa::instagram, "Instagram", 0xFFE4405F}, {"facebook", Fa::facebook, "Facebook", 0xFF1877F2},
            {"twitter", Fa::twitter, "X", 0xFF58544B},            {"youtube", Fa::youtube, "YouTube", 0xFFFF0000},
            {"linkedin", Fa::linkedin, "LinkedIn", 0xFF0A66C2},
        };
        QList<BaglantiCipi> out;
        for (const auto &a : agl) {
            // A network whose entry is empty gets no chip; with none filled in the list is empty.
            if (!profilMetni(c, a.anahtar).isEmpty())
                out.append({QString::fromUtf8(a.ad), a.ikon, QColor::fromRgba(a.renk)});
        }
        return out;
    };
    Bolum hakkinda;
    hakkinda.baslik = QStringLiteral("Hakkında");
    hakkinda.harita = kKurum;
    // Reads the text that profilKaydi() has already chosen between introduction and about.
    hakkinda.metin = [](const KurumListeController &c) { return profilMetni(c, "tanitim"); };
    Bolum cikisBolumu;
    cikisBolumu.harita = kKurum;
    cikisBolumu.yan = genis;
    cikisBolumu.dugme.etiket = QStringLiteral("Çıkış Yap");
    cikisBolumu.dugme.ikon = MaterialIcon::logout;
    cikisBolumu.dugme.renk = kUyari;
    // Asked first; a yes signs out through the one sign-out path.
    cikisBolumu.dugme.soru = {QStringLiteral("Çıkış Yap"),
                              [](const Json &) { return QStringLiteral("Kurumsal hesabınızdan çıkış yapmak istediğinize emin misiniz?"); },
                              QStringLiteral("Çıkış Yap"), true};
    cikisBolumu.dugme.calistir = [auth = std::move(auth)](KurumListeController &, QWidget *) {
        Guarded::start(auth->logout());
    };
    cikisBolumu.dugme.goster = [](KurumListeController &c) { return kayitVar(c); };
    // The sections are copied into the list, so each must be complete by now.
    s.bolumler = {iletisim, slogan, sosyal, hakkinda, cikisBolumu};
    return s;
}
} // namespace

// The constructor gives the module view this state's shared pointer along with a callback that
// holds only a raw pointer to it, so the state must live as long as that callback can run.
struct KurumProfilView::Durum
{
    Rx<int> sekme{0};
    std::shared_ptr<KurumListeController> bilgi;
};

KurumProfilView::KurumProfilView(QWidget *parent)
    : QWidget(parent)
    , m_auth(KurumAuthController::bul())
    , m_c(KurumOfisController::bulVeyaKaydet<KurumDetayController>())
    , m_durum(std::make_shared<Durum>())
{
    setObjectName(QStringLiteral("kurumProfil"));
    // Made from an empty page description, because the record has to be in the controller first;
    // the first tab's callback supplies the real page.
    m_durum->bilgi = KurumListeController::sayfaIcin(Ofis::Sayfa{});
    // Made inside the home, the width is known: the overview is built once, for it.
    m_genis = genisPencere(this);
    // The record before the overview is built: it is then laid out with it, not shown empty first.
    m_durum->bilgi->harita(kKurum) = kurumHaritasi(m_auth->currentKurum());

    Ofis::Modul m;
    m.baslik = QStringLiteral("Kurum Profil");
    m.ikon = MaterialIcon::business;
    m.renk = birincil();
    m.koyuRenk = birincil().darker(135);
    m.secimZemin = withOpacity(birincil(), 0.10);
    // The kit's background, which its tiles and cards are painted on.
    m.zemin = AppTheme::backgroundColor();
    m.kimlik = kimlikOf(m_auth->currentKurum(), m_genis);
    // The logo: scaled to 1024 px and sent as the institution's "logo".
    m.kimlik->fotoSayfasi = Ofis::ModulFotoSayfasi{
        QStringLiteral("Kurum Fotoğrafı"), QStringLiteral("Fotoğraf sidebar ve profilde yuvarlak görünür"),
        FotoHazirlama::kAzamiGenislik,
        [c = m_c](QString yol) { return c->fotografYukle(std::move(yol), QStringLiteral("logo")); }};
    // Gives a new tab the width flag and returns it. The flag is read when the tab is made, not
    // here, so a tab first opened after a change of width starts with the right layout.
    const auto yer = [this](auto *w) {
        w->setGenis(m_genis);
        return w;
    };
    // The position in this list is the tab's index, as used by sekmeSec(). A fifth tab also needs
    // the upper bound 3 raised in both clamps, here and in sekmeSec().
    m.sekmeler = {
        {QStringLiteral("Kurum Bilgisi"), MaterialIcon::info,
         [this](QWidget *parent) -> QWidget * {
             auto *v = new OfisSayfaView(m_durum->bilgi, bilgiSayfasi(m_genis, m_auth, m_c), parent);
             v->setObjectName(QStringLiteral("bilgiSekmesi"));
             return v;
         }},
        {QStringLiteral("Düzenle"), MaterialIcon::edit,
         [yer](QWidget *) -> QWidget * { return yer(new KurumDetayDuzenleView(KurumDetayDuzenleView::Yer::sekme)); }},
        {QStringLiteral("Galeri"), MaterialIcon::videoLibrary,
         [yer](QWidget *) -> QWidget * { return yer(new KurumGaleriView(KurumGaleriView::Yer::sekme)); }},
        {QStringLiteral("Özellikler"), MaterialIcon::tune,
         [yer](QWidget *) -> QWidget * { return yer(new KurumOzelliklerView(KurumOzelliklerView::Yer::sekme)); }},
    };
    Durum *d = m_durum.get();
    // The frame first, the module made in its body: a built tree moved in is styled again.
    AppShell *shell = AppShell::fill(this, {QStringLiteral("Kurum Profil"),
                                            {QStringLiteral("Kurum"), QStringLiteral("Hesap")},
                                            UserRole::kurum,
                                            nullptr});
    QWidget *govde = shell->body();
    auto *govdeDuzeni = new QVBoxLayout(govde);
    govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    // `m` is moved away, so nothing may be set on it after this line. An index out of range is
    // pulled to the nearest tab: -1 becomes 0 and 7 becomes 3.
    m_modul = new OfisModulView(std::move(m), d->sekme, [d](int i) { d->sekme = std::clamp(i, 0, 3); }, m_durum, govde);
    govdeDuzeni->addWidget(m_modul);
    m_modul->setKenar(modulKenari(m_genis));

    // Comes last because kaydiKoy() uses `m_modul`, which must exist before the record can change.
    m_auth->currentKurum.subscribe(this, [this] { kaydiKoy(); });
}

KurumProfilView::~KurumProfilView() = default;

KurumListeController *KurumProfilView::bilgi() const
{
    return m_durum->bilgi.get();
}

void KurumProfilView::sekmeSec(int i)
{
    m_durum->sekme = std::clamp(i, 0, 3);
}

void KurumProfilView::kaydiKoy()
{
    // After a sign-out the record is empty: the overview's map becomes an empty object and the
    // header falls back to the name "Kurum".
    const std::optional<KurumModel> &k = m_auth->currentKurum();
    m_durum->bilgi->harita(kKurum) = kurumHaritasi(k);
    m_modul->setKimlik(kimlikOf(k, m_genis));
}

void KurumProfilView::genisligiDenetle()
{
    // Runs at every resize, but goes on only when the limit is crossed: 1300 to 1200 px changes
    // nothing, 1100 to 1000 px does.
    const bool genis = genisPencere(this);
    if (genis == m_genis)
        return;
    // Set before the calls below, since kaydiKoy() and the tabs' callbacks read the member. The
    // record is put again because the header's small cards depend on the width, not because the
    // record changed.
    m_genis = genis;
    m_modul->setKenar(modulKenari(genis));
    kaydiKoy();
    // The tabs' bodies follow the width: the overview is laid out anew.
    QWidget *govde = m_modul->govde();
    // Three of the tabs can change their width in place, which keeps their widgets. The overview
    // cannot, and it ends in the last branch, as a null body would, since qobject_cast gives null
    // for null.
    if (auto *w = qobject_cast<KurumDetayDuzenleView *>(govde))
        w->setGenis(genis);
    else if (auto *w = qobject_cast<KurumGaleriView *>(govde))
        w->setGenis(genis);
    else if (auto *w = qobject_cast<KurumOzelliklerView *>(govde))
        w->setGenis(genis);
    else
        m_modul->govdeYenile();
}

void KurumProfilView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    genisligiDenetle();
}

void KurumProfilView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Checked here too: a view made without a parent was its own window in the constructor, and
    // its real window may be known only when it is shown.
    genisligiDenetle();
}
