// The kit's module of several tabs: rail or chips by the window's width, the
// chosen tab kept by its owner, each tab's body made anew, a tab without a
// body saying it is not ready, the header's buttons given the chosen tab.
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "widgets/elided_label.h"
#include "widgets/empty_state.h"
#include "widgets/shell/avatar_circle.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
struct Sahip
{
    Rx<int> secili{0};
    int yapilan = 0;
};

Modul modul(Sahip &s, QList<int> *basilan)
{
    Modul m;
    m.baslik = QStringLiteral("Modül");
    m.ikon = MaterialIcon::badge;
    m.renk = Qt::green;
    m.koyuRenk = Qt::darkGreen;
    m.secimZemin = Qt::yellow;
    for (int i = 0; i < 4; ++i) {
        ModulSekmesi t{i == 2 ? QStringLiteral("A & B") : QStringLiteral("Sekme %1").arg(i), MaterialIcon::dashboard, {}};
        if (i < 2)
            t.govde = [&s, i](QWidget *parent) {
                ++s.yapilan;
                return new QLabel(QStringLiteral("gövde %1").arg(i), parent);
            };
        m.sekmeler.append(t);
    }
    m.eylemler = {{MaterialIcon::refresh, QStringLiteral("Yenile"), [basilan](int i) { basilan->append(i); }}};
    return m;
}

std::unique_ptr<OfisModulView> ac(const std::shared_ptr<Sahip> &s, QList<int> *basilan, int genislik)
{
    auto v = std::make_unique<OfisModulView>(
        modul(*s, basilan), s->secili, [s](int i) { s->secili = std::clamp(i, 0, 3); }, s);
    v->resize(genislik, 700);
    v->show();
    return v;
}
} // namespace

class OfisModulTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { UiAnimations::setEnabled(false); }

    void railFromTheDeclaredWidth_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("rayda");
        QTest::newRow("1099") << 1099 << false;
        QTest::newRow("1100") << 1100 << true;
        QTest::newRow("1400") << 1400 << true;
        QTest::newRow("500") << 500 << false;
    }
    void railFromTheDeclaredWidth()
    {
        QFETCH(int, genislik);
        QFETCH(bool, rayda);
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        auto v = ac(s, &basilan, genislik);
        QCOMPARE(v->rayda(), rayda);
        QVERIFY(v->sekmeDugmesi(2)->isVisible());
        // Crossing the width while open switches the strip.
        v->resize(rayda ? 900 : 1200, 700);
        QCOMPARE(v->rayda(), !rayda);
        QVERIFY(v->sekmeDugmesi(2)->isVisible());
    }

    void partsShowWithTheModule_data()
    {
        QTest::addColumn<int>("genislik");
        QTest::newRow("rail") << 1400;
        QTest::newRow("chips") << 900;
    }
    // Made in a window not shown yet, the tab's body and the rail are left
    // to show with the module (not polished on their own while it is built);
    // shown, the strip its width asks for and the body are there.
    void partsShowWithTheModule()
    {
        QFETCH(int, genislik);
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        QWidget pencere;
        pencere.resize(genislik, 700);
        auto *v = new OfisModulView(modul(*s, &basilan), s->secili, [s](int i) { s->secili = i; }, s, &pencere);
        auto *govde = v->govde();
        QVERIFY(govde);
        QVERIFY(!govde->testAttribute(Qt::WA_WState_Polished));
        auto *ray = v->findChild<QWidget *>(QStringLiteral("modulRayi"));
        QVERIFY(ray);
        QVERIFY(!ray->testAttribute(Qt::WA_WState_Polished));
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QCOMPARE(v->rayda(), genislik >= 1100);
        QCOMPARE(ray->isVisible(), v->rayda());
        QVERIFY(govde->isVisible());
        QVERIFY(v->sekmeDugmesi(0)->isVisible());
        QVERIFY(v->sekmeDugmesi(0)->isChecked());
    }

    // Opened wide, the module makes no chip row at all; narrowed, the row
    // stands between the header and the tab's body, as wide as the module.
    void theChipRowComesUnderTheHeaderWhenFirstNarrowed()
    {
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        QWidget pencere;
        pencere.resize(1400, 700);
        auto *duzen = new QVBoxLayout(&pencere);
        duzen->setContentsMargins(0, 0, 0, 0);
        auto *v = new OfisModulView(modul(*s, &basilan), s->secili, [s](int i) { s->secili = i; }, s, &pencere);
        duzen->addWidget(v);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QVERIFY(v->rayda());
        QVERIFY(!v->findChild<QAbstractScrollArea *>(QStringLiteral("modulCipleri")));
        pencere.resize(900, 700);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!v->rayda());
        auto *cipler = v->findChild<QAbstractScrollArea *>(QStringLiteral("modulCipleri"));
        QVERIFY(cipler);
        QVERIFY(cipler->isVisible());
        auto *baslik = v->findChild<QWidget *>(QStringLiteral("modulBasligi"));
        QVERIFY(baslik);
        QCOMPARE(cipler->y(), baslik->geometry().bottom() + 1 + 12);
        QCOMPARE(cipler->width(), baslik->width());
        QVERIFY(v->govde()->mapTo(v, QPoint()).y() > cipler->geometry().bottom());
    }

    // The chips are polished with the row's sheet in place and not styled
    // again: set after the scroll area had measured them, the sheet styled
    // the whole row a second time.
    void chipsStyledBeforeTheirScrollAreaMeasuresThem()
    {
        struct Gozcu : QObject
        {
            int cilali = 0;
            int sayfasiz = 0;
            int yeniden = 0;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (o->objectName() != u"modulCipi" || !o->isWidgetType())
                    return false;
                auto *w = static_cast<QWidget *>(o);
                if (e->type() == QEvent::Polish) {
                    ++cilali;
                    QWidget *alan = w->parentWidget();
                    while (alan && alan->objectName() != u"modulCipleri")
                        alan = alan->parentWidget();
                    if (!alan || alan->styleSheet().isEmpty())
                        ++sayfasiz;
                } else if (e->type() == QEvent::StyleChange && w->testAttribute(Qt::WA_WState_Polished)) {
                    ++yeniden;
                }
                return false;
            }
        };
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        Gozcu gozcu;
        qApp->installEventFilter(&gozcu);
        auto v = ac(s, &basilan, 900);
        qApp->removeEventFilter(&gozcu);
        QVERIFY(gozcu.cilali > 0);
        QCOMPARE(gozcu.sayfasiz, 0);
        QCOMPARE(gozcu.yeniden, 0);
        QVERIFY(v->sekmeDugmesi(0)->isChecked());
    }

    // The chips come when their row is first to show, yet Tab goes through
    // the header's button, the chips, then the rail, whether the module
    // opened narrow or was narrowed later.
    void tabGoesThroughTheChipsWhereTheyStand_data()
    {
        QTest::addColumn<int>("ilkGenislik");
        QTest::newRow("opened narrow") << 900;
        QTest::newRow("narrowed later") << 1400;
    }
    void tabGoesThroughTheChipsWhereTheyStand()
    {
        QFETCH(int, ilkGenislik);
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        auto v = ac(s, &basilan, ilkGenislik);
        v->resize(900, 700);
        QVERIFY(!v->rayda());
        QStringList sira;
        for (QWidget *w = v->nextInFocusChain(); w != v.get(); w = w->nextInFocusChain()) {
            if (v->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractScrollArea *>(w))
                sira.append(w->objectName() + u':' + w->accessibleName());
        }
        QStringList beklenen{QStringLiteral(":Yenile")};
        for (const QString &ad : {QStringLiteral("modulCipi"), QStringLiteral("rayGirdisi")})
            for (const QString &sekme : {QStringLiteral("Sekme 0"), QStringLiteral("Sekme 1"), QStringLiteral("A & B"),
                                         QStringLiteral("Sekme 3")})
                beklenen.append(ad + u':' + sekme);
        QCOMPARE(sira, beklenen);
        QVERIFY(v->sekmeDugmesi(0)->isChecked());
        QVERIFY(!v->sekmeDugmesi(1)->isChecked());
    }

    void aTabChosenIsTheOwnersAndMadeAnew()
    {
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        auto v = ac(s, &basilan, 1200);
        QCOMPARE(s->yapilan, 1);
        QCOMPARE(v->altBaslik(), QStringLiteral("Sekme 0"));
        v->sekmeDugmesi(1)->click();
        QCOMPARE(s->secili(), 1);
        QCOMPARE(v->sekme(), 1);
        QCOMPARE(qobject_cast<QLabel *>(v->govde())->text(), QStringLiteral("gövde 1"));
        QCOMPARE(v->altBaslik(), QStringLiteral("Sekme 1"));
        QVERIFY(v->sekmeDugmesi(1)->isChecked());
        QVERIFY(!v->sekmeDugmesi(0)->isChecked());
        // The same tab again builds nothing.
        v->sekmeDugmesi(1)->click();
        QCOMPARE(s->yapilan, 2);
        // Back to a tab: its body is made anew.
        s->secili = 0;
        QCOMPARE(s->yapilan, 3);
        // A new view over the same owner opens on the tab chosen last.
        s->secili = 1;
        v.reset();
        auto w = ac(s, &basilan, 600);
        QCOMPARE(w->sekme(), 1);
        QVERIFY(w->sekmeDugmesi(1)->isChecked());
    }

    void aTabWithoutABodySaysItIsNotReady()
    {
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        auto v = ac(s, &basilan, 1200);
        v->sekmeDugmesi(3)->click();
        auto *bos = qobject_cast<EmptyState *>(v->govde());
        QVERIFY(bos);
        QCOMPARE(bos->message(), QStringLiteral("Sekme 3 geliştiriliyor"));
        // An "&" in a title is shown, not taken as a shortcut mark.
        QCOMPARE(v->sekmeDugmesi(2)->text(), QStringLiteral("A && B"));
    }

    void headerButtonsAreGivenTheChosenTab()
    {
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        auto v = ac(s, &basilan, 800);
        s->secili = 2;
        QToolButton *yenile = nullptr;
        for (QToolButton *b : v->findChildren<QToolButton *>()) {
            if (b->toolTip() == u"Yenile")
                yenile = b;
        }
        QVERIFY(yenile);
        yenile->click();
        QCOMPARE(basilan, QList<int>{2});
    }
    // A header about a record: its photo, name, chip, place and small cards,
    // changed in place; the photo's press runs its handler; a remade body
    // is a new one.
    void headerOfARecord()
    {
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        Modul m = modul(*s, &basilan);
        int foto = 0;
        m.kimlik = ModulKimligi{QStringLiteral("https://cdn.example/a.png"), MaterialIcon::business,
                                QStringLiteral("Fotoğraf"), [&foto] { ++foto; }, QStringLiteral("Kurum A"),
                                QStringLiteral("Okul"), QStringLiteral("Kadıköy, İstanbul"),
                                {{QStringLiteral("Puan"), QStringLiteral("4.5")}}};
        OfisModulView v(m, s->secili, [s](int i) { s->secili = i; }, s);
        v.resize(900, 700);
        v.show();
        QCOMPARE(v.findChild<AvatarCircle *>(QStringLiteral("kimlikFotografi"))->photoUrl(),
                 QStringLiteral("https://cdn.example/a.png"));
        QCOMPARE(v.findChild<QLabel *>(QStringLiteral("kimlikAdi"))->text(), QStringLiteral("Kurum A"));
        QCOMPARE(v.findChild<ElidedLabel *>(QStringLiteral("kimlikKonumu"))->text(), QStringLiteral("Kadıköy, İstanbul"));
        QCOMPARE(v.findChildren<QLabel *>(QStringLiteral("kimlikKartiDegeri")).size(), 1);
        QTest::mouseClick(v.findChild<QToolButton *>(QStringLiteral("kimlikFotoDugmesi")), Qt::LeftButton);
        QCOMPARE(foto, 1);

        v.setKimlik({QString(), MaterialIcon::business, {}, {}, QStringLiteral("Kurum B"), {}, {}, {}});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(v.findChild<AvatarCircle *>(QStringLiteral("kimlikFotografi"))->photoUrl().isEmpty());
        QCOMPARE(v.findChild<QLabel *>(QStringLiteral("kimlikAdi"))->text(), QStringLiteral("Kurum B"));
        QVERIFY(v.findChild<QLabel *>(QStringLiteral("kimlikCipi"))->isHidden());
        QVERIFY(v.findChildren<QLabel *>(QStringLiteral("kimlikKartiDegeri")).isEmpty());
        // The press keeps its handler.
        QTest::mouseClick(v.findChild<QToolButton *>(QStringLiteral("kimlikFotoDugmesi")), Qt::LeftButton);
        QCOMPARE(foto, 2);
        QVERIFY(!v.findChild<QLabel *>(QStringLiteral("modulPlakasi")));

        const int yapilan = s->yapilan;
        QPointer<QWidget> eski = v.govde();
        v.govdeYenile();
        QCOMPARE(s->yapilan, yapilan + 1);
        QVERIFY(v.govde() != eski);
        v.setKenar(32);
        QTRY_COMPARE(v.findChild<QWidget *>(QStringLiteral("modulBasligi"))->x(), 32);
    }

    // A fixed line stays over every tab; the pills follow their sources.
    void headerLineAndPillsFollowTheirSources()
    {
        auto s = std::make_shared<Sahip>();
        QList<int> basilan;
        Modul m = modul(*s, &basilan);
        m.altBaslik = QStringLiteral("Sabit satır");
        auto sayi = std::make_shared<Rx<int>>(3);
        m.rozetler = {{QStringLiteral("sayiRozeti"), [sayi] { return QStringLiteral("<b>%1</b> kayıt").arg((*sayi)()); },
                       {sayi->notifier()}},
                      {QStringLiteral("ikonluRozet"), [sayi] { return QStringLiteral("<b>%1</b> alıcı").arg((*sayi)()); },
                       {sayi->notifier()}, MaterialIcon::groups}};
        OfisModulView v(std::move(m), s->secili, [s](int i) { s->secili = i; }, s);
        v.resize(800, 600);
        v.show();
        auto *pill = v.findChild<QLabel *>(QStringLiteral("sayiRozeti"));
        QVERIFY(pill);
        QCOMPARE(pill->text(), QStringLiteral("<b>3</b> kayıt"));
        *sayi = 12;
        QCOMPARE(pill->text(), QStringLiteral("<b>12</b> kayıt"));
        // A pill with an icon: the icon drawn left of its text, on the same pill.
        QVERIFY(!v.findChild<QLabel *>(QStringLiteral("sayiRozetiIkonu")));
        auto *ikonlu = v.findChild<QLabel *>(QStringLiteral("ikonluRozet"));
        auto *ikon = v.findChild<QLabel *>(QStringLiteral("ikonluRozetIkonu"));
        QVERIFY(ikonlu && ikon);
        QCOMPARE(ikonlu->text(), QStringLiteral("<b>12</b> alıcı"));
        QVERIFY(!ikon->pixmap().isNull());
        QCOMPARE(ikon->parentWidget(), ikonlu->parentWidget());
        QVERIFY(ikon->geometry().right() < ikonlu->geometry().left());
        QCOMPARE(v.altBaslik(), QStringLiteral("Sabit satır"));
        s->secili = 1;
        QCOMPARE(v.sekme(), 1);
        QCOMPARE(v.altBaslik(), QStringLiteral("Sabit satır"));
    }
};

NUVELA_REGISTER_TEST(OfisModulTest);
#include "ofis_modul_test.moc"
