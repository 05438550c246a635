// The column page's own kinds of section: groups of value rows that follow
// the state they are worked out from (only changed rows redrawn, each change
// sent through the declared sender, typed text told out), a share card and a
// solid button that is busy while its flag holds.
#include "kurum_sayfa_fixture.h"
#include "support/test_main.h"

#include "core/rx.h"
#include "modules/kurum/views/ofis/ofis_deger_satiri.h"
#include "modules/kurum/views/ofis/ofis_oran_karti.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "widgets/busy_button.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Ofis;

namespace {
struct BolumDurumu
{
    Rx<QList<DegerSatiri>> satirlar;
    Rx<bool> mesgul{false};
    QList<std::pair<QString, bool>> giden;
    QHash<QString, QString> yazilan;
    bool kabul = true;
    int basildi = 0;
};

DegerSatiri degerOf(const char *kod, bool acik, DegerTuru tur = DegerTuru::anahtar)
{
    DegerSatiri d;
    d.kod = QString::fromLatin1(kod);
    d.baslik = d.kod.toUpper();
    d.acik = acik;
    d.tur = tur;
    return d;
}

Sayfa bolumSayfasi(BolumDurumu *d, bool halka)
{
    Sayfa s;
    s.cerceve = false;
    s.duzen = Duzen::kolon;
    s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    s.yukleniyor = [](const KurumListeController &) { return false; };
    const auto degisimler = [d](KurumListeController &) -> QList<const RxSignal *> { return {d->satirlar.notifier()}; };

    Bolum oran;
    oran.oran = [d](KurumListeController &) {
        OranDurumu o;
        o.toplam = int(d->satirlar().size());
        for (const DegerSatiri &r : d->satirlar())
            o.n += r.acik ? 1 : 0;
        o.metin = QStringLiteral("%1 / %2 açık").arg(o.n).arg(o.toplam);
        return o;
    };
    oran.oranHalka = halka;
    oran.oranRengi = [](double) { return QColor(Qt::darkGreen); };
    oran.degisimler = degisimler;

    Bolum degerler;
    degerler.degerGruplari = [d](KurumListeController &) {
        DegerGrubu g;
        g.baslik = QStringLiteral("Grup");
        // What was typed goes back with each row, as an owner keeps it.
        for (DegerSatiri r : d->satirlar()) {
            if (d->yazilan.contains(r.kod))
                r.yazilan = d->yazilan.value(r.kod);
            g.satirlar.append(r);
        }
        return QList<DegerGrubu>{g};
    };
    degerler.degerGonder = [d](QString kod, bool acik, std::optional<QString>) -> QCoro::Task<bool> {
        d->giden.append({kod, acik});
        co_return d->kabul;
    };
    degerler.yazildi = [d](const QString &kod, const QString &t) { d->yazilan.insert(kod, t); };
    degerler.degisimler = degisimler;

    Bolum dugme;
    dugme.isDugmesi.etiket = QStringLiteral("Kaydet");
    dugme.isDugmesi.ad = QStringLiteral("bolumDugmesi");
    dugme.isDugmesi.mesgulMetni = QStringLiteral("Kaydediliyor...");
    dugme.isDugmesi.calistir = [d](KurumListeController &) -> QCoro::Task<bool> {
        ++d->basildi;
        co_return true;
    };
    dugme.isDugmesi.mesgul = [d](KurumListeController &) -> const Rx<bool> & { return d->mesgul; };
    s.bolumler = {oran, degerler, dugme};
    return s;
}
} // namespace

class OfisDegerBolumuTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The rows follow their state: a change redraws only its row, a switch
    // goes through the sender and a refused one shows its old state, typed
    // text is told out; the share card counts with them.
    void valueRowsFollowTheirState_data()
    {
        QTest::addColumn<bool>("halka");
        QTest::newRow("ring") << true;
        QTest::newRow("square") << false;
    }
    void valueRowsFollowTheirState()
    {
        QFETCH(bool, halka);
        BolumDurumu d;
        d.satirlar = QList<DegerSatiri>{degerOf("a", true), degerOf("b", false), degerOf("c", true, DegerTuru::metin)};
        Sayfa s = bolumSayfasi(&d, halka);
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(900, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *bolumler = page.findChild<OfisDegerBolumleri *>();
        QVERIFY(bolumler);
        auto *oran = page.findChild<OfisOranKarti *>();
        QVERIFY(oran);
        QTRY_COMPARE(oran->oran(), 2.0 / 3.0);
        QPointer<OfisDegerSatiri> a = bolumler->satir(QStringLiteral("a"));
        QPointer<OfisDegerSatiri> b = bolumler->satir(QStringLiteral("b"));
        QVERIFY(a && b);

        // A reload that turns "b" on keeps both rows, and "b" shows it.
        QList<DegerSatiri> yeni = d.satirlar();
        yeni[1].acik = true;
        d.satirlar = yeni;
        settle(2);
        QCOMPARE(bolumler->satir(QStringLiteral("a")), a.data());
        QCOMPARE(bolumler->satir(QStringLiteral("b")), b.data());
        QVERIFY(b->anahtar()->isChecked());
        QCOMPARE(oran->oran(), 1.0);

        // A refused switch goes through the sender and comes back.
        d.kabul = false;
        a->anahtar()->click();
        QTRY_COMPARE(d.giden.size(), 1);
        QCOMPARE(d.giden.first(), std::make_pair(QStringLiteral("a"), false));
        QTRY_VERIFY(a->anahtar()->isChecked());

        // Typed text is told out and survives another reload.
        OfisDegerSatiri *c = bolumler->satir(QStringLiteral("c"));
        QVERIFY(c && c->metin());
        QTest::keyClicks(c->metin(), QStringLiteral("yeni"));
        QVERIFY(d.yazilan.value(QStringLiteral("c")).endsWith(QStringLiteral("yeni")));
        yeni[0].acik = false;
        d.satirlar = yeni;
        settle(2);
        QVERIFY(c->metin()->text().endsWith(QStringLiteral("yeni")));
        QVERIFY(!a->anahtar()->isChecked());
    }

    // The solid button runs its handler, and while its flag holds it is
    // busy and a press runs nothing.
    void solidButtonIsBusyWhileItsFlagHolds()
    {
        BolumDurumu d;
        Sayfa s = bolumSayfasi(&d, true);
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(500, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *dugme = page.findChild<BusyButton *>(QStringLiteral("bolumDugmesi"));
        QVERIFY(dugme);
        dugme->click();
        QTRY_COMPARE(d.basildi, 1);
        d.mesgul = true;
        QVERIFY(dugme->isBusy());
        dugme->click();
        settle(2);
        QCOMPARE(d.basildi, 1);
        d.mesgul = false;
        QVERIFY(!dugme->isBusy());
        dugme->click();
        QTRY_COMPARE(d.basildi, 2);
    }
};

NUVELA_REGISTER_TEST(OfisDegerBolumuTest);
#include "ofis_deger_bolumu_test.moc"
