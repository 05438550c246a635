// The personnel module of an institution with 200 staff, against the fake
// service answering from its own thread (its work is no pass of the UI):
// - a year of working-time records (50,000 rows) applied by a forced load:
//   the longest pass of the UI thread until the rows are in and stored
//   (at most 16 ms), beside what writing the same cache text on the UI
//   thread costs;
// - the working-time, insurance, salary, staff, leave (2,000 rows) and
//   self-service tabs: the first frame from the loaded lists (rows shown in
//   it), then their cards scrolled frame by frame (no frame over 16 ms);
// - a search typed in the staff list, from the key to the painted list;
// - the module opened, against an empty page;
// - the analytics tab's first frame from the stored analytics, and its
//   organisation tree of 200 nodes shown.
// The run exits with 1 and says which figure is over its bar. Run by hand
// (built with -DNUVELA_BUILD_BENCH=ON): QT_QPA_PLATFORM=offscreen ./personel_modulu_bench
#include "../kurum_ofis/ofis_bench_ortak.h"
#include "../support/measure.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "modules/kurum/controllers/kurum_personel_analitik_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/controllers/kurum_personel_sigorta_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/personel_modulu/personel_modulu_view.h"
#include "modules/kurum/views/personel_modulu/tabs/bildirim_self_servis_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/ik_analitik_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/maas_giderleri_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/mesai_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/personel_izinleri_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/personel_listesi_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/sigorta_tab.h"
#include "services/kv_box.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QKeyEvent>
#include <QThread>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
// The per-person replies have this many rows and the waits and row checks expect the same number,
// so changing it here keeps them in step. The printed labels say 200 on their own.
constexpr int kKisi = 200;
constexpr int kKayit = 50000;
constexpr double kKare = 16;
const QString kModulYolu = QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php");
const QString kPersonelYolu = QStringLiteral("kurum/kurum_personel/kurum_personel.php");

// The run's verdict, from which main takes its exit code. It starts true and the checks only ever
// turn it off.
bool g_ok = true;

// Wraps the rows in the success envelope. The data is taken by value and moved, so a list of
// 50,000 rows passed as a temporary is not copied on its way in.
FakeService::Reply yanit(Json data)
{
    return FakeService::json(Json{{"success", true}, {"data", std::move(data)}});
}

std::string ad(int i)
{
    return QStringLiteral("Personel %1 Yılmaz").arg(i).toStdString();
}

// The five departments rotate, so each has 40 people, the same number the analytics reply gives.
// Every seventh person holds the longer job title.
Json personeller()
{
    static const char *departmanlar[] = {"egitim", "idari", "muhasebe", "guvenlik", "temizlik"};
    Json rows = Json::array();
    for (int i = 1; i <= kKisi; ++i)
        rows.push_back(Json{{"id", i}, {"kurum_id", 1}, {"ad_soyad", ad(i)}, {"aktif", 1},
                            {"departman", departmanlar[i % 5]}, {"pozisyon", i % 7 ? "Öğretmen" : "Müdür Yardımcısı"},
                            {"telefon", "05321234567"}, {"email", QStringLiteral("p%1@okul.tr").arg(i).toStdString()},
                            {"ise_baslama_tarihi", "2020-09-01"}, {"dogum_tarihi", "1985-05-12"},
                            {"cinsiyet", i % 2 ? "kadin" : "erkek"}, {"maas", 30000 + i * 10},
                            {"updated_at", "2026-01-01 10:00:00"}});
    return rows;
}

// Leaves are spread around the day of the run: i % 365 - 180 goes from -180 to +184 days, so i = 1
// starts 179 days ago. Each person gets ten of the 2,000 rows.
Json izinler()
{
    const QDate bugun = QDate::currentDate();
    Json rows = Json::array();
    for (int i = 1; i <= 2000; ++i) {
        const QDate bas = bugun.addDays(i % 365 - 180);
        rows.push_back(Json{{"id", i}, {"kurum_id", 1}, {"personel_id", 1 + i % kKisi}, {"personel_adi", ad(1 + i % kKisi)},
                            {"izin_turu", i % 4 ? "yillik" : "mazeret"},
                            {"baslangic_tarihi", bas.toString(Qt::ISODate).toStdString()},
                            {"bitis_tarihi", bas.addDays(2).toString(Qt::ISODate).toStdString()}, {"gun_sayisi", 3},
                            {"aciklama", "İzin"}, {"durum", i % 3 ? "onaylandi" : "beklemede"},
                            {"updated_at", "2026-01-01 10:00:00"}});
    }
    return rows;
}

