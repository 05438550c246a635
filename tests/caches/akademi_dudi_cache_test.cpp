/*
 * Runs the two cache services against a clock that the tests move by hand: an entry is written
 * under a past time, the clock returns to kNow, and the service is asked whether the entry still
 * counts. Age limits are tested on both sides of the boundary, because some include the exact
 * limit and others do not. Several tests go past the services to the KvBox underneath by name,
 * which fixes the key names and the stored form as well as the results.
 */
#include "cache_test_support.h"
#include "support/test_main.h"

#include "services/akademi_cache_service.h"
#include "services/dudi_cache_service.h"
#include "services/state_error.h"

using CacheTestSupport::at;
using CacheTestSupport::kNow;

// Qt Test runs init() before every test function and again before every data row, so no row sees
// entries written by another.
class AkademiDudiCacheTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The reset has to come before the two init() calls, since it closes the boxes and deletes
        // their folder; in the other order the services would be left closed, the state
        // beforeInit() checks.
        CacheTestSupport::resetBoxes();
        AkademiCacheService::init();
        DudiCacheService::init();
    }
    void cleanupTestCase() { KvBox::closeAll(); }

    void listFreshness_data()
    {
        QTest::addColumn<qint64>("ageSecs");
        QTest::addColumn<bool>("fresh");
        // The 24 hour limit is exclusive: 86340 seconds is fresh, 86400 is not.
        QTest::newRow("23 h 59 min") << qint64(24 * 3600 - 60) << true;
        QTest::newRow("24 h") << qint64(24 * 3600) << false;
    }
    void listFreshness()
    {
        QFETCH(qint64, ageSecs);
        QFETCH(bool, fresh);
        at(kNow.addSecs(-ageSecs));
        // An empty list is stored on purpose. Here it can be fresh, unlike the card list in
        // kartFreshness(), so "no rows" counts as a valid answer.
        AkademiCacheService::setDersler(3, {});
        at(kNow);
        QCOMPARE(AkademiCacheService::isDerslerFresh(3), fresh);
        QVERIFY(AkademiCacheService::getDersler(3).isEmpty());
    }

    void rewriteKeepsCreatedAt()
    {
        at(kNow.addDays(-2));
        AkademiCacheService::setSeviyeler({Json{{"id", 1}}});
        at(kNow);
        // The second write moves the update time to kNow but must carry over the creation time of
        // the first, two days earlier.
        AkademiCacheService::setSeviyeler({Json{{"id", 1}}, Json{{"id", 2}}, Json(5)});
        const Json envelope = json::parse(
            *KvBox::find(QStringLiteral("nuvela_akademi_v1"))->text(QStringLiteral("seviyeler")));
        QCOMPARE(json::stringAt(envelope, "createdAt"), kNow.addDays(-2).toString(Qt::ISODateWithMs));
        QCOMPARE(AkademiCacheService::seviyelerUpdatedAt(), kNow);
        QCOMPARE(AkademiCacheService::getSeviyeler().size(), 2); // the number is skipped
    }

    void iceriklerKeysAndPrefixes()
    {
        // With no type given, the key ends in "all", as the contains() check below shows.
        AkademiCacheService::setIcerikler(1, QString(), {Json{{"id", 1}}});
        AkademiCacheService::setIcerikler(1, QStringLiteral("pdf"), {Json{{"id", 2}}});
        // Id 12 starts with the digit of id 1. Removal by a prefix without the closing underscore,
        // "icerikler_1", would take this entry too.
        AkademiCacheService::setIcerikler(12, QStringLiteral("pdf"), {Json{{"id", 3}}});
        KvBox *box = KvBox::find(QStringLiteral("nuvela_akademi_v1"));
        QVERIFY(box->contains(QStringLiteral("icerikler_1_all")));
        AkademiCacheService::invalidateIcerikler(1);
        QVERIFY(AkademiCacheService::getIcerikler(1, QString()).isEmpty());
        QVERIFY(AkademiCacheService::getIcerikler(1, QStringLiteral("pdf")).isEmpty());
        QCOMPARE(AkademiCacheService::getIcerikler(12, QStringLiteral("pdf")).size(), 1);
    }

    void pdfBytes()
    {
        const QString url = QStringLiteral("https://x/a.pdf");
        at(kNow.addDays(-30));
        AkademiCacheService::setPdfBytes(4, QByteArray(2048, 'p'), url);
        at(kNow);
        // At exactly 30 days the bytes are still served; one millisecond later they are not.
        QCOMPARE(AkademiCacheService::getPdfBytes(4, url)->size(), 2048);
        // The stored address is part of the match, so the same id with another address yields
        // nothing although the entry has not expired.
        QVERIFY(!AkademiCacheService::getPdfBytes(4, QStringLiteral("https://x/b.pdf")));
        at(kNow.addMSecs(1));
        QVERIFY(!AkademiCacheService::getPdfBytes(4, url));
        AkademiCacheService::invalidateIcerik(4);
        QVERIFY(!KvBox::find(QStringLiteral("nuvela_akademi_bin_v1"))->contains(QStringLiteral("pdf_bin_4")));
    }

    void videoMetaKeepsKnownMembers()
    {
        AkademiCacheService::setVideoMeta(7, QStringLiteral("Giriş"), 300, QStringLiteral("https://t"));
        at(kNow.addSecs(10));
        // An empty title, a zero duration and an omitted thumbnail mean "not known" and leave the
        // earlier values in place, while updatedAt still moves.
        AkademiCacheService::setVideoMeta(7, QString(), 0);
        const Json meta = *AkademiCacheService::getVideoMeta(7);
        QCOMPARE(json::stringAt(meta, "baslik"), QStringLiteral("Giriş"));
        QCOMPARE(json::intAt(meta, "sureSaniye"), 300);
        QCOMPARE(json::stringAt(meta, "thumbnailUrl"), QStringLiteral("https://t"));
        QCOMPARE(json::stringAt(meta, "updatedAt"), kNow.addSecs(10).toString(Qt::ISODateWithMs));
        QVERIFY(AkademiCacheService::isVideoMetaFresh(7));
        // The seven days count from the second write at kNow + 10 s, and the exact limit is
        // already stale.
        at(kNow.addDays(7).addSecs(10));
        QVERIFY(!AkademiCacheService::isVideoMetaFresh(7));
    }

    void kartFreshness_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("withCards");
        QTest::addColumn<bool>("fresh");
        // This limit is inclusive: 600000 ms is fresh, 600001 ms is not.
        QTest::newRow("10 min") << qint64(600000) << true << true;
        QTest::newRow("10 min 1 ms") << qint64(600001) << true << false;
        // An age of zero does not help an empty card list; it is reported as not fresh.
        QTest::newRow("fresh but empty") << qint64(0) << false << false;
    }
    void kartFreshness()
    {
        QFETCH(qint64, ageMs);
        QFETCH(bool, withCards);
        QFETCH(bool, fresh);
        DudiKart kart;
        kart.id = 3;
        kart.baslik = QStringLiteral("Tercih");
        kart.rozet = DudiRozet::yeni;
        at(kNow.addMSecs(-ageMs));
        DudiCacheService::setKartlar(withCards ? QList<DudiKart>{kart} : QList<DudiKart>{});
        at(kNow);
        QCOMPARE(DudiCacheService::kartlarFresh(), fresh);
        if (withCards)
            QCOMPARE(DudiCacheService::getKartlar().value(0), kart);
    }

    void kartInvalidationByPage()
    {
        DudiCacheService::setKartlar({DudiKart{}});
        // A different page name must leave the cards alone; "yks_ozel" below clears them.
        DudiCacheService::invalidateKartlar(QStringLiteral("baska"));
        QCOMPARE(DudiCacheService::getKartlar().size(), 1);
        DudiCacheService::invalidateKartlar(QStringLiteral("yks_ozel"));
        QVERIFY(DudiCacheService::getKartlar().isEmpty());

        DudiPdf pdf;
        pdf.kartId = 2;
        pdf.pdfUrl = QStringLiteral("https://p");
        DudiCacheService::setPdfler(2, {pdf});
        QCOMPARE(DudiCacheService::getPdfler(2).value(0), pdf);
        QVERIFY(DudiCacheService::pdflerFresh(2));
        // Text that does not parse is put behind the service's back; the read must give an empty
        // list instead of throwing.
        KvBox::find(QStringLiteral("nuvela_dudi_v1"))->putText(QStringLiteral("pdf_list_2"), QStringLiteral("[x"));
        QVERIFY(DudiCacheService::getPdfler(2).isEmpty());
    }

    void beforeInit()
    {
        KvBox::closeAll();
        QVERIFY(AkademiCacheService::getSeviyeler().isEmpty());
        QVERIFY(!AkademiCacheService::isSeviyelerFresh());
        // The bare call is itself a check: before init() this write must return quietly, while the
        // list writes throw StateError.
        AkademiCacheService::setPdfBytes(1, "x", QStringLiteral("u"));
        QVERIFY_THROWS_EXCEPTION(StateError, AkademiCacheService::setSeviyeler({}));
        QVERIFY(DudiCacheService::getKartlar().isEmpty());
        QVERIFY(!DudiCacheService::kartlarFresh());
        QVERIFY_THROWS_EXCEPTION(StateError, DudiCacheService::setKartlar({}));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
NUVELA_REGISTER_TEST(AkademiDudiCacheTest);
#include "akademi_dudi_cache_test.moc"
