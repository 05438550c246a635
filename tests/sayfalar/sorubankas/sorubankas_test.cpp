// The question bank: readers (CSV, AI drafts, options), the cascade, the
// delete rule, the test PDF, the assignment request and the draft preview.
#include "services/memory_credential_store.h"
#include "support/fake_service.h"
#include "support/loop_watchdog.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"
#include "support/time_budget.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "sayfalar/sorubankas/sorubankas_ai_helper.h"
#include "sayfalar/sorubankas/sorubankas_ai_onizleme_view.h"
#include "sayfalar/sorubankas/sorubankas_atama_view.h"
#include "sayfalar/sorubankas/sorubankas_csv.h"
#include "sayfalar/sorubankas/sorubankas_csv_import_view.h"
#include "sayfalar/sorubankas/sorubankas_editor_view.h"
#include "sayfalar/sorubankas/sorubankas_istatistik_cache.h"
#include "sayfalar/sorubankas/sorubankas_kategori.h"
#include "sayfalar/sorubankas/sorubankas_kategori_alanlari.h"
#include "sayfalar/sorubankas/sorubankas_marketplace_view.h"
#include "sayfalar/sorubankas/sorubankas_nav.h"
#include "sayfalar/sorubankas/sorubankas_pdf_import_view.h"
#include "sayfalar/sorubankas/sorubankas_secenek.h"
#include "sayfalar/sorubankas/sorubankas_soru_dialog.h"
#include "sayfalar/sorubankas/sorubankas_soru_kart.h"
#include "sayfalar/sorubankas/sorubankas_test_olusturucu_view.h"
#include "sayfalar/sorubankas/sorubankas_test_pdf.h"
#include "services/ai_exception.h"
#include "services/ai_service.h"
#include "services/api_services/api_base.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "services/pdf/pdf_error.h"
#include "widgets/date_picker.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/time_picker.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPdfDocument>
#include <QScrollBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Paths under which the fake service's handlers are registered. One handler answers a whole path,
// so it has to branch on the action itself, and registering another for the same path changes the
// replies for later tests too.
const QString kSoru = QStringLiteral("sorubankas/sorubankas.php");
const QString kAkademi = QStringLiteral("akademi/akademi.php");

// Finds the action wherever the request carries it. The query string is looked at first, and the
// JSON body only when the query holds none, so handlers and counters need not know how a call was
// sent.
QString actionOf(const FakeService::Request &r)
{
    const QString query = r.queryValue(QStringLiteral("action"));
    return query.isEmpty() ? json::stringAt(r.json, "action") : query;
}

// Collects the recorded requests of one action in the order the service recorded them, so first()
// is the earliest. The result is a list of copies taken at the time of the call. A test that waits
// for more requests has to call this again.
QList<FakeService::Request> requestsOf(const FakeService &s, const QString &action)
{
    QList<FakeService::Request> out;
    for (const FakeService::Request &r : s.requests()) {
        if (actionOf(r) == action)
            out << r;
    }
    return out;
}

// Levels 1 and 2, courses 10·level and topics 100·course; a reply can be held
// back by naming its level in `slow`.
struct Akademi
{
    // The level whose course list is delayed. 0 matches neither of the two level ids handed out
    // below, so a default Akademi answers them without delay.
    qint64 slowLevel = 0;
    // Answers the three list requests of the cascade. Ids are derived from the parent's id: level
    // 2 gives course 20, and course 20 gives topic 200. A test can therefore tell from an id alone
    // which request a list belongs to.
    FakeService::Reply operator()(const FakeService::Request &r) const
    {
        const QString a = actionOf(r);
        if (a == u"seviyeler")
            return FakeService::json(
                {{"success", true},
                 {"seviyeler",
                  Json::array({{{"id", 1}, {"ad", "TYT"}}, {{"id", 2}, {"ad", "AYT"}}})}});
        if (a == u"dersler") {
            const qint64 level = r.queryValue(QStringLiteral("seviye_id")).toLongLong();
            FakeService::Reply reply = FakeService::json(
                {{"success", true},
                 {"dersler",
                  Json::array({{{"id", level * 10},
                                {"seviye_id", level},
                                {"ad", "Ders " + std::to_string(level * 10)}}})}});
            // The delay is put on the course list alone. cascadeClearsAndIgnoresStaleReplies waits
            // 600 ms to be sure that this reply has arrived, so a longer delay here needs a longer
            // wait there.
            if (level == slowLevel)
                reply.delay = 400ms;
            return reply;
        }
        if (a == u"konular") {
            const qint64 course = r.queryValue(QStringLiteral("ders_id")).toLongLong();
            return FakeService::json(
                {{"success", true},
                 {"konular",
                  Json::array({{{"id", course * 10},
                                {"ders_id", course},
                                {"ad", "Konu " + std::to_string(course * 10)}}})}});
        }
        // An action without a fixture gets a failure and not an empty success, so a misspelt
        // action shows up in the test.
        return FakeService::json({{"success", false}}, 404);
    }
};

// Builds a question with just the fields the PDF and card tests look at; the others keep the
// defaults of Soru. The solution may be left out, which means there is none.
Soru soru(qint64 id,
          SoruTip tip,
          QStringList secenekler,
          std::optional<QString> dogru,
          std::optional<QString> cozum = std::nullopt)
{
    Soru s;
    s.id = id;
    // The id in the text makes a question findable in a PDF's text layer. The letters after it
    // include ı, ğ, ş and İ, which lie outside Latin-1, so a font or an encoding without them is
    // noticed by testPdfTextsAndPages.
    s.soruMetni
        = QStringLiteral("Soru metni ") + QString::number(id) + QStringLiteral(" — ığüşöç İĞÜŞÖÇ");
    s.tip = tip;
    s.secenekler = std::move(secenekler);
    s.dogruCevap = std::move(dogru);
    s.cozumMetni = std::move(cozum);
    return s;
}

// Reads a PDF back through QPdfDocument and returns the text of its pages, with the page count in
// *pages. The pointer is written unconditionally and must not be null. Bytes that do not load give
// no pages and an empty text, which then fails the caller's checks.
QString pdfText(const QByteArray &bytes, int *pages)
{
    // Declared before the document, so it is destroyed after it: the document reads from this
    // device for as long as it is open.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    *pages = doc.pageCount();
    QString all;
    // The line break after a page keeps its last word from joining the first word of the next,
    // which could make or hide a match.
    for (int i = 0; i < doc.pageCount(); ++i)
        all += doc.getAllText(i).text() + u'\n';
    return all;
}
} // namespace

// The slots run in the order they are declared, and a slot with a _data partner runs once for each
// row of it. They share one fake server, so a test that changes the handler of a path has to
// consider the tests after it.
class SorubankasTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The server has to be started first, because its address
    // goes into the environment for the AI calls.
    void initTestCase()
    {
        // Without animations a widget reaches its final state at once, so checks and screenshots
        // do not catch it half way.
        UiAnimations::setEnabled(false);
        QVERIFY(m_service.start());
        qputenv("NUVELA_AI_BASE_URL_ANTHROPIC", m_service.baseUrl().toUtf8());
        qputenv("NUVELA_AI_DEPLOY_KEY_ANTHROPIC", "test-key");
        // No user key: the deployment key answers without a keychain.
        CredentialStore::setInstance(std::make_unique<MemoryCredentialStore>());
        // The default for the whole run, which tests that load levels, courses or topics rely on
        // without registering it. A test that replaces it has to put it back.
        m_service.respond(kAkademi, Akademi{});
    }
    // Runs before each test function and each data row, so request counts and
    // requestsOf(...).first() speak of the current run alone. The tests count on the Akademi
    // handler outliving this call.
    void init() { m_service.clear(); }

    void csvReader_data();
    void csvReader();
    void csvRowToQuestion();
    void optionGaps_data();
    void optionGaps();
    void draftReader_data();
    void draftReader();
    void draftFields();
    void imageRefusalIsAiFailure();
    void promptsAsSent();
    void cascadeClearsAndIgnoresStaleReplies();
    void categoryListsElideAtTheRight_data();
    void categoryListsElideAtTheRight();
    void categoryFieldsTakeTheirMinimumContentsSize();
    void deleteRule_data();
    void deleteRule();
    void statisticsFigures_data();
    void statisticsFigures();
    void testPdfTextsAndPages();
    void testPdfKeyAndLineBreaksAreWhole();
    void testPdfFileNames_data();
    void testPdfFileNames();
    void assignmentRequest();
    void previewKeepsFailedDrafts();
    void csvImportNeverSendsTwice();
    void csvReadIsShownWholeWhenDone();
    void lateSaveIsCheckedBeforeARetry_data();
    void lateSaveIsCheckedBeforeARetry();
    void csvImportOfManyRowsKeepsTheWindowResponsive();
    void editorCardsFollowTheWidth();
    void editorSelectionKeepsTheScrollPosition();
    void pdfImportRefusesBadFiles_data();
    void pdfImportRefusesBadFiles();
    void pdfImportRendersPages();
    void navigationResetsOnRequest();
    void screenshots();

private:
    // Lives as long as the test object, so the address put into the environment in initTestCase
    // stays valid for the whole run.
    FakeService m_service;
};

