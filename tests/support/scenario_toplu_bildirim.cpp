// The institution's bulk notifications (kurum/kurum_iletisim/kurum_toplu_bildirim.php)
// and message templates (kurum_sms_ayarlari.php): sendings in
// "toplu_bildirimler" (sixty of the first institution and a few of the second
// made at the first request, times relative to the run), templates in
// "mesaj_sablonlari". Audiences are counted over the member tables; a
// delivery report is made from its sending's counts, its first failed
// deliveries failing.
#include "scenario_service.h"

#include "core/clock.h"
#include "core/turkish_text.h"

#include <algorithm>

namespace {
// Marks the reply as successful and supplies a message where the caller gave none; data passed in
// is otherwise sent unchanged.
FakeService::Reply tbOk(Json reply = Json::object())
{
    reply["success"] = true;
    if (!reply.contains("message"))
        reply["message"] = "İşlem başarılı";
    return FakeService::json(reply);
}

FakeService::Reply tbRefused(int status, const char *message)
{
    return FakeService::json({{"success", false}, {"message", message}}, status);
}

QString tbStamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// One sample text for a made-up sending. The title may be empty, as the fourth sample's is.
struct TbOrnek
{
    const char *baslik;
    const char *mesaj;
};

// tbSending picks from these with i % 6, so the count and that divisor must change together; with
// fewer entries it would read past the end. The texts include a placeholder, quotes, a line break
// and an empty title, which makes the list show such cases too.
const TbOrnek kTbOrnekler[] = {
    {"Veli Toplantısı", "Sayın {ad_soyad}, cuma günü saat 17.00'de veli toplantımız vardır."},
    {"Sınav Takvimi", "Dönem sonu sınav takvimi yayınlandı, \"Sınavlar\" sayfasından bakabilirsiniz."},
    {"Servis Bilgilendirme", "Yarın sabah servisler 15 dakika geç kalkacaktır."},
    {"", "Okulumuzda bugün yangın tatbikatı yapılacaktır."},
    {"Aidat Hatırlatma", "Ödenmemiş aidat borcunuz bulunmaktadır.\nLütfen muhasebe ile görüşünüz."},
    {"Etkinlik Duyurusu", "Bilim şenliğimize tüm ailelerimizi bekliyoruz."},
};
// Indexed with i % 4, so in the sixty sendings of the first institution each channel occurs
// fifteen times.
const char *const kTbKanallar[] = {"bildirim", "sms", "eposta", "tumu"};
// Indexed with i % 6, in step with the sample texts: a given text goes to the same audience each
// time.
const char *const kTbHedefler[] = {"tumu", "veli", "ogrenci", "ogretmen", "personel", "danisman"};

// Everything follows from i and the given time, with no random part, so a test can rely on which
// sending has which state and counts. The caller chooses the id separately from i.
Json tbSending(qint64 id, qint64 kurumId, int i, const QDateTime &now)
{
    const TbOrnek &o = kTbOrnekler[i % 6];
    // Gives 20 to 79 recipients; for i = 10 it is 20 + 70 % 60 = 30.
    const int alici = 20 + (i * 7) % 60;
    QString durum = QStringLiteral("gonderildi");
    // Every fifth sending, from i = 1 on, has two to four failures: 3 for i = 1, 2 for i = 6 and 4
    // for i = 11. The next steps may still override this.
    int hata = i % 5 == 1 ? 2 + i % 3 : 0;
    // Five fixed positions get a state other than "gonderildi", all within the first ten, so they
    // are also among the newest.
    if (i == 2 || i == 9)
        durum = QStringLiteral("zamanlandi");
    else if (i == 4)
        durum = QStringLiteral("beklemede");
    else if (i == 6)
        durum = QStringLiteral("iptal");
    else if (i == 7)
        durum = QStringLiteral("hata");
    // Makes the counts fit the state. A failed sending fails for everybody: i = 7 has 69
    // recipients and 69 failures. One that is waiting or cancelled has neither successes nor
    // failures, so the 2 worked out for i = 6 become 0.
    if (durum != u"gonderildi")
        hata = durum == u"hata" ? alici : 0;
    // For a delivered sending, successes and failures add up to the recipients: i = 1 has 27, of
    // which 3 failed and 24 arrived.
    const int basari = durum == u"gonderildi" ? alici - hata : 0;
    // A "T" in some of them, as the service sometimes writes it.
    QString zaman = tbStamp(now.addSecs(-qint64(i) * 11 * 3600 - 600));
    // The stamp has a single space, between date and time, so replace touches nothing else.
    // Readers of "olusturma_tarihi" have to accept both forms; "liste" evens them out before
    // sorting.
    if (i % 4 == 3)
        zaman.replace(u' ', u'T');
    Json row{{"id", id},
             {"kurum_id", kurumId},
             {"baslik", o.baslik},
             {"mesaj", o.mesaj},
             {"hedef_kitle", kTbHedefler[i % 6]},
             {"kanal", kTbKanallar[i % 4]},
             {"oncelik", i % 7 == 0 ? "acil" : "normal"},
             {"durum", durum.toStdString()},
             {"alici_sayisi", alici},
             {"basari_sayisi", basari},
             {"hata_sayisi", hata},
             {"olusturma_tarihi", zaman.toStdString()}};
    // Only a scheduled sending carries "zamanlama"; in the others the key is absent, not empty.
    if (durum == u"zamanlandi")
        row["zamanlama"] = tbStamp(now.addDays(2)).toStdString();
    return row;
}

// Compares the institution alone. Unlike the check used for branches and classes, it takes no
// notice of a "silindi" mark.
bool tbOfKurum(const Json &row, qint64 kurumId)
{
    return json::intAt(row, "kurum_id") == kurumId;
}
} // namespace

