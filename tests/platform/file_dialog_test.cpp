/*
 * Writes a file of known size and modification time, opens the dialog on its folder and reads the
 * date and size cells back through the dialog's models. The expected texts come from TurkishFormat
 * and a Turkish QLocale, so the system locale plays no part in them.
 */
#include "support/test_main.h"

#include "core/turkish_format.h"
#include "platform/desktop_file_dialogs.h"

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Qt's own file dialog lists its files in Turkish whatever the system locale.
class FileDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsDatesAndSizesInTurkish()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("rapor.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
        // Flushed before the time is set; bytes written out later would move the modification time
        // again.
        QVERIFY(file.flush());
        const QDateTime modified(QDate(2026, 12, 2), QTime(14, 30));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();

        const std::unique_ptr<QFileDialog> dialog(
            DesktopFileDialogs::create(nullptr, QStringLiteral("Aç"), dir.path(), {}));
        // The cells are read through the proxy, the model the dialog's views show, not from the
        // file system model beneath it.
        auto *proxy = dialog->proxyModel();
        QVERIFY(proxy);
        auto *files = qobject_cast<QFileSystemModel *>(proxy->sourceModel());
        QVERIFY(files);
        // QFileSystemModel gathers its entries on another thread, so the row is waited for with
        // the event loop running.
        QTRY_VERIFY(files->index(path).isValid() && files->fileInfo(files->index(path)).exists());

        // In QFileSystemModel column 3 holds the modification date and column 1 the size.
        const QModelIndex date = proxy->mapFromSource(files->index(path).siblingAtColumn(3));
        QTRY_COMPARE(date.data().toString(), TurkishFormat::dateTime(modified));
        // The month name is checked by itself, so the test does not rest only on the formatter it
        // shares with the expected text.
        QVERIFY(date.data().toString().contains(QStringLiteral("Aralık")));
        const QModelIndex size = proxy->mapFromSource(files->index(path).siblingAtColumn(1));
        QCOMPARE(size.data().toString(),
                 QLocale(QLocale::Turkish, QLocale::Turkey).formattedDataSize(2048));
    }
};

NUVELA_REGISTER_TEST(FileDialogTest);
#include "file_dialog_test.moc"
