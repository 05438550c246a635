/*
 * Builds the staff add and edit form as data, with its fields, opening corrections and checks, and
 * turns the filled form into the body that is sent. Departments and positions come from the staff
 * controller through weak pointers, so an open form doesn't own it. The position list follows the
 * chosen department, and the button beside it opens a second dialog that adds a position to that
 * department. The add and edit variants share their fields and differ in titles, button text and
 * password rules. Run hazirla on the body before it is sent, because the form itself leaves blanks
 * as empty text.
 */
#include "personel_kaydi_formu.h"

#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_secici.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "theme/renkler.h"
#include "widgets/icons/glyphs.h"


using namespace Ofis;

namespace PersonelKaydiFormu {

namespace {
// None chosen counts as the administrative department.
QString departmanOf(const Girdi &g)
{
    // This fallback equals the field's starting value, so the position list and the new position
    // dialog agree on a department even when the input holds none.
    const QString kod = g.value(QStringLiteral("departman"));
    return kod.isEmpty() ? QStringLiteral("idari") : kod;
}
} // namespace

void yeniPozisyon(std::weak_ptr<KurumPersonelController> w, const QString &departman, QWidget *parent,
                  std::function<void(const QString &)> ver)
{
    // The controller is needed at once for the department's label in the title; if it is gone, no
    // dialog opens.
    const auto c = w.lock();
    if (!c)
        return;
    Form f;
    f.baslik = QStringLiteral("Yeni Pozisyon — ") + c->depText(departman);
    f.onay = QStringLiteral("Ekle");
    f.onayRengi = Renkler::finansKoyuYesil;
    f.vazgec = QStringLiteral("Vazgeç");
    f.enterOnaylar = false;
    f.alanlar = {{.anahtar = QStringLiteral("pozisyon"), .etiket = QStringLiteral("Pozisyon adı"),
                  .ipucu = QStringLiteral("Örn: Müdür Yardımcısı, Şoför, Aşçıbaşı..."), .kirp = true}};
    // The dialog outlives this call, so the callback carries its own copies of the weak pointer,
    // the department and `ver`.
    auto *dialog = new OfisFormDialog(
        std::move(f),
        [w, departman, ver](Json govde) -> QCoro::Task<bool> {
            const QString ad = json::stringAt(govde, "pozisyon").trimmed();
            // Locked again because the controller may have gone while the dialog was open. This
            // strong pointer stays in the coroutine during the wait below, which keeps the
            // controller alive until the add has answered.
            const auto c = w.lock();
            // A name of spaces alone is trimmed to nothing and counts as a failure without a
            // request.
            if (!c || ad.isEmpty())
                co_return false;
            const bool ok = co_await c->pozisyonEkle(departman, ad);
            // `ver` may be empty, and it hears the name after a successful add, not after a failed
            // one.
            if (ok && ver)
                ver(ad);
            co_return ok;
        },
        parent ? parent->window() : nullptr);
    // open() returns at once and nobody keeps the pointer, so the dialog has to delete itself when
    // it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

Form form(std::shared_ptr<KurumPersonelController> c, bool duzenle)
{
    // The callbacks below hold this weak pointer instead of `c`; a strong one would tie the
    // controller's life to the form's.
    const std::weak_ptr<KurumPersonelController> w = c;
    Form f;
    f.baslik = duzenle ? QStringLiteral("Personel Düzenle") : QStringLiteral("Personel Ekle");
    f.onay = duzenle ? QStringLiteral("Güncelle") : QStringLiteral("Ekle");
    QList<Secenek> kanlar;
    for (const QString &k : kKanGruplari)
        kanlar.append({k, {}});
    // Both date fields share these bounds, 1950-01-01 to 2100-01-01.
    const QDate ilk(1950, 1, 1);
    const QDate son(2100, 1, 1);
    f.alanlar = {
        {.anahtar = QStringLiteral("ad_soyad"), .etiket = QStringLiteral("Ad Soyad *"),
         .zorunlu = QStringLiteral("Ad Soyad zorunludur"), .kirp = true, .genislik = 460},
        {.anahtar = QStringLiteral("tc_kimlik"), .etiket = QStringLiteral("TC Kimlik"), .kirp = true,
         .enFazla = 11, .yalnizRakam = true},
        {.anahtar = QStringLiteral("telefon"), .etiket = QStringLiteral("Telefon"), .kirp = true},
        {.anahtar = QStringLiteral("eposta"), .etiket = QStringLiteral("E-posta"), .kirp = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("departman"), .etiket = QStringLiteral("Departman *"),
         .baslangic = QStringLiteral("idari"),
         .secenekKaynagi = PersonelSecici::departmanKaynagi(w)},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("pozisyon"), .etiket = QStringLiteral("Pozisyon"),
         .izledigiAlan = QStringLiteral("departman"),
         .girdiSecenekleri =
             [w](const Girdi &g) {
                 // The first entry has an empty value and stands for no position; hazirla later
                 // turns that into null. It is there even when the controller is gone or the
                 // department has no positions.
                 QList<Secenek> out{{QString(), QStringLiteral("— Seçiniz —")}};
                 if (const auto c = w.lock()) {
                     for (const QString &ad : c->departmanPozisyonlari(departmanOf(g)))
                         out.append({ad, {}});
                 }
                 return out;
             },
         .secenekNotu =
             [](const QList<Secenek> &l) {
                 // The blank entry is not counted: three positions make a list of four and the
                 // note says 3, while a list of one means there are none.
                 return l.size() > 1 ? QStringLiteral("%1 pozisyon kayıtlı").arg(l.size() - 1)
                                     : QStringLiteral("Bu departmanda pozisyon yok — ekleyin");
             },
         .yanDugme = Alan::YanDugme{.ikon = Fa::plus,
                                    .ipucu = QStringLiteral("Bu departmana yeni pozisyon ekle"),
                                    .renk = Renkler::finansKoyuYesil,
                                    .eylem = [w](const Girdi &g, QWidget *parent, auto ver) {
                                        // Uses the department chosen at the moment of the click,
                                        // by the same fallback as the list, so the new position
                                        // lands in the department whose positions are shown.
                                        yeniPozisyon(w, departmanOf(g), parent, std::move(ver));
                                    }}},
        {.tur = AlanTuru::tutar, .anahtar = QStringLiteral("maas"), .etiket = QStringLiteral("Maaş (₺)"),
         .varsayilan = 0, .enAz = 0.0},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("ise_giris_tarihi"), .etiket = QStringLiteral("İşe Giriş"),
         .ipucu = QStringLiteral("YYYY-MM-DD"), .enErken = ilk, .enGec = son},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("dogum_tarihi"), .etiket = QStringLiteral("Doğum Tarihi"),
         .ipucu = QStringLiteral("YYYY-MM-DD"), .enErken = ilk, .enGec = son, .yanYana = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kan_grubu"), .etiket = QStringLiteral("Kan Grubu"),
         .secenekler = QList<Secenek>{{QString(), QStringLiteral("— Seçiniz —")}} + kanlar},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("adres"), .etiket = QStringLiteral("Adres"),
         .kirp = true, .satir = 2},
        {.anahtar = QStringLiteral("acil_kisi_adi"), .etiket = QStringLiteral("Acil Kişi Adı"), .kirp = true},
        {.anahtar = QStringLiteral("acil_kisi_telefon"), .etiket = QStringLiteral("Acil Tel"), .kirp = true,
         .yanYana = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("notlar"), .etiket = QStringLiteral("Notlar"),
         .kirp = true, .satir = 2},
        {.tur = AlanTuru::anahtar, .anahtar = QStringLiteral("portal_aktif"),
         .etiket = QStringLiteral("Portal erişimi aktif"), .baslangic = QStringLiteral("1")},
        {.tur = AlanTuru::parola, .anahtar = QStringLiteral("sifre"),
         .etiket = duzenle ? QStringLiteral("Yeni Şifre (boş = değişmesin)") : QStringLiteral("Şifre *"),
         .ipucu = duzenle ? QString() : QStringLiteral("En az 4 karakter — kurum tarafından belirlenir"),
         .kirp = true},
    };
    // Corrects the input taken from an existing row. A null row means there is no record to
    // correct, so the fields keep their declared starting values.
    f.acilis = [](Girdi &g, const Json &satir) {
        if (satir.is_null())
            return;
        // The password is never read from a row; a blood group not offered is none.
        g.remove(QStringLiteral("sifre"));
        // A value outside kKanGruplari has no matching choice, so it falls back to the blank entry
        // instead of staying as text the list can't show.
        if (!kKanGruplari.contains(g.value(QStringLiteral("kan_grubu")).trimmed()))
            g[QStringLiteral("kan_grubu")] = QString();
        // Rows may carry the address under `email` instead; that is read when `eposta` is null,
        // while an `eposta` that is present but empty stays empty.
        if (json::member(satir, "eposta").is_null())
            g[QStringLiteral("eposta")] = json::stringAt(satir, "email");
        // A row that says nothing about portal access opens with the switch on, as a new record
        // does; a stored value is left alone.
        if (json::member(satir, "portal_aktif").is_null())
            g[QStringLiteral("portal_aktif")] = QStringLiteral("1");
        if (g.value(QStringLiteral("departman")).isEmpty())
            g[QStringLiteral("departman")] = QStringLiteral("idari");
    };
    // Returns the message to show, or an empty string when the input passes. The length is counted
    // after trimming, as hazirla trims before sending. With "abc" both variants complain; with
    // nothing typed the edit form passes, and the add form asks for a password with its own
    // message.
    f.denetle = [duzenle](const Girdi &g) -> QString {
        const qsizetype n = g.value(QStringLiteral("sifre")).trimmed().size();
        if (duzenle)
            return n > 0 && n < 4 ? QStringLiteral("Yeni şifre en az 4 karakter olmalı") : QString();
        if (n == 0)
            return QStringLiteral("Şifre belirlemelisiniz");
        return n < 4 ? QStringLiteral("Şifre en az 4 karakter olmalı") : QString();
    };
    return f;
}

void hazirla(Json &govde)
{
    // Empty text becomes null for these keys; a key not listed keeps its empty text. The position
    // gets here empty when its blank entry is chosen.
    for (const char *k : {"telefon", "eposta", "pozisyon", "ise_giris_tarihi", "dogum_tarihi"}) {
        if (json::stringAt(govde, k).isEmpty())
            govde[k] = nullptr;
    }
    // Without text the key is removed altogether rather than sent empty, which is how an edit
    // leaves the password unchanged, as the field's label promises.
    if (const QString sifre = json::stringAt(govde, "sifre").trimmed(); sifre.isEmpty())
        govde.erase("sifre");
    else
        govde["sifre"] = sifre.toStdString();
    // Written in every case, so the body carries a number even if the switch gave text or the key
    // was absent.
    govde["portal_aktif"] = Bayrak::etkin(govde, "portal_aktif") ? 1 : 0;
}

} // namespace PersonelKaydiFormu
