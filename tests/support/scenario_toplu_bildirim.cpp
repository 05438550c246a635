// The institution's bulk notifications (kurum/kurum_iletisim/kurum_toplu_bildirim.php)
// and message templates (kurum_sms_ayarlari.php): sendings in
// "toplu_bildirimler" (sixty of the first institution and a few of the second
// made at the first request, times relative to the run), templates in
// "mesaj_sablonlari". Audiences are counted over the member tables; a
// delivery report is made from its sending's counts, its first failed
// deliveries failing.
#include "scenario_service.h"

#include "core/clock.h"

#include <algorithm>

namespace {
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

struct TbOrnek
{
    const char *baslik;
    const char *mesaj;
};

const TbOrnek kTbOrnekler[] = {
    {"Veli Toplantısı", "Sayın {ad_soyad}, cuma günü saat 17.00'de veli toplantımız vardır."},
    {"Sınav Takvimi", "Dönem sonu sınav takvimi yayınlandı, \"Sınavlar\" sayfasından bakabilirsiniz."},
    {"Servis Bilgilendirme", "Yarın sabah servisler 15 dakika geç kalkacaktır."},
    {"", "Okulumuzda bugün yangın tatbikatı yapılacaktır."},
    {"Aidat Hatırlatma", "Ödenmemiş aidat borcunuz bulunmaktadır.\nLütfen muhasebe ile görüşünüz."},
    {"Etkinlik Duyurusu", "Bilim şenliğimize tüm ailelerimizi bekliyoruz."},
};
const char *const kTbKanallar[] = {"bildirim", "sms", "eposta", "tumu"};
const char *const kTbHedefler[] = {"tumu", "veli", "ogrenci", "ogretmen", "personel", "danisman"};

Json tbSending(qint64 id, qint64 kurumId, int i, const QDateTime &now)
{
    const TbOrnek &o = kTbOrnekler[i % 6];
    const int alici = 20 + (i * 7) % 60;
    QString durum = QStringLiteral("gonderildi");
    int hata = i % 5 == 1 ? 2 + i % 3 : 0;
    if (i == 2 || i == 9)
        durum = QStringLiteral("zamanlandi");
    else if (i == 4)
        durum = QStringLiteral("beklemede");
    else if (i == 6)
        durum = QStringLiteral("iptal");
    else if (i == 7)
        durum = QStringLiteral("hata");
    if (durum != u"gonderildi")
        hata = durum == u"hata" ? alici : 0;
    const int basari = durum == u"gonderildi" ? alici - hata : 0;
    // A "T" in some of them, as the service sometimes writes it.
    QString zaman = tbStamp(now.addSecs(-qint64(i) * 11 * 3600 - 600));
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
    if (durum == u"zamanlandi")
        row["zamanlama"] = tbStamp(now.addDays(2)).toStdString();
    return row;
}

bool tbOfKurum(const Json &row, qint64 kurumId)
{
    return json::intAt(row, "kurum_id") == kurumId;
}
} // namespace

