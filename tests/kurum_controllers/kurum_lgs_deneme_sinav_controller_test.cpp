/*
 * Drives the controller through a fake service that answers from scenario files, and compares what
 * it sends, shows and keeps with fixed texts and counts. Each test starts from a fresh signed-in
 * fixture, takes the controller from settled() once the first list load is over and the logs are
 * cleared, and then acts on it. Requests are read back through sentBy() and notices through the
 * recording notifier, so both hold only what the test itself caused. Work that the controller
 * starts on its own is awaited with qWaitFor.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/recording_platform.h"
#include "support/scenario_service.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_lgs_deneme_sinav_controller.h"

// The LGS trial-exam controller against the scenario: its own service file
// and PDF folder, the upload's texts (the reader's format report, the
// server's failure, the reply's message), the delete's texts and one
// institution's exams only.
class KurumLgsDenemeSinavControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // Built in init() for every test and data row, and released in cleanup() only after the
    // fixture is torn down.
    std::unique_ptr<ScenarioService> scenario;
    std::unique_ptr<RecordingFileDialogs> dialogs;

    // Serves both as the suffix that sentBy() matches and as the key under which refusedUploads()
    // queues its reply.
    static inline const QString kPath = QStringLiteral("sinav/lgs_deneme_sinavlari.php");

    // NUVELA_SCENARIO_DIR has to be a string literal, because it is joined to "/uploads/" at
    // compile time.
    static QString fixture(const QString &folder, const QString &name)
    {
        return QStringLiteral(NUVELA_SCENARIO_DIR "/uploads/") + folder + u'/' + name;
    }

    // Call this before queuing replies or counting requests, since it empties both logs. A timeout
    // only warns: QVERIFY returns without a value and so can't be used in a function that returns
    // one.
    std::shared_ptr<KurumLgsDenemeSinavController> settled()
    {
        auto c = KurumLgsDenemeSinavController::bul();
        // Both conditions are needed: before the load has begun nothing is loading either, and
        // only a filled list shows that it has finished.
        if (!QTest::qWaitFor([&] { return !c->yukleniyor() && !c->sinavlar().isEmpty(); }, 3000))
            qWarning("the first load is still running");
        f.finishLeftoverWork();
        f.service->clear();
        f.notifier->clear();
        return c;
    }

    // Filtering by method keeps the list reloads, which are GETs, out of the counts of uploads and
    // deletes.
    QList<FakeService::Request> sentBy(const QByteArray &method) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests()) {
            if (r.path.endsWith(kPath) && r.method == method)
                out.append(r);
        }
        return out;
    }

    // Keeps the order of the rows, so comparing the result also checks the sorting.
    static QStringList ids(const QList<Json> &rows)
    {
        QStringList out;
        for (const Json &r : rows)
            out << json::stringAt(r, "id");
        return out;
    }

    // The dialog's answer must be set before pickPdfFile() asks for it. The outcome of the run is
    // ignored because refused uploads pass through here too. A failed QVERIFY leaves only this
    // helper, and the calling test carries on.
    void upload(KurumLgsDenemeSinavController &c, const QString &path)
    {
        dialogs->setNextOpen({path});
        c.pickPdfFile();
        f.run(c.uploadPdf());
        QVERIFY(QTest::qWaitFor([&] { return !c.isUploading(); }, 10000));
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
        f.tearDownKurum();
        dialogs.reset();
        scenario.reset();
    }

    // For a GET, "sent" is the raw query; for a POST it is the dumped JSON body. Both are compared
    // as whole text, so the order of the parameters counts as well.
    void requests_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("sent");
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
        if (op == u"listele")
            f.run(c->loadSinavlar());
        else if (op == u"sonuclar")
            QVERIFY(f.run(c->loadSonuclar(2)));
        else
            QVERIFY(f.run(c->sinaviSil(2)));
        // value(0) gives an empty request when nothing was sent, so the test fails on the
        // comparison instead of reading past the end.
        const auto r = sentBy(method.toLatin1()).value(0);
        QCOMPARE(method == u"GET" ? r.rawQuery : json::dumpString(r.json), sent);
    }

    void ownFolderAndTexts()
    {
        auto c = settled();
        const auto url = c->getPdfUrl(Json{{"pdf_dosya", "lgs-genel-deneme-2.pdf"}});
        QVERIFY(url);
        QVERIFY2(url->endsWith(QStringLiteral("/nuvela/api/uploads/lgs_denemeler/lgs-genel-deneme-2.pdf")),
                 qPrintable(*url));
        // An exam record without any fields falls back to this general title.
        QCOMPARE(c->baslik(Json::object()), QStringLiteral("LGS Deneme Sınavı"));
        QVERIFY(!c->ayar().indirme);
        QVERIFY(!c->ayar().gecmis);
        QVERIFY(!c->ayar().raporlar);
    }

    void resultsAndOnlyTheOwnInstitution()
    {
        auto c = settled();
        // The expected order is the list's own, not that of the ids.
        QCOMPARE(ids(c->sinavlar()), (QStringList{"3", "1", "2"}));
        QVERIFY(f.run(c->loadSonuclar(1)));
        QCOMPARE(c->sonuclar().size(), 5);
        QCOMPARE(json::stringAt(c->sonuclar().front(), "ad_soyad"), QStringLiteral("Defne Aksoy"));
        QVERIFY(!f.run(c->loadSonuclar(10))); // the other institution's
        // The same controller is kept across logout and the second sign-in: its list must empty at
        // once, then fill again without the test asking for a load.
        auto auth = f.controller();
        f.run(auth->logout());
        QVERIFY(c->sinavlar().isEmpty());
        f.signIn(*auth, 2);
        QVERIFY(QTest::qWaitFor([&] { return !c->sinavlar().isEmpty(); }, 3000));
        QCOMPARE(ids(c->sinavlar()), (QStringList{"10"}));
        QVERIFY(f.run(c->loadSonuclar(10)));
        QCOMPARE(c->sonuclar().size(), 3);
    }

    void uploadSucceeds()
    {
        auto c = settled();
        upload(*c, fixture(QStringLiteral("lgs_denemeler"), QStringLiteral("lgs-genel-deneme-2.pdf")));
        const auto posts = sentBy("POST");
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.front().part("pdf_file")->fileName, QStringLiteral("lgs-genel-deneme-2.pdf"));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Başarılı ✅"));
        QCOMPARE(f.notifier->last().duration, std::chrono::milliseconds(5000));
        // the counts only, whatever else the reply carries
        QCOMPARE(f.notifier->last().message, QStringLiteral("2 öğrenci sonucu yüklendi (1 yeni öğrenci)"));
        QVERIFY(c->uploadResult());
        QVERIFY(c->selectedFilePath().isEmpty());
        // The scenario starts with three exams for this institution; the fourth arrives through a
        // reload that the controller starts itself.
        QVERIFY(QTest::qWaitFor([&] { return c->sinavlar().size() == 4; }, 3000));
    }

    // The text is extracted before anything is sent, so a PDF without text ends in a notice and no
    // POST.
    void scannedPdfSendsNothing()
    {
        auto c = settled();
        upload(*c, fixture(QStringLiteral("denemeler"), QStringLiteral("taranmis-sonuc.pdf")));
        QVERIFY(sentBy("POST").isEmpty());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message, QStringLiteral("PDF dosyasından metin çıkarılamadı."));
    }

    // A refused upload's text, shown 8 s; the file and the name stay.
    void refusedUploads_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // A debug object wins over both the status and the message; %1 takes its sube_anchor, or
        // "yok" when that is absent.
        const QString format = QStringLiteral(
            "PDF formatı tanınamadı.\nAnchor: %1\nLütfen LGS sonuç raporu PDF'i yüklediğinizden emin olun.");
        // The other debug fields, such as the sample line "gizli satır", must not reach the user;
        // the exact comparison would catch them.
        QTest::newRow("debug")
            << R"({"success":false,"message":"x","data":{"debug":{"sube_anchor":"ŞUBE:","freq_top5":["a"],"ornek_satirlar":["gizli satır"]}}})"
            << 422 << format.arg(QStringLiteral("ŞUBE:"));
        QTest::newRow("debug without anchor")
            << R"({"success":false,"message":"x","data":{"debug":{}}})" << 422 << format.arg(QStringLiteral("yok"));
        QTest::newRow("debug with 500")
            << R"({"success":false,"message":"çöktü","data":{"debug":{"sube_anchor":"8-A"}}})" << 500
            << format.arg(QStringLiteral("8-A"));
        QTest::newRow("500 with a message") << R"({"success":false,"message":"Bellek yetmedi"})" << 500
                                            << "Sunucu hatası (500): Bellek yetmedi";
        // An empty message counts as a missing one, so this row and the next expect the same
        // general text.
        QTest::newRow("500 with an empty message")
            << R"({"success":false,"message":""})" << 500
            << "Sunucu hatası oluştu. PDF dosyası çok büyük olabilir veya sunucu geçici olarak yanıt vermiyor.";
        QTest::newRow("500 without a message")
            << R"({"success":false})" << 500
            << "Sunucu hatası oluştu. PDF dosyası çok büyük olabilir veya sunucu geçici olarak yanıt vermiyor.";
        // A debug value of another type is ignored, and the server's message is shown unchanged.
        QTest::newRow("debug that is no object") << R"({"success":false,"message":"Okunamadı","data":{"debug":"evet"}})"
                                                 << 422 << "Okunamadı";
        QTest::newRow("other") << R"({"success":false,"message":"Sınav zaten yüklü"})" << 409 << "Sınav zaten yüklü";
    }
    void refusedUploads()
    {
        QFETCH(QString, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        auto c = settled();
        // The reply is queued by path without a method, so the first list load must be over by now
        // or it could take this reply.
        f.service->enqueue(kPath, FakeService::json(json::parse(body), status));
        c->sinavAdiController = QStringLiteral("Aralık LGS");
        upload(*c, fixture(QStringLiteral("lgs_denemeler"), QStringLiteral("lgs-genel-deneme-2.pdf")));
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().message, message);
        QCOMPARE(f.notifier->last().duration, std::chrono::milliseconds(8000));
        QCOMPARE(c->selectedFileName(), QStringLiteral("lgs-genel-deneme-2.pdf"));
        QCOMPARE(c->sinavAdiController(), QStringLiteral("Aralık LGS"));
        QVERIFY(!c->uploadResult());
    }

    // The scenario's own refusal: the reader's report.
    void scenarioRefusal()
    {
        auto c = settled();
        upload(*c, fixture(QStringLiteral("denemeler"), QStringLiteral("ayt-sayisal-deneme-2.pdf")));
        // Only the start is compared, since the anchor in the rest comes from the scenario.
        QVERIFY2(f.notifier->last().message.startsWith(QStringLiteral("PDF formatı tanınamadı.")),
                 qPrintable(f.notifier->last().message));
    }

    void deleteTexts()
    {
        auto c = settled();
        // Loads the results of the exam to be deleted, so that the empty list checked below proves
        // the delete cleared them.
        QVERIFY(f.run(c->loadSonuclar(1)));
        // sinavSil() asks for confirmation, so the answer must be ready first; sinaviSil(), used
        // in requests(), is run without one.
        f.notifier->setNextAnswer(true);
        c->sinavSil(1);
        QVERIFY(QTest::qWaitFor([&] { return !sentBy("POST").isEmpty() && !c->yukleniyor(); }, 3000));
        QCOMPARE(f.notifier->asked().front().title, QStringLiteral("Sınavı Sil"));
        QCOMPARE(f.notifier->asked().front().message,
                 QStringLiteral("Bu LGS sınavı ve tüm sonuçları silinecek. Emin misiniz?"));
        QVERIFY(QTest::qWaitFor([&] { return f.notifier->last().title == u"Silindi"; }, 3000));
        QCOMPARE(f.notifier->last().message, QStringLiteral("LGS sınavı ve sonuçları silindi"));
        QVERIFY(c->sonuclar().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return c->sinavlar().size() == 2; }, 3000));
    }
};

// The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file.
NUVELA_REGISTER_TEST(KurumLgsDenemeSinavControllerTest);
#include "kurum_lgs_deneme_sinav_controller_test.moc"
