// The kit's row that edits one value in place: its editor by kind, shown
// while the switch is on; each change sent through the one sender; a refused
// switch put back; typed text told to the owner and kept across a reload;
// rows in groups whose cards are made again only when their codes change;
// the card of a share.
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_deger_satiri.h"
#include "modules/kurum/views/ofis/ofis_oran_karti.h"
#include "theme/app_theme.h"
#include "widgets/icons/icon_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoroTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

using namespace Ofis;

namespace {
struct Giden
{
    QString kod;
    bool acik;
    std::optional<QString> deger;
    bool operator==(const Giden &) const = default;
};

DegerSatiri satirOf(DegerTuru tur, bool acik)
{
    DegerSatiri s;
    s.kod = QStringLiteral("dil");
    s.baslik = QStringLiteral("Yabancı Dil");
    s.ikon = MaterialIcon::school;
    s.renk = QColor(0xFF7AA340);
    s.tur = tur;
    s.acik = acik;
    s.deger = QStringLiteral("İngilizce");
    s.secenekler = {QStringLiteral("İngilizce"), QStringLiteral("Almanca")};
    s.ipucu = QStringLiteral("Bilgi girin...");
    s.degerAltta = tur == DegerTuru::secim;
    s.kapaliSoluk = tur == DegerTuru::anahtar;
    return s;
}
} // namespace

class OfisDegerSatiriTest : public QObject
{
    Q_OBJECT

    QList<Giden> giden;
    bool kabul = true;

    // The send outlives the row that made it (and its sender, and even this
    // test), so the coroutine keeps only its parameters: the answer is the
    // one set when it was sent.
    static QCoro::Task<bool> gonder(bool kabul)
    {
        QCoro::Task<> t = QCoro::sleepFor(std::chrono::milliseconds(30));
        co_await std::move(t);
        co_return kabul;
    }
    OfisDegerSatiri::Gonderen gonderen()
    {
        return [this](QString kod, bool acik, std::optional<QString> deger) {
            giden.append({kod, acik, deger});
            return gonder(kabul);
        };
    }

private Q_SLOTS:
    void init()
    {
        giden.clear();
        kabul = true;
    }

    // The switch turns with a press anywhere on it, its white knob at the
    // end it is set to.
    void switchKnobFollowsThePress()
    {
        OfisDegerSatiri row(satirOf(DegerTuru::anahtar, false), gonderen());
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QCheckBox *a = row.anahtar();
        const auto knobWhite = [a](bool right) {
            const QImage img = a->grab().toImage();
            const double dpr = img.devicePixelRatio();
            const int x = int((right ? a->width() - 12 : 12) * dpr);
            return img.pixelColor(x, int(a->height() / 2 * dpr)) == QColor(Qt::white);
        };
        QVERIFY(knobWhite(false));
        QVERIFY(!knobWhite(true));
        QTest::mouseClick(a, Qt::LeftButton, {}, a->rect().center());
        QVERIFY(a->isChecked());
        QVERIFY(knobWhite(true));
        QVERIFY(!knobWhite(false));
        QTRY_COMPARE(giden.size(), 1);
    }

