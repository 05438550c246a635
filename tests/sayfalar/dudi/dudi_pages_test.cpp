/*
 * Runs the dudi screens (card grid, card detail, guidance portal, PDF viewer and dialogs) as live
 * widgets against a fake local service and checks what they show, send and report. Tests put cards
 * into the cache or replies into the service first, then build the view, because building it is
 * what reads the cache and starts a fetch. Results are read back through the view's accessors,
 * named child widgets, the service's request log and recorded notices. The clock is a member the
 * tests move forward by hand, which is how cached cards become old without waiting.
 */
#include "support/recording_share_service.h"
#include "support/fake_service.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"
#include "support/time_budget.h"
#include "widgets/empty_state.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "core/paths.h"
#include "modules/ogretmen/views/ogretmen_home_pages.h"
#include "sayfalar/dudi/dudi_controller.h"
#include "sayfalar/dudi/dudi_dialogs.h"
#include "sayfalar/dudi/dudi_grid.h"
#include "sayfalar/dudi/dudi_kart_detay_view.h"
#include "sayfalar/dudi/dudi_pdf_viewer.h"
#include "sayfalar/dudi/dudi_rehberlik_view.h"
#include "sayfalar/dudi/dudi_ui.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "services/api_services/api_base.h"
#include "services/dudi_cache_service.h"
#include "services/kv_box.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/navigation/page_stack.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsEffect>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {
// Card list fetches and card deletions both go to this path, so a count on it covers both; a
// deletion is told apart by the "action" in its JSON body.
const QString kDudi = QStringLiteral("dudi/dudi.php");

// Builds a real PDF in memory, so the viewer has something it can open and whose page count is
// known in advance.
QByteArray samplePdf(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        // The writer starts with a page already open, so a new one is asked for only from the
        // second round on: 3 pages need 2 calls. Calling it in the first round too would leave a
        // blank page in front.
        if (i > 0)
            writer.newPage();
        painter.drawText(100, 100, QStringLiteral("Sayfa %1").arg(i + 1));
    }
    // Ending the painter finishes the document; the bytes must be read after this, or the PDF
    // would be incomplete.
    painter.end();
    return buffer.data();
}

// One card in the JSON shape DudiKart::fromJson reads. Only id and title vary, so tests can
// recognise a card by its title alone.
Json card(int id, const char *title)
{
    return {{"id", id},
            {"baslik", title},
            {"ikon", "bookOpen"},
            {"ikon_renk", "#E53935"},
            {"rozet", "yeni"}};
}

// Keeps the list's order, so a comparison with the result checks order as well as content.
QStringList titles(const QList<DudiKart> &list)
{
    QStringList out;
    for (const DudiKart &k : list)
        out.append(k.baslik);
    return out;
}

// Answers the next dialog that shows with accept or reject.
void answerNextDialog(bool yes)
{
    // Must be called before the code that opens the dialog. The zero timer waits for an event
    // loop, which the dialog's own wait provides, so it fires once the dialog is up. It fires a
    // single time: if no dialog is visible at that moment nothing is answered, and if several are,
    // all of them get the same answer.
    QTimer::singleShot(0, [yes] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
                yes ? d->accept() : d->reject();
        }
    });
}
} // namespace

// Qt Test runs the private slots: initTestCase() once, then init() and cleanup() around each test
// and, for tests with a _data slot, around each row. So every row starts with a new service and an
// emptied store.
class DudiPagesTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeService> m_service;
    // The time the code under test sees. init() does not put it back, so a test that adds 11
    // minutes leaves the later ones at the later time; tests should rely on differences, not on
    // the hour.
    QDateTime m_now = QDateTime(QDate(2025, 3, 14), QTime(9, 0));

