// The education plans page against the scenario service: its three reads,
// the summary and the drop-down filters, the plan cards, the topic dialog
// and its ticks, the stubs and how it looks.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "modules/kurum/views/pages/kurum_egitim_plan_view.h"
#include "theme/renkler.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Ofis;
using namespace std::chrono_literals;

// planCard and subjectColour call the page's static functions; the other tests open the page and
// compare its cards and summary with the requests sent to kPlan. The plans, the statistics, the
// topics and the tick all go to that one path and differ by their action, so a reply queued for
// the path goes to whichever of them is sent next.
class EgitimPlanSayfasiTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kPlan = QStringLiteral("kurum/kurum/kurum_egitim_plan.php");

    // The summary's three figures, each as its card shows it.
    static QString ozet(const QWidget &page)
    {
        return QStringLiteral("%1 • %2 • %3")
            .arg(ozetKartDegeri(page, QStringLiteral("Planlar")), ozetKartDegeri(page, QStringLiteral("Tamamlanan")),
                 ozetKartDegeri(page, QStringLiteral("İlerleme")));
    }
    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out << page.model()->kart(i).baslik;
        return out;
    }
    // Clicks the card with this title. A failed check in here leaves this helper and not the
    // calling test, which then stops at its own check for the dialog.
    static void karta(OfisSayfaView &page, const QString &baslik)
    {
        const int row = satir(page, baslik);
        QVERIFY2(row >= 0, qPrintable(baslik));
        auto *list = page.findChild<OfisKartListesi *>();
        // Right after loading a row may have no laid-out height yet, and a click would miss it.
        // The rectangle is read again after the wait for that reason.
        QTRY_VERIFY(list->visualRect(page.model()->index(row)).height() > 30);
        const QRect r = list->visualRect(page.model()->index(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + r.width() / 3, r.center().y()));
    }
    QList<FakeService::Request> istekler(const QString &action) const { return requestsTo(kPlan, action); }
    // The topics the dialog shows, once read: title and line, struck when done.
    static QStringList konular(OfisListeDialog *d)
    {
        QStringList out;
        const OfisKartModel *m = d->sayfa()->model();
        for (int i = 0; i < m->rowCount(); ++i) {
            const Kart &k = m->kart(i);
            // "~" marks a struck title and "|" parts the title from the first line, so an open
            // topic reads "Trigonometri|5. Hafta". A card without lines, or a line without parts,
            // gives an empty text after the bar.
            out << (k.baslikCizili ? QStringLiteral("~") : QString()) + k.baslik + u'|'
                       + (k.satirlar.isEmpty() ? QString() : k.satirlar.first().parcalar.value(0).metin);
        }
        return out;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The ratio's percent without decimals, its colour at the bounds, the
    // counts, and the term 1 when missing.
    void planCard_data()
    {
        QTest::addColumn<Json>("plan");
        QTest::addColumn<QString>("yuzde");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QString>("sayi");
        QTest::addColumn<QString>("alt");
        // A null argument leaves its key out of the plan, so plan({}, {}) is a plan without either
        // count and not one with nulls in it.
        const auto plan = [](Json biten, Json toplam) {
            Json p{{"id", 1}, {"ders", "Fizik"}, {"sinif", "9-A"}, {"donem", 2}};
            if (!biten.is_null())
                p["tamamlanan_konu"] = biten;
            if (!toplam.is_null())
                p["toplam_konu"] = toplam;
            return p;
        };
        // The bounds belong to the better colour: 4 / 5 is exactly 0.8 and green, 1 / 2 is exactly
        // 0.5 and orange.
        QTest::newRow("4 of 5") << plan(4, 5) << "%80" << Renkler::yesil << "4 / 5" << "9-A • 2. Dönem";
        QTest::newRow("1 of 2") << plan(1, 2) << "%50" << Renkler::turuncu << "1 / 2" << "9-A • 2. Dönem";
        // A plan without topics must not divide by zero; it counts as 0 per cent.
        QTest::newRow("0 of 0") << plan(0, 0) << "%0" << Renkler::kirmizi << "0 / 0" << "9-A • 2. Dönem";
        QTest::newRow("missing") << plan({}, {}) << "%0" << Renkler::kirmizi << "0 / 0" << "9-A • 2. Dönem";
        // The colour comes from the ratio before rounding. 7999 / 10000 is shown as %80 but stays
        // below 0.8, hence orange; the next row shows %50 and is red in the same way.
        QTest::newRow("0.7999") << plan(7999, 10000) << "%80" << Renkler::turuncu << "7999 / 10000" << "9-A • 2. Dönem";
        QTest::newRow("0.4999") << plan(4999, 10000) << "%50" << Renkler::kirmizi << "4999 / 10000" << "9-A • 2. Dönem";
        QTest::newRow("2 of 3") << plan(2, 3) << "%67" << Renkler::turuncu << "2 / 3" << "9-A • 2. Dönem";
        QTest::newRow("1 of 3") << plan(1, 3) << "%33" << Renkler::kirmizi << "1 / 3" << "9-A • 2. Dönem";
        // Counts sent as text are read as numbers: 4 / 7 is 0.571, shown as %57.
        QTest::newRow("4 of 7, text") << plan("4", "7") << "%57" << Renkler::turuncu << "4 / 7" << "9-A • 2. Dönem";
        QTest::newRow("no term, no class") << Json{{"id", 1}, {"ders", "Fizik"}} << "%0" << Renkler::kirmizi << "0 / 0" << "- • 1. Dönem";
    }
    void planCard()
    {
        QFETCH(Json, plan);
        QFETCH(QString, yuzde);
        QFETCH(QColor, renk);
        QFETCH(QString, sayi);
        QFETCH(QString, alt);
        const Kart k = KurumEgitimPlanView::planKarti(plan);
        QCOMPARE(k.deger, yuzde);
        QCOMPARE(k.degerRenk, renk);
        QCOMPARE(k.degerAlt, sayi);
        QCOMPARE(k.satirlar.front().parcalar.front().metin, alt);
        QCOMPARE(k.satirlar.size(), 1); // no teacher line
        QCOMPARE(k.basHarfler, QStringLiteral("F"));
        // The bar is filled to the ratio, in its colour.
        QVERIFY(k.pay.has_value());
        // The bar takes the unrounded ratio, so 2 of 3 fills it to 0.667 and not to the 0.67 of
        // the text.
        QCOMPARE(*k.pay, KurumEgitimPlanView::oran(plan));
        QCOMPARE(k.payRenk, renk);
    }

    // The subject's colour on the simple lower-casing: I and İ both i.
    void subjectColour_data()
    {
        QTest::addColumn<QString>("ders");
        QTest::addColumn<QColor>("renk");
        QTest::newRow("Türkçe") << "Türkçe" << Renkler::kirmizi;
        // This row and the next differ in the last but one letter, dotted and dotless. Both must
        // find the same subject, whichever way the capital was typed.
        QTest::newRow("MATEMATİK") << "MATEMATİK" << Renkler::mavi;
        QTest::newRow("MATEMATIK") << "MATEMATIK" << Renkler::mavi;
        QTest::newRow("İNGİLİZCE") << "İNGİLİZCE" << Renkler::mor;
        QTest::newRow("Fen Bilimleri") << "Fen Bilimleri" << Renkler::yesil;
        QTest::newRow("Sosyal Bilgiler") << "Sosyal Bilgiler" << Renkler::turuncu;
        // Subjects without a colour of their own fall to grey, as does the empty name.
        QTest::newRow("Kimya") << "Kimya" << Renkler::gri;
        QTest::newRow("Fizik") << "Fizik" << Renkler::gri;
        QTest::newRow("empty") << "" << Renkler::gri;
    }
    void subjectColour()
    {
        QFETCH(QString, ders);
        QFETCH(QColor, renk);
        QCOMPARE(KurumEgitimPlanView::dersRengi(ders), renk);
    }

    // Three reads together; the summary from "genel"; the class drop-down
    // from the loaded classes; each filter sent, "Tümü" never.
    void readsAndFilters()
    {
        KurumEgitimPlanView page;
        QVERIFY(ac(page));
        QCOMPARE(istekler(QStringLiteral("planlar")).size(), 1);
        QCOMPARE(istekler(QStringLiteral("plan_istatistik")).size(), 1);
        QCOMPARE(requestsTo(QStringLiteral("kurum/kurum/kurum_subeler.php"), QStringLiteral("siniflar")).size(), 1);
        // The three cards come in the order of the reply, which the comparison fixes as well.
        QCOMPARE(basliklar(page), (QStringList{"Matematik", "Türk Dili ve Edebiyatı", "Fen Bilimleri"}));
        QCOMPARE(ozet(page), QStringLiteral("3 • 5 • %71"));
        // The bar counts in tenths of a per cent, so 71.4 gives 714, while the figure beside it is
        // rounded to %71.
        QCOMPARE(page.findChild<QProgressBar *>(QStringLiteral("ozetBasligiOrani"))->value(), 714); // 71.4 per cent
        QCOMPARE(page.model()->kart(0).deger, QStringLiteral("%80"));
        // The first line holds class and term, the second the teacher. A null teacher leaves the
        // second line out instead of showing it empty.
        QCOMPARE(page.model()->kart(0).satirlar.size(), 2);
        QCOMPARE(page.model()->kart(1).satirlar.size(), 1); // a null teacher
        QStringList siniflar;
        for (QComboBox *box : page.findChildren<QComboBox *>()) {
            // The class box is recognised by one of its entries, since the page has a second
            // drop-down for the term.
            if (box->findText(QStringLiteral("11-A")) >= 0) {
                for (int i = 0; i < box->count(); ++i)
                    siniflar << box->itemText(i);
            }
        }
        QCOMPARE(siniflar, (QStringList{"Tümü", "11-A", "10-A", "10-B", "10-C"}));
        service->clear();
        // The filter's value is the class id, not the name in the drop-down: "1" is 11-A.
        page.filtreSec(QStringLiteral("sinif"), QStringLiteral("1"));
        // Checked before the event loop runs, so it is the filter change itself that empties the
        // list and not the reply.
        QCOMPARE(page.model()->rowCount(), 0); // emptied for the new context
        QTRY_COMPARE(basliklar(page), (QStringList{"Matematik", "Türk Dili ve Edebiyatı"}));
        QCOMPARE(istekler(QStringLiteral("planlar")).last().queryValue(QStringLiteral("sinif_id")), QStringLiteral("1"));
        // A null value means that the parameter is not in the request at all. The term was not
        // chosen, so it must be left out rather than sent as "Tümü".
        QVERIFY(istekler(QStringLiteral("planlar")).last().queryValue(QStringLiteral("donem")).isNull());
        QTRY_VERIFY(!page.controller()->yukleniyor());
        // The class chosen before stays in force: of its two plans one is in the second term.
        page.filtreSec(QStringLiteral("donem"), QStringLiteral("2"));
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Türk Dili ve Edebiyatı")});
        QCOMPARE(istekler(QStringLiteral("planlar")).last().queryValue(QStringLiteral("donem")), QStringLiteral("2"));
        // The overall figures do not follow the filters.
        QTRY_COMPARE(ozet(page), QStringLiteral("3 • 5 • %71"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        page.filtreSec(QStringLiteral("sinif"), kTumu);
        // Still one row after the class is released, because the term filter goes on applying.
        QTRY_VERIFY(!page.controller()->yukleniyor() && page.model()->rowCount() == 1);
        QVERIFY(istekler(QStringLiteral("planlar")).last().queryValue(QStringLiteral("sinif_id")).isNull());
    }

    // A chosen class that the next reload no longer lists goes back to
    // "Tümü", and the plans are read again without a class.
    void aClassGoneGoesBackToAll()
    {
        // Held by a shared pointer, so that the reply function and the test see the same list:
        // writing a new value through it below changes what the next read of the classes gets.
        auto siniflar = std::make_shared<Json>(Json::array({Json{{"id", 1}, {"ad", "11-A"}}, Json{{"id", 2}, {"ad", "10-A"}}}));
        service->respond(QStringLiteral("kurum/kurum/kurum_subeler.php"), [siniflar](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", *siniflar}});
        });
        KurumEgitimPlanView page;
        QVERIFY(ac(page));
        page.filtreSec(QStringLiteral("sinif"), QStringLiteral("1"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        QCOMPARE(page.secim(QStringLiteral("sinif")), QStringLiteral("1"));
        *siniflar = Json::array({Json{{"id", 2}, {"ad", "10-A"}}});
        service->clear();
        // The reload still asks for class 1, as the page cannot know yet that it is gone. Once the
        // new class list is in, the choice falls back to "Tümü" and the plans are read a second
        // time.
        page.yenile();
        QTRY_COMPARE(page.secim(QStringLiteral("sinif")), kTumu);
        // At least two plan reads are expected for that reason, and it is the last one that must
        // have no class. Looking at the first would find the old choice.
        QTRY_VERIFY(!page.controller()->yukleniyor() && istekler(QStringLiteral("planlar")).size() >= 2);
        QVERIFY(istekler(QStringLiteral("planlar")).last().queryValue(QStringLiteral("sinif_id")).isNull());
        QTRY_COMPARE(basliklar(page), (QStringList{"Matematik", "Türk Dili ve Edebiyatı", "Fen Bilimleri"}));
    }

    // The dialog reads the plan's topics by its id; ticking one sends its id
    // and the flag as a boolean, closes the dialog and the ratio follows.
    void tickATopic()
    {
        KurumEgitimPlanView page;
        QVERIFY(ac(page));
        // Emptied here so that the last line of the test can show that a successful tick brings no
        // message.
        notifier->clear();
        karta(page, QStringLiteral("Matematik"));
        QPointer<OfisListeDialog> sheet = bekle<OfisListeDialog>(&page);
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->sayfa()->model()->rowCount(), 5);
        QCOMPARE(istekler(QStringLiteral("plan_detay")).last().queryValue(QStringLiteral("plan_id")), QStringLiteral("1"));
        QCOMPARE(sheet->findChild<QLabel *>(QStringLiteral("listeBasligi"))->text(), QStringLiteral("Matematik - 11-A"));
        QCOMPARE(konular(sheet).value(4), QStringLiteral("Trigonometri|5. Hafta"));
        QVERIFY(konular(sheet).value(0).startsWith(u'~'));
        // The ticks are kept by topic id and not by row number. Topic 5 is the open one; the topic
        // in row 0 is already done.
        OfisSecim *tikler = sheet->sayfa()->isaretliler();
        QVERIFY(!tikler->secili(5));
        QVERIFY(tikler->secili(json::toInt(sheet->sayfa()->model()->row(0)["id"])));
        // No select-all over the topics: each tick sends itself.
        QVERIFY(!sheet->findChild<QWidget *>(QStringLiteral("secimCubugu")));
        // A click on the topic's tick box.
        auto *list = sheet->sayfa()->findChild<OfisKartListesi *>();
        QTRY_VERIFY(list->visualRect(sheet->sayfa()->model()->index(4)).height() > 30);
        const QRect r = list->visualRect(sheet->sayfa()->model()->index(4));
        // 24 pixels from the left edge is where the tick box lies; the card's middle would not
        // tick it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 24, r.center().y()));
        QTRY_VERIFY(!sheet);
        // The flag goes out as a boolean, while in the replies "done" is the number 1; the two
        // directions differ and must not be evened out on one side alone.
        QCOMPARE(json::dumpString(istekler(QStringLiteral("konu_guncelle")).front().json),
                 QStringLiteral(R"({"konu_id":5,"tamamlandi":true,"action":"konu_guncelle"})"));
        // The plan goes from 4 of 5 to 5 of 5. The row is looked up again by title on each try,
        // because the list is read anew after the tick and a row number kept from before may no
        // longer fit.
        QTRY_COMPARE(page.model()->kart(satir(page, QStringLiteral("Matematik"))).deger, QStringLiteral("%100"));
        QCOMPARE(page.model()->kart(satir(page, QStringLiteral("Matematik"))).degerAlt, QStringLiteral("5 / 5"));
        // The summary is read again too: 71.4 per cent fits 5 of 7, and one more topic gives 6 of
        // 7, which rounds to %86.
        QTRY_COMPARE(ozetKartDegeri(page, QStringLiteral("İlerleme")), QStringLiteral("%86"));
        QVERIFY(notifier->snackbars().isEmpty());
    }

    // A topic is done only for the number 1; a refused tick says "Hata",
    // keeps the dialog and puts the tick back; one tick at a time.
    void topicFlagsAndRefusal_data()
    {
        QTest::addColumn<Json>("tamamlandi");
        QTest::addColumn<bool>("isaretli");
        QTest::newRow("1") << Json(1) << true;
        // Just the number 1 counts as done. The boolean true and the text "1" look alike to a
        // reader but leave the topic open.
        QTest::newRow("true") << Json(true) << false;
        QTest::newRow("text 1") << Json("1") << false;
        QTest::newRow("0") << Json(0) << false;
        QTest::newRow("missing") << Json() << false;
    }
    void topicFlagsAndRefusal()
    {
        QFETCH(Json, tamamlandi);
        QFETCH(bool, isaretli);
        KurumEgitimPlanView page;
        QVERIFY(ac(page));
        // The second topic further down has an id and nothing else, which shows the placeholders:
        // "-" for the name and "-" for the week.
        Json konu{{"id", 9}, {"konu_adi", "Olasılık"}, {"hafta", 3}};
        if (!tamamlandi.is_null())
            konu["tamamlandi"] = tamamlandi;
        const Json plan{{"id", 1}, {"ders", "Matematik"}, {"sinif", "11-A"},
                        {"konular", Json::array({konu, Json{{"id", 10}}})}};
        // Queued before the dialog opens, because the dialog reads the topics as soon as it is
        // there and would otherwise get the scenario's own.
        service->enqueue(kPlan, FakeService::json(Json{{"success", true}, {"data", plan}}));
        // Takes a share in the ownership of the page's controller, in the type that konulariAc()
        // asks for. The dialog is opened directly, without a click on a card.
        auto c = std::static_pointer_cast<KurumListeController>(page.controller()->shared_from_this());
        QPointer<OfisListeDialog> sheet = KurumEgitimPlanView::konulariAc(c, plan, page.window());
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->sayfa()->model()->rowCount(), 2);
        OfisSecim *tikler = sheet->sayfa()->isaretliler();
        QCOMPARE(tikler->secili(9), isaretli);
        QCOMPARE(konular(sheet).value(1), QStringLiteral("-|-. Hafta"));
        FakeService::Reply red = FakeService::json(Json{{"success", false}, {"message", "Konu güncellenemedi"}});
        // The delay keeps the first tick's request running long enough for the second tick to be
        // tried in the meantime.
        red.delay = 150ms;
        service->enqueue(kPlan, red);
        // Turned to the opposite of the loaded state, so the rows cover both ticking and
        // unticking.
        tikler->sec(9, !isaretli);
        QVERIFY(!sheet->sayfa()->isEnabled());
        // The page is disabled by now, but that stops just the user's clicks; a tick set in code
        // still gets through. Holding back the second request therefore needs a check of its own.
        tikler->sec(10, true); // while the first runs: nothing sent
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Konu güncellenemedi"));
        QCOMPARE(istekler(QStringLiteral("konu_guncelle")).size(), 1);
        // The request carries the wanted state, not the one the dialog falls back to after the
        // refusal.
        QCOMPARE(json::boolAt(istekler(QStringLiteral("konu_guncelle")).front().json, "tamamlandi"), !isaretli);
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(tikler->secili(9), isaretli);
        // The second tick was never sent, so it must not stay on screen as if it had been saved.
        QVERIFY(!tikler->secili(10));
        QVERIFY(sheet->sayfa()->isEnabled());
        sheet->close();
    }

    // "Plan Ekle" and "Raporlar" say what is not available yet.
    void stubsSayBilgi()
    {
        KurumEgitimPlanView page;
        QVERIFY(ac(page));
        notifier->clear();
        page.findChild<QPushButton *>(QStringLiteral("yuzenButon"))->click();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Bilgi|Plan ekleme geliştiriliyor"));
        page.findChild<QToolButton *>(QStringLiteral("eylem_Raporlar"))->click();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Bilgi|Rapor ekranı geliştiriliyor"));
        // Neither button sent a change to the service.
        QVERIFY(istekler(QStringLiteral("konu_guncelle")).isEmpty());
    }

    // The summary's figures each as sent, 0 when missing (an absent "genel" too).
    void summaryFiguresWhenMissing_data()
    {
        QTest::addColumn<Json>("yanit");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("bar");
        QTest::newRow("no genel") << Json{{"success", true}} << "0 • 0 • %0" << 0;
        // A figure sent as text is read as a number, and the two that are missing become 0 without
        // spoiling the one that is there.
        QTest::newRow("a text figure") << Json{{"success", true}, {"genel", {{"toplam_plan", "3"}}}} << "3 • 0 • %0" << 0;
        // 62.4 shows both roundings: %62 in the figure and 624 in the bar.
        QTest::newRow("all three")
            << Json{{"success", true}, {"genel", {{"toplam_plan", 4}, {"tamamlanan_konu", 12}, {"tamamlanma_orani", 62.4}}}}
            << "4 • 12 • %62" << 624;
    }
    void summaryFiguresWhenMissing()
    {
        QFETCH(Json, yanit);
        QFETCH(QString, metin);
        QFETCH(int, bar);
        // The function answers for the whole path, so it changes just the statistics and hands the
        // other actions to the scenario. Without that the plans would not load and the page would
        // not open as usual.
        service->respond(kPlan, [this, yanit](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == u"plan_istatistik")
                return FakeService::json(yanit);
            return scenario->answer(r);
        });
        KurumEgitimPlanView page;
        QVERIFY(ac(page));
        QCOMPARE(istekler(QStringLiteral("plan_istatistik")).size(), 1);
        QTRY_COMPARE(ozet(page), metin);
        QCOMPARE(page.findChild<QProgressBar *>(QStringLiteral("ozetBasligiOrani"))->value(), bar);
    }

    // The summary card: its three figures side by side, the bar under them;
    // under the card one row of the two drop-downs, sharing its width.
    void summaryAndFilterRow_data() { widths(); }
    void summaryAndFilterRow()
    {
        QFETCH(int, width);
        KurumEgitimPlanView page;
        // Sized before it opens, so that the first layout is already made for the width under
        // test.
        page.resize(width, 900);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() == 3; }));
        settle();
        // The cards, the bar and the drop-downs need not share a parent, so their own geometry
        // cannot be compared. Everything is mapped into the page's coordinates first.
        const auto yer = [&page](const QWidget *w) { return QRect(w->mapTo(&page, QPoint(0, 0)), w->size()); };
        const QRect planlar = yer(page.findChild<StatCard *>(QStringLiteral("ozet_Planlar")));
        const QRect tamamlanan = yer(page.findChild<StatCard *>(QStringLiteral("ozet_Tamamlanan")));
        const QRect ilerleme = yer(page.findChild<StatCard *>(QStringLiteral("ozet_İlerleme")));
        QCOMPARE(tamamlanan.top(), planlar.top());
        QCOMPARE(ilerleme.top(), planlar.top());
        // Strictly smaller, so the three cards may neither touch nor overlap at any of the widths.
        QVERIFY(planlar.right() < tamamlanan.left() && tamamlanan.right() < ilerleme.left());
        const QRect bar = yer(page.findChild<QProgressBar *>(QStringLiteral("ozetBasligiOrani")));
        QVERIFY(bar.top() > planlar.bottom());
        const QRect kart = yer(page.findChild<QWidget *>(QStringLiteral("ozetBasligiKarti")));
        const QRect sinif = yer(page.findChild<QComboBox *>(QStringLiteral("filtre_sinif")));
        const QRect donem = yer(page.findChild<QComboBox *>(QStringLiteral("filtre_donem")));
        QVERIFY(sinif.top() > kart.bottom());
        QCOMPARE(donem.top(), sinif.top());
        QVERIFY(sinif.right() < donem.left());
        // A width that does not divide evenly leaves a pixel or so over, hence the tolerance of 2.
        QVERIFY(std::abs(sinif.width() - donem.width()) <= 2);
    }

    // No plans: the empty text under the summary and the filters.
    void noPlans()
    {
        // The queued reply goes to the first request on this path, so the test depends on the
        // plans being read before the statistics, which then come from the scenario.
        service->enqueue(kPlan, FakeService::json(Json{{"success", true}, {"data", Json::array()}}));
        KurumEgitimPlanView page;
        page.resize(900, 800);
        // Waits for the statistics read as well: with no rows to wait for, the end of loading
        // alone could hold before the page has begun.
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && istekler(QStringLiteral("plan_istatistik")).size() == 1; }));
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QTRY_VERIFY(bos && bos->isVisible());
        QCOMPARE(bos->message(), QStringLiteral("Eğitim planı bulunamadı"));
        // An empty list must not take the summary and the filters away, otherwise a filter that
        // matches nothing could not be changed back.
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("ozetBasligiKarti"))->isVisible());
        QVERIFY(page.findChild<QComboBox *>(QStringLiteral("filtre_sinif"))->isVisible());
    }

    void secondInstitutionSeesItsOwn()
    {
        // The sign-in changes before the page is built, so all of its reads belong to the second
        // institution. Its summary differs too, so the figures are not left over from the first.
        signInSecond();
        KurumEgitimPlanView page;
        QVERIFY(ac(page));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("Kimya")});
        QTRY_COMPARE(ozet(page), QStringLiteral("1 • 0 • %0"));
    }

    void closedWhileHeldBack() { closedWhileHeld<KurumEgitimPlanView>(kPlan, 3); }

    void screenshots_data() { widths(); }
    void screenshots()
    {
        QFETCH(int, width);
        auto home = openHome(0, width);
        KurumAuthController::bul()->changeTabDesktop(55);
        KurumEgitimPlanView *page = nullptr;
        // The home creates the page after the tab change, so the search is repeated until the page
        // is there.
        QTRY_VERIFY((page = home->findChild<KurumEgitimPlanView *>()));
        QTRY_VERIFY(!page->controller()->yukleniyor() && page->model()->rowCount() == 3);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("egitim_plan"), width, 900);
        karta(*page, QStringLiteral("Matematik"));
        QPointer<OfisListeDialog> sheet = bekle<OfisListeDialog>(page);
        QVERIFY(sheet);
        // The dialog opens before its topics are in; without this wait the picture could show an
        // empty list.
        QTRY_VERIFY(sheet->sayfa()->model()->rowCount() > 0);
        settle();
        // A window of its own, fitted to the home's width.
        QVERIFY(sheet->width() <= width);
        TestSupport::saveScreenshot(sheet.data(), QStringLiteral("egitim_plan_konulari_%1").arg(width));
        sheet->close();
    }
};

NUVELA_REGISTER_TEST(EgitimPlanSayfasiTest);
#include "egitim_plan_sayfasi_test.moc"