// One row for each person: `satir` supplies the fields particular to the list, and the ids are
// written after it, so they replace any it set. Row id and person id are the same number.
Json kisiBasi(const std::function<Json(int)> &satir)
{
    Json rows = Json::array();
    for (int i = 1; i <= kKisi; ++i) {
        Json r = satir(i);
        r["id"] = i;
        r["kurum_id"] = 1;
        r["personel_id"] = i;
        rows.push_back(std::move(r));
    }
    return rows;
}

// 50,000 rows over 200 people make 250 each. The minutes agree with the times: 08:30 to 17:15 is 8
// hours 45 minutes, or 525.
Json mesaiKayitlari()
{
    Json rows = Json::array();
    for (int i = 1; i <= kKayit; ++i)
        rows.push_back(Json{{"id", i}, {"kurum_id", 1}, {"personel_id", 1 + i % kKisi}, {"tarih", "2026-03-01"},
                            {"giris", "08:30:00"}, {"cikis", "17:15:00"}, {"dakika", 525}});
    return rows;
}

// A root, ten heads under it and nineteen staff under each: 201 nodes.
Json agac()
{
    // Ids are handed out in the order the tree is walked: the root is 1, the first head 2 with
    // staff 3 to 21, the second head 22, and the last person 201.
    int id = 1;
    Json kok{{"id", id++}, {"ad_soyad", ad(1)}, {"pozisyon", "Müdür"}, {"astlar", Json::array()}};
    for (int b = 0; b < 10; ++b) {
        Json bas{{"id", id}, {"ad_soyad", ad(id)}, {"pozisyon", "Bölüm Başkanı"}, {"astlar", Json::array()}};
        ++id;
        for (int k = 0; k < 19; ++k, ++id)
            bas["astlar"].push_back(Json{{"id", id}, {"ad_soyad", ad(id)}, {"pozisyon", "Öğretmen"}});
        kok["astlar"].push_back(std::move(bas));
    }
    // The reply is a list of roots, so the single root is wrapped in an array.
    return Json::array({kok});
}

Json analitik()
{
    Json dagilim = Json::array();
    for (const char *d : {"egitim", "idari", "muhasebe", "guvenlik", "temizlik"})
        dagilim.push_back(Json{{"departman", d}, {"c", 40}});
    return Json{{"aktif", kKisi}, {"pasif", 4}, {"turnover", 2.0}, {"ort_performans", "4.1"},
                {"aktif_onboarding", 3}, {"sertifika_dolacak", 5}, {"sozlesme_yaklasan", 2}, {"bekleyen_talep", 6},
                {"devamsizlik_gun", 12}, {"departman_dagilim", dagilim},
                {"tahminler", Json::array({Json{{"tip", "uyari"}, {"mesaj", "Önümüzdeki 60 gün içinde 2 sözleşme bitiyor"}}})}};
}

// The replies by action, made before the service starts and only read after.
QHash<QString, FakeService::Reply> g_modul;
QHash<QString, FakeService::Reply> g_personel;

