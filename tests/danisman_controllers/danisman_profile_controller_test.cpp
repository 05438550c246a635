#include "danisman_auth_fixture.h"
#include "support/recording_platform.h"
#include "support/test_main.h"

#include "modules/ortak/controllers/danisman_profile_controller.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
const QString kDanisman = QStringLiteral("danisman/danismanlar.php");
const QString kUzmanlik = QStringLiteral("danisman/danisman_uzmanlik.php");
const QString kBelge = QStringLiteral("danisman/danisman_belge_yukle.php");

// These values fill the form and return in the tests: city and birth date appear unchanged in the
// saved body, the one language is switched off there, and the coordinates are there to be removed.
DanismanModel me()
{
    DanismanModel m;
    m.id = 9;
    m.adSoyad = QStringLiteral("Elif Yıldırım");
    m.email = QStringLiteral("elif@ornek.com");
    m.sehir = QStringLiteral("Ankara");
    m.dogumTarihi = QStringLiteral("1990-05-17");
    m.diller = {QStringLiteral("Türkçe")};
    m.enlem = 39.9;
    m.boylam = 32.8;
    return m;
}
} // namespace

class DanismanProfileControllerTest : public QObject
{
    Q_OBJECT
    DanismanAuthFixture f;
    // The directory is shared by the test functions and deleted with the test object. Two tests
    // write "buyuk.pdf", which works because opening with WriteOnly empties an existing file.
    QTemporaryDir dir;

    std::shared_ptr<DanismanProfileController> started(bool signedIn = true)
    {
        auto auth = f.controller();
        // Without a sign-in the controller is still created, for the test of what happens when
        // there is no counsellor.
        if (signedIn)
            auth->currentUser = me();
        auto c = DanismanProfileController::bul();
        f.waitUntil([&] { return !c->isLoading() && !c->isLoadingUzmanliklar(); });
        // Handles events that the finished loads may have left in the queue, so that they run
        // before the record is cleared and not in the middle of the test.
        QCoreApplication::processEvents();
        f.service->clear();
        return c;
    }

