// The kit's picture upload: the sheet's type chips from a code table, the
// chosen type and source handed on, "Kamera" only with a camera; the
// picture picked, scaled to the page's width and sent as a file, nothing
// sent when cancelled, "Hata" for a file that is no picture.
#include "kurum_sayfa_fixture.h"
#include "support/recording_platform.h"
#include "support/test_main.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_foto_secimi.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
const KodTablosu &turler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("galeri"), QStringLiteral("Galeri"), {}, {}},
        {QStringLiteral("bina"), QStringLiteral("Bina"), {}, {}},
        {QStringLiteral("spor"), QStringLiteral("Spor"), {}, {}},
    });
    return t;
}
} // namespace

class OfisFotoSecimiTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    void sheetHandsOnTypeAndSource_data()
    {
        QTest::addColumn<bool>("kamera");
        QTest::addColumn<QString>("dugme");
        QTest::newRow("no camera, gallery") << false << "galeri";
        QTest::newRow("camera") << true << "kamera";
    }
    void sheetHandsOnTypeAndSource()
    {
        QFETCH(bool, kamera);
        QFETCH(QString, dugme);
        FakeMediaDevices devices;
        devices.camera = kamera;
        QWidget window;
        window.resize(800, 700);
        window.show();
        QList<std::pair<ProfilFotografi::Kaynak, QString>> secilen;
        QPointer<OfisFotoSayfasi> sheet = new OfisFotoSayfasi(
            &window, QStringLiteral("Yükle"), {}, &turler(), {QStringLiteral("bina"), QStringLiteral("spor")},
            [&](ProfilFotografi::Kaynak k, const QString &tip) { secilen.append({k, tip}); });
        sheet->ac();
        QStringList cipler;
        for (QPushButton *b : sheet->findChildren<QPushButton *>()) {
            if (b->objectName().startsWith(u"tip_"))
                cipler << b->text();
        }
        QCOMPARE(cipler, (QStringList{QStringLiteral("Bina"), QStringLiteral("Spor")}));
        QCOMPARE(sheet->tip(), QStringLiteral("galeri"));
        QCOMPARE(bool(sheet->findChild<QPushButton *>(QStringLiteral("kamera"))), kamera);
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("tip_spor")), Qt::LeftButton);
        QCOMPARE(sheet->tip(), QStringLiteral("spor"));
        QTest::mouseClick(sheet->findChild<QPushButton *>(dugme), Qt::LeftButton);
        QTRY_VERIFY(!sheet);
        QCOMPARE(secilen.size(), 1);
        QCOMPARE(secilen.first().first, kamera ? ProfilFotografi::Kaynak::kamera : ProfilFotografi::Kaynak::galeri);
        QCOMPARE(secilen.first().second, QStringLiteral("spor"));
    }

    // Without a table the sheet has a line and no chips.
    void sheetWithoutTypes()
    {
        QWidget window;
        window.resize(800, 700);
        window.show();
        auto *sheet = new OfisFotoSayfasi(&window, QStringLiteral("Logo"), QStringLiteral("Bir satır"), nullptr, {}, {});
        sheet->ac();
        for (QPushButton *b : sheet->findChildren<QPushButton *>())
            QVERIFY2(!b->objectName().startsWith(u"tip_"), qPrintable(b->objectName()));
        sheet->close();
    }

    // What reaches the send: the picture scaled to the width, or as it is
    // when narrower; nothing for a cancelled picker or a file that is no picture.
    void pickScaleSend_data()
    {
        QTest::addColumn<int>("genislik"); // the picture's; 0: cancelled; -1: not a picture
        QTest::addColumn<int>("gonderilen"); // the width sent; 0: nothing sent
        QTest::addColumn<QString>("soylenen");
        QTest::newRow("wide") << 2400 << 1024 << "";
        QTest::newRow("narrow") << 600 << 600 << "";
        QTest::newRow("cancelled") << 0 << 0 << "";
        QTest::newRow("not a picture") << -1 << 0 << "Hata|Fotoğraf okunamadı";
    }
    void pickScaleSend()
    {
        QFETCH(int, genislik);
        QFETCH(int, gonderilen);
        QFETCH(QString, soylenen);
        RecordingFileDialogs dialogs;
        QTemporaryDir dir;
        const QString yol = dir.filePath(genislik < 0 ? QStringLiteral("bozuk.png") : QStringLiteral("resim.png"));
        if (genislik > 0) {
            QImage img(genislik, 300, QImage::Format_RGB32);
            img.fill(Qt::darkBlue);
            QVERIFY(img.save(yol, "PNG"));
        } else if (genislik < 0) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\x89PNG\r\n\x1a\n bozuk");
        }
        QList<int> genislikler;
        const OfisFoto::Gonder gonder = [&genislikler](QString dosya) -> QCoro::Task<bool> {
            QImage img;
            genislikler.append(img.load(dosya) ? img.width() : -1);
            co_return true;
        };
        if (genislik < 0) {
            // A dropped file goes straight to the scaling.
            QCoro::waitFor(OfisFoto::hazirlaVeGonder(yol, 1024, gonder));
        } else {
            dialogs.setNextOpen(genislik > 0 ? QStringList{yol} : QStringList{});
            QCoro::waitFor(OfisFoto::secVeGonder(ProfilFotografi::Kaynak::galeri, 1024, gonder));
        }
        QCOMPARE(genislikler, gonderilen > 0 ? QList<int>{gonderilen} : QList<int>{});
        if (!soylenen.isEmpty())
            QCOMPARE(lastSnackbar(), soylenen);
        else
            QVERIFY2(!lastSnackbar().startsWith(u"Hata"), qPrintable(lastSnackbar()));
    }

    // A module's header photo declared with a sheet opens it when pressed,
    // under its title and line; "Galeri" sends the picture at the declared
    // width. A new record in the header keeps the sheet.
    void moduleHeaderSheet()
    {
        FakeMediaDevices devices;
        RecordingFileDialogs dialogs;
        QTemporaryDir dir;
        const QString yol = dir.filePath(QStringLiteral("logo.png"));
        QImage img(900, 300, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(yol, "PNG"));
        QList<int> genislikler;
        Ofis::Modul m;
        m.baslik = QStringLiteral("Modül");
        m.sekmeler = {{QStringLiteral("Bir"), MaterialIcon::info, {}}};
        m.kimlik = Ofis::ModulKimligi{};
        m.kimlik->ad = QStringLiteral("Kurum A");
        m.kimlik->fotoSayfasi = Ofis::ModulFotoSayfasi{
            QStringLiteral("Logo"), QStringLiteral("Yuvarlak görünür"), 300, [&genislikler](QString dosya) -> QCoro::Task<bool> {
                QImage gelen;
                genislikler.append(gelen.load(dosya) ? gelen.width() : -1);
                co_return true;
            }};
        auto secili = std::make_shared<Rx<int>>(0);
        OfisModulView v(m, *secili, [secili](int i) { *secili = i; }, secili);
        v.resize(900, 700);
        v.show();
        v.setKimlik(Ofis::ModulKimligi{.ad = QStringLiteral("Kurum B")});
        for (int tur = 0; tur < 2; ++tur) {
            dialogs.setNextOpen({yol});
            QTest::mouseClick(v.findChild<QToolButton *>(QStringLiteral("kimlikFotoDugmesi")), Qt::LeftButton);
            QPointer<OfisFotoSayfasi> sheet = bekle<OfisFotoSayfasi>(&v);
            QVERIFY(sheet);
            QStringList yazilar;
            for (QLabel *l : sheet->findChildren<QLabel *>())
                yazilar << l->text();
            QVERIFY2(yazilar.contains(QStringLiteral("Logo")) && yazilar.contains(QStringLiteral("Yuvarlak görünür")),
                     qPrintable(yazilar.join(u';')));
            QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("galeri")), Qt::LeftButton);
            QTRY_VERIFY(!sheet);
            QTRY_COMPARE(genislikler.size(), tur + 1);
        }
        QCOMPARE(genislikler, (QList<int>{300, 300}));
    }
};

NUVELA_REGISTER_TEST(OfisFotoSecimiTest);
#include "ofis_foto_secimi_test.moc"
