/*
 * Builds the bottom bar, a side bar row and the page header on their own, feeds them settings or
 * clicks, and checks what they report or draw. Colours are read from rendered pixels, taps from a
 * signal spy, and drawer openings from a fake host that records them. The table-driven cases come
 * in pairs: a slot ending in _data fills the rows, and the slot of the same name runs once per
 * row. The header cases prepare the host first and build the header as its child afterwards, since
 * its state depends on what surrounds it.
 */
#include "support/test_main.h"

#include "support/drawer_host_fake.h"

#include "widgets/shell/shell_navigator_scope.h"
#include "widgets/custom_bottom_nav.h"
#include "widgets/mobile_page_header.h"
#include "widgets/role_nav_config.h"
#include "widgets/shell/role_sidebar.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class NavigationWidgetsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A side bar row with an entry's colour: on the icon only when asked,
    // the label then in the palette's colours.
    void sidebarAccentOnTheIconOnly_data()
    {
        QTest::addColumn<bool>("iconOnly");
        QTest::newRow("icon only") << true;
        QTest::newRow("icon and label") << false;
    }
    void sidebarAccentOnTheIconOnly()
    {
        QFETCH(bool, iconOnly);
        RoleSidebar::Row row;
        row.icon = Fa::house;
        row.label = QStringLiteral("Test Oluştur");
        row.accent = QColor(255, 0, 0);
        row.accentOnIcon = iconOnly;
        SidebarItem item(row, true);
        item.resize(RoleSidebar::kExpandedWidth, 48);
        const QImage image = item.grab().toImage();
        // Counts clearly red pixels over the full height, in columns from `from` up to but not
        // including `to`. The loose limits accept blended glyph edges that an exact match with
        // 255, 0, 0 would miss.
        const auto reds = [&](int from, int to) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = from; x < to; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.red() > 180 && c.green() < 90 && c.blue() < 90;
                }
            }
            return n;
        };
        QVERIFY(reds(20, 48) > 0); // the icon
        // Columns from 60 on belong to the label. With iconOnly true no red may be found there;
        // with false at least one red pixel must be.
        QCOMPARE(reds(60, image.width()) > 0, !iconOnly);
    }

    void selectionAndMark_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("marked");
        QTest::newRow("home") << 0 << 0;
        // The centre slot is current and highlighted but carries no mark, hence -1.
        QTest::newRow("centre") << 2 << -1;
        QTest::newRow("fifth") << 4 << 4;
        QTest::newRow("clamped high") << 9 << 4;
        QTest::newRow("clamped low") << -3 << 0;
    }
    void selectionAndMark()
    {
        QFETCH(int, index);
        QFETCH(int, marked);
        CustomBottomNav nav(UserRole::ogrenci, index);
        QCOMPARE(nav.markedIndex(), marked);
        // The expected slot is clamped to 0..4: 9 gives 4 and -3 gives 0. The loop below then
        // checks that this slot and no other is highlighted, the centre included.
        const int current = qBound(0, index, 4);
        QCOMPARE(nav.currentIndex(), current);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(nav.isHighlighted(i), i == current);
    }

    void tapsReportTheirSlot()
    {
        CustomBottomNav nav(UserRole::danisman);
        nav.resize(500, CustomBottomNav::kHeight);
        nav.show();
        QSignalSpy tapped(&nav, &CustomBottomNav::tapped);
        // A slot is 100 wide, so the loop clicks at x = 50, 150, 350 and 450. Slot 2 is left out
        // because its two target areas are clicked separately.
        const int slot = 500 / 5;
        const int barY = CustomBottomNav::kHeight - 20;
        for (int i : {0, 1, 3, 4})
            QTest::mouseClick(&nav, Qt::LeftButton, {}, QPoint(i * slot + slot / 2, barY));
        // The raised circle and the label under it both give the centre.
        QTest::mouseClick(&nav, Qt::LeftButton, {}, QPoint(250, 10));
        QTest::mouseClick(&nav, Qt::LeftButton, {}, QPoint(250, CustomBottomNav::kHeight - 5));
        // The open area above the bar beside the circle does nothing.
        QTest::mouseClick(&nav, Qt::LeftButton, {}, QPoint(20, 5));
        QList<int> got;
        for (const auto &args : tapped)
            got << args.at(0).toInt();
        // Seven clicks give six reports: the last one adds nothing, and the two at x = 250 give 2
        // twice.
        QCOMPARE(got, (QList<int>{0, 1, 3, 4, 2, 2}));
    }

    void adminKeepsTheBrandColours()
    {
        CustomBottomNav admin(UserRole::admin);
        CustomBottomNav danisman(UserRole::danisman);
        QCOMPARE(admin.config().scheme.primary, QColor::fromRgb(0xFF005DA9));
        QCOMPARE(admin.config().scheme.primary, danisman.config().scheme.primary);
    }

    void roleItems_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<quint32>("centreCode");
        // The student's centre opens the listings and says so: "Keşfet" once.
        QTest::newRow("ogrenci") << int(UserRole::ogrenci)
                                 << QStringList{"Ana Sayfa", "Danışmanlar", "İlanlar", "Keşfet", "Profil"}
                                 << quint32(0xF19D);
        QTest::newRow("veli") << int(UserRole::veli)
                              << QStringList{"Ana Sayfa", "Danışmanlar", "İlanlar", "Çocuğum", "Profil"}
                              << quint32(0xF2B5);
        QTest::newRow("kurum") << int(UserRole::kurum)
                               << QStringList{"Ana Sayfa", "Kullanıcılar", "Mesajlar", "Danışmanlar", "Profil"}
                               << quint32(0xF4AD);
        QTest::newRow("admin") << int(UserRole::admin)
                               << QStringList{"Dashboard", "Danışman", "Uzmanlık", "Kullanıcı", "Ayarlar"}
                               << quint32(0xF0A3);
    }
    void roleItems()
    {
        QFETCH(int, role);
        QFETCH(QStringList, labels);
        QFETCH(quint32, centreCode);
        // Braces are needed: with parentheses this line would declare a function named nav that
        // takes a UserRole called role.
        CustomBottomNav nav{UserRole(role)};
        QStringList got;
        for (int i = 0; i < 5; ++i)
            got << nav.slotLabel(i);
        QCOMPARE(got, labels);
        QCOMPARE(quint32(nav.config().centerIcon.code), centreCode);
        QCOMPARE(nav.config().items.front().icon, Fa::house);
    }

    void headerDrawsNothingInsideAShell()
    {
        QWidget host;
        int token = 0;
        // The pointer is the address of an int, not a controller, so nothing reached from here may
        // dereference it. The scope is attached before the header is built, so that it is already
        // there for the header to find.
        ShellNavigatorScope::attach(&host, reinterpret_cast<ShellNavigatorController *>(&token));
        auto *layout = new QVBoxLayout(&host);
        auto *inside = new MobilePageHeader(QStringLiteral("Mesajlar"), UserRole::veli, &host);
        layout->addWidget(inside);
        host.show();
        QVERIFY(inside->isInShell());
        QCOMPARE(inside->height(), 0);
        // Locals are destroyed in reverse order, token before host, so the scope is detached while
        // the address is still valid.
        ShellNavigatorScope::detach(&host);

        MobilePageHeader outside(QStringLiteral("Mesajlar"), UserRole::veli, nullptr);
        outside.resize(400, outside.sizeHint().height());
        outside.show();
        QVERIFY(!outside.isInShell());
        QCOMPARE(outside.sizeHint().height(), 64);
    }

    // A plate shows only for a drawer its home has, and opens it.
    void headerPlatesFollowTheDrawers_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("end");
        QTest::newRow("both") << true << true;
        QTest::newRow("notifications only") << false << true;
        QTest::newRow("none") << false << false;
    }
    void headerPlatesFollowTheDrawers()
    {
        QFETCH(bool, start);
        QFETCH(bool, end);
        DrawerHostFake home;
        home.start = start;
        home.end = end;
        auto *layout = new QVBoxLayout(&home);
        auto *header = new MobilePageHeader(QStringLiteral("Mesajlar"), UserRole::kurum, &home);
        layout->addWidget(header);
        layout->addStretch(1);
        home.resize(500, 400);
        home.show();
        // The plates are found by object name. isVisible() needs the ancestors shown too, so
        // home.show() has to come first.
        auto *menu = header->findChild<QAbstractButton *>(QStringLiteral("headerMenu"));
        auto *bell = header->findChild<QAbstractButton *>(QStringLiteral("headerNotifications"));
        QCOMPARE(menu->isVisible(), start);
        QCOMPARE(bell->isVisible(), end);
        QList<DrawerHost::Side> expected;
        // The menu is clicked before the bell, so with both drawers the host records start and
        // then end, the order in which expected is built.
        for (QAbstractButton *button : {menu, bell}) {
            if (button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
        }
        if (start)
            expected.append(DrawerHost::Side::start);
        if (end)
            expected.append(DrawerHost::Side::end);
        QCOMPARE(home.opened, expected);
    }
};

NUVELA_REGISTER_TEST(NavigationWidgetsTest);
#include "navigation_widgets_test.moc"
