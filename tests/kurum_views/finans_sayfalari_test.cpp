/*
 * Drives the finance pages end to end: a test opens a page, acts on it through its widgets or its
 * controller, then compares labels, cards, bars and list rows with literal texts, and the recorded
 * requests with what should have gone out. The pages and the tests meet in the controllers
 * returned by bul(), so a test can change the period or add an entry there and watch the page
 * follow. Replies arrive through the event loop, hence the QTRY_ macros wherever a value depends
 * on one. Functions ending in _data supply the rows for the test of the same name.
 */
#include "kurum_sayfa_fixture.h"
#include "support/recording_clipboard.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_defter_controller.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_form_tabakasi.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/finans/finans_utils.h"
#include "modules/kurum/views/pages/kurum_defter_view.h"
#include "modules/kurum/views/pages/kurum_finans_rapor_view.h"
#include "modules/kurum/views/pages/kurum_harcama_view.h"
#include "modules/kurum/controllers/kurum_finans_rapor_controller.h"
#include "widgets/empty_state.h"

#include <QMenu>

#include <cmath>
#include "theme/renkler.h"
#include "widgets/bar_list.h"
#include "widgets/day_stepper.h"
#include "widgets/stat_card.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Ofis;

// Has to stand at global scope, outside the Ofis namespace, and ahead of any code that needs the
// type's metatype id; it lets a Girdi travel in a QVariant.
Q_DECLARE_METATYPE(Ofis::Girdi)

// The income and expense pages over the scenario service: the month's
// entries and total, the period and category as a context, the add form's
// checks, deleting after the question, the CSV copy and how they look.
class FinansSayfalariTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kFinans = QStringLiteral("kurum/kurum_finans/kurum_finans.php");

    // Titles in row order, read from the page's model. The model follows the search, so this gives
    // the entries left after narrowing and not all the loaded ones.
    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        OfisKartModel *m = page.model();
        for (int i = 0; i < m->rowCount(); ++i)
            out.append(m->kart(i).baslik);
        return out;
    }
    // The page at 500, 900 and 1400 px under `name`.
    static void resimler(QWidget &page, const QString &name)
    {
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, name, width, 1000);
    }
    // The header's small line. The label is looked up again on each call, so the text is the
    // current one; the page must already have built its header.
    static QString ustAlt(const QWidget &page)
    {
        return page.findChild<QLabel *>(QStringLiteral("ustKartAlt"))->text();
    }
    // The header's large value.
    static QString ustBuyuk(const QWidget &page)
    {
        return page.findChild<QLabel *>(QStringLiteral("ustKartBuyuk"))->text();
    }
    // The header's title, which on the report page tells a gain from a loss.
    static QString ustBaslik(const QWidget &page)
    {
        return page.findChild<QLabel *>(QStringLiteral("ustKartBasligi"))->text();
    }
    // The bars of the section titled `baslik`.
    static BarList *cubuklar(const QWidget &page, const QString &baslik)
    {
        // All the sections share one object name, so the accessible name is what tells them apart.
        // It must match the title exactly; without a match the result is null.
        for (QWidget *w : page.findChildren<QWidget *>(QStringLiteral("cubukBolumu"))) {
            if (w->accessibleName() == baslik)
                return w->findChild<BarList *>();
        }
        return nullptr;
    }
    // Both halves matter: a page that has not begun to load is also "not loading", and only the
    // rows show that a reply came in. A period without entries therefore never counts as loaded
    // here, and tests that expect none need another condition.
    static bool yuklendi(const OfisSayfaView &page) { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; }

