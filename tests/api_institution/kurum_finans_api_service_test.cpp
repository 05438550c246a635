/*
 * Checks the paths, parameter order and JSON bodies that KurumFinansApiService sends, against a
 * fake service. Reads are rows of deferred calls that queryShapes gives to verifyRead with a
 * common directory prefix. Writes pass through sent(), and the recorded request is then compared
 * as a whole. The fixture f is renewed around each row by init and cleanup.
 */
#include "api_services/service_call.h"
#include "support/test_main.h"

#include "services/api_services/kurum_finans_api_service.h"

using FinansApi = KurumFinansApiService;

class KurumFinansApiServiceTest : public QObject
{
    Q_OBJECT
    ApiFixture f;

    // Takes the task by value and moves it on, since a QCoro task cannot be copied.
    FakeService::Request sent(QCoro::Task<ApiResponse> task) { return sentBy(f, std::move(task)); }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void queryShapes_data()
    {
        // Defines the columns that the rows below fill in order: call, path, query.
        addReadColumns();

        // The trailing search, category and state arguments are omitted here, and none of them
        // leaves a trace in the query.
        QTest::newRow("spending, no filters")
            << ServiceCall([] {
                   return FinansApi::harcamaListele(5, 3, 2025, QStringLiteral("tarih_desc"));
               })
            << "kurum_harcama.php"
            << "kurum_id=5&action=listele&ay=3&yil=2025&siralama=tarih_desc";
        // Search and category are both passed as empty strings but treated differently: the
        // category goes out as "kategori=", the search is dropped. For the category, passing an
        // empty string is thus not the same as omitting it, as the row above shows.
        QTest::newRow("spending, empty category sent, empty search not")
            << ServiceCall([] {
                   return FinansApi::harcamaListele(
                       5, 3, 2025, QStringLiteral("tutar"), QString(), QString());
               })
            << "kurum_harcama.php"
            << "kurum_id=5&action=listele&kategori=&ay=3&yil=2025&siralama=tutar";
        // Arguments run search, category, state, but the query has category and state before the
        // month and the search after the year. The three distinct values would expose a swap.
        QTest::newRow("spending, every filter")
            << ServiceCall([] {
                   return FinansApi::harcamaListele(5,
                                                    3,
                                                    2025,
                                                    QStringLiteral("tutar"),
                                                    QStringLiteral("kırtasiye"),
                                                    QStringLiteral("Ofis Gideri"),
                                                    QStringLiteral("onaylandi"));
               })
            << "kurum_harcama.php"
            << "kurum_id=5&action=listele&kategori=Ofis%20Gideri&durum=onaylandi&ay=3&yil=2025&"
               "arama=k%C4%B1rtasiye&siralama=tutar";
        // The category is the last argument yet comes before ay and yil in the query.
        QTest::newRow("income: category before month and year")
            << ServiceCall(
                   [] { return FinansApi::gelirlerGetir(5, 3, 2025, QStringLiteral("aidat")); })
            << "kurum_finans.php"
            << "kurum_id=5&modul=gelir&kategori=aidat&ay=3&yil=2025";
        QTest::newRow("payrolls") << ServiceCall([] { return FinansApi::bordrolariGetir(5); })
                                  << "kurum_finans.php"
                                  << "kurum_id=5&modul=maas";
        // Same modul as the payroll row; only the added action tells the two reads apart.
        QTest::newRow("pay definitions")
            << ServiceCall([] { return FinansApi::maasTanimlariGetir(5); }) << "kurum_finans.php"
            << "kurum_id=5&modul=maas&action=tanimlar";
        // The state is passed before the type, while the query puts tip before durum.
        QTest::newRow("contracts: type before state, table last")
            << ServiceCall([] {
                   return FinansApi::sozlesmeler(
                       5, QStringLiteral("aktif"), QStringLiteral("hizmet"));
               })
            << "kurum_finans.php"
            << "kurum_id=5&action=listele&tip=hizmet&durum=aktif&tablo=sozlesme";
    }
    // The rows name only the script, so the shared directory is supplied here.
    void queryShapes() { verifyRead(f, QStringLiteral("kurum/kurum_finans/")); }

    // Spending writes carry the action in the query as well as in the body, and both must agree.
    // The caller's "sil" has to be replaced by "ekle", or an add could reach the service as a
    // delete. Other keys, such as tutar 12.5, stay as given.
    void spendingWritesNameTheActionTwice()
    {
        const FakeService::Request add
            = sent(FinansApi::harcamaEkle({{"action", "sil"}, {"tutar", 12.5}, {"kurum_id", 5}}));
        QCOMPARE(add.rawQuery, QStringLiteral("action=ekle"));
        QCOMPARE(text(add.json), text(Json{{"tutar", 12.5}, {"kurum_id", 5}, {"action", "ekle"}}));

        // The month comes first and the institution second: 3 must arrive as ay and 5 as kurum_id.
        // The category "genel" is filled in without being passed.
        const FakeService::Request budget = sent(FinansApi::harcamaButceAyarla(3, 5, 2025, 15000));
        QCOMPARE(budget.rawQuery, QStringLiteral("action=butce_ayarla"));
        QCOMPARE(text(budget.json),
                 text(Json{{"action", "butce_ayarla"},
                           {"kurum_id", 5},
                           {"yil", 2025},
                           {"ay", 3},
                           {"kategori", "genel"},
                           {"limit_tutar", 15000.0}}));
        // The limit is given as the integer 15000 but must be sent as a floating-point number, so
        // the stored type is checked besides the text.
        QVERIFY(json::member(budget.json, "limit_tutar").is_number_float());
    }

    // One delete call serves several tables, so the table name must travel in the body beside the
    // id. The id 8 precedes the institution 5 in the arguments.
    void deleteNamesItsTable()
    {
        const FakeService::Request req = sent(FinansApi::finansSil(QStringLiteral("gider"), 8, 5));
        QCOMPARE(req.path, QStringLiteral("/nuvela/api/kurum/kurum_finans/kurum_finans.php"));
        QCOMPARE(text(req.json),
                 text(Json{{"action", "sil"}, {"tablo", "gider"}, {"id", 8}, {"kurum_id", 5}}));
    }
};

NUVELA_REGISTER_TEST(KurumFinansApiServiceTest);
#include "kurum_finans_api_service_test.moc"
