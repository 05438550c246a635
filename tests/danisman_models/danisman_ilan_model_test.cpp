/*
 * Checks that a listing is read from loosely typed JSON with fallbacks, that its keys are written
 * in a fixed order, and that kind codes and prices turn into the expected text. The tests share no
 * state and need no application fixture.
 */
#include "support/test_main.h"

#include "modules/ortak/models/danisman_ilan_model.h"

class DanismanIlanModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsLeniently()
    {
        // Values of the wrong type are converted where possible: "7" becomes 7, 3.9 is cut to 3,
        // 45.9 to 45, and the number 5 becomes the text "5".
        const auto m = DanismanIlanModel::fromJson(json::parse(QByteArrayView(
            R"({"id":"7","danisman_id":3.9,"baslik":5,"fiyat":"250","sure_dakika":45.9,)"
            R"("max_katilimci":null,"danisman_rating":4.5,"created_at":"x"})")));
        QCOMPARE(m.id, 7);
        QCOMPARE(m.danismanId, 3);
        QCOMPARE(m.baslik, QStringLiteral("5"));
        QCOMPARE(m.fiyat, 250.0);
        QCOMPARE(m.sureDakika, 45);
        // A null counts as missing, and the fallback here is 1, not 0.
        QCOMPARE(m.maxKatilimci, 1);
        // Neither the kind nor the state is in the input, so these are defaults, and the default
        // state counts as active.
        QCOMPARE(m.ilanTipi, QStringLiteral("online_gorusme"));
        QCOMPARE(m.ilanDurumu, QStringLiteral("aktif"));
        QVERIFY(m.isAktif());

        const auto empty = DanismanIlanModel::fromJson(
            json::parse(QByteArrayView(R"({"sure_dakika":"abc","ilan_durumu":"taslak"})")));
        // Text that is no number gives the default of 60.
        QCOMPARE(empty.sureDakika, 60);
        QVERIFY(!empty.isAktif());
    }

    void writesTheKeysInOrder()
    {
        DanismanIlanModel m;
        m.id = 1;
        m.danismanAdSoyad = QStringLiteral("Ayşe");
        const Json written = m.toJson();
        QStringList keys;
        for (auto it = written.begin(); it != written.end(); ++it)
            keys.append(QString::fromStdString(it.key()));
        // Iteration follows the order in which toJson added the keys. The name set above has no
        // key here: it is not written.
        QCOMPARE(keys,
                 QStringList({"id",
                              "danisman_id",
                              "baslik",
                              "aciklama",
                              "ilan_tipi",
                              "fiyat",
                              "sure_dakika",
                              "kategori",
                              "sehir",
                              "ilan_durumu",
                              "max_katilimci"}));
    }

    void kindsAndPrices()
    {
        QCOMPARE(IlanTipleri::kod(QStringLiteral("Atölye")), QStringLiteral("atolye"));
        // A label without a code gives empty text, whereas etiket hands an unknown code back
        // unchanged.
        QCOMPARE(IlanTipleri::kod(QStringLiteral("Tümü")), QString());
        QCOMPARE(IlanTipleri::etiket(QStringLiteral("yuz_yuze")), QStringLiteral("Yüz Yüze"));
        QCOMPARE(IlanTipleri::etiket(QStringLiteral("webinar x")), QStringLiteral("webinar x"));
        // Prices are rounded to whole units, with the half going up: 100.5 gives 101 and 99.4
        // gives 99. Thousands are parted by a dot.
        QCOMPARE(IlanTipleri::fiyatMetni(100.5), QStringLiteral("₺101"));
        QCOMPARE(IlanTipleri::fiyatMetni(99.4), QStringLiteral("₺99"));
        QCOMPARE(IlanTipleri::fiyatMetni(1500), QStringLiteral("₺1.500"));
    }
};

NUVELA_REGISTER_TEST(DanismanIlanModelTest);
#include "danisman_ilan_model_test.moc"
