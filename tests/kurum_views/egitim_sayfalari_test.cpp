// The curriculum and planning pages on the back-office kit, against the
// scenario service: their reads and sends in key order, the flag readers,
// headers and cards, refusals, failures and how they look.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_delegate.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/kurum_mufredat_view.h"
#include "theme/renkler.h"
#include "core/guarded.h"
#include "widgets/empty_state.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Ofis;
using namespace std::chrono_literals;

// Drives the curriculum page from card building up to real clicks. The card tests call the page's
// static builders on hand-made rows, while the others open a page against the fake service, act on
// it, then check the recorded requests and what the labels and model show. Reads, toggles and adds
// all go to the one path in kKurumsal, so a queued reply goes to whichever request comes next, and
// the order of queueing and opening matters. Changes are sent first and become visible through the
// reload that follows, which is why many checks wait instead of comparing at once.
class EgitimSayfalariTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kKurumsal = QStringLiteral("kurum/kurum/kurum_kurumsal.php");

    // An absent label gives "<yok>" rather than a null access, so a comparison fails with readable
    // text and a missing label is not mistaken for an empty one.
    static QString ustMetni(const QWidget &page, const char *ad)
    {
        auto *l = page.findChild<QLabel *>(QLatin1String(ad));
        return l ? l->text() : QStringLiteral("<yok>");
    }
    // Asks the delegate for the badge's place with the same rectangle, card and open state that
    // belong to the row, then clicks its centre in viewport coordinates. The row must already be
    // laid out, so tests wait for its height before their first tap.
    static void rozeteDokun(OfisSayfaView &page, int row)
    {
        auto *list = page.findChild<OfisKartListesi *>();
        const QRect r = list->visualRect(page.model()->index(row));
        const auto g = OfisKartDelegate::geometri(r, page.model()->kart(row), page.model()->acik(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, g.rozet.center());
    }

private Q_SLOTS:
    // Qt Test runs init and cleanup around every data row as well, so each row signs in anew.
    // Pages are locals of the test functions and are gone before cleanup runs.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The covered flag is true or the number 1; the card shows it by its
    // marker, stripe and struck title, and a tap sends the flag's negation.
    void topicCard_data()
    {
        QTest::addColumn<Json>("islendi");
        QTest::addColumn<bool>("kapsandi");
        QTest::newRow("number 1") << Json(1) << true;
        QTest::newRow("true") << Json(true) << true;
        // The flag is strict about type: the text "1" does not count as covered, although the
        // header's figures do accept numbers sent as text.
        QTest::newRow("text 1") << Json("1") << false;
        QTest::newRow("0") << Json(0) << false;
        QTest::newRow("false") << Json(false) << false;
        // A null value stands for "key absent"; topicCard then leaves the key out of the row.
        QTest::newRow("missing") << Json() << false;
        QTest::newRow("2") << Json(2) << false;
    }
    void topicCard()
    {
        QFETCH(Json, islendi);
        QFETCH(bool, kapsandi);
        Json r{{"id", 7}, {"ders_adi", "Matematik"}, {"konu_adi", "Türev"}, {"hafta", 3}, {"isleme_tarihi", "2025-10-13"}};
        if (!islendi.is_null())
            r["islendi"] = islendi;
        const Kart k = KurumMufredatView::konuKarti(r);
        QCOMPARE(k.baslik, QStringLiteral("Türev"));
        QCOMPARE(k.baslikCizili, kapsandi);
        QCOMPARE(k.rozet, kapsandi ? IconGlyph(MaterialIcon::check) : IconGlyph(MaterialIcon::radioButtonUnchecked));
        QCOMPARE(k.rozetRenk, kapsandi ? Renkler::yesil : Renkler::gri);
        // Only equality with green is checked, so the stripe colour of an uncovered topic is left
        // open.
        QCOMPARE(k.serit == Renkler::yesil, kapsandi);
        QCOMPARE(k.rozetEylemi, QStringLiteral("isle"));
        QCOMPARE(k.satirlar.size(), 1); // no teacher: two text lines
        QCOMPARE(k.satirlar.front().parcalar.front().metin, QStringLiteral("Matematik • Hafta 3"));
        // The date only on a covered row.
        QCOMPARE(k.cip, kapsandi ? QStringLiteral("2025-10-13") : QString());
        // The body builder is looked up under the same key the badge names, and gets the raw row,
        // not the card. A row with 1 must give false; a row with "1" or 2 counts as uncovered and
        // must give true.
        const Json body = KurumMufredatView::sayfa().satirEylemleri.value(QStringLiteral("isle")).govde(r);
        QCOMPARE(json::boolAt(body, "islendi"), !kapsandi);
        // The row may carry the flag as a number, but the body has to carry a real JSON boolean,
        // not 0 or 1.
        QVERIFY(body["islendi"].is_boolean());
    }

    // Missing texts are empty, a teacher adds a line, a text week shows as sent.
    void topicCardLines_data()
    {
        QTest::addColumn<Json>("satir");
        QTest::addColumn<QStringList>("satirlar");
        // With only an id, the fixed parts of the line remain: empty lesson, " • Hafta " and an
        // empty week.
        QTest::newRow("nothing") << Json{{"id", 1}} << QStringList{QStringLiteral(" • Hafta ")};
        QTest::newRow("teacher") << Json{{"id", 1}, {"ders_adi", "Fizik"}, {"hafta", "5"}, {"ogretmen_adi", "Murat Demir"}}
                                 << QStringList{QStringLiteral("Fizik • Hafta 5"), QStringLiteral("👨‍🏫 Murat Demir")};
        QTest::newRow("empty teacher") << Json{{"id", 1}, {"ders_adi", "Fizik"}, {"hafta", 5}, {"ogretmen_adi", ""}}
                                       << QStringList{QStringLiteral("Fizik • Hafta 5")};
        // This is the row that gives the empty chip check its weight: a covered topic would show
        // its date, but there is none to show.
        QTest::newRow("covered, no date") << Json{{"id", 1}, {"ders_adi", "Fizik"}, {"hafta", 5}, {"islendi", 1}}
                                          << QStringList{QStringLiteral("Fizik • Hafta 5")};
    }
    void topicCardLines()
    {
        QFETCH(Json, satir);
        QFETCH(QStringList, satirlar);
        const Kart k = KurumMufredatView::konuKarti(satir);
        QStringList out;
        for (const Satir &s : k.satirlar)
            out << s.parcalar.front().metin;
        QCOMPARE(out, satirlar);
        QVERIFY(k.cip.isEmpty());
    }

    // The header shows the service's figures as sent: "n / m konu işlendi",
    // the bar at the percentage and "%" with one decimal.
    void progressHeader_data()
    {
        QTest::addColumn<Json>("yanit");
        QTest::addColumn<QString>("alt");
        // The bar counts in tenths of a percent, so a full bar is 1000.
        QTest::addColumn<int>("dolu");
        QTest::addColumn<QString>("yuzde");
        QTest::newRow("empty plan") << Json{{"success", true}, {"data", Json::array()}, {"islenen", 0}, {"toplam", 0}, {"ilerleme_yuzde", 0}}
                                    << "0 / 0 konu işlendi" << 0 << "%0.0";
        // 12 of 40 would be 30 percent, so this row passes only when the sent percentage is shown.
        // 66.666 becomes 667 on the bar and %66.7 in the text.
        QTest::newRow("two thirds") << Json{{"success", true}, {"data", Json::array()}, {"islenen", 12}, {"toplam", 40}, {"ilerleme_yuzde", 66.666}}
                                    << "12 / 40 konu işlendi" << 667 << "%66.7";
        QTest::newRow("whole") << Json{{"success", true}, {"data", Json::array()}, {"islenen", 3}, {"toplam", 3}, {"ilerleme_yuzde", 100}}
                               << "3 / 3 konu işlendi" << 1000 << "%100.0";
        // Both roundings go up at the half: 33.35 gives 333.5 and so 334 on the bar, and %33.4 in
        // the text. A null data value counts as an empty list here, not as a failure.
        QTest::newRow("tie") << Json{{"success", true}, {"data", nullptr}, {"islenen", 1}, {"toplam", 2}, {"ilerleme_yuzde", 33.35}}
                             << "1 / 2 konu işlendi" << 334 << "%33.4";
        QTest::newRow("missing figures") << Json{{"success", true}} << "0 / 0 konu işlendi" << 0 << "%0.0";
        QTest::newRow("numbers as text") << Json{{"success", true}, {"data", Json::array()}, {"islenen", "4"}, {"toplam", "8"}, {"ilerleme_yuzde", "50"}}
                                         << "4 / 8 konu işlendi" << 500 << "%50.0";
    }
    void progressHeader()
    {
        QFETCH(Json, yanit);
        QFETCH(QString, alt);
        QFETCH(int, dolu);
        QFETCH(QString, yuzde);
        // The reply is set before the page opens, so the first load already meets it.
        service->script(kKurumsal, FakeService::json(yanit));
        KurumMufredatView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor(); }));
        QTRY_COMPARE(ustMetni(page, "ustKartAlt"), alt);
        QCOMPARE(ustMetni(page, "ustKartBasligi"), QStringLiteral("Müfredat & Yıllık Plan"));
        QCOMPARE(page.findChild<QProgressBar *>(QStringLiteral("ustKartOrani"))->value(), dolu);
        QCOMPARE(ustMetni(page, "ustKartOranMetni"), yuzde);
        QCOMPARE(page.model()->rowCount(), 0);
        // No empty state: the header stands alone.
        for (EmptyState *e : page.findChildren<EmptyState *>())
            QVERIFY(!e->isVisible());
    }

    // A failed first load shows the failure under the header; a reply of the
    // wrong type is a failure too; "Tekrar Dene" loads again.
    void failureUnderTheHeader_data()
    {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        // Every row answers with status 200, so the failure has to be recognised from the body
        // alone.
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false,"message":"Müfredat alınamadı"})");
        QTest::newRow("html") << 200 << QByteArray("<html>hata</html>");
        QTest::newRow("data not a list") << 200 << QByteArray(R"({"success":true,"data":{"a":1}})");
    }
    void failureUnderTheHeader()
    {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        FakeService::Reply r;
        r.status = durum;
        r.body = govde;
        // The HTML row is labelled as JSON too, so the content type cannot give it away.
        r.headers = {{"Content-Type", "application/json"}};
        // Queued for one request only; the later load falls through to the scenario's own three
        // topics.
        service->enqueue(kKurumsal, r);
        KurumMufredatView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->hata().isEmpty(); }));
        auto *kayan = page.findChild<QScrollArea *>(QStringLiteral("kayanAlan"));
        QWidget *ust = page.findChild<QWidget *>(QStringLiteral("ustKart"));
        // The header sits inside the scrolled content and stays visible although the load failed.
        QVERIFY(ust && ust->isVisible() && kayan->widget()->isAncestorOf(ust));
        EmptyState *hata = nullptr;
        // findChildren also returns hidden widgets, so the visible empty state has to be picked
        // out.
        for (EmptyState *e : page.findChildren<EmptyState *>()) {
            if (e->isVisible())
                hata = e;
        }
        QVERIFY(hata);
        QVERIFY(!hata->message().isEmpty());
        // Both positions are mapped to the page because the widgets may have different parents.
        // The test holds when the message starts at or below the header's bottom edge.
        QVERIFY(hata->mapTo(&page, QPoint()).y() > ust->mapTo(&page, QPoint()).y() + ust->height() - 1);
        // Again: the scenario answers.
        page.controller()->hata.set({});
        Guarded::start(page.controller()->yukle(true));
        QTRY_VERIFY(page.model()->rowCount() == 3);
    }

    // A tap on a topic's marker flips it: the body in the service's key
    // order, the count and percentage follow, the list keeps its place.
    void toggleSendsAndReloads()
    {
        KurumMufredatView page;
        QVERIFY(ac(page));
        // Drops messages raised while opening, so the later check for silence covers the taps
        // alone.
        notifier->clear();
        // The low height makes the content overflow, which gives the scroll bar a position that
        // can be kept or lost.
        page.resize(900, 330);
        const qint64 kurum = page.controller()->kurumId();
        QCOMPARE(ustMetni(page, "ustKartAlt"), QStringLiteral("2 / 3 konu işlendi"));
        QCOMPARE(ustMetni(page, "ustKartOranMetni"), QStringLiteral("%66.7"));
        const int turev = satir(page, QStringLiteral("Türev"));
        QVERIFY(turev >= 0);
        QVERIFY(!page.model()->kart(turev).baslikCizili);
        // Until the row has a real height, its rectangle is no use for finding the badge and the
        // tap would miss.
        QTRY_VERIFY(page.findChild<OfisKartListesi *>()->visualRect(page.model()->index(turev)).height() > 40);
        auto *kayan = page.findChild<QScrollArea *>(QStringLiteral("kayanAlan"));
        // With a maximum of 0 the position check further down would pass without proving anything.
        QTRY_VERIFY(kayan->verticalScrollBar()->maximum() > 0);
        kayan->verticalScrollBar()->setValue(kayan->verticalScrollBar()->maximum());
        const int yer = kayan->verticalScrollBar()->value();
        rozeteDokun(page, turev);
        QTRY_COMPARE(requestsTo(kKurumsal, QStringLiteral("mufredat_islenme")).size(), 1);
        // Comparing the dumped text, not the parsed object, is what fixes the key order as well as
        // the values.
        QCOMPARE(json::dumpString(requestsTo(kKurumsal, QStringLiteral("mufredat_islenme")).front().json),
                 QStringLiteral(R"({"action":"mufredat_islenme","id":2,"kurum_id":%1,"islendi":true,"modul":"mufredat"})").arg(kurum));
        QTRY_COMPARE(ustMetni(page, "ustKartAlt"), QStringLiteral("3 / 3 konu işlendi"));
        // The row is looked up by title again, since the reload may have moved it.
        QTRY_VERIFY(page.model()->kart(satir(page, QStringLiteral("Türev"))).baslikCizili);
        QTRY_COMPARE(ustMetni(page, "ustKartOranMetni"), QStringLiteral("%100.0"));
        QCOMPARE(kayan->verticalScrollBar()->value(), yer);
        QVERIFY(notifier->snackbars().isEmpty()); // silent
        // And back: false is sent.
        rozeteDokun(page, satir(page, QStringLiteral("Türev")));
        QTRY_COMPARE(requestsTo(kKurumsal, QStringLiteral("mufredat_islenme")).size(), 2);
        QVERIFY(!json::boolAt(requestsTo(kKurumsal, QStringLiteral("mufredat_islenme")).last().json, "islendi"));
        QTRY_COMPARE(ustMetni(page, "ustKartAlt"), QStringLiteral("2 / 3 konu işlendi"));
    }

    // A refused toggle says "Hata" and the card keeps its old state; one
    // tap sends once until its reply.
    void refusedToggleKeepsItsState()
    {
        KurumMufredatView page;
        QVERIFY(ac(page));
        FakeService::Reply red = FakeService::json(Json{{"success", false}, {"message", "Konu güncellenemedi"}});
        // The delay keeps the first send unanswered while the second tap arrives. With an instant
        // reply the second tap could count as a new toggle and be sent.
        red.delay = 200ms;
        // Queued only after the page has loaded; earlier, the load on the same path would take the
        // refusal.
        service->enqueue(kKurumsal, red);
        const int turev = satir(page, QStringLiteral("Türev"));
        QTRY_VERIFY(page.findChild<OfisKartListesi *>()->visualRect(page.model()->index(turev)).height() > 40);
        rozeteDokun(page, turev);
        rozeteDokun(page, turev);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Konu güncellenemedi"));
        QCOMPARE(requestsTo(kKurumsal, QStringLiteral("mufredat_islenme")).size(), 1);
        // Checked after settling, so that a state change arriving shortly after the message would
        // still be seen.
        settle();
        QVERIFY(!page.model()->kart(satir(page, QStringLiteral("Türev"))).baslikCizili);
        QCOMPARE(ustMetni(page, "ustKartAlt"), QStringLiteral("2 / 3 konu işlendi"));
    }

    // "Konu Ekle": texts trimmed, the week a whole number (empty: 1), no
    // required field; the topic shows after the silent reload.
    void addTopic_data()
    {
        QTest::addColumn<QString>("hafta");
        QTest::addColumn<QString>("govde");
        // The week goes out as a number although the dialog holds it as text. %1 is filled with
        // the institution's id at comparison time.
        QTest::newRow("week typed") << "7"
                                    << R"({"kurum_id":%1,"ders_adi":"Kimya","konu_adi":"Mol kavramı","hafta":7,"ogretmen_adi":"Ece Tan","action":"ekle","modul":"mufredat"})";
        QTest::newRow("week empty") << ""
                                    << R"({"kurum_id":%1,"ders_adi":"Kimya","konu_adi":"Mol kavramı","hafta":1,"ogretmen_adi":"Ece Tan","action":"ekle","modul":"mufredat"})";
    }
    void addTopic()
    {
        QFETCH(QString, hafta);
        QFETCH(QString, govde);
        KurumMufredatView page;
        QVERIFY(ac(page));
        notifier->clear();
        const qint64 kurum = page.controller()->kurumId();
        // The dialog may be deleted when it closes; the QPointer then turns null, and the wait
        // below accepts either deleted or hidden.
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        // The week starts out as "1", so the empty case has to clear it explicitly.
        QCOMPARE(dialog->girdi().value(QStringLiteral("hafta")), QStringLiteral("1"));
        // Letters do not go into the week.
        auto *haftaAlani = dialog->findChild<QLineEdit *>(QStringLiteral("alan_hafta"));
        if (haftaAlani) {
            haftaAlani->clear();
            // Typed keys pass through the field's input checks, whereas setting the text in code
            // would bypass a validator.
            QTest::keyClicks(haftaAlani, QStringLiteral("ab"));
            QCOMPARE(haftaAlani->text(), QString());
        }
        dialog->setDeger(QStringLiteral("ders_adi"), QStringLiteral("  Kimya "));
        dialog->setDeger(QStringLiteral("konu_adi"), QStringLiteral("Mol kavramı  "));
        dialog->setDeger(QStringLiteral("hafta"), hafta);
        dialog->setDeger(QStringLiteral("ogretmen_adi"), QStringLiteral(" Ece Tan"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(json::dumpString(requestsTo(kKurumsal, QStringLiteral("ekle")).front().json), govde.arg(kurum));
        QTRY_VERIFY(satir(page, QStringLiteral("Mol kavramı")) >= 0);
        // The total rises from 3 to 4 while the covered count stays at 2, so a new topic starts
        // uncovered.
        QCOMPARE(ustMetni(page, "ustKartAlt"), QStringLiteral("2 / 4 konu işlendi"));
        QVERIFY2(notifier->snackbars().isEmpty(), qPrintable(lastSnackbar()));
    }

    // Every field empty still sends; a refusal keeps the dialog with "Hata".
    void addTopicEmptyAndRefused()
    {
        KurumMufredatView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        service->enqueue(kKurumsal, FakeService::json(Json{{"success", false}, {"message", "Konu eklenemedi"}}));
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        // Removes the prefilled week; the body still has to carry 1.
        dialog->setDeger(QStringLiteral("hafta"), QString());
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Konu eklenemedi"));
        QVERIFY(dialog && dialog->isVisible());
        // Empty fields are sent as empty strings and not left out.
        QCOMPARE(json::dumpString(requestsTo(kKurumsal, QStringLiteral("ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ders_adi":"","konu_adi":"","hafta":1,"ogretmen_adi":"","action":"ekle","modul":"mufredat"})").arg(kurum));
        // The refusal left the dialog open, so it is closed here before the page goes out of
        // scope.
        dialog->close();
    }

    // The second institution sees only its own topics.
    void secondInstitutionSeesItsOwn()
    {
        // The second sign-in replaces the one from init and must come before the page is built and
        // loads.
        signInSecond();
        KurumMufredatView page;
        QVERIFY(ac(page));
        QCOMPARE(page.model()->rowCount(), 1);
        QCOMPARE(page.model()->kart(0).baslik, QStringLiteral("Sensörler"));
        QCOMPARE(ustMetni(page, "ustKartAlt"), QStringLiteral("0 / 1 konu işlendi"));
    }

    // A page closed while its reply is held back: nothing is touched.
    void closedWhileHeldBack() { closedWhileHeld<KurumMufredatView>(kKurumsal, 3); }

    // Supplies the width column that the test fetches, one run per width.
    void screenshots_data() { widths(); }
    void screenshots()
    {
        QFETCH(int, width);
        auto home = openHome(0, width);
        KurumAuthController::bul()->changeTabDesktop(38);
        KurumMufredatView *page = nullptr;
        // The view is searched for by type and retried until the tab change has brought it up; the
        // tab number above has to be the one that holds this page.
        QTRY_VERIFY((page = home->findChild<KurumMufredatView *>()));
        QTRY_VERIFY(!page->controller()->yukleniyor() && page->model()->rowCount() == 3);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("kurum_mufredat"), width, 900);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
NUVELA_REGISTER_TEST(EgitimSayfalariTest);
#include "egitim_sayfalari_test.moc"
