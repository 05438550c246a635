// The personnel module's working-time, pay and insurance tabs over the
// scenario: tiles and a card per active staff member, clocking in and out,
// the pay period's payslips only, the paid rule, the insurance save, and the
// second institution seeing none of the first's rows.
#include "kurum_sayfa_fixture.h"
#include "personel_sekme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_personel_cikarma_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/controllers/kurum_personel_performans_controller.h"
#include "modules/kurum/controllers/kurum_personel_sigorta_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/models/ofis/ofis_oge_durumu.h"
#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_form_paneli.h"
#include "modules/kurum/views/ofis/ofis_ogeler_alani.h"
#include "modules/kurum/views/personel_modulu/tabs/isten_cikarma_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/maas_giderleri_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/mesai_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/performans_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/sigorta_tab.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_detay_sheet.h"
#include "modules/kurum/controllers/personel_module_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

// Exercises the personnel module's working-time, pay, insurance, dismissal and evaluation tabs
// against a fake service. A test opens the home page, waits for a tab's figures, then acts through
// the tab, its form or its controller. It checks the requests sent and the cards rebuilt from the
// changed data. The tabs and the controllers found with bul() share their data, so a controller
// call must show in the tab, usually after a wait. Where requests are counted, the service is
// cleared first. Qt Test calls init() and cleanup() around every test function and data row.
class PersonelMesaiMaasViewTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    // The tab once the staff are in and worked into its rows.
    template<class Tab>
    static Tab *sekme(QWidget &home, int i)
    {
        // The tab counts as ready when one of two figures is above 0. The working-time and
        // insurance summaries carry "aktif", the pay summary carries "bordroSayisi"; testing both
        // lets one helper serve all three. A tab whose summary has neither figure would never
        // pass, so the other tabs are opened by hand.
        return personelSekmesi<Tab>(home, i, [](const Tab &tab) {
            return json::intAt(tab.controller()->harita(QStringLiteral("ozet"))(), "aktif") > 0
                   || json::intAt(tab.controller()->harita(QStringLiteral("ozet"))(),
                                  "bordroSayisi")
                          > 0;
        });
    }
    // Finds a row by id and returns -1 when there is none. The working-time list mixes staff rows
    // and shift rows, whose ids may be equal, so there the type has to be given as well. Without a
    // type the first row with the id is taken.
    static int satiri(const OfisSayfaView &tab, qint64 id, const char *tur = nullptr)
    {
        for (int i = 0; i < tab.model()->rowCount(); ++i) {
            const Json &r = tab.model()->row(i);
            if (Ofis::satirId(r) == id && (!tur || json::stringAt(r, "tur") == QLatin1String(tur)))
                return i;
        }
        return -1;
    }
    // Returns the action codes of a card's buttons in the order shown, so a comparison catches a
    // missing, an extra and a moved button.
    static QStringList eylemleri(const Ofis::Kart &k)
    {
        QStringList out;
        for (const Ofis::KartEylemi &e : k.altDugmeler)
            out << e.eylem;
        return out;
    }
    // The form dialog the tab opened, once it shows.
    static OfisFormDialog *acikDialog(const QWidget &tab)
    {
        // Skips dialogs that are closed but not yet deleted. It looks once and does not wait, so
        // the callers poll it.
        for (OfisFormDialog *f : tab.window()->findChildren<OfisFormDialog *>())
            if (f->isVisible())
                return f;
        return nullptr;
    }
    // Narrows the figure to int, because QCOMPARE needs both sides to have the same type and the
    // expected values are int literals.
    static int ozet(const OfisSayfaView &tab, const char *yol)
    {
        return int(json::intAt(tab.controller()->harita(QStringLiteral("ozet"))(), yol));
    }
    // Collects requests by action whatever their path. Some carry the action in the JSON body,
    // others in the query string, as the severance read does, so both places are searched.
    QList<FakeService::Request> istekler(const QString &action) const
    {
        QList<FakeService::Request> out;
        for (const FakeService::Request &r : service->requests()) {
            if (json::stringAt(r.json, "action") == action
                || r.queryValue(QStringLiteral("action")) == action)
                out << r;
        }
        return out;
    }

    // The form a card's action opens, inside the window at `width`, kept as
    // a picture, then closed.
    static bool
    formuCek(OfisSayfaView &tab, int row, const QString &eylem, const QString &ad, int width)
    {
        tab.satirEylemiIste(row, eylem);
        QPointer<OfisFormDialog> d;
        // Polls for a visible dialog and keeps it in a QPointer, so that the wait for closing
        // further down can notice its deletion.
        const bool acildi = QTest::qWaitFor([&] {
            for (OfisFormDialog *f : tab.window()->findChildren<OfisFormDialog *>())
                if (f->isVisible())
                    d = f;
            return !d.isNull();
        });
        if (!acildi)
            return false;
        const bool sigar = d->width() <= width;
        TestSupport::saveScreenshot(d, QStringLiteral("%1_%2").arg(ad).arg(width));
        d->reject();
        // The wait comes first in the condition, so the dialog is closed even when it was too
        // wide. Otherwise it could still be visible when the next form is looked for.
        return QTest::qWaitFor([&] { return !d || !d->isVisible(); }) && sigar;
    }