// Rows are files, with what the reader must make of them. An empty error means the read succeeds.
// Line numbers are those a text editor shows: they start at 1 and count the header, blank lines
// and breaks inside quoted fields.
void SorubankasTest::csvReader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("skipped");

    // Six columns. The rows below may have fewer fields, and many fields are left empty on
    // purpose.
    const QByteArray header = "soru_metni,tip,zorluk,secenek_a,secenek_b,dogru_cevap\n";
    QTest::newRow("plain") << header + "Bir,coktan_secmeli,kolay,a,b,A\nİki,acik_uclu,,,,\n"
                           << QString() << QStringList{"Bir", "İki"} << QList<int>{2, 3} << 0;
    // A byte order mark left in place would become part of the first column's name, and soru_metni
    // would not be found. A carriage return left in place would stick to the last column.
    QTest::newRow("bom and crlf") << QByteArray("\xEF\xBB\xBF")
                                         + QByteArray(header).replace("\n", "\r\n")
                                         + "Bir,coktan_secmeli,kolay,a,b,A\r\n"
                                  << QString() << QStringList{"Bir"} << QList<int>{2} << 0;
    // Commas inside quotes do not split the field, and a doubled quote stands for one: ""yoksa""
    // is read as "yoksa".
    QTest::newRow("quoted comma and quote")
        << header + "\"3,5 mi \"\"yoksa\"\" 4 mü?\",,,a,b,\n"
        << QString() << QStringList{"3,5 mi \"yoksa\" 4 mü?"} << QList<int>{2} << 0;
    QTest::newRow("line break in field")
        << header + "\"Birinci satır\nikinci satır\",,,a,b,\nÜç,,,,,\n"
        << QString() << QStringList{"Birinci satır\nikinci satır", "Üç"} << QList<int>{2, 4} << 0;
    QTest::newRow("blank lines and short row")
        << "\n\n" + header + "\nKısa,acik_uclu\n\n"
        << QString() << QStringList{"Kısa"} << QList<int>{5} << 0;
    QTest::newRow("empty question listed") << header + ",,,a,b,\nVar,,,,,\n"
                                           << QString() << QStringList{"Var"} << QList<int>{3} << 1;
    QTest::newRow("header only") << header
                                 << QStringLiteral("CSV en az 2 satır içermeli (başlık + 1 veri)")
                                 << QStringList() << QList<int>() << 0;
    // A line of spaces counts as blank, so this file has no data row either and gets the same
    // message as the header alone.
    QTest::newRow("header and blank")
        << header + "   \n"
        << QStringLiteral("CSV en az 2 satır içermeli (başlık + 1 veri)") << QStringList()
        << QList<int>() << 0;
    // Column names are compared with their case: Soru_Metni is not soru_metni. The message names
    // the missing column and not the data row.
    QTest::newRow("wrong header")
        << QByteArray("Soru_Metni,tip\nBir,x\n")
        << QStringLiteral(
               "CSV başlık satırında \"soru_metni\" sütunu yok. Şablondaki başlıkları kullanın.")
        << QStringList() << QList<int>() << 0;
    // 0xDE opens a two-byte sequence in UTF-8, and 0xEE cannot continue it. The file is refused as
    // a whole, where a lenient decoder would import replacement characters.
    QTest::newRow("latin-5 file")
        << QByteArray("soru_metni\n\xDE\xEE\xFE\n")
        << QStringLiteral(
               "Dosya UTF-8 kodlamasında değil. Dosyayı UTF-8 olarak kaydedip yeniden deneyin.")
        << QStringList() << QList<int>() << 0;
    // The open quote swallows the rest of the file, so there is no telling where the row ends. The
    // read fails instead of delivering one long field.
    QTest::newRow("unclosed quote")
        << header + "\"açık kaldı,,,\n"
        << QStringLiteral("CSV okunamadı: kapanmamış bir tırnak işareti var.") << QStringList()
        << QList<int>() << 0;
}

// Compares the error and the rows in each case, so a failed read must also come back without rows,
// and a successful one without an error.
void SorubankasTest::csvReader()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, lines);
    QFETCH(int, skipped);
    const SoruCsv::Sonuc r = SoruCsv::oku(file);
    // A missing error is compared as an empty string, which is how the data rows write success.
    QCOMPARE(r.hata.value_or(QString()), error);
    QStringList got;
    QList<int> gotLines;
    for (const SoruCsv::Satir &s : r.satirlar) {
        got << s.deger(QStringLiteral("soru_metni"));
        gotLines << s.satirNo;
    }
    QCOMPARE(got, texts);
    QCOMPARE(gotLines, lines);
    QCOMPARE(r.atlananlar.size(), skipped);
}

// Columns are found by name: their order in the file does not matter, and the unknown column
// "bilinmeyen" is ignored.
void SorubankasTest::csvRowToQuestion()
{
    const SoruCsv::Sonuc r = SoruCsv::oku(
        "zorluk,etiketler,secenek_c,secenek_a,soru_metni,tip,bilinmeyen,dogru_cevap,secenek_b\n"
        "Kolay,#a #b,üç,bir,Soru,Dogru_yanlis,x,C,\n");
    QCOMPARE(r.satirlar.size(), 1);
    // The row has "bir" under A, nothing under B and "üç" under C. The type and the difficulty are
    // written with capitals, so neither is recognised and both fall back to the defaults checked
    // below.
    const SoruBankasiApiService::YeniSoru s = SoruCsv::soru(r.satirlar.first());
    QCOMPARE(s.soruMetni, QStringLiteral("Soru"));
    QCOMPARE(s.tip, SoruTip::coktanSecmeli); // codes compare exactly
    QCOMPARE(s.zorluk, SoruZorluk::orta);
    // The empty B is closed up, which makes "üç" the second option. optionGaps covers how the
    // answer letter moves with it.
    QCOMPARE(s.secenekler, QStringList({QStringLiteral("bir"), QStringLiteral("üç")}));
    QCOMPARE(s.etiketler.value_or(QString()), QStringLiteral("#a #b"));
    QCOMPARE(s.kaynak, SoruKaynak::csv);
    // The final line break lets a caller append a data row straight after the template, as
    // screenshots does.
    QVERIFY(SoruCsv::sablon().endsWith(u'\n'));
    // The template goes through the reader itself, so a change of column names on one side alone
    // is noticed. It carries one example row.
    QCOMPARE(SoruCsv::oku(SoruCsv::sablon().toUtf8()).satirlar.size(), 1);
}

// Slots are the option fields in the order A, B, C. Options are what is left once blank slots are
// closed up, and key is the answer letter after that move. A refused row has no key to compare.
void SorubankasTest::optionGaps_data()
{
    QTest::addColumn<QStringList>("slots");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("refused");
    // C points at slot 3. With B empty, "c" moves up to the second place, so the answer has to
    // become B; keeping C would point past the end of the two options left.
    QTest::newRow("gap before key")
        << QStringList{"a", "", "c"} << "C" << QStringList{"a", "c"} << "B" << false;
    // A letter is accepted in either case and comes back as a capital.
    QTest::newRow("lower-case key")
        << QStringList{"a", "b", "c"} << "b" << QStringList{"a", "b", "c"} << "B" << false;
    // A slot with a mere space counts as blank. An answer that names it has no option to point at,
    // so it is refused, yet the closed-up options are still returned.
    QTest::newRow("key on blank") << QStringList{"a", " ", "c"} << "B" << QStringList{"a", "c"}
                                  << "" << true;
    // E would be the fifth option, and there are two.
    QTest::newRow("key past the end")
        << QStringList{"a", "b"} << "E" << QStringList{"a", "b"} << "" << true;
    // A question without an answer is no error. The options close up and the answer stays absent.
    QTest::newRow("no key") << QStringList{"", "b"} << "" << QStringList{"b"} << "" << false;
    // Text that is not an option letter is taken as a written answer and passes through unchanged.
    QTest::newRow("text answer kept")
        << QStringList{"a"} << "dört" << QStringList{"a"} << "dört" << false;
}

void SorubankasTest::optionGaps()
{
    QFETCH(QStringList, slots);
    QFETCH(QString, answer);
    QFETCH(QStringList, options);
    QFETCH(QString, key);
    QFETCH(bool, refused);
    // An empty answer in the data stands for no answer at all, so it is passed as nullopt and not
    // as an empty string.
    const SoruSecenek::Sonuc r = SoruSecenek::sikistir(
        slots, answer.isEmpty() ? std::nullopt : std::optional<QString>(answer));
    QCOMPARE(r.hata.has_value(), refused);
    // Checked for refused rows too: the options are closed up whether or not the answer fits.
    QCOMPARE(r.secenekler, options);
    if (!refused)
        QCOMPARE(r.dogruCevap.value_or(QString()), key);
}

// Rows are replies as a model may write them. `array` picks the reader, count is the number of
// drafts expected, and a code means that the reader has to throw an AiException carrying it.
void SorubankasTest::draftReader_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("array");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("code");
    const QString one
        = QStringLiteral(R"({"soru_metni": "S", "secenekler": ["a", "b"], "dogru_cevap": "A"})");
    QTest::newRow("object") << one << false << 1 << QString();
    // Text before and after the object is cut off, so a chatty reply still reads.
    QTest::newRow("object with prose")
        << QStringLiteral("İşte: ") + one + QStringLiteral(" bitti.") << false << 1 << QString();
    // The usual code fence, with a language name and line breaks of its own.
    QTest::newRow("fenced array") << QStringLiteral("```json\n[") + one + u',' + one
                                         + QStringLiteral("]\n```")
                                  << true << 2 << QString();
    // The same fence without a language name or line breaks, so removing the fence must not depend
    // on a first line to drop.
    QTest::newRow("one-line fence")
        << QStringLiteral("```[") + one + QStringLiteral("]```") << true << 1 << QString();
    // Elements that are not objects are left out and do not fail the list: of the four here one
    // draft remains.
    QTest::newRow("mixed array") << QStringLiteral("[1, \"x\", ") + one + QStringLiteral(", null]")
                                 << true << 1 << QString();
    // An empty list is a valid answer with nothing found. The next rows, which hold no list or
    // object at all, are failures.
    QTest::newRow("empty array") << QStringLiteral("[]") << true << 0 << QString();
    // 500 letters, so that draftReader can check how much of the reply the message quotes.
    QTest::newRow("garbage") << QString(500, u'x') << false << 0 << QStringLiteral("parse");
    QTest::newRow("garbage for array")
        << QStringLiteral("Soru bulunamadı.") << true << 0 << QStringLiteral("parse");
    QTest::newRow("broken json") << QStringLiteral("{\"soru_metni\": }") << false << 0
                                 << QStringLiteral("parse");
    // It has braces around it, but what they enclose is not a JSON object.
    QTest::newRow("array where object")
        << QStringLiteral("{ [1] }") << false << 0 << QStringLiteral("parse");
}

