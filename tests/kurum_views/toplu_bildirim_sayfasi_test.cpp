/*
 * Drives the notification centre's page by clicks, key presses and emitted card signals, then
 * checks what the widgets show, what the controller holds and which requests reached the fake
 * service. A test builds the page after init() has signed in, waits in acildi() until the opening
 * reads are done, and sets up the rest through the controller's properties. The controller is
 * registered in Di apart from the page, so cleanup() removes it between tests, and the two
 * held-reply tests use that separation. Answers to confirmations and pickers are queued before the
 * step that asks for them.
 */
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_toplu_bildirim_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/toplu_mesaj/kurum_toplu_bildirim_view.h"
#include "widgets/app_shell.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"
#include "widgets/time_picker.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QToolButton>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// The notification centre's page against the scenario: its tabs and
// layout, the live counter, the typing limit, templates filling the form,
// a refused template save keeping its dialog, the history's cards and
// report, and the page closed while a send is held back.
class TopluBildirimSayfasiTest : public QObject
{
    Q_OBJECT
    KurumSayfaFixture f;
    using C = KurumTopluBildirimController;
    // The service path for sending, history and recipient search. It serves both to count requests
    // and to queue held replies; template saving and the test messages go to another path.
    static inline const QString kBildirim = QStringLiteral("kurum/kurum_iletisim/kurum_toplu_bildirim.php");

    // Sizes the page before it opens, so the first layout already has the wanted width. The wait
    // covers three things: the main load, the recipient count and a filled history. A test can
    // therefore read the totals and the history right after this returns true.
    static bool acildi(KurumTopluBildirimView &page, int width = 900)
    {
        page.resize(width, 900);
        return KurumSayfaFixture::openPage(page, [&] {
            return !page.controller()->yukleniyor() && !page.controller()->aliciSayisiYukleniyor()
                   && !page.controller()->gecmisListesi().isEmpty();
        });
    }
    // The distribution card beside the message field, not under it.
    static bool yanYana(KurumTopluBildirimView &page)
    {
        // The object name bilgiKarti is not enough to tell the card, so the accessible name picks
        // it out. If the card or the message field is missing the answer is false, not a crash.
        QWidget *dagilim = nullptr;
        for (QWidget *w : page.findChildren<QWidget *>(QStringLiteral("bilgiKarti")))
            if (w->accessibleName() == u"Alıcı Dağılımı")
                dagilim = w;
        QWidget *mesaj = page.mesajAlani();
        // Both positions are mapped to the page, because x() alone is relative to a widget's own
        // parent. The margin of 100 tells columns from small indents: with the field at 20, a card
        // at 40 counts as stacked and a card at 620 as beside it.
        return dagilim && mesaj && dagilim->mapTo(&page, QPoint()).x() > mesaj->mapTo(&page, QPoint()).x() + 100;
    }
    static void bas(QWidget &page, const char *ad)
    {
        // A missing button is recorded as a failure whose message is the object name that was
        // looked for.
        auto *b = page.findChild<QPushButton *>(QLatin1String(ad));
        QVERIFY2(b, ad);
        b->click();
    }
    static QString metin(QWidget &page, const char *ad)
    {
        auto *l = page.findChild<QLabel *>(QLatin1String(ad));
        // A missing label gives a text of its own instead of an empty string, so a failed
        // comparison tells "no such label" from "label without text", and nothing is read through
        // a null pointer.
        return l ? l->text() : QStringLiteral("<yok>");
    }

private Q_SLOTS:
    void init() { f.setUpSignedIn(); }
    void cleanup()
    {
        // Left in Di, the controller would carry its message, filters and recipients into the next
        // test's page.
        Di::instance().remove<C>();
        f.tearDownPages();
    }