FakeService::Reply ScenarioService::topluBildirim(const QString &op, const Params &params)
{
    Json &gonderimler = rows(QStringLiteral("toplu_bildirimler"));
    // The marker entry records that the samples were made. Testing whether the table is empty
    // would not do, as the samples would come back once a test had deleted them all. This runs
    // before "kurum_id" is checked, so even a refused request makes them.
    if (!m_tables.contains("toplu_bildirim_tohum")) {
        m_tables["toplu_bildirim_tohum"] = Json::array();
        const QDateTime now = Clock::now();
        for (int i = 0; i < 60; ++i)
            gonderimler.push_back(tbSending(i + 1, 1, i, now));
        for (int i = 0; i < 4; ++i) {
            // Starting at i = 1 gives the second institution one scheduled sending (i = 2) and one
            // pending (i = 4) among its four. Ids from 1001 keep clear of the first institution's
            // 1 to 60.
            Json r = tbSending(1001 + i, 2, i + 1, now);
            r["baslik"] = QStringLiteral("Ufuk Fen duyurusu %1").arg(i + 1).toStdString();
            gonderimler.push_back(r);
        }
    }
    const qint64 kurumId = json::intAt(params, "kurum_id");
    if (kurumId <= 0)
        return tbRefused(400, "kurum_id gerekli");

    const auto say = [&](const char *tablo) {
        qint64 n = 0;
        for (const Json &r : rows(QString::fromLatin1(tablo)))
            n += tbOfKurum(r, kurumId) ? 1 : 0;
        return n;
    };
    // Every audience has a key in the result, with 0 for those not addressed, so a reader needn't
    // test for missing ones. For "veli" with 12 parents the result is 12 under "veli" and "toplam"
    // and 0 elsewhere; an unknown audience gives 0 throughout.
    const auto sayilar = [&](const QString &hedef) {
        const std::pair<const char *, const char *> tablolar[] = {{"ogrenci", "ogrenciler"},
                                                                  {"veli", "veliler"},
                                                                  {"ogretmen", "ogretmenler"},
                                                                  {"personel", "kurum_personeli"},
                                                                  {"danisman", "danismanlar"}};
        Json d = Json::object();
        qint64 toplam = 0;
        for (const auto &[kod, tablo] : tablolar) {
            const qint64 n = hedef == u"tumu" || hedef == QLatin1String(kod) ? say(tablo) : 0;
            d[kod] = n;
            toplam += n;
        }
        d["toplam"] = toplam;
        return d;
    };
    // The pointer leads into the stored table, so a change through it lasts. It must not be used
    // after a row has been added or removed.
    const auto bul = [&](qint64 id) -> Json * {
        for (Json &r : gonderimler)
            if (tbOfKurum(r, kurumId) && json::intAt(r, "id") == id)
                return &r;
        return nullptr;
    };

    if (op == u"alici_ara") {
        // Members of the institution whose name, phone or e-mail holds the text.
        const QString aranan = TurkishText::simpleLower(json::stringAt(params, "aranan").trimmed());
        const QString tip = json::stringAt(params, "tip");
        // Measured after trimming, so spaces around a single letter don't make it long enough.
        if (aranan.size() < 2)
            return tbRefused(400, "En az 2 karakter girin");
        // The order of the tables is the order of the results, which are not sorted afterwards.
        const std::pair<const char *, const char *> tablolar[] = {{"ogrenci", "ogrenciler"},
                                                                  {"veli", "veliler"},
                                                                  {"ogretmen", "ogretmenler"},
                                                                  {"danisman", "danismanlar"},
                                                                  {"personel", "kurum_personeli"}};
        Json out = Json::array();
        for (const auto &[kod, tablo] : tablolar) {
            // Without a "tip" all five tables are searched; an unknown one matches none and gives
            // an empty list, not an error.
            if (!tip.isEmpty() && tip != QLatin1String(kod))
                continue;
            for (const Json &r : rows(QString::fromLatin1(tablo))) {
                if (!tbOfKurum(r, kurumId))
                    continue;
                // The address is looked for under "email" first, with "eposta" as the fallback, so
                // both spellings of the column work.
                const QString email = json::stringAt(r, "email", json::stringAt(r, "eposta"));
                // The three values are searched as one text with spaces between them, so a search
                // can run over a boundary: "aya 05" finds a Kaya whose phone begins with 05.
                const QString metin = TurkishText::simpleLower(
                    json::stringAt(r, "ad_soyad") + u' ' + json::stringAt(r, "telefon") + u' ' + email);
                if (!metin.contains(aranan))
                    continue;
                out.push_back({{"id", json::intAt(r, "id")},
                               {"tip", kod},
                               {"ad_soyad", json::stringAt(r, "ad_soyad").toStdString()},
                               {"telefon", json::stringAt(r, "telefon").toStdString()},
                               {"email", email.toStdString()}});
            }
        }
        return tbOk({{"data", out}});
    }

    if (op == u"favori_liste") {
        Json out = Json::array();
        for (const Json &f : rows(QStringLiteral("favori_alicilar")))
            if (tbOfKurum(f, kurumId))
                out.push_back(f);
        return tbOk({{"data", out}});
    }
    if (op == u"favori_ekle" || op == u"favori_sil") {
        Json &favoriler = rows(QStringLiteral("favori_alicilar"));
        const qint64 aliciId = json::intAt(params, "alici_id");
        const QString tip = json::stringAt(params, "alici_tip");
        // The kind is part of the identity, because a student and a parent come from different
        // tables and may have the same id.
        const auto ayni = [&](const Json &f) {
            return tbOfKurum(f, kurumId) && json::intAt(f, "id") == aliciId && json::stringAt(f, "tip") == tip;
        };
        if (op == u"favori_sil") {
            // Removing somebody who isn't a favourite also succeeds, so the request can be
            // repeated without harm.
            favoriler.erase(std::remove_if(favoriler.begin(), favoriler.end(), ayni), favoriler.end());
            return tbOk({{"message", "Favorilerden çıkarıldı"}});
        }
        // Adding twice is answered as a success and leaves one entry. The check comes before the
        // member is looked up, so it holds even if the member has been removed since.
        if (std::any_of(favoriler.begin(), favoriler.end(), ayni))
            return tbOk({{"message", "Zaten favorilerde"}});
        // The member's name and contacts from its own table.
        const std::pair<const char *, const char *> tablolar[] = {{"ogrenci", "ogrenciler"},
                                                                  {"veli", "veliler"},
                                                                  {"ogretmen", "ogretmenler"},
                                                                  {"danisman", "danismanlar"},
                                                                  {"personel", "kurum_personeli"}};
        for (const auto &[kod, tablo] : tablolar) {
            if (tip != QLatin1String(kod))
                continue;
            for (const Json &r : rows(QString::fromLatin1(tablo))) {
                if (!tbOfKurum(r, kurumId) || json::intAt(r, "id") != aliciId)
                    continue;
                // The name and contacts are copied at this moment. A later change to the member's
                // own row doesn't reach the favourite.
                favoriler.push_back({{"kurum_id", kurumId},
                                     {"id", aliciId},
                                     {"tip", kod},
                                     {"ad_soyad", json::stringAt(r, "ad_soyad").toStdString()},
                                     {"telefon", json::stringAt(r, "telefon").toStdString()},
                                     {"email", json::stringAt(r, "email", json::stringAt(r, "eposta")).toStdString()}});
                return tbOk({{"message", "Favorilere eklendi"}});
            }
        }
        // Reached both for an unknown kind, where no table is searched, and for an id that the
        // institution doesn't have in that table.
        return tbRefused(404, "Alıcı bulunamadı");
    }

    if (op == u"bireysel_gonder") {
        const Json &alicilar = json::member(params, "alicilar");
        if (json::stringAt(params, "mesaj").trimmed().isEmpty())
            return tbRefused(400, "Mesaj boş olamaz");
        // A missing list, a value of another type and an empty list are all refused here, so the
        // size taken below is at least 1.
        if (!alicilar.is_array() || alicilar.empty())
            return tbRefused(400, "Alıcı yok");
        qint64 id = 0;
        // The highest id is sought over the rows of all institutions, because ids are shared by
        // the one table. With just the samples in place it is 1004, so the next sending gets 1005.
        for (const Json &r : gonderimler)
            id = std::max(id, json::intAt(r, "id"));
        // The entries are counted, not looked up: a recipient listed twice counts twice, and each
        // counts as delivered.
        const qint64 n = qint64(alicilar.size());
        gonderimler.push_back({{"id", id + 1},
                               {"kurum_id", kurumId},
                               {"baslik", json::stringAt(params, "baslik").toStdString()},
                               {"mesaj", json::stringAt(params, "mesaj").toStdString()},
                               {"hedef_kitle", "bireysel"},
                               {"kanal", json::stringAt(params, "kanal", QStringLiteral("bildirim")).toStdString()},
                               {"oncelik", json::stringAt(params, "oncelik", QStringLiteral("normal")).toStdString()},
                               {"durum", "gonderildi"},
                               {"alici_sayisi", n},
                               {"basari_sayisi", n},
                               {"hata_sayisi", 0},
                               {"olusturma_tarihi", tbStamp(Clock::now()).toStdString()}});
        return tbOk({{"message", "Bireysel bildirim gönderildi"}, {"basari", n}, {"hata", 0}});
    }

    // Uses the same count as "gonder", so the number shown before sending agrees with the one
    // stored, as long as the member tables don't change in between.
    if (op == u"alici_say")
        return tbOk({{"data", sayilar(json::stringAt(params, "hedef_kitle", QStringLiteral("tumu")))}});

    if (op == u"gonder") {
        if (json::stringAt(params, "mesaj").trimmed().isEmpty())
            return tbRefused(400, "Mesaj boş olamaz");
        const QString hedef = json::stringAt(params, "hedef_kitle", QStringLiteral("tumu"));
        // An audience without members gives 0; the sending is still stored and answered as a
        // success.
        const qint64 alici = json::intAt(sayilar(hedef), "toplam");
        // Any text here makes the sending a scheduled one. It is stored as received and not read
        // as a time, and nothing in this function delivers the sending later.
        const QString zamanlama = json::stringAt(params, "zamanlama");
        qint64 id = 0;
        for (const Json &r : gonderimler)
            id = std::max(id, json::intAt(r, "id"));
        ++id;
        Json row{{"id", id},
                 {"kurum_id", kurumId},
                 {"baslik", json::stringAt(params, "baslik").toStdString()},
                 {"mesaj", json::stringAt(params, "mesaj").toStdString()},
                 {"hedef_kitle", hedef.toStdString()},
                 {"kanal", json::stringAt(params, "kanal", QStringLiteral("bildirim")).toStdString()},
                 {"oncelik", json::stringAt(params, "oncelik", QStringLiteral("normal")).toStdString()},
                 {"durum", zamanlama.isEmpty() ? "gonderildi" : "zamanlandi"},
                 {"alici_sayisi", alici},
                 {"basari_sayisi", zamanlama.isEmpty() ? alici : 0},
                 {"hata_sayisi", 0},
                 {"olusturma_tarihi", tbStamp(Clock::now()).toStdString()}};
        // The key is added only when there is a time, as with the samples, so its absence means
        // the sending wasn't scheduled.
        if (!zamanlama.isEmpty())
            row["zamanlama"] = zamanlama.toStdString();
        gonderimler.push_back(row);
        // For a scheduled sending "basari" is 0 while "alici_sayisi" already holds the full
        // audience. The new id under "data" is what "detay", "iptal" and "sil" ask for.
        return tbOk({{"message", zamanlama.isEmpty() ? "Bildirim gönderildi" : "Bildirim zamanlandı"},
                     {"basari", zamanlama.isEmpty() ? alici : 0},
                     {"hata", 0},
                     {"alici_sayisi", alici},
                     {"data", {{"id", id}}}});
    }

    if (op == u"liste") {
        // An empty filter lets everything through; when both are given a row must match both.
        const QString kanal = json::stringAt(params, "kanal"), durum = json::stringAt(params, "durum");
        std::vector<Json> bulunan;
        for (const Json &r : gonderimler) {
            if (!tbOfKurum(r, kurumId) || (!kanal.isEmpty() && json::stringAt(r, "kanal") != kanal)
                || (!durum.isEmpty() && json::stringAt(r, "durum") != durum))
                continue;
            bulunan.push_back(r);
        }
        // Evens out the separator before comparing. "T" has a higher character code than a space,
        // so otherwise 08:00 written with a "T" would count as newer than 20:00 of the same day.
        // Comparing as text is enough, because the fields run from year to second at a fixed
        // width.
        const auto zaman = [](const Json &r) { return json::stringAt(r, "olusturma_tarihi").replace(u'T', u' '); };
        // Newest first; sendings from the same second keep their order in the table.
        std::stable_sort(bulunan.begin(), bulunan.end(),
                         [&](const Json &a, const Json &b) { return zaman(a) > zaman(b); });
        const qint64 limit = json::intAt(params, "limit", 50);
        // Cut after the sort, so it is the oldest that drop out: of the sixty samples, the default
        // of 50 leaves out the ten oldest. A limit of 0 or less returns everything.
        if (limit > 0 && qint64(bulunan.size()) > limit)
            bulunan.resize(size_t(limit));
        return tbOk({{"data", Json(bulunan)}});
    }

    if (op == u"istatistik") {
        // The keys start at 0 so that they are present even for an institution without sendings.
        // They also decide which states are counted below.
        Json ozet{{"toplam", 0}, {"gonderildi", 0}, {"zamanlandi", 0}, {"hata", 0},
                  {"toplam_alici", 0}, {"toplam_basari", 0}, {"bugun_alici", 0}};
        Json kanal = Json::object();
        const QString bugun = Clock::now().toString(QStringLiteral("yyyy-MM-dd"));
        for (const Json &r : gonderimler) {
            if (!tbOfKurum(r, kurumId))
                continue;
            ozet["toplam"] = ozet["toplam"].get<qint64>() + 1;
            const std::string d = json::stringAt(r, "durum").toStdString();
            // States without a key here, such as "beklemede" and "iptal", add to "toplam" only.
            // For the sixty samples that gives 55 sent, 2 scheduled and 1 failed, so the three
            // don't add up to the total.
            if (ozet.contains(d))
                ozet[d] = ozet[d].get<qint64>() + 1;
            ozet["toplam_alici"] = ozet["toplam_alici"].get<qint64>() + json::intAt(r, "alici_sayisi");
            ozet["toplam_basari"] = ozet["toplam_basari"].get<qint64>() + json::intAt(r, "basari_sayisi");
            // Only the date part is compared, which makes the separator after it irrelevant.
            if (json::stringAt(r, "olusturma_tarihi").startsWith(bugun))
                ozet["bugun_alici"] = ozet["bugun_alici"].get<qint64>() + json::intAt(r, "alici_sayisi");
            const std::string k = json::stringAt(r, "kanal").toStdString();
            // Channels are added as they occur, so one that was never used has no key instead of a
            // 0.
            kanal[k] = json::intAt(kanal, k) + 1;
        }
        return tbOk({{"data", {{"ozet", ozet}, {"kanal", kanal}}}});
    }

    const qint64 id = json::intAt(params, "id");
    Json *row = bul(id);
    // Every operation from here on works on one sending. An unknown operation without a valid id
    // therefore ends here with 404, and a new operation that needs no id has to go above this
    // point.
    if (!row)
        return tbRefused(404, "Bildirim bulunamadı");

    if (op == u"detay") {
        // Names of the institution's students and parents, in turn.
        QList<std::pair<QString, QString>> kisiler;
        for (const Json &o : rows(QStringLiteral("ogrenciler")))
            if (tbOfKurum(o, kurumId))
                kisiler.append({json::stringAt(o, "ad_soyad"), QStringLiteral("ogrenci")});
        for (const Json &v : rows(QStringLiteral("veliler")))
            if (tbOfKurum(v, kurumId))
                kisiler.append({json::stringAt(v, "ad_soyad"), QStringLiteral("veli")});
        // Guarantees at least one name, without which the remainder by the list's size below would
        // divide by zero.
        if (kisiler.isEmpty())
            kisiler.append({QStringLiteral("Alıcı"), QStringLiteral("ogrenci")});
        const qint64 alici = json::intAt(*row, "alici_sayisi"), hata = json::intAt(*row, "hata_sayisi");
        const QString kanal = json::stringAt(*row, "kanal");
        Json kayitlar = Json::array();
        for (qint64 i = 0; i < alici; ++i) {
            // Names are reused in turn when there are more recipients than people: with ten
            // people, the eleventh record has the first name again.
            const auto &[ad, tip] = kisiler[int(i % kisiler.size())];
            // The failures come first: with 27 recipients and 3 failures, records 0 to 2 fail and
            // the other 24 are delivered. The report is thus the same on every request and agrees
            // with the counts of the sending.
            const bool hatali = i < hata;
            // The running number in the name keeps reused names apart. Every third record has no
            // phone; the others get "5" and a nine-digit number, such as 5320000004 for i = 4.
            Json k{{"durum", hatali ? "hata" : "gonderildi"},
                   {"alici_adi", QStringLiteral("%1 %2").arg(ad).arg(i + 1).toStdString()},
                   {"alici_tipi", tip.toStdString()},
                   {"kanal", kanal.toStdString()},
                   {"telefon", i % 3 == 2 ? "" : QStringLiteral("5%1").arg(320000000 + i).toStdString()},
                   {"email", QStringLiteral("alici%1@ornek.com.tr").arg(i + 1).toStdString()},
                   {"hata_mesaj", hatali ? "Numara ulaşılamıyor" : ""}};
            kayitlar.push_back(k);
        }
        return tbOk({{"data", {{"bildirim", *row}, {"kayitlar", kayitlar}}}});
    }
    if (op == u"sil") {
        // The row is recognised by its address, so exactly the one that bul found is removed.
        // After this line the pointer no longer refers to it and must not be used.
        gonderimler.erase(std::remove_if(gonderimler.begin(), gonderimler.end(),
                                         [&](const Json &r) { return &r == row; }),
                          gonderimler.end());
        return tbOk({{"message", "Bildirim silindi"}});
    }
    if (op == u"iptal") {
        // Anything already sent, failed, pending or cancelled is refused, so cancelling the same
        // sending twice fails the second time.
        if (json::stringAt(*row, "durum") != u"zamanlandi")
            return tbRefused(400, "Yalnız zamanlanmış bildirim iptal edilebilir");
        (*row)["durum"] = "iptal";
        return tbOk();
    }
    if (op == u"yeniden_dene") {
        // Read before the count is set to 0, as it is still needed for the sum and the reply. The
        // retry succeeds for everybody: 24 delivered and 3 failed become 27 and 0.
        const qint64 hata = json::intAt(*row, "hata_sayisi");
        (*row)["basari_sayisi"] = json::intAt(*row, "basari_sayisi") + hata;
        (*row)["hata_sayisi"] = 0;
        // Only a sending that had failed as a whole changes its state; one that was partly
        // delivered is already "gonderildi".
        if (json::stringAt(*row, "durum") == u"hata")
            (*row)["durum"] = "gonderildi";
        return tbOk({{"basari", hata}});
    }
    return tbRefused(400, "Geçersiz işlem");
}