    QList<FakeService::Request> gets(const QString &path) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests())
            if (r.path.endsWith(path) && r.method == "GET")
                out.append(r);
        return out;
    }

    // The file is closed and flushed when the QFile goes out of scope on return, so the caller
    // gets a path whose content is complete.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }

    static QByteArray png()
    {
        // A real image is encoded because the controller looks at the content: a .png file holding
        // plain text is refused in a test below.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpAuth();
        // Sends the reverse geocoding requests to the fake service as well. It comes after
        // setUpAuth because the address is read from the running service.
        qputenv("NUVELA_TERS_GEOKODLAMA_BASE_URL", f.service->baseUrl().toUtf8());
    }
    void cleanup()
    {
        // The variable belongs to the whole process, so it is removed again before other tests can
        // see an address that is no longer served.
        qunsetenv("NUVELA_TERS_GEOKODLAMA_BASE_URL");
        f.tearDownAuth();
    }

    void startsWithTheFormDirectoryAndAreas()
    {
        // The second row is malformed on purpose: its id is a text, its name is a number and its
        // state is missing. The row is kept, with id 0 and an empty name.
        f.service->script(kUzmanlik,
                          f.data(Json::array({Json{{"id", 1},
                                                   {"uzmanlik_adi", "Aile Danışmanlığı"},
                                                   {"onay_durumu", "onaylandi"}},
                                              Json{{"id", "2"}, {"uzmanlik_adi", 5}}})));
        f.controller()->currentUser = me();
        auto c = DanismanProfileController::bul();
        QVERIFY(f.waitUntil([&] { return c->uzmanliklar->size() == 2; }));
        QCOMPARE(c->adSoyadController(), QStringLiteral("Elif Yıldırım"));
        QCOMPARE(c->dogumTarihi(), std::optional<QDate>(QDate(1990, 5, 17)));
        QCOMPARE(c->uzmanliklar->at(1).id, 0); // a numeric text is not an id
        QCOMPARE(c->uzmanliklar->at(1).uzmanlikAdi, QString());
        QCOMPARE(c->onayliUzmanliklar().size(), 1);
        // The row without a state counts as pending, not as approved.
        QCOMPARE(c->bekleyenUzmanliklar().size(), 1);
        // An area the counsellor already has is not offered again.
        QVERIFY(!c->eklenebilirUzmanliklar().contains(QStringLiteral("Aile Danışmanlığı")));
        QCOMPARE(c->eklenebilirUzmanliklar().size(), 152);
        const auto directory = gets(kDanisman);
        QVERIFY(!directory.isEmpty());
        QCOMPARE(directory.first().rawQuery, QStringLiteral("sayfa=1&limit=100"));
    }

    void directorySearchQueries()
    {
        auto c = started();
        f.run(c->searchDanismanlar(QStringLiteral("ay şe")));
        // The space is sent as %20 and "ş" as its two UTF-8 bytes, %C5%9F.
        QCOMPARE(gets(kDanisman).last().rawQuery,
                 QStringLiteral("sayfa=1&limit=100&arama=ay%20%C5%9Fe"));
        // Choosing a filter keeps the search text and adds no parameter for the filter, so the
        // query is the same as before.
        f.run(c->selectFilter(QStringLiteral("Psikoloji")));
        QCOMPARE(gets(kDanisman).last().rawQuery,
                 QStringLiteral("sayfa=1&limit=100&arama=ay%20%C5%9Fe"));
        f.run(c->searchDanismanlar(QString()));
        QCOMPARE(gets(kDanisman).last().rawQuery, QStringLiteral("sayfa=1&limit=100"));
    }

    void aLateDirectoryReplyNeverOverwritesANewerOne()
    {
        auto c = started();
        f.service->respond(kDanisman, [](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("arama")) == u"a") {
                FakeService::Reply slow = DanismanAuthFixture::data(Json::array({Json{{"id", 1}}}));
                slow.delay = std::chrono::milliseconds(300);
                return slow;
            }
            return DanismanAuthFixture::data(Json::array({Json{{"id", 2}}, Json{{"id", 3}}}));
        });
        // Both searches start without waiting. The answer for "a" has one row and comes 300 ms
        // later, the answer for "ay" has two rows and comes at once, so the size tells which one
        // is shown.
        c->searchDanismanlar(QStringLiteral("a"));
        c->searchDanismanlar(QStringLiteral("ay"));
        QVERIFY(f.waitUntil([&] { return c->danismanlar->size() == 2; }));
        // Outlasts the 300 ms delay; only after it does the check prove that the older reply was
        // dropped.
        QTest::qWait(400);
        QCOMPARE(c->danismanlar->first().id, 2);
        // A reply without data keeps the list.
        f.service->respond(kDanisman, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}});
        });
        f.run(c->searchDanismanlar(QStringLiteral("ay")));
        QCOMPARE(c->danismanlar->size(), 2);
    }

    // The map loads everyone while a directory search is on its way: the
    // search's reply still arrives, and the list under the search box stays
    // the search's result whichever reply comes last.
    void anUnfilteredLoadNeverReplacesAPendingSearch()
    {
        auto c = started();
        f.service->respond(kDanisman, [](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("arama")) == u"ay") {
                FakeService::Reply slow = DanismanAuthFixture::data(Json::array({Json{{"id", 2}}}));
                slow.delay = std::chrono::milliseconds(200);
                return slow;
            }
            return DanismanAuthFixture::data(
                Json::array({Json{{"id", 1}}, Json{{"id", 2}}, Json{{"id", 3}}}));
        });
        // The order is the point: the search is sent first and the unfiltered load second, so a
        // rule that lets the latest request win would show three rows here.
        c->searchDanismanlar(QStringLiteral("ay"));
        c->fetchDanismanlar();
        // Of the two replies only the search's has one row, so this size shows that it was used
        // although a newer request had been sent.
        QVERIFY(f.waitUntil([&] { return c->danismanlar->size() == 1; }));
        QTest::qWait(100);
        QCOMPARE(c->danismanlar->first().id, 2);
        QVERIFY(!c->isLoading());
        // Emptying the box brings everyone back.
        f.run(c->searchDanismanlar(QString()));
        QCOMPARE(c->danismanlar->size(), 3);
    }

    // Elements that are no objects are no counsellors: skipped and counted.
    void directoryElementsThatAreNoObjectsAreSkipped()
    {
        auto c = started();
        f.service->script(kDanisman,
                          DanismanAuthFixture::data(
                              Json::array({3, "x", nullptr, Json{{"id", 5}}, Json::array()})));
        f.run(c->fetchDanismanlar());
        // Of the five elements 3, "x", null, an object and an empty array only the object is kept.
        // An array is not an object either, so the number of skipped elements is 4.
        QCOMPARE(c->danismanlar->size(), 1);
        QCOMPARE(c->danismanlar->first().id, 5);
        const auto skipped = f.logged(QStringLiteral("Nesne olmayan liste öğeleri atlandı"));
        // One log entry covers the whole list and carries the number, instead of one entry for
        // each element.
        QCOMPARE(skipped.size(), 1);
        QCOMPARE(json::intAt(*skipped.first().context, "adet"), 4);
    }

    void saveSendsTheFormThenRefreshes()
    {
        auto c = started();
        c->adSoyadController = QStringLiteral("  Elif Y. ");
        // The two toggles work in opposite directions: English is not in the list and gets added,
        // Turkish is in it and gets removed, which leaves ["İngilizce"] in the body.
        c->toggleDil(QStringLiteral("İngilizce"));
        c->toggleDil(QStringLiteral("Türkçe"));
        // With the position removed, the body has no coordinates at all, neither null nor 0.
        c->clearKonum();
        f.service->respond(kDanisman, [](const FakeService::Request &r) {
            // The answer to the reading requests carries the new name, so the check on the current
            // user shows that saving also refreshes the signed-in counsellor.
            if (r.method == "GET")
                return DanismanAuthFixture::data(Json{{"id", 9}, {"ad_soyad", "Elif Y."}});
            return FakeService::json(Json{{"success", true}});
        });
        f.run(c->saveProfile());
        const auto put = *std::find_if(f.service->requests().cbegin(),
                                       f.service->requests().cend(),
                                       [](const auto &r) { return r.method == "PUT"; });
        // The exact text fixes the order of the fields, the trimmed name, and what an untouched
        // form sends: empty texts, and "belirtilmemis" for the gender.
        QCOMPARE(json::dump(put.json),
                 QByteArray(R"({"id":9,"ad_soyad":"Elif Y.","iban":"","hakkinda":"",)"
                            R"("egitim_bilgileri":"","web_sitesi":"","calisma_saatleri":"",)"
                            R"("cinsiyet":"belirtilmemis","diller":["İngilizce"],"sehir":"Ankara",)"
                            R"("ilce":"","dogum_tarihi":"1990-05-17"})"));
        QCOMPARE(f.actions(kDanisman, QStringLiteral("check_documents")).size(), 1);
        QCOMPARE(gets(kDanisman).size(), 2);
        QCOMPARE(f.controller()->currentUser()->adSoyad, QStringLiteral("Elif Y."));
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Başarılı ✅|Profil bilgileriniz güncellendi"));
    }

    void nothingWithoutACounsellor()
    {
        auto c = started(false);
        QVERIFY(!DanismanAuthController::bul()->currentUser());
        f.run(c->saveProfile());
        f.run(c->sendEmailCode());
        QCOMPARE(f.service->requests().size(), 0);
        // With nobody signed in, the calls end silently: no request, and no message to the user
        // either.
        QVERIFY(f.notifier->snackbars().isEmpty());
    }

    void uploadsCarryTheFieldsAndProgress()
    {
        // Has to exist before the controller asks for a file; setNextOpen then decides what the
        // user "picks".
        RecordingFileDialogs dialogs;
        auto c = started();
        f.service->script(
            kBelge, FakeService::json(Json{{"success", true}, {"belgeler_tamamlandi", true}}));
        dialogs.setNextOpen({file(QStringLiteral("diploma.pdf"), "%PDF-1.4 test")});
        f.run(c->pickAndUploadDocument(QStringLiteral("mezuniyet_belgesi")));
        const auto upload = *std::find_if(f.service->requests().cbegin(),
                                          f.service->requests().cend(),
                                          [](const auto &r) { return r.path.endsWith(kBelge); });
        QCOMPARE(upload.part("danisman_id")->body, QByteArray("9"));
        QCOMPARE(upload.part("upload_type")->body, QByteArray("mezuniyet_belgesi"));
        QCOMPARE(upload.part("file")->fileName, QStringLiteral("diploma.pdf"));
        // The progress stays at 1 after the upload, so isUploading and not the progress value
        // tells that it has ended.
        QCOMPARE(c->uploadProgress(), 1.0);
        QVERIFY(!c->isUploading());
        const auto snacks = f.notifier->snackbars();
        // Two messages come in a fixed order: first the one for this document, then the one saying
        // that all documents are complete.
        QCOMPARE(snacks.at(snacks.size() - 2).message,
                 QStringLiteral("Mezuniyet belgesi yüklendi"));
        QCOMPARE(snacks.last().title, QStringLiteral("Belgeler Tamam 🎉"));

        // 1 is not true: one snackbar only.
        f.notifier->clear();
        // Only the JSON value true announces complete documents. A number, even 1, leaves it at
        // the message for the upload itself.
        f.service->script(kBelge,
                          FakeService::json(Json{{"success", true}, {"belgeler_tamamlandi", 1}}));
        dialogs.setNextOpen({file(QStringLiteral("foto.png"), png())});
        f.run(c->pickProfilePhoto());
        QCOMPARE(f.notifier->snackbars().size(), 1);
        QCOMPARE(f.notifier->last().message, QStringLiteral("Profil fotoğrafı yüklendi"));
        QCOMPARE(dialogs.openRequests().last().title, QStringLiteral("Profil Fotoğrafı Seçin"));

        // A body of several megabytes reports its progress on the way.
        QList<double> seen;
        c->uploadProgress.subscribe(this, [&] { seen.append(c->uploadProgress()); });
        // 6 << 20 is 6 MiB, under the 10 MB limit but large enough for the body to leave in
        // several steps. A tiny file could go from 0 straight to 1.
        dialogs.setNextOpen(
            {file(QStringLiteral("buyuk.pdf"), QByteArray("%PDF") + QByteArray(6 << 20, 'x'))});
        f.run(c->pickAndUploadDocument(QStringLiteral("adli_sicil")));
        // At least one value strictly between 0 and 1 must have been seen; how many there are
        // depends on how the body is split, so that is not checked.
        QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [](double v) { return v > 0 && v < 1; }));
        QCOMPARE(seen.last(), 1.0);
    }

    void badFilesAreRefusedBeforeSending_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The file has a correct PDF start and is 4 + 10,485,760 bytes long, just 4 bytes above 10
        // MiB, so only the size check can refuse it.
        QTest::newRow("too large")
            << "buyuk.pdf" << QByteArray("%PDF") + QByteArray(10 * 1024 * 1024, 'x')
            << "Dosya çok büyük. PDF veya resim formatında yükleyebilirsiniz (max 10MB)";
        QTest::newRow("not an image") << "foto.png" << QByteArray("bu bir resim değil")
                                      << "Seçilen dosya okunamadı: geçerli bir resim seçin";
        // The content decides and not the name: a .pdf file that begins like HTML is refused.
        QTest::newRow("not a pdf")
            << "belge.pdf" << QByteArray("<html>") << "Seçilen dosya geçerli bir PDF değil";
    }
    void badFilesAreRefusedBeforeSending()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        RecordingFileDialogs dialogs;
        auto c = started();
        dialogs.setNextOpen({file(name, bytes)});
        f.run(c->pickAndUploadDocument(QStringLiteral("adli_sicil")));
        // All three files are stopped on the device, before a request to the upload path.
        QCOMPARE(f.service->count(kBelge), 0);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|") + message);
        QVERIFY(!c->isUploading());
    }

    void addingAnAreaAsksForTheCertificate()
    {
        RecordingFileDialogs dialogs;
        auto c = started();
        f.run(c->addUzmanlik(QStringLiteral("   ")));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Uzmanlık alanı adı boş olamaz"));
        // No file has been set for the dialog, which acts like a user who closes it. That is
        // reported as "İptal", a cancellation, and not as an error.
        f.run(c->addUzmanlik(QStringLiteral("Oyun Terapisi")));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("İptal|Sertifika dosyası seçilmedi"));
        dialogs.setNextOpen({file(QStringLiteral("sertifika.png"), png())});
        // The spaces around the name are not sent. The certificate goes in the same request as the
        // name, so an area cannot be added without one.
        f.run(c->addUzmanlik(QStringLiteral(" Kendi Alanım ")));
        const auto up = *std::find_if(f.service->requests().cbegin(),
                                      f.service->requests().cend(),
                                      [](const auto &r) { return r.method == "POST"; });
        QCOMPARE(up.part("uzmanlik_adi")->body, QByteArray("Kendi Alanım"));
        QCOMPARE(up.part("sertifika")->fileName, QStringLiteral("sertifika.png"));
        QCOMPARE(f.notifier->last().duration, std::chrono::milliseconds(4000));
    }

    void emailCodeChecks()
    {
        auto c = started();
        QSignalSpy dialog(c.get(), &DanismanProfileController::emailDialogRequested);
        c->emailController = QStringLiteral("adres");
        f.run(c->sendEmailCode());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Geçerli bir e-posta adresi girin"));
        // The address check is a loose one: "adres" fails, while " a@b " passes once its spaces
        // are cut, even without a dot in the domain.
        c->emailController = QStringLiteral(" a@b ");
        f.run(c->sendEmailCode());
        QCOMPARE(f.actions(kDanisman, QStringLiteral("send_email_code")).size(), 1);
        QCOMPARE(c->emailCountdown(), 300);
        QCOMPARE(dialog.count(), 1);
        // Tells the controller that the dialog is on screen, so sending the code again must not
        // ask for a second one.
        c->isEmailDialogOpen = true;
        f.run(c->sendEmailCode());
        QCOMPARE(dialog.count(), 1); // the open dialog stays the only one
        // The text is six characters long but has only five digits. It is refused, so the length
        // is measured after the space is cut.
        c->emailCodeController = QStringLiteral(" 12345");
        f.run(c->verifyEmailCode());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|6 haneli doğrulama kodunu girin"));
    }

    // The point's province and district come from the geocoder; of two
    // points chosen quickly, only the newer one's names are used.
    void reverseGeocodingFillsProvinceAndDistrict()
    {
        auto c = started();
        // The queued replies are used in the order of the requests, so the first point gets this
        // slow one. The second names its places under other keys, "state" and "town", which must
        // work as well as "province" and "county".
        FakeService::Reply slow = FakeService::json(
            Json{{"address", Json{{"province", "Eski"}, {"county", "Eski İlçe"}}}});
        slow.delay = std::chrono::milliseconds(300);
        f.service->enqueue(QStringLiteral("/reverse"), slow);
        f.service->enqueue(
            QStringLiteral("/reverse"),
            FakeService::json(Json{{"address", Json{{"state", "İzmir"}, {"town", "Bornova"}}}}));
        c->setKonum(38.1, 27.1);
        c->setKonum(38.4623, 27.21);
        QVERIFY(f.waitUntil([&] { return c->sehir() == u"İzmir"; }));
        // Waits past the 300 ms of the first reply, so the names of the older point have had their
        // chance to overwrite the newer ones.
        QTest::qWait(400);
        QCOMPARE(c->sehirController(), QStringLiteral("İzmir"));
        QCOMPARE(c->ilce(), QStringLiteral("Bornova"));
        const auto last = f.service->requests().last();
        QCOMPARE(last.header("User-Agent"), QByteArray("NuvelaApp/1.0"));
        // The coordinates go out with a decimal point and without filled-up zeros, 27.21 and not
        // 27.210000.
        QCOMPARE(last.rawQuery,
                 QStringLiteral("format=json&lat=38.4623&lon=27.21&accept-language=tr"));

        FakeService::Reply busy;
        // Status 429 means too many requests. A failed lookup leaves the province and district as
        // they were, although the point itself has moved.
        busy.status = 429;
        f.service->enqueue(QStringLiteral("/reverse"), busy);
        c->setKonum(1, 2);
        QTest::qWait(100);
        QCOMPARE(c->sehir(), QStringLiteral("İzmir"));
        // Removing the point clears the coordinates only; the names stay, since they are also
        // ordinary form fields.
        c->clearKonum();
        QCOMPARE(c->enlem(), std::nullopt);
        QCOMPARE(c->sehirController(), QStringLiteral("İzmir"));

        // A reply still on its way when the point is removed fills nothing.
        FakeService::Reply late = FakeService::json(
            Json{{"address", Json{{"province", "Kaldırılan"}, {"county", "Nokta"}}}});
        late.delay = std::chrono::milliseconds(200);
        f.service->enqueue(QStringLiteral("/reverse"), late);
        // The point is set and removed at once, so its lookup is still 200 ms from its answer.
        // Removing must make that answer count as outdated, just as a newer point does.
        c->setKonum(39.9, 32.8);
        c->clearKonum();
        // 350 ms is longer than the 200 ms delay, so the unchanged names below show that the reply
        // was ignored and not merely late.
        QTest::qWait(350);
        QCOMPARE(c->sehirController(), QStringLiteral("İzmir"));
        QCOMPARE(c->ilce(), QStringLiteral("Bornova"));
    }

    void devicePositionAndItsFailures()
    {
        RecordingGeolocation geo;
        auto c = started();
        geo.setNextFix(41.0082, 28.9784);
        f.run(c->getCurrentLocation());
        // Polls the flag as well, since work belonging to the position may go on after the call
        // has returned.
        QVERIFY(f.waitUntil([&] { return !c->isGettingLocation(); }));
        QCOMPARE(c->enlem(), std::optional<double>(41.0082));
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Konum Alındı ✅|GPS konumunuz başarıyla belirlendi"));

        // Neither coordinate is given, only the kind of failure, which the controller turns into
        // its own message for the user.
        geo.setNext({std::nullopt, std::nullopt, Geolocation::Failure::timeout, {}});
        f.run(c->getCurrentLocation());
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hata|Konum alınamadı: Konum belirleme zaman aşımına uğradı"));
        f.run(c->getCurrentLocation()); // nothing scripted: the machine has no position source
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hata|Konum servisleri kapalı. Lütfen konum servislerini açın."));
        // Both failures leave the earlier position in place, so a failed attempt costs the user
        // nothing already entered, and the flag is free for another try.
        QCOMPARE(c->enlem(), std::optional<double>(41.0082));
        QVERIFY(!c->isGettingLocation());
    }
};

NUVELA_REGISTER_TEST(DanismanProfileControllerTest);
#include "danisman_profile_controller_test.moc"
