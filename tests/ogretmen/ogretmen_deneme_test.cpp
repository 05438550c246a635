#include "ogretmen_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/ogretmen/controllers/ogretmen_deneme_sonuc_state.h"
#include "modules/ogretmen/views/pages/ogretmen_deneme_sonuc_view.h"

#include <QApplication>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

using namespace std::chrono_literals;
using S = OgretmenDenemeSonucState;

// The teacher's trial exam list and results: the requests, how a result is
// read and what a late reply may change.
class OgretmenDenemeTest : public QObject
{
    Q_OBJECT
    OgretmenFixture f;
    static inline const QString kDeneme = QStringLiteral("sinav/deneme_sinavlari.php");

    static FakeService::Reply list(const Json &rows)
    {
        return FakeService::json(Json{{"success", true}, {"data", rows}});
    }

private Q_SLOTS:
    void init()
    {
        f.setUpTeacher();
        UiAnimations::setEnabled(false);
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDownTeacher();
    }

    void subjectChips_data()
    {
        QTest::addColumn<QByteArray>("net");
        QTest::addColumn<QByteArray>("dogru");
        QTest::addColumn<QByteArray>("yanlis");
        QTest::addColumn<QString>("chip");
        QTest::newRow("counts") << QByteArray("11.5") << QByteArray("12") << QByteArray("2")
                                << QStringLiteral("Mat: 12/2 (11.5)");
        QTest::newRow("net only") << QByteArray("12") << QByteArray("null") << QByteArray("null")
                                  << QStringLiteral("Mat: 12");
        QTest::newRow("net as text") << QByteArray("\"7.5\"") << QByteArray("null")
                                     << QByteArray("null") << QStringLiteral("Mat: 7.5");
        QTest::newRow("nothing") << QByteArray("0") << QByteArray("0") << QByteArray("3")
                                 << QString();
        QTest::newRow("negative net") << QByteArray("-1.5") << QByteArray("0") << QByteArray("6")
                                      << QStringLiteral("Mat: 0/6 (-1.5)");
        QTest::newRow("correct answers, zero net")
            << QByteArray("0") << QByteArray("4") << QByteArray("16")
            << QStringLiteral("Mat: 4/16 (0)");
    }
    void subjectChips()
    {
        QFETCH(QByteArray, net);
        QFETCH(QByteArray, dogru);
        QFETCH(QByteArray, yanlis);
        QFETCH(QString, chip);
        const auto j = [](const QByteArray &b) {
            return json::parse(QByteArrayView(b));
        };
        QCOMPARE(S::dersChip(QStringLiteral("Mat"), j(net), j(dogru), j(yanlis)), chip);
    }

    void aResultRow()
    {
        const S::SonucSatiri s = S::satir(Json{{"ad_soyad", "Ada Kaya"},
                                               {"sube", "12-A"},
                                               {"puan", "412.5"},
                                               {"toplam_net", 61.25},
                                               {"tyt_turkce_net", 30},
                                               {"tyt_mat_net", 11.5},
                                               {"tyt_mat_dogru", 12},
                                               {"tyt_mat_yanlis", 2},
                                               {"siralama_sinif", 3},
                                               {"siralama_genel", 1200}});
        QCOMPARE(s.puan, 0.0); // a score sent as text is not taken
        QCOMPARE(s.net, 61.25);
        QCOMPARE(s.dersler, QStringList({"Türkçe: 30", "Mat: 12/2 (11.5)"}));
        QCOMPARE(s.siralama, QStringLiteral("Sıra — Sınıf: 3 | Şube: - | Kurum: - | Genel: 1200"));
        // Only the class or institution rank brings the line.
        QVERIFY(S::satir(Json{{"siralama_genel", 5}}).siralama.isEmpty());
    }

    void examIds_data()
    {
        QTest::addColumn<QByteArray>("exam");
        QTest::addColumn<qint64>("id");
        QTest::newRow("number") << QByteArray(R"({"id":12})") << qint64(12);
        QTest::newRow("text") << QByteArray(R"({"id":"12"})") << qint64(12);
        QTest::newRow("missing") << QByteArray(R"({})") << qint64(0);
        QTest::newRow("not a number") << QByteArray(R"({"id":"on iki"})") << qint64(0);
    }
    void examIds()
    {
        QFETCH(QByteArray, exam);
        QFETCH(qint64, id);
        QCOMPARE(S::sinavId(json::parse(QByteArrayView(exam))), id);
    }

