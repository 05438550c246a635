/*
 * Compares the requests KurumEgitimApiService builds with literal paths, query strings and bodies,
 * using a fake service that records what was sent. Reads are table driven: a row in
 * queryShapes_data holds a deferred call with its expected path and query, and queryShapes passes
 * the row to verifyRead. JSON writes go through sent(), which yields the recorded request so its
 * whole body can be compared. The PDF upload scripts a slow reply first, then runs the call and
 * inspects the multipart fields. All tests share the fixture f, which init and cleanup set up and
 * tear down around each row.
 */
#include "api_services/service_call.h"
#include "support/test_main.h"

#include "services/api_services/kurum_egitim_api_service.h"

#include <QFile>
#include <QTemporaryDir>

using EgitimApi = KurumEgitimApiService;
using namespace std::chrono_literals;

class KurumEgitimApiServiceTest : public QObject
{
    Q_OBJECT
    ApiFixture f;

    // A QCoro task can be moved but not copied, so it is handed on with std::move.
    FakeService::Request sent(QCoro::Task<ApiResponse> task) { return sentBy(f, std::move(task)); }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so a row does
    // not run on the fixture state left by the previous one.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // Qt Test pairs this with queryShapes through the _data suffix; renaming one without the other
    // leaves the test without rows.
    void queryShapes_data()
    {
        // Columns must exist before the first newRow, and the values streamed into a row must
        // match them in type and order.
        addReadColumns();

        // The lambda postpones the call. This data function runs once, before init() for any row,
        // so calling the service directly here would run ahead of the fixture's setup.
        QTest::newRow("results without institution")
            << ServiceCall([] { return EgitimApi::denemeSinavSonuclari(5); })
            << "sinav/deneme_sinavlari.php"
            << "action=sonuclar&sinav_id=5";
        // The second argument is optional: 5 alone ends the query at sinav_id=5, while 5 and 2
        // append kurum_id=2.
        QTest::newRow("results with institution")
            << ServiceCall([] { return EgitimApi::denemeSinavSonuclari(5, 2); })
            << "sinav/deneme_sinavlari.php"
            << "action=sonuclar&sinav_id=5&kurum_id=2";
        QTest::newRow("LGS results always name the institution")
            << ServiceCall([] { return EgitimApi::lgsDenemeSonuclari(5, 2); })
            << "sinav/lgs_deneme_sinavlari.php"
            << "action=sonuclar&sinav_id=5&kurum_id=2";
        // Zero means no filter for branch and class: neither sube_id=0 nor sinif_id=0 may appear
        // in the query.
        QTest::newRow("roll without branch and class")
            << ServiceCall([] {
                   return EgitimApi::sinifDevamsizlik(2, QStringLiteral("2025-03-07"), 0, 0);
               })
            << "kurum/kurum_egitim/devamsizlik.php"
            << "action=sinif_devamsizlik&kurum_id=2&tarih=2025-03-07";
        QTest::newRow("roll with branch and class")
            << ServiceCall([] {
                   return EgitimApi::devamsizlikListele(2, QStringLiteral("2025-03-07"), 4, 9);
               })
            << "kurum/kurum_egitim/devamsizlik.php"
            << "action=listele&kurum_id=2&tarih=2025-03-07&sube_id=4&sinif_id=9";
        // The two zeros are judged separately. Branch 0 is dropped while class 9 still goes out as
        // sinif_id=9.
        QTest::newRow("roll with class only")
            << ServiceCall([] {
                   return EgitimApi::devamsizlikListele(2, QStringLiteral("2025-03-07"), 0, 9);
               })
            << "kurum/kurum_egitim/devamsizlik.php"
            << "action=listele&kurum_id=2&tarih=2025-03-07&sinif_id=9";
        // Here kurum_id precedes action, unlike the exam and roll rows above. Text is
        // percent-encoded as UTF-8, so the single letter ü becomes the two bytes %C3%BC.
        QTest::newRow("plans with both filters")
            << ServiceCall([] { return EgitimApi::egitimPlanlar(2, 3, QStringLiteral("güz")); })
            << "kurum/kurum/kurum_egitim_plan.php"
            << "kurum_id=2&action=planlar&sinif_id=3&donem=g%C3%BCz";
        // Fixes the filter order as group, label, search, limit. The space in "A Grubu" must
        // become %20, not a plus sign. The expected query is two adjacent literals that the
        // compiler joins, so it reads arama=Ay%C5%9Fe without a gap.
        QTest::newRow("students with every filter")
            << ServiceCall([] {
                   return EgitimApi::kurumOgrenciListesi(2,
                                                         {.grupAdi = QStringLiteral("A Grubu"),
                                                          .etiket = QStringLiteral("öncelikli"),
                                                          .arama = QStringLiteral("Ayşe"),
                                                          .limit = 500});
               })
            << "kurum/kurum/kurum_ogrenci_yonetimi.php"
            << "kurum_id=2&action=ogrenci_listesi&grup_adi=A%20Grubu&etiket=%C3%B6ncelikli&arama="
               "Ay%C5%9Fe&limit=500";
        // Filter members left unset add no parameter at all, not even an empty one.
        QTest::newRow("students, limit only")
            << ServiceCall([] { return EgitimApi::kurumOgrenciListesi(2, {.limit = 500}); })
            << "kurum/kurum/kurum_ogrenci_yonetimi.php"
            << "kurum_id=2&action=ogrenci_listesi&limit=500";
        // The table name comes from the method called, not from an argument, and follows the
        // search text.
        QTest::newRow("filtered tracking puts the table last")
            << ServiceCall(
                   [] { return EgitimApi::saglikGetirFiltreli(2, QStringLiteral("fıstık")); })
            << "kurum/kurum/kurum_ogrenci_takip.php"
            << "kurum_id=2&action=listele&arama=f%C4%B1st%C4%B1k&tablo=saglik";
        QTest::newRow("timetable has no action")
            << ServiceCall([] { return EgitimApi::dersProgramiGetir(2, QStringLiteral("pzt")); })
            << "kurum/kurum/kurum_ders_programi.php"
            << "kurum_id=2&gun=pzt";
    }
    // The prefix is empty because these rows already spell out their directories.
    void queryShapes() { verifyRead(f, QString()); }

