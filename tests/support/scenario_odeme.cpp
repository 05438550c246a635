// The institution's fees, instalment plans and contract counts
// (kurum/kurum_finans/kurum_odeme.php and kurum_finans.php): fee records in
// "ogrenci_odemeleri", the payments received against them in
// "odeme_tahsilatlari", instalments in "odeme_taksitleri" and contracts in
// "sozlesmeler", each read and changed by its institution.
#include "scenario_service.h"

#include "core/clock.h"

#include <QMap>

#include <cmath>

namespace {
// A message set by the caller is kept; the general one fills in only when there is none. Called
// without an argument, it still answers an object.
FakeService::Reply odemeOk(Json reply = Json::object())
{
    reply["success"] = true;
    if (!reply.contains("message"))
        reply["message"] = "İşlem başarılı";
    return FakeService::json(reply);
}

FakeService::Reply odemeRefused(int status, const QString &message)
{
    return FakeService::json({{"success", false}, {"message", message.toStdString()}}, status);
}

// Each operation that reads rows filters them through this test, so another institution's record,
// or a deleted one, behaves as if it did not exist.
bool odemeKurumunun(const Json &row, qint64 kurumId)
{
    return json::intAt(row, "kurum_id") == kurumId && !json::boolAt(row, "silindi");
}

// Counting a value that is not finite as 0 keeps one bad row from turning a whole sum into NaN.
double odemeTutari(const Json &row, std::string_view key)
{
    const double v = json::doubleAt(row, key);
    return std::isfinite(v) ? v : 0.0;
}

// Cutting to ten characters accepts a plain day as well as a day followed by a time. Text that is
// no date gives an invalid QDate, which callers have to test for.
QDate odemeGunu(const Json &row, std::string_view key)
{
    return QDate::fromString(json::stringAt(row, key).left(10), QStringLiteral("yyyy-MM-dd"));
}
} // namespace

