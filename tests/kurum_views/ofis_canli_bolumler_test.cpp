// The column page's live sections: a chip choice that follows its value, a
// live row worked out again on each change (hidden while empty), a form
// made again from the state when it changes (a provider's fields), bound to
// editors kept outside it, a solid button whose label follows a count, a
// list header's summary card and button rows, and a tile's wide first foot button.
#include "kurum_sayfa_fixture.h"
#include "support/test_main.h"

#include "core/rx.h"
#include "modules/kurum/views/ofis/ofis_form_paneli.h"
#include "modules/kurum/views/ofis/ofis_kart_delegate.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "widgets/busy_button.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Ofis;

namespace {
// The state behind the live sections, kept outside the page just as real editors would be. The
// declaration's callbacks hold a bare pointer to it, so it must outlive the page; the tests
// declare it first, and it is therefore destroyed last.
struct CanliDurum
{
    Rx<QString> kanal{QStringLiteral("a")};
    Rx<QString> metin;
    // The number of fields in the form: 0 for no form, 1 for `bir` alone, 2 for `bir` and `iki`.
    Rx<int> alanlar{1};
    Rx<QString> bir;
    Rx<QString> iki;
};

// Declares four sections over the state: chips, a live row, a form and a button. Each pairs
// callbacks that work out what to show with one that names the signals on which to do it again
// (tazele for the chips, degisimler for the others). The value a section's content is worked out
// from is the one whose signal it names.
Sayfa canliSayfa(CanliDurum *d)
{
    Sayfa s;
    s.cerceve = false;
    s.duzen = Duzen::kolon;
    // Loading does nothing and is never reported as under way, so the tests see the sections
    // without waiting for data. The co_return is what makes the lambda a coroutine.
    s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    s.yukleniyor = [](const KurumListeController &) { return false; };

    Bolum cip;
    cip.cipSecimi.etiket = QStringLiteral("Kanal");
    cip.cipSecimi.degerler = {{QStringLiteral("a"), QStringLiteral("A"), {}},
                              {QStringLiteral("b"), QStringLiteral("B"), {}, MaterialIcon::message}};
    cip.cipSecimi.secili = [d](const KurumListeController &) { return d->kanal(); };
    // A choice only writes the value. The chips' selected look comes back through the signal named
    // in tazele, so a click and a change from outside take the same path.
    cip.cipSecimi.secince = [d](KurumListeController &, const QString &kod) { d->kanal = kod; };
    cip.cipSecimi.tazele = [d](KurumListeController &) { return d->kanal.notifier(); };

    Bolum canli;
    canli.canliSatir = [d](KurumListeController &) {
        CanliSatir r;
        // With no text the row is returned without parts, which is how it says it has nothing to
        // show. The last value of each part is the name by which the test finds its label.
        if (!d->metin().isEmpty())
            r.parcalar = {{QStringLiteral("%1 karakter").arg(d->metin().size()), {}, false, false, QStringLiteral("sayi")},
                          {QStringLiteral("uyarı"), Qt::red, true, true, QStringLiteral("uyari")}};
        return r;
    };
    canli.degisimler = [d](KurumListeController &) { return QList<const RxSignal *>{d->metin.notifier()}; };

    Bolum form;
    form.formHesabi = [d](KurumListeController &) -> std::optional<SayfaFormu> {
        if (d->alanlar() == 0)
            return std::nullopt;
        SayfaFormu f;
        // With the confirming text cleared the form has no visible button of its own, which
        // formIsMadeAgainFromTheState checks.
        f.form.onay.clear();
        Alan bir;
        bir.anahtar = QStringLiteral("bir");
        Alan iki;
        iki.anahtar = QStringLiteral("iki");
        iki.tur = AlanTuru::parola;
        f.form.alanlar = {bir};
        if (d->alanlar() == 2)
            f.form.alanlar.append(iki);
        // Binds each field to its editor by key, and gives null for a key it does not know. The
        // pointers lead into the outside state, so what was typed survives when the form is made
        // again.
        f.bagli = [d](const QString &k) -> Rx<QString> * { return k == u"bir" ? &d->bir : k == u"iki" ? &d->iki : nullptr; };
        return f;
    };
    // Only the number of fields makes the form again. A change of `bir` or `iki` goes through the
    // binding, so typing does not replace the field being typed in.
    form.degisimler = [d](KurumListeController &) { return QList<const RxSignal *>{d->alanlar.notifier()}; };

    Bolum dugme;
    dugme.isDugmesi.etiket = QStringLiteral("Gönder");
    dugme.isDugmesi.ad = QStringLiteral("canliDugme");
    dugme.isDugmesi.calistir = [](KurumListeController &) -> QCoro::Task<bool> { co_return true; };
    dugme.isDugmesi.etiketHesabi = [d](KurumListeController &) { return QStringLiteral("Gönder (%1)").arg(d->metin().size()); };
    dugme.degisimler = [d](KurumListeController &) { return QList<const RxSignal *>{d->metin.notifier()}; };
    s.bolumler = {cip, canli, form, dugme};
    return s;
}
} // namespace