    void resultPdfUpload_data()
    {
        QTest::addColumn<bool>("lgs");
        QTest::addColumn<QString>("text");
        QTest::newRow("general with text") << false << QStringLiteral("1 Ayşe 95,5");
        // A null text selects the branch below that expects no pdf_text part.
        QTest::newRow("general without text") << false << QString();
        QTest::newRow("LGS with text") << true << QStringLiteral("satır");
    }
    // Runs both upload methods with the same data and checks the multipart request field by field.
    // The lgs flag picks the method and the endpoint together, so a method posting to the other's
    // endpoint would fail.
    void resultPdfUpload()
    {
        QFETCH(bool, lgs);
        QFETCH(QString, text);
        // The directory is deleted when this object goes out of scope, so it has to outlive the
        // upload that reads the file.
        QTemporaryDir dir;
        // The name on disk differs from fileName below, which proves that the name sent comes from
        // the struct and not from the path.
        const QString path = dir.filePath(QStringLiteral("picked.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 sonuc");
        // Closing flushes the bytes; otherwise the upload could read an empty or partial file.
        file.close();

        // The upload keeps its own limit: a reply slower than the JSON
        // attempt limit still arrives.
        ApiBase::setAttemptTimeoutForTests(50ms);
        const QString endpoint = lgs ? QStringLiteral("sinav/lgs_deneme_sinavlari.php")
                                     : QStringLiteral("sinav/deneme_sinavlari.php");
        FakeService::Reply reply = FakeService::json({{"success", true}, {"toplam_ogrenci", 3}});
        // 300 ms is six times the 50 ms limit set above, so an upload bound by that limit could
        // not pass.
        reply.delay = 300ms;
        f.service->script(endpoint, reply);

        const EgitimApi::SonucPdf pdf{.kurumId = 12,
                                      .sinavAdi = QStringLiteral("Deneme 1"),
                                      .filePath = path,
                                      .fileName = QStringLiteral("Deneme 1 sonuç.pdf"),
                                      .pdfText = text};
        const ApiResponse r
            = f.run(lgs ? EgitimApi::lgsDenemeYukle(pdf) : EgitimApi::denemeSinaviYukle(pdf));
        // A failed check returns from the test, so r.data is dereferenced only after a successful
        // reply.
        QVERIFY2(r.success, qPrintable(r.message));
        QCOMPARE(json::intAt(*r.data, "toplam_ogrenci"), 3);

        const FakeService::Request req = f.service->last();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.path, QStringLiteral("/nuvela/api/") + endpoint);
        QVERIFY(req.query.isEmpty());
        // Uploads carry no action, neither as a form part nor in the query.
        QVERIFY(!req.part("action"));
        QCOMPARE(req.part("kurum_id")->body, QByteArray("12"));
        QCOMPARE(req.part("sinav_adi")->body, QByteArray("Deneme 1"));
        if (text.isEmpty())
            QVERIFY(!req.part("pdf_text"));
        else
            QCOMPARE(QString::fromUtf8(req.part("pdf_text")->body), text);
        // Points to the part found in req, hence the null check before its name and bytes are
        // read.
        const FakeService::Part *pdfPart = req.part("pdf_file");
        QVERIFY(pdfPart);
        QCOMPARE(pdfPart->fileName, QStringLiteral("Deneme 1 sonuç.pdf"));
        QCOMPARE(pdfPart->body, QByteArray("%PDF-1.4 sonuc"));
    }

