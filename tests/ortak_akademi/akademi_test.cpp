/*
 * Tests the academy's add form and its management page against a small server kept in memory. Each
 * test sets the fields of one Akademi object, which answers every request to the endpoint by its
 * action, and then drives the form's state or the page. Results are checked on both sides: what
 * the state, labels and notifier show, and which requests were sent. Since the server object is
 * shared with the responder, a test can change its answers halfway, for example to turn a failure
 * into a success.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"
#include "widgets/empty_state.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/views/akademi/akademi_icerik_ekle_state.h"
#include "modules/ortak/views/akademi/akademi_icerik_ekle_view.h"
#include "modules/ortak/views/akademi/akademi_icerik_listesi.h"
#include "modules/ortak/views/akademi/akademi_yonetim_view.h"
#include "services/akademi_cache_service.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/overlay/dialog_driver.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {
const QString kAkademi = QStringLiteral("akademi/akademi.php");

// Finds the action wherever the client put it: in a multipart part, then in the query, then in the
// JSON body. The last step gives an empty string when there is none, which Akademi answers with
// 404.
QString actionOf(const FakeService::Request &r)
{
    if (const FakeService::Part *part = r.part("action"))
        return QString::fromUtf8(part->body);
    const QString query = r.queryValue(QStringLiteral("action"));
    return query.isEmpty() ? json::stringAt(r.json, "action") : query;
}

Json seviye(qint64 id, const QString &ad, int sira)
{
    return Json{{"id", id}, {"ad", ad.toStdString()}, {"sira", sira}};
}

// Level and course are the same for every item, so a search for the course matches them all, while
// title and topic tell them apart.
Json icerik(
    qint64 id, const char *tip, const char *baslik, const char *konu, int izlenme, int sure = 0)
{
    return Json{{"id", id},
                {"tip", tip},
                {"baslik", baslik},
                {"seviye_ad", "TYT"},
                {"ders_ad", "Matematik"},
                {"konu_ad", konu},
                {"goruntulenme", izlenme},
                {"sure_saniye", sure}};
}

void saveAtWidths(QWidget *page, const QString &name)
{
    // The pictures cost time and prove nothing by themselves, so they are skipped unless the
    // variable names a target.
    if (qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty())
        return;
    for (int width : {500, 900, 1400})
        TestSupport::saveScreenshot(page, name, width, 800);
}

// A small academy: levels as the test sets them, one course and one topic
// under every level, and the writes recorded.
struct Akademi
{
    // Both the test's starting data and the server's memory: seviye_olustur appends to it, so the
    // next read includes the new levels.
    Json seviyeler = Json::array();
    bool seviyeOlusturBasarisiz = false;
    // The size is 3 × 1024 × 1024 = 3145728, deliberately unlike the few bytes the tests upload,
    // so a check can tell the server's figure from the local file's.
    Json yukleme
        = Json{{"success", true}, {"url", "https://cdn.example/a.pdf"}, {"dosya_boyutu", 3145728}};
    Json icerikler = Json::array();
    bool iceriklerBasarisiz = false;
    // Raised before use, so the first created level gets 101, clear of the small ids the tests
    // assign themselves.
    qint64 nextId = 100;

    // The reply depends on the action alone, so every level has the same course 31 and every
    // course the same topic 41.
    FakeService::Reply operator()(const FakeService::Request &r)
    {
        const QString a = actionOf(r);
        if (a == u"seviyeler")
            return FakeService::json({{"success", true}, {"seviyeler", seviyeler}});
        if (a == u"seviye_olustur") {
            // Fails before anything is stored, so the list of levels stays as it was.
            if (seviyeOlusturBasarisiz)
                return FakeService::json({{"success", false}}, 500);
            seviyeler.push_back(
                seviye(++nextId, json::stringAt(r.json, "ad"), int(json::intAt(r.json, "sira"))));
            return FakeService::json({{"success", true}, {"id", nextId}});
        }
        if (a == u"dersler")
            return FakeService::json(
                {{"success", true},
                 {"dersler", Json::array({Json{{"id", 31}, {"ad", "Matematik"}}})}});
        if (a == u"konular")
            return FakeService::json(
                {{"success", true}, {"konular", Json::array({Json{{"id", 41}, {"ad", "Türev"}}})}});
        if (a == u"icerik_dosya_yukle")
            return FakeService::json(yukleme);
        if (a == u"icerik_olustur")
            return FakeService::json({{"success", true}, {"id", 501}});
        // The failing case has to stand before the normal one for the same action, or it would
        // never be reached.
        if (a == u"yukleyen_icerikleri" && iceriklerBasarisiz)
            return FakeService::json({{"success", false}, {"message", "Sunucu hatası"}}, 500);
        if (a == u"yukleyen_icerikleri")
            return FakeService::json({{"success", true}, {"icerikler", icerikler}});
        if (a == u"icerik_sil")
            return FakeService::json({{"success", true}});
        // An action the academy does not know fails instead of passing unnoticed.
        return FakeService::json({{"success", false}}, 404);
    }
};
} // namespace

class AkademiTest : public QObject
{
    Q_OBJECT
    OrtakFixture f;
    // Shared with the responder's lambda, so changes made by a test reach the next reply and the
    // object lives as long as either holder.
    std::shared_ptr<Akademi> akademi;

    // Goes through the whole request log since set-up and keeps its order, which is why callers
    // may use first() and last().
    QList<FakeService::Request> istekler(const QString &action) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests()) {
            if (actionOf(r) == action)
                out.append(r);
        }
        return out;
    }
    // A form whose level, course and topic are chosen.
    void sec(AkademiIcerikEkleState &s)
    {
        // The order is fixed by the form: courses belong to a level and topics to a course, so
        // each choice needs the one before it. The first level of the sorted list is taken.
        f.run(s.seviyeleriYukle());
        f.run(s.seviyeSec(s.seviyeler().first().id));
        f.run(s.dersSec(31));
        s.konuSec(41);
        // A failed QVERIFY here leaves only this helper; the test is marked as failed but the
        // caller goes on.
        QVERIFY(s.konu());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Once for the whole class, as fonts and the animation switch are global.
        AppFonts::registerAll();
        UiAnimations::setEnabled(false);
    }
    void init()
    {
        f.setUpAll();
        AkademiCacheService::init();
        // A fresh academy for each test, so that created levels and failure flags do not carry
        // over.
        akademi = std::make_shared<Akademi>();
        f.service->respond(kAkademi,
                           [a = akademi](const FakeService::Request &r) { return (*a)(r); });
    }
    void cleanup() { f.tearDownAll(); }

    // Two of the 21 standard levels exist, so 19 are created, and the read list has 3 + 19 = 22
    // with our own one kept.
    void missingStandardLevelsAreCreated()
    {
        // Two standard ones already there (compared trimmed, lower-cased) and one of our own.
        akademi->seviyeler = Json::array(
            {seviye(1, "  tyt ", 14), seviye(2, "Ana Sınıfı", 1), seviye(3, "Hazırlık", 5)});
        AkademiIcerikEkleState s(AkademiTip::video, AkademiYukleyenRol::danisman, 7, "Elif", {});
        f.run(s.seviyeleriYukle());
        const auto created = istekler("seviye_olustur");
        QCOMPARE(created.size(), 19);
        // "Ana Sınıfı" with sira 1 is present, so creation starts at "1. Sınıf" with sira 2 and
        // ends at "Diğer" with 99.
        QCOMPARE(json::stringAt(created.first().json, "ad"), QStringLiteral("1. Sınıf"));
        QCOMPARE(json::intAt(created.first().json, "sira"), 2);
        QCOMPARE(json::stringAt(created.last().json, "ad"), QStringLiteral("Diğer"));
        QCOMPARE(json::intAt(created.last().json, "sira"), 99);
        // One read finds what is missing and a second fetches the list with the ids the server
        // gave.
        QCOMPARE(istekler("seviyeler").size(), 2);
        QCOMPARE(s.seviyeler().size(), 22);
        QCOMPARE(s.seviyeler().first().ad, QStringLiteral("Ana Sınıfı"));
        QCOMPARE(s.seviyeler().last().sira, 99);
        QVERIFY(!s.seviyelerYukleniyor());
    }

    void levelsAllPresentAreReadOnce()
    {
        // Gives every level a reversed sira: "Diğer" goes from 99 to 100 - 99 = 1. The form must
        // therefore sort by what the server sent, not by its built-in order, and "Diğer" comes
        // first.
        for (const auto &st : AkademiIcerikEkleState::standartSeviyeler())
            akademi->seviyeler.push_back(seviye(st.sira + 1000, st.ad, 100 - st.sira));
        AkademiIcerikEkleState s(AkademiTip::pdf, AkademiYukleyenRol::kurum, 7, "Kurum", {});
        f.run(s.seviyeleriYukle());
        QCOMPARE(istekler("seviye_olustur").size(), 0);
        // With nothing to create there is no reason for a second read.
        QCOMPARE(istekler("seviyeler").size(), 1);
        QCOMPARE(s.seviyeler().first().ad, QStringLiteral("Diğer")); // by sira
    }

    // Creation stops at the first failure: many levels are missing, yet only one request is sent.
    // The form then offers the single level from the first read, so the user can still work, and
    // says that loading failed.
    void failedLevelCreationOffersTheFirstRead()
    {
        RecordingNotifier notifier;
        akademi->seviyeler = Json::array({seviye(9, "TYT", 14)});
        akademi->seviyeOlusturBasarisiz = true;
        AkademiIcerikEkleState s(AkademiTip::video, AkademiYukleyenRol::ogretmen, 7, "Mehmet", {});
        f.run(s.seviyeleriYukle());
        QCOMPARE(istekler("seviye_olustur").size(), 1);
        QCOMPARE(s.seviyeler().size(), 1);
        QVERIFY(!s.seviyelerYukleniyor());
        QCOMPARE(notifier.last().title, QStringLiteral("Akademi yüklenemedi"));
        QCOMPARE(notifier.last().duration, 4000ms);
    }

    // Walks through the form's checks in order, title before file, and sends nothing until both
    // are there.
    void pdfUploadAndSave()
    {
        RecordingNotifier notifier;
        QTemporaryDir dir;
        const QString path = dir.filePath("turev.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'p'));
        // Closed before the upload, so that all 4096 bytes are on disk when the form reads the
        // file.
        file.close();
        // Set by the form's callback, which reports true after a successful save.
        bool closed = false;
        AkademiIcerikEkleState s(
            AkademiTip::pdf, AkademiYukleyenRol::kurum, 7, "Bilgi Koleji", [&](bool ok) {
                closed = ok;
            });
        sec(s);
        f.run(s.kaydet());
        QCOMPARE(notifier.last().message, QStringLiteral("Başlık gerekli."));
        s.baslik = QStringLiteral("  Türev özeti ");
        f.run(s.kaydet());
        QCOMPARE(notifier.last().message, QStringLiteral("Önce bir PDF dosyası yükle."));
        // Neither refused save may have reached the server.
        QCOMPARE(istekler("icerik_olustur").size(), 0);

        f.run(s.dosyaYukle(path));
        const auto uploads = istekler("icerik_dosya_yukle");
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().queryValue("action"), QStringLiteral("icerik_dosya_yukle"));
        QCOMPARE(uploads.first().part("tip")->body, QByteArray("pdf"));
        QCOMPARE(uploads.first().part("file")->fileName, QStringLiteral("turev.pdf"));
        QCOMPARE(uploads.first().part("file")->body.size(), 4096);
        // The name comes from the local file, the size from the server's reply: 3145728, not 4096.
        QCOMPARE(s.yuklenenAd(), std::optional<QString>("turev.pdf"));
        QCOMPARE(s.yuklenenBoyut(), 3145728);

        f.run(s.kaydet());
        QVERIFY(closed);
        const Json body = istekler("icerik_olustur").first().json;
        // The title was typed with blanks around it and is sent trimmed.
        QCOMPARE(json::stringAt(body, "baslik"), QStringLiteral("Türev özeti"));
        QCOMPARE(json::stringAt(body, "pdf_url"), QStringLiteral("https://cdn.example/a.pdf"));
        QCOMPARE(json::intAt(body, "sayfa_sayisi"), 0);
        QCOMPARE(json::intAt(body, "dosya_boyutu"), 3145728);
        QCOMPARE(json::stringAt(body, "yukleyen_rol"), QStringLiteral("kurum"));
        // An empty description and the video fields are left out of the body altogether, while
        // sayfa_sayisi is sent even as 0.
        QVERIFY(!json::has(body, "aciklama"));
        QVERIFY(!json::has(body, "video_kaynak"));
        QCOMPARE(notifier.last().message, QStringLiteral("PDF eklendi."));
    }

    void uploadOverTheLimitIsRefusedBeforeSending()
    {
        RecordingNotifier notifier;
        QTemporaryDir dir;
        const QString path = dir.filePath("buyuk.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be refused. Resizing sets the
        // length without writing 50 MB of data.
        QVERIFY(file.resize(AkademiIcerikEkleState::kPdfSiniri + 1)); // sparse
        file.close();
        AkademiIcerikEkleState s(AkademiTip::pdf, AkademiYukleyenRol::kurum, 7, "K", {});
        f.run(s.dosyaYukle(path));
        // The size is checked before sending, so the log holds no upload at all.
        QCOMPARE(istekler("icerik_dosya_yukle").size(), 0);
        QCOMPARE(notifier.last().title, QStringLiteral("Hata"));
        QVERIFY(notifier.last().message.contains(QStringLiteral("50 MB")));
        QVERIFY(!s.yukleniyor());
    }

    // An upload that fails must not clear the one before it, so the user can still save with the
    // earlier file.
    void failedReplacementKeepsTheEarlierUpload()
    {
        RecordingNotifier notifier;
        QTemporaryDir dir;
        const QString path = dir.filePath("ders.mp4");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("video");
        file.close();
        AkademiIcerikEkleState s(AkademiTip::video, AkademiYukleyenRol::ogretmen, 7, "M", {});
        f.run(s.dosyaYukle(path));
        QVERIFY(s.yuklenenLink());
        // This reply has no message, so the form falls back to its own text.
        akademi->yukleme = Json{{"success", false}};
        f.run(s.dosyaYukle(path));
        QCOMPARE(notifier.last().message, QStringLiteral("Dosya yüklenemedi"));
        QCOMPARE(s.yuklenenLink(), std::optional<QString>("https://cdn.example/a.pdf"));
        QCOMPARE(s.yuklenenAd(), std::optional<QString>("ders.mp4"));
    }

    // Minutes are whole and above zero, and seconds are minutes × 60: "2" gives 120 and " 3 " is
    // trimmed to give 180. Fractions are refused with either separator rather than rounded. A 0 in
    // the second column means that nothing is saved.
    void videoDuration_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("seconds"); // 0: refused
        QTest::newRow("two") << "2" << 120;
        QTest::newRow("padded") << " 3 " << 180;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("dot") << "1.5" << 0;
        QTest::newRow("comma") << "1,5" << 0;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void videoDuration()
    {
        QFETCH(QString, minutes);
        QFETCH(int, seconds);
        RecordingNotifier notifier;
        AkademiIcerikEkleState s(AkademiTip::video, AkademiYukleyenRol::danisman, 7, "E", {});
        sec(s);
        s.baslik = QStringLiteral("Türev giriş");
        // Any non-empty text passes as the link; the accepted rows save with this one.
        s.youtubeUrl = QStringLiteral("bir link");
        s.sureDakika = minutes;
        f.run(s.kaydet());
        const auto saved = istekler("icerik_olustur");
        // Refused rows must send no request, as well as show the message.
        QCOMPARE(saved.size(), seconds ? 1 : 0);
        if (seconds)
            QCOMPARE(json::intAt(saved.first().json, "sure_saniye"), seconds);
        else
            QCOMPARE(notifier.last().message,
                     QStringLiteral("Video süresini dakika cinsinden girin (0'dan büyük)."));
    }

    // A file is uploaded first and the source is then switched to a link. The chosen source at the
    // time of saving decides, so the upload's address and size stay out of the body although the
    // state had received them.
    void linkAfterUploadSendsOnlyTheLink()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ders.mp4");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("video");
        file.close();
        AkademiIcerikEkleState s(AkademiTip::video, AkademiYukleyenRol::danisman, 7, "Elif", {});
        sec(s);
        s.kaynak = AkademiVideoKaynak::dosya;
        f.run(s.dosyaYukle(path));
        s.kaynak = AkademiVideoKaynak::youtube;
        s.baslik = QStringLiteral("Limit");
        // The blanks around the link are trimmed before it is sent.
        s.youtubeUrl = QStringLiteral(" https://youtu.be/abc ");
        s.sureDakika = QStringLiteral("4");
        f.run(s.kaydet());
        const Json body = istekler("icerik_olustur").first().json;
        QCOMPARE(json::stringAt(body, "video_kaynak"), QStringLiteral("youtube"));
        QCOMPARE(json::stringAt(body, "youtube_url"), QStringLiteral("https://youtu.be/abc"));
        QVERIFY(!json::has(body, "dosya_url"));
        QVERIFY(!json::has(body, "dosya_boyutu"));
    }

    // The search ignores case, also for Turkish letters ("TÜREV" finds "türev"), and looks at
    // title, topic and course. "özet" matches part of the title "Konu özeti", and a query of
    // blanks filters nothing.
    void searchFiltersEachTab_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("videos");
        QTest::addColumn<int>("pdfs");
        QTest::newRow("blanks") << "   " << 2 << 1;
        QTest::newRow("topic in capitals") << "TÜREV" << 1 << 0;
        QTest::newRow("only pdf") << "özet" << 0 << 1;
        QTest::newRow("course") << "matematik" << 2 << 1;
    }
    void searchFiltersEachTab()
    {
        QFETCH(QString, query);
        QFETCH(int, videos);
        QFETCH(int, pdfs);
        akademi->icerikler = Json::array({icerik(1, "video", "Limit", "türev", 10, 754),
                                          icerik(2, "video", "Seriler", "Diziler", 5),
                                          icerik(3, "pdf", "Konu özeti", "İntegral", 7)});
        AkademiYonetimView page({AkademiYukleyenRol::danisman, 7, "Elif Yıldırım", {}, false});
        // The page starts loading by itself; row counts read before the reply arrives would be
        // zero.
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        // Setting the query refilters at once, so the counts below need no wait.
        page.state().sorgu = query;
        QCOMPARE(page.liste(AkademiTip::video)->icerikModel().rowCount(), videos);
        QCOMPARE(page.liste(AkademiTip::pdf)->icerikModel().rowCount(), pdfs);
        // Totals and badges count everything loaded.
        QCOMPARE(page.findChild<QLabel *>("akademiVideoRozet")->text(), QStringLiteral("2"));
        // 10 + 5 + 7 = 22, whatever the search hides.
        QCOMPARE(page.state().toplamGoruntulenme(), 22);
        // Here the video tab is empty only because of the search, so its title must say that
        // nothing matched, not that nothing was added.
        if (QTest::currentDataTag() == QByteArray("only pdf")) {
            const auto *bos = page.liste(AkademiTip::video)
                                  ->parentWidget()
                                  ->findChild<QLabel *>("akademiBosBaslik");
            QCOMPARE(bos->text(), QStringLiteral("Aramaya uygun sonuç yok"));
        }
        // One row is enough for the pictures, as the blank query shows every item.
        if (QTest::currentDataTag() == QByteArray("blanks"))
            saveAtWidths(&page, QStringLiteral("akademi_yonetim"));
    }

    // Asking for the PDF type opens tab 1 and gives the add button its PDF text.
    void emptyUploaderAndStartingTab()
    {
        AkademiYonetimView page(
            {AkademiYukleyenRol::ogretmen, 7, "Mehmet Öztürk", AkademiTip::pdf, false});
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        QCOMPARE(page.state().sekme(), 1);
        QCOMPARE(page.findChild<QPushButton *>("akademiFab_true")->text(),
                 QStringLiteral("PDF Ekle"));
        QStringList titles;
        // Both tabs exist whichever is open, so both titles are found, the video one first.
        for (const QLabel *l : page.findChildren<QLabel *>("akademiBosBaslik"))
            titles << l->text();
        QCOMPARE(titles, (QStringList{"Henüz video eklemedin", "Henüz PDF eklemedin"}));
        QVERIFY(!page.state().acikTip());
        saveAtWidths(&page, QStringLiteral("akademi_yonetim_bos"));
    }

    // A failed load is an error with "Tekrar Dene", not "Henüz video eklemedin".
    void failedLoadIsNotAnEmptyList()
    {
        akademi->iceriklerBasarisiz = true;
        AkademiYonetimView page({AkademiYukleyenRol::danisman, 7, "Elif", {}, false});
        page.resize(900, 700);
        // isVisible is true only when every parent is shown too, so the page has to be on screen
        // for the checks below.
        page.show();
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        auto *hata = page.findChild<EmptyState *>(QStringLiteral("errorState"));
        QVERIFY(hata && hata->isVisible());
        QVERIFY(page.findChild<QLabel *>("akademiBosBaslik")->isHidden()
                || !page.findChild<QLabel *>("akademiBosBaslik")->isVisible());
        // The server is repaired before the click, so "Tekrar Dene" has to load again and replace
        // the error with the real, empty list.
        akademi->iceriklerBasarisiz = false;
        QTest::mouseClick(hata->actionButton(), Qt::LeftButton);
        QVERIFY(f.waitUntil([&] { return !hata->isVisible() && !page.state().yukleniyor(); }));
        QStringList shown; // each tab has its own empty title
        // The title of the closed tab exists but is not visible, so only the video one remains.
        for (const QLabel *l : page.findChildren<QLabel *>("akademiBosBaslik"))
            if (l->isVisible())
                shown << l->text();
        QCOMPARE(shown, QStringList{QStringLiteral("Henüz video eklemedin")});
    }

    void deleteAsksFirst()
    {
        RecordingNotifier notifier;
        akademi->icerikler = Json::array({icerik(1, "video", "Limit", "türev", 10, 754)});
        AkademiYonetimView page({AkademiYukleyenRol::danisman, 7, "Elif", {}, false});
        page.resize(900, 700);
        page.show();
        QVERIFY(f.waitUntil([&] { return !page.state().yukleniyor(); }));
        AkademiIcerikListesi *list = page.liste(AkademiTip::video);
        // The row is laid out only once the window is exposed; the bin's rectangle read earlier
        // could be wrong.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The rectangle is in viewport coordinates, which is why the clicks below go to the
        // viewport and not to the list.
        const QPoint bin = list->silAlani(0).center();

        // The answer is queued before the click, because the dialog takes it as soon as it opens.
        // pending() falling to 0 shows that the dialog really appeared.
        DialogDriver::instance().rejectNext();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bin);
        QVERIFY(f.waitUntil([] { return DialogDriver::instance().pending() == 0; }));
        // Leaves 50 ms for a wrongly sent delete to arrive before the count is taken.
        QTest::qWait(50);
        QCOMPARE(istekler("icerik_sil").size(), 0);

        DialogDriver::instance().acceptNext();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bin);
        QVERIFY(f.waitUntil([&] { return istekler("icerik_sil").size() == 1; }));
        QCOMPARE(json::intAt(istekler("icerik_sil").first().json, "id"), 1);
        // After the delete the list is read again, the first read being the one at opening.
        QVERIFY(f.waitUntil([&] { return istekler("yukleyen_icerikleri").size() == 2; }));
        QCOMPARE(notifier.snackbars().first().message, QStringLiteral("\"Limit\" silindi."));
    }

    // The last setting opens the add form straight away. Going back from the form without saving
    // must not reload the list; closing it with true must.
    void addPageClosesWithOrWithoutReload()
    {
        AkademiYonetimView page({AkademiYukleyenRol::danisman, 7, "Elif", AkademiTip::video, true});
        QVERIFY(page.state().acikTip());
        auto *ekle = page.findChild<AkademiIcerikEkleView *>();
        QVERIFY(ekle);
        QVERIFY(f.waitUntil([&] { return !ekle->state().seviyelerYukleniyor(); }));
        saveAtWidths(ekle, QStringLiteral("akademi_video_ekle"));
        // The list behind the form still loads once, and that read has to be counted before the
        // form is closed.
        QVERIFY(f.waitUntil([&] { return istekler("yukleyen_icerikleri").size() == 1; }));
        ekle->findChild<QToolButton *>("icerikEkleListeyeDon")->click();
        QVERIFY(!page.state().acikTip());
        // Time for an unwanted second read to show up.
        QTest::qWait(50);
        QCOMPARE(istekler("yukleyen_icerikleri").size(), 1);
        page.state().ekleAc(AkademiTip::pdf);
        page.state().ekleKapat(true);
        QVERIFY(f.waitUntil([&] { return istekler("yukleyen_icerikleri").size() == 2; }));
    }

    // The form may be closed while a file is still being sent. The reply then arrives for a state
    // that no longer exists and must be ignored.
    void closedAddPageDropsALateUpload()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("pdf");
        file.close();
        FakeService::Reply late = FakeService::json(akademi->yukleme);
        // The delay leaves room to delete the state between the request and its reply.
        late.delay = 200ms;
        f.service->enqueue(kAkademi, late);
        // Held by a raw pointer, so the test decides the moment of deletion.
        auto *s
            = new AkademiIcerikEkleState(AkademiTip::pdf, AkademiYukleyenRol::kurum, 7, "K", {});
        Guarded::start(s->dosyaYukle(path));
        // Deleting before the request has gone out would test a different case.
        QVERIFY(f.waitUntil([&] { return f.service->requests().size() == 1; }));
        delete s;
        // 300 ms outlasts the 200 ms delay, so the late reply falls inside the test. No check
        // follows: the test passes when the reply does no harm.
        QTest::qWait(300);
    }
};

NUVELA_REGISTER_TEST(AkademiTest);
#include "akademi_test.moc"
