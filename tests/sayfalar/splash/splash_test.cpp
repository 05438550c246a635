#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/startup_gate.h"
#include "nuvela_app.h"
#include "sayfalar/splash/splash_particles.h"
#include "sayfalar/splash/splash_timeline.h"
#include "sayfalar/splash/splash_view.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/navigation/navigator_host.h"

class SplashTest : public QObject
{
    Q_OBJECT
    QDateTime m_now;

private Q_SLOTS:
    void initTestCase()
    {
        AppFonts::registerAll();
        AppTheme::apply(AppTheme::lightTheme());
        UiAnimations::setEnabled(false);
    }
    void init()
    {
        m_now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
        Clock::setSource([this] { return m_now; });
    }
    void cleanup() { Clock::setSource({}); }

    void leavesForTheLandingPageAt2600ms()
    {
        NuvelaApp app(QStringLiteral("/splash"));
        app.resize(900, 700);
        app.show();
        QCOMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/splash")});
        m_now = m_now.addMSecs(2599);
        QTest::qWait(60);
        QCOMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/splash")});
        m_now = m_now.addMSecs(1);
        QTRY_COMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/anasayfa")});
        // The whole stack was replaced, and the landing page shows.
        QVERIFY(!app.navigator()->canBack());
        QVERIFY(!app.navigator()->back());
        QTRY_VERIFY(app.host()->topPage());
        QCOMPARE(app.host()->topPage()->objectName(), QStringLiteral("websiteAnaSayfaView"));
    }

    // Start-up work left until after the first frame keeps the splash until
    // it is done; a failure in it keeps it for the failure view.
    void waitsForTheLateStartUpWork()
    {
        StartupGate &gate = StartupGate::instance();
        gate.begin();
        NuvelaApp app(QStringLiteral("/splash"));
        app.resize(900, 700);
        app.show();
        m_now = m_now.addMSecs(4000);
        QTest::qWait(80);
        QCOMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/splash")});
        gate.finish(false);
        QTest::qWait(80);
        QCOMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/splash")});
        gate.begin();
        gate.finish(true);
        QTRY_COMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/anasayfa")});
    }

    void compactBelow700_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("logo");
        QTest::newRow("699") << 699 << 100;
        QTest::newRow("700") << 700 << 120;
    }
    void compactBelow700()
    {
        QFETCH(int, height);
        QFETCH(int, logo);
        SplashView view;
        view.resize(800, height);
        QCOMPARE(view.logoSize(), logo);
    }

    void particlesStayThirtyAndReenterBelow()
    {
        double next = 0.5;
        SplashParticles particles([&next] { return next; });
        QCOMPARE(particles.particles().size(), SplashParticles::kCount);
        auto &list = particles.particles();
        list[0].y = -0.05; // exactly at the edge: kept
        list[0].speed = 0;
        list[1].y = -0.05;
        list[1].speed = 0.2; // goes below: replaced
        particles.step();
        QCOMPARE(particles.particles().size(), SplashParticles::kCount);
        QCOMPARE(list[0].y, -0.05);
        QCOMPARE(list[1].y, 1 + 0.5 * 0.1);
        QCOMPARE(list[1].speed, 0.5 * 0.3 + 0.12);
    }

    void timelineStartsAndSettles()
    {
        const SplashTimeline start = SplashTimeline::at(0);
        QCOMPARE(start.logoScale, 0.0);
        QCOMPARE(start.titleFade, 0.0);
        QCOMPARE(start.progress, 0.0);
        const SplashTimeline leave = SplashTimeline::at(SplashTimeline::kNavigateAfterMs);
        QCOMPARE(leave.logoScale, 1.0);
        QCOMPARE(leave.titleFade, 1.0);
        // The progress line is still short of full when the splash leaves.
        QVERIFY(leave.progress > 0.5 && leave.progress < 1);
    }

    void screenshots()
    {
        for (int width : {500, 900, 1400}) {
            SplashView view;
            view.resize(width, width == 500 ? 640 : 800);
            view.show();
            m_now = m_now.addMSecs(1800);
            view.update();
            TestSupport::saveScreenshot(&view, QStringLiteral("splash_%1").arg(width));
        }
    }
};

NUVELA_REGISTER_TEST(SplashTest);
#include "splash_test.moc"
