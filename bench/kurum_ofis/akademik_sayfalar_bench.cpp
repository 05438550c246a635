// The academic record pages given large replies: a curriculum of 4,000
// topics (a toggle's reload keeping its place), a bank of 3,000 questions
// (its grouping, a section opened, the create-exam form with all of them in
// its tick list, a tick), 2,000 applications, 100 clubs with 1,000 members,
// 300 plans, 10,000 alumni (typing in the search), 3,000 appointments,
// 3,000 certificates and the month grid. Measured: the longest pass of the
// event loop from the page shown until its rows are in, the slowest frame
// while a list scrolls and a card opens. Frames may take at most 16 ms, the
// form 100 ms; the run says which did not. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON): QT_QPA_PLATFORM=offscreen ./akademik_sayfalar_bench
#include "ofis_bench_ortak.h"

#include "core/di.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/kurum_akademik_takvim_view.h"
#include "modules/kurum/views/pages/kurum_egitim_plan_view.h"
#include "modules/kurum/views/pages/kurum_kulupler_view.h"
#include "modules/kurum/views/pages/kurum_mezunlar_view.h"
#include "modules/kurum/views/pages/kurum_mufredat_view.h"
#include "modules/kurum/views/pages/kurum_on_kayit_view.h"
#include "modules/kurum/views/pages/kurum_online_sinav_view.h"
#include "modules/kurum/views/pages/kurum_rehberlik_view.h"
#include "modules/kurum/views/pages/kurum_sertifika_view.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace {
constexpr double kKare = 16;
constexpr double kForm = 100;

// A negative `ms` stands for a step that was not reached: it prints NOT DONE and counts as a
// failure. `ok` is only and-ed with the result, so it has to start as true and one failed row
// keeps it false to the end. The limit itself still passes: 16.00 is ok, while 16.004 prints as
// 16.00 and is SLOW.
void akSatir(const char *ne, double ms, double sinir, bool *ok)
{
    const bool iyi = ms >= 0 && ms <= sinir;
    *ok &= iyi;
    std::printf("%-66s %8.2f ms (limit %.0f ms) %s\n", ne, ms, sinir, ms < 0 ? "NOT DONE" : iyi ? "ok" : "SLOW");
}

// Builds a name from one of eight first names, the word `ne` and the number, so `ad("Konu", 9)`
// gives "Ayşe Konu 9". The first name repeats every eight rows and the number keeps the names
// apart. `i` must not be negative, since `i % 8` is the index into the table.
std::string ad(const char *ne, int i)
{
    static const char *const adlar[] = {"Ali", "Ayşe", "İpek", "Işık", "Mehmet", "Zeynep", "Ömer", "Şule"};
    return QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(adlar[i % 8]), QString::fromUtf8(ne)).arg(i).toStdString();
}

// Wraps rows in the reply's envelope. The members of `ek` end up beside `data`, at the top level,
// which is where the summaries of the replies below go. A `success` or `data` already in `ek` is
// overwritten.
Json veri(Json rows, Json ek = Json::object())
{
    ek["success"] = true;
    ek["data"] = std::move(rows);
    return ek;
}

// Every third topic is marked as taught, and the comparison with `isaretli` flips that mark for
// one id. With 0 no row is flipped, as ids start at 1, and 4,000 topics then give 1,333 taught
// ones, the figure sent as `islenen`. Topic 2000 is not taught (2000 % 3 is 2) and becomes taught
// when `isaretli` is 2000.
Json konular(int n, int isaretli)
{
    static const char *dersler[] = {"Matematik", "Fizik", "Kimya", "Türk Dili", "Tarih"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i}, {"konu_adi", ad("Konu", i)}, {"ders_adi", dersler[i % 5]}, {"hafta", 1 + i % 36},
                        {"ogretmen_adi", ad("Öğretmen", i % 40)}, {"islendi", (i % 3 == 0) != (i == isaretli) ? 1 : 0},
                        {"isleme_tarihi", "2026-02-14"}});
    return rows;
}

