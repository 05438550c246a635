/*
 * Checks the panel that lists programs around an exam score, and the texts and colours of its
 * cards, using made-up programs. A loader set through a static function records each call and
 * answers from a table, so a test fills the table first, builds a panel with a score and an exam,
 * and lets the event loop deliver the answers. Banner texts, heights, totals and the recorded
 * calls are then compared. The card tests need no panel and call static functions of the delegate
 * directly.
 */
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "sayfalar/puan_hesapla/helpers/sinav_tanimlari.h"
#include "sayfalar/puan_hesapla/widgets/kazanilabilecek_programlar.h"
#include "sayfalar/puan_hesapla/widgets/program_listesi.h"

#include <QPointer>
#include <QPromise>

namespace {
YokatlasProgram program(const QString &kod, double taban, const QString &tbs = {})
{
    QMap<QString, QString> t{{QStringLiteral("2025"), QString::number(taban, 'f', 2)}};
    YokatlasProgram p;
    p.yopKodu = kod;
    p.uniAdi = QStringLiteral("ÜNİVERSİTE ") + kod;
    p.programAdi = QStringLiteral("Program ") + kod;
    p.universiteTuru = QStringLiteral("Devlet");
    p.taban = YillikVeri(t);
    if (!tbs.isEmpty())
        p.tbs = YillikVeri({{QStringLiteral("2025"), tbs}});
    return p;
}

struct Cagri
{
    QString puanTuru;
    int yil;
    double puan;
};

// A loader that answers at once from a table of years; a missing year fails.
struct SahteAtlas
{
    QList<Cagri> cagrilar;
    QMap<int, YilProgramlari> yillar;

    KazanilabilecekProgramlar::Yukleyici yukleyici()
    {
        // Captures this, so the object must stay at the same address and outlive every use of the
        // loader.
        return [this](const QString &tur, int yil, double puan) {
            cagrilar.append({tur, yil, puan});
            std::optional<YilProgramlari> r;
            // A year not in the table leaves r empty, so failure is a finished future holding no
            // value, not an exception.
            if (yillar.contains(yil))
                r = yillar.value(yil);
            return QtFuture::makeReadyFuture(r);
        };
    }
};

// Builds one year around a score of 300: reachable bases run 299, 298 and down, targets 301, 302
// and up. sayi is the reported total and may exceed the list, as with 50 entries out of 120.
YilProgramlari ornekYil(int kazanilan, qint64 sayi, int hedef = 2)
{
    YilProgramlari y;
    for (int i = 0; i < kazanilan; ++i)
        y.kazanilabilir.append(program(QStringLiteral("K%1").arg(i), 299 - i));
    y.kazanilabilirSayisi = sayi;
    for (int i = 0; i < hedef; ++i)
        y.hedef.append(program(QStringLiteral("H%1").arg(i), 301 + i));
    y.hedefSayisi = hedef;
    return y;
}
} // namespace

class KazanilabilecekProgramlarTest : public QObject
{
    Q_OBJECT
    SinavListesi m_sinavlar = SinavTanimlari::tumSinavlar();
    SahteAtlas m_atlas;

    HesapSonuc sonuc(double puan)
    {
        HesapSonuc s;
        s.puan = puan;
        return s;
    }

private Q_SLOTS:
    void initTestCase() { UiAnimations::setEnabled(false); }
    void init()
    {
        // Runs before each test function and data row. The assignment empties m_atlas in place, so
        // the pointer held by the loader stays valid while old calls and years vanish.
        m_atlas = {};
        KazanilabilecekProgramlar::setYukleyici(m_atlas.yukleyici());
    }
    // Drops the loader that points into this object before the object goes away.
    void cleanupTestCase() { KazanilabilecekProgramlar::setYukleyici({}); }