// Each test drives the page both ways: it acts on the widgets and reads the state, or changes the
// state and reads the widgets. Checks that follow a change directly need the page to react at
// once; those with QTRY allow it to react a little later.
class OfisCanliBolumlerTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    void chipsFollowTheirValue()
    {
        CanliDurum d;
        Sayfa s = canliSayfa(&d);
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(500, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *a = page.findChild<AtlasChip *>(QStringLiteral("cip_a"));
        auto *b = page.findChild<AtlasChip *>(QStringLiteral("cip_b"));
        QVERIFY(a && b);
        QVERIFY(a->isSelected() && !b->isSelected());
        // A value declared with an icon shows it before its text.
        QVERIFY(a->icon().isNull());
        QVERIFY(!b->icon().isNull());
        // The click runs secince, which sets kanal to b; the signal then moves the selection from
        // one chip to the other, all before click() returns.
        b->click();
        QCOMPARE(d.kanal(), QStringLiteral("b"));
        QVERIFY(b->isSelected() && !a->isSelected());
        d.kanal = QStringLiteral("a");
        QVERIFY(a->isSelected());
    }

    // A column page naming no list of its own (a tab's body) has no card
    // list of its own; one naming a list shows its cards above the sections.
    void ownCardListOnlyWithItsList_data()
    {
        QTest::addColumn<bool>("listeli");
        QTest::newRow("listesiz") << false;
        QTest::newRow("listeli") << true;
    }
    void ownCardListOnlyWithItsList()
    {
        QFETCH(bool, listeli);
        CanliDurum d;
        Sayfa s = canliSayfa(&d);
        // Both members are needed for a card list: the name of the list and the function that
        // turns one of its records into a card.
        if (listeli) {
            s.liste = QStringLiteral("satirlar");
            s.kart = [](const Json &r) {
                Kart k;
                k.baslik = json::stringAt(r, "ad");
                return k;
            };
        }
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        // The record goes in through the page's own controller, after the page is made and before
        // it is shown.
        if (listeli)
            page.controller()->liste(QStringLiteral("satirlar")) = QList<Json>{Json{{"id", 1}, {"ad", "Kart"}}};
        page.resize(500, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.kartListesi() != nullptr, listeli);
        if (listeli) {
            QTRY_VERIFY(page.kartListesi()->isVisible());
            QCOMPARE(page.model()->rowCount(), 1);
        }
        auto *cip = page.findChild<AtlasChip *>(QStringLiteral("cip_a"));
        QVERIFY(cip && cip->isVisible());
        // The two widgets may have different parents, so both tops are taken in the page's
        // coordinates; the smaller y is the higher one.
        if (listeli)
            QVERIFY(page.kartListesi()->mapTo(&page, QPoint()).y() < cip->mapTo(&page, QPoint()).y());
    }

    void liveRowAndButtonFollowTheState()
    {
        CanliDurum d;
        Sayfa s = canliSayfa(&d);
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(900, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *satir = page.findChild<QWidget *>(QStringLiteral("canliSatir"));
        QVERIFY(satir);
        QVERIFY(!satir->isVisible());
        // "merhaba" has seven letters, so the count label must read 7; the label is looked up only
        // now that the row has parts.
        d.metin = QStringLiteral("merhaba");
        QVERIFY(satir->isVisible());
        auto *sayi = page.findChild<QLabel *>(QStringLiteral("sayi"));
        QVERIFY(sayi);
        QCOMPARE(sayi->text(), QStringLiteral("7 karakter"));
        d.metin = QStringLiteral("mer");
        QCOMPARE(sayi->text(), QStringLiteral("3 karakter")); // the same label, its text again
        // The button works from the same text: the three letters of "mer" give "Gönder (3)".
        QCOMPARE(page.findChild<BusyButton *>(QStringLiteral("canliDugme"))->text(), QStringLiteral("Gönder (3)"));
        d.metin = QString();
        QVERIFY(!satir->isVisible());
    }

    // The form is made again for its new fields, each on its editor; typing
    // reaches the editor, an editor's change shows in the field; none hides it.
    void formIsMadeAgainFromTheState()
    {
        CanliDurum d;
        // Set before the page exists, so the form must start with the editor's value instead of an
        // empty field.
        d.bir = QStringLiteral("ilk");
        Sayfa s = canliSayfa(&d);
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(900, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Searches anew on each call, since the panel found earlier may have been replaced.
        auto paneller = [&] { return page.findChildren<OfisFormPaneli *>(); };
        QCOMPARE(paneller().size(), 1);
        QCOMPARE(paneller().first()->girdi().value(QStringLiteral("bir")), QStringLiteral("ilk"));
        QVERIFY(!paneller().first()->onayDugmesi()->isVisible());
        d.alanlar = 2;
        // Retried until a single panel is left, as the former one may still be there beside its
        // successor for a moment.
        QTRY_COMPARE(paneller().size(), 1);
        OfisFormPaneli *p = paneller().first();
        QCOMPARE(p->form().alanlar.size(), 2);
        const QList<QLineEdit *> alanlar = p->findChildren<QLineEdit *>();
        QLineEdit *parola = nullptr;
        // The password field is told apart by its echo mode, as `iki` is the only one declared
        // with that kind.
        for (QLineEdit *e : alanlar)
            if (e->echoMode() == QLineEdit::Password)
                parola = e;
        QVERIFY(parola);
        QTest::keyClicks(parola, QStringLiteral("gizli"));
        QCOMPARE(d.iki(), QStringLiteral("gizli"));
        // Changed from outside, with no new form: the panel held in p must show it in the field it
        // already has.
        d.bir = QStringLiteral("yeni");
        QCOMPARE(p->girdi().value(QStringLiteral("bir")), QStringLiteral("yeni"));
        // No fields means no form. Either outcome will do: the panel is gone, or it is still there
        // but not visible.
        d.alanlar = 0;
        QTRY_VERIFY(paneller().isEmpty() || !paneller().first()->isVisible());
    }
    // A list page's header takes the live sections: a summary card of
    // figure boxes (hidden while there is none) with its button at the
    // title, buttons sharing the row's width, a section shown while its
    // `gorunur` holds, the cards under them.
    void listHeaderSummaryCardAndButtons()
    {
        // Drives the whole header: at 0 neither the summary card nor the Dur button is shown, at 1
        // the card alone, and above 1 both.
        Rx<int> deger;
        Sayfa s;
        s.cerceve = false;
        s.ustKayar = true;
        s.liste = QStringLiteral("satirlar");
        s.kart = [](const Json &r) {
            Kart k;
            k.baslik = json::stringAt(r, "ad");
            return k;
        };
        s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
        s.yukleniyor = [](const KurumListeController &) { return false; };
        Bolum ozet;
        ozet.baslik = QStringLiteral("Özet");
        ozet.isDugmesi = {.etiket = QStringLiteral("Kopyala"), .ad = QStringLiteral("kopyala"), .cizgili = true};
        // Set after the assignment of the whole structure above, which would have cleared a
        // handler given earlier.
        ozet.isDugmesi.calistir = [](KurumListeController &) -> QCoro::Task<bool> { co_return true; };
        ozet.kutular = [&deger](KurumListeController &) -> std::optional<QList<OzetKutusu>> {
            if (deger() == 0)
                return std::nullopt;
            return QList<OzetKutusu>{{QStringLiteral("Bir"), QString::number(deger()), Qt::red},
                                     {QStringLiteral("İki"), QStringLiteral("x"), Qt::blue}};
        };
        ozet.degisimler = [&deger](KurumListeController &) { return QList<const RxSignal *>{deger.notifier()}; };
        Bolum dugmeler;
        dugmeler.esitDugmeler = true;
        dugmeler.dugmeler = {{.etiket = QStringLiteral("Uzun bir düğme metni"), .ad = QStringLiteral("d1")},
                             {.etiket = QStringLiteral("Kısa"), .ad = QStringLiteral("d2"), .cizgili = true}};
        // Starts as a copy of the row above, then gets its own layout, button and condition; the
        // row it came from stays as it was.
        Bolum ara = dugmeler;
        ara.esitDugmeler = false;
        ara.dugmeler = {{.etiket = QStringLiteral("Dur"), .ad = QStringLiteral("dur")}};
        ara.gorunur = [&deger](const KurumListeController &) { return deger() > 1; };
        // The condition reads the same value as the summary card, so it is worked out again on the
        // same signal.
        ara.degisimler = ozet.degisimler;
        s.bolumler = {ozet, dugmeler, ara};
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.controller()->liste(QStringLiteral("satirlar")) = QList<Json>{Json{{"id", 1}, {"ad", "Kart"}}};
        page.resize(900, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *kart = page.findChild<QWidget *>(QStringLiteral("ozetKutulari"));
        QVERIFY(kart);
        QVERIFY(!kart->isVisible());
        auto *dur = page.findChild<QWidget *>(QStringLiteral("dur"));
        QVERIFY(dur && !dur->isVisible());
        // With 1 the card has its boxes, but the Dur section asks for more than 1 and so stays
        // hidden.
        deger = 1;
        QTRY_VERIFY(kart->isVisible());
        QVERIFY(!dur->isVisible());
        deger = 7;
        QTRY_VERIFY(kart->isVisible());
        QStringList degerler;
        for (auto *l : kart->findChildren<QLabel *>(QStringLiteral("ozetKutusuDegeri")))
            degerler << l->text();
        QCOMPARE(degerler, (QStringList{QStringLiteral("7"), QStringLiteral("x")}));
        QVERIFY(kart->findChild<QAbstractButton *>(QStringLiteral("kopyala")));
        auto *d1 = page.findChild<QWidget *>(QStringLiteral("d1"));
        auto *d2 = page.findChild<QWidget *>(QStringLiteral("d2"));
        QVERIFY(d1 && d2);
        // An odd width cannot be halved exactly: 101 pixels go as 51 and 50, so a difference of
        // one is allowed.
        QVERIFY(qAbs(d1->width() - d2->width()) <= 1);
        QVERIFY(dur->isVisible());
        // Back at 0 both sections hide again, while the list's own record is untouched.
        deger = 0;
        QTRY_VERIFY(!kart->isVisible() && !dur->isVisible());
        QCOMPARE(page.model()->rowCount(), 1);
    }
    // A tile's foot with the first button across the width and the others
    // sharing a row under it.
    void tileFootFirstAcross()
    {
        Kart k;
        k.ortali = true;
        k.baslik = QStringLiteral("Rapor");
        k.ayakIlkiGenis = true;
        k.altDugmeler = {{QStringLiteral("PDF"), {}, {}, QStringLiteral("pdf")},
                         {QStringLiteral("CSV"), {}, {}, QStringLiteral("csv")},
                         {QStringLiteral("JSON"), {}, {}, QStringLiteral("json")}};
        // The geometry is worked out from the rectangle and the card alone, so no widget or page
        // is needed.
        const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(QRect(0, 0, 280, 400), k);
        QCOMPARE(g.altDugmeler.size(), qsizetype(3));
        const QRect &pdf = g.altDugmeler[0];
        const QRect &csv = g.altDugmeler[1];
        // From here on `json` is this rectangle and hides the namespace of that name used in the
        // tests above.
        const QRect &json = g.altDugmeler[2];
        // QRect's bottom() is the last row inside the rectangle (top + height - 1), so a greater
        // top means the two do not overlap.
        QVERIFY(csv.top() > pdf.bottom());
        QCOMPARE(csv.top(), json.top());
        QCOMPARE(csv.width(), json.width());
        QCOMPARE(csv.left(), pdf.left());
        // Halving the lower row may lose a pixel to rounding, so its right end may miss that of
        // the wide button by one.
        QVERIFY(qAbs(json.right() - pdf.right()) <= 1);
        QVERIFY(g.kart.bottom() >= json.bottom());
    }
};

// As the test class lives in this .cpp file, its generated moc code is included after it, on the
// line below.
NUVELA_REGISTER_TEST(OfisCanliBolumlerTest);
#include "ofis_canli_bolumler_test.moc"
