/*
 * Runs the academy's watch-time counter and its player view against a fake service and checks the
 * requests they send and the texts they show. Tests move a simulated clock by hand, then tick,
 * pause or close the counter, wait until the reports have reached the service, and compare the
 * totals in their JSON bodies. View tests also replace the media devices and the URL launcher, so
 * the way a video is opened can be chosen and recorded. The PDF tests serve bytes from the same
 * fake service and look at what the cache kept. Watching the simulated clock is not enough by
 * itself: nothing is counted until a method of the counter looks at it.
 */
#include "ogrenci_fixture.h"
#include "services/await_task.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/controllers/akademi_izleme_sayaci.h"
#include "modules/ogrenci/controllers/akademi_player_state.h"
#include "modules/ogrenci/views/akademi/akademi_player_view.h"
#include "services/akademi_cache_service.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>

#include <algorithm>

namespace {
// Heartbeats and completions share this path; only the action name tells them apart, so lookups
// filter on both.
const QString kAkademi = QStringLiteral("akademi/akademi.php");

// Builds a real PDF in memory, since the player refuses bytes that are not one.
QByteArray pdfBelgesi()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The document is finished only when the painter ends, so painter and writer live in an
        // inner block that closes before the buffer is read. The painter is declared last and
        // therefore goes first, while its writer still exists.
        QPdfWriter writer(&buffer);
        QPainter p(&writer);
        p.drawText(100, 100, QStringLiteral("Ders notu"));
    }
    return buffer.data();
}

// Leaving the progress out is not the same as a progress of zero: the item then says nothing about
// earlier watching. The view counts such an item from 0, except where a test tells it to ask for
// the known total first.
AkademiIcerik video(qint64 sure, std::optional<AkademiIlerleme> ilerleme = {})
{
    AkademiIcerik ic;
    ic.id = 31;
    ic.tip = AkademiTip::video;
    ic.baslik = QStringLiteral("Türev Giriş");
    ic.aciklama = QStringLiteral("Limitten türeve geçiş.");
    ic.videoKaynak = AkademiVideoKaynak::dosya;
    ic.dosyaUrl = QStringLiteral("https://cdn.example/turev.mp4");
    ic.sureSaniye = sure;
    ic.yukleyenAd = QStringLiteral("Ayşe Öğretmen");
    ic.goruntulenme = 12;
    ic.ilerleme = ilerleme;
    return ic;
}
} // namespace

// The academy player: watch time, its reports and completion, the PDF.
class AkademiPlayerTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;
    // The clock source set in init reads this member on every call, so changing it moves time for
    // the counter without sleeping. Event loop timers and qWait still run in real time.
    QDateTime m_now;

    // Moves time only. A test must follow it with tick, say, durdur or kapat before the new
    // seconds show up in a total.
    void ileri(int saniye) { m_now = m_now.addSecs(saniye); }

    QList<FakeService::Request> izlemeler() const
    {
        return f.actions(kAkademi, QStringLiteral("izleme_kaydet"));
    }
    QList<FakeService::Request> tamamlananlar() const
    {
        return f.actions(kAkademi, QStringLiteral("tamamlandi"));
    }

    // Waits for at least this many heartbeats and completions to reach the service; the default of
    // -1 leaves completions out. It sets no upper limit, so a test that needs an exact number
    // compares the size afterwards.
    void bekle(int izleme, int tamam = -1)
    {
        QVERIFY(f.waitUntil([&] {
            return izlemeler().size() >= izleme && (tamam < 0 || tamamlananlar().size() >= tamam);
        }));
    }

    static qint64 izlenen(const FakeService::Request &r)
    {
        return json::intAt(r.json, "izlenen_saniye");
    }
    // The flag inside a heartbeat body, not the separate completion request whose action has the
    // same name.
    static bool bayrak(const FakeService::Request &r) { return json::boolAt(r.json, "tamamlandi"); }

    // The counter takes a function that returns the id. An id of 0 means that nobody is signed in,
    // and nothing is sent then.
    AkademiIzlemeSayaci::OgrenciId ogrenci(qint64 id)
    {
        return [id] {
            return id;
        };
    }

