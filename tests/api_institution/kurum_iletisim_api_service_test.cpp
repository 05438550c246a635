/*
 * Verifies what KurumIletisimApiService sends for messages, meetings, clubs, surveys and
 * announcements, using a fake service. Reads are listed as rows and checked by verifyRead; writes
 * go through sent() and have their whole JSON body compared. The last two tests pin down how
 * masked settings are filtered out before a save. As in a usual Qt Test class, init and cleanup
 * wrap each row, so rows do not depend on one another.
 */
#include "api_services/service_call.h"
#include "support/test_main.h"

#include "services/api_services/api_body.h"
#include "services/api_services/kurum_iletisim_api_service.h"

using IletisimApi = KurumIletisimApiService;

class KurumIletisimApiServiceTest : public QObject
{
    Q_OBJECT
    ApiFixture f;

    // Moves the task on, as it has a single owner, and returns the request recorded for it.
    FakeService::Request sent(QCoro::Task<ApiResponse> task) { return sentBy(f, std::move(task)); }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // Rows with and without the optional filters stand side by side, so a filter sent empty
    // instead of being left out is caught.
    void queryShapes_data()
    {
        addReadColumns();

        // The limit of 50 is not an argument; it is added to the query ahead of the filters.
        QTest::newRow("sendings: fixed limit, channel before state")
            << ServiceCall([] {
                   return IletisimApi::topluBildirimListesi(
                       3, QStringLiteral("sms"), QStringLiteral("hata"));
               })
            << "kurum/kurum_iletisim/kurum_toplu_bildirim.php"
            << "kurum_id=3&action=liste&limit=50&kanal=sms&durum=hata";
        QTest::newRow("sendings without filters")
            << ServiceCall([] { return IletisimApi::topluBildirimListesi(3); })
            << "kurum/kurum_iletisim/kurum_toplu_bildirim.php"
            << "kurum_id=3&action=liste&limit=50";
        // The date is passed before the state but follows it in the query. The next row shows that
        // it stays when the state is omitted.
        QTest::newRow("meetings: date always, after state")
            << ServiceCall([] {
                   return IletisimApi::veliGorusmeListele(
                       3, QStringLiteral("2025-03-07"), QStringLiteral("bekliyor"));
               })
            << "kurum/kurum/kurum_veli_gorusme.php"
            << "kurum_id=3&action=listele&durum=bekliyor&tarih=2025-03-07";
        QTest::newRow("meetings without state") << ServiceCall([] {
            return IletisimApi::veliGorusmeListele(3, QStringLiteral("2025-03-07"));
        }) << "kurum/kurum/kurum_veli_gorusme.php"
                                                << "kurum_id=3&action=listele&tarih=2025-03-07";
        // Without a club id the kulup_id parameter disappears entirely, and tablo remains last.
        QTest::newRow("club members without club")
            << ServiceCall([] { return IletisimApi::kulupUyelerGetirById(3); })
            << "kurum/kurum/kurum_sosyal.php"
            << "kurum_id=3&action=uyeler&tablo=kulupler";
        QTest::newRow("club members of a club")
            << ServiceCall([] { return IletisimApi::kulupUyelerGetirById(3, 8); })
            << "kurum/kurum/kurum_sosyal.php"
            << "kurum_id=3&action=uyeler&kulup_id=8&tablo=kulupler";
        // Non-ASCII letters turn into two UTF-8 bytes each, so Ş gives %C5%9E and ı gives %C4%B1,
        // and the space gives %20.
        QTest::newRow("recipient search encoded")
            << ServiceCall([] {
                   return IletisimApi::aliciAra(
                       3, QStringLiteral("Şule Işık"), QStringLiteral("veli"));
               })
            << "kurum/kurum_iletisim/kurum_toplu_bildirim.php"
            << "kurum_id=3&action=alici_ara&aranan=%C5%9Eule%20I%C5%9F%C4%B1k&tip=veli";
        QTest::newRow("survey results have no table")
            << ServiceCall([] { return IletisimApi::anketSonucGetir(3, 6); })
            << "kurum/kurum/kurum_iletisim.php"
            << "kurum_id=3&action=anket_sonuc&anket_id=6";
        // This read sends no action, and the table comes before its filter, the reverse of the
        // club and calendar rows.
        QTest::newRow("announcements: table, then audience")
            << ServiceCall(
                   [] { return IletisimApi::duyurularGetir(3, QStringLiteral("öğrenci velisi")); })
            << "kurum/kurum/kurum_iletisim.php"
            << "kurum_id=3&tablo=duyurular&hedef_kitle=%C3%B6%C4%9Frenci%20velisi";
        QTest::newRow("calendar month")
            << ServiceCall([] { return IletisimApi::akademikTakvimGetir(3, 2025, 3); })
            << "kurum/kurum/kurum_iletisim.php"
            << "kurum_id=3&action=listele&yil=2025&ay=3&tablo=akademik_takvim";
    }
    // No prefix, because the rows span two directories and give them in full.
    void queryShapes() { verifyRead(f, QString()); }

