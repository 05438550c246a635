// The notification centre under load: a keystroke at the end of a message
// of 1,000 characters (count, parts and cost worked out again and painted),
// a delivery report of 3,000 records applied and painted and then scrolled,
// the history of 50 cards scrolled, and the page pushed to its first paint
// against an empty page. Frames may take at most 16 ms, the page at most
// three times the empty one; the run exits with 1 and says which did not.
// Run by hand (built with -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./toplu_bildirim_bench
#include "ofis_bench_ortak.h"

#include "core/di.h"
#include "modules/kurum/controllers/kurum_toplu_bildirim_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/toplu_mesaj/kurum_toplu_bildirim_view.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {
constexpr double kKare = 16;
const QString kYol = QStringLiteral("kurum/kurum_iletisim/kurum_toplu_bildirim.php");

// Rows vary by number: odd ones go by SMS, every fifth is still scheduled and every third has 2
// failures. Row 15 is all three at once. Row 1 also serves as the head of the delivery report.
Json gonderimler(int n)
{
    Json rows = Json::array();
    for (int i = 1; i <= n; ++i)
        rows.push_back(Json{{"id", i}, {"baslik", QStringLiteral("Duyuru %1").arg(i).toStdString()},
                            {"mesaj", "Sayın {ad_soyad}, yarın okulumuzda veli toplantısı vardır."},
                            {"hedef_kitle", "veli"}, {"kanal", i % 2 ? "sms" : "bildirim"},
                            {"durum", i % 5 ? "gonderildi" : "zamanlandi"}, {"alici_sayisi", 120},
                            {"basari_sayisi", 118}, {"hata_sayisi", i % 3 ? 0 : 2},
                            {"olusturma_tarihi", "2026-03-01 10:00:00"}});
    return rows;
}

// Counts from 0, so record 0 is already a failed one; of 3,000 records 300 are failures and carry
// an error text, which gives the list two kinds of card.
Json kayitlar(int n)
{
    Json rows = Json::array();
    for (int i = 0; i < n; ++i)
        rows.push_back(Json{{"durum", i % 10 ? "gonderildi" : "hata"},
                            {"alici_adi", QStringLiteral("Öğrenci %1 Yılmaz").arg(i).toStdString()},
                            {"alici_tipi", "ogrenci"}, {"kanal", "sms"}, {"telefon", "5320000000"},
                            {"email", ""}, {"hata_mesaj", i % 10 ? "" : "Numara ulaşılamıyor"}});
    return rows;
}

// Gives 0 for an empty list, where max_element returns end() and must not be dereferenced.
double enUzun(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Returns the verdict as well as printing it, so that the caller can fold it into the exit code
// with &=.
bool rapor(const char *ne, double ms, double sinir)
{
    std::printf("%-58s %8.2f ms  (limit %.0f ms) %s\n", ne, ms, sinir, ms <= sinir ? "ok" : "SLOW");
    return ms <= sinir;
}

// From the widget's creation to its first paint.
double ilkBoyama(const std::function<QWidget *()> &yap)
{
    // The clock starts before the widget is made, so its constructor counts too. The time is read
    // before `w` goes out of scope, which leaves its destruction out.
    QElapsedTimer t;
    t.start();
    std::unique_ptr<QWidget> w(yap());
    w->resize(1280, 900);
    w->show();
    OfisBench::Boyamalar b;
    w->installEventFilter(&b);
    // Events are run until the filter has counted a paint. The 5 s bound keeps a widget that does
    // not paint from hanging the run.
    while (b.sayi == 0 && t.elapsed() < 5000)
        QCoreApplication::processEvents();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    w->removeEventFilter(&b);
    return ms;
}
} // namespace

