// The widened back-office card under load: 1,000 cards with every part (tick
// box, a photo or initials, a value over a line, wrapping chips, the "⋮"
// menu, three foot buttons) in the card list, scrolled frame by frame at
// 500 and 1400 px, and the list made again and painted at a new width (a
// page pushed). Frames may take at most 16 ms; the run exits with 1 and
// says which did not. Run by hand (built with -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./ofis_kart_bench
#include "../support/measure.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "core/navigation/ui_animations.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QScrollBar>
#include <QStandardPaths>

#include <cstdio>
#include <vector>

using namespace Ofis;
using OfisBench::kaydir;

namespace {
constexpr int kKartlar = 1000;
constexpr double kKare = 16;

QString g_fotoAdresi;

Kart tamKart(const Json &r)
{
    const int id = int(json::intAt(r, "id"));
    Kart k;
    k.id = id;
    k.baslik = json::stringAt(r, "baslik");
    k.secilebilir = true;
    if (id % 3 == 0)
        k.foto = g_fotoAdresi + QString::number(id % 12);
    else
        k.basHarfler = QStringLiteral("AY");
    k.baslikRenk = id % 5 == 0 ? QColor(0xFF1565C0) : QColor();
    k.zemin = id % 5 == 0 ? QColor(0xFF1565C0) : QColor();
    k.deger = id % 2 ? QStringLiteral("₺-%1").arg(id * 10) : QStringLiteral("+₺%1").arg(id * 5);
    k.degerRenk = id % 2 ? QColor(0xFFE53935) : QColor(0xFF43A047);
    k.degerAlt = QStringLiteral("Bakiye");
    k.satirlar.append({{{MaterialIcon::calendarToday, QStringLiteral("12.03.2025"), {}},
                        {MaterialIcon::book, QStringLiteral("Matematik"), {}}}});
    static const char *cipler[] = {"Matematik", "Fizik", "Kimya", "Biyoloji", "Türkçe", "Tarih", "Coğrafya"};
    for (int i = 0; i < 3 + id % 5; ++i)
        k.cipler.append({{}, QString::fromUtf8(cipler[(id + i) % 7]), QColor(0xFF43A047)});
    k.menu = {{QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")},
              {QStringLiteral("Sil"), {}, {}, QStringLiteral("sil")}};
    k.altDugmeler = {{QStringLiteral("Sonuçlar"), MaterialIcon::barChart, {}, QStringLiteral("sonuclar")},
                     {QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")},
                     {QStringLiteral("Analiz"), {}, {}, QStringLiteral("analiz")}};
    return k;
}

QList<Json> satirlar()
{
    QList<Json> out;
    for (int i = 1; i <= kKartlar; ++i)
        out.append(Json{{"id", i}, {"baslik", QStringLiteral("Deneme Sınavı %1").arg(i).toStdString()}});
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "ofis_kart_bench"))
        return 2;
    QByteArray png;
    {
        QImage image(240, 240, QImage::Format_RGB32);
        image.fill(QColor(0xFF7E57C2));
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    service.setResponder([png](const FakeService::Request &) {
        return FakeService::Reply{200, {{"Content-Type", "image/png"}}, png};
    });
    g_fotoAdresi = service.baseUrl() + QStringLiteral("/foto/");

    bool ok = true;
    OfisKartModel model(&tamKart);
    model.setRows(satirlar());
    OfisSecim secim;
    for (int id = 1; id <= kKartlar; id += 7)
        secim.sec(id, true);
    for (const int width : {1400, 500}) {
        OfisKartListesi list(&model);
        list.setSecim(&secim);
        list.resize(width, 900);
        list.show();
        settle(400);
        // Photos first loaded: the frames are those of painting, not waiting.
        kaydir(list);
        settle(300);
        const std::vector<double> frames = kaydir(list);
        const QByteArray what = QStringLiteral("1,000 full cards at %1 px: scroll frames (120 px steps)")
                                    .arg(width)
                                    .toUtf8();
        ok &= reportFrames(what.constData(), frames, kKare);
    }
    {
        // A page pushed: a new list at a new width to its first painted screen.
        std::vector<double> pushes;
        for (int i = 0; i < 12; ++i) {
            QElapsedTimer t;
            t.start();
            OfisKartListesi list(&model);
            list.setSecim(&secim);
            list.resize(1200 + 20 * i, 900);
            list.show();
            QCoreApplication::processEvents();
            list.viewport()->repaint();
            pushes.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        ok &= reportFrames("1,000 full cards: a new list at a new width to its first paint", pushes, kKare);
    }
    if (!ok)
        std::printf("FAILED: a figure above is over its limit (SLOW)\n");
    return ok ? 0 : 1;
}
