// The conversation with 5,000 messages, the notification panel with 2,000
// records and the polls when nothing changed. Run by hand:
// QT_QPA_PLATFORM=offscreen ./ortak_bench
#include "../support/measure.h"

#include "caches/cache_test_support.h"
#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/controllers/mesajlasma_controller.h"
#include "modules/ortak/views/bildirim_panel.h"
#include "modules/ortak/views/mesaj_listesi_view.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"
#include "support/fake_service.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QCoroTask>
#include <QListView>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <ctime>

namespace {
// CPU time of the calling thread in ms: 2 s and 500,000,000 ns give 2500. Time spent asleep
// waiting for a socket is not counted, and only the difference of two readings on the same thread
// is of use.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// `tur` changes every text, so no layout kept from an earlier run serves.
QList<Mesaj> mesajlar(int n, int tur = 0)
{
    QList<Mesaj> out;
    for (int i = 1; i <= n; ++i) {
        Mesaj m;
        m.id = i;
        m.sohbetId = 3;
        // Every third message comes from sender 7 as ogrenci, the identity the views below are
        // given, so the conversation has both own and received messages.
        m.gonderenRol = i % 3 ? QStringLiteral("danisman") : QStringLiteral("ogrenci");
        m.gonderenId = i % 3 ? 4 : 7;
        m.tip = i % 50 == 0 ? MesajTipi::pdf : MesajTipi::metin;
        // With n = 5000, tur 0 numbers the texts 1 to 5000 and tur 1 numbers them 5001 to 10000,
        // so two sets share no text while their ids and times stay the same.
        m.icerik = QStringLiteral(
                       "Mesaj %1: yarınki görüşme için notlarımı hazırladım, bakabilir misiniz?")
                       .arg(i + tur * n)
                   + (i % 7 == 0 ? QStringLiteral(
                          " Ek olarak ödev listesini de gönderiyorum, lütfen kontrol edin.")
                                 : QString());
        m.dosyaAdi = QStringLiteral("belge.pdf");
        m.dosyaBoyut = 123456;
        m.createdAt = QDateTime(QDate(2025, 3, 1), QTime(9, 0)).addSecs(i * 60);
        out << m;
    }
    return out;
}

// Walks upwards, 90 scroll bar units a step for 200 steps, so the area must be shown and already
// scrolled to its end. Once the top is reached the position stays at 0 and the same view is
// painted again. The timer starts after setValue, so a frame is the viewport's repaint alone. SLOW
// is only a printed word and does not change the exit code.
void scrollFrames(const char *what, QAbstractScrollArea *area)
{
    QScrollBar *bar = area->verticalScrollBar();
    std::vector<double> frames;
    for (int step = 0; step < 200; ++step) {
        bar->setValue(std::max(0, bar->value() - 90));
        QElapsedTimer t;
        t.start();
        area->viewport()->repaint();
        frames.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    std::printf("%-58s median %8.2f ms  worst %8.2f ms  (limit 16 ms) %s\n",
                what,
                frames[frames.size() / 2],
                frames.back(),
                frames.back() < 16 ? "ok" : "SLOW");
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppFonts::registerAll();
    UiAnimations::setEnabled(false);

    // Conversation of 5,000 messages: opening with the last page in view.
    const QList<Mesaj> many = mesajlar(5000);
    {
        // Each opening in a view of its own, as a conversation screen opens.
        std::vector<double> opens;
        // The rounds use tur 1 to 7, leaving tur 0 to the list in many. Making the messages and
        // showing the empty view stay outside the timer; the fill, the jump to the end and the
        // paint are inside.
        for (int i = 0; i < 7; ++i) {
            const QList<Mesaj> other = mesajlar(5000, i + 1);
            MesajListesiView fresh;
            fresh.setKimlik(QStringLiteral("ogrenci"), 7, QStringLiteral("Ayşe Yılmaz"));
            fresh.resize(520, 800);
            fresh.show();
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            fresh.setMesajlar(other);
            fresh.sonaKaydir(false);
            fresh.viewport()->repaint();
            opens.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        reportFrames("conversation of 5000 opens at its end", opens, 100);
    }
    {
        MesajListesiView view;
        view.setKimlik(QStringLiteral("ogrenci"), 7, QStringLiteral("Ayşe Yılmaz"));
        view.resize(520, 800);
        view.show();
        QApplication::processEvents();
        // The first assignment is done before measuring, so each timed call meets a view that
        // already holds these messages.
        view.setMesajlar(many);
        view.sonaKaydir(false);
        view.viewport()->repaint();
        measure(
            "conversation: a poll that re-assigns the same 5000",
            9,
            [&] { view.setMesajlar(many); },
            16);
        scrollFrames("conversation of 5000: scroll frame", &view);
    }

    CacheTestSupport::resetBoxes();
    Clock::setSource({});
    NvCache::init();
    FakeService service;
    service.start();

    // Notification panel with 2,000 records.
    {
        auto c = BildirimController::bul();
        QList<Bildirim> list;
        for (int i = 1; i <= 2000; ++i) {
            Bildirim b;
            b.id = i;
            b.kategori = i % 2 ? QStringLiteral("odev") : QStringLiteral("randevu");
            b.baslik = QStringLiteral("Bildirim %1").arg(i);
            b.icerik
                = i % 3 ? QStringLiteral(
                      "Ayrıntılar burada; iki satırı geçebilecek kadar uzun bir açıklama metni.")
                        : QString();
            b.okundu = i % 4 == 0;
            b.createdAt = QDateTime::currentDateTime().addSecs(-i * 300);
            list << b;
        }
        // Locals are destroyed in reverse order, so the panel goes before the flag it points to
        // and before its parent. Were host declared after the panel, it would go first and try to
        // delete a child that lives on the stack.
        QWidget host;
        Rx<bool> acik{true};
        BildirimPanel panel({&acik, [] {}, QColor(0xFF667EEA), {}}, &host);
        host.resize(1200, 800);
        host.show();
        QApplication::processEvents(); // exposed: repaints below really paint
        QElapsedTimer t;
        t.start();
        // The panel is not handed the list: it is assigned to the controller, and the time covers
        // what that sets off at once plus one repaint.
        c->bildirimler = list;
        panel.liste()->viewport()->repaint();
        std::printf("%-58s %8.2f ms\n", "panel shows 2000 records", double(t.nsecsElapsed()) / 1e6);
        // scrollFrames only moves upwards, so the list has to be at its end first.
        panel.liste()->scrollToBottom();
        QApplication::processEvents();
        scrollFrames("panel of 2000: scroll frame", panel.liste());
    }

    // Polls when nothing changed: UI-thread CPU of the whole round trip
    // (client, loopback server and handler all run on this thread).
    {
        QList<Json> cached;
        for (const Mesaj &m : many)
            cached << m.toJsonForCache();
        // The 3 in the key is the sohbetId of these messages and the conversation opened below.
        NvCache::setList(QStringLiteral("mesaj_3"), QStringLiteral("ogrenci"), 7, cached);
        service.script(QStringLiteral("ortak/mesajlasma.php"),
                       FakeService::json(Json{{"success", true}, {"data", Json::array()}}));
        auto m = makeController<MesajlasmaController>();
        m->init(7, std::nullopt, QStringLiteral("ogrenci"));
        // The first opening and loading are waited for here, so their cost stays out of the
        // measured polls.
        QCoro::waitFor(m->sohbetAc(3));
        QCoro::waitFor(m->sohbetleriYukle());
        measure(
            "5 s poll, nothing new (5000 cached)",
            9,
            [&] {
                const double cpu = threadCpuMs();
                // waitFor keeps the event loop turning until the task ends. It has to: the server
                // that answers lives on this same thread, and a plain blocking wait would never
                // get its reply.
                QCoro::waitFor(m->mesajlariYukle());
                std::printf("    cpu %.3f ms\n", threadCpuMs() - cpu);
            },
            1);
        measure(
            "12 s poll, nothing new",
            9,
            [&] {
                const double cpu = threadCpuMs();
                QCoro::waitFor(m->sohbetleriYukle());
                std::printf("    cpu %.3f ms\n", threadCpuMs() - cpu);
            },
            1);
        service.script(QStringLiteral("ortak/bildirimler.php"),
                       FakeService::json(Json{{"success", true},
                                              {"okunmamis", 0},
                                              {"mesaj_okunmamis", 0},
                                              {"kategoriler", Json::object()},
                                              {"data", Json::array()}}));
        auto b = makeController<BildirimController>();
        b->init(7, QStringLiteral("ogrenci"));
        // There is no task from init to wait on here, so the event loop is run for 200 ms to give
        // whatever it started time to settle before measuring.
        QTest::qWait(200);
        measure(
            "30 s counter poll, nothing changed",
            9,
            [&] {
                const double cpu = threadCpuMs();
                QCoro::waitFor(b->sayaclariYenile());
                std::printf("    cpu %.3f ms\n", threadCpuMs() - cpu);
            },
            1);
    }
    // Di is reset while the boxes are still open, so an object that touches them as it is
    // destroyed still can.
    Di::instance().reset();
    KvBox::closeAll();
    return 0;
}