    void loadsYearsInOrderAndFillsBanners()
    {
        m_atlas.yillar[2025] = ornekYil(50, 120);
        m_atlas.yillar[2024] = ornekYil(3, 3);
        // 2023 fails: the year shows the empty texts, the others load.
        KazanilabilecekProgramlar panel(sonuc(300), *m_sinavlar[1]);
        panel.resize(700, panel.height());
        // Even finished futures are not taken in during construction: the panel is still loading
        // here, and 220 is its height in that state.
        QVERIFY(panel.yukleniyor(2025));
        QCOMPARE(panel.icerikYuksekligi(), 220);
        QTRY_VERIFY(!panel.yukleniyor(2023));
        QCOMPARE(m_atlas.cagrilar.size(), 3);
        QCOMPARE(m_atlas.cagrilar[0].puanTuru, QStringLiteral("SAY"));
        QCOMPARE(
            (QList<int>{m_atlas.cagrilar[0].yil, m_atlas.cagrilar[1].yil, m_atlas.cagrilar[2].yil}),
            (QList<int>{2025, 2024, 2023}));
        QCOMPARE(m_atlas.cagrilar[2].puan, 300.0);

        // 2025 reports 120 programs but holds 50, so its banner names the cut; 2024 holds all 3
        // and has no such note.
        QCOMPARE(panel.sayfaMetinleri(2025),
                 (QStringList{"2025 yılı verileriyle 120 program",
                              "✅ Kazanabilirsiniz (ilk 50 gösteriliyor)"}));
        QCOMPARE(panel.sayfaMetinleri(2024),
                 (QStringList{"2024 yılı verileriyle 3 program", "✅ Kazanabilirsiniz"}));
        QCOMPARE(panel.sayfaMetinleri(2023),
                 (QStringList{"2023 yılı için sonuç bulunamadı",
                              "Bu puanla yerleşilebilecek program bulunmuyor."}));
        // Fifty programs are held but the height counts 10 rows: 10 * 130 + 100 = 1400. Three rows
        // give 490, and an empty year has 200.
        QCOMPARE(panel.icerikYuksekligi(), 10 * 130 + 100);
        // Sums over the three years: reachable 120 + 3 + 0, targets 2 + 2 + 0, then both together.
        QCOMPARE(panel.toplamlar(), (std::array<qint64, 3>{123, 4, 127}));
        QCOMPARE(panel.rozetMetni(2), QStringLiteral("0"));
        panel.setSekme(1);
        QCOMPARE(panel.icerikYuksekligi(), 3 * 130 + 100);
        panel.setSekme(2);
        QCOMPARE(panel.icerikYuksekligi(), 200);

        // The mode switches without asking again.
        panel.setSekme(0);
        panel.setMod(1);
        QCOMPARE(m_atlas.cagrilar.size(), 3);
        QCOMPARE(panel.sayfaMetinleri(2025),
                 (QStringList{"2025 yılı verileriyle 2 program",
                              "🎯 +50 puana kadar ulaşabileceğiniz programlar"}));
        QCOMPARE(panel.sayfaMetinleri(2023).at(1),
                 QStringLiteral("Bu puan aralığında hedef program bulunmuyor."));
        QCOMPARE(panel.icerikYuksekligi(), 2 * 130 + 100);
    }

    void sameScoreKeepsListsChangedScoreReloads()
    {
        m_atlas.yillar[2025] = ornekYil(5, 5);
        KazanilabilecekProgramlar panel(sonuc(300), *m_sinavlar[1]);
        QTRY_COMPARE(m_atlas.cagrilar.size(), 3);
        panel.setMod(1);
        panel.setSekme(1);
        panel.setGirdi(sonuc(300), *m_sinavlar[1]);
        QCOMPARE(m_atlas.cagrilar.size(), 3);
        // Two entries and not five, because mode 1 shows the targets.
        QCOMPARE(panel.liste(2025).size(), 2);

        // A changed score empties the lists at once, before new answers arrive, while the mode and
        // the selected year survive.
        panel.setGirdi(sonuc(320.5), *m_sinavlar[1]);
        QVERIFY(panel.yukleniyor(2025));
        QVERIFY(panel.liste(2025).isEmpty());
        QCOMPARE(panel.mod(), 1);
        QCOMPARE(panel.seciliYil(), 2024);
        QTRY_COMPARE(m_atlas.cagrilar.size(), 6);
        QCOMPARE(m_atlas.cagrilar.last().puan, 320.5);
    }

    void examWithoutScoreTypeRunsNoQuery()
    {
        KazanilabilecekProgramlar panel(sonuc(400), *m_sinavlar[5]);
        QVERIFY(!panel.destekleniyor());
        QVERIFY(panel.isHidden());
        QTest::qWait(20);
        QVERIFY(m_atlas.cagrilar.isEmpty());
    }

