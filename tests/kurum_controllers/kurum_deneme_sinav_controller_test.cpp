/*
 * Runs the exam controller inside the test process: the scenario answers its requests,
 * RecordingFileDialogs takes the place of the file picker, and the notifier keeps what the user
 * would read. A test calls settled() for a controller whose first load is over and whose request
 * and message logs are empty, acts on it, then compares requests, fields and files. Replies are
 * changed by queueing one with enqueue(), or held under a name until release(), which fixes the
 * order in which two things finish. The PDF time-out is shared by the class, so cleanup() sets it
 * back.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/recording_platform.h"
#include "support/scenario_service.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/paths.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "services/pdf/pdf_metin.h"
#include "services/upload_check.h"

#include <QPdfWriter>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The trial-exam controller against the scenario: what it asks and sends,
// the checks before an upload, the order, search and statistics of the
// results, the newest results reply alone, nothing of one institution
// left for the next, and the stored PDFs: fetched once into this run's copy,
// saved without replacing a file, "Hata" with the reason for a missing,
// failed, non-PDF or stalled answer, leaving nothing.
class KurumDenemeSinavControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    std::unique_ptr<ScenarioService> scenario;
    std::unique_ptr<RecordingFileDialogs> dialogs;
    // Lives as long as the test object; Qt removes the folder and the PDFs generated in it when it
    // is destroyed.
    QTemporaryDir tmp;

    // Compared with endsWith in sentBy(), since a logged request's path has /nuvela/api/ in front.
    static inline const QString kPath = QStringLiteral("sinav/deneme_sinavlari.php");

    static QString fixture(const QString &name)
    {
        return QStringLiteral(NUVELA_SCENARIO_DIR "/uploads/denemeler/") + name;
    }

    // bul() gives a controller that starts its first list load by itself. Waiting for it matters,
    // as a list request or message that came later would mix with those a test counts. After 3
    // seconds it warns and goes on, leaving the failure to the test's own checks.
    std::shared_ptr<KurumDenemeSinavController> settled()
    {
        auto c = KurumDenemeSinavController::bul();
        if (!QTest::qWaitFor([&] { return !c->yukleniyor() && !c->sinavlar().isEmpty(); }, 3000))
            qWarning("the first load is still running");
        f.finishLeftoverWork();
        f.service->clear();
        f.notifier->clear();
        return c;
    }

    QList<FakeService::Request> sentBy(const QByteArray &method) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests()) {
            if (r.path.endsWith(kPath) && r.method == method)
                out.append(r);
        }
        return out;
    }

    // Numbers come out as text, so an id of 11 compares as "11".
    static QStringList ids(const QList<Json> &rows, const char *key = "id")
    {
        QStringList out;
        for (const Json &r : rows)
            out << json::stringAt(r, key);
        return out;
    }

    // Copies the elements of a JSON array text into the list type that the static helpers take.
    static QList<Json> rows(const char *text)
    {
        QList<Json> out;
        for (const Json &r : json::parse(QByteArrayView(text)))
            out.append(r);
        return out;
    }

    // The dialog's answer has to be set first, because pickPdfFile() takes the path from it.
    void pick(KurumDenemeSinavController &c, const QString &path)
    {
        dialogs->setNextOpen({path});
        c.pickPdfFile();
    }

    // Waits up to 10 seconds. A QVERIFY that fails in a helper records the failure and leaves the
    // helper alone; the calling test goes on.
    void waitUpload(KurumDenemeSinavController &c)
    {
        QVERIFY(QTest::qWaitFor([&] { return !c.isUploading(); }, 10000));
    }

    // A null file leaves pdf_dosya out altogether, which is how the tests describe an exam without
    // a stored PDF.
    static Json exam(qint64 id, const char *name, const char *file)
    {
        Json e{{"id", id}, {"sinav_adi", name}};
        if (file)
            e["pdf_dosya"] = file;
        return e;
    }

    // Requests under the uploads folder, so list and result calls do not raise the count.
    QList<FakeService::Request> fileGets() const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests()) {
            if (r.path.startsWith(QLatin1String("/nuvela/api/uploads/")))
                out.append(r);
        }
        return out;
    }

    // Deletes files in the downloads folder whose names begin with prefix. Leftovers would change
    // a result: an existing TYT_Genel_Deneme_3_1.pdf makes the next save take "_(1)".
    static void removeDownloads(const QString &prefix)
    {
        QDir d(Paths::downloads());
        for (const QString &n : d.entryList({prefix + QStringLiteral("*")}, QDir::Files))
            d.remove(n);
    }

private Q_SLOTS:
    void init()
    {
        f.setUpSignedIn(1);
        scenario = std::make_unique<ScenarioService>();
        QString error;
        QVERIFY2(scenario->load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario->attach(*f.service);
        dialogs = std::make_unique<RecordingFileDialogs>();
    }
    void cleanup()
    {
        // stalledServerFails() lowers this static value to 300 ms; without the reset it would stay
        // in force for the tests that follow.
        DenemeSinavTabani::setPdfZamanAsimi(std::chrono::milliseconds(60000));
        f.tearDownKurum();
        dialogs.reset();
        scenario.reset();
    }

    // The list, the results and the delete in the keys' order.
    void requests_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("sent");
        // The GET rows hold the raw query and the POST row the JSON body. Both are compared as
        // text, so a changed key order fails too.
        QTest::newRow("list") << "listele" << "GET" << "action=listele&kurum_id=1";
        QTest::newRow("results") << "sonuclar" << "GET" << "action=sonuclar&sinav_id=2&kurum_id=1";
        QTest::newRow("delete") << "sil" << "POST" << R"({"action":"sil","kurum_id":1,"sinav_id":2})";
    }
    void requests()
    {
        QFETCH(QString, op);
        QFETCH(QString, method);
        QFETCH(QString, sent);
        auto c = settled();
        if (op == u"listele") {
            f.run(c->loadSinavlar());
        } else if (op == u"sonuclar") {
            QVERIFY(f.run(c->loadSonuclar(2)));
        } else {
            // sinavSil() asks the user first and sends later, so the yes is prepared beforehand
            // and the request is waited for.
            f.notifier->setNextAnswer(true);
            c->sinavSil(2);
            QVERIFY(QTest::qWaitFor([&] { return !sentBy("POST").isEmpty(); }, 3000));
        }
        // value(0) gives an empty request when nothing was sent, so the comparison fails instead
        // of reading past the list.
        const auto r = sentBy(method.toLatin1()).value(0);
        QCOMPARE(method == u"GET" ? r.rawQuery : json::dumpString(r.json), sent);
    }

    void resultsComeWithTheirExam()
    {
        auto c = settled();
        QVERIFY(f.run(c->loadSonuclar(1)));
        QCOMPARE(json::stringAt(*c->selectedSinav(), "sinav_adi"), QStringLiteral("TYT Genel Deneme 3"));
        QCOMPARE(c->sonuclar().size(), 24);
        // the highest score first
        QCOMPARE(json::stringAt(c->sonuclar().front(), "ad_soyad"), QStringLiteral("Ömer Turan"));
        // another institution's exam is not answered, and what is shown stays
        QVERIFY(!f.run(c->loadSonuclar(10)));
        QCOMPARE(c->sonuclar().size(), 24);
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
    }

    // The form of a two-page text PDF: fields, no action, the file part.
    void uploadSendsTheFileAndItsText()
    {
        auto c = settled();
        // The blanks around the name stay in the field and are trimmed when it is sent, as the
        // sinav_adi part shows below.
        c->sinavAdiController = QStringLiteral("  Kasım TYT  ");
        pick(*c, fixture(QStringLiteral("tyt-genel-deneme-3.pdf")));
        QCOMPARE(c->selectedFileName(), QStringLiteral("tyt-genel-deneme-3.pdf"));
        QCOMPARE(c->sinavAdiController(), QStringLiteral("  Kasım TYT  ")); // a typed name stays
        QStringList steps;
        // Collects the status texts in turn. The last one is empty, so the status is cleared once
        // the upload ends.
        c->uploadStatus.subscribe(this, [&] { steps << c->uploadStatus(); });
        f.run(c->uploadPdf());
        waitUpload(*c);
        QCOMPARE(steps, (QStringList{"PDF okunuyor...", "Sunucuya yükleniyor...", ""}));
        const auto posts = sentBy("POST");
        QCOMPARE(posts.size(), 1);
        const FakeService::Request &r = posts.front();
        QStringList names;
        for (const auto &p : r.parts)
            names << QString::fromLatin1(p.name);
        // Comparing whole lists checks the order of the parts too, and that nothing else is sent
        // with them.
        QCOMPARE(names, (QStringList{"kurum_id", "sinav_adi", "pdf_text", "pdf_file"}));
        QCOMPARE(r.part("kurum_id")->body, QByteArray("1"));
        QCOMPARE(QString::fromUtf8(r.part("sinav_adi")->body), QStringLiteral("Kasım TYT"));
        const QString text = QString::fromUtf8(r.part("pdf_text")->body);
        QVERIFY(text.endsWith(u'\n'));
        QVERIFY(text.contains(QStringLiteral("Omer Turan;12;12-B;474,5;95")));
        QVERIFY(text.indexOf(QStringLiteral("Selin Koc")) < text.indexOf(QStringLiteral("Mert Yalcin")));
        QCOMPARE(r.part("pdf_file")->fileName, QStringLiteral("tyt-genel-deneme-3.pdf"));
        QVERIFY(r.part("pdf_file")->body.startsWith("%PDF-"));

        QCOMPARE(f.notifier->last().title, QStringLiteral("Başarılı ✅"));
        QCOMPARE(f.notifier->last().duration, std::chrono::milliseconds(5000));
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("5 öğrenci sonucu yüklendi (2 yeni öğrenci) — TYT\n4 şube, 0 sınıf oluşturuldu"));
        QVERIFY(c->uploadResult());
        // Success empties the picked path and the typed name; a refused upload leaves them, as
        // refusedUploadKeepsTheFile() checks.
        QVERIFY(c->selectedFilePath().isEmpty());
        QVERIFY(c->sinavAdiController().isEmpty());
        // The controller reloads the list on its own after an upload, and the new exam appears
        // there under the trimmed name.
        QVERIFY(QTest::qWaitFor([&] { return ids(c->sinavlar(), "sinav_adi").contains("Kasım TYT"); }, 3000));
    }

    // Refused before anything is sent; the picked file stays for a retry.
    void refusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing picked") << "" << "Lütfen bir PDF dosyası seçin";
        QTest::newRow("scanned pages only")
            << fixture(QStringLiteral("taranmis-sonuc.pdf"))
            << "PDF dosyasından metin çıkarılamadı. Lütfen geçerli bir PDF seçin.";
        QTest::newRow("not a PDF") << fixture(QStringLiteral("bozuk-dosya.pdf")) << "geçerli bir PDF değil";
        // "large" here and "long" below are no paths; refusals() builds those two files in the
        // temporary folder before picking them.
        QTest::newRow("too large") << "large" << "çok büyük";
        QTest::newRow("too many pages") << "long" << "en fazla 500 sayfa";
    }
    void refusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        auto c = settled();
        if (file == u"large") {
            file = tmp.filePath(QStringLiteral("buyuk.pdf"));
            QFile big(file);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // The header makes the file look like a PDF, which leaves its size, one byte above the
            // limit, as the reason for refusing it. resize() extends the file without the test
            // having to write the content.
            big.write("%PDF-1.4\n");
            big.resize(UploadCheck::kMaxBytes + 1);
        } else if (file == u"long") {
            file = tmp.filePath(QStringLiteral("uzun.pdf"));
            QPdfWriter w(file);
            // Declared after the writer and inside this block, so the painter ends before the
            // writer is destroyed and the file is complete when it is picked.
            QPainter p(&w);
            // With a limit of 500, i runs from 0 to 500 and draws 501 pages. newPage() is left out
            // after the last one, where it would add an empty page.
            for (int i = 0; i <= PdfMetin::kEnFazlaSayfa; ++i) {
                p.drawText(100, 100, QStringLiteral("x"));
                if (i < PdfMetin::kEnFazlaSayfa)
                    w.newPage();
            }
        }
        // The first data row skips the picker and starts the upload with nothing chosen.
        if (!file.isEmpty())
            pick(*c, file);
        f.run(c->uploadPdf());
        waitUpload(*c);
        QVERIFY(sentBy("POST").isEmpty());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QVERIFY2(f.notifier->last().message.contains(reason), qPrintable(f.notifier->last().message));
        // The path is empty in the one case where none was picked; in the others it survives the
        // refusal.
        QCOMPARE(c->selectedFilePath().isEmpty(), file.isEmpty());
        QVERIFY(c->uploadStatus().isEmpty());
    }

    void uploadTexts_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("text");
        // Missing counts read as 0, and a missing puan_turu leaves nothing after the dash.
        QTest::newRow("counts missing") << "{}" << "0 öğrenci sonucu yüklendi (0 yeni öğrenci) — ";
        // One count above zero is enough for the second line, which then gives both, here 2 and 0.
        QTest::newRow("branches only")
            << R"({"toplam_ogrenci":30,"yeni_ogrenci":4,"puan_turu":"SAY","sube_olusturulan":2,"sinif_olusturulan":0})"
            << "30 öğrenci sonucu yüklendi (4 yeni öğrenci) — SAY\n2 şube, 0 sınıf oluşturuldu";
        // The "2" is a text and not taken as a count, so no second line follows.
        QTest::newRow("text counts are no count")
            << R"({"toplam_ogrenci":3,"yeni_ogrenci":0,"sube_olusturulan":"2"})"
            << "3 öğrenci sonucu yüklendi (0 yeni öğrenci) — ";
    }
    void uploadTexts()
    {
        QFETCH(QString, data);
        QFETCH(QString, text);
        QCOMPARE(DenemeSinavTabani::yuklemeMetni(json::parse(data)), text);
    }

    void refusedUploadKeepsTheFile()
    {
        auto c = settled();
        // The queued reply takes the place of the scenario's answer to the upload.
        f.service->enqueue(kPath, FakeService::json({{"success", false}, {"message", "PDF formatı tanınmadı"}}, 422));
        pick(*c, fixture(QStringLiteral("tyt-genel-deneme-3.pdf")));
        f.run(c->uploadPdf());
        waitUpload(*c);
        QCOMPARE(f.notifier->last().message, QStringLiteral("PDF formatı tanınmadı"));
        QCOMPARE(c->selectedFileName(), QStringLiteral("tyt-genel-deneme-3.pdf"));
        // No name was typed, so picking filled the field from the file name without .pdf.
        QCOMPARE(c->sinavAdiController(), QStringLiteral("tyt-genel-deneme-3"));
        QVERIFY(!c->uploadResult());
    }

    // Order, search and statistics over one set of rows.
    void sortSearchStatistics_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("order");
        // The scores of ids 1 to 4 are 300, 450.5, the text "500" and 350. The text reads as 0,
        // which gives 2, 4, 1, 3 from the top and the reverse from the bottom.
        QTest::newRow("score, highest first") << "puan" << false << "" << QStringList{"2", "4", "1", "3"};
        QTest::newRow("score as text counts as 0") << "puan" << true << "" << QStringList{"3", "1", "4", "2"};
        // Names are compared in lower case: ahmet, ali, zehra, çiğdem. Without that Zehra would
        // come before ali, as capitals have the smaller code units. The ç (U+00E7) lies behind z
        // (U+007A).
        QTest::newRow("names by code unit: ç after z")
            << "ad_soyad" << true << "" << QStringList{"4", "2", "1", "3"};
        QTest::newRow("search: İ matches i") << "puan" << false << "İNCE" << QStringList{"1"};
        QTest::newRow("search: the class too") << "puan" << true << "11" << QStringList{"3", "1"};
        // Row 2 has 12-a and row 4 has 12-A; both are found, so the case of the branch does not
        // matter.
        QTest::newRow("upper-case branch") << "puan" << false << "12-A" << QStringList{"2", "4"};
    }
    // Sorting runs before the search, so the expected order also shows that ara() keeps the order
    // it is given. istatistik() gets the unsorted and unfiltered rows, hence the same figures
    // whatever the data row.
    void sortSearchStatistics()
    {
        QFETCH(QString, key);
        QFETCH(bool, ascending);
        QFETCH(QString, query);
        QFETCH(QStringList, order);
        const QList<Json> r = rows(R"([
            {"id":1,"ad_soyad":"Zehra İnce","sinif":"11","sube":"11-b","puan":300,"toplam_net":60},
            {"id":2,"ad_soyad":"ali Yurt","sinif":"12","sube":"12-a","puan":450.5,"toplam_net":90},
            {"id":3,"ad_soyad":"Çiğdem Er","sinif":"11","sube":"11-c","puan":"500","toplam_net":"80"},
            {"id":4,"ad_soyad":"Ahmet Işık","sinif":"12","sube":"12-A","puan":350,"toplam_net":70}])");
        const auto sorted = DenemeSinavTabani::sirala(r, key, ascending);
        QCOMPARE(ids(DenemeSinavTabani::ara(sorted, query)), order);
        const Json s = DenemeSinavTabani::istatistik(r);
        QCOMPARE(json::intAt(s, "ogrenci_sayisi"), 4);
        // 1100.5 / 4 is 275.125: the row whose score is a text adds 0 to the sum but still counts
        // in the divisor.
        QCOMPARE(json::doubleAt(s, "ort_puan"), (300 + 450.5 + 0 + 350) / 4.0);
        QCOMPARE(json::doubleAt(s, "min_puan"), 0.0);
        QCOMPARE(json::doubleAt(s, "max_net"), 90.0);
        // The sorted scores are 0, 300, 350 and 450.5, so the result is (300 + 350) / 2.
        QCOMPARE(json::doubleAt(s, "medyan_puan"), 325.0); // mean of the middle two
    }

    void statisticsEdges()
    {
        // No rows give an empty object and not zeros, so a caller can tell this from an exam whose
        // scores are 0.
        QVERIFY(DenemeSinavTabani::istatistik({}) == Json::object());
        const Json one = DenemeSinavTabani::istatistik(rows(R"([{"puan":250,"toplam_net":40}])"));
        QCOMPARE(json::doubleAt(one, "medyan_puan"), 250.0);
        QCOMPARE(json::doubleAt(one, "min_net"), 40.0);
        // A key without a label of its own comes back unchanged.
        QCOMPARE(DenemeSinavTabani::getSortLabel("turkce_net"), QStringLiteral("turkce_net"));
    }

    // A new key starts descending, names too; the same key flips.
    void sortCriteriaChanges()
    {
        auto c = settled();
        QVERIFY(f.run(c->loadSonuclar(2)));
        c->changeSortCriteria(QStringLiteral("ad_soyad"));
        QVERIFY(!c->sortAscending());
        // The name at the top in descending order; after the flip to ascending the same name has
        // to be last.
        const QString first = json::stringAt(c->sonuclar().front(), "ad_soyad");
        c->changeSortCriteria(QStringLiteral("ad_soyad"));
        QVERIFY(c->sortAscending());
        QVERIFY(json::stringAt(c->sonuclar().back(), "ad_soyad") == first);
        // Writing the property directly reorders the rows as well, without changeSortCriteria().
        c->sortAscending = false;
        QCOMPARE(json::stringAt(c->sonuclar().front(), "ad_soyad"), first);
    }

    // Only the newest results reply fills the exam and its rows, whichever
    // of two replies comes back first.
    void newestResultsWin_data()
    {
        QTest::addColumn<bool>("newerFirst");
        QTest::newRow("older reply last") << true;
        QTest::newRow("newer reply last") << false;
    }
    void newestResultsWin()
    {
        QFETCH(bool, newerFirst);
        auto c = settled();
        // This handler still takes its answers from the scenario but holds result replies under
        // "sinav1" or "sinav2". List replies pass at once, as their action is another.
        f.service->respond(kPath, [this](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            if (r.queryValue(QStringLiteral("action")) == QLatin1String("sonuclar"))
                reply.heldAs = QStringLiteral("sinav") + r.queryValue(QStringLiteral("sinav_id"));
            return reply;
        });
        // Both requests start before either reply is released; the later call, for exam 2, is the
        // one that counts.
        QCoro::Task<bool> older = c->loadSonuclar(1);
        QCoro::Task<bool> newer = c->loadSonuclar(2);
        // Waits until both replies are held, so that the order of the releases alone decides which
        // comes first.
        QTRY_COMPARE(f.service->heldCount(QStringLiteral("sinav1"))
                         + f.service->heldCount(QStringLiteral("sinav2")),
                     2);
        if (newerFirst) {
            f.service->release(QStringLiteral("sinav2"));
            QVERIFY(f.run(std::move(newer)));
            f.service->release(QStringLiteral("sinav1"));
            QVERIFY(!f.run(std::move(older)));
        } else {
            f.service->release(QStringLiteral("sinav1"));
            // The older call returns false even when its reply arrives first, since a newer one
            // has already been started.
            QVERIFY(!f.run(std::move(older)));
            f.service->release(QStringLiteral("sinav2"));
            QVERIFY(f.run(std::move(newer)));
        }
        // Puts the plain answers back, so a later results request is not held with nobody to
        // release it.
        f.service->respond(kPath, [this](const FakeService::Request &r) { return scenario->answer(r); });
        QCOMPARE(json::intAt(*c->selectedSinav(), "id"), 2);
        QCOMPARE(c->sonuclar().size(), 8);
        QVERIFY(!c->yukleniyor());
    }

    void listReloadWhileResultsHeldBack()
    {
        auto c = settled();
        // Asks the scenario itself for the answer to this request, so that the same content can be
        // sent with a delay.
        FakeService::Request q;
        q.method = "GET";
        q.path = QStringLiteral("/nuvela/api/sinav/deneme_sinavlari.php");
        q.query = {{"action", "sonuclar"}, {"sinav_id", "1"}, {"kurum_id", "1"}};
        auto held = scenario->answer(q);
        held.delay = std::chrono::milliseconds(400);
        f.service->enqueue(kPath, held);
        QCoro::Task<bool> results = c->loadSonuclar(1);
        // Gives the results request time to go out and take the queued reply; otherwise the list
        // load could take it.
        QTest::qWait(20);
        f.run(c->loadSinavlar());
        QCOMPARE(c->sinavlar().size(), 4);
        // yukleniyor() covers both loads, so the list ending first must not clear it.
        QVERIFY(c->yukleniyor()); // the results are still asked
        QVERIFY(f.run(std::move(results)));
        QCOMPARE(c->sonuclar().size(), 24);
        QVERIFY(!c->yukleniyor());
    }

    // A "sinav" that is not an object, or rows that are no list: a failed read.
    void wrongShapeKeepsWhatIsShown_data()
    {
        QTest::addColumn<QString>("reply");
        // The replies go wrong in turn: a text for sinav beside a proper list, an object where the
        // rows belong, and a body that is no JSON despite its content type.
        QTest::newRow("sinav a text") << R"({"success":true,"sinav":"1","data":[]})";
        QTest::newRow("data an object") << R"({"success":true,"sinav":{"id":2},"data":{}})";
        QTest::newRow("html") << "<html>";
    }
    void wrongShapeKeepsWhatIsShown()
    {
        QFETCH(QString, reply);
        auto c = settled();
        QVERIFY(f.run(c->loadSonuclar(1)));
        FakeService::Reply r;
        r.body = reply.toUtf8();
        r.headers = {{"Content-Type", "application/json"}};
        f.service->enqueue(kPath, r);
        // The call returns false and exam 1 keeps its 24 rows, so a reply must be found good
        // before it replaces what is shown.
        QVERIFY(!f.run(c->loadSonuclar(2)));
        QCOMPARE(json::intAt(*c->selectedSinav(), "id"), 1);
        QCOMPARE(c->sonuclar().size(), 24);
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
    }

    void deleteAsksThenEmptiesTheResults()
    {
        auto c = settled();
        QVERIFY(f.run(c->loadSonuclar(1)));
        // The no is prepared before the question is asked; the 50 ms below give a request that
        // must not come the time to show itself.
        f.notifier->setNextAnswer(false);
        c->sinavSil(2);
        QTest::qWait(50);
        QVERIFY(sentBy("POST").isEmpty());
        QCOMPARE(f.notifier->asked().front().title, QStringLiteral("Sınavı Sil"));
        QCOMPARE(f.notifier->asked().front().message,
                 QStringLiteral("Bu sınav ve tüm sonuçları silinecek. Emin misiniz?"));
        QCOMPARE(f.notifier->asked().front().action, UserNotifier::Action::destructive);
        // sinaviSil() is the delete itself, awaited here for its result.
        QVERIFY(f.run(c->sinaviSil(2))); // another exam than the one shown
        // Exam 1 is shown and exam 2 deleted, yet the results are emptied all the same.
        QVERIFY(c->sonuclar().isEmpty());
        QVERIFY(!c->selectedSinav());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Silindi"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("Sınav ve sonuçları silindi"));
        QVERIFY(QTest::qWaitFor([&] { return c->sinavlar().size() == 3; }, 3000));
    }

    void failedFirstLoadThenReload()
    {
        // The failure has to be queued before bul(), because the first load starts with the
        // controller. settled() is no use here, as it waits for a filled list.
        f.service->enqueue(kPath, FakeService::json({{"success", false}, {"message", "Sunucu hatası"}}));
        auto c = KurumDenemeSinavController::bul();
        QVERIFY(QTest::qWaitFor([&] { return !c->hata().isEmpty(); }, 3000));
        // With no list to show, the message stays in hata(). The second failure below, with 4
        // exams loaded, keeps them and goes to a notification.
        QCOMPARE(c->hata(), QStringLiteral("Sunucu hatası"));
        f.run(c->loadSinavlar());
        QVERIFY(c->hata().isEmpty());
        QCOMPARE(c->sinavlar().size(), 4);
        f.notifier->clear();
        f.service->enqueue(kPath, FakeService::json({{"success", false}, {"message", "Sunucu hatası"}}));
        f.run(c->loadSinavlar());
        QCOMPARE(c->sinavlar().size(), 4);
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
    }

    void closedWhileResultsHeldBack()
    {
        auto c = settled();
        FakeService::Reply held = FakeService::json({{"success", true}, {"data", Json::array()}});
        held.delay = std::chrono::milliseconds(200);
        f.service->enqueue(kPath, held);
        QCoro::Task<bool> results = c->loadSonuclar(1);
        // The registration and then the test's own pointer are dropped while the reply is still up
        // to 200 ms away; the 300 ms wait lets it arrive with the controller closed.
        Di::instance().remove<KurumDenemeSinavController>();
        c.reset();
        QTest::qWait(300);
        // bul() is asked anew after the removal, and the late reply must have left nothing in what
        // it gives.
        auto next = settled();
        QVERIFY(next->sonuclar().isEmpty());
    }

    // Signing in as the second institution shows nothing of the first.
    void secondInstitutionSeesOnlyItsOwn()
    {
        auto c = settled();
        QVERIFY(f.run(c->loadSonuclar(1)));
        // A half-typed name belongs to the first institution too and has to go at logout.
        c->sinavAdiController = QStringLiteral("Yarım kalan");
        auto auth = f.controller();
        f.run(auth->logout());
        QVERIFY(c->sinavlar().isEmpty());
        QVERIFY(c->sonuclar().isEmpty());
        QVERIFY(!c->selectedSinav());
        QVERIFY(c->sinavAdiController().isEmpty());
        // The controller object is the same through the change; the sign-in alone makes it load
        // the second institution's list.
        f.signIn(*auth, 2);
        QVERIFY(QTest::qWaitFor([&] { return !c->sinavlar().isEmpty(); }, 3000));
        QCOMPARE(ids(c->sinavlar()), (QStringList{"11", "10"}));
        // Exam 1 is refused now, while exam 10, which resultsComeWithTheirExam() could not read as
        // institution 1, gives its 3 rows.
        QVERIFY(!f.run(c->loadSonuclar(1)));
        QVERIFY(f.run(c->loadSonuclar(10)));
        QCOMPARE(c->sonuclar().size(), 3);
    }

    // What a bad stored file says; nothing is kept and no viewer opens.
    void openFailures_data()
    {
        QTest::addColumn<QString>("file");
        // The number of file requests: 0 for a name turned down before asking, 1 where the
        // server's answer is the reason.
        QTest::addColumn<int>("gets");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << "" << 0 << "Bu sınavın PDF dosyası bulunamadı";
        QTest::newRow("404") << "yok.pdf" << 1 << "PDF dosyası açılamadı: PDF indirilemedi: 404";
        QTest::newRow("not a PDF") << "bozuk-dosya.pdf" << 1
                                   << "PDF dosyası açılamadı: Sunucudan gelen dosya PDF değil";
        // A name with a folder step, a backslash or a leading slash is handled like no file at
        // all, so the message is that of the first row.
        QTest::newRow("leaves the folder") << "../../kurum/kurum.php" << 0
                                           << "Bu sınavın PDF dosyası bulunamadı";
        QTest::newRow("backslash") << "..\\kurum.php" << 0 << "Bu sınavın PDF dosyası bulunamadı";
        QTest::newRow("absolute") << "/etc/passwd" << 0 << "Bu sınavın PDF dosyası bulunamadı";
    }
    void openFailures()
    {
        QFETCH(QString, file);
        QFETCH(int, gets);
        QFETCH(QString, message);
        auto c = settled();
        Json e = exam(3, "Bozuk", nullptr);
        if (!file.isEmpty())
            e["pdf_dosya"] = file.toStdString();
        f.run(c->openPdf(e));
        QCOMPARE(fileGets().size(), gets);
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message, message);
        QVERIFY(c->sonAcilanPdf().isEmpty());
        QVERIFY(!c->yukleniyor());
        // getPdfUrl() may give no address for a name that was turned down, and then there is no
        // copy path to look for.
        if (const auto url = c->getPdfUrl(e))
            QVERIFY(!QFileInfo::exists(DenemeSinavTabani::yerelKopya(*url)));
    }

    // The second opening in the run shows the copy without asking again.
    void openTwiceFetchesOnce()
    {
        auto c = settled();
        const Json e = exam(1, "TYT Genel Deneme 3", "tyt-genel-deneme-3.pdf");
        QStringList progress;
        // The subscriber for the progress texts. Declared after the progress list, it is destroyed
        // before the list that the lambda writes to.
        QObject watch;
        c->pdfIlerlemesi.subscribe(&watch, [&] { progress << c->pdfIlerlemesi(); });
        f.run(c->openPdf(e));
        QCOMPARE(fileGets().size(), 1);
        // how far it came while it arrived, nothing once it is in
        QVERIFY(progress.contains(QStringLiteral("PDF indiriliyor… %100")));
        QVERIFY(c->pdfIlerlemesi().isEmpty());
        const QString copy = c->sonAcilanPdf();
        QVERIFY(QFileInfo::exists(copy));
        // named from the address, inside the temporary folder
        QVERIFY(copy.startsWith(QDir(Paths::temp()).absolutePath()));
        QVERIFY(!copy.contains(QStringLiteral("tyt-genel")));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        f.run(c->openPdf(e));
        QCOMPARE(fileGets().size(), 1);
        QCOMPARE(c->sonAcilanPdf(), copy);
    }

    // A server that never answers ends in "Hata" after the time-out.
    void stalledServerFails()
    {
        auto c = settled();
        // Set before the fetch starts and far below the 60000 ms that cleanup() restores, so the
        // test ends quickly.
        DenemeSinavTabani::setPdfZamanAsimi(std::chrono::milliseconds(300));
        // The body begins like a PDF, so what fails here is the wait and not the content.
        FakeService::Reply held{200, {{"Content-Type", "application/pdf"}}, "%PDF-1.4\n"};
        held.heldAs = QStringLiteral("pdf");
        f.service->enqueue(QStringLiteral("/nuvela/api/uploads/denemeler/ayt-sayisal-deneme-2.pdf"), held);
        const Json e = exam(2, "AYT", "ayt-sayisal-deneme-2.pdf");
        f.run(c->openPdf(e));
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("PDF dosyası açılamadı: Sunucu zamanında yanıt vermedi"));
        QVERIFY(!QFileInfo::exists(DenemeSinavTabani::yerelKopya(*c->getPdfUrl(e))));
        QVERIFY(!c->yukleniyor());
        // Lets the held reply go at the end, after the checks, so that it does not stay behind in
        // the service.
        f.service->release(QStringLiteral("pdf"));
    }

    // Two saves of one exam: the second adds "_(1)"; nothing is replaced.
    void downloadTwiceAddsACounter()
    {
        removeDownloads(QStringLiteral("TYT_Genel_Deneme_3_1"));
        auto c = settled();
        const Json e = exam(1, "TYT Genel Deneme 3", "tyt-genel-deneme-3.pdf");
        f.run(c->downloadPdf(e));
        f.run(c->downloadPdf(e));
        const QString folder = Paths::downloads();
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/TYT_Genel_Deneme_3_1.pdf")));
        // The base is the name with underscores for blanks, followed by the id 1; the counter goes
        // before the extension.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/TYT_Genel_Deneme_3_1_(1).pdf")));
        QCOMPARE(f.notifier->last().title, QStringLiteral("PDF İndirildi ✅"));
        QCOMPARE(f.notifier->last().duration, std::chrono::milliseconds(4000));
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("Dosya kaydedildi: TYT_Genel_Deneme_3_1_(1).pdf\n📁 ") + folder);
        removeDownloads(QStringLiteral("TYT_Genel_Deneme_3_1"));
    }

    void failedDownloadWritesNothing()
    {
        removeDownloads(QStringLiteral("Bozuk_5"));
        auto c = settled();
        f.run(c->downloadPdf(exam(5, "Bozuk", "bozuk-dosya.pdf")));
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("PDF indirilemedi: Sunucudan gelen dosya PDF değil"));
        // The prefix was cleared at the start, so a file found here would come from this download.
        QVERIFY(QDir(Paths::downloads()).entryList({QStringLiteral("Bozuk_5*")}).isEmpty());
    }

    // Readable file names, never a path.
    void downloadNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        // Turkish letters become plain ones, blanks become underscores, and dots and slashes are
        // dropped: "../TYT/Deneme 1.2" turns into TYTDeneme_12. The exam's id 7 follows after an
        // underscore.
        QTest::newRow("Turkish letters") << "Çankaya İlçe Şubat Öğrenci" << "Cankaya_Ilce_Subat_Ogrenci_7.pdf";
        QTest::newRow("slashes and dots") << "../TYT/Deneme 1.2" << "TYTDeneme_12_7.pdf";
        QTest::newRow("case and dash kept") << "AYT-Sayısal 2" << "AYT-Sayisal_2_7.pdf";
        QTest::newRow("no name") << "" << "deneme_sinavi_7.pdf";
        // Nothing is left of "../.." once its signs are dropped, so the default name is used, as
        // for a missing one.
        QTest::newRow("only signs") << "../.." << "deneme_sinavi_7.pdf";
    }
    void downloadNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        auto c = settled();
        Json e{{"id", 7}};
        // An empty name leaves the key out, so that data row tests a missing sinav_adi.
        if (!name.isEmpty())
            e["sinav_adi"] = name.toStdString();
        QCOMPARE(c->indirmeAdi(e), file);
    }

    // The controller closed while the fetch is held back opens nothing.
    void closedWhileFetchHeldBack()
    {
        auto c = settled();
        FakeService::Reply held{200, {{"Content-Type", "application/pdf"}}, "%PDF-1.4\n"};
        held.heldAs = QStringLiteral("kapali");
        f.service->enqueue(QStringLiteral("/nuvela/api/uploads/denemeler/ayt-sayisal-deneme-2.pdf"), held);
        QCoro::Task<> opening = c->openPdf(exam(2, "AYT", "ayt-sayisal-deneme-2.pdf"));
        QVERIFY(QTest::qWaitFor([&] { return !fileGets().isEmpty(); }, 3000));
        // The test still holds c, so removing the registration does not destroy the controller.
        // close() is called by hand, before the reply is released.
        Di::instance().remove<KurumDenemeSinavController>();
        c->close();
        f.service->release(QStringLiteral("kapali"));
        QTest::qWait(200);
        QVERIFY(c->sonAcilanPdf().isEmpty());
        c.reset();
    }

    // Signed out while the stored PDF is held back: no viewer, no copy, no file.
    void signedOutWhileFetchHeldBack_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("open") << false;
        QTest::newRow("download") << true;
    }
    void signedOutWhileFetchHeldBack()
    {
        QFETCH(bool, download);
        removeDownloads(QStringLiteral("AYT_2"));
        auto c = settled();
        FakeService::Reply held{200, {{"Content-Type", "application/pdf"}}, "%PDF-1.4\n"};
        held.heldAs = QStringLiteral("cikis");
        f.service->enqueue(QStringLiteral("/nuvela/api/uploads/denemeler/ayt-sayisal-deneme-2.pdf"), held);
        const Json e = exam(2, "AYT", "ayt-sayisal-deneme-2.pdf");
        // Starting either task sends the request, and the test goes on while the reply is held.
        QCoro::Task<> step = download ? c->downloadPdf(e) : c->openPdf(e);
        // The logout has to fall between request and reply, so the test first waits until the
        // reply is held.
        QVERIFY(QTest::qWaitFor([&] { return f.service->heldCount(QStringLiteral("cikis")) == 1; }, 3000));
        f.run(f.controller()->logout());
        // Drops what the logout itself may have shown, so a notification found below would come
        // from the late reply.
        f.notifier->clear();
        f.service->release(QStringLiteral("cikis"));
        QTest::qWait(200);
        QVERIFY(c->sonAcilanPdf().isEmpty());
        QVERIFY(!QFileInfo::exists(DenemeSinavTabani::yerelKopya(*c->getPdfUrl(e))));
        QVERIFY(QDir(Paths::downloads()).entryList({QStringLiteral("AYT_2*")}).isEmpty());
        QVERIFY(f.notifier->snackbars().isEmpty());
    }
};

NUVELA_REGISTER_TEST(KurumDenemeSinavControllerTest);
#include "kurum_deneme_sinav_controller_test.moc"
