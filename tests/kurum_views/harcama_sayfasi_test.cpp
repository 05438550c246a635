// The spending page over the scenario service: the month's budget header,
// figures and rows of this institution only; filters, sort and search sent
// to the service; the row's colour, icon and badge; deleting after the
// question; the CSV copy; the sheets; inside the home and on its route.
#include "kurum_sayfa_fixture.h"
#include "support/recording_clipboard.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_harcama_controller.h"
#include "modules/kurum/kurum_routes.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_form_tabakasi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "modules/kurum/views/pages/finans/finans_utils.h"
#include "modules/kurum/views/pages/kurum_harcama_view.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/app_shell.h"
#include "widgets/bar_list.h"
#include "widgets/day_stepper.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

using namespace Ofis;

// Drives the spending page as a user would and checks two ends: what the widgets show, and which
// requests reached the fake service. A test opens the page, waits until its rows are in, often
// clears the request record, acts on a widget and then polls, since replies come back through the
// event loop. Widgets are found by object name, so these names are part of what is tested. The
// controller is shared and outlives a page, which is what the sign-out and closed-page tests rely
// on. Expected figures come from the scenario's five March 2026 rows unless a test installs its
// own replies.
class HarcamaSayfasiTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kHarcama = QStringLiteral("kurum/kurum_finans/kurum_harcama.php");

    // Reads the titles from the model in row order at the moment of the call, so it can stand
    // inside a QTRY macro and follow a reload.
    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out.append(page.model()->kart(i).baslik);
        return out;
    }
    // A label that is not found gives "<yok>" instead of a null access, so a renamed or absent
    // label fails the comparison with a readable text.
    static QString etiket(const QWidget &page, const char *ad)
    {
        const auto *l = page.findChild<QLabel *>(QString::fromLatin1(ad));
        return l ? l->text() : QStringLiteral("<yok>");
    }
    // The card's visible title is part of its object name, so changing a title also changes what
    // this lookup needs. The result is null when no card has that name.
    static StatCard *kart(const QWidget &page, const QString &ad)
    {
        return page.findChild<StatCard *>(QStringLiteral("ozet_") + ad);
    }
    // Toolbar actions are named by their tooltip in the same way, so "Sıralama" is looked up as
    // "eylem_Sıralama".
    static QToolButton *eylem(const QWidget &page, const QString &ipucu)
    {
        return page.findChild<QToolButton *>(QStringLiteral("eylem_") + ipucu);
    }
    // Both halves are needed: before a load has begun the controller is not loading either, and
    // the rows tell the two states apart. For a list that may be empty this never becomes true;
    // such tests wait on yukleniyor() alone.
    static bool yuklendi(const OfisSayfaView &page)
    {
        return !page.controller()->yukleniyor() && page.model()->rowCount() > 0;
    }
    // The list requests since the last clear.
    QList<FakeService::Request> listeIstekleri() const { return requestsTo(kHarcama, QStringLiteral("listele")); }
    // Statistics of this month as the service would send them.
    void istatistik(Json genel, Json dagilim = Json::array())
    {
        // The figures are captured by value because the handler runs later, when the page loads,
        // after this function has returned. It answers for the whole path and tells the reads
        // apart by "action".
        service->respond(kHarcama, [genel, dagilim](const FakeService::Request &r) -> FakeService::Reply {
            if (r.queryValue(QStringLiteral("action")) == u"istatistik")
                return FakeService::json(Json{{"success", true}, {"genel", genel}, {"kategori_dagilim", dagilim}});
            // Anything but the statistics gets this one-row list, so yuklendi() can become true
            // and the page counts as opened.
            return FakeService::json(Json{{"success", true}, {"data", Json::array({{{"id", 1}, {"aciklama", "Toner"},
                                                                                      {"tutar", 100}}})}});
        });
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so a row never
    // inherits the choices or requests of the one before it.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The month's header, figures, distribution and rows, of this
    // institution only.
    void showsTheMonth()
    {
        // The scenario's month has 17.950 spent of a budget of 20.000. That gives 89,75 %, shown
        // as 90, and 2.050 left; the header and the cards must agree on these figures.
        KurumHarcamaView page;
        page.resize(900, 1000);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        QCOMPARE(basliklar(page).size(), 5);
        QVERIFY(!basliklar(page).join(u' ').contains(QStringLiteral("Ufuk")));
        QCOMPARE(etiket(page, "ustKartBasligi"), QStringLiteral("Bütçe Durumu"));
        QCOMPARE(etiket(page, "ustKartBuyuk"), QStringLiteral("₺17.950"));
        QCOMPARE(etiket(page, "ustKartSagBaslik"), QStringLiteral("Bütçe"));
        QCOMPARE(etiket(page, "ustKartSagDeger"), QStringLiteral("₺20.000"));
        QCOMPARE(etiket(page, "ustKartAlt"), QStringLiteral("Kullanım: %90"));
        QCOMPARE(etiket(page, "ustKartAltSag"), QStringLiteral("Kalan: ₺2.050"));
        QCOMPARE(kart(page, QStringLiteral("Bu Ay"))->value(), QStringLiteral("₺17.950"));
        // The change is measured against February's 7.100: 17.950 / 7.100 is about 2,528, a rise
        // of 152,8 %, shown as 153.
        QCOMPARE(kart(page, QStringLiteral("Bu Ay"))->badge(), QStringLiteral("+%153"));
        QCOMPARE(kart(page, QStringLiteral("Kalan Bütçe"))->value(), QStringLiteral("₺2.050"));
        QCOMPARE(kart(page, QStringLiteral("Kalan Bütçe"))->color(), Renkler::finansYesil);
        QCOMPARE(kart(page, QStringLiteral("Bekleyen Onay"))->value(), QStringLiteral("2"));
        // The year adds both months that have rows: 17.950 + 7.100 = 25.050.
        QCOMPARE(kart(page, QStringLiteral("Yıllık Toplam"))->value(), QStringLiteral("₺25.050"));
        QCOMPARE(etiket(page, "listeSayisi"), QStringLiteral("5"));
        BarList *dagilim = nullptr;
        // Several bar sections may carry this object name, so the right one is picked by its
        // accessible name. The conditional keeps an earlier match when a later section is a
        // different one.
        for (QWidget *w : page.findChildren<QWidget *>(QStringLiteral("cubukBolumu")))
            dagilim = w->accessibleName() == u"Kategori Dağılımı" ? w->findChild<BarList *>() : dagilim;
        QVERIFY(dagilim && dagilim->isVisible());
        QCOMPARE(dagilim->bars().size(), 5);
        // Bar values are shares of the largest category, so the longest bar must reach exactly
        // 1.0. Starting from 0 makes an empty list fail here as well.
        double enBuyuk = 0;
        for (const BarList::Bar &b : dagilim->bars())
            enBuyuk = std::max(enBuyuk, b.value);
        QCOMPARE(enBuyuk, 1.0);
        QCOMPARE(dagilim->bars().at(1).color, Renkler::finansDongusu(0, 1));
        // A row: its status badge after the title, its amount in red.
        const int i = satir(page, QStringLiteral("Yeni projeksiyon cihazı"));
        // satir() gives a negative number for a title that is not in the list; the check stops the
        // test before that number is used as a row.
        QVERIFY(i >= 0);
        const Kart k = page.model()->kart(i);
        // Badge and amount are coloured independently: a waiting expense has an amber badge while
        // its amount is red, with the minus in front of the currency sign.
        QCOMPARE(k.isaret, QStringLiteral("Bekliyor"));
        QCOMPARE(k.isaretRenk, Renkler::finansKehribar);
        QCOMPARE(k.deger, QStringLiteral("-₺8.900"));
        QCOMPARE(k.degerRenk, Renkler::finansKirmizi);
        QCOMPARE(k.satirlar.first().parcalar.first().metin, QStringLiteral("Teknoloji • 2026-03-02"));
    }

    // Each choice is sent with the list; "Tümü" and the empty status send
    // nothing; the statistics follow the month.
    void choicesSentToTheService_data()
    {
        // "ne" is written as filter key, colon and value, except for the month step, which has no
        // value. An empty "deger" means that the key must be absent from the request, not sent
        // empty.
        QTest::addColumn<QString>("ne");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("deger");
        QTest::newRow("category") << "kategori:teknoloji" << "kategori" << "teknoloji";
        QTest::newRow("category all") << "kategori:Tümü" << "kategori" << "";
        QTest::newRow("status") << "durum:onaylandi" << "durum" << "onaylandi";
        QTest::newRow("status all") << "durum:Tümü" << "durum" << "";
        QTest::newRow("sort") << "siralama:tutar_asc" << "siralama" << "tutar_asc";
        // The page opens on March 2026, so one step back has to ask for month 2.
        QTest::newRow("month back") << "ay" << "ay" << "2";
    }
    // One body serves filters, sort and month; the form of "ne" decides which widget or call is
    // used. Whatever the choice, one list read and one statistics read must follow.
    void choicesSentToTheService()
    {
        QFETCH(QString, ne);
        QFETCH(QString, anahtar);
        QFETCH(QString, deger);
        KurumHarcamaView page;
        page.resize(900, 1000);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        if (ne.startsWith(u"durum:Tümü") || ne.startsWith(u"kategori:Tümü")) {
            // Away and back again.
            page.filtreSec(ne.section(u':', 0, 0), ne.startsWith(u"durum") ? QStringLiteral("beklemede") : QStringLiteral("kira"));
            // The load of this first choice has to end before the record is cleared, or its
            // requests would be counted with those of the choice under test.
            QTRY_VERIFY(!page.controller()->yukleniyor());
        }
        service->clear();
        if (ne == u"ay") {
            page.findChild<DayStepper *>(QStringLiteral("gunAdimi"))->step(-1);
        } else if (ne.startsWith(u"siralama")) {
            // Sorting has no filter key to set from here; it goes through the button's menu. The
            // first of the four entries is ticked at the start, and the last is the one that sends
            // "tutar_asc".
            QMenu *menu = eylem(page, QStringLiteral("Sıralama"))->menu();
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 4);
            QVERIFY(menu->actions().at(0)->isChecked());
            menu->actions().at(3)->trigger();
        } else {
            page.filtreSec(ne.section(u':', 0, 0), ne.section(u':', 1));
        }
        QTRY_COMPARE(listeIstekleri().size(), 1);
        // The statistics are counted below, so the whole load must be over first; the list request
        // alone does not show that the other read has gone out.
        QTRY_VERIFY(!page.controller()->yukleniyor());
        const FakeService::Request r = listeIstekleri().first();
        QCOMPARE(r.queryValue(anahtar), deger);
        // queryValue() gives an empty text both for an absent key and for an empty one, so the key
        // list is checked as well.
        QCOMPARE(r.queryKeys().contains(anahtar), !deger.isEmpty());
        const QList<FakeService::Request> stats = requestsTo(kHarcama, QStringLiteral("istatistik"));
        // The statistics are read again with any of these choices, sort and filters included, and
        // exactly once.
        QCOMPARE(stats.size(), 1);
        if (ne == u"ay") {
            QCOMPARE(stats.first().queryValue(QStringLiteral("ay")), QStringLiteral("2"));
            QCOMPARE(page.findChild<DayStepper *>(QStringLiteral("gunAdimi"))->text(), QStringLiteral("Şubat 2026"));
            // The stepper's text is compared at once, but the rows are polled for. February holds
            // two rows, which together make the 7.100 on the card.
            QTRY_COMPARE(basliklar(page).size(), 2);
            QCOMPARE(kart(page, QStringLiteral("Bu Ay"))->value(), QStringLiteral("₺7.100"));
            // No budget that month.
            QCOMPARE(etiket(page, "ustKartAlt"), QStringLiteral("Bütçe ayarlanmadı"));
        }
        // The menu is fetched again rather than kept from above, so the check also holds if the
        // menu was replaced during the reload.
        if (ne.startsWith(u"siralama"))
            QTRY_VERIFY(eylem(page, QStringLiteral("Sıralama"))->menu()->actions().at(3)->isChecked());
    }

    // Typing waits for the pause: three keys, one list request.
    void searchWaitsForThePause()
    {
        KurumHarcamaView page;
        page.resize(900, 1000);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        service->clear();
        // The focus is set for the check further down that a reload does not take it away from the
        // field.
        page.arama()->setFocus();
        QTest::keyClicks(page.arama(), QStringLiteral("tem"));
        // 250 ms is still inside the pause, so nothing may have been sent by now, not even for the
        // first letter.
        QTest::qWait(250);
        QCOMPARE(listeIstekleri().size(), 0);
        QTRY_COMPARE(listeIstekleri().size(), 1);
        QCOMPARE(listeIstekleri().first().queryValue(QStringLiteral("arama")), QStringLiteral("tem"));
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Temizlik ürünleri")});
        // A second, late request would show up in this further wait; the count must stay at one.
        QTest::qWait(450);
        QCOMPARE(listeIstekleri().size(), 1);
        // A window that is not active cannot have a focused field, as happens on some test
        // platforms, so the focus is required only of an active one.
        QVERIFY(page.arama()->hasFocus() || !page.window()->isActiveWindow());
        // An invoice number is searched too.
        page.arama()->clear();
        // "LM-22" stands in no title; it is the invoice number of "Laboratuvar malzemesi", so a
        // match proves that the number is searched.
        QTest::keyClicks(page.arama(), QStringLiteral("LM-22"));
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Laboratuvar malzemesi")});
    }

    // The header's colours and lines, "Kalan Bütçe" and the change badge.
    void budgetHeader_data()
    {
        // "genel" is the statistics object as the service sends it. "oran" is the progress bar's
        // value in thousandths, so 28,1 % is 281 and a full bar is 1000.
        QTest::addColumn<Json>("genel");
        QTest::addColumn<bool>("asildi");
        QTest::addColumn<QString>("kullanim");
        QTest::addColumn<QString>("kalan");
        QTest::addColumn<int>("oran");
        QTest::addColumn<bool>("kalanYesil");
        QTest::addColumn<QString>("rozet");
        // Spending the whole budget is not yet over it: the header stays green at 100 %, and 0
        // left is green too. An unchanged month shows "+%0", with the plus sign.
        QTest::newRow("exactly the budget")
            << Json{{"toplam_harcama", 1000}, {"butce", 1000}, {"gecen_ay", 1000}} << false << "Kullanım: %100"
            << "Kalan: ₺0" << 1000 << true << "+%0";
        // The spending arrives as text and still counts. 1500 of 1000 is 150 %, but the bar stops
        // at 1000. The change is (1500 - 1630,4) / 1630,4, about -8 %, and a fall puts its minus
        // after the percent sign.
        QTest::newRow("over the budget")
            << Json{{"toplam_harcama", "1500"}, {"butce", 1000}, {"gecen_ay", 1630.4}} << true << "Kullanım: %150"
            << "Kalan: ₺-500" << 1000 << false << "%-8";
        // 997 against 1000 is a fall of 0,3 %. It rounds to 0 but keeps the minus, because the
        // sign follows the unrounded change.
        QTest::newRow("tiny fall") << Json{{"toplam_harcama", 997}, {"butce", 1994}, {"gecen_ay", 1000}} << false
                                   << "Kullanım: %50" << "Kalan: ₺997" << 500 << true << "%-0";
        // A budget of 0 means none is set, so the header is not "over" and stays green, yet the
        // remaining card is red at -250. Without last month's figure the badge is empty.
        QTest::newRow("no budget, something spent")
            << Json{{"toplam_harcama", 250}, {"butce", 0}} << false << "Bütçe ayarlanmadı" << "Kalan: ₺-250" << 0
            << false << "";
        // An absent budget is treated like 0. With nothing spent the remainder is 0, which counts
        // as green.
        QTest::newRow("no budget, nothing spent")
            << Json{{"toplam_harcama", 0}} << false << "Bütçe ayarlanmadı" << "Kalan: ₺0" << 0 << true << "";
        // 1124 of 4000 is 28,1 %, shown as 28 with the bar at 281; the rise of 12,4 % is shown as
        // 12.
        QTest::newRow("a rise") << Json{{"toplam_harcama", 1124}, {"butce", 4000}, {"gecen_ay", 1000}} << false
                                << "Kullanım: %28" << "Kalan: ₺2.876" << 281 << true << "+%12";
    }
    void budgetHeader()
    {
        QFETCH(Json, genel);
        QFETCH(bool, asildi);
        QFETCH(QString, kullanim);
        QFETCH(QString, kalan);
        QFETCH(int, oran);
        QFETCH(bool, kalanYesil);
        QFETCH(QString, rozet);
        // The replies must be in place before the page opens, because its first load already reads
        // the statistics.
        istatistik(genel);
        KurumHarcamaView page;
        page.resize(900, 1000);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        QTRY_COMPARE(etiket(page, "ustKartAlt"), kullanim);
        QCOMPARE(etiket(page, "ustKartAltSag"), kalan);
        QCOMPARE(page.findChild<QProgressBar *>(QStringLiteral("ustKartOrani"))->value(), oran);
        const QString stil = page.findChild<QWidget *>(QStringLiteral("ustKart"))->styleSheet();
        // The header's colour is visible only through its style sheet, so the sheet is searched
        // for the colour in the form AppTheme writes it.
        QVERIFY(stil.contains(AppTheme::css(asildi ? Renkler::finansKirmizi : Renkler::finansYesil)));
        QCOMPARE(kart(page, QStringLiteral("Kalan Bütçe"))->color(), kalanYesil ? Renkler::finansYesil : Renkler::finansKirmizi);
        QCOMPARE(kart(page, QStringLiteral("Bu Ay"))->badge(), rozet);
        resimler(page, QStringLiteral("harcama_butce_") + QString::number(QTest::currentDataTag()[0]));
    }

    // A row's colour by its category's place, its icon, title and badge.
    void rowLooks_data()
    {
        // Each row holds an expense as the service would send it, mostly with keys left out, and
        // so fixes what the card falls back to.
        QTest::addColumn<Json>("satir");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("rozet");
        QTest::newRow("first place") << Json{{"id", 1}, {"kategori", "personel"}, {"aciklama", "Maaş"}, {"durum", "onaylandi"}}
                                     << QColor(0xFFB0AB9C) << "Maaş" << "Personel • " << "Onaylandı";
        // Without a description the invoice number becomes the title. The second line keeps its
        // bullet even when there is no date to follow it.
        QTest::newRow("fifth place") << Json{{"id", 1}, {"kategori", "egitim"}, {"fatura_no", "F-1"}, {"durum", "reddedildi"}}
                                     << QColor(0xFF8B7AB8) << "F-1" << "Eğitim • " << "Reddedildi";
        // A category far down the table takes the last colour instead of starting over. With
        // neither description nor invoice number the title is "-", and an unknown status reads as
        // "Bekliyor".
        QTest::newRow("held at the last colour") << Json{{"id", 1}, {"kategori", "pazarlama"}, {"tarih", "2026-03-01"}, {"durum", "x"}}
                                                 << QColor(0xFF58544B) << "-" << "Pazarlama • 2026-03-01" << "Bekliyor";
        // A code that is not in the table is shown as it came and has a colour of its own. A
        // missing status gives no badge at all, unlike the unknown one above.
        QTest::newRow("outside the table") << Json{{"id", 1}, {"kategori", "yeni_kod"}, {"aciklama", ""}}
                                           << QColor(0xFF99C45B) << "-" << "yeni_kod • " << "";
        QTest::newRow("no category") << Json{{"id", 1}} << QColor(0xFF58544B) << "-" << "Diğer • " << "";
    }
    void rowLooks()
    {
        QFETCH(Json, satir);
        QFETCH(QColor, renk);
        QFETCH(QString, baslik);
        QFETCH(QString, alt);
        QFETCH(QString, rozet);
        // kart() is static and needs just the controller and one row, so no page is opened here.
        const Kart k = KurumHarcamaView::kart(*KurumHarcamaController::bul(), satir);
        QCOMPARE(k.rozetRenk, renk);
        QCOMPARE(k.baslik, baslik);
        QCOMPARE(k.satirlar.first().parcalar.first().metin, alt);
        QCOMPARE(k.isaret, rozet);
        // The icon is compared for the unlisted code alone: payments is what a category outside
        // the table falls back to.
        const QString kod = json::stringAt(satir, "kategori");
        if (kod == u"yeni_kod")
            QCOMPARE(k.rozet, IconGlyph(MaterialIcon::payments));
    }

    // "Silinsin mi?" first; "Vazgeç" sends nothing; a refusal brings the row
    // back and says "Hata"; a success takes it away.
    void deletingAsksFirst()
    {
        KurumHarcamaView page;
        page.resize(900, 1000);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        auto *list = page.findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
        const int i = satir(page, QStringLiteral("Reklam broşürü"));
        // The answer is set before the key press, since the question is asked while the deletion
        // runs.
        notifier->setNextAnswer(false);
        // The Delete key acts on the list's current row, so the row has to be made current first.
        list->setCurrentIndex(page.model()->index(i));
        QTest::keyClick(list, Qt::Key_Delete);
        // That nothing was sent can be judged only after pending events have run; without this a
        // late request would go unseen.
        settle();
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, QStringLiteral("Silinsin mi?"));
        QCOMPARE(notifier->asked().first().message, QStringLiteral("Bu harcama kalıcı olarak silinecek."));
        QVERIFY(requestsTo(kHarcama, QStringLiteral("sil")).isEmpty());

        // The queued reply is matched by path alone and goes to the next request there, whatever
        // its action. No read may be under way at this point, or it would take the refusal meant
        // for the deletion.
        service->enqueue(kHarcama, FakeService::json(Json{{"success", false}, {"message", "Onaylı kayıt silinemez"}}));
        notifier->setNextAnswer(true);
        QTest::keyClick(list, Qt::Key_Delete);
        QTRY_COMPARE(requestsTo(kHarcama, QStringLiteral("sil")).size(), 1);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Onaylı kayıt silinemez"));
        // The refused row must return to its old place, not to the end of the list.
        QCOMPARE(satir(page, QStringLiteral("Reklam broşürü")), i);

        notifier->setNextAnswer(true);
        // The row has left the list and come back, so it is made current again before the second
        // try.
        list->setCurrentIndex(page.model()->index(i));
        QTest::keyClick(list, Qt::Key_Delete);
        // The record was not cleared in between, so the refused deletion is still counted and this
        // one is the second.
        QTRY_COMPARE(requestsTo(kHarcama, QStringLiteral("sil")).size(), 2);
        const Json body = requestsTo(kHarcama, QStringLiteral("sil")).last().json;
        QCOMPARE(json::intAt(body, "id"), 5);
        QCOMPARE(json::intAt(body, "kurum_id"), 1);
        QTRY_COMPARE(basliklar(page).size(), 4);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✓|Silindi"));
    }

    // "CSV Kopyala" puts the loaded rows on the clipboard.
    void csvCopy()
    {
        // Declared before the page, so it is destroyed after it and is still there for anything
        // the page copies.
        RecordingClipboard clipboard;
        KurumHarcamaView page;
        page.resize(900, 1000);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        eylem(page, QStringLiteral("CSV Kopyala"))->click();
        // Empty parts are dropped so that a line break at the end does not count as a row.
        const QStringList lines = clipboard.text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), QStringLiteral("Tarih;Aciklama;Kategori;Tutar;Durum;FaturaNo;OdemeYontemi"));
        // The header line and the five loaded rows.
        QCOMPARE(lines.size(), 6);
        // Status and payment method are written as codes but the category by its name, and the
        // amount has no thousands separator.
        QVERIFY(lines.contains(QStringLiteral("2026-03-02;Laboratuvar malzemesi;Malzeme;2750;beklemede;LM-22;kredi_karti")));
        QCOMPARE(lastSnackbar(), QStringLiteral("Kopyalandı|5 kayıt CSV olarak panoya kopyalandı."));
    }

    // The floating button opens the add sheet, "Bütçe Ayarla" the budget
    // sheet, "Raporlar" the year's sheet and a row's tap its detail; opening
    // one sends nothing.
    void sheetsOpen()
    {
        KurumHarcamaView page;
        page.resize(900, 1000);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        service->clear();
        auto *fab = page.findChild<QPushButton *>(QStringLiteral("yuzenButon"));
        QVERIFY(fab && fab->isVisible());
        QCOMPARE(fab->text(), QStringLiteral("Harcama Ekle"));
        fab->click();
        // QPointer turns null when the sheet is destroyed, which is how the closing is noticed
        // below.
        QPointer<OfisFormTabakasi> tabaka = bekle<OfisFormTabakasi>(&page);
        QVERIFY(tabaka);
        QCOMPARE(tabaka->panel()->form().baslik, QStringLiteral("Yeni Harcama"));
        tabaka->close();
        // The first sheet must be gone before the next one of the same type is awaited, or the
        // search could find the old one again.
        QTRY_VERIFY(!tabaka);
        eylem(page, QStringLiteral("Bütçe Ayarla"))->click();
        QVERIFY((tabaka = bekle<OfisFormTabakasi>(&page)));
        // The budget sheet starts from the month's present limit, as plain digits without the
        // separator used in the header.
        QCOMPARE(tabaka->panel()->girdi().value(QStringLiteral("limit_tutar")), QStringLiteral("20000"));
        tabaka->close();
        eylem(page, QStringLiteral("Raporlar"))->click();
        QPointer<OfisParcalari::DetaySayfasi> sheet = bekle<OfisParcalari::DetaySayfasi>(&page);
        QVERIFY(sheet);
        sheet->close();
        QTRY_VERIFY(!sheet);
        auto *list = page.findChild<OfisKartListesi *>(QStringLiteral("kartListesi"));
        const int i = satir(page, QStringLiteral("Temizlik ürünleri"));
        const QRect r = list->visualRect(page.model()->index(i));
        // visualRect() is given in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY((sheet = bekle<OfisParcalari::DetaySayfasi>(&page)));
        bool baslik = false;
        for (QLabel *l : sheet->findChildren<QLabel *>())
            baslik = baslik || l->text() == u"Harcama Detayı";
        QVERIFY(baslik);
        settle();
        // The two writing actions are looked for by name, so a sheet that reads its own data would
        // not fail here.
        QVERIFY(requestsTo(kHarcama, QStringLiteral("ekle")).isEmpty());
        QVERIFY(requestsTo(kHarcama, QStringLiteral("butce_ayarla")).isEmpty());
    }

    // Inside the home the actions stand in the action row; the route opens
    // the page in its own frame.
    void insideTheHomeAndOnItsRoute()
    {
        {
            // The block destroys the home, and its page with it, before the route builds another
            // page.
            const auto home = openHome(51, 1400, 900);
            KurumHarcamaView *page = nullptr;
            // The home is asked repeatedly, because the page may be created after the home itself.
            QTRY_VERIFY((page = home->findChild<KurumHarcamaView *>()) && page->isVisible());
            auto *frame = page->findChild<AppShell *>();
            QVERIFY(frame && frame->isInShell());
            QVERIFY(frame->actionRow() && frame->actionRow()->isVisible());
            QTRY_VERIFY(yuklendi(*page));
            for (const QString &ipucu : {QStringLiteral("Sıralama"), QStringLiteral("Bütçe Ayarla"),
                                         QStringLiteral("CSV Kopyala"), QStringLiteral("Raporlar")}) {
                QToolButton *b = eylem(*page, ipucu);
                QVERIFY2(b && b->isVisible(), qPrintable(ipucu));
            }
            QVERIFY(page->findChild<QPushButton *>(QStringLiteral("yuzenButon"))->isVisible());
            TestSupport::saveScreenshot(home.get(), QStringLiteral("finans_harcama_home"), 1400, 900);
        }
        // The entries are kept in a local list, so the iterator found in it stays valid until the
        // end of the test.
        const QList<RouteEntry> routes = KurumRoutes::entries();
        const auto it = std::find_if(routes.begin(), routes.end(),
                                     [](const RouteEntry &e) { return e.name == u"/kurum/harcama"; });
        QVERIFY(it != routes.end());
        QCOMPARE(it->transition, RouteTransition::slide);
        // The route's factory hands over a bare pointer; without an owner here the page would
        // leak.
        std::unique_ptr<QWidget> page(it->page());
        QVERIFY(qobject_cast<KurumHarcamaView *>(page.get()));
    }

    // The second institution sees only its own rows, before and after the
    // first load.
    void secondInstitution()
    {
        {
            // This first load fills the shared controller with the first institution's rows, so
            // there is something to be cleared at sign-out.
            KurumHarcamaView page;
            QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        }
        auto auth = KurumAuthController::bul();
        run(auth->logout());
        // The rows must already be gone after signing out, not merely replaced by the next load.
        QVERIFY(KurumHarcamaController::bul()->harcamalar().isEmpty());
        auth->telefonController = QStringLiteral("3124560021");
        auth->sifreController = QStringLiteral("nuvela123");
        run(auth->login());
        KurumHarcamaView page;
        page.resize(900, 1000);
        // Checked before the page is opened: nothing of the earlier institution may show while the
        // new rows are still to come.
        QVERIFY(basliklar(page).isEmpty());
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        QStringList b = basliklar(page);
        // Sorted, because this test is about which rows appear and not about their order.
        b.sort();
        QCOMPARE(b, (QStringList{QStringLiteral("Ufuk kimya malzemesi"), QStringLiteral("Ufuk servis yakıtı")}));
        QCOMPARE(etiket(page, "ustKartSagDeger"), QStringLiteral("₺8.000"));
    }

    // A page closed while its reply is held back: nothing is touched, and
    // the next page shows the reply.
    void closedWhileHeldBack()
    {
        // Holding the controller here lets the test follow the load after the page has been
        // destroyed.
        auto c = KurumHarcamaController::bul();
        {
            KurumHarcamaView page;
            QVERIFY(openPage(page, [&] { return yuklendi(page); }));
            // Installed after the first load. The statistics answer at once while the list takes
            // 300 ms, so the page goes away with the load half done.
            service->respond(kHarcama, [](const FakeService::Request &q) {
                if (q.queryValue(QStringLiteral("action")) == u"istatistik")
                    return FakeService::json(Json{{"success", true}, {"genel", Json::object()}});
                return gecikenYanit(Json{{"success", true}, {"data", Json::array({{{"id", 99}, {"aciklama", "Geç"}}})}}, 300);
            });
            c->setDonem(1, 2026);
            settle(5);
            // Guards the test itself: if the load were already over, closing the page would prove
            // nothing.
            QVERIFY(c->yukleniyor());
        }
        QTRY_VERIFY(!c->yukleniyor());
        KurumHarcamaView next;
        next.show();
        // The replies installed above are still in force, so the row appears whether it is already
        // in the controller or this page loads again.
        QTRY_COMPARE(basliklar(next), QStringList{QStringLiteral("Geç")});
    }

    // Nothing is compared here; the test fails only if the page does not load.
    void screenshots()
    {
        KurumHarcamaView page;
        page.resize(900, 1000);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        settle(20);
        resimler(page, QStringLiteral("finans_harcama"));
        page.filtreSec(KurumHarcamaController::kDurum, QStringLiteral("reddedildi"));
        // yuklendi() would not do here, since a filtered list may have no rows.
        QTRY_VERIFY(!page.controller()->yukleniyor());
        page.filtreSec(KurumHarcamaController::kKategori, QStringLiteral("kira"));
        QTRY_VERIFY(!page.controller()->yukleniyor());
        settle(10);
        resimler(page, QStringLiteral("finans_harcama_bos"));
    }

private:
    // The three widths go from narrow to wide, and the same name is passed for all of them
    // together with the width.
    static void resimler(QWidget &page, const QString &name)
    {
        for (const int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, name, width, 1000);
    }
};

NUVELA_REGISTER_TEST(HarcamaSayfasiTest);
#include "harcama_sayfasi_test.moc"
