// The question bank's screens in use: the PDF import's bar, the answer
// figures of the cards in view, the photo pick off the UI thread and the CSV
// template inside a home.
#include "services/memory_credential_store.h"
#include "support/fake_service.h"
#include "support/loop_watchdog.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"
#include "support/time_budget.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/views/danisman_home_view.h"
#include "routes/app_pages.h"
#include "sayfalar/sorubankas/sorubankas_csv.h"
#include "sayfalar/sorubankas/sorubankas_csv_import_view.h"
#include "sayfalar/sorubankas/sorubankas_editor_view.h"
#include "sayfalar/sorubankas/sorubankas_ekle_yollari.h"
#include "sayfalar/sorubankas/sorubankas_kategori.h"
#include "sayfalar/sorubankas/sorubankas_nav.h"
#include "sayfalar/sorubankas/sorubankas_pdf_import_view.h"
#include "sayfalar/sorubankas/sorubankas_soru_kart.h"
#include "services/credential_store.h"
#include "widgets/app_gradient_app_bar.h"
#include "widgets/app_shell.h"
#include "widgets/shell/role_home_shell.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {
const QString kEkranSoru = QStringLiteral("sorubankas/sorubankas.php");
const QString kEkranAkademi = QStringLiteral("akademi/akademi.php");
const QString kEkranAi = QStringLiteral("/v1/messages");

// A request may name its action in the query or in the JSON body. The query wins, and the body is
// read only when the query has none.
QString ekranEylem(const FakeService::Request &r)
{
    const QString query = r.queryValue(QStringLiteral("action"));
    return query.isEmpty() ? json::stringAt(r.json, "action") : query;
}

// One level, course and topic, so the screens' cascades can be filled.
FakeService::Reply ekranAkademi(const FakeService::Request &r)
{
    const QString a = ekranEylem(r);
    if (a == u"seviyeler")
        return FakeService::json(
            {{"success", true}, {"seviyeler", Json::array({{{"id", 1}, {"ad", "TYT"}}})}});
    if (a == u"dersler")
        return FakeService::json(
            {{"success", true},
             {"dersler", Json::array({{{"id", 10}, {"seviye_id", 1}, {"ad", "Matematik"}}})}});
    // Any action other than the two above gets the topics, so a new action needs its own branch
    // before this line.
    return FakeService::json(
        {{"success", true},
         {"konular", Json::array({{{"id", 100}, {"ders_id", 10}, {"ad", "Türev"}}})}});
}

// The AI's answer: one text block.
FakeService::Reply ekranAiCevabi(const QString &text)
{
    return FakeService::json(
        {{"content", Json::array({{{"type", "text"}, {"text", text.toStdString()}}})}});
}

// Ids run from 1 to n in list order, which lets a test tell from an id how far down the list a
// card stands.
Json ekranSorular(int n)
{
    Json list = Json::array();
    for (int i = 1; i <= n; ++i)
        list.push_back(
            {{"id", i},
             {"soru_metni",
              "Soru " + std::to_string(i) + ": x + " + std::to_string(i) + " = 2x ise x kaçtır?"},
             {"tip", "coktan_secmeli"},
             {"zorluk", "orta"},
             {"secenekler", Json::array({"1", "2", "3", "4"})},
             {"dogru_cevap", "A"},
             {"yukleyen_rol", "danisman"},
             {"yukleyen_id", 1},
             {"olusturma_kaynak", "manuel"}});
    return list;
}

// The ids are those served by ekranAkademi; a selection with other ids would match nothing in the
// cascades.
const SoruKategori kEkranKategori{
    AkademiSeviye{.id = 1}, AkademiDers{.id = 10}, AkademiKonu{.id = 100}};

// Writes an image of `size` (a smooth gradient) and gives its path.
QString ekranResim(const QTemporaryDir &dir, const QString &name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(20, 90, 200));
    p.fillRect(image.rect(), g);
    // Painting must have ended before the image is saved.
    p.end();
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}
} // namespace

class SorubankasEkranTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        UiAnimations::setEnabled(false);
        QVERIFY(m_service.start());
        // The address is known only once the service has started. From here on, AI calls go to the
        // fake service with a made-up key.
        qputenv("NUVELA_AI_BASE_URL_ANTHROPIC", m_service.baseUrl().toUtf8());
        qputenv("NUVELA_AI_DEPLOY_KEY_ANTHROPIC", "test-key");
        // Credentials are kept in memory, so the tests do not touch the machine's own store.
        CredentialStore::setInstance(std::make_unique<MemoryCredentialStore>());
    }
    void init()
    {
        m_service.clear();
        // Set again after clear(), so every test begins with the academy answers and adds just the
        // replies it needs.
        m_service.respond(kEkranAkademi, ekranAkademi);
    }
    void cleanup()
    {
        // Views on a test's stack are gone by now; this takes care of those made with new, such as
        // the home. Sending the deferred deletes at once ends them before the next test starts.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pdfBarCountsThePagesRead();
    void figuresAreReadForTheCardsInView();
    void photoIsPreparedOffTheUiThreadAndTheNewestPickWins();
    void templateInsideTheHome_data();
    void templateInsideTheHome();

private:
    FakeService m_service;
};

// The bar stands at the pages read out of the file's pages: empty while the
// first page is read, full only when the last one is.
void SorubankasEkranTest::pdfBarCountsThePagesRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kitapcik.pdf"));
    {
        // The inner block ends the painter first and then the writer, which completes the file
        // before the view opens it.
        QPdfWriter writer(path);
        QPainter p(&writer);
        for (int page = 1; page <= 3; ++page) {
            // A writer starts with one page, so a new one is needed only from the second on; the
            // file ends with exactly three.
            if (page > 1)
                writer.newPage();
            p.drawText(200, 200, QStringLiteral("Sayfa %1").arg(page));
        }
    }
    SorubankasPdfImportView view({QStringLiteral("danisman"), 1, QStringLiteral("Elif")}, false);
    view.resize(900, 900);
    view.show();
    // The levels arrive from the service later, and the category can be chosen only once they are
    // there.
    QTRY_COMPARE(view.filtre()->seviyeler().size(), 1);
    view.filtre()->uygula(kEkranKategori);
    view.setDosya(path);
    auto *bar = view.findChild<QProgressBar *>(QStringLiteral("pdfIlerleme"));
    QVERIFY(bar);
    QList<QPair<int, int>> seen; // (value, maximum) as each page goes to the AI
    // Takes the bar's state at the moment a page is sent. Page 1 finds it at 0 of 3, page 2 at 1
    // and page 3 at 2.
    m_service.respond(kEkranAi, [&](const FakeService::Request &) {
        seen.append({bar->value(), bar->maximum()});
        FakeService::Reply reply = ekranAiCevabi(QStringLiteral("[]"));
        // Holding back the second answer keeps the bar at 1 of 3 while the pictures are taken, and
        // keeps the count at 2 long enough for the check below to see it.
        if (seen.size() == 2)
            reply.delay = 600ms; // long enough for the pictures below
        return reply;
    });
    Guarded::start(view.basla());
    QTRY_COMPARE(seen.size(), 2);
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&view, QStringLiteral("sorubankas_pdf_ilerleme"), w, 900);
    QTRY_VERIFY(!view.calisiyor());
    const QList<QPair<int, int>> expected{{0, 3}, {1, 3}, {2, 3}};
    // The handler never sees 3 of 3, since nothing is sent after the last page; the full bar is
    // checked separately once the import has ended.
    QCOMPARE(seen, expected);
    QCOMPARE(bar->value(), 3);
}

