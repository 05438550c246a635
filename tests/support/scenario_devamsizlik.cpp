// The institution's daily attendance (kurum/kurum_egitim/devamsizlik.php):
// the roll call joins the institution's students ("ogrenciler" and the
// roll-call students of "yoklama_ogrencileri", in the branches and classes
// of "kurum_subeleri" and "kurum_siniflari") with the day's records of
// "devamsizlik_kayitlari", one record per student and day. The summary is
// worked out from the month's records. Institution 9 is the bench's: its
// 3,000 students in 40 classes are made on its first roll call.
#include "scenario_service.h"

#include "core/clock.h"

#include <QDate>

#include <algorithm>
#include <map>

namespace {
const QString kOgrenciler = QStringLiteral("ogrenciler");
const QString kYoklamaOgrencileri = QStringLiteral("yoklama_ogrencileri");
const QString kKayitlar = QStringLiteral("devamsizlik_kayitlari");
const QString kSiniflar = QStringLiteral("kurum_siniflari");
constexpr qint64 kBenchKurum = 9;

// Called without a body it still answers an object. A message from the caller is kept; success is
// set in any case.
FakeService::Reply devamOk(Json reply = Json::object())
{
    reply["success"] = true;
    if (!reply.contains("message"))
        reply["message"] = "İşlem başarılı";
    return FakeService::json(reply);
}

FakeService::Reply devamRefused(int status, const QString &message)
{
    return FakeService::json({{"success", false}, {"message", message.toStdString()}}, status);
}

// The filter for classes, students and records alike: a row of another institution or one marked
// "silindi" is treated as absent.
bool devamKurumu(const Json &row, qint64 kurumId)
{
    return json::intAt(row, "kurum_id") == kurumId && !json::boolAt(row, "silindi");
}

// The states a request may set. The summary also walks this list, so a state without records is
// reported as 0 instead of being left out.
const QStringList &devamDurumlari()
{
    static const QStringList d{QStringLiteral("devamsiz"),
                               QStringLiteral("izinli"),
                               QStringLiteral("hastalikli"),
                               QStringLiteral("gecikme")};
    return d;
}

// Cuts a time off the stored value, so that "2024-03-05 08:30:00" matches the day "2024-03-05".
QString gunOf(const Json &row)
{
    return json::stringAt(row, "tarih").left(10);
}
} // namespace

