/*
 * Tests the absences page through a source function handed to its constructor. The test source
 * notes each date range it is asked for and answers with fixed counts, or with an error once
 * m_basarisiz is set. With the clock at 14 January 2026 the page asks for the whole school year
 * first and then month by month. Without a source it must show a dash, so that missing data is not
 * mistaken for zero absences.
 */
#include "ogrenci_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/views/pages/ogrenci_devamsizliklar_view.h"
#include "widgets/app_shell.h"
#include "widgets/empty_state.h"

#include <QApplication>
#include <QLabel>

namespace {
// Finds the cell by its object name, then the value label inside it. A missing cell gives an empty
// string, which differs from every expected value and so fails the comparison.
QString deger(QWidget *view, const char *cell)
{
    auto *box = view->findChild<QWidget *>(QString::fromLatin1(cell));
    return box ? box->findChild<QLabel *>(QStringLiteral("deger"))->text() : QString();
}
QString metin(QWidget *view, const char *name)
{
    auto *l = view->findChild<QLabel *>(QString::fromLatin1(name));
    return l ? l->text() : QString();
}
} // namespace

// The absences page: real counts from its source, never a made-up zero.
class DevamsizlikTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;
    QDateTime m_now;
    // The ranges the page asked for, in order, so that the tests can check the first, the last and
    // how many there were.
    QList<QPair<QDate, QDate>> m_sorulan;
    // Read at every call of the source, so a test can let the first load succeed and make just the
    // refresh fail.
    bool m_basarisiz = false;

    DevamsizlikState::Kaynak kaynak()
    {
        return [this](QDate ilk, QDate son) -> QCoro::Task<DevamsizlikState::Cevap> {
            m_sorulan.append({ilk, son});
            DevamsizlikState::Cevap c;
            if (m_basarisiz) {
                c.hata = QStringLiteral("Sunucuya ulaşılamadı.");
                co_return c;
            }
            // Two days in October, one late arrival in November.
            const bool yil = ilk.month() == 9 && son.month() != 9;
            // The range from 1 September to 14 January sets both figures. October alone has just
            // the 2 absences and November alone just the late arrival, so the months add up to the
            // year.
            DevamsizlikOzeti o;
            if (yil || ilk.month() == 10)
                o.devamsiz = 2;
            if (yil || ilk.month() == 11)
                o.gecikme = 1;
            // A late arrival is not an absence day, so the total is 2 and not 3.
            o.toplam = o.devamsiz;
            c.ozet = o;
            co_return c;
        };
    }

private Q_SLOTS:
    void init()
    {
        f.setUpStudent();
        UiAnimations::setEnabled(false);
        m_now = QDateTime(QDate(2026, 1, 14), QTime(9, 0));
        Clock::setSource([this] { return m_now; });
        m_sorulan.clear();
        m_basarisiz = false;
    }
    void cleanup()
    {
        // The source refers back to this object, and the widgets are destroyed here before the
        // fixture is taken down.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDownStudent();
    }

    void studentAccountHasNoSource()
    {
        // No source is passed, so a dash and an explanation stand in for the counts, and there is
        // no monthly card.
        OgrenciDevamsizliklarView view(false);
        QCoreApplication::processEvents();
        QCOMPARE(deger(&view, "hucreToplam"), QStringLiteral("—"));
        QCOMPARE(metin(&view, "detayBaslik"),
                 QStringLiteral("Devamsızlık bilgisi bu hesapta görüntülenemiyor"));
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("aylikKart")));
        QVERIFY(!view.findChild<AppShell *>());
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("devamsizlik_ogrenci"), w, 800);
    }

    void countsFromTheSource()
    {
        OgrenciDevamsizliklarView view(true, kaynak());
        QVERIFY(f.waitUntil([&] { return !view.state().yukleniyor(); }));
        QCoreApplication::processEvents();
        // In January the school year is the one that began the previous September, so the range
        // starts in 2025 and ends today.
        QCOMPARE(m_sorulan.first(), qMakePair(QDate(2025, 9, 1), QDate(2026, 1, 14)));
        QCOMPARE(m_sorulan.size(), 1 + 5); // the year, then September to January
        // The current month stops at today and not at the 31st.
        QCOMPARE(m_sorulan.last(), qMakePair(QDate(2026, 1, 1), QDate(2026, 1, 14)));
        QCOMPARE(deger(&view, "hucreToplam"), QStringLiteral("2"));
        QCOMPARE(deger(&view, "hucreGecikme"), QStringLiteral("1"));
        // Index 0 is September, so index 1 is October with its 2 days. Index 6 is March, which has
        // not begun and therefore has no value rather than 0.
        QCOMPARE(view.state().aylik().at(1), std::optional<int>(2));
        QCOMPARE(view.state().aylik().at(6), std::optional<int>());
        QCOMPARE(metin(&view, "detayBaslik"), QStringLiteral("Bu dönem 2 gün devamsızlık"));
        QVERIFY(view.findChild<AppShell *>());
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("devamsizlik_kaynakli"), w, 800);
    }

    // A failed refresh keeps the figures and offers "Tekrar Dene".
    void failureKeepsWhatWasShown()
    {
        OgrenciDevamsizliklarView view(false, kaynak());
        // The first load must finish successfully, otherwise there would be no figures for the
        // failed refresh to keep.
        QVERIFY(f.waitUntil([&] { return !view.state().yukleniyor(); }));
        m_basarisiz = true;
        view.state().yukle();
        QVERIFY(f.waitUntil([&] { return !view.state().yukleniyor(); }));
        QCoreApplication::processEvents();
        QCOMPARE(deger(&view, "hucreToplam"), QStringLiteral("2"));
        auto *hata = view.findChild<EmptyState *>(QStringLiteral("devamsizlikHata"));
        QVERIFY(hata && hata->isFailure());
        QCOMPARE(hata->message(), QStringLiteral("Sunucuya ulaşılamadı."));
    }
};

NUVELA_REGISTER_TEST(DevamsizlikTest);
#include "devamsizlik_test.moc"
