/*
 * Checks SideModule::resolve directly, first with names that must fail and then with a library and
 * entry point for each module. Two further tests go through PdfReader and MediaModule, so that the
 * loaded code also does some work: a PDF made in memory is read back, and a media player is
 * created and given a source.
 */
#include "support/test_main.h"

#include "core/side_module.h"
#include "platform/media_devices.h"
#include "platform/media_player.h"
#include "platform/pdf_reader.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

// The parts of the program loaded on first use are found beside the
// library holding the program, as they are beside data/libapp.so.
class SideModuleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingFileOrEntryGivesTheReason_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QString>("error");
        QTest::newRow("no file") << QStringLiteral("libapp_yok.so") << QByteArray("nuvela_media_backend")
                                 << QStringLiteral("libapp_yok.so bulunamadı");
        // The "media" row further down resolves another entry from this same library, so here the
        // lookup of the symbol fails, not the loading, and the message names both.
        QTest::newRow("no entry") << QStringLiteral("libapp_media.so") << QByteArray("nuvela_yok")
                                  << QStringLiteral("libapp_media.so içinde nuvela_yok bulunamadı");
    }
    void missingFileOrEntryGivesTheReason()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, symbol);
        QFETCH(QString, error);
        QString reason;
        // A failed resolve returns a null result and puts the whole message in reason, which is
        // compared exactly.
        QVERIFY(!SideModule::resolve(file, symbol.constData(), reason));
        QCOMPARE(reason, error);
    }

    void everyModuleLoadsBesideTheProgram_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("symbol");
        QTest::newRow("media") << QStringLiteral("libapp_media.so") << QByteArray("nuvela_media_backend");
        QTest::newRow("position") << QStringLiteral("libapp_location.so") << QByteArray("nuvela_geolocation");
        QTest::newRow("charts") << QStringLiteral("libapp_charts.so") << QByteArray("nuvela_chart_backend");
        QTest::newRow("qpdf") << QStringLiteral("libapp_qpdf.so") << QByteArray("nuvela_qpdf_rewrite_info");
        QTest::newRow("pdf") << QStringLiteral("libapp_pdf.so") << QByteArray("nuvela_pdf_backend");
    }
    void everyModuleLoadsBesideTheProgram()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, symbol);
        QString reason;
        QVERIFY2(SideModule::resolve(file, symbol.constData(), reason), qPrintable(reason));
        QVERIFY(reason.isEmpty());
    }

    void pdfModuleReadsWhatItIsGiven()
    {
        QByteArray pdf;
        {
            // The block ends the painter, then the writer, then the buffer, in reverse order of
            // declaration. The PDF is finished only when painting ends, so pdf must not be read
            // before the closing brace.
            QBuffer out(&pdf);
            out.open(QIODevice::WriteOnly);
            QPdfWriter writer(&out);
            QPainter painter(&writer);
            painter.drawText(QPointF(100, 200), QStringLiteral("Birinci sayfa"));
            writer.newPage();
            painter.drawText(QPointF(100, 200), QStringLiteral("İkinci sayfa"));
        }
        // Starts as unknown, so the check for none proves that open set it.
        PdfOpenError error = PdfOpenError::unknown;
        const std::unique_ptr<PdfPages> pages = PdfReader::open(pdf, error);
        QCOMPARE(error, PdfOpenError::none);
        QVERIFY(pages);
        QCOMPARE(pages->pageCount(), 2);
        // Pages count from 0, so index 1 is the second page and render(0) below draws the first.
        QVERIFY(pages->text(1).contains(QStringLiteral("İkinci sayfa")));
        QVERIFY(!pages->render(0, QSize(60, 80)).isNull());

        // A PDF header with no document behind it gives a null result; error still holds none from
        // the first open and has to change.
        QVERIFY(!PdfReader::open(QByteArray("%PDF-1.4 kırık"), error));
        QCOMPARE(error, PdfOpenError::invalidFormat);
    }

    void mediaModuleLoadsAndPlays()
    {
        MediaBackend *backend = MediaModule::backend();
        QVERIFY(backend);
        QCOMPARE(MediaModule::backend(), backend);
        // The backend is checked before this point, so a machine without decoders still tests that
        // the module loads.
        if (!MediaDevices::playbackAvailable())
            QSKIP("This machine has no media decoders");
        // As the parent, owner deletes the player when the test ends; the raw pointer must not be
        // deleted here.
        QObject owner;
        MediaPlayer *player = MediaPlayer::create(&owner, true);
        QVERIFY(player);
        QCOMPARE(player->parent(), &owner);
        QCOMPARE(player->playbackState(), MediaPlayer::State::stopped);
        // Only the stored source is compared, so nothing has to answer at this address.
        const QUrl source(QStringLiteral("http://127.0.0.1:1/v.mp4"));
        player->setSource(source);
        QCOMPARE(player->source(), source);
    }
};

NUVELA_REGISTER_TEST(SideModuleTest);
#include "side_module_test.moc"
