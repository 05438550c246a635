/*
 * Checks what ProfilFotografi::sec returns, shows and leaves on disk for a photo from the gallery
 * or the camera. Fakes for the notifier, the file dialogs and the media devices are set up before
 * the call, and their records are read after it. Picking is tested together with GeciciFoto and
 * birak, since a camera file is still on disk when sec returns it and has to be let go by whoever
 * uploads it.
 */
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/test_main.h"

#include "modules/ortak/controllers/profil_fotografi.h"

#include <QCoroTask>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using ProfilFotografi::Kaynak;

// Picking a profile photo from the gallery or the camera: the camera is
// offered only where there is one, a refused file and a failing camera are
// said with "Hata", giving up says nothing.
class ProfilFotografiTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString picture()
    {
        const QString path = m_dir.filePath(QStringLiteral("foto.png"));
        QImage image(QSize(40, 30), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        [&] { QVERIFY(image.save(path, "PNG")); }();
        return path;
    }
    // The name says JPEG while the content is text, so a check by file extension alone would let
    // it through.
    QString notAPicture()
    {
        const QString path = m_dir.filePath(QStringLiteral("sahte.jpg"));
        QFile f(path);
        [&] { QVERIFY(f.open(QIODevice::WriteOnly)); }();
        // No close() is needed: f is destroyed on return, which flushes and closes the file before
        // a caller reads it.
        f.write("bu bir resim degil");
        return path;
    }

private Q_SLOTS:
    void cameraOfferedOnlyWhereThereIsOne()
    {
        FakeMediaDevices devices;
        devices.camera = false;
        QVERIFY(!ProfilFotografi::kameraVar());
        // Switching the same device object shows that kameraVar asks again on a later call and
        // doesn't keep its first answer.
        devices.camera = true;
        QVERIFY(ProfilFotografi::kameraVar());
    }

    void picking_data()
    {
        QTest::addColumn<int>("kaynak");
        QTest::addColumn<bool>("camera");
        // What the gallery or the camera gives: "picture", "text", "" or a failure text.
        QTest::addColumn<QString>("gives");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("said");
        QTest::newRow("gallery picture") << int(Kaynak::galeri) << true << "picture" << true << "";
        QTest::newRow("gallery cancelled") << int(Kaynak::galeri) << true << "" << false << "";
        // camera is false here, which must not matter to the gallery.
        QTest::newRow("gallery file that is no picture")
            << int(Kaynak::galeri) << false << "text" << false << "Hata";
        QTest::newRow("camera picture") << int(Kaynak::kamera) << true << "picture" << true << "";
        QTest::newRow("camera given up") << int(Kaynak::kamera) << true << "" << false << "";
        QTest::newRow("camera fails") << int(Kaynak::kamera) << true << "!Kamera açılamadı" << false
                                      << "Hata|Kamera açılamadı";
        // A picture is ready, yet it must not be asked for: photosTaken stays 0.
        QTest::newRow("no camera") << int(Kaynak::kamera) << false << "picture" << false
                                   << "Hata|Kamera bulunamadı";
    }
    void picking()
    {
        QFETCH(int, kaynak);
        QFETCH(bool, camera);
        QFETCH(QString, gives);
        QFETCH(bool, picked);
        QFETCH(QString, said);
        RecordingNotifier notifier;
        RecordingFileDialogs dialogs;
        FakeMediaDevices devices;
        devices.camera = camera;
        const QString path = gives == u"picture" ? picture() : gives == u"text" ? notAPicture() : QString();
        // A leading '!' marks a failure: "!Kamera açılamadı" becomes the device's error without
        // the mark.
        if (gives.startsWith(u'!'))
            devices.photo.error = gives.mid(1);
        else
            devices.photo.path = path;
        dialogs.setNextOpen(path.isEmpty() ? QStringList() : QStringList{path});

        const std::optional<QString> got = QCoro::waitFor(ProfilFotografi::sec(Kaynak(kaynak)));

        QCOMPARE(got.has_value(), picked);
        if (picked)
            QCOMPARE(*got, path);
        // Reads as (source is camera && camera) ? 1 : 0, since ?: binds weaker than &&.
        QCOMPARE(devices.photosTaken, Kaynak(kaynak) == Kaynak::kamera && camera ? 1 : 0);
        QCOMPARE(dialogs.openRequests().size(), Kaynak(kaynak) == Kaynak::galeri ? 1 : 0);
        if (said.isEmpty()) {
            QVERIFY(notifier.snackbars().isEmpty());
        } else {
            QCOMPARE(notifier.snackbars().size(), 1);
            const QString shown = notifier.last().title + u'|' + notifier.last().message;
            // With a bar, title and message must match exactly. Without one, "Hata" accepts
            // "Hata|" followed by anything, which leaves the wording for a refused file open.
            QVERIFY2(said.contains(u'|') ? shown == said : shown.startsWith(said + u'|'), qPrintable(shown));
        }
    }

    // A camera picture is the app's own temporary file: let go after its
    // upload, or refused, it is removed; the gallery's file is the user's.
    void cameraPictureGoesWhenLetGo_data()
    {
        QTest::addColumn<int>("kaynak");
        QTest::addColumn<bool>("isPicture");
        QTest::addColumn<bool>("kept");
        QTest::newRow("camera picture uploaded") << int(Kaynak::kamera) << true << false;
        QTest::newRow("camera file refused") << int(Kaynak::kamera) << false << false;
        QTest::newRow("gallery picture uploaded") << int(Kaynak::galeri) << true << true;
        QTest::newRow("gallery file refused") << int(Kaynak::galeri) << false << true;
    }
    void cameraPictureGoesWhenLetGo()
    {
        QFETCH(int, kaynak);
        QFETCH(bool, isPicture);
        QFETCH(bool, kept);
        RecordingNotifier notifier;
        RecordingFileDialogs dialogs;
        FakeMediaDevices devices;
        devices.camera = true;
        const QString path = isPicture ? picture() : notAPicture();
        // Both sources offer the same file, so what survives depends on the source alone.
        devices.photo.path = path;
        dialogs.setNextOpen({path});

        const std::optional<QString> got = QCoro::waitFor(ProfilFotografi::sec(Kaynak(kaynak)));
        QCOMPARE(got.has_value(), isPicture);
        // A refused camera file is already gone when sec returns. An accepted one exists until
        // upload leaves this block; its destructor lets it go.
        if (got) {
            QVERIFY(QFile::exists(path));
            const ProfilFotografi::GeciciFoto upload(*got);
        }
        QCOMPARE(QFile::exists(path), kept);
        // Let go again, or a path never picked: nothing else goes.
        const QString other = picture();
        // In the picture rows path and other are the same name, foto.png, just written anew. The
        // file staying shows that birak no longer acts on a path already let go.
        ProfilFotografi::birak(path);
        ProfilFotografi::birak(other);
        QVERIFY(QFile::exists(other));
    }
};

NUVELA_REGISTER_TEST(ProfilFotografiTest);
#include "profil_fotografi_test.moc"
