// The back-office kit under load: a reply of 1,000 vehicles applied to the
// record page and painted (each pass of the event loop from the filter tap
// to the painted list, and those after it, as a frame), the 1,000 cards
// scrolled frame by frame, a search keystroke narrowing them, and a form of
// 12 fields of every kind opened in its dialog to the first paint. Frames
// may take at most 16 ms, the form 30 ms; the run exits with 1 and says
// which did not. Run by hand (built
// with -DNUVELA_BUILD_BENCH=ON): QT_QPA_PLATFORM=offscreen ./ofis_kit_bench
#include "../support/measure.h"
#include "../support/route_timing.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/models/ofis/ofis_form.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/pages/kurum_arac_view.h"
#include "services/cache_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <vector>

using namespace Ofis;
using OfisBench::araclar;
using OfisBench::Boyamalar;

namespace {
constexpr int kAraclar = 1000;
constexpr double kKare = 16;
constexpr double kForm = 30;

// Every kind of field, twelve in all.
Form onIkiAlan()
{
    const QList<Secenek> kategoriler{{QStringLiteral("kayit"), QStringLiteral("Kayıt")},
                                     {QStringLiteral("ders"), QStringLiteral("Ders")},
                                     {QStringLiteral("etut"), QStringLiteral("Etüt")},
                                     {QStringLiteral("kurs"), QStringLiteral("Kurs")},
                                     {QStringLiteral("diger"), QStringLiteral("Diğer")}};
    Form f;
    f.baslik = QStringLiteral("Yeni Kayıt");
    f.basari = QStringLiteral("Kayıt eklendi");
    f.alanlar = {
        {.anahtar = QStringLiteral("ad_soyad"), .etiket = QStringLiteral("Ad Soyad *"),
         .zorunlu = QStringLiteral("Ad soyad zorunludur"), .kirp = true},
        {.anahtar = QStringLiteral("telefon"), .etiket = QStringLiteral("Telefon"), .yanYana = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"),
         .etiket = QStringLiteral("Açıklama")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("kontenjan"),
         .etiket = QStringLiteral("Kontenjan"), .varsayilan = 20},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("sure"), .etiket = QStringLiteral("Süre (dk)"),
         .yanYana = true},
        {.tur = AlanTuru::tutar, .anahtar = QStringLiteral("ucret"), .etiket = QStringLiteral("Ücret")},
        {.tur = AlanTuru::tutar, .anahtar = QStringLiteral("indirim"), .etiket = QStringLiteral("İndirim"),
         .yanYana = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .baslangic = QStringLiteral("ders"), .secenekler = kategoriler},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("donem"), .etiket = QStringLiteral("Dönem"),
         .secenekler = {{QStringLiteral("guz"), QStringLiteral("Güz")},
                        {QStringLiteral("bahar"), QStringLiteral("Bahar")},
                        {QStringLiteral("yaz"), QStringLiteral("Yaz")}},
         .yanYana = true},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"),
         .etiket = QStringLiteral("Başlangıç"), .zorunlu = QStringLiteral("Tarih seçin"),
         .saatli = true},
        {.tur = AlanTuru::saat, .anahtar = QStringLiteral("bitis_saati"), .etiket = QStringLiteral("Bitiş"),
         .baslangic = QStringLiteral("16:00")},
        {.tur = AlanTuru::anahtar, .anahtar = QStringLiteral("aktif"), .etiket = QStringLiteral("Aktif"),
         .baslangic = QStringLiteral("1")},
    };
    return f;
}

// A filter as the user makes it: from the tap until the list is painted
// with the reply's rows, each pass of the event loop (the tap's own with it)
// as a frame; each later pass with work (the list's layout) is a frame of
// its own.
struct FiltreKareleri
{
    std::vector<double> dokunus; // tap to painted list, whole
    std::vector<double> yolda;   // frames on the way
    std::vector<double> sonra;   // frames after it
};

