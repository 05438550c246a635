// The trial-exam PDFs under load. Measured: the text of a 150-page result
// PDF read on the worker (the longest event-loop pass meanwhile, at most
// 16 ms; its "Sayfa i / n" steps; the time it took), and a 20 MB stored
// PDF in the viewer (its first page painted within 200 ms of opening the
// bytes; a page turn with its paint at most 16 ms). The run exits with 1
// and says which did not hold. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./deneme_pdf_bench
#include "../support/measure.h"
#include "ofis_bench_ortak.h"

#include "core/guarded.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "services/pdf/pdf_metin.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfView>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {
constexpr double kKare = 16;
constexpr double kIlkSayfa = 200;

// A result PDF of `sayfa` pages, forty lines of names and scores on each.
QByteArray metinPdf(int sayfa)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    QPdfWriter w(&b);
    w.setResolution(72);
    QPainter p(&w);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    for (int s = 0; s < sayfa; ++s) {
        if (s > 0)
            w.newPage();
        for (int i = 0; i < 40; ++i)
            p.drawText(40, 40 + i * 18,
                       QStringLiteral("%1 Öğrenci Şahin %2  9-A  Türkçe 32,50  Mat 28,75  Fen 15,25  Puan 412,335")
                           .arg(s * 40 + i + 1)
                           .arg(i));
    }
    p.end();
    return out;
}

// About `mb` MB of PDF: pages of a picture of noise (about 2 MB a page as
// the writer stores it), which compression hardly shrinks.
QByteArray buyukPdf(int mb)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    QPdfWriter w(&b);
    w.setResolution(150);
    QPainter p(&w);
    QImage img(1400, 1400, QImage::Format_RGB32);
    QRandomGenerator r(7);
    const int sayfa = std::max(1, mb / 2);
    for (int s = 0; s < sayfa; ++s) {
        if (s > 0)
            w.newPage();
        for (int y = 0; y < img.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] = 0xFF000000u | (r.generate() & 0xFFFFFFu);
        }
        p.drawImage(QRect(0, 0, 1100, 1100), img);
        p.drawText(40, 1200, QStringLiteral("Sayfa %1").arg(s + 1));
    }
    p.end();
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    bool ok = true;

    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("sonuclar.pdf"));
    {
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly) || f.write(metinPdf(150)) < 0)
            return 2;
    }
    {
        QWidget pencere;
        pencere.resize(900, 700);
        pencere.show();
        QStringList adimlar;
        std::optional<PdfMetin::Sonuc> sonuc;
        Guarded::start([](QString y, QPointer<QObject> b, QStringList *a, std::optional<PdfMetin::Sonuc> *s)
                           -> QCoro::Task<> {
            QCoro::Task<PdfMetin::Sonuc> oku = PdfMetin::oku(y, b, [a](int i, int n) {
                a->append(QStringLiteral("Sayfa %1 / %2").arg(i).arg(n));
            });
            *s = co_await std::move(oku);
        }(yol, &pencere, &adimlar, &sonuc));
        const OfisBench::Turlar t = OfisBench::turlar([&] { return sonuc.has_value(); }, 120000, 50);
        std::printf("%-62s %8.2f ms, %d pages, %lld characters, %lld steps (\"%s\" .. \"%s\")\n",
                    "150-page PDF: text read on the worker", t.sure, sonuc ? sonuc->sayfa : -1,
                    sonuc ? qint64(sonuc->metin.size()) : -1, qint64(adimlar.size()), qPrintable(adimlar.value(0)),
                    qPrintable(adimlar.value(adimlar.size() - 1)));
        std::printf("%-62s longest pass %8.2f ms (limit %.0f) %s\n", "150-page PDF: the event loop meanwhile",
                    t.enUzun, kKare, t.enUzun <= kKare ? "ok" : "SLOW");
        ok &= sonuc && sonuc->hata.isEmpty() && sonuc->sayfa == 150 && t.enUzun <= kKare;
    }

    const QByteArray buyuk = buyukPdf(20);
    {
        PdfBytesView view(Qt::white);
        view.resize(900, 1000);
        view.setTekSayfa(true);
        view.show();
        settle(200);
        QPdfView *pdf = view.findChild<QPdfView *>();
        const auto boyandi = [&] {
            // The page's picture is in: the middle of the page is no longer plain.
            const QImage img = pdf->viewport()->grab().toImage();
            const QColor c = img.pixelColor(img.width() / 2, img.height() / 3);
            return c != QColor(Qt::white) && c.lightness() < 240;
        };
        QElapsedTimer s;
        s.start();
        const std::optional<QString> hata = view.open(buyuk);
        double ilk = -1;
        while (!hata && s.elapsed() < 10000) {
            QCoreApplication::processEvents();
            if (boyandi()) {
                ilk = double(s.nsecsElapsed()) / 1e6;
                break;
            }
        }
        std::printf("%-62s %8.2f ms (%.1f MB, %d pages; limit %.0f) %s\n", "20 MB stored PDF: first page painted",
                    ilk, buyuk.size() / 1048576.0, view.pageCount(), kIlkSayfa,
                    ilk >= 0 && ilk <= kIlkSayfa ? "ok" : "SLOW");
        ok &= ilk >= 0 && ilk <= kIlkSayfa;
        std::vector<double> donus;
        for (int i = 0; i < 2 * view.pageCount(); ++i) {
            QElapsedTimer d;
            d.start();
            if (i < view.pageCount())
                view.sonraki();
            else
                view.onceki();
            QCoreApplication::processEvents();
            pdf->viewport()->repaint();
            donus.push_back(double(d.nsecsElapsed()) / 1e6);
        }
        ok &= reportFrames("20 MB stored PDF: a page turn to its paint", donus, kKare);
    }
    if (!ok)
        std::printf("FAILED: a figure above is over its limit (SLOW)\n");
    return ok ? 0 : 1;
}