// Checks the institution, fills the bench's tables if needed, then sets up lambdas that the
// operations share. These capture by reference and look only at rows of the asked institution.
// Each operation makes its own checks before it writes, so a refusal leaves the records unchanged.
FakeService::Reply ScenarioService::devamsizlik(const QString &op, const Params &params)
{
    const qint64 kurumId = json::intAt(params, "kurum_id");
    if (kurumId <= 0)
        return devamRefused(400, QStringLiteral("kurum_id gerekli"));
    // References, not copies: what is pushed or erased through them below changes the scenario's
    // own tables and is seen by later requests.
    Json &yoklamaOgrencileri = rows(kYoklamaOgrencileri);
    Json &kayitlar = rows(kKayitlar);
    Json &siniflar = rows(kSiniflar);
    // One bench student already present is enough to skip this, so later requests do not add the
    // same rows again.
    if (kurumId == kBenchKurum
        && std::none_of(yoklamaOgrencileri.begin(), yoklamaOgrencileri.end(), [](const Json &o) {
               return json::intAt(o, "kurum_id") == kBenchKurum;
           })) {
        static const char *const adlar[]
            = {"Ali", "Ayşe", "İpek", "Işık", "Mehmet", "Zeynep", "Ömer", "Şule"};
        static const char *const soyadlar[]
            = {"Yılmaz", "Kaya", "Demir", "Çelik", "Şahin", "Öztürk", "Aydın", "Koç"};
        // Ten classes to each of four branches: s = 23 gives class 9023 in branch 902, named
        // "11-D".
        for (int s = 0; s < 40; ++s)
            siniflar.push_back({{"id", 9000 + s},
                                {"kurum_id", kBenchKurum},
                                {"sube_id", 900 + s / 10},
                                {"sinif_adi",
                                 QStringLiteral("%1-%2")
                                     .arg(9 + s / 10)
                                     .arg(QChar(u'A' + s % 10))
                                     .toStdString()}});
        // Students go round the 40 classes, 75 in each. The branch is worked out as for the
        // classes and has to agree with it: i = 123 falls in class 9003 and branch 900, is called
        // "Işık Koç" and has number 1123.
        for (int i = 0; i < 3000; ++i)
            yoklamaOgrencileri.push_back({{"id", 900000 + i},
                                          {"kurum_id", kBenchKurum},
                                          {"sube_id", 900 + (i % 40) / 10},
                                          {"sinif_id", 9000 + i % 40},
                                          {"ad_soyad",
                                           QStringLiteral("%1 %2")
                                               .arg(QString::fromUtf8(adlar[i % 8]),
                                                    QString::fromUtf8(soyadlar[(i / 8) % 8]))
                                               .toStdString()},
                                          {"numara", std::to_string(1000 + i)}});
    }

    // The class table's name wins; without a matching class the student's own "sinif_adi" is used,
    // then "sinif". The id > 0 test keeps a student with class id 0 from matching a class row with
    // the same id.
    const auto sinifAdi = [&](const Json &o) -> Json {
        const qint64 id = json::intAt(o, "sinif_id");
        for (const Json &c : siniflar) {
            if (id > 0 && json::intAt(c, "id") == id && devamKurumu(c, kurumId))
                return c["sinif_adi"];
        }
        const Json &kendi = json::member(o, "sinif_adi");
        return kendi.is_null() ? json::member(o, "sinif") : kendi;
    };
    // The institution's students in the branch and class asked (0: any).
    const auto ogrenciler = [&](qint64 subeId, qint64 sinifId) {
        // Builds new rows from both student tables, so callers may change them or move from them
        // without touching the stored ones.
        std::vector<Json> out;
        for (const Json *tablo : {&rows(kOgrenciler), &yoklamaOgrencileri}) {
            for (const Json &o : *tablo) {
                // A branch or class of 0 or less switches that filter off; when both are given a
                // student must match both.
                if (!devamKurumu(o, kurumId) || (subeId > 0 && json::intAt(o, "sube_id") != subeId)
                    || (sinifId > 0 && json::intAt(o, "sinif_id") != sinifId))
                    continue;
                Json r{{"id", o["id"]}, {"ad_soyad", json::member(o, "ad_soyad")}};
                // Optional keys are copied only where the student has them, so the answer leaves
                // them out instead of sending null.
                for (const char *k : {"ad", "soyad", "numara", "okul_no", "sube_id", "sinif_id"}) {
                    if (o.contains(k))
                        r[k] = o[k];
                }
                r["sinif_adi"] = sinifAdi(o);
                out.push_back(std::move(r));
            }
        }
        return out;
    };
    // Each call builds the institution's whole student list again, class names included, so a bulk
    // request pays for that once per id.
    const auto ogrenciBul = [&](qint64 id) -> std::optional<Json> {
        for (const Json &o : ogrenciler(0, 0)) {
            if (json::intAt(o, "id") == id)
                return o;
        }
        return std::nullopt;
    };
    // Points into the table itself, so the caller can change the record in place. Adding or
    // erasing records may leave the pointer dangling, so it must be used before that.
    const auto kayitBul = [&](qint64 id) -> Json * {
        for (Json &k : kayitlar) {
            if (devamKurumu(k, kurumId) && json::intAt(k, "id") == id)
                return &k;
        }
        return nullptr;
    };
    // The check behind the rule of one record per student and day; callers ask it before they
    // save.
    const auto gununKaydi = [&](qint64 ogrenciId, const QString &gun) -> Json * {
        for (Json &k : kayitlar) {
            if (devamKurumu(k, kurumId) && json::intAt(k, "ogrenci_id") == ogrenciId
                && gunOf(k) == gun)
                return &k;
        }
        return nullptr;
    };
    // Days are compared as text, so the form has to be exact: "2024-3-5" is refused for its single
    // digits and "2024-02-30" because there is no such day.
    const auto tarihGecerli = [](const QString &t) {
        return QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).isValid();
    };
    // Adds the row without any check. Student, date, state and an existing record for the day must
    // have been checked by the caller.
    const auto kaydet = [&](qint64 ogrenciId, const QString &gun, const QString &durum) {
        Json row{{"id", nextId(kKayitlar)},
                 {"kurum_id", kurumId},
                 {"ogrenci_id", ogrenciId},
                 {"tarih", gun.toStdString()},
                 {"durum", durum.toStdString()},
                 {"ekleyen_id", json::intAt(params, "ekleyen_id")},
                 {"aciklama", ""},
                 {"created_at",
                  Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString()}};
        kayitlar.push_back(row);
        return row;
    };
    const QString tarih = json::stringAt(params, "tarih");
    const qint64 subeId = json::intAt(params, "sube_id");
    const qint64 sinifId = json::intAt(params, "sinif_id");

    if (op == u"sinif_devamsizlik") {
        if (!tarihGecerli(tarih))
            return devamRefused(400, QStringLiteral("Geçerli bir tarih gerekli"));
        // Indexes the day's records by student, so the join below looks each one up instead of
        // walking the table again. Should a student have two records that day, the later row wins.
        std::map<qint64, Json> gunun;
        for (const Json &k : kayitlar) {
            if (devamKurumu(k, kurumId) && gunOf(k) == tarih)
                gunun[json::intAt(k, "ogrenci_id")]
                    = Json{{"id", k["id"]},
                           {"durum", k["durum"]},
                           {"aciklama", json::member(k, "aciklama")}};
        }
        Json out = Json::array();
        for (Json &o : ogrenciler(subeId, sinifId)) {
            const auto k = gunun.find(json::intAt(o, "id"));
            // A student without a record that day stays in the list with a null "devamsizlik", so
            // the roll call shows the whole class.
            o["devamsizlik"] = k == gunun.end() ? Json() : k->second;
            out.push_back(std::move(o));
        }
        return devamOk({{"data", out}});
    }
    if (op == u"listele") {
        if (!tarihGecerli(tarih))
            return devamRefused(400, QStringLiteral("Geçerli bir tarih gerekli"));
        // Serves as filter and lookup in one: a record whose student is not in the chosen branch
        // or class finds no entry and is dropped.
        std::map<qint64, Json> secilenler;
        for (Json &o : ogrenciler(subeId, sinifId)) {
            // The id is read first, because the next line moves the row away.
            const qint64 id = json::intAt(o, "id");
            secilenler[id] = std::move(o);
        }
        Json out = Json::array();
        // Walks backwards so that the records added last come first.
        for (auto it = kayitlar.rbegin(); it != kayitlar.rend(); ++it) {
            const auto o = secilenler.find(json::intAt(*it, "ogrenci_id"));
            if (!devamKurumu(*it, kurumId) || gunOf(*it) != tarih || o == secilenler.end())
                continue;
            Json r = *it;
            r["ad_soyad"] = o->second["ad_soyad"];
            r["sinif_adi"] = o->second["sinif_adi"];
            out.push_back(std::move(r));
        }
        return devamOk({{"data", out}});
    }
    if (op == u"ozet") {
        const int ay = int(json::intAt(params, "ay"));
        const int yil = int(json::intAt(params, "yil"));
        if (ay < 1 || ay > 12 || yil < 2000)
            return devamRefused(400, QStringLiteral("Geçerli bir ay ve yıl gerekli"));
        // The month as a text prefix: month 3 of 2024 gives "2024-03", which the days of that
        // month start with.
        const QString donem = QDate(yil, ay, 1).toString(QStringLiteral("yyyy-MM"));
        const QString bugun = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
        const std::vector<Json> hepsi = ogrenciler(0, 0);
        // Holds pointers into hepsi, which must therefore stay unchanged while the map is in use.
        std::map<qint64, const Json *> ogrenci;
        for (const Json &o : hepsi)
            ogrenci[json::intAt(o, "id")] = &o;
        std::map<QString, qint64> dagilim;
        std::map<qint64, qint64> ogrenciSayisi;
        qint64 bugunku = 0, aylik = 0;
        for (const Json &k : kayitlar) {
            if (!devamKurumu(k, kurumId))
                continue;
            const QString gun = gunOf(k);
            // Counted before the month is tested, so today's figure is the same whichever month is
            // asked for. It also includes records of students no longer listed, which the monthly
            // figures leave out.
            if (gun == bugun)
                ++bugunku;
            if (!gun.startsWith(donem) || !ogrenci.count(json::intAt(k, "ogrenci_id")))
                continue;
            ++aylik;
            ++dagilim[json::stringAt(k, "durum")];
            ++ogrenciSayisi[json::intAt(k, "ogrenci_id")];
        }
        const int gunler = QDate(yil, ay, 1).daysInMonth();
        // Share of records in all student days, counting every calendar day: 12 records among 20
        // students in a month of 30 days give 100 * 12 / 600 = 2. Without students the rate is 0,
        // which avoids a division by zero.
        const double oran
            = hepsi.empty() ? 0.0 : 100.0 * double(aylik) / double(hepsi.size() * size_t(gunler));
        // Permitted and sick absences count as excused: 4 of 12 records give 33.33, sent as 33.3.
        // Reading the map with [] gives 0 for a state that did not occur.
        const double ozurlu = aylik == 0 ? 0.0
                                         : 100.0
                                               * double(dagilim[QStringLiteral("izinli")]
                                                        + dagilim[QStringLiteral("hastalikli")])
                                               / double(aylik);
        Json durumlar = Json::object();
        for (const QString &d : devamDurumlari())
            durumlar[d.toStdString()] = dagilim[d];
        // The map hands the pairs over in order of student id and the sort is stable, so equal
        // counts are listed with the lower id first.
        std::vector<std::pair<qint64, qint64>> sirali(ogrenciSayisi.begin(), ogrenciSayisi.end());
        std::stable_sort(sirali.begin(), sirali.end(), [](const auto &a, const auto &b) {
            return a.second > b.second;
        });
        Json enCok = Json::array();
        for (size_t i = 0; i < sirali.size() && i < 10; ++i) {
            // Cannot be a null pointer: only students found in this map were counted above.
            const Json &o = *ogrenci[sirali[i].first];
            enCok.push_back({{"ad_soyad", o["ad_soyad"]},
                             {"sinif_adi", o["sinif_adi"]},
                             {"devamsizlik_sayisi", sirali[i].second}});
        }
        Json sinifOzeti = Json::array();
        for (const Json &c : siniflar) {
            if (!devamKurumu(c, kurumId))
                continue;
            const qint64 id = json::intAt(c, "id");
            qint64 toplam = 0, devamsiz = 0;
            for (const Json &o : hepsi) {
                if (json::intAt(o, "sinif_id") != id)
                    continue;
                ++toplam;
                // Counts students, not records: one with five absences in the month adds 1.
                devamsiz += ogrenciSayisi.count(json::intAt(o, "id")) ? 1 : 0;
            }
            sinifOzeti.push_back({{"sinif_adi", c["sinif_adi"]},
                                  {"toplam_ogrenci", toplam},
                                  {"devamsiz_sayisi", devamsiz}});
        }
        return devamOk({{"genel",
                         {{"bugun_devamsiz", bugunku},
                          {"bu_ay_devamsiz", aylik},
                          {"toplam", aylik},
                          {"devamsizlik_orani", std::round(oran * 10) / 10},
                          {"ozurlu_orani", std::round(ozurlu * 10) / 10}}},
                        {"durum_dagilimi", durumlar},
                        {"en_cok_devamsiz", enCok},
                        {"sinif_ozeti", sinifOzeti}});
    }
    // The state is checked once for the three operations that write it, ahead of their own checks,
    // so a wrong state gets 400 even when the student or record does not exist.
    const QString durum = json::stringAt(params, "durum");
    if ((op == u"devamsizlik_ekle" || op == u"toplu_devamsizlik_ekle"
         || op == u"devamsizlik_guncelle")
        && !devamDurumlari().contains(durum))
        return devamRefused(400, QStringLiteral("Geçersiz durum: ") + durum);
    if (op == u"devamsizlik_ekle") {
        const qint64 ogrenciId = json::intAt(params, "ogrenci_id");
        if (!tarihGecerli(tarih))
            return devamRefused(400, QStringLiteral("Geçerli bir tarih gerekli"));
        if (!ogrenciBul(ogrenciId))
            return devamRefused(404, QStringLiteral("Öğrenci bulunamadı"));
        // A second record for the day is refused and not merged; changing the state goes through
        // "devamsizlik_guncelle".
        if (gununKaydi(ogrenciId, tarih))
            return devamRefused(409, QStringLiteral("Bu öğrencinin bu tarihte kaydı var"));
        const Json row = kaydet(ogrenciId, tarih, durum);
        return devamOk({{"id", row["id"]}, {"message", "Devamsızlık kaydedildi"}});
    }
    if (op == u"toplu_devamsizlik_ekle") {
        if (!tarihGecerli(tarih))
            return devamRefused(400, QStringLiteral("Geçerli bir tarih gerekli"));
        const Json ids = json::listAt(params, "ogrenci_ids");
        if (ids.empty())
            return devamRefused(400, QStringLiteral("Öğrenci seçilmedi"));
        qint64 eklenen = 0, atlanan = 0;
        for (const Json &v : ids) {
            const qint64 id = json::toInt(v);
            // Unknown students and those with a record are skipped without failing the request.
            // Each save is seen by the next check, so a repeated id is stored once: 5, 5, 7 with 7
            // already recorded gives 1 added and 2 skipped.
            if (!ogrenciBul(id) || gununKaydi(id, tarih)) {
                ++atlanan;
                continue;
            }
            kaydet(id, tarih, durum);
            ++eklenen;
        }
        return devamOk({{"eklenen", eklenen}, {"atlanan", atlanan}});
    }
    if (op == u"devamsizlik_guncelle" || op == u"devamsizlik_sil") {
        Json *k = kayitBul(json::intAt(params, "id"));
        if (!k)
            return devamRefused(404, QStringLiteral("Kayıt bulunamadı"));
        if (op == u"devamsizlik_guncelle") {
            (*k)["durum"] = durum.toStdString();
            return devamOk({{"message", "Durum güncellendi"}});
        }
        // The array keeps its elements side by side, so the distance from the first one is the
        // index to erase. After this k must not be used.
        kayitlar.erase(kayitlar.begin() + (k - &kayitlar[0]));
        return devamOk({{"message", "Kayıt silindi"}});
    }
    return devamRefused(400, QStringLiteral("Geçersiz işlem: ") + op);
}