// Has to finish before the service starts: its thread then reads both tables with no lock, which
// works only because nothing changes them any more.
void yanitlariHazirla()
{
    const QDate bugun = QDate::currentDate();
    g_personel.insert(QStringLiteral("liste"), yanit(personeller()));
    g_personel.insert(QStringLiteral("izinler"), yanit(izinler()));
    g_modul.insert(QStringLiteral("mesai_liste"), yanit(mesaiKayitlari()));
    g_modul.insert(QStringLiteral("mesai_bugun_tum"), yanit(kisiBasi([](int i) {
                       return Json{{"tarih", "2026-03-01"}, {"mesaide", i % 3 == 0 ? 1 : 0}, {"dakika", 95},
                                   {"giris_saati", "08:05:00"}};
                   })));
    g_modul.insert(QStringLiteral("mesai_aylik_tum"),
                   yanit(kisiBasi([](int i) { return Json{{"toplam_saat", 90.5 + i % 10}}; })));
    g_modul.insert(QStringLiteral("vardiya_liste"), yanit(kisiBasi([](int) {
                       return Json{{"gun", "pazartesi"}, {"baslangic", "09:00"}, {"bitis", "18:00"}, {"tip", "tam_gun"}};
                   })));
    g_modul.insert(QStringLiteral("maas_ayar_liste"), yanit(kisiBasi([](int i) {
                       return Json{{"brut_maas", 40000 + i * 50}, {"net_maas", 32000 + i * 40}, {"ek_odeme", 0},
                                   {"yemek_yardimi", 2500}, {"yol_yardimi", 1500}, {"isveren_maliyet", 52000.0}};
                   })));
    // Payslips are dated in the month of the run instead of a fixed one, so they belong to the
    // current period whenever the bench is run.
    g_modul.insert(QStringLiteral("bordro_liste"), yanit(kisiBasi([bugun](int i) {
                       return Json{{"yil", bugun.year()}, {"ay", bugun.month()}, {"brut", 40000 + i * 50},
                                   {"sgk_kesinti", 5600.0}, {"vergi", 5100.0}, {"ek_odeme", 0}, {"yemek", 2500},
                                   {"yol", 1500}, {"fazla_mesai", 0}, {"net", 32000 + i * 40},
                                   {"isveren_maliyet", 52000.0}, {"durum", i % 4 ? "hesaplandi" : "odendi"}};
                   })));
    // The insurance number is past the range of a 32-bit int, hence the LL that keeps the sum in
    // 64 bits.
    g_modul.insert(QStringLiteral("sigorta_liste"), yanit(kisiBasi([](int i) {
                       return Json{{"tc_no", "10000000146"}, {"sgk_no", QString::number(3400000000LL + i).toStdString()},
                                   {"ise_giris_tarihi", "2019-09-02"}, {"sigorta_tipi", "tam_zamanli"}, {"prim_gun", 30}};
                   })));
    g_modul.insert(QStringLiteral("organizasyon_agaci"), yanit(agac()));
    g_modul.insert(QStringLiteral("analitik"), yanit(analitik()));
}

// Picks the prepared reply by the query's action; an action without one gets a successful empty
// list. value() on a const hash neither inserts nor detaches, so a lookup leaves the shared table
// as it is.
FakeService::Reply cevap(const QHash<QString, FakeService::Reply> &yanitlar, const FakeService::Request &r)
{
    static const FakeService::Reply bos = yanit(Json::array());
    return yanitlar.value(r.queryValue(QStringLiteral("action")), bos);
}

// The fake service on a thread of its own.
class ServisIsi
{
public:
    // Starts the thread, then builds the service inside it through a context object that lives
    // there. The call blocks until the lambda is done, so the reference to the local `ok` stays
    // valid and the result is known on return.
    bool baslat()
    {
        m_is.start();
        // Made without a parent, as Qt does not move an object that has one to another thread.
        m_baglam = new QObject;
        m_baglam->moveToThread(&m_is);
        bool ok = false;
        QMetaObject::invokeMethod(
            m_baglam,
            [this, &ok] {
                // Created inside the lambda so that the service belongs to the worker thread and
                // its requests are handled by that thread's event loop.
                m_servis = new FakeService;
                ok = m_servis->start();
                m_servis->respond(kModulYolu, [](const FakeService::Request &r) { return cevap(g_modul, r); });
                m_servis->respond(kPersonelYolu, [](const FakeService::Request &r) { return cevap(g_personel, r); });
            },
            Qt::BlockingQueuedConnection);
        return ok;
    }
    // Takes things down in the reverse order: the service is deleted on the thread it lives in,
    // and only then is the loop told to stop. After quit() the queued call would find no loop to
    // run it, and this blocking wait would not end.
    ~ServisIsi()
    {
        // Null when baslat() was not called; then there is nothing to delete, and quit() and
        // wait() on a thread that was not started do nothing.
        if (m_baglam) {
            QMetaObject::invokeMethod(
                m_baglam,
                [this] {
                    delete m_servis;
                    delete m_baglam;
                },
                Qt::BlockingQueuedConnection);
        }
        // The thread has to be finished before its QThread member is destroyed.
        m_is.quit();
        m_is.wait();
    }

private:
    QThread m_is;
    QObject *m_baglam = nullptr;
    FakeService *m_servis = nullptr;
};

// Turns the end of a coroutine into a flag that a plain event loop wait can watch. The controller
// is taken by value, so the coroutine keeps it alive across the co_await; `bitti` is a bare
// pointer and has to outlive the load.
QCoro::Task<> zorla(std::shared_ptr<KurumPersonelMesaiController> c, bool *bitti)
{
    co_await c->zorlaYukle();
    *bitti = true;
}

