// Payment tracking, payments, contracts and scholarships over the scenario
// service, and the spending page's sheets: what each sends in the service's
// key order, the money forms and the day counts, the questions before a
// collection or a rejection, refused input keeping its dialog, and pages
// closed while a reply is held back.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_harcama_controller.h"
#include "modules/kurum/controllers/kurum_maas_bordro_controller.h"
#include "modules/kurum/controllers/kurum_odeme_takip_controller.h"
#include "modules/kurum/kurum_routes.h"
#include "modules/kurum/views/ofis/ofis_form_tabakasi.h"
#include "modules/kurum/views/ofis/ofis_kart_delegate.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "modules/kurum/views/pages/finans/finans_utils.h"
#include "modules/kurum/views/pages/kurum_burs_view.h"
#include "modules/kurum/views/pages/kurum_harcama_view.h"
#include "modules/kurum/views/pages/kurum_odeme_takip_view.h"
#include "modules/kurum/views/pages/kurum_odeme_view.h"
#include "modules/kurum/views/pages/kurum_sozlesme_view.h"
#include "theme/renkler.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

using namespace Ofis;
using namespace std::chrono_literals;

// Drives the payment, contract, scholarship and spending pages against a scenario service that
// records requests, and a notifier that records snackbars and questions. A typical test opens a
// page, clears both records, acts through a card, chip, dialog or sheet, then compares the body
// sent, the text said and the cards after the reload. The service, scenario and notifier come from
// the fixture and are set up anew around each test, so no test leans on another. Replies arrive
// later, so results are awaited with the QTRY macros; where nothing may be sent, settle() runs
// before the record is read.
class OdemeSayfalariTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kFinans = QStringLiteral("kurum/kurum_finans/kurum_finans.php");
    static inline const QString kOdeme = QStringLiteral("kurum/kurum_finans/kurum_odeme.php");
    // The scholarship page lists, adds and decides its applications through this one endpoint; the
    // action name given to requestsTo() tells the three apart.
    static inline const QString kIletisim = QStringLiteral("kurum/kurum/kurum_iletisim.php");
    static inline const QString kHarcama = QStringLiteral("kurum/kurum_finans/kurum_harcama.php");

    // Presses the labelled foot button `etiket` of the card titled `baslik`.
    static bool
    dugmeyeBas(OfisSayfaView &page, const QString &baslik, const QString &etiket, int kacinci = 0)
    {
        // Stays -1 when no card matches, which the check after the loop turns into false.
        int row = -1;
        // n counts the cards with this title and no others, because && skips n++ when the titles
        // differ. With titles A, B, A and kacinci 1, the first A compares 0 with 1, B is passed
        // over, and the second A compares 1 with 1, giving row 2.
        for (int i = 0, n = 0; i < page.model()->rowCount(); ++i) {
            if (page.model()->kart(i).baslik == baslik && n++ == kacinci) {
                row = i;
                break;
            }
        }
        if (row < 0)
            return false;
        auto *list = page.findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
        // The row has to be in view before its rectangle is taken: visualRect() answers in
        // viewport coordinates, and a click at a point outside the viewport would press nothing.
        list->scrollTo(page.model()->index(row));
        const Kart k = page.model()->kart(row);
        // The delegate paints the buttons, so there are no child widgets to find. Their places are
        // worked out by the delegate's own geometry from the row's rectangle, its card and its
        // open state, and all three must belong to the same row.
        const auto g = OfisKartDelegate::geometri(
            list->visualRect(page.model()->index(row)), k, page.model()->acik(row));
        // Button i of the card belongs to rectangle i of the geometry. Both sizes bound the loop,
        // so a button for which the geometry gives no rectangle is not pressed.
        for (qsizetype i = 0; i < k.altDugmeler.size() && i < g.altDugmeler.size(); ++i) {
            if (k.altDugmeler[i].etiket == etiket) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, g.altDugmeler[i].center());
                return true;
            }
        }
        // Reached when the card is there but has no such button, as after a collection. A caller
        // that needs the press must check the result.
        return false;
    }
    // The button labels in card order, an empty list for a card without buttons. Comparing the
    // whole list also catches a button too many or a changed order.
    static QStringList dugmeler(const Kart &k)
    {
        QStringList out;
        for (const KartEylemi &e : k.altDugmeler)
            out << e.etiket;
        return out;
    }
    // The body sent without the route's own members.
    static QString govde(const FakeService::Request &r)
    {
        // Works on a copy, so the recorded request keeps its action for later requestsTo() calls.
        // The body must be a JSON object; erasing a key it does not have does nothing. The text
        // that comes back is compared whole, so key order and number form count as well: 1500.0 is
        // not 1500.
        Json j = r.json;
        j.erase("action");
        j.erase("tablo");
        return json::dumpString(j);
    }
    // Finds a page action by its object name, "eylem_" and the hint text. The result is null when
    // there is no such button, and the callers here click it at once, so the hint must match to
    // the letter.
    static QToolButton *eylem(const QWidget &page, const QString &ipucu)
    {
        return page.findChild<QToolButton *>(QStringLiteral("eylem_") + ipucu);
    }
    // Asked anew at each call, so it follows the institution signed in at that moment. It needs a
    // signed-in session, which init() provides.
    qint64 kurum() const { return KurumAuthController::bul()->currentKurum()->id; }

