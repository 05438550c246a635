/*
 * Runs the student, plan and evaluation services against an SQL database that is set up anew for
 * each test. init opens the AppDatabase singleton inside a fresh BepOrtam and gives the three
 * services one shared YerelApi, so a call goes through service and repository down to stored rows,
 * and a failed one shows up in the log under its operation name. bekle waits for a service's task
 * and returns its value or lets its exception through, which lets the test bodies read as
 * sequential code.
 */
#include "support/test_main.h"

#include "bep_test_support.h"
#include "core/clock.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/api/yerel_api.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/repositories/bep_repository.h"
#include "modules/bep/data/repositories/degerlendirme_repository.h"
#include "modules/bep/data/repositories/ogrenci_repository.h"
#include "modules/bep/data/services/bep_service.h"
#include "modules/bep/data/services/degerlendirme_service.h"
#include "modules/bep/data/services/ogrenci_service.h"

#include <QCoroTask>
#include <QFile>
#include <QTest>

using namespace bep;

namespace {
// Compares the level and the whole message, so a message that differs by one character counts as
// absent. Some tests negate the result to show that nothing was logged.
bool logVar(LogLevel seviye, const QString &mesaj)
{
    for (const LogKayit &k : logger().kayitlar())
        if (k.seviye == seviye && k.mesaj == mesaj)
            return true;
    return false;
}
} // namespace

// Qt Test calls init and cleanup around each test function and around each data row, so the ids
// and row counts of one test do not carry over to the next.
class BepServicesTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<BepOrtam> ortam;
    // The services hold this same object; slowCallIsReported also calls it directly to time a
    // function of its own.
    std::shared_ptr<YerelApi> api;
    std::shared_ptr<OgrenciService> ogrenciler;
    std::shared_ptr<BepService> bepler;
    std::shared_ptr<DegerlendirmeService> degerlendirmeler;

    // gun is a day in September 2025 and must lie in 1 to 30, or the date is invalid. Setting the
    // creation time by hand fixes the sort order without depending on the clock.
    Bep plan(qint64 ogrenciId, BepDurum durum, int gun)
    {
        Bep b;
        b.ogrenciId = ogrenciId;
        b.egitimYili = QStringLiteral("2025 - 2026");
        b.durum = durum;
        b.olusturmaTarihi = QDateTime(QDate(2025, 9, gun), QTime(10, 0));
        return b;
    }
    // Stores a student that has only a name and returns the new id, which plans need as their
    // owner.
    qint64 ogrenci(const QString &ad)
    {
        Ogrenci o;
        o.adSoyad = ad;
        return bekle(ogrenciler->kaydet(o));
    }

