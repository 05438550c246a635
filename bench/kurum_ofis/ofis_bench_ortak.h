#pragma once

// What the back-office benches share: the vehicle rows the fake service
// answers, a paint counter, the institution signed in, and the longest pass
// of the event loop while a page takes a reply.
#include "../support/measure.h"
#include "support/fake_service.h"

#include "core/json.h"
#include "core/navigation/ui_animations.h"
#include "models/kurum/kurum_model.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "services/cache_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWidget>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace OfisBench {

// `count` vehicles, all of `durum` (null: the four in turn); `dolgu`
// characters of note on each, to make a reply of so many megabytes.
inline Json araclar(int count, const char *durum, int dolgu = 0)
{
    static const char *tipler[] = {"binek", "otobus", "minibus", "kamyon"};
    static const char *durumlar[] = {"aktif", "serviste", "arizali", "pasif"};
    const std::string not_(std::size_t(dolgu), 'x');
    Json rows = Json::array();
    for (int i = 1; i <= count; ++i) {
        Json r{{"id", i},
               {"plaka", QStringLiteral("34 NVL %1").arg(i, 3, 10, QLatin1Char('0')).toStdString()},
               {"marka", i % 3 ? "Ford" : "Mercedes-Benz"},
               {"model", i % 3 ? "Transit Custom" : "Sprinter"},
               {"model_yili", 2010 + i % 15},
               {"tip", tipler[i % 4]},
               {"durum", durum ? durum : durumlar[i % 4]},
               {"km", 1000 * (i % 300)}};
        if (i % 2)
            r["sofor_adi"] = QStringLiteral("Şoför %1 Yılmaz").arg(i).toStdString();
        if (dolgu > 0)
            r["aciklama"] = not_;
        rows.push_back(std::move(r));
    }
    return rows;
}

// Paints of a widget, so that a frame is known to have shown the list.
class Boyamalar : public QObject
{
public:
    int sayi = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++sayi;
        return false;
    }
};

// After the application: the program's fonts and style sheet (its thin
// scroll bars, not the bare style's), no animations, the institution cache.
inline void uygulamaHazirla()
{
    AppFonts::registerAll();
    AppTheme::apply(AppTheme::lightTheme());
    UiAnimations::setEnabled(false);
    CacheService::init();
}

// The same, and `service` started; false, said under the bench's name, if
// it did not.
inline bool hazirla(FakeService &service, const char *bench)
{
    uygulamaHazirla();
    if (service.start())
        return true;
    std::fprintf(stderr, "%s: the fake service did not start\n", bench);
    return false;
}

// The list (or a page's scrolling column) scrolled from its top to its end
// in 120 px steps, each step and its paint a frame.
inline std::vector<double> kaydir(QAbstractScrollArea &list, int enCok = 4000)
{
    QScrollBar *bar = list.verticalScrollBar();
    bar->setValue(0);
    settle(100);
    std::vector<double> frames;
    for (int step = 0; step < enCok && bar->value() < bar->maximum(); ++step) {
        QElapsedTimer t;
        t.start();
        bar->setValue(bar->value() + 120);
        QCoreApplication::processEvents();
        list.viewport()->repaint();
        frames.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return frames;
}

inline void kurumGir()
{
    KurumModel kurum;
    kurum.id = 1;
    kurum.kurumAdi = QStringLiteral("Bilgi Koleji");
    KurumAuthController::bul()->currentKurum = kurum;
}

// The passes of the event loop until `bitti` holds (at most `sinirMs`) and
// `sonraMs` after it: the longest, and the time until `bitti`.
struct Turlar
{
    double enUzun = 0;
    double sure = -1; // -1: `bitti` never held
};

inline Turlar turlar(const std::function<bool()> &bitti, int sinirMs, int sonraMs)
{
    Turlar out;
    QElapsedTimer t;
    t.start();
    qint64 bittiAn = -1;
    while (t.elapsed() < sinirMs) {
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents();
        const double ms = double(pass.nsecsElapsed()) / 1e6;
        out.enUzun = std::max(out.enUzun, ms);
        if (ms < 0.1)
            QThread::usleep(100);
        if (bittiAn < 0 && bitti()) {
            bittiAn = t.elapsed();
            out.sure = double(t.nsecsElapsed()) / 1e6;
        }
        if (bittiAn >= 0 && t.elapsed() - bittiAn >= sonraMs)
            break;
    }
    return out;
}

// The memory the process holds now and its peak, in MB (Linux).
struct Bellek
{
    double simdi = 0;
    double tepe = 0;
};

inline Bellek bellek()
{
    Bellek out;
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const auto kb = [&line] { return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024; };
        if (line.startsWith("VmRSS:"))
            out.simdi = kb();
        else if (line.startsWith("VmHWM:"))
            out.tepe = kb();
    }
    return out;
}

// From a change to the page's next paint, in ms.
inline double boyanana(QWidget &page, const std::function<void()> &degisiklik)
{
    QElapsedTimer t;
    t.start();
    degisiklik();
    QCoreApplication::processEvents();
    page.repaint();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace OfisBench
