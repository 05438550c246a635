// The academic record pages (guidance, certificates, internships, alumni,
// the academic calendar) on the back-office kit, against the scenario
// service: their reads and sends in key order, cards, forms and refusals,
// the second institution's rows, and how they look.
#include "kurum_sayfa_fixture.h"
#include "support/json_metatype.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/pages/kurum_mezunlar_view.h"
#include "modules/kurum/views/pages/kurum_rehberlik_view.h"
#include "modules/kurum/views/pages/kurum_sertifika_view.h"
#include "modules/kurum/views/pages/kurum_staj_view.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"
#include "widgets/stat_card.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace Ofis;

// Checks four back-office pages in two ways. The data-driven slots take a page's static sayfa()
// description, feed one JSON record to its card, detail or tile function and compare the result,
// with no page opened. The flow slots open a real view against the fake service, wait until its
// controller is idle, then act through filters, forms and row actions and compare the recorded
// requests, the model rows and the snackbars. Guidance and certificates share one service path,
// internships and alumni the other, so `tablo` in the request tells them apart. Sent bodies are
// compared as whole strings, which makes key order and value types part of the contract.
class AkademikKayitSayfalariTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kTakip = QStringLiteral("kurum/kurum/kurum_ogrenci_takip.php");
    // Both the internship and the alumni page read and send here, so a count of requests on this
    // path is meaningful while one of the two is open, and needs care as soon as a test opens
    // both.
    static inline const QString kKariyer = QStringLiteral("kurum/kurum/kurum_kariyer.php");

    // Returns the tab texts with their badges, from left to right. A page without a tab bar gives
    // an empty list, so a comparison fails with a readable difference instead of dereferencing
    // null.
    static QStringList sekmeler(const QWidget &page)
    {
        QStringList out;
        if (const auto *bar = page.findChild<QTabBar *>()) {
            for (int i = 0; i < bar->count(); ++i)
                out << bar->tabText(i);
        }
        return out;
    }

    // Opens the page and waits until its controller is idle and the model holds at least one row.
    // It therefore suits pages whose first list has data; a test that expects an empty list has to
    // call openPage with its own condition, as assignmentNeedsAPlace does.
    static bool ac(OfisSayfaView &page, int width = 900)
    {
        page.resize(width, 800);
        return openPage(page, [&] { return !page.controller()->yukleniyor() && page.model()->rowCount() > 0; });
    }
    // Lists the card titles in model order, so the index of a title in this list is also the row
    // number that satirEylemiIste, detayAc and kart() expect.
    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out << page.model()->kart(i).baslik;
        return out;
    }
    // Finds a figure tile by its object name, "ozet_" plus the visible label, so renaming a label
    // breaks the lookup as well. A missing tile reads "yok", which cannot be mistaken for a tile
    // showing 0.
    static QString ozet(const QWidget &page, const QString &etiket)
    {
        const auto *kart = page.findChild<StatCard *>(QStringLiteral("ozet_") + etiket);
        return kart ? kart->value() : QStringLiteral("yok");
    }
    // Waits for a visible widget of type T anywhere under the window of w, since dialogs need not
    // be children of the page itself. The result is a QPointer because dialogs may be deleted when
    // they close: callers test `!dialog || !dialog->isVisible()` and would otherwise touch freed
    // memory.
    template<typename T>
    static QPointer<T> bekle(QWidget *w)
    {
        QPointer<T> out;
        // The lambda searches again on each poll. While an earlier dialog of the same type is
        // hidden but not yet deleted, findChild may return that one, so the visibility test keeps
        // the wait going. After a timeout `out` may still hold such a hidden widget, hence the
        // explicit empty return.
        if (!QTest::qWaitFor([&] { return bool(out = w->window()->findChild<T *>()) && out->isVisible(); }))
            return {};
        return out;
    }

