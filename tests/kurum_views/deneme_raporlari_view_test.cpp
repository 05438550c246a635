/*
 * Checks which report each button of the trial exam results leads to, with a report service that
 * makes no report and just notes its calls. init() signs in and installs that service in
 * KurumDenemeSinavController; its four functions append a word to cagrilar, which the tests
 * compare as a whole. A test starts with shown(), which fills the shared controller with the
 * results that satir() and the views read. The exam dialog opens from a task that is started and
 * not awaited, so the tests wait for it through dialog(). cleanup() deletes a dialog left open
 * before it removes the service and the pages.
 */
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/views/deneme_sinavlari/deneme_rapor_eylemleri.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_deneme_sonuclari_view.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "widgets/busy_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

// "Analiz PDF" against the scenario's histories: the exam-choice dialog
// with the student's exams (the exam shown ticked and tagged "Mevcut"),
// "Tümü", "Hiçbiri", the multi-exam report and "Sadece Bu Sınav"; no history
// making the personal report at once; namesakes offering only the exam
// shown; a page closed before the history opening nothing; the header's
// actions over the results page.
class DenemeRaporlariViewTest : public QObject
{
    Q_OBJECT
    KurumSayfaFixture f;
    // The calls in the order they were made, such as "yazdir" or "coklu:3". Qt Test uses one
    // object for all tests, so init() has to empty it.
    QStringList cagrilar;

    // Brings the shared controller to exam 1 with its 24 results. The first load has to finish
    // before the results are asked for. A wait that runs out gives a warning and the controller is
    // returned all the same, because the QVERIFY macros return without a value and do not fit
    // here; the test then fails at its own checks.
    std::shared_ptr<KurumDenemeSinavController> shown()
    {
        auto c = KurumDenemeSinavController::bul();
        if (!QTest::qWaitFor([&] { return !c->yukleniyor() && !c->sinavlar().isEmpty(); }, 3000))
            qWarning("the first load is still running");
        // The task is started without being awaited. qWaitFor below runs the event loop in which
        // it finishes.
        Guarded::start(Guarded::discardResult(c->loadSonuclar(1)));
        if (!QTest::qWaitFor([&] { return c->sonuclar().size() == 24; }, 3000))
            qWarning("the results did not come");
        return c;
    }

    static OfisListeDialog *dialog()
    {
        // The dialog is a window of its own, so it is searched among the application's windows.
        // Hidden ones are skipped, since a closed dialog can stay in that list until it is
        // deleted. Null means no dialog is open.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<OfisListeDialog *>(w); d && d->isVisible())
                return d;
        }
        return nullptr;
    }

    static Json satir(const std::shared_ptr<KurumDenemeSinavController> &c, const QString &ad)
    {
        for (const Json &r : c->sonuclar()) {
            if (json::stringAt(r, "ad_soyad") == ad)
                return r;
        }
        // A name that is not among the results gives a row with the name alone, without an id or
        // marks.
        return Json{{"ad_soyad", ad.toStdString()}};
    }

