/*
 * Keeps the leave requests of an institution, works out who is on leave today and sends the
 * writes. A write fills a Gonderim with its request, its success text and a reply handler, then
 * hands it to gonder. Updating, changing the status and deleting turn the reload off, so their
 * handlers must bring both the list and the cache up to date; adding leaves the reload setting
 * alone and puts the new row in the cache. Today's rows and the set of staff ids are filled
 * together by bugunkuIzinler, on which bugunIzinliMi relies.
 */
#include "kurum_personel_izin_controller.h"

#include "kurum_personel_controller.h"
#include "ofis/ofis_bildirim.h"

#include "core/clock.h"
#include "services/api_services/kurum_personel_api_service.h"
#include "services/cache_service.h"

namespace {
using Api = KurumPersonelApiService;

const QString kGecersiz = QStringLiteral("Kaydın numarası okunamadı; işlem yapılmadı.");

// The second key is tried when the first is null, so a row carrying just "baslangic" still has a
// start day. A first value that is present but unreadable does not fall back.
std::optional<QDate> izinGunu(const Json &izin, std::string_view anahtar, std::string_view yedek)
{
    const Json &v = json::member(izin, anahtar);
    return KurumPersonelController::gunOku(v.is_null() ? json::member(izin, yedek) : v);
}
} // namespace

KurumPersonelIzinController::KurumPersonelIzinController()
{
    // The name must equal the one `izinler` was created with in the class, and the cache key is
    // the one the writes use, so reads and writes meet in the same stored copy.
    okumalar({{.liste = QStringLiteral("izinler"),
               .istek = [](const Ofis::Baglam &b) { return Api::personelIzinleri(b.kurumId); },
               .onbellek = kOnbellek}});
}

KurumOfisController::Rows KurumPersonelIzinController::filtrelenmis() const
{
    const QString d = durumFiltre();
    if (d.isEmpty())
        return izinler();
    Rows out;
    for (const Json &i : izinler()) {
        if (json::stringAt(i, "durum") == d)
            out.append(i);
    }
    return out;
}

// Counts over the whole list, whatever durumFiltre holds, so the totals do not move when the
// filter changes.
int KurumPersonelIzinController::sayi(const QString &durum) const
{
    return int(std::ranges::count_if(izinler(), [&](const Json &i) { return json::stringAt(i, "durum") == durum; }));
}

qint64 KurumPersonelIzinController::personelId(const Json &izin)
{
    return std::max<qint64>(0, json::intAt(izin, "personel_id"));
}

// With leave from 3 to 5 March, the 5th gives true and the 6th false. A row missing either day is
// not counted as leave.
bool KurumPersonelIzinController::bugunIzinde(const Json &izin)
{
    if (json::stringAt(izin, "durum") != QLatin1String("onaylandi"))
        return false;
    const std::optional<QDate> bas = izinGunu(izin, "baslangic_tarihi", "baslangic");
    const std::optional<QDate> bit = izinGunu(izin, "bitis_tarihi", "bitis");
    const QDate bugun = Clock::now().date();
    return bas && bit && *bas <= bugun && bugun <= *bit;
}

bool KurumPersonelIzinController::bugunIzinliMi(qint64 id) const
{
    // Rows without a staff number enter the set as 0, so an id below 1 must be turned away before
    // the lookup.
    if (id < 1)
        return false;
    // Called for its side effect: it refreshes m_bugunIzinliler, which the next line reads.
    bugunkuIzinler();
    return m_bugunIzinliler.contains(id);
}

// The reference points at a member that is refilled after the list or the day changes; copy the
// rows if they must outlive that. On the first call m_izinliGunu is a null date, differs from
// today and so forces the fill.
const KurumOfisController::Rows &KurumPersonelIzinController::bugunkuIzinler() const
{
    const Rows &liste = izinler();
    const QDate bugun = Clock::now().date();
    // A card per staff member asks this: the leave rows are read once per list and day.
    if (!m_izinliKaynak.isSharedWith(liste) || m_izinliKaynak.size() != liste.size() || m_izinliGunu != bugun) {
        m_bugunIzinliler.clear();
        m_bugunkuIzinler.clear();
        for (const Json &i : liste) {
            if (bugunIzinde(i)) {
                m_bugunIzinliler.insert(personelId(i));
                m_bugunkuIzinler.append(i);
            }
        }
        // Holding a copy is what makes the sharing test work: Qt lists share storage until written
        // to, so a changed or replaced list no longer shares with this one.
        m_izinliKaynak = liste;
        m_izinliGunu = bugun;
    }
    return m_bugunkuIzinler;
}

