/*
 * Drives the two cached services against scripted replies and tells a cached answer from a fetched
 * one by counting the requests the fake service received. Time is a plain field that the replaced
 * clock source reads, so a test ages an entry by moving that field. init starts from an empty
 * cache folder and cleanup closes the boxes again, so what one test stores is not there for the
 * next. The write tests look at the body that was sent, at the result handed back and at what the
 * cache still holds.
 */
#include "api_fixture.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "services/akademi_cache_service.h"
#include "services/api_services/akademi_api_service.h"
#include "services/api_services/dudi_api_service.h"
#include "services/dudi_cache_service.h"
#include "services/kv_box.h"

#include <QDir>
#include <QTemporaryDir>

namespace {
const QString kAkademi = QStringLiteral("akademi/akademi.php");
const QString kDudi = QStringLiteral("dudi/dudi.php");
// A fixed starting moment makes the age of an entry exact: it is just the seconds a test adds to
// now.
const QDateTime kStart(QDate(2025, 3, 14), QTime(9, 0));
} // namespace

// The academy and guidance-card services read through their caches and keep
// them consistent after writes.
class CachedServicesTest : public QObject
{
    Q_OBJECT
    ApiFixture f;
    QDateTime now;

private Q_SLOTS:
    void init()
    {
        f.setUp();
        now = kStart;
        // The lambda reads now at each call, so a later assignment to now moves the time for the
        // services without another setSource.
        Clock::setSource([this] { return now; });
        // The boxes are closed before their folder is removed and opened anew afterwards; an open
        // box could otherwise carry entries of the previous test into this one.
        KvBox::closeAll();
        QDir(KvBox::folder()).removeRecursively();
        AkademiCacheService::init();
        DudiCacheService::init();
    }
    void cleanup()
    {
        KvBox::closeAll();
        // Takes out the lambda that captured this test object.
        Clock::setSource({});
        f.tearDown();
    }

    void freshSubjectsNeedNoRequestUnlessForced()
    {
        f.service->script(kAkademi, FakeService::json(
                                        {{"success", true},
                                         {"dersler", Json::array({{{"id", 1}, {"ad", "Matematik"}}, 5})}}));
        QCOMPARE(f.run(AkademiApiService::dersler(3)).size(), 1); // the 5 is no object
        // The second read has to come from the cache: two reads, but one request counted below.
        QCOMPARE(f.run(AkademiApiService::dersler(3)).at(0).ad, QStringLiteral("Matematik"));
        QCOMPARE(f.service->requests().size(), 1);
        QCOMPARE(f.service->last().rawQuery, QStringLiteral("action=dersler&seviye_id=3"));
        QList<AkademiDers> refreshed;
        // The third argument forces a fetch although the entry is fresh, so the count rises to 2.
        // The callback receives the refreshed list, again with one subject because the 5 is
        // dropped.
        f.run(AkademiApiService::dersler(3, true, [&](const QList<AkademiDers> &l) { refreshed = l; }));
        QCOMPARE(f.service->requests().size(), 2);
        QCOMPARE(refreshed.size(), 1);
    }

