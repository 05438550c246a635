// The personnel module's working time, pay and insurance
// (kurum/kurum_personel/kurum_personel_modulu.php): clock-in and clock-out
// keep today's status per staff member ("personel_mesai_gunluk", rows of
// today only) and add a time record; payslips ("personel_bordrolari") carry
// `ay_farki`, months before this one, until first read, then their year and
// month; a calculation works from the staff member's salary setting and is
// refused for a paid payslip; settings and insurance records are one per
// staff member. Dismissals wait 180 days; a reactivation or an
// anonymisation (only with the typed "KALICI SİL", after the wait) ends the
// wait; an evaluation's overall score is the service's weighted mean.
#include "scenario_service.h"

#include "core/clock.h"

#include <cmath>

namespace {
// Takes the reply by value, so a branch can pass a braced object directly. `success` is set for
// all callers, while the message is filled in only when the branch gave none: {"data": ...} alone
// goes out with the general text.
FakeService::Reply pmOk(Json reply = Json::object())
{
    reply["success"] = true;
    if (!reply.contains("message"))
        reply["message"] = "İşlem başarılı";
    return FakeService::json(reply);
}

// The refusal shows twice, in the HTTP status and as `success` false in the body. Within an op the
// refusals come before the first change to that op's rows, so a refused request leaves no
// half-written record; keep that order when adding a check.
FakeService::Reply pmRefused(int status, const char *message)
{
    return FakeService::json({{"success", false}, {"message", message}}, status);
}

// Both ids must match, and a row flagged `silindi` never does. A soft-deleted salary setting
// therefore counts as absent, and pmUpsert adds a fresh row beside it.
bool pmOf(const Json &row, qint64 kurumId, qint64 personelId)
{
    return json::toInt(json::member(row, "kurum_id")) == kurumId
           && json::toInt(json::member(row, "personel_id")) == personelId
           && !json::boolAt(row, "silindi");
}

// Rounds money and scores to two decimals, halves away from zero: 1234.567 becomes 123456.7, then
// 123457, then 1234.57.
double pmRound(double v)
{
    return std::round(v * 100) / 100;
}

// A changed staff row, so the staff list's delta read brings it.
void pmDokun(Json &row)
{
    // Year first and zero padded, so comparing two marks as text orders them by time.
    // ScenarioService::list depends on this when it compares the mark with `since`, so the format
    // must stay the same as the one stamp() writes there.
    row["updated_at"] = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

// Sets the columns of `params` named in `fields` over the staff member's
// row of `table`, or adds one.
Json pmUpsert(Json &table,
              const Json &params,
              std::initializer_list<const char *> fields,
              qint64 &nextId)
{
    // `nextId` is the id a new row would take. The caller works it out beforehand, and it is used
    // up only if no row of this staff member is found.
    const qint64 kurumId = json::toInt(json::member(params, "kurum_id"));
    const qint64 personelId = json::toInt(json::member(params, "personel_id"));
    Json *row = nullptr;
    for (Json &r : table) {
        if (pmOf(r, kurumId, personelId))
            row = &r;
    }
    if (!row) {
        // The pointer is taken after push_back, because growing the array can move its rows and
        // leave an earlier pointer dangling.
        table.push_back(Json{{"id", nextId++}, {"kurum_id", kurumId}, {"personel_id", personelId}});
        row = &table.back();
    }
    for (const char *f : fields) {
        // A column that was not sent keeps its stored value: a save with just `net_maas` leaves
        // `brut_maas` as it was. Parameters outside `fields` are ignored.
        if (params.contains(f))
            (*row)[f] = params[f];
    }
    pmDokun(*row);
    // Returned as a copy, so the caller's reply does not depend on the table staying unchanged.
    return *row;
}
} // namespace

// `op` arrives without its "personelModulu." prefix, which ScenarioService::run cuts off. Each
// matching branch returns, so an unknown op falls through to the 400 at the end.
FakeService::Reply ScenarioService::personelModulu(const QString &op, const Params &params)
{
    const qint64 kurumId = json::toInt(json::member(params, "kurum_id"));
    // Tables are shared by all institutions and each branch filters on this id, so a zero or
    // negative one is refused before any table is read.
    if (kurumId <= 0)
        return pmRefused(400, "kurum_id gerekli");
    const qint64 personelId = json::toInt(json::member(params, "personel_id"));
    // One reading of the clock gives the day, the time of day and the minutes worked, so they
    // agree with each other even when a request runs at midnight.
    const QDateTime now = Clock::now();
    const QString bugun = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    Json &bordrolar = rows(QStringLiteral("personel_bordrolari"));
    // Runs ahead of every op, because the branches below compare `yil` and `ay` and would not find
    // a payslip that still holds only an offset.
    for (Json &b : bordrolar) {
        if (b.contains("ay_farki")) {
            // Works across year ends: in January 2025 an `ay_farki` of 1 gives year 2024, month
            // 12. Erasing the offset makes this happen once, so the payslip keeps its month if the
            // clock later moves on.
            const QDate d = now.date().addMonths(-int(json::intAt(b, "ay_farki")));
            b.erase("ay_farki");
            b["yil"] = d.year();
            b["ay"] = d.month();
        }
    }

    if (op == QLatin1String("mesai_bugun_tum")) {
        Json data = Json::array();
        for (const Json &r : rows(QStringLiteral("personel_mesai_gunluk"))) {
            if (json::toInt(json::member(r, "kurum_id")) == kurumId
                && json::stringAt(r, "tarih") == bugun)
                data.push_back(r);
        }
        return pmOk({{"data", data}});
    }
    if (op == QLatin1String("mesai_giris") || op == QLatin1String("mesai_cikis")) {
        const bool giris = op == QLatin1String("mesai_giris");
        Json *gun = nullptr;
        // Looks for today's row. A row of an earlier day does not match, so the first clock-in of
        // a new day starts again from zero minutes.
        for (Json &r : rows(QStringLiteral("personel_mesai_gunluk"))) {
            if (pmOf(r, kurumId, personelId) && json::stringAt(r, "tarih") == bugun)
                gun = &r;
        }
        // No row for today counts as not at work, which lets the first clock-in through and
        // refuses a clock-out without one.
        const bool icerde = gun && json::toInt(json::member(*gun, "mesaide")) == 1;
        if (giris && icerde)
            return pmRefused(409, "Personel zaten mesaide");
        // Past this check a clock-out has a non-null `gun`, since `icerde` is true only with a
        // row. The dereferences in the clock-out part below rely on that.
        if (!giris && !icerde)
            return pmRefused(409, "Personel mesaide değil");
        const QString saat = now.toString(QStringLiteral("HH:mm:ss"));
        if (giris) {
            // Only the day's first clock-in adds a row. A later one reuses it and keeps the
            // minutes collected so far in `dakika`.
            if (!gun) {
                rows(QStringLiteral("personel_mesai_gunluk"))
                    .push_back(Json{{"id", nextId(QStringLiteral("personel_mesai_gunluk"))},
                                    {"kurum_id", kurumId},
                                    {"personel_id", personelId},
                                    {"tarih", bugun.toStdString()},
                                    {"dakika", 0}});
                gun = &rows(QStringLiteral("personel_mesai_gunluk")).back();
            }
            (*gun)["mesaide"] = 1;
            (*gun)["giris_saati"] = saat.toStdString();
            // The day has one status row, but each clock-in gets a time record of its own.
            rows(QStringLiteral("personel_mesai_kayitlari"))
                .push_back(Json{{"id", nextId(QStringLiteral("personel_mesai_kayitlari"))},
                                {"kurum_id", kurumId},
                                {"personel_id", personelId},
                                {"tarih", bugun.toStdString()},
                                {"giris", saat.toStdString()}});
            return pmOk({{"message", "Mesai başladı"}});
        }
        const QTime girisSaati
            = QTime::fromString(json::stringAt(*gun, "giris_saati"), QStringLiteral("HH:mm:ss"));
        // Whole minutes, rounded down and added to the earlier ones: 08:30:00 to 12:15:40 is 13540
        // seconds, so 225 minutes, and a second stretch of 240 makes 465. An unreadable start time
        // adds 0, and so does a clock standing before the start.
        const int dakika
            = girisSaati.isValid() ? std::max(0, int(girisSaati.secsTo(now.time()) / 60)) : 0;
        (*gun)["mesaide"] = 0;
        (*gun)["dakika"] = json::toInt(json::member(*gun, "dakika")) + dakika;
        (*gun)["cikis_saati"] = saat.toStdString();
        return pmOk({{"message", "Mesai bitti"}});
    }
    if (op == QLatin1String("bordro_liste")) {
        const qint64 yil = json::toInt(json::member(params, "yil"));
        const qint64 ay = json::toInt(json::member(params, "ay"));
        Json data = Json::array();
        for (const Json &b : bordrolar) {
            if (json::toInt(json::member(b, "kurum_id")) == kurumId && json::intAt(b, "yil") == yil
                && json::intAt(b, "ay") == ay)
                data.push_back(b);
        }
        return pmOk({{"data", data}});
    }
    if (op == QLatin1String("maas_ayar_kaydet")) {
        if (personelId <= 0)
            return pmRefused(400, "personel_id gerekli");
        // Taken before the call and passed by reference; when the staff member already has a
        // setting, the row keeps its own id and this number goes unused.
        qint64 id = nextId(QStringLiteral("personel_maas_ayarlari"));
        const Json row
            = pmUpsert(rows(QStringLiteral("personel_maas_ayarlari")),
                       params,
                       {"brut_maas", "net_maas", "ek_odeme", "yemek_yardimi", "yol_yardimi"},
                       id);
        return pmOk({{"message", "Maaş ayarı kaydedildi"}, {"data", row}});
    }
    if (op == QLatin1String("sigorta_kaydet")) {
        if (personelId <= 0)
            return pmRefused(400, "personel_id gerekli");
        qint64 id = nextId(QStringLiteral("personel_sigorta"));
        // Takes the same path as the salary setting with its own columns, so a second save for the
        // same person changes the record in place.
        const Json row
            = pmUpsert(rows(QStringLiteral("personel_sigorta")),
                       params,
                       {"tc_no", "sgk_no", "ise_giris_tarihi", "sigorta_tipi", "prim_gun"},
                       id);
        return pmOk({{"message", "Sigorta bilgisi kaydedildi"}, {"data", row}});
    }
    if (op == QLatin1String("bordro_olustur")) {
        const qint64 yil = json::toInt(json::member(params, "yil"));
        const qint64 ay = json::toInt(json::member(params, "ay"));
        const Json *ayar = nullptr;
        for (const Json &a : rows(QStringLiteral("personel_maas_ayarlari"))) {
            if (pmOf(a, kurumId, personelId))
                ayar = &a;
        }
        // Refused before a payslip row is added, so a failed calculation does not leave an empty
        // payslip in the list.
        if (!ayar)
            return pmRefused(404, "Maaş ayarı bulunamadı");
        Json *bordro = nullptr;
        // A payslip is identified by staff member, year and month. Calculating the same month
        // again overwrites the amounts of that row and keeps its id.
        for (Json &b : bordrolar) {
            if (pmOf(b, kurumId, personelId) && json::intAt(b, "yil") == yil
                && json::intAt(b, "ay") == ay)
                bordro = &b;
        }
        if (bordro && json::stringAt(*bordro, "durum") == QLatin1String("odendi"))
            return pmRefused(409, "Ödenmiş bordro yeniden hesaplanamaz");
        if (!bordro) {
            bordrolar.push_back(Json{{"id", nextId(QStringLiteral("personel_bordrolari"))},
                                     {"kurum_id", kurumId},
                                     {"personel_id", personelId},
                                     {"yil", yil},
                                     {"ay", ay}});
            bordro = &bordrolar.back();
        }
        const double brut = json::toDouble(json::member(*ayar, "brut_maas"));
        const double ek = json::toDouble(json::member(*ayar, "ek_odeme"));
        const double yemek = json::toDouble(json::member(*ayar, "yemek_yardimi"));
        const double yol = json::toDouble(json::member(*ayar, "yol_yardimi"));
        // Each deduction is rounded before the next figure uses it, so the stored columns add up
        // to `net`. With a gross of 30000, `sgk` is 4200 and `vergi` is 15 per cent of the
        // remaining 25800, which is 3870.
        const double sgk = pmRound(brut * 0.14);
        const double vergi = pmRound((brut - sgk) * 0.15);
        // The extras are added after the deductions, so they are not reduced. With extras of 2000
        // in total, 30000 - 4200 - 3870 + 2000 gives 23930, and the employer's cost below is 30000
        // * 1.155 + 2000 = 36650.
        const double net = pmRound(brut - sgk - vergi + ek + yemek + yol);
        (*bordro)["brut"] = brut;
        (*bordro)["sgk_kesinti"] = sgk;
        (*bordro)["vergi"] = vergi;
        (*bordro)["ek_odeme"] = ek;
        (*bordro)["yemek"] = yemek;
        (*bordro)["yol"] = yol;
        (*bordro)["fazla_mesai"] = 0;
        (*bordro)["net"] = net;
        (*bordro)["isveren_maliyet"] = pmRound(brut * 1.155 + ek + yemek + yol);
        (*bordro)["durum"] = "hesaplandi";
        return pmOk({{"message", "Bordro hesaplandı"}, {"net", net}, {"data", *bordro}});
    }
    if (op == QLatin1String("cikarma_istatistik")) {
        int toplam = 0, bekleyen = 0, dolan = 0, yaklasan = 0;
        Json tipler = Json::array();
        for (const Json &c : rows(QStringLiteral("personel_cikarma"))) {
            if (json::toInt(json::member(c, "kurum_id")) != kurumId)
                continue;
            ++toplam;
            if (json::stringAt(c, "durum") == QLatin1String("bekliyor")) {
                ++bekleyen;
                const QDate bitis = QDate::fromString(json::stringAt(c, "bekleme_bitis").left(10), Qt::ISODate);
                // A wait that ends today already counts as over, the same rule "kalici_sil"
                // applies. On 10 March an end on 10 March is `dolan`, one on 9 April (30 days) is
                // `yaklasan`, and one on 10 April is neither, though still in `bekleyen`.
                if (bitis.isValid() && bitis <= now.date())
                    ++dolan;
                else if (bitis.isValid() && now.date().daysTo(bitis) <= 30)
                    ++yaklasan;
            }
            // Groups the institution's dismissals by exit type whatever their state, in order of
            // first appearance, so the group counts add up to `toplam`.
            const Json tip = json::member(c, "cikis_tipi");
            bool var = false;
            for (Json &t : tipler) {
                if (t["cikis_tipi"] == tip) {
                    t["sayi"] = json::toInt(t["sayi"]) + 1;
                    var = true;
                }
            }
            if (!var)
                tipler.push_back(Json{{"cikis_tipi", tip}, {"sayi", 1}});
        }
        return pmOk({{"data",
                      {{"toplam", toplam},
                       {"bekleyen", bekleyen},
                       {"suresi_dolan", dolan},
                       {"suresi_yaklasan", yaklasan},
                       {"tip_dagilim", tipler}}}});
    }
    if (op == QLatin1String("cikar") || op == QLatin1String("tazminat_hesapla")) {
        Json *kisi = nullptr;
        // Staff rows carry their own number in `id`, not `personel_id`, so pmOf cannot be used
        // here.
        for (Json &p : rows(QStringLiteral("kurum_personeli"))) {
            if (json::toInt(json::member(p, "kurum_id")) == kurumId && json::toInt(json::member(p, "id")) == personelId)
                kisi = &p;
        }
        if (!kisi)
            return pmRefused(404, "Personel bulunamadı");
        // The severance calculation only reads and returns here, ahead of the writes that carry
        // out a dismissal.
        if (op == QLatin1String("tazminat_hesapla")) {
            const QDate giris = QDate::fromString(json::stringAt(*kisi, "ise_giris_tarihi").left(10), Qt::ISODate);
            // Years in days over 365, to two decimals: 913 days give 2.5. An unreadable start date
            // gives 0 years and so 0 pay.
            const double yil = giris.isValid() ? pmRound(giris.daysTo(now.date()) / 365.0) : 0;
            const double brut = json::toDouble(json::member(*kisi, "maas"));
            // Pay above the ceiling does not raise the base: a salary of 60000 counts as 48000,
            // and 2.5 years give 120000.
            const double esas = std::min(brut, 48000.0);
            return pmOk({{"data",
                          {{"brut_maas", brut},
                           {"calisma_yil", yil},
                           {"tazminat_brut_esas", esas},
                           {"toplam_tazminat", pmRound(esas * yil)}}}});
        }
        (*kisi)["aktif"] = 0;
        pmDokun(*kisi);
        // The name is copied into the dismissal record, so it can be shown without the staff row;
        // anonymising must therefore replace it in both places. The wait ends 180 days after
        // today, for example 2025-06-30 for a dismissal on 2025-01-01.
        rows(QStringLiteral("personel_cikarma"))
            .push_back(Json{{"id", nextId(QStringLiteral("personel_cikarma"))},
                            {"kurum_id", kurumId},
                            {"personel_id", personelId},
                            {"ad_soyad", json::member(*kisi, "ad_soyad")},
                            {"cikis_tipi", json::member(params, "cikis_tipi")},
                            {"cikis_nedeni", json::member(params, "cikis_nedeni")},
                            {"cikaran_kisi", json::member(params, "cikaran_kisi")},
                            {"cikis_tarihi", bugun.toStdString()},
                            {"bekleme_bitis", now.date().addDays(180).toString(Qt::ISODate).toStdString()},
                            {"durum", "bekliyor"}});
        return pmOk({{"message", "Personel işten çıkarıldı"}});
    }
    if (op == QLatin1String("aktife_al") || op == QLatin1String("kalici_sil")) {
        // This is the id of the dismissal record; the staff member is found through the record,
        // not from the request.
        const qint64 id = json::toInt(json::member(params, "id"));
        Json *kayit = nullptr;
        for (Json &c : rows(QStringLiteral("personel_cikarma"))) {
            if (json::toInt(json::member(c, "kurum_id")) == kurumId && json::toInt(json::member(c, "id")) == id)
                kayit = &c;
        }
        // Only a waiting record can be acted on, so repeating a reactivation or an anonymisation
        // gets a 404 and changes nothing.
        if (!kayit || json::stringAt(*kayit, "durum") != QLatin1String("bekliyor"))
            return pmRefused(404, "Bekleyen çıkarma kaydı bulunamadı");
        const qint64 kimin = json::toInt(json::member(*kayit, "personel_id"));
        Json *kisi = nullptr;
        for (Json &p : rows(QStringLiteral("kurum_personeli"))) {
            if (json::toInt(json::member(p, "kurum_id")) == kurumId && json::toInt(json::member(p, "id")) == kimin)
                kisi = &p;
        }
        if (op == QLatin1String("aktife_al")) {
            (*kayit)["durum"] = "aktife_alindi";
            // The staff row may be absent from the scenario; the dismissal record is closed all
            // the same.
            if (kisi) {
                (*kisi)["aktif"] = 1;
                pmDokun(*kisi);
            }
            return pmOk({{"message", "Aktife alındı"}});
        }
        // The text must match exactly, capitals and Turkish letters included. It is checked before
        // the wait, so a wrong text gets a 400 even while the wait is still running.
        if (json::stringAt(params, "onay") != QStringLiteral("KALICI SİL"))
            return pmRefused(400, "Onay metni hatalı");
        const QDate bitis = QDate::fromString(json::stringAt(*kayit, "bekleme_bitis").left(10), Qt::ISODate);
        // An unreadable end date counts as a wait not yet over, so bad data cannot lead to an
        // anonymisation. The end day itself is allowed.
        if (!bitis.isValid() || bitis > now.date())
            return pmRefused(409, "Bekleme süresi dolmadı");
        (*kayit)["durum"] = "kalici_silindi";
        (*kayit)["ad_soyad"] = "Anonim Personel";
        if (kisi) {
            (*kisi)["ad_soyad"] = "Anonim Personel";
            (*kisi)["telefon"] = "";
            pmDokun(*kisi);
        }
        return pmOk({{"message", "Kalıcı olarak anonimleştirildi"}});
    }
    if (op == QLatin1String("performans_ekle")) {
        if (personelId <= 0)
            return pmRefused(400, "personel_id gerekli");
        // The weights add up to 1, so the result stays in the range of the scores: 80, 90 and 70
        // give 40 + 27 + 14 = 81.
        const double genel = pmRound(json::toDouble(json::member(params, "yonetici_puani")) * 0.5
                                     + json::toDouble(json::member(params, "akran_puani")) * 0.3
                                     + json::toDouble(json::member(params, "oz_degerlendirme")) * 0.2);
        Json row{{"id", nextId(QStringLiteral("personel_performans"))}, {"kurum_id", kurumId}};
        // Copies named columns only. An overall score sent by the client is not taken over; the
        // one worked out above is stored.
        for (const char *k : {"personel_id", "donem", "donem_tipi", "yonetici_puani", "akran_puani",
                              "oz_degerlendirme", "notlar", "yetkinlikler", "kpi_hedefleri"})
            row[k] = json::member(params, k);
        row["genel_puan"] = genel;
        rows(QStringLiteral("personel_performans")).push_back(row);
        return pmOk({{"message", "Değerlendirme eklendi"}, {"genel_puan", genel}, {"data", row}});
    }
    return pmRefused(400, "Geçersiz işlem");
}
