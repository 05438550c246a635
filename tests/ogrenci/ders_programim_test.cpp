/*
 * Drives the student's lesson schedule page against programmes and lesson records kept in the
 * preferences store. A test saves a programme under a student id, builds the view, then clicks
 * cards or calls the dialog and compares both the widgets and the stored records. The clock stands
 * at Wednesday 7 January 2026, so day numbers 1 to 7 mean Monday 5 to Sunday 11 January. Student 1
 * is signed in before each test, and both store keys are removed after it, since the store
 * outlives a single view.
 */
#include "ogrenci_fixture.h"
#include "services/await_task.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/controllers/ders_programim_state.h"
#include "modules/ortak/views/ders_programi/ders_programi_parcalari.h"
#include "modules/ogrenci/views/ders_programi/ders_tamamlama_dialog.h"
#include "modules/ogrenci/views/ders_programi/ogrenci_ders_programim_view.h"
#include "services/ders_programi_service.h"
#include "widgets/app_shell.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Builds one lesson block. The day runs from 1 for Monday to 7 for Sunday, and the topic is
// derived from the id. The lesson name is read as UTF-8 so that it may hold Turkish letters, while
// ids and hours are plain ASCII. A target of 0 adds nothing to the day's question target.
DersBlok blok(const char *id, int gun, const char *saat, const char *ders, int hedef = 0)
{
    DersBlok b;
    b.id = QString::fromLatin1(id);
    b.gun = gun;
    b.saat = QString::fromLatin1(saat);
    b.ders = QString::fromUtf8(ders);
    b.konu = QStringLiteral("Konu ") + b.id;
    b.hedefSoru = hedef;
    return b;
}

// Saving is a task, so it is awaited here. The programme has to be in the store before a test
// builds its view, because the tests look at the page right after one round of events.
void programKaydet(qint64 ogrenciId, QList<DersBlok> bloklar)
{
    DersProgrami p;
    p.ogrenciId = ogrenciId;
    p.ogrenciAd = QStringLiteral("Zeynep Arslan");
    p.danismanId = 3;
    p.danismanAd = QStringLiteral("Deniz Yılmaz");
    p.bloklar = std::move(bloklar);
    awaitTask(DersProgramiService::kaydet(p));
}
} // namespace