    // The form deliberately clashes with the arguments: ids 99 and 98 and a delete action must
    // give way to 2, 40 and ogrenci_guncelle, while ad_soyad passes through. A form therefore
    // cannot redirect the update to another student.
    void studentUpdateKeepsServiceIds()
    {
        const Json form = {
            {"kurum_id", 99}, {"ogrenci_id", 98}, {"action", "ogrenci_sil"}, {"ad_soyad", "Ali"}};
        const FakeService::Request req = sent(EgitimApi::kurumOgrenciGuncelle(2, 40, form));
        QCOMPARE(text(req.json),
                 text(Json{{"ad_soyad", "Ali"},
                           {"action", "ogrenci_guncelle"},
                           {"kurum_id", 2},
                           {"ogrenci_id", 40}}));
    }

    // Covers bodies with values the caller never passes, such as ikon "label" and modul
    // "mufredat". Whole bodies are compared, so an extra or missing key fails too.
    void fixedBodies()
    {
        QCOMPARE(text(sent(EgitimApi::kurumOzelEtiketOlustur(2,
                                                             QStringLiteral("vip"),
                                                             QStringLiteral("VIP"),
                                                             QStringLiteral("#ff0000")))
                          .json),
                 text(Json{{"action", "ozel_etiket_olustur"},
                           {"kurum_id", 2},
                           {"etiket_kodu", "vip"},
                           {"etiket_adi", "VIP"},
                           {"renk", "#ff0000"},
                           {"ikon", "label"}}));
        // The record id comes first and the institution second; swapping 8 and 2 would show up in
        // the body.
        QCOMPARE(text(sent(EgitimApi::mufredatIslenme(8, 2, true)).json),
                 text(Json{{"action", "mufredat_islenme"},
                           {"id", 8},
                           {"kurum_id", 2},
                           {"islendi", true},
                           {"modul", "mufredat"}}));
        // The ids must arrive as one JSON array, [4,5], in a single request.
        QCOMPARE(
            text(sent(EgitimApi::kurumTopluEtiketGuncelle(2, {4, 5}, QStringLiteral("x"))).json),
            text(Json{{"action", "etiket_guncelle"},
                      {"kurum_id", 2},
                      {"ogrenci_ids", {4, 5}},
                      {"etiket", "x"}}));
    }
};

NUVELA_REGISTER_TEST(KurumEgitimApiServiceTest);
#include "kurum_egitim_api_service_test.moc"
