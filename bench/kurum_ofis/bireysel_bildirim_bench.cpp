// The individual tab and the settings tab under load: typing a name over
// 3,000 students and 2,500 parents (one request per pause, the keystrokes'
// worst frame, the 20 results painted), a basket of 500 recipients (adding
// and removing by identity, the tab's pass after one more), and the settings
// tab with ten providers of six fields each (the credentials form made again
// when a provider is chosen). Frames may take at most 16 ms, the form at
// most 30 ms; the run exits with 1 and says which did not.
// Run by hand (built with -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./bireysel_bildirim_bench
#include "ofis_bench_ortak.h"

#include "core/di.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/kurum_toplu_bildirim_controller.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_form_paneli.h"
#include "modules/kurum/views/toplu_mesaj/kurum_toplu_bildirim_view.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {
const QString kBb = QStringLiteral("kurum/kurum_iletisim/kurum_toplu_bildirim.php");
const QString kBbAyar = QStringLiteral("kurum/kurum_iletisim/kurum_sms_ayarlari.php");

// Prints one row and returns whether it kept to its limit, the limit included. Callers fold it in
// with `&=`, which evaluates the call even when `ok` is already false, so a failure does not hide
// the rows after it.
bool bbRapor(const char *ne, double ms, double sinir)
{
    std::printf("%-58s %8.2f ms  (limit %.0f ms) %s\n", ne, ms, sinir, ms <= sinir ? "ok" : "SLOW");
    return ms <= sinir;
}