// Every operation needs a positive institution id, so this is settled before the operation name is
// compared. A name that matches no branch ends in a 400.
FakeService::Reply ScenarioService::kurumOdeme(const QString &op, const Params &params)
{
    const qint64 kurumId = json::intAt(params, "kurum_id");
    if (kurumId <= 0)
        return odemeRefused(400, QStringLiteral("kurum_id gerekli"));
    const QDate bugun = Clock::now().date();
    const QString stamp = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    // The unpaid records past their due date, with what is still owed.
    if (op == QLatin1String("geciken")) {
        Json data = Json::array();
        for (const Json &row : rows(QStringLiteral("ogrenci_odemeleri"))) {
            const QDate son = odemeGunu(row, "son_odeme_tarihi");
            // A record due today is not late yet, so the reported delay is at least one day.
            // Whether it is paid is decided by its state, not by comparing the amounts.
            if (!odemeKurumunun(row, kurumId) || json::stringAt(row, "durum") == u"odendi"
                || !son.isValid() || son >= bugun)
                continue;
            data.push_back(
                {{"id", row["id"]},
                 {"ad_soyad", json::member(row, "ad_soyad")},
                 {"sinif", json::member(row, "sinif")},
                 {"kategori", json::member(row, "kategori")},
                 {"kalan_borc", odemeTutari(row, "net_tutar") - odemeTutari(row, "odenen_tutar")},
                 {"gecikme_gun", son.daysTo(bugun)}});
        }
        return odemeOk({{"data", data}});
    }
    // The totals, each category's due and collected amounts, and the
    // payments received in each of the last six months.
    if (op == QLatin1String("istatistik")) {
        double borc = 0, tahsilat = 0;
        Json kategoriler = Json::array();
        for (const Json &row : rows(QStringLiteral("ogrenci_odemeleri"))) {
            if (!odemeKurumunun(row, kurumId))
                continue;
            const double net = odemeTutari(row, "net_tutar"),
                         odenen = odemeTutari(row, "odenen_tutar");
            borc += net;
            tahsilat += odenen;
            const std::string kategori = json::stringAt(row, "kategori").toStdString();
            // The linear search keeps the categories in the order in which they first appear in
            // the records. Rows without a category share one entry.
            auto it = std::find_if(kategoriler.begin(), kategoriler.end(), [&](const Json &k) {
                return k["kategori"] == kategori;
            });
            if (it == kategoriler.end()) {
                kategoriler.push_back({{"kategori", kategori}, {"toplam", 0.0}, {"odenen", 0.0}});
                // Appending may move the array's storage, so the iterator is taken again instead
                // of reused.
                it = kategoriler.end() - 1;
            }
            (*it)["toplam"] = (*it)["toplam"].get<double>() + net;
            (*it)["odenen"] = (*it)["odenen"].get<double>() + odenen;
        }
        // All six months start at zero, so a month without payments still appears. The keys are
        // year and month, which the map sorts by time: in March the trend runs from October to
        // March.
        QMap<QString, double> aylar;
        // addMonths falls back to the last day of a shorter month, so counting back from the 31st
        // does not skip a month.
        for (int i = 5; i >= 0; --i)
            aylar.insert(bugun.addMonths(-i).toString(QStringLiteral("yyyy-MM")), 0.0);
        for (const Json &row : rows(QStringLiteral("odeme_tahsilatlari"))) {
            const QString ay = json::stringAt(row, "tarih").left(7);
            // The contains test keeps older payments out; without it, the access by key would add
            // further months to the map.
            if (odemeKurumunun(row, kurumId) && aylar.contains(ay))
                aylar[ay] += odemeTutari(row, "tutar");
        }
        Json trend = Json::array();
        for (auto it = aylar.cbegin(); it != aylar.cend(); ++it)
            trend.push_back({{"ay", it.key().toStdString()}, {"toplam", it.value()}});
        // The totals come from the paid amounts on the fee records, while the trend comes from the
        // separate payment rows. A record paid beyond its net amount lowers the outstanding
        // figure: 100 due and 120 paid count as -20.
        return odemeOk({{"genel",
                         {{"toplam_borc", borc},
                          {"toplam_tahsilat", tahsilat},
                          {"bekleyen_tutar", borc - tahsilat}}},
                        {"kategori_dagilim", kategoriler},
                        {"aylik_trend", trend}});
    }
    // A payment against a record: what is paid grows, and the state follows it.
    if (op == QLatin1String("al")) {
        const double tutar = json::doubleAt(params, "tutar");
        // The finite test comes first because NaN would pass a plain comparison with zero, and
        // infinity is greater than zero.
        if (!std::isfinite(tutar) || tutar <= 0)
            return odemeRefused(400, QStringLiteral("Geçerli bir tutar girin"));
        for (Json &row : rows(QStringLiteral("ogrenci_odemeleri"))) {
            if (!odemeKurumunun(row, kurumId)
                || json::intAt(row, "id") != json::intAt(params, "odeme_id"))
                continue;
            const double odenen = odemeTutari(row, "odenen_tutar") + tutar;
            row["odenen_tutar"] = odenen;
            // With 100 due and 40 already paid, a payment of 30 makes 70 and the state
            // "kismi_odendi"; a further 30 makes 100 and "odendi".
            row["durum"] = odenen >= odemeTutari(row, "net_tutar") ? "odendi" : "kismi_odendi";
            row["updated_at"] = stamp.toStdString();
            rows(QStringLiteral("odeme_tahsilatlari"))
                .push_back({{"id", nextId(QStringLiteral("odeme_tahsilatlari"))},
                            {"kurum_id", kurumId},
                            {"odeme_id", row["id"]},
                            {"tutar", tutar},
                            {"odeme_yontemi", json::member(params, "odeme_yontemi")},
                            {"tarih", bugun.toString(Qt::ISODate).toStdString()}});
            return odemeOk({{"message", "Ödeme alındı"}, {"data", row}});
        }
        return odemeRefused(404, QStringLiteral("Ödeme kaydı bulunamadı"));
    }
    // A plan: the total split into monthly instalments from the start day,
    // the cents left over on the last one.
    if (op == QLatin1String("plan")) {
        const QString ad = json::stringAt(params, "ogrenci_adi").trimmed();
        const double toplam = json::doubleAt(params, "toplam_tutar");
        const qint64 sayi = json::intAt(params, "taksit_sayisi");
        if (ad.isEmpty())
            return odemeRefused(400, QStringLiteral("Öğrenci adı zorunludur"));
        // The lower bound on the count also protects the division below from zero. Nothing has
        // been written at this point, so a refused plan leaves no instalments behind.
        if (!std::isfinite(toplam) || toplam <= 0 || sayi < 1 || sayi > 60)
            return odemeRefused(400, QStringLiteral("Geçersiz tutar veya taksit sayısı"));
        QDate bas = odemeGunu(params, "baslangic_tarihi");
        // A missing or unreadable start day is no error; the plan then starts today.
        if (!bas.isValid())
            bas = bugun;
        // Rounding down to the cent keeps the equal shares from adding up to more than the total.
        // For 100 in 3 parts the share is 33.33, and the last instalment becomes 100 - 66.66 =
        // 33.34.
        const double pay = std::floor(toplam / double(sayi) * 100) / 100;
        // Each due day is counted from the start day, not from the previous instalment. A plan
        // starting on 31 January falls on the last day of February and returns to the 31st in
        // March.
        for (qint64 i = 1; i <= sayi; ++i) {
            // Rounding the remainder removes the small binary error of the subtraction. With a
            // single instalment this branch yields the whole total.
            const double tutar
                = i < sayi ? pay : std::round((toplam - pay * double(sayi - 1)) * 100) / 100;
            rows(QStringLiteral("odeme_taksitleri"))
                .push_back(
                    {{"id", nextId(QStringLiteral("odeme_taksitleri"))},
                     {"kurum_id", kurumId},
                     {"ogrenci_adi", ad.toStdString()},
                     {"taksit_no", i},
                     {"tutar", tutar},
                     {"vade_tarihi", bas.addMonths(int(i - 1)).toString(Qt::ISODate).toStdString()},
                     {"durum", "bekliyor"},
                     {"created_at", stamp.toStdString()}});
        }
        return odemeOk({{"message", "Ödeme planı oluşturuldu"}, {"taksit_sayisi", sayi}});
    }
    // Active contracts, and those of them ending within 30 days.
    if (op == QLatin1String("sozlesmeIstatistik")) {
        qint64 aktif = 0, yakin = 0;
        for (const Json &row : rows(QStringLiteral("sozlesmeler"))) {
            // A contract without a state counts as active.
            if (!odemeKurumunun(row, kurumId)
                || json::stringAt(row, "durum", QStringLiteral("aktif")) != u"aktif")
                continue;
            ++aktif;
            const QDate bitis = odemeGunu(row, "bitis_tarihi");
            // Both ends are included: a contract ending today or in exactly 30 days counts, one
            // ending in 31 does not. One that has already ended is still counted as active if its
            // state says so.
            if (bitis.isValid() && bugun.daysTo(bitis) >= 0 && bugun.daysTo(bitis) <= 30)
                ++yakin;
        }
        return odemeOk({{"genel", {{"aktif", aktif}, {"yakin_bitis", yakin}}}});
    }
    return odemeRefused(400, QStringLiteral("Bilinmeyen işlem: ") + op);
}
