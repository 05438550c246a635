/*
 * Drives the module's controllers through real services and repositories on a fresh database for
 * each test function, and checks what they hold, what they notify and what reaches the tables.
 * init() builds the folder, catalogue, notifier and api, and servis() stacks a repository and a
 * service on the shared database. Small subclasses count searches, break one step or stand in for
 * the app's navigator. Controller tasks are run to their end with bekle(), while delayed or
 * self-started reloads are awaited with QTRY macros, which keep the event loop turning.
 */
#include "support/test_main.h"

#include "bep_test_support.h"
#include "core/di.h"
#include "core/preferences.h"
#include "modules/bep/controllers/amac_controller.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/controllers/dashboard_controller.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/bindings/initial_binding.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/navigation/menu_konfigurasyon.h"
#include "modules/bep/core/navigation/navigation_controller.h"
#include "modules/bep/core/navigation/root_navigator.h"
#include "modules/bep/core/responsive/breakpoints.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/core/theme/bep_theme_controller.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/api/yerel_api.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/repositories/bep_repository.h"
#include "modules/bep/data/repositories/ders_amac_repository.h"
#include "modules/bep/data/repositories/ogrenci_repository.h"
#include "modules/bep/data/services/amac_service.h"
#include "modules/bep/data/services/bep_service.h"
#include "modules/bep/data/services/ogrenci_service.h"
#include "support/recording_notifier.h"

#include <QCoroTask>
#include <QFile>
#include <QTest>

#include <algorithm>

using namespace bep;

namespace {
class SayanOgrenciService : public OgrenciService
{
public:
    using OgrenciService::OgrenciService;
    int listelemeler = 0; // listings with a search text
    // A plain function and not a coroutine, so the count rises at the moment of the call, before
    // the base class starts reading.
    QCoro::Task<QList<Ogrenci>> listele(QString arama) override
    {
        if (!arama.trimmed().isEmpty())
            ++listelemeler;
        return OgrenciService::listele(arama);
    }
};

// Fails only the count of active plans. A call without a status holds nullopt, which is unequal to
// aktif, so the total and the other counts still come from the database.
class AktifSayimiBozukBepService : public BepService
{
public:
    using BepService::BepService;
    QCoro::Task<qint64> sayi(std::optional<BepDurum> durum) override
    {
        if (durum == BepDurum::aktif)
            throw VeritabaniHatasi(QStringLiteral("sayım bozuk"));
        return BepService::sayi(durum);
    }
};

// Keeps the route stack in a list in place of real pages. yigin is what is open now, while
// acilanlar also remembers routes that were left again. geri() does not check for the last route,
// so callers ask geriGidebilir() first; otherwise the list would run empty and mevcutRota() would
// have nothing to return.
class KayitciNavigator : public RootNavigator
{
public:
    QStringList yigin{QStringLiteral("/danisman/home")};
    QStringList acilanlar;
    QString mevcutRota() const override { return yigin.last(); }
    bool geriGidebilir() const override { return yigin.size() > 1; }
    bool kalsin = false; // the top route refuses to leave
    bool geri() override
    {
        if (kalsin)
            return false;
        yigin.removeLast();
        return true;
    }
    void rotaAc(const QString &rota) override
    {
        acilanlar << rota;
        yigin << rota;
    }
};

// Counts entries whose text matches exactly. BepOrtam resets the logger when it is built, so the
// numbers start from zero in each test function.
int logSayisi(const QString &mesaj)
{
    int n = 0;
    for (const LogKayit &k : logger().kayitlar())
        n += k.mesaj == mesaj ? 1 : 0;
    return n;
}
} // namespace

class BepControllersTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<BepOrtam> ortam;
    std::unique_ptr<RecordingNotifier> notifier;
    std::shared_ptr<YerelApi> api;

    // Each call makes a new repository and service, but they share one database and one api, so
    // data saved through one service is visible to the next.
    template<typename S, typename R>
    std::shared_ptr<S> servis()
    {
        return std::make_shared<S>(std::make_shared<R>(AppDatabase::instance()), api);
    }
    // gun is the day in September 2025 and must stay within 1 to 30 to give a valid date.
    // Different days give the plans a definite order by creation date.
    Bep plan(qint64 ogrenciId, BepDurum durum, int gun)
    {
        Bep b;
        b.ogrenciId = ogrenciId;
        b.egitimYili = QStringLiteral("2025 - 2026");
        b.durum = durum;
        b.olusturmaTarihi = QDateTime(QDate(2025, 9, gun), QTime(8, 0));
        return b;
    }

private Q_SLOTS:
    // The order matters: BepOrtam sets the paths first, then the catalogue is written, and only
    // after that may a service open the database and fill it with the three lessons.
    void init()
    {
        ortam = std::make_unique<BepOrtam>();
        ortam->katalogYaz(3);
        notifier = std::make_unique<RecordingNotifier>();
        api = std::make_shared<YerelApi>();
        Di::instance().reset();
    }
    // Works from the users down to the files: registered controllers go first, then the database
    // is closed, and only then does the folder disappear with ortam.
    void cleanup()
    {
        Di::instance().reset();
        notifier.reset();
        AppDatabase::instance()->kapat();
        ortam.reset();
    }

    void studentSaveSearchAndDelete()
    {
        auto service = servis<SayanOgrenciService, OgrenciRepository>();
        auto c = makeController<OgrenciController>(service);
        c->setAramaGecikmesi(std::chrono::milliseconds(30));
        c->init();
        // Holds straight after init() without turning the event loop, so the first load has
        // already finished when init() returns.
        QCOMPARE(c->toplam(), 3);

        Ogrenci yeni;
        yeni.adSoyad = QStringLiteral("Derya Ak");
        yeni.kademe = Kademe::ozelEgitimI;
        const auto id = bekle(c->kaydet(yeni));
        QVERIFY(id.has_value());
        QCOMPARE(notifier->last().title, QStringLiteral("Öğrenci başarıyla eklendi"));
        QCOMPARE(notifier->last().message, QStringLiteral("Derya Ak  •  Özel Eğitim I. Kademe"));
        QVERIFY(c->listedenGetir(*id).has_value());

        Ogrenci bos;
        bos.adSoyad = QStringLiteral("   ");
        // The exception for a blank name does not leave the controller: the caller gets nullopt,
        // and the error text goes out as a notification.
        QCOMPARE(bekle(c->kaydet(bos)), std::nullopt);
        QCOMPARE(notifier->last().title, QStringLiteral("Kayıt başarısız"));
        QCOMPARE(notifier->last().message, QStringLiteral("ApiHatasi(Öğrenci adı boş olamaz)"));

        // Five quick changes reload once, after the last one.
        const int once = service->listelemeler;
        for (const char *metin : {"D", "De", "Der", "Dery", "Derya"})
            c->arama = QString::fromLatin1(metin);
        // No timer can fire before the event loop turns, so nothing has been read yet. The wait
        // below then allows a single search; one per assignment would end at once + 5.
        QCOMPARE(service->listelemeler, once);
        QTRY_COMPARE(service->listelemeler, once + 1);
        QCOMPARE(c->toplam(), 1);
        c->arama = QStringLiteral("zzz");
        QTRY_COMPARE(service->listelemeler, once + 2);
        QCOMPARE(c->toplam(), 0);
        // A search without matches is an empty list and not an error.
        QCOMPARE(c->hata(), std::nullopt);

        // A student saved under a search is found by name at once; clearing
        // the search then shows the whole list of that load, read no more.
        Ogrenci arada;
        arada.adSoyad = QStringLiteral("Selin Er");
        const auto aradaId = bekle(c->kaydet(arada));
        QVERIFY(aradaId.has_value());
        QVERIFY(c->listedenGetir(*aradaId).has_value());
        const int okunan = service->listelemeler;
        c->arama = QString();
        // Five are the three students from the start plus Derya and Selin; the two deletions below
        // lead back to 3.
        QTRY_COMPARE(c->toplam(), 5);
        QCOMPARE(service->listelemeler, okunan);
        bekle(c->sil(*aradaId));
        QCOMPARE(c->toplam(), 4);
        bekle(c->sil(*id));
        QCOMPARE(c->toplam(), 3);
        QCOMPARE(notifier->last().title, QStringLiteral("Öğrenci silindi"));
    }

    // Screens loaded while the database could not open show the failure;
    // when another action opens it, they load again by themselves.
    void screensReloadWhenTheDatabaseBecomesReady()
    {
        // An ordinary file takes the place where the database path needs a folder, so opening
        // "engel/bep_database.db" must fail until the file is removed.
        QFile engel(ortam->yol(QStringLiteral("engel")));
        QVERIFY(engel.open(QIODevice::WriteOnly));
        engel.close();
        auto db = AppDatabase::instance();
        db->setYol(ortam->yol(QStringLiteral("engel/bep_database.db")));
        auto ogr = servis<OgrenciService, OgrenciRepository>();
        auto bepler = servis<BepService, BepRepository>();
        auto ogrenciler = makeController<OgrenciController>(ogr);
        auto dash = makeController<DashboardController>(ogr, bepler);
        ogrenciler->init();
        dash->init();
        QTRY_VERIFY(ogrenciler->hata().has_value());
        QVERIFY(!dash->ozet().has_value());
        QVERIFY(ogrenciler->ogrenciler().isEmpty());

        QVERIFY(QFile::remove(ortam->yol(QStringLiteral("engel"))));
        // Only the database is told to open here. Neither controller is called again, so the
        // values awaited below can only come from their own reaction to it.
        db->ac();
        QTRY_COMPARE(ogrenciler->toplam(), 3);
        QVERIFY(!ogrenciler->hata().has_value());
        QTRY_VERIFY(dash->ozet().has_value());
        QCOMPARE(dash->ozet()->ogrenciSayisi, 3);
    }

    void dashboardSummaryAndFailingStep()
    {
        auto ogr = servis<OgrenciService, OgrenciRepository>();
        auto bepler = servis<BepService, BepRepository>();
        const qint64 ogrId = bekle(ogr->listele()).first().id.value();
        // Seven plans get the days 1 to 7, in saving order. That is more than the summary's list
        // of recent plans holds, so the checks below expect five of them, starting with day 7.
        int gun = 1;
        for (BepDurum d : {BepDurum::aktif,
                           BepDurum::taslak,
                           BepDurum::tamamlandi,
                           BepDurum::arsiv,
                           BepDurum::arsiv,
                           BepDurum::arsiv,
                           BepDurum::arsiv})
            bekle(bepler->kaydet(plan(ogrId, d, gun++)));
        auto c = makeController<DashboardController>(ogr, bepler);
        QCOMPARE(c->ilerleme(), 0.0);
        c->init();
        QVERIFY(c->ozet().has_value());
        QCOMPARE(c->ozet()->ogrenciSayisi, 3);
        QCOMPARE(c->ozet()->toplamBep, 7);
        QCOMPARE(c->ozet()->aktifBep, 1);
        QCOMPARE(c->ozet()->taslakBep, 1);
        QCOMPARE(c->ozet()->sonBepler.size(), 5);
        QCOMPARE(c->ozet()->sonBepler.first().olusturmaTarihi.date().day(), 7);
        QCOMPARE(c->ilerleme(), 1.0);

        auto bozuk = makeController<DashboardController>(
            ogr, servis<AktifSayimiBozukBepService, BepRepository>());
        // Returns normally although a step throws, because the controller catches the failure
        // itself. The steps at 0 and 1 stay done, the one at 2 is where it stopped, and progress
        // is 2 of 6. The summary stays empty instead of being half filled.
        bekle(bozuk->yenile());
        QCOMPARE(bozuk->aktifAdim(), 2);
        QVERIFY(bozuk->adimlar()[0]->tamam());
        QVERIFY(bozuk->adimlar()[1]->tamam());
        QVERIFY(!bozuk->adimlar()[2]->tamam());
        QCOMPARE(bozuk->ilerleme(), 2.0 / 6.0);
        QVERIFY(!bozuk->ozet().has_value());
        QCOMPARE(bozuk->yukleniyor(), false);
    }

    void planControllerFlows()
    {
        auto service = servis<BepService, BepRepository>();
        auto c = makeController<BepController>(service);
        c->init();
        QCOMPARE(c->bepler().size(), 0);
        Bep b = plan(1, BepDurum::aktif, 1);
        const auto id = bekle(c->kaydet(b));
        QVERIFY(id.has_value());
        QCOMPARE(c->bepler().size(), 1);
        // b is the test's own copy, so blanking its year leaves the saved plan as it was. The
        // refused save returns nullopt and leaves one log entry.
        b.egitimYili = QStringLiteral("  ");
        QCOMPARE(bekle(c->kaydet(b)), std::nullopt);
        QCOMPARE(notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(notifier->last().message,
                 QStringLiteral("ApiHatasi(Eğitim öğretim yılı boş olamaz)"));
        QCOMPARE(logSayisi(QStringLiteral("BEP kaydedilemedi")), 1);

        c->durumFiltresi = BepDurum::arsiv;
        bekle(c->yukle());
        // The only plan is active, so the archive filter hides it; it still exists, as loading its
        // details by id shows next.
        QCOMPARE(c->bepler().size(), 0);

        bekle(c->detayYukle(*id));
        QVERIFY(c->seciliBep().has_value());
        bekle(c->detayYukle(999));
        // An id that is not found also clears the plan selected before, so old details do not stay
        // on the screen.
        QVERIFY(!c->seciliBep().has_value());
        QCOMPARE(c->amaclar().size(), 0);

        BepAmac amac;
        amac.bepId = *id;
        // No plan is selected at this point, so the goals are stored by the id passed in, and the
        // controller's list is filled all the same.
        bekle(c->amaclariKaydet(*id, {amac}));
        QCOMPARE(c->amaclar().size(), 1);
        bekle(c->sil(*id));
        QCOMPARE(notifier->last().message, QStringLiteral("BEP silindi"));
        // Deleting the plan has to take its goals along. The count is read from the table itself,
        // since an emptied list in the controller would not prove that.
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM bep_amaclari")), 0);
    }

    void goalControllerFlows()
    {
        auto c = makeController<AmacController>(servis<AmacService, DersAmacRepository>());
        c->init();
        QCOMPARE(c->dersler().size(), 3);
        QCOMPARE(logSayisi(QStringLiteral("3 ders yüklendi (İlköğretim)")), 1);

        // Without a selected lesson there is nothing to attach the goal to, so the table keeps its
        // 3 x 2 = 6 rows and no error is raised.
        bekle(c->uzunEkle(QStringLiteral("seçim yok")));
        QCOMPARE(ortam->sayi(QStringLiteral("SELECT COUNT(*) FROM uzun_donem_amaclar")), 6);

        bekle(c->dersEkle(QStringLiteral("  Yeni Ders  ")));
        QCOMPARE(ortam->satirMetinleri(
                     QStringLiteral("SELECT ad || ':' || sira FROM dersler WHERE ad LIKE 'Yeni%'")),
                 QStringList{"Yeni Ders:0"});
        bekle(c->dersEkle(QStringLiteral("   ")));
        QCOMPARE(c->dersler().size(), 4);
        // A blank name is quietly ignored, but a name already in use raises the database error
        // through to the caller, unlike failed saves of students and plans, which end in a
        // notification.
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, bekle(c->dersEkle(QStringLiteral("Yeni Ders"))));

        // "Yeni Ders" sorts beside "Ders 0" (same order value), so pick by name.
        const auto &dersler = c->dersler();
        // Copied and not referenced, because the list is reloaded by the deletions below while the
        // id of this lesson is still needed.
        const Ders secili = *std::find_if(dersler.begin(), dersler.end(), [](const Ders &d) {
            return d.ad == QStringLiteral("Ders 1");
        });
        bekle(c->dersSec(secili));
        QCOMPARE(c->uzunlar().size(), 2);
        bekle(c->uzunSec(c->uzunlar().first()));
        QCOMPARE(c->kisalar().size(), 2);
        // Deleting another lesson keeps the selection; deleting the selected one clears it.
        bekle(c->dersSilFn(*c->dersler().at(3).id));
        QVERIFY(c->seciliUzun().has_value());
        bekle(c->dersSilFn(*secili.id));
        QVERIFY(!c->seciliDers().has_value());
        QVERIFY(!c->seciliUzun().has_value());
        QCOMPARE(c->uzunlar().size(), 0);
        QCOMPARE(c->kisalar().size(), 0);

        // Four lessons less two deleted leave 2. The count is taken before choosing the level that
        // is already active, which must not load the lessons again.
        const int yuklemeler = logSayisi(QStringLiteral("2 ders yüklendi (İlköğretim)"));
        bekle(c->kademeDegistir(Kademe::ilkogretim));
        QCOMPARE(logSayisi(QStringLiteral("2 ders yüklendi (İlköğretim)")), yuklemeler);
    }

    void bindingRegistersOnceAndThemeIsRestored()
    {
        // Has to come before the bindings run, since the theme is read from the preferences then;
        // without a stored choice the palette is "mavi".
        Preferences::instance().remove(BepThemeController::tercihAnahtari());
        InitialBinding().dependencies();
        auto ogr = Di::instance().find<OgrenciController>();
        QVERIFY(ogr);
        QCOMPARE(ogr->toplam(), 3);
        auto theme = Di::instance().find<BepThemeController>();
        QCOMPARE(theme->palet().kod, QStringLiteral("mavi"));
        QCOMPARE(logSayisi(QStringLiteral("Tema yüklendi: Mavi")), 1);
        // Runs the bindings of the pages on top of the initial one. The pointer found afterwards
        // must be the same, as a second registration would lose the loaded students.
        for (const BepRota &rota : AppPages::sayfalar())
            rota.binding();
        QCOMPARE(Di::instance().find<OgrenciController>(), ogr);
        QCOMPARE(AppPages::sayfalar().size(), 12);
        QCOMPARE(AppPages::sayfalar().at(6).ad, QStringLiteral("/bep/bepler/olustur"));

        theme->degistir(AppPalette::fromKod(QStringLiteral("siyah")));
        QCOMPARE(Preferences::instance().text(BepThemeController::tercihAnahtari()),
                 QStringLiteral("siyah"));
        QCOMPARE(notifier->last().title, QStringLiteral("Tema Değiştirildi"));
        QCOMPARE(notifier->last().message, QStringLiteral("Siyah"));
        QCOMPARE(notifier->last().background, QColor(0, 0, 0));
        QCOMPARE(AppColors::appBarGradient().stops().first().second, QColor(0, 0, 0));
        QCOMPARE(AppColors::appBarGradient().stops().last().second, QColor(0x2E, 0x2E, 0x2E));
        // Choosing the palette already in use must not notify again, so the number of messages is
        // compared before and after.
        const int bildirimler = int(notifier->snackbars().size());
        theme->degistir(AppPalette::fromKod(QStringLiteral("siyah")));
        QCOMPARE(notifier->snackbars().size(), bildirimler);
        // Preferences and AppColors are reached without an object of this test, so the black
        // palette would otherwise remain for later tests.
        theme->degistir(AppPalette::fromKod(QStringLiteral("mavi")));
    }

    // Subpages belong to the menu entry above them, but only at a full path segment:
    // "/bep/beplerx" is not under "/bep/bepler". Index 0 stands for the home page and is also the
    // answer for routes that match no entry.
    void menuIndexOfRoutes_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<int>("indeks");
        QTest::newRow("home") << "/bep" << 0;
        QTest::newRow("student detail") << "/bep/ogrenciler/detay" << 1;
        QTest::newRow("wizard") << "/bep/bepler/olustur" << 2;
        QTest::newRow("evaluation") << "/bep/degerlendirme" << 4;
        QTest::newRow("plan list plus letter") << "/bep/beplerx" << 0;
        QTest::newRow("home plus letters") << "/bepxyz" << 0;
        QTest::newRow("outside") << "/danisman/home" << 0;
    }
    void menuIndexOfRoutes()
    {
        QFETCH(QString, yol);
        QFETCH(int, indeks);
        QCOMPARE(MenuKonfigurasyon::yolIndeksi(yol), indeks);
        QCOMPARE(MenuKonfigurasyon::onemliBesi().size(), 5);
    }

    void navigationGoesAndReturns()
    {
        KayitciNavigator nav;
        // nav lives on the stack, so the navigator returned here is kept and installed again
        // before the function ends.
        RootNavigator *onceki = RootNavigator::install(&nav);
        NavigationController c;
        c.yolaGit(QStringLiteral("/bep/bepler"));
        c.yolaGit(QStringLiteral("/bep/bepler"));
        c.yolaGit(QStringLiteral("/bep/bepler/olustur"));
        // Three calls open three routes, but only the first is logged: the second repeats it, and
        // the wizard page lies under the same menu entry.
        QCOMPARE(logSayisi(QStringLiteral("Yol değişti: /bep/bepler")), 1);
        QCOMPARE(logSayisi(QStringLiteral("Yol değişti: /bep/bepler/olustur")), 0);
        QCOMPARE(nav.acilanlar.size(), 3);
        c.nuvelayaDon();
        // Three routes were opened above the home page, so going back has to remove all three.
        QCOMPARE(nav.yigin, QStringList{"/danisman/home"});
        nav.yigin = QStringList{QStringLiteral("/bep"), QStringLiteral("/bep/loglar")};
        c.nuvelayaDon();
        // With no page outside the module on the stack, the way back stops at the last route
        // instead of emptying it.
        QCOMPARE(nav.yigin, QStringList{"/bep"});
        // A page that refuses to leave ends the way back where it stands.
        nav.yigin
            = QStringList{QStringLiteral("/danisman/home"), QStringLiteral("/bep/bepler/olustur")};
        nav.kalsin = true;
        // geri() returns false and leaves the stack alone, so repeating it until another route
        // shows up would never end.
        c.nuvelayaDon();
        QCOMPARE(nav.yigin.size(), 2);
        c.sideMenuToggle();
        // One toggle closes the side menu, so it starts out open.
        QCOMPARE(c.yanMenuAcik(), false);
        RootNavigator::install(onceki);
    }

    // Both limits belong to the wider class: 600 is already a tablet and 1024 already a desktop.
    // The device type travels as int, and the column type has to match the one named in QFETCH.
    void breakpoints_data()
    {
        QTest::addColumn<double>("genislik");
        QTest::addColumn<int>("tur");
        QTest::newRow("599") << 599.0 << int(DeviceType::mobile);
        QTest::newRow("600") << 600.0 << int(DeviceType::tablet);
        QTest::newRow("1023") << 1023.0 << int(DeviceType::tablet);
        QTest::newRow("1024") << 1024.0 << int(DeviceType::desktop);
    }
    void breakpoints()
    {
        QFETCH(double, genislik);
        QFETCH(int, tur);
        QCOMPARE(int(Breakpoints::of(genislik)), tur);
    }
};

NUVELA_REGISTER_TEST(BepControllersTest);
#include "controllers_test.moc"
