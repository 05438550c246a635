/*
 * Runs KurumDetayController against a fake service and checks the requests it sends, the snackbars
 * it raises, and what it leaves in its lists and in the cache. Before each test, init() signs in
 * with id 7 and installs two responders: one picks a reply by action name from m_replies, the
 * other returns the change marker. A test then calls controller(), which waits for the first load
 * and wipes the recorded traffic, so later counts cover just the test's own steps. Replies are
 * looked up when a request arrives, so a test can change m_replies after the controller has
 * loaded.
 */
#include "kurum_fixture.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_detay_controller.h"
#include "modules/kurum/controllers/profil_onbellegi.h"
#include "services/cache_service.h"
#include "services/upload_check.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

// Qt Test calls init() and cleanup() around each test function and around each row of a
// data-driven one, so replies changed in one row never reach the next. A slot ending in _data
// fills the table for the slot of the same name without the suffix.
class KurumDetayControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    static inline const QString kOzellik = QStringLiteral("kurum/kurum/kurum_ozellikler.php");
    // Reply by action name. An action with no entry gets a plain success answer, so a test adds an
    // entry just when the reply's content or a refusal matters.
    QHash<QString, FakeService::Reply> m_replies;
    // Sent as max_updated_at on every marker request. It stays the same through a test, so a list
    // that is fetched again was reloaded for another reason than a moved marker.
    QString m_marker = QStringLiteral("2025-01-01 08:00:00");

    static Json feature(const char *kod, const char *tip, const char *deger, int aktif, const char *kategori = "Akademik")
    {
        return Json{{"ozellik_kodu", kod}, {"ozellik_adi", kod}, {"kategori", kategori},
                    {"veri_tipi", tip}, {"deger", deger}, {"aktif", aktif}};
    }
    // The order matters to the tests. wifi comes first, which makes Teknoloji the first category,
    // and otopark joins that group from the last place. saveAllSendsTheTypedText also reads
    // yabanci_dil at index 1 and kulupler at index 2.
    static Json features()
    {
        return Json::array({feature("wifi", "boolean", "1", 1, "Teknoloji"), feature("yabanci_dil", "select", "İngilizce", 1),
                            feature("kulupler", "text", "Robotik", 0), feature("otopark", "boolean", "0", 0, "Teknoloji")});
    }
    static Json photos()
    {
        return Json::array({Json{{"id", 1}, {"foto_tipi", "kapak"}}, Json{{"id", 2}, {"foto_tipi", "galeri"}}});
    }
    QList<FakeService::Request> sent(const char *action) const { return f.actions(kOzellik, QString::fromLatin1(action)); }

    // Returns a controller whose two lists are loaded, with no requests or snackbars on record.
    // Both lists must be non-empty for the wait to end early, so a test that needs empty replies
    // sets them after this call.
    std::shared_ptr<KurumDetayController> controller()
    {
        auto c = f.settled<KurumDetayController>();
        if (!QTest::qWaitFor([&] { return !c->ozellikler().isEmpty() && !c->fotograflar().isEmpty(); }, 3000))
            qWarning("the lists did not load");
        // Pending work has to end before the clearing below. A late request would otherwise be
        // recorded afterwards and upset counts such as the zero expected in
        // uploadRefusedBeforeSending.
        f.finishLeftoverWork();
        f.service->clear();
        f.notifier->clear();
        return c;
    }

    // Writes a small PNG into dir and appends pad zero bytes after the image data. The file is
    // therefore larger than pad by the size of the PNG itself.
    QString image(QTemporaryDir &dir, const char *name, qint64 pad = 0)
    {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString path = dir.filePath(QString::fromLatin1(name));
        img.save(path, "PNG");
        if (pad > 0) {
            QFile file(path);
            file.open(QIODevice::Append);
            file.write(QByteArray(pad, '\0'));
        }
        return path;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpSignedIn(7);
        m_replies = {{QStringLiteral("ozellikler"), f.data(features())},
                     {QStringLiteral("fotograflar"), f.data(photos())}};
        // The action is read from the query first and from the JSON body second, which lets one
        // responder serve both reads and writes. A request that names it in neither place is
        // looked up under the empty key.
        f.service->respond(kOzellik, [this](const FakeService::Request &r) {
            const QString action = r.queryValue(QStringLiteral("action")).isEmpty() ? json::stringAt(r.json, "action")
                                                                                    : r.queryValue(QStringLiteral("action"));
            return m_replies.value(action, FakeService::json(Json{{"success", true}, {"message", "Tamam"}}));
        });
        f.service->respond(KurumFixture::kUsers, [this](const FakeService::Request &) {
            return f.data(Json{{"max_updated_at", m_marker.toStdString()}});
        });
    }
    void cleanup() { f.tearDownKurum(); }

    void loadsGroupFeaturesByCategoryInFirstOrder()
    {
        auto c = controller();
        QCOMPARE(c->ozellikler().size(), 4);
        QCOMPARE(c->kategoriOzellikleri().size(), 2);
        QCOMPARE(c->kategoriOzellikleri().at(0).first, QStringLiteral("Teknoloji"));
        QCOMPARE(c->kategoriOzellikleri().at(0).second.size(), 2);
        QCOMPARE(c->fotograflar().size(), 2);
        QVERIFY(!c->ozellikYukleniyor());
        // Loading also stores the list in the cache, under a key made from the list kind and the
        // id, here 7.
        QVERIFY(CacheService::getString(ProfilOnbellegi::anahtar(ProfilOnbellegi::Liste::ozellikler, 7)));
    }

    void detailBodyInTheServiceOrder()
    {
        auto c = controller();
        c->kisaAciklamaCtrl = QStringLiteral("  Kısa  ");
        c->tanitimYazisiCtrl = QStringLiteral("Uzun tanıtım");
        c->sloganCtrl = QString();
        c->kurulusYiliCtrl = QStringLiteral(" 2005 ");
        c->ogrenciKapasitesiCtrl = QStringLiteral("400");
        c->sinifSayisiCtrl = QString();
        c->egitimKadroSayisiCtrl = QStringLiteral("0");
        c->mezunSayisiCtrl = QStringLiteral("1200");
        // The year is passed in, so the upper limit for kurulus_yili does not depend on the day
        // the test runs.
        const KurumDetayController::DetayGovdesi d = c->detayGovdesi(2025);
        QStringList keys;
        // The expected order is not alphabetical, so the comparison holds only while Json keeps
        // keys in insertion order. The blank sinif_sayisi is left out, whereas the blank slogan is
        // still sent as a text.
        for (auto it = d.govde.begin(); it != d.govde.end(); ++it)
            keys << QString::fromStdString(it.key());
        QCOMPARE(keys, QStringList({"kurum_id", "kisa_aciklama", "tanitim_yazisi", "hakkinda", "slogan", "web_sitesi",
                                    "instagram", "facebook", "twitter", "youtube", "linkedin", "whatsapp",
                                    "egitim_dili", "akreditasyon", "kurulus_yili", "ogrenci_kapasitesi",
                                    "egitim_kadro_sayisi", "mezun_sayisi"}));
        QCOMPARE(json::intAt(d.govde, "kurum_id"), 7);
        QCOMPARE(json::stringAt(d.govde, "kisa_aciklama"), QStringLiteral("Kısa"));
        // hakkinda has no editor value set here; it repeats the text of tanitim_yazisi.
        QCOMPARE(json::stringAt(d.govde, "hakkinda"), QStringLiteral("Uzun tanıtım"));
        QVERIFY(d.govde["kurulus_yili"].is_number_integer());
        QCOMPARE(json::intAt(d.govde, "kurulus_yili"), 2005);
        QVERIFY(d.disarida.isEmpty());
    }

    // The year and the counts: sent when they read, named when typed and refused.
    void numberRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isSent");
        QTest::addColumn<QString>("named");
        QTest::newRow("year 1800") << "kurulus_yili" << "1800" << false << "Kuruluş Yılı";
        QTest::newRow("year 1801") << "kurulus_yili" << "1801" << true << "";
        QTest::newRow("this year") << "kurulus_yili" << "2025" << true << "";
        QTest::newRow("next year") << "kurulus_yili" << "2026" << false << "Kuruluş Yılı";
        QTest::newRow("year with a letter") << "kurulus_yili" << "20a5" << false << "Kuruluş Yılı";
        QTest::newRow("empty year") << "kurulus_yili" << "" << false << "";
        QTest::newRow("negative capacity") << "ogrenci_kapasitesi" << "-5" << false << "Öğrenci Kapasitesi";
        QTest::newRow("zero classes") << "sinif_sayisi" << "0" << true << "";
        QTest::newRow("staff in words") << "egitim_kadro_sayisi" << "on iki" << false << "Eğitim Kadrosu";
        QTest::newRow("empty graduates") << "mezun_sayisi" << "  " << false << "";
    }
    void numberRules()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, isSent);
        QFETCH(QString, named);
        auto c = controller();
        // All five number fields are blanked first, so disarida can name nothing but the field
        // under test.
        for (const char *k : {"kurulus_yili", "ogrenci_kapasitesi", "sinif_sayisi", "egitim_kadro_sayisi", "mezun_sayisi"})
            *c->editor(QString::fromLatin1(k)) = QString();
        *c->editor(key) = text;
        const KurumDetayController::DetayGovdesi d = c->detayGovdesi(2025);
        QCOMPARE(d.govde.contains(key.toStdString()), isSent);
        QCOMPARE(d.disarida, named.isEmpty() ? QStringList() : QStringList{named});
        QCOMPARE(json::stringAt(d.govde, "egitim_dili"), c->egitimDiliCtrl()); // the rest still goes
    }

    void saveReplacesTheRecordAndNamesWhatWasLeftOut()
    {
        auto c = controller();
        m_replies.insert(QStringLiteral("detay_guncelle"),
                         f.data(Json{{"id", 7}, {"kurum_adi", "Bilgi Koleji"}, {"slogan", "Yeni slogan"}}));
        c->sloganCtrl = QStringLiteral("Yeni slogan");
        // A refused number does not stop the save. -3 is dropped from the body, the rest is sent,
        // and a second snackbar names the field after the success message.
        c->ogrenciKapasitesiCtrl = QStringLiteral("-3");
        QVERIFY(f.run(c->detayBilgileriKaydet()));
        QCOMPARE(sent("detay_guncelle").size(), 1);
        QVERIFY(!sent("detay_guncelle").first().json.contains("ogrenci_kapasitesi"));
        // The current record takes its slogan from the service's reply.
        QCOMPARE(f.controller()->currentKurum()->slogan, QStringLiteral("Yeni slogan"));
        QVERIFY(!c->kaydediliyor());
        const auto &bars = f.notifier->snackbars();
        QCOMPARE(bars.size(), 2);
        QCOMPARE(bars.at(0).title + u'|' + bars.at(0).message, QStringLiteral("Başarılı ✅|Kurum bilgileri güncellendi"));
        QCOMPARE(bars.at(1).title, QStringLiteral("Uyarı"));
        QVERIFY(bars.at(1).message.contains(QStringLiteral("Öğrenci Kapasitesi")));
        QCOMPARE(c->sloganCtrl(), QStringLiteral("Yeni slogan")); // kept as typed
    }

    void refusedSaveKeepsTheTexts()
    {
        auto c = controller();
        m_replies.insert(QStringLiteral("detay_guncelle"),
                         FakeService::json(Json{{"success", false}, {"message", "Kayıt kilitli"}}));
        c->sloganCtrl = QStringLiteral("Taslak");
        // On refusal the task yields false, the service's own message is shown under Hata, and the
        // draft stays in the editor for another try.
        QVERIFY(!f.run(c->detayBilgileriKaydet()));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Kayıt kilitli"));
        QCOMPARE(c->sloganCtrl(), QStringLiteral("Taslak"));
        QVERIFY(!c->kaydediliyor());
    }

    // What one feature's change sends.
    void featureUpdate_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("value"); // "-": none given
        QTest::addColumn<int>("sends");
        QTest::addColumn<QString>("sentValue");
        // For a boolean feature the value follows the switch: wifi is stored as 1 and goes out as
        // 0 when turned off. The other types keep their stored value unless a new one is given.
        QTest::newRow("yes/no switched off") << "wifi" << false << "-" << 1 << "0";
        QTest::newRow("yes/no switched on") << "otopark" << true << "-" << 1 << "1";
        QTest::newRow("option switch keeps its value") << "yabanci_dil" << false << "-" << 1 << "İngilizce";
        QTest::newRow("text switch keeps its value") << "kulupler" << true << "-" << 1 << "Robotik";
        QTest::newRow("an option chosen") << "yabanci_dil" << true << "Almanca" << 1 << "Almanca";
        QTest::newRow("a text submitted") << "kulupler" << true << "Satranç" << 1 << "Satranç";
        QTest::newRow("unknown code") << "havuz" << true << "-" << 0 << "";
    }
    void featureUpdate()
    {
        QFETCH(QString, code);
        QFETCH(bool, on);
        QFETCH(QString, value);
        QFETCH(int, sends);
        QFETCH(QString, sentValue);
        auto c = controller();
        // The dash stands for no value and becomes nullopt, which keeps "no value given" apart
        // from any real text.
        const bool ok = f.run(c->ozellikGuncelle(code, on, value == u"-" ? std::nullopt : std::optional<QString>(value)));
        QCOMPARE(ok, sends == 1);
        QCOMPARE(sent("ozellik_guncelle").size(), sends);
        // An unknown code ends before any request is made, and the user is told nothing.
        if (sends == 0) {
            QVERIFY(f.notifier->snackbars().isEmpty());
            return;
        }
        const Json body = sent("ozellik_guncelle").first().json;
        QCOMPARE(json::stringAt(body, "ozellik_kodu"), code);
        QCOMPARE(json::stringAt(body, "deger"), sentValue);
        QCOMPARE(json::boolAt(body, "aktif"), on);
        QCOMPARE(json::intAt(body, "kurum_id"), 7);
        QCOMPARE(sent("ozellikler").size(), 1); // reloaded, though the marker stood
        QVERIFY(f.notifier->snackbars().isEmpty());
    }

    void saveAllSendsTheTypedText()
    {
        auto c = controller();
        // yazilanlar holds texts typed but not yet saved, by feature code. They are kept apart
        // from the loaded list, which is why a reload does not lose them.
        c->yazilanlar.update([](QHash<QString, QString> &h) { h.insert(QStringLiteral("kulupler"), QStringLiteral("Satranç")); });
        // Another row's switch reloads the list; the typed text stays.
        QVERIFY(f.run(c->ozellikGuncelle(QStringLiteral("wifi"), false)));
        QCOMPARE(c->yazilanlar().value(QStringLiteral("kulupler")), QStringLiteral("Satranç"));
        f.service->clear();
        QVERIFY(f.run(c->ozelliklerTopluKaydet()));
        const Json list = json::member(sent("toplu_ozellik_guncelle").first().json, "ozellikler");
        // All four features are sent, including the two that are inactive. Rows with no typed text
        // carry their loaded value.
        QCOMPARE(list.size(), size_t(4));
        QCOMPARE(json::stringAt(list[2], "ozellik_kodu"), QStringLiteral("kulupler"));
        QCOMPARE(json::stringAt(list[2], "deger"), QStringLiteral("Satranç"));
        QCOMPARE(json::stringAt(list[1], "deger"), QStringLiteral("İngilizce"));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|Özellikler kaydedildi"));
        // The typed texts are dropped once the save succeeds, so the loaded values count again.
        QVERIFY(c->yazilanlar().isEmpty());
        QVERIFY(!c->kaydediliyor());
    }

    void uploadRefusedBeforeSending_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("over 5 MB") << "big" << "Dosya çok büyük (max 5MB)";
        QTest::newRow("not an image") << "text" << "Seçilen dosya okunamadı: geçerli bir resim seçin";
        QTest::newRow("missing") << "none" << "Seçilen dosya okunamadı";
    }
    void uploadRefusedBeforeSending()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        auto c = controller();
        QTemporaryDir dir;
        // No file is created at this path, which makes it the missing case unless a branch below
        // replaces it.
        QString path = dir.filePath(QStringLiteral("yok.png"));
        // Padding by exactly the limit puts the file over it by the length of the PNG, whatever
        // that length is.
        if (kind == u"big")
            path = image(dir, "buyuk.png", KurumDetayController::kFotoEnFazla);
        else if (kind == u"text") {
            // The name ends in .png but the content is HTML, so the refusal has to come from
            // reading the file and not from its extension.
            path = dir.filePath(QStringLiteral("not.png"));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("<html>not an image</html>");
        }
        QVERIFY(!f.run(c->fotografYukle(path, QStringLiteral("galeri"))));
        QCOMPARE(f.service->count(kOzellik), 0);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Uyarı|") + message);
        QVERIFY(!c->fotoYukleniyor());
    }

    void uploadSendsItsFields()
    {
        auto c = controller();
        QTemporaryDir dir;
        const QString path = image(dir, "logo.png");
        // The upload carries its fields as form parts, where the responder does not look for an
        // action, so its reply is stored under the empty key.
        m_replies.insert(QString(), f.data(Json{{"id", 3}}));
        QVERIFY(f.run(c->fotografYukle(path, QStringLiteral("logo"))));
        FakeService::Request up;
        // The record is read again after an upload, so other requests may be on the list. The one
        // with parts is the upload.
        for (const auto &r : f.service->requests()) {
            if (!r.parts.isEmpty())
                up = r;
        }
        QCOMPARE(QString::fromUtf8(up.part("kurum_id")->body), QStringLiteral("7"));
        QCOMPARE(QString::fromUtf8(up.part("foto_tipi")->body), QStringLiteral("logo"));
        // Title and description are sent as empty parts; they are not left out.
        QVERIFY(up.part("baslik") && up.part("baslik")->body.isEmpty());
        QVERIFY(up.part("aciklama") && up.part("aciklama")->body.isEmpty());
        QCOMPARE(up.part("file")->fileName, QStringLiteral("logo.png"));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|Fotoğraf yüklendi"));
        QVERIFY(f.waitUntil([&] { return f.service->count(KurumFixture::kPath) > 0; })); // the record read again
        QVERIFY(!c->fotoYukleniyor());
    }

    void refusedPhotoChangeSaysHata_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("delete") << "foto_sil";
        QTest::newRow("cover") << "foto_kapak_ayarla";
    }
    void refusedPhotoChangeSaysHata()
    {
        QFETCH(QString, action);
        auto c = controller();
        m_replies.insert(action, FakeService::json(Json{{"success", false}, {"message", "Fotoğraf bulunamadı"}}));
        const bool ok = action == u"foto_sil" ? f.run(c->fotografSil(2)) : f.run(c->kapakFotoAyarla(2));
        QVERIFY(!ok);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Fotoğraf bulunamadı"));
        // A refused change leaves the local list at both photos.
        QCOMPARE(c->fotograflar().size(), 2);
    }

    void deletedPhotoLeavesTheCopy()
    {
        auto c = controller();
        QVERIFY(f.run(c->fotografSil(2)));
        QCOMPARE(c->fotograflar().size(), 1);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Silindi|Fotoğraf silindi"));
        const Json stored = json::parse(*CacheService::getString(ProfilOnbellegi::anahtar(ProfilOnbellegi::Liste::fotograflar, 7)));
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(json::intAt(stored[0], "id"), 1);
        // A later controller sees the copy without the photo while the marker stands.
        auto again = makeController<KurumDetayController>();
        // The fake service would still answer with two photos, so finding one shows that the list
        // came from the cache and not from a new request.
        f.run(again->loadFotograflar());
        QCOMPARE(again->fotograflar().size(), 1);
    }

    // Closed while the marker's reply is held back: the reply changes nothing.
    void closedWhileTheMarkerIsHeld()
    {
        {
            auto c = controller();
        }
        // The container still holds the controller after the block above drops its pointer, so
        // this finds it again.
        auto c = Di::instance().find<KurumDetayController>();
        QVERIFY(c);
        // Replaces the marker responder from init(). The new value differs from the earlier
        // marker, so a controller that acted on it would fetch the photos again.
        f.service->respond(KurumFixture::kUsers, [](const FakeService::Request &) {
            FakeService::Reply r = KurumFixture::data(Json{{"max_updated_at", "moved"}});
            r.heldAs = QStringLiteral("meta");
            return r;
        });
        QPointer<KurumDetayController> watch(c.get());
        // Started without waiting, because the load cannot finish while its marker reply is held.
        Guarded::start(c->loadFotograflar());
        QVERIFY(f.waitUntil([&] { return f.service->heldCount(QStringLiteral("meta")) == 1; }));
        // The order is the point of the test: close, drop the local pointer, empty the container,
        // and then release the reply, so that it arrives after the controller has been let go.
        c->close();
        c.reset();
        Di::instance().reset();
        f.service->release(QStringLiteral("meta"));
        f.finishLeftoverWork();
        QCOMPARE(int(f.actions(kOzellik, QStringLiteral("fotograflar")).size()), 0);
    }

    // Another institution signs in: nothing of the first is shown or stored.
    void anotherInstitutionStartsEmpty()
    {
        auto c = controller();
        c->sloganCtrl = QStringLiteral("Taslak");
        c->yazilanlar.update([](QHash<QString, QString> &h) { h.insert(QStringLiteral("kulupler"), QStringLiteral("x")); });
        // Both lists are emptied on the service before the switch, so a load for the new id cannot
        // bring back rows that look like the old ones.
        m_replies.insert(QStringLiteral("ozellikler"), f.data(Json::array()));
        m_replies.insert(QStringLiteral("fotograflar"), f.data(Json::array()));
        KurumModel other;
        other.id = 8;
        other.slogan = QStringLiteral("Bilimle");
        // Assigning the new record is what triggers the reset. The checks follow with no wait, so
        // the editors, typed texts and lists must change within the assignment itself.
        f.controller()->currentKurum = other;
        QCOMPARE(c->sloganCtrl(), QStringLiteral("Bilimle"));
        QVERIFY(c->yazilanlar().isEmpty());
        QVERIFY(c->ozellikler().isEmpty());
        QVERIFY(c->fotograflar().isEmpty());
        // The copy stored under id 7 is removed as well, not just hidden from id 8.
        QVERIFY(!CacheService::getString(ProfilOnbellegi::anahtar(ProfilOnbellegi::Liste::fotograflar, 7)));
        f.finishLeftoverWork();
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included after the class for
// its meta-object code to be built.
NUVELA_REGISTER_TEST(KurumDetayControllerTest);
#include "kurum_detay_controller_test.moc"
