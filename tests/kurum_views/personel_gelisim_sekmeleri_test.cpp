// The training and documents tab and the onboarding tab over the scenario:
// the mandatory mark, the certificates about to expire and expired, the
// confirmations before completing and ticking a task, each institution's
// own rows, and the tabs at three widths.
#include "kurum_sayfa_fixture.h"
#include "personel_sekme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_form_dialog.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/personel_modulu/tabs/egitim_belgeler_tab.h"
#include "modules/kurum/views/personel_modulu/tabs/onboarding_tab.h"

namespace {
// Both tabs' requests go to this one address, so the tests tell them apart by the action name, the
// second argument of requestsTo.
const QString kGelisimModul = QStringLiteral("kurum/kurum_personel/kurum_personel_modulu.php");
} // namespace

// QObject has to stay the first base, because moc requires it; the fixture is inherited privately,
// which a class does by default. Q_OBJECT inside a .cpp is also why the .moc file is included at
// the end.
class PersonelGelisimSekmeleriTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT

    static EgitimBelgelerTab *egitimAc(QWidget &home) { return personelSekmesi<EgitimBelgelerTab>(home, 10); }
    static OnboardingTab *onboardingAc(QWidget &home) { return personelSekmesi<OnboardingTab>(home, 11); }
    // Inner tab `i` of the training tab, its rows in.
    static bool icSekme(EgitimBelgelerTab &tab, int i)
    {
        // Setting the field is what switches the inner tab. The wait then needs at least one row,
        // so an inner tab without rows gives false once qWaitFor's default time runs out.
        tab.controller()->seciliSekme = i;
        return QTest::qWaitFor([&] { return tab.model()->rowCount() > 0; });
    }
    // First row whose text under the key matches exactly, or -1 when none does. The number holds
    // only for the rows now in the model; look it up again after a switch or reload.
    static int satiri(const OfisSayfaView &tab, std::string_view anahtar, const QString &deger)
    {
        for (int i = 0; i < tab.model()->rowCount(); ++i) {
            if (json::stringAt(tab.model()->row(i), anahtar) == deger)
                return i;
        }
        return -1;
    }