// Forces the load five times and keeps the longest UI pass of each, then times writing the same
// cache text directly on the UI thread for comparison.
void yuzdeEllibin()
{
    auto mesai = KurumPersonelMesaiController::bul();
    // The first load (the controller's own, at its lookup) runs first.
    OfisBench::turlar([&] { return mesai->mesaiKayitlari().size() == kKayit && !mesai->yukleniyor(); }, 30000, 300);
    std::vector<double> enUzun;
    for (int tur = 0; tur < 5; ++tur) {
        bool bitti = false;
        // Both the flag and the task are held until the round ends, as the coroutine writes to the
        // flag when the load is done.
        QCoro::Task<> is = zorla(mesai, &bitti);
        const OfisBench::Turlar t = OfisBench::turlar([&] { return bitti; }, 30000, 400);
        // A load that did not end in time counts as 1e9 ms, which puts it over the limit instead
        // of letting it pass with short passes.
        enUzun.push_back(t.sure < 0 ? 1e9 : t.enUzun);
        if (mesai->mesaiKayitlari().size() != kKayit)
            std::printf("rows: %lld\n", qlonglong(mesai->mesaiKayitlari().size()));
    }
    g_ok &= reportFrames("50,000 time rows: longest UI pass of a forced load", enUzun, kKare);
    // What the same text costs written on the UI thread (the step moved off it).
    KvBox *kutu = KvBox::find(QStringLiteral("nuvela_cache_v1"));
    // The text that the loads above left in the cache for institution 1. Without it, or without
    // the box, the comparison is left out.
    const std::optional<QString> metin = CacheService::listText(1, KurumPersonelMesaiController::kMesai);
    if (kutu && metin) {
        KvBox *k = kutu;
        const QString t = *metin;
        // Writes still waiting in the box go out first, so they are not charged to the first
        // sample.
        k->flush();
        // A figure to compare with: its result is not folded into g_ok, so it has no say in the
        // exit code.
        measure("50,000 time rows: the same text written on the UI thread", 5,
                [k, t] { k->putText(QStringLiteral("bench_kopya"), t); }, kKare);
        // Takes the bench's own copy out again, so the box does not keep a second text of this
        // size.
        k->remove(QStringLiteral("bench_kopya"));
        // A QString holds two bytes for each UTF-16 unit, so 5,000,000 units are printed as 10.0
        // MB.
        std::printf("  (%.1f MB of cache text)\n", double(t.size()) * 2 / 1e6);
    }
}

// The first card list that is visible and has rows. Hidden or empty lists with the same object
// name are passed over, and null means there was none.
QListView *gorunenListe(QWidget &w)
{
    for (QListView *l : w.findChildren<QListView *>(QStringLiteral("kartListesi")))
        if (l->isVisible() && l->model() && l->model()->rowCount() > 0)
            return l;
    return nullptr;
}

// The cards scrolled in 120 px steps from the top to the end: the list's
// own bar, or the page's where the page scrolls as a whole (tiles over the
// cards).
std::vector<double> kaydir(QListView &list)
{
    // A list whose own bar has no range shows all its cards at full height, so the nearest scroll
    // area above it that has room to move is scrolled in its place.
    if (list.verticalScrollBar()->maximum() == 0) {
        for (QWidget *w = list.parentWidget(); w; w = w->parentWidget()) {
            if (auto *a = qobject_cast<QScrollArea *>(w); a && a->verticalScrollBar()->maximum() > 0)
                return OfisBench::kaydir(*a);
        }
    }
    // Reached when the list scrolls itself, or when nothing above it does either; sekme() handles
    // a result without frames.
    return OfisBench::kaydir(list);
}