private Q_SLOTS:
    // QtTest calls this before each test function and again before each data row, with cleanup()
    // after it. Every row therefore starts with a fresh sign-in and none of the previous row's
    // changes.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The money forms the pages write.
    void moneyForms_data()
    {
        // The forms are computed while the table is filled, and moneyForms() merely compares the
        // two texts. QtTest fills the table before init() runs, so a row here must not depend on a
        // signed-in session or on the fixture's service.
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("beklenen");
        // The header rounds to the nearest whole lira and does not cut: 1234.6 becomes 1235.
        QTest::newRow("header whole") << KurumOdemeTakipView::tutarBasligi(1234.6) << "₺1235";
        QTest::newRow("header no separators")
            << KurumOdemeTakipView::tutarBasligi(125000) << "₺125000";
        QTest::newRow("card two decimals") << TurkishFormat::liraTwoDecimals(1500) << "₺1500.00";
        QTest::newRow("card half") << TurkishFormat::liraTwoDecimals(8750.5) << "₺8750.50";
        QTest::newRow("scholarship") << TurkishFormat::plainLira(3500) << "3500 ₺";
        // Rounds the other way from the header row above: 12500.4 lies nearer to 12500.
        QTest::newRow("scholarship big") << TurkishFormat::plainLira(12500.4) << "12500 ₺";
        QTest::newRow("short million") << TurkishFormat::shortAmount(2'400'000) << "2.4M";
        QTest::newRow("short thousand") << TurkishFormat::shortAmount(600'000) << "600K";
        // The unit follows from the amount before rounding. 999,600 is below a million, so it is
        // written in thousands, and 999.6 rounds to 1000: the text is "1000K" and does not turn
        // into millions.
        QTest::newRow("short rounds up") << TurkishFormat::shortAmount(999'600) << "1000K";
        QTest::newRow("short small") << TurkishFormat::shortAmount(850) << "850";
        QTest::newRow("short zero") << TurkishFormat::shortAmount(0) << "0";
        // Rounded first and grouped with points afterwards: 2750480.6 becomes 2750481, written
        // 2.750.481.
        QTest::newRow("full grouped") << FinansUtils::formatTL(2'750'480.6) << "₺2.750.481";
        // The minus stands after the currency sign. The overpaid card in paymentsFilters() relies
        // on the same form.
        QTest::newRow("full negative") << FinansUtils::formatTL(-500) << "₺-500";
    }
    void moneyForms()
    {
        QFETCH(QString, yazilan);
        QFETCH(QString, beklenen);
        QCOMPARE(yazilan, beklenen);
    }

    // Whole calendar days to a contract's end; a bare date lasts its day.
    void daysLeft_data()
    {
        // The current time is a column of its own, so the results do not depend on the day the
        // tests run. -100 stands for "no value", so no row may expect it as a real count.
        QTest::addColumn<QDateTime>("simdi");
        QTest::addColumn<QString>("bitis");
        QTest::addColumn<int>("gun"); // -100: none
        // Late in the evening on purpose: a bare date read as midnight would already lie 21 and a
        // half hours back, and the "today" row would fail.
        const QDateTime aksam(QDate(2026, 3, 2), QTime(21, 30));
        QTest::newRow("today") << aksam << "2026-03-02" << 0;
        QTest::newRow("tomorrow") << aksam << "2026-03-03" << 1;
        QTest::newRow("yesterday") << aksam << "2026-03-01" << -1;
        // From 31 January no day of that month is left, and February 2026 has 28, so the count is
        // 28.
        QTest::newRow("month end")
            << QDateTime(QDate(2026, 1, 31), QTime(8, 0)) << "2026-02-28" << 28;
        // One minute before midnight still counts as a full day, because the calendar dates are
        // subtracted and not the hours between them.
        QTest::newRow("over the year")
            << QDateTime(QDate(2025, 12, 31), QTime(23, 59)) << "2026-01-01" << 1;
        // An end with a time of day is over once that time has passed. 18:00 lies before 21:30, so
        // the result is -1 although the date is the same; the next row, at 23:00, is still ahead
        // and gives 0.
        QTest::newRow("time passed today") << aksam << "2026-03-02 18:00:00" << -1;
        QTest::newRow("time later today") << aksam << "2026-03-02 23:00:00" << 0;
        // Text that is not a date gives no value, the same as an empty one. It must not come out
        // as 0, which would read as "ends today".
        QTest::newRow("not a date") << aksam << "yakında" << -100;
        QTest::newRow("empty") << aksam << "" << -100;
    }
    void daysLeft()
    {
        QFETCH(QDateTime, simdi);
        QFETCH(QString, bitis);
        QFETCH(int, gun);
        const std::optional<int> kalan = KurumSozlesmeView::kalanGun(bitis, simdi);
        QCOMPARE(kalan.value_or(-100), gun);
    }

    // Collected shares, bar heights, month labels and the overdue total.
    void statisticsFigures()
    {
        // The uneven rows are deliberate: a category with nothing charged, amounts that come as
        // text, a month without a year and a month entry with no name at all.
        const Json ist = Json::parse(
            R"({"kategori_dagilim":[{"kategori":"egitim_ucreti","toplam":400,"odenen":300},
            {"kategori":"kurs","toplam":0,"odenen":0},{"kategori":"servis","toplam":"1000","odenen":"1500"}],
            "aylik_trend":[{"ay":"2026-01","toplam":2400000},{"ay":"2026-02","toplam":600000},{"ay":"3","toplam":999600},{"toplam":0}]})");
        QList<Kart> k;
        for (const Json &r : ist["kategori_dagilim"])
            k.append(KurumOdemeView::kategoriKarti(r));
        QCOMPARE(k[0].baslik, QStringLiteral("Eğitim Ücreti"));
        // 300 collected of 400 is 0.75, shown as "%75"; the bar's share below is the same figure
        // before it is turned into text.
        QCOMPARE(k[0].deger, QStringLiteral("%75"));
        QCOMPARE(*k[0].pay, 0.75);
        QCOMPARE(k[0].payRenk, Renkler::mavi);
        QCOMPARE(k[0].satirlar.front().parcalar.front().metin, QStringLiteral("Tahsil: ₺300"));
        QCOMPARE(k[0].satirlar.front().parcalar.back().metin, QStringLiteral("Toplam: ₺400"));
        // A total of 0 has nothing to divide by. The share must still be set, to 0, since the next
        // line dereferences it.
        QCOMPARE(k[1].deger, QStringLiteral("%0"));
        QCOMPARE(*k[1].pay, 0.0);
        QCOMPARE(k[1].payRenk, Renkler::mor);
        QCOMPARE(*k[2].pay, 1.0); // collected beyond the total: a full bar
        QCOMPARE(k[2].payRenk, Renkler::yesil);
        const QList<Cubuk> t = KurumOdemeView::trendCubuklari(ist);
        QCOMPARE(t.size(), 4);
        // Each bar's share is measured against the largest month. 2,400,000 is that month, so its
        // share is 1.0 and 80 times it is 80; 600,000 is a quarter of it and gives 20.
        QCOMPARE(t[0].pay * 80, 80.0);
        QCOMPARE(t[1].pay * 80, 20.0);
        QCOMPARE((QStringList{t[0].deger, t[1].deger, t[2].deger, t[3].deger}),
                 (QStringList{"2.4M", "600K", "1000K", "0"}));
        // The label is what follows the dash, so "2026-01" gives "01". "3" has no dash and stays
        // as it is, and an entry without "ay" keeps its bar under an empty label.
        QCOMPARE((QStringList{t[0].etiket, t[1].etiket, t[2].etiket, t[3].etiket}),
                 (QStringList{"01", "02", "3", ""}));
        // When all months are 0 the largest is 0 as well. Dividing by it would give NaN, and NaN
        // == 0 is false, so this also proves that the division is avoided.
        QVERIFY(KurumOdemeView::trendCubuklari(
                    Json::parse(R"({"aylik_trend":[{"ay":"2026-01","toplam":0}]})"))[0]
                    .pay
                == 0);
        // A number, a number as text and a row without the member: 1500.5 + 500 + 0 = 2000.5.
        QCOMPARE(KurumOdemeView::gecikenToplami(
                     {Json{{"kalan_borc", 1500.5}}, Json{{"kalan_borc", "500"}}, Json::object()}),
                 2000.5);
    }

    // The instalments and the two totals; a paid one has no button, an
    // overdue one a red edge; nothing of the second institution.
    void trackingShowsInstalments()
    {
        KurumOdemeTakipView page;
        QVERIFY(ac(page));
        QCOMPARE(page.model()->rowCount(), 8);
        auto *c = KurumOdemeTakipController::bul().get();
        // The sum is 12500 + 12500 + 17501 + 1500 + 2400 = 46401, the same figure the header has
        // to show a few lines down.
        QCOMPARE(c->toplamBekleyen(), 12500 + 12500 + 8750.5 * 2 + 1500 + 2400.0);
        QCOMPARE(c->toplamOdenen(), 25000.0);
        // Awaited rather than compared at once, because the header label may be filled a little
        // after the cards.
        QTRY_COMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartBuyuk"))->text(),
                     QStringLiteral("₺46401"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(),
                 QStringLiteral("Bekleyen"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartSagDeger"))->text(),
                 QStringLiteral("₺25000"));
        const Kart odendi = page.model()->kart(satir(page, QStringLiteral("Zeynep Arslan")));
        QCOMPARE(odendi.deger, QStringLiteral("₺12500.00"));
        QCOMPARE(odendi.degerRenk, Renkler::yesil);
        QVERIFY(odendi.altDugmeler.isEmpty());
        // The loop keeps the last card with the warning badge, and -1 if there is none. The check
        // after it stops the test before a row of -1 is used.
        int gecikti = -1;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            gecikti = page.model()->kart(i).rozet == MaterialIcon::warning ? i : gecikti;
        QVERIFY(gecikti >= 0);
        QCOMPARE(page.model()->kart(gecikti).degerRenk, Renkler::kirmizi);
        // A colour stores its alpha as a rounded integer, so one half does not come back exactly;
        // hence the tolerance.
        QVERIFY(qAbs(page.model()->kart(gecikti).kenar.alphaF() - 0.5) < 0.01);
        QCOMPARE(dugmeler(page.model()->kart(gecikti)), QStringList{"Tahsil Et"});
        // A row without number or due date keeps the rest of its line.
        const Kart eksik = page.model()->kart(satir(page, QStringLiteral("Elif Demir")));
        // The two spaces after "Taksit" are where the number would stand. Missing values leave
        // their labels in place and do not drop the line.
        QCOMPARE(eksik.satirlar.front().parcalar.front().metin, QStringLiteral("Taksit  • Vade: "));
        QCOMPARE(eksik.deger, QStringLiteral("₺2400.00"));
        for (int i = 0; i < page.model()->rowCount(); ++i)
            QVERIFY(page.model()->kart(i).baslik != u"Burak Çelik");
    }

    // "Tahsil Et" asks first naming the student, the instalment and the
    // amount; "no" sends nothing; a double press collects once; the list
    // reloads keeping its place.
    void collectAsksAndSendsOnce()
    {
        KurumOdemeTakipView page;
        // The low height gives the list something to scroll. With all eight cards in view the
        // scroll bar would stay at 0 and the check on the place at the end would prove nothing.
        page.resize(900, 420);
        QVERIFY(ac(page, 900));
        // Set once more now that the page has been opened with a width, so the low height is the
        // one in force during the presses.
        page.resize(900, 420);
        // Both records are emptied after the page has loaded, so the counts below cover the
        // presses alone and not the opening reads.
        notifier->clear();
        service->clear();
        // The answer has to be in place before the press that raises the question.
        notifier->setNextAnswer(false);
        QVERIFY(dugmeyeBas(page, QStringLiteral("Ali Veli"), QStringLiteral("Tahsil Et")));
        QTRY_COMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().front().title, QStringLiteral("Tahsil edilsin mi?"));
        QCOMPARE(notifier->asked().front().message,
                 QStringLiteral("Ali Veli — 1. taksit, ₺1500.00 tahsil edilecek."));
        // A request sent by mistake needs a moment to arrive. Without this wait the empty record
        // would be read too early and the check would pass either way.
        settle();
        QVERIFY(requestsTo(kFinans, QStringLiteral("odeme_kaydet")).isEmpty());

        // The scenario still answers, so its data changes as usual, but the reply to a POST is
        // held for 150 ms. That keeps the first collection under way while the second press comes;
        // with an immediate reply the two presses might simply follow each other.
        service->respond(kFinans, [this](const FakeService::Request &r) {
            FakeService::Reply reply = scenario->answer(r);
            if (r.method == "POST")
                reply.delay = 150ms;
            return reply;
        });
        auto *list = page.findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
        // The press scrolls to its card first, and scrollTo() leaves a row that is already in view
        // where it is. The place can therefore hold only while this student's card stands in view
        // at the end of the list; keep that in mind when changing the scenario's rows or the
        // height.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        const int yer = list->verticalScrollBar()->value();
        // Yes is given twice, once for each press. If a second question did come up it would be
        // agreed to, so a single request is the page's doing and not the result of a refused
        // question.
        notifier->setNextAnswer(true);
        notifier->setNextAnswer(true);
        QVERIFY(dugmeyeBas(page, QStringLiteral("Ali Veli"), QStringLiteral("Tahsil Et")));
        // The result is left unchecked: whether the button is still there during the first
        // collection is up to the page. What counts is the number of requests.
        dugmeyeBas(page, QStringLiteral("Ali Veli"), QStringLiteral("Tahsil Et"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Ödeme tahsil edildi"));
        const QList<FakeService::Request> gonderilen
            = requestsTo(kFinans, QStringLiteral("odeme_kaydet"));
        QCOMPARE(gonderilen.size(), 1);
        QCOMPARE(govde(gonderilen.front()),
                 QStringLiteral(R"({"kurum_id":%1,"id":7,"odenen_tutar":1500.0})").arg(kurum()));
        // The row is looked up again on each try, because the reload may put the card elsewhere.
        // An empty button list shows that the instalment now counts as paid.
        QTRY_VERIFY(
            dugmeler(page.model()->kart(satir(page, QStringLiteral("Ali Veli")))).isEmpty());
        QCOMPARE(page.model()->rowCount(), 8);
        QCOMPARE(list->verticalScrollBar()->value(), yer);
    }

    // The plan's checks refuse with "Uyarı" and keep the dialog; a good
    // one goes in the service's order with today's date and 4 instalments.
    void planChecks_data()
    {
        // A row gives either a warning or a piece of the body, and the empty one tells
        // planChecks() which way to go. The piece has no braces, since it is placed inside the
        // expected object.
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("toplam");
        QTest::addColumn<QString>("sayi");
        QTest::addColumn<QString>("uyari"); // empty: sent
        QTest::addColumn<QString>("gonderilen");
        // Two spaces count as no name: the name is trimmed before it is checked.
        QTest::newRow("no name") << "  "
                                 << "1000"
                                 << "4"
                                 << "Öğrenci adı zorunludur"
                                 << "";
        QTest::newRow("no total") << "Ayşe"
                                  << ""
                                  << "4"
                                  << "Tutar 0'dan büyük olmalı."
                                  << "";
        QTest::newRow("zero total") << "Ayşe"
                                    << "0"
                                    << "4"
                                    << "Tutar 0'dan büyük olmalı."
                                    << "";
        // Text that cannot be read as a number gets the same warning as 0, not one of its own.
        QTest::newRow("letters") << "Ayşe"
                                 << "bin"
                                 << "4"
                                 << "Tutar 0'dan büyük olmalı."
                                 << "";
        QTest::newRow("zero count") << "Ayşe"
                                    << "1000"
                                    << "0"
                                    << "Taksit sayısı en az 1 olmalı."
                                    << "";
        // The point groups thousands and the comma starts the decimals, so "12.000,50" is 12000.5.
        // The blanks around the name are gone in the body.
        QTest::newRow("comma total")
            << " Ayşe Kara "
            << "12.000,50"
            << "4"
            << ""
            << R"("ogrenci_adi":"Ayşe Kara","toplam_tutar":12000.5,"taksit_sayisi":4)";
        // An empty count means a single instalment, while the "0" of an earlier row is refused.
        // The two must not be treated alike.
        QTest::newRow("empty count")
            << "Ayşe"
            << "900"
            << ""
            << ""
            << R"("ogrenci_adi":"Ayşe","toplam_tutar":900.0,"taksit_sayisi":1)";
    }
    void planChecks()
    {
        QFETCH(QString, ad);
        QFETCH(QString, toplam);
        QFETCH(QString, sayi);
        QFETCH(QString, uyari);
        QFETCH(QString, gonderilen);
        KurumOdemeTakipView page;
        QVERIFY(ac(page));
        service->clear();
        notifier->clear();
        // A QPointer turns null by itself when the dialog is deleted, so the checks after onayla()
        // never touch a dialog that is gone.
        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("plan"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle().isEmpty() ? dialog->form().baslik : dialog->form().baslik,
                 QStringLiteral("Ödeme Planı Oluştur"));
        // The count is filled in beforehand; planAddsInstalments() leaves it untouched and relies
        // on it.
        QCOMPARE(dialog->girdi().value(QStringLiteral("taksit_sayisi")), QStringLiteral("4"));
        dialog->setDeger(QStringLiteral("ogrenci_adi"), ad);
        dialog->setDeger(QStringLiteral("toplam_tutar"), toplam);
        dialog->setDeger(QStringLiteral("taksit_sayisi"), sayi);
        dialog->onayla();
        if (!uyari.isEmpty()) {
            QTRY_COMPARE(lastSnackbar(), QStringLiteral("Uyarı|") + uyari);
            settle();
            // Both halves are needed: the dialog must still exist, and it must not have been
            // hidden on the way.
            QVERIFY(dialog && dialog->isVisible());
            QVERIFY(requestsTo(kFinans, QStringLiteral("odeme_plani_olustur")).isEmpty());
            return;
        }
        // Waits until the dialog is deleted, not just hidden; a dialog that is closed but kept
        // would fail here.
        QTRY_VERIFY(!dialog);
        const QList<FakeService::Request> r
            = requestsTo(kFinans, QStringLiteral("odeme_plani_olustur"));
        QCOMPARE(r.size(), 1);
        // Each arg() fills the lowest marker left, so the piece goes in first and the institution
        // second. A piece that itself held a percent sign and a digit would upset this.
        QCOMPARE(govde(r.front()),
                 QStringLiteral(R"({%1,"kurum_id":%2,"baslangic_tarihi":"2026-03-02"})")
                     .arg(gonderilen)
                     .arg(kurum()));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Ödeme planı oluşturuldu"));
    }

    // A plan of 4 instalments shows four new cards that add up to the total.
    void planAddsInstalments()
    {
        KurumOdemeTakipView page;
        QVERIFY(ac(page));
        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("plan"));
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Yeni Öğrenci"));
        dialog->setDeger(QStringLiteral("toplam_tutar"), QStringLiteral("1000"));
        dialog->onayla();
        // The 8 instalments of the scenario and the 4 of the default count make 12.
        QTRY_COMPARE(page.model()->rowCount(), 12);
        double toplam = 0;
        // Adds up what the controller holds for the new student. The sum is compared and not the
        // single amounts, so a total that does not divide evenly could still be used here.
        for (const Json &r : page.controller()->liste(KurumOdemeTakipController::kOdemeler)()) {
            if (json::stringAt(r, "ogrenci_adi") == u"Yeni Öğrenci")
                toplam += json::doubleAt(r, "tutar");
        }
        QCOMPARE(toplam, 1000.0);
    }

    // The payments: a status chip is sent, a category chip narrows the loaded
    // rows and sends nothing; the overdue tab and its total; the statistics.
    void paymentsFilters()
    {
        KurumOdemeView page;
        QVERIFY(ac(page));
        QCOMPARE(page.model()->rowCount(), 8);
        service->clear();
        // The category is applied to rows already loaded: 8 become 2 and the record stays empty.
        // The status further down takes the other way, through a new request.
        page.filtreSec(QStringLiteral("kategori"), QStringLiteral("egitim_ucreti"));
        settle();
        QVERIFY(service->requests().isEmpty());
        QCOMPARE(page.model()->rowCount(), 2);
        page.filtreSec(QStringLiteral("durum"), QStringLiteral("kismi_odendi"));
        QTRY_COMPARE(requestsTo(kOdeme, QStringLiteral("listele")).size(), 1);
        QCOMPARE(requestsTo(kOdeme, QStringLiteral("listele"))
                     .front()
                     .queryValue(QStringLiteral("durum")),
                 QStringLiteral("kismi_odendi"));
        // The reply brings three part-paid rows, of which one is in the chosen category. Lifting
        // the category below shows all three, again from the rows already there.
        QTRY_COMPARE(page.model()->rowCount(), 1); // the category still narrows
        page.filtreSec(QStringLiteral("kategori"), kTumu);
        QTRY_COMPARE(page.model()->rowCount(), 3);
        service->clear();
        page.filtreSec(QStringLiteral("durum"), kTumu);
        QTRY_COMPARE(requestsTo(kOdeme, QStringLiteral("listele")).size(), 1);
        // "All" leaves the member out of the query altogether; an empty value would be a different
        // request.
        QVERIFY(!requestsTo(kOdeme, QStringLiteral("listele"))
                     .front()
                     .queryKeys()
                     .contains(QStringLiteral("durum")));
        // A record without a state waits, in red with the button.
        QTRY_COMPARE(page.model()->rowCount(), 8);
        const Kart bekliyor = page.model()->kart(satir(page, QStringLiteral("Ayşe Yılmaz")));
        QCOMPARE(bekliyor.rozetRenk, Renkler::kirmizi);
        QCOMPARE(dugmeler(bekliyor), QStringList{"Ödeme Al"});
        const Kart fazla = page.model()->kart(satir(page, QStringLiteral("Deniz Aksoy")));
        // More was paid than owed, so the rest is negative. The bar stops at full, and with
        // nothing left to collect there is no button.
        QCOMPARE(fazla.deger, QStringLiteral("₺-500"));
        QCOMPARE(*fazla.pay, 1.0);
        QVERIFY(fazla.altDugmeler.isEmpty());

        auto *tabs = page.findChild<QTabBar *>();
        QVERIFY(tabs);
        tabs->setCurrentIndex(1);
        QTRY_VERIFY(page.findChild<QLabel *>(QStringLiteral("ustKartSagDeger")));
        // 25000 + 45000 + 3500 = 73500, written by the same formatter as the page, so this checks
        // the sum and not the form.
        const QString gecikenToplam = FinansUtils::formatTL(25000 + 45000 + 3500);
        QTRY_COMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartSagDeger"))->text(),
                     gecikenToplam);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text(),
                 QStringLiteral("3 kayıt"));
        tabs->setCurrentIndex(2);
        QTRY_VERIFY(page.findChild<QWidget *>(QStringLiteral("ozet_Toplam Borç")));
    }

    // Receiving: "1500,50" is 1500.5 in the service's order; what cannot be
    // read, or is not above 0, is refused and the dialog stays; a refusal
    // says "Hata" and the dialog keeps its input.
    void receivePayment_data()
    {
        // The second column serves two ends: a text beginning with "Uyarı" is the expected
        // snackbar, and anything else is the piece of the body. receivePayment() branches on that
        // beginning.
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("comma") << "1500,50"
                               << R"("tutar":1500.5,"odeme_yontemi":"havale")";
        // A point followed by two digits starts the decimals, so "1500.50" is 1500.5. With three
        // digits after it the point groups thousands, as "3.500" does in decideApplications().
        QTest::newRow("point") << "1500.50"
                               << R"("tutar":1500.5,"odeme_yontemi":"havale")";
        // An empty amount has a warning of its own, apart from the one for 0 and for text that is
        // no number.
        QTest::newRow("empty") << ""
                               << "Uyarı|Tutar girin";
        QTest::newRow("zero") << "0"
                              << "Uyarı|Tutar 0'dan büyük bir sayı olmalı.";
        QTest::newRow("letters") << "on beş"
                                 << "Uyarı|Tutar 0'dan büyük bir sayı olmalı.";
    }
    void receivePayment()
    {
        QFETCH(QString, tutar);
        QFETCH(QString, sonuc);
        KurumOdemeView page;
        QVERIFY(ac(page));
        service->clear();
        notifier->clear();
        // Asks for the row's action by its key instead of a click, so neither scrolling nor the
        // button's place matters here.
        page.satirEylemiIste(satir(page, QStringLiteral("Zeynep Arslan")), QStringLiteral("al"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->form().baslik, QStringLiteral("Ödeme Al - Zeynep Arslan"));
        // The method starts as "nakit" and is then changed, so "havale" in the body shows that the
        // choice made in the dialog is what goes out.
        QCOMPARE(dialog->girdi().value(QStringLiteral("odeme_yontemi")), QStringLiteral("nakit"));
        dialog->setDeger(QStringLiteral("tutar"), tutar);
        dialog->setDeger(QStringLiteral("odeme_yontemi"), QStringLiteral("havale"));
        dialog->onayla();
        if (sonuc.startsWith(u"Uyarı")) {
            QTRY_COMPARE(lastSnackbar(), sonuc);
            settle();
            QVERIFY(dialog && dialog->isVisible());
            QVERIFY(requestsTo(kOdeme, QStringLiteral("al")).isEmpty());
            return;
        }
        QTRY_VERIFY(!dialog);
        const QList<FakeService::Request> r = requestsTo(kOdeme, QStringLiteral("al"));
        QCOMPARE(r.size(), 1);
        // The id is taken from the request itself and put back into the expected text, so the
        // comparison covers the order and form of the members whatever number the scenario gives
        // the row.
        const qint64 id = json::intAt(r.front().json, "odeme_id");
        QCOMPARE(
            govde(r.front()),
            QStringLiteral(R"({"kurum_id":%1,"odeme_id":%2,%3})").arg(kurum()).arg(id).arg(sonuc));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı|Ödeme alındı"));
        QTRY_VERIFY(page.model()->rowCount() == 8);
    }
    void refusedReceiveKeepsDialog()
    {
        KurumOdemeView page;
        QVERIFY(ac(page));
        // The refusal is a well-formed answer with success false, not a failed connection. Reads
        // still go to the scenario, so the page behind the dialog keeps working.
        service->respond(kOdeme, [this](const FakeService::Request &r) {
            if (r.method == "POST")
                return FakeService::json(Json{{"success", false}, {"message", "Kasa kapalı"}});
            return scenario->answer(r);
        });
        page.satirEylemiIste(satir(page, QStringLiteral("Mert Kaya")), QStringLiteral("al"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        dialog->setDeger(QStringLiteral("tutar"), QStringLiteral("250"));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Kasa kapalı"));
        settle();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("tutar")), QStringLiteral("250"));
    }

    // The contracts: chips sent, "Yakın Bitiş" chooses the active ones, the
    // days-left chips and the expired mark.
    void contractsFilters()
    {
        KurumSozlesmeView page;
        QVERIFY(ac(page));
        QCOMPARE(page.model()->rowCount(), 9);
        // Gives the text of a card's first chip, or an empty text for a card without chips. An
        // empty result therefore means "no chip", as for the old depot below.
        const auto cipOf = [&page](const QString &baslik) {
            const Kart k = page.model()->kart(satir(page, baslik));
            return k.cipler.isEmpty() ? QString() : k.cipler.front().metin;
        };
        QCOMPARE(cipOf(QStringLiteral("Okul binası kira sözleşmesi")), QStringLiteral("5 gün"));
        QCOMPARE(page.model()
                     ->kart(satir(page, QStringLiteral("Okul binası kira sözleşmesi")))
                     .cipler.front()
                     .renk,
                 Renkler::kirmizi);
        QCOMPARE(cipOf(QStringLiteral("Temizlik hizmet alımı")), QStringLiteral("20 gün"));
        QCOMPARE(cipOf(QStringLiteral("Servis hizmeti")), QStringLiteral("1 gün"));
        QCOMPARE(cipOf(QStringLiteral("Kantin işletme")),
                 QStringLiteral("4 gün")); // whatever the status
        QCOMPARE(cipOf(QStringLiteral("Kırtasiye tedariki")), QStringLiteral("Süresi doldu"));
        QCOMPARE(cipOf(QStringLiteral("Eski depo kirası")), QString());
        const Kart eksik = page.model()->kart(satir(page, QStringLiteral("Kırtasiye tedariki")));
        QCOMPARE(eksik.cip, QStringLiteral("Aktif"));
        QCOMPARE(eksik.satirlar.size(), 2); // no amount line
        QCOMPARE(page.model()
                     ->kart(satir(page, QStringLiteral("Yazılım lisansı")))
                     .satirlar.last()
                     .parcalar.front()
                     .metin,
                 QStringLiteral("₺0"));

        service->clear();
        page.filtreSec(QStringLiteral("durum"), QStringLiteral("sona_erdi"));
        // The second choice must carry the first along: the last request has to hold both members,
        // though the chips were set one after the other.
        page.filtreSec(QStringLiteral("tip"), QStringLiteral("kira"));
        QTRY_COMPARE(page.model()->rowCount(), 1);
        const FakeService::Request son = requestsTo(kFinans, QStringLiteral("listele")).last();
        QCOMPARE(son.queryValue(QStringLiteral("durum")), QStringLiteral("sona_erdi"));
        QCOMPARE(son.queryValue(QStringLiteral("tip")), QStringLiteral("kira"));
        page.filtreSec(QStringLiteral("tip"), kTumu);
        // Chosen through the controller, past the page's own chips. The page must then report the
        // same choice, so the selection is shared state and not a copy kept in the chip row.
        page.controller()->sec(QStringLiteral("durum"),
                               QStringLiteral("aktif")); // as "Yakın Bitiş" does
        QTRY_COMPARE(page.model()->rowCount(), 5);
        QCOMPARE(page.secim(QStringLiteral("durum")), QStringLiteral("aktif"));
        QCOMPARE(yolDegeri(page.controller()->harita(QStringLiteral("istatistik"))(),
                           QStringLiteral("genel.yakin_bitis")),
                 QStringLiteral("3"));
    }

    // The add dialog: the end follows a start moved past it, an end before
    // the start is refused, "1500,50" is 1500.5 and an empty amount null.
    void addContract_data()
    {
        // The expected amount is written as it stands in the body, without quotes, so an empty
        // amount is a JSON null and not the text "null" or 0.
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("gonderilen");
        QTest::newRow("comma") << "1500,50"
                               << "1500.5";
        QTest::newRow("empty") << ""
                               << "null";
    }
    void addContract()
    {
        QFETCH(QString, tutar);
        QFETCH(QString, gonderilen);
        KurumSozlesmeView page;
        QVERIFY(ac(page));
        service->clear();
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("baslangic_tarihi")),
                 QStringLiteral("2026-03-02"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("bitis_tarihi")),
                 QStringLiteral("2027-03-02"));
        // The end stood at 2027-03-02, before the new start, so it is drawn along to the start's
        // own day. This happens within setDeger(): the next line compares without waiting.
        dialog->setDeger(QStringLiteral("baslangic_tarihi"), QStringLiteral("2027-06-01"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("bitis_tarihi")),
                 QStringLiteral("2027-06-01"));
        // One day apart is the smallest step that must be refused. An end on the same day is what
        // the dialog itself has just set.
        const Girdi ters{{QStringLiteral("baslangic_tarihi"), QStringLiteral("2027-06-01")},
                         {QStringLiteral("bitis_tarihi"), QStringLiteral("2027-05-31")}};
        QCOMPARE(KurumSozlesmeView::tarihDenetimi(ters),
                 QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz"));
        // The page's check is called directly above and through the form here, which shows that
        // the form really uses it.
        QCOMPARE(dialog->form().denetle(ters),
                 QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz"));
        // The form reader says the page's text too, not the general one.
        Girdi tersGirdi = dialog->girdi();
        // The title is filled in so that the dates are what is left to refuse. Inserting the
        // reversed pair afterwards overwrites the two dates taken from the dialog.
        tersGirdi.insert(QStringLiteral("baslik"), QStringLiteral("Spor salonu kirası"));
        tersGirdi.insert(ters);
        const Okunan okunan = oku(dialog->form(), tersGirdi);
        // A refused input gives no body at all, just the heading and text of the warning, so there
        // is nothing that could be sent.
        QVERIFY(!okunan.govde);
        QCOMPARE(okunan.baslik + u'|' + okunan.uyari, QStringLiteral("Uyarı|Bitiş tarihi başlangıçtan önce olamaz"));
        dialog->setDeger(QStringLiteral("bitis_tarihi"), QStringLiteral("2028-06-01"));
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Spor salonu kirası"));
        dialog->setDeger(QStringLiteral("tip"), QStringLiteral("kira"));
        dialog->setDeger(QStringLiteral("tutar"), tutar);
        dialog->onayla();
        QTRY_VERIFY(!dialog);
        const QList<FakeService::Request> r = requestsTo(kFinans, QStringLiteral("sozlesme_ekle"));
        QCOMPARE(r.size(), 1);
        // An empty party goes as an empty text and an empty amount as null; the service's key
        // order is part of the comparison.
        QCOMPARE(
            govde(r.front()),
            QStringLiteral(
                R"({"kurum_id":%1,"baslik":"Spor salonu kirası","taraf":"","tip":"kira","tutar":%2,)"
                R"("baslangic_tarihi":"2027-06-01","bitis_tarihi":"2028-06-01"})")
                .arg(kurum())
                .arg(gonderilen));
        QTRY_COMPARE(page.model()->rowCount(), 10);
    }

    // The scholarships: the summary of the reply, the status chip sent, a
    // type outside the table as it comes and none as "-".
    void scholarshipsSummary()
    {
        KurumBursView page;
        QVERIFY(ac(page));
        QCOMPARE(page.model()->rowCount(), 6);
        const Json &yanit = page.controller()->harita(QStringLiteral("yanit"))();
        QCOMPARE(yolDegeri(yanit, QStringLiteral("ozet.bekliyor.sayi")), QStringLiteral("2"));
        QCOMPARE(yolDegeri(yanit, QStringLiteral("ozet.onaylandi.sayi")), QStringLiteral("2"));
        QCOMPARE(TurkishFormat::plainLira(
                     json::toDouble(yolUyesi(yanit, QStringLiteral("ozet.onaylandi.tutar")))),
                 QStringLiteral("6500 ₺"));
        const Kart ayse = page.model()->kart(satir(page, QStringLiteral("Ayşe Yılmaz")));
        QCOMPARE(ayse.cip, QStringLiteral("Bekliyor"));
        // A type the page has no label for is shown as the service wrote it. A row further down
        // has none and shows "-", and a known one gets its Turkish label.
        QCOMPARE(ayse.satirlar.front().parcalar.front().metin, QStringLiteral("10-A • vakif"));
        QCOMPARE(dugmeler(ayse), (QStringList{"Reddet", "Onayla"}));
        QCOMPARE(page.model()
                     ->kart(satir(page, QStringLiteral("Deniz Aksoy")))
                     .satirlar.front()
                     .parcalar.front()
                     .metin,
                 QStringLiteral("11-B • -"));
        QCOMPARE(page.model()
                     ->kart(satir(page, QStringLiteral("Elif Demir")))
                     .satirlar.front()
                     .parcalar.front()
                     .metin,
                 QStringLiteral("9-A • Spor Bursu"));
        QVERIFY(
            page.model()->kart(satir(page, QStringLiteral("Elif Demir"))).altDugmeler.isEmpty());
        service->clear();
        page.filtreSec(QStringLiteral("durum"), QStringLiteral("onaylandi"));
        QTRY_COMPARE(page.model()->rowCount(), 2);
        QCOMPARE(requestsTo(kIletisim, QStringLiteral("listele"))
                     .last()
                     .queryValue(QStringLiteral("durum")),
                 QStringLiteral("onaylandi"));
        // An `ozet` that is not an object counts as empty.
        service->respond(kIletisim, [](const FakeService::Request &) {
            // The summary is a text here where an object is expected. Looking up a path in it must
            // give "0" and leave the error empty, so an odd summary does not turn a good reply
            // into a failure.
            return FakeService::json(
                Json{{"success", true}, {"data", Json::array()}, {"ozet", "yok"}});
        });
        page.filtreSec(QStringLiteral("durum"), kTumu);
        QTRY_COMPARE(yolDegeri(page.controller()->harita(QStringLiteral("yanit"))(),
                               QStringLiteral("ozet.bekliyor.sayi")),
                     QStringLiteral("0"));
        QCOMPARE(page.model()->rowCount(), 0);
        QVERIFY(page.controller()->hata().isEmpty());
    }

    // Approving with "3.500" sends 3500 in the service's order; a refusal
    // keeps the dialog with "Hata"; "Reddet" asks naming the student.
    void decideApplications()
    {
        KurumBursView page;
        QVERIFY(ac(page));
        service->clear();
        notifier->clear();
        page.satirEylemiIste(satir(page, QStringLiteral("Zeynep Arslan")),
                             QStringLiteral("onayla"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // The amount is filled in as plain digits without grouping. The second approval below
        // confirms this dialog's prefilled amount unchanged.
        QCOMPARE(dialog->girdi().value(QStringLiteral("onaylanan_tutar")), QStringLiteral("4000"));
        // The refusal leaves the same dialog open, and the next lines correct the amount in it
        // without opening a new one.
        dialog->setDeger(QStringLiteral("onaylanan_tutar"), QStringLiteral("0"));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Uyarı|Onaylanan tutar 0'dan büyük olmalı."));
        dialog->setDeger(QStringLiteral("onaylanan_tutar"), QStringLiteral("3.500"));
        dialog->onayla();
        QTRY_VERIFY(!dialog);
        const QList<FakeService::Request> r = requestsTo(kIletisim, QStringLiteral("degerlendir"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(
            govde(r.front()),
            QStringLiteral(R"({"kurum_id":%1,"id":1,"durum":"onaylandi","onaylanan_tutar":3500.0})")
                .arg(kurum()));
        QTRY_COMPARE(page.model()->kart(satir(page, QStringLiteral("Zeynep Arslan"))).cip,
                     QStringLiteral("Onaylandı"));

        // The service refuses a second decision: "Hata", the dialog stays.
        page.satirEylemiIste(satir(page, QStringLiteral("Zeynep Arslan")),
                             QStringLiteral("onayla"));
        dialog = bekle<OfisFormDialog>(&page);
        // Nothing is changed, so the amount passes the page's own check and the refusal comes from
        // the service. This request counts as the second "degerlendir" in the totals below.
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(),
                     QStringLiteral("Hata|Başvuru bulunamadı ya da zaten değerlendirildi"));
        settle();
        QVERIFY(dialog && dialog->isVisible());
        // Closed by hand, since a refused dialog stays open and would otherwise stand over the
        // question that follows.
        dialog->close();

        notifier->setNextAnswer(false);
        page.satirEylemiIste(satir(page, QStringLiteral("Mert Kaya")), QStringLiteral("reddet"));
        // One question in all since the record was cleared: approving goes through its dialog and
        // asks nothing, while rejecting asks.
        QTRY_COMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().front().title, QStringLiteral("Başvuru reddedilsin mi?"));
        QVERIFY(notifier->asked().front().message.contains(QStringLiteral("Mert Kaya")));
        settle();
        // Still the two approvals, the accepted and the refused one. Answering "no" adds nothing;
        // the "yes" below makes it three.
        QCOMPARE(requestsTo(kIletisim, QStringLiteral("degerlendir")).size(), 2);
        notifier->setNextAnswer(true);
        page.satirEylemiIste(satir(page, QStringLiteral("Mert Kaya")), QStringLiteral("reddet"));
        QTRY_COMPARE(requestsTo(kIletisim, QStringLiteral("degerlendir")).size(), 3);
        // A rejection sends a plain 0, while an approval sends a read amount such as 3500.0. The
        // text comparison tells the two forms apart.
        QCOMPARE(
            govde(requestsTo(kIletisim, QStringLiteral("degerlendir")).last()),
            QStringLiteral(R"({"kurum_id":%1,"id":2,"durum":"reddedildi","onaylanan_tutar":0})")
                .arg(kurum()));
        QTRY_COMPARE(page.model()->kart(satir(page, QStringLiteral("Mert Kaya"))).cip,
                     QStringLiteral("Reddedildi"));
    }

    // Adding: an empty name says so; texts as typed, an empty amount 0,
    // siblings digits only.
    void addApplication()
    {
        KurumBursView page;
        QVERIFY(ac(page));
        service->clear();
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Uyarı|Öğrenci adı zorunludur"));
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Efe Tunç"));
        // A count of siblings is no amount of money, so "2.5" is refused here, while "20.000" in
        // the income field is read as 20000.
        dialog->setDeger(QStringLiteral("kardes_sayisi"), QStringLiteral("2.5"));
        dialog->onayla();
        settle();
        QVERIFY(requestsTo(kIletisim, QStringLiteral("ekle")).isEmpty());
        QVERIFY(dialog && dialog->isVisible());
        dialog->setDeger(QStringLiteral("kardes_sayisi"), QStringLiteral("2"));
        dialog->setDeger(QStringLiteral("aile_geliri"), QStringLiteral("20.000"));
        dialog->setDeger(QStringLiteral("burs_turu"), QStringLiteral("ihtiyac"));
        dialog->onayla();
        QTRY_VERIFY(!dialog);
        const QList<FakeService::Request> r = requestsTo(kIletisim, QStringLiteral("ekle"));
        QCOMPARE(r.size(), 1);
        // The empty requested amount goes as 0, unlike the contract's empty amount, which goes as
        // null. The fields left blank are sent as empty texts and not left out.
        QCOMPARE(
            govde(r.front()),
            QStringLiteral(
                R"({"kurum_id":%1,"ogrenci_adi":"Efe Tunç","sinif":"","burs_turu":"ihtiyac",)"
                R"("talep_tutar":0,"aile_geliri":20000.0,"kardes_sayisi":2,"veli_meslek":"","aciklama":""})")
                .arg(kurum()));
        QTRY_COMPARE(page.model()->rowCount(), 7);
        QCOMPARE(page.model()->kart(satir(page, QStringLiteral("Efe Tunç"))).cip,
                 QStringLiteral("Bekliyor"));
    }

    // The spending sheets: adding in the sheet, approving from the detail,
    // the budget "5.000" as 5000 and 0 removing it, the live year sheet.
    void spendingSheets()
    {
        KurumHarcamaView page;
        QVERIFY(ac(page));
        service->clear();
        page.formAc(QStringLiteral("ekle"));
        // These are sheets and not dialogs: the fields sit in the sheet's panel, which takes the
        // values and the confirmation.
        QPointer<OfisFormTabakasi> ekle = bekle<OfisFormTabakasi>(&page);
        QVERIFY(ekle);
        QCOMPARE(ekle->panel()->girdi().value(QStringLiteral("kategori")), QStringLiteral("diger"));
        QCOMPARE(ekle->panel()->girdi().value(QStringLiteral("odeme_yontemi")),
                 QStringLiteral("nakit"));
        ekle->panel()->setDeger(QStringLiteral("aciklama"),
                                QStringLiteral(" Projeksiyon lambası "));
        // 0 is refused for an expense, though the budget sheet further down accepts it with a
        // meaning of its own.
        ekle->panel()->setDeger(QStringLiteral("tutar"), QStringLiteral("0"));
        ekle->panel()->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Eksik / hatalı bilgi|Geçerli tutar girin"));
        QVERIFY(requestsTo(kHarcama, QStringLiteral("ekle")).isEmpty());
        ekle->panel()->setDeger(QStringLiteral("tutar"), QStringLiteral("12,5"));
        ekle->panel()->setDeger(QStringLiteral("kategori"), QStringLiteral("teknoloji"));
        ekle->panel()->onayla();
        QTRY_VERIFY(!ekle);
        QList<FakeService::Request> r = requestsTo(kHarcama, QStringLiteral("ekle"));
        QCOMPARE(r.size(), 1);
        // On this page the institution comes last in the body, after the form's members; on the
        // others it mostly leads. The blanks around the description are trimmed, and "12,5" is
        // 12.5.
        QCOMPARE(govde(r.front()),
                 QStringLiteral(R"({"aciklama":"Projeksiyon lambası","tutar":12.5,)"
                                R"("kategori":"teknoloji","odeme_yontemi":"nakit","fatura_no":"",)"
                                R"("tarih":"2026-03-02","kurum_id":%1})")
                     .arg(kurum()));
        QTRY_VERIFY(satir(page, QStringLiteral("Projeksiyon lambası")) >= 0);

        // The detail of a pending row approves it.
        const Json yeni = page.model()->row(satir(page, QStringLiteral("Projeksiyon lambası")));
        // The detail is built straight from the controller and a row, without opening a sheet.
        // While the row is pending it has two actions, the second of them the approval.
        const Detay d = KurumHarcamaView::detay(*KurumHarcamaController::bul(), yeni);
        QCOMPARE(d.baslik, QStringLiteral("Harcama Detayı"));
        QCOMPARE(d.eylemler.size(), 2);
        QCOMPARE(d.eylemler[1].etiket, QStringLiteral("Onayla"));
        page.satirEylemiIste(satir(page, QStringLiteral("Projeksiyon lambası")),
                             QStringLiteral("onayla"));
        QTRY_COMPARE(requestsTo(kHarcama, QStringLiteral("onayla")).size(), 1);
        // The id comes from the copy of the row taken before the approval, so it does not matter
        // that the list has reloaded meanwhile.
        QCOMPARE(govde(requestsTo(kHarcama, QStringLiteral("onayla")).front()),
                 QStringLiteral(R"({"id":%1,"durum":"onaylandi","kurum_id":%2})")
                     .arg(satirId(yeni))
                     .arg(kurum()));
        QTRY_COMPARE(page.model()->kart(satir(page, QStringLiteral("Projeksiyon lambası"))).isaret,
                     QStringLiteral("Onaylandı"));
        // The row is read again, because the earlier copy still says pending. Once decided, the
        // approval is gone: the actions begin with deleting and end with closing.
        const Detay karar = KurumHarcamaView::detay(
            *KurumHarcamaController::bul(),
            page.model()->row(satir(page, QStringLiteral("Projeksiyon lambası"))));
        QCOMPARE(karar.eylemler.front().etiket, QStringLiteral("Sil"));
        QCOMPARE(karar.eylemler.back().etiket, QStringLiteral("Kapat"));

        // The budget: "5.000" is 5000, then 0 removes it.
        for (const auto &[yazilan, gonderilen] :
             {std::pair{"5.000", "5000.0"}, std::pair{"0", "0.0"}}) {
            page.formAc(QStringLiteral("butce"));
            QPointer<OfisFormTabakasi> butce = bekle<OfisFormTabakasi>(&page);
            QVERIFY(butce);
            QCOMPARE(butce->panel()->form().baslik, QStringLiteral("3/2026 Bütçe"));
            butce->panel()->setDeger(QStringLiteral("limit_tutar"), QString::fromLatin1(yazilan));
            butce->panel()->onayla();
            QTRY_VERIFY(!butce);
            // The last request is taken, since both rounds stay in the record. Comparing the
            // dumped text shows that a real number is sent: 5000.0, and 0.0 for removing the
            // limit.
            QCOMPARE(requestsTo(kHarcama, QStringLiteral("butce_ayarla"))
                         .last()
                         .json["limit_tutar"]
                         .dump(),
                     std::string(gonderilen));
            settle();
        }
        page.formAc(QStringLiteral("butce"));
        QPointer<OfisFormTabakasi> butce = bekle<OfisFormTabakasi>(&page);
        // Empty is not 0: 0 means no limit and is sent, while an empty field is refused and the
        // sheet stays, so it is closed by hand below.
        butce->panel()->setDeger(QStringLiteral("limit_tutar"), QString());
        butce->panel()->onayla();
        QTRY_COMPARE(
            lastSnackbar(),
            QStringLiteral("Geçersiz değer|Lütfen 0 veya pozitif bir tutar girin (0 = limitsiz)."));
        butce->close();

        // The year's sheet follows the statistics.
        eylem(page, QStringLiteral("Raporlar"))->click();
        QPointer<OfisParcalari::DetaySayfasi> rapor = bekle<OfisParcalari::DetaySayfasi>(&page);
        QVERIFY(rapor);
        // The sheet opens before its figures are there; more than two labels show that the
        // contents have been filled in.
        QTRY_VERIFY(rapor->findChildren<QLabel *>().size() > 2);
        bool toplamVar = false;
        for (QLabel *l : rapor->findChildren<QLabel *>())
            toplamVar
                = toplamVar || l->text().startsWith(QStringLiteral("Toplam Yıllık Harcama: "));
        QVERIFY(toplamVar);
        // The statistics are replaced in the controller while the sheet is open. It has to follow
        // without being opened again and say that there is no data.
        KurumHarcamaController::bul()->istatistik = Json::object();
        // The lambda looks the labels up afresh on each try. Pointers kept from before could be
        // dangling, as the sheet may delete its old labels when it fills itself anew.
        QTRY_VERIFY([&] {
            for (QLabel *l : rapor->findChildren<QLabel *>())
                if (l->text() == u"Veri yok")
                    return true;
            return false;
        }());
        rapor->close();
    }

    // Pages closed while their first reply is held back touch nothing.
    void closedWhileHeldTracking() { closedWhileHeld<KurumOdemeTakipView>(kFinans, 8); }
    // The number matches the rows this page shows once loaded, 8 for the payments and 6 for the
    // scholarships. It has to change with the scenario's rows.
    void closedWhileHeldPayments() { closedWhileHeld<KurumOdemeView>(kOdeme, 8); }
    void closedWhileHeldScholarships() { closedWhileHeld<KurumBursView>(kIletisim, 6); }

    // The service down or answering HTML: the failure state with "Tekrar Dene".
    void serviceDown()
    {
        service->respond(kOdeme, [](const FakeService::Request &) {
            FakeService::Reply r;
            // The reply arrives, but it is HTML and not JSON. That must end in the page's failure
            // state and not in an empty list.
            r.headers = {{"Content-Type", "text/html"}};
            r.body = "<html>bakım</html>";
            return r;
        });
        KurumOdemeView page;
        page.resize(900, 800);
        page.show();
        QTRY_VERIFY(!page.controller()->hata().isEmpty());
        QPushButton *tekrar = nullptr;
        // Keeps a button that has the text and is also visible; one that is built but hidden does
        // not count.
        for (QPushButton *b : page.findChildren<QPushButton *>())
            tekrar = b->text() == u"Tekrar Dene" && b->isVisible() ? b : tekrar;
        QVERIFY(tekrar);
    }

    // The second institution sees only its own rows.
    void secondInstitution()
    {
        // Has to come before the pages are built, so that their first reads already ask for the
        // second institution.
        signInSecond();
        KurumOdemeTakipView takip;
        // This page is never shown: its rows have to reach the controller without it being on
        // screen.
        QTRY_COMPARE(takip.controller()->liste(KurumOdemeTakipController::kOdemeler)().size(), 3);
        KurumSozlesmeView sozlesme;
        QVERIFY(ac(sozlesme));
        QCOMPARE(sozlesme.model()->rowCount(), 2);
        KurumBursView burs;
        QVERIFY(ac(burs));
        QCOMPARE(burs.model()->rowCount(), 2);
        // Payroll is checked through its controller alone, with no page. The pointer is kept for
        // the whole check, so the lists and the total come from one and the same object.
        auto maas = KurumMaasBordroController::bul();
        QTRY_COMPARE(maas->bordrolar().size(), 1);
        QCOMPARE(maas->maasTanimlari().size(), 1);
        QCOMPARE(maas->toplamMaas(), 22400.0);
    }

    // Home index 32, the routes and the sidebar rows.
    void homeAndRoutes()
    {
        {
            const auto home = openHome(32, 1400, 900);
            KurumOdemeTakipView *page = nullptr;
            // The page is searched for again on each try, because it may be built some time after
            // the home opens. The block ends the home before the routes build pages of their own.
            QTRY_VERIFY((page = home->findChild<KurumOdemeTakipView *>()) && page->isVisible());
        }
        const QList<RouteEntry> routes = KurumRoutes::entries();
        for (const QString &ad : {QStringLiteral("/kurum/odeme"),
                                  QStringLiteral("/kurum/sozlesme"),
                                  QStringLiteral("/kurum/burs")}) {
            const auto it = std::find_if(
                routes.begin(), routes.end(), [&](const RouteEntry &e) { return e.name == ad; });
            // Checked before the iterator is used, and the message names the route that is
            // missing.
            QVERIFY2(it != routes.end(), qPrintable(ad));
            // The route hands over a new page, which the pointer deletes at the end of each round.
            std::unique_ptr<QWidget> page(it->page());
            QVERIFY(qobject_cast<OfisSayfaView *>(page.get()));
        }
    }

    // Each page at the three widths.
    void looks_data() { widths(); }
    // Each page lives in a block of its own and is destroyed before the next is built, so no
    // sheet, focus or late reply of one gets into the pictures of another.
    void looks()
    {
        QFETCH(int, width);
        const QString w = QString::number(width);
        {
            KurumOdemeTakipView page;
            QVERIFY(ac(page, width));
            TestSupport::saveScreenshot(&page, QStringLiteral("odeme_takip_") + w, width, 800);
        }
        {
            KurumOdemeView page;
            QVERIFY(ac(page, width));
            TestSupport::saveScreenshot(&page, QStringLiteral("odemeler_") + w, width, 800);
            auto *tabs = page.findChild<QTabBar *>();
            tabs->setCurrentIndex(1);
            // The tab's contents load and lay out after the switch; without the wait the picture
            // could show a half-filled tab.
            settle();
            TestSupport::saveScreenshot(&page, QStringLiteral("odemeler_geciken_") + w, width, 800);
            tabs->setCurrentIndex(2);
            settle();
            TestSupport::saveScreenshot(
                &page, QStringLiteral("odemeler_istatistik_") + w, width, 800);
            for (QWidget *bolum : page.findChildren<QWidget *>(QStringLiteral("cubukBolumu")))
                TestSupport::saveScreenshot(bolum, QStringLiteral("odemeler_trend_") + w);
        }
        {
            KurumSozlesmeView page;
            QVERIFY(ac(page, width));
            TestSupport::saveScreenshot(&page, QStringLiteral("sozlesme_") + w, width, 800);
            QPointer<OfisFormDialog> d = formuAc(page);
            TestSupport::saveScreenshot(
                d.data(), QStringLiteral("sozlesme_ekle_") + w, d->width(), d->height());
            d->close();
        }
        {
            KurumBursView page;
            QVERIFY(ac(page, width));
            // The list is given the focus so that the picture also shows how a focused list looks.
            page.findChild<OfisKartListesi *>(QStringLiteral("kartListesi"))->setFocus();
            settle();
            TestSupport::saveScreenshot(&page, QStringLiteral("burs_") + w, width, 800);
        }
        {
            KurumHarcamaView page;
            QVERIFY(ac(page, width));
            page.resize(width, 800);
            page.formAc(QStringLiteral("ekle"));
            settle();
            TestSupport::saveScreenshot(&page, QStringLiteral("harcama_ekle_") + w, width, 800);
            // The sheets are children of the window and not of the page, so they are looked for
            // there. One left open would cover the detail in the next picture.
            for (auto *t : page.window()->findChildren<OfisFormTabakasi *>())
                t->close();
            // Opens the first row's detail, which needs at least one expense in the scenario.
            page.detayAc(0);
            settle();
            TestSupport::saveScreenshot(&page, QStringLiteral("harcama_detay_") + w, width, 800);
            for (auto *t : page.window()->findChildren<OfisParcalari::DetaySayfasi *>())
                t->close();
            eylem(page, QStringLiteral("Raporlar"))->click();
            settle();
            TestSupport::saveScreenshot(&page, QStringLiteral("harcama_rapor_") + w, width, 800);
        }
    }
};

// The class is declared in a .cpp with Q_OBJECT, so the moc file has to be included after it;
// without that the signal and slot tables would be missing at link time.
NUVELA_REGISTER_TEST(OdemeSayfalariTest);
#include "odeme_sayfalari_test.moc"