// Neighbouring questions have different subjects, so grouping has to gather each section from the
// whole list. With 3,000 questions each of the eight subjects gets 375.
Json sorular(int n)
{
    static const char *dersler[] = {"Matematik", "Fizik", "Kimya", "Biyoloji", "Türkçe", "Tarih", "Coğrafya", "İngilizce"};
    static const char *zorluk[] = {"kolay", "orta", "zor"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i}, {"ders", dersler[i % 8]}, {"konu", "Konu"}, {"sinif", "9"},
                        {"soru_tipi", "coktan_secmeli"}, {"zorluk", zorluk[i % 3]}, {"puan", 10},
                        {"soru_metni", QStringLiteral("Soru %1: aşağıdakilerden hangisi doğrudur?").arg(i).toStdString()}});
    return rows;
}

// The five states take turns, so 2,000 applications hold 400 of each. The `ozet` sent with them in
// `main` carries the same counts and has to change with `n`.
Json basvurular(int n)
{
    static const char *durumlar[] = {"bekliyor", "gorusme", "kabul", "red", "kayit"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i}, {"ogrenci_adi", ad("Aday", i)}, {"basvurulan_sinif", "9"},
                        {"basvuru_tarihi", "2026-02-01 10:00:00"}, {"durum", durumlar[i % 5]},
                        {"dogum_tarihi", "2011-04-05"}, {"cinsiyet", i % 2 ? "erkek" : "kiz"},
                        {"onceki_okul", "Atatürk Ortaokulu"}, {"veli_adi", ad("Veli", i)},
                        {"veli_telefon", "05551234567"}, {"veli_email", "veli@example.com"},
                        {"adres", "Kadıköy, İstanbul"}});
    return rows;
}

Json kulupler(int n)
{
    static const char *kategoriler[] = {"spor", "sanat", "bilim", "kultur", "sosyal"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i}, {"kulup_adi", QStringLiteral("Kulüp %1").arg(i).toStdString()},
                        {"kategori", kategoriler[i % 5]}, {"danisman_adi", ad("Danışman", i)},
                        {"uye_sayisi", 10}, {"max_uye", 30}, {"toplanti_gunu", "Çarşamba"}, {"toplanti_saati", "15:00"}});
    return rows;
}

// Members are dealt out to club ids 1 to 100 in turn: 1,000 members make 10 for each club, the
// `uye_sayisi` that `kulupler` gives. Another number of clubs needs the 100 here changed too.
Json uyeler(int n)
{
    static const char *roller[] = {"uye", "yonetici", "baskan"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i}, {"kulup_id", 1 + i % 100}, {"ogrenci_adi", ad("Üye", i)}, {"sinif", "10-A"},
                        {"rol", roller[i % 3]}});
    return rows;
}

// `i % 31` runs from 0 to 30, so the finished topics never exceed `toplam_konu`: plan 30 is
// complete and plan 31 has none done.
Json planlar(int n)
{
    static const char *dersler[] = {"Matematik", "Türk Dili", "Fen Bilimleri", "Sosyal Bilgiler", "İngilizce"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i}, {"ders", dersler[i % 5]}, {"sinif", "9-A"}, {"donem", 1 + i % 2},
                        {"ogretmen_adi", ad("Öğretmen", i)}, {"toplam_konu", 30}, {"tamamlanan_konu", i % 31}});
    return rows;
}

// Years run from 2000 to 2024, so 10,000 rows hold 400 for each year, matching the `yil_dagilimi`
// sent with them. The two universities alternate.
Json mezunlar(int n)
{
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i}, {"ad_soyad", ad("Mezun", i)}, {"mezuniyet_yili", 2000 + i % 25}, {"sinif", "12-A"},
                        {"universite", i % 2 ? "Boğaziçi Üniversitesi" : "Orta Doğu Teknik Üniversitesi"},
                        {"bolum", "Bilgisayar Mühendisliği"}, {"meslek", "Mühendis"}, {"sirket", "Nuvela A.Ş."},
                        {"sehir", "İstanbul"}, {"email", "mezun@example.com"}, {"telefon", "05551234567"}});
    return rows;
}

Json randevular(int n)
{
    static const char *durumlar[] = {"bekliyor", "tamamlandi", "iptal"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i}, {"ogrenci_adi", ad("Öğrenci", i)}, {"sinif", "10-B"}, {"tarih", "2026-03-02"},
                        {"saat", "10:00"}, {"sure_dk", 30}, {"danisan_turu", "ogrenci"}, {"konu", "Ders çalışma planı"},
                        {"uzman_adi", ad("Uzman", i % 5)}, {"durum", durumlar[i % 3]},
                        {"gorusme_notu", "Haftalık plan hazırlandı."}, {"takip_gerekli", i % 2}});
    return rows;
}