void SorubankasTest::draftReader()
{
    QFETCH(QString, reply);
    QFETCH(bool, array);
    QFETCH(int, count);
    QFETCH(QString, code);
    try {
        // parseJson is called for whether it throws; the comma then yields 1. An object row thus
        // fits the same count column as the lists.
        const int got = array ? int(SorubankasAi::parseJsonArray(reply).size())
                              : (SorubankasAi::parseJson(reply), 1);
        // Reached only when nothing was thrown, so a row that expects a code has failed here.
        QVERIFY2(code.isEmpty(), "a failure was expected");
        QCOMPARE(got, count);
    } catch (const AiException &e) {
        // Catches the opposite case as well: an exception in a row without a code fails, because
        // its code is compared with an empty string.
        QCOMPARE(e.code(), code);
        // The length singles out the 500-letter row. Its message quotes the first 200 characters,
        // which keeps a long reply from filling a notification.
        if (reply.size() == 500)
            QCOMPARE(e.message(),
                     QStringLiteral("AI yanıtı JSON içermiyor: ") + QString(200, u'x'));
    }
}

// A draft is read leniently: other key names, a number where text is expected and unknown codes
// give a usable draft and not an error.
void SorubankasTest::draftFields()
{
    // "question" and "answer" stand in for soru_metni and dogru_cevap, the options come as an
    // object keyed by letter, and 4 and 2 are numbers. ACIK_UCLU and Zor differ from the known
    // codes in case alone.
    const AiSoruTaslak a = AiSoruTaslak::fromJson(json::parse(QStringLiteral(
        R"({"question": "Q", "answer": 4, "tip": "ACIK_UCLU", "zorluk": "Zor", "options": {"A": "x", "B": 2}})")));
    QCOMPARE(a.soruMetni, QStringLiteral("Q"));
    QCOMPARE(a.dogruCevap.value_or(QString()), QStringLiteral("4"));
    // A code in the wrong case is treated as unknown and falls back to multiple choice and medium,
    // as in csvRowToQuestion.
    QCOMPARE(a.tip, SoruTip::coktanSecmeli);
    QCOMPARE(a.zorluk, SoruZorluk::orta);
    QCOMPARE(a.secenekler, QStringList({QStringLiteral("x"), QStringLiteral("2")}));
    QVERIFY(!a.baslik);
    // The same two codes in lower case are recognised. A draft without a question text is still
    // built, with an empty text, so the caller has to look at it.
    const AiSoruTaslak b = AiSoruTaslak::fromJson(
        json::parse(QStringLiteral(R"({"tip": "acik_uclu", "zorluk": "zor"})")));
    QCOMPARE(b.tip, SoruTip::acikUclu);
    QCOMPARE(b.zorluk, SoruZorluk::zor);
    QVERIFY(b.soruMetni.isEmpty());
}

// The service answers successfully, but the model's text says the image could not be read. That
// has to surface as an AiException with the model's reason in it, not as an empty draft.
void SorubankasTest::imageRefusalIsAiFailure()
{
    // Wraps a text the way the messages endpoint returns it: a content list with one text block.
    const auto reply = [](const QString &text) {
        return FakeService::json(
            {{"content", Json::array({{{"type", "text"}, {"text", text.toStdString()}}})}});
    };
    // Queued before the call starts, so the request finds it waiting.
    m_service.enqueue(QStringLiteral("/v1/messages"),
                      reply(QStringLiteral("{\"hata\": \"Görsel bulanık\"}")));
    QString code;
    QString message;
    bool done = false;
    // The lambda captures nothing and gets pointers as arguments, because a coroutine copies its
    // parameters into its frame. Captures would stay in the lambda object, which is gone at the
    // end of this statement while the coroutine is still waiting for the reply.
    Guarded::start([](QString *code, QString *message, bool *done) -> QCoro::Task<> {
        try {
            QCoro::Task<AiSoruTaslak> call = SorubankasAi::analyzeQuestionImage(
                QByteArray("png"), QStringLiteral("image/png"));
            co_await std::move(call);
        } catch (const AiException &e) {
            *code = e.code();
            *message = e.message();
        }
        *done = true;
    }(&code, &message, &done));
    // Turns the event loop until the coroutine has ended. `done` is set last, so the code and the
    // message are final once it is true.
    QTRY_VERIFY(done);
    QCOMPARE(code, QStringLiteral("ai_failure"));
    QCOMPARE(message, QStringLiteral("AI analizi başarısız: Görsel bulanık"));
    const Json body = m_service.last().json;
    // What was sent is checked too: the token limit, and the last line of the system text with its
    // line break, which shows that the text was not cut or trimmed.
    QCOMPARE(json::intAt(body, "max_tokens"), 2048);
    QVERIFY(json::stringAt(body, "system").endsWith(QStringLiteral("- Türkçe yanıt ver\n")));
}

// Pins the wording of the prompts. A change of a template, even of a line break, has to be made
// here as well.
void SorubankasTest::promptsAsSent()
{
    // A missing topic is written out as "(verilmedi)" and does not leave the line empty.
    QCOMPARE(SorubankasAi::benzerUserText(std::nullopt, QStringLiteral("Örnek")),
             QStringLiteral("Konu: (verilmedi)\nÖrnek soru:\nÖrnek\n\nLütfen 3 benzer soru üret."));
    QCOMPARE(
        SorubankasAi::generateUserText(20,
                                       QStringLiteral("Matematik"),
                                       QStringLiteral("Türev"),
                                       QStringLiteral("AYT"),
                                       SoruTip::acikUclu,
                                       SoruZorluk::zor),
        QStringLiteral(
            "Seviye: AYT\nDers: Matematik\nKonu: Türev\nZorluk: Zor\nTip: Açık Uçlu\nAdet: 20"));
    // The system text carries the code acik_uclu, because the reply is read back by code, while
    // the user text above carries the label Açık Uçlu.
    const QString c = SorubankasAi::systemTextC(SoruTip::acikUclu, SoruZorluk::zor, 20);
    QVERIFY(c.contains(QStringLiteral("    \"tip\": \"acik_uclu\",\n")));
    QVERIFY(c.contains(QStringLiteral("- Tam 20 adet soru üret\n")));
    // The options A to E belong to the multiple-choice form alone. An open-ended prompt that
    // showed them would ask for options the question does not have.
    QVERIFY(!c.contains(QStringLiteral("E şıkkı")));
    QVERIFY(SorubankasAi::systemTextC(SoruTip::coktanSecmeli, SoruZorluk::orta, 5)
                .contains(QStringLiteral("\"E şıkkı\"]")));
    QVERIFY(SorubankasAi::systemTextD(SoruZorluk::kolay).endsWith(QStringLiteral("  }\n]\n")));
    // The type comes from the file name's extension, whatever its case. No such file has to exist.
    QCOMPARE(SorubankasAi::mediaType(QStringLiteral("/tmp/FOTO.PNG")), QStringLiteral("image/png"));
    QCOMPARE(SorubankasAi::mediaType(QStringLiteral("/tmp/foto.jpeg")),
             QStringLiteral("image/jpeg"));
}

// Choosing a level or a course starts a request and the user may choose again before it is
// answered. The test overlaps two such requests and checks that the last choice decides.
void SorubankasTest::cascadeClearsAndIgnoresStaleReplies()
{
    // From here on the courses of level 2 arrive after 400 ms, those of level 1 at once.
    m_service.respond(kAkademi, Akademi{2});
    SoruKategoriSecimi c;
    Guarded::start(c.seviyeleriYukle());
    QTRY_COMPARE(c.seviyeler().size(), 2);
    Guarded::start(c.seviyeSec(0));
    QTRY_COMPARE(c.dersler().size(), 1);
    Guarded::start(c.dersSec(0));
    QTRY_COMPARE(c.konular().size(), 1);
    c.konuSec(0);
    // tam() holds once level, course and topic are all chosen.
    QVERIFY(c.secim().tam());

    // A new level clears course and topic at once; the slow reply of level 2
    // is overtaken by level 1 chosen again, and never applies.
    Guarded::start(c.seviyeSec(1));
    // Checked before the event loop turns again, so no reply can have arrived: the clearing is
    // done by the choice itself. Otherwise a course of the old level could be saved under the new
    // one.
    QVERIFY(!c.ders() && !c.konu());
    QVERIFY(c.dersler().isEmpty() && c.konular().isEmpty());
    QVERIFY(c.derslerYukleniyor());
    Guarded::start(c.seviyeSec(0));
    QTRY_COMPARE(c.dersler().size(), 1);
    // Longer than the 400 ms delay, so the overtaken reply of level 2 has come in by now and had
    // its chance to do harm.
    QTest::qWait(600);
    // Course 10 belongs to level 1. Had the late reply been applied, this would be 20.
    QCOMPARE(c.dersler().first().id, 10);
    QCOMPARE(c.seviye()->id, 1);

    // Keeping a preselection: the course and topic stay when the fresh lists hold them.
    SoruKategoriSecimi d;
    // Reuses the levels already loaded, so this object needs no level request of its own.
    d.setSeviyeler(c.seviyeler());
    SoruKategori keep{AkademiSeviye{.id = 1}, AkademiDers{.id = 10}, AkademiKonu{.id = 100}};
    Guarded::start(d.baslat(keep));
    QTRY_VERIFY(d.secim().tam());
    // Course 99 is not in the list of level 1. The topic goes with it, although 100 is a real
    // topic id, because a topic has no meaning without its course.
    SoruKategori gone{AkademiSeviye{.id = 1}, AkademiDers{.id = 99}, AkademiKonu{.id = 100}};
    SoruKategoriSecimi e;
    Guarded::start(e.baslat(gone));
    QTRY_COMPARE(e.dersler().size(), 1);
    QVERIFY(!e.ders() && !e.konu());

    // Locked while a save runs.
    c.kilitli = true;
    Guarded::start(c.seviyeSec(1));
    QCOMPARE(c.seviye()->id, 1);
    // Puts the undelayed handler back, since the tests after this one use the same server.
    m_service.respond(kAkademi, Akademi{});
}