private Q_SLOTS:
    // QtTest calls init and cleanup around each data row too, not just around each slot, so a row
    // starts with a new sign-in. cleanup also runs after a failed check has returned early from
    // the slot.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The card by state: its subtitle's defaults, the chip on the state's
    // colour (an unknown code itself on orange), the foot buttons of a
    // pending one and the follow-up box only for the number 1.
    void guidanceCard_data()
    {
        // The values streamed into each row must follow the order and the exact types of these
        // columns; QFETCH later looks them up by name and type. Json can be a column because of
        // the metatype header included above.
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QStringList>("dugmeler");
        QTest::addColumn<bool>("takip");
        // The subtitle keeps its separators when a part is missing: date, space, empty time, then
        // " • " gives two spaces before the bullet. A missing `sure_dk` reads as 30, and a missing
        // `durum` is treated as pending, which is the case that gets the two foot buttons.
        QTest::newRow("bare: pending, 30 dk") << Json{{"tarih", "2026-03-02"}} << "2026-03-02  • 30 dk" << "Bekliyor"
                                             << Renkler::turuncu << QStringList{"İptal", "Tamamla"} << false;
        QTest::newRow("done, follow-up 1")
            << Json{{"durum", "tamamlandi"}, {"tarih", "2026-03-02"}, {"saat", "9:00"}, {"sure_dk", 45}, {"takip_gerekli", 1},
                    {"uzman_adi", "Elif Yıldırım"}}
            << "2026-03-02 9:00 • 45 dk" << "Tamamlandı" << Renkler::yesil << QStringList{} << true;
        // The boolean true, and the text "1" in the next row, do not bring up the follow-up box.
        // The check is on the JSON number 1, so loosening it to a general truth test would fail
        // here.
        QTest::newRow("done, follow-up true") << Json{{"durum", "tamamlandi"}, {"takip_gerekli", true}} << "  • 30 dk"
                                              << "Tamamlandı" << Renkler::yesil << QStringList{} << false;
        QTest::newRow("done, follow-up text") << Json{{"durum", "tamamlandi"}, {"takip_gerekli", "1"}} << "  • 30 dk"
                                              << "Tamamlandı" << Renkler::yesil << QStringList{} << false;
        QTest::newRow("cancelled") << Json{{"durum", "iptal"}} << "  • 30 dk" << "İptal" << Renkler::kirmizi
                                   << QStringList{} << false;
        // A code the card does not know is shown as it came, on the pending colour but without the
        // pending buttons. An unexpected state thus stays visible and offers no action.
        QTest::newRow("unknown state") << Json{{"durum", "ertelendi"}} << "  • 30 dk" << "ertelendi" << Renkler::turuncu
                                       << QStringList{} << false;
    }
    void guidanceCard()
    {
        // The card is built from the static page description, so this slot needs neither a view
        // nor a request, and a failure points at the card function itself.
        QFETCH(Json, kayit);
        QFETCH(QString, alt);
        QFETCH(QString, cip);
        QFETCH(QColor, renk);
        QFETCH(QStringList, dugmeler);
        QFETCH(bool, takip);
        const Kart k = KurumRehberlikView::sayfa().kart(kayit);
        // The subtitle is the first part of the card's first line; moving another line in front of
        // it breaks this check.
        QCOMPARE(k.satirlar.front().parcalar.front().metin, alt);
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.cipRenk, renk);
        QCOMPARE(k.rozetRenk, renk);
        // The counsellor above a chip of white text on the state's colour.
        QVERIFY(k.cipDolu);
        QCOMPARE(k.degerAlt, json::stringAt(kayit, "uzman_adi"));
        QStringList gorulen;
        for (const KartEylemi &e : k.altDugmeler)
            gorulen << e.etiket;
        QCOMPARE(gorulen, dugmeler);
        // The box is looked for among all expanded lines, not at a fixed position, because the
        // lines before it may vary with the record. Each line needs at least one part for front()
        // to be valid.
        bool kutu = false;
        for (const Satir &sa : k.acilan)
            kutu = kutu || sa.parcalar.front().metin == u"Takip görüşmesi gerekli";
        QCOMPARE(kutu, takip);
        // The class opens the expanded part in each state, with "-" when the record has none.
        QCOMPARE(k.acilan.front().parcalar.front().metin,
                 QStringLiteral("Sınıf: ") + json::stringAt(kayit, "sinif", QStringLiteral("-")));
    }

    // One request fills the rows and today's count; the state chips send
    // their code as `tip`, "Tümü" none. A booking with its defaults goes out
    // in the Part's key order and today's count rises on the action row;
    // the completion with a follow-up shows the box; "İptal" says it is not
    // available yet and sends nothing.
    void guidance()
    {
        const QString yol = kTakip;
        KurumRehberlikView page;
        QVERIFY(ac(page));
        QCOMPARE(requestsTo(yol).size(), 1);
        const FakeService::Request ilk = requestsTo(yol).first();
        QCOMPARE(ilk.queryKeys(), (QStringList{"kurum_id", "action", "tablo"}));
        QCOMPARE(page.model()->rowCount(), 3);
        auto *bugun = page.findChild<QToolButton *>(QStringLiteral("eylem_Bugünkü randevular"));
        QVERIFY(bugun);
        // No seeded appointment falls on today, so the button exists but is hidden. isHidden()
        // reads the button's own flag, whereas isVisible() would also be false if just a parent
        // were hidden.
        QVERIFY(bugun->isHidden());

        page.filtreSec(QStringLiteral("tip"), QStringLiteral("iptal"));
        // Both halves are needed: the request count shows that the filter caused a new read, and
        // the idle controller shows that its reply has been taken in. With one of them alone the
        // rows could still be the old ones.
        QTRY_VERIFY(!page.controller()->yukleniyor() && requestsTo(yol).size() == 2);
        QCOMPARE(requestsTo(yol).last().queryKeys(), (QStringList{"kurum_id", "action", "tip", "tablo"}));
        QCOMPARE(requestsTo(yol).last().queryValue(QStringLiteral("tip")), QStringLiteral("iptal"));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("Zeynep Arslan")});
        page.filtreSec(QStringLiteral("tip"), kTumu);
        QTRY_VERIFY(!page.controller()->yukleniyor() && requestsTo(yol).size() == 3);
        QVERIFY(!requestsTo(yol).last().queryKeys().contains(QStringLiteral("tip")));

        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // Confirming with an empty name is refused at once, which is why the snackbar is compared
        // without waiting. The later check that exactly one `ekle` was sent also proves that this
        // first attempt sent nothing.
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Öğrenci/Danışan Adı zorunludur"));
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Ece Yıldız"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = actions(yol, QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        // Comparing the dumped text pins the key order, the untouched defaults and the types in
        // one go: `sure_dk` must be the number 30, not "30", and empty fields are sent as "" and
        // not left out.
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ogrenci_adi":"Ece Yıldız","sinif":"","danisan_turu":"ogrenci","konu":"","tarih":"2026-03-02","saat":"10:00","sure_dk":30,"uzman_adi":"","action":"ekle","tablo":"rehberlik"})")
                     .arg(page.controller()->kurumId()));
        // The booking kept its default date, which is today, so the count goes from 0 to 1 and the
        // button appears. It is updated after the send, hence the waiting comparison.
        QTRY_COMPARE(bugun->text(), QStringLiteral("Bugün: 1"));
        QVERIFY(!bugun->isHidden());

        // indexOf gives -1 for a missing title, so the row is checked before use. The same number
        // is used again after the completion, which relies on the list keeping its order when it
        // is read again.
        const int row = int(basliklar(page).indexOf(QStringLiteral("Ece Yıldız")));
        QVERIFY(row >= 0);
        // The count is taken just before the action, and settle() gives a stray request time to
        // show up. Comparing right after the snackbar could miss one sent a moment later.
        const auto oncesi = requestsTo(yol).size();
        page.satirEylemiIste(row, QStringLiteral("iptal"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Bilgi|Randevu iptali geliştiriliyor"));
        settle();
        QCOMPARE(requestsTo(yol).size(), oncesi);

        page.satirEylemiIste(row, QStringLiteral("tamamla"));
        dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // The completion form names the student above its fields, so the user can see which
        // appointment is being closed.
        auto *ogrenci = dialog->findChild<QLabel *>(QStringLiteral("formUstMetni"));
        QVERIFY(ogrenci);
        QCOMPARE(ogrenci->text(), QStringLiteral("Öğrenci: Ece Yıldız"));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Görüşme Notu zorunludur"));
        dialog->setDeger(QStringLiteral("gorusme_notu"), QStringLiteral("Hedefler konuşuldu"));
        // The dialog holds field values as text, so the ticked box is "1" here and becomes the
        // boolean true in the sent body.
        dialog->setDeger(QStringLiteral("takip_gerekli"), QStringLiteral("1"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto tamam = actions(yol, QStringLiteral("tamamla"));
        QCOMPARE(tamam.size(), 1);
        // The id is chosen by the service, so it is taken from the sent body and put back into the
        // expected text. That comparison alone would accept any id, which is why it is checked to
        // be above 0 first.
        const qint64 id = json::intAt(tamam.front().json, "id");
        QVERIFY(id > 0);
        QCOMPARE(json::dumpString(tamam.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"id":%2,"gorusme_notu":"Hedefler konuşuldu","oneri":"","takip_gerekli":true,"action":"tamamla","tablo":"rehberlik"})")
                     .arg(page.controller()->kurumId())
                     .arg(id));
        QTRY_COMPARE(page.model()->kart(row).cip, QStringLiteral("Tamamlandı"));
        // The form sent true, while the card reacts to the number 1 alone, so the row must have
        // come back from the service with the number. The box being last also fixes its place in
        // the expanded part.
        QCOMPARE(page.model()->kart(row).acilan.last().parcalar.front().metin, QStringLiteral("Takip görüşmesi gerekli"));
    }

    // The booking date chosen last is offered again after "İptal"; the
    // picker runs from today to 90 days ahead.
    void bookingDateIsKept()
    {
        KurumRehberlikView page;
        QVERIFY(ac(page));
        // Fields are addressed by position: the date is the fifth field of the booking form, so
        // inserting one before it moves this index.
        const Alan tarih = page.sayfa().formlar.value(QStringLiteral("ekle")).form.alanlar.at(4);
        QCOMPARE(tarih.enErken, QDate(2026, 3, 2));
        // Counted from 2 March: 29 days to the end of March, 30 in April and 31 in May make 90, so
        // the last day offered is 31 May.
        QCOMPARE(tarih.enGec, QDate(2026, 5, 31));
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QCOMPARE(dialog->girdi().value(QStringLiteral("tarih")), QStringLiteral("2026-03-02"));
        dialog->setDeger(QStringLiteral("tarih"), QStringLiteral("2026-03-20"));
        // The time is changed as well, to show that it is not remembered: the reopened form offers
        // 10:00 again next to the kept date.
        dialog->setDeger(QStringLiteral("saat"), QStringLiteral("15:00"));
        dialog->reject();
        // Waits for the deletion and not just for the dialog to hide, so that the next search
        // cannot meet the old form.
        QTRY_VERIFY(!dialog);
        page.formAc(QStringLiteral("ekle"));
        dialog = bekle<OfisFormDialog>(&page);
        QCOMPARE(dialog->girdi().value(QStringLiteral("tarih")), QStringLiteral("2026-03-20"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("saat")), QStringLiteral("10:00"));
        dialog->reject();
        // A new page starts again from today.
        KurumRehberlikView yeni;
        QVERIFY(ac(yeni));
        // The kept date belongs to one page object. If it were held in something shared by all
        // pages, this second page would offer 20 March.
        yeni.formAc(QStringLiteral("ekle"));
        QTRY_VERIFY(dialog = bekle<OfisFormDialog>(&yeni));
        QCOMPARE(dialog->girdi().value(QStringLiteral("tarih")), QStringLiteral("2026-03-02"));
        dialog->reject();
    }

    // A place's defaults and its fee: shown above 0 only, numeric text read
    // as its number, the value as it came with " ₺".
    void placeCard_data()
    {
        QTest::addColumn<Json>("yer");
        QTest::addColumn<QString>("rozet");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QString>("sure");
        QTest::addColumn<QString>("ucret");
        // The badge is the number of active interns and the chip the quota, both 0 when missing,
        // while the duration falls back to 30 days. An empty last column means that no fee line is
        // expected.
        QTest::newRow("bare") << Json{{"firma_adi", "A"}} << "0" << "0 kont." << "Staj Süresi: 30 gün" << "";
        QTest::newRow("fee 0") << Json{{"ucret", 0}, {"kontenjan", 3}, {"aktif_stajyer", 2}, {"staj_suresi_gun", 20}}
                               << "2" << "3 kont." << "Staj Süresi: 20 gün" << "";
        // The text is read as a number just to decide whether it is above 0; the line then shows
        // the value as received. Text that is not a number, as in the row "fee of letters", fails
        // that test and gives no line.
        QTest::newRow("fee as text") << Json{{"ucret", "1500"}} << "0" << "0 kont." << "Staj Süresi: 30 gün" << "Ücret: 1500 ₺";
        QTest::newRow("fee with decimals") << Json{{"ucret", 1500.5}} << "0" << "0 kont." << "Staj Süresi: 30 gün"
                                           << "Ücret: 1500.5 ₺";
        QTest::newRow("fee of letters") << Json{{"ucret", "yok"}} << "0" << "0 kont." << "Staj Süresi: 30 gün" << "";
        QTest::newRow("negative fee") << Json{{"ucret", -5}} << "0" << "0 kont." << "Staj Süresi: 30 gün" << "";
    }
    void placeCard()
    {
        QFETCH(Json, yer);
        QFETCH(QString, rozet);
        QFETCH(QString, cip);
        QFETCH(QString, sure);
        QFETCH(QString, ucret);
        // The internship page describes its cards per tab: index 0 holds the places and index 1,
        // used by assignmentCard, the assignments.
        const Kart k = KurumStajView::sayfa().sekmeler.at(0).kart(yer);
        QCOMPARE(k.basHarfler, rozet);
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.acilan.at(4).parcalar.front().metin, sure);
        // The fee is the sixth expanded line and is added only when it applies. The size check
        // turns its absence into an empty string, which matches the rows without a fee, and keeps
        // at(5) from running past the end.
        QCOMPARE(k.acilan.size() > 5 ? k.acilan.at(5).parcalar.front().metin : QString(), ucret);
        QCOMPARE(k.acilan.at(0).parcalar.front().metin, QStringLiteral("Adres: ") + json::stringAt(yer, "adres", QStringLiteral("-")));
    }

    // An assignment's state: the two known ones, anything else waiting.
    void assignmentCard_data()
    {
        QTest::addColumn<Json>("atama");
        QTest::addColumn<QString>("cip");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<IconGlyph>("ikon");
        QTest::newRow("no state") << Json{} << "Bekliyor" << Renkler::turuncu << Fa::hourglass;
        QTest::newRow("running") << Json{{"durum", "devam"}, {"sinif", "12-B"}} << "Devam" << Renkler::mavi << MaterialIcon::work;
        QTest::newRow("done") << Json{{"durum", "tamamlandi"}} << "Tamamlandı" << Renkler::yesil << MaterialIcon::checkCircle;
        // Unlike the guidance card, which prints an unknown code, this card shows such a state as
        // "Bekliyor", with the same colour and icon as a missing one.
        QTest::newRow("other") << Json{{"durum", "planlandi"}} << "Bekliyor" << Renkler::turuncu << Fa::hourglass;
    }
    void assignmentCard()
    {
        QFETCH(Json, atama);
        QFETCH(QString, cip);
        QFETCH(QColor, renk);
        QFETCH(IconGlyph, ikon);
        const Kart k = KurumStajView::sayfa().sekmeler.at(1).kart(atama);
        QCOMPARE(k.cip, cip);
        QCOMPARE(k.rozetRenk, renk);
        QCOMPARE(k.rozet, ikon);
        // The class above a chip of white text on the state's colour.
        QVERIFY(k.cipDolu);
        QCOMPARE(k.degerAlt, json::stringAt(atama, "sinif"));
        // The class is shown above the chip, so the text on the right has to stay empty.
        QVERIFY(k.sagMetin.isEmpty());
    }

    // The two reads in turn fill the tabs and their badges; a place goes out
    // with its defaults, an assignment with the first loaded place and the
    // default dates, in the Part's key order; the assignment shows under
    // "Stajyerler" and in the career page's internships too.
    void internships()
    {
        KurumStajView page;
        QVERIFY(ac(page));
        QTRY_COMPARE(sekmeler(page), (QStringList{"Staj Yerleri (2)", "Stajyerler (2)"}));
        const auto okumalar = requestsTo(kKariyer);
        // The places are read before the assignments. The order matters beyond this slot:
        // assignmentNeedsAPlace queues a single empty reply and counts on the places read to take
        // it.
        QCOMPARE(okumalar.size(), 2);
        QCOMPARE(okumalar.at(0).queryKeys(), (QStringList{"kurum_id", "action", "tablo"}));
        QCOMPARE(okumalar.at(0).queryValue(QStringLiteral("action")), QStringLiteral("yerler"));
        QCOMPARE(okumalar.at(1).queryValue(QStringLiteral("action")), QStringLiteral("atamalar"));
        const QString kurum = QString::number(page.controller()->kurumId());

        page.formAc(QStringLiteral("yer"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("firma_adi"), QStringLiteral("Moda Yazılım"));
        // Clearing the duration does not send an empty value: the body below carries the number
        // 30. The quota of 2 is the form's own default, not the 0 a card shows for a missing
        // quota.
        dialog->setDeger(QStringLiteral("staj_suresi_gun"), QString());
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto yer = actions(kKariyer, QStringLiteral("yer_ekle"));
        QCOMPARE(yer.size(), 1);
        QCOMPARE(json::dumpString(yer.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"firma_adi":"Moda Yazılım","sektor":"","adres":"","il":"","yetkili_adi":"","yetkili_telefon":"","yetkili_email":"","kontenjan":2,"staj_suresi_gun":30,"action":"yer_ekle","tablo":"staj"})")
                     .arg(kurum));
        QTRY_COMPARE(sekmeler(page).value(0), QStringLiteral("Staj Yerleri (3)"));

        page.formAc(QStringLiteral("atama"));
        dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // The place is the third field on the form but comes right after `kurum_id` in the sent
        // body, so the display order and the send order are separate and must be kept apart when
        // fields are added.
        const Alan &yerAlani = dialog->form().alanlar.at(2);
        const QList<Secenek> yerler = secenekleri(yerAlani);
        // The options come from the loaded places, including the one added a moment ago: two
        // seeded and one new.
        QCOMPARE(yerler.size(), 3);
        QCOMPARE(yerler.front().etiket, QStringLiteral("Kadıköy Belediyesi Bilgi İşlem"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("staj_yeri_id")), yerler.front().kod);
        QCOMPARE(dialog->girdi().value(QStringLiteral("baslangic_tarihi")), QStringLiteral("2026-03-02"));
        // The default end is 30 days after the start, 2 March to 1 April, and the end picker
        // reaches one year ahead, to 2 March 2027.
        QCOMPARE(dialog->girdi().value(QStringLiteral("bitis_tarihi")), QStringLiteral("2026-04-01"));
        const Alan &bitis = dialog->form().alanlar.at(4);
        QCOMPARE(bitis.enGec, QDate(2027, 3, 2));
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Ece Yıldız"));
        dialog->setDeger(QStringLiteral("sinif"), QStringLiteral("11-A"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto atama = actions(kKariyer, QStringLiteral("atama_ekle"));
        QCOMPARE(atama.size(), 1);
        // The dialog holds the place's code as text, and the body carries it as the number 1.
        QCOMPARE(json::dumpString(atama.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"staj_yeri_id":1,"ogrenci_adi":"Ece Yıldız","sinif":"11-A","baslangic_tarihi":"2026-03-02","bitis_tarihi":"2026-04-01","action":"atama_ekle","tablo":"staj"})")
                     .arg(kurum));
        QTRY_COMPARE(sekmeler(page).value(1), QStringLiteral("Stajyerler (3)"));
        // liste() returns a function that yields the current rows, hence the second pair of
        // parentheses. The company name was not part of the sent body, so the service must have
        // found it through `staj_yeri_id`.
        const auto ata = page.controller()->liste(QStringLiteral("atamalar"))();
        QCOMPARE(json::stringAt(ata.last(), "firma_adi"), QStringLiteral("Kadıköy Belediyesi Bilgi İşlem"));
        // The career page's internship rows carry it under their own keys.
        const ApiResponse kariyer = run(KurumIletisimApiService::stajlarGetir(page.controller()->kurumId()));
        // The same assignment is looked up through the other API, where the student is under
        // `ad_soyad` and the company under `sirket`. Both must match in one row, so a hit spread
        // over two rows does not count.
        bool bulundu = false;
        for (const Json &r : kariyer.member("data")) {
            bulundu = bulundu || (json::stringAt(r, "ad_soyad") == u"Ece Yıldız"
                                  && json::stringAt(r, "sirket") == u"Kadıköy Belediyesi Bilgi İşlem");
        }
        QVERIFY(bulundu);
    }

    // With no places the badge says 0 and the assignment form does not open:
    // "Uyarı" says why.
    void assignmentNeedsAPlace()
    {
        // Queued before the page is opened, so the first read on this path, the places, takes the
        // empty list and the assignments read gets the scenario's normal reply. The page is opened
        // without ac() because that would wait for a row that never comes.
        service->enqueue(kKariyer, FakeService::json(Json{{"success", true}, {"data", Json::array()}}));
        KurumStajView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && requestsTo(kKariyer).size() == 2; }));
        QTRY_COMPARE(sekmeler(page).value(0), QStringLiteral("Staj Yerleri (0)"));
        page.formAc(QStringLiteral("atama"));
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Önce staj yeri eklemeniz gerekiyor"));
        // The refusal is shown at once, but a dialog could still open a little later, so the page
        // is given time before its absence is checked.
        settle();
        QVERIFY(!page.window()->findChild<OfisFormDialog *>());
    }

    // A graduate's badge letter, and the expanded lines only where their
    // members are set (a company alone still gives the work line).
    void alumniCard_data()
    {
        QTest::addColumn<Json>("mezun");
        QTest::addColumn<QString>("harf");
        QTest::addColumn<QStringList>("acilan");
        // Without a name the badge shows "?", and a graduation year alone adds no expanded line.
        QTest::newRow("no name") << Json{{"mezuniyet_yili", 2021}} << "?" << QStringList{};
        // The letter is the upper-case first letter: dotless "ı" gives "I", while "İrem" below
        // keeps its dotted "İ". The work line keeps its " @ " when one side is missing, so a
        // company alone starts with the separator and a job alone ends with it.
        QTest::newRow("company only") << Json{{"ad_soyad", "ırmak Su"}, {"sirket", "Moda Kafe"}} << "I"
                                      << QStringList{" @ Moda Kafe"};
        QTest::newRow("everything")
            << Json{{"ad_soyad", "İrem"}, {"universite", "İTÜ"}, {"bolum", "Fizik"}, {"meslek", "Mühendis"}, {"sehir", "İzmir"},
                    {"telefon", "5301112233"}, {"basari_hikayesi", "Ödül aldı"}}
            << "İ" << QStringList{"İTÜ - Fizik", "Mühendis @ ", "İzmir", "5301112233", "Başarı Hikayesi: Ödül aldı"};
    }
    void alumniCard()
    {
        QFETCH(Json, mezun);
        QFETCH(QString, harf);
        QFETCH(QStringList, acilan);
        const Kart k = KurumMezunlarView::sayfa().kart(mezun);
        QCOMPARE(k.basHarfler, harf);
        QStringList gorulen;
        for (const Satir &sa : k.acilan)
            gorulen << sa.parcalar.front().metin;
        // Comparing whole lists checks the order as well as the content, and an extra empty line
        // for an unset member would fail too.
        QCOMPARE(gorulen, acilan);
    }

    // The one read fills the graduates and the year chips "<yıl> (<sayi>)";
    // the figures count the list; a year chip sends `yil`, "Tümü" none; a
    // graduate goes out with the current year for an emptied year.
    void alumni()
    {
        KurumMezunlarView page;
        QVERIFY(ac(page));
        QCOMPARE(requestsTo(kKariyer).size(), 1);
        QCOMPARE(requestsTo(kKariyer).first().queryKeys(), (QStringList{"kurum_id", "action", "tablo"}));
        QCOMPARE(page.model()->rowCount(), 3);
        // The chip is looked up by name on each call instead of being kept, because the year chips
        // depend on the replies and may be replaced after a read.
        auto cip = [&](const QString &kod) { return page.findChild<QPushButton *>(QStringLiteral("filtre_yil_") + kod); };
        QTRY_VERIFY(cip(QStringLiteral("2023")) && cip(QStringLiteral("2024")));
        QCOMPARE(cip(QStringLiteral("2023"))->text(), QStringLiteral("2023 (2)"));
        QCOMPARE(cip(QStringLiteral("2024"))->text(), QStringLiteral("2024 (1)"));
        QCOMPARE(ozet(page, QStringLiteral("Toplam Mezun")), QStringLiteral("3"));
        QCOMPARE(ozet(page, QStringLiteral("Üniversiteli")), QStringLiteral("2"));
        QCOMPARE(ozet(page, QStringLiteral("Çalışan")), QStringLiteral("1"));

        page.filtreSec(QStringLiteral("yil"), QStringLiteral("2024"));
        QTRY_VERIFY(!page.controller()->yukleniyor() && requestsTo(kKariyer).size() == 2);
        QCOMPARE(requestsTo(kKariyer).last().queryKeys(), (QStringList{"kurum_id", "action", "yil", "tablo"}));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("İrem Tunç")});
        // The figures count the rows now loaded, so the total falls from 3 to 1 under the filter,
        // while the chip for 2023 stays. The chips must therefore not be rebuilt from the filtered
        // rows, or the user could not switch straight to another year.
        QCOMPARE(ozet(page, QStringLiteral("Toplam Mezun")), QStringLiteral("1"));
        QVERIFY(cip(QStringLiteral("2023")));
        page.filtreSec(QStringLiteral("yil"), kTumu);
        QTRY_VERIFY(!page.controller()->yukleniyor() && requestsTo(kKariyer).size() == 3);
        QVERIFY(!requestsTo(kKariyer).last().queryKeys().contains(QStringLiteral("yil")));
        QCOMPARE(page.model()->rowCount(), 3);

        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("ad_soyad"), QStringLiteral("Ece Yıldız"));
        // An emptied year goes out as the number 2026. That also brings a new chip, "2026 (1)",
        // once the page has read again, which shows that an addition refreshes the chips along
        // with the list.
        dialog->setDeger(QStringLiteral("mezuniyet_yili"), QString());
        dialog->setDeger(QStringLiteral("universite"), QStringLiteral("ODTÜ"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = actions(kKariyer, QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ad_soyad":"Ece Yıldız","mezuniyet_yili":2026,"sinif":"","universite":"ODTÜ","bolum":"","meslek":"","sirket":"","sehir":"","email":"","telefon":"","action":"ekle","tablo":"mezunlar"})")
                     .arg(page.controller()->kurumId()));
        QTRY_COMPARE(ozet(page, QStringLiteral("Toplam Mezun")), QStringLiteral("4"));
        QTRY_VERIFY(cip(QStringLiteral("2026")));
        QCOMPARE(cip(QStringLiteral("2026"))->text(), QStringLiteral("2026 (1)"));
    }

    // Typing asks once per pause with `arama` in the Part's place; while a
    // reply is held back the field keeps its focus and text and the chips
    // stay; of two replies the newer one's rows show, whatever comes last.
    void alumniSearch()
    {
        KurumMezunlarView page;
        QVERIFY(ac(page));
        // The helper receives the path and a way to open a further alumni page and see it filled.
        // The internship page opened afterwards reads from the same path and must still load.
        closedWhileHeld<KurumMezunlarView>(kKariyer, [](KurumMezunlarView &next) { return ac(next); });
        KurumStajView staj;
        QVERIFY(ac(staj));
    }

    // The type a tile counts and a card shows: the dotless competition code,
    // a dotted one and a missing type as "Diğer".
    void certificateTypes_data()
    {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<IconGlyph>("ikon");
        QTest::newRow("competition, dotless") << Json{{"sertifika_turu", "yarısma"}} << "Yarışma" << Renkler::mor
                                              << MaterialIcon::flag;
        // An empty tile column means that no tile counts the record. The dotted code is not taken
        // for the competition, nor is it counted under "Diğer", although its card uses the same
        // grey gift badge as a record without a type.
        QTest::newRow("competition, dotted") << Json{{"sertifika_turu", "yarisma"}} << "" << Renkler::gri
                                             << MaterialIcon::cardGiftcard;
        QTest::newRow("no type") << Json{{"ogrenci_adi", "Ali"}} << "Diğer" << Renkler::gri << MaterialIcon::cardGiftcard;
        QTest::newRow("badge") << Json{{"sertifika_turu", "rozet"}} << "Rozet" << Renkler::kehribar
                               << MaterialIcon::militaryTech;
    }
    void certificateTypes()
    {
        QFETCH(Json, kayit);
        QFETCH(QString, tile);
        QFETCH(QColor, renk);
        QFETCH(IconGlyph, ikon);
        const Sayfa s = KurumSertifikaView::sayfa();
        QCOMPARE(s.ozet.size(), 6);
        QStringList sayan;
        for (const OzetKart &k : s.ozet) {
            // Each tile is evaluated over a list of just this record, so a tile that counts it
            // gives "1". Collecting the labels of all such tiles also catches a record counted
            // twice.
            if (ozetDegeri(k, {kayit}) == u"1")
                sayan << k.etiket;
        }
        QCOMPARE(sayan, tile.isEmpty() ? QStringList{} : QStringList{tile});
        const Kart k = s.kart(kayit);
        QCOMPARE(k.rozetRenk, renk);
        QCOMPARE(k.rozet, ikon);
        // A tile: a round badge on a tint, a centred title of two lines at most.
        QVERIFY(k.ortali && k.plaka && k.plakaDaire);
        QCOMPARE(k.baslikSatiri, 2);
        QCOMPARE(k.cipler.size(), 1);
        QCOMPARE(k.cipler.front().renk, renk);
    }

    // The detail shows the description, number and signer only when set.
    void certificateDetail_data()
    {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("all") << Json{{"sertifika_adi", "Kupa"}, {"sinif", "9-A"}, {"aciklama", "Birinci"},
                                     {"verilme_tarihi", "2025-06-12"}, {"sertifika_no", "N1"}, {"imza_yetkili", "Ayşe"}}
                             << QStringList{"9-A", "Birinci", "Tarih: 2025-06-12", "No: N1", "İmza: Ayşe"};
        // The class and date lines stay even when they are empty, as "" and "Tarih: ". The number
        // is dropped for an empty string too, not just for a missing member.
        QTest::newRow("bare") << Json{{"sertifika_adi", "Kupa"}, {"sertifika_no", ""}}
                              << QStringList{"", "Tarih: "};
    }
    void certificateDetail()
    {
        QFETCH(Json, kayit);
        QFETCH(QStringList, satirlar);
        const Detay d = KurumSertifikaView::sayfa().detay(kayit);
        QCOMPARE(d.baslik, QStringLiteral("Kupa"));
        QVERIFY(d.pencere);
        // The type's badge over the student; a divider under the class; one "Kapat".
        QCOMPARE(d.rozet, MaterialIcon::cardGiftcard);
        QCOMPARE(d.rozetRenk, Renkler::gri);
        QVERIFY(d.altBaslikKalin);
        // The divider stands before the line with index 1, so it falls right after the class at
        // index 0. This works because the class line is present even when it is empty.
        QCOMPARE(d.ayracOnce, 1);
        QCOMPARE(d.eylemler.size(), 1);
        QCOMPARE(d.eylemler.front().etiket, QStringLiteral("Kapat"));
        // The button has neither an action name nor a message, so it carries nothing beyond its
        // label.
        QVERIFY(d.eylemler.front().ad.isEmpty() && d.eylemler.front().bilgi.isEmpty());
        QStringList gorulen;
        for (const Parca &p : d.satirlar)
            gorulen << p.metin;
        QCOMPARE(gorulen, satirlar);
    }

    // The page reads the institution's certificates, counts them by type,
    // refuses a form without the certificate's name, and sends one in the
    // Part's key order stamped with today; its tile rises and its detail
    // shows the number the service made.
    void certificates()
    {
        KurumSertifikaView page;
        QVERIFY(ac(page));
        QCOMPARE(page.model()->rowCount(), 4);
        QCOMPARE(ozet(page, QStringLiteral("Başarı")), QStringLiteral("1"));
        QCOMPARE(ozet(page, QStringLiteral("Yarışma")), QStringLiteral("0"));
        QCOMPARE(ozet(page, QStringLiteral("Diğer")), QStringLiteral("1"));
        const FakeService::Request okuma = requestsTo(kTakip).last();
        QCOMPARE(okuma.queryKeys(), (QStringList{"kurum_id", "action", "tablo"}));

        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Ece Yıldız"));
        dialog->onayla();
        // The student's name is filled in, so the message names the first field that is still
        // missing. The dialog stays open and nothing is sent, which lets the same form be
        // completed and confirmed below.
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Sertifika Adı zorunludur"));
        QVERIFY(dialog->isVisible());
        QVERIFY(actions(kTakip, QStringLiteral("ekle")).isEmpty());
        dialog->setDeger(QStringLiteral("sertifika_adi"), QStringLiteral("Satranç Turnuvası"));
        // The code must be the dotless one: with the dotted spelling the "Yarışma" tile would stay
        // at 0 and the check after the send would fail.
        dialog->setDeger(QStringLiteral("sertifika_turu"), QStringLiteral("yarısma"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = actions(kTakip, QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ogrenci_adi":"Ece Yıldız","sinif":"","sertifika_adi":"Satranç Turnuvası","sertifika_turu":"yarısma","aciklama":"","imza_yetkili":"","verilme_tarihi":"2026-03-02","action":"ekle","tablo":"sertifika"})")
                     .arg(page.controller()->kurumId()));
        QTRY_COMPARE(ozet(page, QStringLiteral("Yarışma")), QStringLiteral("1"));
        const int row = int(basliklar(page).indexOf(QStringLiteral("Satranç Turnuvası")));
        QVERIFY(row >= 0);
        page.detayAc(row);
        // A centred dialog inside the window, not the sheet from its foot.
        auto dialog2 = bekle<OfisParcalari::DetayPenceresi>(&page);
        QVERIFY(dialog2);
        QVERIFY(!page.window()->findChild<OfisParcalari::DetaySayfasi *>());
        // The sent body has no `sertifika_no`, so a non-empty one in the reloaded row must come
        // from the service. The model row serves as index into the controller's list, which needs
        // both in the same order.
        QVERIFY(!json::stringAt(page.controller()->liste(QStringLiteral("sertifikalar"))().at(row), "sertifika_no").isEmpty());
    }

    // A refused create keeps its dialog and what was typed, and says "Hata".
    void refusedCreateKeepsTheDialog()
    {
        KurumSertifikaView page;
        QVERIFY(ac(page));
        // Queued after the page has loaded, so the refusal goes to the create request. Queued
        // before ac(), it would be taken by the opening read and the page would have no rows.
        service->enqueue(kTakip, FakeService::json(Json{{"success", false}, {"message", "Kayıt reddedildi"}}));
        page.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Ece Yıldız"));
        dialog->setDeger(QStringLiteral("sertifika_adi"), QStringLiteral("Kupa"));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Kayıt reddedildi"));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("sertifika_adi")), QStringLiteral("Kupa"));
        // The four seeded certificates are still there, so a refused record is not added to the
        // list ahead of the service's answer.
        QCOMPARE(page.model()->rowCount(), 4);
    }

    // The second institution sees only its own rows.
    void secondInstitution()
    {
        // The sign-in changes before the pages are created, so their first reads already carry the
        // second institution's id.
        signInSecond();
        KurumRehberlikView rehberlik;
        QVERIFY(ac(rehberlik));
        QCOMPARE(basliklar(rehberlik), QStringList{QStringLiteral("Kerem Aksoy")});
        KurumSertifikaView sertifika;
        QVERIFY(ac(sertifika));
        QCOMPARE(basliklar(sertifika), QStringList{QStringLiteral("FRC Robot Yarışması Katılım")});
        KurumStajView staj;
        QVERIFY(ac(staj));
        QCOMPARE(basliklar(staj), QStringList{QStringLiteral("Ankara Teknokent Yazılım A.Ş.")});
        KurumMezunlarView mezunlar;
        QVERIFY(ac(mezunlar));
        QCOMPARE(basliklar(mezunlar), QStringList{QStringLiteral("Oğuz Kılıç")});
        // ac() guarantees rows for the tab on show, whereas the second badge depends on the second
        // read, hence the waiting comparison.
        QTRY_COMPARE(sekmeler(staj), (QStringList{"Staj Yerleri (1)", "Stajyerler (1)"}));
        QCOMPARE(ozet(sertifika, QStringLiteral("Yarışma")), QStringLiteral("1"));
    }

    // Each page at three widths, and the forms.
    void pictures_data() { widths(); }
    // Runs once per width from widths(). Most checks here just make sure that the widget to be
    // pictured is there; the certificate grid is the part whose geometry is measured.
    void pictures()
    {
        QFETCH(int, width);
        KurumRehberlikView rehberlik;
        QVERIFY(ac(rehberlik, width));
        rehberlik.filtreSec(QStringLiteral("tip"), QStringLiteral("tamamlandi"));
        QTRY_VERIFY(!rehberlik.controller()->yukleniyor());
        settle();
        TestSupport::saveScreenshot(&rehberlik, QStringLiteral("akademik_rehberlik"), width, 800);
        KurumStajView staj;
        QVERIFY(ac(staj, width));
        settle();
        TestSupport::saveScreenshot(&staj, QStringLiteral("akademik_staj"), width, 800);
        // The tab is switched through the bar itself, as a click would do, and index 1 is
        // "Stajyerler".
        staj.findChild<QTabBar *>(QStringLiteral("sekmeler"))->setCurrentIndex(1);
        settle();
        TestSupport::saveScreenshot(&staj, QStringLiteral("akademik_stajyerler"), width, 800);
        staj.formAc(QStringLiteral("yer"));
        // If this form does not appear in time, its picture is skipped and the slot goes on; the
        // certificate form further down is required.
        if (QPointer<OfisFormDialog> yer = bekle<OfisFormDialog>(&staj)) {
            TestSupport::saveScreenshot(yer.data(), QStringLiteral("akademik_staj_yeri_formu_%1").arg(width));
            yer->close();
            settle();
        }
        KurumMezunlarView mezunlar;
        QVERIFY(ac(mezunlar, width));
        settle();
        TestSupport::saveScreenshot(&mezunlar, QStringLiteral("akademik_mezunlar"), width, 800);
        KurumSertifikaView sertifika;
        QVERIFY(ac(sertifika, width));
        settle();
        // Two columns of certificates at every width.
        auto *liste = sertifika.findChild<QListView *>();
        QVERIFY(liste);
        // Equal tops with the second card to the right of the first show at least two columns, and
        // a third card lower than the first rules out three. This needs at least three
        // certificates in the scenario.
        const QRect ilk = liste->visualRect(sertifika.model()->index(0));
        const QRect ikinci = liste->visualRect(sertifika.model()->index(1));
        const QRect ucuncu = liste->visualRect(sertifika.model()->index(2));
        QCOMPARE(ikinci.top(), ilk.top());
        QVERIFY(ikinci.left() > ilk.right());
        QVERIFY(ucuncu.top() > ilk.top());
        TestSupport::saveScreenshot(&sertifika, QStringLiteral("akademik_sertifika"), width, 800);
        sertifika.detayAc(0);
        auto detay = bekle<OfisParcalari::DetayPenceresi>(&sertifika);
        QVERIFY(detay);
        settle();
        // Dialogs are pictured without a given size, so the width goes into the file name to keep
        // the pictures of the three runs apart.
        TestSupport::saveScreenshot(detay.data(), QStringLiteral("akademik_sertifika_detayi_%1").arg(width));
        detay->close();
        settle();
        sertifika.formAc(QStringLiteral("ekle"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&sertifika);
        QVERIFY(dialog);
        TestSupport::saveScreenshot(dialog.data(), QStringLiteral("akademik_sertifika_formu_%1").arg(width));
        dialog->close();
    }
};

// Registers the class with the shared test main. Because a Q_OBJECT class is defined in this .cpp,
// the .moc include after it is needed as well; without it the meta-object code would be missing at
// link time.
NUVELA_REGISTER_TEST(AkademikKayitSayfalariTest);
#include "akademik_kayit_sayfalari_test.moc"
