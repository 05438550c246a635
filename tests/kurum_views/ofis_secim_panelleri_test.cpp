// The kit's list-and-ranking panes and its viewer page, drawn from their
// declarations over a bare controller: side by side or one column with the
// strip, the chosen row followed, figures once per change of the rows, a
// search numbering its matches from 1 with no podium, header buttons shown
// as declared; the viewer's counter, turns, failure and retry.
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_goruntuleyici.h"
#include "modules/kurum/views/ofis/ofis_iki_panel.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_podyum.h"
#include "modules/kurum/views/ofis/ofis_secim_panelleri.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ofis;

namespace {
const QString kGruplar = QStringLiteral("gruplar");
const QString kKisiler = QStringLiteral("kisiler");

// What the declaration's callbacks read and write while a test runs. They hold it by reference, so
// each test declares it before the panes, which are then destroyed first.
struct Durum
{
    // Id of the chosen row. It starts at 0, an id no test row carries, so nothing is marked until
    // a tap or an assignment sets it.
    Rx<qint64> secili{0};
    // Counts the calls of the figures callback, so a test can tell a recalculation from a mere
    // redraw.
    int hesap = 0;
    QStringList eylemler;
};

// Builds the one declaration the pane tests share. Tests steer it through d and the controller's
// two lists, and read back what the callbacks left in d.
SecimPanelleri paneller(Durum &d)
{
    SecimPanelleri p;
    p.liste.baslik = QStringLiteral("Gruplar");
    p.liste.liste = kGruplar;
    p.liste.sayiRengi = Qt::darkGreen;
    p.liste.kart = [&d](KurumListeController &, const Json &r) {
        Kart k;
        k.baslik = json::stringAt(r, "ad");
        // Only the chosen row's card gets a stripe colour. The others keep the default, invalid
        // one, which is how the tests tell them apart.
        if (satirId(r) == d.secili())
            k.serit = Qt::green;
        return k;
    };
    p.liste.bosMetin = QStringLiteral("Grup yok");
    // A tap records the row's id and then fills the second list, as a page would on loading a
    // group. Four rows are the fewest that fill the podium's three places and still leave a card,
    // numbered 4.
    p.liste.dokunus = [&d](KurumListeController &c, const Json &r) {
        d.secili = satirId(r);
        c.liste(kKisiler) = QList<Json>{Json{{"ad", "Ayşe"}, {"puan", 90}}, Json{{"ad", "Ali"}, {"puan", 80}},
                                        Json{{"ad", "İpek"}, {"puan", 70}}, Json{{"ad", "Can"}, {"puan", 60}}};
    };
    p.liste.ad = QStringLiteral("gruplar");
    // The strip starts as a copy, so everything set on the list above holds for it too, including
    // the callbacks bound to the same d. A field set on p.liste after this line would not reach
    // the strip.
    p.serit = p.liste;
    p.serit.seritGenisligi = 160;
    p.serit.ad = QStringLiteral("serit");
    SiraPaneli &s = p.sira;
    s.liste = kKisiler;
    s.baslik = [&d](KurumListeController &) { return QStringLiteral("Grup %1").arg(d.secili()); };
    s.etiketler = [](KurumListeController &c) { return QStringLiteral("%1 kişi").arg(c.liste(kKisiler)().size()); };
    // The first callback decides whether the button shows, here only while group 2 is chosen; the
    // second runs on a click.
    s.dugmeler.append({QStringLiteral("Aç"), MaterialIcon::pictureAsPdf, Qt::red, QStringLiteral("ac"),
                       [&d](KurumListeController &) { return d.secili() == 2; },
                       [&d](KurumListeController &) { d.eylemler << QStringLiteral("ac"); }});
    s.rakamKartlari = {{QStringLiteral("Kişi"), MaterialIcon::people, Qt::blue}};
    s.rakamlar = [&d](const QList<Json> &r) {
        ++d.hesap;
        return QStringList{QString::number(r.size())};
    };
    s.arama.ipucu = QStringLiteral("Ara");
    s.arama.gecikme = 0;
    s.arama.alanlar = {"ad"};
    s.podyumRengi = Qt::yellow;
    // The number passed in is the row's rank and not its place on the podium: the middle card
    // reads "1." although it is the second in the list.
    s.podyumKarti = [](const Json &r, int sira) {
        Kart k;
        k.baslik = QStringLiteral("%1. %2").arg(sira).arg(json::stringAt(r, "ad"));
        return k;
    };
    s.podyumBasligi = [](KurumListeController &) { return QStringLiteral("İlk 3"); };
    s.kart = [](const Json &r, int sira) {
        Kart k;
        k.baslik = QStringLiteral("%1. %2").arg(sira).arg(json::stringAt(r, "ad"));
        // The last value is the action's name. It comes back as the third argument of the action
        // callback below, which is why the test expects "yaz:İpek".
        k.altDugmeler = {{QStringLiteral("Yazdır"), MaterialIcon::print, {}, QStringLiteral("yaz")}};
        return k;
    };
    s.eylem = [&d](KurumListeController &, const Json &r, const QString &e, QWidget *) {
        d.eylemler << e + u':' + json::stringAt(r, "ad");
    };
    s.bosMetin = QStringLiteral("Grup seçin");
    s.bosIkon = MaterialIcon::touchApp;
    // The chosen id lives outside the controller's lists, so its notifier is handed over here. It
    // is what lets the header, its button and the marked card follow a change of the id alone.
    p.tazele = [&d](KurumListeController &) { return QList<const RxSignal *>{d.secili.notifier()}; };
    return p;
}

// Reads the titles from the list's model in row order, so cards can be compared without being
// painted, and the numbering and order are checked together.
QStringList basliklar(OfisKartListesi *l)
{
    QStringList out;
    for (int i = 0; i < l->model()->rowCount(); ++i)
        out << l->kartModeli()->kart(i).baslik;
    return out;
}
} // namespace

class OfisSecimPanelleriTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so both widths
    // start from a fresh session.
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // One width on each side of the 1024 border that the tests below use to tell the two layouts
    // apart.
    void panesFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("one column") << 700;
        QTest::newRow("side by side") << 1200;
    }
    void panesFollowTheWidth()
    {
        QFETCH(int, width);
        Durum d;
        auto c = KurumListeController::sayfaIcin(Sayfa{});
        OfisSecimPanelleri p(c, paneller(d));
        p.resize(width, 800);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const bool yanYana = width >= 1024;
        QCOMPARE(p.paneller()->yanYana(), yanYana);
        // No rows yet: the lists say so; one column has no ranking card at all.
        QVERIFY(p.liste()->bosDurum()->isVisibleTo(&p) == yanYana);
        // isVisibleTo asks whether the part would show if the panes did, so it reports what the
        // layout decided and not what is on screen.
        QCOMPARE(p.sira()->isVisibleTo(&p), yanYana);
        QVERIFY(p.sira()->bosDurum()->isVisibleTo(&p) == yanYana);

        c->liste(kGruplar) = QList<Json>{Json{{"id", 1}, {"ad", "A"}}, Json{{"id", 2}, {"ad", "B"}}};
        QCOMPARE(p.paneller()->birinciKaydirma()->isVisibleTo(&p), yanYana);
        QCOMPARE(p.serit()->isVisibleTo(&p), !yanYana);
        QCOMPARE(p.liste()->findChild<QLabel *>(QStringLiteral("listeSayisi"))->text(), QStringLiteral("2"));
        // The tap goes to whichever list is on show at this width, but both must mark the row
        // afterwards.
        OfisKartListesi *tiklanan = yanYana ? p.liste()->liste() : p.serit()->liste();
        // Index 1 is the row with id 2, so the tap chooses group 2, fills the ranking with four
        // rows and makes the header button appear.
        Q_EMIT tiklanan->dokunuldu(1);

        // The chosen row drawn again in both lists, the ranking shown.
        QVERIFY(p.liste()->liste()->kartModeli()->kart(1).serit.isValid());
        QVERIFY(p.serit()->liste()->kartModeli()->kart(1).serit.isValid());
        QVERIFY(!p.liste()->liste()->kartModeli()->kart(0).serit.isValid());
        QVERIFY(p.sira()->isVisibleTo(&p));
        QCOMPARE(p.sira()->findChild<QLabel *>(QStringLiteral("siraBasligi"))->text(), QStringLiteral("Grup 2"));
        QCOMPARE(p.sira()->findChild<QLabel *>(QStringLiteral("siraEtiketleri"))->text(), QStringLiteral("4 kişi"));
        QVERIFY(p.sira()->findChild<QPushButton *>(QStringLiteral("ac"))->isVisibleTo(&p));
        p.sira()->findChild<QPushButton *>(QStringLiteral("ac"))->click();
        QCOMPARE(d.eylemler, QStringList{QStringLiteral("ac")});
        // Changes the id and no list, so only the declared notifier can bring the new title and
        // hide the button.
        d.secili = 1;
        QVERIFY(!p.sira()->findChild<QPushButton *>(QStringLiteral("ac"))->isVisibleTo(&p));
        QCOMPARE(p.sira()->findChild<QLabel *>(QStringLiteral("siraBasligi"))->text(), QStringLiteral("Grup 1"));
        // The width is part of the name, so the two data rows do not overwrite each other's
        // picture.
        TestSupport::saveScreenshot(&p, QStringLiteral("ofis_secim_panelleri_%1").arg(width), width, 800);
    }

    // Three on the podium (second, first, third), the cards from 4; a search
    // numbers its matches from 1 with no podium; the figures are worked out
    // once per change of the rows, never by a search.
    void podiumCardsAndSearch()
    {
        Durum d;
        auto c = KurumListeController::sayfaIcin(Sayfa{});
        OfisSecimPanelleri p(c, paneller(d));
        p.resize(1200, 900);
        p.show();
        c->liste(kGruplar) = QList<Json>{Json{{"id", 1}, {"ad", "A"}}};
        Q_EMIT p.liste()->liste()->dokunuldu(0);
        OfisSiraPaneli *s = p.sira();
        QCOMPARE(basliklar(s->podyum()->liste()),
                 (QStringList{QStringLiteral("2. Ali"), QStringLiteral("1. Ayşe"), QStringLiteral("3. İpek")}));
        QCOMPARE(s->podyum()->baslik()->text(), QStringLiteral("İlk 3"));
        QCOMPARE(basliklar(s->kartlar()), QStringList{QStringLiteral("4. Can")});
        QCOMPARE(s->rakamlar().front()->value(), QStringLiteral("4"));
        // Taken as a baseline, since the checks below are about calls added from here on, not
        // about how many the setup took.
        const int hesap = d.hesap;

        // Upper case on purpose: of the four names only "İpek" contains "pe", so a match also
        // shows that case is ignored.
        QTest::keyClicks(s->arama(), QStringLiteral("PE"));
        // Polled, because the filtered rows may only arrive on a later turn of the event loop,
        // even with a delay of 0.
        QTRY_COMPARE(basliklar(s->kartlar()), QStringList{QStringLiteral("1. İpek")});
        QVERIFY(!s->podyum()->isVisibleTo(&p));
        QCOMPARE(d.hesap, hesap);
        // Index 0 now counts within the matches. It must lead to İpek, third in the full list, and
        // not to Ayşe, who is first there.
        Q_EMIT s->kartlar()->eylemIstendi(0, QStringLiteral("yaz"));
        QCOMPARE(d.eylemler.last(), QStringLiteral("yaz:İpek"));
        s->arama()->selectAll();
        QTest::keyClick(s->arama(), Qt::Key_Backspace);
        QTRY_COMPARE(basliklar(s->kartlar()), QStringList{QStringLiteral("4. Can")});
        QVERIFY(s->podyum()->isVisibleTo(&p));

        // Fewer than three: every row a card from 1.
        c->liste(kKisiler) = QList<Json>{Json{{"ad", "Ayşe"}}, Json{{"ad", "Ali"}}};
        QCOMPARE(basliklar(s->kartlar()), (QStringList{QStringLiteral("1. Ayşe"), QStringLiteral("2. Ali")}));
        QVERIFY(!s->podyum()->isVisibleTo(&p));
        QCOMPARE(s->rakamlar().front()->value(), QStringLiteral("2"));
        // One assignment of rows adds one call; the search and its clearing in between added none.
        QCOMPARE(d.hesap, hesap + 1);
    }

    // Made in a window, the panes start as its width puts them, the parts
    // that stay left to show with them, the strip made only when the panes
    // first stand in one column; crossing the width moves them. The tab order
    // runs through the list's, the strip's and the ranking's parts in turn,
    // whichever of the strip and the ranking's body was made first.
    void panesStartAtTheWindowsWidth_data() { panesFollowTheWidth_data(); }
    void panesStartAtTheWindowsWidth()
    {
        QFETCH(int, width);
        Durum d;
        auto c = KurumListeController::sayfaIcin(Sayfa{});
        QWidget pencere;
        // Sized before the panes are made, because the checks before show() expect the layout to
        // be right from construction.
        pencere.resize(width, 800);
        auto *kolon = new QVBoxLayout(&pencere);
        auto *p = new OfisSecimPanelleri(c, paneller(d), &pencere);
        kolon->addWidget(p);
        auto *sonra = new QLineEdit(&pencere);
        kolon->addWidget(sonra);
        const bool yanYana = width >= 1024;
        QCOMPARE(p->paneller()->yanYana(), yanYana);
        QCOMPARE(p->findChild<OfisListePaneli *>(QStringLiteral("panelSeridi")) == nullptr, yanYana);
        QWidget *liste = p->paneller()->birinciKaydirma();
        QCOMPARE(liste->isHidden(), !yanYana);
        // Qt sets this attribute when a widget is shown or hidden explicitly; unset, the widget
        // simply appears with its parent. The left operand keeps serit() from being called in the
        // wide case, where no strip was found above.
        QVERIFY(yanYana || !p->serit()->testAttribute(Qt::WA_WState_ExplicitShowHide));
        QVERIFY(!yanYana || !liste->testAttribute(Qt::WA_WState_ExplicitShowHide));
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QCOMPARE(liste->isVisible(), yanYana);
        c->liste(kGruplar) = QList<Json>{Json{{"id", 1}, {"ad", "A"}}};
        // Filling the ranking now gives the two orders of making: starting wide, its body comes
        // before the strip, which waits for the resize below; starting narrow, the strip is
        // already there.
        c->liste(kKisiler) = QList<Json>{Json{{"ad", "Ayşe"}}, Json{{"ad", "Ali"}}};

        pencere.resize(yanYana ? 700 : 1200, 800);
        QTRY_COMPARE(p->paneller()->yanYana(), !yanYana);
        QCOMPARE(liste->isVisible(), !yanYana);
        QCOMPARE(p->serit()->isVisible(), yanYana);
        // Starting wide, the strip is made after the row was assigned, so it must pick up rows
        // already in the list and not only later changes.
        QCOMPARE(p->serit()->liste()->model()->rowCount(), 1);
        QList<int> sira;
        // The focus chain is a ring, so the walk ends on coming back to the window. It also passes
        // hidden widgets, which is why the list and the strip both count although only one of them
        // shows.
        for (QWidget *w = pencere.nextInFocusChain(); w != &pencere; w = w->nextInFocusChain()) {
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            const int parca = p->liste()->isAncestorOf(w) ? 0 : p->serit()->isAncestorOf(w) ? 1
                              : p->sira()->isAncestorOf(w)  ? 2
                              : w == sonra                  ? 3
                                                            : -1;
            // Runs of the same part collapse into one entry. A part split in two would appear
            // twice, as in 0, 2, 1, 2, 3, and fail the comparison.
            if (parca >= 0 && (sira.isEmpty() || sira.last() != parca))
                sira.append(parca);
        }
        QCOMPARE(sira, (QList<int>{0, 1, 2, 3}));
    }

    // The ranking's body is made when its list first has rows, its parts
    // in the tab order where the panes stand, before what was made after them.
    void rankingBodyMadeWithItsRows()
    {
        Durum d;
        auto c = KurumListeController::sayfaIcin(Sayfa{});
        QWidget pencere;
        auto *kolon = new QVBoxLayout(&pencere);
        auto *p = new OfisSecimPanelleri(c, paneller(d), &pencere);
        kolon->addWidget(p);
        // Made before the ranking's body exists. Qt puts new widgets at the end of the focus
        // chain, so the body's parts would land after this field unless they are moved.
        auto *sonra = new QLineEdit(&pencere);
        kolon->addWidget(sonra);
        pencere.resize(1200, 800);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QVERIFY(p->sira()->bosDurum()->isVisible());
        QVERIFY(!p->sira()->findChild<QLabel *>(QStringLiteral("siraBasligi")));
        QVERIFY(!p->sira()->findChild<OfisKartListesi *>());
        // With no rows the figures callback is not called at all, so the exact count of 1 further
        // down belongs to the tap.
        QCOMPARE(d.hesap, 0);

        c->liste(kGruplar) = QList<Json>{Json{{"id", 1}, {"ad", "A"}}};
        Q_EMIT p->liste()->liste()->dokunuldu(0);
        OfisSiraPaneli *s = p->sira();
        QTRY_VERIFY(s->kartlar()->isVisible());
        QVERIFY(!s->bosDurum()->isVisible());
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("siraBasligi"))->text(), QStringLiteral("Grup 1"));
        QCOMPARE(s->rakamlar().front()->value(), QStringLiteral("4"));
        QCOMPARE(d.hesap, 1);
        QStringList sira;
        // Starts at the list and notes only three landmarks, so other widgets in between do not
        // matter, just the order of these.
        for (QWidget *w = p->liste()->liste(); w != &pencere; w = w->nextInFocusChain()) {
            if (w == s->arama() || w == s->kartlar() || w == sonra)
                sira << (w == sonra ? QStringLiteral("sonra") : w == s->arama() ? QStringLiteral("arama")
                                                                             : QStringLiteral("kartlar"));
        }
        QCOMPARE(sira, (QStringList{QStringLiteral("arama"), QStringLiteral("kartlar"), QStringLiteral("sonra")}));
    }

    // The viewer: spinner, then the body with its counter and turns; a
    // failure shows the reason under the declared title with "Tekrar Dene".
    void viewerStates()
    {
        Goruntuleyici g;
        g.baslik = QStringLiteral("Belge");
        g.renk = Qt::darkBlue;
        g.zemin = Qt::lightGray;
        g.hataBasligi = QStringLiteral("Belge açılamadı");
        int paylasilan = 0;
        g.eylemler.append({MaterialIcon::share, {}, QStringLiteral("paylas"), [&](QWidget *) { ++paylasilan; }});
        OfisGoruntuleyici v(g);
        auto *icerik = new QWidget;
        v.setIcerik(icerik);
        v.resize(600, 500);
        v.show();
        v.yukleniyor();
        QVERIFY(v.gosterilen() != icerik);
        // Looked up once and used through every state below, so the viewer has to hide and show
        // these widgets and not make them anew.
        auto *sayac = v.findChild<QLabel *>(QStringLiteral("sayac"));
        auto *onceki = v.findChild<QToolButton *>(QStringLiteral("onceki"));
        auto *sonraki = v.findChild<QToolButton *>(QStringLiteral("sonraki"));
        QVERIFY(!sayac->isVisible());
        QVERIFY(!sonraki->isVisible());

        // The page is set while the spinner still shows, so the counter is right as soon as the
        // body appears. On page 1 of 3 there is nothing to go back to; on 3 of 3, nothing to go on
        // to.
        v.setSayfa(1, 3);
        v.hazir();
        QCOMPARE(v.gosterilen(), icerik);
        QCOMPARE(sayac->text(), QStringLiteral("1 / 3"));
        QVERIFY(!onceki->isEnabled());
        // A turn is only asked for by signal; the test itself then gives the new page through
        // setSayfa.
        QSignalSpy ileri(&v, &OfisGoruntuleyici::sonrakiIstendi);
        sonraki->click();
        QCOMPARE(ileri.size(), 1);
        v.setSayfa(3, 3);
        QVERIFY(!sonraki->isEnabled());
        QVERIFY(onceki->isEnabled());
        v.findChild<QToolButton *>(QStringLiteral("paylas"))->click();
        QCOMPARE(paylasilan, 1);
        QVERIFY(v.hataMetni().isEmpty());

        v.hata(QStringLiteral("bozuk dosya"));
        QCOMPARE(v.hataMetni(), QStringLiteral("bozuk dosya"));
        // The cast yields null if something other than the failure pane is shown, and the check
        // below tests that before using it.
        auto *hata = qobject_cast<EmptyState *>(v.gosterilen());
        QVERIFY(hata && hata->isFailure());
        QVERIFY(hata->message().contains(QStringLiteral("Belge açılamadı")));
        QVERIFY(!sayac->isVisible());
        QSignalSpy tekrar(&v, &OfisGoruntuleyici::tekrarIstendi);
        v.findChild<QPushButton *>(QStringLiteral("retryButton"))->click();
        QCOMPARE(tekrar.size(), 1);
    }
};

NUVELA_REGISTER_TEST(OfisSecimPanelleriTest);
#include "ofis_secim_panelleri_test.moc"