    // Each tab at the three widths; form and distribution side by side from 1100.
    void looks_data() { KurumSayfaFixture::widths(); }
    void looks()
    {
        QFETCH(int, width);
        KurumTopluBildirimView page;
        QVERIFY(acildi(page, width));
        // Five tabs make 0 to 4 the valid indexes, which is why 9 serves further down as one
        // outside them. The navigation goes into the rail from 1300, a later step than the 1100 of
        // the two panes, so a width between them has panes side by side and no rail.
        QCOMPARE(page.modul()->modul().sekmeler.size(), 5);
        QCOMPARE(page.modul()->rayda(), width >= 1300);
        QCOMPARE(metin(page, "aliciPill"),
                 QStringLiteral("<b>%1</b> alıcı").arg(page.controller()->aliciSayilari().value(QStringLiteral("toplam"))));
        QTRY_COMPARE(yanYana(page), width >= 1100);
        // The first names hold Turkish letters and so are read with fromUtf8; Latin-1 would garble
        // the ö and the card would not be found. The keys are plain ASCII. Writing std::pair on
        // the first element settles the list's type for the second.
        for (const auto &[ad, anahtar] : {std::pair{"ozet_Toplam Gönderim", "toplam"}, {"ozet_Hata", "hata"}}) {
            auto *kart = page.findChild<StatCard *>(QString::fromUtf8(ad));
            QVERIFY(kart);
            // The card is compared with the controller's own statistic, so the scenario's figures
            // can change without touching this test.
            QTRY_COMPARE(kart->value(), QString::number(page.controller()->ozetIstatistik().value(QLatin1String(anahtar))));
        }
        TestSupport::saveScreenshot(&page, QStringLiteral("toplu_bildirim_gonder"), width, 1100);
        // Writing the controller's property is what switches the tab. The check on the next line
        // does not wait, so the view has to follow within the assignment.
        page.controller()->aktifSekme = 2;
        QCOMPARE(page.modul()->sekme(), 2);
        QVERIFY(page.findChild<OfisKartListesi *>(QStringLiteral("bolum_hazirSablonlar")));
        TestSupport::saveScreenshot(&page, QStringLiteral("toplu_bildirim_sablon"), width, 900);
        page.controller()->aktifSekme = 3;
        // The cards are waited for, otherwise the picture could show a list still filling.
        QTRY_VERIFY(page.gecmisModeli()->rowCount() == 50);
        TestSupport::saveScreenshot(&page, QStringLiteral("toplu_bildirim_gecmis"), width, 900);
        page.controller()->aktifSekme = 1;
        QVERIFY(page.findChild<OfisSayfaView *>(QStringLiteral("bireyselSekmesi")));
        // first() on an empty list is not allowed, so the favourites must have arrived before one
        // is put in the basket. With the typed phone added too, the picture shows recipients of
        // both origins.
        QTRY_VERIFY(!page.controller()->favoriler().isEmpty());
        page.controller()->manuelTelefonEkle(QStringLiteral("5321112233"));
        page.controller()->aliciSepeteEkle(page.controller()->favoriler().first());
        page.controller()->bireyselKanal = QStringLiteral("sms");
        page.controller()->bireyselMesajCtrl = QStringLiteral("Yarın öğleden sonra veli toplantısı var.");
        TestSupport::saveScreenshot(&page, QStringLiteral("toplu_bildirim_bireysel"), width, 1400);
        page.controller()->aktifSekme = 4;
        QVERIFY(page.findChild<OfisSayfaView *>(QStringLiteral("ayarSekmesi")));
        // The provider's fields must exist before the picture is taken, or it would show the
        // settings without them.
        QTRY_VERIFY(!page.controller()->providerAlanCtrls.isEmpty());
        TestSupport::saveScreenshot(&page, QStringLiteral("toplu_bildirim_ayar"), width, 1400);
        page.controller()->aktifSekme = 9; // outside the tabs: the send tab
        QCOMPARE(page.controller()->aktifSekme(), 0);
        QCOMPARE(page.modul()->sekme(), 0);
        QVERIFY(page.mesajAlani());
    }

