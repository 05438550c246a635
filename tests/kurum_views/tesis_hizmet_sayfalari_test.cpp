// The facility and service pages on the back-office kit, against the
// scenario service: their reads and sends in key order, cards, the rules
// they work out, refusals, and how they look.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/pages/kurum_servis_view.h"
#include "theme/renkler.h"
#include "widgets/empty_state.h"

#include <QComboBox>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

using namespace Ofis;

class TesisHizmetSayfalariTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kServis = QStringLiteral("kurum/kurum/kurum_servis.php");

    static QStringList basliklar(const OfisSayfaView &page)
    {
        QStringList out;
        for (int i = 0; i < page.model()->rowCount(); ++i)
            out << page.model()->kart(i).baslik;
        return out;
    }
    static QString metin(const Satir &s)
    {
        QString m;
        for (const Parca &p : s.parcalar)
            m += p.metin;
        return m;
    }
    static bool yuklendi(OfisSayfaView &page) { return !page.controller()->yukleniyor(); }
    // The vehicle drop-down of the students tab, where it shows.
    static QComboBox *aracKutusu(OfisSayfaView &page)
    {
        return page.findChild<QComboBox *>(QStringLiteral("filtre_arac"));
    }
    static bool gorunuyor(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget()) {
            if (auto *s = qobject_cast<QScrollArea *>(p))
                return s->isVisible();
        }
        return w && w->isVisible();
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // Occupancy and its colour: the edges of the bands, a missing capacity
    // read as 30 seats, numeric text, and a capacity of 0.
    void shuttleOccupancy_data()
    {
        QTest::addColumn<Json>("arac");
        QTest::addColumn<double>("oran");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<QString>("sag");
        QTest::newRow("0.9 orange") << Json{{"ogrenci_sayisi", 27}, {"kapasite", 30}} << 0.9 << Renkler::turuncu << "27/30";
        QTest::newRow("above 0.9 red") << Json{{"ogrenci_sayisi", 28}, {"kapasite", 30}} << 28.0 / 30 << Renkler::kirmizi << "28/30";
        QTest::newRow("0.7 green") << Json{{"ogrenci_sayisi", 21}, {"kapasite", 30}} << 0.7 << Renkler::yesil << "21/30";
        QTest::newRow("no capacity: 30 seats") << Json{{"ogrenci_sayisi", 24}} << 0.8 << Renkler::turuncu << "24/";
        QTest::newRow("numeric text") << Json{{"ogrenci_sayisi", "15"}, {"kapasite", "16"}} << 15.0 / 16 << Renkler::kirmizi << "15/16";
        QTest::newRow("over capacity") << Json{{"ogrenci_sayisi", 40}, {"kapasite", 30}} << 40.0 / 30 << Renkler::kirmizi << "40/30";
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
        QVERIFY(qFuzzyCompare(1 + KurumServisView::doluluk(arac), 1 + oran));
        const Kart k = KurumServisView::aracKarti(arac);
        QCOMPARE(k.rozetRenk, renk);
        QCOMPARE(k.acilanOranRenk, renk);
        QVERIFY(k.acilanOran && qFuzzyCompare(1 + *k.acilanOran, 1 + oran));
        QCOMPARE(k.sagMetin, sag);
        QVERIFY(k.altDugmelerAcilinca);
    }

    // The vehicle and student cards' texts and their placeholders.
    void shuttleCards()
    {
        const Kart arac = KurumServisView::aracKarti(
            Json{{"id", 4}, {"plaka", "34 AB 1"}, {"marka", "Ford"}, {"model", "Transit"}, {"sofor_adi", "Ali"}, {"guzergah_adi", "Moda"}});
        QCOMPARE(arac.baslik, QStringLiteral("34 AB 1"));
        QCOMPARE(metin(arac.satirlar.front()), QStringLiteral("Moda • Ali"));
        QCOMPARE(metin(arac.acilan[0]), QStringLiteral("Marka/Model: Ford Transit"));
        QCOMPARE(metin(arac.acilan[1]), QStringLiteral("Şoför Tel: -"));
        QCOMPARE(arac.altDugmeler.front().etiket, QStringLiteral("Öğrencileri Gör"));
        const Kart bos = KurumServisView::ogrenciKarti(Json{{"ogrenci_adi", "Ece"}, {"sinif", "9-A"}});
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
        const auto istekler = requestsTo(kServis);
        QCOMPARE(istekler.size(), 2);
        QCOMPARE(istekler[0].queryValue(QStringLiteral("action")), QStringLiteral("listele"));
        QCOMPARE(istekler[1].queryValue(QStringLiteral("action")), QStringLiteral("ogrenciler"));
        QVERIFY(!istekler[1].queryKeys().contains(QStringLiteral("arac_id")));
        QVERIFY(!gorunuyor(aracKutusu(page)));

        page.model()->acKapa(0);
        QCOMPARE(page.model()->kart(0).altDugmeler.size(), 1);
        page.satirEylemiIste(0, QStringLiteral("ogrenciler"));
        QCOMPARE(page.controller()->seciliSekme(), 1);
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 2);
        QCOMPARE(requestsTo(kServis, QStringLiteral("ogrenciler")).last().queryValue(QStringLiteral("arac_id")),
                 QStringLiteral("1"));
        QCOMPARE(basliklar(page), (QStringList{QStringLiteral("Can Yılmaz"), QStringLiteral("Zeynep Arslan")}));
        QVERIFY(gorunuyor(aracKutusu(page)));
        QCOMPARE(aracKutusu(page)->currentText(), QStringLiteral("34 SRV 101"));
        QCOMPARE(aracKutusu(page)->itemText(0), QStringLiteral("Tüm Araçlar"));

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
        FakeService::Reply eski = FakeService::json(
            Json{{"success", true}, {"data", Json::array({{{"id", 9}, {"ogrenci_adi", "Eski Yanıt"}}})}});
        eski.heldAs = QStringLiteral("eski");
        service->enqueue(kServis, eski);
        page.filtreSec(QStringLiteral("arac"), QStringLiteral("1"));
        QTRY_COMPARE(service->heldCount(QStringLiteral("eski")), 1);
        QCOMPARE(page.model()->rowCount(), 0);
        page.filtreSec(QStringLiteral("arac"), QStringLiteral("2"));
        // The held read still counts as busy.
        QTRY_COMPARE(page.model()->rowCount(), 1);
        service->release(QStringLiteral("eski"));
        QTRY_VERIFY(yuklendi(page));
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
        service->enqueue(kServis, FakeService::json(Json{{"success", true},
                                                         {"data", Json::array({{{"id", 1}, {"plaka", "34 SRV 101"}}})}}));
        page.yenile();
        QTRY_COMPARE(page.secim(QStringLiteral("arac")), kTumu);
        QTRY_VERIFY(yuklendi(page) && page.model()->rowCount() == 3);
        QCOMPARE(aracKutusu(page)->currentText(), QStringLiteral("Tüm Araçlar"));
    }

    // The add-vehicle form: an empty plate and an unreadable capacity are
    // refused, nothing is sent and the input stays; the capacity's default
    // and the body in key order.
    void shuttleAddVehicle_data()
    {
        QTest::addColumn<QString>("plaka");
        QTest::addColumn<QString>("kapasite");
        QTest::addColumn<QString>("uyari");
        QTest::addColumn<QString>("gonderilen");
        QTest::newRow("empty plate") << "" << "30" << "Uyarı|Plaka zorunludur" << "";
        QTest::newRow("unreadable capacity") << "34 YN 1" << "abc" << "Uyarı" << "";
        QTest::newRow("default 30") << "34 YN 1" << "30" << "" << "30";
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
        QPointer<OfisFormDialog> dialog = formuAc(page, QStringLiteral("arac"));
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("kapasite")), QStringLiteral("30"));
        dialog->setDeger(QStringLiteral("plaka"), plaka);
        dialog->setDeger(QStringLiteral("kapasite"), kapasite);
        dialog->setDeger(QStringLiteral("sofor_adi"), QStringLiteral("Veli Can"));
        dialog->onayla();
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
        QCOMPARE(json::dumpString(sent.front().json),
                 QStringLiteral(R"({"kurum_id":%1,"plaka":"%2","marka":"","model":"","kapasite":%3,"sofor_adi":"Veli Can","sofor_telefon":"","guzergah_adi":"","action":"ekle"})")
                     .arg(page.controller()->kurumId())
                     .arg(plaka, gonderilen));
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
        QCOMPARE(dialog->girdi().value(QStringLiteral("arac_id")), QStringLiteral("1"));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Öğrenci Adı zorunludur"));
        QVERIFY(dialog->isVisible());
        dialog->setDeger(QStringLiteral("arac_id"), QStringLiteral("2"));
        dialog->setDeger(QStringLiteral("ogrenci_adi"), QStringLiteral("Ada Şen"));
        dialog->setDeger(QStringLiteral("sinif"), QStringLiteral("9-B"));
        service->enqueue(kServis, FakeService::json(Json{{"success", false}, {"message", "Araç dolu"}}));
        dialog->onayla();
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Araç dolu"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->girdi().value(QStringLiteral("ogrenci_adi")), QStringLiteral("Ada Şen"));
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto sent = requestsTo(kServis, QStringLiteral("ogrenci_ekle"));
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
        service->respond(kServis, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
        });
        KurumServisView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        auto *bos = page.findChild<EmptyState *>(QStringLiteral("bosDurum"));
        QTRY_VERIFY(bos && bos->isVisible());
        QCOMPARE(bos->message(), QStringLiteral("Henüz servis aracı eklenmedi"));
        page.controller()->seciliSekme = 1;
        QVERIFY(!gorunuyor(aracKutusu(page)));
        page.formAc(QStringLiteral("ogrenci"));
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Önce araç eklemeniz gerekiyor"));
        QVERIFY(!page.window()->findChild<OfisFormDialog *>());
    }

    // Each institution sees only its own vehicles.
    void shuttleSecondInstitution()
    {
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
        QTest::addColumn<int>("status");
        QTest::newRow("down") << 503;
        QTest::newRow("html") << 200;
    }
    void pagesDown()
    {
        QFETCH(int, status);
        service->respond(kServis, [status](const FakeService::Request &) {
            FakeService::Reply r;
            r.status = status;
            r.headers = {{"Content-Type", "text/html"}};
            r.body = "<html><body>Bakım</body></html>";
            return r;
        });
        KurumServisView page;
        page.resize(900, 800);
        page.show();
        auto *hata = page.findChild<EmptyState *>(QStringLiteral("errorState"));
        QTRY_VERIFY(hata && hata->isVisible());
        QVERIFY(hata->actionButton() && hata->actionButton()->text() == u"Tekrar Dene");
    }

    void shuttleClosedWhileHeldBack() { closedWhileHeld<KurumServisView>(kServis); }

    // Each page as the first institution sees it, at three widths.
    void pictures_data() { widths(); }
    void pictures()
    {
        QFETCH(int, width);
        KurumServisView servis;
        QVERIFY(ac(servis, width));
        servis.model()->acKapa(0);
        TestSupport::saveScreenshot(&servis, QStringLiteral("tesis_servis"), width, 800);
        servis.controller()->seciliSekme = 1;
        QTRY_VERIFY(yuklendi(servis) && servis.model()->rowCount() == 3);
        TestSupport::saveScreenshot(&servis, QStringLiteral("tesis_servis_ogrenciler"), width, 800);
    }
};

NUVELA_REGISTER_TEST(TesisHizmetSayfalariTest);
#include "tesis_hizmet_sayfalari_test.moc"
