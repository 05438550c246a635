#include "support/test_main.h"

#include "core/user_notifier.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/overlay/snackbar_overlay.h"

#include <QDialog>
#include <QTest>

using namespace std::chrono_literals;

class SnackbarOverlayTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsOneAtATimeAtTheBottom()
    {
        QWidget window;
        window.resize(800, 600);
        SnackbarOverlay overlay(&window);
        window.show();
        QCOMPARE(UserNotifier::current(), &overlay);
        UserNotifier::show({UserNotifier::Kind::error, "Hata", "Birinci", 60ms});
        UserNotifier::show({UserNotifier::Kind::success, "Başarılı", "İkinci", 60ms});
        QCOMPARE(overlay.shownTitle(), QStringLiteral("Hata"));
        QCOMPARE(overlay.shownMessage(), QStringLiteral("Birinci"));
        QVERIFY(overlay.geometry().bottom() < window.height());
        QVERIFY(overlay.geometry().bottom() > window.height() - 40);
        QTRY_COMPARE(overlay.shownMessage(), QStringLiteral("İkinci"));
        QTRY_VERIFY(!overlay.isShowing());
    }

    void kindColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<uint>("rgba");
        QTest::newRow("error light") << int(UserNotifier::Kind::error) << false << 0xFFE53935u;
        QTest::newRow("error dark") << int(UserNotifier::Kind::error) << true << 0xFFEF5350u;
        QTest::newRow("success light") << int(UserNotifier::Kind::success) << false << 0xFF4CAF50u;
        QTest::newRow("success dark") << int(UserNotifier::Kind::success) << true << 0xFF66BB6Au;
        QTest::newRow("info") << int(UserNotifier::Kind::info) << false << 0xFF005DA9u;
    }
    void kindColours()
    {
        QFETCH(int, kind);
        QFETCH(bool, dark);
        QFETCH(uint, rgba);
        QCOMPARE(SnackbarOverlay::background(UserNotifier::Kind(kind), dark).rgba(), rgba);
    }

    void confirmationsAreDialogsTestsCanAnswer()
    {
        QWidget window;
        SnackbarOverlay overlay(&window);
        window.show();
        QList<bool> answers;
        DialogDriver::instance().acceptNext();
        overlay.confirm("Sil", "Emin misiniz?", "Sil", [&](bool yes) { answers.append(yes); });
        QTRY_COMPARE(answers, QList<bool>({true}));
        DialogDriver::instance().rejectNext();
        overlay.confirm("Sil", "Emin misiniz?", "Sil", [&](bool yes) { answers.append(yes); });
        QTRY_COMPARE(answers, QList<bool>({true, false}));
        QCOMPARE(DialogDriver::instance().pending(), 0);
    }

    void uninstallsItself()
    {
        UserNotifier *before = UserNotifier::current();
        {
            QWidget window;
            SnackbarOverlay overlay(&window);
        }
        QCOMPARE(UserNotifier::current(), before);
    }
};

NUVELA_REGISTER_TEST(SnackbarOverlayTest);
#include "snackbar_overlay_test.moc"