private Q_SLOTS:
    // The shift, salary and insurance forms fit a window 500 wide.
    void formsFitTheWindow()
    {
        auto home = openHome(28, 500);
        auto *mesai = sekme<MesaiTab>(*home, 5);
        QVERIFY(mesai);
        QVERIFY(formuCek(*mesai,
                         satiri(*mesai, 1, "personel"),
                         QStringLiteral("vardiya"),
                         QStringLiteral("personel_vardiya_formu"),
                         500));
        auto *maas = sekme<MaasGiderleriTab>(*home, 6);
        QVERIFY(maas);
        // The pay tab counts as ready once its payslips are counted, which does not promise that
        // the staff rows are in. Without this wait the row lookup could give -1.
        QTRY_VERIFY(satiri(*maas, 1) >= 0);
        QVERIFY(formuCek(*maas,
                         satiri(*maas, 1),
                         QStringLiteral("ayar"),
                         QStringLiteral("personel_maas_formu"),
                         500));
        auto *sigorta = sekme<SigortaTab>(*home, 7);
        QVERIFY(sigorta);
        QVERIFY(formuCek(*sigorta,
                         satiri(*sigorta, 1),
                         QStringLiteral("kaydet"),
                         QStringLiteral("personel_sigorta_formu"),
                         500));
    }

    // The dismiss and 360° forms open inside a window 500 wide.
    void terminationAndEvaluationFormsFit()
    {
        auto home = openHome(28, 500);
        OfisModulView *m = nullptr;
        QTRY_VERIFY((m = gorunenModul(*home)) != nullptr);
        // Pairs a tab's index with the name of the form it opens. Inside the loop, "sekme" is this
        // index and hides the helper function of the same name.
        const std::pair<int, const char *> formlar[] = {{8, "cikar"}, {9, "degerlendir"}};
        for (const auto &[sekme, ad] : formlar) {
            m->sekmeDugmesi(sekme)->click();
            auto *tab = qobject_cast<OfisSayfaView *>(m->govde());
            QVERIFY(tab);
            // Both forms are about a staff member, so the staff list is awaited before one is
            // opened.
            QTRY_VERIFY(!KurumPersonelController::bul()->personeller().isEmpty());
            tab->formAc(QString::fromLatin1(ad));
            QPointer<OfisFormDialog> d;
            QVERIFY(QTest::qWaitFor([&] { return !(d = acikDialog(*tab)).isNull(); }));
            if (sekme == 9) {
                // The three sliders' preview follows each move: 5 / 4 / 3 give 4.30.
                auto *not_ = d->findChild<QLabel *>(QStringLiteral("hesapNotu_oz_degerlendirme"));
                QVERIFY(not_);
                // The preview starts at 3.00. The sliders move in half points, so position 10 is a
                // score of 5 and position 8 a score of 4; the self-evaluation is left at 3.
                QCOMPARE(not_->text(), QStringLiteral("Genel Puan: 3.00"));
                d->findChild<QSlider *>(QStringLiteral("alan_yonetici_puani"))->setValue(10);
                d->findChild<QSlider *>(QStringLiteral("alan_akran_puani"))->setValue(8);
                QCOMPARE(not_->text(), QStringLiteral("Genel Puan: 4.30"));
                QCOMPARE(d->findChild<QSlider *>(QStringLiteral("alan_y_Liderlik"))->maximum(), 4);
            }
            TestSupport::saveScreenshot(d, QStringLiteral("personel_form_%1_500").arg(QLatin1String(ad)));
            QVERIFY(d->width() <= 500);
            d->reject();
            // The loop opens a second form in the same window. Unless the first is hidden by then,
            // acikDialog() could return it again.
            QTRY_VERIFY(!d || !d->isVisible());
        }
    }

    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // Tiles over the active staff; the one on leave who is clocked in has
    // the banner, the amber edge and "MESAİDE"; "true" is not at work. Clock
    // in and out go out and the card follows; the leave day refuses only the
    // clock-in.
    void workingTime()
    {
        auto home = openHome(28, 1400);
        auto *tab = sekme<MesaiTab>(*home, 5);
        QVERIFY(tab);
        // The three at work and the eight outside make up the eleven active staff. The first
        // figure is polled because the attendance records can arrive after the staff do.
        QTRY_COMPARE(ozet(*tab, "mesaide"), 3);
        QCOMPARE(ozet(*tab, "aktif"), 11);
        QCOMPARE(ozet(*tab, "disarda"), 8);
        const Ofis::Kart ilker = tab->model()->kart(satiri(*tab, 3, "personel"));
        QCOMPARE(ilker.cip, QStringLiteral("MESAİDE"));
        QCOMPARE(ilker.kenar, QColor(0xFFE3A857));
        QCOMPARE(ilker.satirlar.first().parcalar.first().metin,
                 QStringLiteral("Bugün izinli — mesai başlatılamaz"));
        // A staff member on leave who is already clocked in is offered the way out. The leave
        // banner blocks a start, not an end.
        QCOMPARE(ilker.altDugmeler.first().etiket, QStringLiteral("Mesaiyi Bitir"));
        const Ofis::Kart ayse = tab->model()->kart(satiri(*tab, 4, "personel"));
        QCOMPARE(ayse.cip, QStringLiteral("DIŞARDA"));
        // The month's hours can arrive after the card is first built, so this chip is polled.
        // value() returns an empty chip while the list is still short, where an index would
        // assert.
        QTRY_COMPARE(tab->model()->kart(satiri(*tab, 1, "personel")).cipler.value(1).metin,
                     QStringLiteral("Bu ay 96.5 sa"));
        // Taken anew after the wait, because a Kart is a snapshot of its row and an earlier one
        // would lack the hours.
        const Ofis::Kart selin = tab->model()->kart(satiri(*tab, 1, "personel"));
        QCOMPARE(selin.cipler.value(0).metin, QStringLiteral("Bugün 1.6 sa"));
        QCOMPARE(selin.cipler.value(1).metin, QStringLiteral("Bu ay 96.5 sa"));
        QCOMPARE(selin.cipler.value(2).metin, QStringLiteral("2 vardiya"));
        // The shift without an end shows "—".
        QCOMPARE(tab->model()->kart(satiri(*tab, 6, "vardiya")).baslik,
                 QStringLiteral("Tatil 08:00-—"));
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_mesai"), w, 900);

        auto mesai = KurumPersonelMesaiController::bul();
        // The page description maps action codes to actions. The clock button's action is taken
        // from it and run on the row, which follows the tab's own path without a mouse click.
        const Ofis::Sayfa s = MesaiTab::sayfa(mesai);
        service->clear();
        QVERIFY(run(tab->controller()->eylem(s.satirEylemleri.value(QStringLiteral("saat")),
                                             tab->model()->row(satiri(*tab, 2, "personel")))));
        QCOMPARE(istekler(QStringLiteral("mesai_giris")).size(), 1);
        QTRY_COMPARE(tab->model()->kart(satiri(*tab, 2, "personel")).cip,
                     QStringLiteral("MESAİDE"));
        // Staff member 3 is on leave, so the start must fail before a request is made: the count
        // of clock-ins stays at the 1 sent for staff member 2. The clock-out for the same person
        // then goes through.
        QVERIFY(!run(mesai->mesaiBaslat(3)));
        QCOMPARE(istekler(QStringLiteral("mesai_giris")).size(), 1);
        QVERIFY(run(mesai->mesaiBitir(3)));
        QTRY_COMPARE(tab->model()->kart(satiri(*tab, 3, "personel")).cip,
                     QStringLiteral("DIŞARDA"));
    }

    // Only the chosen period's payslips; the paid one offers neither
    // calculation nor payment; no setting, no calculation; the minimum wage
    // is marked.
    void payPeriod()
    {
        auto home = openHome(28, 1400);
        auto *tab = sekme<MaasGiderleriTab>(*home, 6);
        QVERIFY(tab);
        QTRY_COMPARE(ozet(*tab, "bordroSayisi"), 4);
        QTRY_VERIFY(satiri(*tab, 1) >= 0);
        const Ofis::Kart selin = tab->model()->kart(satiri(*tab, 1));
        QCOMPARE(selin.cip, QStringLiteral("ÖDENDİ"));
        QCOMPARE(eylemleri(selin), QStringList{QStringLiteral("ayar")});
        // Staff member 9 has no pay setting, so the card offers the setting alone. Staff member 2
        // has one and an unpaid payslip, which brings in calculation and payment too.
        QCOMPARE(eylemleri(tab->model()->kart(satiri(*tab, 9))),
                 QStringList{QStringLiteral("ayar")});
        QCOMPARE(eylemleri(tab->model()->kart(satiri(*tab, 2))),
                 (QStringList{
                     QStringLiteral("ayar"), QStringLiteral("hesapla"), QStringLiteral("ode")}));
        const Ofis::Kart fatma = tab->model()->kart(satiri(*tab, 6));
        QCOMPARE(fatma.satirlar.value(1).parcalar.value(2).metin,
                 QStringLiteral("Asgari ücret altı!"));
        // Without a payslip in this period the status chip shows a dash.
        QCOMPARE(fatma.cip, QStringLiteral("—"));
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_maas_liste"), w, 900);
        // Changing the inner tab swaps the model's rows for payslip cards. The coloured band on
        // the first card is the sign that the swap is done, so the pictures do not catch the old
        // list.
        tab->controller()->seciliSekme = 1;
        QTRY_VERIFY(tab->model()->kart(0).bant.isValid());
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_maas_slip"), w, 900);
        tab->controller()->seciliSekme = 2;
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_maas_analiz"), w, 900);

        // Last month: its five payslips only.
        auto maas = KurumPersonelMaasController::bul();
        // Stepping back with addMonths() also carries the year: from January it gives December of
        // the year before. That is why the year and the month are both assigned below.
        const QDate once = Clock::now().date().addMonths(-1);
        maas->seciliYil = once.year();
        maas->seciliAy = once.month();
        QTRY_COMPARE(ozet(*tab, "bordroSayisi"), 5);
        for (const Json &b : maas->bordrolar())
            QCOMPARE(json::intAt(b, "ay"), once.month());
        // A paid payslip is not asked for, from the controller either.
        maas->seciliYil = Clock::now().date().year();
        maas->seciliAy = Clock::now().date().month();
        // Back in the current period the count must return to 4 before the next calls, since the
        // paid rule is judged on the payslips that are loaded.
        QTRY_COMPARE(ozet(*tab, "bordroSayisi"), 4);
        service->clear();
        QVERIFY(!run(maas->bordroOlustur(1)));
        QVERIFY(istekler(QStringLiteral("bordro_olustur")).isEmpty());
        QVERIFY(run(maas->bordroOlustur(2)));
        // The first 24 characters reach up to the blank after "Net:", so the computed amount
        // itself is left out of the comparison.
        QCOMPARE(notifier->last().message.left(24), QStringLiteral("Bordro hesaplandı (Net: "));
    }

    // The tiles count the records and who lacks one; a save for the one
    // without gives it a card with its lines and the missing count falls.
    void insurance()
    {
        auto home = openHome(28, 1400);
        auto *tab = sekme<SigortaTab>(*home, 7);
        QVERIFY(tab);
        // This figure counts insurance records, not insured active staff: 11 active with 1 lacking
        // a record leaves 10, yet it reads 11. It must not be computed from the other two.
        QTRY_COMPARE(ozet(*tab, "sigortali"), 11);
        QCOMPARE(ozet(*tab, "aktif"), 11);
        QCOMPARE(ozet(*tab, "eksik"), 1);
        QCOMPARE(tab->model()->kart(satiri(*tab, 11)).satirlar.first().parcalar.first().metin,
                 QStringLiteral("⚠️ Sigorta bilgisi eksik"));
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_sigorta"), w, 900);
        auto sigorta = KurumPersonelSigortaController::bul();
        const Ofis::Sayfa s = SigortaTab::sayfa(sigorta);
        Json govde = tab->model()->row(satiri(*tab, 11));
        // The new values are laid over the whole row, so the body keeps the staff member's other
        // fields. The number has blanks around it and the premium days are null, to see how the
        // save fills and cleans them.
        govde.update(Json{{"tc_no", " 12345678901 "},
                          {"sgk_no", "34"},
                          {"ise_giris_tarihi", "2024-05-06"},
                          {"sigorta_tipi", "stajyer"},
                          {"prim_gun", nullptr}});
        service->clear();
        // Calls the save of the "kaydet" action directly with a ready body, so the form's own
        // checks are not part of this test.
        QVERIFY(run(s.satirEylemleri.value(QStringLiteral("kaydet")).kaydet(govde)));
        const Json giden = istekler(QStringLiteral("sigorta_kaydet")).value(0).json;
        QCOMPARE(json::stringAt(giden, "tc_no"), QStringLiteral("12345678901"));
        // Null premium days go out as 30, and the card below shows the same 30.
        QCOMPARE(json::intAt(giden, "prim_gun"), 30);
        // The one missing record was that of staff member 11, so the count falls from 1 to 0
        // without a reload by the test.
        QTRY_COMPARE(ozet(*tab, "eksik"), 0);
        QCOMPARE(tab->model()->kart(satiri(*tab, 11)).satirlar.value(1).parcalar.first().metin,
                 QStringLiteral("Tip: Stajyer • Prim: 30 gün • İşe giriş: 2024-05-06"));
    }

    // The second institution signed in: its own rows only, at every moment.
    // The statistics' tiles and shares, the expired and due-soon sections,
    // the cards' bars and texts; the severance read for the record's staff
    // member; the typed anonymisation refused, then done; a dismissal
    // makes the staff member passive.
    void terminations()
    {
        auto home = openHome(28, 1400);
        OfisModulView *m = nullptr;
        QTRY_VERIFY((m = gorunenModul(*home)) != nullptr);
        m->sekmeDugmesi(8)->click();
        auto *tab = qobject_cast<IstenCikarmaTab *>(m->govde());
        QVERIFY(tab);
        KurumListeController &c = *tab->controller();
        QTRY_COMPARE(json::stringAt(c.harita(QStringLiteral("ozet"))(), "toplam"), QStringLiteral("3"));
        QCOMPARE(json::stringAt(c.harita(QStringLiteral("ozet"))(), "suresi_dolan"), QStringLiteral("1"));
        QCOMPARE(json::stringAt(c.harita(QStringLiteral("ozet"))(), "suresi_yaklasan"), QStringLiteral("1"));
        QCOMPARE(c.liste(QStringLiteral("dagilim"))().size(), 3);
        // Three records spread over three shares give one each: 1 / 3 is 33.3 percent, shown as
        // the whole number 33.
        QCOMPARE(json::intAt(c.liste(QStringLiteral("dagilim"))().first(), "yuzde"), 33);
        const QList<Json> dolan = c.liste(QStringLiteral("dolanlar"))();
        QCOMPARE(dolan.size(), 1);
        const Ofis::Kart derya = IstenCikarmaTab::kart(dolan.first());
        QCOMPARE(derya.cip, QStringLiteral("Süresi doldu"));
        // The bar is full once the period is over. The fallback of -1 makes a card without a bar
        // fail the comparison.
        QCOMPARE(derya.pay.value_or(-1), 1.0);
        QCOMPARE(derya.payRenk, QColor(0xFFC56C5B));
        QCOMPARE(eylemleri(derya), (QStringList{"aktifeAl", "tazminat", "kaliciSil"}));
        const QList<Json> tumu = c.liste(QStringLiteral("tumu"))();
        QCOMPARE(tumu.size(), 3);
        // In the full list the expired record still reads "Süresi doldu", without the delete.
        QCOMPARE(IstenCikarmaTab::kart(tumu.at(0)).cip, QStringLiteral("Süresi doldu"));
        // The same kart() call gives the expired record no delete here, although its row from the
        // expired list has one. Anyone merging the two lists has to keep that difference.
        QCOMPARE(eylemleri(IstenCikarmaTab::kart(tumu.at(0))), (QStringList{"aktifeAl", "tazminat"}));
        QCOMPARE(IstenCikarmaTab::kart(tumu.at(1)).cip, QStringLiteral("17 gün kaldı"));
        const Ofis::Kart geri = IstenCikarmaTab::kart(tumu.at(2));
        QCOMPARE(geri.cip, QStringLiteral("AKTİFE ALINDI"));
        // A reactivated record is closed, so it offers no further action.
        QVERIFY(geri.altDugmeler.isEmpty());
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_cikarma"), w, 900);

        // The severance of Derya Kurt (staff 12), read by the record's id.
        service->clear();
        // The read is asked for with record id 1, but the service needs the staff member. The
        // request must therefore carry 12, which the controller takes from the record.
        QVERIFY2(run(c.iste(QStringLiteral("tazminat"), Json(1))), qPrintable(c.okumaHatasi(QStringLiteral("tazminat"))));
        QCOMPARE(istekler(QStringLiteral("tazminat_hesapla")).first().queryValue(QStringLiteral("personel_id")),
                 QStringLiteral("12"));
        // The result stays in the controller under its name. The detail view is built from the
        // record and that result together.
        const Ofis::Detay d = IstenCikarmaTab::tazminat(dolan.first(), c.okunan(QStringLiteral("tazminat")));
        QCOMPARE(d.baslik, QStringLiteral("Kıdem Tazminatı — Derya Kurt"));
        QVERIFY(d.satirlar.value(0).metin.startsWith(QStringLiteral("Brüt Maaş: 45000")));
        QVERIFY(d.satirlar.value(3).metin.startsWith(QStringLiteral("TOPLAM TAZMİNAT: ")));

        auto cikarma = KurumPersonelCikarmaController::bul();
        // The confirmation text is compared exactly. Lower-case letters with a plain "i" are
        // refused, so a loose or locale-dependent comparison would break this rule.
        QVERIFY(!run(cikarma->kaliciSil(1, QStringLiteral("kalici sil"))));
        QCOMPARE(lastSnackbar(), QStringLiteral("Hata|Onay metni hatalı"));
        QVERIFY(run(cikarma->kaliciSil(1, QStringLiteral("KALICI SİL"))));
        QTRY_COMPARE(c.liste(QStringLiteral("dolanlar"))().size(), 0);
        // The record leaves the expired list but stays in the full one under a new chip, so the
        // dismissal remains on file.
        QTRY_COMPARE(IstenCikarmaTab::kart(c.liste(QStringLiteral("tumu"))().at(0)).cip,
                     QStringLiteral("KALICI SİLİNDİ"));

        auto personel = KurumPersonelController::bul();
        // An empty reason is accepted. The full list grows from 3 to 4 records.
        QVERIFY(run(cikarma->cikar(Json{{"personel_id", 11}, {"cikis_tipi", "diger"}, {"cikis_nedeni", ""},
                                         {"cikaran_kisi", "Yönetim"}})));
        QTRY_COMPARE(c.liste(QStringLiteral("tumu"))().size(), 4);
        const auto kisi = personel->personelBul(11);
        // The staff member must still be found after the dismissal, and no longer be active. The
        // null check has to come first, as the value is dereferenced next.
        QVERIFY(kisi && !Bayrak::etkin(*kisi));
    }

    // The overall and per-person means with their bands; each evaluation's
    // scores, KPI shares and competencies from text or object alike; a
    // text that is no JSON leaves its section out; a saved evaluation shows
    // the service's score.
    void performance()
    {
        auto home = openHome(28, 1400);
        OfisModulView *m = nullptr;
        QTRY_VERIFY((m = gorunenModul(*home)) != nullptr);
        m->sekmeDugmesi(9)->click();
        auto *tab = qobject_cast<PerformansTab *>(m->govde());
        QVERIFY(tab);
        KurumListeController &c = *tab->controller();
        QTRY_COMPARE(c.liste(QStringLiteral("degerlendirmeler"))().size(), 4);
        // The per-person list needs the staff names, which can arrive after the evaluations, so it
        // is awaited separately.
        QTRY_COMPARE(json::stringAt(c.liste(QStringLiteral("kisiler"))().first(), "ad_soyad"),
                     QStringLiteral("Selin Aydın"));
        const Json ozet = c.liste(QStringLiteral("ozet"))().first();
        // 13.85 over 4 evaluations is 3.4625, which falls in the middle band.
        QCOMPARE(json::doubleAt(ozet, "ortalama"), (4.25 + 3.35 + 3.9 + 2.35) / 4);
        QCOMPARE(json::stringAt(ozet, "bant"), QStringLiteral("🟡 Orta"));
        // The list starts with the person whose two evaluations, 4.25 and 3.9, give 4.075. The
        // detail sheet below shows the same mean rounded to 4.08.
        QCOMPARE(json::doubleAt(c.liste(QStringLiteral("kisiler"))().first(), "ortalama"), (4.25 + 3.9) / 2);
        const QList<Json> liste = c.liste(QStringLiteral("degerlendirmeler"))();
        const Ofis::Kart selin = PerformansTab::kart(liste.at(0));
        QCOMPARE(selin.deger, QStringLiteral("4.25"));
        QCOMPARE(selin.degerAlt, QStringLiteral("✅ İyi"));
        QCOMPARE(selin.cipler.value(0).metin, QStringLiteral("Yönetici: 4.5"));
        QCOMPARE(selin.satirlar.value(2).parcalar.value(1).metin, QStringLiteral("115%"));
        QCOMPARE(selin.satirlar.value(3).parcalar.value(1).metin, QStringLiteral("67%"));
        QCOMPARE(selin.acilan.size(), 11);
        QCOMPARE(PerformansTab::kart(liste.at(1)).acilan.size(), 4); // an object as stored
        // Unreadable competency text must give an empty section, not an error that loses the card.
        QVERIFY(PerformansTab::kart(liste.at(2)).acilan.isEmpty());   // "eski kayıt" is no JSON
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_performans"), w, 900);
        // The detail sheet shows the staff member's mean, green from 3.0.
        const auto hub = PersonelModuleController::bul();
        const auto personel = KurumPersonelController::bul();
        const Ofis::Detay d = PersonelDetaySheet::detay(*personel, *hub, *personel->personelBul(1),
                                                        hub->tamDetay(*personel->personelBul(1), 1));
        // Searches all lines, as the position of the mean in the sheet is not part of the rule.
        // Text and colour have to match on the same line.
        QVERIFY(std::ranges::any_of(d.satirlar, [](const Ofis::Parca &p) {
            return p.metin == u"Perf. Ort.: 4.08" && p.renk == QColor(0xFF99C45B);
        }));

        auto performans = KurumPersonelPerformansController::bul();
        // The scores 5, 4 and 3 are those of the form's slider preview, so the preview and the
        // saved result can be compared: 4.30 there, 4.3 in the message. The competencies and KPIs
        // are passed as JSON text, here an empty object and an empty array.
        QVERIFY(run(performans->ekle(Json{{"personel_id", 3}, {"donem", "2026-Q1"}, {"donem_tipi", "ceyrek"},
                                          {"yonetici_puani", 5.0}, {"akran_puani", 4.0}, {"oz_degerlendirme", 3.0},
                                          {"notlar", ""}, {"yetkinlikler", "{}"}, {"kpi_hedefleri", "[]"}})));
        QCOMPARE(lastSnackbar(), QStringLiteral("Başarılı ✅|Değerlendirme eklendi (Genel: 4.3)"));
        QTRY_COMPARE(c.liste(QStringLiteral("degerlendirmeler"))().size(), 5);
    }

    // KPI rows come and go inside the 360° form, each keeping its own
    // texts; an unreadable target refuses the form with "Uyarı" and keeps
    // what was typed; the body carries the rows as JSON text in their order,
    // Turkish separators read, an empty value 0.
    void evaluationKpis()
    {
        for (int w : {500, 1400}) {
            auto home = openHome(28, w);
            OfisModulView *m = nullptr;
            QTRY_VERIFY((m = gorunenModul(*home)) != nullptr);
            m->sekmeDugmesi(9)->click();
            auto *tab = qobject_cast<OfisSayfaView *>(m->govde());
            QVERIFY(tab);
            QTRY_VERIFY(!KurumPersonelController::bul()->personeller().isEmpty());
            tab->formAc(QStringLiteral("degerlendir"));
            QPointer<OfisFormDialog> d;
            QVERIFY(QTest::qWaitFor([&] { return !(d = acikDialog(*tab)).isNull(); }));
            auto *form = d->findChild<OfisFormPaneli *>();
            QVERIFY(form && form->ogelerAlani());
            // A reference into the form's own state, not a copy, so it follows added and removed
            // rows. It must not be used once the dialog has closed.
            OgeDurumu &kpi = *form->ogeDurumu();
            auto *ekle = form->ogelerAlani()->findChild<QPushButton *>(QStringLiteral("ogeEkle"));
            QCOMPARE(ekle->text(), QStringLiteral("KPI Ekle"));
            for (int i = 0; i < 3; ++i)
                QTest::mouseClick(ekle, Qt::LeftButton);
            QCOMPARE(kpi.ogeler().size(), 3);
            // Turns a position into the row's id and finds the card by that id. A position is
            // valid just for the moment of the call: after a removal the same number means another
            // row.
            const auto yaz = [&](int sira, const char *ad, const QString &metin) {
                QWidget *k = form->ogelerAlani()->kart(kpi.ogeler()[sira].id);
                auto *e = k->findChild<QLineEdit *>(QString::fromLatin1(ad));
                e->setText(metin); // as typed: non-Latin letters are out of QTest's keys
            };
            yaz(0, "ogeMetni", QStringLiteral("Veli görüşmesi"));
            yaz(0, "ogeAlani_hedef", QStringLiteral("10"));
            yaz(0, "ogeAlani_gerceklesen", QStringLiteral("on iki"));
            yaz(1, "ogeMetni", QStringLiteral("Gider"));
            yaz(2, "ogeMetni", QStringLiteral("Ciro"));
            // The point groups thousands and the comma marks decimals: "25.000" is read as 25000
            // and "27500,5" as 27500.5.
            yaz(2, "ogeAlani_hedef", QStringLiteral("25.000"));
            yaz(2, "ogeAlani_gerceklesen", QStringLiteral("27500,5"));
            yaz(2, "ogeAlani_birim", QStringLiteral("₺"));
            form->setDeger(QStringLiteral("personel_id"), QStringLiteral("3"));
            service->clear();
            form->onayla();
            // The message counts rows from 1 and names the field and the text typed. The refusal
            // happens before anything is sent.
            QCOMPARE(lastSnackbar(), QStringLiteral("Uyarı|KPI 1: Gerçekleşen okunamadı: \"on iki\" bir sayı değil"));
            QVERIFY(istekler(QStringLiteral("performans_ekle")).isEmpty());
            // Just the bad value is corrected. The other fields are not typed again, so the body
            // checked below also shows that the refusal lost nothing.
            yaz(0, "ogeAlani_gerceklesen", QStringLiteral("12"));
            // The middle row goes; the last keeps its texts as the second.
            QTest::mouseClick(form->ogelerAlani()->kart(kpi.ogeler()[1].id)->findChild<QToolButton *>(QStringLiteral("ogeSil")),
                              Qt::LeftButton);
            // Lets the removal and the renumbering finish before the headings are read. The former
            // third row must now be headed "KPI 2".
            QApplication::processEvents();
            QCOMPARE(form->ogelerAlani()->kart(kpi.ogeler()[1].id)->findChild<QLabel *>(QStringLiteral("ogeBasligi"))->text(),
                     QStringLiteral("KPI 2"));
            QScrollBar *kay = form->kaydirma()->verticalScrollBar();
            // The view goes to the end once the rows' layout has settled.
            QWidget *son = form->ogelerAlani()->kart(kpi.ogeler().last().id);
            // The comma operator scrolls to the end on every retry before it checks. The scroll
            // range grows while the new rows are laid out, so scrolling once could stop short of
            // the last card.
            QTRY_VERIFY((kay->setValue(kay->maximum()), son->height() > 50
                         && form->kaydirma()->viewport()->rect().contains(
                             son->mapTo(form->kaydirma()->viewport(), son->rect().bottomLeft()))));
            TestSupport::saveScreenshot(d, QStringLiteral("personel_form_kpi_%1").arg(w));
            QVERIFY(d->width() <= w);
            form->onayla();
            // The service was cleared in this round and the refused attempt sent nothing, so
            // exactly one request is expected at either width.
            QTRY_COMPARE(istekler(QStringLiteral("performans_ekle")).size(), 1);
            const Json giden = istekler(QStringLiteral("performans_ekle")).first().json;
            // The list travels as a string inside the body, so key order and number format count:
            // 10 is written as 10.0. The first row's unit was never typed and goes out as the
            // preset "adet".
            QCOMPARE(json::stringAt(giden, "kpi_hedefleri"),
                     QStringLiteral(R"([{"ad":"Veli görüşmesi","hedef":10.0,"gerceklesen":12.0,"birim":"adet"},)"
                                    R"({"ad":"Ciro","hedef":25000.0,"gerceklesen":27500.5,"birim":"₺"}])"));
            QTRY_VERIFY(!d || !d->isVisible());
        }
    }

    // KPI shares and the proposed period.
    void kpiSharesAndPeriod_data()
    {
        QTest::addColumn<Json>("kpi");
        QTest::addColumn<double>("oran");
        // A target of 0 gives a share of 0, which avoids the division. 180 of 100 would be 1.8 and
        // is capped at 1.5. A missing target is not treated like 0: 0.5 stays 0.5, as with a
        // target of 1.
        QTest::newRow("target 0") << Json{{"hedef", 0.0}, {"gerceklesen", 5.0}} << 0.0;
        QTest::newRow("capped") << Json{{"hedef", 100.0}, {"gerceklesen", 180.0}} << 1.5;
        QTest::newRow("no target") << Json{{"gerceklesen", 0.5}} << 0.5;
    }
    void kpiSharesAndPeriod()
    {
        QFETCH(Json, kpi);
        QFETCH(double, oran);
        QCOMPARE(PerformansTab::kpiOrani(kpi), oran);
        // Months 1, 5 and 12 fall in quarters 1, 2 and 4. The last day of December must stay in
        // its own year.
        QCOMPARE(PerformansTab::donemOnerisi(QDate(2026, 1, 5)), QStringLiteral("2026-Q1"));
        QCOMPARE(PerformansTab::donemOnerisi(QDate(2026, 5, 5)), QStringLiteral("2026-Q2"));
        QCOMPARE(PerformansTab::donemOnerisi(QDate(2026, 12, 31)), QStringLiteral("2026-Q4"));
    }

    void secondInstitutionSeesOnlyItsOwn()
    {
        auto home = openHome(28, 1400);
        // The first institution's data is loaded on purpose before the account changes. Otherwise
        // there would be nothing that could linger.
        QVERIFY(sekme<MesaiTab>(*home, 5));
        signInSecond();
        auto mesai = KurumPersonelMesaiController::bul();
        auto maas = KurumPersonelMaasController::bul();
        // Staff member 22 belongs to the second institution, so seeing them at work shows that its
        // data has arrived. Checking for foreign rows before that could pass on empty lists.
        QTRY_VERIFY(mesai->mesaide(22));
        // Looks for known staff of the first institution in the attendance and pay settings, and
        // for any payslip that is not of institution 2.
        const auto birinciYok = [&] {
            for (qint64 id : {1, 2, 3, 8})
                if (mesai->mesaide(id) || maas->ayarGetir(id))
                    return false;
            for (const Json &b : maas->bordrolar())
                if (json::intAt(b, "kurum_id") != 2)
                    return false;
            return true;
        };
        QVERIFY(birinciYok());
        // Waits and checks once more, because a reply to a request made before the switch may come
        // in late and must not bring the first institution's rows back.
        QTest::qWait(300);
        QVERIFY(birinciYok());
        QTRY_VERIFY(maas->ayarGetir(21).has_value());
        // Dismissals and evaluations of the second institution only.
        auto cikarma = KurumPersonelCikarmaController::bul();
        auto performans = KurumPersonelPerformansController::bul();
        // The counts are awaited first, since the loop below would pass without checking anything
        // on two empty lists.
        QTRY_COMPARE(cikarma->cikarmalar().size(), 1);
        QTRY_COMPARE(performans->degerlendirmeler().size(), 1);
        for (const Json &r : cikarma->cikarmalar() + performans->degerlendirmeler())
            QCOMPARE(json::intAt(r, "kurum_id"), 2);
    }
};

// As the Q_OBJECT class lives in this .cpp file, the .moc include that follows must stay and bear
// the file's own name.
NUVELA_REGISTER_TEST(PersonelMesaiMaasViewTest);
#include "personel_mesai_maas_view_test.moc"
