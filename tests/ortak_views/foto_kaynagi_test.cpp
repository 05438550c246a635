/*
 * Tests how the source of a profile photo is chosen, with FakeMediaDevices deciding whether the
 * machine has a camera. FotoKaynagi::sor either answers through the callback before it returns,
 * with a null menu, or returns an open question as a menu whose entries call back when triggered.
 */
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/ortak/views/foto_kaynagi.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using ProfilFotografi::Kaynak;

// The photo's source: the gallery at once without a camera, else a menu of
// the two sources.
class FotoKaynagiTest : public QObject
{
    Q_OBJECT

    static QStringList entries(const QMenu *menu)
    {
        // Actions without text, such as separators, are left out; the menu's heading has text and
        // is listed.
        QStringList out;
        for (const QAction *a : menu->actions())
            if (!a->text().isEmpty())
                out << a->text();
        return out;
    }

private Q_SLOTS:
    void withoutACameraTheGalleryAtOnce()
    {
        FakeMediaDevices devices;
        devices.camera = false;
        QPushButton button(QStringLiteral("Foto"));
        QList<Kaynak> chosen;
        QMenu *menu = FotoKaynagi::sor(&button, [&](Kaynak k) { chosen << k; });
        QVERIFY(!menu);
        QCOMPARE(chosen, QList<Kaynak>{Kaynak::galeri});
        // Not even a hidden menu may be left behind as a child of the button.
        QVERIFY(!button.findChild<QMenu *>());
    }

    void withACameraBothAreOffered_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("gallery") << QStringLiteral("Galeriden Seç") << QStringLiteral("galeri");
        QTest::newRow("camera") << QStringLiteral("Kameradan Çek") << QStringLiteral("kamera");
        // An empty entry triggers nothing below: closing the menu without a choice must not call
        // back.
        QTest::newRow("closed") << QString() << QString();
    }
    void withACameraBothAreOffered()
    {
        QFETCH(QString, entry);
        QFETCH(QString, chosen);
        FakeMediaDevices devices;
        QPushButton button(QStringLiteral("Foto"));
        button.show();
        QString got;
        // The menu deletes itself, so it is held by a QPointer, which turns null when that
        // happens.
        QPointer<QMenu> menu = FotoKaynagi::sor(&button, [&](Kaynak k) {
            got += k == Kaynak::kamera ? QStringLiteral("kamera") : QStringLiteral("galeri");
        });
        QVERIFY(menu);
        // Opening the menu chooses nothing yet; the callback waits for an entry.
        QVERIFY(got.isEmpty());
        TestSupport::saveScreenshot(menu, QStringLiteral("foto_kaynagi"));
        QCOMPARE(entries(menu), (QStringList{QStringLiteral("Fotoğraf Kaynağı"), QStringLiteral("Galeriden Seç"),
                                             QStringLiteral("Kameradan Çek")}));
        for (QAction *a : menu->actions())
            if (!entry.isEmpty() && a->text() == entry)
                a->trigger();
        // Closed by hand, because trigger() runs the action without the click that would normally
        // close a menu.
        menu->close();
        QCOMPARE(got, chosen);
        QTRY_VERIFY(!menu); // the menu goes when closed
    }
};

NUVELA_REGISTER_TEST(FotoKaynagiTest);
#include "foto_kaynagi_test.moc"
