/*
 * Builds the branch page as data and opens the dialogs that hang from it: a branch's students, its
 * teacher and its classes, and from a class its own students. Cards carry action codes, and the
 * page or dialog showing them registers a handler under the same code. All of them share one
 * KurumSubeController, which loads the lists, holds the form fields and sends the changes. The ids
 * of the branch and class are captured when a dialog opens and passed along with its calls. Each
 * dialog opened from another takes that one as its parent window.
 */
#include "kurum_subeler_view.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_sube_controller.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "theme/app_colors.h"
#include "theme/renkler.h"
#include "widgets/role_color_scheme.h"

using namespace Ofis;

namespace {
using ControllerPtr = KurumSubelerView::ControllerPtr;
// Branches and classes are told apart by their bands: dark green to green for a branch, green to
// blue for a class. The class pair also colours the badge, border and chip in sinifKarti, so a
// change here shows on the cards too.
const QColor &kSubeBandi = Renkler::yesil800;
const QColor &kSubeBandiSonu = Renkler::yesil;
const QColor &kSinifBandi = Renkler::yesil;
const QColor &kSinifBandiSonu = Renkler::mavi;

QString subeMetni(const Json &r, std::string_view anahtar)
{
    return json::stringAt(r, anahtar);
}

// A member's id read as leniently as a row's.
qint64 uyeKimligi(const Json &r, std::string_view anahtar)
{
    // Puts the value under "id", the key satirId works from, so {"ogretmen_id": 7} is read as if
    // it were {"id": 7}.
    return satirId(Json{{"id", json::member(r, anahtar)}});
}

// Joins a count and its unit; the suffix brings its own leading space, so 24 and " öğrenci" give
// "24 öğrenci".
QString subeSayiMetni(const Json &r, std::string_view anahtar, const QString &ek)
{
    return QString::number(json::intAt(r, anahtar)) + ek;
}

// Finishes at once with true, which lets an action that only opens a dialog have the same
// Task<bool> result as one that sends a request.
QCoro::Task<bool> acildi()
{
    co_return true;
}

// Awaits the task and drops its answer, turning a Task<bool> into the Task<> that is handed to
// Guarded::start. The task is taken by value, so it lives in this coroutine until it is done.
QCoro::Task<> sonucsuzSube(QCoro::Task<bool> is)
{
    co_await std::move(is);
}

// A row action that opens something over the window: it never sends.
SatirEylemi acan(std::function<void(const Json &satir)> ac, QString menu = {})
{
    SatirEylemi e;
    e.menu = std::move(menu);
    // The callback is moved into the handler, which outlives this call. It runs before the
    // finished task is returned, so the dialog is already open when the caller gets its answer.
    e.calistir = [ac = std::move(ac)](const Json &satir) {
        ac(satir);
        return acildi();
    };
    return e;
}

// Wraps a delete call in a question that names the row: for "12-A" and a suffix starting "
// şubesini silmek" it begins "\"12-A\" şubesini silmek". The key is an owned std::string because
// the lambda keeps it after the caller's text may be gone.
SatirEylemi silmeSorusu(QString baslik, QString ek, std::function<QCoro::Task<bool>(qint64)> sil, std::string anahtar)
{
    SatirEylemi e = silme(std::move(sil), [ek, anahtar](const Json &r) {
        // Both values go into one arg call, so a name that happens to contain "%2" is not filled
        // in a second time.
        return QStringLiteral("\"%1\"%2").arg(subeMetni(r, anahtar), ek);
    });
    e.soru.baslik = std::move(baslik);
    e.menu = QStringLiteral("Sil");
    return e;
}

// Shared by branch and class cards, so every page showing either card has to register "duzenle"
// and "sil" as row actions.
const KartEylemi kDuzenle{QStringLiteral("Düzenle"), MaterialIcon::edit, QColor(), QStringLiteral("duzenle")};
const KartEylemi kSil{QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::kirmizi, QStringLiteral("sil")};

// The teacher choice of both forms: "Seçilmedi" and the teacher list, followed while open.
Alan ogretmenAlani(std::function<void(std::optional<qint64>)> yaz)
{
    Alan a;
    a.tur = AlanTuru::secim;
    a.anahtar = QStringLiteral("ogretmen_id");
    a.etiket = QStringLiteral("Sorumlu Öğretmen");
    a.secenekler = {{QString(), QStringLiteral("Seçilmedi")}};
    a.secenekListesi = QStringLiteral("ogretmenler");
    a.secenekMetni = &KurumSubelerView::ogretmenMetni;
    a.degisince = [yaz = std::move(yaz)](const QString &kod) {
        // toLongLong gives 0 for text that is not a number, so "42" selects teacher 42 while
        // "abc", zero and negative values clear the selection.
        const qint64 id = kod.toLongLong();
        yaz(id > 0 ? std::optional<qint64>(id) : std::nullopt);
    };
    return a;
}

// Each text field reports its changes through yaz; only the last argument decides between one line
// and several.
Alan metinAlani(QString anahtar, QString etiket, QString ipucu, std::function<void(const QString &)> yaz,
                bool cokSatirli = false)
{
    Alan a;
    a.tur = cokSatirli ? AlanTuru::satirlar : AlanTuru::metin;
    a.anahtar = std::move(anahtar);
    a.etiket = std::move(etiket);
    a.ipucu = std::move(ipucu);
    a.satir = 2;
    a.degisince = std::move(yaz);
    return a;
}

// Applies the same rule as the choice field, this time to the saved body: an id above 0 is a
// teacher, anything else is none.
std::optional<qint64> secilenOgretmen(const Json &govde)
{
    const qint64 id = uyeKimligi(govde, "ogretmen_id");
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

// The branch form over the controller's own fields: every change is
// written there, the add clears them and "Düzenle" fills them from the row.
Form subeFormu(ControllerPtr c, bool yeni)
{
    // The field handlers hold the controller weakly and lock it for each change, so once it is
    // gone they quietly do nothing.
    const std::weak_ptr<KurumSubeController> z = c;
    Form f;
    f.baslik = yeni ? QStringLiteral("Yeni Şube Ekle") : QStringLiteral("Şube Düzenle");
    f.onay = yeni ? QStringLiteral("Ekle") : QStringLiteral("Güncelle");
    f.alanlar = {
        metinAlani(QStringLiteral("sube_adi"), QStringLiteral("Şube Adı *"), QStringLiteral("Örn: 12-A, TYT-1, Fen-B"),
                   [z](const QString &v) { if (auto k = z.lock()) k->subeAdiController = v; }),
        metinAlani(QStringLiteral("sinif_seviyesi"), QStringLiteral("Sınıf Seviyesi"), QStringLiteral("Örn: 12, 11, TYT"),
                   [z](const QString &v) { if (auto k = z.lock()) k->sinifSeviyesiController = v; }),
        ogretmenAlani([z](std::optional<qint64> id) { if (auto k = z.lock()) k->seciliOgretmenId = id; }),
        metinAlani(QStringLiteral("aciklama"), QStringLiteral("Açıklama"), QStringLiteral("Şube hakkında not"),
                   [z](const QString &v) { if (auto k = z.lock()) k->aciklamaController = v; }, true)};
    // Add and edit write to the same controller fields, so each opening must reset them. Without
    // this, an add could start with values left behind by the last edited branch.
    f.acilis = [z, yeni](Girdi &, const Json &satir) {
        if (auto k = z.lock())
            yeni ? k->clearForm() : k->fillForm(satir);
    };
    return f;
}

// Saves both the add and the edit form. The controller is taken by value, which keeps it alive in
// the coroutine until the request has ended.
QCoro::Task<bool> subeKaydet(ControllerPtr c, Json govde)
{
    // The fields are written from the body before either call below, because subeEkle and
    // subeGuncelle receive no body and at most an id.
    c->subeAdiController = subeMetni(govde, "sube_adi");
    c->sinifSeviyesiController = subeMetni(govde, "sinif_seviyesi");
    c->seciliOgretmenId = secilenOgretmen(govde);
    c->aciklamaController = subeMetni(govde, "aciklama");
    // The id decides the kind of save: a body with id 12 updates branch 12, and one without a
    // positive id adds a new branch.
    const qint64 id = satirId(govde);
    QCoro::Task<bool> is = id > 0 ? c->subeGuncelle(id) : c->subeEkle();
    const bool ok = co_await std::move(is);
    co_return ok;
}

// Works like subeFormu but over a separate set of controller fields, so editing a class leaves the
// values of the branch form alone.
Form sinifFormu(ControllerPtr c, bool yeni)
{
    const std::weak_ptr<KurumSubeController> z = c;
    Form f;
    f.baslik = yeni ? QStringLiteral("Yeni Sınıf Ekle") : QStringLiteral("Sınıf Düzenle");
    f.onay = yeni ? QStringLiteral("Ekle") : QStringLiteral("Güncelle");
    f.alanlar = {
        metinAlani(QStringLiteral("sinif_adi"), QStringLiteral("Sınıf Adı *"),
                   QStringLiteral("Örn: 12-A, Fen-1, TYT-Matematik"),
                   [z](const QString &v) { if (auto k = z.lock()) k->sinifAdiController = v; }),
        ogretmenAlani([z](std::optional<qint64> id) { if (auto k = z.lock()) k->seciliSinifOgretmenId = id; }),
        metinAlani(QStringLiteral("aciklama"), QStringLiteral("Açıklama"), QStringLiteral("Sınıf hakkında not"),
                   [z](const QString &v) { if (auto k = z.lock()) k->sinifAciklamaController = v; }, true)};
    // Clears or fills the class fields at each opening, for the same reason as in subeFormu.
    f.acilis = [z, yeni](Girdi &, const Json &satir) {
        if (auto k = z.lock())
            yeni ? k->clearSinifForm() : k->fillSinifForm(satir);
    };
    return f;
}

// The class counterpart of subeKaydet: fields first, then an update for a positive id or an add
// otherwise. Both calls also need the branch id, which comes from the dialog and not from the
// form's body.
QCoro::Task<bool> sinifKaydet(ControllerPtr c, qint64 subeId, Json govde)
{
    c->sinifAdiController = subeMetni(govde, "sinif_adi");
    c->seciliSinifOgretmenId = secilenOgretmen(govde);
    c->sinifAciklamaController = subeMetni(govde, "aciklama");
    const qint64 id = satirId(govde);
    QCoro::Task<bool> is = id > 0 ? c->sinifGuncelle(id, subeId) : c->sinifEkle(subeId);
    const bool ok = co_await std::move(is);
    co_return ok;
}

// A student row of a branch or class: the initial, the name, the class text
// and the red button that takes the student out.
Kart ogrenciKarti(const Json &r, const QString &ipucu)
{
    Kart k;
    k.id = satirId(r);
    const QString isim = subeMetni(r, "ad_soyad");
    // The name is trimmed before its first letter is taken, so "  ayşe" gives "A", and a blank
    // name gives "?".
    k.basHarfler = isim.trimmed().isEmpty() ? QStringLiteral("?") : isim.trimmed().left(1).toUpper();
    k.baslik = isim;
    k.satirlar.append({{{{}, subeMetni(r, "sinif"), {}}}});
    k.dugme = MaterialIcon::personRemove;
    k.dugmeRenk = Renkler::kirmizi;
    k.dugmeIpucu = ipucu;
    // The code must stay equal to the key under which ogrenciListesi registers the removal.
    k.dugmeEylemi = QStringLiteral("cikar");
    return k;
}

// The common frame of the two student lists, for a branch and for a class. The caller supplies the
// list's key, the load and the removal; the removal receives just the student's id, so the
// caller's lambda has to hold the branch or class ids.
Sayfa ogrenciListesi(const QString &liste, const QString &bosMetin, const QString &ipucu,
                     std::function<QCoro::Task<bool>(qint64 ogrenciId)> cikar,
                     std::function<QCoro::Task<>(KurumListeController &)> yukle)
{
    Sayfa s;
    s.liste = liste;
    s.kart = [ipucu](const Json &r) { return ogrenciKarti(r, ipucu); };
    s.bosMetin = bosMetin;
    s.bosIkon = MaterialIcon::personOff;
    SatirEylemi e;
    e.calistir = [cikar = std::move(cikar)](const Json &r) { return cikar(satirId(r)); };
    s.satirEylemleri.insert(QStringLiteral("cikar"), e);
    s.yukle = std::move(yukle);
    // Asks the controller about this very list, so a request for another list does not make this
    // one look busy.
    s.yukleniyor = [liste](const KurumListeController &c) { return c.isteniyor(liste); };
    return s;
}

// The students to tick for a placement, with "Tümünü Seç (n)" and "Ata (n)".
Sayfa adayListesi(const QString &liste, const QString &bosMetin,
                  std::function<QCoro::Task<>(KurumListeController &)> yukle)
{
    Sayfa s;
    s.liste = liste;
    s.kart = [](const Json &r) {
        Kart k;
        k.id = satirId(r);
        k.baslik = subeMetni(r, "ad_soyad");
        k.satirlar.append({{{{}, subeMetni(r, "sinif"), {}}}});
        return k;
    };
    // Turns on ticking; the ids reach the caller through the confirm callback that atamaDuzeni
    // sets, so the two are used together.
    s.secim = true;
    s.hepsiMetni = [](qsizetype n) { return QStringLiteral("Tümünü Seç (%1)").arg(n); };
    s.bosMetin = bosMetin;
    s.bosIkon = MaterialIcon::personAdd;
    s.yukle = std::move(yukle);
    s.yukleniyor = [liste](const KurumListeController &c) { return c.isteniyor(liste); };
    return s;
}

// The dialog settings for both bulk placements. The confirm label carries a count, so 3 reads "Ata
// (3)", and ata receives the list of ids.
OfisListeDialog::Duzen atamaDuzeni(QString baslik, std::function<QCoro::Task<bool>(QList<qint64>)> ata)
{
    OfisListeDialog::Duzen d;
    d.baslik = std::move(baslik);
    d.ikon = MaterialIcon::personAdd;
    d.enFazlaYukseklik = 560;
    d.kapat = QStringLiteral("İptal");
    d.onayMetni = [](qsizetype n) { return QStringLiteral("Ata (%1)").arg(n); };
    d.onayIkonu = MaterialIcon::check;
    d.onay = std::move(ata);
    return d;
}
} // namespace

// Adds the subject in brackets when there is one: "Ad Soyad" with "Matematik" gives "Ad Soyad
// (Matematik)". A subject made only of spaces counts as none and leaves the bare name.
QString KurumSubelerView::ogretmenMetni(const Json &ogretmen)
{
    const QString brans = subeMetni(ogretmen, "brans").trimmed();
    const QString isim = subeMetni(ogretmen, "ad_soyad");
    return brans.isEmpty() ? isim : QStringLiteral("%1 (%2)").arg(isim, brans);
}

// Builds a branch's card from its row alone. The codes in the menu and the bottom buttons have to
// match the row actions registered in sayfa().
Kart KurumSubelerView::subeKarti(const Json &s)
{
    Kart k;
    k.id = satirId(s);
    k.bant = kSubeBandi;
    k.bantIkinci = kSubeBandiSonu;
    k.rozet = MaterialIcon::class_;
    k.plaka = true;
    k.baslik = subeMetni(s, "sube_adi");
    const QString seviye = subeMetni(s, "sinif_seviyesi");
    // The level has to remain the first line added, since the count of 1 stands for it alone. With
    // no level the count is left untouched.
    if (!seviye.isEmpty()) {
        k.satirlar.append({{{{}, QStringLiteral("Seviye: ") + seviye, {}}}});
        k.bantSatirlari = 1;
    }
    k.menu = {{QStringLiteral("Öğretmen Ata"), MaterialIcon::person, QColor(), QStringLiteral("ogretmen")}, kDuzenle,
              kSil};
    k.dugmeIpucu = QStringLiteral("Seçenekler");
    // Whether there is a teacher is judged by the name, not the id. The same flag picks the
    // teacher line and adds the removal button, so the two cannot disagree.
    const bool ogretmenli = !subeMetni(s, "ogretmen_adi").isEmpty();
    if (ogretmenli) {
        const QString brans = subeMetni(s, "ogretmen_brans").trimmed();
        const QString metin = brans.isEmpty() ? subeMetni(s, "ogretmen_adi")
                                              : QStringLiteral("%1 (%2)").arg(subeMetni(s, "ogretmen_adi"), brans);
        k.satirlar.append({{{MaterialIcon::person, metin, Renkler::yesil800}}});
    } else {
        k.satirlar.append({{{MaterialIcon::person, QStringLiteral("Öğretmen atanmadı"), {}}}});
    }
    const QString aciklama = subeMetni(s, "aciklama").trimmed();
    if (!aciklama.isEmpty())
        k.satirlar.append({{{MaterialIcon::info, aciklama, {}}}});
    // Both counts come from the branch row, not from the lists the dialogs load.
    k.cipler = {{MaterialIcon::school, subeSayiMetni(s, "ogrenci_sayisi", QStringLiteral(" öğrenci")), Renkler::mavi800},
                {MaterialIcon::meetingRoom, subeSayiMetni(s, "sinif_sayisi", QStringLiteral(" sınıf")), Renkler::yesil800}};
    k.altDugmeler = {{QStringLiteral("Sınıflar"), MaterialIcon::meetingRoom, QColor(), QStringLiteral("siniflar")},
                     {QStringLiteral("Öğrenciler"), MaterialIcon::group, QColor(), QStringLiteral("ogrenciler")}};
    if (ogretmenli)
        k.altDugmeler.append({QStringLiteral("Öğretmeni Çıkar"), MaterialIcon::personRemove, Renkler::kirmizi,
                              QStringLiteral("ogretmenCikar")});
    return k;
}

Kart KurumSubelerView::sinifKarti(const Json &s)
{
    Kart k;
    k.id = satirId(s);
    k.rozet = MaterialIcon::meetingRoom;
    k.rozetRenk = kSinifBandi;
    k.plaka = true;
    k.kenar = withOpacity(kSinifBandi, 0.5);
    k.baslik = subeMetni(s, "sinif_adi");
    // The teacher line depends on the value not being null, so a class whose ogretmen_adi is null
    // shows no such line.
    if (const QString ogretmen = subeMetni(s, "ogretmen_adi"); !json::member(s, "ogretmen_adi").is_null())
        k.satirlar.append({{{{}, QStringLiteral("Öğretmen: ") + ogretmen, {}}}});
    if (const QString aciklama = subeMetni(s, "aciklama").trimmed(); !aciklama.isEmpty())
        k.satirlar.append({{{MaterialIcon::info, aciklama, {}}}});
    k.cip = subeSayiMetni(s, "ogrenci_sayisi", QStringLiteral(" öğrenci"));
    k.cipRenk = kSinifBandiSonu;
    // These three codes are handled in siniflarAc, which is where this card is shown.
    k.menu = {{QStringLiteral("Öğrenciler"), MaterialIcon::group, QColor(), QStringLiteral("ogrenciler")}, kDuzenle, kSil};
    k.dugmeIpucu = QStringLiteral("Seçenekler");
    return k;
}

// The window arrives as a shared holder because the page is described before the view exists. The
// row actions keep the holder and read it only when clicked, by which time the constructor has
// filled it.
Sayfa KurumSubelerView::sayfa(ControllerPtr c, Pencere pencere)
{
    Sayfa d;
    d.baslik = QStringLiteral("Şube Yönetimi");
    d.cerceve = false;
    // No title of its own (the home's bar gives it): "Yenile" in a row at the top.
    d.ust.eylemli = true;
    // F5 and "Yenile" ask the branches alone.
    d.yenileme = [c](KurumListeController &) { return c->loadSubeler(); };
    d.liste = QStringLiteral("subeler");
    d.kart = &KurumSubelerView::subeKarti;
    d.bosMetin = QStringLiteral("Henüz şube eklenmedi\nŞube ekleyerek öğrenci ve öğretmen atayabilirsiniz");
    d.bosIkon = MaterialIcon::class_;
    // The floating button and the one on the empty page carry the same code, so both open the
    // "ekle" form registered below.
    d.yuzen = {QStringLiteral("Şube Ekle"), MaterialIcon::add, QColor(), QStringLiteral("ekle")};
    d.bosDugmesi = {QStringLiteral("İlk Şubeyi Ekle"), MaterialIcon::add, QColor(), QStringLiteral("ekle")};
    d.formlar.insert(QStringLiteral("ekle"), SayfaFormu{subeFormu(c, true), {}, [c](Json g) {
                                                            return subeKaydet(c, std::move(g));
                                                        }});
    // The edit form has its own Form object, made with yeni false so that it fills from the row;
    // saving goes through the same subeKaydet as an add.
    SatirEylemi duzenle;
    duzenle.menu = QStringLiteral("Düzenle");
    duzenle.form = subeFormu(c, false);
    duzenle.kaydet = [c](Json g) { return subeKaydet(c, std::move(g)); };
    d.satirEylemleri.insert(QStringLiteral("duzenle"), duzenle);
    d.satirEylemleri.insert(
        QStringLiteral("sil"),
        silmeSorusu(QStringLiteral("Şubeyi Sil"),
                    QStringLiteral(" şubesini silmek istediğinize emin misiniz?\n\nŞubedeki öğrenciler şubesiz kalacaktır."),
                    [c](qint64 id) { return c->subeSil(id); }, "sube_adi"));
    // Taking the teacher out sends at once: no question is set here, unlike for the delete above.
    SatirEylemi cikar;
    cikar.calistir = [c](const Json &r) { return c->ogretmenSubeCikar(satirId(r)); };
    d.satirEylemleri.insert(QStringLiteral("ogretmenCikar"), cikar);
    // The menu actions and bottom buttons that open dialogs go through acan and pass the row on,
    // so the dialog takes its title and ids from the row that was clicked.
    d.satirEylemleri.insert(QStringLiteral("ogretmen"), acan([c, pencere](const Json &r) {
                                ogretmenAtaAc(c, r, *pencere);
                            }, QStringLiteral("Öğretmen Ata")));
    d.satirEylemleri.insert(QStringLiteral("siniflar"),
                            acan([c, pencere](const Json &r) { siniflarAc(c, r, *pencere); }));
    d.satirEylemleri.insert(QStringLiteral("ogrenciler"),
                            acan([c, pencere](const Json &r) { subeOgrencileriAc(c, r, *pencere); }));
    return d;
}

// Lists one branch's students. Its id is read once and captured, so removals keep going to this
// branch however long the dialog stays open.
OfisListeDialog *KurumSubelerView::subeOgrencileriAc(ControllerPtr c, const Json &sube, QWidget *pencere)
{
    const qint64 subeId = satirId(sube);
    Sayfa s = ogrenciListesi(
        KurumSubeController::kSubeOgrencileri, QStringLiteral("Bu şubede öğrenci yok"), QStringLiteral("Şubeden Çıkar"),
        [c, subeId](qint64 id) { return c->ogrenciSubeCikar(id, subeId); },
        [c, subeId](KurumListeController &) {
            // The branch's own students are requested first and only that task is returned, so the
            // dialog waits for them alone. The students without a branch are started on the side,
            // ahead of a possible "Öğrenci Ekle", and do not hold up the list.
            QCoro::Task<> ogrenciler = c->loadSubeOgrencileri(subeId);
            Guarded::start(c->loadSubesizOgrenciler());
            return ogrenciler;
        });
    OfisListeDialog::Duzen d;
    d.baslik = subeMetni(sube, "sube_adi") + QStringLiteral(" - Öğrenciler");
    d.ikon = MaterialIcon::school;
    d.bant = kSubeBandi;
    d.bantIkinci = kSubeBandiSonu;
    // The placement dialog gets this dialog as its parent, so it opens above the student list and
    // not behind it.
    d.ustDugmeler = {{QStringLiteral("Öğrenci Ekle"), MaterialIcon::personAdd,
                      [c, sube](OfisListeDialog &dlg) { ogrenciAtaAc(c, sube, &dlg); }}};
    return OfisListeDialog::ac(c, std::move(s), std::move(d), pencere);
}

// Offers the students that have no branch and places the ticked ones in this branch with a single
// bulk call.
OfisListeDialog *KurumSubelerView::ogrenciAtaAc(ControllerPtr c, const Json &sube, QWidget *pencere)
{
    const qint64 subeId = satirId(sube);
    Sayfa s = adayListesi(KurumSubeController::kSubesizOgrenciler,
                          QStringLiteral("Tüm öğrenciler bir şubeye atanmış.\nŞubesiz öğrenci bulunamadı."),
                          [c](KurumListeController &) { return c->loadSubesizOgrenciler(); });
    return OfisListeDialog::ac(c, std::move(s), atamaDuzeni(QStringLiteral("Öğrenci Ata"), [c, subeId](QList<qint64> ids) {
                                   return c->topluOgrenciSubeAta(std::move(ids), subeId);
                               }),
                               pencere);
}

OfisListeDialog *KurumSubelerView::ogretmenAtaAc(ControllerPtr c, const Json &sube, QWidget *pencere)
{
    // Both ids are needed later: the branch to send the assignment to, and its present teacher to
    // mark in the list and to ignore when tapped.
    const qint64 subeId = satirId(sube);
    const qint64 mevcut = uyeKimligi(sube, "ogretmen_id");
    // The tap handler is written before the dialog exists, so it captures an empty holder that is
    // filled after the dialog opens. The QPointer inside turns null if the dialog is deleted.
    auto dialog = std::make_shared<QPointer<QDialog>>();
    Sayfa s;
    s.liste = QStringLiteral("ogretmenler");
    s.kart = [mevcut](const Json &r) {
        // With teacher 7 in place, row 7 gets the "Mevcut" chip and row 9 gets "Ata ›". The test
        // for above 0 keeps a branch without a teacher from matching a row whose id is also 0.
        const bool bu = mevcut > 0 && satirId(r) == mevcut;
        Kart k;
        k.id = satirId(r);
        k.rozet = MaterialIcon::person;
        k.rozetRenk = Renkler::yesil600;
        k.plaka = !bu;
        k.baslik = subeMetni(r, "ad_soyad");
        k.satirlar.append({{{{}, subeMetni(r, "brans"), {}}}});
        if (bu) {
            k.cip = QStringLiteral("Mevcut");
            k.cipRenk = Renkler::yesil600;
        } else {
            k.sagMetin = QStringLiteral("Ata ›");
        }
        return k;
    };
    s.bosMetin = QStringLiteral("Kurumda kayıtlı öğretmen bulunamadı.\nÖnce Kullanıcı Yönetimi'nden öğretmen ekleyin.");
    s.bosIkon = MaterialIcon::person;
    s.yukle = [c](KurumListeController &) { return c->loadOgretmenler(); };
    s.dokunus = [c, subeId, mevcut, dialog](KurumListeController &, const Json &r) {
        const qint64 id = satirId(r);
        // A row without a usable id, or the teacher already in place, does nothing and leaves the
        // dialog open.
        if (id <= 0 || id == mevcut)
            return;
        // The dialog closes before the request starts, so the choice cannot be tapped a second
        // time while the assignment is under way.
        if (*dialog)
            (*dialog)->close();
        // The handler returns nothing and so cannot await; the assignment is started on its own
        // and its true or false is not used here.
        Guarded::start(sonucsuzSube(c->ogretmenSubeAta(id, subeId)));
    };
    OfisListeDialog::Duzen d;
    d.baslik = subeMetni(sube, "sube_adi") + QStringLiteral(" - Öğretmen Ata");
    d.ikon = MaterialIcon::personAdd;
    d.enFazlaYukseklik = 480;
    d.kapat = QStringLiteral("Kapat");
    OfisListeDialog *dlg = OfisListeDialog::ac(c, std::move(s), std::move(d), pencere);
    *dialog = dlg;
    return dlg;
}

// Lists a branch's classes with their own add, edit, delete and student actions. Each request
// carries the branch id captured here, since a class row is not asked for it.
OfisListeDialog *KurumSubelerView::siniflarAc(ControllerPtr c, const Json &sube, QWidget *pencere)
{
    const qint64 subeId = satirId(sube);
    // Holds this dialog for the "ogrenciler" action, which is set up before the dialog is made and
    // needs it as the parent of the next one.
    auto dialog = std::make_shared<QPointer<QWidget>>();
    Sayfa s;
    s.liste = KurumSubeController::kSiniflar;
    s.kart = &KurumSubelerView::sinifKarti;
    s.bosMetin = QStringLiteral("Henüz sınıf eklenmedi\nYukarıdaki butona tıklayarak sınıf ekleyin");
    s.bosIkon = MaterialIcon::meetingRoom;
    s.yukle = [c, subeId](KurumListeController &) { return c->loadSiniflar(subeId); };
    s.yukleniyor = [](const KurumListeController &k) { return k.isteniyor(KurumSubeController::kSiniflar); };
    s.formlar.insert(QStringLiteral("ekle"), SayfaFormu{sinifFormu(c, true), {}, [c, subeId](Json g) {
                                                            return sinifKaydet(c, subeId, std::move(g));
                                                        }});
    // Same pattern as on the branch page: a separate form that fills from the row, saved through
    // the function that also handles adding.
    SatirEylemi duzenle;
    duzenle.menu = QStringLiteral("Düzenle");
    duzenle.form = sinifFormu(c, false);
    duzenle.kaydet = [c, subeId](Json g) { return sinifKaydet(c, subeId, std::move(g)); };
    s.satirEylemleri.insert(QStringLiteral("duzenle"), duzenle);
    s.satirEylemleri.insert(
        QStringLiteral("sil"),
        silmeSorusu(QStringLiteral("Sınıfı Sil"),
                    QStringLiteral(" sınıfını silmek istediğinize emin misiniz?\n\nSınıftaki öğrenciler sınıfsız kalacaktır."),
                    [c, subeId](qint64 id) { return c->sinifSil(id, subeId); }, "sinif_adi"));
    // The holder is read at the click, not here, where it is still empty.
    s.satirEylemleri.insert(QStringLiteral("ogrenciler"), acan([c, subeId, dialog](const Json &r) {
                                sinifOgrencileriAc(c, r, subeId, *dialog);
                            }, QStringLiteral("Öğrenciler")));
    OfisListeDialog::Duzen d;
    d.baslik = subeMetni(sube, "sube_adi") + QStringLiteral(" - Sınıflar");
    d.ikon = MaterialIcon::meetingRoom;
    d.bant = kSinifBandi;
    d.bantIkinci = kSinifBandiSonu;
    // The button opens the form by name on the dialog's own page, so "ekle" must be the key
    // inserted into formlar above.
    d.ustDugmeler = {{QStringLiteral("Yeni Sınıf Ekle"), MaterialIcon::addCircle,
                      [](OfisListeDialog &dlg) { dlg.sayfa()->formAc(QStringLiteral("ekle")); }}};
    OfisListeDialog *dlg = OfisListeDialog::ac(c, std::move(s), std::move(d), pencere);
    *dialog = dlg;
    return dlg;
}

// Lists one class's students. A removal needs three ids, the student, the class and the branch,
// which is why the branch id is handed down from siniflarAc.
OfisListeDialog *KurumSubelerView::sinifOgrencileriAc(ControllerPtr c, const Json &sinif, qint64 subeId,
                                                      QWidget *pencere)
{
    const qint64 sinifId = satirId(sinif);
    Sayfa s = ogrenciListesi(
        KurumSubeController::kSinifOgrencileri, QStringLiteral("Bu sınıfta öğrenci yok"), QStringLiteral("Sınıftan Çıkar"),
        [c, sinifId, subeId](qint64 id) { return c->ogrenciSinifCikar(id, sinifId, subeId); },
        [c, sinifId](KurumListeController &) { return c->loadSinifOgrencileri(sinifId); });
    OfisListeDialog::Duzen d;
    d.baslik = subeMetni(sinif, "sinif_adi") + QStringLiteral(" - Öğrenciler");
    d.ikon = MaterialIcon::meetingRoom;
    d.bant = kSinifBandi;
    d.bantIkinci = kSinifBandiSonu;
    d.enFazlaYukseklik = 550;
    // The class row is copied into the handler, since sinifaAtaAc needs both its id and its name
    // for the title.
    d.ustDugmeler = {{QStringLiteral("Öğrenci Ekle"), MaterialIcon::personAdd,
                      [c, sinif, subeId](OfisListeDialog &dlg) { sinifaAtaAc(c, sinif, subeId, &dlg); }}};
    return OfisListeDialog::ac(c, std::move(s), std::move(d), pencere);
}

// The candidates are loaded by branch, not by class: they are the branch's students who have no
// class yet. The ticked ones are then placed in this class in one call, with the branch id sent
// along.
OfisListeDialog *KurumSubelerView::sinifaAtaAc(ControllerPtr c, const Json &sinif, qint64 subeId, QWidget *pencere)
{
    const qint64 sinifId = satirId(sinif);
    Sayfa s = adayListesi(KurumSubeController::kSinifsizOgrenciler,
                          QStringLiteral("Bu şubede sınıfa atanmamış öğrenci bulunamadı.\nÖnce şubeye öğrenci ekleyin "
                                         "veya mevcut öğrencileri sınıflarından çıkarın."),
                          [c, subeId](KurumListeController &) { return c->loadSinifsizOgrenciler(subeId); });
    return OfisListeDialog::ac(c, std::move(s),
                               atamaDuzeni(subeMetni(sinif, "sinif_adi") + QStringLiteral(" - Öğrenci Ata"),
                                           [c, sinifId, subeId](QList<qint64> ids) {
                                               return c->topluOgrenciSinifAta(std::move(ids), sinifId, subeId);
                                           }),
                               pencere);
}

// Creates the controller and the empty window holder once and delegates, so the base class, the
// page description and the constructor body all work with the same two objects.
KurumSubelerView::KurumSubelerView(QWidget *parent)
    : KurumSubelerView(KurumSubeController::bul(), std::make_shared<QPointer<QWidget>>(), parent)
{}

// The base is built first, from a page whose actions already hold the empty window holder. The
// body then stores this view in it, and without that step the branch dialogs would open with no
// parent window.
KurumSubelerView::KurumSubelerView(ControllerPtr c, Pencere pencere, QWidget *parent)
    : OfisSayfaView(c, sayfa(c, pencere), parent)
{
    setObjectName(QStringLiteral("kurumSubelerView"));
    *pencere = this;
}
