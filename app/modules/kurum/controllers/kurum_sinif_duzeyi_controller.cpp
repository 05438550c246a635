/*
 * Manages the class levels and their sections, which arrive together in one reply. The reply is
 * reduced to a single map; a subscription on that map splits it into the two lists and then looks
 * up the selected level again. The sections of the selected level are derived by a second
 * subscription, on both the section list and the selection. Changes run through degistir, which
 * sends the body, runs a follow-up step and awaits a forced reload. Form fields are read when a
 * save starts and emptied after it has succeeded.
 */
#include "kurum_sinif_duzeyi_controller.h"

#include "services/api_services/kurum_api_service.h"

namespace {
const QString kTumu = QStringLiteral("tumu");

// The lists stand at the top of the reply, or inside its "data"; each is
// taken only when it is there.
void tumunuAyir(ApiResponse &r)
{
    const Json &ic = r.payload();
    // One source serves both lists: if the inner object holds just one of them, the other is not
    // looked for at the top.
    const Json &kaynak = ic.is_object() && (ic.contains("duzeyler") || ic.contains("subeler")) ? ic : *r.data;
    Json tumu = Json::object();
    for (const char *ad : {"duzeyler", "subeler"}) {
        if (const Json &v = json::member(kaynak, ad); v.is_array())
            tumu[ad] = v;
    }
    // Replaced last, because kaynak may refer to the very data that is overwritten here.
    r.data = std::move(tumu);
}

KurumOfisController::Rows satirlar(const Json &dizi)
{
    KurumOfisController::Rows out;
    // Elements that are not objects are dropped, so the code reading the rows can rely on finding
    // fields.
    for (const Json &e : dizi) {
        if (e.is_object())
            out.append(e);
    }
    return out;
}

std::optional<QString> kategoriOf(const Json &govde)
{
    // Null and empty are kept apart: null becomes nullopt, while an empty string would be passed
    // on as a present, empty category.
    const Json &v = json::member(govde, "kategori");
    return v.is_null() ? std::nullopt : std::optional<QString>(json::toString(v));
}

qint64 idDegeri(const Json &satir, std::string_view anahtar = "id")
{
    // The field is wrapped under "id" so that satirId reads a foreign key such as sinif_duzeyi_id
    // by the same rules as a row's own id. Both sides of a comparison are then normalised alike.
    return Ofis::satirId(Json{{"id", json::member(satir, anahtar)}});
}

std::optional<int> tamSayi(const QString &metin)
{
    bool ok = false;
    // " 12 " gives 12. Empty text, "3a" and a number too large for int all give nullopt, and the
    // caller chooses the default.
    const int v = metin.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
} // namespace

KurumSinifDuzeyiController::KurumSinifDuzeyiController()
{
    Okuma o;
    o.liste = kTumu;
    o.kaynak = Kaynak::butun;
    o.istek = [](const Ofis::Baglam &b) { return KurumApiService::kurumSinifDuzeySubeTumu(b.kurumId); };
    // The listed paths cover both places tumunuAyir reads from, the top of the reply and its
    // "data".
    o.bicimler = {{"data"}, {"duzeyler", true}, {"subeler", true}, {"data.duzeyler", true}, {"data.subeler", true}};
    o.okunus = tumunuAyir;
    okumalar({o});
    // The lists are filled from this subscription and not by the loading code, so whatever sets
    // the map also updates them.
    harita(kTumu).subscribe(this, [this] { uygula(harita(kTumu)()); });
    // Runs on a change of either input. A selection alone would leave old sections standing after
    // a reload, and the list alone would miss a change of level. With nothing selected the result
    // is empty.
    const auto secilenler = [this] {
        const std::optional<Json> secili = seciliDuzey();
        seciliSubeler = secili ? subelerByDuzey(idDegeri(*secili)) : Rows();
    };
    subeler.subscribe(this, secilenler);
    seciliDuzey.subscribe(this, secilenler);
}

void KurumSinifDuzeyiController::uygula(const Json &tumu)
{
    // A member left out keeps its list.
    if (tumu.contains("duzeyler"))
        duzeyler = satirlar(tumu["duzeyler"]);
    if (tumu.contains("subeler"))
        subeler = satirlar(tumu["subeler"]);
    // Must follow the assignment of duzeyler: the selection holds a copy of a row, and searching
    // the old list would bring back the old copy.
    seciliyiBul();
}

void KurumSinifDuzeyiController::seciliyiBul()
{
    const std::optional<Json> secili = seciliDuzey();
    if (!secili)
        return;
    const qint64 id = idDegeri(*secili);
    // Stays empty when the level is gone from the list, or when its id is not positive, and the
    // assignment at the end then clears the selection. Otherwise the selection takes the fresh
    // row, so a renamed level shows its new name.
    std::optional<Json> yeni;
    for (const Json &d : duzeyler()) {
        if (id > 0 && idDegeri(d) == id) {
            yeni = d;
            break;
        }
    }
    seciliDuzey = yeni;
}

QCoro::Task<> KurumSinifDuzeyiController::load()
{
    // Holds the controller across the wait; without it the object could be destroyed before
    // seciliyiBul runs on it.
    auto self = shared_from_this();
    co_await KurumListeController::yukle(false);
    seciliyiBul();
}

QCoro::Task<> KurumSinifDuzeyiController::yukle()
{
    auto self = shared_from_this();
    // Differs from load in the flag alone: true here asks for a forced read, where load passes
    // false.
    co_await KurumListeController::yukle(true);
    seciliyiBul();
}

KurumOfisController::Rows KurumSinifDuzeyiController::subelerByDuzey(const Rows &subeler, qint64 duzeyId)
{
    Rows out;
    // A level without a valid id has no sections. For level 3, sections with sinif_duzeyi_id 3, 4
    // and 3 yield the first and the third, in list order.
    if (duzeyId <= 0)
        return out;
    for (const Json &s : subeler) {
        if (idDegeri(s, "sinif_duzeyi_id") == duzeyId)
            out.append(s);
    }
    return out;
}

KurumOfisController::Rows KurumSinifDuzeyiController::subelerByDuzey(qint64 duzeyId) const
{
    return subelerByDuzey(subeler(), duzeyId);
}

QCoro::Task<bool> KurumSinifDuzeyiController::degistir(Json govde, Gonderim g, std::function<void()> once)
{
    auto self = shared_from_this();
    // Taken before the wait and compared after it, to notice that the institution was changed in
    // the meantime.
    const Nesil nesil = simdikiNesil();
    g.yenile = false; // the reload is awaited here
    QCoro::Task<bool> is = gonder(std::move(govde), std::move(g));
    const bool ok = co_await std::move(is);
    // After a switch of institution or a close, the outcome is still reported, but neither the
    // follow-up nor the reload runs, so the forms and lists of the new state are left alone.
    if (!ok || !ayniKurum(nesil) || isClosed())
        co_return ok;
    // Runs before the reload, so a form is already empty, or a deleted level already deselected,
    // when the new lists come in.
    if (once)
        once();
    co_await yukle();
    co_return true;
}

QCoro::Task<bool> KurumSinifDuzeyiController::duzeyEkle()
{
    return duzeyKaydet(std::nullopt);
}

QCoro::Task<bool> KurumSinifDuzeyiController::duzeyGuncelle(qint64 id)
{
    return duzeyKaydet(id);
}

// Shared by add and update, with the presence of id as the one difference. The name is trimmed
// before it goes into the body, so a name of spaces alone arrives as empty at the check for the
// required "ad".
QCoro::Task<bool> KurumSinifDuzeyiController::duzeyKaydet(std::optional<qint64> id)
{
    const QString kategori = duzeyKategoriController().trimmed();
    Json govde{{"kurum_id", 0}};
    if (id)
        govde["id"] = *id;
    govde["ad"] = json::toStd(duzeyAdController().trimmed());
    // An empty category is sent as null, which kategoriOf turns into nullopt when the request is
    // made.
    govde["kategori"] = kategori.isEmpty() ? Json() : Json(json::toStd(kategori));
    // An order that is no whole number: last on an add, 0 on an update.
    govde["sira"] = tamSayi(duzeySiraController()).value_or(id ? 0 : 999);
    Gonderim g{.istek =
                   [](const Json &b) {
                       const qint64 kurum = json::intAt(b, "kurum_id");
                       const int sira = int(json::intAt(b, "sira"));
                       // The choice is made from the body and not from a capture: the id key was
                       // put in just for an update.
                       return json::has(b, "id")
                                  ? KurumApiService::kurumSinifDuzeyGuncelle(
                                        kurum, json::intAt(b, "id"), json::stringAt(b, "ad"), kategoriOf(b), sira)
                                  : KurumApiService::kurumSinifDuzeyEkle(kurum, json::stringAt(b, "ad"),
                                                                         kategoriOf(b), sira);
                   },
               .basari = id ? QStringLiteral("Güncellendi") : QStringLiteral("Düzey eklendi"),
               .zorunlu = "ad",
               .zorunluMetin = QStringLiteral("Düzey adı zorunlu")};
    // The form is emptied through the follow-up step, so after a failed save the typed text is
    // still there to correct.
    return degistir(std::move(govde), std::move(g), [this] { duzeyFormunuBosalt(); });
}

QCoro::Task<bool> KurumSinifDuzeyiController::duzeySil(qint64 id)
{
    return degistir(Json{{"kurum_id", 0}, {"id", id}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumSinifDuzeySil(json::intAt(b, "kurum_id"),
                                                                        json::intAt(b, "id"));
                         },
                     .basari = QStringLiteral("Silindi"),
                     .yanitMesaji = true},
                    [this, id] {
                        // Deleting another level leaves the selection as it is. Clearing it makes
                        // the subscription empty seciliSubeler as well.
                        if (seciliDuzey() && idDegeri(*seciliDuzey()) == id)
                            seciliDuzey = std::nullopt;
                    });
}