FakeService::Reply ScenarioService::mesajSablonlari(const QString &op, const Params &params)
{
    Json &sablonlar = rows(QStringLiteral("mesaj_sablonlari"));
    const qint64 kurumId = json::intAt(params, "kurum_id");
    if (kurumId <= 0)
        return tbRefused(400, "kurum_id gerekli");
    if (op == u"sablon_liste") {
        Json out = Json::array();
        for (const Json &s : sablonlar)
            if (tbOfKurum(s, kurumId))
                out.push_back(s);
        return tbOk({{"data", out}});
    }
    if (op == u"sablon_ekle") {
        if (json::stringAt(params, "baslik").trimmed().isEmpty() || json::stringAt(params, "mesaj").trimmed().isEmpty())
            return tbRefused(400, "Başlık ve mesaj zorunlu");
        // Numbered across all institutions, starting from 1 in an empty table.
        qint64 id = 0;
        for (const Json &s : sablonlar)
            id = std::max(id, json::intAt(s, "id"));
        Json row{{"id", id + 1},
                 {"kurum_id", kurumId},
                 {"baslik", json::stringAt(params, "baslik").toStdString()},
                 {"mesaj", json::stringAt(params, "mesaj").toStdString()},
                 {"kategori", json::stringAt(params, "kategori", QStringLiteral("genel")).toStdString()},
                 {"hedef_kitle", json::stringAt(params, "hedef_kitle").toStdString()},
                 {"kanal", json::stringAt(params, "kanal").toStdString()},
                 {"kullanim_sayisi", 0}};
        sablonlar.push_back(row);
        // Sends the whole stored row back, so the caller has the new id and the defaults without
        // asking for the list again.
        return tbOk({{"data", row}});
    }
    if (op == u"sablon_sil") {
        const qint64 id = json::intAt(params, "id");
        // The size before the erase is the only sign of whether a row matched; an equal size
        // afterwards means the id is unknown or belongs to another institution.
        const auto eski = sablonlar.size();
        sablonlar.erase(std::remove_if(sablonlar.begin(), sablonlar.end(),
                                       [&](const Json &s) {
                                           return tbOfKurum(s, kurumId) && json::intAt(s, "id") == id;
                                       }),
                        sablonlar.end());
        if (sablonlar.size() == eski)
            return tbRefused(404, "Şablon bulunamadı");
        return tbOk();
    }
    return tbRefused(400, "Geçersiz işlem");
}

