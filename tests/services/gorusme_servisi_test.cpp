/*
 * Checks how GorusmeServisi names meeting rooms, builds their links and opens a call in the
 * browser. The call tests put up fakes for devices, launcher and notifier as locals and then wait
 * for baslat to finish; none of them is an argument of baslat, so they have to exist before the
 * call and outlive it. A successful start is judged by the single URL the launcher recorded, whose
 * fragment is decoded back into JSON options. A failed start is judged by the last message the
 * notifier got.
 */
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/test_main.h"

#include "core/settings_keys.h"
#include "platform/media_devices.h"
#include "services/gorusme_servisi.h"

namespace {

// The configuration fragment as key -> JSON value.
QHash<QString, Json> fragment(const QUrl &url)
{
    QHash<QString, Json> out;
    // Splits the still encoded fragment, so an '&' or '=' escaped inside a value cannot cut a pair
    // in two. Decoding comes afterwards, one value at a time.
    for (const QString &pair : url.fragment(QUrl::FullyEncoded).split(u'&')) {
        // The first '=' ends the key. For `config.subject=%22Ben%22` the key is `config.subject`
        // and the value decodes to the JSON string "Ben", quotes included, which is why it goes
        // through the JSON parser.
        const qsizetype eq = pair.indexOf(u'=');
        out.insert(pair.left(eq),
                   json::parse(QUrl::fromPercentEncoding(pair.mid(eq + 1).toUtf8())));
    }
    return out;
}
} // namespace

class GorusmeServisiTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row. The address ends in a slash, and the links
    // expected below have just one slash before the room name.
    void init() { SettingsKeys::meetBaseUrl.set(QStringLiteral("https://meet.example.org/")); }

    void roomNamesAndLinks()
    {
        QCOMPARE(GorusmeServisi::odaAdi(QStringLiteral("randevu-42")),
                 QStringLiteral("nuvela-randevu-42"));
        QCOMPARE(GorusmeServisi::odaLinki(QStringLiteral("randevu-42")),
                 QStringLiteral("https://meet.example.org/nuvela-randevu-42"));
        // The prefix is added without looking at the id, so an id that already starts with it gets
        // it twice.
        QCOMPARE(GorusmeServisi::odaAdi(QStringLiteral("nuvela-x")),
                 QStringLiteral("nuvela-nuvela-x"));
    }

    void joinOpensTheBrowserWithTheStartOptions_data()
    {
        // `konu` is what the caller passes, `subject` what must arrive in the fragment; an empty
        // `konu` is replaced by a default title.
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("konu");
        QTest::addColumn<QString>("subject");
        QTest::newRow("video call") << true << "Sohbet · Ayşe"
                                    << "Sohbet · Ayşe";
        QTest::newRow("voice call, no subject") << false << ""
                                                << "Nuvela Görüşme";
    }
    void joinOpensTheBrowserWithTheStartOptions()
    {
        QFETCH(bool, video);
        QFETCH(QString, konu);
        QFETCH(QString, subject);
        FakeMediaDevices devices;
        RecordingUrlLauncher launcher;
        RecordingNotifier notifier;
        QCoro::waitFor(GorusmeServisi::baslat(QStringLiteral("Ben"),
                                              konu,
                                              QStringLiteral("sohbet-5"),
                                              QStringLiteral("a@b.c"),
                                              video));
        // Checked before first(), which needs a non-empty list; a failed QCOMPARE leaves the test
        // function here.
        QCOMPARE(launcher.opened().size(), 1);
        const QUrl url = launcher.opened().first();
        QCOMPARE(url.toString(QUrl::RemoveFragment),
                 QStringLiteral("https://meet.example.org/nuvela-sohbet-5"));
        const auto f = fragment(url);
        QVERIFY(f.value("config.startWithAudioMuted") == Json(false));
        // Video is muted exactly when the call is a voice call: video = false must give
        // startWithVideoMuted = true, while audio starts unmuted in both rows.
        QVERIFY(f.value("config.startWithVideoMuted") == Json(!video));
        QCOMPARE(json::toString(f.value("config.subject")), subject);
        QVERIFY(f.value("config.requireDisplayName") == Json(false));
        QCOMPARE(json::toString(f.value("userInfo.displayName")), QStringLiteral("Ben"));
        QCOMPARE(json::toString(f.value("userInfo.email")), QStringLiteral("a@b.c"));
        QVERIFY(notifier.snackbars().isEmpty());
    }

    void missingDevicesAskForPermission_data()
    {
        QTest::addColumn<bool>("mic");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("message");
        QTest::newRow("voice without microphone")
            << false << true << false << "Görüşme için mikrofon izni verin";
        // The microphone is there, yet the message names both devices: it depends on the kind of
        // call, not on which device is lacking.
        QTest::newRow("video without camera")
            << true << false << true << "Görüşme için mikrofon ve kamera izni verin";
    }
    void missingDevicesAskForPermission()
    {
        FakeMediaDevices devices;
        QFETCH(bool, mic);
        QFETCH(bool, camera);
        QFETCH(bool, video);
        devices.mic = mic;
        devices.camera = camera;
        RecordingUrlLauncher launcher;
        RecordingNotifier notifier;
        QCoro::waitFor(
            GorusmeServisi::baslat(QStringLiteral("Ben"), {}, QStringLiteral("k"), {}, video));
        // The permission check has to stop the call before the launcher is reached.
        QVERIFY(launcher.opened().isEmpty());
        QCOMPARE(notifier.last().title, QStringLiteral("İzin gerekli"));
        QTEST(notifier.last().message, "message");
    }

    void browserRefusingShowsTheFailure()
    {
        FakeMediaDevices devices;
        RecordingUrlLauncher launcher;
        // Armed before the call. The devices keep their defaults, with which the start test above
        // gets through, so the failure can come from the launcher alone.
        launcher.failNext();
        RecordingNotifier notifier;
        QCoro::waitFor(
            GorusmeServisi::baslat(QStringLiteral("Ben"), {}, QStringLiteral("k"), {}, false));
        QCOMPARE(notifier.last().title, QStringLiteral("Görüşme açılamadı"));
    }
};

NUVELA_REGISTER_TEST(GorusmeServisiTest);
#include "gorusme_servisi_test.moc"