int main(int argc, char **argv)
{
    // Set before anything asks for a path, so the run works in Qt's test locations and not in the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "toplu_bildirim_bench"))
        return 2;
    const FakeService::Reply liste = FakeService::json(Json{{"success", true}, {"data", gonderimler(50)}});
    // The detail reply holds one sent message and its 3,000 delivery records; it is built here so
    // that the handler only hands it out.
    const FakeService::Reply detay = FakeService::json(
        Json{{"success", true}, {"data", {{"bildirim", gonderimler(1)[0]}, {"kayitlar", kayitlar(3000)}}}});
    service.respond(kYol, [&](const FakeService::Request &r) {
        const QString a = r.queryValue(QStringLiteral("action"));
        if (a == u"liste")
            return liste;
        if (a == u"detay")
            return detay;
        if (a == u"alici_say")
            return FakeService::json(Json{{"success", true},
                                          {"data", {{"ogrenci", 3000}, {"veli", 2500}, {"toplam", 5500}}}});
        if (a == u"istatistik")
            return FakeService::json(Json{{"success", true}, {"data", {{"ozet", {{"toplam", 50}}}}}});
        // Actions not named above get a successful empty list.
        return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
    });
    service.script(QStringLiteral("kurum/kurum_iletisim/kurum_sms_ayarlari.php"),
                   FakeService::json(Json{{"success", true}, {"data", Json::array()}}));
    OfisBench::kurumGir();

    bool ok = true;
    // The empty page: a framed back-office page with nothing declared.
    ilkBoyama([] { return new QWidget; }); // fonts and styles loaded once
    // Built on the same OfisSayfaView frame, so the comparison shows what the page's own content
    // adds to it.
    const double bos = ilkBoyama([] {
        Ofis::Sayfa s;
        s.baslik = QStringLiteral("Boş");
        return new OfisSayfaView(s);
    });
    // Takes out any controller registered so far, so the timed page is not handed one that already
    // holds its lists.
    Di::instance().remove<KurumTopluBildirimController>();
    const double sayfa = ilkBoyama([] { return new KurumTopluBildirimView; });
    std::printf("%-58s %8.2f ms  (empty page %.2f ms)\n", "page 26 to its first paint", sayfa, bos);
    // The floor of 16 ms keeps a very quick empty page from setting a limit shorter than one
    // frame: 4 ms would give 12 and is raised to 16, while 10 ms gives 30.
    ok &= rapor("page 26 against three empty pages", sayfa, std::max(3 * bos, 16.0));

    {
    KurumTopluBildirimView page;
    page.resize(1280, 900);
    page.show();
    auto c = KurumTopluBildirimController::bul();
    // Waits for the 50 history rows and for loading to end, so that no reply is applied between
    // the keystrokes.
    OfisBench::turlar([&] { return c->gecmisListesi().size() == 50 && !c->yukleniyor(); }, 5000, 200);
    c->gonderimKanali = QStringLiteral("sms");
    // One short of 1,000: the first key brings the message to 1,000 characters and the next takes
    // it back to 999.
    c->mesajCtrl = QString(999, u'ş');
    settle(100);
    QPlainTextEdit *mesaj = page.mesajAlani();
    mesaj->setFocus();
    // Typing and Backspace both act at the cursor, so it has to stand at the end for the keys to
    // edit the end of the text.
    mesaj->moveCursor(QTextCursor::End);
    std::vector<double> tuslar;
    // Even rounds type a letter and odd ones remove it, so the length stays at 999 or 1,000
    // throughout and all 40 samples measure the same load.
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(mesaj, i % 2 ? Qt::Key_Backspace : Qt::Key_A);
        QCoreApplication::processEvents();
        // Both the text and the row holding the counter are repainted at once, so a sample covers
        // the whole answer to a key and not just the text.
        mesaj->viewport()->repaint();
        if (auto *sayac = page.findChild<QLabel *>(QStringLiteral("karakterSayisi")))
            sayac->parentWidget()->repaint();
        tuslar.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Sorted for the median, which is the entry at index 20 of 40, the upper of the two middle
    // ones.
    std::sort(tuslar.begin(), tuslar.end());
    std::printf("%-58s %8.2f ms\n", "keystroke in a 1,000-character message, median", tuslar[tuslar.size() / 2]);
    ok &= rapor("keystroke in a 1,000-character message, worst", enUzun(tuslar), kKare);

    // Brings the history forward; the pause lets its cards be laid out before the scrolling is
    // timed.
    c->aktifSekme = 3;
    settle(100);
    ok &= rapor("history of 50 cards scrolled, worst frame", enUzun(OfisBench::kaydir(*page.gecmisKartlari())), kKare);

    page.raporAc(1);
    OfisListeDialog *d = nullptr;
    const OfisBench::Turlar tur = OfisBench::turlar(
        [&] {
            // Looked up again on each pass, as the dialog may not exist yet when the wait begins.
            // `d` stays null if it does not appear, which is why the scrolling below tests it.
            d = page.window()->findChild<OfisListeDialog *>();
            return d && d->sayfa()->model() && d->sayfa()->model()->rowCount() == 3000;
        },
        10000, 300);
    ok &= rapor("report of 3,000 records applied and painted, longest pass", tur.enUzun, kKare);
    if (d) {
        auto *l = d->findChild<OfisKartListesi *>();
        if (l)
            ok &= rapor("report scrolled, worst frame", enUzun(OfisBench::kaydir(*l, 400)), kKare);
    }
    }
    // The controllers go before the application does.
    Di::instance().reset();
    // Objects given to deleteLater() are normally deleted by the event loop, which no longer runs
    // here, so their deletion is carried out by hand while the application still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok ? 0 : 1;
}