private Q_SLOTS:
    void init()
    {
        f.setUpSignedIn();
        cagrilar.clear();
        KurumDenemeSinavController::RaporServisi s;
        // None of these functions awaits anything, and a QCoro task starts running when it is
        // called, so the word is in cagrilar by the time the call returns.
        s.paylas = [this](Json, Json r, Json) -> QCoro::Task<QString> {
            cagrilar.append(QStringLiteral("paylas:") + json::stringAt(r, "sinav_adi"));
            co_return QString();
        };
        s.yazdir = [this](Json, Json, Json) -> QCoro::Task<bool> {
            cagrilar.append(QStringLiteral("yazdir"));
            co_return true;
        };
        s.ilk3 = [this](Json, Json) -> QCoro::Task<QString> {
            cagrilar.append(QStringLiteral("ilk3"));
            co_return QString();
        };
        // Notes the number of exams passed on, which is how the tests see whether the ticks
        // reached the report.
        s.coklu = [this](QString, Json rows, QString, QString) -> QCoro::Task<QString> {
            cagrilar.append(QStringLiteral("coklu:%1").arg(rows.size()));
            co_return QString();
        };
        KurumDenemeSinavController::setRaporServisi(s);
    }
    void cleanup()
    {
        // Some tests end with the dialog still open. Left there, it would be found by dialog() in
        // the next test.
        if (OfisListeDialog *d = dialog())
            delete d;
        // The installed functions hold a pointer to this object and the service is set on the
        // class, not on one controller, so it has to be taken back after each test.
        KurumDenemeSinavController::setRaporServisi(std::nullopt);
        f.tearDownPages();
    }

    void dialogOverTheHistory()
    {
        auto c = shown();
        QWidget page;
        page.resize(900, 800);
        page.show();
        // The task goes on while the dialog is open, so it is started and left running; the test
        // goes on as soon as the dialog is visible.
        Guarded::start(DenemeRaporEylemleri::showExamSelectionDialog(c, satir(c, QStringLiteral("Ömer Turan")), &page));
        QTRY_VERIFY(dialog());
        OfisListeDialog *d = dialog();
        QCOMPARE(d->width(), 480);
        QVERIFY(d->maximumHeight() <= 600);
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("listeBasligi"))->text(), QStringLiteral("Ömer Turan"));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("listeAltBasligi"))->text(),
                 QStringLiteral("Analiz PDF — Sınav Seçin"));
        QTRY_COMPARE(d->sayfa()->model()->rowCount(), 3);
        // One of the three exams is ticked from the start, the one shown on the page. The count on
        // the confirm button follows the same ticks.
        QCOMPARE(d->secimYazisi()->text(), QStringLiteral("1 / 3 sınav seçili"));
        QCOMPARE(d->onayDugmesi()->text(), QStringLiteral("Analiz Oluştur (1)"));
        // The exam shown is tagged.
        int mevcut = 0;
        for (int i = 0; i < 3; ++i) {
            // The comparison adds 1 for a matching chip and 0 otherwise, so the total over the
            // three cards must be exactly 1.
            for (const auto &cip : d->sayfa()->model()->kart(i).cipler)
                mevcut += cip.metin == u"Mevcut";
        }
        QCOMPARE(mevcut, 1);
        TestSupport::saveScreenshot(d, QStringLiteral("deneme_sinav_secimi"), 480, 560);
        // With nothing ticked the confirm button is disabled, so a report over no exams cannot be
        // asked for.
        d->findChild<QPushButton *>(QStringLiteral("secimHicbiri"))->click();
        QVERIFY(!d->onayDugmesi()->isEnabled());
        QCOMPARE(d->onayDugmesi()->text(), QStringLiteral("Analiz Oluştur (0)"));
        d->findChild<QPushButton *>(QStringLiteral("secimHepsi"))->click();
        QCOMPARE(d->secimYazisi()->text(), QStringLiteral("3 / 3 sınav seçili"));
        d->onayDugmesi()->click();
        // The whole list is compared: one multi-exam report with three rows, and no personal
        // report beside it.
        QTRY_COMPARE(cagrilar, QStringList{QStringLiteral("coklu:3")});
        QTRY_VERIFY(!dialog());
    }

    void onlyThisExam()
    {
        auto c = shown();
        QWidget page;
        page.show();
        Guarded::start(DenemeRaporEylemleri::showExamSelectionDialog(c, satir(c, QStringLiteral("Can Yılmaz")), &page));
        QTRY_VERIFY(dialog());
        // The dialog's second button leaves the ticks aside and goes to the personal report, never
        // through "coklu".
        dialog()->findChild<QPushButton *>(QStringLiteral("ikinciDugme"))->click();
        QTRY_COMPARE(cagrilar, QStringList{QStringLiteral("paylas:")});
        QTRY_VERIFY(!dialog());
    }

    // No history: the personal report at once, no dialog.
    void noHistoryMakesThePersonalReport()
    {
        auto c = shown();
        QWidget page;
        page.show();
        Guarded::start(DenemeRaporEylemleri::showExamSelectionDialog(c, Json{{"ad_soyad", "Kimse Yok"}}, &page));
        // Waiting for the call first gives meaning to the next line: the choice between report and
        // dialog has been made by then.
        QTRY_COMPARE(cagrilar.size(), 1);
        QVERIFY(!dialog());
    }

    // Asked by name, two students answer: only the exam shown, saying why.
    void namesakesOfferOnlyTheExamShown()
    {
        auto c = shown();
        QWidget page;
        page.show();
        Json r = satir(c, QStringLiteral("Mert Aydın"));
        // Without a usable id the history can be asked for by name alone, and this name belongs to
        // two students.
        r["ogrenci_id"] = 0;
        Guarded::start(DenemeRaporEylemleri::showExamSelectionDialog(c, r, &page));
        QTRY_VERIFY(dialog());
        // The histories of the two are not mixed: one row is left, already ticked, hence "1 / 1".
        QTRY_COMPARE(dialog()->sayfa()->model()->rowCount(), 1);
        QCOMPARE(dialog()->secimYazisi()->text(), QStringLiteral("1 / 1 sınav seçili"));
    }

    void closedPageOpensNothing()
    {
        auto c = shown();
        // On the heap, so that it can be deleted while the history is still being read.
        auto *page = new QWidget;
        Guarded::start(DenemeRaporEylemleri::showExamSelectionDialog(c, satir(c, QStringLiteral("Ömer Turan")), page));
        delete page;
        // First the history has to end, then settle() leaves time for a late dialog. Without both
        // waits the checks below would pass before anything could have opened.
        QTRY_VERIFY(!c->isLoadingGecmis());
        KurumSayfaFixture::settle();
        QVERIFY(!dialog());
        // The closed page must not lead to the personal report either, as an empty history would.
        QVERIFY(cagrilar.isEmpty());
    }

    // The results page with the header's actions and the cards' report
    // buttons declared, at the three widths.
    // A result card's and a podium tile's buttons on the results page reach
    // the reports: "Yazdır" prints the row, "Analiz PDF" opens the exam choice.
    void cardAndPodiumActions()
    {
        auto c = shown();
        KurumDenemeSonuclariView page;
        page.resize(1400, 900);
        page.show();
        KurumSayfaFixture::settle();
        auto *paneller = page.findChild<DenemeSonucPanelleri *>();
        QVERIFY(paneller);
        QTRY_VERIFY(paneller->sonucListesi()->model()->rowCount() > 0);
        QTRY_COMPARE(paneller->podyumListesi()->model()->rowCount(), 3);
        // The lists hand out the general model type; the cast is needed to read the cards and
        // their buttons.
        auto *kartlar = static_cast<OfisKartModel *>(paneller->sonucListesi()->model());
        QStringList etiketler;
        for (const auto &d : kartlar->kart(0).altDugmeler)
            etiketler << d.etiket;
        QCOMPARE(etiketler, (QStringList{QStringLiteral("Yazdır"), QStringLiteral("Analiz PDF")}));
        auto *podyum = static_cast<OfisKartModel *>(paneller->podyumListesi()->model());
        QCOMPARE(podyum->kart(0).altDugmeler.size(), 2);

        // The signal is sent directly with row 0 and the action's id, in place of a click on the
        // button in the card. This checks what is connected to the signal, not where the button is
        // drawn.
        Q_EMIT paneller->podyumListesi()->eylemIstendi(0, DenemeRaporEylemleri::kYazdir);
        QTRY_COMPARE(cagrilar, QStringList{QStringLiteral("yazdir")});
        Q_EMIT paneller->sonucListesi()->eylemIstendi(0, DenemeRaporEylemleri::kAnaliz);
        QTRY_VERIFY(dialog());
    }

    void headerActions_data() { KurumSayfaFixture::widths(); }
    void headerActions()
    {
        QFETCH(int, width);
        auto c = shown();
        // The general page is built from the results page's description, so the header's actions
        // are tested without the panels.
        OfisSayfaView page(c, KurumDenemeSonuclariView::sayfa(c));
        page.resize(width, 900);
        page.show();
        KurumSayfaFixture::settle();
        QAbstractButton *toplu = nullptr;
        QAbstractButton *ilk3 = nullptr;
        for (auto *b : page.findChildren<QAbstractButton *>()) {
            // A button may carry its label as text or as a tooltip, so both are looked at.
            if (b->text() == u"Toplu Analiz" || b->toolTip() == u"Toplu Analiz")
                toplu = b;
            if (b->text() == u"İlk 3 Rapor" || b->toolTip() == u"İlk 3 Rapor")
                ilk3 = b;
        }
        QVERIFY(toplu && ilk3);
        TestSupport::saveScreenshot(&page, QStringLiteral("deneme_rapor_eylemleri"), width, 900);
        // If the header needed more room than the given width, the page would come out wider than
        // asked.
        QCOMPARE(page.grab().width(), width);
        ilk3->click();
        QTRY_COMPARE(cagrilar, QStringList{QStringLiteral("ilk3")});
        // "İptal" with the progress only while the bulk run goes.
        auto *iptal = page.findChild<QToolButton *>(QStringLiteral("eylem_İptal"));
        QVERIFY(iptal && !iptal->isVisibleTo(&page));
        // Setting the progress by hand puts the page in the state of a running bulk report without
        // starting one. The text goes into the cancel button, and "Toplu Analiz" is disabled until
        // the progress is empty again, so a second run cannot be started meanwhile.
        c->topluIlerleme = QStringLiteral("3 / 24");
        QTRY_VERIFY(iptal->isVisibleTo(&page));
        QCOMPARE(iptal->text(), QStringLiteral("İptal (3 / 24)"));
        QVERIFY(!toplu->isEnabled());
        c->topluIlerleme = QString();
        QTRY_VERIFY(toplu->isEnabled());
    }
};

NUVELA_REGISTER_TEST(DenemeRaporlariViewTest);
#include "deneme_raporlari_view_test.moc"
