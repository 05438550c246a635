/*
 * Signs in an institution or a parent by writing a model straight into that role's auth
 * controller, then checks three ways into the question bank: the side bar labels, the home page
 * table and the registered route. One data-driven test serves both roles, and the role string
 * picks the branch, the expected view and the route name. The auth and navigation controllers are
 * shared between rows, so the sign-in must come before anything is built, and cleanup must undo it
 * afterwards.
 */
#include "support/fake_service.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/views/kurum_home_pages.h"
#include "modules/kurum/views/kurum_sidebar_rows.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/views/drawers/veli_menu.h"
#include "modules/veli/views/veli_home_pages.h"
#include "routes/app_pages.h"
#include "sayfalar/sorubankas/sorubankas_editor_view.h"
#include "sayfalar/sorubankas/sorubankas_nav.h"
#include "sayfalar/sorubankas/sorubankas_routes.h"
#include "sayfalar/sorubankas/sorubankas_veli_view.h"

#include <QTest>

#include <algorithm>
#include <memory>

// The institution and the parent reach their question-bank sections: the
// home's page, the role's route and the side bar's entries.
class SorubankasRolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Widgets are inspected right after they are built, with no wait for a transition to
        // finish.
        UiAnimations::setEnabled(false);
        QVERIFY(m_service.start());
    }
    // Qt Test runs this after each data row, even a failed one, so neither a signed-in user nor an
    // open section leaks into the next row.
    void cleanup()
    {
        KurumAuthController::bul()->currentKurum = std::nullopt;
        VeliAuthController::bul()->currentUser = std::nullopt;
        SoruBankasiNavController::to()->open(SoruBankasiSection::sorular);
    }

    void roleReachesItsSections_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<QStringList>("entries");
        // Order matters here: the list is compared position by position with the labels that
        // follow the group's head.
        QTest::newRow("institution") << QStringLiteral("kurum")
                                     << QStringList{"Sorular",
                                                    "İstatistikler",
                                                    "Soru Ekle",
                                                    "Atamalarım",
                                                    "CSV İçe Aktar",
                                                    "PDF İçe Aktar",
                                                    "Test Oluştur",
                                                    "Marketplace",
                                                    "Zirve"};
        QTest::newRow("parent") << QStringLiteral("veli")
                                << QStringList{"Çocuğumun Sayfası", "Zirve"};
    }
    void roleReachesItsSections()
    {
        QFETCH(QString, rol);
        QFETCH(QStringList, entries);
        const bool veli = rol == u"veli";
        QStringList labels;
        std::unique_ptr<QWidget> page;
        if (veli) {
            auto auth = VeliAuthController::bul();
            VeliModel user;
            user.id = 5;
            user.adSoyad = QStringLiteral("Ayşe Veli");
            user.cocukId = 7;
            user.cocukAdi = QStringLiteral("Can");
            auth->currentUser = user;
            std::unique_ptr<QWidget> sidebar(VeliMenu::sidebar(auth.get(), true));
            // The labels are copied out as strings because the side bar is destroyed at the end of
            // this branch.
            for (const QWidget *item : sidebar->findChildren<QWidget *>(QStringLiteral("sidebarItem")))
                labels << item->accessibleName();
            // Whatever section was open before, a parent lands on the report.
            SoruBankasiNavController::to()->open(SoruBankasiSection::ekle);
            page.reset(VeliHomePages::table().build(16, nullptr));
        } else {
            auto auth = KurumAuthController::bul();
            KurumModel kurum;
            kurum.id = 3;
            kurum.kurumAdi = QStringLiteral("Deneme Koleji");
            auth->currentKurum = kurum;
            // Here the labels come from the row data, without building a side bar widget.
            for (const RoleSidebar::Row &row : KurumSidebarRows::rows(*auth))
                labels << row.label;
            page.reset(KurumHomePages::table().build(61, nullptr));
        }
        // The entries stand under the group's head, in the menu's order.
        const qsizetype head = labels.indexOf(QStringLiteral("Soru Bankası"));
        // A missing head gives -1, and the slice below would then start at 0 and compare unrelated
        // labels.
        QVERIFY2(head >= 0, qPrintable(labels.join(u',')));
        // With the head at index 4, a parent's two entries are read from 5 and 6; a menu that ends
        // early yields a shorter list and fails.
        QCOMPARE(labels.mid(head + 1, entries.size()), entries);

        auto *host = page->findChild<SoruBankasiHost *>();
        QVERIFY(host);
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("oturumYok")));
        // Both checks are needed: for an institution, a screen of neither type passes this one and
        // fails the next.
        QCOMPARE(qobject_cast<SorubankasVeliView *>(host->screen()) != nullptr, veli);
        QCOMPARE(qobject_cast<SorubankasEditorView *>(host->screen()) != nullptr, !veli);

        // The role's own route finds the signed-in user; a parent's shows
        // the report, never the editor.
        const QString name = u'/' + rol + QStringLiteral("/soru-bankasi");
        // The name is built from the role, for example "/kurum/soru-bankasi", and must match
        // exactly.
        const QList<RouteEntry> &routes = AppPages::pages();
        const auto route = std::find_if(routes.cbegin(), routes.cend(), [&](const RouteEntry &r) {
            return r.name == name;
        });
        QVERIFY(route != routes.cend());
        // The binding is optional, and runs before the page is created.
        if (route->binding)
            route->binding();
        std::unique_ptr<QWidget> routed(route->page());
        QVERIFY(!routed->findChild<QWidget *>(QStringLiteral("oturumYok")));
        QCOMPARE(routed->findChild<SorubankasVeliView *>() != nullptr, veli);
        QCOMPARE(routed->findChild<SorubankasEditorView *>() != nullptr, !veli);
    }

private:
    FakeService m_service;
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file.
NUVELA_REGISTER_TEST(SorubankasRolTest);
#include "sorubankas_rol_test.moc"