private Q_SLOTS:
    void init()
    {
        // The environment comes first because the catalogue file and the database are created
        // within it.
        ortam = std::make_unique<BepOrtam>();
        ortam->katalogYaz(2);
        auto db = AppDatabase::instance();
        db->ac();
        api = std::make_shared<YerelApi>();
        ogrenciler = std::make_shared<OgrenciService>(std::make_shared<OgrenciRepository>(db), api);
        bepler = std::make_shared<BepService>(std::make_shared<BepRepository>(db), api);
        degerlendirmeler = std::make_shared<DegerlendirmeService>(std::make_shared<DegerlendirmeRepository>(db), api);
    }
    void cleanup()
    {
        // The database is closed before the environment it was opened in goes away.
        AppDatabase::instance()->kapat();
        ortam.reset();
    }

    void validationMessages_data()
    {
        QTest::addColumn<bool>("ogrenciMi");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("islem");
        QTest::newRow("student") << true << QStringLiteral("ApiHatasi(Öğrenci adı boş olamaz)") << QStringLiteral("ogrenciKaydet");
        QTest::newRow("plan") << false << QStringLiteral("ApiHatasi(Eğitim öğretim yılı boş olamaz)") << QStringLiteral("bepKaydet");
    }
    // Each row sends a blank required text and expects the exact exception text, an error entry
    // naming the operation, and unchanged tables.
    void validationMessages()
    {
        QFETCH(bool, ogrenciMi);
        QFETCH(QString, metin);
        QFETCH(QString, islem);
        try {
            if (ogrenciMi) {
                Ogrenci o;
                // Blanks alone count as an empty name, so the check has to look past the length of
                // the text.
                o.adSoyad = QStringLiteral("   ");
                bekle(ogrenciler->kaydet(o));
            } else {
                Bep b = plan(1, BepDurum::taslak, 1);
                b.egitimYili = QStringLiteral(" ");
                bekle(bepler->kaydet(b));
            }
            // Reached only if the save returned normally. Another exception type would not be
            // caught below and would fail the test as well.
            QFAIL("validation should fail");
        } catch (const ApiHatasi &e) {
            QCOMPARE(e.metin(), metin);
        }
        QVERIFY(logVar(LogLevel::error, u"Yerel API hatası: " + islem));
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM bepler")), 0);
        // A fresh environment already holds three students, so 3 means that nothing was added.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM ogrenciler")), 3);
    }

    void saveInsertsThenUpdates()
    {
        const qint64 id = ogrenci(QStringLiteral("Selin"));
        Ogrenci o = *bekle(ogrenciler->detay(id));
        // The record read back carries its id, and that id turns the next save into an update.
        o.sinif = QStringLiteral("4-C");
        QCOMPARE(bekle(ogrenciler->kaydet(o)), id);
        const Ogrenci okunan = *bekle(ogrenciler->detay(id));
        QCOMPARE(okunan.sinif, QStringLiteral("4-C"));
        QVERIFY(okunan.guncellemeTarihi.has_value());
        // Three initial students plus Selin make 4; a second insert would have given 5.
        QCOMPARE(bekle(ogrenciler->sayi()), 4);
    }

    void updateOfADeletedRecordIsAnError()
    {
        const qint64 id = ogrenci(QStringLiteral("Kerem"));
        // The copy is read before the delete and keeps its id, so the later save is an update that
        // finds no row.
        Ogrenci o = *bekle(ogrenciler->detay(id));
        bekle(ogrenciler->sil(id));
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, bekle(ogrenciler->kaydet(o)));
        // The success entry must not be written when the update changed no row.
        QVERIFY(!logVar(LogLevel::success, u"Öğrenci güncellendi (id=" + QString::number(id) + u')'));
        Bep b = plan(ogrenci(QStringLiteral("Nil")), BepDurum::aktif, 2);
        // The student exists, so the missing plan 999 is the only reason for this save to fail.
        b.id = 999;
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, bekle(bepler->kaydet(b)));
    }

    void slowCallIsReported()
    {
        QDateTime simdi = QDateTime::currentDateTime();
        // The clock reads simdi by reference, so the timed function can make itself look slow by
        // moving simdi forward, without any real waiting.
        Clock::setSource([&] { return simdi; });
        const QList<int> sonuc = bekle(api->simule(QStringLiteral("ogrenciListele"), [&] {
            simdi = simdi.addMSecs(250);
            return QList<int>{1, 2};
        }));
        QCOMPARE(sonuc.size(), 2);
        QVERIFY(logVar(LogLevel::warning, QStringLiteral("Yavaş yerel çağrı: ogrenciListele (250 ms)")));
        // Exactly 200 ms is still not reported, while the 250 ms above is; the limit itself
        // belongs to the quiet side.
        bekle(api->simule(QStringLiteral("sinirda"), [&] { simdi = simdi.addMSecs(200); }));
        QVERIFY(!logVar(LogLevel::warning, QStringLiteral("Yavaş yerel çağrı: sinirda (200 ms)")));
    }

    void failingOpenFailsEveryOperation()
    {
        // A file stands where the database folder would have to be made.
        QFile engel(ortam->yol(QStringLiteral("engel")));
        // The file has to exist on disk before the open is tried; as a plain file it cannot
        // contain the folder "alt".
        QVERIFY(engel.open(QIODevice::WriteOnly));
        engel.close();
        AppDatabase::instance()->setYol(ortam->yol(QStringLiteral("engel/alt/bep_database.db")));
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, bekle(ogrenciler->listele()));
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, bekle(bepler->sayi()));
        // Each failed operation logs its own name, next to the critical entry for the database
        // that could not be started.
        QVERIFY(logVar(LogLevel::error, QStringLiteral("Yerel API hatası: ogrenciListele")));
        QVERIFY(logVar(LogLevel::error, QStringLiteral("Yerel API hatası: bepSayi")));
        QVERIFY(logVar(LogLevel::critical, QStringLiteral("Veritabanı başlatılamadı")));
    }

    void planListsAndFilters()
    {
        const qint64 a = ogrenci(QStringLiteral("A"));
        const qint64 b = ogrenci(QStringLiteral("B"));
        // Student a gets active plans on days 1 and 3 and a draft on day 4; student b gets an
        // active plan on day 5.
        bekle(bepler->kaydet(plan(a, BepDurum::aktif, 1)));
        bekle(bepler->kaydet(plan(a, BepDurum::aktif, 3)));
        bekle(bepler->kaydet(plan(a, BepDurum::taslak, 4)));
        bekle(bepler->kaydet(plan(b, BepDurum::aktif, 5)));
        const QList<Bep> hepsi = bekle(bepler->listele());
        QCOMPARE(hepsi.size(), 4);
        // The newest plan leads although it belongs to the other student; day 5 was also saved
        // last, so the filtered list below checks the order once more.
        QCOMPARE(hepsi.first().olusturmaTarihi.date().day(), 5);
        // Both filters apply together: days 1 and 3 remain, with day 3 in front. Day 4 is a draft
        // and day 5 belongs to b.
        const QList<Bep> suzulmus = bekle(bepler->listele(a, BepDurum::aktif));
        QCOMPARE(suzulmus.size(), 2);
        QCOMPARE(suzulmus.first().olusturmaTarihi.date().day(), 3);
        // An absent student means no restriction by student, so the result is empty purely because
        // no plan is archived.
        QCOMPARE(bekle(bepler->listele(std::nullopt, BepDurum::arsiv)).size(), 0);
        QCOMPARE(bekle(bepler->sayi(BepDurum::aktif)), 3);
    }

    void goalRowsUpdateInPlaceAndKeepEvaluations()
    {
        const qint64 bepId = bekle(bepler->kaydet(plan(ogrenci(QStringLiteral("Ada")), BepDurum::aktif, 1)));
        BepAmac amac;
        amac.bepId = bepId;
        amac.dersId = 1;
        amac.uzunDonemAmacId = 1;
        amac.kisaDonemAmacId = 1;
        amac.olcut = QStringLiteral("60");
        // The same goal twice is accepted and gives two rows, since neither entry has an id yet.
        bekle(bepler->amaclariKaydet(bepId, {amac, amac}));
        QList<BepAmac> kayitli = bekle(bepler->amaclariGetir(bepId));
        QCOMPARE(kayitli.size(), 2);
        // The text was never set on amac; it comes from the catalogue that init wrote, found
        // through the goal id.
        QCOMPARE(kayitli.first().uzunDonemMetin, QStringLiteral("Ders 0 uzun 0"));
        DegerlendirmeKaydi d;
        // The evaluation hangs on the id of the goal row, so it is found again only if the next
        // save keeps that id.
        d.bepAmacId = *kayitli.first().id;
        d.tarih = QDateTime::currentDateTime();
        d.performans = QStringLiteral("+");
        bekle(degerlendirmeler->ekle(d));
        kayitli[0].olcut = QStringLiteral("100");
        // These entries carry ids, so the rows are updated: still two rows, the new criterion, and
        // the evaluation still attached.
        bekle(bepler->amaclariKaydet(bepId, kayitli));
        kayitli = bekle(bepler->amaclariGetir(bepId));
        QCOMPARE(kayitli.size(), 2);
        QCOMPARE(kayitli.first().olcut, QStringLiteral("100"));
        QCOMPARE(bekle(degerlendirmeler->bepIcin(bepId)).size(), 1);
        QVERIFY(logVar(LogLevel::info, u"2 adet amaç BEP'e işleniyor (bepId=" + QString::number(bepId) + u')'));

        // Members are added each time; services are replaced.
        const BepUyesi uye{std::nullopt, bepId, QStringLiteral("Müdür"), QStringLiteral("Ece"), {}, 0};
        bekle(bepler->uyeleriKaydet({uye}));
        bekle(bepler->uyeleriKaydet({uye}));
        QCOMPARE(bekle(bepler->uyeleriGetir(bepId)).size(), 2);
        const BepDestekHizmeti h{std::nullopt, bepId, QStringLiteral("Kaynak Oda"), QStringLiteral("Matematik"), {}, {}, 0};
        bekle(bepler->destekHizmetleriKaydet(bepId, {h}));
        bekle(bepler->destekHizmetleriKaydet(bepId, {h}));
        QCOMPARE(bekle(bepler->destekHizmetleriGetir(bepId)).size(), 1);
    }

    void failingBulkSaveUndoesTheDelete()
    {
        const qint64 bepId = bekle(bepler->kaydet(plan(ogrenci(QStringLiteral("Efe")), BepDurum::aktif, 1)));
        const BepDestekHizmeti h{std::nullopt, bepId, QStringLiteral("Kaynak Oda"), QStringLiteral("Türkçe"), {}, {}, 0};
        bekle(bepler->destekHizmetleriKaydet(bepId, {h}));
        BepDestekHizmeti bozuk = h;
        bozuk.bepId = 4242; // no such plan
        // The list mixes a valid row with one whose plan does not exist. The call fails as a
        // whole, and the plan is left with one service as before.
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, bekle(bepler->destekHizmetleriKaydet(bepId, {h, bozuk})));
        QCOMPARE(bekle(bepler->destekHizmetleriGetir(bepId)).size(), 1);
    }

    void evaluationsOfOnePlanNewestFirst()
    {
        const qint64 ogr = ogrenci(QStringLiteral("Ela"));
        const qint64 p1 = bekle(bepler->kaydet(plan(ogr, BepDurum::aktif, 1)));
        const qint64 p2 = bekle(bepler->kaydet(plan(ogr, BepDurum::aktif, 2)));
        BepAmac amac;
        amac.bepId = p1;
        bekle(bepler->amaclariKaydet(p1, {amac, amac}));
        amac.bepId = p2;
        bekle(bepler->amaclariKaydet(p2, {amac}));
        const QList<BepAmac> r1 = bekle(bepler->amaclariGetir(p1));
        const qint64 r2 = *bekle(bepler->amaclariGetir(p2)).first().id;
        int gun = 1;
        // The two goal rows of p1 get 1 and 2 October and the row of p2 gets 3 October. Without
        // the restriction to p1 the list would have three entries and start with day 3.
        for (qint64 satir : {*r1.at(0).id, *r1.at(1).id, r2}) {
            DegerlendirmeKaydi d;
            d.bepAmacId = satir;
            d.tarih = QDateTime(QDate(2025, 10, gun++), QTime(9, 0));
            d.performans = QStringLiteral("-");
            bekle(degerlendirmeler->ekle(d));
        }
        const QList<DegerlendirmeKaydi> liste = bekle(degerlendirmeler->bepIcin(p1));
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste.first().tarih.date().day(), 2);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below it.
NUVELA_REGISTER_TEST(BepServicesTest);
#include "services_test.moc"
