/*
 * Checks how the discovery page's popular cards open and fold, which parts ignore clicks, how the
 * margins follow the width, and which icon and gradient a tag gets. Tests that need a page get a
 * shown one from openPage, act on it by mouse or toggleCard, and read the outcome from
 * expandedCards, child widgets and heights. Animations are off, so heights can be read at once;
 * openedCardGetsItsRoom turns them on and waits instead.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/danisman/views/pages/kesfet/kesfet_populer_kart.h"
#include "modules/danisman/views/pages/kesfet/kesfet_view.h"
#include "widgets/icons/icons.h"

#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

class KesfetViewTest : public QObject, public OrtakFixture
{
    Q_OBJECT

    std::unique_ptr<KesfetView> openPage(int width = 1400)
    {
        // The caller owns the page, so it is destroyed when the test function ends.
        auto view = std::make_unique<KesfetView>();
        view->resize(width, 900);
        view->show();
        // Runs the pending show and layout events, so that card heights are settled before a test
        // reads them.
        QCoreApplication::processEvents();
        return view;
    }

private Q_SLOTS:
    void init()
    {
        UiAnimations::setEnabled(false);
        setUpAll();
    }
    void cleanup() { tearDownAll(); }

    void tappingCardsExpandsAndCollapsesThem()
    {
        auto view = openPage();
        const QList<PopulerKart *> &cards = view->populerKartlar();
        QCOMPARE(cards.size(), 3);
        // The closed height is measured rather than written down, so the test does not depend on
        // the fonts in use.
        const int collapsed = cards.at(0)->height();
        // Without a point QTest clicks the centre, which moves as the card grows. A fixed point
        // near the top left hits the same spot on an open and a closed card.
        QTest::mouseClick(cards.at(0), Qt::LeftButton, {}, QPoint(60, 30));
        QCOMPARE(view->expandedCards(), (QSet<int>{0}));
        QVERIFY(cards.at(0)->isExpanded());
        QVERIFY(cards.at(0)->height() > collapsed + 100);
        QVERIFY(cards.at(0)->findChild<QWidget *>(QStringLiteral("kartDetay"))->isVisible());
        // Cards open independently: opening the second leaves the first open, giving {0, 1}, and
        // folding the first then leaves {1}.
        QTest::mouseClick(cards.at(1), Qt::LeftButton, {}, QPoint(60, 30));
        QCOMPARE(view->expandedCards(), (QSet<int>{0, 1}));
        QTest::mouseClick(cards.at(0), Qt::LeftButton, {}, QPoint(60, 30));
        QCOMPARE(view->expandedCards(), (QSet<int>{1}));
        QCOMPARE(cards.at(0)->height(), collapsed);
        QVERIFY(!cards.at(0)->findChild<QWidget *>(QStringLiteral("kartDetay"))->isVisible());
        // "Profili İncele" does nothing, and does not fold the card.
        auto *button = cards.at(1)->findChild<QPushButton *>(QStringLiteral("profiliInceleButton"));
        // Card 1 is open here, so a click passed on from the button to the card would take 1 out
        // of the set.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(view->expandedCards(), (QSet<int>{1}));
    }

    void trendCardsAndCategoriesIgnoreTaps()
    {
        auto view = openPage();
        // Both kinds are found by object name, so renaming them in the view leaves these lists
        // empty and fails the size checks.
        const auto trends = view->findChildren<QWidget *>(QStringLiteral("trendKarti"));
        const auto tiles = view->findChildren<QWidget *>(QStringLiteral("kategoriKutusu"));
        QCOMPARE(trends.size(), 4);
        QCOMPARE(tiles.size(), 6);
        for (QWidget *w : trends)
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(40, 40));
        for (QWidget *w : tiles)
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(view->expandedCards().isEmpty());
        QCOMPARE(trends.first()->accessibleName(), QStringLiteral("Sınav Stresi ile Başa Çıkma"));
        QCOMPARE(tiles.last()->accessibleName(), QStringLiteral("İlişki"));
        // The page asks the service for nothing.
        QTest::qWait(50);
        // The wait before this gives a request started from the event loop time to be recorded.
        QVERIFY(service->requests().isEmpty());
    }

    void outerSpacingFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QMargins>("margins");
        // The two rows stand on either side of the limit: 599 still gets the narrow margins, 600
        // already the wide ones.
        QTest::newRow("599") << 599 << QMargins(10, 8, 10, 8);
        QTest::newRow("600") << 600 << QMargins(24, 20, 24, 20);
    }
    void outerSpacingFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(QMargins, margins);
        auto view = openPage(width);
        // The margins belong to the content inside the scroll area, not to the page itself.
        QCOMPARE(view->scrollArea()->widget()->layout()->contentsMargins(), margins);
        QCOMPARE(view->populerKartlar().size(), 3);
        QCOMPARE(view->findChildren<QWidget *>(QStringLiteral("trendKarti")).size(), 4);
    }

    void tagLookUp_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QColor>("from");
        QTest::newRow("Eğitim") << "Eğitim" << uint(Fa::graduationCap.code) << QColor(0x11998E);
        QTest::newRow("Yüz Yüze") << "Yüz Yüze" << uint(Fa::handshake.code) << QColor(0x5C6BC0);
        QTest::newRow("Çift Terapisi")
            << "Çift Terapisi" << uint(Fa::heart.code) << QColor(0xAD1457);
        // This is the name of a category tile, yet the tag look-up does not know it and falls back
        // to the general tag icon and its colour.
        QTest::newRow("İlişki is no tag") << "İlişki" << uint(Fa::tag.code) << QColor(0x607D8B);
        QTest::newRow("case matters") << "online" << uint(Fa::tag.code) << QColor(0x607D8B);
    }
    void tagLookUp()
    {
        QFETCH(QString, tag);
        QFETCH(uint, code);
        QFETCH(QColor, from);
        // Both sides are cast to uint because QCOMPARE needs matching types.
        QCOMPARE(uint(KesfetIcerik::etiketIkonu(tag).code), code);
        QCOMPARE(KesfetIcerik::etiketGradyani(tag).from, from);
    }

    void expandedCardShowsFiguresAndTags()
    {
        auto view = openPage();
        PopulerKart *card = view->populerKartlar().at(1);
        view->toggleCard(1);
        QStringList figures;
        // Each figure carries its label and value as properties, so "Puan" and "4.8" become
        // "Puan=4.8". The comparison fixes their order as well.
        for (QWidget *w : card->findChildren<QWidget *>(QStringLiteral("kartRakami")))
            figures.append(w->property("etiket").toString() + u'='
                           + w->property("deger").toString());
        QCOMPARE(figures,
                 (QStringList{QStringLiteral("Puan=4.8"),
                              QStringLiteral("Yıl=18"),
                              QStringLiteral("Seans=120")}));
        QStringList chips;
        for (QWidget *w : card->findChildren<QWidget *>(QStringLiteral("etiketCipi")))
            chips.append(w->property("etiket").toString());
        QCOMPARE(chips,
                 (QStringList{QStringLiteral("Eğitim"),
                              QStringLiteral("Kariyer"),
                              QStringLiteral("Yüz Yüze")}));
    }

    // An opened card gets the room it needs in the list: the list item that
    // holds it grows with it, so nothing of it is cut off.
    void openedCardGetsItsRoom()
    {
        UiAnimations::setEnabled(true); // the card opens over several frames
        auto view = openPage(900);
        QTRY_VERIFY(view->populerKartlar().size() > 1); // the list has come in
        PopulerKart *card = view->populerKartlar().at(1);
        const int closed = card->height();
        view->toggleCard(1);
        // This wait must come first. Before the card starts to grow, its list item may already
        // match the closed height, and the next check would pass too early.
        QTRY_VERIFY(card->height() > closed);
        QTRY_COMPARE_WITH_TIMEOUT(card->parentWidget()->height(), card->height(), 5000);
        view->toggleCard(1);
        // On folding, the card must return to its exact closed height, and the list item must then
        // shrink with it.
        QTRY_COMPARE_WITH_TIMEOUT(card->height(), closed, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(card->parentWidget()->height(), card->height(), 5000);
        // A failed check above returns before this line; init turns animations off again for the
        // next test.
        UiAnimations::setEnabled(false);
    }

    void screenshots()
    {
        // Each width gets a fresh page with the second card open, so the pictures also show a
        // card's details.
        for (int width : {500, 900, 1400}) {
            auto view = openPage(width);
            view->toggleCard(1);
            TestSupport::saveScreenshot(view.get(), QStringLiteral("kesfet"), width);
        }
    }
};

NUVELA_REGISTER_TEST(KesfetViewTest);
#include "kesfet_view_test.moc"