// Of a long list only the cards on screen have their figures read; scrolling
// reads those that come into view.
void SorubankasEkranTest::figuresAreReadForTheCardsInView()
{
    // A set, so a card whose figures are read twice counts once.
    QSet<qint64> asked;
    m_service.respond(kEkranSoru, [&](const FakeService::Request &r) {
        const QString a = ekranEylem(r);
        // All 80 questions come in one answer, so the limits below concern the reading of figures
        // and not the paging of the list.
        if (a == u"liste")
            return FakeService::json(
                {{"success", true}, {"sorular", ekranSorular(80)}, {"toplam", 80}});
        if (a == u"soru_istatistik") {
            asked.insert(r.queryValue(QStringLiteral("soru_id")).toLongLong());
            return FakeService::json(
                {{"success", true}, {"istatistik", {{"toplam_cevap", 4}, {"dogru_sayisi", 3}}}});
        }
        return FakeService::json({{"success", true}});
    });
    SorubankasEditorView editor(
        {QStringLiteral("danisman"), 1, QStringLiteral("Elif"), true, std::nullopt, false});
    editor.resize(900, 700);
    editor.show();
    Guarded::start(editor.sorulariYukle());
    QTRY_COMPARE(editor.model()->rowCount(), 80);
    auto *list = editor.findChild<SoruListView *>();
    QVERIFY(list);
    QTRY_VERIFY(asked.contains(1));
    // Gives unwanted requests time to arrive; checking straight after the first one would pass
    // even if all 80 were on their way.
    QTest::qWait(300);
    QVERIFY2(asked.size() < 15, qPrintable(QString::number(asked.size())));
    QVERIFY(!asked.contains(80));
    TestSupport::saveScreenshot(&editor, QStringLiteral("sorubankas_editor_oranlar"), 900, 700);

    // Jumps to the end without passing slowly over the middle. `asked` keeps the first batch, so
    // staying under 30 shows that the cards jumped over were not read.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QTRY_VERIFY(asked.contains(80));
    QVERIFY2(asked.size() < 30, qPrintable(QString::number(asked.size())));
    for (int w : {500, 1400})
        TestSupport::saveScreenshot(&editor, QStringLiteral("sorubankas_editor_oranlar"), w, 700);
}

// A large photo is decoded and scaled on a worker: the window keeps turning.
// Of two picks in a row only the newer one reaches the AI.
void SorubankasEkranTest::photoIsPreparedOffTheUiThreadAndTheNewestPickWins()
{
    QTemporaryDir dir;
    // About 20 million pixels, enough for decoding on the UI thread to show up as a long pause.
    const QString big = ekranResim(dir, QStringLiteral("buyuk.png"), {5200, 3900});
    const QString small = ekranResim(dir, QStringLiteral("kucuk.png"), {64, 48});
    m_service.respond(kEkranSoru, [](const FakeService::Request &r) {
        if (ekranEylem(r) == u"liste")
            return FakeService::json({{"success", true}, {"sorular", Json::array()}});
        // Any action but the list gets this answer, which has the address an image upload needs.
        return FakeService::json({{"success", true}, {"url", "https://cdn.nuvela.app/s.png"}});
    });
    std::optional<double> longestBeforeAi;
    QList<QSize> sent;
    // Empty until the window has settled, but it must be filled before the first pick, because the
    // AI handler reads it.
    std::optional<LoopWatchdog> watchdog;
    m_service.respond(kEkranAi, [&](const FakeService::Request &r) {
        // Taken as the request arrives, so the time for opening the question dialog afterwards is
        // not counted.
        longestBeforeAi = watchdog->longest();
        const Json &image = r.json["messages"][0]["content"][0]["source"]["data"];
        // The image is decoded from the request itself; its size tells which of the two picks was
        // sent.
        sent.append(QImage::fromData(
                        QByteArray::fromBase64(QByteArray::fromStdString(image.get<std::string>())))
                        .size());
        return ekranAiCevabi(
            QStringLiteral(R"({"soru_metni": "2 + 2 kaçtır?", "secenekler": ["3", "4"]})"));
    });
    SorubankasEditorView editor(
        {QStringLiteral("danisman"), 1, QStringLiteral("Elif"), true, std::nullopt, false});
    editor.filtre()->uygula(kEkranKategori);
    editor.resize(900, 700);
    editor.show();
    RecordingFileDialogs files;
    // Answers for two file dialogs, handed out in order: the large photo to the first pick, the
    // small one to the second.
    files.setNextOpen({big});
    files.setNextOpen({small});
    QTest::qWait(200); // the editor's first layout is not the photo's
    watchdog.emplace();
    Guarded::start(editor.yollar()->fotoIleEkle());
    // Started without waiting for the first, so the second pick comes in while the large photo is
    // still being worked on.
    Guarded::start(editor.yollar()->fotoIleEkle());
    QTRY_VERIFY_WITH_TIMEOUT(!sent.isEmpty(), 10000);
    QTest::qWait(800); // a late, stale result would be sent by now
    // Exactly one image, and it has the small photo's own size, so it was not scaled.
    QCOMPARE(sent, QList<QSize>{QSize(64, 48)});
    QVERIFY(longestBeforeAi);
    QVERIFY2(*longestBeforeAi <= timeBudget(50), qPrintable(QString::number(*longestBeforeAi)));
    // The question dialog opens with the draft.
    QTRY_VERIFY(editor.window()->findChild<QDialog *>(QStringLiteral("soruEkleDialog")));
}