QCoro::Task<bool> KurumSinifDuzeyiController::subeEkle(qint64 duzeyId)
{
    return subeKaydet(std::nullopt, duzeyId);
}

QCoro::Task<bool> KurumSinifDuzeyiController::subeGuncelle(qint64 id)
{
    // The 0 is not sent: an update's body holds the section id in place of a level id, so a
    // section can't be moved to another level this way.
    return subeKaydet(id, 0);
}

QCoro::Task<bool> KurumSinifDuzeyiController::subeKaydet(std::optional<qint64> id, qint64 duzeyId)
{
    Json govde{{"kurum_id", 0}};
    if (id)
        govde["id"] = *id;
    else
        govde["sinif_duzeyi_id"] = duzeyId;
    govde["ad"] = json::toStd(subeAdController().trimmed());
    // An unreadable order is 0 for both add and update, unlike a new level, which gets 999.
    govde["sira"] = tamSayi(subeSiraController()).value_or(0);
    Gonderim g{.istek =
                   [](const Json &b) {
                       const qint64 kurum = json::intAt(b, "kurum_id");
                       const int sira = int(json::intAt(b, "sira"));
                       return json::has(b, "id")
                                  ? KurumApiService::kurumSinifSubeGuncelle(kurum, json::intAt(b, "id"),
                                                                            json::stringAt(b, "ad"), sira)
                                  : KurumApiService::kurumSinifSubeEkle(kurum, json::intAt(b, "sinif_duzeyi_id"),
                                                                        json::stringAt(b, "ad"), sira);
                   },
               .basari = id ? QStringLiteral("Güncellendi") : QStringLiteral("Şube eklendi"),
               .zorunlu = "ad",
               .zorunluMetin = QStringLiteral("Şube adı zorunlu")};
    return degistir(std::move(govde), std::move(g), [this] { subeFormunuBosalt(); });
}

