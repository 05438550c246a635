// The academic calendar on the back-office kit, against the scenario
// service: the month grid's cells and marks, the month read by year and
// month, month steps over a year boundary, the entry form's body and dates,
// the second institution's rows, and how it looks.
#include "kurum_sayfa_fixture.h"
#include "support/json_metatype.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/kurum_akademik_takvim_view.h"
#include "core/navigation/route_table.h"
#include "core/shell_navigator/shell_route_resolver.h"
#include "widgets/shell/shell_navigator.h"
#include "modules/kurum/views/kurum_sidebar_rows.h"
#include "widgets/day_stepper.h"
#include "widgets/shell/role_home_shell.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace Ofis;

// Each slot runs on its own signed-in fixture. dayMarks and typesAndCards call the page's static
// functions with hand-made entries, while the others open a page on the stack and read back what
// it shows and what the service received. The expected dates rest on the fixture's clock, which
// stands at 2 March 2026: that day is the "today" of the month grid and of the entry form.
class AkademikTakvimTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kIletisim = QStringLiteral("kurum/kurum/kurum_iletisim.php");
    using Ay = Ofis::AyHucreleri;

    // The endpoint takes "listele" for more than one table name, so the requests are narrowed by
    // "tablo". The list is cumulative over a test: 1 after the page opens, 2 after the first month
    // change, and so on.
    QList<FakeService::Request> takvimOkumalari() const
    {
        QList<FakeService::Request> out;
        for (const auto &r : actions(kIletisim, QStringLiteral("listele"))) {
            if (r.queryValue(QStringLiteral("tablo")) == u"akademik_takvim")
                out << r;
        }
        return out;
    }
    // Titles come in model order, so a comparison against this list also fixes the order of the
    // rows.
    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out << page.model()->kart(i).baslik;
        return out;
    }
    // Tells just that no load is running, not which month is in. Tests that change the month
    // therefore wait for this together with the expected number of reads; on its own it could hold
    // before the new read has started.
    static bool yuklendi(const OfisSayfaView &page) { return !page.controller()->yukleniyor(); }
    // Looked up by object name and null when the page has no such child, so renaming the widget
    // breaks every month change made through it.
    static DayStepper *ayAdimi(const QWidget &page) { return page.findChild<DayStepper *>(QStringLiteral("gunAdimi")); }
    // The smallest entry that can mark a day: it has no end date, because a mark depends on the
    // start alone. The default type gives the teal dot.
    static Json kayit(const char *baslangic, const char *tur = "etkinlik")
    {
        return Json{{"baslik", "K"}, {"tur", tur}, {"baslangic_tarihi", baslangic}};
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, so requests,
    // queued replies and added entries do not carry over from one row to the next.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // A day is marked only by entries that start in the shown month and
    // year, a date alone or with its time, with at most three dots in the
    // types' colours; today only in the current month of the current year.
    void dayMarks_data()
    {
        QTest::addColumn<QList<Json>>("kayitlar");
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<QList<int>>("isaretli"); // days with entries
        QTest::addColumn<QList<QColor>>("noktalar"); // the dots of the first such day
        QTest::addColumn<int>("bugunGunu"); // 0: none marked
        const QColor turuncu(0xFF, 0x98, 0x00);
        const QColor gri(0x9E, 0x9E, 0x9E);
        const QColor teal(0x00, 0x96, 0x88);
        // The dots follow the order of the entries: exam orange, unknown type grey, event teal.
        // The fourth and fifth entries are teal as well and are dropped by the limit of three. The
        // third entry carries a time and still counts for day 5.
        QTest::newRow("five on a day") << QList<Json>{kayit("2024-09-05", "sinav"), kayit("2024-09-05", "yeni_tur"),
                                                      kayit("2024-09-05 10:00:00"), kayit("2024-09-05"), kayit("2024-09-05")}
                                       << QDate(2024, 9, 10) << QList<int>{5} << QList<QColor>{turuncu, gri, teal} << 10;
        // Both entries fall on a 28th, but just the September one belongs to the shown month. Were
        // August counted too, day 28 would get two teal dots instead of one. Today is in October,
        // so no cell is today.
        QTest::newRow("another month's start") << QList<Json>{kayit("2024-08-28"), kayit("2024-09-28")}
                                               << QDate(2024, 10, 1) << QList<int>{28} << QList<QColor>{teal} << 0;
        // Month and day match the shown month and the year does not, for the entry as well as for
        // today. Comparing months without the year would mark day 5 twice over.
        QTest::newRow("another year") << QList<Json>{kayit("2023-09-05")} << QDate(2023, 9, 5) << QList<int>{}
                                      << QList<QColor>{} << 0;
        // An entry without a type still marks its day, in grey. The dotted date is not read as 7
        // September and the entry without a date is passed over, otherwise day 7 would have more
        // than the one grey dot. Today is the same day a year later and stays unmarked.
        QTest::newRow("no type, bad date") << QList<Json>{Json{{"baslangic_tarihi", "2024-09-07"}}, kayit("07.09.2024"),
                                                          Json{{"baslik", "Tarihsiz"}}}
                                           << QDate(2025, 9, 7) << QList<int>{7} << QList<QColor>{gri} << 0;
    }
    void dayMarks()
    {
        QFETCH(QList<Json>, kayitlar);
        QFETCH(QDate, bugun);
        QFETCH(QList<int>, isaretli);
        QFETCH(QList<QColor>, noktalar);
        QFETCH(int, bugunGunu);
        // The shown month is September 2024 for all rows; the rows vary the entries and today
        // around it. Today is passed in, so the result does not depend on the clock.
        const Ay a = Ofis::ayHucreleri(KurumAkademikTakvimView::izgara(), QDate(2024, 9, 1), kayitlar, bugun);
        QList<int> gorulen;
        // No day has the number 0, so it can stand for "no cell is today" in the comparison below.
        int bugunku = 0;
        for (const Ofis::AyGunu &g : a.gunler) {
            if (g.kayit > 0)
                gorulen << g.gun;
            if (g.bugun)
                bugunku = g.gun;
        }
        QCOMPARE(gorulen, isaretli);
        QCOMPARE(bugunku, bugunGunu);
        // Cells are indexed by day minus one, so day 5 is gunler[4]. The guard is needed for the
        // row that marks nothing, since first() may not be called on an empty list.
        if (!isaretli.isEmpty())
            QCOMPARE(a.gunler[isaretli.first() - 1].noktalar, noktalar);
    }

    // The types as the calendar lists them, the colour sent in lower case,
    // an unknown code as itself in grey, and the card's dates.
    void typesAndCards_data()
    {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QString>("renk");
        QTest::addColumn<QString>("tarihler");
        QTest::newRow("holiday") << Json{{"tur", "tatil"}, {"baslangic_tarihi", "2024-09-02"}}
                                 << "Tatil" << "#2196f3" << "2024-09-02";
        // An end equal to the start is written as one date; the next row has a later end and gets
        // both dates with a dash between them.
        QTest::newRow("term start") << Json{{"tur", "donem_baslangici"}, {"baslangic_tarihi", "2024-09-09"},
                                            {"bitis_tarihi", "2024-09-09"}}
                                    << "Dönem Başlangıcı" << "#4caf50" << "2024-09-09";
        QTest::newRow("term end, a span") << Json{{"tur", "donem_sonu"}, {"baslangic_tarihi", "2024-09-09"},
                                                  {"bitis_tarihi", "2024-09-13"}}
                                          << "Dönem Sonu" << "#f44336" << "2024-09-09 - 2024-09-13";
        // Without dates the text is empty but the line itself must still be there, because the
        // test reads the first part of the card's first line in every row.
        QTest::newRow("exams") << Json{{"tur", "sinav"}} << "Sınav Dönemi" << "#ff9800" << "";
        QTest::newRow("registration") << Json{{"tur", "kayit"}} << "Kayıt Dönemi" << "#9c27b0" << "";
        QTest::newRow("event") << Json{{"tur", "etkinlik"}} << "Etkinlik" << "#009688" << "";
        // A missing type and an unknown one share the grey but not the label: the missing one
        // reads "Diğer", the unknown one shows its raw code.
        QTest::newRow("no type") << Json{{"baslik", "X"}} << "Diğer" << "#9e9e9e" << "";
        QTest::newRow("unknown") << Json{{"tur", "senlik"}} << "senlik" << "#9e9e9e" << "";
    }
    void typesAndCards()
    {
        QFETCH(Json, kayit);
        QFETCH(QString, cip);
        QFETCH(QString, renk);
        QFETCH(QString, tarihler);
        // The card is made by the function in the page's description, so no page, service or event
        // loop is involved.
        const Kart k = KurumAkademikTakvimView::sayfa().kart(kayit);
        QCOMPARE(k.cip, cip);
        // QColor::name() gives "#rrggbb" in lower case, which is why the expected colours are
        // written that way. The same text must come from renkKodu() further down, the form in
        // which the colour is sent.
        QCOMPARE(k.serit.name(), renk);
        QCOMPARE(k.cipRenk, k.serit);
        QVERIFY(k.cipDolu);
        QCOMPARE(k.satirlar.front().parcalar.front().metin, tarihler);
        QCOMPARE(KurumAkademikTakvimView::renkKodu(KurumAkademikTakvimView::turu(kayit)), renk);
        // The order of the codes is part of the check. It does not depend on the data row.
        QCOMPARE(KurumAkademikTakvimView::turler().kodlar(),
                 (QStringList{"donem_baslangici", "donem_sonu", "tatil", "sinav", "kayit", "etkinlik", "diger"}));
    }

    // The page reads its month by year and month, marks the days of its
    // entries, and steps back over a year boundary and forward again; each
    // step empties the entries before the new month's reply.
    void monthSteps()
    {
        KurumAkademikTakvimView page;
        QVERIFY(ac(page));
        QCOMPARE(takvimOkumalari().size(), 1);
        const FakeService::Request ilk = takvimOkumalari().first();
        // The keys are compared as a list, so an extra parameter, a missing one or a changed order
        // fails here.
        QCOMPARE(ilk.queryKeys(), (QStringList{"kurum_id", "action", "yil", "ay", "tablo"}));
        // Year and month are sent as plain numbers without a leading zero: "3", not "03".
        QCOMPARE(ilk.queryValue(QStringLiteral("yil")), QStringLiteral("2026"));
        QCOMPARE(ilk.queryValue(QStringLiteral("ay")), QStringLiteral("3"));
        QCOMPARE(basliklar(page), (QStringList{"Veli Toplantısı", "1. Ara Sınavlar", "Bahar Şenliği", "Ara Tatil"}));
        DayStepper *adim = ayAdimi(page);
        QVERIFY(adim);
        QCOMPARE(adim->text(), QStringLiteral("Mart 2026"));
        // The header: the month between its chevrons, no caption.
        QVERIFY(!adim->findChild<QLabel *>(QStringLiteral("dayCaption"))->isVisible());
        // Right edge against left edge: the previous chevron must end before the month's text
        // begins, without overlap.
        QVERIFY(adim->findChild<QWidget *>(QStringLiteral("dayPrevious"))->geometry().right()
                < adim->findChild<QWidget *>(QStringLiteral("dayText"))->geometry().left());
        // The cells are computed again from what the page holds: the month from the controller's
        // context, its loaded entries and the clock. This checks the data behind the grid, not the
        // painted pixels.
        const Ay mart = Ofis::ayHucreleri(KurumAkademikTakvimView::izgara(), page.controller()->baglam().gun,
                                                            page.controller()->liste(QStringLiteral("kayitlar"))(),
                                                            Clock::now().date());
        // Index 1 is 2 March, the fixture's today.
        QVERIFY(mart.gunler[1].bugun);
        // Index 8 is 9 March, which has two entries: an exam in orange and one in grey, in the
        // order they were loaded.
        QCOMPARE(mart.gunler[8].noktalar, (QList<QColor>{QColor(0xFF, 0x98, 0x00), QColor(0x9E, 0x9E, 0x9E)}));

        adim->step(-1);
        // Checked at once, with no event loop run since the step, so the new month's reply cannot
        // have arrived yet. A waiting check here could also pass by some later empty state and
        // would not show that the step itself empties the list.
        QCOMPARE(page.model()->rowCount(), 0);
        // Both halves are needed: the count shows that the February read was sent, and the end of
        // loading shows that its reply has been taken in.
        QTRY_VERIFY(yuklendi(page) && takvimOkumalari().size() == 2);
        QCOMPARE(takvimOkumalari().last().queryValue(QStringLiteral("ay")), QStringLiteral("2"));
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Yarıyıl Kaydı")});
        adim->step(-1);
        QTRY_VERIFY(yuklendi(page) && takvimOkumalari().size() == 3);
        // The third step back goes from January 2026 to December 2025, so month 1 must become 12
        // and the year must drop by one in the same read. The step forward afterwards crosses the
        // boundary the other way.
        adim->step(-1);
        QTRY_VERIFY(yuklendi(page) && takvimOkumalari().size() == 4);
        QCOMPARE(adim->text(), QStringLiteral("Aralık 2025"));
        QCOMPARE(takvimOkumalari().last().queryValue(QStringLiteral("yil")), QStringLiteral("2025"));
        QCOMPARE(takvimOkumalari().last().queryValue(QStringLiteral("ay")), QStringLiteral("12"));
        adim->step(1);
        QTRY_VERIFY(yuklendi(page) && takvimOkumalari().size() == 5);
        QCOMPARE(adim->text(), QStringLiteral("Ocak 2026"));
        QCOMPARE(takvimOkumalari().last().queryValue(QStringLiteral("yil")), QStringLiteral("2026"));
        QCOMPARE(takvimOkumalari().last().queryValue(QStringLiteral("ay")), QStringLiteral("1"));
    }

    // A failed load after a month change draws none of the previous
    // month's entries and offers "Tekrar Dene".
    void failedMonthShowsNoOldEntries()
    {
        KurumAkademikTakvimView page;
        QVERIFY(ac(page));
        FakeService::Reply html;
        // The status is 200, so the transport sees a success. The failure has to come from a body
        // that is not the expected JSON.
        html.status = 200;
        html.headers = {{"Content-Type", "text/html"}};
        html.body = QByteArrayLiteral("<html>502</html>");
        // Queued after the first load has finished, so it answers the April read. Queued before
        // the page opened, it would be used up by March.
        service->enqueue(kIletisim, html);
        ayAdimi(page)->step(1);
        QTRY_VERIFY2(yuklendi(page) && !page.controller()->hata().isEmpty(),
                     qPrintable(QStringLiteral("%1 %2").arg(page.controller()->hata()).arg(takvimOkumalari().size())));
        QCOMPARE(page.model()->rowCount(), 0);
        // The controller's list is checked besides the model, because the day marks are computed
        // from that list: old entries left in it would still put dots on the new month.
        QVERIFY(page.controller()->liste(QStringLiteral("kayitlar"))().isEmpty());
    }

    // The entry's body in key order, with and without an end; the start
    // offered is today, then the first day of the month shown; the entry
    // shows in the list and marks its start day.
    void addBodies_data()
    {
        // %1 in each body is filled with the signed-in institution's id, which stands without
        // quotes because it is sent as a number.
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("bitis");
        QTest::addColumn<QString>("govde");
        // An end left empty is sent as null, not as an empty text. The colour is not typed by the
        // user: it follows from the type, #2196f3 for "tatil" here and #ff9800 for "sinav" in the
        // next row.
        QTest::newRow("holiday, no end")
            << "tatil" << ""
            << R"({"kurum_id":%1,"baslik":"Kış Tatili","tur":"tatil","baslangic_tarihi":"2026-04-01","bitis_tarihi":null,"aciklama":"","renk":"#2196f3","action":"ekle","tablo":"akademik_takvim"})";
        QTest::newRow("exams, an end")
            << "sinav" << "2026-04-03"
            << R"({"kurum_id":%1,"baslik":"Kış Tatili","tur":"sinav","baslangic_tarihi":"2026-04-01","bitis_tarihi":"2026-04-03","aciklama":"","renk":"#ff9800","action":"ekle","tablo":"akademik_takvim"})";
    }
    void addBodies()
    {
        QFETCH(QString, tur);
        QFETCH(QString, bitis);
        QFETCH(QString, govde);
        KurumAkademikTakvimView page;
        QVERIFY(ac(page));
        page.formAc(QStringLiteral("ekle"));
        // A QPointer, because the dialog is destroyed after it closes; the pointer then turns
        // null, which the waits below rely on.
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("baslangic_tarihi")), QStringLiteral("2026-03-02"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("tur")), QStringLiteral("etkinlik"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("bitis_tarihi")), QString());
        dialog->reject();
        // The first dialog must be gone before the form is opened again, so that the one found
        // next is the new one, with its own default start.
        QTRY_VERIFY(!dialog);

        ayAdimi(page)->step(1);
        QTRY_VERIFY(yuklendi(page) && takvimOkumalari().size() == 2);
        page.formAc(QStringLiteral("ekle"));
        dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // April is not the current month, so the form offers its first day instead of today's
        // date.
        QCOMPARE(dialog->girdi().value(QStringLiteral("baslangic_tarihi")), QStringLiteral("2026-04-01"));
        // Confirmed with an empty title: the warning comes up and the dialog stays. That nothing
        // was sent is shown later, where exactly one "ekle" request is expected after two
        // confirmations.
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Başlık zorunludur"));
        QVERIFY(dialog->isVisible());
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Kış Tatili"));
        dialog->setDeger(QStringLiteral("tur"), tur);
        if (!bitis.isEmpty())
            dialog->setDeger(QStringLiteral("bitis_tarihi"), bitis);
        dialog->onayla();
        // The dialog may be hidden first and deleted later, so either state counts as closed.
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = actions(kIletisim, QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        // The texts are compared, not the parsed values, so the key order and the difference
        // between null, number and text all count.
        QCOMPARE(json::dumpString(sent.front().json), govde.arg(page.controller()->kurumId()));
        // April starts without entries, so the new title alone proves that the list was refreshed
        // after the add.
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Kış Tatili")});
        const Ay nisan = Ofis::ayHucreleri(KurumAkademikTakvimView::izgara(), page.controller()->baglam().gun,
                                                             page.controller()->liste(QStringLiteral("kayitlar"))(),
                                                             Clock::now().date());
        // Index 0 is 1 April, the start day in both rows.
        QCOMPARE(nisan.gunler[0].kayit, 1);
    }

    // A start moved past the end takes the end with it; the end never
    // opens before its start.
    void endMovedByItsStart()
    {
        KurumAkademikTakvimView page;
        QVERIFY(ac(page));
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // The end is 5 March when the start moves to 10 March, so the end is pulled up to the
        // 10th. Moving the start back to the 4th leaves the end at the 10th: it is pushed forward
        // when it has to be and is not drawn back.
        dialog->setDeger(QStringLiteral("bitis_tarihi"), QStringLiteral("2026-03-05"));
        dialog->setDeger(QStringLiteral("baslangic_tarihi"), QStringLiteral("2026-03-10"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("bitis_tarihi")), QStringLiteral("2026-03-10"));
        dialog->setDeger(QStringLiteral("baslangic_tarihi"), QStringLiteral("2026-03-04"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("bitis_tarihi")), QStringLiteral("2026-03-10"));
        const Form &f = dialog->form();
        // The range at this index is counted from today, 2 March 2026, and not from the dates set
        // above: 365 days back and 730 days ahead. The leap day in February 2028 makes the upper
        // bound 1 March rather than 2 March.
        QCOMPARE(f.alanlar.at(2).enErken, QDate(2025, 3, 2));
        QCOMPARE(f.alanlar.at(2).enGec, QDate(2028, 3, 1));
        dialog->reject();
    }

    // The start offered stays inside its picker's range (a year back, two
    // years ahead) however far the calendar steps, and is sent as offered.
    void startOfferedInsideItsRange_data()
    {
        QTest::addColumn<QDate>("ay");
        QTest::addColumn<QString>("baslangic");
        // The range is 2025-03-02 to 2028-03-01, both included. The first of the shown month is
        // offered when it lies inside, and the nearer bound otherwise: 1 February 2025 becomes 2
        // March 2025.
        QTest::newRow("13 months back") << QDate(2025, 2, 1) << "2025-03-02";
        // The case one day outside: 1 March 2025 misses the lower bound by a day and moves to the
        // 2nd, although the month itself is partly in range.
        QTest::newRow("12 months back, before today's day") << QDate(2025, 3, 1) << "2025-03-02";
        QTest::newRow("11 months back") << QDate(2025, 4, 1) << "2025-04-01";
        QTest::newRow("24 months ahead, the last day") << QDate(2028, 3, 1) << "2028-03-01";
        // One month past the upper bound, so the start offered lies in an earlier month than the
        // one shown.
        QTest::newRow("25 months ahead") << QDate(2028, 4, 1) << "2028-03-01";
    }
    void startOfferedInsideItsRange()
    {
        QFETCH(QDate, ay);
        QFETCH(QString, baslangic);
        KurumAkademikTakvimView page;
        QVERIFY(ac(page));
        // Goes to the month in one jump, which costs a single read; hence 2 reads in all, however
        // far away the month is.
        page.controller()->gunSec(ay);
        QTRY_VERIFY(yuklendi(page) && takvimOkumalari().size() == 2);
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("baslangic_tarihi")), baslangic);
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Gezi"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = actions(kIletisim, QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        // The value shown in the form and the value in the request are checked separately, as the
        // form could show one date and send another.
        QCOMPARE(json::stringAt(sent.front().json, "baslangic_tarihi"), baslangic);
    }

    // A refused add says "Hata" and keeps its dialog and input.
    void refusedAddKeepsTheDialog()
    {
        KurumAkademikTakvimView page;
        QVERIFY(ac(page));
        // Queued once the page has loaded, so the refusal goes to the add and not to the month's
        // read.
        service->enqueue(kIletisim, FakeService::json(Json{{"success", false}, {"message", "Kayıt reddedildi"}}));
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        dialog->setDeger(QStringLiteral("baslik"), QStringLiteral("Gezi"));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Kayıt reddedildi"));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("baslik")), QStringLiteral("Gezi"));
        // March's four entries are still there: a refused add neither puts a row in nor empties
        // the list.
        QCOMPARE(page.model()->rowCount(), 4);
    }

    // The second institution sees only its own entries.
    void secondInstitution()
    {
        // Signed in before the page is built, so that the page's first read already belongs to the
        // second institution.
        signInSecond();
        KurumAkademikTakvimView page;
        QVERIFY(ac(page));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("Ufuk Bilim Fuarı")});
    }

    // A page closed while its month is held back: nothing is touched, and
    // the next page loads.
    void closedWhileHeldBack()
    {
        closedWhileHeld<KurumAkademikTakvimView>(kIletisim, [](KurumAkademikTakvimView &next) { return ac(next); });
    }

    // The sidebar's row stands in EĞİTİM after "Sertifikalar"; its route
    // opens the page inside the home's shell where the home has one (a
    // narrow home opens it over the window).
    void rowOpensThePageInsideTheHome_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void rowOpensThePageInsideTheHome()
    {
        QFETCH(int, width);
        // The routes must be in the table before the path below is resolved and pushed.
        RouteTable::install(&AppPages::pages);
        const auto home = openHome(0, width);
        const QList<RoleSidebar::Row> rows = KurumSidebarRows::rows(*KurumAuthController::bul());
        // -1 stands for "not found". The check below asks for more than 0 and not just for 0 or
        // more, since rows[at - 1] needs a row in front of it.
        qsizetype at = -1;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].label == u"Akademik Takvim")
                at = i;
        }
        QVERIFY(at > 0);
        QCOMPARE(rows[at - 1].label, QStringLiteral("Sertifikalar"));
        // The row goes to the route; inside the home its shell holds it.
        QVERIFY(ShellRouteResolver::canResolve(QStringLiteral("/kurum/akademik-takvim")));
        home->shell()->shellController()->push(QStringLiteral("/kurum/akademik-takvim"));
        QPointer<KurumAkademikTakvimView> page;
        // The page is created some time after the push, so the search is repeated inside the
        // waiting condition and its result kept in the pointer for the lines that follow.
        QTRY_VERIFY((page = home->findChild<KurumAkademikTakvimView *>()) && page->isVisible());
        QTRY_VERIFY(yuklendi(*page) && page->model()->rowCount() == 4);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("akademik_takvim_evde"), width, 900);
    }

    void pictures_data() { widths(); }
    void pictures()
    {
        QFETCH(int, width);
        KurumAkademikTakvimView page;
        QVERIFY(ac(page, width));
        settle();
        TestSupport::saveScreenshot(&page, QStringLiteral("akademik_takvim"), width, 800);
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // The form has to fit the narrowest width as well, so it may not be wider than the page
        // that opened it.
        QVERIFY(dialog->width() <= width);
        TestSupport::saveScreenshot(dialog.data(), QStringLiteral("akademik_takvim_formu_%1").arg(width));
        dialog->close();
    }
};

NUVELA_REGISTER_TEST(AkademikTakvimTest);
#include "akademik_takvim_test.moc"