double bbEnUzun(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Takes a copy because it sorts, leaving the caller's samples in their order. For an even count it
// gives the upper of the two middle values: index 250 of 500.
double bbOrta(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Students come first, at indexes 0 to 2999, then the parents, whose ids start at 1 again. An id
// alone is therefore not an identity: id 1 is both a student and a parent, and `tip` tells them
// apart. Phone numbers are padded to ten digits, as in 5300000007.
Json bbUyeler()
{
    Json rows = Json::array();
    for (int i = 1; i <= 3000; ++i)
        rows.push_back(Json{{"id", i}, {"tip", "ogrenci"}, {"ad_soyad", QStringLiteral("Öğrenci %1 Yılmaz").arg(i).toStdString()},
                            {"telefon", QStringLiteral("53%1").arg(i, 8, 10, QChar(u'0')).toStdString()}});
    for (int i = 1; i <= 2500; ++i)
        rows.push_back(Json{{"id", i}, {"tip", "veli"}, {"ad_soyad", QStringLiteral("Veli %1 Kaya").arg(i).toStdString()},
                            {"telefon", QStringLiteral("54%1").arg(i, 8, 10, QChar(u'0')).toStdString()}});
    return rows;
}

Json bbProviderlar()
{
    Json l = Json::array();
    for (int p = 0; p < 10; ++p) {
        Json alanlar = Json::array();
        // Each provider has the same six keys, with a password at index 1 and a number at index 2.
        // The password is also the one listed in `maskeli_alanlar`.
        for (int a = 0; a < 6; ++a)
            alanlar.push_back(Json{{"key", QStringLiteral("alan_%1").arg(a).toStdString()},
                                   {"tip", a == 1 ? "password" : a == 2 ? "number" : "text"},
                                   {"label", QStringLiteral("Alan %1").arg(a + 1).toStdString()}});
        l.push_back(Json{{"kod", QStringLiteral("p%1").arg(p).toStdString()}, {"ad", QStringLiteral("Sağlayıcı %1").arg(p).toStdString()},
                         {"aciklama", "Açıklama"}, {"renk", "#1E88E5"}, {"alanlar", alanlar}, {"maskeli_alanlar", {"alan_1"}}});
    }
    return l;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "bireysel_bildirim_bench"))
        return 2;
    const Json uyeler = bbUyeler();
    int aramalar = 0;
    service.respond(kBb, [&](const FakeService::Request &r) {
        const QString a = r.queryValue(QStringLiteral("action"));
        if (a == u"alici_ara") {
            // Counts searches alone, so the page's other reads do not disturb the check for one
            // request per pause.
            ++aramalar;
            // Both sides are lowered by the same function, so case does not matter. "Veli 12"
            // matches 111 parents: number 12, 120 to 129 and 1200 to 1299. The reply is not cut to
            // the controller's limit.
            const QString aranan = TurkishText::simpleLower(r.queryValue(QStringLiteral("aranan")));
            Json out = Json::array();
            for (const Json &u : uyeler)
                if (TurkishText::simpleLower(json::stringAt(u, "ad_soyad")).contains(aranan))
                    out.push_back(u);
            return FakeService::json(Json{{"success", true}, {"data", out}});
        }
        return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
    });
    service.respond(kBbAyar, [&](const FakeService::Request &r) {
        const QString a = r.queryValue(QStringLiteral("action"));
        if (a == u"provider_listesi")
            return FakeService::json(Json{{"success", true}, {"data", bbProviderlar()}});
        if (a == u"ayar_getir")
            return FakeService::json(Json{{"success", true}, {"data", {{"provider", "p0"}, {"ayarlar", {{"alan_0", "x"}}}}}});
        return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
    });
    OfisBench::kurumGir();

    bool ok = true;
    {
        KurumTopluBildirimView page;
        page.resize(1280, 900);
        page.show();
        auto c = KurumTopluBildirimController::bul();
        // Waits for the provider fields as well, so that their arrival does not fall into the
        // typing measured next.
        OfisBench::turlar([&] { return !c->yukleniyor() && !c->providerAlanCtrls.isEmpty(); }, 5000, 200);
        c->aktifSekme = 1;
        settle(50);
        auto *arama = page.findChild<OfisArama *>();
        arama->setFocus();
        aramalar = 0;
        std::vector<double> tuslar;
        // Real key events go through the field's own input handling. `toLatin1` is enough because
        // the text is plain ASCII. There is no wait between keys, so the seven of them form one
        // burst and should lead to a single request.
        for (const QChar ch : QStringLiteral("Veli 12")) {
            QElapsedTimer t;
            t.start();
            QTest::keyClick(arama, ch.toLatin1());
            QCoreApplication::processEvents();
            arama->repaint();
            tuslar.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        // A field made anew or reset while typing would lose letters; comparing the whole text
        // catches that.
        const bool kaybolmadi = arama->text() == u"Veli 12";
        const OfisBench::Turlar sonuc =
            OfisBench::turlar([&] { return c->aramaSonuclari().size() == KurumTopluBildirimController::kAramaSiniri; }, 5000, 300);
        std::printf("%-58s %8d\n", "requests for one pause in typing", aramalar);
        ok &= aramalar == 1 && kaybolmadi;
        ok &= bbRapor("keystroke in the search field, worst", bbEnUzun(tuslar), 16);
        ok &= bbRapor("20 results applied and painted, longest pass", sonuc.enUzun, 16);

        std::vector<double> ekle, cikar;
        QElapsedTimer toplam;
        toplam.start();
        // The loop does not run the event loop, so the samples hold the controller's own work and
        // the painting is left to the settling afterwards.
        for (int i = 0; i < 500; ++i) {
            QElapsedTimer t;
            t.start();
            c->aliciSepeteEkle(uyeler[size_t(i)]);
            ekle.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        settle(50);
        std::printf("%-58s %8.3f ms\n", "adding to a basket of up to 500, median", bbOrta(ekle));
        c->aktifSekme = 1;
        settle(50);
        QElapsedTimer bir;
        bir.start();
        // Index 600 is a student outside the 500 already added, so this is a new entry, the 501st,
        // and not a repeat.
        c->aliciSepeteEkle(uyeler[600]);
        const double ekleMs = double(bir.nsecsElapsed()) / 1e6;
        // The condition is true from the start, so what is measured is the 100 ms that follow, in
        // which the tab shows the new entry.
        const OfisBench::Turlar boyama = OfisBench::turlar([] { return true; }, 2000, 100);
        ok &= bbRapor("one more in a basket of 500, its add", ekleMs, 16);
        ok &= bbRapor("one more in a basket of 500, the tab's longest pass", boyama.enUzun, 16);
        std::vector<double> var;
        for (int i = 0; i < 500; ++i) {
            QElapsedTimer t;
            t.start();
            (void)c->sepetteMi(uyeler[size_t(i)]);
            var.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("%-58s %8.4f ms\n", "identity look-up in a basket of 501, median", bbOrta(var));
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer t;
            t.start();
            c->aliciSepettenCikar(uyeler[size_t(i)]);
            cikar.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("%-58s %8.3f ms\n", "removing from a basket of 500, median", bbOrta(cikar));

        c->aktifSekme = 4;
        settle(100);
        std::vector<double> formlar;
        // The saved settings name p0, so starting at p1 makes each of the nine choices a change of
        // provider. Events are processed inside the timing, so work queued by the choice counts
        // too.
        for (int p = 1; p < 10; ++p) {
            QElapsedTimer t;
            t.start();
            c->providerSec(QStringLiteral("p%1").arg(p));
            QCoreApplication::processEvents();
            formlar.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        ok &= bbRapor("credentials form of 6 fields made again, worst", bbEnUzun(formlar), 30);
    }
    // The page's block has ended, so the view is gone before the shared objects are released.
    Di::instance().reset();
    // Objects given to `deleteLater` are normally deleted by a running event loop, and none runs
    // here any more. A null receiver covers all objects, and this has to happen while `app` still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok ? 0 : 1;
}