void filtreDokunusu(FiltreKareleri &out, QAbstractButton *chip, QListView *list)
{
    Boyamalar boyamalar;
    list->viewport()->installEventFilter(&boyamalar);
    const auto gosterildi = [list] { return list->isVisible() && list->model()->rowCount() == kAraclar; };
    QElapsedTimer t;
    t.start();
    QElapsedTimer pass;
    pass.start();
    chip->click();
    bool tap = true;
    int boyaliyken = -1; // the list's paints when its rows came
    while (t.elapsed() < 5000) {
        const int once = boyamalar.sayi;
        if (!tap)
            pass.restart();
        QCoreApplication::processEvents();
        // A pass with nothing to do waits for the service: no frame.
        if (const double ms = double(pass.nsecsElapsed()) / 1e6; tap || ms > 0.1)
            out.yolda.push_back(ms);
        else
            QThread::usleep(100);
        tap = false;
        if (boyaliyken < 0 && gosterildi())
            boyaliyken = once;
        if (boyaliyken >= 0 && boyamalar.sayi > boyaliyken)
            break;
    }
    out.dokunus.push_back(double(t.nsecsElapsed()) / 1e6);
    if (!gosterildi())
        std::printf("rows: %d, expected %d\n", list->model()->rowCount(), kAraclar);
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 150) {
        pass.restart();
        QCoreApplication::processEvents();
        if (const double ms = double(pass.nsecsElapsed()) / 1e6; ms > 0.1)
            out.sonra.push_back(ms);
    }
    list->viewport()->removeEventFilter(&boyamalar);
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "ofis_kit_bench"))
        return 2;
    // Made once: the service answers in this thread, and its own work is no frame of the page.
    const FakeService::Reply karisik
        = FakeService::json(Json{{"success", true}, {"data", araclar(kAraclar, nullptr)}});
    const FakeService::Reply aktif
        = FakeService::json(Json{{"success", true}, {"data", araclar(kAraclar, "aktif")}});
    service.respond(QStringLiteral("kurum/kurum/kurum_arac.php"), [&](const FakeService::Request &r) {
        if (r.queryValue(QStringLiteral("action")) == u"istatistik")
            return FakeService::json(
                Json{{"success", true},
                     {"genel", {{"toplam", kAraclar}, {"aktif", 250}, {"bakim_gerekli", 250}}}});
        return r.queryValue(QStringLiteral("durum")) == u"aktif" ? aktif : karisik;
    });
    OfisBench::kurumGir();

    bool ok = true;
    {
        KurumAracView page;
        page.resize(1280, 900);
        page.show();
        // The list is made with the first reply.
        QListView *list = nullptr;
        const auto geldi = [&] {
            list = page.findChild<QListView *>(QStringLiteral("kartListesi"));
            return list && list->model()->rowCount() == kAraclar;
        };
        QElapsedTimer wait;
        wait.start();
        while (!geldi() && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle(300);
        auto *hepsi = page.findChild<QAbstractButton *>(QStringLiteral("filtre_durum_Tümü"));
        auto *aktifCip = page.findChild<QAbstractButton *>(QStringLiteral("filtre_durum_aktif"));
        if (!hepsi || !aktifCip || !geldi()) {
            std::fprintf(stderr, "ofis_kit_bench: the vehicle page did not show its rows\n");
            return 2;
        }
        FiltreKareleri kareler;
        for (int tur = 0; tur < 5; ++tur) {
            filtreDokunusu(kareler, aktifCip, list);
            filtreDokunusu(kareler, hepsi, list);
        }
        if (kareler.sonra.empty())
            kareler.sonra.push_back(0);
        std::printf("%-58s median %8.2f ms  worst %8.2f ms\n",
                    "1,000 vehicles: filter tap to the painted list",
                    median(kareler.dokunus),
                    *std::max_element(kareler.dokunus.begin(), kareler.dokunus.end()));
        ok &= reportFrames("1,000 vehicles: frames from the tap to the painted list", kareler.yolda, kKare);
        ok &= reportFrames("1,000 vehicles: frames after it (layout)", kareler.sonra, kKare);

        settle(300);
        const std::vector<double> frames = OfisBench::kaydir(*list, 2000);
        if (frames.empty()) {
            std::fprintf(stderr, "ofis_kit_bench: the list of 1,000 cards does not scroll\n");
            return 2;
        }
        ok &= reportFrames("1,000 vehicles: scroll frames (120 px steps)", frames, kKare);

        // A search keystroke, once typing pauses: the loaded rows narrowed
        // and the list painted, as one frame.
        settle(300);
        std::vector<double> aramalar;
        const QStringList metinler{QStringLiteral("3"), QStringLiteral("34"), QStringLiteral("34 nvl 1"),
                                   QStringLiteral("ŞOFÖR 5"), QStringLiteral("mercedes"), QString()};
        for (int tur = 0; tur < 5; ++tur) {
            for (const QString &metin : metinler) {
                page.arama()->setText(metin);
                QElapsedTimer t;
                t.start();
                Q_EMIT page.arama()->ara(metin);
                QCoreApplication::processEvents();
                list->viewport()->repaint();
                aramalar.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
        ok &= reportFrames("1,000 vehicles: search keystroke to the painted list", aramalar, kKare);
    }

    {
        QWidget window;
        window.resize(1280, 900);
        window.show();
        settle(100);
        const Form form = onIkiAlan();
        std::vector<double> opens;
        for (int i = 0; i < 15; ++i) {
            OfisFormDialog *dialog = nullptr;
            opens.push_back(toFirstPaint([&] {
                dialog = new OfisFormDialog(form, {}, &window);
                dialog->open();
                return dialog;
            }));
            delete dialog;
            settle(30);
        }
        std::printf("%-58s first %8.2f ms\n", "12-field form: dialog opened to its first paint", opens.front());
        ok &= reportFrames("12-field form: dialog opened to its first paint", opens, kForm);
    }

    if (!ok)
        std::printf("FAILED: a figure above is over its limit (SLOW)\n");
    Di::instance().reset();
    return ok ? 0 : 1;
}
