// The question bank's statistics: the figures counted from the loaded
// questions, the level breakdown with its courses on demand, and the page
// at its three widths.
#include "support/fake_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "sayfalar/sorubankas/sorubankas_istatistik_sayim.h"
#include "sayfalar/sorubankas/sorubankas_istatistik_view.h"
#include "services/akademi_cache_service.h"

#include <QLabel>
#include <QTest>

using namespace std::chrono_literals;

namespace {
const QString kIstatistikSoru = QStringLiteral("sorubankas/sorubankas.php");
const QString kIstatistikAkademi = QStringLiteral("akademi/akademi.php");

// Reads the action from the query string only, so a request that carried its action in the body
// would come back as an empty string here.
QString istatistikActionOf(const FakeService::Request &r)
{
    return r.queryValue(QStringLiteral("action"));
}

// Goes through the requests the fake service has recorded, so the tests can prove how often the
// page asked for something as well as what it shows.
int count(const FakeService &s, const QString &action)
{
    int n = 0;
    for (const FakeService::Request &r : s.requests())
        n += istatistikActionOf(r) == action ? 1 : 0;
    return n;
}

// Fills in only what the counting looks at. The type defaults to multiple choice, so a call with
// three arguments also adds to the coktanSecmeli figure.
Soru soru(qint64 seviye,
          qint64 ders,
          SoruZorluk z,
          SoruTip tip = SoruTip::coktanSecmeli,
          bool gorsel = false)
{
    Soru s;
    s.seviyeId = seviye;
    s.dersId = ders;
    s.zorluk = z;
    s.tip = tip;
    if (gorsel)
        s.gorselUrl = QStringLiteral("https://cdn.example/q.png");
    return s;
}

// The wire form of a question, for the tests that go through the service. Without an image the
// gorsel_url key is left out altogether, not sent as null.
Json soruJson(qint64 id,
              qint64 seviye,
              qint64 ders,
              const char *zorluk,
              const char *tip,
              const char *gorsel = nullptr)
{
    Json j{{"id", id},
           {"seviye_id", seviye},
           {"ders_id", ders},
           {"soru_metni", "Soru"},
           {"zorluk", zorluk},
           {"tip", tip}};
    if (gorsel)
        j["gorsel_url"] = gorsel;
    return j;
}

// Levels 1 (TYT) and 2 (AYT); level 1 has courses 10, 11 and 12, level 2 has
// course 20. Course 11's questions are filed under level 2.
struct Veri
{
    // The page's expected figures come from these six rows: two of each difficulty, four multiple
    // choice (1, 2, 5 and 6) and one with an image. Question 6 has level 0 and course 0 and is the
    // single one counted as having no level. Changing a row means changing the expectations in
    // pageShowsTheFigures.
    Json sorular = Json::array({soruJson(1, 1, 10, "kolay", "coktan_secmeli", "https://x/a.png"),
                                soruJson(2, 1, 10, "orta", "coktan_secmeli"),
                                soruJson(3, 1, 12, "zor", "dogru_yanlis"),
                                soruJson(4, 2, 11, "kolay", "acik_uclu"),
                                soruJson(5, 2, 20, "orta", "coktan_secmeli"),
                                soruJson(6, 0, 0, "zor", "coktan_secmeli")});
    Json seviyeler = Json::array({{{"id", 1}, {"ad", "TYT"}}, {{"id", 2}, {"ad", "AYT"}}});
    // Delays the course replies alone. A test sets it to keep the waiting state of an opened level
    // on screen long enough to be checked.
    std::chrono::milliseconds dersGecikme{0};

    // One object answers for both PHP paths because it picks the reply by action and never looks
    // at the path. The toplam field stays 6 even when a test empties sorular; the empty bank test
    // still expects zeros, so the page has to count the list it received.
    FakeService::Reply operator()(const FakeService::Request &r) const
    {
        const QString a = istatistikActionOf(r);
        if (a == u"liste")
            return FakeService::json({{"success", true}, {"sorular", sorular}, {"toplam", 6}});
        if (a == u"seviyeler")
            return FakeService::json({{"success", true}, {"seviyeler", seviyeler}});
        // Level 1 gets four courses; every other level gets a successful reply with an empty list.
        // That empty list is what brings up the dersYok label on the level 2 card.
        if (a == u"dersler") {
            const qint64 level = r.queryValue(QStringLiteral("seviye_id")).toLongLong();
            Json list = Json::array();
            if (level == 1)
                list = Json::array({{{"id", 10}, {"seviye_id", 1}, {"ad", "Matematik"}},
                                    {{"id", 11}, {"seviye_id", 1}, {"ad", "Fizik"}},
                                    {{"id", 12}, {"seviye_id", 1}, {"ad", "Kimya"}},
                                    {{"id", 13}, {"seviye_id", 1}, {"ad", "Biyoloji"}}});
            FakeService::Reply reply = FakeService::json({{"success", true}, {"dersler", list}});
            reply.delay = dersGecikme;
            return reply;
        }
        return FakeService::json({{"success", false}}, 404);
    }
};

// A missing label gives a null string, which fails against any non-empty expectation instead of
// crashing the test.
QString text(QWidget *w, const QString &name)
{
    auto *l = w->findChild<QLabel *>(name);
    return l ? l->text() : QString();
}

// Each card becomes "etiket=deger", read from its properties and not from painted text. The cards
// come in the order findChildren returns them, and pageShowsTheFigures compares that order too.
QStringList cardTexts(QWidget *w)
{
    QStringList out;
    for (QWidget *c : w->findChildren<QWidget *>(QStringLiteral("istatistikKart")))
        out << c->property("etiket").toString() + u'=' + c->property("deger").toString();
    return out;
}
} // namespace

class SorubankasIstatistikTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        UiAnimations::setEnabled(false);
        QVERIFY(m_service.start());
        AkademiCacheService::init();
    }
    // The course cache is static and outlives each view. Without the two invalidations, levels
    // loaded by one test could still be there for the next, and the empty bank test relies on
    // having none.
    void init()
    {
        m_service.clear();
        AkademiCacheService::invalidateSeviyeler();
        AkademiCacheService::invalidateAllDersler();
    }

    // The percentage is rounded, not cut off: 2 of 3 is 66.7 and reads %67, while 1 of 3 is 33.3
    // and reads %33. A total of zero must give %0 and not a division by zero.
    void distributionText_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a third") << 1 << 3 << QStringLiteral("1 · %33");
        QTest::newRow("two thirds") << 2 << 3 << QStringLiteral("2 · %67");
        QTest::newRow("all") << 4 << 4 << QStringLiteral("4 · %100");
        QTest::newRow("none of none") << 0 << 0 << QStringLiteral("0 · %0");
    }
    void distributionText()
    {
        QFETCH(int, n);
        QFETCH(int, total);
        QFETCH(QString, expected);
        QCOMPARE(SoruIstatistikSayim::dagilimMetni(n, total), expected);
    }

    void countsFromTheQuestions()
    {
        const QList<Soru> list{soru(1, 10, SoruZorluk::kolay, SoruTip::coktanSecmeli, true),
                               soru(1, 10, SoruZorluk::orta),
                               soru(1, 12, SoruZorluk::zor, SoruTip::dogruYanlis),
                               soru(2, 11, SoruZorluk::kolay, SoruTip::acikUclu),
                               soru(0, 0, SoruZorluk::zor)};
        const SoruIstatistikSayim s = SoruIstatistikSayim::say(list);
        QCOMPARE(s.toplam, 5);
        QCOMPARE(s.zorlukSayisi(SoruZorluk::kolay), 2);
        QCOMPARE(s.zorlukSayisi(SoruZorluk::orta), 1);
        QCOMPARE(s.zorlukSayisi(SoruZorluk::zor), 2);
        QCOMPARE(s.gorselli, 1);
        // The two questions of course 10 and the last one, which all take the default type or name
        // it outright.
        QCOMPARE(s.coktanSecmeli, 3);
        QCOMPARE(s.seviyesiz, 1);
        QCOMPARE(s.seviyeToplami(1), 3);
        QCOMPARE(s.seviyeZorluklari(1), (std::array<int, 3>{1, 1, 1}));
        // A level that no question mentions answers zero, so callers need not check for it first.
        QCOMPARE(s.seviyeToplami(3), 0);
        const QList<AkademiSeviye> levels{{1, QStringLiteral("TYT")}, {2, QStringLiteral("AYT")}};
        // The largest total among the levels passed in: level 1 has three questions and level 2
        // has one, which gives 3. With no levels the answer is 0.
        QCOMPARE(s.enBuyukSeviye(levels), 3);
        QCOMPARE(s.enBuyukSeviye({}), 0);
        // A course counts its questions whatever level they are filed under;
        // courses without questions are left out, the largest first.
        AkademiDers fizik;
        fizik.id = 11;
        fizik.ad = QStringLiteral("Fizik");
        AkademiDers mat;
        mat.id = 10;
        mat.ad = QStringLiteral("Matematik");
        AkademiDers bos;
        bos.id = 99;
        // Passed in as Fizik, the empty course, Matematik, so neither the order nor the size of
        // the result can come from the input by accident.
        const auto rows = s.dersSirasi({fizik, bos, mat});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).ders.ad, QStringLiteral("Matematik"));
        QCOMPARE(rows.at(0).toplam, 2);
        QCOMPARE(rows.at(1).toplam, 1);
    }

    void pageShowsTheFigures()
    {
        Veri veri;
        // Must be set before the two respond calls below, which are given veri as it stands.
        veri.dersGecikme = 300ms;
        m_service.respond(kIstatistikSoru, veri);
        m_service.respond(kIstatistikAkademi, veri);
        SorubankasIstatistikView view;
        view.resize(900, 900);
        view.show();
        QTRY_VERIFY(!view.yukleniyor());
        QCOMPARE(count(m_service, QStringLiteral("liste")), 1);
        // The whole bank is asked for in a single request with a high limit, since the figures are
        // counted from the loaded list.
        for (const FakeService::Request &r : m_service.requests()) {
            if (istatistikActionOf(r) == u"liste")
                QCOMPARE(r.queryValue(QStringLiteral("limit")), QStringLiteral("10000"));
        }
        QCOMPARE(
            cardTexts(&view),
            (QStringList{
                "Toplam Soru=6", "Kolay=2", "Orta=2", "Zor=2", "Görselli=1", "Çoktan Seçmeli=4"}));
        // Two easy questions out of six are 33.3 percent.
        QCOMPARE(text(&view, QStringLiteral("dagilim_Kolay")), QStringLiteral("2 · %33"));
        QCOMPARE(text(&view, QStringLiteral("seviyesizMetin")),
                 QStringLiteral("Seviyesiz / etiketsiz soru: 1"));
        QWidget *tyt = view.findChild<QWidget *>(QStringLiteral("seviyeKart_1"));
        QVERIFY(tyt);
        QCOMPARE(text(tyt, QStringLiteral("seviyeZorluk")),
                 QStringLiteral("Kolay 1 · Orta 1 · Zor 1"));

        // Opening a level waits for its courses, then lists those with
        // questions; opened again it asks no more.
        view.seviyeAcKapat(1);
        QVERIFY(view.acik(1));
        // Checked without a wait: the placeholder has to be there as soon as the level opens,
        // while the delayed reply is still on its way.
        QVERIFY(tyt->findChild<QWidget *>(QStringLiteral("dersBekleniyor")));
        QTRY_VERIFY(view.derslerGeldi(1));
        // Three of the four courses have rows. Biyoloji has no questions and is dropped; Fizik
        // stays although its only question is filed under level 2.
        QTRY_COMPARE(tyt->findChildren<QWidget *>(QStringLiteral("dersSatiri")).size(), 3);
        QCOMPARE(count(m_service, QStringLiteral("dersler")), 1);
        QTest::qWait(50);
        for (int w : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("sorubankas_istatistik"), w);
        view.seviyeAcKapat(1);
        QVERIFY(!view.acik(1));
        view.seviyeAcKapat(1);
        QVERIFY(!tyt->findChild<QWidget *>(QStringLiteral("dersBekleniyor")));
        QCOMPARE(count(m_service, QStringLiteral("dersler")), 1);

        // A level whose courses hold no questions says so; an open level
        // stays open across a reload.
        view.seviyeAcKapat(2);
        QWidget *ayt = view.findChild<QWidget *>(QStringLiteral("seviyeKart_2"));
        QTRY_VERIFY(ayt->findChild<QLabel *>(QStringLiteral("dersYok")));
        Guarded::start(view.yukle());
        QTRY_VERIFY(!view.yukleniyor());
        QVERIFY(view.acik(1) && view.acik(2));
        // One request for each of the two levels. The reload kept both open and asked for no
        // courses again.
        QCOMPARE(count(m_service, QStringLiteral("dersler")), 2);
    }

    void emptyBankShowsZeroCardsOnly()
    {
        Veri veri;
        veri.sorular = Json::array();
        veri.seviyeler = Json::array();
        m_service.respond(kIstatistikSoru, veri);
        m_service.respond(kIstatistikAkademi, veri);
        SorubankasIstatistikView view;
        view.resize(600, 800);
        view.show();
        QTRY_VERIFY(!view.yukleniyor());
        // All six cards are still built and each shows zero; only the two breakdown sections are
        // left out.
        QCOMPARE(cardTexts(&view).filter(QStringLiteral("=0")).size(), 6);
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("istatistikBaslik")));
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("zorlukDagilimi")));
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("seviyeDagilimi")));
        TestSupport::saveScreenshot(&view, QStringLiteral("sorubankas_istatistik_bos"), 500);
    }

    // The two rows sit on either side of the breakpoint: 699 is the last width with two columns,
    // 700 the first with three.
    void gridColumnsFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("699") << 699 << 2;
        QTest::newRow("700") << 700 << 3;
    }
    void gridColumnsFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(SorubankasIstatistikView::sutunSayisi(width), columns);
    }

private:
    FakeService m_service;
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
NUVELA_REGISTER_TEST(SorubankasIstatistikTest);
#include "sorubankas_istatistik_test.moc"