// Two ways to reach the list, because a combo box may be searched by keyboard without its list
// having been opened.
void SorubankasTest::categoryListsElideAtTheRight_data()
{
    QTest::addColumn<bool>("opened");
    QTest::newRow("opened") << true;
    QTest::newRow("focused, a letter typed") << false;
}

// A level's long name ends in an ellipsis in the list however the list is
// first reached: opened, or searched by a letter typed on the field.
void SorubankasTest::categoryListsElideAtTheRight()
{
    QFETCH(bool, opened);
    SoruKategoriSecimi secim;
    // Both names begin with L, so the typed letter finds a match.
    secim.setSeviyeler({AkademiSeviye{.id = 1, .ad = QStringLiteral("Lise Hazırlık")},
                        AkademiSeviye{.id = 2, .ad = QStringLiteral("Lise")}});
    QWidget window;
    auto *alanlar = new SoruKategoriAlanlari(&secim, SoruKategoriAlanlari::Dizilim::row, false, &window);
    window.resize(600, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QComboBox *seviye = alanlar->seviyeAlani();
    // Two levels and one entry that the field adds itself. Waiting for the count makes sure the
    // items are in before the list is used.
    QTRY_COMPARE(seviye->count(), 3);
    if (opened) {
        seviye->showPopup();
    } else {
        // Key presses go to the widget with the focus, and a widget has it only in the active
        // window.
        window.activateWindow();
        seviye->setFocus();
        QTRY_VERIFY(seviye->hasFocus());
        QTest::keyClicks(seviye, QStringLiteral("L"));
    }
    // Checked on both paths: the list view and its elide setting have to be in place before the
    // first use, not set up when the list opens.
    QVERIFY(qobject_cast<QListView *>(seviye->view()));
    QCOMPARE(seviye->view()->textElideMode(), Qt::ElideRight);
    QCOMPARE(seviye->view()->model()->rowCount(), 3);
    seviye->hidePopup();
}

// A field is as wide as six letters and an icon whatever the length of its
// items, as Qt sizes a drop-down for AdjustToMinimumContentsLengthWithIcon.
void SorubankasTest::categoryFieldsTakeTheirMinimumContentsSize()
{
    SoruKategoriSecimi secim;
    secim.setSeviyeler({AkademiSeviye{.id = 1, .ad = QStringLiteral("Lise Hazırlık ve Mezun Grupları")}});
    QWidget window;
    auto *alanlar = new SoruKategoriAlanlari(&secim, SoruKategoriAlanlari::Dizilim::row, false, &window);
    // A plain combo box in the same window, given the same style, contents length and items.
    // Comparing with it avoids fixed pixel numbers, which would depend on the font and the
    // platform.
    auto *reference = new QComboBox(&window);
    QComboBox *seviye = alanlar->seviyeAlani();
    reference->setStyleSheet(seviye->styleSheet());
    reference->setMinimumContentsLength(seviye->minimumContentsLength());
    reference->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One level and the field's own entry.
    QTRY_COMPARE(seviye->count(), 2);
    // The long name goes into the reference too, so both boxes have the same reason to grow and
    // neither may do so.
    for (int i = 0; i < seviye->count(); ++i)
        reference->addItem(seviye->itemText(i));
    QCOMPARE(seviye->sizeHint(), reference->sizeHint());
    QCOMPARE(seviye->minimumSizeHint(), reference->minimumSizeHint());
    // A new font measures again.
    QFont bigger = seviye->font();
    // Set on both boxes: a width kept from the old font would show as a difference in the size
    // hint.
    bigger.setPixelSize(22);
    seviye->setFont(bigger);
    reference->setFont(bigger);
    QCOMPARE(seviye->sizeHint(), reference->sizeHint());
}

// kurum and admin may delete whoever uploaded the question. Other roles need both the role and the
// id of the uploader to match their own.
void SorubankasTest::deleteRule_data()
{
    QTest::addColumn<QString>("rol");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("uploaderRole");
    QTest::addColumn<qint64>("uploaderId");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("own question") << "danisman" << qint64(1) << "danisman" << qint64(1) << true;
    // Ids are counted per role, so an adviser and a teacher can both be number 1. Comparing the id
    // alone would let one delete the other's question.
    QTest::newRow("same id, other role")
        << "danisman" << qint64(1) << "ogretmen" << qint64(1) << false;
    QTest::newRow("someone else's") << "ogretmen" << qint64(2) << "ogretmen" << qint64(1) << false;
    QTest::newRow("institution") << "kurum" << qint64(5) << "ogretmen" << qint64(1) << true;
    QTest::newRow("admin") << "admin" << qint64(1) << "danisman" << qint64(3) << true;
    QTest::newRow("student") << "ogrenci" << qint64(1) << "danisman" << qint64(1) << false;
    // Id 0 means that nobody is signed in. It equals the uploader's 0 here, and must still not
    // count as ownership.
    QTest::newRow("nobody") << "danisman" << qint64(0) << "danisman" << qint64(0) << false;
}

void SorubankasTest::deleteRule()
{
    QFETCH(QString, rol);
    QFETCH(qint64, id);
    QFETCH(QString, uploaderRole);
    QFETCH(qint64, uploaderId);
    QFETCH(bool, allowed);
    SoruListModel model;
    // The rule depends on the user given to the model; the question contributes only who uploaded
    // it.
    model.setKullanici(rol, id);
    Soru s;
    s.yukleyenRol = uploaderRole;
    s.yukleyenId = uploaderId;
    QCOMPARE(model.silinebilir(s), allowed);
}

// Figures come as numbers or as digits in a string. `shown` is false where no rate can be given,
// and the rate of such a row is not looked at.
void SorubankasTest::statisticsFigures_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("shown");
    // 7 / 9 is 77.8 percent, rounded to 78.
    QTest::newRow("7 of 9") << R"({"toplam_cevap": 9, "dogru_sayisi": 7})" << 78 << true;
    QTest::newRow("text digits") << R"({"toplam_cevap": "3", "dogru_sayisi": "2"})" << 67 << true;
    // 1 / 8 is 12.5 percent and becomes 13. Rounding halves to the even number would give 12.
    QTest::newRow("half away from zero")
        << R"({"toplam_cevap": 8, "dogru_sayisi": 1})" << 13 << true;
    // Nobody has answered yet. Nothing is shown, which also avoids a division by zero.
    QTest::newRow("zero total") << R"({"toplam_cevap": 0, "dogru_sayisi": 0})" << 0 << false;
    // 4.0 is a whole number in value but a floating-point number in JSON, and is not accepted as a
    // count.
    QTest::newRow("real number") << R"({"toplam_cevap": 4.0, "dogru_sayisi": 1})" << 0 << false;
    QTest::newRow("missing") << R"({})" << 0 << false;
}

void SorubankasTest::statisticsFigures()
{
    QFETCH(QString, json);
    QFETCH(int, rate);
    QFETCH(bool, shown);
    // The local `json` from QFETCH does not hide the namespace here: a name in front of :: is
    // looked up among namespaces and types, not variables.
    const auto o = SoruIstatistikCache::oku(json::parse(json));
    QCOMPARE(o.has_value(), shown);
    if (shown)
        QCOMPARE(o->yuzde, rate);
    // The percent sign stands before the number, as is usual in Turkish.
    QCOMPARE(SoruKartDelegate::istatistikMetni(78, 9), QStringLiteral("%78 · 9 çözen"));
}

// Every answer of the key and both lines of a two-line text are in the
// document's text layer.
void SorubankasTest::testPdfKeyAndLineBreaksAreWhole()
{
    // 40 questions make the answer key long enough to show entries lost at its edges.
    QList<Soru> sorular;
    const QStringList harfler{"A", "B", "C", "D", "E"};
    // The letter is harfler[i % 5]: question 1 has B, question 4 has E and question 5 has A. The
    // loop below uses the same formula.
    for (int i = 1; i <= 40; ++i)
        sorular << soru(i, SoruTip::coktanSecmeli, {"a", "b", "c", "d", "e"}, harfler[i % 5]);
    // Index 0 is question 1. The two line breaks differ on purpose: \n here and \r\n in the
    // solution.
    sorular[0].soruMetni = QStringLiteral("Çok satırlı\nikinci satır");
    sorular[1].cozumMetni = QStringLiteral("Çözüm başı\r\nçözüm sonu");
    // An answer wider than one line of the key. Question 3 therefore has no letter, and the loop
    // below leaves it out.
    sorular[2].dogruCevap = QStringLiteral("Uzun bir açık uçlu cevap, anahtarın bir satırından geniş "
                                           "olabilen ve yine de kesilmeden yazılması gereken metin");
    int pages = 0;
    const QString text = pdfText(SoruTestPdf::olustur(QStringLiteral("Anahtar"), sorular, true),
                                 &pages);
    for (int i = 1; i <= 40; ++i) {
        if (i == 3)
            continue;
        const QString cevap = QString::number(i) + QStringLiteral(". ") + harfler[i % 5];
        QVERIFY2(text.contains(cevap), qPrintable(cevap + u'\n' + text));
    }
    // These are the last words of the long answer, so finding them shows that it was not cut off
    // at the end of the line.
    QVERIFY2(text.contains(QStringLiteral("gereken metin")), qPrintable(text));
    // A line break that was dropped in drawing would leave the two words joined without a gap.
    for (const QString &glued : {QStringLiteral("satırlıikinci"), QStringLiteral("başıçözüm")})
        QVERIFY2(!text.contains(glued), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("ikinci satır")));
    QVERIFY(text.contains(QStringLiteral("çözüm sonu")));
}

