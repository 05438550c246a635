// The institution's gallery and photo scaling under load: 50 photo tiles of
// large pictures (3000 x 2250 JPEGs of about 5 MB) in 3 columns, decoded once and scrolled
// frame by frame at 500 and 1400 px, and a 24-megapixel picture scaled to
// 1920 px for the upload with the longest pass of the event loop meanwhile,
// and page 3 with its four tab bodies to its first paint against an empty page.
// Frames and passes may take at most 16 ms; the run exits with 1 and says
// which did not. Run by hand (built with -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./ofis_profil_bench
#include "../support/measure.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/profile/kurum_detay_duzenle_view.h"
#include "modules/kurum/views/profile/kurum_galeri_view.h"
#include "modules/kurum/views/profile/kurum_ozellikler_view.h"
#include "modules/kurum/views/profile/kurum_profil_view.h"
#include "modules/ortak/controllers/foto_hazirlama.h"

#include <QApplication>
#include <QBuffer>
#include <QCoroTask>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace Ofis;
using OfisBench::kaydir;

namespace {
constexpr int kFotolar = 50;
constexpr double kKare = 16;

QString g_adres;

Kart fotoKarti(const Json &r)
{
    Kart k;
    k.id = json::intAt(r, "id");
    k.resim = g_adres + QString::number(k.id) + QStringLiteral(".jpg");
    k.isaret = QStringLiteral("Galeri");
    k.isaretRenk = QColor(0xFFB0AB9C);
    k.dugme = MaterialIcon::close;
    k.dugmeRenk = QColor(0xFFE53935);
    k.dugmeEylemi = QStringLiteral("sil");
    return k;
}

// Parameters, not captures: the coroutine outlives the call that starts it.
QCoro::Task<> olcekle(QString yol, std::optional<FotoHazirlama::Hazir> *hazir, bool *bitti)
{
    *hazir = co_await FotoHazirlama::hazirla(yol, FotoHazirlama::kGaleriGenisligi, FotoHazirlama::kKalite);
    *bitti = true;
}

QImage resim(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0xFF7AA340));
    g.setColorAt(1, QColor(0xFF6FA8B8));
    p.fillRect(image.rect(), g);
    p.end();
    // Grain, so the JPEG is as large as a camera's.
    QRandomGenerator r(7);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] ^= r.generate() & 0x003F3F3F;
    }
    return image;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "ofis_profil_bench"))
        return 2;
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        resim(3000, 2250).save(&buffer, "JPEG", 92);
    }
    std::printf("each photo: %.1f MB\n", double(jpeg.size()) / (1024.0 * 1024.0));
    service.setResponder([jpeg](const FakeService::Request &) {
        return FakeService::Reply{200, {{"Content-Type", "image/jpeg"}}, jpeg};
    });
    g_adres = service.baseUrl() + QStringLiteral("/foto/");

    bool ok = true;
    OfisKartModel model(&fotoKarti);
    QList<Json> rows;
    for (int i = 1; i <= kFotolar; ++i)
        rows.append(Json{{"id", i}});
    model.setRows(rows);
    for (const int width : {1400, 500}) {
        OfisKartListesi list(&model);
        list.setIzgara(1);
        list.setIzgaraEnFazla(3);
        list.resize(width, 900);
        list.show();
        // The first pass while the photos arrive and decode, told only; then
        // every photo is at hand and the frames are painting only.
        const std::vector<double> ilk = kaydir(list);
        const QByteArray ilkMetin
            = QStringLiteral("50 photo tiles at %1 px: first scroll, photos arriving (told only)").arg(width).toUtf8();
        reportFrames(ilkMetin.constData(), ilk, kKare);
        settle(4000);
        kaydir(list);
        settle(300);
        const std::vector<double> frames = kaydir(list);
        const QByteArray what
            = QStringLiteral("50 photo tiles at %1 px: scroll frames (120 px steps)").arg(width).toUtf8();
        ok &= reportFrames(what.constData(), frames, kKare);
    }

    // A 24-megapixel picture scaled to the gallery's width.
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("buyuk.jpg"));
    resim(6000, 4000).save(yol, "JPEG", 92);
    QElapsedTimer t;
    t.start();
    std::optional<FotoHazirlama::Hazir> hazir;
    bool bitti = false;
    QCoro::Task<> is = olcekle(yol, &hazir, &bitti);
    const OfisBench::Turlar tur = OfisBench::turlar([&] { return bitti; }, 20000, 0);
    std::printf("24 MP to 1920 px: %.0f ms off the UI thread, %s\n", tur.sure, hazir ? "scaled" : "FAILED");
    ok &= hazir.has_value();
    ok &= reportFrames("24 MP to 1920 px: the longest pass of the event loop meanwhile", {tur.enUzun}, kKare);
    // Page 3 with its four tab bodies to its first paint, against an empty page.
    OfisBench::kurumGir();
    const auto ilkBoya = [](const std::function<QWidget *()> &yap) {
        std::vector<double> out;
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer z;
            z.start();
            std::unique_ptr<QWidget> w(yap());
            w->resize(1400, 900);
            w->show();
            QCoreApplication::processEvents();
            w->repaint();
            out.push_back(double(z.nsecsElapsed()) / 1e6);
        }
        std::sort(out.begin(), out.end());
        return out[out.size() / 2];
    };
    const double bos = ilkBoya([] {
        auto *w = new QWidget;
        KurumUi::hesapSayfasi(w, new QWidget, QStringLiteral("Boş"));
        return w;
    });
    const double profil = ilkBoya([] { return new KurumProfilView; });
    if (qEnvironmentVariableIsSet("NUVELA_PROFIL_PARCALARI")) {
        std::printf("  detail tab %.1f ms, gallery tab %.1f ms, features tab %.1f ms\n",
                    ilkBoya([] { return new KurumDetayDuzenleView(KurumDetayDuzenleView::Yer::sekme); }),
                    ilkBoya([] { return new KurumGaleriView(KurumGaleriView::Yer::sekme); }),
                    ilkBoya([] { return new KurumOzelliklerView(KurumOzelliklerView::Yer::sekme); }));
    }
    std::printf("page 3 to its first paint: %.1f ms, an empty page %.1f ms (%.1fx, limit 3x) %s\n", profil, bos,
                profil / std::max(bos, 0.001), profil <= 3 * bos ? "ok" : "SLOW");
    ok &= profil <= 3 * bos;
    if (!ok)
        std::printf("FAILED: a figure above is over its limit (SLOW)\n");
    return ok ? 0 : 1;
}
