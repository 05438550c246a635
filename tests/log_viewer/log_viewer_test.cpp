/*
 * Drives LogViewerPage over a MemoryLogSink filled with five fixed records and checks filtering,
 * badges, copying, export, live updates and the auto-scroll toggle. The tests reach the page's
 * controls by object name, so renaming a widget there breaks them here. NvLogger, Clock, the
 * notifier and the share service are reached globally: init() rebuilds the logger before a test,
 * cleanup() takes the clock source away after it, and the recording doubles catch what the page
 * reports or shares. The record order in fill() matters, because several tests pick records by
 * index.
 */
#include "support/recording_notifier.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/logging/memory_log_sink.h"
#include "core/logging/nv_logger.h"
#include "support/recording_share_service.h"
#include "widgets/log_viewer/log_viewer_model.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/log_viewer/log_viewer_page.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {
// Leaving out the context and passing Json::object() are different cases: without one the copied
// or exported text has no context part, while an empty object still shows up as {}.
LogRecord record(LogLevel level, const QString &tag, const QString &message,
                 std::optional<Json> context = std::nullopt)
{
    LogRecord r;
    // timeUs is in microseconds and Qt gives milliseconds, hence the factor 1000. The date is
    // local time, and the expected texts repeat that same wall clock time, 09:26:53.123.
    r.timeUs = QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53, 123)).toMSecsSinceEpoch() * 1000;
    r.level = level;
    r.tag = tag;
    r.message = message;
    r.context = std::move(context);
    return r;
}

// Looks the sink up on each call instead of keeping a pointer, since the logger owns the sink and
// resetForTests() replaces the set. fill() dereferences the result unchecked, so a sink must have
// been added first.
MemoryLogSink *sink()
{
    return NvLogger::I().findSink<MemoryLogSink>();
}

// The set holds two info, one warn and two error records. "api" occurs as a tag, inside a message
// after a blank, and in the Boot record only as a context value, which lets the filter rows tell
// these places apart.
void fill()
{
    sink()->write(record(LogLevel::info, "API", "İstek gönderildi", Json{{"url", "x"}}));
    sink()->write(record(LogLevel::warn, "Cache", "Kutu boş api", Json::object()));
    // The repeat count of 3 appears as "repeat":3 in the export, but the HATA badge still counts
    // this record once, giving 2 and not 4.
    sink()->write(record(LogLevel::error, "Nav", "Rota yok").copyWith(3));
    auto failed = record(LogLevel::error, "KurumAuth", "Giriş başarısız");
    failed.error = LogError::message("401");
    sink()->write(failed);
    sink()->write(record(LogLevel::info, "Boot", "Uygulama hazır", Json{{"not", "api"}}));
}

QStringList messages(const QList<LogRecord> &records)
{
    QStringList out;
    for (const auto &r : records)
        out.append(r.message);
    return out;
}
} // namespace

class LogViewerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row. The reset has to come first so that
    // records do not pile up, and the sink must be added before fill() writes to it.
    void init()
    {
        NvLogger::I().resetForTests();
        NvLogger::I().addSink(std::make_unique<MemoryLogSink>());
        fill();
    }
    // QtTest calls this even when a check has failed and left the test early, so the fixed time
    // set by the export test cannot leak into later ones.
    void cleanup() { Clock::setSource({}); }

    void filters_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"İstek gönderildi", "Kutu boş api", "Rota yok", "Giriş başarısız",
                              "Uygulama hazır"};
        QTest::newRow("everything") << int(LogLevel::debug) << "" << all;
        QTest::newRow("warn and up") << int(LogLevel::warn) << ""
                                     << QStringList{"Kutu boş api", "Rota yok", "Giriş başarısız"};
        // A search of blanks alone counts as no search, so all five records stay.
        QTest::newRow("blank search") << int(LogLevel::debug) << "   " << all;
        QTest::newRow("tag any case") << int(LogLevel::debug) << "aPi" << QStringList{"İstek gönderildi", "Kutu boş api"};
        // A leading blank next to real text is not trimmed: " api" is found in "Kutu boş api" but
        // not in the tag "API", which has nothing before it.
        QTest::newRow("blank kept") << int(LogLevel::debug) << " api" << QStringList{"Kutu boş api"};
        // Plain lowercasing turns İ (U+0130) into i plus a combining dot, which "istek" would not
        // match. This row makes sure that a typed plain i still finds the record.
        QTest::newRow("turkish capital") << int(LogLevel::debug) << "istek" << QStringList{"İstek gönderildi"};
        // "not" exists only as a context key of the Boot record, so finding nothing shows that the
        // search stays out of the context.
        QTest::newRow("context not searched") << int(LogLevel::debug) << "not" << QStringList{};
    }
    void filters()
    {
        QFETCH(int, level);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        LogViewerPage page;
        auto *levels = page.findChild<QComboBox *>("logLevel");
        // The entry is chosen by its stored level value, not by position or label. findData()
        // gives -1 for an unknown value, which would leave the box without a selection.
        levels->setCurrentIndex(levels->findData(level));
        page.findChild<QLineEdit *>("logSearch")->setText(search);
        // The record list, the count label and the list model are read right after the input with
        // no event loop turn between, so the page must apply a filter change synchronously.
        QCOMPARE(messages(page.filteredRecords()), shown);
        QCOMPARE(page.findChild<QLabel *>("logCount")->text(),
                 QString::number(shown.size()) + QStringLiteral(" kayıt"));
        QCOMPARE(page.findChild<QListView *>("logList")->model()->rowCount(), shown.size());
    }

    // The level box is set to warn, yet the info badge must still read 2: badges count what is in
    // the sink, not what is shown.
    void countsIgnoreTheFilters()
    {
        LogViewerPage page;
        auto *levels = page.findChild<QComboBox *>("logLevel");
        levels->setCurrentIndex(levels->findData(int(LogLevel::warn)));
        // Drops the text before the first space, so only label and number are compared. A missing
        // badge gives an empty string, which is what the DEBUG check relies on, as no debug record
        // was written.
        const auto badge = [&](const char *label) {
            auto *b = page.findChild<QLabel *>(QStringLiteral("badge_") + QString::fromUtf8(label));
            return b ? b->text().section(u' ', 1) : QString();
        };
        QCOMPARE(badge("BİLGİ"), QStringLiteral("BİLGİ 2"));
        QCOMPARE(badge("UYARI"), QStringLiteral("UYARI 1"));
        QCOMPARE(badge("HATA"), QStringLiteral("HATA 2"));
        QVERIFY(badge("DEBUG").isEmpty());
        QVERIFY(!page.findChild<QLabel *>("userBadge"));

        NvLogger::I().setUser("Ayşe", 12, "kurum");
        // A second page is built once the user is set, so the test does not depend on an already
        // open page noticing the change.
        LogViewerPage withUser;
        auto *user = withUser.findChild<QLabel *>("userBadge");
        QVERIFY(user);
        QVERIFY(user->text().endsWith(QStringLiteral("kurum#12")));
        QCOMPARE(user->toolTip(), QStringLiteral("Aktif kullanıcı bağlamı"));
        NvLogger::I().clearUser();
    }

    void copyTexts()
    {
        RecordingNotifier notifier;
        LogViewerPage page;
        // The lower case search leaves only the Nav record. It has no context, so its line ends
        // after the fourth tab-separated column.
        page.findChild<QLineEdit *>("logSearch")->setText(QStringLiteral("rota"));
        page.findChild<QAbstractButton *>("copyAll")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("2025-03-14T09:26:53.123\tHATA\tNav\tRota yok"));
        QCOMPARE(notifier.last().title, QStringLiteral("Kopyalandı"));
        QCOMPARE(notifier.last().message, QStringLiteral("1 kayıt panoya alındı"));

        page.findChild<QLineEdit *>("logSearch")->clear();
        page.findChild<QAbstractButton *>("copyAll")->click();
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        // Five parts for five records also proves that no newline follows the last line, since
        // that would add an empty sixth part.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), QStringLiteral("2025-03-14T09:26:53.123\tBİLGİ\tAPI\tİstek gönderildi\t{\"url\":\"x\"}"));
        QCOMPARE(lines.at(1), QStringLiteral("2025-03-14T09:26:53.123\tUYARI\tCache\tKutu boş api\t{}"));

        page.findChild<QLineEdit *>("logSearch")->setText(QStringLiteral("hiçbiri"));
        // With nothing matching, copyAll() still overwrites the clipboard with empty text and
        // reports 0 records, whereas exportAndShare() stops with a "Boş" notice.
        page.copyAll();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(notifier.last().message, QStringLiteral("0 kayıt panoya alındı"));

        // The single-line form differs from the one used by copyAll(): blanks instead of tabs, the
        // tag in brackets, and the context behind a bar.
        QCOMPARE(LogViewerModel::copyLine(record(LogLevel::warn, "Cache", "Kutu", Json::object())),
                 QStringLiteral("2025-03-14T09:26:53.123 UYARI [Cache] Kutu | {}"));
        QCOMPARE(LogViewerModel::copyLine(sink()->records().at(2)),
                 QStringLiteral("2025-03-14T09:26:53.123 HATA [Nav] Rota yok"));
    }

    void longPressCopiesOneRow()
    {
        AppFonts::registerAll();
        RecordingNotifier notifier;
        LogViewerPage page;
        page.resize(900, 500);
        page.show();
        auto *list = page.findChild<QListView *>("logList");
        // The row's rectangle is only meaningful once the window is on screen and laid out, so it
        // is read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QPoint at = list->visualRect(list->model()->index(2, 0)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        // The button stays down while this loop runs events until the notice appears, which proves
        // that holding triggers the copy and not the release.
        QTRY_COMPARE(notifier.snackbars().size(), 1);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("2025-03-14T09:26:53.123 HATA [Nav] Rota yok"));
        QCOMPARE(notifier.last().message, QStringLiteral("Satır panoya alındı"));
        QVERIFY(page.grab().save(QDir::tempPath() + QStringLiteral("/nuvela_log_viewer.png")));
    }

    void exportWritesJsonLinesAndShares()
    {
        RecordingNotifier notifier;
        RecordingShareService share;
        // The fixed clock only decides the file name, where 09:26:53 becomes 09-26-53. The times
        // inside the file come from the records.
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53)); });
        LogViewerPage page;
        page.findChild<QAbstractButton *>("shareFile")->click();
        QCOMPARE(share.shared.size(), 1);
        // value(0) gives an empty string when no file was passed, so the check on the name fails
        // cleanly instead of running past the list.
        const QString path = share.shared.first().files.value(0);
        QVERIFY(path.endsWith(QStringLiteral("/nuvela-log-2025-03-14T09-26-53.jsonl")));
        QCOMPARE(share.shared.first().text, QStringLiteral("Nuvela log dökümü (5 kayıt)"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.endsWith('\n'));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 5);
        // Lines are compared byte for byte, so key order counts. ctx, repeat and err are present
        // only for records that carry them.
        QCOMPARE(lines.at(0), QByteArray(R"({"ts":"2025-03-14T09:26:53.123","lvl":"BİLGİ","tag":"API","msg":"İstek gönderildi","ctx":{"url":"x"}})"));
        QCOMPARE(lines.at(1), QByteArray(R"({"ts":"2025-03-14T09:26:53.123","lvl":"UYARI","tag":"Cache","msg":"Kutu boş api","ctx":{}})"));
        QCOMPARE(lines.at(2), QByteArray(R"({"ts":"2025-03-14T09:26:53.123","lvl":"HATA","tag":"Nav","msg":"Rota yok","repeat":3})"));
        QCOMPARE(lines.at(3), QByteArray(R"({"ts":"2025-03-14T09:26:53.123","lvl":"HATA","tag":"KurumAuth","msg":"Giriş başarısız","err":"401"})"));
        // A successful share shows no notice of its own.
        QVERIFY(notifier.snackbars().isEmpty());

        share.failWith = QStringLiteral("klasör yok");
        page.exportAndShare();
        QCOMPARE(notifier.last().kind, UserNotifier::Kind::error);
        QCOMPARE(notifier.last().message, QStringLiteral("Paylaşılamadı: klasör yok"));

        page.findChild<QLineEdit *>("logSearch")->setText(QStringLiteral("hiçbiri"));
        page.exportAndShare();
        // The count is 2 from the first share and the failed one; the attempt with an empty result
        // never reached the service.
        QCOMPARE(share.shared.size(), 2);
        QCOMPARE(notifier.last().title, QStringLiteral("Boş"));
        QCOMPARE(notifier.last().message, QStringLiteral("Paylaşılacak log yok"));
    }

    void clearAndLiveRecords()
    {
        LogViewerPage page;
        page.findChild<QAbstractButton *>("clearLogs")->click();
        QCOMPARE(page.findChild<QLabel *>("logEmpty")->text(), QStringLiteral("Filtreyle eşleşen log yok."));
        // findChild() also finds hidden widgets, so the badge must really be gone and not just
        // invisible.
        QVERIFY(!page.findChild<QLabel *>(QStringLiteral("badge_HATA")));
        NvLogger::I().warn(QStringLiteral("Yeni"), QStringLiteral("Canlı kayıt"));
        // Polls because a record logged while the page is open may arrive through the event loop.
        QTRY_COMPARE(page.findChild<QListView *>("logList")->model()->rowCount(), 1);
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("badge_UYARI")));
    }

    void autoScrollToggle()
    {
        LogViewerPage page;
        // isVisible() is false for children of a window that was never shown, so the button checks
        // need this call.
        page.show();
        QVERIFY(page.autoScroll());
        QVERIFY(page.findChild<QAbstractButton *>("autoScrollOn")->isVisible());
        page.findChild<QAbstractButton *>("autoScrollOn")->click();
        QVERIFY(!page.autoScroll());
        QVERIFY(page.findChild<QAbstractButton *>("autoScrollOff")->isVisible());
        QVERIFY(!page.findChild<QAbstractButton *>("autoScrollOn")->isVisible());
    }

    void withoutMemorySink()
    {
        // Throws away the sink that init() added, so the page has to cope without one: it shows
        // its own message, exports nothing and copies empty text.
        NvLogger::I().resetForTests();
        RecordingNotifier notifier;
        LogViewerPage page;
        QCOMPARE(page.findChild<QLabel *>("logEmpty")->text(),
                 QStringLiteral("MemoryLogSink kayıtlı değil. NvLogger.I.init() ile bellek sink eklenmeli."));
        page.exportAndShare();
        QCOMPARE(notifier.last().title, QStringLiteral("Boş"));
        page.copyAll();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
};

NUVELA_REGISTER_TEST(LogViewerTest);
#include "log_viewer_test.moc"