// The student's lesson schedule: days, the day's records and their rules.
class DersProgramimTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;
    QDateTime m_now;

    // Reads student 1's records for a day from the service and not from the view's state, so a
    // test sees what was really stored.
    QList<DersTakip> kayitlar(const QDate &gun) const
    {
        return DersProgramiService::takipGun(1, QDateTime(gun, QTime(0, 0)));
    }

    // Returns the first completion dialog found below the view, or null. A closed dialog that
    // still waits for deletion would be found as well, so a test that opens a second one must
    // flush deferred deletes first.
    DersTamamlamaDialog *acikDialog(QWidget *view) const
    {
        return view->findChild<DersTamamlamaDialog *>();
    }

    // Types the four counts in the order solved, right, wrong, blank. They go in as text, so a
    // test can also enter letters, blanks or negative numbers.
    void doldur(DersTamamlamaDialog *d,
                const QString &c,
                const QString &dg,
                const QString &y,
                const QString &b)
    {
        d->alan(QStringLiteral("cozulen"))->setText(c);
        d->alan(QStringLiteral("dogru"))->setText(dg);
        d->alan(QStringLiteral("yanlis"))->setText(y);
        d->alan(QStringLiteral("bos"))->setText(b);
    }

    // Leaves out cards that are hidden within the view, and keeps the order in which findChildren
    // returns them. The tests rely on that order matching the blocks of the day, so index 0 is the
    // first block.
    QList<DersBlokKarti *> kartlar(QWidget *view) const
    {
        QList<DersBlokKarti *> out;
        for (DersBlokKarti *k : view->findChildren<DersBlokKarti *>()) {
            if (k->isVisibleTo(view))
                out.append(k);
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpStudent();
        // With animations off, widgets reach their final state without a delay and the tests can
        // check them after a single processEvents.
        UiAnimations::setEnabled(false);
        m_now = QDateTime(QDate(2026, 1, 7), QTime(10, 0)); // a Wednesday
        // The clock source reads m_now at each call. It is set before any view exists, because the
        // page picks its selected day and week from the clock when it loads.
        Clock::setSource([this] { return m_now; });
        f.controller()->signInWithRecord(Json{{"id", 1}, {"ad_soyad", "Zeynep Arslan"}});
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        // Destroys the posted widgets now, before the store keys are removed and the fixture goes
        // away, so that no view outlives the data it reads.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Preferences::instance().remove(DersProgramiService::kProgramKey);
        Preferences::instance().remove(DersProgramiService::kTakipKey);
        f.tearDownStudent();
    }

    // Monday-only programme on a Wednesday: counts per day, the rest day.
    void restDayAndCounts()
    {
        programKaydet(
            1,
            {blok("a", 1, "08:00 - 09:00", "Matematik"), blok("b", 1, "09:00 - 10:00", "Fizik")});
        OgrenciDersProgramimView view(false);
        view.resize(900, 800);
        view.show();
        QCoreApplication::processEvents();
        // No day was chosen, so the selected one comes from the clock: 7 January 2026 is a
        // Wednesday, day 3. The programme is loaded even though that day has no blocks.
        QCOMPARE(view.state().seciliGun(), 3);
        QVERIFY(view.state().program());
        QCOMPARE(view.state().program()->bloklar.size(), 2);
        auto *secici = view.findChild<DersGunSecici *>();
        QVERIFY(secici);
        QCOMPARE(secici->hucre(1)->text(), QStringLiteral("Pzt\n2"));
        QCOMPARE(secici->hucre(3)->text(), QStringLiteral("Çar\n0"));
        auto *dinlenme = view.findChild<QLabel *>(QStringLiteral("dinlenmeMetni"));
        QVERIFY(dinlenme && dinlenme->isVisibleTo(&view));
        QCOMPARE(dinlenme->text(), QStringLiteral("Çarşamba günü dinlenme zamanı! ☕"));
        // A rest day has nothing to complete, so the progress widget is absent and not shown as 0
        // of 0.
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("gunIlerleme")));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("tarihEtiketi"))->text(),
                 QStringLiteral("07.01.2026"));
        QVERIFY(view.findChild<QLabel *>(QStringLiteral("bugunEtiketi")));
        // Day 7 is the Sunday that ends the current week, four days after Wednesday the 7th, so
        // the date becomes 11 January. The today badge must go, as the selected day is no longer
        // the clock's day.
        secici->hucre(7)->click();
        QCoreApplication::processEvents();
        QCOMPARE(view.state().seciliTarih(), QDate(2026, 1, 11));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("tarihEtiketi"))->text(),
                 QStringLiteral("11.01.2026"));
        QVERIFY(!view.findChild<QLabel *>(QStringLiteral("bugunEtiketi")));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("bilgiAlt"))->text(),
                 QStringLiteral("Deniz Yılmaz · 2 ders bloğu"));
    }

    void emptyProgrammeShowsItsState()
    {
        // A programme that exists but has no blocks is treated like no programme: the empty state
        // takes the place of the day picker.
        programKaydet(1, {});
        OgrenciDersProgramimView view(false);
        view.show();
        QCoreApplication::processEvents();
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("dersProgramiBos"))->isVisible());
        QVERIFY(!view.findChild<DersGunSecici *>());
    }

    // What the dialog stores or refuses.
    void countsRule_data()
    {
        QTest::addColumn<QString>("cozulen");
        QTest::addColumn<QString>("dogru");
        QTest::addColumn<QString>("yanlis");
        QTest::addColumn<QString>("bos");
        QTest::addColumn<QString>("uyari"); // empty: stored
        QTest::addColumn<int>("saklanan");
        const QString fazla = QStringLiteral("Doğru + Yanlış + Boş, Çözülen sayısını geçemez");
        // 6 + 3 + 2 = 11 is more than the 10 solved, so nothing is stored, and the -1 in the last
        // column is not looked at. With one blank fewer, in the next row, the sum is exactly 10
        // and is accepted.
        QTest::newRow("over solved") << "10"
                                     << "6"
                                     << "3"
                                     << "2" << fazla << -1;
        QTest::newRow("adds up") << "10"
                                 << "6"
                                 << "3"
                                 << "1" << QString() << 10;
        // Solved 0 is not taken as "not filled in": the 5 right answers exceed it and the entry is
        // refused.
        QTest::newRow("answers without solved") << "0"
                                                << "5"
                                                << "0"
                                                << "0" << fazla << -1;
        // Empty text, letters and a lone space each count as 0, so the sum 0 fits into 0 solved
        // and a record with no questions is stored.
        QTest::newRow("empty and letters as 0") << ""
                                                << "abc"
                                                << " "
                                                << "0" << QString() << 0;
        // The sum here is -2, which would pass the check against 10 solved. Negative numbers
        // therefore need a check and a message of their own.
        QTest::newRow("negative") << "10"
                                  << "-2"
                                  << "0"
                                  << "0" << QStringLiteral("Soru sayıları negatif olamaz") << -1;
    }
    void countsRule()
    {
        QFETCH(QString, cozulen);
        QFETCH(QString, dogru);
        QFETCH(QString, yanlis);
        QFETCH(QString, bos);
        QFETCH(QString, uyari);
        QFETCH(int, saklanan);
        programKaydet(1, {blok("a", 3, "08:00 - 09:00", "Matematik", 12)});
        OgrenciDersProgramimView view(false);
        view.show();
        QCoreApplication::processEvents();
        // A click on the card opens the dialog. With no record yet, the solved field starts at the
        // block's target and there is nothing to delete, so silDugmesi returns null.
        kartlar(&view).at(0)->click();
        DersTamamlamaDialog *d = acikDialog(&view);
        QVERIFY(d);
        QCOMPARE(d->alan(QStringLiteral("cozulen"))->text(), QStringLiteral("12")); // the target
        QCOMPARE(d->alan(QStringLiteral("dogru"))->text(), QStringLiteral("0"));
        QVERIFY(!d->silDugmesi());
        doldur(d, cozulen, dogru, yanlis, bos);
        // True saves the lesson as done, false saves the counts alone. The call goes through the
        // dialog, so its checks, the store and the snackbar are tested together.
        d->kaydet(true);
        const QList<DersTakip> stored = kayitlar(QDate(2026, 1, 7));
        if (uyari.isEmpty()) {
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored.at(0).cozulen, saklanan);
            QVERIFY(stored.at(0).tamamlandi);
            // The block's target is stored in the record along with the counts.
            QCOMPARE(stored.at(0).hedefSoru, 12);
            QCOMPARE(f.lastSnackbarText(), QStringLiteral("Aferin! 🎉|Matematik dersi tamamlandı"));
            QVERIFY(!d->isVisible());
        } else {
            // A refused entry leaves the store untouched and the dialog open, so the student can
            // correct the numbers without typing them again.
            QVERIFY(stored.isEmpty());
            QCOMPARE(f.lastSnackbarText(), QStringLiteral("Uyarı|") + uyari);
            QVERIFY(d->isVisible());
        }
    }

    // The dialog writes the day it was opened for, even when the day
    // changed meanwhile, and the new day's cards are left alone.
    void savesTheDayItWasOpenedFor()
    {
        // One block on Wednesday and one on Thursday, so both days have a card and a record saved
        // to the wrong day would show up.
        programKaydet(
            1,
            {blok("a", 3, "08:00 - 09:00", "Matematik"), blok("b", 4, "08:00 - 09:00", "Fizik")});
        OgrenciDersProgramimView view(false);
        view.show();
        QCoreApplication::processEvents();
        kartlar(&view).at(0)->click();
        DersTamamlamaDialog *d = acikDialog(&view);
        // The selected day moves to Thursday while the dialog is still open on Wednesday's block.
        // The save below must go by the date the dialog took when it opened and not by the current
        // selection.
        view.state().gunSec(4);
        doldur(
            d, QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1"));
        d->kaydet(false);
        QCOMPARE(kayitlar(QDate(2026, 1, 7)).size(), 1);
        QVERIFY(kayitlar(QDate(2026, 1, 8)).isEmpty());
        QVERIFY(view.state().gunTakipleri().isEmpty());
        view.state().gunSec(3);
        // Back on Wednesday the record is read again and gives the 8 solved questions, made up of
        // 5 right, 2 wrong and 1 blank.
        QCOMPARE(view.state().gunTakipleri().value(QStringLiteral("a")).cozulen, 8);
    }

    void dayProgressAndRecordEditing()
    {
        // The targets are 20 and 30, and block c has none, so the day's target is 50.
        programKaydet(1,
                      {blok("a", 3, "08:00 - 09:00", "Matematik", 20),
                       blok("b", 3, "10:00 - 11:00", "Fizik", 30),
                       blok("c", 3, "13:00 - 14:00", "Kimya")});
        // Makes a record for 7 January without going through the dialog, with half of the solved
        // questions counted as right.
        const auto kayit = [](const char *id, int cozulen, bool tamam) {
            DersTakip t;
            t.ogrenciId = 1;
            t.blokId = QString::fromLatin1(id);
            t.tarih = QDate(2026, 1, 7);
            t.tamamlandi = tamam;
            t.cozulen = cozulen;
            t.dogru = cozulen / 2;
            return t;
        };
        // Both records are written before the view is built, so they are part of its first load.
        // Block c stays without one.
        DersProgramiService::takipKaydet(kayit("a", 40, true));
        DersProgramiService::takipKaydet(kayit("b", 20, true));
        OgrenciDersProgramimView view(false);
        view.resize(900, 900);
        view.show();
        QCoreApplication::processEvents();
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("ilerlemeSayac"))->text(),
                 QStringLiteral("2 / 3 blok"));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("hedefYuzde"))->text(),
                 QStringLiteral("(120%)"));
        // Two separate measures are kept. Questions are 40 + 20 = 60 against a target of 50, shown
        // as 120% and not capped at 100. The ratio counts finished blocks, 2 of 3, and is compared
        // with a tolerance because it is a double.
        const DersProgramimState::Ilerleme i = view.state().gunIlerleme();
        QCOMPARE(i.cozulen, 60);
        QCOMPARE(i.hedef, 50);
        QVERIFY(qAbs(i.oran - 2.0 / 3.0) < 1e-9);
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("ders_programim"), w, 900);
        // "Sadece kaydet" on a done block keeps the counts, not done.
        kartlar(&view).at(0)->click();
        DersTamamlamaDialog *d = acikDialog(&view);
        // Block a already has a record, so the dialog offers deletion and starts from the stored
        // 40 and not from the target of 20.
        QVERIFY(d->silDugmesi());
        QCOMPARE(d->alan(QStringLiteral("cozulen"))->text(), QStringLiteral("40"));
        d->kaydet(false);
        QCoreApplication::processEvents();
        QVERIFY(!view.state().gunTakipleri().value(QStringLiteral("a")).tamamlandi);
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("ilerlemeSayac"))->text(),
                 QStringLiteral("1 / 3 blok"));
        // Deleting removes the record and its badges at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The deferred deletes sent above clear away what was waiting to be destroyed, so
        // acikDialog finds the dialog opened by this click and not the earlier one. Index 1 is
        // block b.
        kartlar(&view).at(1)->click();
        d = acikDialog(&view);
        QVERIFY(d);
        d->silDugmesi()->click();
        QCoreApplication::processEvents();
        QVERIFY(!view.state().gunTakipleri().contains(QStringLiteral("b")));
        // Only b's record is gone from the store. The one for a stays, although it is no longer
        // marked as done.
        QCOMPARE(kayitlar(QDate(2026, 1, 7)).size(), 1);
    }

    void nothingWithoutAStudent()
    {
        programKaydet(1, {blok("a", 3, "08:00 - 09:00", "Matematik")});
        // An id of 0 from the source means there is no student. The page then shows its empty
        // state, even though a programme for student 1 is stored and that student is signed in.
        OgrenciDersProgramimView view(false, [] { return qint64(0); });
        view.show();
        QCoreApplication::processEvents();
        QVERIFY(!view.state().program());
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("dersProgramiBos"))->isVisible());
        DersBlok b = blok("a", 3, "08:00 - 09:00", "Matematik");
        // Saving without a student returns true, yet no record appears for student 1. The return
        // value alone therefore does not prove that something was written.
        QVERIFY(view.state().kaydet(b, QDate(2026, 1, 7), {QStringLiteral("1"), {}, {}, {}}, true));
        QVERIFY(kayitlar(QDate(2026, 1, 7)).isEmpty());
    }

    // A parent's page reads the same store for the child's id.
    void stateForAnotherStudent()
    {
        programKaydet(9, {blok("k", 3, "08:00 - 09:00", "Biyoloji")});
        // The id comes from the function passed in and not from the signed-in student 1. The state
        // works without a view, but yukle has to be called before the programme and the day's
        // blocks can be read.
        DersProgramimState state([] { return qint64(9); });
        state.yukle();
        QVERIFY(state.program());
        QCOMPARE(state.gunBloklari().size(), 1);
        QCOMPARE(state.gunBloklari().at(0).ders, QStringLiteral("Biyoloji"));
    }

    void standaloneFrame()
    {
        programKaydet(1, {blok("a", 3, "08:00 - 09:00", "Matematik")});
        // True puts the page into its own application frame, which the other tests leave out by
        // passing false.
        OgrenciDersProgramimView view(true);
        for (int w : {500, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("ders_programim_route"), w, 800);
        QVERIFY(view.findChild<AppShell *>());
    }
};

NUVELA_REGISTER_TEST(DersProgramimTest);
#include "ders_programim_test.moc"