// Goes from one small sheet to a keyed one, a long one and one that cannot be laid out, and reads
// each finished PDF back as text.
void SorubankasTest::testPdfTextsAndPages()
{
    QList<Soru> small{soru(1, SoruTip::coktanSecmeli, {"üç", "dört", "beş"}, QStringLiteral("B"))};
    int pages = 0;
    QString text
        = pdfText(SoruTestPdf::olustur(QStringLiteral("Deneme Sınavı"), small, false), &pages);
    // Without answers one question takes a single page, and no key page is added.
    QCOMPARE(pages, 1);
    QVERIFY2(text.contains(QStringLiteral("Deneme Sınavı")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("1 soru")));
    // The letters are checked; the text layer of the embedded font does not
    // map every punctuation glyph back to its character.
    QVERIFY2(text.contains(QStringLiteral("1. Soru metni 1")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("ığüşöç İĞÜŞÖÇ")));
    QVERIFY(text.contains(QStringLiteral(" üç")) && text.contains(QStringLiteral(" beş")));
    QVERIFY(text.contains(QStringLiteral("Sayfa 1/1")));
    // The last argument was false, so a sheet for students must not contain the key.
    QVERIFY(!text.contains(QStringLiteral("CEVAP ANAHTARI")));

    // One question of each kind. The second has a solution but no answer, and the first gets its
    // two choices, Doğru and Yanlış, from the type, since its own option list is empty.
    QList<Soru> keyed{soru(1, SoruTip::dogruYanlis, {}, QStringLiteral("D")),
                      soru(2, SoruTip::acikUclu, {}, std::nullopt, QStringLiteral("İkinci çözüm")),
                      soru(3, SoruTip::coktanSecmeli, {"a", "b"}, QStringLiteral("A"))};
    // An empty title is accepted.
    text = pdfText(SoruTestPdf::olustur(QString(), keyed, true), &pages);
    // The three questions fit on the first page and the key starts a page of its own, so it can be
    // kept apart from the questions.
    QCOMPARE(pages, 2);
    QVERIFY(text.contains(QStringLiteral("Doğru")) && text.contains(QStringLiteral("Yanlış")));
    QVERIFY(text.contains(QStringLiteral("CEVAP ANAHTARI")));
    // A question without an answer keeps its number in the key, with a dash, so the numbering has
    // no hole.
    QVERIFY(text.contains(QStringLiteral("1. D")) && text.contains(QStringLiteral("2. -")));
    QVERIFY(text.contains(QStringLiteral("Çözümler")) && text.contains(QStringLiteral("2. Soru")));
    QVERIFY(text.contains(QStringLiteral("Sayfa 2/2")));

    QList<Soru> many;
    for (int i = 1; i <= 100; ++i)
        many << soru(i,
                     SoruTip::coktanSecmeli,
                     {"a", "b", "c", "d"},
                     QStringLiteral("A"),
                     QStringLiteral("Çözüm"));
    QElapsedTimer timer;
    timer.start();
    const QByteArray big = SoruTestPdf::olustur(QStringLiteral("Büyük"), many, true);
    // Logged for information; no limit is checked.
    qInfo("100 soruluk cevaplı test PDF'i: %lld ms", timer.elapsed());
    text = pdfText(big, &pages);
    QVERIFY(pages > 3);
    // The total in the first footer has to match the real count, so it must be known before the
    // first page is finished.
    QVERIFY(text.contains(QStringLiteral("Sayfa 1/%1").arg(pages)));
    // The field for the student's name stands on one page alone, however many there are.
    QCOMPARE(text.count(QStringLiteral("Ad Soyad:")), 1);

    // 30000 letters in groups of 40 give 750 groups, and each becomes a short line of its own. One
    // question of 750 lines is taller than a page.
    Soru tall = soru(1, SoruTip::acikUclu, {}, std::nullopt);
    tall.soruMetni
        = QString(30000, u'x')
              .replace(QRegularExpression(QStringLiteral("x{40}")), QStringLiteral("xxxxxxxxx \n"));
    // Such a question is refused with a PdfError. Cutting it would hand out a sheet with part of
    // its text missing.
    QVERIFY_THROWS_EXCEPTION(PdfError, SoruTestPdf::olustur(QStringLiteral("T"), {tall}, false));
}

// Titles come from the user and end up in a file name, so the name has to stay a single path
// component whatever was typed.
void SorubankasTest::testPdfFileNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("share");
    // Turkish letters become plain ones: ı turns into i. Spaces stay.
    QTest::newRow("plain") << "Deneme Sınavı"
                           << "Deneme Sinavi_soru.pdf";
    // Both slashes and dots matter here. Each slash becomes an underscore and the dots at the
    // start are dropped, so the name neither climbs out of its folder nor begins with a dot.
    QTest::newRow("separators") << "../../etc/passwd"
                                << "_.._etc_passwd_soru.pdf";
    // The colon and each backslash become an underscore, which gives two in a row after C.
    QTest::newRow("drive") << "C:\\Windows\\x"
                           << "C__Windows_x_soru.pdf";
    // Without a title the name would begin with its suffix, so Test takes its place.
    QTest::newRow("empty") << ""
                           << "Test_soru.pdf";
}

void SorubankasTest::testPdfFileNames()
{
    QFETCH(QString, title);
    QFETCH(QString, share);
    // false asks for the sheet without answers, whose name ends in _soru; the saved one below is
    // asked for with answers and carries _cevapli.
    QCOMPARE(SoruTestPdf::paylasimAdi(title, false), share);
    // Holds for each title of the table, "../../etc/passwd" included.
    QVERIFY(!SoruTestPdf::kayitAdi(title, true, 1700000000123).contains(u'/'));
    // The number passed in closes the name, so two saves of the same test with different numbers
    // do not share a file.
    QVERIFY(SoruTestPdf::kayitAdi(title, true, 1700000000123)
                .endsWith(QStringLiteral("_cevapli_1700000000123.pdf")));
}

// Fills in the assignment form, sends it and compares the request body, then sets the due date
// through the two dialogs.
void SorubankasTest::assignmentRequest()
{
    RecordingNotifier notifier;
    // The second student has the text "x" as id, which cannot be read as a number.
    m_service.respond(kSoru, [](const FakeService::Request &r) {
        const QString a = actionOf(r);
        if (a == u"ogrenci_listesi")
            return FakeService::json({{"success", true},
                                      {"ogrenciler",
                                       Json::array({{{"id", 7}, {"ad", "Ada"}, {"soyad", "Er"}},
                                                    {{"id", "x"}, {"sinif", "9"}}})}});
        if (a == u"atama_olustur")
            return FakeService::json({{"success", true}, {"atama_id", 3}});
        return FakeService::json({{"success", false}}, 404);
    });
    // Question 21 comes before question 5, so a list sorted by id would be noticed in the body.
    SorubankasAtamaView view(
        {QStringLiteral("danisman"),
         1,
         QStringLiteral("Elif"),
         {soru(21, SoruTip::coktanSecmeli, {}, {}), soru(5, SoruTip::acikUclu, {}, {})}});
    QTRY_COMPARE(view.satirlar().size(), 2);
    // An unreadable id becomes 0. The student stays visible in the list but cannot be assigned to.
    QCOMPARE(SorubankasAtamaView::satirId(view.satirlar().last()), 0);
    view.hepsiniSecVeyaKaldir(); // skips the id 0
    QCOMPARE(view.secili(), QList<qint64>{7});
    view.findChild<QLineEdit *>(QStringLiteral("atamaBaslik"))
        ->setText(QStringLiteral("  Türev  "));
    view.findChild<QLineEdit *>(QStringLiteral("sure"))->setText(QStringLiteral("45"));
    // Without an hour the day counts to its end, so the body below has 23:59:00.
    view.setSonTarih(SorubankasAtamaView::sonTarih(QDate(2026, 3, 5), std::nullopt));
    Guarded::start(view.atamaYap());
    Guarded::start(view.atamaYap()); // a double press sends once
    QTRY_COMPARE(requestsOf(m_service, QStringLiteral("atama_olustur")).size(), 1);
    // Gives a second request time to arrive. Without the wait the next check could pass merely
    // because it came too early.
    QTest::qWait(50);
    QCOMPARE(requestsOf(m_service, QStringLiteral("atama_olustur")).size(), 1);
    const Json body = requestsOf(m_service, QStringLiteral("atama_olustur")).first().json;
    // The spaces around the title are gone.
    QCOMPARE(json::stringAt(body, "baslik"), QStringLiteral("Türev"));
    QCOMPARE(json::stringAt(body, "son_tarih"), QStringLiteral("2026-03-05 23:59:00"));
    QCOMPARE(json::intAt(body, "sure_dakika"), 45);
    // An empty description is left out of the body and not sent as an empty string.
    QVERIFY(!body.contains("aciklama"));
    // `sira` is the position in the list handed to the view, starting at 0. The text is compared
    // whole, so the order of the keys counts too.
    QCOMPARE(
        json::dumpString(body["sorular"]),
        QStringLiteral(R"([{"soru_id":21,"sira":0,"puan":1},{"soru_id":5,"sira":1,"puan":1}])"));
    QCOMPARE(json::dumpString(body["ogrenciler"]), QStringLiteral("[7]"));
    // The seconds are dropped: 9:05:33 becomes 9:05.
    QCOMPARE(SorubankasAtamaView::sonTarih(QDate(2026, 1, 2), QTime(9, 5, 33)),
             QDateTime(QDate(2026, 1, 2), QTime(9, 5)));

    // The due date comes from the shared calendar, its hour from the shared
    // time field; a dismissed hour ends the day at 23:59.
    const QDate day = Clock::now().date().addDays(3);
    auto *button = view.findChild<QPushButton *>(QStringLiteral("sonTarih"));
    // First the hour is confirmed, then it is dismissed, both times on the same view.
    for (const bool accept : {true, false}) {
        // The answer for the calendar and the handler for the next dialog have to be in place
        // before the click, as the click is what opens them.
        DatePicker::answerNext(day);
        bool asked = false;
        DialogDriver::instance().onNextDialog([&](QDialog *d) {
            auto *time = d->findChild<TimePicker *>();
            // True only if the right dialog came up with 23:59 filled in. In the second round this
            // also shows that the hour of the first was not carried over.
            asked = d->objectName() == u"saatDialog" && time && time->text() == u"23:59";
            // The hour is changed even when the dialog is then rejected, so the second round
            // proves that a dismissed value is not taken.
            if (time)
                time->setTime(QTime(9, 5));
            accept ? d->accept() : d->reject();
        });
        button->click();
        QTRY_VERIFY(asked);
        // Day and month appear without a leading zero: 5 March 2026 would read "5.3.2026 09:05".
        QTRY_COMPARE(button->text(),
                     QStringLiteral("%1.%2.%3 %4")
                         .arg(day.day())
                         .arg(day.month())
                         .arg(day.year())
                         .arg(accept ? u"09:05" : u"23:59"));
    }
}