private Q_SLOTS:
    // Qt Test runs this before each test and each data row, and cleanup after each, also when a
    // check failed, so no row builds on what an earlier one sent.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // "1" reads as mandatory like 1; an expired certificate is red beside the amber one.
    void marks()
    {
        auto home = openHome(28, 1400);
        EgitimBelgelerTab *tab = egitimAc(*home);
        QVERIFY(tab);
        // The trainings are read before icSekme switches, because the same model() serves the
        // certificates afterwards.
        const int kvkk = satiri(*tab, "ad", QStringLiteral("KVKK Farkındalık"));
        QVERIFY(kvkk >= 0);
        QCOMPARE(EgitimBelgelerTab::egitimKarti(tab->model()->row(kvkk)).isaret, QStringLiteral("ZORUNLU"));
        const int genel = satiri(*tab, "ad", QStringLiteral("İletişim Becerileri"));
        QVERIFY(EgitimBelgelerTab::egitimKarti(tab->model()->row(genel)).isaret.isEmpty());
        QVERIFY(icSekme(*tab, 2));
        const Ofis::Kart dolan = EgitimBelgelerTab::sertifikaKarti(tab->model()->row(satiri(*tab, "ad_soyad", QStringLiteral("Hasan Demir"))));
        QCOMPARE(dolan.isaret, QStringLiteral("Süresi doldu"));
        // QColor built from a number drops the top byte and is opaque: 0xFFC56C5B compares as red
        // 197, green 108, blue 91.
        QCOMPARE(dolan.kenar, QColor(0xFFC56C5B));
        const Ofis::Kart yaklasan = EgitimBelgelerTab::sertifikaKarti(tab->model()->row(satiri(*tab, "ad_soyad", QStringLiteral("Mustafa Yılmaz"))));
        QCOMPARE(yaklasan.isaret, QStringLiteral("Süresi yaklaşıyor"));
        QCOMPARE(yaklasan.kenar, QColor(0xFFE3A857));
        const Ofis::Kart gecerli = EgitimBelgelerTab::sertifikaKarti(tab->model()->row(satiri(*tab, "ad_soyad", QStringLiteral("İlker Işık"))));
        QVERIFY(gecerli.isaret.isEmpty());
    }

    // Completing an assignment asks first naming it; "Vazgeç" sends nothing.
    void completeAsksFirst_data()
    {
        QTest::addColumn<bool>("evet");
        QTest::newRow("evet") << true;
        QTest::newRow("vazgeç") << false;
    }
    void completeAsksFirst()
    {
        QFETCH(bool, evet);
        auto home = openHome(28, 1400);
        EgitimBelgelerTab *tab = egitimAc(*home);
        // The order matters: icSekme dereferences the tab, and && skips it when the tab is null.
        QVERIFY(tab && icSekme(*tab, 1));
        notifier->clear();
        // Both calls come before the action: clearing makes asked() count this question alone, and
        // the answer has to be waiting when the question is put.
        notifier->setNextAnswer(evet);
        tab->satirEylemiIste(satiri(*tab, "ad_soyad", QStringLiteral("Ayşe Çelik")), QStringLiteral("atama_tamamla"));
        // Settling first gives a wrongly sent request time to show up, without which the count of
        // 0 for "vazgeç" would prove little.
        settle();
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, QStringLiteral("Eğitimi Tamamla"));
        QVERIFY(notifier->asked().first().message.startsWith(QStringLiteral("\"Ayşe Çelik\"")));
        QCOMPARE(requestsTo(kGelisimModul, QStringLiteral("atama_tamamla")).size(), evet ? 1 : 0);
    }

    // A task is ticked after a question; the progress follows the reload.
    void taskAfterConfirmation()
    {
        auto home = openHome(28, 1400);
        OnboardingTab *tab = onboardingAc(*home);
        QVERIFY(tab);
        const int gul = satiri(*tab, "ad_soyad", QStringLiteral("Gül Tan"));
        QCOMPARE(OnboardingTab::kart(tab->model()->row(gul)).sagMetin, QStringLiteral("50%"));
        notifier->clear();
        notifier->setNextAnswer(true);
        // The task's index travels in the action name: "gorev_2" has to arrive as gorev_index 2 in
        // the request.
        tab->satirEylemiIste(gul, QStringLiteral("gorev_2"));
        settle();
        QCOMPARE(notifier->asked().size(), 1);
        QVERIFY(notifier->asked().first().message.startsWith(QStringLiteral("\"İSG eğitimi\"")));
        const auto sent = requestsTo(kGelisimModul, QStringLiteral("onboarding_gorev"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::intAt(sent.first().json, "gorev_index"), 2);
        // The row is searched again on every try, since the reload may replace the rows. One
        // ticked task takes the card from 50% to 75%.
        QTRY_COMPARE(OnboardingTab::kart(tab->model()->row(satiri(*tab, "ad_soyad", QStringLiteral("Gül Tan")))).sagMetin,
                     QStringLiteral("75%"));
    }

    void theSecondInstitutionSeesOnlyItsRows()
    {
        // init has already signed in the first institution, so the switch has to happen before the
        // home page opens and loads its rows.
        signInSecond();
        auto home = openHome(28, 1400);
        EgitimBelgelerTab *tab = egitimAc(*home);
        QVERIFY(tab);
        QStringList adlar;
        for (int i = 0; i < tab->model()->rowCount(); ++i)
            adlar << json::stringAt(tab->model()->row(i), "ad");
        // The whole list is compared, so a foreign row, a missing one or another order fails.
        QCOMPARE(adlar, (QStringList{QStringLiteral("Laboratuvar Güvenliği"), QStringLiteral("Yangın Tatbikatı")}));
        OnboardingTab *ob = onboardingAc(*home);
        QVERIFY(ob);
        QCOMPARE(ob->model()->rowCount(), 1);
        QCOMPARE(json::stringAt(ob->model()->row(0), "ad_soyad"), QStringLiteral("Nihan Er"));
    }

    void rendersAtThreeWidths_data() { widths(); }
    void rendersAtThreeWidths()
    {
        QFETCH(int, width);
        auto home = openHome(28, width);
        EgitimBelgelerTab *tab = egitimAc(*home);
        QVERIFY(tab);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_egitim"), width, 900);
        QVERIFY(icSekme(*tab, 2));
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_sertifika"), width, 900);
        // Set directly instead of through icSekme, so this step does not depend on the inner tab
        // having rows.
        tab->controller()->seciliSekme = 3;
        settle();
        tab->formAc(QStringLiteral("sozlesme"));
        // Searched from the window, since the dialog need not be a child of the tab.
        auto *d = tab->window()->findChild<OfisFormDialog *>();
        QVERIFY(d && QTest::qWaitFor([d] { return d->isVisible(); }));
        settle();
        QVERIFY2(d->width() <= width, qPrintable(QString::number(d->width())));
        // The width is part of the name, so each run keeps its own picture: 1400 would give
        // personel_sozlesme_formu_1400.
        TestSupport::saveScreenshot(d, QStringLiteral("personel_sozlesme_formu_%1").arg(width));
        // Closed before the next tab opens, so the form does not cover the onboarding picture.
        d->reject();
        OnboardingTab *ob = onboardingAc(*home);
        QVERIFY(ob);
        settle();
        TestSupport::saveScreenshot(home.get(), QStringLiteral("personel_onboarding"), width, 900);
    }
};

NUVELA_REGISTER_TEST(PersonelGelisimSekmeleriTest);
#include "personel_gelisim_sekmeleri_test.moc"