namespace {
// The provider catalogue: text, password, number and select fields.
Json tbProviderlar()
{
    // The entries are uneven: one field has no "tip", another no "key", one colour isn't a colour
    // code and one "ucretsiz" is 1 instead of a boolean. A client reading this catalogue has to
    // cope with each of these.
    return Json::parse(R"js([
  {"kod": "netgsm", "ad": "NetGSM", "aciklama": "Türkiye'nin yaygın SMS altyapısı; başlıklı gönderim.",
   "renk": "#1E88E5", "ucretsiz": false, "onerilen": true, "ulke": "TR",
   "alanlar": [
     {"key": "kullanici_adi", "tip": "text", "label": "Kullanıcı Adı", "placeholder": "850xxxxxxx"},
     {"key": "sifre", "tip": "password", "label": "Şifre"},
     {"key": "baslik", "label": "Mesaj Başlığı", "placeholder": "NUVELA"}
   ],
   "maskeli_alanlar": ["sifre"]},
  {"kod": "iletimerkezi", "ad": "İletimerkezi", "aciklama": "API anahtarıyla gönderim, teslim raporu.",
   "renk": "#E3A857", "ucretsiz": false, "onerilen": false, "ulke": "TR",
   "alanlar": [
     {"key": "api_id", "tip": "text", "label": "API ID"},
     {"key": "api_secret", "tip": "password", "label": "API Secret"},
     {"key": "gonderim_tipi", "tip": "select", "label": "Gönderim Tipi",
      "secenekler": {"bilgi": "Bilgilendirme", "ticari": "Ticari (İYS)"}}
   ],
   "maskeli_alanlar": ["api_id", "api_secret"]},
  {"kod": "android_gateway", "ad": "Android Gateway", "aciklama": "Kurumun kendi Android telefonu üzerinden SMS.",
   "renk": "bozuk-renk", "ucretsiz": 1, "onerilen": false, "ulke": "TR",
   "alanlar": [
     {"key": "cihaz_kodu", "tip": "text", "label": "Cihaz Kodu"},
     {"key": "port", "tip": "number", "label": "Port", "placeholder": "8080"},
     {"label": "Anahtarsız alan"},
     {"key": "erisim_anahtari", "tip": "text", "label": "Erişim Anahtarı"}
   ],
   "maskeli_alanlar": ["erisim_anahtari"]}
])js");
}

