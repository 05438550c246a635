// The kit's details cards and summary grid on a column page: rows of an
// icon, a caption and a value (empty ones left out), link chips, a
// paragraph, an outlined button, a right column, and summary cards in a
// grid that closes up around the hidden ones; all following the controller.
#include "kurum_sayfa_fixture.h"
#include "support/filled_widget.h"
#include "support/scoped_theme.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_arama.h"
#include "modules/kurum/views/ofis/ofis_bilgi_karti.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "theme/app_colors.h"
#include "theme/renkler.h"
#include "widgets/stat_card.h"
#include "widgets/wrap_label.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace Ofis;

namespace {
// The one map name that the page declaration below reads from and the tests write to, so a single
// assignment to harita(kKayit) reaches the summary cards and the sections alike.
const QString kKayit = QStringLiteral("kayit");

// Reads one text member of the record. The section callbacks get a const controller while harita()
// is called on a non-const one, hence the cast; the record is only read here. The second pair of
// parentheses takes the current value out of the holder. The callbacks rely on a missing member
// reading as an empty string, the same as one that is present but blank.
QString uye(const KurumListeController &c, const char *ad)
{
    return json::stringAt(const_cast<KurumListeController &>(c).harita(kKayit)(), ad);
}

// Builds the declaration the tests start from and then adjust: three summary cards, two a row,
// then the contact rows, the link chips, the motto and the button. The button has to stay last,
// since buttonAskedFirst reaches it with bolumler.last(). The list is captured as a bare pointer,
// so it must outlive a page made from the result; the tests declare it before the page.
Sayfa bilgiSayfasi(QList<QWidget *> *basilan)
{
    Sayfa s;
    s.cerceve = false;
    s.duzen = Duzen::kolon;
    s.ozetSutunu = 2;
    // The label is the letter in upper case and the path the same letter in lower case: the card
    // labelled A shows member a, and summaryGrid looks it up as ozet_A.
    for (const char *ad : {"a", "b", "c"}) {
        OzetKart k;
        k.etiket = QString::fromLatin1(ad).toUpper();
        k.harita = kKayit;
        k.yol = QString::fromLatin1(ad);
        k.renk = Qt::darkGreen;
        // Only the middle card has a condition. A record without b therefore opens a gap between
        // two shown cards, which is the case the grid has to close.
        if (k.yol == u"b")
            k.gorunur = [](const KurumListeController &c) { return !uye(c, "b").isEmpty(); };
        s.ozet.append(k);
    }
    Bolum satirlar;
    satirlar.baslik = QStringLiteral("İletişim");
    satirlar.harita = kKayit;
    // Both rows are returned whatever the record holds, even with an empty value. Leaving out the
    // empty ones is the card's work, and that is what the tests check.
    satirlar.bilgiSatirlari = [](const KurumListeController &c) {
        return QList<BilgiSatiri>{{MaterialIcon::phone, QStringLiteral("Telefon"), uye(c, "telefon")},
                                  {MaterialIcon::mail, QStringLiteral("E-posta"), uye(c, "email")}};
    };
    Bolum cipler;
    cipler.baslik = QStringLiteral("Ağlar");
    cipler.harita = kKayit;
    cipler.yan = true;
    cipler.cipler = [](const KurumListeController &c) {
        QList<BaglantiCipi> out;
        // Skipping empty parts matters for a blank member: "Instagram,X" gives two chips and ""
        // gives none, whereas a plain split of "" yields one empty part and so a chip without a
        // name, and the card would not count as empty.
        for (const QString &ad : uye(c, "aglar").split(u',', Qt::SkipEmptyParts))
            out.append({ad, MaterialIcon::public_, Qt::blue});
        return out;
    };
    Bolum motto;
    motto.baslik = QStringLiteral("Slogan");
    motto.harita = kKayit;
    // cardsFollowTheMap expects this paragraph in italics.
    motto.vurgulu = true;
    motto.yan = true;
    motto.metin = [](const KurumListeController &c) { return uye(c, "slogan"); };
    // This section has no title and names no map, so it does not depend on the record:
    // buttonAskedFirst uses it without filling one.
    Bolum dugme;
    dugme.yan = true;
    dugme.dugme.etiket = QStringLiteral("Çıkış Yap");
    dugme.dugme.ikon = MaterialIcon::logout;
    dugme.dugme.renk = Qt::red;
    // Records the widget the handler is given, so that one comparison of the list shows whether it
    // ran, how many times and with which window.
    dugme.dugme.calistir = [basilan](KurumListeController &, QWidget *sayfa) { basilan->append(sayfa); };
    s.bolumler = {satirlar, cipler, motto, dugme};
    return s;
}

// The cards over `kayit`, shown `genislik` wide; the button's presses go to `basilan`.
std::unique_ptr<OfisSayfaView> gosterilen(const Json &kayit, QList<QWidget *> *basilan, int genislik)
{
    // The record is put in place before the page is built, so the first layout already works with
    // its texts. The page is returned right after show(); a caller that needs it on screen waits
    // for the exposure itself.
    Sayfa s = bilgiSayfasi(basilan);
    auto c = KurumListeController::sayfaIcin(s);
    c->harita(kKayit) = kayit;
    auto page = std::make_unique<OfisSayfaView>(c, s);
    page->resize(genislik, 800);
    page->show();
    return page;
}

// Finds a card by the accessible name of its inner bilgiKarti box but returns the outer widget,
// because that is the one whose hiding the tests check. The search does not look at visibility, so
// a card hidden for want of content is found too. An unknown title gives null, so the titles asked
// for must match those set in bilgiSayfasi.
OfisBilgiKarti *kart(QWidget *page, const QString &baslik)
{
    for (auto *k : page->findChildren<OfisBilgiKarti *>()) {
        auto *box = k->findChild<QWidget *>(QStringLiteral("bilgiKarti"));
        if (box && box->accessibleName() == baslik)
            return k;
    }
    return nullptr;
}
} // namespace

