// The institution's gallery as page 17 and as the profile's tab, against
// the scenario service: the cached list first, the tiles and their badges,
// the upload sheet's types, the busy area, cover and delete after asking.
#include "kurum_sayfa_fixture.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/profil_onbellegi.h"
#include "services/cache_service.h"
#include "modules/kurum/controllers/kurum_detay_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/profile/kurum_galeri_view.h"
#include "modules/kurum/views/profile/kurum_profil_view.h"
#include "modules/kurum/views/ofis/ofis_foto_secimi.h"
#include "widgets/network_image_cache.h"

#include <QBuffer>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QSignalSpy>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <optional>

// Tests share the signed-in session of the fixture and mostly start from the scenario's four
// photos. The page and the profile's tab are the same view class with a different Yer, so several
// tests compare the two.
class KurumGaleriTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kOzellik = QStringLiteral("kurum/kurum/kurum_ozellikler.php");
    // The marker is asked for on this path and the photo list on kOzellik. Keeping them apart lets
    // a test prove that the marker was checked while the list was not fetched again.
    static inline const QString kMeta = QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php");

    // Opens the page at a fixed size and succeeds once it shows n photos. Tests that need another
    // width call openPage themselves.
    static bool acik(KurumGaleriView &page, int n)
    {
        page.resize(900, 900);
        return openPage(page, [&] { return page.model()->rowCount() == n; });
    }
    // Labels of the type chips in the sheet. The prefix keeps out its other buttons, such as
    // "galeri", which picks a file and is not the chip for that type.
    static QStringList tipler(OfisFotoSayfasi *s)
    {
        QStringList out;
        for (QPushButton *b : s->findChildren<QPushButton *>()) {
            if (b->objectName().startsWith(u"tip_"))
                out << b->text();
        }
        return out;
    }

    // The dialog's action buttons share one object name, so the visible text tells them apart. The
    // label is read as UTF-8, and null comes back when no button carries it.
    static QPushButton *eylem(QDialog *d, const char *etiket)
    {
        for (QPushButton *b : d->findChildren<QPushButton *>(QStringLiteral("detayEylemi"))) {
            if (b->text() == QString::fromUtf8(etiket))
                return b;
        }
        return nullptr;
    }

    // The last multipart upload sent.
    FakeService::Request sonYukleme()
    {
        // Walks the whole log and keeps the last request with parts, since list and delete calls
        // go to the same path. Without an upload the result is an empty request, so callers first
        // wait for the new photo to appear.
        FakeService::Request up;
        for (const auto &r : requestsTo(kOzellik)) {
            if (!r.parts.isEmpty())
                up = r;
        }
        return up;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The first opening fetches; the next shows the stored list at once and
    // asks only for the marker, which did not move.
    void cachedListFirst()
    {
        {
            KurumGaleriView page;
            QVERIFY(acik(page, 4));
            QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(), QStringLiteral("4 / 20 fotoğraf"));
        }
        // The features are loaded alongside the photos. Their load has to end before the
        // controller is removed, so that no reply is still on its way to it.
        QTRY_VERIFY(!KurumOfisController::bulVeyaKaydet<KurumDetayController>()->ozellikYukleniyor());
        settle();
        (void)Di::instance().remove<KurumDetayController>();
        // With the controller gone, the next page gets a fresh one and its list can come only from
        // the cache. Clearing the log leaves just the second opening's requests to count.
        service->clear();
        KurumGaleriView page;
        // A plain comparison and not a waiting one: the four rows must be there as soon as the
        // page is built.
        QCOMPARE(page.model()->rowCount(), 4); // before any reply
        // Absence can be shown only after some time has passed, so a wrong fetch gets its chance
        // before the count of zero is checked.
        settle(40);
        QCOMPARE(requestsTo(kOzellik, QStringLiteral("fotograflar")).size(), 0);
        QVERIFY(requestsTo(kMeta, QStringLiteral("kurum_profil_meta")).size() >= 1);
    }

    // The badge's label and colour by type; an unknown or missing type is "Galeri".
    void badges_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QColor>("renk");
        QTest::newRow("logo") << "logo" << "Logo" << QColor(0x6FA8B8);
        QTest::newRow("diger") << "diger" << "Diğer" << QColor(0xB0AB9C);
        QTest::newRow("unknown") << "havuz" << "Galeri" << QColor(0xB0AB9C);
        // An empty type here means that the key is left out of the JSON. Unknown, missing and
        // "diger" share one colour, so between them it is the label that counts.
        QTest::newRow("missing") << "" << "Galeri" << QColor(0xB0AB9C);
        QTest::newRow("library") << "kutuphane" << "Kütüphane" << QColor(0x4527A0);
    }
    void badges()
    {
        QFETCH(QString, tip);
        QFETCH(QString, etiket);
        QFETCH(QColor, renk);
        KurumGaleriView page;
        // The normal list is awaited first; otherwise its reply could arrive later and replace the
        // single photo set below.
        QVERIFY(acik(page, 4));
        Json j{{"id", 99}, {"foto_url", "https://cdn.example/a.png"}};
        if (!tip.isEmpty())
            j["foto_tipi"] = tip.toStdString();
        // Assigning to the controller's list is enough for the model to follow at once, with no
        // request. That lets types be tested which the scenario does not contain.
        page.controller()->fotograflar = QList<KurumFotografModel>{KurumFotografModel::fromJson(j)};
        QCOMPARE(page.model()->rowCount(), 1);
        QCOMPARE(page.model()->kart(0).isaret, etiket);
        QCOMPARE(page.model()->kart(0).isaretRenk, renk);
    }

    // The page's sheet offers nine types with "Logo", the tab's eight; each
    // opening starts at "Galeri"; the chosen type goes with the upload.
    void uploadSheetTypes()
    {
        RecordingFileDialogs dialogs;
        FakeMediaDevices devices;
        // Set before the sheet opens, because the sheet is expected to leave out the camera button
        // when there is no camera.
        devices.camera = false;
        KurumGaleriView page;
        QVERIFY(acik(page, 4));
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("yuklemeDugmesi")), Qt::LeftButton);
        // A QPointer turns null when its object is deleted, which is how the test later sees that
        // the closed sheet is really gone and doesn't find the old one again.
        QPointer<OfisFotoSayfasi> sheet = bekle<OfisFotoSayfasi>(&page);
        QVERIFY(sheet);
        QCOMPARE(tipler(sheet).size(), 9);
        QVERIFY(tipler(sheet).contains(QStringLiteral("Logo")));
        QVERIFY(!sheet->findChild<QPushButton *>(QStringLiteral("kamera")));
        QCOMPARE(sheet->tip(), QStringLiteral("galeri"));
        // A type other than the default is chosen and the sheet closed without an upload. The
        // second sheet must then start at "galeri" again, which shows that the choice is not
        // carried over.
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("tip_kapak")), Qt::LeftButton);
        QCOMPARE(sheet->tip(), QStringLiteral("kapak"));
        sheet->close();
        QTRY_VERIFY(!sheet);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("yuklemeDugmesi")), Qt::LeftButton);
        sheet = bekle<OfisFotoSayfasi>(&page);
        QVERIFY(sheet);
        QCOMPARE(sheet->tip(), QStringLiteral("galeri"));
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("tip_bina")), Qt::LeftButton);
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("bina.png"));
        // Wider than the upload limit on purpose: 2400 by 600 has to reach the service 1920 wide.
        QImage img(2400, 600, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        QVERIFY(img.save(yol, "PNG"));
        // The path is given in advance, as the click on "galeri" asks for a file and continues
        // with this answer.
        dialogs.setNextOpen({yol});
        service->clear();
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("galeri")), Qt::LeftButton);
        // The fifth row appears once the upload has gone through, so from here on the request can
        // be read.
        QTRY_COMPARE(page.model()->rowCount(), 5);
        const FakeService::Request up = sonYukleme();
        QCOMPARE(QString::fromUtf8(up.part("foto_tipi")->body), QStringLiteral("bina"));
        QImage gonderilen;
        QVERIFY(gonderilen.loadFromData(up.part("file")->body));
        QCOMPARE(gonderilen.width(), 1920);
        // The new photo is added at the end, at index 4, and carries the badge of the type chosen
        // in the sheet.
        QCOMPARE(page.model()->kart(4).isaret, QStringLiteral("Bina"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(), QStringLiteral("5 / 20 fotoğraf"));

        // The tab: no "Logo" chip, though the logo photo shows with its badge.
        KurumProfilView profil;
        profil.resize(900, 900);
        profil.show();
        profil.sekmeSec(2);
        auto *sekme = profil.findChild<KurumGaleriView *>(QStringLiteral("galeriSekmesi"));
        QVERIFY(sekme);
        // The scenario's logo is the fourth photo. Leaving the chip out of the tab limits what can
        // be uploaded there, not what is shown.
        QCOMPARE(sekme->model()->kart(3).isaret, QStringLiteral("Logo"));
        QCOMPARE(sekme->findChild<QLabel *>(QStringLiteral("yuklemeSatiri"))->text(), QStringLiteral("5 / 20 fotoğraf yüklendi"));
        sekme->yuklemeAc();
        sheet = bekle<OfisFotoSayfasi>(&profil);
        QVERIFY(sheet);
        QCOMPARE(tipler(sheet).size(), 8);
        QVERIFY(!tipler(sheet).contains(QStringLiteral("Logo")));
        sheet->close();
    }

    // While an upload runs the area is busy and a tap opens nothing.
    void busyAreaRefusesTaps()
    {
        KurumGaleriView page;
        QVERIFY(acik(page, 4));
        // The flag is set by hand, so the busy state can be held as long as needed without a real
        // upload.
        page.controller()->fotoYukleniyor = true;
        auto *alan = page.findChild<QStackedWidget *>(QStringLiteral("yuklemeAlani"));
        QCOMPARE(alan->currentWidget()->objectName(), QStringLiteral("yukleniyor"));
        page.yuklemeAc();
        settle(5);
        // The sheet is looked for only after a short wait, since one opened late would otherwise
        // be missed. Resetting the flag must bring the button back, or the page would stay closed
        // to uploads.
        QVERIFY(!page.window()->findChild<OfisFotoSayfasi *>());
        page.controller()->fotoYukleniyor = false;
        QCOMPARE(alan->currentWidget()->objectName(), QStringLiteral("yuklemeDugmesi"));
    }

    // The tile's cross and the dialog's "Sil" ask the same question; "İptal"
    // sends nothing, "Sil" deletes; "Kapak Yap" sends the cover. The page's
    // dialog shows the title, the tab's never.
    void coverAndDelete()
    {
        KurumGaleriView page;
        QVERIFY(acik(page, 4));
        // The first question is declined. The later check for no "foto_sil" request shows that
        // asking alone sends nothing.
        notifier->setNextAnswer(false);
        page.silSor(page.model()->kart(1).id);
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().last().title, QStringLiteral("Fotoğrafı Sil"));
        settle();
        QCOMPARE(requestsTo(kOzellik, QStringLiteral("foto_sil")).size(), 0);

        page.detayAc(0);
        QPointer<QDialog> d = bekle<QDialog>(&page);
        QVERIFY(d);
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("detayBasligi"))->text(), QStringLiteral("Ana bina"));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("detayIsareti"))->text(), QStringLiteral("Kapak"));
        // The first photo is already the cover, as its badge says, and the request is sent all the
        // same.
        QTest::mouseClick(eylem(d, "Kapak Yap"), Qt::LeftButton);
        QTRY_COMPARE(requestsTo(kOzellik, QStringLiteral("foto_kapak_ayarla")).size(), 1);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Kapak fotoğrafı ayarlandı"));

        page.detayAc(1);
        d = bekle<QDialog>(&page);
        QVERIFY(d);
        notifier->setNextAnswer(true);
        QTest::mouseClick(eylem(d, "Sil"), Qt::LeftButton);
        // Two questions in all, one from the tile and one from the dialog. The count also shows
        // that the dialog does not delete without asking.
        QCOMPARE(notifier->asked().size(), 2);
        QTRY_COMPARE(page.model()->rowCount(), 3);
        // The dialog was opened on the second tile, whose id is 2; the id in the request proves
        // that the right photo was deleted.
        QCOMPARE(json::intAt(requestsTo(kOzellik, QStringLiteral("foto_sil")).last().json, "foto_id"), 2);
        QCOMPARE(lastSnackbar(), QStringLiteral("Silindi|Fotoğraf silindi"));

        // The tab's dialog never shows the title.
        KurumGaleriView sekme(KurumGaleriView::Yer::sekme);
        sekme.show();
        sekme.detayAc(0);
        d = bekle<QDialog>(&sekme);
        QVERIFY(d);
        // The first photo survived the delete and showed the title "Ana bina" in the page's
        // dialog, so the label is missing here because of the tab and not for want of a title.
        QVERIFY(!d->findChild<QLabel *>(QStringLiteral("detayBasligi")));
        d->close();
    }

    // The tab's grid: 3 columns at exactly 1024 px, 4 above it.
    void tabColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sutun");
        // The two widths sit on either side of the limit, so an edge handled the wrong way round
        // fails one of them. The width is that of the whole profile view, not of the grid inside
        // it.
        QTest::newRow("1024") << 1024 << 3;
        QTest::newRow("1025") << 1025 << 4;
    }
    void tabColumns()
    {
        QFETCH(int, width);
        QFETCH(int, sutun);
        KurumProfilView profil;
        profil.resize(width, 900);
        profil.show();
        profil.sekmeSec(2);
        auto *sekme = profil.findChild<KurumGaleriView *>(QStringLiteral("galeriSekmesi"));
        QTRY_COMPARE(sekme->model()->rowCount(), 4);
        OfisKartListesi *l = sekme->izgara();
        // An item that is not laid out yet has no valid rectangle, so the last tile is awaited
        // before positions are compared.
        QTRY_VERIFY(l->visualRect(sekme->model()->index(3)).isValid());
        settle(5);
        const int ilkSira = l->visualRect(sekme->model()->index(0)).top();
        int ayni = 0;
        // Counts the tiles whose top equals the first one's, which is the number of columns. Four
        // photos just suffice: three columns put 3 in the first row and 1 below, four columns put
        // all 4 in it.
        for (int i = 0; i < 4; ++i)
            ayni += l->visualRect(sekme->model()->index(i)).top() == ilkSira ? 1 : 0;
        QCOMPARE(ayni, sutun);
    }

    // A page that closes while the marker reply is held back takes nothing with it.
    void closedWhileMarkerHeld()
    {
        {
            KurumGaleriView page;
            QVERIFY(acik(page, 4));
        }
        settle();
        // The date is far ahead of the stored list's marker, so the list counts as changed and has
        // to be fetched again once this reply is released.
        FakeService::Reply held = FakeService::json(Json{{"success", true}, {"data", Json{{"max_updated_at", "2030-01-01 00:00:00"}}}});
        held.heldAs = QStringLiteral("meta");
        service->enqueue(kMeta, held);
        // Taken outside the inner block, so that the controller can be used after the page is gone
        // and its load can finish.
        auto c = KurumOfisController::bulVeyaKaydet<KurumDetayController>();
        {
            KurumGaleriView page;
            page.show();
            Guarded::start(c->loadFotograflar());
            // The page must not close before the marker request is waiting; only then does the
            // reply arrive after its end.
            QTRY_COMPARE(service->heldCount(QStringLiteral("meta")), 1);
        }
        service->release(QStringLiteral("meta"));
        // The fetch of the list follows the released marker although no page is left, and the
        // controller must end up with all four photos.
        QTRY_VERIFY(!requestsTo(kOzellik, QStringLiteral("fotograflar")).isEmpty());
        settle();
        QCOMPARE(c->fotograflar().size(), 4);
    }

    // After a sign-out the other institution sees only its own photos and
    // features, on the same open page, and no stored list of the first stays.
    void otherInstitutionSeesItsOwn()
    {
        KurumGaleriView page;
        QVERIFY(acik(page, 4));
        auto c = KurumOfisController::bulVeyaKaydet<KurumDetayController>();
        QTRY_COMPARE(c->ozellikler().size(), 20);
        auto auth = KurumAuthController::bul();
        QCoro::waitFor(auth->logout());
        // No wait here: signing out has to empty the open page at once, before anyone else signs
        // in.
        QCOMPARE(page.model()->rowCount(), 0);
        // The loop below would pass without checking anything if there were no keys, so the list
        // of keys is shown to have entries first.
        QVERIFY(!ProfilOnbellegi::anahtarlar(1).isEmpty());
        for (const QString &k : ProfilOnbellegi::anahtarlar(1))
            QVERIFY2(!CacheService::getString(k), qPrintable(k));
        auth->telefonController = QStringLiteral("3124560021");
        auth->sifreController = QStringLiteral("nuvela123");
        run(auth->login());
        QCOMPARE(auth->currentKurum()->kurumAdi, QStringLiteral("Ufuk Fen Lisesi Çankaya"));
        c = KurumOfisController::bulVeyaKaydet<KurumDetayController>();
        // The controller's list is awaited first and then the model's, so a failure tells whether
        // the data did not arrive or the open page did not follow it.
        QTRY_COMPARE(page.controller()->fotograflar().size(), 2);
        QTRY_COMPARE(page.model()->rowCount(), 2);
        QCOMPARE(page.model()->kart(0).isaret, QStringLiteral("Bina"));
        // The features have to change along with the photos: 20 for the first institution, 5 for
        // the second.
        QTRY_COMPARE(page.controller()->ozellikler().size(), 5);
    }

    // A tile's photo is decoded on a worker thread: meanwhile its address
    // answers "loading" and is not asked for again; it arrives at the
    // tile's width.
    void photoDecodedOnceAtTileWidth()
    {
        QImage img(2400, 1800, QImage::Format_RGB32);
        img.fill(Qt::darkYellow);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(img.save(&buffer, "JPEG", 90));
        const QString yol = QStringLiteral("/foto/buyuk.jpg");
        service->script(yol, FakeService::Reply{200, {{"Content-Type", "image/jpeg"}}, jpeg});
        const QString url = service->baseUrl() + yol;
        // The cache is a single instance for the whole program, so images of earlier tests may
        // still be finishing in it.
        NetworkImageCache &cache = NetworkImageCache::instance();
        QPixmap pix;
        QCOMPARE(cache.request(url, 480, &pix), NetworkImageCache::Status::loading);
        QSignalSpy bitti(&cache, &NetworkImageCache::finished);
        // An earlier test's image may still finish meanwhile: only this one counts.
        const auto buFoto = [&]() -> std::optional<bool> {
            // Returns nothing while this photo is unfinished, then the success flag of its signal.
            // Address and width must both match, because the same address can be asked for at
            // another width.
            for (const QList<QVariant> &a : std::as_const(bitti))
                if (a.at(0).toString() == url && a.at(1).toInt() == 480)
                    return a.at(2).toBool();
            return std::nullopt;
        };
        // Up to 200 rounds of 5 ms, about a second. The signal is looked for before each request,
        // and events run only in qWait, so the photo cannot turn up as finished between the two.
        for (int i = 0; i < 200 && !buFoto(); ++i) {
            QCOMPARE(cache.request(url, 480, &pix), NetworkImageCache::Status::loading);
            QTest::qWait(5);
        }
        QTRY_VERIFY(buFoto().has_value());
        QVERIFY(*buFoto());
        QCOMPARE(cache.request(url, 480, &pix), NetworkImageCache::Status::loaded);
        // The 2400 by 1800 picture arrives at the width asked for. Despite the many requests in
        // the loop the service was asked only once, as the count below shows.
        QCOMPARE(pix.width(), 480);
        QCOMPARE(service->count(yol), 1);
    }

    // The tiles share the whole width: no strip is left beside the last
    // column, the page and the tab at each width.
    void tilesFillTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("tab");
        // Each width is run as the page and as the tab, six cases in all; the row name says which
        // one failed.
        for (int w : {500, 900, 1400}) {
            QTest::addRow("page %d", w) << w << false;
            QTest::addRow("tab %d", w) << w << true;
        }
    }
    void tilesFillTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, tab);
        KurumGaleriView page(tab ? KurumGaleriView::Yer::sekme : KurumGaleriView::Yer::sayfa);
        page.resize(width, 900);
        // Opened here directly because acik would set the width back to 900.
        QVERIFY(openPage(page, [&] { return page.model()->rowCount() == 4; }));
        OfisKartListesi *l = page.izgara();
        QTRY_VERIFY(l->visualRect(page.model()->index(2)).isValid());
        settle(5);
        const QRect ucuncu = l->visualRect(page.model()->index(2)); // the third column's tile
        // QRect::right() is left + width - 1, so a tile flush with the edge already leaves 1. Up
        // to 4 pixels are allowed: in a viewport of 900 a right edge at 896 passes and one at 895
        // fails.
        QVERIFY2(l->viewport()->width() - ucuncu.right() <= 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(ucuncu.right()).arg(l->viewport()->width())));
    }

    // A picture dropped on the area goes up as a gallery photo, scaled.
    void droppedPictureUploads()
    {
        KurumGaleriView page;
        QVERIFY(acik(page, 4));
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("salon.png"));
        QImage img(2400, 600, QImage::Format_RGB32);
        img.fill(Qt::darkMagenta);
        QVERIFY(img.save(yol, "PNG"));
        service->clear();
        QMimeData mime;
        // The file is passed as a local URL, the way a file manager hands it over. mime is a local
        // object and has to outlive both events, which just point to it.
        mime.setUrls({QUrl::fromLocalFile(yol)});
        QWidget *alan = page.findChild<QWidget *>(QStringLiteral("yuklemeAlani"));
        QDragEnterEvent enter(alan->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(alan, &enter);
        // A widget gets a drop only after it has accepted the drag's entry, so the entry is sent
        // and checked first; without that the drop below would prove little.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(alan->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(alan, &drop);
        QTRY_COMPARE(page.model()->rowCount(), 5);
        const FakeService::Request up = sonYukleme();
        // No sheet opens for a drop, so nobody picks a type and "galeri" has to be sent. The
        // scaling to 1920 must hold on this way in as well.
        QCOMPARE(QString::fromUtf8(up.part("foto_tipi")->body), QStringLiteral("galeri"));
        QImage gonderilen;
        QVERIFY(gonderilen.loadFromData(up.part("file")->body));
        QCOMPARE(gonderilen.width(), 1920);
    }

    void screenshots()
    {
        // The pictures are made on request only: without the variable the test is skipped, not
        // failed.
        if (qEnvironmentVariableIsEmpty("NUVELA_SCREENSHOTS"))
            QSKIP("NUVELA_SCREENSHOTS not set");
        for (int width : {500, 900, 1400}) {
            KurumGaleriView page;
            TestSupport::saveScreenshot(&page, QStringLiteral("kurum_galeri"), width, 1000);
            KurumProfilView profil;
            // The gallery tab is selected before the picture is taken, so that the image shows it
            // and not the tab the profile opens with.
            profil.sekmeSec(2);
            TestSupport::saveScreenshot(&profil, QStringLiteral("kurum_profil_galeri"), width, 1000);
        }
    }
};

// Registers the class with the test runner; the .moc include below brings in the meta-object code
// that lets Qt Test find the slots by name.
NUVELA_REGISTER_TEST(KurumGaleriTest);
#include "kurum_galeri_test.moc"
