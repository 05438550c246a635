#include "support/test_main.h"

#include "core/shell_navigator/route_titles.h"

#include <QTest>

class RouteTitlesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void titleFor_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("map hit") << "/kurum/lab" << "Laboratuvar";
        QTest::newRow("literal pattern") << "/danisman/detay/:id" << "Danışman Detay";
        QTest::newRow("title without route") << "/veli/dudi" << "DUDI";
        QTest::newRow("filled parameter") << "/danisman/detay/42" << "42";
        QTest::newRow("dashes") << "/web/kullanim-kilavuzu" << "Kullanim Kilavuzu";
        QTest::newRow("last segment") << "/bep/ogrenciler/form" << "Form";
        QTest::newRow("not in map") << "/danisman/mesajlar" << "Mesajlar";
        QTest::newRow("leading i without locale") << "/dev/istek_listesi" << "Istek Listesi";
        QTest::newRow("parameter segments dropped") << "/a/:x" << "A";
        QTest::newRow("only parameters") << "/:x/:y" << "";
        QTest::newRow("empty words") << "/x/--ders__plan-" << "Ders Plan";
        QTest::newRow("rest of word kept") << "/x/abC-dEF" << "AbC DEF";
    }
    void titleFor()
    {
        QFETCH(QString, route);
        QFETCH(QString, title);
        QCOMPARE(RouteTitles::titleFor(route), title);
    }
};

NUVELA_REGISTER_TEST(RouteTitlesTest);
#include "route_titles_test.moc"
