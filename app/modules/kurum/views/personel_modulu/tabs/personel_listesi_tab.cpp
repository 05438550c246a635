/*
 * Shows the staff as searchable cards and routes what is done to them to KurumPersonelController.
 * sayfa() registers the filters, forms, actions and detail sheet, while kart() names the actions
 * by string key, so the two have to change together. idIle() and kayit() turn a controller method
 * into an action or a save closure that holds the controller weakly and answers false once it is
 * gone. A photo change runs as a coroutine of its own, because picking, scaling and uploading each
 * have to be awaited. The export menu calls static functions and does not need this page's
 * controller.
 */
#include "personel_listesi_tab.h"
#include "personel_sekme_ortak.h"

#include "core/guarded.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_detay_sheet.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_kaydi_formu.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/controllers/kurum_personel_export_service.h"
#include "modules/kurum/views/ofis/ofis_foto_secimi.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "modules/ortak/controllers/profil_fotografi.h"
#include "theme/renkler.h"

#include <QApplication>

using namespace Ofis;

namespace {
const QColor kYesil = Renkler::finansKoyuYesil;
const QColor kIzinde{0xFFEF6C00};

// Used for the card's title and in the questions, so a missing name shows as "?" in both.
QString adSoyad(const Json &r)
{
    return json::stringAt(r, "ad_soyad", QStringLiteral("?"));
}

// An action on the row's id through the controller; nothing for an id below 1.
SatirEylemi idIle(const std::shared_ptr<KurumPersonelController> &c,
                  QCoro::Task<bool> (KurumPersonelController::*is)(qint64))
{
    SatirEylemi e;
    // `is` points to the controller method to run, so one helper serves the password reset, the
    // sending of login details and the active switch. The locked pointer stays in the coroutine's
    // frame and keeps the controller alive until the method has finished.
    e.calistir = [w = std::weak_ptr(c), is](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        if (!c)
            co_return false;
        co_return co_await (c.get()->*is)(satirId(r));
    };
    return e;
}

// A form's body readied, then given to the controller's write.
std::function<QCoro::Task<bool>(Json)> kayit(const std::shared_ptr<KurumPersonelController> &c,
                                             QCoro::Task<bool> (KurumPersonelController::*is)(Json))
{
    return [w = std::weak_ptr(c), is](Json govde) -> QCoro::Task<bool> {
        const auto c = w.lock();
        if (!c)
            co_return false;
        // hazirla() changes the body in place, so it has to run before the body is moved into the
        // write.
        PersonelKaydiFormu::hazirla(govde);
        co_return co_await (c.get()->*is)(std::move(govde));
    };
}

// A photo picked (from the camera or the gallery), refused when it is no
// picture, scaled to 1024 px at quality 85 off the UI thread, then uploaded
// for staff member `id`; one coroutine, its parameters in its frame.
QCoro::Task<bool> fotoDegistir(std::weak_ptr<KurumPersonelController> w, qint64 id, ProfilFotografi::Kaynak kaynak)
{
    // Without a path the change ends with no message, unlike a picture that cannot be read, which
    // is reported below.
    const std::optional<QString> yol = co_await ProfilFotografi::sec(kaynak);
    if (!yol)
        co_return false;
    // Stays in the frame until the coroutine ends, so it outlasts both the scaling and the upload.
    // A narrower scope would destroy it while the picked file is still being worked on.
    const ProfilFotografi::GeciciFoto cekilen(*yol);
    const std::optional<FotoHazirlama::Hazir> hazir
        = co_await FotoHazirlama::hazirla(*yol, FotoHazirlama::kAzamiGenislik, FotoHazirlama::kKalite);
    if (!hazir) {
        OfisBildirim::hata(QStringLiteral("Fotoğraf okunamadı"));
        co_return false;
    }
    // Locked only after the picking and scaling, which can take long, so an open picker does not
    // keep the controller alive. If it is gone by now, the upload is dropped.
    const std::shared_ptr<KurumPersonelController> c = w.lock();
    if (!c)
        co_return false;
    const bool ok = co_await c->fotoYukle(id, hazir->yol);
    co_return ok;
}

// Drops the result of fotoDegistir(), since the photo sheet's callback starts it without waiting
// for an answer.
QCoro::Task<> fotoBaslat(std::weak_ptr<KurumPersonelController> w, qint64 id, ProfilFotografi::Kaynak kaynak)
{
    co_await fotoDegistir(std::move(w), id, kaynak);
}

// "Kameradan Çek" is offered only with a camera; without one the gallery opens at once.
SatirEylemi fotoEylemi(const std::shared_ptr<KurumPersonelController> &c)
{
    SatirEylemi e;
    // This lambda is no coroutine itself; it returns a task made elsewhere. The id is read from
    // the row at once and passed on by value, so nothing later depends on the row.
    e.calistir = [w = std::weak_ptr(c)](const Json &r) -> QCoro::Task<bool> {
        const qint64 id = satirId(r);
        QWidget *pencere = QApplication::activeWindow();
        // The sheet needs a window to open over, so with no active window the gallery is used even
        // if there is a camera.
        if (!ProfilFotografi::kameraVar() || !pencere)
            return fotoDegistir(w, id, ProfilFotografi::Kaynak::galeri);
        auto *sayfa = new OfisFotoSayfasi(
            pencere, QStringLiteral("Fotoğraf"), QStringLiteral("Personelin profil fotoğrafı"), nullptr, {},
            [w, id](ProfilFotografi::Kaynak kaynak, const QString &) { Guarded::start(fotoBaslat(w, id, kaynak)); });
        sayfa->ac();
        // The upload starts later, from the sheet's callback, so the action itself ends at once
        // with false. The inner lambda captures nothing, so its coroutine does not depend on the
        // closure that is gone after this line.
        return []() -> QCoro::Task<bool> { co_return false; }();
    };
    return e;
}

EylemSorusu soru(QString baslik, std::function<QString(const Json &)> metin, QString dugme, bool yikici)
{
    // The members are filled by position: title, text, button, then the destructive flag.
    return {std::move(baslik), std::move(metin), std::move(dugme), yikici};
}
// The export menu above "Personel Ekle": the personnel reports and files.
SayfaEylemi disaAktar()
{
    using Islem = QCoro::Task<> (*)();
    // `islem` is a plain function pointer, so an entry can only name an export that is static and
    // takes no arguments. Labels are read as UTF-8 because of their emoji and Turkish letters.
    const auto girdi = [](const char *etiket, Islem islem) {
        return MenuGirdisi{QString::fromUtf8(etiket), [islem](KurumListeController &, QWidget *) {
                               Guarded::start(islem());
                           }};
    };
    using S = KurumPersonelExportService;
    // The two empty entries stand between the groups: the staff list, the reports by subject and
    // the general summary.
    return {.ikon = MaterialIcon::download,
            .ipucu = QStringLiteral("Dışa Aktar"),
            .menu = {girdi("📄 Personel Listesi (PDF)", &S::exportPersonelListePdf),
                     girdi("📊 Personel Listesi (CSV)", &S::exportPersonelListeCsv),
                     {},
                     girdi("💰 Maaş & Bordro (PDF)", &S::exportMaasPdf),
                     girdi("🛡️ Sigorta (PDF)", &S::exportSigortaPdf),
                     girdi("🏖️ İzin Raporu (PDF)", &S::exportIzinPdf),
                     girdi("🏖️ İzin Raporu (CSV)", &S::exportIzinCsv),
                     girdi("📈 Performans (PDF)", &S::exportPerformansPdf),
                     {},
                     girdi("📑 İK Genel Özet (PDF)", &S::exportGenelOzetPdf)}};
}

} // namespace