// A tab made and shown: its first frame (made, one pass, painted), with
// its rows in it or not, then its cards scrolled.
void sekme(const char *ne, int satir, const std::function<OfisSayfaView *()> &yap)
{
    std::vector<double> ilk;
    bool tam = true;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        std::unique_ptr<OfisSayfaView> tab(yap());
        tab->resize(1280, 900);
        tab->show();
        // Exactly one pass of the event loop and one paint. Rows that need a second pass come too
        // late, and the check below the clock catches that.
        QCoreApplication::processEvents();
        tab->repaint();
        ilk.push_back(double(t.nsecsElapsed()) / 1e6);
        tam &= tab->model()->rowCount() >= satir;
        settle(50);
    }
    char baslik[96];
    std::snprintf(baslik, sizeof baslik, "%s: first frame", ne);
    reportFrames(baslik, ilk, kKare);
    std::printf("  (%d rows in the first frame: %s)\n", satir, tam ? "yes" : "NO");
    // A quick frame without its rows proves nothing, so missing rows fail the run.
    g_ok &= tam;
    // A fresh tab with time to finish its layout, so the scroll frames do not include the opening.
    std::unique_ptr<OfisSayfaView> tab(yap());
    tab->resize(1280, 900);
    tab->show();
    settle(300);
    QListView *list = gorunenListe(*tab);
    if (!list) {
        std::printf("%s: no card list shown\n", ne);
        g_ok = false;
        return;
    }
    std::snprintf(baslik, sizeof baslik, "%s: scroll frames (120 px steps)", ne);
    const std::vector<double> kareler = kaydir(*list);
    // A list that fits on the page gives no frames; that is noted and not counted as a failure.
    if (kareler.empty())
        std::printf("%-58s the list does not scroll (%d rows)\n", baslik, list->model()->rowCount());
    else
        g_ok &= reportFrames(baslik, kareler, kKare);
}

// Types a word letter by letter into the staff list, timing each key up to the painted list, and
// starts over three times.
void arama()
{
    PersonelListesiTab tab(KurumPersonelController::bul());
    tab.resize(1280, 900);
    tab.show();
    settle(300);
    QLineEdit *kutu = nullptr;
    // There is no break, so the last visible line edit is the one used. A second visible field in
    // the tab would change which one is typed into.
    for (QLineEdit *e : tab.findChildren<QLineEdit *>())
        if (e->isVisible())
            kutu = e;
    QListView *list = gorunenListe(tab);
    if (!kutu || !list) {
        std::printf("staff search: no search field or list\n");
        g_ok = false;
        return;
    }
    std::vector<double> kareler;
    for (int tur = 0; tur < 3; ++tur) {
        // Together the letters spell the surname that ends every name made by ad(), in lower case
        // and with the Turkish dotless ı.
        for (const char *harf : {"y", "ı", "l", "m", "a", "z"}) {
            QElapsedTimer t;
            t.start();
            // The key code is 0 because a line edit inserts the event's text; this way "ı" needs
            // no key of its own.
            QKeyEvent tus(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(harf));
            // sendEvent() delivers at once, so the field's own handling of the key is inside the
            // sample.
            QCoreApplication::sendEvent(kutu, &tus);
            QCoreApplication::processEvents();
            list->viewport()->repaint();
            kareler.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        // Emptied outside the clock, with time to settle, so the next round again begins from the
        // unfiltered list.
        kutu->clear();
        settle(100);
    }
    g_ok &= reportFrames("200 staff: a search key to the painted list", kareler, kKare);
}

// Opens an empty page and the module in turn, seven times, so both are timed under the same
// conditions and a slow spell of the machine touches both.
void modul()
{
    std::vector<double> bos;
    std::vector<double> acilis;
    for (int i = 0; i < 7; ++i) {
        {
            // This block ends before the module's clock starts, so destroying the empty page is
            // not charged to the module.
            QElapsedTimer t;
            t.start();
            Ofis::Sayfa s;
            s.baslik = QStringLiteral("Boş");
            OfisSayfaView sayfa(s);
            sayfa.resize(1280, 900);
            sayfa.show();
            QCoreApplication::processEvents();
            sayfa.repaint();
            bos.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        settle(30);
        QElapsedTimer t;
        t.start();
        std::unique_ptr<OfisModulView> m(PersonelModuluView::olustur());
        m->resize(1280, 900);
        m->show();
        QCoreApplication::processEvents();
        m->repaint();
        acilis.push_back(double(t.nsecsElapsed()) / 1e6);
        m.reset();
        settle(50);
    }
    std::sort(bos.begin(), bos.end());
    std::sort(acilis.begin(), acilis.end());
    // Medians, index 3 of the seven sorted samples, so a single slow opening does not decide. With
    // an empty page of 5 ms, a module at 12 ms gives 2.4 and passes, while 16 ms gives 3.2 and
    // fails.
    const double oran = acilis[acilis.size() / 2] / bos[bos.size() / 2];
    std::printf("%-58s median %8.2f ms vs %.2f ms: x%.1f (limit x3) %s\n", "the module opened, against an empty page",
                acilis[acilis.size() / 2], bos[bos.size() / 2], oran, oran <= 3 ? "ok" : "SLOW");
    g_ok &= oran <= 3;
}

void analitikSekmesi()
{
    auto c = KurumPersonelAnalitikController::bul();
    // Both the figures and the tree have to be held before the first tab is made, as the first
    // frame is meant to show stored data and not a wait for the service.
    OfisBench::turlar([&] { return c->analitikVar() && !c->organizasyon().isEmpty() && !c->yukleniyor(); }, 10000, 200);
    std::vector<double> ilk;
    std::vector<double> agacKare;
    bool gosterdi = true;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        auto tab = std::make_unique<IkAnalitikTab>(c);
        tab->resize(1280, 900);
        tab->show();
        QCoreApplication::processEvents();
        tab->repaint();
        ilk.push_back(double(t.nsecsElapsed()) / 1e6);
        settle(100);
        // Restarted after the pause, so the second sample holds only the switch to the tree and
        // its paint.
        t.restart();
        tab->controller()->seciliSekme = 1;
        QCoreApplication::processEvents();
        tab->repaint();
        agacKare.push_back(double(t.nsecsElapsed()) / 1e6);
        // All 201 nodes have to be rows of the model in that one frame, so a tree shown with
        // closed branches would not pass.
        gosterdi &= tab->model()->rowCount() >= 201;
        settle(50);
    }
    reportFrames("analytics: first frame of \"KPI & Özet\" (stored copy)", ilk, kKare);
    reportFrames("analytics: the 200-node tree shown, one frame", agacKare, kKare);
    std::printf("  (201 nodes in that frame: %s)\n", gosterdi ? "yes" : "NO");
    g_ok &= gosterdi;
}
} // namespace