Json sertifikalar(int n)
{
    static const char *turler[] = {"basari", "katilim", "yarısma", "proje", "rozet", "diger"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back({{"id", i}, {"sertifika_adi", QStringLiteral("Bilim Olimpiyatı %1").arg(i).toStdString()},
                        {"sertifika_turu", turler[i % 6]}, {"ogrenci_adi", ad("Öğrenci", i)}, {"sinif", "11-C"},
                        {"verilme_tarihi", "2026-01-20"}, {"sertifika_no", "SRT-2026-0001"}});
    return rows;
}

// Entries fall on days 1 to 28, which exist in every month, February included. An entry ends on
// the next day, which may lie in the next month: one on 28 February 2026 ends on 1 March. With 120
// entries a day gets four or five starts.
Json takvim(int yil, int ay, int n)
{
    static const char *turler[] = {"sinav", "tatil", "etkinlik", "donem_baslangici", "kayit", "diger"};
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i) {
        const QDate d(yil, ay, 1 + i % 28);
        rows.push_back({{"id", i}, {"baslik", QStringLiteral("Etkinlik %1").arg(i).toStdString()}, {"tur", turler[i % 6]},
                        {"baslangic_tarihi", d.toString(Qt::ISODate).toStdString()},
                        {"bitis_tarihi", d.addDays(1).toString(Qt::ISODate).toStdString()}});
    }
    return rows;
}

// Only the part named by AKADEMIK_BENCH (all when unset).
bool calissin(const char *parca)
{
    // The value is compared whole and with its case, so it names one part at a time, such as
    // `soru` or `takvim`.
    const QByteArray yalniz = qgetenv("AKADEMIK_BENCH");
    return yalniz.isEmpty() || yalniz == parca;
}

// An empty list gives 0, because `max_element` would return the end iterator there and that must
// not be read.
double enYavas(const std::vector<double> &kareler)
{
    return kareler.empty() ? 0 : *std::max_element(kareler.begin(), kareler.end());
}

// A card in the middle of `list` opened and painted, then closed.
double kartAc(OfisSayfaView &page, OfisKartListesi &list)
{
    // Without card rows there is nothing to open; the -1 is what `akSatir` reports as NOT DONE.
    auto *m = qobject_cast<OfisKartModel *>(list.model());
    if (!m || m->rowCount() == 0)
        return -1;
    // The middle row may be a section header, so the search goes down to the next card, stopping
    // at the last row at the latest.
    int row = m->rowCount() / 2;
    while (row < m->rowCount() - 1 && m->grupMu(row))
        ++row;
    // The row is brought into view and the scroll left to finish before the timing, so that the
    // measured paint contains the opening and not the scroll.
    list.scrollTo(m->index(row));
    settle(50);
    const double ms = OfisBench::boyanana(page, [&] { m->acKapa(row); });
    // The same call closes the card again outside the timing, so the next measurement starts from
    // a list with this card closed.
    m->acKapa(row);
    settle(50);
    return ms;
}

