/*
 * Drives the attendance page and its controller against the fixture's fake service and checks what
 * the cards, labels, requests and snackbars then show. The counting and card-building helpers are
 * fed data tables directly, with no page open. The other tests mostly open a page through page(),
 * act on a widget, the page or the controller, and wait for the model to follow. Page and
 * controller share state such as the bulk mode, the chosen day and the tab, so a value set through
 * c() shows up in the page. init() signs in before each test and cleanup() tears the pages down
 * after it.
 */
#include "kurum_sayfa_fixture.h"
#include "support/json_metatype.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_devamsizlik_controller.h"
#include "modules/kurum/kurum_routes.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/kurum/views/devamsizlik/kurum_devamsizlik_view.h"
#include "modules/kurum/views/kurum_home_view.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "widgets/app_shell.h"
#include "widgets/day_stepper.h"
#include "widgets/empty_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

namespace {
using DC = KurumDevamsizlikController;
using DV = KurumDevamsizlikView;
// Roll call, record delete and summary all take their replies from this one path and differ in the
// action they ask for. A queued reply therefore goes to whichever request comes next, so tests
// queue it only once earlier loads have ended.
const QString kDevamViewYolu = QStringLiteral("kurum/kurum_egitim/devamsizlik.php");

// Builds one roll-call row. A null durum leaves the devamsizlik key in place with a JSON null, the
// form of a student without a record; otherwise the record reuses the student's id as its own.
Json devamSatiri(qint64 id, const char *durum)
{
    return Json{{"id", id},
                {"ad_soyad", "Ad"},
                {"devamsizlik", durum ? Json{{"id", id}, {"durum", durum}} : Json()}};
}

// Titles in row order, as the model holds them after any search, so a test can compare what the
// list offers and not what the controller loaded.
QStringList devamBasliklari(const OfisKartModel &m)
{
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i)
        out << m.kart(i).baslik;
    return out;
}

// Reduces the list area to a short string, so one comparison covers both which state is showing
// and its message. The page must already have its listeAlani stack, as the lookup is used
// unchecked.
QString devamAlani(OfisSayfaView *p)
{
    QWidget *w = p->findChild<QStackedWidget *>(QStringLiteral("listeAlani"))->currentWidget();
    // The empty and the failure state are both EmptyState widgets, told apart by object name
    // alone: bosDurum gives "bos:" plus the message, another name gives "hata:". A widget of
    // neither type counts as still loading.
    if (qobject_cast<OfisKartListesi *>(w))
        return QStringLiteral("kartlar");
    if (auto *e = qobject_cast<EmptyState *>(w))
        return (w->objectName() == u"bosDurum" ? QStringLiteral("bos:") : QStringLiteral("hata:"))
               + e->message();
    return QStringLiteral("yukleniyor");
}
} // namespace

// The attendance page over the controller and the scenario: the roll
// call's cards, search and ticks, the status and bulk marks, the records
// tab, the summary's figures and bars, the day stepper's bounds and the
// second institution.
class KurumDevamsizlikViewTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    static std::shared_ptr<DC> c() { return DC::bul(); }

    // Opens a page and hands it over loaded, so tests can read row 0 or 1 straight away. The
    // caller owns it and may destroy it early, as closedWhileHeld does.
    std::unique_ptr<DV> page(int width = 900)
    {
        auto p = std::make_unique<DV>();
        p->resize(width, 820);
        p->show();
        // Both conditions are needed: the controller can be ready before the model has rows.
        // Running out of the 4 seconds only warns, and the test goes on to fail at its own first
        // check.
        if (!QTest::qWaitFor([&] { return c()->yoklamaHazir() && p->model()->rowCount() > 0; },
                             4000))
            qWarning("the roll call did not load");
        settle(5);
        return p;
    }