// Keeps the length and shows the last four characters: "ABCDEFGH" becomes four bullets and "EFGH".
// A value of four or fewer is covered entirely, since showing its end would show all of it.
// "ayar_kaydet" recognises a mask by this same bullet, so the two must change together.
QString tbMaskele(const QString &deger)
{
    if (deger.size() <= 4)
        return QString(deger.size(), QChar(0x2022));
    return QString(deger.size() - 4, QChar(0x2022)) + deger.right(4);
}
} // namespace

FakeService::Reply ScenarioService::smsAyarlari(const QString &op, const Params &params)
{
    const qint64 kurumId = json::intAt(params, "kurum_id");
    if (kurumId <= 0)
        return tbRefused(400, "kurum_id gerekli");
    Json &ayarlar = rows(QStringLiteral("sms_ayarlari"));
    // A marker as for the sendings, but placed after the check of "kurum_id", so a refused request
    // makes nothing here.
    if (!m_tables.contains("sms_ayar_tohum")) {
        m_tables["sms_ayar_tohum"] = Json::array();
        ayarlar.push_back({{"kurum_id", 1},
                           {"provider", "netgsm"},
                           {"ayarlar", {{"kullanici_adi", "8502221133"}, {"sifre", "Kadikoy!2025"}, {"baslik", "BILGIKOLEJ"}}},
                           {"gonderici_adi", "BILGIKOLEJ"},
                           {"gunluk_limit", 500},
                           {"aktif", 1},
                           {"birim_ucret", 0.085},
                           {"email_aktif", 1}});
        // The second institution differs on purpose of contrast in its data: it is inactive, has a
        // limit of 0 and lacks "email_aktif".
        ayarlar.push_back({{"kurum_id", 2},
                           {"provider", "iletimerkezi"},
                           {"ayarlar", {{"api_id", "UFK-7781"}, {"api_secret", "cankaya-gizli-99"}, {"gonderim_tipi", "bilgi"}}},
                           {"gonderici_adi", "UFUKFEN"},
                           {"gunluk_limit", 0},
                           {"aktif", 0},
                           {"birim_ucret", 0.1}});
    }
    // Stays null for an institution without settings. "ayar_getir" answers that with null data,
    // while "ayar_kaydet" makes the record.
    Json *kayit = nullptr;
    for (Json &a : ayarlar)
        if (tbOfKurum(a, kurumId))
            kayit = &a;
    // NUVELA_SCENARIO_PROVIDER_GECIKME (ms) holds the catalogue back.
    const qint64 gecikme = qEnvironmentVariableIntValue("NUVELA_SCENARIO_PROVIDER_GECIKME");
    if (op == u"provider_listesi") {
        FakeService::Reply r = tbOk({{"data", tbProviderlar()}});
        // With the variable unset or not a number the value is 0 and the reply isn't held back. No
        // other operation here is delayed.
        r.delay = std::chrono::milliseconds(gecikme);
        return r;
    }
    if (op == u"ayar_getir") {
        if (!kayit)
            return tbOk({{"data", nullptr}});
        // Masking happens on this copy. Done on the stored record, it would destroy the real
        // values at the first read.
        Json d = *kayit;
        d.erase("kurum_id");
        QStringList maskeli;
        // The key names are copied into the list because the parsed catalogue exists only for the
        // length of this loop.
        for (const Json &p : tbProviderlar())
            if (json::stringAt(p, "kod") == json::stringAt(d, "provider"))
                for (const Json &k : json::member(p, "maskeli_alanlar"))
                    maskeli << json::toString(k);
        for (auto it = d["ayarlar"].begin(); it != d["ayarlar"].end(); ++it)
            if (maskeli.contains(QString::fromStdString(it.key())))
                *it = tbMaskele(json::toString(*it)).toStdString();
        Json m = Json::array();
        for (const QString &k : maskeli)
            m.push_back(k.toStdString());
        // Tells the client which values are masked, so that it can leave them out when saving
        // instead of sending the bullets back.
        d["maskeli_alanlar"] = m;
        return tbOk({{"data", d}});
    }
    if (op == u"ayar_kaydet") {
        if (!kayit) {
            ayarlar.push_back({{"kurum_id", kurumId}, {"ayarlar", Json::object()}});
            // Taken after the push, since adding a row may move the others in memory.
            kayit = &ayarlar.back();
        }
        const Json &yeni = json::member(params, "ayarlar");
        if (!yeni.is_object())
            return tbRefused(400, "ayarlar bir nesne olmalı");
        // A key left out keeps its stored value; a mask is never stored.
        Json birlesik = json::stringAt(params, "provider") == json::stringAt(*kayit, "provider")
                            ? json::member(*kayit, "ayarlar")
                            : Json::object();
        // The merge starts from the stored settings when the provider is the same and from an
        // empty object when it changes, so one provider's keys don't end up in another's. This
        // line also covers a stored value that isn't an object.
        if (!birlesik.is_object())
            birlesik = Json::object();
        for (auto it = yeni.begin(); it != yeni.end(); ++it) {
            // A single masked value refuses the whole save. The merge is done in a separate object
            // that is stored only after the loop, so the values accepted before it don't remain
            // half saved.
            if (json::toString(*it).contains(QChar(0x2022)))
                return tbRefused(400, "Maskeli değer kaydedilemez");
            birlesik[it.key()] = *it;
        }
        (*kayit)["ayarlar"] = birlesik;
        // "provider" must be written after the merge above, which compares the new provider with
        // the stored one. Written earlier, the two would be equal and the old provider's keys
        // would carry over. Fields missing from the request keep their values.
        for (const char *a : {"provider", "gonderici_adi", "gunluk_limit", "aktif", "email_aktif", "birim_ucret"})
            if (params.contains(a))
                (*kayit)[a] = params[a];
        return tbOk({{"message", "Ayarlar kaydedildi"}});
    }
    if (op == u"test_sms") {
        const QString tel = json::stringAt(params, "telefon");
        // This one number stands for a refused delivery, also when a country code comes before it;
        // written with spaces it doesn't match. Any other text succeeds, whether or not the
        // institution has settings stored.
        if (tel.contains(QLatin1String("5000000000")))
            return tbRefused(400, "Numara operatörde kayıtlı değil");
        return tbOk({{"message", "Test SMS gönderildi"}});
    }
    if (op == u"test_email") {
        // The mail counterpart: addresses in this domain are refused, the others accepted, and
        // nothing is sent.
        if (json::stringAt(params, "email").endsWith(QLatin1String("@gecersiz.test")))
            return tbRefused(400, "Alıcı sunucu adresi reddetti");
        return tbOk({{"message", "Test e-posta gönderildi"}});
    }
    return tbRefused(400, "Geçersiz işlem");
}