    void examsThenResultsOfTheTappedExam()
    {
        f.service->respond(kDeneme, [](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action"))
                == QStringLiteral("ogretmen_kurum_sinavlari"))
                return list(Json::array({Json{{"id", "12"}, {"sinav_adi", "TYT-1"}}}));
            return list(Json::array({Json{{"ad_soyad", "Ada"}}, Json{{"ad_soyad", "Can"}}}));
        });
        S state;
        f.run(state.loadSinavlar(7));
        QCOMPARE(f.service->last().queryValue(QStringLiteral("ogretmen_id")), QStringLiteral("7"));
        QVERIFY(!state.sinavlarYukleniyor());
        QCOMPARE(state.sinavlar().size(), std::size_t(1));
        const Json exam = state.sinavlar()[0];
        f.run(state.loadSonuclar(exam));
        QCOMPARE(f.service->last().queryValue(QStringLiteral("action")),
                 QStringLiteral("sonuclar"));
        QCOMPARE(f.service->last().queryValue(QStringLiteral("sinav_id")), QStringLiteral("12"));
        QVERIFY(!f.service->last().queryKeys().contains(QStringLiteral("kurum_id")));
        QCOMPARE(state.sonuclar().size(), std::size_t(2));
        QVERIFY(state.isSecili(exam));
        // A failed refresh keeps what was shown and says why.
        f.service->respond(kDeneme, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "Sunucu hatası"}}, 500);
        });
        f.run(state.loadSinavlar(7));
        QCOMPARE(state.hataMesaji(), QStringLiteral("Sunucu hatası"));
        QCOMPARE(state.sinavlar().size(), std::size_t(1));
        QCOMPARE(state.sonuclar().size(), std::size_t(2));
        // An exam without an id asks nothing.
        const int before = int(f.service->requests().size());
        f.run(state.loadSonuclar(Json{{"sinav_adi", "X"}}));
        QCOMPARE(int(f.service->requests().size()), before);
    }

    void aReplyAfterThePageClosedChangesNothing()
    {
        auto auth = f.signIn();
        FakeService::Reply slow = list(Json::array({Json{{"id", 1}}}));
        slow.delay = 300ms;
        f.service->script(kDeneme, slow);
        QPointer<OgretmenDenemeSonucView> page = new OgretmenDenemeSonucView;
        QVERIFY(f.waitUntil([&] { return f.service->count(kDeneme) == 1; }));
        delete page;
        QTest::qWait(500);
        // The next page starts afresh.
        OgretmenDenemeSonucView next;
        QVERIFY(f.waitUntil([&] { return !next.state()->sinavlarYukleniyor(); }));
        QCOMPARE(next.state()->sinavlar().size(), std::size_t(1));
    }

    void pageLooksRightWithAThousandResults()
    {
        f.signIn();
        Json exams = Json::array();
        for (int i = 1; i <= 4; ++i)
            exams.push_back(
                Json{{"id", i},
                     {"sinav_adi", QStringLiteral("TYT Deneme %1").arg(i).toStdString()},
                     {"toplam_katilimci", 1000},
                     {"sinav_tarihi", "2026-03-1" + std::to_string(i)},
                     {"puan_turu", "TYT"},
                     {"kurum_ortalama_puan", 301.45}});
        Json results = Json::array();
        for (int i = 0; i < 1000; ++i)
            results.push_back(
                Json{{"ad_soyad", QStringLiteral("Öğrenci %1").arg(i + 1).toStdString()},
                     {"sube", "12-A"},
                     {"puan", 450.0 - i * 0.2},
                     {"toplam_net", 80.5 - i * 0.05},
                     {"tyt_turkce_net", 31.25},
                     {"tyt_mat_net", 27},
                     {"tyt_mat_dogru", 28},
                     {"tyt_mat_yanlis", 4},
                     {"tyt_fen_net", 12.5},
                     {"tyt_sosyal_net", 15},
                     {"siralama_sinif", i + 1},
                     {"siralama_kurum", i + 1},
                     {"siralama_genel", i * 17 + 5}});
        f.service->respond(kDeneme, [exams, results](const FakeService::Request &r) {
            return list(r.queryValue(QStringLiteral("action")) == QStringLiteral("sonuclar")
                            ? results
                            : exams);
        });
        OgretmenDenemeSonucView page;
        page.resize(1100, 900);
        page.show();
        QVERIFY(f.waitUntil([&] { return page.sinavListesi()->model()->rowCount() == 4; }));
        QTest::mouseClick(
            page.sinavListesi()->viewport(),
            Qt::LeftButton,
            {},
            page.sinavListesi()->visualRect(page.sinavListesi()->model()->index(1, 0)).center());
        QVERIFY(f.waitUntil([&] { return page.sonucListesi()->model()->rowCount() == 1000; }));
        QVERIFY(page.state()->isSecili(Json{{"id", 2}}));
        // The cards are laid out at the width the scroll bar leaves them.
        QListView *sonuclar = page.sonucListesi();
        for (int width : {500, 1400}) {
            page.resize(width, 900);
            QTRY_VERIFY(sonuclar->verticalScrollBar()->isVisible());
            QTRY_COMPARE(sonuclar->visualRect(sonuclar->model()->index(0, 0)).width(),
                         sonuclar->viewport()->width());
            QVERIFY(!sonuclar->horizontalScrollBar()->isVisible());
        }
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&page, QStringLiteral("ogretmen_deneme"), width);
    }
};

NUVELA_REGISTER_TEST(OgretmenDenemeTest);
#include "ogretmen_deneme_test.moc"
