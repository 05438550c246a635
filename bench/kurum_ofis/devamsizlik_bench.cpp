// The attendance page under load: a roll call of 3,000 students ("Tüm
// Şubeler"). Measured: the reply applied and painted; the list scrolled
// frame by frame; a search keystroke to the next paint; one mark to its
// card's repaint and the background reload of 3,000 rows with one changed;
// a bulk mark of all 3,000 (one request). Frames may take at most 16 ms;
// the run exits with 1 and says which did not. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./devamsizlik_bench
#include "../support/measure.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_devamsizlik_controller.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/devamsizlik/kurum_devamsizlik_view.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {
constexpr int kOgrenci = 3000;
constexpr double kKare = 16;

// Builds the roll call the service answers with. Ids run from 1 to 3,000, so an isaretli of 0
// matches nobody. Student 7, for example, is "Şule Öğrenci 7" in class 12-A (9 + 7 % 4), number
// 1007, with an absence record.
Json yoklama(qint64 isaretli)
{
    static const char *const adlar[]
        = {"Ali", "Ayşe", "İpek", "Işık", "Mehmet", "Zeynep", "Ömer", "Şule"};
    Json a = Json::array();
    for (int i = 1; i <= kOgrenci; ++i) {
        // Every seventh student, 428 in all, starts with an absence; the others carry a null
        // record. The marked student's record replaces either, so the test below also holds when
        // the marked id is a multiple of seven.
        Json kayit = i % 7 == 0 ? Json{{"id", i}, {"durum", "devamsiz"}} : Json();
        if (i == isaretli)
            kayit = Json{{"id", 99999}, {"durum", "izinli"}};
        a.push_back(Json{{"id", i},
                         {"ad_soyad",
                          QStringLiteral("%1 Öğrenci %2")
                              .arg(QString::fromUtf8(adlar[i % 8]))
                              .arg(i)
                              .toStdString()},
                         {"sinif_adi", QStringLiteral("%1-A").arg(9 + i % 4).toStdString()},
                         {"numara", std::to_string(1000 + i)},
                         {"devamsizlik", kayit}});
    }
    return a;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before anything asks for a path, so that the run reads and writes Qt's test locations
    // and not the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "devamsizlik_bench"))
        return 2;
    // Shared with the responder, which reads the value at each request: changing it later in main
    // changes the next roll call without installing a new responder.
    auto isaretli = std::make_shared<qint64>(0);
    int toplu = 0;
    service.setResponder([isaretli, &toplu](const FakeService::Request &r) {
        // The action may come in the query or in the JSON body; the query wins when it has one.
        const QString a = r.queryValue(QStringLiteral("action")).isEmpty()
                              ? json::stringAt(r.json, "action")
                              : r.queryValue(QStringLiteral("action"));
        QByteArray body;
        if (a == u"sinif_devamsizlik")
            body = json::dump(Json{{"success", true}, {"data", yoklama(*isaretli)}});
        else if (a == u"devamsizlik_ekle")
            body = json::dump(Json{{"success", true}, {"id", 99999}});
        else if (a == u"toplu_devamsizlik_ekle") {
            ++toplu;
            // The counts agree with the roll call: 3000 / 7 = 428 students already have a record
            // and are skipped, 2,572 are added.
            body = json::dump(Json{{"success", true},
                                   {"eklenen", kOgrenci - kOgrenci / 7},
                                   {"atlanan", kOgrenci / 7}});
        } else
            body = json::dump(Json{{"success", true}, {"data", Json::array()}});
        return FakeService::Reply{200, {{"Content-Type", "application/json"}}, body};
    });
    OfisBench::kurumGir();
    bool ok = true;
    auto c = KurumDevamsizlikController::bul();
    settle(300);
    KurumDevamsizlikView page;
    page.resize(1400, 900);
    page.show();
    {
        const auto bitti = [&] {
            return page.model()->rowCount() == kOgrenci;
        };
        Guarded::start(c->loadYoklama());
        const OfisBench::Turlar t = OfisBench::turlar(bitti, 10000, 300);
        std::printf("%-62s longest pass %8.2f ms  done after %8.2f ms\n",
                    "3,000 students: reply applied, painted",
                    t.enUzun,
                    t.sure);
    }
    settle(200);
    auto *liste = page.findChild<OfisKartListesi *>();
    ok &= reportFrames("roll call scrolled", OfisBench::kaydir(*liste), kKare);
    liste->scrollToTop();
    std::vector<double> arama;
    // The last entry clears the search, so the phases below run over the full list again.
    for (const QString &t :
         {QStringLiteral("i"), QStringLiteral("ip"), QStringLiteral("ipe"), QString()}) {
        // The search signal is emitted by hand after the text is set, so the timed step is the
        // search itself and its paint, not the handling of a key.
        page.arama()->setText(t);
        arama.push_back(OfisBench::boyanana(page, [&] { Q_EMIT page.arama()->ara(t); }));
    }
    ok &= reportFrames("search keystroke to paint", arama, kKare);
    settle(200);

    // One mark: the card repaints with the reply; the reload replaces one row.
    const Json satir = page.model()->row(0);
    *isaretli = KurumDevamsizlikController::ogrenciId(satir);
    QElapsedTimer t;
    t.start();
    bool bitti = false;
    // The lambda captures nothing and takes all it needs as parameters, because a coroutine keeps
    // its parameters in its frame while the captures die with the temporary lambda. The flag is a
    // plain pointer, so the bool must outlive the coroutine.
    Guarded::start(
        [](std::shared_ptr<KurumDevamsizlikController> k, Json s, bool *b) -> QCoro::Task<> {
            co_await k->durumDegistir(s, QStringLiteral("izinli"));
            *b = true;
        }(c, satir, &bitti));
    // The coroutine's end is not enough here: the roll call request must be over too, or the
    // reload's passes could be missing from the figure.
    const OfisBench::Turlar m = OfisBench::turlar(
        [&] { return bitti && !c->isteniyor(KurumDevamsizlikController::kYoklama); }, 10000, 300);
    std::printf("%-62s longest pass %8.2f ms  done after %8.2f ms\n",
                "one mark, its card and the background reload",
                m.enUzun,
                m.sure);
    ok &= m.enUzun < kKare;

    // Every student ticked and marked at once.
    c->topluMod = true;
    settle(100);
    // The ids come from the model's rows, so the search has to be cleared by now for all 3,000 to
    // be included.
    QList<qint64> ids;
    for (int i = 0; i < page.model()->rowCount(); ++i)
        ids.append(KurumDevamsizlikController::ogrenciId(page.model()->row(i)));
    page.isaretliler()->hepsiniSec(ids);
    bool topluBitti = false;
    Guarded::start([](std::shared_ptr<KurumDevamsizlikController> k,
                      QList<qint64> l,
                      bool *b) -> QCoro::Task<> {
        co_await k->topluDevamsizlikEkle(l, QStringLiteral("devamsiz"));
        *b = true;
    }(c, ids, &topluBitti));
    const OfisBench::Turlar b = OfisBench::turlar([&] { return topluBitti; }, 10000, 300);
    std::printf("%-62s longest pass %8.2f ms  done after %8.2f ms  requests %d\n",
                "bulk mark of 3,000",
                b.enUzun,
                b.sure,
                toplu);
    // Exactly one request must have carried the whole list. One request per student fails this,
    // and so does a run in which none was sent.
    ok &= toplu == 1;
    return ok ? 0 : 1;
}