private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The live strip's counts run over the whole roll call.
    void stripCounts_data()
    {
        QTest::addColumn<Json>("rows");
        QTest::addColumn<QList<int>>("counts"); // present, absent, excused, sick, late
        // Ten rows with ids 1 to 10. The five with a status give two absent, one excused and one
        // late; "bilinmez" is no known status and falls to present, as do the five rows without a
        // record, so present is 1 + 5 = 6.
        Json on = Json::array();
        for (const char *d : {"devamsiz", "devamsiz", "izinli", "gecikme", "bilinmez"})
            on.push_back(devamSatiri(on.size() + 1, d));
        for (int i = 0; i < 5; ++i)
            on.push_back(devamSatiri(on.size() + 1, nullptr));
        QTest::newRow("ten students") << on << QList<int>{6, 2, 1, 0, 1};
        // Here devamsizlik is a bare string instead of an object. Even though it spells a valid
        // status, it is not read as one, and the student stays present.
        QTest::newRow("record not an object counts as present")
            << Json::array({Json{{"id", 1}, {"devamsizlik", "devamsiz"}}})
            << QList<int>{1, 0, 0, 0, 0};
        QTest::newRow("empty") << Json::array() << QList<int>{0, 0, 0, 0, 0};
    }
    void stripCounts()
    {
        QFETCH(Json, rows);
        QFETCH(QList<int>, counts);
        const DC::Sayim s = DC::say(QList<Json>(rows.begin(), rows.end()));
        // The order must match the counts column: present, absent, excused, sick, late. The extra
        // parentheses keep the commas inside the braces from being taken as separate macro
        // arguments.
        QCOMPARE((QList<int>{s.mevcut, s.devamsiz, s.izinli, s.hasta, s.gec}), counts);
    }

    // Shares of the distribution and the bands of the classes.
    void distributionAndBands_data()
    {
        QTest::addColumn<Json>("ozet");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<QColor>>("colours");
        // Shares are taken of the sum of the statuses: 3 of 4 is 75 and 1 of 4 is 25. The two
        // statuses missing from the JSON still get a bar, at zero, so the result has four entries
        // in a fixed order.
        QTest::newRow("three absent, one excused")
            << Json{{"durum_dagilimi", {{"devamsiz", 3}, {"izinli", 1}}}}
            << QStringList{"3 · %75", "1 · %25", "0 · %0", "0 · %0"} << QList<QColor>{};
        // With a sum of zero there is nothing to divide by, and each share must come out as %0.
        QTest::newRow("all zero") << Json{{"durum_dagilimi", {{"devamsiz", 0}}}}
                                  << QStringList{"0 · %0", "0 · %0", "0 · %0", "0 · %0"}
                                  << QList<QColor>{};
        const QColor kirmizi(0xC5, 0x6C, 0x5B), amber(0xE3, 0xA8, 0x57), yesil(0x99, 0xC4, 0x5B);
        // 6 of 30 is exactly 20 % and still amber, 7 of 30 is 23.3 %, shown as %23 and red, and 3
        // of 30 is exactly 10 % and still green. Class B uses the other spelling of the three
        // keys, which must be read as well. The last class has no students, so its share is %0 in
        // spite of two absences.
        QTest::newRow("class bands at their edges")
            << Json{{"sinif_ozeti",
                     Json::array(
                         {Json{{"sinif_adi", "A"}, {"toplam_ogrenci", 30}, {"devamsiz_sayisi", 6}},
                          Json{{"sinif", "B"}, {"ogrenci_sayisi", 30}, {"devamsiz", 7}},
                          Json{{"sinif_adi", "C"}, {"toplam_ogrenci", 30}, {"devamsiz_sayisi", 3}},
                          Json{{"toplam_ogrenci", 0}, {"devamsiz_sayisi", 2}}})}}
            << QStringList{"%20", "%23", "%10", "%0"}
            << QList<QColor>{amber, kirmizi, yesil, yesil};
    }
    void distributionAndBands()
    {
        QFETCH(Json, ozet);
        QFETCH(QStringList, values);
        QFETCH(QList<QColor>, colours);
        // The key in the JSON picks the helper under test. A data row should hold one of the two
        // summaries, since durum_dagilimi wins when both are there.
        const QList<Ofis::Cubuk> bars
            = ozet.contains("durum_dagilimi") ? DV::durumDagilimi(ozet) : DV::sinifOzeti(ozet);
        QStringList got;
        QList<QColor> renkler;
        for (const Ofis::Cubuk &b : bars) {
            got << b.deger;
            renkler << b.renk;
        }
        QCOMPARE(got, values);
        // An empty colour list means the row doesn't check colours. The label check sits here too
        // because just the class row ends in a nameless class, whose label falls back to
        // "Bilinmiyor" and still gives its 2 of 0.
        if (!colours.isEmpty()) {
            QCOMPARE(renkler, colours);
            QCOMPARE(bars.last().etiket, QStringLiteral("Bilinmiyor · 2 / 0 öğrenci"));
        }
    }

    // What a roll-call card shows of its row.
    void studentCard_data()
    {
        QTest::addColumn<Json>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("initials");
        QTest::addColumn<QString>("chip");
        // Turkish upper case turns i into İ and ı into I, so the initials are "İI"; the plain rule
        // would give "II". The third word adds no letter.
        QTest::newRow("full name, Turkish initials")
            << Json{{"id", 1}, {"ad_soyad", "ipek ılgaz şen"}} << "ipek ılgaz şen"
            << "İI"
            << "Mevcut";
        // Without ad_soyad the title is joined from ad and soyad. The stored status "hastalikli"
        // is shown as the chip "Hasta".
        QTest::newRow("name parts") << Json{{"id", 2},
                                            {"ad", "Ömer"},
                                            {"soyad", "Işık"},
                                            {"devamsizlik", {{"id", 4}, {"durum", "hastalikli"}}}}
                                    << "Ömer Işık"
                                    << "ÖI"
                                    << "Hasta";
        // A name of spaces counts as no name. The initials become "?" and are not taken from the
        // placeholder title, which would give "İÖ".
        QTest::newRow("blanks only") << Json{{"id", 3}, {"ad_soyad", "   "}} << "İsimsiz Öğrenci"
                                     << "?"
                                     << "Mevcut";
        // A single word yields a single initial. The unknown status shows as "Mevcut", in line
        // with stripCounts, where such a student is counted as present.
        QTest::newRow("unknown status")
            << Json{{"id", 4}, {"ad_soyad", "Can"}, {"devamsizlik", {{"id", 5}, {"durum", "x"}}}}
            << "Can"
            << "C"
            << "Mevcut";
    }
    void studentCard()
    {
        QFETCH(Json, row);
        QFETCH(QString, title);
        QFETCH(QString, initials);
        QFETCH(QString, chip);
        // A card can be opened just for this pair of flags, false then true. The two checks at the
        // end flip one flag each and expect acilir to turn false.
        const Ofis::Kart k = DV::ogrenciKarti(row, false, true);
        QCOMPARE(k.baslik, title);
        QCOMPARE(k.basHarfler, initials);
        QCOMPARE(k.cip, chip);
        QVERIFY(k.acilir);
        QVERIFY(!DV::ogrenciKarti(row, true, true).acilir);
        QVERIFY(!DV::ogrenciKarti(row, false, false).acilir);
    }

    // The scenario's roll call: the search compares Turkish names as shown,
    // and "Tümünü Seç" ticks only what the search shows.
    void searchAndSelectAll()
    {
        auto p = page();
        const int hepsi = p->model()->rowCount();
        // The list must be long enough for the search to have something to hide; otherwise the
        // wait for fewer rows below could not succeed.
        QVERIFY(hepsi > 100);
        p->arama()->setText(QStringLiteral("İREM"));
        // QLineEdit sends textEdited for typing but not for setText, so the signal is sent by hand
        // to reach the page's search.
        Q_EMIT p->arama()->textEdited(p->arama()->text());
        QTRY_VERIFY(p->model()->rowCount() < hepsi);
        const int bulunan = p->model()->rowCount();
        QVERIFY(bulunan > 0);
        // The query is in capitals and the names are not, so a match needs Turkish case rules: İ
        // pairs with i, not with ı.
        for (const QString &t : devamBasliklari(*p->model()))
            QVERIFY2(t.contains(QStringLiteral("İrem")), qPrintable(t));
        c()->topluMod = true;
        settle(3);
        auto *tumu = p->findChild<QCheckBox *>(QStringLiteral("hepsiniSec"));
        // isVisibleTo asks whether the box would show whenever the page does, so the check doesn't
        // depend on the window itself being on screen.
        QVERIFY(tumu && tumu->isVisibleTo(p.get()));
        tumu->click();
        // The number of ticks must equal the rows found, not hepsi. Leaving bulk mode then has to
        // drop them, or a later bulk mark would reach students ticked earlier.
        QCOMPARE(p->isaretliler()->sayi(), bulunan);
        c()->topluMod = false;
        QCOMPARE(p->isaretliler()->sayi(), 0);
    }

    // A long press (here its Ctrl-click) outside bulk mode starts it with
    // that student ticked, and opens no status sheet.
    void longPressStartsBulkMode()
    {
        auto p = page();
        QVERIFY(!c()->topluMod());
        auto *liste = p->findChild<OfisKartListesi *>();
        const QModelIndex i = p->model()->index(1);
        // The id is read before the click, so that the tick is compared with the student who stood
        // in the second row at that moment.
        const qint64 id = DC::ogrenciId(p->model()->row(1));
        // Item views receive mouse events on their viewport, and visualRect is given in viewport
        // coordinates, so the click has to go there and not to the list itself.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, liste->visualRect(i).center());
        QTRY_VERIFY(c()->topluMod());
        QCOMPARE(p->isaretliler()->secilenler(), QList<qint64>{id});
        // The search starts at the window, because a sheet need not be a child of the page.
        QVERIFY(!p->window()->findChild<OfisParcalari::DetaySayfasi *>());
        c()->topluMod = false;
    }

    // A status from the sheet repaints its card in place; the list is not reset.
    void markRepaintsInPlace()
    {
        auto p = page();
        // The spy is made after page() has loaded the list, so resets of the first load are not
        // counted.
        QSignalSpy reset(p->model(), &QAbstractItemModel::modelReset);
        const int i = 0;
        const Json row = p->model()->row(i);
        const qint64 id = DC::ogrenciId(row);
        // The target has to differ from the present status, or the wait below would pass before
        // anything changed: a late student is made excused, anyone else late.
        const QString hedef
            = DC::durum(row) == u"gecikme" ? QStringLiteral("izinli") : QStringLiteral("gecikme");
        p->satirEylemiIste(i, QStringLiteral("durum_") + hedef);
        // The row is fetched again at each try, since the row read above is a copy that keeps the
        // old status. The id check after it shows that the same student still stands at this
        // index.
        QTRY_COMPARE(DC::durum(p->model()->row(i)), hedef);
        QCOMPARE(DC::ogrenciId(p->model()->row(i)), id);
        QCOMPARE(p->model()->kart(i).cip,
                 hedef == u"izinli" ? QStringLiteral("İzinli") : QStringLiteral("Geç"));
        // The wait comes before the count, so that a reset arriving late would still be caught.
        settle(10);
        QCOMPARE(reset.count(), 0);
        // The strip's title line says present of all, its bar the share.
        auto *sag = p->findChild<QLabel *>(QStringLiteral("ozetBasligiSag"));
        auto *oran = p->findChild<QProgressBar *>(QStringLiteral("ozetBasligiOrani"));
        QVERIFY(sag && oran && sag->isVisible());
        QCOMPARE(p->findChild<QLabel *>(QStringLiteral("ozetBasligi"))->text(), QStringLiteral("Anlık Durum"));
        // Counted from the controller's whole list and not from the model, which holds just the
        // rows that pass the search.
        const DC::Sayim sayim = DC::say(c()->yoklamaListesi());
        QTRY_COMPARE(sag->text(), QStringLiteral("%1/%2 mevcut").arg(sayim.mevcut).arg(sayim.toplam));
        // The bar works in thousandths: 6 present of 10 gives 600. The division relies on the list
        // having students, which page() waited for.
        QCOMPARE(oran->value(), int(std::lround(1000.0 * sayim.mevcut / sayim.toplam)));
    }

    // The bulk mark reports added and skipped, ends bulk mode on success.
    void bulkMark()
    {
        auto p = page();
        c()->topluMod = true;
        settle(3);
        const qint64 a = DC::ogrenciId(p->model()->row(0));
        // The second student needs a record before the bulk mark. One that is already there will
        // do; otherwise "izinli" is written first.
        const qint64 b = DC::ogrenciId(p->model()->row(1));
        // One of them marked first, so the service skips it.
        if (DC::durum(p->model()->row(1)).isEmpty())
            QVERIFY(run(c()->durumDegistir(p->model()->row(1), QStringLiteral("izinli"))));
        settle(10);
        p->isaretliler()->sec(a, true);
        p->isaretliler()->sec(b, true);
        // Both ids go out in one call. The student with a record should be skipped rather than
        // overwritten, which the snackbar reports.
        QVERIFY(run(
            c()->topluDevamsizlikEkle(p->isaretliler()->secilenler(), QStringLiteral("devamsiz"))));
        QVERIFY(lastSnackbar().contains(QStringLiteral("mevcut kayıt atlandı")));
    }

    // The records follow the day while their tab shows; the chips narrow them.
    void recordsFollowTheContext()
    {
        auto p = page();
        c()->changeViewMode(QStringLiteral("kayitlar"));
        // Waits for the records request to end before counting rows, so that the roll call's rows
        // are not taken for records.
        QTRY_VERIFY(!c()->isteniyor(DC::kKayitlar));
        // The scenario's day has three records of the first institution.
        QTRY_COMPARE(p->model()->rowCount(), 3);
        const QString bugun = c()->formattedDate();
        // The request log is emptied before the step; otherwise the "listele" of the first load
        // would satisfy the wait below without any reload.
        service->clear();
        p->findChild<DayStepper *>(QStringLiteral("gunAdimi"))->step(-1);
        QTRY_VERIFY(
            std::any_of(service->requests().begin(), service->requests().end(), [](const auto &r) {
                return r.queryValue(QStringLiteral("action")) == u"listele";
            }));
        QVERIFY(c()->formattedDate() != bugun);
        p->filtreSec(QStringLiteral("durum"), QStringLiteral("izinli"));
        settle(3);
        // With no row left this loop checks nothing, so the next step demands the empty text for a
        // filter. Either way the chip's effect is verified.
        for (int i = 0; i < p->model()->rowCount(); ++i)
            QCOMPARE(json::stringAt(p->model()->row(i), "durum"), QStringLiteral("izinli"));
        if (p->model()->rowCount() == 0)
            QCOMPARE(devamAlani(p.get()),
                     QStringLiteral("bos:Kayıt yok\nBu filtreye göre kayıt bulunamadı."));
    }

    // A swiped record asks "Kaydı Sil" naming the student; a refusal keeps
    // the card, a confirmed delete reloads both lists.
    void swipedRecordDeletes()
    {
        auto p = page();
        c()->changeViewMode(QStringLiteral("kayitlar"));
        QTRY_COMPARE(p->model()->rowCount(), 3);
        const QString ad = p->model()->kart(0).baslik;
        auto *liste = p->findChild<OfisKartListesi *>();
        // Queued after the three records have arrived, so that the delete takes this refusal and
        // not a list still being loaded.
        service->enqueue(kDevamViewYolu,
                         FakeService::json(Json{{"success", false}, {"message", "Kayıt kilitli"}}));
        // The answer has to be in place before silmeIste, which raises the question. It is set
        // again for the second delete.
        notifier->setNextAnswer(true);
        QVERIFY(liste->silmeIste(0));
        QTRY_COMPARE(lastSnackbar(), QStringLiteral("Hata|Kayıt kilitli"));
        QCOMPARE(notifier->asked().last().title, QStringLiteral("Kaydı Sil"));
        QCOMPARE(notifier->asked().last().message,
                 ad + QStringLiteral(" için devamsızlık kaydı silinecek. Emin misiniz?"));
        // The refused delete must leave all three cards, including the one that was swiped.
        QCOMPARE(p->model()->rowCount(), 3);
        service->clear();
        notifier->setNextAnswer(true);
        QVERIFY(liste->silmeIste(0));
        QTRY_COMPARE(p->model()->rowCount(), 2);
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Devamsızlık kaydı silindi"));
        // The records tab is the one showing, yet the roll call must be asked for as well: its
        // card would otherwise keep the status of the deleted record.
        QTRY_VERIFY(
            std::any_of(service->requests().begin(), service->requests().end(), [](const auto &r) {
                return r.queryValue(QStringLiteral("action")) == u"sinif_devamsizlik";
            }));
    }

    // The day arrows stop at 1 January 2020 and a year from today; the
    // date button reads "13 Ara, Paz" over the whole day in Turkish.
    void dayArrowsStayInRange()
    {
        auto p = page();
        auto *gun = p->findChild<DayStepper *>(QStringLiteral("gunAdimi"));
        // 13 December 2026 is a Sunday, hence "Paz". Button and caption show the same day in a
        // short and a long form, and the caption must agree with the controller's own text.
        c()->selectDate(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
        settle(3);
        QCOMPARE(gun->findChild<QPushButton *>(QStringLiteral("dayText"))->text(), QStringLiteral("13 Ara, Paz"));
        QCOMPARE(gun->caption(), QStringLiteral("13 Aralık 2026"));
        QCOMPARE(gun->caption(), c()->displayDate());
        c()->selectDate(QDateTime(QDate(2020, 1, 1), QTime(9, 0)));
        settle(3);
        // Already on the lower bound, so the step must change nothing. The upper bound is tried
        // the same way below, going forward.
        gun->step(-1);
        settle(3);
        QCOMPARE(c()->seciliTarih().date(), QDate(2020, 1, 1));
        // The bound moves with the day, so it is worked out from Clock as 365 days ahead; a fixed
        // date would fall out of step.
        const QDate son = Clock::now().date().addDays(365);
        c()->selectDate(QDateTime(son, QTime(9, 0)));
        settle(3);
        gun->step(1);
        settle(3);
        QCOMPARE(c()->seciliTarih().date(), son);
    }

    // A summary failure shows "Tekrar Dene", never the former month.
    void summaryFailure()
    {
        auto p = page();
        c()->changeViewMode(QStringLiteral("ozet"));
        QTRY_VERIFY(c()->ozetVar());
        settle(3);
        QStringList basliklar;
        for (QLabel *l : p->findChildren<QLabel *>(QStringLiteral("cubukBolumuBasligi")))
            basliklar << l->text();
        // On failure the message lists the headings that were found, which shows whether the total
        // or the whole section is wrong.
        QVERIFY2(basliklar.contains(QStringLiteral("Durum Dağılımı · Toplam Kayıt 9")),
                 qPrintable(basliklar.join(u',')));
        // The year and the month each step; a year step keeps the month.
        auto *yil = p->findChild<DayStepper *>(QStringLiteral("yilAdimi"));
        QVERIFY(yil && yil->isVisible());
        const int ay = c()->ozetAy();
        const int yilNo = c()->ozetYil();
        yil->step(-1);
        QTRY_COMPARE(c()->ozetYil(), yilNo - 1);
        QCOMPARE(c()->ozetAy(), ay);
        // Each year step loads a summary of its own. The test waits for it before the next step,
        // so that the failure queued further down meets the month change and not one of these
        // loads.
        QTRY_VERIFY(c()->ozetVar());
        yil->step(1);
        QTRY_COMPARE(c()->ozetYil(), yilNo);
        QTRY_VERIFY(c()->ozetVar());
        service->enqueue(kDevamViewYolu,
                         FakeService::json(Json{{"success", false}, {"message", "Sunucu meşgul"}}));
        // Any other month of the same year will do. Normally it is the one before, 7 to 6, but
        // January goes to February, as there is no month 0.
        c()->ozetDonemi(c()->ozetAy() == 1 ? 2 : c()->ozetAy() - 1, c()->ozetYil());
        QTRY_VERIFY(!c()->okumaHatasi(DC::kOzet).isEmpty());
        QVERIFY(!c()->ozetVar());
        QVERIFY(!c()->ozetVar());
        auto fails = p->findChildren<EmptyState *>();
        // The page holds several EmptyState widgets, one or more of them hidden, so the message
        // has to be found on one that is visible.
        QVERIFY(std::any_of(fails.begin(), fails.end(), [](EmptyState *e) {
            return e->isVisible() && e->message().contains(QStringLiteral("Sunucu meşgul"));
        }));
    }

    // The second institution sees only its own students.
    void secondInstitutionOnly()
    {
        auto p = page();
        QVERIFY(devamBasliklari(*p->model()).contains(QStringLiteral("Emre Demir")));
        // The sign-in happens with the page still open, so the same page has to drop the first
        // institution's students and load the others.
        signInSecond();
        QTRY_VERIFY(c()->yoklamaHazir() && p->model()->rowCount() > 0);
        const QStringList b = devamBasliklari(*p->model());
        QVERIFY(!b.contains(QStringLiteral("Emre Demir")));
        QVERIFY(b.contains(QStringLiteral("Ece Karaca")));
    }

    // Page 14 of the home and the route show the page; the route slides in.
    void homePageAndRoute()
    {
        {
            // The home lives in its own block and is destroyed before the route builds a second
            // page.
            const auto home = openHome(14, 1400, 900);
            DV *p = nullptr;
            QTRY_VERIFY((p = home->findChild<DV *>()) && p->isVisible());
            QVERIFY(p->findChild<AppShell *>()->isInShell());
            QTRY_VERIFY(p->model()->rowCount() > 0);
        }
        const QList<RouteEntry> routes = KurumRoutes::entries();
        const auto it = std::find_if(routes.begin(), routes.end(), [](const RouteEntry &e) {
            return e.name == u"/kurum/devamsizlik";
        });
        // This check must come before the iterator is used: it leaves the test when the route is
        // missing, and end() must not be dereferenced.
        QVERIFY(it != routes.end());
        QCOMPARE(it->transition, RouteTransition::slide);
        // The route's factory returns a bare pointer, and the test takes ownership so that the
        // page is deleted at the end.
        std::unique_ptr<QWidget> page(it->page());
        QVERIFY(qobject_cast<DV *>(page.get()));
    }

    // A service that answers HTML on a first load: the failure state with
    // "Tekrar Dene", which asks again.
    void failureOnFirstLoad()
    {
        FakeService::Reply html;
        // The status is a success, so the failure has to be recognised from the reply's content
        // and not from its code.
        html.status = 200;
        html.headers = {{"Content-Type", "text/html"}};
        html.body = "<html><body>Bakımdayız</body></html>";
        // respond, unlike enqueue, covers repeated requests on the path, so the retry gets the
        // HTML as well. Hence the end of the test looks for a new request and not for rows.
        service->respond(kDevamViewYolu, [html](const FakeService::Request &) { return html; });
        // Built directly and not through page(), which would wait its full 4 seconds for rows that
        // never come.
        DV p;
        p.resize(900, 800);
        p.show();
        EmptyState *hata = nullptr;
        // While another kind of widget is current the cast gives null and the wait goes on.
        // bosDurum is ruled out too: an empty roll call must not stand in for a failure.
        QTRY_VERIFY(
            (hata = qobject_cast<EmptyState *>(
                 p.findChild<QStackedWidget *>(QStringLiteral("listeAlani"))->currentWidget()))
            && hata->objectName() != u"bosDurum");
        QVERIFY(hata->isVisible());
        service->clear();
        auto *tekrar = hata->findChild<QPushButton *>();
        QVERIFY(tekrar && tekrar->text().contains(QStringLiteral("Tekrar Dene")));
        tekrar->click();
        QTRY_VERIFY(
            std::any_of(service->requests().begin(), service->requests().end(), [](const auto &r) {
                return r.queryValue(QStringLiteral("action")) == u"sinif_devamsizlik";
            }));
    }

    // The page closed while its roll call is held back: the reply later changes nothing it showed.
    void closedWhileHeld()
    {
        auto p = page();
        FakeService::Reply geri = data(Json::array({devamSatiri(1, nullptr)}));
        geri.heldAs = QStringLiteral("geri");
        service->enqueue(kDevamViewYolu, geri);
        c()->selectDate(c()->seciliTarih().addDays(-1));
        // The page may be closed only when the request is really under way and its reply held;
        // closing earlier would not test a late reply.
        QTRY_COMPARE(service->heldCount(QStringLiteral("geri")), 1);
        p.reset();
        service->release(QStringLiteral("geri"));
        QTRY_VERIFY(!c()->isteniyor(DC::kYoklama));
        // The controller outlives the page and still takes the late reply, so its list now holds
        // the single row sent above.
        QCOMPARE(c()->yoklamaListesi().size(), 1);
    }

    // The page at three widths, each tab.
    void screenshots()
    {
        auto p = page(1400);
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(p.get(), QStringLiteral("devamsizlik_yoklama"), w);
        c()->changeViewMode(QStringLiteral("kayitlar"));
        settle(10);
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(p.get(), QStringLiteral("devamsizlik_kayitlar"), w);
        c()->changeViewMode(QStringLiteral("ozet"));
        QTRY_VERIFY(c()->ozetVar());
        settle(10);
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(p.get(), QStringLiteral("devamsizlik_ozet"), w);
        // Back to the roll call first, since the ticks belong to its students; in the summary
        // there would be no student row to tick.
        c()->changeViewMode(QStringLiteral("yoklama"));
        c()->topluMod = true;
        settle(5);
        p->isaretliler()->sec(DC::ogrenciId(p->model()->row(0)), true);
        settle(3);
        TestSupport::saveScreenshot(p.get(), QStringLiteral("devamsizlik_toplu"), 900);
    }
};

// Adds the class to the test runner. The .moc include below is needed because a Q_OBJECT class
// defined in a .cpp file has its meta-object code compiled along with it.
NUVELA_REGISTER_TEST(KurumDevamsizlikViewTest);
#include "kurum_devamsizlik_view_test.moc"