    void staleTopicsSurviveAServiceFailure()
    {
        f.service->script(kAkademi, FakeService::json(
                                        {{"success", true}, {"konular", Json::array({{{"id", 4}, {"ad", "Türev"}}})}}));
        f.run(AkademiApiService::konular(2));
        // 25 hours are 90000 seconds. The next read finds an old entry and a service that answers
        // 500, and must still return the stored topic. The callback stays uncalled because no
        // refreshed list arrived.
        now = now.addSecs(25 * 3600);
        f.service->script(kAkademi, FakeService::json({{"success", false}}, 500));
        bool called = false;
        const auto list =
            f.run(AkademiApiService::konular(2, false, [&](const QList<AkademiKonu> &) { called = true; }));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).ad, QStringLiteral("Türev"));
        QVERIFY(!called);
        QCOMPARE(AkademiApiService::konularCache(2).size(), 1);
    }

    void cachedContentCarriesNoProgress()
    {
        // The ilerleme part belongs to student 77, while iceriklerCache asks only for topic and
        // type. Progress kept in the cache could therefore show up for another student.
        const Json item = {{"id", 9}, {"tip", "pdf"}, {"baslik", "Föy"}, {"ilerleme", {{"izlenen_saniye", 30}}}};
        f.service->script(kAkademi, FakeService::json({{"success", true}, {"icerikler", Json::array({item})}}));
        const auto fromNetwork = f.run(AkademiApiService::icerikler(false, 4, 77, QStringLiteral("pdf")));
        QCOMPARE(f.service->last().rawQuery, QStringLiteral("action=icerikler&konu_id=4&tip=pdf&ogrenci_id=77"));
        QVERIFY(fromNetwork.at(0).ilerleme.has_value());
        // The same arguments again cause no second request, and the stored item comes back without
        // its progress.
        const auto fromCache = f.run(AkademiApiService::icerikler(false, 4, 77, QStringLiteral("pdf")));
        QCOMPARE(f.service->requests().size(), 1);
        QVERIFY(!fromCache.at(0).ilerleme.has_value());
        QVERIFY(AkademiApiService::iceriklerCache(4, QString()).isEmpty()); // another entry
    }

    void createdLevelIsInTheNextRead()
    {
        f.service->script(kAkademi, FakeService::json({{"success", true}, {"seviyeler", Json::array()}}));
        f.run(AkademiApiService::seviyeler());
        // The id arrives as the text "12" and must still be read as the number 12.
        f.service->enqueue(kAkademi, FakeService::json({{"success", true}, {"id", "12"}}));
        QCOMPARE(f.run(AkademiApiService::seviyeOlustur(QStringLiteral("LGS"), 2)), std::optional<qint64>(12));
        f.run(AkademiApiService::seviyeler());
        // The first read, the creation and the second read make three. Had the creation left the
        // stored level list in use, the last read would send nothing and the count would be 2.
        QCOMPARE(f.service->requests().size(), 3);
    }

    void pdfContentBody()
    {
        AkademiApiService::YeniIcerik c;
        c.konuId = 4;
        c.tip = AkademiTip::pdf;
        c.baslik = QStringLiteral("Föy");
        c.yukleyenRol = AkademiYukleyenRol::kurum;
        c.yukleyenId = 2;
        c.yukleyenAd = QStringLiteral("Kurum");
        // A YouTube address is set on purpose for a PDF: the expected body below has no key for
        // it. The page count was not set here and is sent as 0, while the unset PDF address is
        // left out.
        c.youtubeUrl = QStringLiteral("yok sayılır");
        f.service->script(kAkademi, FakeService::json({{"success", true}, {"id", 5}}));
        QCOMPARE(f.run(AkademiApiService::icerikOlustur(c)), std::optional<qint64>(5));
        QCOMPARE(json::dumpString(f.service->last().json),
                 QStringLiteral("{\"action\":\"icerik_olustur\",\"konu_id\":4,\"tip\":\"pdf\",\"baslik\":"
                                "\"Föy\",\"yukleyen_rol\":\"kurum\",\"yukleyen_id\":2,\"yukleyen_ad\":"
                                "\"Kurum\",\"sayfa_sayisi\":0}"));
        // The same item as a video without an address names youtube as its source, and no pdf_url
        // key appears.
        c.tip = AkademiTip::video;
        c.youtubeUrl.reset();
        f.run(AkademiApiService::icerikOlustur(c));
        QCOMPARE(json::stringAt(f.service->last().json, "video_kaynak"), QStringLiteral("youtube"));
        QVERIFY(!f.service->last().json.contains("pdf_url"));
    }

    void deleteIsADeleteWithBody()
    {
        // No reply is scripted, so the fake service's default answer has to count as success here.
        QVERIFY(f.run(AkademiApiService::icerikSil(9)));
        QCOMPARE(f.service->last().method, QByteArray("DELETE"));
        QVERIFY(f.service->last().json == (Json{{"action", "icerik_sil"}, {"id", 9}}));
    }

    void cardsAreFetchedOnceWithinTenMinutes()
    {
        f.service->script(kDudi, FakeService::json(
                                     {{"success", true}, {"kartlar", Json::array({{{"id", 1}, {"baslik", "YKS"}}})}}));
        QCOMPARE(f.run(DudiApiService::listeCached(false))->size(), 1);
        // 300 seconds is half of the ten minutes, so the second call is answered from the cache
        // and the request count stays 1.
        now = now.addSecs(300);
        QCOMPARE(f.run(DudiApiService::listeCached(false))->size(), 1);
        QCOMPARE(f.service->requests().size(), 1);
        QCOMPARE(f.service->last().rawQuery, QStringLiteral("action=liste&sayfa_kod=yks_ozel"));
    }

    void failedForcedReloadKeepsTheCachedCards()
    {
        f.service->script(kDudi, FakeService::json(
                                     {{"success", true}, {"kartlar", Json::array({{{"id", 1}, {"baslik", "YKS"}}})}}));
        f.run(DudiApiService::listeCached(false));
        f.service->script(kDudi, FakeService::json({{"success", false}}, 500));
        // A forced reload that fails returns nothing instead of the old cards, so the caller can
        // tell that it failed. The stored list is not cleared by it.
        QVERIFY(!f.run(DudiApiService::listeCached(true)));
        QCOMPARE(DudiCacheService::getKartlar().size(), 1);
    }

    void updateInvalidatesThePageItNames()
    {
        f.service->script(kDudi, FakeService::json(
                                     {{"success", true}, {"kartlar", Json::array({{{"id", 1}, {"baslik", "YKS"}}})}}));
        f.run(DudiApiService::listeCached(false));
        // The id argument wins over the id in the fields: 99 goes in, 1 is sent. The page named
        // here is another one, so only that page's list is to be dropped.
        QVERIFY(f.run(DudiApiService::guncelle(1, Json{{"sayfa_kod", "baska"}, {"id", 99}})));
        QVERIFY(f.service->last().json == (Json{{"sayfa_kod", "baska"}, {"action", "guncelle"}, {"id", 1}}));
        QVERIFY(DudiCacheService::kartlarFresh()); // the yks_ozel list stays
        // Without a sayfa_kod the update counts for the default page, yks_ozel, whose list is then
        // no longer fresh.
        QVERIFY(f.run(DudiApiService::guncelle(1, Json{{"baslik", "Yeni"}})));
        QVERIFY(!DudiCacheService::kartlarFresh());
    }

    void uploadReasons()
    {
        // A missing file is reported before anything is sent, which the empty request list shows.
        auto missing = f.run(DudiApiService::dosyaYukleDetay(QStringLiteral("/yok/x.pdf")));
        QCOMPARE(missing.hata, std::optional<QString>(QStringLiteral("Dosya bulunamadı: /yok/x.pdf")));
        QVERIFY(f.service->requests().isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kart.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("pdf");
        // Closing writes the buffered bytes out, so the upload finds them when it opens the path.
        file.close();
        // A reply that claims success but has an empty address is still a failed upload, with a
        // reason of its own.
        f.service->enqueue(QStringLiteral("dudi/dosya_yukle.php"),
                           FakeService::json({{"success", true}, {"url", ""}}));
        QCOMPARE(f.run(DudiApiService::dosyaYukleDetay(path)).hata,
                 std::optional<QString>(QStringLiteral("Sunucu URL döndürmedi")));
        f.service->enqueue(QStringLiteral("dudi/dosya_yukle.php"),
                           FakeService::json({{"success", true}, {"url", "https://x/u.pdf"}}));
        const auto ok = f.run(DudiApiService::dosyaYukleDetay(path));
        QCOMPARE(ok.url, std::optional<QString>(QStringLiteral("https://x/u.pdf")));
        QVERIFY(!ok.hata);
        // Only the last part of the path is sent as the file name, not the temporary folder.
        QCOMPARE(f.service->last().parts.at(0).fileName, QStringLiteral("kart.pdf"));
    }
};

NUVELA_REGISTER_TEST(CachedServicesTest);
#include "cached_services_test.moc"
