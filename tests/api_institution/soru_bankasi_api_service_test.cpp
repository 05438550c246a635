/*
 * Checks how SoruBankasiApiService fills its request bodies and how it reads loosely typed replies
 * into its own result types. A test scripts the reply with answer(), runs one operation and then
 * looks at the returned value, the last request, or both. The replies mix numbers sent as text,
 * wrong shapes and missing fields on purpose, to fix what the caller gets in those cases.
 */
#include "api_services/service_call.h"
#include "support/test_main.h"

#include "services/api_services/soru_bankasi_api_service.h"

using SoruBankasiApi = SoruBankasiApiService;

namespace {
const QString kPath = QStringLiteral("sorubankas/sorubankas.php");
}

class SoruBankasiApiServiceTest : public QObject
{
    Q_OBJECT
    ApiFixture f;

    // Sets the reply for kPath and may be called again within a test; calls made after that get
    // the newer reply. The literal is decoded as UTF-8 before parsing.
    void answer(const char *body)
    {
        f.service->script(kPath, FakeService::json(json::parse(QString::fromUtf8(body))));
    }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void listSendsOnlyGivenFilters()
    {
        // The id "4" and the total "12" arrive as text and are read as numbers. The bare 7 in the
        // list is no object and is skipped, so one question remains while toplam stays 12.
        answer(R"({"success":true,"sorular":[{"id":"4","soru_metni":"2+2?"},7],"toplam":"12"})");
        const SoruBankasiApi::SoruSayfasi page = f.run(SoruBankasiApi::liste(
            100, {.konuId = 9, .zorluk = QString(), .q = QStringLiteral("kare kök ü")}));
        // zorluk is null and leaves no key, while sayfa=1 is sent although the caller names no
        // page.
        QCOMPARE(
            f.service->last().rawQuery,
            QStringLiteral("action=liste&sayfa=1&limit=100&konu_id=9&q=kare%20k%C3%B6k%20%C3%BC"));
        QCOMPARE(page.sorular.size(), 1);
        QCOMPARE(page.sorular.first().id, 4);
        QCOMPARE(page.toplam, 12);
    }

    void wrongShapesGiveEmptyResults()
    {
        // An object where a list is expected gives an empty list, even though it looks like a
        // question. The total 3.0 is no whole-number value for this reader and falls back to 0.
        answer(R"({"success":true,"sorular":{"id":1},"toplam":3.0})");
        const SoruBankasiApi::SoruSayfasi page = f.run(SoruBankasiApi::liste(10));
        QVERIFY(page.sorular.isEmpty());
        QCOMPARE(page.toplam, 0);

        // success false outweighs the content: the list holds a question, yet favoriler() returns
        // nothing, and sil() reports false.
        answer(R"({"success":false,"sorular":[{"id":1}],"favori":true})");
        QVERIFY(f.run(SoruBankasiApi::favoriler(3)).isEmpty());
        QVERIFY(!f.run(SoruBankasiApi::sil(3)));
        // The flag is read also from a failed reply.
        QVERIFY(f.run(SoruBankasiApi::favoriKontrol(3, 4)));
    }

    void newQuestionBody()
    {
        answer(R"({"success":true,"id":"31"})");
        // Designated initialisers have to follow the order in which the members are declared.
        // paylasim is not set here but appears in the body as kurum, and the empty secenekler is
        // sent as [] instead of being left out.
        SoruBankasiApi::YeniSoru soru{.seviyeId = 1,
                                      .dersId = 2,
                                      .konuId = 3,
                                      .soruMetni = QStringLiteral("Başkent?"),
                                      .tip = SoruTip::acikUclu,
                                      .zorluk = SoruZorluk::zor,
                                      .secenekler = {},
                                      .yukleyenRol = QStringLiteral("kurum"),
                                      .yukleyenId = 8,
                                      .yukleyenAd = QStringLiteral("Okul"),
                                      .kaynak = SoruKaynak::csv};
        soru.baslik = QStringLiteral("Coğrafya");
        // The new id comes back as the text "31" and is returned as a number inside the optional.
        QCOMPARE(f.run(SoruBankasiApi::ekle(soru)), std::optional<qint64>(31));
        QCOMPARE(text(f.service->last().json),
                 text(Json{{"action", "ekle"},
                           {"seviye_id", 1},
                           {"ders_id", 2},
                           {"konu_id", 3},
                           {"baslik", "Coğrafya"},
                           {"soru_metni", "Başkent?"},
                           {"tip", "acik_uclu"},
                           {"zorluk", "zor"},
                           {"secenekler", Json::array()},
                           {"yukleyen_rol", "kurum"},
                           {"yukleyen_id", 8},
                           {"yukleyen_ad", "Okul"},
                           {"paylasim", "kurum"},
                           {"olusturma_kaynak", "csv"}}));
    }

    void assignmentBody()
    {
        // The reply confirms success but has no id. The result is then an optional holding 0, not
        // an empty one, so callers can still tell it from a failure.
        answer(R"({"success":true})");
        const SoruBankasiApi::YeniAtama atama{.baslik = QStringLiteral("Hafta 1"),
                                              .atayanRol = QStringLiteral("ogretmen"),
                                              .atayanId = 5,
                                              .atayanAd = QStringLiteral("Ece"),
                                              .sureDakika = 40,
                                              .soruIds = {11, 12, 13},
                                              .ogrenciIds = {7}};
        QCOMPARE(f.run(SoruBankasiApi::atamaOlustur(atama)), std::optional<qint64>(0));
        const Json body = f.service->last().json;
        // Fields that were not set are absent from the body, not sent as empty text or null.
        QVERIFY(!body.contains("son_tarih"));
        QVERIFY(!body.contains("aciklama"));
        // The plain ids 11, 12, 13 become objects: sira counts from 0 in list order, and puan is 1
        // for each of them.
        QCOMPARE(
            text(json::member(body, "sorular")),
            QStringLiteral(
                R"([{"soru_id":11,"sira":0,"puan":1},{"soru_id":12,"sira":1,"puan":1},{"soru_id":13,"sira":2,"puan":1}])"));
    }

    void answerResult()
    {
        // The points are read from text, and the missing correctness field counts as false, so 7.5
        // points do not by themselves make the answer correct.
        answer(R"({"success":true,"alinan_puan":"7.5"})");
        const SoruBankasiApi::CevapSonucu r
            = f.run(SoruBankasiApi::cevapKaydet(2, QStringLiteral("B"), 7, 11));
        QCOMPARE(r.alinanPuan, 7.5);
        QVERIFY(!r.dogru);
        QCOMPARE(json::intAt(f.service->last().json, "sure_saniye"), 0);
    }
};

NUVELA_REGISTER_TEST(SoruBankasiApiServiceTest);
#include "soru_bankasi_api_service_test.moc"