    void wideWindowPutsThePanesSideBySide()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page, 1400));
        QTRY_VERIFY(yanYana(page));
        // The same page is narrowed from 1400 to 1000, across the 1100 step, so the arrangement
        // has to follow a live resize and not just the width at opening. yanYana() looks both
        // widgets up again at each try, so it does not depend on the old ones surviving the
        // change.
        page.resize(1000, 900);
        QTRY_VERIFY(!yanYana(page));
    }

    // Typing a Turkish text shows its count, parts and cost at once.
    void counterFollowsTyping()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        C &c = *page.controller();
        // The part and cost labels belong to the SMS channel, so it is chosen before typing.
        c.gonderimKanali = QStringLiteral("sms");
        const qint64 toplam = c.aliciSayilari().value(QStringLiteral("toplam"));
        QVERIFY(toplam > 0);
        page.mesajAlani()->setFocus();
        QTest::keyClicks(page.mesajAlani(), QStringLiteral("Yar"));
        // keyClicks sends characters as Latin-1, which has no ı. These two letters are therefore
        // inserted as text, and the typing goes on after them at the same cursor.
        page.mesajAlani()->insertPlainText(QStringLiteral("ın"));
        QTest::keyClicks(page.mesajAlani(), QStringLiteral(" okul tatil"));
        QCOMPARE(c.mesajCtrl(), QStringLiteral("Yarın okul tatil"));
        // Yarın is 5 characters, okul 4 and tatil 5; with two spaces that makes 16.
        QCOMPARE(metin(page, "karakterSayisi"), QStringLiteral("✎ 16 karakter"));
        // The ı lies outside the GSM 7-bit alphabet, so the text counts as UCS-2: 70 characters
        // fit a single SMS and 67 each part of a longer one. Sixteen characters need one part.
        QCOMPARE(metin(page, "smsParca"), QStringLiteral("✉ 1 SMS (70/67)"));
        // With one part the cost is recipients times unit price at two decimals; 200 recipients at
        // 0.25 would read ₺50.00.
        QCOMPARE(metin(page, "smsMaliyet"), QStringLiteral("₺%1").arg(toplam * page.controller()->birimUcret(), 0, 'f', 2));
        c.gonderimKanali = QStringLiteral("eposta");
        // findChild also finds hidden widgets, so hiding the label would not pass. It has to be
        // out of the page's object tree as soon as the channel changes, while the character count
        // stays.
        QVERIFY(!page.findChild<QLabel *>(QStringLiteral("smsParca")));
        QCOMPARE(metin(page, "karakterSayisi"), QStringLiteral("✎ 16 karakter"));
        QCOMPARE(metin(page, "dagilim_toplam"), QString::number(toplam));
    }

    // Typing stops at 1000 characters; a placeholder may go past it.
    void typingStopsAtTheLimit()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        C &c = *page.controller();
        c.mesajCtrl = QString(1000, u'a');
        page.mesajAlani()->setFocus();
        // The cursor goes to the end so that the typed letter would be the 1001st character.
        page.mesajAlani()->moveCursor(QTextCursor::End);
        QTest::keyClicks(page.mesajAlani(), QStringLiteral("b"));
        QCOMPARE(c.mesajCtrl().size(), 1000);
        // Controller and editor are checked separately: a limit held on one side alone would leave
        // the two with different texts.
        QCOMPARE(page.mesajAlani()->toPlainText().size(), 1000);
        c.placeholderEkle(QStringLiteral("{kurum}"));
        // {kurum} has 7 characters, so 1000 becomes 1007. The editor must take the longer text
        // whole; if it cut it back to the limit, the comparison below would fail.
        QCOMPARE(c.mesajCtrl().size(), 1007);
        QCOMPARE(page.mesajAlani()->toPlainText(), c.mesajCtrl());
    }

    // A built-in template fills the form and opens the send tab.
    void builtInTemplateFillsTheForm()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        C &c = *page.controller();
        c.aktifSekme = 2;
        auto *hazir = page.findChild<OfisKartListesi *>(QStringLiteral("bolum_hazirSablonlar"));
        QVERIFY(hazir);
        QCOMPARE(hazir->model()->rowCount(), 6);
        // Emitting the list's signal stands in for a tap on the card. The row is zero-based, so 4
        // is the fifth of the six built-in templates.
        Q_EMIT hazir->dokunuldu(4);
        QCOMPARE(c.aktifSekme(), 0);
        QCOMPARE(page.modul()->sekme(), 0);
        QCOMPARE(c.baslikCtrl(), QStringLiteral("Yeni Etkinlik"));
        // The template's placeholder arrives in the field as written; it is not replaced by the
        // institution's name at this point.
        QCOMPARE(page.mesajAlani()->toPlainText(),
                 QStringLiteral("{kurum} olarak düzenleyeceğimiz etkinliğe sizleri bekliyoruz."));
        QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("alan_baslik"))->text(), QStringLiteral("Yeni Etkinlik"));
    }

    // A refused save keeps the dialog and its input; a saved one shows on the tab.
    void templateSave()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        C &c = *page.controller();
        // The message is written on the page before the dialog opens and is not typed again below.
        // The second save succeeds with just a title added, so the dialog must have taken the
        // message over from the form.
        c.mesajCtrl = QStringLiteral("Cumartesi kermes var");
        bas(page, "sablonKaydetDugmesi");
        auto d = KurumSayfaFixture::bekle<OfisFormDialog>(&page);
        QVERIFY(d);
        d->setDeger(QStringLiteral("kategori"), QStringLiteral("etkinlik"));
        d->onayla();
        // Gives a closing dialog the time to close. Without this the visibility check would pass
        // simply because nothing had been processed yet.
        KurumSayfaFixture::settle();
        QVERIFY(d && d->isVisible());
        QCOMPARE(f.lastSnackbar(), QStringLiteral("Hata|Başlık ve mesaj zorunlu"));
        QCOMPARE(d->girdi().value(QStringLiteral("kategori")), QStringLiteral("etkinlik"));
        d->setDeger(QStringLiteral("baslik"), QStringLiteral("Kermes"));
        d->onayla();
        // After a successful save the dialog may be deleted or merely hidden, so null is tested
        // before isVisible().
        QTRY_VERIFY(!d || !d->isVisible());
        QCOMPARE(f.lastSnackbar(), QStringLiteral("Başarılı|Şablon eklendi"));
        // One save brings the list to four, so the scenario starts with three own templates, and
        // the new one is expected last, at row 3.
        QTRY_COMPARE(c.ozelSablonlar().size(), 4);
        QVERIFY(!page.sablonModeli()); // made when the tab first shows
        c.aktifSekme = 2;
        QCOMPARE(page.sablonModeli()->rowCount(), 4);
        QCOMPARE(page.sablonModeli()->kart(3).baslik, QStringLiteral("Kermes"));
    }

    // An own template's "Sil" asks first naming it; a refusal keeps it, a yes removes it.
    void templateDeleteAskedFirst()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        C &c = *page.controller();
        c.aktifSekme = 2;
        // The template model is null until its tab has been shown, so the pointer is tested before
        // the row count.
        QTRY_VERIFY(page.sablonModeli() && page.sablonModeli()->rowCount() > 0);
        const qsizetype once = c.ozelSablonlar().size();
        const QString ad = page.sablonModeli()->kart(0).baslik;
        const QString sablonlar = QStringLiteral("kurum/kurum_iletisim/kurum_sms_ayarlari.php");
        // The answer has to be queued before the signal, since the question is asked while the
        // action runs.
        f.notifier->setNextAnswer(false);
        Q_EMIT page.sablonKartlari()->eylemIstendi(0, QStringLiteral("sil"));
        KurumSayfaFixture::settle();
        QCOMPARE(f.notifier->asked().last().message, QStringLiteral("\"%1\" şablonu silinecek. Devam edilsin mi?").arg(ad));
        // The events have been settled above, so a delete request sent in spite of the refusal
        // would already be counted here.
        QCOMPARE(f.requestsTo(sablonlar, QStringLiteral("sablon_sil")).size(), 0);
        QCOMPARE(c.ozelSablonlar().size(), once);
        f.notifier->setNextAnswer(true);
        Q_EMIT page.sablonKartlari()->eylemIstendi(0, QStringLiteral("sil"));
        QTRY_COMPARE(f.requestsTo(sablonlar, QStringLiteral("sablon_sil")).size(), 1);
        QTRY_COMPARE(f.lastSnackbar(), QStringLiteral("Başarılı|Şablon silindi"));
        // The row goes after the request and the success message, so the model is polled and not
        // read once.
        QTRY_COMPARE(page.sablonModeli()->rowCount(), once - 1);
    }

    // A card's "Detay" opens the report; another institution's sending
    // shows the failure with "Tekrar Dene", not the earlier report.
    void historyReport()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        page.controller()->aktifSekme = 3;
        QTRY_COMPARE(page.gecmisModeli()->rowCount(), 50);
        // The scenario's second sending is used because it offers all three buttons compared
        // below. Labels and action keys differ: the button reads "Detay", while the signal carries
        // "detay".
        const Ofis::Kart k = page.gecmisModeli()->kart(1);
        QStringList dugmeler;
        for (const auto &e : k.altDugmeler)
            dugmeler << e.etiket;
        QCOMPARE(dugmeler, (QStringList{"Detay", "Yeniden Dene", "Sil"}));
        Q_EMIT page.gecmisKartlari()->eylemIstendi(1, QStringLiteral("detay"));
        auto d = KurumSayfaFixture::bekle<OfisListeDialog>(&page);
        QVERIFY(d);
        QTRY_VERIFY(d->sayfa()->model()->rowCount() > 0);
        QVERIFY(page.controller()->detayBildirim());
        TestSupport::saveScreenshot(d, QStringLiteral("toplu_bildirim_rapor"));
        // The first report is closed and settled before the next one opens, so that the second
        // wait does not pick up the old dialog.
        d->close();
        KurumSayfaFixture::settle();
        // The report is asked for by its number, without going through a card. Loading must end
        // before the dialog is judged, as an unfinished read also has no rows.
        page.raporAc(1001);
        QTRY_VERIFY(!page.controller()->raporYukleniyor());
        auto d2 = KurumSayfaFixture::bekle<OfisListeDialog>(&page);
        QVERIFY(d2);
        // Zero rows show that the first report's recipients are gone from the list, which a failed
        // read could otherwise leave standing.
        QTRY_VERIFY(d2->findChild<EmptyState *>() && d2->sayfa()->model()->rowCount() == 0);
        bool hata = false;
        // A dialog can hold more than one empty state, so the loop looks for one that is both a
        // failure and visible; finding just the first could land on the wrong one.
        for (EmptyState *e : d2->findChildren<EmptyState *>())
            hata = hata || (e->isFailure() && e->isVisible());
        QVERIFY(hata);
    }

    // The history's chips and search set the controller's filters: a channel
    // chip asks the list with it, "Tüm Kanallar" without; the search is asked on Enter.
    void historyChipsAndSearch()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        C &c = *page.controller();
        c.aktifSekme = 3;
        QTRY_COMPARE(page.gecmisModeli()->rowCount(), 50);
        // Counts the list requests that carried kanal=sms since the test began. contains() gives a
        // bool, which adds 0 or 1 per request.
        const auto kanalli = [&] {
            qsizetype n = 0;
            for (const FakeService::Request &r : f.requestsTo(kBildirim, QStringLiteral("liste")))
                n += r.query.contains(QPair<QString, QString>(QStringLiteral("kanal"), QStringLiteral("sms")));
            return n;
        };
        auto *tum = page.findChild<AtlasChip *>(QStringLiteral("filtre_kanal_"));
        auto *sms = page.findChild<AtlasChip *>(QStringLiteral("filtre_kanal_sms"));
        QVERIFY(tum && sms && tum->isSelected());
        sms->click();
        // The filter changes within the click, while the request it causes is waited for below.
        QCOMPARE(c.filtreKanal(), std::optional<QString>(QStringLiteral("sms")));
        QVERIFY(sms->isSelected() && !tum->isSelected());
        QTRY_COMPARE(kanalli(), 1);
        tum->click();
        // No channel is stored as an absent value, not as an empty text.
        QCOMPARE(c.filtreKanal(), std::nullopt);
        auto *arama = page.findChild<OfisArama *>();
        QVERIFY(arama);
        arama->setText(QStringLiteral("servis"));
        // Setting the text does not search by itself; the Return key is what hands it to the
        // controller.
        QTest::keyClick(arama, Qt::Key_Return);
        QTRY_COMPARE(c.gecmisAramaCtrl(), QStringLiteral("servis"));
        QTRY_VERIFY(!c.gecmisYukleniyor());
        // Still one: neither the reload after "Tüm Kanallar" nor the search has carried the SMS
        // filter along. The wait above lets the search finish before it is counted.
        QCOMPARE(kanalli(), 1);
    }

    // The header's day buttons set the history's bounds and say the day; clearing drops both.
    void historyDateBounds()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        C &c = *page.controller();
        c.aktifSekme = 3;
        QTRY_COMPARE(page.gecmisModeli()->rowCount(), 50);
        // Inside this test bas is the button and hides the helper function of the same name, so
        // buttons are clicked directly here.
        auto *bas = page.findChild<QToolButton *>(QStringLiteral("eylem_Başlangıç"));
        auto *temizle = page.findChild<QToolButton *>(QStringLiteral("eylem_Tarihleri temizle"));
        QVERIFY(bas && temizle);
        QCOMPARE(bas->text(), QStringLiteral("Başlangıç"));
        QVERIFY(!temizle->isEnabled());
        const QDate gun = QDate::currentDate().addDays(-10);
        // Queues the day the picker will give back. It must come before the click, which asks for
        // it.
        DatePicker::answerNext(gun);
        bas->click();
        // A chosen start day becomes its first moment, 00:00, so the whole day falls inside the
        // bound.
        QCOMPARE(c.filtreBaslangic(), std::optional<QDateTime>(QDateTime(gun, QTime(0, 0))));
        // The button's text turns from its label into the day, but its object name does not, so
        // the pointer found earlier stays in use.
        QTRY_COMPARE(bas->text(), gun.toString(QStringLiteral("yyyy-MM-dd")));
        QVERIFY(temizle->isEnabled());
        temizle->click();
        QVERIFY(!c.filtreBaslangic() && !c.filtreBitis());
        QTRY_COMPARE(bas->text(), QStringLiteral("Başlangıç"));
    }

    // A history card's asked actions ask with their own words; a refusal sends nothing.
    void historyActionsAskFirst_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("baslik");
        // An empty status means that the first card will do. The cancel case needs a scheduled
        // sending and names its status.
        QTest::newRow("delete") << "sil" << "" << "Bildirimi Sil";
        QTest::newRow("cancel") << "iptal" << "zamanlandi" << "Zamanlamayı İptal Et";
    }
    void historyActionsAskFirst()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, durum);
        QFETCH(QString, baslik);
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        page.controller()->aktifSekme = 3;
        QTRY_COMPARE(page.gecmisModeli()->rowCount(), 50);
        int row = 0;
        // With an empty status the loop stops at once on row 0. Otherwise it walks to the first
        // card with that status; reaching 50 means there is none, and the check below fails
        // instead of acting on a wrong card.
        while (!durum.isEmpty() && row < 50 && json::stringAt(page.gecmisModeli()->row(row), "durum") != durum)
            ++row;
        QVERIFY(row < 50);
        f.notifier->setNextAnswer(false);
        Q_EMIT page.gecmisKartlari()->eylemIstendi(row, eylem);
        KurumSayfaFixture::settle();
        QVERIFY(!f.notifier->asked().isEmpty());
        QCOMPARE(f.notifier->asked().last().title, baslik);
        // The same word is the card's action key and the action looked for in the requests, so one
        // column serves both.
        QCOMPARE(f.requestsTo(kBildirim, eylem).size(), 0);
    }

    // Typing asks once per pause and the cards show the newest reply; a type
    // chip repeats the search for its type; a refused typed phone stays in
    // its field, an accepted one empties it; the send asks first and reports.
    void individualTab()
    {
        KurumTopluBildirimView page;
        // The pause is set before the page opens, ahead of the first key. The four letters of
        // "Arsl" come faster than it, so they make one request.
        page.setAramaGecikmesi(80);
        QVERIFY(acildi(page));
        C &c = *page.controller();
        c.aktifSekme = 1;
        auto *tab = page.findChild<OfisSayfaView *>(QStringLiteral("bireyselSekmesi"));
        QVERIFY(tab);
        auto *arama = tab->findChild<OfisArama *>();
        QVERIFY(arama);
        // Forgets the requests made while opening, so that the counts below start from the typing.
        f.service->clear();
        QTest::keyClicks(arama, QStringLiteral("Arsl"));
        QTRY_VERIFY(!c.aramaSonuclari().isEmpty());
        // Extra turns of the event loop let a second, unwanted search show up before the requests
        // are counted.
        KurumSayfaFixture::settle(3);
        const auto aramalar = f.requestsTo(kBildirim, QStringLiteral("alici_ara"));
        QCOMPARE(aramalar.size(), 1);
        QCOMPARE(aramalar.first().queryValue(QStringLiteral("aranan")), QStringLiteral("Arsl"));
        auto *veli = tab->findChild<AtlasChip *>(QStringLiteral("filtre_alici_tipi_veli"));
        QVERIFY(veli);
        veli->click();
        // The chip sends a second search without new typing, so the total goes from 1 to 2 and the
        // last request carries the type.
        QTRY_COMPARE(f.requestsTo(kBildirim, QStringLiteral("alici_ara")).size(), 2);
        QCOMPARE(f.requestsTo(kBildirim, QStringLiteral("alici_ara")).last().queryValue(QStringLiteral("tip")),
                 QStringLiteral("veli"));
        QTRY_VERIFY(std::all_of(c.aramaSonuclari().begin(), c.aramaSonuclari().end(),
                                [](const Json &r) { return json::stringAt(r, "tip") == u"veli"; }));
        c.filtreHedef = std::nullopt;

        // The phone field is recognised by its placeholder text, so a change of that wording has
        // to be made here too.
        QLineEdit *telefon = nullptr;
        for (QLineEdit *e : tab->findChildren<QLineEdit *>())
            if (e->placeholderText() == u"Manuel telefon (5XX XXX XXXX)")
                telefon = e;
        QVERIFY(telefon);
        // The button name is looked up under the form, not in the whole tab, so that a button of
        // the same name elsewhere cannot be taken for it.
        auto *ekle = tab->findChild<QWidget *>(QStringLiteral("sayfaFormu"))->findChild<BusyButton *>(QStringLiteral("onay"));
        QVERIFY(ekle);
        // Without the leading 0 these are ten digits, but they begin with 2 where the field wants
        // a 5.
        QTest::keyClicks(telefon, QStringLiteral("0212 111 22 33"));
        ekle->click();
        QTRY_COMPARE(f.notifier->last().message, QStringLiteral("Geçersiz telefon. Örnek: 5XX XXX XXXX (10 hane)"));
        QCOMPARE(telefon->text(), QStringLiteral("0212 111 22 33"));
        // The refused text is selected so that the new number replaces it and is not appended.
        telefon->selectAll();
        // Brackets and spaces are accepted: what counts is 5001112233, ten digits beginning with
        // 5.
        QTest::keyClicks(telefon, QStringLiteral("(500) 111 2233"));
        ekle->click();
        QTRY_COMPARE(c.seciliAlicilar().size(), 1);
        QTRY_VERIFY(telefon->text().isEmpty());
        auto *gonder = tab->findChild<BusyButton *>(QStringLiteral("bireyselGonderDugmesi"));
        QVERIFY(gonder);
        QCOMPARE(gonder->text(), QStringLiteral("Bireysel Gönder (1 alıcı)"));
        c.bireyselMesajCtrl = QStringLiteral("Yarın servis yok");
        f.notifier->setNextAnswer(true);
        gonder->click();
        QTRY_COMPARE(f.notifier->last().message, QStringLiteral("1 kişiye bireysel bildirim gönderildi"));
        QVERIFY(c.seciliAlicilar().isEmpty());
        // The success empties the recipient list, and the button's label has to follow back to 0.
        QTRY_COMPARE(gonder->text(), QStringLiteral("Bireysel Gönder (0 alıcı)"));
    }

    // The page goes while a search reply is held back.
    void closedWhileTheSearchIsHeld()
    {
        FakeService::Reply tut = FakeService::json(Json{{"success", true}, {"data", Json::array()}});
        // A reply with a name is kept back by the service until release() is called with that
        // name.
        tut.heldAs = QStringLiteral("ara");
        {
            KurumTopluBildirimView page;
            QVERIFY(acildi(page));
            page.controller()->aktifSekme = 1;
            // Queued after the page has loaded, since a reply waiting earlier could be taken by
            // one of the opening reads on the same path.
            f.service->enqueue(kBildirim, tut);
            Guarded::start(page.controller()->aliciAra(QStringLiteral("Zeynep")));
            // The search must be out and held before the scope ends, otherwise the page would
            // close with no request under way.
            QTRY_COMPARE(f.service->heldCount(QStringLiteral("ara")), 1);
        }
        // The controller goes as well, before the release, so the reply arrives when neither the
        // page nor its registered controller is there. The new page must start without results.
        Di::instance().remove<C>();
        f.service->release(QStringLiteral("ara"));
        KurumSayfaFixture::settle(3);
        KurumTopluBildirimView next;
        QVERIFY(acildi(next));
        QVERIFY(next.controller()->aramaSonuclari().isEmpty());
    }

    // The page goes while the send's reply is held back.
    void closedWhileTheSendIsHeld()
    {
        FakeService::Reply tut = FakeService::json(Json{{"success", true}, {"basari", 3}, {"hata", 0}, {"alici_sayisi", 3}});
        tut.heldAs = QStringLiteral("gonder");
        {
            KurumTopluBildirimView page;
            QVERIFY(acildi(page));
            C &c = *page.controller();
            c.mesajCtrl = QStringLiteral("Merhaba");
            // The controller is kept in Di in this test, unlike in the search test above, because
            // its sending flag is watched after the page has gone.
            f.service->enqueue(kBildirim, tut);
            f.notifier->setNextAnswer(true);
            page.findChild<BusyButton *>(QStringLiteral("gonderDugmesi"))->click();
            QTRY_COMPARE(f.service->heldCount(QStringLiteral("gonder")), 1);
            QVERIFY(c.gonderiliyor());
            // a second press sends nothing
            page.findChild<BusyButton *>(QStringLiteral("gonderDugmesi"))->click();
        }
        f.service->release(QStringLiteral("gonder"));
        // The flag has to fall without a page to show it; left standing, it would block the next
        // send.
        QTRY_VERIFY(!KurumTopluBildirimController::bul()->gonderiliyor());
        // Two presses and one request: the second press came while gonderiliyor() was true.
        QCOMPARE(f.requestsTo(kBildirim, QStringLiteral("gonder")).size(), 1);
        KurumTopluBildirimView next;
        QVERIFY(acildi(next));
        // The new page takes up the same controller, so an empty field shows that the finished
        // send cleared the message even with the page closed.
        QVERIFY(next.mesajAlani()->toPlainText().isEmpty());
    }

    // The picker's day and time become the moment; the send reports it.
    void scheduleAndSendLater()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        C &c = *page.controller();
        // Tomorrow is counted from the scenario's clock, not the machine's, so the result does not
        // depend on the day the test runs.
        const QDate yarin = KurumSayfaFixture::senaryoSaati().date().addDays(1);
        // The day is answered from the queue, but the time dialog that follows really opens and is
        // worked through its widgets.
        DatePicker::answerNext(yarin);
        bas(page, "zamanlaDugmesi");
        auto d = KurumSayfaFixture::bekle<QDialog>(&page);
        // The wait accepts any QDialog, so the object name confirms that it is the time dialog.
        QVERIFY(d && d->objectName() == u"saatDialogu");
        d->findChild<TimePicker *>()->setTime(QTime(14, 30));
        d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(c.zamanlamaTarihi(), QDateTime(yarin, QTime(14, 30)));
        QCOMPARE(metin(page, "zamanMetni"), QStringLiteral("Zamanlandı: %1 14:30").arg(yarin.toString(Qt::ISODate)));
        // With a moment set, the send button says that it will schedule.
        QCOMPARE(page.findChild<BusyButton *>(QStringLiteral("gonderDugmesi"))->text(), QStringLiteral("Zamanla"));
        c.mesajCtrl = QStringLiteral("Veli toplantısı yarın");
        f.notifier->setNextAnswer(true);
        QVERIFY(f.run(c.gonder()));
        QCOMPARE(f.lastSnackbar(), QStringLiteral("Başarılı|Bildirim %1 14:30 için zamanlandı").arg(yarin.toString(Qt::ISODate)));
        // A successful send drops the moment, so the next message would go out at once and not
        // inherit the old time.
        QVERIFY(!c.zamanlamaTarihi());
        QCOMPARE(metin(page, "zamanMetni"), QStringLiteral("Hemen gönder"));
        // The new sending comes first in the history. value(0) gives an empty entry while the list
        // is being reloaded, so polling is possible throughout.
        QTRY_VERIFY(json::stringAt(c.gecmisListesi().value(0), "durum") == u"zamanlandi");
    }

    // The preview fills the placeholders for the sample recipient; an empty
    // message opens none.
    void preview()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        C &c = *page.controller();
        // A message of blanks counts as empty.
        c.mesajCtrl = QStringLiteral("   ");
        bas(page, "onizleDugmesi");
        QCOMPARE(f.lastSnackbar(), QStringLiteral("Önizleme|Önce mesaj yazın"));
        // Searched from the window, so a dialog attached above the page would be found too.
        QVERIFY(!page.window()->findChild<QDialog *>(QStringLiteral("onizlemeDialogu")));
        c.mesajCtrl = QStringLiteral(" Sayın {ad_soyad} ({ad}), {kurum} {tarih} {saat} ");
        bas(page, "onizleDugmesi");
        auto d = KurumSayfaFixture::bekle<QDialog>(&page);
        QVERIFY(d && d->objectName() == u"onizlemeDialogu");
        const QDateTime an = KurumSayfaFixture::senaryoSaati();
        // The expected text has no blanks at its ends although the message had them, so the
        // preview trims it. Date and time come from the scenario's clock. The single arg() call
        // with three values replaces them in one pass, so a percent sign in the institution's name
        // is not read as a place marker.
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("onizlemeMesaji"))->text(),
                 QStringLiteral("Sayın Ayşe Yılmaz (Ayşe), %1 %2 %3")
                     .arg(c.kurumAdi(), an.toString(QStringLiteral("yyyy-MM-dd")), an.toString(QStringLiteral("HH:mm"))));
        // what is sent keeps its placeholders
        QVERIFY(c.mesajCtrl().contains(QStringLiteral("{ad_soyad}")));
        d->close();
    }

    // One dialog holds both tests: a blank phone is refused and keeps it, a
    // failed test keeps it with the address, a passed one closes it.
    void testDialogSendsEachAddressAlone()
    {
        KurumTopluBildirimView page;
        QVERIFY(acildi(page));
        page.controller()->aktifSekme = 4;
        auto *dugme = page.findChild<QToolButton *>(QStringLiteral("eylem_Test Gönder"));
        QVERIFY(dugme);
        dugme->click();
        auto d = KurumSayfaFixture::bekle<OfisFormDialog>(&page);
        QVERIFY(d);
        QCOMPARE(d->form().baslik, QStringLiteral("Test Gönder"));
        // The dialog's common confirm button is hidden, as both fields have a send button of their
        // own, named kendiDugmesi_ and the field's key.
        QVERIFY(!d->onayDugmesi()->isVisible());
        auto *sms = d->findChild<BusyButton *>(QStringLiteral("kendiDugmesi_telefon"));
        auto *eposta = d->findChild<BusyButton *>(QStringLiteral("kendiDugmesi_email"));
        QVERIFY(sms && eposta);
        QCOMPARE(sms->text(), QStringLiteral("SMS Gönder"));
        QCOMPARE(eposta->text(), QStringLiteral("E-Posta Gönder"));
        TestSupport::saveScreenshot(d, QStringLiteral("toplu_bildirim_test_dialog"), d->width(), d->height());
        sms->click();
        QTRY_COMPARE(f.lastSnackbar(), QStringLiteral("Hata|Telefon zorunlu"));
        QVERIFY(d && d->isVisible());
        d->setDeger(QStringLiteral("email"), QStringLiteral("x@gecersiz.test"));
        eposta->click();
        QTRY_COMPARE(f.lastSnackbar(), QStringLiteral("Hata|Test başarısız: Alıcı sunucu adresi reddetti"));
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->girdi().value(QStringLiteral("email")), QStringLiteral("x@gecersiz.test"));
        // The phone goes out as typed, without the ten-digit rule of the individual tab, so "5xx"
        // reaches the service unchanged.
        d->setDeger(QStringLiteral("telefon"), QStringLiteral("5xx"));
        sms->click();
        QTRY_VERIFY(!d || !d->isVisible());
        QCOMPARE(f.lastSnackbar(), QStringLiteral("Başarılı|Test SMS gönderildi"));
        const QList<FakeService::Request> giden =
            f.requestsTo(QStringLiteral("kurum/kurum_iletisim/kurum_sms_ayarlari.php"), QStringLiteral("test_sms"));
        // One request from two presses of the SMS button: the blank phone was refused before
        // anything was sent. The e-mail test does not count under this action.
        QCOMPARE(giden.size(), 1);
        QCOMPARE(json::stringAt(giden.first().json, "telefon"), QStringLiteral("5xx"));
    }

    // Page 26 of the home is this page.
    void homeOpensIt()
    {
        auto home = f.openHome(26, 1400);
        // The home builds its page after opening, so its existence is polled first and its
        // visibility afterwards.
        QTRY_VERIFY(home->findChild<KurumTopluBildirimView *>());
        auto *page = home->findChild<KurumTopluBildirimView *>();
        QTRY_VERIFY(page->isVisible());
    }
};

NUVELA_REGISTER_TEST(TopluBildirimSayfasiTest);
#include "toplu_bildirim_sayfasi_test.moc"