// The page of `page` shown at 1280 × 900 until `yuklendi`, then each of its
// card lists scrolled; with `ac`, a card opened.
void olc(OfisSayfaView &page, const char *ne, const std::function<bool()> &yuklendi, bool ac, bool *ok)
{
    page.resize(1280, 900);
    page.show();
    // The longest pass also covers the second after the rows are in, so work put off until after
    // the reply counts too. A negative `sure` is handed on as -1, so a page whose rows did not
    // come is NOT DONE and is not judged by its passes.
    const OfisBench::Turlar t = OfisBench::turlar(yuklendi, 120000, 1000);
    akSatir(QStringLiteral("%1: shown to its rows, and 1 s after").arg(QString::fromUtf8(ne)).toUtf8().constData(),
            t.sure < 0 ? -1 : t.enUzun, kKare, ok);
    // Numbers just the lists that are measured; the ones skipped below leave no gap in the printed
    // numbering.
    int n = 0;
    if (auto *kayan = page.findChild<QScrollArea *>(QStringLiteral("kayanAlan")); kayan && kayan->isVisible()) {
        const std::vector<double> kareler = OfisBench::kaydir(*kayan, 400);
        akSatir(QStringLiteral("%1: slowest frame scrolling the column (%2 steps)")
                    .arg(QString::fromUtf8(ne)).arg(kareler.size()).toUtf8().constData(),
                enYavas(kareler), kKare, ok);
    }
    for (OfisKartListesi *list : page.findChildren<OfisKartListesi *>()) {
        // A list as tall as its cards scrolls with the column above.
        if (!list->isVisible() || list->model()->rowCount() < 10 || list->verticalScrollBar()->maximum() == 0)
            continue;
        const std::vector<double> kareler = OfisBench::kaydir(*list, 400);
        akSatir(QStringLiteral("%1: slowest frame scrolling list %2 (%3 steps)")
                    .arg(QString::fromUtf8(ne)).arg(++n).arg(kareler.size()).toUtf8().constData(),
                enYavas(kareler), kKare, ok);
        if (ac)
            akSatir(QStringLiteral("%1: a card of list %2 opened to paint").arg(QString::fromUtf8(ne)).arg(n)
                        .toUtf8().constData(),
                    kartAc(page, *list), kKare, ok);
    }
}

// The wait condition for pages whose rows are in the model. The loading flag is checked too, so
// rows of an earlier reply do not count while a reload is running. Section headers are rows as
// well, hence at least `n` and not exactly `n`.
bool satirli(const OfisSayfaView &page, int n)
{
    return !page.controller()->yukleniyor() && page.model() && page.model()->rowCount() >= n;
}
} // namespace

