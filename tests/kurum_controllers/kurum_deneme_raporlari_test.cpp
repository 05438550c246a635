/*
 * Drives the exam controller's report operations while a replacement for the real report service
 * writes down what it is handed. init() signs in institution 1, lets the scenario answer requests
 * and installs four lambdas; each passes its arguments to kayit(), which appends a Cagri, waits
 * while bekle is set and throws when hata is set. A test gets a loaded controller from shown(),
 * starts an operation, then compares cagrilar, the notifier and the service's requests. The report
 * service is set on the class and not on one controller, so cleanup() has to take it out again.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/scenario_service.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "platform/print_service.h"
#include "services/pdf/pdf_error.h"

#include "core/guarded.h"

#include <QCoroTimer>

// The analysis reports of the exam shown through a stand-in report service:
// the frame's call and its prefix on a failure, the top three refused with
// two rows, one report at a time, the ticked exams (none, the exam shown,
// another exam whose own results are read first, several), and the history
// asked by id, by name or not at all, namesakes marked.
class KurumDenemeRaporlariTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    std::unique_ptr<ScenarioService> scenario;

    // One recorded call: tur names the lambda and satir is the number of rows it got. For coklu,
    // sinav holds the student's name as a Json string, not an exam, and sonuc is left empty.
    struct Cagri
    {
        QString tur;
        Json sinav;
        Json sonuc;
        qsizetype satir = 0;
    };
    QList<Cagri> cagrilar;
    QString hata;    // the next call throws this, when set
    // Chooses the type thrown with hata: PrintError when true, PdfError when false. Alone it
    // throws nothing.
    bool yazdirmaHatasi = false;
    bool bekle = false; // the call waits until it is cleared

    // The call is appended before the wait, so a test that holds a report with bekle can already
    // see it in cagrilar. The arguments are taken by value, because the coroutine can outlive the
    // expression that started it and references could dangle across co_await.
    QCoro::Task<> kayit(QString tur, Json sinav, Json sonuc, Json tum)
    {
        cagrilar.append({tur, sinav, sonuc, qsizetype(tum.size())});
        // Looks every 5 ms; control goes back to the event loop in between, so the test can clear
        // the flag.
        while (bekle) {
            QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(5));
            co_await std::move(t);
        }
        if (!hata.isEmpty()) {
            if (yazdirmaHatasi)
                throw PrintError(hata);
            throw PdfError(hata);
        }
    }

    // Waits for the list that the controller loads on its own, then loads the results of sinavId.
    // A time-out gives a warning and not a failure; the test's own checks then decide. Requests
    // and notifications made up to the end of this are cleared, so counts in a test start at zero.
    std::shared_ptr<KurumDenemeSinavController> shown(qint64 sinavId = 1)
    {
        auto c = KurumDenemeSinavController::bul();
        if (!QTest::qWaitFor([&] { return !c->yukleniyor() && !c->sinavlar().isEmpty(); }, 3000))
            qWarning("the first load is still running");
        f.run(c->loadSonuclar(sinavId));
        f.finishLeftoverWork();
        f.service->clear();
        f.notifier->clear();
        return c;
    }

    // Picks the history requests out of the service's log, keeping the log's order.
    QList<FakeService::Request> gecmisIstekleri() const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests()) {
            if (r.queryValue(QStringLiteral("action")) == u"ogrenci_gecmisi")
                out.append(r);
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpSignedIn(1);
        scenario = std::make_unique<ScenarioService>();
        QString error;
        QVERIFY2(scenario->load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario->attach(*f.service);
        // One test object serves all slots, so the records and switches left by the previous one
        // are put back here.
        cagrilar.clear();
        hata.clear();
        yazdirmaHatasi = false;
        bekle = false;
        // The lambdas go by position: share, print, top three, several exams. The first two take
        // an exam, one result row and the exam's rows. They return fixed values, since the tests
        // look at the calls and not at a file.
        KurumDenemeSinavController::setRaporServisi(KurumDenemeSinavController::RaporServisi{
            [this](Json s, Json r, Json t) -> QCoro::Task<QString> {
                QCoro::Task<> is = kayit(QStringLiteral("paylas"), s, r, t);
                co_await std::move(is);
                co_return QStringLiteral("/tmp/x.pdf");
            },
            [this](Json s, Json r, Json t) -> QCoro::Task<bool> {
                QCoro::Task<> is = kayit(QStringLiteral("yazdir"), s, r, t);
                co_await std::move(is);
                co_return true;
            },
            [this](Json s, Json t) -> QCoro::Task<QString> {
                QCoro::Task<> is = kayit(QStringLiteral("ilk3"), s, {}, t);
                co_await std::move(is);
                co_return QStringLiteral("/tmp/x.pdf");
            },
            [this](QString ad, Json rows, QString, QString) -> QCoro::Task<QString> {
                QCoro::Task<> is = kayit(QStringLiteral("coklu"), Json(ad.toStdString()), {}, rows);
                co_await std::move(is);
                co_return QStringLiteral("/tmp/x.pdf");
            }});
    }
    void cleanup()
    {
        // The lambdas capture this, so they are taken out before the fixture comes down. The
        // scenario goes last because it is attached to the fixture's service.
        KurumDenemeSinavController::setRaporServisi(std::nullopt);
        f.tearDownKurum();
        scenario.reset();
    }

    // Each operation's call, and its prefix on a thrown failure.
    void reportFrame_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("printFailure");
        QTest::addColumn<QString>("message");
        // Builds eight rows, four operations with and without a failure. The printing rows set
        // printFailure in both cases, which has no effect while hata is empty.
        for (const bool fails : {false, true}) {
            const char *s = fails ? " fails" : "";
            QTest::addRow("analiz%s", s) << "analiz" << "paylas" << fails << false
                                         << (fails ? "PDF oluşturulamadı: font yok" : "");
            QTest::addRow("yazdir%s", s) << "yazdir" << "yazdir" << fails << true
                                         << (fails ? "PDF yazdırılamadı: font yok" : "");
            QTest::addRow("ilk3%s", s) << "ilk3" << "ilk3" << fails << false
                                       << (fails ? "PDF oluşturulamadı: font yok" : "");
            QTest::addRow("coklu%s", s) << "coklu" << "coklu" << fails << false
                                        << (fails ? "PDF oluşturulamadı: font yok" : "");
        }
    }
    void reportFrame()
    {
        QFETCH(QString, op);
        QFETCH(QString, call);
        QFETCH(bool, fails);
        QFETCH(bool, printFailure);
        QFETCH(QString, message);
        auto c = shown();
        const Json row = c->sonuclar().front();
        if (fails)
            hata = QStringLiteral("font yok");
        yazdirmaHatasi = printFailure;
        if (op == u"analiz") {
            f.run(c->generateOgrenciAnalizPdf(row));
        } else if (op == u"yazdir") {
            f.run(c->printOgrenciAnalizPdf(row));
        } else if (op == u"ilk3") {
            f.run(c->generateIlk3AnalizPdf());
        } else {
            // Two made-up entries take the place of a fetched history. With both ticked the
            // controller takes the path for several exams, hence 2 rows below against the 24 of
            // the whole exam.
            c->gecmisSonuclar = {Json{{"sinav_id", 1}, {"sinav_adi", "A"}}, Json{{"sinav_id", 2}, {"sinav_adi", "B"}}};
            c->selectAllGecmisSinavlar();
            f.run(c->generateMultiExamAnalizPdf(row));
        }
        QCOMPARE(cagrilar.size(), 1);
        QCOMPARE(cagrilar.front().tur, call);
        if (call != u"coklu") {
            QCOMPARE(json::stringAt(cagrilar.front().sinav, "sinav_adi"), QStringLiteral("TYT Genel Deneme 3"));
            QCOMPARE(cagrilar.front().satir, 24);
        } else {
            QCOMPARE(json::toString(cagrilar.front().sinav), QStringLiteral("Ömer Turan"));
            QCOMPARE(cagrilar.front().satir, 2);
        }
        // Holds after a failure too: the busy flag and the count of running reports have to be
        // given back when the service throws.
        QVERIFY(!c->yukleniyor());
        QCOMPARE(c->raporSayisi(), 0);
        if (fails) {
            QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
            QCOMPARE(f.notifier->last().message, message);
        } else {
            QVERIFY(f.notifier->snackbars().isEmpty());
        }
    }

    void topThreeNeedsThreeRows()
    {
        auto c = shown();
        // Assigning to sonuclar replaces the rows shown; two rows are refused before the service
        // is called.
        c->sonuclar = c->sonuclar().mid(0, 2);
        f.run(c->generateIlk3AnalizPdf());
        QVERIFY(cagrilar.isEmpty());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Uyarı"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("İlk 3 raporu için en az 3 öğrenci sonucu gereklidir"));
        // Two rows plus the first once more make three. The check goes by the number of rows, so a
        // repeated one counts.
        c->sonuclar = c->sonuclar().mid(0, 2) + c->sonuclar().mid(0, 1);
        f.run(c->generateIlk3AnalizPdf());
        QCOMPARE(cagrilar.size(), 1);
    }

    // A press while its report is made starts nothing.
    void oneReportAtATime()
    {
        auto c = shown();
        const Json row = c->sonuclar().front();
        // With bekle set the first report stays open inside kayit(). It is started detached,
        // because f.run would wait for an end that does not come yet.
        bekle = true;
        Guarded::start(c->printOgrenciAnalizPdf(row));
        QTRY_COMPARE(cagrilar.size(), 1);
        QVERIFY(c->raporSuruyor(QStringLiteral("yazdir:1")));
        // f.run can return here because the second press ends at once; had it reached the service,
        // it would have been recorded and then held by bekle as well.
        f.run(c->printOgrenciAnalizPdf(row));
        QCOMPARE(cagrilar.size(), 1);
        bekle = false;
        QTRY_COMPARE(c->raporSayisi(), 0);
        // Once the first report is done the same press works again, so a finished report leaves no
        // mark that blocks the next.
        f.run(c->printOgrenciAnalizPdf(row));
        QCOMPARE(cagrilar.size(), 2);
    }

    // The ticked exams: none, the exam shown, another exam, several.
    void tickedExams()
    {
        auto c = shown();
        const Json row = c->sonuclar().front(); // Ömer Turan
        f.run(c->fetchOgrenciGecmisi(row));
        QCOMPARE(c->getUniqueSinavlar().size(), 3);
        QCOMPARE(c->selectedGecmisSinavlar(), QSet<qint64>{1}); // the exam shown, in the history
        c->deselectAllGecmisSinavlar();
        f.run(c->generateMultiExamAnalizPdf(row));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Lütfen en az bir sınav seçin"));
        QVERIFY(cagrilar.isEmpty());

        c->toggleGecmisSinav(1);
        f.run(c->generateMultiExamAnalizPdf(row));
        QCOMPARE(cagrilar.size(), 1);
        QCOMPARE(cagrilar.back().tur, QStringLiteral("paylas"));
        QCOMPARE(json::stringAt(cagrilar.back().sinav, "sinav_adi"), QStringLiteral("TYT Genel Deneme 3"));

        // Three exams in the history give one call with 3 rows, where the single ticked exam above
        // went out through the share call.
        c->selectAllGecmisSinavlar();
        f.run(c->generateMultiExamAnalizPdf(row));
        QCOMPARE(cagrilar.back().tur, QStringLiteral("coklu"));
        QCOMPARE(cagrilar.back().satir, 3);

        // another exam: its own record and results, read first
        Json can;
        for (const Json &r : c->sonuclar()) {
            if (json::stringAt(r, "ad_soyad") == u"Can Yılmaz")
                can = r;
        }
        f.run(c->fetchOgrenciGecmisi(can));
        // The new history starts with exam 1 ticked, as it is the one shown. The first toggle
        // removes that tick and the second sets exam 2, which leaves one ticked exam that is not
        // on screen.
        c->toggleGecmisSinav(1);
        c->toggleGecmisSinav(2);
        f.service->clear();
        f.run(c->generateMultiExamAnalizPdf(can));
        // One call for the single exam, one for the several and one for this last report.
        QCOMPARE(cagrilar.size(), 3);
        bool asked = false;
        for (const auto &r : f.service->requests())
            asked |= r.queryValue(QStringLiteral("action")) == u"sonuclar" && r.queryValue(QStringLiteral("sinav_id")) == u"2";
        QVERIFY(asked);
        QCOMPARE(json::stringAt(cagrilar.back().sinav, "sinav_adi"), QStringLiteral("AYT Sayısal Deneme 2"));
        QCOMPARE(json::stringAt(cagrilar.back().sonuc, "ad_soyad"), QStringLiteral("Can Yılmaz"));
        QCOMPARE(cagrilar.back().satir, 8); // that exam's rows
        // Reading exam 2 for the report must not replace the exam on screen.
        QCOMPARE(json::stringAt(*c->selectedSinav(), "sinav_adi"), QStringLiteral("TYT Genel Deneme 3"));
    }

    // The history asked by id, else by name within the institution, else not at all.
    void historyRequest_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("query");
        // Where an id is usable, as a number or as text, the name is left out of the query. An id
        // of 0 counts as none and falls back to the name, sent as UTF-8 percent codes (Ö is
        // %C3%96) together with kurum_id.
        QTest::newRow("id") << R"({"ogrenci_id":31,"ad_soyad":"Ömer Turan"})" << "action=ogrenci_gecmisi&ogrenci_id=31";
        QTest::newRow("id as text") << R"({"ogrenci_id":"31"})" << "action=ogrenci_gecmisi&ogrenci_id=31";
        QTest::newRow("name") << R"({"ogrenci_id":0,"ad_soyad":"Ömer Turan"})"
                              << "action=ogrenci_gecmisi&ad_soyad=%C3%96mer%20Turan&kurum_id=1";
        QTest::newRow("neither") << R"({})" << "";
    }
    void historyRequest()
    {
        QFETCH(QString, row);
        QFETCH(QString, query);
        auto c = shown();
        f.run(c->fetchOgrenciGecmisi(json::parse(row)));
        const auto asked = gecmisIstekleri();
        QCOMPARE(asked.size(), query.isEmpty() ? 0 : 1);
        if (!query.isEmpty())
            QCOMPARE(asked.front().rawQuery, query);
        // The id 31 and the name lead to the same number of entries, 3; with neither there is no
        // request and the list is empty.
        QCOMPARE(c->gecmisSonuclar().size(), query.isEmpty() ? 0 : 3);
        QVERIFY(!c->isLoadingGecmis());
        QVERIFY(!c->adaslarKarisik());
    }

    void namesakesAndOtherShapes()
    {
        auto c = shown(2); // the exam shown is not Mert Aydın's only exam
        // No id is given, so the request goes by name; two entries come back and the flag for
        // namesakes goes up.
        f.run(c->fetchOgrenciGecmisi(Json{{"ad_soyad", "Mert Aydın"}}));
        QCOMPARE(c->gecmisSonuclar().size(), 2);
        QVERIFY(c->adaslarKarisik());
        // a reply of the wrong shape is no history
        f.service->enqueue(QStringLiteral("sinav/deneme_sinavlari.php"),
                           FakeService::json({{"success", true}, {"data", {{"a", 1}}}}));
        f.run(c->fetchOgrenciGecmisi(Json{{"ogrenci_id", 31}}));
        // Here data is an object and not a list. The two entries of the earlier reply must go as
        // well, or one student's history would stand under another.
        QVERIFY(c->gecmisSonuclar().isEmpty());
        QVERIFY(c->selectedGecmisSinavlar().isEmpty());
    }
};

NUVELA_REGISTER_TEST(KurumDenemeRaporlariTest);
#include "kurum_deneme_raporlari_test.moc"