    // The first argument is the id of the sending, the second the institution: 14 and 3 must not
    // change places. The name is sent as unescaped text inside the JSON, unlike in a query.
    void retryCarriesInstitutionName()
    {
        const FakeService::Request req
            = sent(IletisimApi::topluBildirimYenidenDene(14, 3, QStringLiteral("Işık Koleji")));
        QCOMPARE(text(req.json),
                 text(Json{{"action", "yeniden_dene"},
                           {"id", 14},
                           {"kurum_id", 3},
                           {"kurum_adi", "Işık Koleji"}}));
    }

    // The map asks for a delete in another table; the method called decides instead, giving "ekle"
    // and "duyurular". The caller's kurum_id and baslik are kept.
    void callerMapGetsServiceActionAndTable()
    {
        const Json map
            = {{"action", "sil"}, {"tablo", "disiplin"}, {"kurum_id", 3}, {"baslik", "Tören"}};
        const FakeService::Request req = sent(IletisimApi::duyuruEkle(map));
        QCOMPARE(
            text(req.json),
            text(Json{
                {"kurum_id", 3}, {"baslik", "Tören"}, {"action", "ekle"}, {"tablo", "duyurular"}}));
    }

    // A form may hand back the mask in place of a stored secret. Sending it would submit the mask
    // as the new password, so sifre is removed from the nested ayarlar, while the newly typed
    // api_key and the plain kullanici stay.
    void maskedSecretsAreLeftOut()
    {
        const Json form
            = {{"kurum_id", 3},
               {"provider", "netgsm"},
               {"ayarlar",
                {{"kullanici", "850"}, {"sifre", ApiBody::kSecretMask}, {"api_key", "yeni"}}},
               {"gonderici_adi", "OKUL"},
               {"aktif", true}};
        const FakeService::Request req = sent(IletisimApi::smsAyarKaydet(form));
        QCOMPARE(text(req.json),
                 text(Json{{"kurum_id", 3},
                           {"provider", "netgsm"},
                           {"ayarlar", {{"kullanici", "850"}, {"api_key", "yeni"}}},
                           {"gonderici_adi", "OKUL"},
                           {"aktif", true},
                           {"action", "ayar_kaydet"}}));
    }

    // A field is dropped only if it is named as masked and its value still looks masked.
    // musteri_no "12•••89" meets both and goes; imza "••" is not named and stays; parola is named
    // but holds a new value, so it stays. The maskeli_alanlar list only steers the filter and is
    // not sent.
    void providersMaskedFieldsAreLeftOutOnlyWhenMasked()
    {
        // "musteri_no" is no usual secret key: the provider names it masked.
        const Json form
            = {{"kurum_id", 3},
               {"ayarlar", {{"musteri_no", "12•••89"}, {"imza", "••"}, {"parola", "yeni-parola"}}},
               {"maskeli_alanlar", {"musteri_no", "parola"}}};
        const FakeService::Request req = sent(IletisimApi::smsAyarKaydet(form));
        QCOMPARE(text(req.json),
                 text(Json{{"kurum_id", 3},
                           {"ayarlar", {{"imza", "••"}, {"parola", "yeni-parola"}}},
                           {"action", "ayar_kaydet"}}));
        // The masked names can also come as a separate argument instead of inside the form.
        const FakeService::Request given = sent(IletisimApi::smsAyarKaydet(
            {{"ayarlar", {{"musteri_no", "••••"}}}}, {QStringLiteral("musteri_no")}));
        // Dropping the only entry leaves ayarlar in the body as an empty object; the key itself is
        // not removed.
        QCOMPARE(text(given.json),
                 text(Json{{"ayarlar", Json::object()}, {"action", "ayar_kaydet"}}));
    }
};

NUVELA_REGISTER_TEST(KurumIletisimApiServiceTest);
#include "kurum_iletisim_api_service_test.moc"