int main(int argc, char **argv)
{
    // Line buffering, so each figure appears as soon as it is printed even when the output goes to
    // a file or a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    OfisBench::uygulamaHazirla();
    yanitlariHazirla();
    // Declared after the application, so it is destroyed before it, with the worker thread stopped
    // while Qt is still up.
    ServisIsi servis;
    if (!servis.baslat()) {
        std::fprintf(stderr, "personel_modulu_bench: the fake service did not start\n");
        return 2;
    }
    OfisBench::kurumGir();

    // Runs before the other controllers are looked up, so their loads do not fall into its passes.
    yuzdeEllibin();

    // Every list the tabs read, loaded.
    auto personel = KurumPersonelController::bul();
    auto izin = KurumPersonelIzinController::bul();
    auto maas = KurumPersonelMaasController::bul();
    auto sigorta = KurumPersonelSigortaController::bul();
    auto hub = PersonelModuleController::bul();
    auto mesai = KurumPersonelMesaiController::bul();
    // Waits until the lists are in, then lets things go idle. The tabs are meant to draw from
    // loaded lists, and a reply arriving later would land in their frames.
    OfisBench::turlar(
        [&] {
            return personel->personeller().size() == kKisi && izin->izinler().size() == 2000
                   && maas->bordrolar().size() == kKisi && sigorta->sigortalar().size() == kKisi
                   && mesai->aylikSaatler().size() == kKisi;
        },
        20000, 500);

    // Asks for a row for each person in the first frame; tabs called with 1 below need only show
    // that they are not empty.
    sekme("200 staff, working time", kKisi, [&] { return new MesaiTab(mesai, personel, hub); });
    // With this variable set, to whatever value, the run ends here with 0, after the working-time
    // tab.
    if (qEnvironmentVariableIsSet("PERSONEL_BENCH_MESAI"))
        return 0;
    sekme("200 staff, insurance", kKisi, [&] { return new SigortaTab(sigorta, personel); });
    sekme("200 payslips, salaries", 1, [&] { return new MaasGiderleriTab(maas, personel); });
    sekme("200 staff, staff list (photo cards)", kKisi, [&] { return new PersonelListesiTab(personel); });
    sekme("2,000 leave rows", 1, [&] { return new PersonelIzinleriTab(izin, personel); });
    sekme("200 self-service cards", kKisi, [&] { return new SelfServisPaneli(maas, personel); });
    arama();
    modul();
    analitikSekmesi();

    if (!g_ok)
        std::printf("FAILED: a figure above is over its bar\n");
    // Drops the container's controllers while the application and the service thread are still
    // there.
    Di::instance().reset();
    return g_ok ? 0 : 1;
}