// From the 3rd to the 5th daysTo gives 2, so the result is 3; the same day twice gives 1.
int KurumPersonelIzinController::gunSayisi(const QDate &bas, const QDate &bit)
{
    if (!bas.isValid() || !bit.isValid() || bit < bas)
        return 0;
    return int(bas.daysTo(bit)) + 1;
}

// Edits a copy and assigns it once, so observers of `izinler` do not see a half-changed list. When
// no row has the id, neither the list nor the cache is touched.
void KurumPersonelIzinController::satirDegistir(qint64 id, const std::function<void(Json &)> &degistir)
{
    Rows liste = izinler();
    bool bulundu = false;
    for (Json &i : liste) {
        if (Ofis::satirId(i) == id) {
            degistir(i);
            bulundu = true;
        }
    }
    if (!bulundu)
        return;
    izinler = liste;
    CacheService::setList(kurumId(), kOnbellek, liste);
}

QCoro::Task<bool> KurumPersonelIzinController::ekle(Json alanlar)
{
    Gonderim g;
    g.istek = [](const Json &b) { return Api::personelIzinEkle(b); };
    g.basari = QStringLiteral("İzin talebi eklendi");
    g.yanit = [this](const ApiResponse &r, const Json &govde) {
        const qint64 yeni = yeniId(r);
        // Without a usable new id nothing is cached, since later edits and deletions find a row by
        // its id.
        if (yeni > 0) {
            Json satir = govde;
            satir.erase("kurum_id");
            satir["id"] = yeni;
            // A request sent without a status is stored as waiting, so bekleyenSayisi counts it
            // when the row is read back.
            if (json::stringAt(satir, "durum").isEmpty())
                satir["durum"] = "bekliyor";
            CacheService::upsertItem(kurumId(), kOnbellek, satir, false);
        }
        return QString();
    };
    return gonder(std::move(alanlar), std::move(g));
}

QCoro::Task<bool> KurumPersonelIzinController::guncelle(Json alanlar)
{
    const qint64 id = Ofis::satirId(alanlar);
    if (id < 1) {
        OfisBildirim::hata(QStringLiteral("ID eksik"));
        co_return false;
    }
    Gonderim g;
    g.istek = [](const Json &b) { return Api::personelIzinGuncelle(b); };
    g.basari = QStringLiteral("İzin güncellendi");
    g.yenile = false;
    g.yanit = [this, id](const ApiResponse &, const Json &govde) {
        satirDegistir(id, [&](Json &i) {
            // Merges key by key, so fields that were not sent survive: {"id": 7, "durum":
            // "onaylandi"} changes the status of row 7 and keeps its dates.
            for (auto it = govde.begin(); it != govde.end(); ++it) {
                if (it.key() != "kurum_id")
                    i[it.key()] = it.value();
            }
        });
        return QString();
    };
    co_return co_await gonder(std::move(alanlar), std::move(g));
}

QCoro::Task<bool> KurumPersonelIzinController::durumGuncelle(qint64 id, QString durum)
{
    if (id < 1) {
        OfisBildirim::hata(kGecersiz);
        co_return false;
    }
    // Here mesgul is turned off as well as the reload, which guncelle leaves at its default.
    Gonderim g;
    g.istek = [](const Json &b) { return Api::personelIzinDurum(b); };
    g.basari = QStringLiteral("İzin durumu güncellendi");
    g.mesgul = false;
    g.yenile = false;
    g.yanit = [this, id, durum](const ApiResponse &, const Json &) {
        satirDegistir(id, [&](Json &i) { i["durum"] = durum.toStdString(); });
        return QString();
    };
    Json govde = Json::object();
    govde["id"] = id;
    govde["kurum_id"] = 0;
    govde["durum"] = durum.toStdString();
    co_return co_await gonder(std::move(govde), std::move(g));
}

QCoro::Task<bool> KurumPersonelIzinController::sil(qint64 id)
{
    if (id < 1) {
        OfisBildirim::hata(kGecersiz);
        co_return false;
    }
    Gonderim g;
    // The id travels in the capture because the body starts empty; the institution is read from
    // the body the request receives.
    g.istek = [id](const Json &b) { return Api::personelIzinSil(id, json::intAt(b, "kurum_id")); };
    g.basari = QStringLiteral("İzin silindi");
    g.mesgul = false;
    g.yenile = false;
    g.yanit = [this, id](const ApiResponse &, const Json &) {
        // The shortened list goes to both the screen's list and the cache; with the reload off,
        // leaving out either would let the deleted row show again.
        const Rows liste = KurumPersonelController::idHaric(izinler(), id);
        izinler = liste;
        CacheService::setList(kurumId(), kOnbellek, liste);
        return QString();
    };
    co_return co_await gonder(Json::object(), std::move(g));
}