    // The editor of each kind, shown only while the switch is on (and with
    // the row, when it is made before it is shown).
    void editorByKind_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("acik");
        QTest::addColumn<bool>("secimGorunur");
        QTest::addColumn<bool>("metinGorunur");
        QTest::addColumn<bool>("degerGorunur");
        QTest::newRow("switch") << int(DegerTuru::anahtar) << true << false << false << false;
        QTest::newRow("option on") << int(DegerTuru::secim) << true << true << false << true;
        QTest::newRow("option off") << int(DegerTuru::secim) << false << false << false << false;
        QTest::newRow("text on") << int(DegerTuru::metin) << true << false << true << false;
        QTest::newRow("text off") << int(DegerTuru::metin) << false << false << false << false;
    }
    void editorByKind()
    {
        QFETCH(int, tur);
        QFETCH(bool, acik);
        QFETCH(bool, secimGorunur);
        QFETCH(bool, metinGorunur);
        QFETCH(bool, degerGorunur);
        OfisDegerSatiri row(satirOf(DegerTuru(tur), acik), gonderen());
        // Made before it is shown, an editor is left to show with the row,
        // not polished on its own.
        for (QWidget *editor : {static_cast<QWidget *>(row.secim()), static_cast<QWidget *>(row.metin())})
            QVERIFY(!editor || !editor->testAttribute(Qt::WA_WState_Polished));
        row.show();
        QCOMPARE(row.anahtar()->isChecked(), acik);
        QCOMPARE(row.secim() && row.secim()->isVisible(), secimGorunur);
        QCOMPARE(row.metin() && row.metin()->isVisible(), metinGorunur);
        auto *deger = row.findChild<QLabel *>(QStringLiteral("degerYazisi"));
        QCOMPARE(deger && deger->isVisible(), degerGorunur);
        auto *ikon = row.findChild<IconLabel *>(QStringLiteral("degerIkonu"));
        QCOMPARE(ikon->color(), acik ? QColor(0xFF7AA340) : AppTheme::textGray());
        if (secimGorunur)
            QCOMPARE(row.secim()->currentText(), QStringLiteral("İngilizce"));
        if (metinGorunur)
            QCOMPARE(row.metin()->text(), QStringLiteral("İngilizce"));
    }

    // A switch sends its state alone; refused, it shows its old state again.
    void switchSendsAndComesBackOnARefusal_data()
    {
        QTest::addColumn<bool>("kabulEdilir");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void switchSendsAndComesBackOnARefusal()
    {
        QFETCH(bool, kabulEdilir);
        kabul = kabulEdilir;
        OfisDegerSatiri row(satirOf(DegerTuru::metin, false), gonderen());
        row.show();
        row.anahtar()->click();
        QCOMPARE(giden, (QList<Giden>{{QStringLiteral("dil"), true, std::nullopt}}));
        QVERIFY(row.anahtar()->isChecked());
        QTest::qWait(80);
        QCOMPARE(row.anahtar()->isChecked(), kabulEdilir);
    }

    // An option chosen and a text on Enter send their value with the state on.
    void optionAndTextSendTheirValue()
    {
        OfisDegerSatiri secim(satirOf(DegerTuru::secim, true), gonderen());
        secim.show();
        secim.secim()->setCurrentIndex(1);
        Q_EMIT secim.secim()->activated(1);
        OfisDegerSatiri metin(satirOf(DegerTuru::metin, true), gonderen());
        metin.show();
        QSignalSpy yazilan(&metin, &OfisDegerSatiri::yazildi);
        metin.metin()->clear();
        QTest::keyClicks(metin.metin(), QStringLiteral("Çince"));
        QCOMPARE(yazilan.last().at(1).toString(), QStringLiteral("Çince"));
        QTest::keyClick(metin.metin(), Qt::Key_Return);
        QCOMPARE(giden, (QList<Giden>{{QStringLiteral("dil"), true, QStringLiteral("Almanca")},
                                      {QStringLiteral("dil"), true, QStringLiteral("Çince")}}));
    }

    // A reload that gives the typed text back keeps the field as it is;
    // another value from the owner shows.
    void reloadKeepsWhatIsTyped()
    {
        OfisDegerSatiri row(satirOf(DegerTuru::metin, true), gonderen());
        row.show();
        row.metin()->clear();
        QTest::keyClicks(row.metin(), QStringLiteral("Çin"));
        row.metin()->setCursorPosition(1);
        DegerSatiri yeni = satirOf(DegerTuru::metin, true);
        yeni.yazilan = QStringLiteral("Çin");
        row.goster(yeni);
        QCOMPARE(row.metin()->text(), QStringLiteral("Çin"));
        QCOMPARE(row.metin()->cursorPosition(), 1);
        yeni.yazilan.reset();
        yeni.deger = QStringLiteral("Rusça");
        row.goster(yeni);
        QCOMPARE(row.metin()->text(), QStringLiteral("Rusça"));
        QVERIFY(giden.isEmpty());
    }

    // Groups on their cards: the strip's count of rows on, the same row
    // widgets while the groups and codes stay, made again when a code comes.
    void groupsRedrawOnlyWhatChanged()
    {
        OfisDegerBolumleri bolumler(gonderen());
        const auto grup = [](const QString &baslik, bool serit, QList<bool> acik) {
            DegerGrubu g;
            g.baslik = baslik;
            g.renk = QColor(0xFF43A047);
            g.serit = serit;
            for (int i = 0; i < acik.size(); ++i) {
                DegerSatiri r = satirOf(DegerTuru::anahtar, acik[i]);
                r.kod = baslik + QString::number(i);
                g.satirlar.append(r);
            }
            return g;
        };
        bolumler.goster({grup(QStringLiteral("Akademik"), true, {true, false}), grup(QStringLiteral("Kulüp"), false, {true})});
        bolumler.show();
        QCOMPARE(bolumler.findChildren<QWidget *>(QStringLiteral("degerBolumu")).size(), 2);
        QList<QLabel *> rozetler = bolumler.findChildren<QLabel *>(QStringLiteral("degerRozeti"));
        QCOMPARE(rozetler.size(), 1); // the plain title has none
        QCOMPARE(rozetler.first()->text(), QStringLiteral("1 / 2"));
        QPointer<OfisDegerSatiri> ilk = bolumler.satir(QStringLiteral("Akademik1"));
        QVERIFY(ilk && !ilk->anahtar()->isChecked());

        bolumler.goster({grup(QStringLiteral("Akademik"), true, {true, true}), grup(QStringLiteral("Kulüp"), false, {true})});
        QCOMPARE(bolumler.satir(QStringLiteral("Akademik1")), ilk.data());
        QVERIFY(ilk->anahtar()->isChecked());
        QCOMPARE(rozetler.first()->text(), QStringLiteral("2 / 2"));

        bolumler.goster({grup(QStringLiteral("Akademik"), true, {true, true, false})});
        QTRY_VERIFY(!ilk);
        QVERIFY(bolumler.satir(QStringLiteral("Akademik2")));
        QVERIFY(!bolumler.satir(QStringLiteral("Kulüp0")));
        QTRY_COMPARE(bolumler.findChildren<QWidget *>(QStringLiteral("degerBolumu")).size(), 1);
    }

    // The share card: the ring's cut percent in the colour of its share,
    // the square's count over its bar; nothing of none.
    void shareCard_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("toplam");
        QTest::addColumn<QString>("yuzde");
        QTest::addColumn<int>("cubuk");
        QTest::newRow("2 of 3") << 2 << 3 << "66%" << 666;
        QTest::newRow("all") << 4 << 4 << "100%" << 1000;
        QTest::newRow("none") << 0 << 0 << "0%" << 0;
    }
    void shareCard()
    {
        QFETCH(int, n);
        QFETCH(int, toplam);
        QFETCH(QString, yuzde);
        QFETCH(int, cubuk);
        const auto renk = [](double oran) { return oran > 0.5 ? QColor(Qt::green) : QColor(Qt::red); };
        OfisOranKarti halka(OfisOranKarti::Bicim::halka, renk, QStringLiteral("Tamamlayın"));
        halka.setDurum(n, toplam, QStringLiteral("durum"));
        auto *h = halka.findChild<QWidget *>(QStringLiteral("oranHalkasi"));
        QCOMPARE(h->toolTip(), yuzde);
        QCOMPARE(h->property("renk").value<QColor>(), renk(halka.oran()));
        QCOMPARE(halka.findChild<QLabel *>(QStringLiteral("oranMetni"))->text(), QStringLiteral("durum"));
        QVERIFY(!halka.findChild<QProgressBar *>());
        OfisOranKarti kare(OfisOranKarti::Bicim::kare, renk, QString());
        kare.setDurum(n, toplam, QStringLiteral("durum"));
        QCOMPARE(kare.findChild<QLabel *>(QStringLiteral("oranSayisi"))->text(), QString::number(n));
        QCOMPARE(kare.findChild<QProgressBar *>(QStringLiteral("oranCubugu"))->value(), cubuk);
        QVERIFY(!kare.findChild<QWidget *>(QStringLiteral("oranHalkasi")));
    }
};

NUVELA_REGISTER_TEST(OfisDegerSatiriTest);
#include "ofis_deger_satiri_test.moc"