private Q_SLOTS:
    void init()
    {
        f.setUpStudent();
        AkademiCacheService::init();
        UiAnimations::setEnabled(false);
        // A fixed start keeps the computed times independent of the day the tests run on.
        m_now = QDateTime(QDate(2026, 1, 5), QTime(10, 0));
        Clock::setSource([this] { return m_now; });
    }
    void cleanup()
    {
        // Leftover windows must go while the fixture still stands. deleteLater only posts an
        // event, so the call after the loop delivers these events at once instead of leaving them
        // to a later event loop.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDownStudent();
    }

    void durationText_data()
    {
        QTest::addColumn<qint64>("saniye");
        QTest::addColumn<QString>("metin");
        // Zero means an unknown duration, not an empty one. Hours appear only from 3600 s and are
        // not padded, while minutes and seconds are: 3725 = 1 h + 2 min + 5 s gives "1:02:05".
        QTest::newRow("none") << qint64(0) << "--:--";
        QTest::newRow("75 s") << qint64(75) << "01:15";
        QTest::newRow("3661 s") << qint64(3661) << "1:01:01";
        QTest::newRow("3725 s") << qint64(3725) << "1:02:05";
    }
    void durationText()
    {
        QFETCH(qint64, saniye);
        QFETCH(QString, metin);
        QCOMPARE(AkademiIcerik::sureMetni(saniye), metin);
    }

    // Every heartbeat carries the running total; a pause stops the count and
    // flushes, and the paused time is never counted.
    void heartbeatBodiesAndPause()
    {
        // The four values are the content id, the duration in seconds, the total already known and
        // whether it was completed before.
        AkademiIzlemeSayaci sayac({31, 600, 0, false}, ogrenci(7));
        sayac.basla();
        QVERIFY(sayac.heartbeatCalisiyor());
        // The interval is checked as a value, because the simulated clock does not drive the real
        // timer; the tests call tick themselves.
        QCOMPARE(AkademiIzlemeSayaci::heartbeatAraligi(), std::chrono::milliseconds(15000));
        ileri(15);
        awaitTask(sayac.tick());
        bekle(1);
        QCOMPARE(izlenen(izlemeler().at(0)), 15);
        QCOMPARE(json::intAt(izlemeler().at(0).json, "ogrenci_id"), 7);
        QCOMPARE(json::intAt(izlemeler().at(0).json, "icerik_id"), 31);
        QCOMPARE(bayrak(izlemeler().at(0)), false);
        // 15 s were reported already, so 5 more make the flushed total 20: reports carry the sum,
        // not the difference.
        ileri(5);
        sayac.durdur(); // paused at 20 s: flushed
        bekle(2);
        QCOMPARE(izlenen(izlemeler().at(1)), 20);
        QVERIFY(!sayac.heartbeatCalisiyor());
        // These 300 s fall between durdur and basla. The next report must be 20 + 10 = 30; a
        // counter that still measured from the last tick would send 330.
        ileri(300); // paused for five minutes
        sayac.basla();
        ileri(10);
        awaitTask(sayac.tick());
        bekle(3);
        QCOMPARE(izlenen(izlemeler().at(2)), 30);
    }

    // Fractions of a second wait for the next count instead of being lost.
    void fractionsAddUp()
    {
        AkademiIzlemeSayaci sayac({31, 600, 0, false}, ogrenci(7));
        sayac.basla();
        // 700 ms is no whole second, so the total stays 0, but the remainder is kept: 700 + 700 =
        // 1400 ms gives 1 s. Rounding each step down by itself would leave 0.
        m_now = m_now.addMSecs(700);
        sayac.say();
        QCOMPARE(sayac.izlenenSaniye(), 0);
        m_now = m_now.addMSecs(700);
        sayac.say();
        QCOMPARE(sayac.izlenenSaniye(), 1);
    }

    // 90 % of 600 s completes once; later heartbeats carry the flag.
    void completesAtNinetyPercentOnce()
    {
        // Starts just below the limit: 90 % of 600 is 540. After 9 s the total is 539 and not
        // complete, and one more second reaches 540 exactly, so the limit itself counts as
        // completed.
        AkademiIzlemeSayaci sayac({31, 600, 530, false}, ogrenci(7));
        int bildirim = 0;
        connect(&sayac, &AkademiIzlemeSayaci::tamamlandiBildirildi, this, [&] { ++bildirim; });
        sayac.basla();
        ileri(9);
        awaitTask(sayac.tick());
        QVERIFY(!sayac.tamamlandi());
        ileri(1);
        awaitTask(sayac.tick());
        QVERIFY(sayac.tamamlandi());
        bekle(2, 1);
        // The signal is awaited on its own, since a request that has reached the service does not
        // show that the counter has already announced it.
        QVERIFY(f.waitUntil([&] { return bildirim == 1; }));
        // A third heartbeat well past the limit, at 555 s, must not send a second completion; it
        // only carries the flag.
        ileri(15);
        awaitTask(sayac.tick());
        bekle(3);
        QCOMPARE(tamamlananlar().size(), 1);
        QCOMPARE(bayrak(izlemeler().last()), true);
    }

    // The total never drops below what was known and stops at the duration.
    void totalBoundedByKnownAndDuration_data()
    {
        QTest::addColumn<qint64>("bilinen");
        QTest::addColumn<int>("izlenecek");
        QTest::addColumn<qint64>("beklenen");
        // 590 + 60 = 650 is cut to the duration of 600. A known total of 700 already exceeds the
        // duration and is neither raised nor cut. 100 + 60 = 160 needs no limit.
        QTest::newRow("stops at the duration") << qint64(590) << 60 << qint64(600);
        QTest::newRow("a larger known total stays") << qint64(700) << 60 << qint64(700);
        QTest::newRow("within the duration") << qint64(100) << 60 << qint64(160);
    }
    void totalBoundedByKnownAndDuration()
    {
        QFETCH(qint64, bilinen);
        QFETCH(int, izlenecek);
        QFETCH(qint64, beklenen);
        {
            // Starts as completed, so no completion request mixes with the totals. Leaving the
            // block destroys the counter, which sends the closing report checked below.
            AkademiIzlemeSayaci sayac({31, 600, bilinen, true}, ogrenci(7));
            sayac.basla();
            ileri(izlenecek);
            sayac.durdur();
            bekle(1);
            QCOMPARE(izlenen(izlemeler().last()), beklenen);
        }
        // Closing reports the same total again, after the first.
        bekle(2);
        QCOMPARE(izlenen(izlemeler().last()), beklenen);
    }

    void nothingSentWithoutWatchingOrStudent()
    {
        {
            // Never started and at zero, so closing has nothing worth reporting.
            AkademiIzlemeSayaci sayac({31, 600, 0, false}, ogrenci(7));
            sayac.kapat(); // 0 s, not completed
        }
        {
            // Here there are 100 known and 30 new seconds, but no student to book them on. Tick,
            // completion and close must all stay silent, and the failed completion must not mark
            // the item as completed.
            AkademiIzlemeSayaci sayac({31, 600, 100, false}, ogrenci(0));
            sayac.basla();
            ileri(30);
            awaitTask(sayac.tick());
            awaitTask(sayac.tamamla());
            sayac.kapat();
            QVERIFY(!sayac.tamamlandi());
        }
        // Gives a request sent by mistake time to arrive; counting at once could pass before it
        // reached the service.
        QTest::qWait(100);
        QCOMPARE(izlemeler().size(), 0);
        QCOMPARE(tamamlananlar().size(), 0);
    }

    // A machine that cannot play the file opens it outside; leaving for the
    // outside player flushes, and coming back counts the time away.
    void outsidePlayerCountsTimeAway()
    {
        // The fakes are declared before the view, so they outlive it. Turning playback off leads
        // the player to the outside route.
        FakeMediaDevices media;
        media.playback = false;
        RecordingUrlLauncher launcher;
        auto auth = f.controller();
        // The view takes the student for its reports from the signed-in record.
        auth->signInWithRecord(Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}});
        // Not shown: the test alone says when the window is active.
        AkademiPlayerView view(video(1200));
        auto *oynat = view.findChild<QPushButton *>(QStringLiteral("oynat"));
        QVERIFY(oynat);
        oynat->click();
        QCOMPARE(launcher.opened().size(), 1);
        QCOMPARE(launcher.opened().at(0).toString(),
                 QStringLiteral("https://cdn.example/turev.mp4"));
        QVERIFY(view.state().sayac().heartbeatCalisiyor());
        ileri(40);
        // The state change is passed in by hand. Going inactive sends the 40 s and stops the
        // heartbeat, while the start of the absence is still remembered.
        view.uygulamaDurumu(Qt::ApplicationInactive);
        bekle(1);
        QCOMPARE(izlenen(izlemeler().last()), 40);
        QVERIFY(!view.state().sayac().heartbeatCalisiyor());
        ileri(200);
        // Coming back adds the 200 s spent away to the 40 from before, giving 240, and the
        // heartbeat runs again.
        view.uygulamaDurumu(Qt::ApplicationActive);
        bekle(2);
        QCOMPARE(izlenen(izlemeler().last()), 240);
        QVERIFY(view.state().sayac().heartbeatCalisiyor());
        auto *tekrar = view.findChild<QPushButton *>(QStringLiteral("yenidenAc"));
        QVERIFY(tekrar && !tekrar->isHidden());
        // 240 s is 04:00 and 1200 s is 20:00; 240 / 1200 gives the 20 % below.
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("izlenenSatiri"))->text(),
                 QStringLiteral("İzlenen: 04:00 / Toplam: 20:00"));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("ilerlemeYuzde"))->text(),
                 QStringLiteral("20%"));
    }

    void closingFlushesTheTotal()
    {
        FakeMediaDevices media;
        media.playback = false;
        RecordingUrlLauncher launcher;
        f.controller()->signInWithRecord(Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}});
        {
            // Opens with 300 s known. The 12 s are never ticked, so only the view's destruction at
            // the end of the block can report 312.
            AkademiPlayerView view(video(1200, AkademiIlerleme{300, 25, false}));
            view.videoAc();
            ileri(12);
        }
        // The flush and a heartbeat go out side by side and may arrive in
        // either order: one of them carries the closing total.
        QVERIFY(f.waitUntil([&] {
            // Each call builds a new list, so it is kept in a variable; begin and end must come
            // from the same container.
            const auto list = izlemeler();
            return std::any_of(list.begin(), list.end(), [](const FakeService::Request &r) {
                return izlenen(r) == 312;
            });
        }));
    }

    // A report waits for the one before it (each carries the running total,
    // so one overtaking a later one would lower it); waiting ones collapse.
    void reportsGoOutOneAtATime()
    {
        // The first reply is held back for 400 ms, which keeps the first report in flight while
        // the later ones are made.
        FakeService::Reply slow = FakeService::json(Json{{"success", true}});
        slow.delay = std::chrono::milliseconds(400);
        f.service->enqueue(kAkademi, slow);
        {
            AkademiIzlemeSayaci sayac({31, 600, 100, false}, ogrenci(7));
            sayac.basla();
            ileri(15);
            // The task is kept but not awaited; awaiting it would let the first report finish and
            // leave nothing for the others to wait behind.
            auto heartbeat = sayac.tick(); // 115, answered late
            ileri(5);
            sayac.durdur(); // 120, waits
            sayac.basla();
            ileri(4);
            // Closing finds 120 still waiting and takes its place with 120 + 4 = 124. The counter
            // is destroyed right after this, so the waiting report has to survive it.
            sayac.kapat(); // 124 replaces 120
        }
        // 200 ms is within the 400 ms delay, so just the first report may have arrived by now.
        QTest::qWait(200);
        QCOMPARE(izlemeler().size(), 1);
        bekle(2);
        // Leaves room for a third report to turn up before the exact count is checked.
        QTest::qWait(100);
        const QList<FakeService::Request> sent = izlemeler();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(izlenen(sent.at(0)), 115);
        QCOMPARE(izlenen(sent.at(1)), 124);
    }

    void progressCard_data()
    {
        QTest::addColumn<qint64>("sure");
        QTest::addColumn<qint64>("izlenen");
        QTest::addColumn<bool>("tamam");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("yuzde");
        QTest::addColumn<QString>("satir");
        // Without a duration no percentage can be worked out, so the completed flag alone decides
        // between 0 and 100. With one, the percentage follows the seconds, 180 / 600 = 30 %, even
        // when the item is completed; the heading follows the flag.
        QTest::newRow("no duration") << qint64(0) << qint64(0) << false << "İlerleme"
                                     << "0%"
                                     << "İzlenen: --:--";
        QTest::newRow("no duration, done") << qint64(0) << qint64(0) << true << "Tamamlandı"
                                           << "100%"
                                           << "İzlenen: --:--";
        QTest::newRow("done at 30 %") << qint64(600) << qint64(180) << true << "Tamamlandı"
                                      << "30%"
                                      << "İzlenen: 03:00 / Toplam: 10:00";
    }
    void progressCard()
    {
        QFETCH(qint64, sure);
        QFETCH(qint64, izlenen);
        QFETCH(bool, tamam);
        QFETCH(QString, baslik);
        QFETCH(QString, yuzde);
        QFETCH(QString, satir);
        // The stored percentage is 0 in each row, so the 30 % on the card has to come from the
        // seconds and the duration.
        AkademiPlayerView view(video(sure, AkademiIlerleme{izlenen, 0, tamam}));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("ilerlemeBaslik"))->text(), baslik);
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("ilerlemeYuzde"))->text(), yuzde);
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("izlenenSatiri"))->text(), satir);
        // The button for completing by hand disappears once the item is completed.
        QCOMPARE(view.findChild<QPushButton *>(QStringLiteral("tamamlaDugmesi"))->isHidden(),
                 tamam);
    }

    // An item from the cached list carries no progress: the player asks for
    // it first, adds what was watched meanwhile, and never reports less than
    // the known total; unknown, it reports nothing.
    void cachedItemFetchesTheKnownTotalFirst_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<qint64>("total");
        QTest::newRow("progress arrives") << true << qint64(310);
        QTest::newRow("progress cannot be read") << false << qint64(0);
    }
    void cachedItemFetchesTheKnownTotalFirst()
    {
        QFETCH(bool, known);
        QFETCH(qint64, total);
        FakeMediaDevices media;
        media.playback = false;
        RecordingUrlLauncher launcher;
        f.controller()->signInWithRecord(Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}});
        // Answers reports with success, so only the request for the contents differs between the
        // two rows: progress of 300 s or an error 500.
        f.service->respond(kAkademi, [known](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) != QLatin1String("icerikler"))
                return FakeService::json(Json{{"success", true}});
            if (!known)
                return FakeService::json(Json{{"success", false}, {"message", "Hata"}}, 500);
            FakeService::Reply reply = FakeService::json(
                Json{{"success", true},
                     {"icerikler",
                      Json::array(
                          {Json{{"id", 31},
                                {"baslik", "Türev Giriş"},
                                {"ilerleme", {{"izlenen_saniye", 300}, {"tamamlandi", true}}}}})}});
            // The delay leaves time to count and tick before the known total arrives.
            reply.delay = std::chrono::milliseconds(200);
            return reply;
        });
        {
            // The last argument is the topic id; the request for the contents has to carry it as
            // konu_id.
            AkademiPlayerView view(video(1200), true, nullptr, qint64(5));
            QVERIFY(view.state().sayac().ilerlemeBekleniyor());
            view.videoAc(); // opened outside: counting starts
            // These 10 s are counted although the known total is missing. Sending them now would
            // report 10 where the service may already hold 300.
            ileri(10);
            awaitTask(view.state().sayac().tick());
            QCOMPARE(izlemeler().size(), 0); // held until the total is known
            QVERIFY(f.waitUntil(
                [&] { return f.actions(kAkademi, QStringLiteral("icerikler")).size() == 1; }));
            const auto asked = f.actions(kAkademi, QStringLiteral("icerikler")).first();
            QCOMPARE(asked.queryValue(QStringLiteral("ogrenci_id")), QStringLiteral("7"));
            QCOMPARE(asked.queryValue(QStringLiteral("konu_id")), QStringLiteral("5"));
            if (known) {
                // The fetched 300 and the 10 watched meanwhile are added, and the fetched
                // completed flag is taken over.
                QVERIFY(f.waitUntil([&] { return view.state().sayac().izlenenSaniye() == 310; }));
                QVERIFY(view.state().sayac().tamamlandi());
                bekle(1); // the held report goes out with the whole total
                QCOMPARE(izlenen(izlemeler().last()), 310);
            } else {
                // There is no success to wait for here, so a plain wait gives the error reply time
                // to arrive.
                QTest::qWait(300);
            }
        }
        QTest::qWait(100);
        // Closing the view may add a report, so every one is checked against the known 300. With
        // an unknown total the list is empty and the loop proves nothing, which is why the next
        // check asks for exactly that.
        for (const FakeService::Request &r : izlemeler())
            QVERIFY(izlenen(r) >= 300);
        QCOMPARE(izlemeler().isEmpty(), !known);
        if (known)
            QCOMPARE(izlenen(izlemeler().last()), total);
    }

    // Neither player can open the file: it says so, and no watch time is
    // counted or reported.
    void videoNoPlayerCanOpenSaysSoAndCountsNothing()
    {
        FakeMediaDevices media;
        media.playback = false;
        RecordingUrlLauncher launcher;
        // With playback off as well, this failure closes the second way of opening the file too.
        launcher.failNext();
        f.controller()->signInWithRecord(Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}});
        {
            AkademiPlayerView view(video(600));
            view.videoAc();
            QCOMPARE(f.lastSnackbarText(),
                     QStringLiteral("Hata|Video açılamadı: bu bilgisayarda oynatılamıyor ve dış "
                                    "uygulamada da açılamadı."));
            QVERIFY(!view.state().sayac().sayiyor());
            // Time passes and the view then closes. Both would produce a report if counting had
            // started.
            ileri(30);
        }
        QTest::qWait(100);
        QCOMPARE(izlemeler().size(), 0);
    }

    void missingVideoLinkSaysSo()
    {
        AkademiIcerik ic = video(600);
        // Takes the link away altogether instead of leaving an empty text.
        ic.dosyaUrl.reset();
        AkademiPlayerView view(ic);
        view.videoAc();
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Video bağlantısı bulunamadı."));
        QVERIFY(!view.state().sayac().sayiyor());
    }

    void youtubeItemOnlyOpensTheBrowser()
    {
        RecordingUrlLauncher launcher;
        f.controller()->signInWithRecord(Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}});
        f.service->script(QStringLiteral("/oembed"),
                          FakeService::json(Json{{"title", "Türev Nedir?"}}));
        // Points the title lookup at the fake service. It has to be set before the view is built,
        // because the view looks the title up without further action, and it is unset at the end
        // so that later tests do not inherit it.
        qputenv("NUVELA_VIDEO_OEMBED_URL",
                (f.service->baseUrl() + QStringLiteral("/oembed")).toUtf8());
        AkademiIcerik ic = video(600);
        ic.videoKaynak = AkademiVideoKaynak::youtube;
        ic.youtubeUrl = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        {
            AkademiPlayerView view(ic);
            // The item has its own title, "Türev Giriş", so this text can only come from the
            // lookup.
            QVERIFY(f.waitUntil([&] {
                return view.findChild<QLabel *>(QStringLiteral("playerBaslik"))->text()
                       == QStringLiteral("Türev Nedir?");
            }));
            view.findChild<QPushButton *>(QStringLiteral("youtubeAc"))->click();
            QCOMPARE(launcher.opened().size(), 1);
            // No progress card is built, in line with the check below that the academy service is
            // never asked.
            QVERIFY(!view.findChild<QWidget *>(QStringLiteral("ilerlemeKart")));
            // The looked-up title is cached under the video id, taken here from the v parameter of
            // the link.
            QCOMPARE(json::stringAt(*AkademiCacheService::getYtMeta(QStringLiteral("abcDEF12345")),
                                    "baslik"),
                     QStringLiteral("Türev Nedir?"));
        }
        qunsetenv("NUVELA_VIDEO_OEMBED_URL");
        QTest::qWait(50);
        QCOMPARE(f.service->count(kAkademi), 0);
    }

    // A PDF is shown from the download or the cache, and only a real PDF is
    // kept; its completion goes once per screen.
    void pdfStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("gercekPdf");
        QTest::addColumn<QString>("hata");
        // Each failing row breaks one thing: the 404 comes with a valid PDF, and the page that is
        // no PDF comes with status 200. So both the status and the content must be checked.
        QTest::newRow("shown") << 200 << true << QString();
        QTest::newRow("not found")
            << 404 << true << "PDF yüklenemedi: Exception: Sunucu hatası: HTTP 404";
        QTest::newRow("not a PDF")
            << 200 << false << "PDF yüklenemedi: Dosya geçerli bir PDF değil.";
    }
    void pdfStates()
    {
        QFETCH(int, status);
        QFETCH(bool, gercekPdf);
        QFETCH(QString, hata);
        f.controller()->signInWithRecord(Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}});
        FakeService::Reply reply;
        reply.status = status;
        reply.body = gercekPdf ? pdfBelgesi() : QByteArray("<html>giriş</html>");
        f.service->script(QStringLiteral("/dosyalar/notlar.pdf"), reply);
        AkademiIcerik ic;
        ic.id = 44;
        ic.tip = AkademiTip::pdf;
        ic.baslik = QStringLiteral("Türev Notları");
        ic.pdfUrl = f.service->baseUrl() + QStringLiteral("/dosyalar/notlar.pdf");
        ic.sayfaSayisi = 1;
        ic.dosyaBoyutu = 2048;
        AkademiPlayerView view(ic);
        view.resize(900, 800);
        view.show();
        // Waits for an outcome, bytes or an error, and not just for the loading flag to drop.
        QVERIFY(f.waitUntil([&] {
            return !view.state().pdfYukleniyor()
                   && (view.state().pdfBytes() || view.state().pdfHata());
        }));
        if (hata.isEmpty()) {
            QVERIFY(!view.state().pdfHata());
            QVERIFY(AkademiCacheService::getPdfBytes(44, *ic.pdfUrl));
            // Showing the PDF counts as completion by itself; no heartbeat is required, hence the
            // 0.
            bekle(0, 1);
            QVERIFY(f.waitUntil([&] { return view.state().sayac().tamamlandi(); }));
            QVERIFY(view.findChild<QWidget *>(QStringLiteral("goruntulendi"))->isVisibleTo(&view));
            TestSupport::saveScreenshot(&view, QStringLiteral("akademi_player_pdf"), 900, 800);
        } else {
            QCOMPARE(*view.state().pdfHata(), hata);
            QCOMPARE(view.findChild<QLabel *>(QStringLiteral("pdfHata"))->text(), hata);
            // A failed download must leave nothing under this id, or the next opening would show
            // it from the cache.
            QVERIFY(!AkademiCacheService::getPdfBytes(44, *ic.pdfUrl));
            QCOMPARE(tamamlananlar().size(), 0);
        }
        // Opened again: from the cache when stored, with one more completion.
        const int indirme = f.service->count(QStringLiteral("/dosyalar/notlar.pdf"));
        AkademiPlayerView again(ic);
        // A stored PDF adds no request, while a failure was not stored and costs one more
        // download.
        QVERIFY(f.waitUntil([&] { return !again.state().pdfYukleniyor(); }));
        QCOMPARE(f.service->count(QStringLiteral("/dosyalar/notlar.pdf")),
                 indirme + (hata.isEmpty() ? 0 : 1));
    }

    void pdfCachedUnderAnotherUrlIsFetchedAgain()
    {
        const QByteArray pdf = pdfBelgesi();
        // Same content id but another address: the cached copy must not be used, or a replaced
        // file would never be seen.
        AkademiCacheService::setPdfBytes(44, pdf, QStringLiteral("https://eski.example/a.pdf"));
        FakeService::Reply reply;
        reply.body = pdf;
        f.service->script(QStringLiteral("/dosyalar/yeni.pdf"), reply);
        AkademiIcerik ic;
        ic.id = 44;
        ic.tip = AkademiTip::pdf;
        ic.pdfUrl = f.service->baseUrl() + QStringLiteral("/dosyalar/yeni.pdf");
        AkademiPlayerView view(ic);
        QVERIFY(f.waitUntil([&] { return view.state().pdfBytes().has_value(); }));
        QCOMPARE(f.service->count(QStringLiteral("/dosyalar/yeni.pdf")), 1);
    }

    // Closing while the download is held back stores and shows nothing.
    void lateDownloadAfterCloseChangesNothing()
    {
        FakeService::Reply reply;
        reply.body = pdfBelgesi();
        reply.delay = std::chrono::milliseconds(300);
        f.service->script(QStringLiteral("/dosyalar/gec.pdf"), reply);
        AkademiIcerik ic;
        ic.id = 45;
        ic.tip = AkademiTip::pdf;
        ic.pdfUrl = f.service->baseUrl() + QStringLiteral("/dosyalar/gec.pdf");
        {
            // The view is destroyed at the end of this block, while the reply is still held back
            // for 300 ms.
            AkademiPlayerView view(ic);
            QVERIFY(view.state().pdfYukleniyor());
        }
        // Waits well beyond the delay, so an unwanted store would have happened by now.
        QTest::qWait(600);
        QVERIFY(!AkademiCacheService::getPdfBytes(45, *ic.pdfUrl));
    }

    void screenshots()
    {
        // Skipped unless the variable is set, as it only writes images and compares nothing.
        if (qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty())
            QSKIP("NUVELA_SCREENSHOTS not set");
        FakeMediaDevices media;
        media.playback = false;
        f.controller()->signInWithRecord(Json{{"id", 7}, {"ad_soyad", "Zeynep Arslan"}});
        AkademiPlayerView view(video(1500, AkademiIlerleme{420, 28, false}));
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("akademi_player_video"), w, 900);
        AkademiIcerik yt = video(600);
        yt.videoKaynak = AkademiVideoKaynak::youtube;
        yt.youtubeUrl = QStringLiteral("https://youtu.be/abcDEF12345");
        AkademiPlayerView ytView(yt);
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(&ytView, QStringLiteral("akademi_player_youtube"), w, 900);
    }
};

// Q_OBJECT is used in a source file here, so the generated moc code has to be included after the
// class for its signals and slots to exist.
NUVELA_REGISTER_TEST(AkademiPlayerTest);
#include "akademi_player_test.moc"
