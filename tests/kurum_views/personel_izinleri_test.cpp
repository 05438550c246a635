// The personnel module's leave tab over the scenario: the counting status
// chips, the cards, approval and rejection asked first, deletion, the add
// and edit form with its checks and the request it sends, an id that does
// not read, and each institution's own requests.
#include "kurum_sayfa_fixture.h"
#include "personel_sekme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/personel_modulu/tabs/personel_izinleri_tab.h"
#include "sayfalar/shared/views/atlas_ui.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>

namespace {
// Service path that requestsTo() filters on in this class. The path alone does not tell an add
// from a delete, so the lookups also pass the action, such as "izin_ekle" or "izin_sil".
const QString kIzinYolu = QStringLiteral("kurum/kurum_personel/kurum_personel.php");
} // namespace

// Drives the leave tab through the real home page against a fake service and a notifier that
// records its questions. A test opens the page, triggers a card action or fills the form, and then
// compares what was asked, what was sent and what the model and chips show. Qt Test runs init()
// and cleanup() around every test function and again around every data row, so a row starts from
// the untouched scenario and cannot lean on an earlier one. QObject has to stay the first base
// class, because moc requires it.
class PersonelIzinleriTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    // The leave tab of the module the home shows, loaded.
    static PersonelIzinleriTab *izinleriAc(QWidget &home) { return personelSekmesi<PersonelIzinleriTab>(home, 4); }
    // Reads the staff names from the model's rows in model order, so comparing the result checks
    // the filter and the sorting at once.
    static QStringList adlar(const PersonelIzinleriTab &tab)
    {
        QStringList out;
        for (int i = 0; i < tab.model()->rowCount(); ++i)
            out << json::stringAt(tab.model()->row(i), "personel_adi");
        return out;
    }
    // Returns -1 when the name is not listed, which the deletion test uses as its proof of
    // removal. With duplicate names the first row wins. Look the row up again after a change to
    // the list, since its position can move.
    static int satiri(const PersonelIzinleriTab &tab, const QString &ad) { return int(adlar(tab).indexOf(ad)); }
    // Finds a status chip by object name, which is the prefix plus the status code. A code without
    // a chip gives null, and the callers use the result unchecked, so a renamed chip crashes the
    // test instead of failing a comparison.
    static AtlasChip *cip(const PersonelIzinleriTab &tab, const QString &kod)
    {
        return tab.findChild<AtlasChip *>(QStringLiteral("filtre_durum_") + kod);
    }
    // Looks in the tab's window, not in the tab itself, because the dialog is found among the
    // window's children. The wait covers the dialog becoming visible, not its creation: if
    // formAc() or the row action has not created it by now, the result is null at once.
    OfisFormDialog *acikForm(const PersonelIzinleriTab &tab)
    {
        auto *d = tab.window()->findChild<OfisFormDialog *>();
        return d && QTest::qWaitFor([d] { return d->isVisible(); }) ? d : nullptr;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The chips count the whole list whatever is chosen; a second press on a
    // chosen chip shows every request again.
    void chipsCountAndFilter()
    {
        auto home = openHome(28, 1400);
        PersonelIzinleriTab *tab = izinleriAc(*home);
        QVERIFY(tab);
        // Two waiting requests come first, then the approved one, then the rejected one. The chip
        // counts below add up to these same four rows: 2 + 1 + 1.
        QCOMPARE(adlar(*tab), (QStringList{QStringLiteral("Gül Tan"), QStringLiteral("Mustafa Yılmaz"),
                                           QStringLiteral("İlker Işık"), QStringLiteral("Fatma Koç")}));
        // The first count is polled because the chip texts may be updated after the rows arrive.
        // Once it is right, the others are compared directly.
        QTRY_COMPARE(cip(*tab, QStringLiteral("bekliyor"))->text(), QStringLiteral("Bekliyor (2)"));
        QCOMPARE(cip(*tab, QStringLiteral("onaylandi"))->text(), QStringLiteral("Onaylandı (1)"));
        QCOMPARE(cip(*tab, QStringLiteral("reddedildi"))->text(), QStringLiteral("Reddedildi (1)"));
        // The chip for all requests carries no number, and the same constant serves as its code
        // and its label.
        QCOMPARE(cip(*tab, Ofis::kTumu)->text(), Ofis::kTumu);
        cip(*tab, QStringLiteral("bekliyor"))->click();
        QTRY_COMPARE(adlar(*tab), (QStringList{QStringLiteral("Gül Tan"), QStringLiteral("Mustafa Yılmaz")}));
        // With the waiting filter on, the list holds no approved row, yet this chip still reads 1.
        // A count taken from the filtered rows would read 0 here.
        QCOMPARE(cip(*tab, QStringLiteral("onaylandi"))->text(), QStringLiteral("Onaylandı (1)"));
        cip(*tab, QStringLiteral("bekliyor"))->click();
        QTRY_COMPARE(tab->model()->rowCount(), 4);
        QVERIFY(cip(*tab, Ofis::kTumu)->isSelected());
        // This filter is chosen just before the tab is left, so that the second half of the test
        // has a choice other than the default to find again.
        cip(*tab, QStringLiteral("reddedildi"))->click();
        QTRY_COMPARE(adlar(*tab), QStringList{QStringLiteral("Fatma Koç")});
        // Another tab and back: the chosen status stays.
        OfisModulView *m = gorunenModul(*home);
        // Pressing another tab's button replaces the page that is shown. The leave tab is then
        // fetched afresh into its own variable, and the old pointer is not used again.
        m->sekmeDugmesi(1)->click();
        PersonelIzinleriTab *yeni = izinleriAc(*home);
        QVERIFY(yeni);
        QTRY_COMPARE(adlar(*yeni), QStringList{QStringLiteral("Fatma Koç")});
        QVERIFY(cip(*yeni, QStringLiteral("reddedildi"))->isSelected());
    }

    // A card: the name, the status pill, type and days, the day count only
    // when it is a number above 0, the reason; approve and reject only
    // while waiting.
    void cardsSayTheRequest_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<Json>("gun");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QString>("satir");
        QTest::addColumn<bool>("dugmeler");
        // The start date is stored as "2025-03-10 09:00:00" but is expected here without its time,
        // so the card has to cut it at the blank.
        const QString gunler = QStringLiteral("Yıllık İzin • 2025-03-10 → 2025-03-12");
        QTest::newRow("waiting") << QStringLiteral("bekliyor") << Json(3) << QStringLiteral("Bekliyor")
                                 << gunler + QStringLiteral(" • 3 gün") << true;
        QTest::newRow("approved") << QStringLiteral("onaylandi") << Json(3) << QStringLiteral("Onaylandı")
                                  << gunler + QStringLiteral(" • 3 gün") << false;
        // A status without a label of its own is shown as its raw code. The count 0 leaves out the
        // whole " • 3 gün" part, separator included.
        QTest::newRow("cancelled, zero days") << QStringLiteral("iptal") << Json(0) << QStringLiteral("iptal")
                                              << gunler << false;
        // The count is the text "3" and not a number, so the card leaves it out as it does for 0.
        // Converting it kindly would break this row.
        QTest::newRow("days as text") << QStringLiteral("reddedildi") << Json("3") << QStringLiteral("Reddedildi")
                                      << gunler << false;
    }
    void cardsSayTheRequest()
    {
        QFETCH(QString, durum);
        QFETCH(Json, gun);
        QFETCH(QString, cip);
        QFETCH(QString, satir);
        QFETCH(bool, dugmeler);
        // This row names its fields "ad_soyad" and "bitis", while the rows in the list use
        // "personel_adi" and "bitis_tarihi". The card has to read both spellings, and this test
        // holds the first pair.
        Json r = {{"id", 7},
                  {"ad_soyad", "Ada Kaya"},
                  {"izin_turu", "yillik"},
                  {"baslangic_tarihi", "2025-03-10 09:00:00"},
                  {"bitis", "2025-03-12"},
                  {"gun_sayisi", gun},
                  {"aciklama", "Tatil"},
                  {"durum", durum.toStdString()}};
        const Ofis::Kart k = PersonelIzinleriTab::kart(r);
        QCOMPARE(k.baslik, QStringLiteral("Ada Kaya"));
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.satirlar.size(), 2);
        QCOMPARE(k.satirlar[0].parcalar[0].metin, satir);
        QCOMPARE(k.satirlar[1].parcalar[0].metin, QStringLiteral("Tatil"));
        QCOMPARE(k.altDugmeler.size(), dugmeler ? 2 : 0);
        // With "ad_soyad" gone and no "personel_adi" in the row either, the title falls back to a
        // general word and does not stay blank.
        r.erase("ad_soyad");
        QCOMPARE(PersonelIzinleriTab::kart(r).baslik, QStringLiteral("Personel"));
    }

    // Approving and rejecting ask first, naming the staff member and the
    // days; only a yes sends the status, and the card changes filter.
    void approvalAndRejectionAskFirst_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("evet");
        // Gives four rows, approve and reject with a yes and with a no. The no rows keep the same
        // expected title, because the question is asked in both cases.
        for (bool evet : {true, false}) {
            QTest::addRow("approve %s", evet ? "yes" : "no")
                << QStringLiteral("onayla") << QStringLiteral("İzni Onayla") << QStringLiteral("onaylandi") << evet;
            QTest::addRow("reject %s", evet ? "yes" : "no")
                << QStringLiteral("reddet") << QStringLiteral("İzni Reddet") << QStringLiteral("reddedildi") << evet;
        }
    }
    void approvalAndRejectionAskFirst()
    {
        QFETCH(QString, eylem);
        QFETCH(QString, baslik);
        QFETCH(QString, durum);
        QFETCH(bool, evet);
        auto home = openHome(28, 1400);
        PersonelIzinleriTab *tab = izinleriAc(*home);
        QVERIFY(tab);
        notifier->clear();
        // The answer has to be set before the action runs, since the action puts its question
        // straight to the notifier. Clearing first makes asked() hold this one question alone.
        notifier->setNextAnswer(evet);
        tab->satirEylemiIste(satiri(*tab, QStringLiteral("Gül Tan")), eylem);
        settle();
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, baslik);
        // Compares just the start of the message, with the name and both days. The wording after
        // it differs between approving and rejecting and is left open.
        QVERIFY2(notifier->asked().first().message.startsWith(
                     QStringLiteral("\"Gül Tan\" personelinin 2026-03-12 → 2026-03-16 izin talebi")),
                 qPrintable(notifier->asked().first().message));
        const auto sent = requestsTo(kIzinYolu, QStringLiteral("izin_durum"));
        // A no must leave the service without any status request. The rest of the test describes
        // the effects of a yes, so the no rows end here.
        QCOMPARE(sent.size(), evet ? 1 : 0);
        if (!evet)
            return;
        const Json &g = sent.first().json;
        QCOMPARE(json::intAt(g, "id"), 4);
        QCOMPARE(json::intAt(g, "kurum_id"), 1);
        QCOMPARE(json::stringAt(g, "durum"), durum);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|İzin durumu güncellendi"));
        // The waiting count falls from 2 to 1. No filter is chosen, so the row itself stays in the
        // list and its new status can be read from the model.
        QTRY_COMPARE(cip(*tab, QStringLiteral("bekliyor"))->text(), QStringLiteral("Bekliyor (1)"));
        QCOMPARE(json::stringAt(tab->model()->row(satiri(*tab, QStringLiteral("Gül Tan"))), "durum"), durum);
    }

    // Delete asks with the Part's text; a row whose id does not read is
    // refused with "Hata" for approve, reject and delete, and nothing is sent.
    void deleteAsksAndAnUnreadableIdSendsNothing_data()
    {
        QTest::addColumn<QString>("eylem");
        QTest::newRow("approve") << QStringLiteral("onayla");
        QTest::newRow("reject") << QStringLiteral("reddet");
        QTest::newRow("delete") << QStringLiteral("sil");
    }
    void deleteAsksAndAnUnreadableIdSendsNothing()
    {
        QFETCH(QString, eylem);
        auto home = openHome(28, 1400);
        PersonelIzinleriTab *tab = izinleriAc(*home);
        QVERIFY(tab);
        auto *c = static_cast<KurumPersonelIzinController *>(tab->controller());
        auto rows = c->izinler();
        // The scenario has no request with an unreadable id, so one is added to a copy of the list
        // and the whole list is assigned back. It is the assignment that tells the tab about the
        // change; the model is then polled until the row shows.
        rows.append(Json{{"id", "x"}, {"personel_adi", "Numarasız"}, {"durum", "bekliyor"},
                         {"baslangic_tarihi", "2026-03-20"}, {"bitis_tarihi", "2026-03-21"}});
        c->izinler = rows;
        QTRY_VERIFY(satiri(*tab, QStringLiteral("Numarasız")) >= 0);
        notifier->clear();
        notifier->setNextAnswer(true);
        tab->satirEylemiIste(satiri(*tab, QStringLiteral("Numarasız")), eylem);
        settle();
        // The question still comes once, because the id is checked after the yes. The refusal is
        // therefore the notifier's last message, and neither action may have reached the service.
        QCOMPARE(notifier->asked().size(), 1);
        QTRY_COMPARE(notifier->last().title, QStringLiteral("Hata"));
        QVERIFY(requestsTo(kIzinYolu, QStringLiteral("izin_durum")).isEmpty());
        QVERIFY(requestsTo(kIzinYolu, QStringLiteral("izin_sil")).isEmpty());
        // Approve and reject are finished here. The delete row goes on to a request with a proper
        // id, to show that the refusal came from the id and not from the action.
        if (eylem != u"sil")
            return;
        notifier->clear();
        notifier->setNextAnswer(true);
        tab->satirEylemiIste(satiri(*tab, QStringLiteral("Fatma Koç")), eylem);
        settle();
        QCOMPARE(notifier->asked().first().title, QStringLiteral("İzni Sil"));
        QCOMPARE(notifier->asked().first().message,
                 QStringLiteral("\"Fatma Koç\" personelinin izin kaydı silinecek. Onaylıyor musunuz?"));
        const auto sent = requestsTo(kIzinYolu, QStringLiteral("izin_sil"));
        // The service was not cleared in between, so a count of 1 also confirms that the refused
        // deletion sent nothing.
        QCOMPARE(sent.size(), 1);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|İzin silindi"));
        QTRY_VERIFY(satiri(*tab, QStringLiteral("Fatma Koç")) < 0);
    }

    // The add form's checks in the Part's order; accepted, the request
    // carries the Part's keys in order, the staff member's name and the
    // day count, and the card joins the waiting ones.
    void addFormChecksAndSends_data()
    {
        QTest::addColumn<QString>("kim");
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("bit");
        // The column has two uses. A value that begins with "Uyarı" is the expected snackbar as
        // title and text; any other value is the expected day count. Both end days count, so the
        // 10th to the 10th gives 1 and the 10th to the 12th gives 3.
        QTest::addColumn<QString>("ret");
        QTest::newRow("no staff") << QString() << QStringLiteral("2026-03-10") << QStringLiteral("2026-03-12")
                                  << QStringLiteral("Uyarı|Personel seçiniz");
        QTest::newRow("no start") << QStringLiteral("3") << QString() << QStringLiteral("2026-03-12")
                                  << QStringLiteral("Uyarı|Başlangıç ve bitiş tarihi zorunludur");
        QTest::newRow("same day") << QStringLiteral("3") << QStringLiteral("2026-03-10") << QStringLiteral("2026-03-10")
                                  << QStringLiteral("1");
        QTest::newRow("three days") << QStringLiteral("3") << QStringLiteral("2026-03-10")
                                    << QStringLiteral("2026-03-12") << QStringLiteral("3");
    }
    void addFormChecksAndSends()
    {
        QFETCH(QString, kim);
        QFETCH(QString, bas);
        QFETCH(QString, bit);
        QFETCH(QString, ret);
        auto home = openHome(28, 1400);
        PersonelIzinleriTab *tab = izinleriAc(*home);
        QVERIFY(tab);
        tab->formAc(QStringLiteral("ekle"));
        // Held in a QPointer because an accepted form may be deleted after it closes. The later
        // checks accept either a null pointer or a hidden dialog.
        QPointer<OfisFormDialog> d = acikForm(*tab);
        QVERIFY(d);
        QCOMPARE(d->form().baslik, QStringLiteral("İzin Talebi Ekle"));
        QCOMPARE(d->girdi().value(QStringLiteral("izin_turu")), QStringLiteral("yillik"));
        QCOMPARE(d->girdi().value(QStringLiteral("personel_id")), QString());
        d->setDeger(QStringLiteral("personel_id"), kim);
        d->setDeger(QStringLiteral("baslangic_tarihi"), bas);
        d->setDeger(QStringLiteral("bitis_tarihi"), bit);
        // The blanks around the reason are there on purpose: the request further down must carry
        // "Düğün" without them.
        d->setDeger(QStringLiteral("aciklama"), QStringLiteral("  Düğün  "));
        notifier->clear();
        d->onayla();
        settle();
        const auto sent = requestsTo(kIzinYolu, QStringLiteral("izin_ekle"));
        if (ret.startsWith(u"Uyarı")) {
            QCOMPARE(lastSnackbar(), ret);
            QVERIFY(sent.isEmpty());
            // A refused form must stay open, so that the user can correct the input without typing
            // it all again.
            QVERIFY(d && d->isVisible());
            return;
        }
        QTRY_VERIFY(!d || !d->isVisible());
        QCOMPARE(sent.size(), 1);
        Json g = sent.first().json;
        // These two keys are taken out because the comparison below covers the form's own keys and
        // their order. The order counts, so it relies on Json walking its members as they were
        // inserted, not sorted by name.
        g.erase("kurum_id");
        g.erase("action"); // the route, added by the service call
        QStringList keys;
        for (auto it = g.begin(); it != g.end(); ++it)
            keys << QString::fromStdString(it.key());
        QCOMPARE(keys, (QStringList{"personel_id", "personel_adi", "izin_turu", "baslangic_tarihi", "bitis_tarihi",
                                    "gun_sayisi", "aciklama", "durum"}));
        QCOMPARE(json::intAt(g, "personel_id"), 3);
        // The form was given just the id 3. The name has to be looked up from the staff list and
        // sent along with it.
        QCOMPARE(json::stringAt(g, "personel_adi"), QStringLiteral("İlker Işık"));
        QCOMPARE(json::intAt(g, "gun_sayisi"), ret.toInt());
        QCOMPARE(json::stringAt(g, "aciklama"), QStringLiteral("Düğün"));
        QCOMPARE(json::stringAt(g, "durum"), QStringLiteral("bekliyor"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|İzin talebi eklendi"));
        QTRY_COMPARE(cip(*tab, QStringLiteral("bekliyor"))->text(), QStringLiteral("Bekliyor (3)"));
    }

    // An end before the start is refused with the Part's text; the end
    // field follows a start moved past it.
    void endBoundedByStart()
    {
        auto home = openHome(28, 1400);
        PersonelIzinleriTab *tab = izinleriAc(*home);
        QVERIFY(tab);
        tab->formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> d = acikForm(*tab);
        QVERIFY(d);
        d->setDeger(QStringLiteral("personel_id"), QStringLiteral("3"));
        d->setDeger(QStringLiteral("bitis_tarihi"), QStringLiteral("2026-03-12"));
        // The end is set before the start on purpose. Moving the start to the 15th passes the end
        // on the 12th, and the form must pull the end along to the 15th. With the calls swapped,
        // this path would not be tested.
        d->setDeger(QStringLiteral("baslangic_tarihi"), QStringLiteral("2026-03-15"));
        QCOMPARE(d->girdi().value(QStringLiteral("bitis_tarihi")), QStringLiteral("2026-03-15"));
        // The open form moves its end date itself, so it cannot be brought into this state through
        // setDeger(). The input is built by hand to reach the check directly.
        Ofis::Girdi g{{QStringLiteral("personel_id"), QStringLiteral("3")},
                      {QStringLiteral("baslangic_tarihi"), QStringLiteral("2026-03-15")},
                      {QStringLiteral("bitis_tarihi"), QStringLiteral("2026-03-12")}};
        QCOMPARE(d->form().denetle(g), QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz"));
        // The form reader says the same, not the general date-order text.
        Ofis::Girdi tum = d->girdi();
        // Starts from the form's full input and overwrites the three fields, so the reader finds
        // the other fields filled and the dates are what it refuses.
        tum.insert(g);
        const Ofis::Okunan okunan = Ofis::oku(d->form(), tum);
        QVERIFY(!okunan.govde);
        QCOMPARE(okunan.baslik + u'|' + okunan.uyari, QStringLiteral("Uyarı|Bitiş tarihi başlangıçtan önce olamaz"));
    }

    // The edit opens on the stored days up to their blank and sends the
    // row's id, no status, and the stored name of a staff member no longer
    // listed.
    void editSendsTheRowsIdAndKeepsTheStatus()
    {
        auto home = openHome(28, 1400);
        PersonelIzinleriTab *tab = izinleriAc(*home);
        QVERIFY(tab);
        auto *c = static_cast<KurumPersonelIzinController *>(tab->controller());
        auto rows = c->izinler();
        for (Json &r : rows) {
            if (json::intAt(r, "id") == 2) {
                // 99 is not the id of a listed staff member, and the start gets a time of day. The
                // form has to cope with both when it opens on this row.
                r["personel_id"] = 99;
                r["baslangic_tarihi"] = "2026-03-07 09:00:00";
            }
        }
        c->izinler = rows;
        settle();
        tab->satirEylemiIste(satiri(*tab, QStringLiteral("Mustafa Yılmaz")), QStringLiteral("duzenle"));
        QPointer<OfisFormDialog> d = acikForm(*tab);
        QVERIFY(d);
        QCOMPARE(d->form().baslik, QStringLiteral("İzin Talebini Düzenle"));
        QCOMPARE(d->form().onay, QStringLiteral("Güncelle"));
        QCOMPARE(d->girdi().value(QStringLiteral("baslangic_tarihi")), QStringLiteral("2026-03-07"));
        QCOMPARE(d->girdi().value(QStringLiteral("izin_turu")), QStringLiteral("hastalik"));
        // The staff member no longer listed is offered under the stored name.
        auto *kim = d->findChild<QComboBox *>(QStringLiteral("alan_personel_id"));
        QVERIFY(kim);
        QCOMPARE(kim->currentText(), QStringLiteral("Mustafa Yılmaz"));
        d->setDeger(QStringLiteral("aciklama"), QStringLiteral("Rapor uzadı"));
        d->onayla();
        settle();
        QTRY_VERIFY(!d || !d->isVisible());
        const auto sent = requestsTo(kIzinYolu, QStringLiteral("izin_guncelle"));
        QCOMPARE(sent.size(), 1);
        const Json &g = sent.first().json;
        QCOMPARE(json::intAt(g, "id"), 2);
        QCOMPARE(json::intAt(g, "personel_id"), 99);
        QCOMPARE(json::stringAt(g, "personel_adi"), QStringLiteral("Mustafa Yılmaz"));
        // The edit must leave the status out of the body. Sending one could put a request that has
        // been decided back to waiting.
        QVERIFY(!json::has(g, "durum"));
        QCOMPARE(json::intAt(g, "gun_sayisi"), 2);
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|İzin güncellendi"));
        QTRY_COMPARE(json::stringAt(tab->model()->row(satiri(*tab, QStringLiteral("Mustafa Yılmaz"))), "aciklama"),
                     QStringLiteral("Rapor uzadı"));
    }

    // The module closed while an add is held back: its reply then touches
    // none of the closed tab or dialog, and the module opens again as usual.
    void closedWhileAnAddIsHeldBack()
    {
        FakeService::Reply gec = FakeService::json(Json{{"success", true}, {"id", 50}});
        // The reply is kept under this name until release() is called, so the test decides when
        // the add gets its answer.
        gec.heldAs = QStringLiteral("ekle");
        {
            auto home = openHome(28, 1400);
            PersonelIzinleriTab *tab = izinleriAc(*home);
            QVERIFY(tab);
            tab->formAc(QStringLiteral("ekle"));
            OfisFormDialog *d = acikForm(*tab);
            QVERIFY(d);
            d->setDeger(QStringLiteral("personel_id"), QStringLiteral("3"));
            d->setDeger(QStringLiteral("baslangic_tarihi"), QStringLiteral("2026-03-10"));
            d->setDeger(QStringLiteral("bitis_tarihi"), QStringLiteral("2026-03-11"));
            // Queued just before the confirm, so that the requests made while the page loads do
            // not use it up.
            service->enqueue(kIzinYolu, gec);
            d->onayla();
            // Waits until the request has reached the service and its reply is held. Leaving the
            // block earlier could destroy the page before anything was sent, and nothing would be
            // tested.
            QTRY_COMPARE(service->heldCount(QStringLiteral("ekle")), 1);
        }
        // The home, the tab and the dialog are gone by now. A reply handler that still used one of
        // them would run during the settle() that follows.
        service->release(QStringLiteral("ekle"));
        settle();
        auto home = openHome(28, 1400);
        QVERIFY(izinleriAc(*home));
    }

    void theSecondInstitutionSeesOnlyItsRequests()
    {
        // Switches the account before the page opens, so the tab loads under the second
        // institution from the start. init() had signed in the first.
        signInSecond();
        auto home = openHome(28, 1400);
        PersonelIzinleriTab *tab = izinleriAc(*home);
        QVERIFY(tab);
        QCOMPARE(adlar(*tab), QStringList{QStringLiteral("Serkan Uçar")});
    }

    void rendersAtThreeWidths_data() { widths(); }
    void rendersAtThreeWidths()
    {
        QFETCH(int, width);
        auto home = openHome(28, width);
        PersonelIzinleriTab *tab = izinleriAc(*home);
        QVERIFY(tab);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_izinleri"), width, 900);
        tab->formAc(QStringLiteral("ekle"));
        OfisFormDialog *d = acikForm(*tab);
        QVERIFY(d);
        settle();
        // Checked at every width the data function supplies, because a dialog with a fixed width
        // would pass on the wide window and spill over the narrow one.
        QVERIFY2(d->width() <= width, qPrintable(QString::number(d->width())));
        TestSupport::saveScreenshot(d, QStringLiteral("personel_izin_formu_%1").arg(width));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the .moc include below has to stay, or its
// meta-object code is missing at link time.
NUVELA_REGISTER_TEST(PersonelIzinleriTest);
#include "personel_izinleri_test.moc"