private Q_SLOTS:
    void initTestCase()
    {
        // With animations off, widgets can be checked and photographed without waiting for a
        // transition. The one test that needs them turns them on for itself.
        UiAnimations::setEnabled(false);
        AppFonts::registerAll();
        using namespace std::chrono_literals;
        // Short limits keep the failure tests quick: a reply of 500 may be tried again after 20
        // ms, so the final error arrives well within the time the QTRY macros wait.
        ApiBase::setAttemptTimeoutForTests(5s);
        ApiBase::setRetryDelayForTests(20ms);
    }
    void init()
    {
        // The order matters: the clock is set before the cache starts, and the boxes are closed
        // before their folder is deleted, so no open box keeps old data alive. The cache service
        // is then started on an empty folder.
        m_service = std::make_unique<FakeService>();
        QVERIFY(m_service->start());
        Clock::setSource([this] { return m_now; });
        KvBox::closeAll();
        QDir(KvBox::folder()).removeRecursively();
        DudiCacheService::init();
    }
    void cleanup()
    {
        // Takes the clock's source away again, since the lambda given in init() points at this
        // object.
        KvBox::closeAll();
        Clock::setSource({});
        m_service.reset();
    }

    void cardGridIsCacheFirstThenRevalidated()
    {
        // The card is stored at the current fake time, so the first view finds a fresh entry and
        // sends nothing. After 11 minutes the same entry is still shown at once, but a fetch
        // replaces it.
        DudiCacheService::setKartlar({DudiKart::fromJson(card(1, "Eski"))});
        {
            DudiYksOzelView fresh(false, QStringLiteral("ogrenci"));
            QCOMPARE(titles(fresh.kartlar()), QStringList{"Eski"});
            QVERIFY(!fresh.isLoading());
            // A request that should not happen can't be waited for, so the event loop gets 50 ms
            // in which a stray one would show up in the count.
            QTest::qWait(50);
            QCOMPARE(m_service->count(kDudi), 0);
        }
        m_now = m_now.addSecs(11 * 60);
        // Scripted before the view exists, because the view starts its fetch by itself.
        m_service->script(
            kDudi,
            FakeService::json({{"success", true}, {"kartlar", Json::array({card(2, "Yeni")})}}));
        DudiYksOzelView stale(false, QStringLiteral("ogrenci"));
        // Read before the event loop runs again, so the reply can't have been handled yet and the
        // list must come from the cache. The next check waits for the swap.
        QCOMPARE(titles(stale.kartlar()), QStringList{"Eski"});
        QTRY_COMPARE(titles(stale.kartlar()), QStringList{"Yeni"});
        QCOMPARE(m_service->count(kDudi), 1);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&stale, QStringLiteral("dudi_yks"), width);
    }

    void failedFetchKeepsTheCardsOnScreen()
    {
        DudiCacheService::setKartlar({DudiKart::fromJson(card(1, "Eski"))});
        m_now = m_now.addSecs(11 * 60);
        m_service->script(kDudi, FakeService::json({{"success", false}}, 500));
        DudiYksOzelView view(false, QStringLiteral("ogrenci"));
        // At least one, not exactly one, because a failed request may be repeated. The pause that
        // follows gives the failure time to reach the view; without it the old card would be found
        // simply because nothing had happened yet.
        QTRY_VERIFY(m_service->count(kDudi) >= 1);
        QTest::qWait(100);
        QCOMPARE(titles(view.kartlar()), QStringList{"Eski"});
    }

    // With nothing cached, a failed fetch is an error with "Tekrar Dene",
    // not "Henüz kart yok."; the retry's empty reply is the empty state.
    void failedFirstFetchIsNotAnEmptyList()
    {
        m_service->script(kDudi, FakeService::json({{"success", false}}, 500));
        DudiYksOzelView view(false, QStringLiteral("ogrenci"));
        view.resize(900, 700);
        // isVisible() is true only when the parents are shown too, so the visibility checks below
        // need the view on screen.
        view.show();
        auto *failure = view.findChild<EmptyState *>(QStringLiteral("errorState"));
        QVERIFY(failure);
        QTRY_VERIFY(failure->isVisible());
        QVERIFY(!view.findChild<QLabel *>(QStringLiteral("emptyText"))->isVisible());
        // The good reply must be in place before the click, which sends the new request.
        m_service->script(kDudi,
                          FakeService::json({{"success", true}, {"kartlar", Json::array()}}));
        QTest::mouseClick(failure->actionButton(), Qt::LeftButton);
        QTRY_VERIFY(view.findChild<QLabel *>(QStringLiteral("emptyText"))->isVisible());
        QVERIFY(!failure->isVisible());
    }

    // The rows separate two questions: "danisman" is a known role without editing rights, while
    // the unknown word "misafir" falls back to ogrenci and gets no rights either.
    void editorRightsFollowTheRoleWord_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<int>("role");
        QTest::newRow("admin") << "admin" << true << int(UserRole::admin);
        QTest::newRow("teacher") << "ogretmen" << true << int(UserRole::ogretmen);
        QTest::newRow("counsellor") << "danisman" << false << int(UserRole::danisman);
        QTest::newRow("unknown") << "misafir" << false << int(UserRole::ogrenci);
    }
    void editorRightsFollowTheRoleWord()
    {
        QFETCH(QString, rol);
        QFETCH(bool, editor);
        QFETCH(int, role);
        DudiCacheService::setKartlar({DudiKart::fromJson(card(1, "Kart"))});
        DudiYksOzelView view(false, rol);
        // For a reader the buttons are not built at all, rather than hidden, so finding the child
        // is the whole test. One cached card is needed for a tile that could carry the dots.
        QCOMPARE(view.findChild<QPushButton *>(QStringLiteral("addButton")) != nullptr, editor);
        QCOMPARE(view.findChild<QWidget *>(QStringLiteral("moreButton")) != nullptr, editor);
        QCOMPARE(int(DudiYksOzelView::roleFromString(rol)), role);
    }

    // An editor's tile: the dots in its top right corner, clear of the icon
    // square, with no arrow beside them; a press opens "Düzenle" and "Sil".
    void editorMenuAtTheTopRight_data()
    {
        // Three roles by three widths give nine rows, named like "kurum 500".
        QTest::addColumn<QString>("rol");
        QTest::addColumn<int>("width");
        for (const char *rol : {"kurum", "ogretmen", "admin"})
            for (int width : {500, 900, 1400})
                QTest::addRow("%s %d", rol, width) << QString::fromLatin1(rol) << width;
    }
    void editorMenuAtTheTopRight()
    {
        QFETCH(QString, rol);
        QFETCH(int, width);
        DudiCacheService::setKartlar({DudiKart::fromJson(card(1, "Kart")), DudiKart::fromJson(card(2, "İkinci"))});
        DudiYksOzelView view(false, rol);
        view.resize(width, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(20);
        const QList<QToolButton *> dugmeler = view.findChildren<QToolButton *>(QStringLiteral("moreButton"));
        QCOMPARE(dugmeler.size(), 2);
        for (QToolButton *more : dugmeler) {
            QWidget *kart = more->parentWidget();
            auto *kare = kart->findChild<QWidget *>(QStringLiteral("kartKaresi"));
            QVERIFY(kare);
            const QRect dugme = more->geometry();
            // The button's geometry is relative to the tile, but the icon square may sit deeper
            // inside it, so its position is mapped into the tile's coordinates before the two are
            // compared.
            const QRect karesi(kare->mapTo(kart, QPoint(0, 0)), kare->size());
            QVERIFY2(!dugme.intersects(karesi), qPrintable(QStringLiteral("%1 %2").arg(dugme.x()).arg(karesi.right())));
            // The right edge and the top may each be at most about 16 pixels from the tile's
            // corner: in a tile 200 wide, right() must reach 184. The next check, left beyond 100,
            // keeps a button stretched across the tile from passing.
            QVERIFY(dugme.right() >= kart->width() - 16 && dugme.top() <= 16);
            QVERIFY(dugme.left() > kart->width() / 2);
            QVERIFY(!more->menu()); // no menu arrow drawn beside the dots
        }
        TestSupport::saveScreenshot(&view, QStringLiteral("dudi_yks_%1").arg(rol), width);
        dugmeler.front()->click();
        QMenu *menu = nullptr;
        // The menu is looked up anew on each try, because it is created by the press and does not
        // exist before it.
        QTRY_VERIFY((menu = dugmeler.front()->findChild<QMenu *>(QStringLiteral("moreMenu"))) && menu->isVisible());
        QStringList girdiler;
        for (QAction *a : menu->actions())
            girdiler << a->text();
        QCOMPARE(girdiler, (QStringList{"Düzenle", "Sil"}));
        menu->close();
    }

    void gridColumnsFollowTheWidth()
    {
        // Each view has its own limits, checked on both sides where they are easy to get wrong:
        // here 600 already belongs to the wider layout, while in the guidance view 600 still gives
        // 2 columns and 601 gives 3.
        QCOMPARE(DudiYksOzelView::sutunSayisi(599), 2);
        QCOMPARE(DudiYksOzelView::sutunSayisi(600), 3);
        QCOMPARE(DudiYksOzelView::sutunSayisi(900), 4);
        QCOMPARE(DudiKartDetayView::sutunSayisi(900), 5);
        QCOMPARE(DudiKartDetayView::sutunSayisi(1300), 6);
        QCOMPARE(DudiRehberlikView::sutunSayisi(600), 2);
        QCOMPARE(DudiRehberlikView::sutunSayisi(601), 3);
    }

    // Qt draws no effect inside another: the framed guidance page, with a
    // shadow of its own and tiles that arrive one after another, fades in
    // and out without a painter that cannot begin; its shadow rests while it
    // fades and comes back once it is in place.
    void theFramedPageFadesWithoutASecondPainter()
    {
        UiAnimations::setEnabled(true);
        // A failed check returns from the function at once; the guard still switches animations
        // off, so the tests after this one are not affected.
        const auto animationsOff = qScopeGuard([] { UiAnimations::setEnabled(false); });
        // Qt reports a painter that cannot begin only as a warning, so a matching warning is
        // turned into a failure. It has to be set before anything is drawn.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("[Pp]ainter")));
        PageStack stack;
        stack.resize(500, 800);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        QWidget *page = OgretmenHomePages::dudi(true);
        // A label with a shadow and a grid are added to the real page, so that an effect surely
        // lies inside the fading page and can be watched through its pointer.
        auto *shadowed = new QLabel(QStringLiteral("Gölgeli"), page);
        shadowed->setGeometry(20, 20, 200, 40);
        auto *shadow = new QGraphicsDropShadowEffect(shadowed);
        shadow->setBlurRadius(12);
        shadowed->setGraphicsEffect(shadow);
        auto *grid = new DudiGrid([](int) { return 2; }, 1.4, 8, 8, page);
        grid->resize(460, 600);
        QList<QWidget *> tiles;
        for (int i = 0; i < 4; ++i) {
            auto *tile = new QLabel(QStringLiteral("Video %1").arg(i));
            tile->setAutoFillBackground(true);
            tiles.append(tile);
        }
        // The fade's own time, and what a loaded machine adds to it.
        const auto settle = [&stack] {
            return waitUntil([&stack] { return !stack.isAnimating(); },
                             UiAnimations::kPageTransitionMs + 2000);
        };
        stack.pushPage(0, new QWidget, RouteTransition::fade); // the initial page, in place at once
        stack.pushPage(1, page, RouteTransition::fade);
        QVERIFY(stack.isAnimating());
        QVERIFY(!shadow->isEnabled());
        // The tiles are handed over while the page is still fading, which is the case under test;
        // the two checks before it confirm that the fade runs and the shadow is off.
        grid->setTiles(tiles);
        QVERIFY(settle());
        QVERIFY(shadow->isEnabled());
        // Covers the page and uncovers it again, to see that the shadow also comes back after a
        // return and not just after the first arrival.
        stack.pushPage(2, new QWidget, RouteTransition::fade);
        QVERIFY(settle());
        stack.popPage(2, RouteTransition::fade);
        QVERIFY(settle());
        QVERIFY(shadow->isEnabled());
        stack.popPage(1, RouteTransition::fade);
        // Read right after the pop, while the page is still fading out, since the shadow has to be
        // off during that fade too.
        QVERIFY(stack.isAnimating());
        QVERIFY(!shadow->isEnabled());
        QVERIFY(settle());
    }

    void deletingACardAsksFirst()
    {
        RecordingNotifier notifier;
        DudiCacheService::setKartlar({DudiKart::fromJson(card(7, "Sil Beni"))});
        DudiYksOzelView view(false, QStringLiteral("admin"));
        // A copy, so the card stays valid for the second call whatever happens to the view's own
        // list.
        const DudiKart kart = view.kartlar().first();
        // First round, answered with no: the dialog closes and, after 50 ms, still nothing has
        // been sent.
        answerNextDialog(false);
        view.kartSil(kart);
        QTest::qWait(50);
        QCOMPARE(m_service->count(kDudi), 0);
        // The reply also carries an empty card list, so it can serve a list fetch on the same path
        // as well as the deletion.
        m_service->script(kDudi,
                          FakeService::json({{"success", true}, {"kartlar", Json::array()}}));
        answerNextDialog(true);
        view.kartSil(kart);
        QTRY_VERIFY(m_service->count(kDudi) >= 1);
        // The refused round sent nothing and the service is new for this test, so the first
        // request on record must be the deletion.
        QVERIFY(m_service->requests().first().json["action"] == Json("sil"));
        QTRY_VERIFY(!notifier.snackbars().isEmpty());
        QCOMPARE(notifier.snackbars().first().message, QStringLiteral("\"Sil Beni\" kaldırıldı"));
        QVERIFY(notifier.snackbars().first().atTop);
    }

    void detailPageWithoutPdfSaysSo()
    {
        RecordingNotifier notifier;
        // Stored under card 3, the id of the card the page is opened with, so the page lists it
        // from the cache. The entry names no file, which is what the opening and the download
        // below run into.
        DudiCacheService::setPdfler(
            3, {DudiPdf::fromJson({{"id", 1}, {"kart_id", 3}, {"baslik", "Föy"}})});
        DudiKartDetayView view(DudiKart::fromJson(card(3, "Kart")), QStringLiteral("veli"));
        QCOMPARE(view.pdfler().size(), 1);
        QVERIFY(!view.findChild<QPushButton *>(QStringLiteral("addButton")));
        view.pdfAc(view.pdfler().first());
        view.pdfIndir(view.pdfler().first());
        // Opening and downloading each give one notice, in the order of the calls.
        QCOMPARE(notifier.snackbars().size(), 2);
        QCOMPARE(notifier.snackbars().at(0).title, QStringLiteral("PDF yok"));
        QCOMPARE(notifier.snackbars().at(1).message, QStringLiteral("İndirilecek dosya yok."));
        // Each letter outside plain ASCII and each blank becomes one underscore: "Ç" and "ö" give
        // the two in front, "ü" and the blank after "Çözümlü" the two before "Sorular".
        QCOMPARE(DudiUi::pdfFileName(QStringLiteral("Çözümlü Sorular 1")),
                 QStringLiteral("__z_ml__Sorular_1.pdf"));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("dudi_kart_detay"), width);
    }

    void uploadsOverTheLimitAreRefusedBeforeSending()
    {
        RecordingNotifier notifier;
        RecordingFileDialogs dialogs;
        QTemporaryDir dir;
        QFile big(dir.filePath(QStringLiteral("büyük.pdf")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Sets the size without writing any content; one byte over the limit is the smallest file
        // that must be refused.
        QVERIFY(big.resize(DudiPdfDialog::maxUploadBytes + 1));
        big.close();
        DudiPdfDialog dialog(3, std::nullopt);
        dialog.show();
        dialogs.setNextOpen({big.fileName()});
        dialog.dosyaSec(DudiPdfDialog::Dosya::pdf);
        QCOMPARE(notifier.last().title, QStringLiteral("Yükleme Hatası"));
        QVERIFY(notifier.last().message.startsWith(QStringLiteral("Dosya çok büyük")));
        QVERIFY(!dialog.url(DudiPdfDialog::Dosya::pdf));
        // The size is checked on this side, so the refusal comes without a single request.
        QCOMPARE(m_service->requests().size(), 0);

        QFile small(dir.filePath(QStringLiteral("kucuk.pdf")));
        QVERIFY(small.open(QIODevice::WriteOnly));
        small.write("%PDF-1.4");
        small.close();
        m_service->script(
            QStringLiteral("dudi/dosya_yukle.php"),
            FakeService::json({{"success", true}, {"url", "https://ornek.test/a.pdf"}}));
        // The file dialog is replaced by a recorder, so the name it will return has to be set
        // before each choice.
        dialogs.setNextOpen({small.fileName()});
        dialog.dosyaSec(DudiPdfDialog::Dosya::pdf);
        // Checked before the event loop runs, while the upload is still under way; the address
        // appears only once the reply has been handled.
        QVERIFY(dialog.isBusy(DudiPdfDialog::Dosya::pdf));
        QTRY_VERIFY(dialog.url(DudiPdfDialog::Dosya::pdf).has_value());
        QCOMPARE(*dialog.url(DudiPdfDialog::Dosya::pdf),
                 QStringLiteral("https://ornek.test/a.pdf"));
        TestSupport::saveScreenshot(&dialog, QStringLiteral("dudi_pdf_dialog"), 600, 700);
    }

    void cardDialogNeedsATitle()
    {
        RecordingNotifier notifier;
        DudiKartDialog dialog(std::nullopt);
        dialog.show();
        // Saving with an empty title stops at the form: there is a message, and nothing reaches
        // the service.
        dialog.kaydet();
        QCOMPARE(notifier.last().message, QStringLiteral("Başlık zorunlu"));
        QCOMPARE(m_service->requests().size(), 0);
    }

    void viewerDownloadsShowsPagesAndSaves()
    {
        // Declared before the viewer, so both recorders are destroyed after it and are there for
        // its whole life.
        RecordingShareService share;
        RecordingNotifier notifier;
        m_service->script(QStringLiteral("/files/belge.pdf"),
                          {200, {{"Content-Type", "application/pdf"}}, samplePdf(3)});
        DudiPdfViewer viewer(m_service->baseUrl() + QStringLiteral("/files/belge.pdf"),
                             QStringLiteral("Deneme Föyü"));
        QTRY_VERIFY(viewer.isOpen());
        QCOMPARE(viewer.pageCount(), 3);
        QCOMPARE(viewer.pageText(), QStringLiteral("1 / 3"));
        QCOMPARE(viewer.progress(), 1.0);
        // The download of the file goes out without this header.
        QVERIFY(!m_service->last().hasHeader("X-Request-Id"));
        viewer.diskeKaydet();
        // The title becomes the file name by the same rule as on the detail page: the blank, "ö"
        // and "ü" of "Deneme Föyü" each turn into an underscore.
        const QString path = QDir(Paths::documents()).filePath(QStringLiteral("Deneme_F_y_.pdf"));
        QVERIFY2(QFile::exists(path),
                 qPrintable(notifier.last().title + u' ' + notifier.last().message));
        // One save does three things with the same path: it writes the file, shares it and names
        // it in the first notice.
        QCOMPARE(share.shared.size(), 1);
        QCOMPARE(share.shared.first().files, QStringList{path});
        QCOMPARE(notifier.snackbars().first().message, path);
        TestSupport::saveScreenshot(&viewer, QStringLiteral("dudi_pdf_viewer"), 900);
    }

    void viewerReportsFailures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("prefix");
        // The rows fail at different stages: the first on the HTTP status, the second after a good
        // download whose bytes are no PDF, the third on an address that isn't HTTP.
        QTest::newRow("404") << "/files/yok.pdf" << 404 << QByteArray("yok")
                             << "İndirme başarısız (HTTP 404)";
        QTest::newRow("damaged") << "/files/bozuk.pdf" << 200 << QByteArray("bu bir pdf değil")
                                 << "PDF açılamadı: ";
        QTest::newRow("local file")
            << "file:///etc/passwd" << 0 << QByteArray() << "İndirme hatası: ";
    }
    void viewerReportsFailures()
    {
        QFETCH(QString, url);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, prefix);
        QString address = url;
        // Status 0 marks a row without a scripted reply; its address is used as it stands, while
        // the others get the service's base address in front.
        if (status > 0) {
            m_service->script(url, {status, {}, body});
            address = m_service->baseUrl() + url;
        }
        DudiPdfViewer viewer(address, QStringLiteral("X"));
        QTRY_VERIFY(viewer.errorText().has_value());
        // Only the beginning is compared, since text after the colon can differ with the cause.
        // Saving has to stay disabled in all three cases.
        QVERIFY2(viewer.errorText()->startsWith(prefix), qPrintable(*viewer.errorText()));
        QVERIFY(!viewer.findChild<QPushButton *>(QStringLiteral("saveButton"))->isEnabled());
    }

    void portalSignInChecksTheFormFirst_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("ten digits") << "1234567890"
                                    << "x"
                                    << "TC Kimlik No 11 haneli olmalıdır";
        // The blank makes this 11 characters long, so counting the raw text would let it through;
        // the expected message shows that only the 10 digits count.
        QTest::newRow("blank then ten") << " 1234567890"
                                        << "x"
                                        << "TC Kimlik No 11 haneli olmalıdır";
        // A password of two blanks counts as empty, and the number is long enough, so this row
        // reaches the second message.
        QTest::newRow("no password") << "12345678901"
                                     << "  "
                                     << "TC Kimlik No ve şifre boş bırakılamaz";
    }
    void portalSignInChecksTheFormFirst()
    {
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, message);
        RecordingNotifier notifier;
        // The controller is shared through Di; removing it keeps a sign-in or form text from an
        // earlier test out of this view, which must start at "login".
        Di::instance().remove<DudiController>();
        DudiRehberlikView view;
        QCOMPARE(view.currentViewName(), QStringLiteral("login"));
        view.controller()->tcKimlik = id;
        view.controller()->sifre = password;
        // Runs the event loop until the sign-in has finished, so the checks below see its final
        // state.
        QCoro::waitFor(view.controller()->login());
        QCOMPARE(view.controller()->errorMessage(), message);
        QCOMPARE(notifier.last().title, QStringLiteral("Hata"));
        QVERIFY(!view.controller()->isLoggedIn());
        TestSupport::saveScreenshot(&view, QStringLiteral("dudi_rehberlik_login"), 900);
    }

    void portalContentShowsTheFetchedLists()
    {
        Di::instance().remove<DudiController>();
        DudiRehberlikView view;
        auto c = view.controller();
        DudiGuidanceData data;
        // The lists are put straight into the controller, without a sign-in or a fetch. The second
        // category has an empty count, so the page also has to cope with that.
        data.categories
            = {{QStringLiteral("educational"), QStringLiteral("Eğitsel"), QStringLiteral("4")},
               {QStringLiteral("career"), QStringLiteral("Kariyer"), QString()}};
        data.videos = {{QStringLiteral("1"),
                        QStringLiteral("Video 1"),
                        QStringLiteral("ipucu"),
                        {},
                        {},
                        QStringLiteral("3:12"),
                        true}};
        c->isLoggedIn = true;
        c->guidanceData = data;
        c->hasData = true;
        // No waiting here: the view follows the controller's fields as soon as they are set.
        QCOMPARE(view.currentViewName(), QStringLiteral("content"));
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("contentCount"))->text(),
                 QStringLiteral("1 İçerik"));
        QVERIFY(view.findChild<QPushButton *>(QStringLiteral("category:educational")));
        c->selectedTab = QStringLiteral("documents");
        QVERIFY(view.findChild<QLabel *>(QStringLiteral("contentCount")));
        bool empty = false;
        // The message is searched for by its text among all labels, and one match is enough.
        for (QLabel *l : view.findChildren<QLabel *>())
            empty = empty || l->text() == QStringLiteral("Döküman bulunamadı");
        QVERIFY(empty);
        // Back to the videos, because the pictures and the measurements below need a video tile.
        c->selectedTab = QStringLiteral("videos");
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&view, QStringLiteral("dudi_rehberlik_icerik"), width);
        // The tiles keep their shape while narrow and their greatest height
        // once wide.
        view.show();
        for (const int width : {500, 1400}) {
            view.resize(width, 900);
            // Lets the resize reach the layout. The tile is looked up again for each width, so no
            // pointer is kept over a possible rebuild.
            QCoreApplication::processEvents();
            auto *tile = view.findChild<QWidget *>(QStringLiteral("videoCard"));
            QVERIFY(tile);
            QTRY_VERIFY(tile->width() > 100);
            // The height follows from the width until the cap is reached: a tile 300 wide would be
            // 400 high if the cap allows it. At 1400 the cap itself must apply, which the extra
            // check makes sure of.
            QCOMPARE(tile->height(),
                     qMin(int(tile->width() / 0.75), DudiRehberlikView::kMaxTileHeight));
            if (width == 1400)
                QCOMPARE(tile->height(), DudiRehberlikView::kMaxTileHeight);
        }
        c->logout();
        QCOMPARE(view.currentViewName(), QStringLiteral("login"));
    }
};

// Hands the class to the shared test runner. The moc file is included at the end because the class
// with Q_OBJECT is declared in this source file and not in a header.
NUVELA_REGISTER_TEST(DudiPagesTest);
#include "dudi_pages_test.moc"
