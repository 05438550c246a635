// The facility and service pages on the back-office kit, against the
// scenario service: their reads and sends in key order, cards, the rules
// they work out, refusals, and how they look.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/pages/kurum_kantin_view.h"
#include "modules/kurum/views/pages/kurum_kutuphane_view.h"
#include "modules/kurum/views/pages/kurum_lab_view.h"
#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/pages/kurum_servis_view.h"
#include "modules/kurum/views/pages/kurum_spor_view.h"
#include "widgets/stat_card.h"
#include "theme/renkler.h"
#include "widgets/day_stepper.h"
#include "widgets/empty_state.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include <cmath>

using namespace Ofis;

// Drives five back-office pages (shuttle, sports, canteen, lab and library) against a fake service
// that records each request and can be told what to answer. Some tests call the pages' static card
// and rule functions with hand-made Json and need no page. Others open a whole page, act through
// its controller, model and forms, then read the outcome back from the recorded requests, the
// model's rows and the snackbars. Replies arrive through the event loop, so results of a read are
// awaited with QTRY macros, while refusals made in place are checked straight after the call.
// Queued replies must be set before the action that uses them.
class TesisHizmetSayfalariTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kServis = QStringLiteral("kurum/kurum/kurum_servis.php");
    // The page names used in the tables and these paths are not one to one: the page called
    // "kantin" talks to kYemekhane and "lab" to kTesisler. Filtering recorded requests by the
    // wrong constant gives an empty list, which a check for "nothing sent" would accept.
    static inline const QString kSpor = QStringLiteral("kurum/kurum/kurum_spor.php");
    static inline const QString kYemekhane = QStringLiteral("kurum/kurum/kurum_yemekhane.php");
    static inline const QString kTesisler = QStringLiteral("kurum/kurum/kurum_tesisler.php");
    static inline const QString kKutuphane = QStringLiteral("kurum/kurum/kurum_kutuphane.php");

    using Yapici = std::function<OfisSayfaView *()>;
    // Each page of this file, by its name in the tables below.
    static Yapici sayfaYapici(const QString &ad)
    {
        // Each maker returns a page made with a bare new and no parent, so the caller owns it;
        // pagesDown puts it in a unique_ptr at once.
        if (ad == u"spor")
            return [] { return new KurumSporView; };
        if (ad == u"kantin")
            return [] { return new KurumKantinView; };
        if (ad == u"lab")
            return [] { return new KurumLabView; };
        if (ad == u"kutuphane")
            return [] { return new KurumKutuphaneView; };
        // The fallback also serves "servis", which has no branch of its own. A page added to the
        // tables needs an entry both here and in sayfaYolu; without one its rows would build the
        // shuttle page and still carry the new name.
        return [] { return new KurumServisView; };
    }
    static QString sayfaYolu(const QString &ad)
    {
        // The shuttle page is left out of the table on purpose of the lookup below: value() hands
        // back kServis for a name it does not find, which matches the fallback of sayfaYapici. The
        // two have to agree, or a test would prepare one path and open a page that reads another.
        const QHash<QString, QString> yollar{{QStringLiteral("spor"), kSpor}, {QStringLiteral("kantin"), kYemekhane},
                                             {QStringLiteral("lab"), kTesisler}, {QStringLiteral("kutuphane"), kKutuphane}};
        return yollar.value(ad, kServis);
    }

    // Headings in the model's row order, so comparing the list checks the order as well as the
    // content. Every row is asked for its card, group rows included; on a grouped tab use
    // contains(), or test grupMu() first as sportsTabsAndFirstFacility does.
    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out << page.model()->kart(i).baslik;
        return out;
    }
    // Joins the parts of a line with nothing between them. A separator such as the " • " in "Moda
    // • Ali" therefore has to come from the parts themselves, and the expected texts check it too.
    static QString metin(const Satir &s)
    {
        QString m;
        for (const Parca &p : s.parcalar)
            m += p.metin;
        return m;
    }
    // Says that no read is running, not that one succeeded or brought rows. That is why most waits
    // below join it with a row count or a list of headings.
    static bool yuklendi(OfisSayfaView &page) { return !page.controller()->yukleniyor(); }
    // The vehicle drop-down of the students tab, where it shows.
    static QComboBox *aracKutusu(OfisSayfaView &page)
    {
        // Looked up by object name on each call, so no pointer is kept across a reload. The result
        // may be null, which gorunuyor takes as not showing.
        return page.findChild<QComboBox *>(QStringLiteral("filtre_arac"));
    }
    // Whether a control shows, judged by the nearest scroll area at or above it: the area's own
    // visibility is the answer and the control's is not looked at. A control with no scroll area
    // around it answers for itself.
    static bool gorunuyor(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget()) {
            if (auto *s = qobject_cast<QScrollArea *>(p))
                return s->isVisible();
        }
        // Reached when no scroll area was found. A null w skips the loop and ends here as false,
        // so a missing drop-down counts as not showing.
        return w && w->isVisible();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so rows do not
    // see one another's requests, queued replies or added records as long as the fixture is set up
    // here.
    void init() { setUpSignedIn(); }
    // Runs after the test function has returned, also when a check failed, so pages that are
    // locals of that function are already destroyed by then.
    void cleanup() { tearDownPages(); }

    // Occupancy and its colour: the edges of the bands, a missing capacity
    // read as 30 seats, numeric text, and a capacity of 0.
    void shuttleOccupancy_data()
    {
        // "oran" is the expected fraction of seats taken and "sag" the text at the card's right.
        // The rows fix the bands: green up to and including 0.7, orange above that up to and
        // including 0.9, red beyond.
        QTest::addColumn<Json>("arac");
        QTest::addColumn<double>("oran");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QString>("sag");
        QTest::newRow("0.9 orange") << Json{{"ogrenci_sayisi", 27}, {"kapasite", 30}} << 0.9 << Renkler::turuncu << "27/30";
        // One rider more than the row above: 28 / 30 is about 0.933, past the 0.9 that 27 / 30
        // meets exactly and that still counts as orange.
        QTest::newRow("above 0.9 red") << Json{{"ogrenci_sayisi", 28}, {"kapasite", 30}} << 28.0 / 30 << Renkler::kirmizi << "28/30";
        QTest::newRow("0.7 green") << Json{{"ogrenci_sayisi", 21}, {"kapasite", 30}} << 0.7 << Renkler::yesil << "21/30";
        // The fraction and the text treat a missing capacity differently: 24 / 30 gives 0.8 and
        // orange, while the text shows what the record holds, "24/" with nothing after the slash.
        QTest::newRow("no capacity: 30 seats") << Json{{"ogrenci_sayisi", 24}} << 0.8 << Renkler::turuncu << "24/";
        QTest::newRow("numeric text") << Json{{"ogrenci_sayisi", "15"}, {"kapasite", "16"}} << 15.0 / 16 << Renkler::kirmizi << "15/16";
        QTest::newRow("over capacity") << Json{{"ogrenci_sayisi", 40}, {"kapasite", 30}} << 40.0 / 30 << Renkler::kirmizi << "40/30";
        // A capacity that is present and 0 is not replaced by 30. With riders the vehicle counts
        // as full, 1.0, and with none as empty, 0.0, so no division by zero reaches the bar.
        QTest::newRow("0 seats, riders: full") << Json{{"ogrenci_sayisi", 3}, {"kapasite", 0}} << 1.0 << Renkler::kirmizi << "3/0";
        QTest::newRow("0 seats, nobody: empty") << Json{{"ogrenci_sayisi", 0}, {"kapasite", 0}} << 0.0 << Renkler::yesil << "0/0";
        QTest::newRow("nothing") << Json::object() << 0.0 << Renkler::yesil << "/";
    }
    void shuttleOccupancy()
    {
        QFETCH(Json, arac);
        QFETCH(double, oran);
        QFETCH(QColor, renk);
        QFETCH(QString, sag);
        // qFuzzyCompare works with a relative tolerance, which leaves no room when one side is 0.
        // Adding 1 to both sides keeps the comparison meaningful for the rows that expect 0.0.
        QVERIFY(qFuzzyCompare(1 + KurumServisView::doluluk(arac), 1 + oran));
        const Kart k = KurumServisView::aracKarti(arac);
        // The badge and the bar must carry the same colour, so a change to the bands has to reach
        // both.
        QCOMPARE(k.rozetRenk, renk);
        QCOMPARE(k.payRenk, renk);
        QVERIFY(k.payAcilinca);
        // The share is tested for presence before it is read, since a card can come without one.
        // Its value has to equal what doluluk returned for the same record.
        QVERIFY(k.pay && qFuzzyCompare(1 + *k.pay, 1 + oran));
        QCOMPARE(k.sagMetin, sag);
        QVERIFY(k.altDugmelerAcilinca);
    }

    // The vehicle and student cards' texts and their placeholders.
    void shuttleCards()
    {
        // The record has a route and a driver but no driver's phone, so one card covers both the
        // filled lines and the placeholder "-".
        const Kart arac = KurumServisView::aracKarti(
            Json{{"id", 4}, {"plaka", "34 AB 1"}, {"marka", "Ford"}, {"model", "Transit"}, {"sofor_adi", "Ali"}, {"guzergah_adi", "Moda"}});
        QCOMPARE(arac.baslik, QStringLiteral("34 AB 1"));
        QCOMPARE(metin(arac.satirlar.front()), QStringLiteral("Moda • Ali"));
        QCOMPARE(metin(arac.acilan[0]), QStringLiteral("Marka/Model: Ford Transit"));
        QCOMPARE(metin(arac.acilan[1]), QStringLiteral("Şoför Tel: -"));
        QCOMPARE(arac.altDugmeler.front().etiket, QStringLiteral("Öğrencileri Gör"));
        const Kart bos = KurumServisView::ogrenciKarti(Json{{"ogrenci_adi", "Ece"}, {"sinif", "9-A"}});
        // A missing second value leaves the separator standing, "9-A • ", whereas a missing stop
        // is replaced by a whole sentence on the next line.
        QCOMPARE(metin(bos.satirlar[0]), QStringLiteral("9-A • "));
        QCOMPARE(metin(bos.satirlar[1]), QStringLiteral("Durak belirtilmemiş"));
        QCOMPARE(bos.sagMetin, QString());
    }

    // The two reads in turn; a vehicle's "Öğrencileri Gör" shows the students
    // tab with that vehicle chosen and reads its students only; "Tüm Araçlar"
    // reads all again and sends no vehicle.
    void shuttleVehicleStudents()
    {
        KurumServisView page;
        QVERIFY(ac(page));
        QCOMPARE(basliklar(page), (QStringList{QStringLiteral("34 SRV 101"), QStringLiteral("34 SRV 202")}));
        // A copy of the requests made so far, in the order they were sent. The order can be
        // checked here because the shuttle page sends the second read after the first; the sports
        // page does not, and its test sorts them.
        const auto istekler = requestsTo(kServis);
        QCOMPARE(istekler.size(), 2);
        QCOMPARE(istekler[0].queryValue(QStringLiteral("action")), QStringLiteral("listele"));
        QCOMPARE(istekler[1].queryValue(QStringLiteral("action")), QStringLiteral("ogrenciler"));
        // Checks that the key is absent, not that it is empty: "all vehicles" is expressed by
        // leaving arac_id out of the query.
        QVERIFY(!istekler[1].queryKeys().contains(QStringLiteral("arac_id")));
        QVERIFY(!gorunuyor(aracKutusu(page)));

        // The card's button belongs to its opened state, so the row is opened before the buttons
        // are counted.
        page.model()->acKapa(0);
        QCOMPARE(page.model()->kart(0).altDugmeler.size(), 1);
        page.satirEylemiIste(0, QStringLiteral("ogrenciler"));
        // Checked without waiting: the change of tab happens within the call, and just the
        // students' rows come later.
        QCOMPARE(page.controller()->seciliSekme(), 1);
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 2);
        // last() picks the read caused by the button; the first "ogrenciler" request, sent while
        // the page opened, carried no vehicle.
        QCOMPARE(requestsTo(kServis, QStringLiteral("ogrenciler")).last().queryValue(QStringLiteral("arac_id")),
                 QStringLiteral("1"));
        QCOMPARE(basliklar(page), (QStringList{QStringLiteral("Can Yılmaz"), QStringLiteral("Zeynep Arslan")}));
        QVERIFY(gorunuyor(aracKutusu(page)));
        QCOMPARE(aracKutusu(page)->currentText(), QStringLiteral("34 SRV 101"));
        QCOMPARE(aracKutusu(page)->itemText(0), QStringLiteral("Tüm Araçlar"));

        // kTumu is the value of the "all" entry. The three rows that follow, against two for
        // vehicle 1, show that the list was read again and not just left filtered.
        page.filtreSec(QStringLiteral("arac"), kTumu);
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 3);
        QVERIFY(!requestsTo(kServis, QStringLiteral("ogrenciler")).last().queryKeys().contains(QStringLiteral("arac_id")));
    }

    // A change of vehicle empties the students at once, and only the newest
    // reply fills them.
    void shuttleNewestStudents()
    {
        KurumServisView page;
        QVERIFY(ac(page));
        page.controller()->seciliSekme = 1;
        QTRY_COMPARE(page.model()->rowCount(), 3);
        // This reply has a student that is not in the scenario, so its name in the list would
        // prove that the old answer had been used.
        FakeService::Reply eski = FakeService::json(
            Json{{"success", true}, {"data", Json::array({{{"id", 9}, {"ogrenci_adi", "Eski Yanıt"}}})}});
        // A reply with heldAs set stays back under that name until release() is called. It is
        // queued before the filter changes, so the read for vehicle 1 is the one that takes it.
        eski.heldAs = QStringLiteral("eski");
        service->enqueue(kServis, eski);
        page.filtreSec(QStringLiteral("arac"), QStringLiteral("1"));
        // Waits until the read for vehicle 1 really is held. Choosing vehicle 2 sooner could leave
        // no outstanding read, and the test would no longer cover overlapping replies.
        QTRY_COMPARE(service->heldCount(QStringLiteral("eski")), 1);
        QCOMPARE(page.model()->rowCount(), 0);
        page.filtreSec(QStringLiteral("arac"), QStringLiteral("2"));
        // The held read still counts as busy.
        QTRY_COMPARE(page.model()->rowCount(), 1);
        // The older answer is let go after the newer rows are in, the order in which a page
        // without a check on the newest read would overwrite vehicle 2's student with "Eski
        // Yanıt".
        service->release(QStringLiteral("eski"));
        QTRY_VERIFY(yuklendi(page));
        // Gives the released reply time to be handled before the final look at the list; without
        // it the check could pass simply because the late answer had not done its work yet.
        settle();
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("Deniz Koç")});
    }

    // A chosen vehicle gone after a reload gives way to "Tüm Araçlar".
    void shuttleVehicleGone()
    {
        KurumServisView page;
        QVERIFY(ac(page));
        page.controller()->seciliSekme = 1;
        page.filtreSec(QStringLiteral("arac"), QStringLiteral("2"));
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 1);
        // A single queued reply, used by the reload's vehicle list, in which vehicle 2 no longer
        // appears. The students' read after it gets the scenario's normal answer, hence the three
        // rows expected below.
        service->enqueue(kServis, FakeService::json(Json{{"success", true},
                                                         {"data", Json::array({{{"id", 1}, {"plaka", "34 SRV 101"}}})}}));
        page.yenile();
        // The stored choice itself must change, not just the text in the drop-down; otherwise
        // later reads would go on asking for a vehicle that does not exist.
        QTRY_COMPARE(page.secim(QStringLiteral("arac")), kTumu);
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 3);
        QCOMPARE(aracKutusu(page)->currentText(), QStringLiteral("Tüm Araçlar"));
    }

    // The add-vehicle form: an empty plate and an unreadable capacity are
    // refused, nothing is sent and the input stays; the capacity's default
    // and the body in key order.
    void shuttleAddVehicle_data()
    {
        // An empty "uyari" marks a row that must be accepted. "gonderilen" is the capacity as it
        // stands in the sent body, written without quotes, so it also checks that a number is sent
        // and not text.
        QTest::addColumn<QString>("plaka");
        QTest::addColumn<QString>("kapasite");
        QTest::addColumn<QString>("uyari");
        QTest::addColumn<QString>("gonderilen");
        QTest::newRow("empty plate") << "" << "30" << "Uyarı|Plaka zorunludur" << "";
        // Here just the title of the warning is given, as the check uses startsWith; the
        // empty-plate row gives the full message.
        QTest::newRow("unreadable capacity") << "34 YN 1" << "abc" << "Uyarı" << "";
        QTest::newRow("default 30") << "34 YN 1" << "30" << "" << "30";
        // A cleared field falls back to 30, the same number the form opens with. The next row
        // shows that a typed 0 is kept: empty and zero are different inputs.
        QTest::newRow("empty: 30") << "34 YN 2" << "" << "" << "30";
        QTest::newRow("zero") << "34 YN 3" << "0" << "" << "0";
    }
    void shuttleAddVehicle()
    {
        QFETCH(QString, plaka);
        QFETCH(QString, kapasite);
        QFETCH(QString, uyari);
        QFETCH(QString, gonderilen);
        KurumServisView page;
        QVERIFY(ac(page));
        // QPointer turns null when the dialog is deleted. After a successful send the dialog may
        // be hidden or gone already, so the later wait accepts either and never touches a dead
        // object.
        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("arac"));
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("kapasite")), QStringLiteral("30"));
        dialog->setDeger(QStringLiteral("plaka"), plaka);
        dialog->setDeger(QStringLiteral("kapasite"), kapasite);
        // Not needed for the send to be accepted; it is there so the refused rows can show that a
        // field already filled keeps its text.
        dialog->setDeger(QStringLiteral("sofor_adi"), QStringLiteral("Veli Can"));
        dialog->onayla();
        // Refusals are decided inside onayla() before a request is made, so the snackbar, the open
        // dialog and the absence of an "ekle" request can all be checked without waiting.
        if (!uyari.isEmpty()) {
            QVERIFY(lastSnackbar().startsWith(uyari));
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->girdi().value(QStringLiteral("sofor_adi")), QStringLiteral("Veli Can"));
            QVERIFY(requestsTo(kServis, QStringLiteral("ekle")).isEmpty());
            return;
        }
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(kServis, QStringLiteral("ekle"));
        QCOMPARE(sent.size(), 1);
        // Compares the whole body as text, so the order of keys, empty fields and the difference
        // between 30 and "30" all count. The last arg() call fills %2 and %3 together; for the row
        // "empty: 30" that gives "plaka":"34 YN 2" and "kapasite":30.
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"plaka":"%2","marka":"","model":"","kapasite":%3,"sofor_adi":"Veli Can","sofor_telefon":"","guzergah_adi":"","action":"ekle"})")
                     .arg(page.controller()->kurumId())
                     .arg(plaka, gonderilen));
        // The scenario's two vehicles plus the new one. Nothing here calls yenile(), so the page
        // has to read again by itself after a successful add.
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 3);
    }

    // Assigning: the first vehicle chosen, an empty name refused in place,
    // then the body in key order; a refusal keeps the dialog with "Hata".
    void shuttleAssign()
    {
        KurumServisView page;
        QVERIFY(ac(page));
        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("ogrenci"));
        QVERIFY(dialog);
        // The form offers the first vehicle without being asked; its id is text in the form's
        // input and becomes a number in the body.
        QCOMPARE(dialog->girdi().value(QStringLiteral("arac_id")), QStringLiteral("1"));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Öğrenci Adı zorunludur"));
        QVERIFY(dialog->isVisible());
        dialog->setDeger(QStringLiteral("arac_id"), QStringLiteral("2"));
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Ada Şen"));
        dialog->setDeger(QStringLiteral("sinif"), QStringLiteral("9-B"));
        // The queued refusal is used by the next request that reaches the service. The earlier
        // onayla() with the empty name sent nothing, so it cannot have taken a reply.
        service->enqueue(kServis, FakeService::json(Json{{"success", false}, {"message", "Araç dolu"}}));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Araç dolu"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("ogrenci_adi")), QStringLiteral("Ada Şen"));
        // The same dialog is confirmed again with the same input. It shows that a refusal does not
        // leave the form blocked, and that this second send gets the scenario's normal answer.
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(kServis, QStringLiteral("ogrenci_ekle"));
        // Both sends are recorded, the refused one too, so back() below is the accepted one. Its
        // "arac_id":2 comes from the text "2" set above.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(json::dumpString(sent.back().json),
                 QStringLiteral(R"({"kurum_id":%1,"arac_id":2,"ogrenci_adi":"Ada Şen","sinif":"9-B","veli_telefon":"","adres":"","action":"ogrenci_ekle"})")
                     .arg(page.controller()->kurumId()));
        page.controller()->seciliSekme = 1;
        QTRY_VERIFY(yuklendi(page) && basliklar(page).contains(QStringLiteral("Ada Şen")));
    }

    // With no vehicle: the students tab has no drop-down and assigning only warns.
    void shuttleNoVehicles()
    {
        // Set before the page exists, because its first reads must already meet it. One handler
        // answers for the whole path, so vehicles and students both come back as an empty but
        // successful list, which is the empty state and not the failure state.
        service->respond(kServis, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
        });
        KurumServisView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        // findChild may return null, so the pointer is tested inside the wait together with the
        // visibility before message() is read.
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QTRY_VERIFY(bos && bos->isVisible());
        QCOMPARE(bos->message(), QStringLiteral("Henüz servis aracı eklenmedi"));
        page.controller()->seciliSekme = 1;
        QVERIFY(!gorunuyor(aracKutusu(page)));
        page.formAc(QStringLiteral("ogrenci"));
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Önce araç eklemeniz gerekiyor"));
        // Searched from the window, not the page, so a dialog opened beside the page would be
        // found as well.
        QVERIFY(!page.window()->findChild<OfisFormDialog *>());
    }

    // Each institution sees only its own vehicles.
    void shuttleSecondInstitution()
    {
        // The change of institution comes before the page is built, so even its first reads belong
        // to the second one. Headings of the first institution would show up in the comparison
        // because the whole list is compared.
        signInSecond();
        KurumServisView page;
        QVERIFY(ac(page));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("06 UFK 301")});
        page.controller()->seciliSekme = 1;
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Ece Tan")});
    }

    // A service that is down, or answers HTML: the failure state with "Tekrar Dene".
    void pagesDown_data()
    {
        QTest::addColumn<QString>("sayfa");
        QTest::addColumn<int>("status");
        // Two rows for each page, ten in all. A 503 fails by its status, while the 200 rows have a
        // good status and a body that is not JSON, so a page must not take the status alone as
        // success.
        for (const char *ad : {"servis", "spor", "kantin", "lab", "kutuphane"}) {
            QTest::addRow("%s down", ad) << QString::fromLatin1(ad) << 503;
            QTest::addRow("%s html", ad) << QString::fromLatin1(ad) << 200;
        }
    }
    void pagesDown()
    {
        QFETCH(QString, sayfa);
        QFETCH(int, status);
        // The handler is kept by the service after this statement, so it holds its own copy of
        // status. Both rows of a page get the same HTML body; just the status differs.
        service->respond(sayfaYolu(sayfa), [status](const FakeService::Request &) {
            FakeService::Reply r;
            r.status = status;
            r.headers = {{"Content-Type", "text/html"}};
            r.body = "<html><body>Bakım</body></html>";
            return r;
        });
        // Built through the base class, since nothing below depends on the kind of page; the
        // unique_ptr ends the page when the test returns, also when a check leaves early.
        std::unique_ptr<OfisSayfaView> page(sayfaYapici(sayfa)());
        page->resize(900, 800);
        page->show();
        EmptyState *hata = nullptr;
        // The lookup is repeated on each try, because the failure widget may not exist until the
        // bad reply has been handled. Looking once before the wait could keep a null pointer for
        // good.
        QTRY_VERIFY((hata = page->findChild<EmptyState *>(QStringLiteral("errorState"))) && hata->isVisible());
        QVERIFY(hata->actionButton() && hata->actionButton()->text() == u"Tekrar Dene");
    }

    // The path and the page type go together: the path names the service whose reply is held. The
    // lambda opens the page that follows and returns whether it loaded.
    void shuttleClosedWhileHeldBack() { closedWhileHeld<KurumServisView>(kServis, [](KurumServisView &next) { return ac(next); }); }
    void sportsClosedWhileHeldBack()
    {
        // The sports page sends four reads at once, so the follow-up page also waits for its two
        // teams and not just for the end of loading.
        closedWhileHeld<KurumSporView>(kSpor, [](KurumSporView &next) {
            next.resize(900, 800);
            return openPage(next, [&] { return yuklendi(next) && next.controller()->liste(QStringLiteral("takimlar"))().size() == 2; });
        });
    }

    void labClosedWhileHeldBack() { closedWhileHeld<KurumLabView>(kTesisler, [](KurumLabView &next) { return ac(next); }); }

    // The lab tiles and details, the booking status, and the hour check.
    void labCards_data()
    {
        // "satir" is the number of lines on the tile, while the details have four lines in each
        // row. With a place the tile has two lines, with an empty or missing one it has one.
        QTest::addColumn<Json>("lab");
        QTest::addColumn<IconGlyph>("ikon");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("konum");
        QTest::addColumn<int>("satir");
        QTest::newRow("chemistry") << Json{{"lab_adi", "K"}, {"lab_turu", "kimya"}, {"konum", "2. Kat"}}
                                   << IconGlyph(MaterialIcon::biotech) << "Tür: Kimya Lab" << "Konum: 2. Kat" << 2;
        // A code the table does not know is shown as it stands, "robotik", and gets the general
        // icon. An empty place stays empty in the details; the row below shows that a missing one
        // becomes "-".
        QTest::newRow("unknown type") << Json{{"lab_turu", "robotik"}, {"konum", ""}} << IconGlyph(MaterialIcon::place)
                                      << "Tür: robotik" << "Konum: " << 1;
        QTest::newRow("no type, no place") << Json::object() << IconGlyph(MaterialIcon::place) << "Tür: " << "Konum: -" << 1;
    }
    void labCards()
    {
        QFETCH(Json, lab);
        QFETCH(IconGlyph, ikon);
        QFETCH(QString, tur);
        QFETCH(QString, konum);
        QFETCH(int, satir);
        const Kart k = KurumLabView::labKarti(lab);
        QCOMPARE(k.rozet, ikon);
        QCOMPARE(k.satirlar.size(), satir);
        const Detay d = KurumLabView::labDetayi(lab);
        // The detail lines are checked by position: type first, place third. Inserting a line
        // before them means changing these numbers as well as the expected count.
        QCOMPARE(d.satirlar[0].metin, tur);
        QCOMPARE(d.satirlar[2].metin, konum);
        QCOMPARE(d.satirlar.size(), 4);
    }
    void labBookingCard_data()
    {
        QTest::addColumn<Json>("rezervasyon");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QColor>("renk");
        // The only row with hours, in the form with seconds. With no state the booking counts as
        // waiting, the same as the unknown state "taslak" in the last row.
        QTest::newRow("no state") << Json{{"baslangic_saati", "09:00:00"}, {"bitis_saati", "10:00:00"}} << "Bekliyor" << Renkler::turuncu;
        QTest::newRow("approved") << Json{{"durum", "onaylandi"}} << "Onaylı" << Renkler::yesil;
        QTest::newRow("cancelled") << Json{{"durum", "iptal"}} << "İptal" << Renkler::kirmizi;
        QTest::newRow("other") << Json{{"durum", "taslak"}} << "Bekliyor" << Renkler::turuncu;
    }
    void labBookingCard()
    {
        QFETCH(Json, rezervasyon);
        QFETCH(QString, etiket);
        QFETCH(QColor, renk);
        const Kart k = KurumLabView::rezervasyonKarti(rezervasyon);
        QCOMPARE(k.cip, etiket);
        QCOMPARE(k.cipRenk, renk);
        // Rows without hours skip these checks. Where there are hours, the box at the side cuts
        // "09:00:00" to "09:00" while the line on the card keeps the seconds.
        if (json::has(rezervasyon, "baslangic_saati")) {
            QCOMPARE(k.kutuUst, QStringLiteral("09:00"));
            QCOMPARE(metin(k.satirlar.front()), QStringLiteral("09:00:00 - 10:00:00"));
        }
    }
    void labHourCheck_data()
    {
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<QString>("bitis");
        QTest::addColumn<bool>("gecer");
        QTest::newRow("09-10") << "09:00" << "10:00" << true;
        QTest::newRow("15-09") << "15:00" << "09:00" << false;
        // The end must be strictly later than the start, so equal hours are refused like reversed
        // ones.
        QTest::newRow("same hour") << "12:00" << "12:00" << false;
        QTest::newRow("08-18") << "08:00" << "18:00" << true;
    }
    void labHourCheck()
    {
        QFETCH(QString, baslangic);
        QFETCH(QString, bitis);
        QFETCH(bool, gecer);
        // Takes the form's input as field names with their texts and returns the warning; an empty
        // result means the hours are accepted. It can be tested without a page or a dialog.
        const QString ret = KurumLabView::saatDenetimi({{QStringLiteral("baslangic_saati"), baslangic}, {QStringLiteral("bitis_saati"), bitis}});
        QCOMPARE(ret.isEmpty(), gecer);
        if (!gecer)
            QCOMPARE(ret, QStringLiteral("Bitiş saati başlangıçtan sonra olmalı"));
    }

    // A lab added; the bookings of the chosen day, a day back empties them
    // and reads the other day; 15:00-09:00 refused in place, 09:00-10:00
    // booked on the day shown, in key order.
    void labAddAndBook()
    {
        KurumLabView page;
        QVERIFY(ac(page));
        QCOMPARE(basliklar(page), (QStringList{QStringLiteral("Fizik Laboratuvarı"), QStringLiteral("Kimya Laboratuvarı")}));
        const auto ilk = requestsTo(kTesisler);
        QCOMPARE(ilk.size(), 2);
        QCOMPARE(ilk[0].queryValue(QStringLiteral("action")), QStringLiteral("listele"));
        QCOMPARE(ilk[1].queryValue(QStringLiteral("action")), QStringLiteral("rezervasyonlar"));
        // The bookings are read for the scenario's day even though their tab is not open yet, so
        // the page's clock has to be the scenario's and not the computer's.
        QCOMPARE(ilk[1].queryValue(QStringLiteral("tarih")), QStringLiteral("2026-03-02"));
        // The day control exists from the start and is merely hidden on the labs tab. The pointer
        // taken here is used again after the tab changes.
        auto *gun = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QVERIFY(gun && !gun->isVisible());

        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("lab"));
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("lab_adi"), QStringLiteral("Robotik Atölyesi"));
        // An unreadable capacity is refused first, then corrected in the same dialog, so the name
        // typed before must survive the refusal to reach the body below.
        dialog->setDeger(QStringLiteral("kapasite"), QStringLiteral("abc"));
        dialog->onayla();
        QVERIFY(lastSnackbar().startsWith(QStringLiteral("Uyarı|")));
        dialog->setDeger(QStringLiteral("kapasite"), QStringLiteral("30"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // The type was never set, so "bilgisayar" is the form's own choice. The "action" and
        // "tablo" keys come after the form's fields.
        QCOMPARE(json::dumpString(requestsTo(kTesisler, QStringLiteral("ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"lab_adi":"Robotik Atölyesi","lab_turu":"bilgisayar","kapasite":30,"konum":"","sorumlu_adi":"","action":"ekle","tablo":"lab"})")
                     .arg(page.controller()->kurumId()));
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 3);

        page.controller()->seciliSekme = 1;
        QTRY_VERIFY(gun->isVisible());
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Fizik Laboratuvarı")});
        // One day back, from 2026-03-02 to 2026-03-01. The rows must be gone at once, before any
        // reply, or bookings of one day would stand under the date of another.
        gun->step(-1);
        QCOMPARE(page.model()->rowCount(), 0);
        QTRY_VERIFY(yuklendi(page));
        QCOMPARE(requestsTo(kTesisler, QStringLiteral("rezervasyonlar")).last().queryValue(QStringLiteral("tarih")),
                 QStringLiteral("2026-03-01"));
        QTRY_COMPARE(basliklar(page), QStringList{QStringLiteral("Kimya Laboratuvarı")});

        dialog = formuAc(page, QStringLiteral("rezervasyon"));
        QVERIFY(dialog);
        // The first lab of the list is chosen at first.
        QCOMPARE(dialog->girdi().value(QStringLiteral("lab_id")),
                 QString::number(satirId(page.controller()->liste(QStringLiteral("lablar"))().front())));
        // Chosen by id so that the body below does not depend on which lab leads the list after
        // one has been added.
        dialog->setDeger(QStringLiteral("lab_id"), QStringLiteral("1"));
        dialog->setDeger(QStringLiteral("baslangic_saati"), QStringLiteral("15:00"));
        dialog->setDeger(QStringLiteral("bitis_saati"), QStringLiteral("09:00"));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Bitiş saati başlangıçtan sonra olmalı"));
        QVERIFY(dialog->isVisible());
        // The hour rule is applied before sending. The same dialog is then corrected to
        // 09:00-10:00, so the single booking sent later is the valid one.
        QVERIFY(requestsTo(kTesisler, QStringLiteral("rezervasyon_ekle")).isEmpty());
        dialog->setDeger(QStringLiteral("baslangic_saati"), QStringLiteral("09:00"));
        dialog->setDeger(QStringLiteral("bitis_saati"), QStringLiteral("10:00"));
        dialog->setDeger(QStringLiteral("ogretmen_adi"), QStringLiteral("Ayşe Kaya"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // The date in the body is never typed into the form: "2026-03-01" is the day the stepper
        // was moved to, so a booking lands on the day shown and not on today.
        QCOMPARE(json::dumpString(requestsTo(kTesisler, QStringLiteral("rezervasyon_ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"lab_id":1,"tarih":"2026-03-01","baslangic_saati":"09:00","bitis_saati":"10:00","ogretmen_adi":"Ayşe Kaya","sinif":"","ders":"","action":"rezervasyon_ekle","tablo":"lab"})")
                     .arg(page.controller()->kurumId()));
        // The one booking read for that day plus the new one.
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 2);
    }

    // With no lab the booking entry only warns.
    void labNoLabs()
    {
        // Labs and bookings share this path, so both reads come back empty. The page then has no
        // lab to offer, and the form must not open at all.
        service->respond(kTesisler, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
        });
        KurumLabView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        page.formAc(QStringLiteral("rezervasyon"));
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Önce laboratuvar eklemeniz gerekiyor"));
        QVERIFY(!page.window()->findChild<OfisFormDialog *>());
    }

    void libraryClosedWhileHeldBack() { closedWhileHeld<KurumKutuphaneView>(kKutuphane, [](KurumKutuphaneView &next) { return ac(next); }); }

    // One code table for the filter and the form: "Tümü" first in the
    // filter, the seven stored codes with their labels.
    void libraryCodeTable()
    {
        // sayfa() describes the page as plain data, so filters and forms can be compared without
        // opening a page or sending a read.
        const Sayfa s = KurumKutuphaneView::sayfa();
        QStringList filtre;
        // Each value is written as code=label, so a swapped label is found as well as a missing
        // code. The "all" entry has "Tümü" as its code too.
        for (const FiltreDegeri &v : s.filtreler.front().degerler)
            filtre << v.kod + u'=' + v.etiket;
        QCOMPARE(filtre, (QStringList{QStringLiteral("Tümü=Tümü"), QStringLiteral("genel=Genel"), QStringLiteral("roman=Roman"),
                                      QStringLiteral("hikaye=Hikaye"), QStringLiteral("bilim=Bilim"), QStringLiteral("tarih=Tarih"),
                                      QStringLiteral("felsefe=Felsefe"), QStringLiteral("egitim=Eğitim")}));
        QStringList form;
        // The category is taken as the last field of the form and, above, as the first filter;
        // moving either one changes what this test reads.
        const Form kitap = s.formlar.value(QStringLiteral("kitap")).form;
        for (const Secenek &v : kitap.alanlar.back().secenekler)
            form << v.kod;
        // The form has no "Tümü" entry: a stored book needs a real category, and "all" makes sense
        // for filtering alone.
        QCOMPARE(form, KurumKutuphaneView::kategoriler().kodlar());
    }

    // The due date across midnight: a bare date is due at the end of its
    // day, one with a time at that moment; no date or a bad one never is.
    void libraryDueDate_data()
    {
        // "simdi" is the moment the clock is set to and "son" the due date as the service sends
        // it; an empty "son" stands for a record without the key.
        QTest::addColumn<QDateTime>("simdi");
        QTest::addColumn<QString>("son");
        QTest::addColumn<bool>("gecikti");
        const QDateTime sabah(QDate(2026, 3, 2), QTime(9, 0));
        const QDateTime geceYarisindanOnce(QDate(2026, 3, 2), QTime(23, 59, 59));
        const QDateTime geceYarisi(QDate(2026, 3, 3), QTime(0, 0));
        QTest::newRow("yesterday") << sabah << "2026-03-01" << true;
        QTest::newRow("today, morning") << sabah << "2026-03-02" << false;
        QTest::newRow("today, before midnight") << geceYarisindanOnce << "2026-03-02" << false;
        // The limit lies exactly at the start of the next day: due 2026-03-02 is on time at
        // 23:59:59 and late at 00:00 on 2026-03-03.
        QTest::newRow("today, at midnight") << geceYarisi << "2026-03-02" << true;
        QTest::newRow("tomorrow") << sabah << "2026-03-03" << false;
        // With a time the day's end no longer matters: at 09:00, a loan due at 08:00:00 the same
        // day is late. The next row leaves the seconds out and must still be read.
        QTest::newRow("earlier today with a time") << sabah << "2026-03-02 08:00:00" << true;
        QTest::newRow("later today with a time") << sabah << "2026-03-02 10:00" << false;
        QTest::newRow("none") << sabah << "" << false;
        QTest::newRow("not a date") << sabah << "yarın" << false;
    }
    void libraryDueDate()
    {
        QFETCH(QDateTime, simdi);
        QFETCH(QString, son);
        QFETCH(bool, gecikti);
        // The rule asks Clock for the present moment, so the source has to be set before gecikti()
        // or oduncKarti() is called. The lambda copies simdi, as the source may be kept longer
        // than this function runs.
        Clock::setSource([simdi] { return simdi; });
        const Json odunc = son.isEmpty() ? Json{{"durum", "odunc"}} : Json{{"durum", "odunc"}, {"son_iade_tarihi", son.toStdString()}};
        QCOMPARE(KurumKutuphaneView::gecikti(odunc), gecikti);
        const Kart k = KurumKutuphaneView::oduncKarti(odunc);
        // The card must agree with the rule: a late loan gets the warning icon and a background,
        // one on time gets the book icon and no valid background colour.
        QCOMPARE(k.rozet, gecikti ? IconGlyph(MaterialIcon::warning) : IconGlyph(MaterialIcon::book));
        QCOMPARE(k.zemin.isValid(), gecikti);
    }

    // The book card: red without copies on the shelf and no lend button.
    void libraryBookCard_data()
    {
        QTest::addColumn<Json>("kitap");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<int>("dugme");
        QTest::newRow("on the shelf") << Json{{"mevcut_adet", 2}, {"adet", 3}} << Renkler::yesil << 2;
        QTest::newRow("none left") << Json{{"mevcut_adet", 0}, {"adet", 3}} << Renkler::kirmizi << 1;
        // A missing mevcut_adet counts as none on the shelf, although adet says that the library
        // owns a copy, so the lend button is left out here too.
        QTest::newRow("missing") << Json{{"adet", 1}} << Renkler::kirmizi << 1;
    }
    void libraryBookCard()
    {
        QFETCH(Json, kitap);
        QFETCH(QColor, renk);
        QFETCH(int, dugme);
        const Kart k = KurumKutuphaneView::kitapKarti(kitap);
        QCOMPARE(k.rozetRenk, renk);
        QCOMPARE(int(k.altDugmeler.size()), dugme);
        // No row has an author or a shelf, so the line is the same for each: an empty author, the
        // separator and "-" for the shelf.
        QCOMPARE(metin(k.satirlar.front()), QStringLiteral(" • Raf: -"));
    }

    // Typing waits 300 ms and sends one pair of reads, the field keeping its
    // focus; the category sends its code, "Tümü" and an empty search nothing.
    void librarySearchAndCategory()
    {
        KurumKutuphaneView page;
        QVERIFY(ac(page));
        QCOMPARE(basliklar(page).size(), 3);
        QCOMPARE(page.controller()->tam(QStringLiteral("toplam_kitap"))(), 3);
        // The icon-only add says what it does, to the eye and to a reader.
        auto *ekle = page.findChild<QToolButton *>(QStringLiteral("eylem_Kitap Ekle"));
        QVERIFY(ekle);
        QCOMPARE(ekle->toolTip(), QStringLiteral("Kitap Ekle"));
        QCOMPARE(ekle->accessibleName(), QStringLiteral("Kitap Ekle"));
        auto istek = requestsTo(kKutuphane, QStringLiteral("kitaplar")).front();
        QVERIFY(!istek.queryKeys().contains(QStringLiteral("arama")));
        QVERIFY(!istek.queryKeys().contains(QStringLiteral("kategori")));
        // Drops the requests recorded while the page opened, so the counts below cover just what
        // typing causes.
        service->clear();
        OfisArama *alan = page.arama();
        QVERIFY(alan);
        alan->setFocus();
        for (const QChar c : QStringLiteral("sefiller")) {
            // The event carries the letter as text with an unknown key code, so the result does
            // not depend on a keyboard layout.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(alan, &press);
            // Eight letters with 20 ms between them take about 160 ms, less than the 300 ms wait.
            // A read sent for a single letter would be caught by the empty check after the loop.
            QTest::qWait(20);
        }
        QVERIFY(requestsTo(kKutuphane).isEmpty());
        QTRY_VERIFY(yuklendi(page) && basliklar(page) == QStringList{QStringLiteral("Sefiller")});
        // The search sends one read for books and one for loans. Eight of each would mean that the
        // wait between letters had been lost.
        QCOMPARE(requestsTo(kKutuphane, QStringLiteral("kitaplar")).size(), 1);
        QCOMPARE(requestsTo(kKutuphane, QStringLiteral("odunc")).size(), 1);
        QCOMPARE(requestsTo(kKutuphane, QStringLiteral("kitaplar")).front().queryValue(QStringLiteral("arama")), QStringLiteral("sefiller"));
        // Text and focus are checked after the rows were replaced: the reload must not rebuild the
        // search field under the person typing.
        QCOMPARE(alan->text(), QStringLiteral("sefiller"));
        QVERIFY(alan->hasFocus());

        // Emptied through a real key press, so the field's own change handling runs. The full list
        // of three has to return before the category is tried, or the two filters would act
        // together.
        alan->selectAll();
        QTest::keyClick(alan, Qt::Key_Backspace);
        QTRY_VERIFY(yuklendi(page) && basliklar(page).size() == 3);
        page.filtreSec(QStringLiteral("kategori"), QStringLiteral("egitim"));
        QTRY_VERIFY(yuklendi(page) && basliklar(page) == QStringList{QStringLiteral("Eğitim Psikolojisi")});
        // The stored code is sent, "egitim", and not the label "Eğitim" shown in the list.
        QCOMPARE(requestsTo(kKutuphane, QStringLiteral("kitaplar")).last().queryValue(QStringLiteral("kategori")), QStringLiteral("egitim"));
        page.filtreSec(QStringLiteral("kategori"), kTumu);
        QTRY_VERIFY(yuklendi(page) && basliklar(page).size() == 3);
        QVERIFY(!requestsTo(kKutuphane, QStringLiteral("kitaplar")).last().queryKeys().contains(QStringLiteral("kategori")));
    }

    // Lend from the row, take back after the question naming book and
    // student, delete through the new operation; each one send, a refusal
    // says "Hata" with the reply's message.
    void libraryLendReturnDelete()
    {
        KurumKutuphaneView page;
        QVERIFY(ac(page));
        const qint64 kurum = page.controller()->kurumId();
        // The row is found by its heading, as row numbers shift when the list changes; the
        // deletions further down look their row up again for the same reason.
        const int sefiller = satir(page, QStringLiteral("Sefiller"));
        page.satirEylemiIste(sefiller, QStringLiteral("odunc"));
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Öğrenci Adı zorunludur"));
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Ali Veli"));
        dialog->setDeger(QStringLiteral("sinif"), QStringLiteral("9-B"));
        dialog->onayla();
        // Confirmed twice in a row while the first send is still on its way. The size check after
        // it demands a single "odunc_ver", so the form must ignore the second confirmation.
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto odunc = requestsTo(kKutuphane, QStringLiteral("odunc_ver"));
        QCOMPARE(odunc.size(), 1);
        QCOMPARE(json::dumpString(odunc.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"kitap_id":1,"ogrenci_adi":"Ali Veli","sinif":"9-B","action":"odunc_ver"})").arg(kurum));

        page.controller()->seciliSekme = 1;
        // The new loan is among the four rows; after one is taken back, three remain.
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 4);
        QCOMPARE(page.controller()->tam(QStringLiteral("geciken_sayi"))(), 1);
        QCOMPARE(page.model()->kart(0).rozetRenk, Renkler::kirmizi); // due yesterday
        QCOMPARE(page.model()->kart(1).rozetRenk, Renkler::yesil);   // due today
        // The answer to the next question has to be set before the action that asks it, and it is
        // set again before each deletion below.
        notifier->setNextAnswer(true);
        page.satirEylemiIste(0, QStringLiteral("iade"));
        // A second request for the same row while the first is under way must neither ask again
        // nor send again; the counts of questions and of "iade" requests both have to be 1.
        page.satirEylemiIste(0, QStringLiteral("iade"));
        // Snackbars are recorded as "title|message". section(u'|', 1) keeps what follows the first
        // bar, so this check does not depend on the title.
        QTRY_COMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Kitap iade alındı"));
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().front().title, QStringLiteral("İade alınsın mı?"));
        QCOMPARE(notifier->asked().front().message, QStringLiteral("\"Eğitim Psikolojisi\" kitabı Zeynep Arslan öğrencisinden iade alınacak."));
        const auto iade = requestsTo(kKutuphane, QStringLiteral("iade"));
        QCOMPARE(iade.size(), 1);
        QCOMPARE(json::dumpString(iade.front().json), QStringLiteral(R"({"kurum_id":%1,"id":1,"action":"iade"})").arg(kurum));
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 3);

        page.controller()->seciliSekme = 0;
        // Waits for the books tab to settle before the refusal is queued, as a read still open
        // could otherwise take that reply in place of the deletion.
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 3);
        service->enqueue(kKutuphane, FakeService::json(Json{{"success", false}, {"message", "Kitap ödünçte"}}));
        notifier->setNextAnswer(true);
        page.satirEylemiIste(satir(page, QStringLiteral("Kısa Bir Tarih")), QStringLiteral("sil"));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Kitap ödünçte"));
        // A refused deletion must leave the list as it was; the row disappears after an accepted
        // one.
        QCOMPARE(page.model()->rowCount(), 3);
        notifier->setNextAnswer(true);
        page.satirEylemiIste(satir(page, QStringLiteral("Kısa Bir Tarih")), QStringLiteral("sil"));
        QTRY_COMPARE(lastSnackbar().section(u'|', 1), QStringLiteral("Kitap silindi"));
        QCOMPARE(notifier->asked().back().title, QStringLiteral("Kitabı Sil"));
        const auto sil = requestsTo(kKutuphane, QStringLiteral("kitap_sil"));
        // Both deletions reached the service, the refused and the accepted one, and back() is the
        // second.
        QCOMPARE(sil.size(), 2);
        QCOMPARE(json::dumpString(sil.back().json), QStringLiteral(R"({"kurum_id":%1,"id":3,"action":"kitap_sil"})").arg(kurum));
        QTRY_VERIFY(yuklendi(page) && basliklar(page).size() == 2);
    }

    // The add form: the count's default and a refused unreadable one.
    void libraryAddBook_data()
    {
        // An empty "gonderilen" marks the row that must be refused; otherwise it is the count as a
        // number in the body. A cleared field is sent as 1, a typed 0 stays 0.
        QTest::addColumn<QString>("adet");
        QTest::addColumn<QString>("gonderilen");
        QTest::newRow("default") << "1" << "1";
        QTest::newRow("empty: 1") << "" << "1";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("unreadable") << "abc" << "";
    }
    void libraryAddBook()
    {
        QFETCH(QString, adet);
        QFETCH(QString, gonderilen);
        KurumKutuphaneView page;
        QVERIFY(ac(page));
        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("kitap"));
        QVERIFY(dialog);
        dialog->setDeger(QStringLiteral("kitap_adi"), QStringLiteral("Nutuk"));
        dialog->setDeger(QStringLiteral("adet"), adet);
        dialog->setDeger(QStringLiteral("kategori"), QStringLiteral("tarih"));
        dialog->onayla();
        // The refusal comes before any request, so it is checked without waiting, and the function
        // ends here because nothing was sent to compare.
        if (gonderilen.isEmpty()) {
            QVERIFY(lastSnackbar().startsWith(QStringLiteral("Uyarı|")));
            QVERIFY(dialog->isVisible());
            QVERIFY(requestsTo(kKutuphane, QStringLiteral("kitap_ekle")).isEmpty());
            return;
        }
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(json::dumpString(requestsTo(kKutuphane, QStringLiteral("kitap_ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"kitap_adi":"Nutuk","yazar":"","raf_no":"","adet":%2,"kategori":"tarih","action":"kitap_ekle"})")
                     .arg(page.controller()->kurumId())
                     .arg(gonderilen));
    }

    void canteenClosedWhileHeldBack() { closedWhileHeld<KurumKantinView>(kYemekhane, [](KurumKantinView &next) { return ac(next); }); }

    // The canteen's groups: in the order their first row comes, a code
    // outside the table apart from "diger"; menus by day, a text that is
    // not a date as it comes.
    void canteenGroups_data()
    {
        // "tur" chooses the function under test and "gruplar" holds one key:title pair for each
        // row, repeats included, since grouping rows with equal keys is not done by these
        // functions.
        QTest::addColumn<QString>("tur");
        QTest::addColumn<Json>("satirlar");
        QTest::addColumn<QStringList>("gruplar");
        QTest::newRow("products by first seen")
            << "urun"
            << Json::array({{{"kategori", "icecek"}}, {{"kategori", "yemek"}}, {{"kategori", "icecek"}}})
            << QStringList{QStringLiteral("icecek:İçecek"), QStringLiteral("yemek:Yemek"), QStringLiteral("icecek:İçecek")};
        // The first two share the title "Diğer" but not the key, so they stay separate groups. A
        // row without a category gets the key "diger" and joins the real one.
        QTest::newRow("unknown apart from diger")
            << "urun" << Json::array({{{"kategori", "sekerleme"}}, {{"kategori", "diger"}}, Json::object()})
            << QStringList{QStringLiteral("sekerleme:Diğer"), QStringLiteral("diger:Diğer"), QStringLiteral("diger:Diğer")};
        // Both dates are Mondays one week apart: the same title with different keys, so the two
        // days are not merged. A row without a date gives an empty key and an empty title.
        QTest::newRow("menus by day")
            << "menu"
            << Json::array({{{"tarih", "2025-03-03"}}, {{"tarih", "2025-03-10"}}, {{"tarih", "yarın"}}, Json::object()})
            << QStringList{QStringLiteral("2025-03-03:Pazartesi"), QStringLiteral("2025-03-10:Pazartesi"),
                           QStringLiteral("yarın:yarın"), QStringLiteral(":")};
    }
    void canteenGroups()
    {
        QFETCH(QString, tur);
        QFETCH(Json, satirlar);
        QFETCH(QStringList, gruplar);
        QStringList out;
        for (const Json &r : satirlar) {
            const Grup g = tur == u"urun" ? KurumKantinView::urunGrubu(r) : KurumKantinView::menuGrubu(r);
            out << g.anahtar + u':' + g.baslik;
        }
        QCOMPARE(out, gruplar);
    }

    // The product card: green only for the number 1, the calorie line only
    // above 0, the price in the named form; the menu card's meal labels.
    void canteenCards_data()
    {
        // An empty "kalori" means that the card must have no line at all.
        QTest::addColumn<Json>("urun");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QString>("kalori");
        QTest::addColumn<QString>("fiyat");
        QTest::newRow("available") << Json{{"mevcut", 1}, {"kalori", 250}, {"fiyat", 12.5}} << Renkler::yesil << "250 kcal" << "12.50 ₺";
        // The flag must be the number 1, so the text "1" stays grey, as does true in the next row.
        // The price is more lenient: the text "7" is read and shown as 7.00.
        QTest::newRow("text flag") << Json{{"mevcut", "1"}, {"kalori", 0}, {"fiyat", "7"}} << Renkler::gri << "" << "7.00 ₺";
        QTest::newRow("true flag") << Json{{"mevcut", true}} << Renkler::gri << "" << "0.00 ₺";
        QTest::newRow("zero") << Json{{"mevcut", 0}, {"fiyat", 0.005}} << Renkler::gri << "" << "0.01 ₺";
    }
    void canteenCards()
    {
        QFETCH(Json, urun);
        QFETCH(QColor, renk);
        QFETCH(QString, kalori);
        QFETCH(QString, fiyat);
        const Kart k = KurumKantinView::urunKarti(urun);
        QCOMPARE(k.rozetRenk, renk);
        // front() on a card without lines would be invalid, so an empty list is turned into empty
        // text first.
        QCOMPARE(k.satirlar.isEmpty() ? QString() : metin(k.satirlar.front()), kalori);
        QCOMPARE(k.deger, fiyat);
        QCOMPARE(KurumKantinView::menuKarti(Json{{"ogun", "kahvalti"}}).baslik, QStringLiteral("🌅 Kahvaltı"));
        QCOMPARE(KurumKantinView::menuKarti(Json{{"ogun", "ogle"}}).baslik, QStringLiteral("☀️ Öğle"));
        // A menu without a meal is labelled as the evening one.
        QCOMPARE(KurumKantinView::menuKarti(Json::object()).baslik, QStringLiteral("🌙 Akşam"));
        // A price that is not a number is shown as a dash and does not reach the formatted text.
        QCOMPARE(fiyatMetni(std::nan("")), QStringLiteral("—"));
    }

    // The reads in turn; a product and a menu added from the action row's
    // menu, grouped where they belong; a price with a comma is read, an
    // unreadable one refused; the menu's day within today and 30 days.
    void canteenAddsAndGroups()
    {
        KurumKantinView page;
        QVERIFY(ac(page));
        QStringList eylemler;
        // Joins the action with whichever extra key the read carries; a key that is absent adds
        // nothing. The menus' read thus becomes "bugun/true", from hafta, and the products'
        // "urunler/kantin", from modul.
        for (const auto &r : requestsTo(kYemekhane))
            eylemler << r.queryValue(QStringLiteral("action")) + u'/' + r.queryValue(QStringLiteral("modul"))
                            + r.queryValue(QStringLiteral("hafta"));
        QCOMPARE(eylemler, (QStringList{QStringLiteral("urunler/kantin"), QStringLiteral("bugun/true")}));
        QCOMPARE(page.model()->rowCount(), 7); // three groups, four products
        // The first row is a group heading and not a product, so row numbers on this tab count the
        // headings too.
        QVERIFY(page.model()->grupMu(0));

        QMenu *menu = page.findChild<QToolButton *>(QStringLiteral("eylem_Ekle"))->menu();
        QVERIFY(menu);
        // The entries are used by position: 0 opens the product form and 1, further down, the menu
        // form.
        menu->actions().at(0)->trigger();
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->form().baslik, QStringLiteral("Ürün Ekle"));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Ürün Adı zorunludur"));
        dialog->setDeger(QStringLiteral("urun_adi"), QStringLiteral("Su"));
        dialog->setDeger(QStringLiteral("kategori"), QStringLiteral("icecek"));
        dialog->setDeger(QStringLiteral("fiyat"), QStringLiteral("abc"));
        dialog->onayla();
        QVERIFY(lastSnackbar().startsWith(QStringLiteral("Uyarı|")));
        QVERIFY(dialog->isVisible());
        QVERIFY(requestsTo(kYemekhane, QStringLiteral("urun_ekle")).isEmpty());
        // The comma is accepted as a decimal sign, and the body holds the number 7.5. Calories
        // were never set and go out as 0.
        dialog->setDeger(QStringLiteral("fiyat"), QStringLiteral("7,5"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(json::dumpString(requestsTo(kYemekhane, QStringLiteral("urun_ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"urun_adi":"Su","kategori":"icecek","fiyat":7.5,"kalori":0,"action":"urun_ekle","modul":"kantin"})")
                     .arg(page.controller()->kurumId()));
        // From seven rows to eight: the product adds one row and no heading, so its category
        // already had a group.
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 8);
        // Water joins the drinks' group.
        QCOMPARE(page.model()->kart(3).baslik, QStringLiteral("Su"));

        menu->actions().at(1)->trigger();
        dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        // A reference into the open dialog's form, so it must be read before the dialog is
        // confirmed and may be gone.
        const Alan &tarih = dialog->form().alanlar.front();
        QCOMPARE(tarih.enErken, senaryoSaati().date());
        QCOMPARE(tarih.enGec, senaryoSaati().date().addDays(30));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Menü zorunludur"));
        dialog->setDeger(QStringLiteral("menu"), QStringLiteral("Mercimek, Pilav"));
        dialog->setDeger(QStringLiteral("tarih"), QStringLiteral("2026-03-04"));
        dialog->setDeger(QStringLiteral("kalori_toplam"), QStringLiteral("650"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        // "ogun":"ogle" was not set here; it is what the form starts with. The calories typed as
        // "650" are sent as a number.
        QCOMPARE(json::dumpString(requestsTo(kYemekhane, QStringLiteral("menu_ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"tarih":"2026-03-04","ogun":"ogle","menu":"Mercimek, Pilav","kalori_toplam":650,"action":"menu_ekle"})")
                     .arg(page.controller()->kurumId()));
        page.controller()->seciliSekme = 1;
        QTRY_VERIFY(yuklendi(page) && basliklar(page).contains(QStringLiteral("☀️ Öğle")));
    }

    // The matches tab: every planned match, then the first five played;
    // an empty part says so; other states show nowhere.
    void sportsMatchSplit_data()
    {
        // "durumlar" lists the states in the reply's order. Each match gets its position as
        // opponent, so "vs 3" in the expected list is the fourth match.
        QTest::addColumn<QStringList>("durumlar");
        QTest::addColumn<QStringList>("gosterilen");
        QTest::newRow("none") << QStringList{} << QStringList{QStringLiteral("planli:Yaklaşan müsabaka yok"), QStringLiteral("gecmis:Geçmiş müsabaka yok")};
        QTest::newRow("planned only") << QStringList{QStringLiteral("planli"), QStringLiteral("planli")}
                                      << QStringList{QStringLiteral("planli:vs 0"), QStringLiteral("planli:vs 1"),
                                                     QStringLiteral("gecmis:Geçmiş müsabaka yok")};
        QStringList yedi, bes;
        for (int i = 0; i < 7; ++i)
            yedi << QStringLiteral("tamamlandi");
        for (int i = 0; i < 5; ++i)
            bes << QStringLiteral("gecmis:vs %1").arg(i + 1);
        // The cancelled match is number 0 and the played ones are 1 to 7. The list shows 1 to 5; 6
        // and 7 fall to the limit and 0 shows nowhere.
        QTest::newRow("seven played, one cancelled")
            << (QStringList{QStringLiteral("iptal")} + yedi)
            << (QStringList{QStringLiteral("planli:Yaklaşan müsabaka yok")} + bes);
        // Number 2 is postponed and left out. The planned ones keep their order, 1 before 3, and
        // come before match 0 although it was first in the reply.
        QTest::newRow("mixed keeps the reply's order")
            << QStringList{QStringLiteral("tamamlandi"), QStringLiteral("planli"), QStringLiteral("ertelendi"), QStringLiteral("planli")}
            << QStringList{QStringLiteral("planli:vs 1"), QStringLiteral("planli:vs 3"), QStringLiteral("gecmis:vs 0")};
    }
    void sportsMatchSplit()
    {
        QFETCH(QStringList, durumlar);
        QFETCH(QStringList, gosterilen);
        QList<Json> musabakalar;
        for (int i = 0; i < durumlar.size(); ++i)
            musabakalar.append(Json{{"id", i + 1}, {"durum", durumlar[i].toStdString()}, {"rakip", QString::number(i).toStdString()}});
        const Sayfa s = KurumSporView::sayfa();
        // The matches are the third tab, taken by position; a tab inserted before it would make
        // this test read another one.
        const Sekme &sekme = s.sekmeler[2];
        QStringList out;
        // The tab's own function sorts and cuts the list and also adds the rows that say a part is
        // empty. Those rows pass through grup and kart like real matches, which is how their text
        // appears as a heading.
        for (const Json &r : sekme.satirlar(musabakalar))
            out << sekme.grup(r).anahtar + u':' + sekme.kart(r).baslik;
        QCOMPARE(out, gosterilen);
    }

    // The facility, team and match cards: types matched exactly, branches
    // lower-cased, the reservation chip's colour, results by their code.
    void sportsCards()
    {
        // "Futbol" with a capital is not the type code "futbol", so the type is shown as it came,
        // with the general icon and grey.
        const Kart bilinmeyen = KurumSporView::tesisKarti(Json{{"ad", "Atış"}, {"tip", "Futbol"}});
        QCOMPARE(metin(bilinmeyen.satirlar.front()), QStringLiteral("Futbol • Kapasite: 0"));
        QCOMPARE(bilinmeyen.rozet, IconGlyph(MaterialIcon::stadium));
        QCOMPARE(bilinmeyen.rozetRenk, Renkler::gri);
        QCOMPARE(bilinmeyen.cip, QStringLiteral("0 rez."));
        // The chip is green with no booking today and orange with three, as the next card shows.
        QCOMPARE(bilinmeyen.cipRenk, Renkler::yesil);
        QVERIFY(bilinmeyen.cipler.isEmpty());
        const Kart havuz = KurumSporView::tesisKarti(
            Json{{"tip", "yuzme"}, {"kapasite", "40"}, {"bugunki_rezervasyon", 3}, {"ozellikler", {"Isıtmalı", "Duş"}}});
        QCOMPARE(havuz.baslik, QStringLiteral("-"));
        QCOMPARE(metin(havuz.satirlar.front()), QStringLiteral("Yüzme Havuzu • Kapasite: 40"));
        QCOMPARE(havuz.cip, QStringLiteral("3 rez."));
        QCOMPARE(havuz.cipRenk, Renkler::turuncu);
        QCOMPARE(havuz.cipler.size(), 2);
        QCOMPARE(havuz.cipler[1].metin, QStringLiteral("Duş"));
        QCOMPARE(KurumSporView::tesisTipleri().kodlar().size(), 6);

        // Unlike a facility's type, a team's branch is matched after lower-casing: "Futbol" finds
        // the football icon and the green colour, and the line still shows the text as it came.
        const Kart takim = KurumSporView::takimKarti(Json{{"ad", "A Takımı"}, {"brans", "Futbol"}, {"oyuncu_sayisi", 18}});
        QCOMPARE(takim.rozet, IconGlyph(MaterialIcon::sportsSoccer));
        QCOMPARE(takim.rozetRenk, Renkler::yesil);
        QCOMPARE(metin(takim.satirlar.front()), QStringLiteral("Futbol • 18 oyuncu"));
        QCOMPARE(takim.acilan.size(), 1);
        QVERIFY(metin(takim.acilan.front()).startsWith(QStringLiteral("Antrenör atanmamış")));
        QVERIFY(takim.altDugmelerAcilinca);
        // The phone adds a second opened line, against one line for the team without a trainer.
        const Kart telefonlu = KurumSporView::takimKarti(Json{{"brans", "tenis"}, {"antrenor", "Ece"}, {"antrenor_telefon", "0555"}});
        QCOMPARE(telefonlu.rozetRenk, Renkler::gri);
        QCOMPARE(telefonlu.acilan.size(), 2);

        const Kart planli = KurumSporView::musabakaKarti(Json{{"durum", "planli"}, {"rakip", "X"}});
        QCOMPARE(planli.baslik, QStringLiteral("vs X"));
        QCOMPARE(metin(planli.satirlar[1]), QStringLiteral("- • -"));
        QCOMPARE(planli.cip, QStringLiteral("-"));
        QVERIFY(planli.zemin.isValid());
        // The missing score is shown as 0, so the card reads "1 - 0" and is still red: the colour
        // follows the result code "maglubiyet" and not a comparison of the scores.
        const Kart yenilgi = KurumSporView::musabakaKarti(Json{{"durum", "tamamlandi"}, {"sonuc", "maglubiyet"}, {"biz_skor", 1}});
        QCOMPARE(yenilgi.deger, QStringLiteral("1 - 0"));
        QCOMPARE(yenilgi.degerRenk, Renkler::kirmizi);
        QCOMPARE(KurumSporView::musabakaKarti(Json{{"durum", "tamamlandi"}, {"sonuc", "?"}}).rozetRenk, Renkler::gri);
    }

    // The four reads together; the tabs fill; the first facility is added
    // from the empty tab's "Ekle" after a refused empty name and capacity.
    void sportsTabsAndFirstFacility()
    {
        KurumSporView page;
        page.resize(900, 800);
        // With four reads under way, the end of loading is joined with the two teams, so the page
        // has real rows before anything is checked.
        QVERIFY(openPage(page, [&] { return yuklendi(page) && page.controller()->liste(QStringLiteral("takimlar"))().size() == 2; }));
        QStringList eylemler;
        for (const auto &r : requestsTo(kSpor))
            eylemler << r.queryValue(QStringLiteral("action"));
        // Asked together: they may arrive in any order.
        eylemler.sort();
        QCOMPARE(eylemler, (QStringList{QStringLiteral("istatistik"), QStringLiteral("musabakalar"), QStringLiteral("takimlar"),
                                        QStringLiteral("tesisler")}));
        // The empty state is looked up with the tab's number in its name, so this is the one for
        // the first tab and not another tab's.
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum_0"));
        QTRY_VERIFY(bos && bos->isVisible());
        QCOMPARE(bos->message(), QStringLiteral("Spor tesisi bulunmuyor"));

        bos->actionButton()->click();
        QPointer<OfisFormDialog> dialog = bekle<OfisFormDialog>(&page);
        QVERIFY(dialog);
        QCOMPARE(dialog->form().baslik, QStringLiteral("Tesis Ekle"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("tip")), QStringLiteral("futbol"));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Tesis Adı zorunludur"));
        dialog->setDeger(QStringLiteral("ad"), QStringLiteral("Yeni Saha"));
        // A comma is fine in the canteen's price, but a capacity must be a whole number, so "1,5"
        // is refused.
        dialog->setDeger(QStringLiteral("kapasite"), QStringLiteral("1,5"));
        dialog->onayla();
        QVERIFY(lastSnackbar().startsWith(QStringLiteral("Uyarı|")));
        QVERIFY(dialog->isVisible());
        QVERIFY(requestsTo(kSpor, QStringLiteral("tesis_ekle")).isEmpty());
        // Left empty, the capacity is sent as 0 here, whereas the shuttle's form falls back to 30.
        dialog->setDeger(QStringLiteral("kapasite"), QString());
        dialog->setDeger(QStringLiteral("tip"), QStringLiteral("tenis"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(kSpor, QStringLiteral("tesis_ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ad":"Yeni Saha","tip":"tenis","kapasite":0,"action":"tesis_ekle"})")
                     .arg(page.controller()->kurumId()));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı|Tesis eklendi"));
        QTRY_VERIFY(yuklendi(page) && basliklar(page) == QStringList{QStringLiteral("Yeni Saha")});

        page.controller()->seciliSekme = 1;
        QTRY_COMPARE(basliklar(page), (QStringList{QStringLiteral("Bilgi Futbol Takımı"), QStringLiteral("Bilgi Voleybol Takımı")}));
        page.controller()->seciliSekme = 2;
        // Two group headings and three matches: one planned and two played. Headings are marked
        // "#" below so that their place in the list is checked too.
        QTRY_COMPARE(page.model()->rowCount(), 5);
        QStringList maclar;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            maclar << (page.model()->grupMu(i) ? QStringLiteral("#") : page.model()->kart(i).baslik);
        QCOMPARE(maclar, (QStringList{QStringLiteral("#"), QStringLiteral("vs Kadıköy Anadolu Lisesi"), QStringLiteral("#"),
                                      QStringLiteral("vs Moda Koleji"), QStringLiteral("vs Göztepe Lisesi")}));
        page.controller()->seciliSekme = 3;
        QTRY_COMPARE(ozetKartDegeri(page, QStringLiteral("Takım")), QStringLiteral("2"));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Sporcu")), QStringLiteral("30"));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Galibiyet")), QStringLiteral("1"));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Beraberlik")), QStringLiteral("0"));
        QCOMPARE(ozetKartDegeri(page, QStringLiteral("Mağlubiyet")), QStringLiteral("1"));
        // The planned match is also kept as a list of its own, which must agree with the single
        // planned row of the matches tab.
        QCOMPARE(page.controller()->liste(QStringLiteral("yaklasan"))().size(), 1);
        // The statistics tab asks nothing of its own.
        QCOMPARE(requestsTo(kSpor, QStringLiteral("istatistik")).size(), 2);
    }

    // The card buttons only inform; the second institution sees only its
    // own facility, and a failed reload keeps it.
    void sportsInforms()
    {
        KurumSporView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return yuklendi(page) && page.controller()->liste(QStringLiteral("takimlar"))().size() == 2; }));
        page.controller()->seciliSekme = 1;
        QTRY_COMPARE(page.model()->rowCount(), 2);
        page.model()->acKapa(0);
        QCOMPARE(page.model()->kart(0).altDugmeler.size(), 2);
        page.satirEylemiIste(0, QStringLiteral("oyuncular"));
        // The sign-in's welcome may come after it.
        QTRY_VERIFY(std::any_of(notifier->snackbars().begin(), notifier->snackbars().end(), [](const auto &n) {
            return n.title + u'|' + n.message == u"Bilgi|Bilgi Futbol Takımı oyuncuları görüntülenecek";
        }));
        QVERIFY(requestsTo(kSpor, QStringLiteral("tesis_ekle")).isEmpty());
    }
    void sportsSecondInstitution()
    {
        signInSecond();
        KurumSporView page;
        QVERIFY(ac(page));
        QCOMPARE(basliklar(page), QStringList{QStringLiteral("Ufuk Spor Salonu")});
        // Replaced after the page has loaded, so the first read succeeds and the reload is the one
        // that fails.
        service->respond(kSpor, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "Sunucu bakımda"}});
        });
        page.yenile();
        QTRY_VERIFY(yuklendi(page));
        // A failed reload keeps the rows.
        QCOMPARE(page.model()->rowCount(), 1);
    }

    // Each page as the first institution sees it, at three widths.
    void pictures_data() { widths(); }
    // Saves pictures and compares none, so a row fails when a page does not load. The pages are
    // locals and stay open together until the function returns.
    void pictures()
    {
        QFETCH(int, width);
        KurumServisView servis;
        QVERIFY(ac(servis, width));
        servis.model()->acKapa(0);
        TestSupport::saveScreenshot(&servis, QStringLiteral("tesis_servis"), width, 800);
        servis.controller()->seciliSekme = 1;
        // The students' rows are awaited before the picture, otherwise it could show a tab that is
        // still filling.
        QTRY_VERIFY(yuklendi(servis) && servis.model()->rowCount() == 3);
        TestSupport::saveScreenshot(&servis, QStringLiteral("tesis_servis_ogrenciler"), width, 800);
        KurumSporView spor;
        spor.resize(width, 800);
        // Waits for teams and not for facilities, because the first tab is empty in this scenario
        // and would never give a row to wait for.
        QVERIFY(openPage(spor, [&] { return yuklendi(spor) && !spor.controller()->liste(QStringLiteral("takimlar"))().isEmpty(); }));
        TestSupport::saveScreenshot(&spor, QStringLiteral("tesis_spor_bos"), width, 800);
        spor.controller()->seciliSekme = 1;
        // Opens the first team so the picture includes the part that shows on an opened card.
        spor.model()->acKapa(0);
        TestSupport::saveScreenshot(&spor, QStringLiteral("tesis_spor_takimlar"), width, 800);
        spor.controller()->seciliSekme = 2;
        TestSupport::saveScreenshot(&spor, QStringLiteral("tesis_spor_maclar"), width, 800);
        spor.controller()->seciliSekme = 3;
        TestSupport::saveScreenshot(&spor, QStringLiteral("tesis_spor_istatistik"), width, 800);
        KurumKantinView kantin;
        QVERIFY(ac(kantin, width));
        TestSupport::saveScreenshot(&kantin, QStringLiteral("tesis_kantin"), width, 800);
        KurumLabView lab;
        QVERIFY(ac(lab, width));
        TestSupport::saveScreenshot(&lab, QStringLiteral("tesis_lab"), width, 800);
        lab.controller()->seciliSekme = 1;
        TestSupport::saveScreenshot(&lab, QStringLiteral("tesis_lab_rezervasyon"), width, 800);
        KurumKutuphaneView kutuphane;
        QVERIFY(ac(kutuphane, width));
        TestSupport::saveScreenshot(&kutuphane, QStringLiteral("tesis_kutuphane"), width, 800);
        kutuphane.controller()->seciliSekme = 1;
        TestSupport::saveScreenshot(&kutuphane, QStringLiteral("tesis_kutuphane_odunc"), width, 800);
    }
};

// The .moc include below has to stay after the class: Q_OBJECT is used in a .cpp here, and the
// generated code needs the full class definition before it.
NUVELA_REGISTER_TEST(TesisHizmetSayfalariTest);
#include "tesis_hizmet_sayfalari_test.moc"