// Each test makes its own controller and page over the declaration above. Qt Test runs init() and
// cleanup() around each test function and again for each of its data rows, so no row starts with
// the page of another.
class OfisBilgiKartiTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    // The cards say what the map holds, leave out what it lacks, hide while
    // empty, and follow a change of the map.
    void cardsFollowTheMap()
    {
        QList<QWidget *> basilan;
        Sayfa s = bilgiSayfasi(&basilan);
        auto c = KurumListeController::sayfaIcin(s);
        // The two ways of having no value are both here: slogan is missing altogether, while email
        // is present but blank. Neither may leave a trace on the page.
        c->harita(kKayit) = Json{{"a", "1"}, {"c", "3"}, {"telefon", "2160000000"}, {"email", ""},
                                 {"aglar", "Instagram,X"}};
        OfisSayfaView page(c, s);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QStringList etiketler;
        for (QWidget *w : kart(&page, QStringLiteral("İletişim"))->findChildren<QWidget *>(QStringLiteral("bilgiSatiri")))
            etiketler << w->accessibleName();
        QCOMPARE(etiketler, QStringList{QStringLiteral("Telefon")});
        QCOMPARE(kart(&page, QStringLiteral("İletişim"))->findChild<QLabel *>(QStringLiteral("bilgiDegeri"))->text(),
                 QStringLiteral("2160000000"));
        QStringList cipler;
        for (QLabel *l : kart(&page, QStringLiteral("Ağlar"))->findChildren<QLabel *>(QStringLiteral("baglantiCipi")))
            cipler << l->accessibleName();
        QCOMPARE(cipler, (QStringList{QStringLiteral("Instagram"), QStringLiteral("X")}));
        QVERIFY(kart(&page, QStringLiteral("Slogan"))->isHidden()); // no motto yet

        // The whole map is replaced, not merged, so telefon is gone afterwards. The contact card
        // goes from a Telefon row to an E-posta row, the motto card appears, and the chip card,
        // shown until now, has to hide.
        c->harita(kKayit) = Json{{"slogan", "Merak"}, {"email", "a@b.c"}, {"aglar", ""}};
        settle(3);
        QVERIFY(!kart(&page, QStringLiteral("Slogan"))->isHidden());
        QCOMPARE(kart(&page, QStringLiteral("Slogan"))->findChild<QLabel *>(QStringLiteral("bilgiMetni"))->text(),
                 QStringLiteral("Merak"));
        QVERIFY(kart(&page, QStringLiteral("Slogan"))->findChild<QLabel *>(QStringLiteral("bilgiMetni"))->font().italic());
        // Retried instead of read once, so that a row of the former record that is still on its
        // way out does not fail the count.
        QTRY_COMPARE(kart(&page, QStringLiteral("İletişim"))->findChildren<QWidget *>(QStringLiteral("bilgiSatiri")).size(), 1);
        QCOMPARE(kart(&page, QStringLiteral("İletişim"))->findChild<QWidget *>(QStringLiteral("bilgiSatiri"))->accessibleName(),
                 QStringLiteral("E-posta"));
        QVERIFY(kart(&page, QStringLiteral("Ağlar"))->isHidden());
    }

    // A change of the words alone changes them in the rows and the paragraph
    // already made; a row that comes or goes makes the rows again.
    void valuesChangeInPlace_data()
    {
        QTest::addColumn<QString>("onceTelefon");
        QTest::addColumn<QString>("onceEposta");
        QTest::addColumn<QString>("sonraTelefon");
        QTest::addColumn<QString>("sonraEposta");
        QTest::addColumn<QStringList>("degerler");
        QTest::addColumn<bool>("ayniSatirlar");
        QTest::newRow("words only") << "1" << "a@b.c" << "2" << "x@y.z" << QStringList{"2", "x@y.z"} << true;
        QTest::newRow("the same words") << "1" << "a@b.c" << "1" << "a@b.c" << QStringList{"1", "a@b.c"} << true;
        // A blank e-mail has no row, so filling it takes the card from one row to two.
        QTest::newRow("a row more") << "1" << "" << "1" << "a@b.c" << QStringList{"1", "a@b.c"} << false;
        // Here the phone's row goes and the e-mail is left alone in the card, with its value
        // unchanged.
        QTest::newRow("a row less") << "1" << "a@b.c" << "" << "a@b.c" << QStringList{"a@b.c"} << false;
    }

    void valuesChangeInPlace()
    {
        QFETCH(QString, onceTelefon);
        QFETCH(QString, onceEposta);
        QFETCH(QString, sonraTelefon);
        QFETCH(QString, sonraEposta);
        QFETCH(QStringList, degerler);
        QFETCH(bool, ayniSatirlar);
        QList<QWidget *> basilan;
        Sayfa s = bilgiSayfasi(&basilan);
        auto c = KurumListeController::sayfaIcin(s);
        c->harita(kKayit) = Json{{"telefon", onceTelefon.toStdString()}, {"email", onceEposta.toStdString()},
                                 {"slogan", "Merak"}};
        OfisSayfaView page(c, s);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Collects the rows as guarded pointers, because a change may delete them. A QPointer
        // turns null when its widget dies, whereas a bare pointer could by chance equal that of a
        // new row made at the same address and pass for the old one.
        const auto satirlar = [&] {
            QList<QPointer<QWidget>> r;
            for (QWidget *w : kart(&page, QStringLiteral("İletişim"))->findChildren<QWidget *>(QStringLiteral("bilgiSatiri")))
                r.append(w);
            return r;
        };
        const QList<QPointer<QWidget>> once = satirlar();
        // Taken before the change and checked after it: if the card made a new paragraph and
        // deleted this one, the pointer would be null by then.
        QPointer<QLabel> metin = kart(&page, QStringLiteral("Slogan"))->findChild<QLabel *>(QStringLiteral("bilgiMetni"));

        c->harita(kKayit) = Json{{"telefon", sonraTelefon.toStdString()}, {"email", sonraEposta.toStdString()},
                                 {"slogan", "Umut"}};
        settle(3);
        const QList<QPointer<QWidget>> sonra = satirlar();
        QStringList okunan;
        for (QWidget *w : sonra)
            okunan << w->findChild<QLabel *>(QStringLiteral("bilgiDegeri"))->text();
        QCOMPARE(okunan, degerler);
        // The lists compare widget by widget, so they are equal only when the same rows stand in
        // the same order. A row more or less already makes them differ by length.
        QCOMPARE(sonra == once, ayniSatirlar);
        // The paragraph's card keeps its paragraph: only its words changed.
        QVERIFY(!metin.isNull());
        QCOMPARE(metin->text(), QStringLiteral("Umut"));
        // Each data row leaves at least one of the two values filled, so the card has something to
        // show throughout.
        QVERIFY(!kart(&page, QStringLiteral("İletişim"))->isHidden());
    }

    // A row's value and the paragraph wrap as plain labels of their font
    // would, and keep the heights they measured (a layout asks each again and
    // again for the same width).
    void wrappedTextsKeepTheirHeights_data()
    {
        QTest::addColumn<QString>("bolum");
        QTest::addColumn<QString>("ad");
        QTest::newRow("value") << QStringLiteral("İletişim") << QStringLiteral("bilgiDegeri");
        QTest::newRow("paragraph") << QStringLiteral("Slogan") << QStringLiteral("bilgiMetni");
    }
    void wrappedTextsKeepTheirHeights()
    {
        QFETCH(QString, bolum);
        QFETCH(QString, ad);
        QList<QWidget *> basilan;
        // Long enough to need several lines at the narrow widths tried below, with spaces to break
        // at; it goes into both the row and the paragraph, so both data rows measure the same
        // words.
        const QString uzun = QStringLiteral("Bağdat Caddesi No 12, Kadıköy, İstanbul; hafta içi 08.00-18.00 arası açık");
        auto page = gosterilen(Json{{"telefon", uzun.toStdString()}, {"slogan", uzun.toStdString()}}, &basilan, 1200);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Looked up as a QLabel and then cast, so the test also fails if the text is shown by a
        // label of another class.
        auto *l = qobject_cast<WrapLabel *>(kart(page.get(), bolum)->findChild<QLabel *>(ad));
        QVERIFY(l);
        QCOMPARE(l->text(), uzun);
        QCOMPARE(l->textFormat(), Qt::PlainText);
        // The reference: an ordinary label with the same text, wrapping, format and font. Each of
        // these affects the height, so all must match before the two can be compared. It need not
        // be shown, since heightForWidth() only measures.
        QLabel plain(uzun);
        plain.setWordWrap(true);
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(l->font());
        // 120 is asked again after 240 on purpose: a label that kept only its latest height,
        // without regard to the width, would answer the second 120 with the height for 240. The
        // last width is the one the label really has on the page.
        for (int w : {120, 240, 120, l->width()})
            QCOMPARE(l->heightForWidth(w), plain.heightForWidth(w));
    }

    // Sections declared `yan` stand right of the others; the button runs
    // its handler with the page's window.
    void sideColumnAndButton()
    {
        QList<QWidget *> basilan;
        Sayfa s = bilgiSayfasi(&basilan);
        auto c = KurumListeController::sayfaIcin(s);
        c->harita(kKayit) = Json{{"telefon", "1"}, {"slogan", "Merak"}};
        OfisSayfaView page(c, s);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *sol = kart(&page, QStringLiteral("İletişim"));
        QWidget *sag = kart(&page, QStringLiteral("Slogan"));
        QTRY_VERIFY(sol->isVisible() && sag->isVisible());
        // The positions are brought into the page's coordinates first, since x() counts from a
        // widget's own parent. The right card must begin beyond the middle of the left one: with a
        // left card at 20 that is 700 wide, it would have to start past 370.
        QVERIFY(sag->mapTo(&page, QPoint()).x() > sol->mapTo(&page, QPoint()).x() + sol->width() / 2);
        QVERIFY(sag->width() < sol->width());
        auto *d = page.findChild<QPushButton *>(QStringLiteral("bolumDugmesi"));
        QCOMPARE(d->text(), QStringLiteral("Çıkış Yap"));
        // The button is declared `yan` as well, so it may not begin further left than the motto
        // card.
        QVERIFY(d->mapTo(&page, QPoint()).x() >= sag->mapTo(&page, QPoint()).x());
        QTest::mouseClick(d, Qt::LeftButton);
        // The page has no parent, so its window is the page itself. Comparing the whole list also
        // shows that one click ran the handler once.
        QCOMPARE(basilan, QList<QWidget *>{page.window()});
    }

    // A button that declares a question asks it first; only a yes runs it,
    // with the page's window.
    void buttonAskedFirst_data()
    {
        QTest::addColumn<bool>("evet");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void buttonAskedFirst()
    {
        QFETCH(bool, evet);
        QList<QWidget *> basilan;
        Sayfa s = bilgiSayfasi(&basilan);
        // Added before the page is built from the declaration. The four values are the title, the
        // function that gives the message, the label of the confirming button and a flag, which
        // the test expects to come out as the destructive action.
        s.bolumler.last().dugme.soru = {QStringLiteral("Çıkış Yap"), [](const Json &) { return QStringLiteral("Emin misiniz?"); },
                                        QStringLiteral("Çık"), true};
        auto c = KurumListeController::sayfaIcin(s);
        OfisSayfaView page(c, s);
        page.resize(900, 800);
        page.show();
        // The answer has to be set before the click, because the question and its outcome are
        // checked straight after it, without waiting.
        notifier->setNextAnswer(evet);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("bolumDugmesi")), Qt::LeftButton);
        QCOMPARE(notifier->asked().size(), 1);
        QCOMPARE(notifier->asked().first().title, QStringLiteral("Çıkış Yap"));
        QCOMPARE(notifier->asked().first().message, QStringLiteral("Emin misiniz?"));
        QCOMPARE(notifier->asked().first().confirmLabel, QStringLiteral("Çık"));
        QCOMPARE(notifier->asked().first().action, UserNotifier::Action::destructive);
        // After a no the question still counts as asked, but the list must stay empty.
        QCOMPARE(basilan, evet ? QList<QWidget *>{page.window()} : QList<QWidget *>{});
    }

    // The grid places the shown cards in turn, two a row.
    void summaryGrid_data()
    {
        QTest::addColumn<Json>("kayit");
        QTest::addColumn<QStringList>("sira"); // each card's "row,column"; "-" hidden
        QTest::newRow("all") << Json{{"a", "1"}, {"b", "2"}, {"c", "3"}} << QStringList{"0,0", "0,1", "1,0"};
        // With two a row, the card at position n stands in row n / 2, column n % 2. c is at
        // position 2 among all three, so at 1,0; without b it moves up to position 1, so to 0,1.
        QTest::newRow("b hidden") << Json{{"a", "1"}, {"c", "3"}} << QStringList{"0,0", "-", "0,1"};
    }
    void summaryGrid()
    {
        QFETCH(Json, kayit);
        QFETCH(QStringList, sira);
        QList<QWidget *> basilan;
        Sayfa s = bilgiSayfasi(&basilan);
        auto c = KurumListeController::sayfaIcin(s);
        // Shown first with every card, then the record changes.
        c->harita(kKayit) = Json{{"a", "1"}, {"b", "2"}, {"c", "3"}};
        OfisSayfaView page(c, s);
        page.resize(900, 800);
        page.show();
        // Changed while the page is shown, so the grid has to rearrange cards it has already
        // placed.
        c->harita(kKayit) = kayit;
        settle(3);
        auto *grid = qobject_cast<QGridLayout *>(page.findChild<QWidget *>(QStringLiteral("ozetIzgarasi"))->layout());
        QVERIFY(grid);
        QStringList gercek;
        for (const char *ad : {"A", "B", "C"}) {
            auto *card = page.findChild<StatCard *>(QStringLiteral("ozet_") + QString::fromLatin1(ad));
            const int i = grid->indexOf(card);
            // Both spans are written into the one variable, since only the row and the column are
            // compared.
            int r = -1, col = -1, span = 0;
            if (i >= 0)
                grid->getItemPosition(i, &r, &col, &span, &span);
            // A card counts as hidden either way: hidden itself, or no longer in the layout, where
            // indexOf() gives -1.
            gercek << (card->isHidden() || i < 0 ? QStringLiteral("-") : QStringLiteral("%1,%2").arg(r).arg(col));
        }
        QCOMPARE(gercek, sira);
        QCOMPARE(page.findChild<StatCard *>(QStringLiteral("ozet_A"))->findChild<QLabel *>(QStringLiteral("statValue"))->text(),
                 QStringLiteral("1"));
    }
    // A plain page draws its own background unless declared without one, by the
    // application's sheet (none of its own), in the mode shown.
    void backgroundOfAPlainPage_data()
    {
        QTest::addColumn<bool>("zeminsiz");
        QTest::newRow("own") << false;
        QTest::newRow("host's") << true;
    }
    void backgroundOfAPlainPage()
    {
        QFETCH(bool, zeminsiz);
        QList<QWidget *> basilan;
        Sayfa s = bilgiSayfasi(&basilan);
        s.zeminsiz = zeminsiz;
        ScopedLightTheme tema;
        // On a red host: the page's corner shows its background or the host's red, in either mode.
        QWidget host;
        fillWith(host, Qt::red);
        // The host owns the page and deletes it at the end of the test; the page is not a window
        // of its own here, so what it does not paint lets the host show.
        auto *page = new OfisSayfaView(KurumListeController::sayfaIcin(s), s, &host);
        host.resize(400, 300);
        // The page covers the whole host, so red in the corner can only have come through the
        // page.
        page->setGeometry(host.rect());
        // Light, dark and light again: the way back catches a colour that stays behind from the
        // dark mode.
        for (const bool koyu : {false, true, false}) {
            AppTheme::apply(koyu ? AppTheme::darkTheme() : AppTheme::lightTheme());
            const QImage img = host.grab().toImage();
            // The grabbed image is in device pixels while the point is in logical ones: at a ratio
            // of 2, the point 2,2 is pixel 4,4.
            const QColor kose = img.pixelColor((QPointF(2, 2) * img.devicePixelRatio()).toPoint());
            QCOMPARE(kose, zeminsiz ? QColor(Qt::red) : AppColors::of(koyu).background);
        }
        QVERIFY(page->styleSheet().isEmpty());
    }
    // A bar section's card and title take their look from the application's
    // sheet, in the mode shown, with no sheet of their own.
    void barSectionFollowsTheMode()
    {
        ScopedLightTheme tema;
        QList<QWidget *> basilan;
        Sayfa s = bilgiSayfasi(&basilan);
        Bolum b{.baslik = QStringLiteral("Dağılım")};
        b.cubuklar = [](const KurumListeController &) {
            return QList<Cubuk>{{QStringLiteral("A"), QStringLiteral("1"), 1.0, Renkler::yesil}};
        };
        // Replaces the sections of the shared declaration, leaving the bar section as the only
        // one.
        s.bolumler = {b};
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(600, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Within this test the variable hides the helper function of the same name.
        auto *kart = page.findChild<QWidget *>(QStringLiteral("cubukBolumu"));
        QVERIFY(kart && kart->isVisible());
        auto *baslik = kart->findChild<QLabel *>(QStringLiteral("cubukBolumuBasligi"));
        QVERIFY(baslik);
        for (const bool koyu : {false, true, false}) {
            AppTheme::apply(koyu ? AppTheme::darkTheme() : AppTheme::lightTheme());
            const QImage img = kart->grab().toImage();
            // Sampled in the middle of the card, 5 pixels below its top, where the plain fill is
            // expected and not the title or a bar.
            const QColor zemin = img.pixelColor((QPointF(kart->width() / 2.0, 5) * img.devicePixelRatio()).toPoint());
            QCOMPARE(zemin, AppColors::of(koyu).card);
            // The title's colour is read from the palette, because the smoothed edges of drawn
            // letters mix it with the fill and a pixel would not give it exactly.
            QCOMPARE(baslik->palette().color(QPalette::WindowText), AppColors::of(koyu).textPrimary);
            QCOMPARE(baslik->font().pixelSize(), 15);
            QCOMPARE(baslik->font().weight(), QFont::Bold);
        }
        QVERIFY(kart->styleSheet().isEmpty());
    }
    // The scrolling column and its bar are see-through by the application's
    // sheet, in either mode, with no sheet of their own: a red host shows
    // through the bar's track.
    void scrollingColumnSeeThrough()
    {
        ScopedLightTheme tema;
        QList<QWidget *> basilan;
        Sayfa s = bilgiSayfasi(&basilan);
        s.zeminsiz = true;
        QWidget host;
        fillWith(host, Qt::red);
        auto c = KurumListeController::sayfaIcin(s);
        // Filling every member makes the column taller than the 200 pixels of the host, which is
        // what brings up the scroll bar.
        c->harita(kKayit) = Json{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"telefon", "0212"}, {"email", "a@b.c"},
                                 {"aglar", "x,y"}, {"slogan", "Hep ileri"}};
        auto *page = new OfisSayfaView(c, s, &host);
        host.resize(400, 200);
        page->setGeometry(host.rect());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *kayan = page->findChild<QScrollArea *>(QStringLiteral("kayanAlan"));
        QVERIFY(kayan);
        QScrollBar *bar = kayan->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        // As made, then after each switch (which styles every widget again).
        for (const int koyu : {-1, 1, 0}) {
            if (koyu >= 0)
                AppTheme::apply(koyu ? AppTheme::darkTheme() : AppTheme::lightTheme());
            const QImage img = host.grab().toImage();
            // The point lies 4 pixels above the bottom of the bar. The column has not been
            // scrolled, so the handle is at the top and this spot belongs to the bare track. It is
            // mapped to the host because the image is the host's.
            const QPoint alt = bar->mapTo(&host, QPoint(bar->width() / 2, bar->height() - 4));
            QCOMPARE(img.pixelColor((QPointF(alt) * img.devicePixelRatio()).toPoint()), QColor(Qt::red));
        }
        QVERIFY(kayan->styleSheet().isEmpty());
    }
    // The search field takes its look from the application's sheet, in the
    // mode shown, the same focused: its card fill, thin edge and dark text.
    void searchFieldFollowsTheMode()
    {
        ScopedLightTheme tema;
        QList<QWidget *> basilan;
        Sayfa s = bilgiSayfasi(&basilan);
        // The hint is the one thing this test adds to the shared declaration, and the page is then
        // expected to have a search field.
        s.arama.ipucu = QStringLiteral("Ara...");
        OfisSayfaView page(KurumListeController::sayfaIcin(s), s);
        page.resize(600, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        OfisArama *alan = page.arama();
        QVERIFY(alan && alan->isVisible());
        // Gives two colours of the field as drawn at half its height: the fill, 20 pixels in from
        // the right end and so away from the hint's text at the left, and the edge, at the
        // leftmost pixel.
        const auto renkler = [alan] {
            const QImage img = alan->grab().toImage();
            const auto at = [&img](int x, int y) {
                return img.pixelColor((QPointF(x, y) * img.devicePixelRatio()).toPoint());
            };
            return std::pair{at(alan->width() - 20, alan->height() / 2), at(0, alan->height() / 2)};
        };
        for (const bool koyu : {false, true, false}) {
            AppTheme::apply(koyu ? AppTheme::darkTheme() : AppTheme::lightTheme());
            const AppColors &c = AppColors::of(koyu);
            const auto [zemin, kenar] = renkler();
            QCOMPARE(zemin, c.card);
            QCOMPARE(alan->palette().color(QPalette::Text), c.textPrimary);
            QCOMPARE(alan->font().pixelSize(), 14);
            QVERIFY(kenar != c.inputFocus);
        }
        // The cursor's place and the edge colour are noted while the field has no focus, in the
        // light mode the loop ended with. An edge that grew thicker on focus would push the text
        // aside and show as a different left position.
        const QRect imlec = alan->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QColor kenar = renkler().second;
        // A widget reports focus only while its window is the active one, so the window is
        // activated and waited for first.
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        alan->setFocus();
        QTRY_VERIFY(alan->hasFocus());
        QCOMPARE(alan->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), imlec.left());
        QCOMPARE(renkler().second, kenar);
        QVERIFY(alan->styleSheet().isEmpty());
    }
};

// The class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included at the end of that same file, after the class.
NUVELA_REGISTER_TEST(OfisBilgiKartiTest);
#include "ofis_bilgi_karti_test.moc"
