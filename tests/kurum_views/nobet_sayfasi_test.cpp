// The duty roster against the scenario service: the week's columns and the
// cells its duties fall in, the strip of every loaded duty, the week steps
// and the plain note on a week the service does not give, the add in key
// order, a second institution, and how it looks.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_tablo.h"
#include "modules/kurum/views/pages/kurum_nobet_view.h"
#include "theme/renkler.h"
#include "widgets/date_picker.h"
#include "widgets/day_stepper.h"
#include "widgets/empty_state.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Ofis;

class NobetSayfasiTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
    static inline const QString kPersonel = QStringLiteral("kurum/kurum/kurum_personel.php");

    static OfisTablo *tablo(OfisSayfaView &page) { return page.findChild<OfisTablo *>(QStringLiteral("ofisTablo")); }
    static OfisKartModel *serit(OfisSayfaView &page)
    {
        auto *list = page.findChild<OfisKartListesi *>(QStringLiteral("seritListesi"));
        return list ? static_cast<OfisKartModel *>(list->model()) : nullptr;
    }
    // The table's cell texts, row by row, after the headings.
    static QStringList hucreler(OfisTablo *t)
    {
        QStringList out;
        const QAbstractItemModel *m = t->model();
        for (int r = 1; r < m->rowCount(); ++r) {
            QStringList satir;
            for (int c = 1; c < m->columnCount(); ++c)
                satir << m->index(r, c).data().toString().replace(u'\n', u'+');
            out << satir.join(u'|');
        }
        return out;
    }
    static bool yuklendi(OfisSayfaView &page)
    {
        return !page.controller()->yukleniyor() && serit(page) && serit(page)->rowCount() > 0;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The week from its Monday, "Pzt" to "Paz" (no two alike) over day and
    // month; today's column by day and month alone, another year too.
    void weekColumns_data()
    {
        QTest::addColumn<QDate>("pazartesi");
        QTest::addColumn<QDate>("bugun");
        QTest::addColumn<QString>("altlar");
        QTest::addColumn<int>("vurgulu"); // -1: none
        QTest::newRow("Wednesday") << QDate(2025, 3, 3) << QDate(2025, 3, 5) << "3/3 4/3 5/3 6/3 7/3 8/3 9/3" << 2;
        QTest::newRow("a week back") << QDate(2025, 2, 24) << QDate(2025, 3, 5) << "24/2 25/2 26/2 27/2 28/2 1/3 2/3" << -1;
        QTest::newRow("another year") << QDate(2024, 3, 4) << QDate(2025, 3, 5) << "4/3 5/3 6/3 7/3 8/3 9/3 10/3" << 1;
        QTest::newRow("across the year") << QDate(2025, 12, 29) << QDate(2026, 1, 4) << "29/12 30/12 31/12 1/1 2/1 3/1 4/1" << 6;
    }
    void weekColumns()
    {
        QFETCH(QDate, pazartesi);
        QFETCH(QDate, bugun);
        QFETCH(QString, altlar);
        QFETCH(int, vurgulu);
        const QList<TabloSutunu> s = KurumNobetView::haftaSutunlari(pazartesi, bugun);
        QStringList basliklar, alt;
        int isaretli = -1;
        for (int i = 0; i < s.size(); ++i) {
            basliklar << s[i].baslik;
            alt << s[i].alt;
            if (s[i].vurgulu)
                isaretli = i;
        }
        QCOMPARE(basliklar, (QStringList{"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"}));
        QCOMPARE(alt.join(u' '), altlar);
        QCOMPARE(isaretli, vurgulu);
    }

    // A duty's cell in the week of 3 March 2025; unknown or missing shifts,
    // a date with a time and another week's day stand nowhere.
    void dutyCell_data()
    {
        QTest::addColumn<Json>("nobet");
        QTest::addColumn<int>("satir"); // -1: nowhere
        QTest::addColumn<int>("sutun");
        QTest::newRow("noon on Tuesday") << Json{{"tarih", "2025-03-04"}, {"nobet_turu", "oglen"}} << 1 << 1;
        QTest::newRow("night on Sunday") << Json{{"tarih", "2025-03-09"}, {"nobet_turu", "gece"}} << 3 << 6;
        QTest::newRow("no shift") << Json{{"tarih", "2025-03-04"}} << -1 << -1;
        QTest::newRow("unknown shift") << Json{{"tarih", "2025-03-04"}, {"nobet_turu", "ikindi"}} << -1 << -1;
        QTest::newRow("with a time") << Json{{"tarih", "2025-03-05 08:00:00"}, {"nobet_turu", "sabah"}} << -1 << -1;
        QTest::newRow("next Monday") << Json{{"tarih", "2025-03-10"}, {"nobet_turu", "sabah"}} << -1 << -1;
        QTest::newRow("the Sunday before") << Json{{"tarih", "2025-03-02"}, {"nobet_turu", "sabah"}} << -1 << -1;
    }
    void dutyCell()
    {
        QFETCH(Json, nobet);
        QFETCH(int, satir);
        QFETCH(int, sutun);
        const std::optional<TabloYeri> yer = KurumNobetView::nobetYeri(nobet, QDate(2025, 3, 3));
        QCOMPARE(yer.has_value(), satir >= 0);
        if (yer)
            QCOMPARE(*yer, TabloYeri(satir, sutun));
    }

    // The strip's card: the shift's dot and label, "Sabah" in orange for a
    // missing or unknown code; the place only when filled.
    void dutyCard_data()
    {
        QTest::addColumn<Json>("nobet");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QColor>("renk");
        QTest::addColumn<int>("satirlar");
        QTest::newRow("noon") << Json{{"ogretmen_adi", "Ayşe"}, {"tarih", "2025-03-04"}, {"nobet_turu", "oglen"}, {"konum", "Bahçe"}}
                              << "Öğlen" << QColor(Renkler::mavi) << 3;
        QTest::newRow("missing") << Json{{"ogretmen_adi", "Ayşe"}, {"tarih", "2025-03-04"}, {"konum", ""}} << "Sabah"
                                 << QColor(Renkler::turuncu) << 2;
        QTest::newRow("unknown") << Json{{"tarih", "2025-03-04"}, {"nobet_turu", "ikindi"}} << "Sabah"
                                 << QColor(Renkler::turuncu) << 2;
    }
    void dutyCard()
    {
        QFETCH(Json, nobet);
        QFETCH(QString, tur);
        QFETCH(QColor, renk);
        QFETCH(int, satirlar);
        const Kart k = KurumNobetView::nobetKarti(nobet);
        QCOMPARE(k.baslik, json::stringAt(nobet, "ogretmen_adi"));
        QCOMPARE(k.satirlar.size(), satirlar);
        QCOMPARE(k.satirlar[0].parcalar[0].metin, tur);
        QCOMPARE(k.satirlar[0].parcalar[0].renk, renk);
        QCOMPARE(k.satirlar[1].parcalar[0].metin, QStringLiteral("2025-03-04"));
    }

    // The note stands only on a week other than today's.
    void weekNote_data()
    {
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<bool>("notu");
        QTest::newRow("Monday of this week") << QDate(2025, 3, 3) << false;
        QTest::newRow("Sunday of this week") << QDate(2025, 3, 9) << false;
        QTest::newRow("next Monday") << QDate(2025, 3, 10) << true;
        QTest::newRow("a week back") << QDate(2025, 2, 24) << true;
        QTest::newRow("a year back") << QDate(2024, 3, 5) << true;
    }
    void weekNote()
    {
        QFETCH(QDate, gun);
        QFETCH(bool, notu);
        QCOMPARE(!KurumNobetView::haftaNotu(gun, QDate(2025, 3, 5)).isEmpty(), notu);
    }

    // One read with no week; the table shows the week's duties in their
    // cells (two in one, in the service's order), the strip every loaded
    // one; a week back asks the same again and says the plain note, the
    // strip keeps its cards; back on this week the table returns.
    void weekTableAndStrip()
    {
        KurumNobetView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        const auto ilk = requestsTo(kPersonel, QStringLiteral("listele"));
        QCOMPARE(ilk.size(), 1);
        QCOMPARE(ilk[0].queryValue(QStringLiteral("hafta")), QStringLiteral("true"));
        QCOMPARE(ilk[0].queryValue(QStringLiteral("tablo")), QStringLiteral("nobetler"));
        QCOMPARE(ilk[0].queryValue(QStringLiteral("kurum_id")), QString::number(page.controller()->kurumId()));
        auto *gun = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        QVERIFY(gun && gun->isVisible());
        QCOMPARE(gun->mode(), DayStepper::Mode::week);
        QCOMPARE(gun->text(), QStringLiteral("2/3 - 8/3"));
        OfisTablo *t = tablo(page);
        QVERIFY(t && t->isVisible());
        QCOMPARE(hucreler(t), (QStringList{
                                  "Mehmet Öztürk|-|-|-|-|-|-",
                                  "-|Ayşe Kaya+Selin Aydın|-|-|-|-|-",
                                  "-|-|-|Kemal Şahin|-|-|-",
                                  "-|-|-|-|Hasan Demir|-|-",
                              }));
        // Today (Monday 2 March) is marked.
        QVERIFY(t->model()->index(0, 1).data(OfisTabloModel::VurguRolu).toBool());
        QVERIFY(!t->model()->index(0, 2).data(OfisTabloModel::VurguRolu).toBool());
        QCOMPARE(serit(page)->rowCount(), 6); // the one without a shift too
        QVERIFY(t->not_().isEmpty());

        gun->step(-1);
        QTRY_COMPARE(requestsTo(kPersonel, QStringLiteral("listele")).size(), 2);
        QTRY_VERIFY(yuklendi(page));
        QCOMPARE(requestsTo(kPersonel, QStringLiteral("listele")).last().rawQuery, ilk[0].rawQuery);
        QCOMPARE(gun->text(), QStringLiteral("23/2 - 1/3"));
        QVERIFY(!t->not_().isEmpty());
        QVERIFY(!t->gorunum()->isVisible());
        QCOMPARE(serit(page)->rowCount(), 6);
        gun->step(1);
        QTRY_VERIFY(yuklendi(page));
        QTRY_VERIFY(t->gorunum()->isVisible());
        QVERIFY(t->not_().isEmpty());
    }

    // A duty for next Monday: an empty name is refused in place and sends
    // nothing; then the body in the service's order, the dialog closes
    // without a word and the roster loads again.
    void addDuty()
    {
        KurumNobetView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        QPointer<OfisFormDialog> dialog = formuAc(page);
        QVERIFY(dialog);
        QCOMPARE(dialog->girdi().value(QStringLiteral("tarih")), QStringLiteral("2026-03-02"));
        QCOMPARE(dialog->girdi().value(QStringLiteral("nobet_turu")), QStringLiteral("sabah"));
        QCOMPARE(dialog->findChild<DatePicker *>(QStringLiteral("tarih_tarih"))->text(), QStringLiteral("2/3/2026 - Pazartesi"));
        dialog->onayla();
        QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|Öğretmen Adı zorunludur"));
        QVERIFY(dialog->isVisible());
        QVERIFY(requestsTo(kPersonel, QStringLiteral("nobet_ekle")).isEmpty());
        dialog->setDeger(QStringLiteral("ogretmen_adi"), QStringLiteral("Derya Ak"));
        dialog->setDeger(QStringLiteral("nobet_turu"), QStringLiteral("aksam"));
        dialog->setDeger(QStringLiteral("tarih"), QStringLiteral("2026-03-09"));
        dialog->setDeger(QStringLiteral("konum"), QStringLiteral("B Blok"));
        const qsizetype okumalar = requestsTo(kPersonel, QStringLiteral("listele")).size();
        const qsizetype bildirimler = notifier->snackbars().size();
        dialog->onayla();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(json::dumpString(requestsTo(kPersonel, QStringLiteral("nobet_ekle")).front().json),
                 QStringLiteral(R"({"kurum_id":%1,"ogretmen_adi":"Derya Ak","tarih":"2026-03-09","nobet_turu":"aksam","konum":"B Blok","action":"nobet_ekle"})")
                     .arg(page.controller()->kurumId()));
        QTRY_COMPARE(requestsTo(kPersonel, QStringLiteral("listele")).size(), okumalar + 1);
        QCOMPARE(notifier->snackbars().size(), bildirimler);
        // The service gives only this week: next week says so plainly.
        auto *gun = page.findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        gun->step(1);
        QTRY_VERIFY(yuklendi(page));
        QVERIFY(!tablo(page)->not_().isEmpty());
    }

    // Nothing shown of the first institution to the second.
    void secondInstitution()
    {
        signInSecond();
        KurumNobetView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        QStringList adlar;
        for (int i = 0; i < serit(page)->rowCount(); ++i)
            adlar << serit(page)->kart(i).baslik;
        QCOMPARE(adlar, (QStringList{"Deniz Yurt", "Can Tekin"}));
    }

    // No duty at all: every cell "-" and the strip's own words.
    void noDuties()
    {
        service->respond(kPersonel, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", true}, {"data", Json::array()}});
        });
        KurumNobetView page;
        page.resize(900, 800);
        QVERIFY(openPage(page, [&] { return !page.controller()->yukleniyor() && requestsTo(kPersonel).size() == 1; }));
        auto *bos = page.findChild<QLabel *>(QStringLiteral("seritBos"));
        QTRY_VERIFY(bos && bos->isVisible());
        QCOMPARE(bos->text(), QStringLiteral("Bu hafta nöbet kaydı yok"));
        QCOMPARE(hucreler(tablo(page)), QStringList(4, QStringLiteral("-|-|-|-|-|-|-")));
    }

    void downShowsRetry()
    {
        service->respond(kPersonel, [](const FakeService::Request &) {
            FakeService::Reply r;
            r.status = 503;
            r.headers = {{"Content-Type", "text/html"}};
            r.body = "<html><body>Bakım</body></html>";
            return r;
        });
        KurumNobetView page;
        page.resize(900, 800);
        page.show();
        EmptyState *hata = nullptr;
        QTRY_VERIFY((hata = page.findChild<EmptyState *>(QStringLiteral("errorState"))) && hata->isVisible());
        QVERIFY(hata->actionButton() && hata->actionButton()->text() == u"Tekrar Dene");
        QVERIFY(!page.findChild<QLabel *>(QStringLiteral("seritBos"))->isVisible());
    }

    void closedWhileHeldBack()
    {
        closedWhileHeld<KurumNobetView>(kPersonel, [](KurumNobetView &next) {
            next.resize(900, 800);
            return openPage(next, [&] { return yuklendi(next); });
        });
    }

    void pictures_data() { widths(); }
    void pictures()
    {
        QFETCH(int, width);
        KurumNobetView page;
        page.resize(width, 800);
        QVERIFY(openPage(page, [&] { return yuklendi(page); }));
        TestSupport::saveScreenshot(&page, QStringLiteral("nobet"), width, 800);
        page.findChild<DayStepper *>(QStringLiteral("gunAdimi"))->step(-1);
        QTRY_VERIFY(yuklendi(page));
        TestSupport::saveScreenshot(&page, QStringLiteral("nobet_gecen_hafta"), width, 800);
    }
};

NUVELA_REGISTER_TEST(NobetSayfasiTest);
#include "nobet_sayfasi_test.moc"