QCoro::Task<bool> KurumSinifDuzeyiController::subeSil(qint64 id)
{
    // No follow-up step is needed, since the selection is a level and the reload refreshes the
    // sections shown under it.
    return degistir(Json{{"kurum_id", 0}, {"id", id}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumSinifSubeSil(json::intAt(b, "kurum_id"),
                                                                       json::intAt(b, "id"));
                         },
                     .basari = QStringLiteral("Silindi"),
                     .yanitMesaji = true},
                    {});
}

QCoro::Task<bool> KurumSinifDuzeyiController::varsayilanlariOlustur()
{
    // The body carries no fields of its own; the new levels and sections reach the lists through
    // the reload in degistir.
    return degistir(Json{{"kurum_id", 0}},
                    {.istek =
                         [](const Json &b) {
                             return KurumApiService::kurumVarsayilanDuzeyleriOlustur(json::intAt(b, "kurum_id"));
                         },
                     .basari = QStringLiteral("Varsayılanlar oluşturuldu"),
                     .yanitMesaji = true},
                    {});
}

void KurumSinifDuzeyiController::fillDuzeyForm(const Json &duzey)
{
    duzeyAdController = json::stringAt(duzey, "ad");
    duzeyKategoriController = json::stringAt(duzey, "kategori");
    // The order is placed in the form as text and goes back through tamSayi on saving.
    duzeySiraController = json::stringAt(duzey, "sira");
}

void KurumSinifDuzeyiController::fillSubeForm(const Json &sube)
{
    subeAdController = json::stringAt(sube, "ad");
    subeSiraController = json::stringAt(sube, "sira");
}

// Kept apart from the section form, so saving a level doesn't wipe a section that is still being
// typed.
void KurumSinifDuzeyiController::duzeyFormunuBosalt()
{
    duzeyAdController = QString();
    duzeyKategoriController = QString();
    duzeySiraController = QString();
}

void KurumSinifDuzeyiController::subeFormunuBosalt()
{
    subeAdController = QString();
    subeSiraController = QString();
}

void KurumSinifDuzeyiController::clearForms()
{
    duzeyFormunuBosalt();
    subeFormunuBosalt();
}

void KurumSinifDuzeyiController::sifirla()
{
    // Clearing the selection and the sections also empties seciliSubeler through the
    // subscriptions. The base class's own reset comes last, after the state added by this class.
    seciliDuzey = std::nullopt;
    subeler = Rows();
    clearForms();
    KurumListeController::sifirla();
}