// Saves three drafts of which the server refuses the second. The others have to get through, and
// the refused one has to stay for another try.
void SorubankasTest::previewKeepsFailedDrafts()
{
    RecordingNotifier notifier;
    int calls = 0;
    m_service.respond(kSoru, [&calls](const FakeService::Request &r) {
        if (actionOf(r) != u"ekle")
            return FakeService::json({{"success", false}}, 404);
        // Counts the requests that reach the server, refused ones included.
        ++calls;
        if (json::stringAt(r.json, "soru_metni") == u"ikinci")
            return FakeService::json({{"success", false}, {"message", "red"}}, 422);
        return FakeService::json({{"success", true}, {"id", 100 + calls}});
    });
    QList<AiSoruTaslak> drafts;
    for (const char *t : {"birinci", "ikinci", "üçüncü"}) {
        AiSoruTaslak d;
        d.soruMetni = QString::fromUtf8(t);
        drafts << d;
    }
    // The three numbers are the level, the course and the topic; the topic comes back as konu_id
    // in the request checked at the end.
    AiOnizlemeView view({drafts,
                         1,
                         10,
                         100,
                         {QStringLiteral("danisman"), 1, QStringLiteral("Elif")},
                         SoruKaynak::ocr});
    Guarded::start(view.kaydet());
    QVERIFY(view.kaydediliyor());
    // Changing the choice now would drop a draft from a save that is already under way. The three
    // calls counted below show that it had no effect.
    view.secimDegistir(1); // locked during the save
    Guarded::start(view.kaydet());
    QTRY_VERIFY(!view.kaydediliyor());
    // One call for each draft: the second kaydet() was ignored, and the refusal did not keep the
    // third from being sent.
    QCOMPARE(calls, 3);
    // Numbers start at 1, as in the message: 2 is the second draft.
    QCOMPARE(view.kalanlar(), QList<int>{2});
    QCOMPARE(notifier.last().title, QStringLiteral("Hata"));
    QVERIFY(notifier.last().message.contains(QStringLiteral("2 / 3 soru kaydedildi")));
    QVERIFY(notifier.last().message.contains(QStringLiteral("Soru 2")));
    const Json first = requestsOf(m_service, QStringLiteral("ekle")).first().json;
    QCOMPARE(json::stringAt(first, "olusturma_kaynak"), QStringLiteral("ocr"));
    QCOMPARE(json::intAt(first, "konu_id"), 100);
}

// The rows, the list and the save bar come a turn apart: once the read
// is over the page shows them all, in file order, and a second file sent
// meanwhile is refused.
void SorubankasTest::csvReadIsShownWholeWhenDone()
{
    RecordingNotifier notifier;
    SorubankasCsvImportView view({QStringLiteral("danisman"), 1, QStringLiteral("Elif")});
    view.resize(900, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Returns before the rows are in; the reading goes on over later turns of the event loop.
    view.csvParseEt("soru_metni,secenek_a,secenek_b,dogru_cevap\nBir,x,y,A\nİki,x,y,B\nÜç,x,y,A\n");
    QVERIFY(view.okunuyor());
    // Refused while the first file is being read. Its row "Başka" must not turn up in the list
    // compared below.
    view.csvParseEt("soru_metni\nBaşka\n");
    QCOMPARE(notifier.last().message, QStringLiteral("Dosya okunuyor"));
    QTRY_VERIFY(!view.okunuyor());
    QStringList metinler;
    for (const SoruCsv::Satir &s : view.satirlar())
        metinler << s.deger(QStringLiteral("soru_metni"));
    // The extra parentheses are needed: the preprocessor does not treat braces as a group, and the
    // commas inside would split the macro's arguments.
    QCOMPARE(metinler, (QStringList{QStringLiteral("Bir"), QStringLiteral("İki"), QStringLiteral("Üç")}));
    // The list, the save button and the label have to be ready in the same moment that okunuyor()
    // turns false; nothing is waited for between these checks.
    QVERIFY(view.liste()->isVisible());
    auto *kaydet = view.findChild<QPushButton *>(QStringLiteral("csvKaydet"));
    QVERIFY(kaydet->isVisible());
    QCOMPARE(kaydet->text(), QStringLiteral("3 soruyu kaydet"));
    auto *dosya = view.findChild<QPushButton *>(QStringLiteral("csvSec"));
    // The file button is usable again and has its normal label back, so the next file can be
    // chosen.
    QVERIFY(dosya->isEnabled());
    QCOMPARE(dosya->text(), QStringLiteral("CSV Dosyası Seç"));
    QCOMPARE(notifier.last().message, QStringLiteral("3 satır parse edildi"));
}

// Sends rows one by one to a server that refuses one of them, and counts the requests. A stored
// row must not be sent again, neither by a double press nor by a later run.
void SorubankasTest::csvImportNeverSendsTwice()
{
    RecordingNotifier notifier;
    int calls = 0;
    m_service.respond(kSoru, [&calls](const FakeService::Request &r) {
        if (actionOf(r) != u"ekle")
            return FakeService::json({{"success", false}}, 404);
        // Failed requests are counted as well, so an automatic repeat after the 500 would show.
        ++calls;
        if (json::stringAt(r.json, "soru_metni") == u"Kötü")
            return FakeService::json({{"success", false}}, 500);
        return FakeService::json({{"success", true}, {"id", calls}});
    });
    SorubankasCsvImportView view({QStringLiteral("danisman"), 1, QStringLiteral("Elif")});
    // The file has no column for B. The first row names C and has "y" there. The third names B,
    // which is empty, so its answer points at nothing and the row is set aside on reading.
    view.csvParseEt("soru_metni,secenek_a,secenek_c,dogru_cevap\nİyi,x,y,C\nKötü,,,\nBoşa,a,,B\n");
    QTRY_COMPARE(view.satirlar().size(), 2); // "Boşa" names an empty option
    QCOMPARE(view.atlananlar().size(), 1);
    Guarded::start(view.kaydet());
    // Nothing is sent without a category, which the count of 2 further down confirms.
    QCOMPARE(notifier.last().message, QStringLiteral("Önce seviye/ders/konu seçin"));
    // The levels have to be loaded before a category is applied, as a list that arrived later
    // could disturb the choice.
    QTRY_COMPARE(view.filtre()->seviyeler().size(), 2);
    view.filtre()->uygula({AkademiSeviye{.id = 1}, AkademiDers{.id = 10}, AkademiKonu{.id = 100}});
    Guarded::start(view.kaydet());
    // The second call stands for a double press and is ignored while the first is running.
    Guarded::start(view.kaydet());
    QTRY_VERIFY(!view.kaydediliyor());
    // One request for each of the two rows.
    QCOMPARE(calls, 2);
    QCOMPARE(view.satirlar().size(), 1); // the failed row stays
    // C in the file became B in the request: with no option under B, "y" is the second option.
    QCOMPARE(
        json::stringAt(requestsOf(m_service, QStringLiteral("ekle")).first().json, "dogru_cevap"),
        QStringLiteral("B"));
    Guarded::start(view.kaydet());
    QTRY_COMPARE(calls, 3); // only the failed row again
}

// The same late reply with two outcomes: the server did store the question, or it did not.
void SorubankasTest::lateSaveIsCheckedBeforeARetry_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored after all: closes as saved") << true;
    QTest::newRow("not stored: a retry is offered") << false;
}

