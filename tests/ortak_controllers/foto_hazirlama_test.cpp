/*
 * Runs FotoHazirlama::hazirla on pictures written to a temporary directory and judges the result
 * by the file it names. The tests draw PNGs with picture(), wait for the coroutine, then read
 * size, format and length back from disk. The result owns its shrunk copy, so reading must happen
 * while that result is still in scope.
 */
#include "support/test_main.h"

#include "modules/ortak/controllers/foto_hazirlama.h"

#include <QCoroTask>
#include <QImage>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

// A picked photo prepared for the upload: the page's largest width and
// quality, a narrow one sent as it is, an unreadable one refused.
class FotoHazirlamaTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The pattern changes from pixel to pixel because a flat colour could compress to nearly the
    // same size at any quality, and the comparison of file sizes would tell nothing.
    QString picture(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        }
        const QString path = m_dir.filePath(name);
        // QVERIFY leaves its function with a bare return, which a function returning QString can't
        // hold; the lambda takes it. A failed save is recorded, but the path is still returned.
        [&] { QVERIFY(image.save(path, "PNG")); }();
        return path;
    }

private Q_SLOTS:
    void widthAndQuality_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("largest");
        QTest::addColumn<QSize>("sent");
        QTest::addColumn<bool>("copied");
        QTest::newRow("account photo shrunk to 1024") << QSize(2048, 1536)
                                                      << FotoHazirlama::kAzamiGenislik
                                                      << QSize(1024, 768) << true;
        // The height follows the width, rounded down: 1000 * 1920 / 2048 = 937.5, sent as 937.
        QTest::newRow("gallery keeps up to 1920") << QSize(2048, 1000)
                                                  << FotoHazirlama::kGaleriGenisligi
                                                  << QSize(1920, 937) << true;
        QTest::newRow("narrow enough: as it is") << QSize(800, 600)
                                                 << FotoHazirlama::kAzamiGenislik
                                                 << QSize(800, 600) << false;
    }
    void widthAndQuality()
    {
        QFETCH(QSize, size);
        QFETCH(int, largest);
        QFETCH(QSize, sent);
        QFETCH(bool, copied);
        const QString path = picture(QStringLiteral("foto_%1.png").arg(size.width()), size);
        const std::optional<FotoHazirlama::Hazir> ready
            = QCoro::waitFor(FotoHazirlama::hazirla(path, largest));
        QVERIFY(ready);
        QCOMPARE(bool(ready->kopya), copied);
        QCOMPARE(ready->yol == path, !copied);
        QImageReader reader(ready->yol);
        QCOMPARE(reader.size(), sent);
        if (copied) {
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            // A lower quality gives a smaller file of the same size.
            const std::optional<FotoHazirlama::Hazir> rough
                = QCoro::waitFor(FotoHazirlama::hazirla(path, largest, 30));
            // ready is still in scope, so its copy and the rough one exist side by side for the
            // comparison.
            QVERIFY(rough);
            QVERIFY(QFileInfo(rough->yol).size() < QFileInfo(ready->yol).size());
        }
    }

    void unreadablePictureIsRefused()
    {
        QTemporaryFile text(m_dir.filePath(QStringLiteral("XXXXXX.png")));
        QVERIFY(text.open());
        text.write("resim değil");
        // close() flushes the bytes but keeps the file, which goes when text is destroyed.
        text.close();
        QVERIFY(!QCoro::waitFor(FotoHazirlama::hazirla(text.fileName())));
        QVERIFY(!QCoro::waitFor(FotoHazirlama::hazirla(m_dir.filePath(QStringLiteral("yok.jpg")))));
    }

    // The shrunk copy goes away with the result.
    void copyLeavesWithTheResult()
    {
        // The width must exceed hazirla's default limit, or no copy is made and there is nothing
        // to watch go.
        const QString path = picture(QStringLiteral("buyuk.png"), QSize(1500, 500));
        QString copy;
        {
            const std::optional<FotoHazirlama::Hazir> ready
                = QCoro::waitFor(FotoHazirlama::hazirla(path));
            QVERIFY(ready && ready->kopya);
            copy = ready->yol;
            QVERIFY(QFileInfo::exists(copy));
        }
        QVERIFY(!QFileInfo::exists(copy));
    }
};

NUVELA_REGISTER_TEST(FotoHazirlamaTest);
#include "foto_hazirlama_test.moc"