Kart PersonelListesiTab::kart(const KurumPersonelController &c, const Json &r)
{
    Kart k;
    k.id = satirId(r);
    const QString dep = json::stringAt(r, "departman");
    const QColor renk = KurumPersonelController::depRenk(dep);
    const QString ad = adSoyad(r);
    const QString foto = json::stringAt(r, "foto_url");
    // The text "null" counts as no photo, just like an empty one; `k.foto` then stays unset.
    if (!foto.isEmpty() && foto != u"null")
        k.foto = foto;
    // Read from the row again and not from `ad`, so the "?" that replaces a missing name is not
    // taken for an initial.
    k.basHarfler = TurkishFormat::firstLetter(json::stringAt(r, "ad_soyad"));
    k.fotoRenk = renk;
    k.baslik = ad;
    // The filter in sayfa() uses the same Bayrak::etkin() test, so a card marked "Aktif" is also
    // found under that chip.
    const bool aktif = Bayrak::etkin(r);
    k.cip = aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif");
    k.cipRenk = aktif ? kYesil : Renkler::finansSolukYazi;
    // Leave is looked up by id, so a row whose id is not above 0 gets no mark.
    if (k.id > 0 && c.izindeMi(k.id)) {
        k.isaret = QStringLiteral("🏖 İzinde");
        k.isaretRenk = kIzinde;
    }
    // An empty department is labelled as "diger", and a missing position shows as "-".
    k.satirlar.append({{{{}, json::stringAt(r, "pozisyon", QStringLiteral("-")) + QStringLiteral(" • ")
                                 + c.depText(dep.isEmpty() ? QStringLiteral("diger") : dep),
                         {}}}});
    if (const QString tel = json::stringAt(r, "telefon"); !tel.isEmpty())
        k.satirlar.append({{{{}, QStringLiteral("📞 ") + tel, Renkler::finansGri}}});
    k.dugme = MaterialIcon::moreVert;
    k.dugmeIpucu = QStringLiteral("Seçenekler");
    // The active switch names what a tap will do, not the present state: an active member is
    // offered "Pasife Al". Both labels share the key "aktif_pasif", because the controller method
    // does the switching.
    k.menu = {
        {QStringLiteral("✏️ Düzenle"), {}, {}, QStringLiteral("duzenle")},
        {QStringLiteral("🔑 Şifreyi Sıfırla"), {}, {}, QStringLiteral("sifre")},
        {QStringLiteral("📨 Giriş Bilgilerini Gönder"), {}, {}, QStringLiteral("gonder")},
        {QStringLiteral("📷 Fotoğraf"), {}, {}, QStringLiteral("foto")},
        {aktif ? QStringLiteral("⏸️ Pasife Al") : QStringLiteral("▶️ Aktife Al"), {}, {}, QStringLiteral("aktif_pasif")},
        {QStringLiteral("🗑️ Sil"), {}, Renkler::kiremit, QStringLiteral("sil")},
    };
    k.silEylemi = QStringLiteral("sil");
    k.acilir = true;
    return k;
}

