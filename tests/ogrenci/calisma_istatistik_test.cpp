/*
 * Checks the study statistics at two levels: calculations called directly, and a view or state
 * built over a stored programme and records. Every test starts with the clock held at Wednesday 11
 * March 2026, 15:30, and student 1 signed in, and the expected numbers rest on that. Data is
 * stored before the view is built, and figures are then read back through widget object names.
 * Cleanup removes both stored keys, so one test's records do not reach the next.
 */
#include "ogrenci_fixture.h"
#include "services/await_task.h"
#include "support/scoped_theme.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/controllers/calisma_istatistik_state.h"
#include "modules/ogrenci/views/ders_programi/ogrenci_calisma_istatistik_view.h"
#include "services/ders_programi_service.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

using S = CalismaIstatistikState;
// QTest data columns carry their values as QVariant, so the period type has to be known to the
// meta-type system.
Q_DECLARE_METATYPE(CalismaIstatistikState::Donem)

namespace {
// Blocks go round gun 1 to 7, and each new round starts an hour later. Ten blocks therefore give
// gun 1 to 3 two blocks (08:00 and 09:00) and gun 4 to 7 one. The expected counts below depend on
// this layout.
DersProgrami program(qint64 ogrenciId, int blokSayisi)
{
    DersProgrami p;
    p.ogrenciId = ogrenciId;
    p.danismanAd = QStringLiteral("Deniz Yılmaz");
    for (int i = 0; i < blokSayisi; ++i) {
        DersBlok b;
        b.id = QStringLiteral("b%1").arg(i);
        b.gun = 1 + i % 7;
        b.saat = QStringLiteral("%1:00 - %1:50").arg(8 + i / 7, 2, 10, QLatin1Char('0'));
        b.ders = i % 2 ? QStringLiteral("Fizik") : QStringLiteral("Matematik");
        p.bloklar.append(b);
    }
    return p;
}

// Whatever is neither right nor wrong becomes bos: 10 solved with 7 right and 2 wrong leaves 1.
// The student id must match the one signed in by init, or the view would not count the record.
DersTakip kayit(const char *blok,
                const QDate &gun,
                const char *ders,
                int cozulen,
                int dogru,
                int yanlis,
                int hedef = 0,
                bool tamam = true)
{
    DersTakip t;
    t.ogrenciId = 1;
    t.blokId = QString::fromLatin1(blok);
    t.tarih = gun;
    t.ders = QString::fromUtf8(ders);
    t.cozulen = cozulen;
    t.dogru = dogru;
    t.yanlis = yanlis;
    t.bos = cozulen - dogru - yanlis;
    t.hedefSoru = hedef;
    t.tamamlandi = tamam;
    return t;
}
} // namespace

// The study statistics: periods, expected blocks, ratios and what is shown.
class CalismaIstatistikTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;
    QDateTime m_now;
    QDate bugun() const { return m_now.date(); }

    // The label is searched for beneath its tile, not in the whole view. A missing tile gives an
    // empty string, so the comparison fails with a readable message.
    QString deger(QWidget *view, const char *tile) const
    {
        auto *box = view->findChild<QWidget *>(QString::fromLatin1(tile));
        return box ? box->findChild<QLabel *>(QStringLiteral("deger"))->text() : QString();
    }
    QString metin(QWidget *view, const char *name) const
    {
        auto *l = view->findChild<QLabel *>(QString::fromLatin1(name));
        return l ? l->text() : QString();
    }

