// The kit's upload area: a press runs its handler, a dropped local file goes
// to its handler, and while busy (state outside the controller) it shows
// the spinner and takes neither; its count line follows the page's list.
#include "kurum_sayfa_fixture.h"
#include "support/test_main.h"

#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/kurum/views/ofis/ofis_yukleme_alani.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

using namespace Ofis;

namespace {
// Drives a page's upload area with mouse clicks and hand-made drag events, and reads the outcome
// from a Durum that the area's callbacks write to. The busy flag is an Rx held by the test, not by
// the controller, and tazele hands its notifier to the area so that a change redraws it. The
// controller is made first and shared with the page, which lets the tests fill the list without
// any read. The second test reuses the same page as a grid of tiles and measures its layout.
struct Durum
{
    Rx<bool> mesgul{false};
    int basilan = 0;
    QStringList birakilan;
};

// The callbacks capture d by reference, so the Durum has to be declared before the page and
// outlive it.
Sayfa yuklemeSayfasi(Durum &d)
{
    Sayfa s;
    s.cerceve = false;
    s.ustKayar = true;
    s.liste = QStringLiteral("dosyalar");
    s.bosMetin = QStringLiteral("Dosya yok");
    s.alanKenari = 11;
    YuklemeAlani &y = s.yukleme;
    y.baslik = QStringLiteral("Dosya Ekle");
    y.ikon = MaterialIcon::image;
    y.satirlar = {QStringLiteral("Bir satır")};
    // The count is taken from the controller's list at the moment of the call: an empty list gives
    // "0 dosya", two rows give "2 dosya".
    y.satir = [](KurumListeController &c) { return QStringLiteral("%1 dosya").arg(c.liste(QStringLiteral("dosyalar"))().size()); };
    y.mesgul = [&d](KurumListeController &) { return d.mesgul(); };
    y.tazele = [&d](KurumListeController &) { return d.mesgul.notifier(); };
    y.calistir = [&d](KurumListeController &, QWidget *) { ++d.basilan; };
    y.birakildi = [&d](KurumListeController &, QWidget *, const QString &yol) { d.birakilan << yol; };
    return s;
}

// Drags `urls` over `w` and drops them; whether the drag was taken.
bool birak(QWidget *w, const QList<QUrl> &urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint p = w->rect().center();
    QDragEnterEvent enter(p, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    // Qt delivers no drop to a widget that refused the enter event, so the helper stops here too
    // and no drop handler runs.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(p), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
    // True says only that the drag was accepted; what the handler received has to be read from
    // birakilan.
    return true;
}
} // namespace

class OfisYuklemeAlaniTest : public QObject, KurumSayfaFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpSignedIn(); }
    void cleanup() { tearDownPages(); }

    void pressDropAndBusy()
    {
        Durum d;
        Sayfa s = yuklemeSayfasi(d);
        auto c = KurumListeController::sayfaIcin(s);
        OfisSayfaView page(c, s);
        page.resize(700, 700);
        page.show();
        auto *alan = page.findChild<OfisYuklemeAlani *>();
        QVERIFY(alan);
        // The 11 of alanKenari shows up at the left and right of the list area, with nothing added
        // at the top or bottom.
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("listeAlani"))->contentsMargins(), QMargins(11, 0, 11, 0));
        QCOMPARE(alan->findChild<QLabel *>(QStringLiteral("yuklemeSatiri"))->text(), QStringLiteral("0 dosya"));
        // Compared without waiting below: the count line has to follow the list within the
        // assignment itself.
        c->liste(QStringLiteral("dosyalar")) = QList<Json>{Json{{"id", 1}}, Json{{"id", 2}}};
        QCOMPARE(alan->findChild<QLabel *>(QStringLiteral("yuklemeSatiri"))->text(), QStringLiteral("2 dosya"));

        QTest::mouseClick(alan->findChild<QPushButton *>(QStringLiteral("yuklemeDugmesi")), Qt::LeftButton);
        QCOMPARE(d.basilan, 1);
        // Only a local file is taken, the first of them.
        QVERIFY(!birak(alan, {QUrl(QStringLiteral("https://cdn.example/a.png"))}));
        // One local file is enough for the drag to be taken, even behind a remote address; b.png
        // is handed over and c.png is dropped silently.
        QVERIFY(birak(alan, {QUrl(QStringLiteral("https://cdn.example/a.png")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.png")),
                             QUrl::fromLocalFile(QStringLiteral("/tmp/c.png"))}));
        QCOMPARE(d.birakilan, QStringList{QStringLiteral("/tmp/b.png")});

        // The area is a stack of pages, and the flag alone must bring the spinner page to the
        // front, again without waiting.
        d.mesgul = true;
        QCOMPARE(alan->currentWidget()->objectName(), QStringLiteral("yukleniyor"));
        QVERIFY(!birak(alan, {QUrl::fromLocalFile(QStringLiteral("/tmp/d.png"))}));
        alan->setCurrentIndex(0); // a press that reaches the button anyway
        QTest::mouseClick(alan->findChild<QPushButton *>(QStringLiteral("yuklemeDugmesi")), Qt::LeftButton);
        // The button was brought back by hand while mesgul is still true, so an unchanged count
        // shows that the press itself checks the flag and does not rely on the button being
        // hidden.
        QCOMPARE(d.basilan, 1);
        QCOMPARE(d.birakilan.size(), 1);
        d.mesgul = false;
        QCOMPARE(alan->currentWidget()->objectName(), QStringLiteral("yuklemeDugmesi"));
    }
    // Tiles of a list fitted to its content (it never scrolls) share the
    // whole width: no room is kept for a scroll bar it never shows.
    void tilesOfAFittedListFillTheWidth()
    {
        Durum d;
        Sayfa s = yuklemeSayfasi(d);
        s.izgara = 1;
        // Three columns for four tiles: indexes 0 to 2 form the first row and index 3 starts the
        // second.
        s.izgaraSutunu = 3;
        s.kart = [](const Json &r) {
            Kart k;
            k.id = satirId(r);
            k.resim = QStringLiteral("-");
            return k;
        };
        auto c = KurumListeController::sayfaIcin(s);
        c->liste(QStringLiteral("dosyalar")) = QList<Json>{Json{{"id", 1}}, Json{{"id", 2}}, Json{{"id", 3}}, Json{{"id", 4}}};
        OfisSayfaView page(c, s);
        page.resize(500, 900);
        page.show();
        // Tile positions mean nothing before the window is laid out, hence the wait for exposure
        // and then for a valid rectangle.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *l = page.findChild<OfisKartListesi *>();
        QTRY_VERIFY(l->visualRect(page.model()->index(2)).isValid());
        const QRect ucuncu = l->visualRect(page.model()->index(2));
        // Equal tops prove that tiles 0 and 2 share a row, so tile 2 is the rightmost one and its
        // edge can be measured.
        QCOMPARE(l->visualRect(page.model()->index(0)).top(), ucuncu.top());
        // QRect::right() is left + width - 1, so a tile flush with the edge of a 500 pixel
        // viewport ends at 499 and leaves 1; the limit of 4 allows a little slack but no room for
        // a scroll bar.
        QVERIFY2(l->viewport()->width() - ucuncu.right() <= 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(ucuncu.right()).arg(l->viewport()->width())));
    }
};

NUVELA_REGISTER_TEST(OfisYuklemeAlaniTest);
#include "ofis_yukleme_alani_test.moc"