Sayfa PersonelListesiTab::sayfa(const std::shared_ptr<KurumPersonelController> &c)
{
    Sayfa s = PersonelSekme::sayfa("Personel Listesi", false);
    s.liste = QStringLiteral("personeller");
    const KurumPersonelController *kc = c.get();
    s.kart = [kc](const Json &r) { return kart(*kc, r); };
    // The e-mail address is searched under both of its keys, "eposta" and "email".
    s.arama = {.ipucu = QStringLiteral("Ara: ad, telefon, e-posta…"),
               .alanlar = {"ad_soyad", "telefon", "eposta", "email", "pozisyon"}};
    Filtre durum{QStringLiteral("durum"),
                 {{kTumu, kTumu, kYesil},
                  {QStringLiteral("aktif"), QStringLiteral("Aktif"), kYesil},
                  {QStringLiteral("pasif"), QStringLiteral("Pasif"), Renkler::gri},
                  {QStringLiteral("izinde"), QStringLiteral("🏖 İzinde"), Renkler::turuncu}}};
    // Codes other than "aktif" and "pasif" fall through to the leave test, so a new status chip
    // needs its own branch before it. The chips overlap: someone on leave is also found under
    // active or passive.
    durum.yerel = [kc](const Json &r, const QString &kod) {
        if (kod == u"aktif")
            return Bayrak::etkin(r);
        if (kod == u"pasif")
            return !Bayrak::etkin(r);
        const qint64 id = satirId(r);
        return id > 0 && kc->izindeMi(id);
    };
    // Only the "all" choice is fixed here; the others come from the list "departmanlar", with
    // `kod` as the value compared and `ad` as the label.
    Filtre departman{QStringLiteral("departman"), {{kTumu, kTumu, kYesil}}};
    departman.degerListesi = QStringLiteral("departmanlar");
    departman.kodAnahtari = "kod";
    departman.etiketAnahtari = "ad";
    departman.yerel = uyeEsit("departman");
    s.filtreler = {durum, departman};
    s.filtreRengi = kYesil;

    // Both sends go out by SMS and e-mail, so they are asked first, naming the person. The active
    // switch registered below has no question, as a second tap can be used to turn it back.
    SatirEylemi sifre = idIle(c, &KurumPersonelController::sifreSifirla);
    sifre.soru = soru(QStringLiteral("Şifreyi Sıfırla"), [](const Json &r) {
        return QStringLiteral("\"%1\" için yeni rastgele şifre üretilip SMS + e-posta ile gönderilsin mi?")
            .arg(adSoyad(r));
    }, QStringLiteral("Evet, Sıfırla"), false);
    SatirEylemi gonder = idIle(c, &KurumPersonelController::kredensiyelGonder);
    gonder.soru = soru(QStringLiteral("Giriş Bilgilerini Gönder"), [](const Json &r) {
        return QStringLiteral("\"%1\" için giriş bilgileri SMS + e-posta ile gönderilsin mi?").arg(adSoyad(r));
    }, QStringLiteral("Evet, Gönder"), false);
    SatirEylemi sil = silme([w = std::weak_ptr(c)](qint64 id) -> QCoro::Task<bool> {
        const auto c = w.lock();
        co_return c && co_await c->sil(id);
    }, [](const Json &r) { return QStringLiteral("\"%1\" adlı personel silinsin mi?").arg(adSoyad(r)); });
    // Only the title is set here; the question's text was passed to silme() above.
    sil.soru.baslik = QStringLiteral("Personeli Sil");
    SatirEylemi duzenle;
    // The edit form and the add form below come from the same function; the flag and the
    // controller method given to kayit() are what differ.
    duzenle.form = PersonelKaydiFormu::form(c, true);
    duzenle.kaydet = kayit(c, &KurumPersonelController::guncelle);
    s.yuzen = {QStringLiteral("Personel Ekle"), MaterialIcon::personAdd, kYesil, QStringLiteral("ekle")};
    s.yuzenMenu = disaAktar();
    s.formlar.insert(QStringLiteral("ekle"),
                     {PersonelKaydiFormu::form(c, false), {}, kayit(c, &KurumPersonelController::ekle)});
    // The first six keys are those of the card's menu. The last one is not on the card; it comes
    // from the detail sheet, so its name is taken from there.
    s.satirEylemleri = {
        {QStringLiteral("duzenle"), duzenle},
        {QStringLiteral("sifre"), sifre},
        {QStringLiteral("gonder"), gonder},
        {QStringLiteral("aktif_pasif"), idIle(c, &KurumPersonelController::aktifPasifDegistir)},
        {QStringLiteral("foto"), fotoEylemi(c)},
        {QStringLiteral("sil"), sil},
        {PersonelDetaySheet::kNotEkle, PersonelDetaySheet::notEkle()},
    };
    // A tap opens the staff member's full record; the sheet reads it by id
    // and keeps the row's values should that fail.
    s.detay = [kc](const Json &r) {
        // The sheet is built twice. The first time it gets an empty Json for the full record, so
        // it can open from the row's values alone; `okuma` names the read to make.
        Detay d = PersonelDetaySheet::detay(*kc, *PersonelModuleController::bul(), r, Json());
        d.okuma = KurumPersonelController::kDetayOkumasi;
        // Runs with the row and what was read: the hub's tamDetay() makes the full record from it,
        // and the same detay() call builds the sheet anew.
        d.okundu = [kc](const Json &satir, const Json &okunan) {
            const auto hub = PersonelModuleController::bul();
            return PersonelDetaySheet::detay(*kc, *hub, satir, hub->tamDetay(okunan, satirId(satir)));
        };
        return d;
    };
    s.bosMetin = QStringLiteral("Personel bulunamadı");
    s.bosIkon = MaterialIcon::people;
    return s;
}

// `c` is copied for both arguments, because moving it into the base could leave sayfa() with an
// empty pointer.
PersonelListesiTab::PersonelListesiTab(std::shared_ptr<KurumPersonelController> c, QWidget *parent)
    : OfisSayfaView(c, sayfa(c), parent)
{
    setObjectName(QStringLiteral("personelListesiTab"));
}