private Q_SLOTS:
    // Qt Test runs this before each test function and, for the data-driven ones, before each row;
    // cleanup() follows each of them in the same way.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    void formatTL_data()
    {
        // The column types must match what the test fetches. A plain char literal streamed into a
        // row is stored as a QString read from UTF-8, which is why the "₺" texts need no wrapper.
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("metin");
        QTest::newRow("half up") << 1234.5 << "₺1.235";
        QTest::newRow("millions") << 2500000.0 << "₺2.500.000";
        QTest::newRow("negative") << -1500.0 << "₺-1.500";
        // Pins the rounding direction below zero: -2.5 becomes -3, not -2. Together with 1234.5
        // giving 1.235, halves move away from zero on both sides.
        QTest::newRow("negative half away from zero") << -2.5 << "₺-3";
        QTest::newRow("zero") << 0.0 << "₺0";
        QTest::newRow("below a thousand") << 999.4 << "₺999";
    }
    void formatTL()
    {
        QFETCH(double, tutar);
        QFETCH(QString, metin);
        // Whole lira only, with dots between thousands and the minus sign after the currency sign,
        // as in "₺-1.500".
        QCOMPARE(FinansUtils::formatTL(tutar), metin);
    }

    void monthStepsAcrossTheYear_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QDate>("to");
        // The year has to move with the month: January 2026 less one is December 2025, not month 0
        // of 2026.
        QTest::newRow("back from January") << QDate(2026, 1, 1) << -1 << QDate(2025, 12, 1);
        QTest::newRow("on from December") << QDate(2025, 12, 1) << 1 << QDate(2026, 1, 1);
        QTest::newRow("within the year") << QDate(2026, 3, 1) << -1 << QDate(2026, 2, 1);
    }
    void monthStepsAcrossTheYear()
    {
        QFETCH(QDate, from);
        QFETCH(int, step);
        QFETCH(QDate, to);
        // Calls the static step directly, so the date arithmetic is checked without a widget or a
        // page.
        QCOMPARE(DayStepper::stepped(from, DayStepper::Mode::month, step), to);
    }

    void barFill_data()
    {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<double>("referans");
        QTest::addColumn<double>("dolu");
        QTest::newRow("half") << 50.0 << 100.0 << 0.5;
        // The share is capped at both ends: 150 of 100 would be 1.5 and is held at 1.0, and -5 of
        // 100 is held at 0. A reference of 0 gives 0 and not the result of a division by zero.
        QTest::newRow("over the reference") << 150.0 << 100.0 << 1.0;
        QTest::newRow("no reference") << 50.0 << 0.0 << 0.0;
        QTest::newRow("negative") << -5.0 << 100.0 << 0.0;
    }
    void barFill()
    {
        QFETCH(double, tutar);
        QFETCH(double, referans);
        QFETCH(double, dolu);
        QCOMPARE(cubukPayi(tutar, referans), dolu);
    }

    void colourCycle()
    {
        // The expected colours are written out as literals, so changing a shade or the order of
        // the cycle shows up here. The QRgb constructor of QColor ignores the alpha byte, so the
        // leading FF plays no part in the comparison.
        QCOMPARE(Renkler::finansDongusu(4, 0), QColor(0xFFC56C5B));
        QCOMPARE(Renkler::finansDongusu(4, 1), QColor(0xFF8B7AB8));
        QCOMPARE(Renkler::finansDongusu(4, 2), QColor(0xFF58544B));
        QCOMPARE(Renkler::finansDongusu(4, 3), QColor(0xFF99C45B));
        QCOMPARE(Renkler::finansDongusu(0, 8), QColor(0xFFB0AB9C));
    }

    // The add form: the description first, Turkish amounts, the refusal titles.
    void addFormChecks_data()
    {
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<double>("sent");
        QTest::addColumn<QString>("refusal");
        // Title and message joined by "|", the same shape the test builds from the form's answer.
        // An empty refusal in a row means the input must be accepted.
        const QString gecersiz = QStringLiteral("Geçersiz tutar|Tutar 0'dan büyük olmalı.");
        QTest::newRow("decimal comma") << "Aidat" << "12,5" << 12.5 << "";
        // The dot is read in two ways: in "1.250" it separates thousands and gives 1250, while in
        // "1500.5" it is the decimal point and gives 1500.5.
        QTest::newRow("thousands dot") << "Aidat" << "1.250" << 1250.0 << "";
        QTest::newRow("both") << "Aidat" << "1.250,00" << 1250.0 << "";
        QTest::newRow("point decimal") << "Aidat" << "1500.5" << 1500.5 << "";
        QTest::newRow("unreadable") << "Aidat" << "abc" << 0.0 << gecersiz;
        QTest::newRow("zero") << "Aidat" << "0" << 0.0 << gecersiz;
        QTest::newRow("negative") << "Aidat" << "-5" << 0.0 << gecersiz;
        QTest::newRow("empty amount") << "Aidat" << "" << 0.0 << gecersiz;
        // Both fields are bad here, and the refusal names only the description, which fixes the
        // order of the checks. Three spaces count as no description.
        QTest::newRow("blank description first") << "   " << "abc" << 0.0 << "Eksik bilgi|Lütfen açıklama girin.";
    }
    void addFormChecks()
    {
        QFETCH(QString, aciklama);
        QFETCH(QString, tutar);
        QFETCH(double, sent);
        QFETCH(QString, refusal);
        {
            KurumFinansRaporView rapor;
            rapor.resize(900, 1000);
            QVERIFY(openPage(rapor, [] { return KurumFinansRaporController::bul()->gelir() > 0; }));
            settle(20);
            resimler(rapor, QStringLiteral("finans_rapor"));
        }
        // The form comes from the controller and the income page's settings alone, so reading and
        // refusing are tested without a page or a request.
        const Form f = KurumDefterView::ekleFormu(*KurumGelirController::bul(), KurumGelirView::ayar());
        // Only the description and the amount are overwritten below. The category and date
        // expected in the body are therefore the form's own starting values.
        Girdi g = ilkGirdi(f);
        g[QStringLiteral("baslik")] = aciklama;
        g[QStringLiteral("tutar")] = tutar;
        const Okunan o = oku(f, g);
        // An accepted form yields a body. The warning is passed to QVERIFY2 so that a wrongly
        // refused row says why it was refused.
        if (refusal.isEmpty()) {
            QVERIFY2(o.govde, qPrintable(o.uyari));
            QCOMPARE(json::doubleAt(*o.govde, "tutar"), sent);
            QCOMPARE(json::stringAt(*o.govde, "kategori"), QStringLiteral("ogrenci_aidati"));
            QCOMPARE(json::stringAt(*o.govde, "tarih"), QStringLiteral("2026-03-02"));
        } else {
            // A refusal must leave the body unset, so there is nothing a caller could send by
            // mistake.
            QVERIFY(!o.govde);
            QCOMPARE(o.baslik + u'|' + o.uyari, refusal);
        }
    }

    // The month's own entries and total, of this institution only; the
    // search narrows the tiles alone; the category chip and the month reload.
    void incomeShowsTheMonth()
    {
        KurumGelirView page;
        page.resize(900, 900);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        QCOMPARE(basliklar(page).size(), 5);
        // "Ufuk" marks the second institution's entries; secondInstitution() checks the same names
        // from the other side.
        QVERIFY(!basliklar(page).join(u' ').contains(QStringLiteral("Ufuk")));
        QCOMPARE(ustAlt(page), QStringLiteral("Toplam: ₺29.651"));
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Bu Dönem"))->value(), QStringLiteral("₺29.651"));
        BarList *dagilim = cubuklar(page, QStringLiteral("Kategori Dağılımı"));
        QVERIFY(dagilim && dagilim->isVisible());
        QCOMPARE(dagilim->bars().first().label, QStringLiteral("Öğrenci Aidatı"));
        QCOMPARE(dagilim->bars().first().valueText, QStringLiteral("₺12.500"));
        // A bar's length is measured against the largest category, not against the month's total:
        // ₺12.500 of ₺12.500 is 1.0, where a share of ₺29.651 would be about 0.42.
        QCOMPARE(dagilim->bars().first().value, 1.0);
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Kayıt Sayısı"))->value(), QStringLiteral("5"));
        // Sign, colour and arrow belong together: income has a plus, green and a downward arrow.
        // csvCopy() checks the opposite set for expenses.
        const Kart k = page.model()->kart(0);
        QVERIFY(k.deger.startsWith(QStringLiteral("+₺")));
        QCOMPARE(k.degerRenk, Renkler::finansYesil);
        QCOMPARE(k.rozet, IconGlyph(MaterialIcon::arrowDownward));

        page.arama()->setText(QStringLiteral("Kayıt"));
        // QLineEdit emits textEdited only for edits made by the user, not for setText() or
        // clear(), so the signal is sent by hand here and again after clearing.
        Q_EMIT page.arama()->textEdited(page.arama()->text());
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Yeni kayıt ücreti")});
        // Still 5 with one tile on show: the summary counts the loaded entries, not the narrowed
        // ones.
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Kayıt Sayısı"))->value(), QStringLiteral("5"));
        page.arama()->clear();
        Q_EMIT page.arama()->textEdited(QString());
        QTRY_COMPARE(basliklar(page).size(), 5);

        // Drops the requests recorded so far, so that the ones inspected next stem from the filter
        // change.
        service->clear();
        page.filtreSec(KurumDefterController::kKategori, QStringLiteral("kayit"));
        QTRY_VERIFY(yuklendi(page));
        QCOMPARE(requestsTo(kFinans).last().queryValue(QStringLiteral("kategori")), QStringLiteral("kayit"));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("Yeni kayıt ücreti")});
        // Picking kTumu lifts the category filter again. The month step below needs this,
        // otherwise its reply would hold only one category.
        page.filtreSec(KurumDefterController::kKategori, kTumu);
        QTRY_COMPARE(basliklar(page).size(), 5);

        auto *ay = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        service->clear();
        ay->step(-1);
        // Exactly one request per step: a second one would mean the month change triggers loading
        // twice.
        QTRY_COMPARE(requestsTo(kFinans).size(), 1);
        QCOMPARE(requestsTo(kFinans).last().queryValue(QStringLiteral("ay")), QStringLiteral("2"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(ay->text(), QStringLiteral("Şubat 2026"));
        // Last month's own entries, none of this month's.
        QTRY_COMPARE(basliklar(page).size(), 2);
        QStringList gecenAy = basliklar(page);
        // Sorted so that the order of the tiles does not matter here. QString sorts by code unit,
        // which puts "Y" before "Ö" in the expected list.
        gecenAy.sort();
        QCOMPARE(gecenAy, (QStringList{QStringLiteral("Yemekhane kartı"), QStringLiteral("Önceki ay aidatı")}));
    }

    // An entry added with "12,5" shows as "+₺13" and the total grows; a
    // refused add keeps the form.
    void addingAnEntry()
    {
        KurumGelirView page;
        page.resize(900, 900);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        auto c = KurumGelirController::bul();
        // Adds through the controller rather than the form. The page is only watching, so the new
        // row and total below show that it follows the controller. The body has no date, yet the
        // request must carry one.
        QVERIFY(f_run(c->ekle(Json{{"baslik", "Kermes"}, {"tutar", 12.5}, {"kategori", "etkinlik"}})));
        QTRY_COMPARE(basliklar(page).size(), 6);
        // The total is summed first and rounded last. Adding 12.5 to a rounded 29.651 would give
        // 29663.5 and show ₺29.664; ₺29.663 comes out because the unrounded sum lies a little
        // below 29651.
        QTRY_COMPARE(ustAlt(page), QStringLiteral("Toplam: ₺29.663"));
        const QList<FakeService::Request> adds = requestsTo(kFinans, QStringLiteral("gelir_ekle"));
        QCOMPARE(adds.size(), 1);
        QCOMPARE(json::stringAt(adds.first().json, "tarih"), QStringLiteral("2026-03-02"));
        bool found = false;
        // Looks through all the rows, so the test does not depend on where the new entry is sorted
        // in. 12.5 shows as 13 because halves round up.
        for (int i = 0; i < page.model()->rowCount(); ++i)
            found = found || (page.model()->kart(i).baslik == u"Kermes" && page.model()->kart(i).deger == u"+₺13");
        QVERIFY(found);
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı ✓|Gelir başarıyla eklendi"));
    }

    // The floating button opens the add form in a sheet: a refused add says
    // "Hata" and keeps the sheet with its input; a success closes it.
    void addSheetKeepsItsInputOnRefusal()
    {
        KurumGiderView page;
        page.resize(900, 900);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        auto *fab = page.findChild<QPushButton *>(QStringLiteral("yuzenButon"));
        QCOMPARE(fab->text(), QStringLiteral("Gider Ekle"));
        fab->click();
        // A QPointer because closing may delete the sheet: it then turns null by itself, where a
        // raw pointer would dangle in the checks below.
        QPointer<OfisFormTabakasi> tabaka = bekle<OfisFormTabakasi>(&page);
        QVERIFY(tabaka);
        // At this width the form must come as a sheet and not as the dialog.
        QCOMPARE(page.window()->findChild<OfisFormDialog *>(), nullptr);
        QCOMPARE(tabaka->findChild<QLabel *>(QStringLiteral("formBasligi"))->text(), QStringLiteral("Gider Ekle"));
        tabaka->panel()->setDeger(QStringLiteral("baslik"), QStringLiteral("Toner"));
        tabaka->panel()->setDeger(QStringLiteral("tutar"), QStringLiteral("1.250,00"));
        // One refusal is queued for the first attempt; the second attempt gets the service's
        // normal answer.
        service->enqueue(kFinans, FakeService::json(Json{{"success", false}, {"message", "Kayıt reddedildi"}}));
        tabaka->panel()->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Kayıt reddedildi"));
        QVERIFY(tabaka && tabaka->isVisible());
        QCOMPARE(tabaka->panel()->girdi().value(QStringLiteral("baslik")), QStringLiteral("Toner"));
        QCOMPARE(tabaka->panel()->girdi().value(QStringLiteral("tutar")), QStringLiteral("1.250,00"));
        // Confirmed again without typing anything, so the success below also shows that the kept
        // input is complete and still readable.
        tabaka->panel()->onayla();
        // Closed can mean deleted or merely hidden, and both are accepted.
        QTRY_VERIFY(!tabaka || !tabaka->isVisible());
        const QList<FakeService::Request> adds = requestsTo(kFinans, QStringLiteral("gider_ekle"));
        // The refused attempt was sent as well, so two requests are on record; last() is the
        // accepted one, with "1.250,00" read as 1250.
        QCOMPARE(adds.size(), 2);
        QCOMPARE(json::doubleAt(adds.last().json, "tutar"), 1250.0);
        QCOMPARE(json::stringAt(adds.last().json, "kategori"), QStringLiteral("kira"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✓|Gider başarıyla eklendi"));
    }

    // The Delete key asks "Gelir silinsin mi?"; "Vazgeç" sends nothing, "Sil" deletes.
    void deletingAsksFirst()
    {
        KurumGelirView page;
        page.resize(900, 900);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        auto *list = page.findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
        // Taken before anything is deleted, since row 0 holds another entry afterwards.
        const qint64 id = page.model()->kart(0).id;
        // The answer has to be set before the key press, because the question is answered as soon
        // as it is asked.
        notifier->setNextAnswer(false);
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Delete);
        // Gives a request sent in error the time to be recorded; without this pause the empty
        // check below could pass too early.
        settle();
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, QStringLiteral("Gelir silinsin mi?"));
        QCOMPARE(notifier->asked().first().message, QStringLiteral("Bu kayıt kalıcı olarak silinecek."));
        QVERIFY(requestsTo(kFinans, QStringLiteral("sil")).isEmpty());
        notifier->setNextAnswer(true);
        QTest::keyClick(list, Qt::Key_Delete);
        QTRY_COMPARE(requestsTo(kFinans, QStringLiteral("sil")).size(), 1);
        // Income and expenses go to the same endpoint, so the table name in the body matters as
        // much as the id: it decides which kind of entry is deleted.
        const Json body = requestsTo(kFinans, QStringLiteral("sil")).first().json;
        QCOMPARE(json::stringAt(body, "tablo"), QStringLiteral("gelir"));
        QCOMPARE(json::intAt(body, "id"), id);
        QTRY_COMPARE(basliklar(page).size(), 4);
    }

    // "CSV Kopyala" puts every loaded entry on the clipboard, the search aside.
    void csvCopy()
    {
        // Stands ready before the page exists, so that the copy lands in it.
        RecordingClipboard clipboard;
        KurumGiderView page;
        page.resize(900, 900);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        // Real key presses, which emit textEdited themselves. The search text stays in place while
        // copying, to show that it does not reach the CSV.
        QTest::keyClicks(page.arama(), QStringLiteral("kira"));
        QToolButton *copy = nullptr;
        for (QToolButton *b : page.findChildren<QToolButton *>()) {
            if (b->toolTip() == u"CSV Kopyala")
                copy = b;
        }
        QVERIFY(copy);
        copy->click();
        const QStringList lines = clipboard.text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), QStringLiteral("Tarih;Baslik;Kategori;Tutar;OdemeYontemi;FaturaNo;Aciklama"));
        // The header and four entries. Empty parts are skipped in the split, so a newline at the
        // end adds no line.
        QCOMPARE(lines.size(), 5);
        // Amounts are written as plain numbers, 30000 and not ₺30.000, while the category appears
        // by its label. The leading ";" ends the date field and the last one opens the
        // description.
        QVERIFY(lines.join(u'\n').contains(QStringLiteral(";Bina kirası;Kira;30000;havale;KR-2041;")));
        QCOMPARE(lastSnackbar(), QStringLiteral("Kopyalandı|4 kayıt panoya kopyalandı."));
        QCOMPARE(notifier->last().duration, std::chrono::milliseconds(3000)); // a neutral snackbar's own time
        const Kart k = page.model()->kart(0);
        QVERIFY(k.deger.startsWith(QStringLiteral("-₺")));
        QCOMPARE(k.degerRenk, Renkler::finansKirmizi);
        QCOMPARE(k.rozet, IconGlyph(MaterialIcon::arrowUpward));
    }

    // The second institution sees only its own entries.
    void secondInstitution()
    {
        signInSecond();
        KurumGelirView page;
        page.resize(900, 900);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        // Compared as a whole list, so an entry of the first institution or a change in order
        // fails the test.
        QCOMPARE(basliklar(page), (QStringList{QStringLiteral("Ufuk aidat tahsilatı"), QStringLiteral("Ufuk kayıt ücreti")}));
    }

    // A page closed while its reply is held back: nothing is touched.
    void closedWhileHeldBack()
    {
        // Fetched outside the block because the checks go on after the page is destroyed.
        auto c = KurumGelirController::bul();
        {
            KurumGelirView page;
            QVERIFY(openPage(page, [&] { return yuklendi(page); }));
            // The reply is held back long enough that the load is still running after settle(5),
            // which the check on yukleniyor() confirms before the page goes.
            service->enqueue(kFinans, gecikenYanit(Json{{"success", true}, {"data", Json::array({{{"id", 99}, {"baslik", "Geç"}}})}}, 300));
            c->setDonem(1, 2026);
            settle(5);
            QVERIFY(c->yukleniyor());
        }
        // The load runs to its end without the page, and the controller keeps the late entry. A
        // page opened afterwards shows it.
        QTRY_VERIFY(!c->yukleniyor());
        QCOMPARE(c->gelirler().size(), 1);
        KurumGelirView next;
        next.show();
        QTRY_COMPARE(basliklar(next), QStringList{QStringLiteral("Geç")});
    }

    // The year's banner and figures; the year menu shows the year before;
    // with the service down a new year is the failure state, not the old figures.
    void reportYear()
    {
        RecordingClipboard clipboard;
        KurumFinansRaporView page;
        page.resize(900, 1000);
        auto c = KurumFinansRaporController::bul();
        QVERIFY(openPage(page, [&] { return !c->yukleniyor() && c->gelir() > 0; }));
        QCOMPARE(ustBaslik(page), c->net() >= 0 ? QStringLiteral("Net Kâr") : QStringLiteral("Net Zarar"));
        // The figure appears without its sign, since the title already says whether it is a gain
        // or a loss. The expected texts are built from the controller's own values, so this tests
        // that the page agrees with the controller.
        QCOMPARE(ustBuyuk(page), FinansUtils::formatTL(std::abs(c->net())));
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Toplam Gelir"))->value(), FinansUtils::formatTL(c->gelir()));
        QVERIFY(cubuklar(page, QStringLiteral("Gelir Kategorileri"))->isVisibleTo(&page));
        BarList *bars = cubuklar(page, QStringLiteral("Aylık Gelir-Gider Trendi"));
        QCOMPARE(bars->bars().size(), 12);
        // Months count from 0, so index 2 is March.
        QVERIFY(bars->bars().at(2).value > 0);
        // Bars 7 wide, 140 high at the year's largest value.
        QCOMPARE(bars->barRect(2).width(), 7.0);
        double hMax = 0;
        // Each month has two bars, income and expense (index 1), drawn to one scale. The tallest
        // of the 24 must reach the full 140, whichever series it belongs to.
        for (int m = 0; m < 12; ++m)
            hMax = std::max({hMax, bars->barRect(m).height(), bars->barRect(m, 1).height()});
        QCOMPARE(hMax, 140.0);

        QToolButton *yil = nullptr;
        QToolButton *copy = nullptr;
        for (QToolButton *b : page.findChildren<QToolButton *>()) {
            if (b->toolTip() == u"Yıl Seç")
                yil = b;
            if (b->toolTip() == u"CSV Kopyala")
                copy = b;
        }
        QVERIFY(yil && copy);
        QCOMPARE(yil->text(), QStringLiteral("2026"));
        copy->click();
        QCOMPARE(clipboard.text(), c->csvUret());
        QCOMPARE(lastSnackbar(), QStringLiteral("Kopyalandı|2026 yıllık özet panoya kopyalandı."));
        QMenu *menu = yil->menu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 5);
        // The year shown is the ticked one.
        QVERIFY(menu->actions().at(0)->isChecked() && !menu->actions().at(1)->isChecked());
        menu->actions().at(1)->trigger();
        // The button's text can change before the figures arrive, so the waits on the load and on
        // the income below are still needed.
        QTRY_COMPARE(yil->text(), QStringLiteral("2025"));
        QTRY_VERIFY(menu->actions().at(1)->isChecked() && !menu->actions().at(0)->isChecked());
        QTRY_VERIFY(!c->yukleniyor());
        QCOMPARE(requestsTo(kFinans).last().queryValue(QStringLiteral("yil")), QStringLiteral("2025"));
        // Last year's own figures.
        QTRY_VERIFY(c->gelir() > 0);
        QCOMPARE(ustBuyuk(page), FinansUtils::formatTL(std::abs(c->net())));
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Toplam Gelir"))->value(), FinansUtils::formatTL(c->gelir()));

        // From here on the service answers with status 503. The year chosen next has not been
        // shown before, so no figures for it are at hand.
        service->respond(kFinans, [](const FakeService::Request &) { return FakeService::json(Json{{"success", false}, {"message", "Sunucuya ulaşılamadı"}}, 503); });
        menu->actions().at(2)->trigger();
        QTRY_VERIFY(!c->yukleniyor());
        EmptyState *failure = nullptr;
        // The lookup is repeated on every try, because the widget may appear only once the failure
        // is handled. The inner parentheses belong to the assignment.
        QTRY_VERIFY((failure = page.findChild<EmptyState *>(QStringLiteral("errorState"))) && failure->isVisible());
        // A failed read shows no figure, never the year before's.
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Toplam Gelir"))->value(), QStringLiteral("–"));
        resimler(page, QStringLiteral("finans_rapor_hata"));
    }

    // The banner by the sign of the service's net, the monthly bars against
    // the year's largest value, the categories as sent, and the empty texts.
    void reportStates_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<bool>("kategoriler");
        QTest::addColumn<bool>("aylik");
        // Income 0 and expenses 2500 would work out to -2500, yet the sent net of 0 must win: the
        // banner relies on the service's figure and does not calculate its own. Zero counts as a
        // gain.
        QTest::newRow("zero is a gain, nothing else") << 0.0 << "Net Kâr" << "₺0" << false << false;
        QTest::newRow("a loss, income categories, one month") << -2500.0 << "Net Zarar" << "₺2.500" << true << true;
    }
    void reportStates()
    {
        QFETCH(double, net);
        QFETCH(QString, baslik);
        QFETCH(QString, tutar);
        QFETCH(bool, kategoriler);
        QFETCH(bool, aylik);
        // The expense total is sent as a string on purpose; the page must read "2500" like a
        // number and show ₺2.500.
        Json ozet{{"toplam_gelir", 0}, {"toplam_gider", "2500"}, {"net_kar", net}};
        Json gider = Json::array();
        // Twelve values are sent in either case. With all of them zero the trend section must stay
        // hidden, so an array being there is not enough to show it.
        for (int m = 0; m < 12; ++m)
            gider.push_back(aylik && m == 1 ? 500 : 0);
        ozet["aylik_gider"] = gider;
        if (kategoriler)
            ozet["gelir_kategorileri"] = Json::array({{{"kategori", "ogrenci_aidati"}, {"toplam", 0}},
                                                      {{"kategori", "bagis"}, {"toplam", "40"}}});
        // Set before the page is opened, so that its first read already gets these figures. The
        // lambda holds its own copy of the summary, as it is called later.
        service->respond(kFinans, [ozet](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", ozet}});
        });
        KurumFinansRaporView page;
        page.resize(900, 1000);
        auto c = KurumFinansRaporController::bul();
        QVERIFY(openPage(page, [&] { return !c->yukleniyor(); }));
        QTRY_COMPARE(ustBaslik(page), baslik);
        QCOMPARE(ustBuyuk(page), tutar);
        QCOMPARE(ustAlt(page), net >= 0 ? QStringLiteral("İşletmeniz dönemi pozitif kapatıyor 🎉")
                                        : QStringLiteral("Bu dönem giderler geliri aştı"));
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_Toplam Gider"))->value(), QStringLiteral("₺2.500"));
        BarList *bars = cubuklar(page, QStringLiteral("Aylık Gelir-Gider Trendi"));
        QCOMPARE(bars->isVisibleTo(&page), aylik);
        if (aylik) {
            QCOMPARE(bars->bars().size(), 12);
            // February's 500 is the year's largest value, so its expense bar is 500 / 500 = 1.0.
            // No monthly income was sent, which reads as 0.
            QCOMPARE(bars->bars().at(1).second, 1.0);
            QCOMPARE(bars->bars().at(1).value, 0.0);
            QCOMPARE(bars->bars().at(1).label, QStringLiteral("Ş"));
        }
        BarList *gelirler = cubuklar(page, QStringLiteral("Gelir Kategorileri"));
        QCOMPARE(gelirler->isVisibleTo(&page), kategoriler);
        QVERIFY(!cubuklar(page, QStringLiteral("Gider Kategorileri"))->isVisibleTo(&page));
        if (kategoriler) {
            // As sent, no label table; against the largest total.
            QCOMPARE(gelirler->bars().at(0).label, QStringLiteral("ogrenci_aidati"));
            QCOMPARE(gelirler->bars().at(0).value, 0.0);
            QCOMPARE(gelirler->bars().at(0).valueText, QStringLiteral("₺0"));
            // The larger total sets the scale: "40", again sent as a string, gives 40 / 40 = 1.0,
            // and the category with 0 gives 0.
            QCOMPARE(gelirler->bars().at(1).value, 1.0);
        }
        QWidget *veriYok = nullptr;
        // The section for "no data" is the one without an accessible name, so it is found by that.
        // It and the category bars must never show together.
        for (QWidget *w : page.findChildren<QWidget *>(QStringLiteral("cubukBolumu")))
            veriYok = w->accessibleName().isEmpty() ? w : veriYok;
        QVERIFY(veriYok);
        QCOMPARE(veriYok->isVisibleTo(&page), !kategoriler);
        resimler(page, QStringLiteral("finans_rapor_durum_") + QString::number(int(kategoriler)));
    }

    // At 500 px the four summary cards stand in two rows of two, and no
    // figure is cut: its title, value and badge show whole or end in "…".
    void summaryInTwoRowsOfTwo_data()
    {
        QTest::addColumn<bool>("rapor");
        QTest::addColumn<QStringList>("kartlar");
        // The order of the names is the expected order on the page: the first two form the upper
        // row, the last two the lower one. The positions below are compared by these indexes.
        QTest::newRow("Finansal Özet") << true
                                       << QStringList{"Toplam Gelir", "Toplam Gider", "Maaş Gideri", "Bekleyen Ödeme"};
        QTest::newRow("Harcamalar") << false << QStringList{"Bu Ay", "Kalan Bütçe", "Bekleyen Onay", "Yıllık Toplam"};
    }
    void summaryInTwoRowsOfTwo()
    {
        QFETCH(bool, rapor);
        QFETCH(QStringList, kartlar);
        // The cast gives both branches a common type, as the two page classes do not convert to
        // each other.
        std::unique_ptr<OfisSayfaView> page(rapor ? static_cast<OfisSayfaView *>(new KurumFinansRaporView)
                                                  : new KurumHarcamaView);
        page->resize(500, 1000);
        // The report is ready once its income is known, the expense page once it has rows.
        QVERIFY(openPage(*page, [&] { return rapor ? KurumFinansRaporController::bul()->gelir() > 0 : yuklendi(*page); }));
        settle(20);
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("ozetIzgarasi")));
        QList<StatCard *> c;
        for (const QString &k : kartlar) {
            c.append(page->findChild<StatCard *>(QStringLiteral("ozet_") + k));
            QVERIFY2(c.back() && c.back()->isVisibleTo(page.get()), qPrintable(k));
        }
        QCOMPARE(c[1]->y(), c[0]->y());
        QCOMPARE(c[3]->y(), c[2]->y());
        QVERIFY(c[2]->y() > c[0]->y());
        QVERIFY(c[1]->x() > c[0]->x());
        QCOMPARE(c[2]->x(), c[0]->x());
        // A text counts as whole if it was shortened visibly with "…" or if its width in the
        // label's own font fits the space inside the label.
        const auto butun = [](QLabel *l) {
            return l->text().endsWith(u'…') || l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
        };
        for (int i = 0; i < c.size(); ++i) {
            auto *baslik = c[i]->findChild<QLabel *>(QStringLiteral("statLabel"));
            auto *deger = c[i]->findChild<QLabel *>(QStringLiteral("statValue"));
            QVERIFY(baslik && deger);
            // A shortened title must still be the beginning of the right one: "Bekleyen…" without
            // its last character is "Bekleyen", which "Bekleyen Ödeme" starts with.
            QVERIFY2(baslik->text() == kartlar[i] || (baslik->text().endsWith(u'…') && kartlar[i].startsWith(baslik->text().chopped(1))),
                     qPrintable(baslik->text()));
            QVERIFY2(butun(baslik), qPrintable(baslik->text()));
            QVERIFY2(butun(deger), qPrintable(deger->text()));
            // The badge is optional, so a card without one, or with a hidden one, passes.
            if (auto *rozet = c[i]->findChild<QLabel *>(QStringLiteral("statBadge")); rozet && rozet->isVisibleTo(c[i])) {
                QVERIFY2(rozet->width() >= rozet->sizeHint().width(), qPrintable(rozet->text()));
                QVERIFY2(butun(rozet), qPrintable(rozet->text()));
            }
        }
        TestSupport::saveScreenshot(page.get(), rapor ? QStringLiteral("finans_rapor_ozet") : QStringLiteral("finans_harcama_ozet"), 500, 1000);
    }

    void screenshots()
    {
        for (const bool gelir : {true, false}) {
            std::unique_ptr<OfisSayfaView> page(gelir ? static_cast<OfisSayfaView *>(new KurumGelirView)
                                                      : new KurumGiderView);
            page->resize(900, 900);
            QVERIFY(openPage(*page, [&] { return yuklendi(*page); }));
            settle(20);
            resimler(*page, gelir ? QStringLiteral("finans_gelir") : QStringLiteral("finans_gider"));
        }
        {
            KurumFinansRaporView rapor;
            rapor.resize(900, 1000);
            QVERIFY(openPage(rapor, [] { return KurumFinansRaporController::bul()->gelir() > 0; }));
            settle(20);
            resimler(rapor, QStringLiteral("finans_rapor"));
        }
        // The form is drawn in a bare window, once per width. The window is created anew on each
        // pass and shown before the sheet opens, so no layout carries over from the width before.
        for (const int width : {500, 900, 1400}) {
            QWidget pencere;
            pencere.resize(width, 900);
            pencere.show();
            auto *tabaka = new OfisFormTabakasi(
                &pencere, KurumDefterView::ekleFormu(*KurumGelirController::bul(), KurumGelirView::ayar()), {});
            tabaka->ac();
            settle(5);
            TestSupport::saveScreenshot(&pencere, QStringLiteral("finans_gelir_formu"), width, 900);
        }
    }

private:
    // Passes a coroutine's task to the fixture's run() and returns its result. QCoro tasks can
    // only be moved, hence the std::move.
    template<typename T>
    T f_run(QCoro::Task<T> t)
    {
        return run(std::move(t));
    }
};

// Registers the class with the test runner. The moc output is included after it because a class
// with Q_OBJECT is defined in this .cpp and not in a header.
NUVELA_REGISTER_TEST(FinansSayfalariTest);
#include "finans_sayfalari_test.moc"