int main(int argc, char **argv)
{
    // Test mode points the writable locations away from the user's own settings and caches. It has
    // to be on before anything asks for a path, so it comes first.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    // 2 tells a failed set-up apart from 1, which means that a figure was over its limit.
    if (!OfisBench::hazirla(service, "akademik_sayfalar_bench"))
        return 2;
    // Shared with the responder below: a write to the curriculum stores its id here and the next
    // read builds the topics with that one flipped. Just the last id is kept, so toggling a second
    // topic would turn the first one back.
    int isaretli = 0;
    int mezunIstegi = 0;
    const FakeService::Reply basarili = FakeService::json(Json{{"success", true}});
    const FakeService::Reply bos = FakeService::json(veri(Json::array()));
    // The fixed replies are built once, before any page is shown, so making thousands of rows does
    // not fall into a measured pass. The responder holds them by reference. The curriculum and the
    // calendar are built per request, because their content depends on it.
    const FakeService::Reply soru = FakeService::json(veri(sorular(3000)));
    const FakeService::Reply onKayit = FakeService::json(
        veri(basvurular(2000), {{"ozet", {{"bekliyor", 400}, {"gorusme", 400}, {"kabul", 400}, {"red", 400}, {"kayit", 400}}}}));
    const FakeService::Reply kulup = FakeService::json(veri(kulupler(100)));
    const FakeService::Reply uye = FakeService::json(veri(uyeler(1000)));
    const FakeService::Reply plan = FakeService::json(veri(planlar(300)));
    const FakeService::Reply mezun = FakeService::json(veri(
        mezunlar(10000), {{"yil_dagilimi", Json::array({Json{{"mezuniyet_yili", 2024}, {"sayi", 400}},
                                                        Json{{"mezuniyet_yili", 2023}, {"sayi", 400}}})}}));
    const FakeService::Reply randevu = FakeService::json(veri(randevular(3000), {{"bugun_randevu", 12}}));
    const FakeService::Reply sertifika = FakeService::json(veri(sertifikalar(3000)));
    service.setResponder([&](const FakeService::Request &r) -> FakeService::Reply {
        if (r.method != "GET") {
            if (r.path.endsWith(u"kurum_kurumsal.php"))
                isaretli = json::intAt(r.json, "id");
            return basarili;
        }
        const QString a = r.queryValue(QStringLiteral("action"));
        const QString tablo = r.queryValue(QStringLiteral("tablo"));
        if (r.path.endsWith(u"kurum_kurumsal.php"))
            return FakeService::json(veri(konular(4000, isaretli),
                                          {{"toplam", 4000}, {"islenen", 1333}, {"ilerleme_yuzde", 33.3}}));
        if (r.path.endsWith(u"kurum_sinav_analiz.php"))
            return a == u"soru_bankasi" ? soru : bos;
        if (r.path.endsWith(u"kurum_sosyal.php"))
            return a == u"uyeler" ? uye : kulup;
        // The plan page reads two shapes from one address: the rows under `data`, and for other
        // actions a summary under `genel` with no `data`.
        if (r.path.endsWith(u"kurum_egitim_plan.php"))
            return a == u"planlar" ? plan
                                   : FakeService::json({{"success", true},
                                                        {"genel", {{"toplam_plan", 300}, {"tamamlanan_konu", 4500},
                                                                   {"tamamlanma_orani", 50}}}});
        if (r.path.endsWith(u"kurum_kariyer.php")) {
            // Counts the reads of the alumni address whatever their query; the search part below
            // sets it back to 0 and expects one. The reply does not look at the search text, so a
            // search gets all 10,000 rows again, the heaviest case.
            ++mezunIstegi;
            return mezun;
        }
        if (r.path.endsWith(u"kurum_ogrenci_takip.php"))
            return tablo == u"sertifika" ? sertifika : randevu;
        if (r.path.endsWith(u"kurum_iletisim.php")) {
            if (tablo == u"on_kayit")
                return onKayit;
            // The entries are dated in the month the request asks for, so each month step of the
            // calendar finds 120 entries of its own.
            return FakeService::json(veri(takvim(r.queryValue(QStringLiteral("yil")).toInt(),
                                                 r.queryValue(QStringLiteral("ay")).toInt(), 120)));
        }
        return bos;
    });
    OfisBench::kurumGir();
    {
        // Untimed: the process's first page (style sheet, fonts).
        KurumSertifikaView ilk;
        ilk.resize(1280, 900);
        ilk.show();
        OfisBench::turlar([&ilk] { return satirli(ilk, 1); }, 20000, 300);
    }
    bool ok = true;

    if (calissin("mufredat")) {
        KurumMufredatView page;
        olc(page, "curriculum, 4,000 topics", [&] { return satirli(page, 4000); }, false, &ok);
        // A toggle in the middle: the reload keeps the list and its place.
        auto *kayan = page.findChild<QScrollArea *>(QStringLiteral("kayanAlan"));
        // The page may scroll as one column or through its card list; the bar is taken from
        // whichever is there.
        QScrollBar *bar = kayan ? kayan->verticalScrollBar() : page.findChild<OfisKartListesi *>()->verticalScrollBar();
        // The middle is chosen because a reload that jumped to the top or the end would then show
        // as a changed value. The place is read after the page has settled, as the bar may still
        // move until then.
        bar->setValue(bar->maximum() / 2);
        settle(100);
        const int yer = bar->value();
        // The request log starts empty here, since the wait below counts two requests: the
        // toggle's write and the read that follows it.
        service.clear();
        page.satirEylemiIste(2000, QStringLiteral("isle"));
        // The request count comes first, because between the write's answer and the reload the
        // controller may not be loading anything. The last test waits until the toggled row is no
        // longer marked as being sent.
        const auto yenilendi = [&] {
            return service.requests().size() >= 2 && !page.controller()->yukleniyor() && !page.controller()->gidiyor(
                       page.model()->row(2000));
        };
        const OfisBench::Turlar t = OfisBench::turlar(yenilendi, 20000, 500);
        akSatir("curriculum: a toggle and its reload, longest pass", t.sure < 0 ? -1 : t.enUzun, kKare, &ok);
        std::printf("%-66s %s (rows %d, scroll %d -> %d)\n", "curriculum: the reload keeps its rows and place",
                    page.model()->rowCount() == 4000 && bar->value() == yer ? "ok" : "LOST",
                    page.model()->rowCount(), yer, bar->value());
        ok &= bar->value() == yer;
    }

    if (calissin("soru")) {
        // The grouping of 3,000 questions by subject, as a reply puts them in.
        QList<Json> rows;
        for (const Json &r : sorular(3000))
            rows.append(r);
        // Five runs, each with a new model, so each grouping starts from nothing. After sorting,
        // index 2 is the median and index 4 the worst, and the worst decides.
        std::vector<double> kez;
        for (int i = 0; i < 5; ++i) {
            OfisKartModel m(&KurumOnlineSinavView::soruKarti);
            // The grouping is set before the rows, so that `setRows` does all of the work inside
            // the timing.
            m.setGrup(&KurumOnlineSinavView::dersGrubu);
            QElapsedTimer t;
            t.start();
            m.setRows(rows);
            kez.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::sort(kez.begin(), kez.end());
        std::printf("%-66s median %6.2f ms worst %6.2f ms (off the UI thread above 50 ms) %s\n",
                    "bank: 3,000 questions grouped by subject", kez[2], kez[4], kez[4] < 50 ? "ok" : "SLOW");
        ok &= kez[4] < 50;

        KurumOnlineSinavView page;
        KurumListeController &c = *page.controller();
        // `satirli` would not do here: closed sections leave just their headers in the model, so
        // the wait looks at the controller's list of questions instead.
        olc(page, "bank, 3,000 questions (sections closed)",
            [&] { return !c.yukleniyor() && c.liste(QStringLiteral("sorular"))().size() == 3000; }, false, &ok);
        auto *list = page.findChild<OfisKartListesi *>();
        OfisKartModel *m = page.model();
        std::vector<double> acilis;
        // Goes from the last row to the first, because opening a section inserts its questions
        // below its header and so leaves the rows above where they were. With eight closed
        // headers, opening row 7 adds 375 rows after it and row 6 is still the header before.
        // Going forward, the index would run into the questions just added.
        for (int i = m->rowCount() - 1; i >= 0; --i) {
            if (m->grupMu(i))
                acilis.push_back(OfisBench::boyanana(page, [&] { m->grupAcKapa(i); }));
        }
        akSatir("bank: a section opened to paint (slowest of 8)", enYavas(acilis), kKare, &ok);
        settle(200);
        // By now the list holds all 3,000 questions, so this scroll passes over far more cards
        // than the one done by `olc`.
        akSatir("bank: slowest frame scrolling all sections open", enYavas(OfisBench::kaydir(*list, 400)), kKare, &ok);

        // The create-exam form with the whole bank in its tick list.
        QElapsedTimer t;
        // The time runs from the call to the finished paint: `processEvents` lets the dialog be
        // laid out and shown, and `repaint` paints at once instead of queueing. This relies on
        // `formAc` returning while the dialog is still open. With no dialog found the figure is
        // -1, NOT DONE.
        t.start();
        page.formAc(QStringLiteral("sinav"));
        OfisFormDialog *d = page.findChild<OfisFormDialog *>();
        QCoreApplication::processEvents();
        if (d)
            d->repaint();
        const double formMs = d ? double(t.nsecsElapsed()) / 1e6 : -1;
        akSatir("bank: the create-exam form with 3,000 ticks opened and painted", formMs, kForm, &ok);
        if (auto *ticks = d ? d->findChild<QListWidget *>(QStringLiteral("isaretListesi")) : nullptr) {
            std::printf("%-66s %d\n", "bank: questions in the tick list", ticks->count());
            // The first 20 ticks are made with hardly anything ticked, the last 20 with about
            // 2,980 ticked. A large gap between the two means the cost of one tick grows with the
            // number already ticked.
            std::vector<double> ilk, son;
            for (int i = 0; i < ticks->count(); ++i) {
                QElapsedTimer k;
                k.start();
                // Setting the state makes the list emit `itemChanged` before it returns, so the
                // time includes what is connected directly to that signal.
                ticks->item(i)->setCheckState(Qt::Checked);
                (i < 20 ? ilk : son).push_back(double(k.nsecsElapsed()) / 1e6);
            }
            // `son` holds each tick after the first 20, so just its last 20 are taken; the `min`
            // keeps the iterator inside a shorter list. These figures are printed and have no
            // limit.
            std::printf("%-66s first 20 worst %6.3f ms, last 20 worst %6.3f ms\n", "bank: a tick (none ticked / 2,980 ticked)",
                        enYavas(ilk), enYavas(std::vector<double>(son.end() - std::min<std::size_t>(20, son.size()), son.end())));
        }
        if (d)
            d->close();
        settle(100);
    }

    if (calissin("onkayit")) {
        KurumOnKayitView page;
        olc(page, "pre-registration, 2,000 applications", [&] { return satirli(page, 2000); }, true, &ok);
    }
    if (calissin("kulup")) {
        KurumKuluplerView page;
        KurumListeController &c = *page.controller();
        // The page needs both lists, and they come as separate replies, so the wait asks for the
        // two sizes.
        olc(page, "clubs, 100 clubs and 1,000 members",
            [&] { return !c.yukleniyor() && c.liste(QStringLiteral("kulupler"))().size() == 100
                         && c.liste(QStringLiteral("uyeler"))().size() == 1000; },
            false, &ok);
    }
    if (calissin("plan")) {
        KurumEgitimPlanView page;
        olc(page, "education plans, 300 plans", [&] { return satirli(page, 300); }, false, &ok);
    }
    if (calissin("mezun")) {
        KurumMezunlarView page;
        olc(page, "alumni, 10,000", [&] {
            return !page.controller()->yukleniyor() && page.controller()->liste(QStringLiteral("mezunlar"))().size() >= 5001;
        }, true, &ok);
        std::printf("%-66s %d\n", "alumni: cards shown", page.model()->rowCount());
        // Typing a university's name at 8 keys a second: one read per pause.
        mezunIstegi = 0;
        OfisArama *arama = page.arama();
        const QString metin = QStringLiteral("boğaziçi");
        std::vector<double> tuslar;
        for (qsizetype i = 1; i <= metin.size(); ++i) {
            QElapsedTimer k;
            k.start();
            // The signal is sent by hand, as `setText` on a Qt line edit does not emit
            // `textEdited`. The text holds ğ, which a key click made from a Latin-1 character
            // could not type.
            arama->setText(metin.left(i));
            Q_EMIT arama->textEdited(metin.left(i));
            QCoreApplication::processEvents();
            page.repaint();
            tuslar.push_back(double(k.nsecsElapsed()) / 1e6);
            // The wait between keys is outside the timing. It also sets the pace for the read
            // count: a search delay shorter than 120 ms would send several reads for the eight
            // keys.
            settle(120);
        }
        akSatir("alumni: a keystroke to the next paint (slowest)", enYavas(tuslar), kKare, &ok);
        // While the search delay is still running the controller is not loading, so the loading
        // flag alone would end the wait at once. The count makes it last until the read has gone
        // out.
        const OfisBench::Turlar t = OfisBench::turlar([&] { return mezunIstegi >= 1 && !page.controller()->yukleniyor(); },
                                                      20000, 600);
        akSatir("alumni: the search's reply of 10,000 applied, longest pass", t.sure < 0 ? -1 : t.enUzun, kKare, &ok);
        std::printf("%-66s %d %s\n", "alumni: reads for 8 keys typed without a pause", mezunIstegi,
                    mezunIstegi == 1 ? "ok" : "MORE");
        ok &= mezunIstegi == 1;
    }
    if (calissin("rehberlik")) {
        KurumRehberlikView page;
        olc(page, "guidance, 3,000 appointments", [&] { return satirli(page, 3000); }, true, &ok);
    }
    if (calissin("sertifika")) {
        KurumSertifikaView page;
        olc(page, "certificates, 3,000 in the grid", [&] { return satirli(page, 3000); }, false, &ok);
    }
    if (calissin("takvim")) {
        KurumAkademikTakvimView page;
        olc(page, "academic calendar, 120 entries in the month", [&] { return satirli(page, 120); }, false, &ok);
        std::vector<double> aylar;
        for (int i = 0; i < 6; ++i) {
            // Each step starts from the controller's present day, so the steps add up: from March
            // to April, May and June, then back to March. `addMonths` shortens the day where
            // needed, 31 January becoming the last day of February, so no month is skipped.
            const QDate gun = page.controller()->baglam().gun.addMonths(i < 3 ? 1 : -1);
            const auto dolu = [&] { return satirli(page, 120); };
            page.controller()->gunSec(gun);
            const OfisBench::Turlar t = OfisBench::turlar(dolu, 20000, 200);
            aylar.push_back(t.sure < 0 ? -1 : t.enUzun);
        }
        akSatir("calendar: a month step, its reply grouped and painted (slowest pass)", enYavas(aylar), kKare, &ok);
    }
    if (!ok)
        std::printf("FAILED: a figure above is over its limit\n");
    // The shared objects are released while `app` and `service`, locals of `main`, still exist;
    // the pages are gone already, each with its own block.
    Di::instance().reset();
    return ok ? 0 : 1;
}