// A save answered after the limit is looked up in its topic: found, the
// dialog closes as saved; not found, it stays open to save again.
void SorubankasTest::lateSaveIsCheckedBeforeARetry()
{
    QFETCH(bool, stored);
    RecordingNotifier notifier;
    // Shorter than the 400 ms the server takes, so the request is given up while the server is
    // still working on it.
    ApiBase::setAttemptTimeoutForTests(150ms);
    m_service.respond(kSoru, [stored](const FakeService::Request &r) {
        if (actionOf(r) == u"ekle") {
            FakeService::Reply late = FakeService::json({{"success", true}, {"id", 7}});
            late.delay = 400ms;
            return late;
        }
        // Any other action gets the topic's question list. With `stored` it holds a question with
        // the very text the dialog sends, which is how the dialog recognises its own.
        Json list = Json::array();
        if (stored)
            list.push_back({{"id", 7}, {"soru_metni", "Geç gelen soru"}});
        return FakeService::json({{"success", true}, {"sorular", list}, {"toplam", list.size()}});
    });
    SoruEkleDialog dialog({{AkademiSeviye{.id = 1}, AkademiDers{.id = 10}, AkademiKonu{.id = 100}},
                           {QStringLiteral("danisman"), 1, QStringLiteral("Elif")}},
                          nullptr);
    // Has to equal the text in the list above, or the lookup would find nothing.
    dialog.soruAlani()->setPlainText(QStringLiteral("Geç gelen soru"));
    dialog.tipAlani()->setCurrentIndex(1);
    dialog.show();
    dialog.kaydetButonu()->click();
    // Covers the limit of 150 ms and the lookup after it.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.kaydediliyor(), 5000);
    // The limit belongs to ApiBase and not to this dialog, so it would shorten the requests of
    // later tests. It is put back ahead of the comparisons, because a failing one leaves the
    // function at once.
    ApiBase::setAttemptTimeoutForTests(30s);
    // One save and one lookup. A second save sent blindly could store the question twice.
    QCOMPARE(requestsOf(m_service, QStringLiteral("ekle")).size(), 1);
    QCOMPARE(requestsOf(m_service, QStringLiteral("liste")).size(), 1);
    // The notice that the result is unknown is not the last one shown, so the whole list is
    // searched.
    QVERIFY(std::any_of(notifier.snackbars().cbegin(),
                        notifier.snackbars().cend(),
                        [](const UserNotifier::Snackbar &s) {
                            return s.title == u"Sonuç bilinmiyor";
                        }));
    QCOMPARE(dialog.result() == QDialog::Accepted, stored);
    QCOMPARE(notifier.last().title,
             stored ? QStringLiteral("Eklendi") : QStringLiteral("Kaydedilmedi"));
    // The button is usable in both cases, and after a failed save it is what the user presses to
    // try again.
    QCOMPARE(dialog.kaydetButonu()->isEnabled(), true);
}

// A turn of the event loop longer than this is a freeze.
const double kLongestTurnMs = timeBudget(50);

// Reads and saves the largest file accepted while a watchdog times the turns of the event loop.
// Work done in one piece would give a right result and still fail here.
void SorubankasTest::csvImportOfManyRowsKeepsTheWindowResponsive()
{
    RecordingNotifier notifier;
    // Counts the stored rows and serves as their ids at the same time, so the ids run from 1.
    int stored = 0;
    m_service.respond(kSoru, [&stored](const FakeService::Request &r) {
        if (actionOf(r) != u"ekle")
            return FakeService::json({{"success", false}}, 404);
        return FakeService::json({{"success", true}, {"id", ++stored}});
    });
    QByteArray csv = "soru_metni,tip,zorluk,secenek_a,secenek_b,secenek_c,dogru_cevap,cozum_metni\n";
    // kMaxRows rows, the limit itself. The text is quoted because it contains a comma.
    for (int i = 1; i <= SoruCsv::kMaxRows; ++i)
        csv += "\"Soru " + QByteArray::number(i)
               + ": Türkiye'nin başkenti, en kalabalık ikinci şehri olarak hangisidir? "
                 "Uzun bir açıklama satırı daha.\",coktan_secmeli,orta,Ankara,İstanbul,İzmir,A,"
                 "Başkent Ankara'dır.\n";
    SorubankasCsvImportView view({QStringLiteral("danisman"), 1, QStringLiteral("Elif")});
    view.resize(900, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(view.filtre()->seviyeler().size(), 2);
    view.filtre()->uygula({AkademiSeviye{.id = 1}, AkademiDers{.id = 10}, AkademiKonu{.id = 100}});

    // Created just before the work it measures, so building and showing the window is not counted.
    LoopWatchdog parsing;
    view.csvParseEt(csv);
    QTRY_COMPARE_WITH_TIMEOUT(view.satirlar().size(), SoruCsv::kMaxRows, 20000);
    QTest::qWait(50); // laid out and painted
    QVERIFY2(parsing.longest() <= kLongestTurnMs, qPrintable(QString::number(parsing.longest())));
    QCOMPARE(view.liste()->model()->rowCount(), SoruCsv::kMaxRows);

    // A watchdog of its own for the save, since longest() of the first also covers the reading.
    LoopWatchdog saving;
    Guarded::start(view.kaydet());
    // Waits for three full batches and ten more rows, so that the stop is asked for in the middle
    // of a run and not at its start.
    QTRY_VERIFY_WITH_TIMEOUT(stored >= 3 * SorubankasCsvImportView::kParti + 10, 20000);
    view.durdur();
    // Requests already on their way are still answered after durdur(). The save counts as ended
    // once they are settled, and only then do the stored count and the list agree.
    QTRY_VERIFY_WITH_TIMEOUT(!view.kaydediliyor(), 10000);
    QVERIFY2(saving.longest() <= kLongestTurnMs, qPrintable(QString::number(saving.longest())));
    // Stored rows left the list, the rest waits for the next run.
    QCOMPARE(view.satirlar().size(), SoruCsv::kMaxRows - stored);
    QCOMPARE(view.satirlar().first().satirNo, stored + 2);
    QCOMPARE(notifier.last().title, QStringLiteral("Durduruldu"));
}

namespace {
// Cards whose text wraps to a different number of lines at each width.
QList<Soru> wrappingCards(int n)
{
    QList<Soru> out;
    for (int i = 1; i <= n; ++i) {
        Soru s = soru(i, SoruTip::coktanSecmeli, {"3", "4", "5", "6"}, QStringLiteral("C"));
        // The sentence is repeated i % 3 + 1 times: twice for card 1, three times for card 2, once
        // for card 3. Neighbouring cards differ in height, so a row that took the height of
        // another is noticed.
        s.soruMetni = QStringLiteral("Soru %1: ").arg(i)
                      + QStringLiteral("Bir dik üçgenin dik kenarları 3 ve 4 birimdir. ").repeated(i % 3 + 1);
        s.etiketler = QStringLiteral("geometri, pisagor, üçgen");
        out << s;
    }
    return out;
}

// Every row starts where the one above ends and is as tall as its card.
QString rowGaps(const SoruListView &view, const SoruKartDelegate &delegate)
{
    // The delegate is given the view and no rectangle, so the height is computed for the view as
    // it is now.
    QStyleOptionViewItem option;
    option.widget = &view;
    const QAbstractItemModel *model = view.model();
    // Starts from where the first row really is. In a scrolled list that is above the viewport and
    // negative, and the comparison still holds.
    int top = view.visualRect(model->index(0, 0)).top();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QRect r = view.visualRect(index);
        const int card = delegate.sizeHint(option, index).height();
        // Returns at the first row that does not fit, with its numbers. An empty string means the
        // rows fit, so comparing with QString() prints the offending row on failure.
        if (r.top() != top || r.height() != card)
            return QStringLiteral("row %1 at %2 (%3 high), expected at %4 (%5 high)")
                .arg(row)
                .arg(r.top())
                .arg(r.height())
                .arg(top)
                .arg(card);
        // Adds the height the card should have, not the one it has. With a first row at 0 and a
        // card of 120, row 1 is expected at 120.
        top += card;
    }
    return {};
}
} // namespace

// A resize lays the cards out at the new width: no gap under a card whose
// height was kept for another width.
void SorubankasTest::editorCardsFollowTheWidth()
{
    SoruListModel model;
    SoruListView view;
    SoruKartDelegate delegate(nullptr);
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    model.setSorular(wrappingCards(6));
    // Starts wide, where the text needs the fewest lines of the three widths.
    view.resize(1400, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(rowGaps(view, delegate), QString());
    const int wide = view.visualRect(model.index(0, 0)).height();
    // Narrower, wider and narrower again, since kept heights can be wrong in both directions. It
    // has to end at 500 for the check after the loop.
    for (int width : {500, 900, 1400, 500}) {
        view.resize(width, 900);
        // Polled, because the view may do its layout some turns after the resize.
        QTRY_COMPARE(rowGaps(view, delegate), QString());
    }
    // Without this the test could pass with cards that did not wrap at all.
    QVERIFY(view.visualRect(model.index(0, 0)).height() > wide); // wrapped at 500
}

// Selecting a card repaints it; the rows are not laid out again, so a list
// scrolled far down stays where it is.
void SorubankasTest::editorSelectionKeepsTheScrollPosition()
{
    SoruListModel model;
    SoruListView view;
    SoruKartDelegate delegate(nullptr);
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    // Enough cards to put row 250 far outside the first screen.
    model.setSorular(wrappingCards(300));
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The layout has to be settled before scrolling, or the position could still move for another
    // reason.
    QTRY_COMPARE(rowGaps(view, delegate), QString());
    view.scrollTo(model.index(250, 0), QAbstractItemView::PositionAtTop);
    const int value = view.verticalScrollBar()->value();
    QVERIFY(value > 0);
    // These are ids, and ids start at 1 while rows start at 0: question 251 is row 250, the card
    // at the top of the view. The selection therefore touches cards that are visible.
    model.setSecili({251, 252});
    // A layout that the selection had asked for would run within this time and move the scroll
    // bar.
    QTest::qWait(100);
    QCOMPARE(view.verticalScrollBar()->value(), value);
    // The scroll value alone could stay the same while the rows above changed height, so the card
    // at the top is checked too.
    QCOMPARE(view.indexAt(QPoint(20, 10)).row(), 250);
}

// No PDF at all, a PDF by its first bytes only, and a file without content.
void SorubankasTest::pdfImportRefusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a pdf") << QByteArray("merhaba");
    QTest::newRow("broken pdf") << QByteArray("%PDF-1.4\nbozuk");
    QTest::newRow("empty") << QByteArray();
}

