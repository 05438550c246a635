/*
 * Checks the queries and JSON bodies that KurumTesisApiService builds for its facility modules,
 * using the fake service in ApiFixture. Reads are rows of deferred calls compared with an exact
 * path and query, so a reordered or extra parameter fails. Writes go through sent() and are
 * compared as JSON text, which also fixes the order of keys.
 */
#include "api_services/service_call.h"
#include "support/test_main.h"

#include "services/api_services/kurum_tesis_api_service.h"

using TesisApi = KurumTesisApiService;

class KurumTesisApiServiceTest : public QObject
{
    Q_OBJECT
    ApiFixture f;

    FakeService::Request sent(QCoro::Task<ApiResponse> task) { return sentBy(f, std::move(task)); }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void readsStartWithInstitutionThenOperation_data()
    {
        addReadColumns();

        QTest::newRow("filter not given")
            << ServiceCall([] { return TesisApi::toplantiListele(7); }) << "kurum_toplanti.php"
            << "kurum_id=7&action=listele";
        // A filter passed as an empty string is still sent, as durum=, unlike the row above, where
        // no filter is given and no key appears.
        QTest::newRow("empty filter still sent")
            << ServiceCall([] { return TesisApi::aracListele(7, QString()); }) << "kurum_arac.php"
            << "kurum_id=7&action=listele&durum=";
        QTest::newRow("module read without action")
            << ServiceCall([] { return TesisApi::belgelerGetir(7); }) << "kurum_kurumsal.php"
            << "kurum_id=7&modul=belgeler";
        // The arguments are search text, then category; the query turns them round, so a lands in
        // arama and b in kategori.
        QTest::newRow("filters in their order") << ServiceCall([] {
            return TesisApi::kutuphanekitaplar(7, QStringLiteral("a"), QStringLiteral("b"));
        }) << "kurum_kutuphane.php"
                                                << "kurum_id=7&action=kitaplar&kategori=b&arama=a";
        QTest::newRow("required date before table")
            << ServiceCall(
                   [] { return TesisApi::labRezervasyonGetir(7, QStringLiteral("2025-03-07")); })
            << "kurum_tesisler.php"
            << "kurum_id=7&action=rezervasyonlar&tarih=2025-03-07&tablo=lab";
        // No hafta key is sent here, whereas the read of today's menu below adds hafta=true by
        // itself.
        QTest::newRow("weekly menu is the menu without week")
            << ServiceCall([] { return TesisApi::yemekhaneHaftalikMenu(7); })
            << "kurum_yemekhane.php"
            << "kurum_id=7&action=menuler";
        QTest::newRow("today's menu")
            << ServiceCall([] { return TesisApi::gunlukMenuGetirFiltreli(7); })
            << "kurum_yemekhane.php"
            << "kurum_id=7&action=bugun&hafta=true";
        // The period is the first argument but the last key: 2025-1 goes to donem and 12 to
        // ogretmen_id.
        QTest::newRow("teacher before period")
            << ServiceCall([] {
                   return TesisApi::performansOgretmenDetayGetir(
                       7, QStringLiteral("2025-1"), QStringLiteral("12"));
               })
            << "kurum_performans.php"
            << "kurum_id=7&action=ogretmen_detay&ogretmen_id=12&donem=2025-1";
        // The & inside the text has to become %26, or it would start a new parameter. The two {}
        // skip the filters before arama, which leave no trace in the query.
        QTest::newRow("search text encoded")
            << ServiceCall([] {
                   return TesisApi::envanterListele(
                       7, {}, {}, QStringLiteral("masa & sandalye ğü"));
               })
            << "kurum_envanter.php"
            << "kurum_id=7&action=listele&arama=masa%20%26%20sandalye%20%C4%9F%C3%BC";
    }
    // The rows name only the script, so the common directory is given here as prefix.
    void readsStartWithInstitutionThenOperation() { verifyRead(f, QStringLiteral("kurum/kurum/")); }

    void searchTextArrivesIntact()
    {
        // Looks at the decoded value rather than the raw query. The plus sign matters: form
        // decoding reads a bare + as a space, which would turn 1+1 into 1 1.
        const QString text = QStringLiteral("Çalışma & Masa 1+1");
        const FakeService::Request req = sent(TesisApi::belgelerGetir(3, {}, text));
        QCOMPARE(req.queryValue(QStringLiteral("arama")), text);
    }

    void callerMapCannotReplaceServiceKeys()
    {
        // Here the institution comes from the caller's map, so kurum_id 9 stays in its place.
        // action and tablo belong to the service: sil and x are removed, and ekle and lab follow
        // at the end.
        const Json map = {{"action", "sil"}, {"tablo", "x"}, {"kurum_id", 9}, {"lab_adi", "Fizik"}};
        const FakeService::Request req = sent(TesisApi::labEkle(map));
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.path, QStringLiteral("/nuvela/api/kurum/kurum/kurum_tesisler.php"));
        QCOMPARE(text(req.json),
                 text(Json{
                     {"kurum_id", 9}, {"lab_adi", "Fizik"}, {"action", "ekle"}, {"tablo", "lab"}}));

        // The same rule for a module key: the caller's modul x gives way to kantin, placed after
        // the action.
        const FakeService::Request module
            = sent(TesisApi::kantinUrunEkle({{"modul", "x"}, {"kurum_id", 9}}));
        QCOMPARE(text(module.json),
                 text(Json{{"kurum_id", 9}, {"action", "urun_ekle"}, {"modul", "kantin"}}));
    }

    void deleteSendsIdsAsNumbers()
    {
        // The comparison is by text, so ids sent as strings, "55" instead of 55, would fail.
        const FakeService::Request req = sent(TesisApi::dijitalKaynakSil(4, 55));
        QCOMPARE(text(req.json), text(Json{{"action", "sil"}, {"kurum_id", 4}, {"id", 55}}));
    }
};

NUVELA_REGISTER_TEST(KurumTesisApiServiceTest);
#include "kurum_tesis_api_service_test.moc"