    void droppedPanelIgnoresLateAnswer()
    {
        QPromise<std::optional<YilProgramlari>> promise;
        KazanilabilecekProgramlar::setYukleyici(
            [&](const QString &, int, double) { return promise.future(); });
        auto *panel = new KazanilabilecekProgramlar(sonuc(300), *m_sinavlar[2]);
        QPointer<KazanilabilecekProgramlar> guard(panel);
        promise.start();
        // The result is added only after the panel is gone, and the wait runs the event loop so
        // that a pending callback would fire now. Getting through that without a crash is the real
        // check; guard merely confirms the deletion.
        delete panel;
        promise.addResult(std::optional<YilProgramlari>(ornekYil(2, 2)));
        promise.finish();
        QTest::qWait(20);
        QVERIFY(!guard);
    }

    void cardTextsAndBands_data()
    {
        // diff is the score minus the base, positive for reachable programs and negative for
        // targets. Colours carry a full alpha byte because the comparison uses rgba().
        QTest::addColumn<bool>("hedef");
        QTest::addColumn<double>("diff");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QString>("motivasyon");
        QTest::newRow("reachable, narrow") << false << 3.0 << "+3.0" << QRgb(0xFFFFC107) << "";
        QTest::newRow("reachable, close") << false << 5.0 << "+5.0" << QRgb(0xFF66BB6A) << "";
        QTest::newRow("reachable, safe") << false << 20.0 << "+20.0" << QRgb(0xFF4CAF50) << "";
        QTest::newRow("target 4.5") << true << -4.5 << "-4.5" << QRgb(0xFFF58220)
                                    << "🔥 Çok yakınsın! Sadece birkaç net fark var!";
        QTest::newRow("target 12") << true << -12.0 << "-12.0" << QRgb(0xFFFF7043)
                                   << "💪 Ulaşılabilir bir hedef! Her gün düzenli çalış.";
        // 26 and 31 share a colour but not a text, so colour bands and motivation bands have
        // different limits.
        QTest::newRow("target 26") << true << -26.0 << "-26.0" << QRgb(0xFFE53935)
                                   << "📚 Odaklanarak bu hedefe ulaşabilirsin!";
        QTest::newRow("target 31") << true << -31.0 << "-31.0" << QRgb(0xFFE53935)
                                   << "🎯 İddialı bir hedef! Programlı çalışma ile mümkün.";
    }
    void cardTextsAndBands()
    {
        QFETCH(bool, hedef);
        QFETCH(double, diff);
        QFETCH(QString, text);
        QFETCH(QRgb, color);
        QFETCH(QString, motivasyon);
        QCOMPARE(ProgramKartiDelegate::farkMetni(hedef, diff), text);
        QCOMPARE(ProgramKartiDelegate::farkBandi(hedef, diff).color.rgba(), color);
        // motivasyon() takes the distance as a positive number, so -4.5 is passed as 4.5.
        if (hedef)
            QCOMPARE(ProgramKartiDelegate::motivasyon(-diff).first, motivasyon);
    }

    void baseScoresAndTags()
    {
        YokatlasProgram p = program(QStringLiteral("A"), 0);
        p.taban = YillikVeri({{QStringLiteral("2025"), QStringLiteral("Dolmadı")}});
        // Both a text that is no number and a year without data read as 0.
        QCOMPARE(ProgramKartiDelegate::tabanPuani(p, 2025), 0.0);
        QCOMPARE(ProgramKartiDelegate::tabanPuani(p, 2024), 0.0);
        p.kontenjan = YillikVeri({{QStringLiteral("2025"), QStringLiteral("60")}});
        p.ucretBurs = QStringLiteral("Burslu");
        QCOMPARE(ProgramKartiDelegate::bilgiEtiketleri(p, 2025),
                 (QStringList{"60 kontenjan", "Burslu"}));
        // The quota exists for 2025 only, so another year drops that tag, while "Burslu" is not
        // tied to a year.
        QVERIFY(ProgramKartiDelegate::bilgiEtiketleri(p, 2023) == QStringList{"Burslu"});
    }
};

NUVELA_REGISTER_TEST(KazanilabilecekProgramlarTest);
#include "kazanilabilecek_programlar_test.moc"