FakeService::Reply ScenarioService::topluBildirim(const QString &op, const Params &params)
{
    Json &gonderimler = rows(QStringLiteral("toplu_bildirimler"));
    if (!m_tables.contains("toplu_bildirim_tohum")) {
        m_tables["toplu_bildirim_tohum"] = Json::array();
        const QDateTime now = Clock::now();
        for (int i = 0; i < 60; ++i)
            gonderimler.push_back(tbSending(i + 1, 1, i, now));
        for (int i = 0; i < 4; ++i) {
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
    const auto bul = [&](qint64 id) -> Json * {
        for (Json &r : gonderimler)
            if (tbOfKurum(r, kurumId) && json::intAt(r, "id") == id)
                return &r;
        return nullptr;
    };

    if (op == u"alici_say")
        return tbOk({{"data", sayilar(json::stringAt(params, "hedef_kitle", QStringLiteral("tumu")))}});

    if (op == u"gonder" || op == u"bireysel_gonder") {
        if (json::stringAt(params, "mesaj").trimmed().isEmpty())
            return tbRefused(400, "Mesaj boş olamaz");
        const QString hedef = json::stringAt(params, "hedef_kitle", QStringLiteral("tumu"));
        const qint64 alici = json::intAt(sayilar(hedef), "toplam");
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
        if (!zamanlama.isEmpty())
            row["zamanlama"] = zamanlama.toStdString();
        gonderimler.push_back(row);
        return tbOk({{"message", zamanlama.isEmpty() ? "Bildirim gönderildi" : "Bildirim zamanlandı"},
                     {"basari", zamanlama.isEmpty() ? alici : 0},
                     {"hata", 0},
                     {"alici_sayisi", alici},
                     {"data", {{"id", id}}}});
    }

    if (op == u"liste") {
        const QString kanal = json::stringAt(params, "kanal"), durum = json::stringAt(params, "durum");
        std::vector<Json> bulunan;
        for (const Json &r : gonderimler) {
            if (!tbOfKurum(r, kurumId) || (!kanal.isEmpty() && json::stringAt(r, "kanal") != kanal)
                || (!durum.isEmpty() && json::stringAt(r, "durum") != durum))
                continue;
            bulunan.push_back(r);
        }
        const auto zaman = [](const Json &r) { return json::stringAt(r, "olusturma_tarihi").replace(u'T', u' '); };
        std::stable_sort(bulunan.begin(), bulunan.end(),
                         [&](const Json &a, const Json &b) { return zaman(a) > zaman(b); });
        const qint64 limit = json::intAt(params, "limit", 50);
        if (limit > 0 && qint64(bulunan.size()) > limit)
            bulunan.resize(size_t(limit));
        return tbOk({{"data", Json(bulunan)}});
    }

    if (op == u"istatistik") {
        Json ozet{{"toplam", 0}, {"gonderildi", 0}, {"zamanlandi", 0}, {"hata", 0},
                  {"toplam_alici", 0}, {"toplam_basari", 0}, {"bugun_alici", 0}};
        Json kanal = Json::object();
        const QString bugun = Clock::now().toString(QStringLiteral("yyyy-MM-dd"));
        for (const Json &r : gonderimler) {
            if (!tbOfKurum(r, kurumId))
                continue;
            ozet["toplam"] = ozet["toplam"].get<qint64>() + 1;
            const std::string d = json::stringAt(r, "durum").toStdString();
            if (ozet.contains(d))
                ozet[d] = ozet[d].get<qint64>() + 1;
            ozet["toplam_alici"] = ozet["toplam_alici"].get<qint64>() + json::intAt(r, "alici_sayisi");
            ozet["toplam_basari"] = ozet["toplam_basari"].get<qint64>() + json::intAt(r, "basari_sayisi");
            if (json::stringAt(r, "olusturma_tarihi").startsWith(bugun))
                ozet["bugun_alici"] = ozet["bugun_alici"].get<qint64>() + json::intAt(r, "alici_sayisi");
            const std::string k = json::stringAt(r, "kanal").toStdString();
            kanal[k] = json::intAt(kanal, k) + 1;
        }
        return tbOk({{"data", {{"ozet", ozet}, {"kanal", kanal}}}});
    }

    const qint64 id = json::intAt(params, "id");
    Json *row = bul(id);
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
        if (kisiler.isEmpty())
            kisiler.append({QStringLiteral("Alıcı"), QStringLiteral("ogrenci")});
        const qint64 alici = json::intAt(*row, "alici_sayisi"), hata = json::intAt(*row, "hata_sayisi");
        const QString kanal = json::stringAt(*row, "kanal");
        Json kayitlar = Json::array();
        for (qint64 i = 0; i < alici; ++i) {
            const auto &[ad, tip] = kisiler[int(i % kisiler.size())];
            const bool hatali = i < hata;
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
        gonderimler.erase(std::remove_if(gonderimler.begin(), gonderimler.end(),
                                         [&](const Json &r) { return &r == row; }),
                          gonderimler.end());
        return tbOk({{"message", "Bildirim silindi"}});
    }
    if (op == u"iptal") {
        if (json::stringAt(*row, "durum") != u"zamanlandi")
            return tbRefused(400, "Yalnız zamanlanmış bildirim iptal edilebilir");
        (*row)["durum"] = "iptal";
        return tbOk();
    }
    if (op == u"yeniden_dene") {
        const qint64 hata = json::intAt(*row, "hata_sayisi");
        (*row)["basari_sayisi"] = json::intAt(*row, "basari_sayisi") + hata;
        (*row)["hata_sayisi"] = 0;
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
        return tbOk({{"data", row}});
    }
    if (op == u"sablon_sil") {
        const qint64 id = json::intAt(params, "id");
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