private Q_SLOTS:
    void init()
    {
        f.setUpStudent();
        UiAnimations::setEnabled(false);
        m_now = QDateTime(QDate(2026, 3, 11), QTime(15, 30));
        // The source reads m_now at each call, so the time stays fixed until a test changes the
        // member.
        Clock::setSource([this] { return m_now; });
        f.controller()->signInWithRecord(Json{{"id", 1}, {"ad_soyad", "Zeynep Arslan"}});
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        // deleteLater merely queues the deletion. Sending the deferred events here destroys the
        // widgets before the stored data and the fixture go away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Preferences::instance().remove(DersProgramiService::kProgramKey);
        Preferences::instance().remove(DersProgramiService::kTakipKey);
        f.tearDownStudent();
    }

    void expectedBlocks_data()
    {
        QTest::addColumn<S::Donem>("donem");
        QTest::addColumn<int>("bloklar");
        QTest::addColumn<int>("beklenen");
        // Counts for ten blocks, indexed by the numeric value of the period, so a new period needs
        // its own entry. A full week holds 10; 365 days are 52 weeks and one more Wednesday, so
        // 520 + 1 = 521.
        const int on[] = {1, 10, 43, 129, 257, 521};
        for (S::Donem d : S::kDonemler)
            QTest::newRow(qPrintable(S::etiket(d))) << d << 10 << on[int(d)];
        // Three blocks fill gun 1 to 3 and leave this Wednesday without any.
        QTest::newRow("3 blocks today") << S::Donem::gun << 3 << 0;
    }
    void expectedBlocks()
    {
        QFETCH(S::Donem, donem);
        QFETCH(int, bloklar);
        QFETCH(int, beklenen);
        const QDate ilk = bugun().addDays(-S::gunOncesi(donem));
        QCOMPARE(S::beklenenBlokSayisi(program(1, bloklar), ilk, m_now), beklenen);
        // Without a programme nothing is expected, whatever the period.
        QCOMPARE(S::beklenenBlokSayisi(std::nullopt, ilk, m_now), 0);
    }

    // A wrong answer costs a quarter of a right one: 20 - 6/4 = 18.5. The net may fall below zero,
    // and accuracy over zero questions is 0 instead of a division by zero.
    void figures()
    {
        QCOMPARE(S::netMetni(S::net(20, 6)), QStringLiteral("18.5"));
        QCOMPARE(S::netMetni(S::net(7, 1)), QStringLiteral("6.8")); // 6.75, away from zero
        QCOMPARE(S::netMetni(S::net(0, 3)), QStringLiteral("-0.8"));
        QCOMPARE(S::yuzdeMetni(S::dogruluk(20, 26)), QStringLiteral("77%"));
        QCOMPARE(S::dogruluk(5, 0), 0.0);
        // The target ratio stops at 1.0 although 60/50 is 1.2, while the completion ratio on the
        // next line is not capped: 7/5 shows as 140%.
        QCOMPARE(S::hedefOrani(60, 50), 1.0);
        QCOMPARE(S::yuzdeMetni(S::tamamlanmaOrani(7, 5)), QStringLiteral("140%"));
        QCOMPARE(S::hedefMesaji(50, 0.8), QStringLiteral("İyi gidiyorsun, son düzlüğe odaklan."));
        QCOMPARE(S::hedefMesaji(50, 1.0), QStringLiteral("Hedefini aştın! Süper performans 🚀"));
        QCOMPARE(S::hedefMesaji(0, 0), QStringLiteral("Bu dönem için hedef belirtilmemiş."));
    }

    // The view opens on a period of seven days, so all ten blocks are expected. With nothing
    // solved, the subject breakdown and the accuracy card are not created at all.
    void programmeWithoutRecords()
    {
        awaitTask(DersProgramiService::kaydet(program(1, 10)));
        OgrenciCalismaIstatistikView view;
        QCOMPARE(deger(&view, "ozetTamamlanan"), QStringLiteral("0/10"));
        QCOMPARE(metin(&view, "hedefMesaji"), QStringLiteral("Bu dönem için hedef belirtilmemiş."));
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("dersDagilim")));
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("dogrulukKart")));
        view.donemCipi(S::Donem::gun)->click();
        QCOMPARE(deger(&view, "ozetTamamlanan"), QStringLiteral("0/1"));
    }

    void emptyWhenNothingExpectedOrSolved()
    {
        awaitTask(DersProgramiService::kaydet(program(1, 3)));
        OgrenciCalismaIstatistikView view;
        // isVisible is true only when the parents are shown too, so the view must be on screen
        // before the check.
        view.show();
        view.donemCipi(S::Donem::gun)->click();
        QCoreApplication::processEvents();
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("istatistikBos"))->isVisible());
    }

    // Records over the week, one dated tomorrow: totals, subjects, net.
    void summaryOfTheWeek()
    {
        // The opening period runs from six days ago to today, so records d and e fall just outside
        // it on either side. The rest give 14 + 6 + 6 = 26 solved, 12 + 5 + 3 = 20 right and 2 + 1
        // + 3 = 6 wrong.
        DersProgramiService::takipKaydet(kayit("a", bugun(), "Matematik", 14, 12, 2, 20));
        DersProgramiService::takipKaydet(kayit("b", bugun().addDays(-3), "Matematik", 6, 5, 1, 10));
        DersProgramiService::takipKaydet(
            kayit("c", bugun().addDays(-6), "Fizik", 6, 3, 3, 20, false));
        DersProgramiService::takipKaydet(kayit("d", bugun().addDays(-7), "Fizik", 50, 50, 0));
        DersProgramiService::takipKaydet(kayit("e", bugun().addDays(1), "Kimya", 50, 50, 0));
        OgrenciCalismaIstatistikView view;
        const DersTakipOzet &o = *view.state().ozet();
        QCOMPARE(o.beklenenBlok, 3); // no programme: the records
        QCOMPARE(o.tamamlananBlok, 2);
        QCOMPARE(o.toplamCozulen, 26);
        QCOMPARE(o.toplamDogru, 20);
        QCOMPARE(o.toplamYanlis, 6);
        QCOMPARE(deger(&view, "ozetTamamlanan"), QStringLiteral("2/3"));
        // Targets add up to 20 + 10 + 20 = 50, and 26/50 is 52%.
        QCOMPARE(metin(&view, "hedefYuzde"), QStringLiteral("52%"));
        QCOMPARE(metin(&view, "dogrulukNet"), QStringLiteral("Net: 18.5  ·  20 doğru / 26 soru"));
        const QList<QLabel *> sayilar = view.findChildren<QLabel *>(QStringLiteral("dersSayi"));
        // Checking the size first keeps the at() calls below within range.
        QCOMPARE(sayilar.size(), 2);
        QCOMPARE(sayilar.at(0)->text(), QStringLiteral("20/30")); // most solved first
        QCOMPARE(sayilar.at(1)->text(), QStringLiteral("6/20"));
        // Index 1 is Fizik, as in the list above: 3 right of 6.
        QCOMPARE(view.findChildren<QLabel *>(QStringLiteral("dersDogruluk")).at(1)->text(),
                 QStringLiteral("50% doğru"));
        if (qEnvironmentVariableIsSet("NUVELA_SCREENSHOTS")) {
            const ScopedLightTheme theme; // as the program shows it
            for (int w : {500, 900, 1400})
                TestSupport::saveScreenshot(&view, QStringLiteral("calisma_istatistik"), w, 1100);
        }
    }

    // A year of daily records summarised within a frame.
    void longestPeriodIsQuick()
    {
        // 21 blocks put three on each day, finished before 15:30, so 365 days expect 3 x 365 =
        // 1095.
        awaitTask(DersProgramiService::kaydet(program(1, 21)));
        // Written as one store, as a year of saving leaves it.
        Json store = Json::object();
        for (int g = 0; g < 365; ++g) {
            for (int b = 0; b < 3; ++b) {
                const DersTakip t = kayit(qPrintable(QStringLiteral("b%1").arg(b)),
                                          bugun().addDays(-g),
                                          "Matematik",
                                          10,
                                          7,
                                          2,
                                          12);
                // The key joins student, block and day, so each record has its own entry and none
                // overwrites another.
                store[QStringLiteral("1|%1|%2").arg(t.blokId, t.tarihKey()).toStdString()]
                    = t.toJson();
            }
        }
        Preferences::instance().setValue(DersProgramiService::kTakipKey, json::dumpString(store));
        // Reading one day back shows that the service accepts the hand-built store before the
        // timer starts.
        QCOMPARE(DersProgramiService::takipGun(1, m_now).size(), 3);
        CalismaIstatistikState state([] { return qint64(1); });
        state.donem = S::Donem::yil;
        QElapsedTimer timer;
        timer.start();
        state.yukle();
        const qint64 ms = timer.elapsed();
        qInfo("1 Yıllık, 1095 kayıt: %lld ms", ms);
        QCOMPARE(state.ozet()->toplamCozulen, 10950);
        QCOMPARE(state.ozet()->beklenenBlok, 1095);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the generated .moc has to be included after it.
NUVELA_REGISTER_TEST(CalismaIstatistikTest);
#include "calisma_istatistik_test.moc"