void SorubankasEkranTest::templateInsideTheHome_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("500") << 500;
    QTest::newRow("900") << 900;
    QTest::newRow("1400") << 1400;
}

// The CSV page's "Şablon" stands inside the home at every width, in the row
// of the page's actions above the body, under the home's only header.
void SorubankasEkranTest::templateInsideTheHome()
{
    QFETCH(int, width);
    m_service.respond(kEkranSoru, [](const FakeService::Request &) {
        return FakeService::json({{"success", true}, {"sorular", Json::array()}});
    });
    // Drops the controllers left by an earlier row, so that each width starts from fresh ones.
    Di::instance().reset();
    AppNavigator nav(AppPages::pages());
    nav.replaceAll(QStringLiteral("/danisman/home"));
    auto auth = DanismanAuthController::bul();
    // The user and the section are set before the home is built, so it starts up signed in and
    // with the CSV page chosen.
    auth->currentUser
        = DanismanModel::fromJson(Json{{"id", 1}, {"ad_soyad", "Elif Yıldırım"}, {"kurum_id", 0}});
    SoruBankasiNavController::to()->open(SoruBankasiSection::csvImport);
    auto *home = new DanismanHomeView;
    home->resize(width, 900);
    home->show();
    // The home has no layout until its size has been handled; the tab is changed only after that.
    QTRY_VERIFY(home->shell()->layout() != RoleHomeShell::Layout::none);
    auth->changeTabDesktop(19);
    QToolButton *sablon = nullptr;
    // The button may be created later, so each try looks it up again and stores it. It must also
    // be visible, as the click below needs.
    QTRY_VERIFY((sablon = home->findChild<QToolButton *>(QStringLiteral("sablon")))
                && sablon->isVisible());
    auto *frame = home->findChild<SorubankasCsvImportView *>()->findChild<AppShell *>();
    QVERIFY(frame && frame->isInShell());
    QVERIFY(frame->actionRow() && frame->actionRow()->isAncestorOf(sablon));
    // The page has no header of its own inside the home, which leaves the home's as the only one.
    QCOMPARE(frame->findChild<AppGradientAppBar *>(), nullptr);
    // The rows before this one copied the same text; clearing first makes sure that what is found
    // comes from this click.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(sablon, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), SoruCsv::sablon());
    TestSupport::saveScreenshot(home, QStringLiteral("sorubankas_csv_home"), width, 900);
    // Puts the user and the section back to a neutral state for whatever runs next.
    auth->currentUser = std::nullopt;
    SoruBankasiNavController::to()->open(SoruBankasiSection::sorular);
}

NUVELA_REGISTER_TEST(SorubankasEkranTest);
#include "sorubankas_ekran_test.moc"