void SorubankasTest::pdfImportRefusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kitapcik.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes the buffered bytes out; the view's function opens the file by its path.
    file.close();
    QString error;
    // -1 marks a failure, so it cannot be confused with a page count, and the reason goes to the
    // error string.
    QCOMPARE(SorubankasPdfImportView::sayfaSayisi(path, &error), -1);
    QVERIFY(!error.isEmpty());
}

// Uses a PDF made by the application's own test writer as input, so no sample file is needed.
void SorubankasTest::pdfImportRendersPages()
{
    QList<Soru> many;
    // 60 questions do not fit on one page, which the check on the count relies on.
    for (int i = 0; i < 60; ++i)
        many << soru(i, SoruTip::coktanSecmeli, {"a", "b", "c", "d"}, QStringLiteral("A"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kitapcik.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(SoruTestPdf::olustur(QStringLiteral("Kitapçık"), many, false));
    file.close();
    QString error;
    const int pages = SorubankasPdfImportView::sayfaSayisi(path, &error);
    QVERIFY2(pages > 1, qPrintable(error));
    // Asks for page 1 at 150 dots per inch. The count was checked first, so a failure here is one
    // of rendering.
    const QByteArray png = SorubankasPdfImportView::sayfaPng(path, 1, 150, &error);
    // A PNG file begins with the byte 0x89 and the letters PNG. The escape ends before the P,
    // which is no hexadecimal digit.
    QVERIFY2(png.startsWith("\x89PNG"), qPrintable(error));
    QImage image;
    QVERIFY(image.loadFromData(png));
    // 595.28 points is the width of an A4 page, and a point is 1/72 inch: 595.28 * 150 / 72 is
    // 1240.2, so the image is 1240 pixels wide.
    QCOMPARE(image.width(), qRound(595.28 * 150 / 72.0));
}

void SorubankasTest::navigationResetsOnRequest()
{
    const auto nav = SoruBankasiNavController::to();
    // to() hands out the same controller on each call, so the pages share one navigation state.
    QCOMPARE(SoruBankasiNavController::to(), nav);
    nav->open(SoruBankasiSection::isiHaritasi, 5, QStringLiteral("Ada"));
    QCOMPARE(nav->ogrenciId().value_or(0), 5);
    // Opened without a student, so the student of the previous section has to go. Otherwise the
    // next page would still be filtered by Ada.
    nav->open(SoruBankasiSection::marketplace);
    QVERIFY(!nav->ogrenciId() && !nav->ogrenciAd());
    nav->reset();
    QCOMPARE(nav->section(), SoruBankasiSection::sorular);
    // The text includes the name of the type in front of the value.
    QCOMPARE(soruBankasiSectionText(SoruBankasiSection::csvImport),
             QStringLiteral("SoruBankasiSection.csvImport"));
}

// Makes pictures of the pages at three widths for looking at. It compares no images; its checks
// only wait until a page has its data.
void SorubankasTest::screenshots()
{
    // Skipped in an ordinary run, because it is slow and writes files.
    if (qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty())
        QSKIP("NUVELA_SCREENSHOTS is not set");
    m_service.respond(kSoru, [](const FakeService::Request &r) {
        const QString a = actionOf(r);
        if (a == u"liste" || a == u"marketplace") {
            Json list = Json::array();
            // The six questions vary by number, to show the card in its different forms: odd ones
            // have a title and come from AI, number 3 is open-ended, and 3 and 6 are hard.
            for (int i = 1; i <= 6; ++i)
                list.push_back(
                    {{"id", i},
                     {"baslik", i % 2 ? "Türev" : ""},
                     {"soru_metni",
                      "f(x) = x³ − 3x fonksiyonunun x = " + std::to_string(i)
                          + " noktasındaki türevi kaçtır? Uzun bir soru metni satırları sarar."},
                     {"tip", i == 3 ? "acik_uclu" : "coktan_secmeli"},
                     {"zorluk", i % 3 == 0 ? "zor" : "orta"},
                     {"secenekler", Json::array({"6", "9", "12", "3"})},
                     {"dogru_cevap", "B"},
                     {"etiketler", "turev, klasik"},
                     {"yukleyen_rol", "danisman"},
                     {"yukleyen_id", 1},
                     {"yukleyen_ad", "Elif Yıldırım"},
                     {"olusturma_kaynak", i % 2 ? "ai" : "csv"},
                     {"kullanim_sayisi", i}});
            return FakeService::json({{"success", true}, {"sorular", list}, {"toplam", 6}});
        }
        if (a == u"soru_istatistik")
            return FakeService::json(
                {{"success", true}, {"istatistik", {{"toplam_cevap", 9}, {"dogru_sayisi", 7}}}});
        if (a == u"atamalar")
            return FakeService::json({{"success", true},
                                      {"atamalar",
                                       Json::array({{{"id", 1},
                                                     {"baslik", "TYT Matematik — 1. Hafta"},
                                                     {"soru_sayisi", 2},
                                                     {"ogrenci_sayisi", 3},
                                                     {"tamamlayan", 2}}})}});
        if (a == u"ogrenci_listesi")
            return FakeService::json({{"success", true},
                                      {"ogrenciler",
                                       Json::array({{{"id", 1},
                                                     {"ad", "Zeynep"},
                                                     {"soyad", "Arslan"},
                                                     {"sinif", "12"},
                                                     {"sube", "A"}}})}});
        return FakeService::json({{"success", false}}, 404);
    });
    // Stays alive to the end of the function, since the assignment page below takes its questions
    // from this editor's model.
    SorubankasEditorView editor(
        {QStringLiteral("danisman"), 1, QStringLiteral("Elif"), true, std::nullopt, false});
    Guarded::start(editor.sorulariYukle());
    QTRY_COMPARE(editor.model()->rowCount(), 6);
    editor.secimDegistir(2);
    // Lets replies and repaints that follow the selection come in before the first picture.
    QTest::qWait(300);
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&editor, QStringLiteral("sorubankas_editor"), w, 900);
    SorubankasEditorView ekle({QStringLiteral("danisman"),
                               1,
                               QStringLiteral("Elif"),
                               false,
                               SoruBankasiSection::ekle,
                               false});
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&ekle, QStringLiteral("sorubankas_ekle"), w, 900);
    SorubankasCsvImportView csv({QStringLiteral("danisman"), 1, QStringLiteral("Elif")});
    // The template ends with a line break, so the added text is a row of its own. Its quoted comma
    // shows that the field stays whole.
    csv.csvParseEt(SoruCsv::sablon().toUtf8() + "\"Virgüllü, soru\",acik_uclu,zor,,,,,,,,\n");
    // The reading runs over several turns; a picture taken before its end would show a half-filled
    // page.
    QTRY_VERIFY(!csv.okunuyor());
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&csv, QStringLiteral("sorubankas_csv"), w, 900);
    SorubankasPdfImportView pdf({QStringLiteral("danisman"), 1, QStringLiteral("Elif")});
    pdf.setDosya(QStringLiteral("/tmp/deneme.pdf"));
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&pdf, QStringLiteral("sorubankas_pdf"), w, 900);
    SorubankasMarketplaceView market({QStringLiteral("danisman"), 1, QStringLiteral("Elif")});
    // The page asks for its list by itself, so waiting is enough here, whereas the test builder
    // below has to be told to load.
    QTRY_COMPARE(market.sonuclar().size(), 6);
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&market, QStringLiteral("sorubankas_market"), w, 900);
    SorubankasTestOlusturucuView test;
    Guarded::start(test.havuzYukle());
    QTRY_COMPARE(test.havuz().size(), 6);
    // The first and the third question of the pool, which gives one multiple-choice and one
    // open-ended question on the sheet.
    test.havuzdanEkle(test.havuz().at(0));
    test.havuzdanEkle(test.havuz().at(2));
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&test, QStringLiteral("sorubankas_test"), w, 900);
    SorubankasAtamaView atama({QStringLiteral("danisman"),
                               1,
                               QStringLiteral("Elif"),
                               editor.model()->sorular().mid(0, 2)});
    QTRY_COMPARE(atama.satirlar().size(), 1);
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&atama, QStringLiteral("sorubankas_atama"), w, 900);
    // The first draft has a lower-case answer letter, the second neither options nor an answer, so
    // the preview is seen with a full and with a sparse draft.
    QList<AiSoruTaslak> drafts = SorubankasAi::parseJsonArray(QStringLiteral(
        R"([{"soru_metni":"2 + 2 kaçtır?","secenekler":["3","4","5"],"dogru_cevap":"b","cozum_metni":"Toplama."},{"soru_metni":"Açık uçlu","tip":"acik_uclu","zorluk":"zor"}])"));
    AiOnizlemeView preview({drafts,
                            1,
                            10,
                            100,
                            {QStringLiteral("danisman"), 1, QStringLiteral("Elif")},
                            SoruKaynak::ai});
    for (int w : {500, 900, 1400})
        TestSupport::saveScreenshot(&preview, QStringLiteral("sorubankas_onizleme"), w, 900);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
NUVELA_REGISTER_TEST(SorubankasTest);
#include "sorubankas_test.moc"
