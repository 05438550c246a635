// The students' question bank: answers and statuses, the solving page's
// saves and completion, practice, the preview card, video addresses, the
// live race's poll and the leaderboard.
#include "support/fake_service.h"
#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/scenario_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "models/model_json.h"
#include "sayfalar/sorubankas/sorubankas_ai_helper.h"
#include "sayfalar/sorubankas/sorubankas_calis_view.h"
#include "sayfalar/sorubankas/sorubankas_cevap.h"
#include "sayfalar/sorubankas/sorubankas_cozme_state.h"
#include "sayfalar/sorubankas/sorubankas_heatmap_view.h"
#include "sayfalar/sorubankas/sorubankas_menu.h"
#include "sayfalar/sorubankas/sorubankas_nav.h"
#include "sayfalar/sorubankas/sorubankas_ogrenci_parcalari.h"
#include "sayfalar/sorubankas/sorubankas_ogrenci_view.h"
#include "sayfalar/sorubankas/sorubankas_onizleme_kart.h"
#include "sayfalar/sorubankas/sorubankas_soru_coz_view.h"
#include "sayfalar/sorubankas/sorubankas_timeline_view.h"
#include "sayfalar/sorubankas/sorubankas_veli_view.h"
#include "sayfalar/sorubankas/sorubankas_yaris_state.h"
#include "sayfalar/sorubankas/sorubankas_yaris_view.h"
#include "sayfalar/sorubankas/sorubankas_zirve_view.h"
#include "widgets/busy_button.h"
#include "widgets/overlay/dialog_driver.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {
// Every student-side question-bank call goes to this one path and is told apart by its action, so
// a test installs a single handler here and branches inside it. Installing another handler later
// in a test takes over from the first.
const QString kOgrenciSoru = QStringLiteral("sorubankas/sorubankas.php");

// The action may travel in the query or in the JSON body. The query is looked at first, and an
// absent or empty value there falls back to the body, so loads and saves can be matched with the
// same words.
QString ogrenciActionOf(const FakeService::Request &r)
{
    const QString query = r.queryValue(QStringLiteral("action"));
    return query.isEmpty() ? json::stringAt(r.json, "action") : query;
}

// Keeps the order of arrival, which lets a test prove that completion came after the saves by
// looking at the last entry.
QStringList actions(const FakeService &s)
{
    QStringList out;
    for (const FakeService::Request &r : s.requests())
        out << ogrenciActionOf(r);
    return out;
}

// Filters on what was asked, not on how it was answered: a save that got a 503 and its retry both
// appear, in order of arrival.
QList<FakeService::Request> ogrenciRequestsOf(const FakeService &s, const QString &action)
{
    QList<FakeService::Request> out;
    for (const FakeService::Request &r : s.requests()) {
        if (ogrenciActionOf(r) == action)
            out << r;
    }
    return out;
}

// Turns each save into "question=answer", so a whole exchange compares as one list. Question 1
// answered B gives "1=B"; a cleared answer gives "1=" with nothing behind the sign.
QStringList sentAnswers(const FakeService &s)
{
    QStringList out;
    for (const FakeService::Request &r : ogrenciRequestsOf(s, QStringLiteral("cevap_kaydet")))
        out << json::stringAt(r.json, "soru_id") + u'=' + json::stringAt(r.json, "cevap");
    return out;
}

// The options are raw Json rather than a list so that a test can pass a malformed value, such as a
// plain string, where an array belongs. The correct answer stays null for open questions.
Json question(qint64 id, const char *tip, Json secenekler = Json::array(), Json dogru = nullptr)
{
    return {{"id", id},
            {"soru_metni", "Soru " + std::to_string(id) + ": ığüşöç İĞÜŞÖÇ"},
            {"tip", tip},
            {"secenekler", secenekler},
            {"dogru_cevap", dogru}};
}

// One assignment of four questions, one of each type; the saves and the
// completion answer as the knobs say.
struct Atama
{
    // Ids run from 1 in list order, so index i holds question i + 1. Tests lean on this: git(2)
    // shows question 3, the free-text one.
    Json sorular = Json::array({question(1, "coktan_secmeli", {"3", "4", "5"}, "B"),
                                question(2, "dogru_yanlis", Json::array(), "D"),
                                question(3, "acik_uclu"),
                                question(4, "bosluk_doldurma")});
    int failSaves = 0; // cevap_kaydet fails this many times first
    // Holds back each save reply, failed ones included, so that a test can act while a save is
    // still under way.
    std::chrono::milliseconds saveDelay{0};
    bool failCompletion = false;

    // Makes the struct usable directly as a handler. It is not const because it counts failSaves
    // down, and the tests set their knobs before passing it to respond().
    FakeService::Reply operator()(const FakeService::Request &r)
    {
        const QString a = ogrenciActionOf(r);
        if (a == u"ogrenci_atama_detay")
            return FakeService::json({{"success", true},
                                      {"atama", {{"id", 7}, {"baslik", "Deneme Ödevi"}}},
                                      {"sorular", sorular}});
        if (a == u"cevap_kaydet") {
            // The reply is chosen before the counter drops. With failSaves = 1 the first save sees
            // 1 and gets 503, then the counter becomes 0 and the second save succeeds; lowering it
            // first would let the first save through.
            FakeService::Reply reply
                = failSaves > 0 ? FakeService::json({{"success", false}}, 503)
                                : FakeService::json({{"success", true}, {"alinan_puan", 1}});
            if (failSaves > 0)
                --failSaves;
            reply.delay = saveDelay;
            return reply;
        }
        // The figures are fixed and do not depend on the answers received: 3 right and 1 wrong out
        // of 4 make 75 percent, even when a test has sent just two answers.
        if (a == u"atama_tamamla")
            return failCompletion ? FakeService::json({{"success", false}}, 500)
                                  : FakeService::json({{"success", true},
                                                       {"dogru", 3},
                                                       {"yanlis", 1},
                                                       {"bos", 0},
                                                       {"alinan_puan", 3.0},
                                                       {"toplam_puan", 4},
                                                       {"yuzde", 75.0}});
        // An action this handler does not know is refused, so an unexpected call shows as a
        // failure instead of passing for an empty success.
        return FakeService::json({{"success", false}}, 404);
    }
};

// Searches the whole tree below w by type and object name and gives nullptr when nothing matches.
// Tests use that null both to wait for a widget not built yet and to prove one is absent. The
// pointer belongs to the widget tree, so look it up again after the page moves on.
template<typename T>
T *child(QWidget *w, const QString &name)
{
    return w->findChild<T *>(name);
}
} // namespace

// All tests share one fake service. Clearing it drops the recorded requests but leaves the
// installed handler answering, so a test that talks to the service should install its own handler
// and not rely on what ran before it.
class SorubankasOgrenciTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Off for the whole run, so checks of visibility and saved pictures see settled pages
        // rather than a frame in the middle of a transition.
        UiAnimations::setEnabled(false);
        QVERIFY(m_service.start());
        // Must follow start(), since the address belongs to the running service. It points the AI
        // helper's base address at the fake service instead of a real one.
        qputenv("NUVELA_AI_BASE_URL_ANTHROPIC", m_service.baseUrl().toUtf8());
        qputenv("NUVELA_AI_DEPLOY_KEY_ANTHROPIC", "test-key");
    }
    // Qt Test calls this before each test function and again before each data row, so request
    // counts start from zero every time.
    void init() { m_service.clear(); }

    void statusWords_data();
    void statusWords();
    void scores_data();
    void scores();
    void videoIds_data();
    void videoIds();
    void deadlines_data();
    void deadlines();
    void explanationPrompt();
    void answerTextsPerType_data();
    void answerTextsPerType();
    void quickTapsSendLatestLast();
    void typedAnswerSentOnLeaving();
    void completionSendsPendingAnswersFirst();
    void completionRefusedWhileAnAnswerIsMissing();
    void completionOnlyOnce();
    void brokenAssignments();
    void pageClosedWhileReplyHeld();
    void practiceScoresOnDevice();
    void fetchButtonBusyForTheWholeRequest_data();
    void fetchButtonBusyForTheWholeRequest();
    void previewCardFavourite();
    void studentScreenCardsAndTabs();
    void racePollStartsAndStops();
    void raceKeepsStandingsAndDropsOtherAssignment();
    void raceBoardLines();
    void leaderboardRowsAndLatestPeriod();
    void heatmapGroupsAndBands();
    void timelineSummaryDaysAndChips_data();
    void timelineSummaryDaysAndChips();
    void parentReportKeepsToItsChild();
    void menuEntriesPerRole_data();
    void menuEntriesPerRole();
    void menuSwitchesHostOrPushes();
    void screenshots();

private:
    FakeService m_service;
};

// The last three rows share one result on purpose: assigned, empty and unrecognised statuses all
// read "Bekliyor" in the same orange, so a status the client does not know still gets a label and
// a colour.
void SorubankasOgrenciTest::statusWords_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("label");
    // Colours compare as 0xAARRGGBB numbers, so opacity is checked together with the shade.
    QTest::addColumn<uint>("color");
    QTest::newRow("done") << "tamamlandi"
                          << "Tamamlandı" << uint(0xFF2E7D32);
    QTest::newRow("started") << "baslandi"
                             << "Devam Ediyor" << uint(0xFF1565C0);
    QTest::newRow("cancelled") << "iptal"
                               << "İptal" << uint(0xFF757575);
    QTest::newRow("assigned") << "atandi"
                              << "Bekliyor" << uint(0xFFEF6C00);
    QTest::newRow("missing") << ""
                             << "Bekliyor" << uint(0xFFEF6C00);
    QTest::newRow("unknown") << "bilinmeyen"
                             << "Bekliyor" << uint(0xFFEF6C00);
}

void SorubankasOgrenciTest::statusWords()
{
    QFETCH(QString, durum);
    QFETCH(QString, label);
    QFETCH(uint, color);
    QCOMPARE(SoruCevap::durumEtiketi(durum), label);
    QCOMPARE(uint(SoruCevap::durumRengi(durum)), color);
    // A record without a status reads as assigned.
    const OgrenciAtama a = OgrenciAtama::fromJson({{"id", 1}, {"baslik", "x"}});
    QCOMPARE(a.durum, QStringLiteral("atandi"));
}

// One table serves three formatters: "kind" picks the function and "input" holds its arguments.
// For "pratik" they are right, wrong and total, in that order; the summary rows need none because
// their reply is built in the test.
void SorubankasOgrenciTest::scores_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariantList>("input");
    QTest::addColumn<QString>("expected");
    // One decimal is always printed: 66.666 rounds to 66.7, and a whole 75 still shows as 75.0.
    QTest::newRow("percent 66.666") << "yuzde" << QVariantList{66.666} << "%66.7";
    QTest::newRow("percent 75") << "yuzde" << QVariantList{75.0} << "%75.0";
    QTest::newRow("practice 3 of 5")
        << "pratik" << QVariantList{3, 2, 5} << "Doğru: 3\nYanlış: 2\nYüzde: %60.0";
    // A total of zero has to give 0.0 percent rather than a division by zero.
    QTest::newRow("practice empty")
        << "pratik" << QVariantList{0, 0, 0} << "Doğru: 0\nYanlış: 0\nYüzde: %0.0";
    // The completion summary prints numbers in their shortest form, unlike the one-decimal
    // percentage above: a total of 4 stays "4", and a missing percentage reads "%0", not "%0.0".
    QTest::newRow("summary as sent")
        << "ozet" << QVariantList{} << "Doğru=3|Yanlış=1|Boş=0|Puan=2.5 / 4|Yüzde=%62.5";
    QTest::newRow("summary missing members")
        << "ozetBos" << QVariantList{} << "Doğru=0|Yanlış=0|Boş=0|Puan=0 / 0|Yüzde=%0";
}

void SorubankasOgrenciTest::scores()
{
    QFETCH(QString, kind);
    QFETCH(QVariantList, input);
    QFETCH(QString, expected);
    QString got;
    if (kind == u"yuzde") {
        got = SoruCevap::yuzde1(input[0].toDouble());
    } else if (kind == u"pratik") {
        got = SoruCevap::pratikSonucu(input[0].toInt(), input[1].toInt(), input[2].toInt());
    } else {
        const Json reply = kind == u"ozet" ? Json{{"dogru", 3},
                                                  {"yanlis", 1},
                                                  {"bos", 0},
                                                  {"alinan_puan", 2.5},
                                                  {"toplam_puan", 4},
                                                  {"yuzde", 62.5}}
                                           : Json::object();
        // Joining label and value into one string lets a single comparison check the order of the
        // rows, their labels and their numbers.
        QStringList parts;
        for (const SoruCevap::OzetSatir &row : SoruCevap::tamamlamaOzeti(reply))
            parts << row.etiket + u'=' + row.deger;
        got = parts.join(u'|');
    }
    QCOMPARE(got, expected);
}

// Accepted addresses must all reduce to the same eleven-character id. The rows with an empty
// expectation must yield no id at all.
void SorubankasOgrenciTest::videoIds_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("id");
    const QString id = QStringLiteral("dQw4w9WgXcQ");
    QTest::newRow("bare id") << id << id;
    QTest::newRow("watch") << "https://www.youtube.com/watch?v=" + id + "&t=42" << id;
    // Blanks around a pasted address are ignored; without that the scheme and host would not be
    // recognised.
    QTest::newRow("watch, blanks around") << "  https://youtube.com/watch?v=" + id + "  " << id;
    QTest::newRow("mobile") << "https://m.youtube.com/watch?v=" + id << id;
    QTest::newRow("music") << "https://music.youtube.com/watch?v=" + id << id;
    QTest::newRow("shorts") << "https://www.youtube.com/shorts/" + id << id;
    QTest::newRow("embed") << "https://www.youtube.com/embed/" + id << id;
    QTest::newRow("no-cookie embed") << "https://www.youtube-nocookie.com/embed/" + id << id;
    QTest::newRow("short link") << "https://youtu.be/" + id + "?si=abc" << id;
    // Only the scheme differs from an accepted row, so this pins down that https is required.
    QTest::newRow("plain http") << "http://www.youtube.com/watch?v=" + id << QString();
    QTest::newRow("other site") << "https://vimeo.com/123456789" << QString();
    // The host has to match as a whole. This one merely begins with youtube.com, so a prefix
    // comparison would wrongly accept it.
    QTest::newRow("lookalike host")
        << "https://youtube.com.evil.example/watch?v=" + id << QString();
    // A known host is not enough: the id itself is checked too, and "abc" has three characters
    // instead of eleven.
    QTest::newRow("short id") << "https://youtu.be/abc" << QString();
    // Exactly eleven characters long, so the length test passes and only the check of the
    // characters can turn it away.
    QTest::newRow("bad characters") << "abc$%^&*()!" << QString();
    QTest::newRow("empty") << "" << QString();
}

void SorubankasOgrenciTest::videoIds()
{
    QFETCH(QString, address);
    QFETCH(QString, id);
    // No id and an empty id look the same here, which lets the table write "no result" as an empty
    // string.
    QCOMPARE(SoruCevap::videoId(address).value_or(QString()), id);
}

// Hours are counted from a fixed moment, 5 March 10:00. Thirty hours later is 6 March 16:00, shown
// as one day; twelve hours later is still the same day. A deadline five hours gone shows today's
// chip, not a negative number.
void SorubankasOgrenciTest::deadlines_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("chip");
    QTest::newRow("12 hours") << 12 << "Bugün!";
    QTest::newRow("1 day and some") << 30 << "1 gün";
    QTest::newRow("3 days") << 72 << "3 gün";
    QTest::newRow("past") << -5 << "Bugün!";
}

void SorubankasOgrenciTest::deadlines()
{
    QFETCH(int, hours);
    QFETCH(QString, chip);
    // A fixed "now" is passed in, so the result does not depend on the day or hour at which the
    // tests run.
    const QDateTime now(QDate(2025, 3, 5), QTime(10, 0));
    const QString due = now.addSecs(qint64(hours) * 3600).toString(Qt::ISODate);
    QCOMPARE(SoruCevap::kalanGunMetni(SoruCevap::kalanGun(due, now)), chip);
    // A date that cannot be parsed counts as zero days, the same value as a deadline today.
    QCOMPARE(SoruCevap::kalanGun(QStringLiteral("yarın"), now), 0);
}

// The arguments are the correct answer, the student's answer, the options and the question. Each
// of the first three may be missing, and its part of the prompt must then drop out.
void SorubankasOgrenciTest::explanationPrompt()
{
    const QString bare = SorubankasAi::aciklamaPrompt(std::nullopt, std::nullopt, {}, "2+2?");
    // Compared in full, because the blank lines left where options and answers would stand are
    // part of the expected text.
    QCOMPARE(bare,
             QStringLiteral("Soru:\n2+2?\n\n\nBu soruyu adım adım çöz, öğrencinin anlayacağı sade "
                            "bir dilde anlat."));
    // Options get their letters from their position: "3" becomes A and "4" becomes B. The
    // student's A differs from the correct B, so the sentence calling the answer wrong must
    // appear.
    const QString full = SorubankasAi::aciklamaPrompt(
        QStringLiteral("B"), QStringLiteral("A"), {"3", "4"}, "2+2?");
    QVERIFY(full.startsWith(QStringLiteral("Soru:\n2+2?\nŞıklar:\nA) 3\nB) 4\n\nDoğru cevap: B")));
    QVERIFY(full.contains(QStringLiteral("Öğrenci \"A\" cevabını verdi. Bu yanlış.")));
    // An empty student answer adds nothing.
    QVERIFY(!SorubankasAi::aciklamaPrompt(QStringLiteral("B"), QString(), {}, "x")
                 .contains(u"Öğrenci"));
}

// "action" is a small script split at commas: "type:" inserts text, "enter" presses Return, and
// anything else is the object name of a button to click. Typed text therefore cannot contain a
// comma.
void SorubankasOgrenciTest::answerTextsPerType_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("letter") << 0 << "secenek_B" << QStringList{"1=B"};
    // Clearing is a save of its own with an empty answer, so the service receives "1=C" and then
    // "1=" instead of being left with the old letter.
    QTest::newRow("letter cleared") << 0 << "secenek_C,cevabiTemizle" << QStringList{"1=C", "1="};
    QTest::newRow("true") << 1 << "dy_D" << QStringList{"2=D"};
    QTest::newRow("false") << 1 << "dy_Y" << QStringList{"2=Y"};
    QTest::newRow("free text") << 2 << "type:Fotosentez,enter" << QStringList{"3=Fotosentez"};
    // The blanks around the word are expected in the request: the text goes out as typed, without
    // trimming.
    QTest::newRow("fill in") << 3 << "type:  İstanbul ,enter" << QStringList{"4=  İstanbul "};
}

// Runs the script against the real page and then compares what reached the service. The state is
// used only to choose the question and to tell when a save has settled.
void SorubankasOgrenciTest::answerTextsPerType()
{
    QFETCH(int, index);
    QFETCH(QString, action);
    QFETCH(QStringList, sent);
    m_service.respond(kOgrenciSoru, Atama{});
    SoruCozmeView view(7, 21);
    view.resize(900, 700);
    view.show();
    QTRY_VERIFY(!view.state()->yukleniyor());
    view.state()->git(index);
    QTest::qWait(50);
    // Drops the request that loaded the assignment, so the later checks concern only what the
    // script itself caused. The handler stays in place and goes on answering.
    m_service.clear();
    for (const QString &step : action.split(u',')) {
        if (step.startsWith(u"type:")) {
            auto *field = child<QPlainTextEdit>(&view, QStringLiteral("acikCevap"));
            QVERIFY(field);
            field->setFocus();
            field->insertPlainText(step.mid(5)); // typed, not sent yet
            continue;
        } else if (step == u"enter") {
            QTest::keyClick(child<QPlainTextEdit>(&view, QStringLiteral("acikCevap")),
                            Qt::Key_Return);
        } else {
            QPushButton *b = nullptr;
            // Looked up with a retry because a button may appear only after the page has reacted
            // to the step before it.
            QTRY_VERIFY((b = child<QPushButton>(&view, step)));
            b->click();
        }
        // Waits until the question has no save outstanding, so that the next step starts from a
        // settled answer and the final comparison does not run ahead of the last request.
        QTRY_VERIFY(!view.state()->kayitBekliyor(view.state()->sorular().at(index).soru.id));
    }
    QCOMPARE(sentAnswers(m_service), sent);
    // The request carries the assignment, the student and no time.
    const FakeService::Request r
        = ogrenciRequestsOf(m_service, QStringLiteral("cevap_kaydet")).first();
    QCOMPARE(json::intAt(r.json, "atama_id"), 7);
    QCOMPARE(json::intAt(r.json, "ogrenci_id"), 21);
    // The default of -1 separates "not sent" from "sent as 0": the member has to be present, with
    // the value zero.
    QCOMPARE(json::intAt(r.json, "sure_saniye", -1), 0);
}

// Checks that rapid changes to one question are merged. While a save is running, newer answers
// replace one another and only the latest goes out afterwards.
void SorubankasOgrenciTest::quickTapsSendLatestLast()
{
    Atama atama;
    // Long enough for all five taps to fall within the first save. The loop never returns to the
    // event loop, so no reply can slip in between them.
    atama.saveDelay = 150ms;
    m_service.respond(kOgrenciSoru, atama);
    SoruCozmeState state(7, 21);
    QCoro::waitFor(state.yukle());
    m_service.clear();
    // A goes out at once; B, C and A are each overwritten while it runs; when its reply arrives
    // only the final C remains to be sent. Five taps make two requests.
    for (const char *letter : {"A", "B", "C", "A", "C"})
        state.cevapVer(1, QString::fromLatin1(letter));
    QTRY_VERIFY_WITH_TIMEOUT(!state.kayitBekliyor(1), 3000);
    // One save at a time: the first tap, then the latest.
    QCOMPARE(sentAnswers(m_service), (QStringList{"1=A", "1=C"}));
    // The same answer again sends nothing.
    state.cevapVer(1, QStringLiteral("C"));
    // Leaves time for an unwanted request to arrive. Counting straight away would pass even if one
    // were on its way.
    QTest::qWait(100);
    QCOMPARE(sentAnswers(m_service).size(), 2);
}

// Typed text has two ways out besides Return, moving to another question and destroying the page,
// and both are exercised here in turn.
void SorubankasOgrenciTest::typedAnswerSentOnLeaving()
{
    m_service.respond(kOgrenciSoru, Atama{});
    {
        // The view lives in an inner block because its destruction is a step of the test: the
        // closing brace removes the page while question 4 still holds unsent text.
        SoruCozmeView view(7, 21);
        view.show();
        QTRY_VERIFY(!view.state()->yukleniyor());
        view.state()->git(2);
        auto *field = child<QPlainTextEdit>(&view, QStringLiteral("acikCevap"));
        QTRY_VERIFY((field = child<QPlainTextEdit>(&view, QStringLiteral("acikCevap"))));
        field->insertPlainText(QStringLiteral("Işık"));
        // Typing alone must send nothing; otherwise each keystroke could become a request.
        QCOMPARE(sentAnswers(m_service), QStringList());
        // Counts as answered at once; green in the strip.
        QVERIFY(view.state()->cevaplandi(3));
        // Going to the next question sends it.
        child<QPushButton>(&view, QStringLiteral("sonraki"))->click();
        QTRY_COMPARE(sentAnswers(m_service), QStringList{"3=Işık"});
        QVERIFY(child<QPushButton>(&view, QStringLiteral("serit_3"))->property("cevapli").toBool());
        field = nullptr;
        // Question 4 uses a field with the same object name, so it has to be looked up again
        // rather than reusing the pointer from question 3.
        QTRY_VERIFY((field = child<QPlainTextEdit>(&view, QStringLiteral("acikCevap"))));
        field->insertPlainText(QStringLiteral("boşluk"));
    }
    // Leaving the page sends the last typed answer too.
    QTRY_COMPARE(sentAnswers(m_service), (QStringList{"3=Işık", "4=boşluk"}));
}

// Completion first has to deliver whatever the service lacks, here one save that failed and one
// text that was never sent, and only then may it finish the assignment.
void SorubankasOgrenciTest::completionSendsPendingAnswersFirst()
{
    Atama atama;
    atama.failSaves = 1; // the first save fails and is retried
    m_service.respond(kOgrenciSoru, atama);
    SoruCozmeState state(7, 21);
    QCoro::waitFor(state.yukle());
    m_service.clear();
    state.cevapVer(1, QStringLiteral("B"));
    QTRY_VERIFY(ogrenciRequestsOf(m_service, QStringLiteral("cevap_kaydet")).size() == 1);
    // Both conditions together mean that the failure has been noticed: the answer is still owed,
    // but no request is running. Going on sooner would test a save in flight instead of a failed
    // one.
    QTRY_VERIFY(state.kayitBekliyor(1) && !state.mesgul());
    // yaz() only records the text, while cevapVer() also starts a save, so question 3 enters
    // completion without a single request made for it.
    state.yaz(3, QStringLiteral("yazıldı ama gönderilmedi"));
    const SoruCozmeState::Tamamlama t = QCoro::waitFor(state.tamamla());
    QCOMPARE(t.sonuc, SoruCozmeState::Sonuc::tamamlandi);
    QCOMPARE(json::intAt(t.ozet, "dogru"), 3);
    const QStringList order = actions(m_service);
    QCOMPARE(order.last(), QStringLiteral("atama_tamamla"));
    // The failed save went again and the typed answer went out, in parallel.
    QStringList sent = sentAnswers(m_service);
    // The two outstanding saves run side by side and may arrive in either order, so the list is
    // sorted first. "1=B" is expected twice: the attempt that got 503 and its repeat.
    sent.sort();
    QCOMPARE(sent, (QStringList{"1=B", "1=B", "3=yazıldı ama gönderilmedi"}));
}

// Follows a student through all four questions while every save fails. Completion has to stop
// before the closing request, keep the answers and leave the button usable for another try.
void SorubankasOgrenciTest::completionRefusedWhileAnAnswerIsMissing()
{
    Atama atama;
    // Far more than the test will ever send, so every save fails until the handler is replaced
    // near the end.
    atama.failSaves = 100; // the service is down mid-assignment
    m_service.respond(kOgrenciSoru, atama);
    RecordingNotifier notifier;
    SoruCozmeView view(7, 21);
    view.show();
    QTRY_VERIFY(!view.state()->yukleniyor());
    // Answers question 1, moves on, answers question 2 and moves on again, which leaves question 3
    // showing. Each button is awaited because it may belong to a question not yet on screen.
    for (const char *step : {"secenek_A", "sonraki", "dy_D", "sonraki"}) {
        QPushButton *b = nullptr;
        QTRY_VERIFY((b = child<QPushButton>(&view, QString::fromLatin1(step))));
        b->click();
    }
    // The open answers are typed into their fields, as the student does.
    const auto shownField = [&view]() -> QPlainTextEdit * {
        // More than one field may carry this name while the page changes questions, so the one the
        // student can actually see is picked.
        for (auto *f : view.findChildren<QPlainTextEdit *>(QStringLiteral("acikCevap"))) {
            if (f->isVisible())
                return f;
        }
        return nullptr;
    };
    for (const char *typed : {"x", "y"}) {
        QPlainTextEdit *field = nullptr;
        // The field must be empty as well as visible. After "x" has been typed, this keeps the
        // loop from picking question 3's field again before question 4 is shown.
        QTRY_VERIFY((field = shownField()) && field->toPlainText().isEmpty());
        field->setPlainText(QString::fromLatin1(typed));
        // On the last question there is no visible "sonraki", so "y" stays in its field unsent and
        // completion has to deal with it.
        if (QPushButton *next = child<QPushButton>(&view, QStringLiteral("sonraki"));
            next && next->isVisible())
            next->click();
    }
    // Three saves are certain by now, A, D and "x", each sent on a tap or on leaving its question.
    // Failed attempts count here too, hence "at least".
    QTRY_VERIFY(ogrenciRequestsOf(m_service, "cevap_kaydet").size() >= 3);
    QVERIFY(child<QPushButton>(&view, QStringLiteral("bitir"))->isVisible());
    // Awaited directly instead of clicking the button, so the checks below run once the attempt
    // has really ended.
    QCoro::waitFor(view.tamamla());
    // Nothing completed, nothing lost, a clear message.
    QVERIFY(ogrenciRequestsOf(m_service, QStringLiteral("atama_tamamla")).isEmpty());
    QTRY_VERIFY(!notifier.snackbars().isEmpty());
    QCOMPARE(notifier.last().title, QStringLiteral("Hata"));
    QVERIFY(notifier.last().message.contains(u"kaydedilemedi"));
    QCOMPARE(view.state()->cevap(1), QStringLiteral("A"));
    QVERIFY(child<QPushButton>(&view, QStringLiteral("bitir"))->isEnabled());
    // Once the service is back, the same press completes.
    m_service.respond(kOgrenciSoru, Atama{});
    // Prepared beforehand because the dialog opens while waitFor() is still running, when the test
    // itself cannot step in.
    DialogDriver::instance().acceptNext();
    QCoro::waitFor(view.tamamla());
    QCOMPARE(ogrenciRequestsOf(m_service, QStringLiteral("atama_tamamla")).size(), 1);
}

// Guards against a double press: while one completion runs, and also after it has succeeded, a
// further call reports zatenSuruyor and sends nothing.
void SorubankasOgrenciTest::completionOnlyOnce()
{
    Atama atama;
    // The four saves take a while, so the first completion is still waiting for them when the
    // second one is called.
    atama.saveDelay = 100ms;
    m_service.respond(kOgrenciSoru, atama);
    SoruCozmeState state(7, 21);
    QCoro::waitFor(state.yukle());
    for (qint64 id : {1, 2, 3, 4})
        state.cevapVer(id, QStringLiteral("A"));
    auto first = state.tamamla();
    auto second = state.tamamla();
    QCOMPARE(QCoro::waitFor(std::move(second)).sonuc, SoruCozmeState::Sonuc::zatenSuruyor);
    QCOMPARE(QCoro::waitFor(std::move(first)).sonuc, SoruCozmeState::Sonuc::tamamlandi);
    // The state remembers that it has finished, so even a call made after the first has returned
    // does not complete the assignment a second time.
    QCOMPARE(QCoro::waitFor(state.tamamla()).sonuc, SoruCozmeState::Sonuc::zatenSuruyor);
    QCOMPARE(ogrenciRequestsOf(m_service, QStringLiteral("atama_tamamla")).size(), 1);
}

// Bad data must lead to a page that says so, not to an endless loading state or a crash. Each case
// builds a new view after its handler is installed.
void SorubankasOgrenciTest::brokenAssignments()
{
    // No questions; a failed detail; a multiple-choice question without options.
    Atama empty;
    empty.sorular = Json::array();
    m_service.respond(kOgrenciSoru, empty);
    {
        SoruCozmeView view(7, 21);
        view.show();
        QTRY_VERIFY(!view.state()->yukleniyor());
        QVERIFY(child<QLabel>(&view, QStringLiteral("soruYok"))->isVisible());
        QCOMPARE(child<QLabel>(&view, QStringLiteral("cozBaslik"))->text(),
                 QStringLiteral("Atama"));
    }
    // Refuses every action, the loading of the assignment included. The page shows the same
    // "soruYok" label as for an empty list.
    m_service.respond(kOgrenciSoru, [](const FakeService::Request &) {
        return FakeService::json({{"success", false}}, 500);
    });
    {
        SoruCozmeView view(7, 21);
        view.show();
        QTRY_VERIFY(!view.state()->yukleniyor());
        QVERIFY(child<QLabel>(&view, QStringLiteral("soruYok"))->isVisible());
    }
    Atama broken;
    // The options are a plain string where an array is expected. The question must still appear,
    // with a notice in place of the option buttons.
    broken.sorular = Json::array({question(1, "coktan_secmeli", "bozuk", nullptr)});
    m_service.respond(kOgrenciSoru, broken);
    SoruCozmeView view(7, 21);
    view.show();
    QTRY_VERIFY(!view.state()->yukleniyor());
    QVERIFY(child<QLabel>(&view, QStringLiteral("sikYok")));
    // One question: no "Önceki", "Bitir" at once, a full bar.
    QVERIFY(!child<QPushButton>(&view, QStringLiteral("onceki"))->isVisible());
    QVERIFY(child<QPushButton>(&view, QStringLiteral("bitir"))->isVisible());
    // Practice with a question whose correct answer is missing counts it wrong.
    Soru s;
    s.id = 5;
    s.secenekler = {"a", "b"};
    RastgeleCozView practice({s});
    // The question has no correct answer to match, so the tap cannot score and goes to the wrong
    // count instead of being skipped.
    practice.cevapVer(QStringLiteral("A"));
    QCOMPARE(practice.yanlis(), 1);
}

// Deletes three pages while their requests are unanswered. A late reply must not touch a destroyed
// page; the test shows this by getting through the wait and then loading a new page normally.
void SorubankasOgrenciTest::pageClosedWhileReplyHeld()
{
    m_service.respond(kOgrenciSoru, [](const FakeService::Request &r) {
        FakeService::Reply reply = Atama{}(r);
        // Replies come after 300 ms, while the pages are deleted after about 50 ms. The 500 ms
        // wait further down therefore outlasts every reply already under way.
        reply.delay = 300ms;
        return reply;
    });
    auto *view = new SoruCozmeView(7, 21);
    view->show();
    auto *screen = new SorubankasOgrenciView(21, true);
    screen->show();
    auto *race = new SorubankasYarisView(7, QStringLiteral("Yarış"), 50ms);
    race->show();
    QTest::qWait(50);
    delete view;
    delete screen;
    delete race;
    QTest::qWait(500);
    // The next page is unaffected.
    m_service.respond(kOgrenciSoru, Atama{});
    SoruCozmeView next(7, 21);
    // The page is never shown: creating it is enough to start loading.
    QTRY_VERIFY(!next.state()->yukleniyor());
    QCOMPARE(next.state()->sorular().size(), 4);
}

// Practice is marked entirely on the device, so the scores are checked against the taps and the
// service must have seen no request by the end.
void SorubankasOgrenciTest::practiceScoresOnDevice()
{
    QList<Soru> pool;
    for (int i = 1; i <= 5; ++i) {
        Soru s;
        s.id = i;
        s.soruMetni = QStringLiteral("S%1").arg(i);
        s.secenekler = {"a", "b", "c"};
        // All five questions share the same correct answer, so the tally comes out the same in
        // whatever order the pool is presented.
        s.dogruCevap = QStringLiteral("b"); // lower case still names B
        pool << s;
    }
    RastgeleCozView view(pool);
    view.show();
    // Three taps on B are right and the A and C taps are wrong, which gives 3 and 2. After each
    // one a second tap on A must leave the sum of both counts unchanged.
    for (const char *letter : {"B", "A", "B", "C", "B"}) {
        child<QPushButton>(&view, QStringLiteral("secenek_") + QLatin1String(letter))->click();
        // Once answered the options take no taps.
        const int scored = view.dogru() + view.yanlis();
        child<QPushButton>(&view, QStringLiteral("secenek_A"))->click();
        QCOMPARE(view.dogru() + view.yanlis(), scored);
        QPushButton *next = child<QPushButton>(&view, QStringLiteral("pratikSonraki"));
        QCOMPARE(next->text(),
                 view.index() == 4 ? QStringLiteral("Bitir") : QStringLiteral("Sonraki Soru"));
        // The press on the last question is held back because it opens the result dialog, and the
        // handler for that dialog is not set up yet.
        if (view.index() < 4)
            next->click();
    }
    QCOMPARE(view.dogru(), 3);
    QCOMPARE(view.yanlis(), 2);
    QSignalSpy done(&view, &RastgeleCozView::bitti);
    // Must be in place before the final press. It reads the result text, 3 of 5 as 60.0 percent,
    // and then accepts the dialog so that the practice can end and bitti be emitted.
    DialogDriver::instance().onNextDialog([](QDialog *d) {
        auto *text = d->findChild<QLabel *>(QStringLiteral("pratikSonucMetni"));
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("Doğru: 3\nYanlış: 2\nYüzde: %60.0"));
        d->accept();
    });
    child<QPushButton>(&view, QStringLiteral("pratikSonraki"))->click();
    QTRY_COMPARE(done.size(), 1);
    QVERIFY(m_service.requests().isEmpty()); // nothing sent
}

// Success and refusal are both run, because the button has to become usable again after a failed
// request as well.
void SorubankasOgrenciTest::fetchButtonBusyForTheWholeRequest_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("pool") << 200;
    QTest::newRow("refused") << 400;
}

// The button stays busy until the pool arrives; a press meanwhile sends nothing.
void SorubankasOgrenciTest::fetchButtonBusyForTheWholeRequest()
{
    QFETCH(int, status);
    RecordingNotifier notifier;
    m_service.respond(kSoru, [status](const FakeService::Request &) {
        FakeService::Reply reply = FakeService::json(
            {{"success", status == 200},
             {"sorular", Json::array({question(1, "dogru_yanlis", Json::array(), "D")})}},
            status);
        // Keeps the request open long enough for the picture and for the further attempts to start
        // it.
        reply.delay = 200ms;
        return reply;
    });
    SoruCalisTab tab(42);
    tab.resize(500, 700);
    auto *fetch = child<BusyButton>(&tab, QStringLiteral("sorulariGetir"));
    QVERIFY(fetch);
    fetch->click();
    // Checked right after the click, with no event loop in between: the button must turn busy
    // within the click itself, or a quick second press could get through.
    QVERIFY(fetch->isBusy());
    QVERIFY(!fetch->isEnabled());
    QCOMPARE(fetch->text(), QStringLiteral("Hazırlanıyor…"));
    TestSupport::saveScreenshot(&tab, QStringLiteral("sorubankas_calis_mesgul"));
    // The first request has to be on record before the second attempt, so that a final count of
    // one really means the later attempts were blocked.
    QTRY_COMPARE(requestsOf(m_service, QStringLiteral("rastgele_havuz")).size(), 1);
    fetch->click();
    // click() does nothing on a disabled button, so the line above proves only that the button is
    // blocked. Calling basla() directly checks that the action also refuses to start twice.
    Guarded::start(tab.basla());
    QTRY_VERIFY(!fetch->isBusy());
    QVERIFY(fetch->isEnabled());
    QCOMPARE(fetch->text(), QStringLiteral("Soruları Getir"));
    QCOMPARE(requestsOf(m_service, QStringLiteral("rastgele_havuz")).size(), 1);
    // A refusal is reported to the user exactly once; a successful fetch stays silent.
    QCOMPARE(notifier.snackbars().size(), status == 200 ? 0 : 1);
}

void SorubankasOgrenciTest::previewCardFavourite()
{
    // Plays the service's memory: every reply reports the current value and only the toggle flips
    // it. The first check thus finds false, and the click on the star turns it to true.
    bool favori = false;
    m_service.respond(kOgrenciSoru, [&favori](const FakeService::Request &r) {
        const QString a = ogrenciActionOf(r);
        if (a == u"favori_toggle")
            favori = !favori;
        return FakeService::json({{"success", true}, {"favori", favori}});
    });
    Soru s;
    s.id = 9;
    s.soruMetni = QStringLiteral("Soru");
    s.secenekler = {"x", "y", "z"};
    s.dogruCevap = QStringLiteral("c");
    s.cozumVideoUrl = QStringLiteral("https://vimeo.com/1");
    int changes = 0;
    // The callback is how the card tells its owner that the favourite changed. It must run once,
    // for the toggle, and not for the initial check.
    SoruOnizlemeKart card(s, 21, [&changes] { ++changes; });
    card.show();
    QVERIFY(!card.yildiz()->isVisible()); // until the check answers
    QTRY_VERIFY(card.biliniyor());
    QCOMPARE(card.yildiz()->toolTip(), QStringLiteral("Favorilere ekle"));
    // The correct answer is stored as a lower-case "c" and must still pick the third option,
    // printed with its capital letter.
    QCOMPARE(child<QLabel>(&card, QStringLiteral("dogruSecenek"))->text(), QStringLiteral("C) z"));
    card.yildiz()->click();
    QTRY_COMPARE(changes, 1);
    QCOMPARE(card.yildiz()->toolTip(), QStringLiteral("Favorilerden çıkar"));
    // A video of another site opens in the browser through the launcher.
    RecordingUrlLauncher launcher;
    // The solution part is opened first, because the video button is reached through it.
    child<QPushButton>(&card, QStringLiteral("cozumAc"))->click();
    child<QPushButton>(&card, QStringLiteral("videoAc"))->click();
    QCOMPARE(launcher.opened().value(0), QUrl(QStringLiteral("https://vimeo.com/1")));
    // A local file never opens.
    SoruVideo local(QStringLiteral("file:///etc/passwd"));
    RecordingNotifier notifier;
    // ac() reports the refusal through its result. The launcher's count staying at 1 shows that
    // nothing was passed on.
    QVERIFY(!local.ac());
    QCOMPARE(launcher.opened().size(), 1);
    // A recognised short link is rebuilt into the standard watch address from its id, so the
    // launcher receives that form and not the text that was stored.
    SoruVideo site(QStringLiteral("https://youtu.be/dQw4w9WgXcQ"));
    QVERIFY(site.ac());
    QCOMPARE(launcher.opened().last(),
             QUrl(QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ")));
}

// One finished assignment and one with almost no members cover both ends of the card. The other
// tabs receive empty lists, and the tab titles must count them as zero.
void SorubankasOgrenciTest::studentScreenCardsAndTabs()
{
    m_service.respond(kOgrenciSoru, [](const FakeService::Request &r) {
        const QString a = ogrenciActionOf(r);
        if (a == u"ogrenci_atamalari")
            return FakeService::json(
                {{"success", true},
                 {"atamalar",
                  Json::array({{{"id", 1},
                                {"baslik", "Bitti"},
                                {"durum", "tamamlandi"},
                                {"son_tarih", "2025-03-05 10:00:00"},
                                {"toplam_soru", 3},
                                {"cevaplanan", 3},
                                {"dogru", 2},
                                {"yanlis", 1},
                                {"yuzde", 66.666}},
                               {{"id", 2}, {"baslik", "Boş"}, {"toplam_soru", 0}}})}});
        return FakeService::json(
            {{"success", true}, {"sorular", Json::array()}, {"sinavlar", Json::array()}});
    });
    SorubankasOgrenciView view(21, true);
    view.resize(900, 800);
    view.show();
    QTRY_VERIFY(!view.yukleniyor());
    QCOMPARE(view.sekmeler()->tabText(0), QStringLiteral("Ödevler (2)"));
    QCOMPARE(view.sekmeler()->tabText(2), QStringLiteral("Yanlışlarım (0)"));
    QCOMPARE(view.sekmeler()->tabText(3), QStringLiteral("Favoriler (0)"));
    QWidget *done = child<QWidget>(&view, QStringLiteral("atamaKart_1"));
    QVERIFY(done);
    QCOMPARE(child<QLabel>(done, QStringLiteral("durum"))->text(), QStringLiteral("Tamamlandı"));
    QCOMPARE(child<QLabel>(done, QStringLiteral("yuzde"))->text(), QStringLiteral("%66.7"));
    // Day and month are printed without leading zeros and the time of day is left out.
    QCOMPARE(child<QLabel>(done, QStringLiteral("sonTarih"))->text(),
             QStringLiteral("Son: 5.3.2025"));
    QCOMPARE(child<QLabel>(done, QStringLiteral("badge_Doğru"))->text(),
             QStringLiteral("Doğru: 2"));
    QWidget *waiting = child<QWidget>(&view, QStringLiteral("atamaKart_2"));
    QCOMPARE(child<QLabel>(waiting, QStringLiteral("durum"))->text(), QStringLiteral("Bekliyor"));
    QCOMPARE(child<QLabel>(waiting, QStringLiteral("sayilar"))->text(), QStringLiteral("0 soru"));
    // With no questions in the assignment the bar must stand at 0 rather than divide by the total.
    QCOMPARE(child<QProgressBar>(waiting, QStringLiteral("atamaIlerleme"))->value(), 0);
    // Without a percentage in the record the label is not created at all, instead of showing a
    // misleading zero.
    QVERIFY(!child<QLabel>(waiting, QStringLiteral("yuzde")));
    // Every question-bank request names the student (the practice tab may
    // also ask the academy for its levels).
    for (const FakeService::Request &r : m_service.requests()) {
        if (r.path.endsWith(kOgrenciSoru))
            QCOMPARE(r.queryValue(QStringLiteral("ogrenci_id")), QStringLiteral("21"));
    }
    // The banner: three rows and "+ 2 daha".
    YaklasanSinavlarBanner banner(21);
    QList<Json> five;
    // The year is far ahead so that these deadlines stay in the future whenever the test runs.
    // Five records give three rows, and the other two are summed up in one line.
    for (int i = 0; i < 5; ++i)
        five << Json{{"baslik", "Ödev"}, {"son_tarih", "2099-01-01 00:00:00"}};
    banner.setKayitlar(five);
    QCOMPARE(banner.findChildren<QLabel *>(QStringLiteral("kalanGun")).size(), 3);
    QCOMPARE(child<QLabel>(&banner, QStringLiteral("dahaFazla"))->text(),
             QStringLiteral("+ 2 daha"));
    // Exactly three records is the boundary where nothing is left over. The extra line must be
    // gone from the widget tree as soon as the new list is set.
    banner.setKayitlar(five.mid(0, 3));
    QVERIFY(!child<QLabel>(&banner, QStringLiteral("dahaFazla")));
}

// Polling is tied to visibility: showing the page starts it and hiding it stops it. The second
// half checks that a slow service does not cause requests to pile up.
void SorubankasOgrenciTest::racePollStartsAndStops()
{
    m_service.respond(kOgrenciSoru, [](const FakeService::Request &) {
        return FakeService::json({{"success", true}, {"canli", Json::array()}});
    });
    SorubankasYarisView view(7, QStringLiteral("Yarış"), 40ms);
    QCOMPARE(m_service.requests().size(), 0); // nothing before it is shown
    view.show();
    // Three requests prove that the timer repeats, and not merely that the page loads once when
    // shown.
    QTRY_VERIFY(m_service.requests().size() >= 3);
    QVERIFY(view.state()->calisiyor());
    view.hide();
    QVERIFY(!view.state()->calisiyor());
    // Gives a request sent just before hiding the time to arrive, so that it is not taken for a
    // new one. The 200 ms afterwards would hold five ticks of 40 ms if the timer were still alive.
    QTest::qWait(60);
    const int stopped = int(m_service.requests().size());
    QTest::qWait(200);
    QCOMPARE(int(m_service.requests().size()), stopped);
    // A slow service: ticks while a poll runs are skipped, polls never stack.
    m_service.respond(kOgrenciSoru, [](const FakeService::Request &) {
        FakeService::Reply reply = FakeService::json({{"success", true}, {"canli", Json::array()}});
        reply.delay = 300ms;
        return reply;
    });
    m_service.clear();
    view.show();
    // About eleven ticks fit into 450 ms, but each poll takes 300 ms. The first ends near 300, the
    // second is then still running, and a third could not start before about 600.
    QTest::qWait(450);
    QVERIFY2(m_service.requests().size() <= 2,
             qPrintable(QString::number(m_service.requests().size())));
    for (const FakeService::Request &r : m_service.requests())
        QCOMPARE(r.queryValue(QStringLiteral("atama_id")), QStringLiteral("7"));
}

// The handler numbers the polls to give each its part: the first succeeds, the second fails, the
// third is slow and the fourth is normal.
void SorubankasOgrenciTest::raceKeepsStandingsAndDropsOtherAssignment()
{
    int polls = 0;
    m_service.respond(kOgrenciSoru, [&polls](const FakeService::Request &r) {
        ++polls;
        if (polls == 2)
            return FakeService::json({{"success", false}}, 503);
        // The student's name repeats the requested assignment id, so a record shows which
        // assignment its reply was for.
        FakeService::Reply reply = FakeService::json(
            {{"success", true},
             {"canli", Json::array({{{"ogrenci_ad", r.queryValue("atama_id").toStdString()}}})}});
        if (polls == 3)
            reply.delay = 200ms;
        return reply;
    });
    // The interval is far longer than the test, so the polls are the ones started by hand and
    // their numbering holds.
    YarisState state(7, 10s);
    QCoro::waitFor(state.yukle());
    QCOMPARE(state.kayitlar().size(), 1);
    QCoro::waitFor(state.yukle()); // fails
    // A failed poll keeps the last known standings on screen rather than emptying the board.
    QCOMPARE(state.kayitlar().size(), 1);
    QCOMPARE(json::stringAt(state.kayitlar().first(), "ogrenci_ad"), QStringLiteral("7"));
    auto late = state.yukle(); // for 7, arrives after the switch
    state.setAtamaId(8);
    QCoro::waitFor(std::move(late));
    QVERIFY(state.kayitlar().isEmpty());
    // The late reply for assignment 7 is dropped and does not end the loading state either, since
    // nothing has arrived for 8 yet.
    QVERIFY(state.yukleniyor());
    QCoro::waitFor(state.yukle());
    QCOMPARE(json::stringAt(state.kayitlar().first(), "ogrenci_ad"), QStringLiteral("8"));
}

void SorubankasOgrenciTest::raceBoardLines()
{
    // The right-answer count is a string here, and the second record has neither name, score nor
    // status, so the card must cope with loose types and missing members.
    const Json a{
        {"ogrenci_ad", "zeynep"}, {"alinan_puan", 12.6}, {"dogru", "5"}, {"durum", "tamamlandi"}};
    const Json b{{"cevaplanan", 3}};
    // Places are counted from zero: 0 to 2 show medals, and place 3 is written as "4".
    QCOMPARE(SorubankasYarisView::siraMetni(0), QStringLiteral("🥇"));
    QCOMPARE(SorubankasYarisView::siraMetni(2), QStringLiteral("🥉"));
    QCOMPARE(SorubankasYarisView::siraMetni(3), QStringLiteral("4"));
    // The card comes back without a parent, so the test has to own and delete it. The score of
    // 12.6 is rounded to 13 whole points.
    std::unique_ptr<QWidget> first(SorubankasYarisView::kart(0, a));
    QCOMPARE(child<QLabel>(first.get(), QStringLiteral("yarisPuan"))->text(),
             QStringLiteral("13 P"));
    QCOMPARE(child<QLabel>(first.get(), QStringLiteral("yarisDurum"))->text(),
             QStringLiteral("✓ Bitirdi"));
    QCOMPARE(first->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) != nullptr, true);
    std::unique_ptr<QWidget> fourth(SorubankasYarisView::kart(3, b));
    QCOMPARE(child<QLabel>(fourth.get(), QStringLiteral("yarisPuan"))->text(),
             QStringLiteral("0 P"));
    QCOMPARE(child<QLabel>(fourth.get(), QStringLiteral("yarisDurum"))->text(),
             QStringLiteral("3 soru cevapladı"));
    bool question = false;
    for (QWidget *w : fourth->findChildren<QWidget *>())
        question |= w->property("harf").toString() == u"?";
    QVERIFY(question);
}

void SorubankasOgrenciTest::leaderboardRowsAndLatestPeriod()
{
    m_service.respond(kOgrenciSoru, [](const FakeService::Request &r) {
        // The name in each row repeats the requested period, so the row on screen tells which
        // reply it came from.
        const QString p = r.queryValue(QStringLiteral("periyot"));
        FakeService::Reply reply = FakeService::json(
            {{"success", true},
             {"zirve",
              Json::array({{{"ogrenci_ad", p.toStdString()}, {"dogru", 1}, {"toplam", 2}}})}});
        if (p == u"hafta")
            reply.delay = 300ms;
        return reply;
    });
    // An institution id of 0 is treated as none: the request must leave out kurum_id entirely
    // instead of sending 0.
    SorubankasZirveView view(std::optional<qint64>(0));
    view.show();
    QTRY_VERIFY(!view.yukleniyor());
    QCOMPARE(view.periyot(), QStringLiteral("tum"));
    const FakeService::Request first = m_service.requests().first();
    QCOMPARE(first.queryValue(QStringLiteral("limit")), QStringLiteral("100"));
    QVERIFY(!first.queryKeys().contains(QStringLiteral("kurum_id")));
    // The week is asked for first but answers 300 ms later, after the month has already come in.
    // The wait of 500 ms makes sure the outdated reply has arrived before the rows are checked.
    view.setPeriyot(QStringLiteral("hafta"));
    view.setPeriyot(QStringLiteral("ay"));
    QTest::qWait(500);
    // The slow answer for the week never replaces the month shown.
    QCOMPARE(json::stringAt(view.kayitlar().first(), "ogrenci_ad"), QStringLiteral("ay"));
    // A row without a name falls back to the student's number, so it can still be told apart from
    // others.
    QCOMPARE(SorubankasZirveView::ad({{"ogrenci_id", 42}}), QStringLiteral("#42"));
    QCOMPARE(SorubankasZirveView::altSatir({{"dogru", 18}, {"toplam", 20}, {"yuzde", 90}}),
             QStringLiteral("18/20 · %90.0"));
    std::unique_ptr<QWidget> fourth(SorubankasZirveView::zirveKart(3, {{"ogrenci_id", 42}}));
    QCOMPARE(child<QLabel>(fourth.get(), QStringLiteral("sira"))->text(), QStringLiteral("4"));
    QVERIFY(!child<QLabel>(fourth.get(), QStringLiteral("madalya")));
    SorubankasZirveView withInstitution(std::optional<qint64>(5));
    QTRY_VERIFY(!withInstitution.yukleniyor());
    QCOMPARE(m_service.last().queryValue(QStringLiteral("kurum_id")), QStringLiteral("5"));
}

// Rows are grouped by lesson id: the number 2 and the string "2" are one lesson, and rows without
// an id share one group. Four rows thus make two groups, in order of first appearance.
void SorubankasOgrenciTest::heatmapGroupsAndBands()
{
    const QList<Json> rows{{{"ders_id", 2}, {"ders_ad", "Fizik"}, {"konu_ad", "a"}},
                           {{"ders_ad", "Eski"}, {"konu_ad", "b"}},
                           {{"ders_id", "2"}, {"ders_ad", "Fizik II"}, {"konu_ad", "c"}},
                           {{"ders_ad", "Son"}, {"konu_ad", "d"}}};
    const auto groups = SorubankasHeatmapView::grupla(rows);
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[0].dersId, 2);
    QCOMPARE(groups[0].dersAd, QStringLiteral("Fizik II")); // the last row names it
    QCOMPARE(groups[0].konular.size(), 2);
    // The group without an id also takes the name of its last row, so "Son" replaces "Eski".
    QCOMPARE(groups[1].dersAd, QStringLiteral("Son"));
    // The bands start at their lower limit: 70 is already green and 40 already orange. 39.9 is
    // red, which shows the value is not rounded before it is compared.
    QCOMPARE(uint(SorubankasHeatmapView::bantRengi(70)), uint(0xFF2E7D32));
    QCOMPARE(uint(SorubankasHeatmapView::bantRengi(40)), uint(0xFFEF6C00));
    QCOMPARE(uint(SorubankasHeatmapView::bantRengi(39.9)), uint(0xFFC62828));
    QCOMPARE(json::doubleAt(Json{{"yuzde", "72.5"}}, "yuzde"), 72.5);
}

void SorubankasOgrenciTest::timelineSummaryDaysAndChips_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("label");
    QTest::newRow("today") << "2025-03-05 00:10:00"
                           << "Bugün";
    // Only forty minutes before the fixed time of 00:30, yet on the previous date. Labels follow
    // calendar days, not elapsed hours.
    QTest::newRow("yesterday, under an hour") << "2025-03-04 23:50:00"
                                              << "Dün";
    // Older days are written as a date, with the month padded to two digits but not the day.
    QTest::newRow("two days back") << "2025-03-03 12:00:00"
                                   << "3.03.2025";
}

void SorubankasOgrenciTest::timelineSummaryDaysAndChips()
{
    QFETCH(QString, when);
    QFETCH(QString, label);
    const QDateTime now(QDate(2025, 3, 5), QTime(0, 30));
    QCOMPARE(SorubankasTimelineView::gunEtiketi(ModelJson::isoDateTime(when), now), label);
    // The rows mix strings, numbers, a boolean and a missing member. All four count towards the
    // total, but just one comes out as right and one as wrong, so the total is not the sum of the
    // two.
    const QList<Json> rows{{{"dogru_mu", "1"}, {"sure_saniye", 60}},
                           {{"dogru_mu", 0}, {"sure_saniye", "20"}},
                           {{"dogru_mu", true}, {"sure_saniye", 9}},
                           {{"sure_saniye", "x"}}};
    const auto o = SorubankasTimelineView::ozet(rows);
    QCOMPARE(o.toplam, 4);
    QCOMPARE(o.dogru, 1);
    QCOMPARE(o.yanlis, 1);
    // The unreadable "x" adds nothing: 60 + 20 + 9 = 89 seconds, cut down to one whole minute.
    QCOMPARE(o.sure(), QStringLiteral("1 dk")); // 89 s
    // Without a time of day the chip keeps its separator and begins with a blank. The correct
    // answer gets a chip of its own here because this row is not marked as right.
    QCOMPARE(SorubankasTimelineView::cipler(
                 {{"ogrenci_cevap", "A"}, {"dogru_cevap", "C"}, {"sure_saniye", 5}}),
             (QStringList{" · 5sn", "Cevabın: A", "Doğru: C"}));
    // A row marked right leaves out the chip with the correct answer, and a missing duration is
    // shown as 0 seconds.
    QCOMPARE(SorubankasTimelineView::cipler({{"dogru_mu", "1"},
                                             {"ogrenci_cevap", "C"},
                                             {"dogru_cevap", "C"},
                                             {"cevap_tarihi", "2025-03-05 09:07:00"},
                                             {"ders_ad", "Fizik"}}),
             (QStringList{"Fizik", "09:07 · 0sn", "Cevabın: C"}));
}

void SorubankasOgrenciTest::parentReportKeepsToItsChild()
{
    // No id and an id of 0 both mean that there is no child, even when a name is given. A child
    // without a name is listed by number.
    QCOMPARE(SorubankasVeliView::cocukListesi(std::nullopt, {}).size(), 0);
    QCOMPARE(SorubankasVeliView::cocukListesi(0, QStringLiteral("x")).size(), 0);
    QCOMPARE(SorubankasVeliView::cocukListesi(12, {}).first().ad, QStringLiteral("#12"));
    m_service.respond(kOgrenciSoru, [](const FakeService::Request &r) {
        const QString id = r.queryValue(QStringLiteral("ogrenci_id"));
        FakeService::Reply reply
            = FakeService::json({{"success", true},
                                 {"ozet", {{"atama_sayisi", 1}, {"ortalama_yuzde", 72.5}}},
                                 {"raporlar",
                                  Json::array({{{"id", 1},
                                                {"baslik", id.toStdString()},
                                                {"durum", "tamamlandi"},
                                                {"alinan_puan", 7.5},
                                                {"toplam_puan", 10},
                                                {"yuzde", 75}}})}});
        // Only the first child's reply is slow, so it arrives after the second child's and would
        // overwrite that report if the page accepted it.
        if (id == u"1")
            reply.delay = 300ms;
        return reply;
    });
    SorubankasVeliView view({{QStringLiteral("Zeynep"), 1}, {QStringLiteral("Emre"), 2}}, true);
    view.show();
    QVERIFY(view.secici());
    // sec() takes a position, not a student id: position 1 is Emre, whose id is 2, and that id is
    // what the report's title must show.
    view.sec(1); // another child before the first reply
    QTest::qWait(500);
    QCOMPARE(view.raporlar().size(), 1);
    QCOMPARE(view.raporlar().first().baslik, QStringLiteral("2"));
    QCOMPARE(child<QLabel>(&view, QStringLiteral("veliOzet_Ortalama"))->text(),
             QStringLiteral("%72.5"));
    QCOMPARE(child<QLabel>(&view, QStringLiteral("veliOzet_Tamamlanan"))->text(),
             QStringLiteral("0"));
    // Points are rounded to whole numbers here, 7.5 to 8, while percentages keep one decimal.
    QCOMPARE(child<QLabel>(&view, QStringLiteral("raporSag"))->text(),
             QStringLiteral("8 / 10 puan"));
    QCOMPARE(child<QLabel>(&view, QStringLiteral("raporYuzde"))->text(), QStringLiteral("%75.0"));
    // No child: nothing asked.
    m_service.clear();
    SorubankasVeliView none({}, true);
    // Allows time for an unwanted request to show up; checking at once would prove nothing.
    QTest::qWait(50);
    QVERIFY(m_service.requests().isEmpty());
    QVERIFY(!none.secici());
}

void SorubankasOgrenciTest::menuEntriesPerRole_data()
{
    QTest::addColumn<QString>("rol");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("student") << "ogrenci"
                             << QStringList{"Sorular",
                                            "İstatistikler",
                                            "Soru Ekle",
                                            "Atanmış Sorularım",
                                            "Marketplace",
                                            "Test Oluştur",
                                            "Zirve",
                                            "İlerleme Çizgisi",
                                            "Isı Haritası",
                                            "CSV İçe Aktar",
                                            "PDF İçe Aktar"};
    QTest::newRow("parent") << "veli" << QStringList{"Çocuğumun Sayfası", "Zirve"};
    // The same list serves the counsellor and a role the menu does not know, so an unknown role
    // gets the general menu and not an empty one.
    const QStringList other{"Sorular",
                            "İstatistikler",
                            "Soru Ekle",
                            "Atamalarım",
                            "CSV İçe Aktar",
                            "PDF İçe Aktar",
                            "Test Oluştur",
                            "Marketplace",
                            "Zirve"};
    QTest::newRow("counsellor") << "danisman" << other;
    QTest::newRow("unknown") << "misafir" << other;
}

void SorubankasOgrenciTest::menuEntriesPerRole()
{
    QFETCH(QString, rol);
    QFETCH(QStringList, labels);
    QStringList got;
    // The labels are compared as an ordered list, so moving an entry fails the test just as a
    // missing one does.
    for (const SoruBankasiMenuItem &item : SoruBankasiMenu::items(rol, 5, QStringLiteral("Ad")))
        got << item.label;
    QCOMPARE(got, labels);
    QCOMPARE(SoruBankasiMenu::anaRota(QStringLiteral("misafir")),
             QStringLiteral("/admin/soru-bankasi"));
    QCOMPARE(SoruBankasiMenu::anaRota(QStringLiteral("veli")),
             QStringLiteral("/veli/soru-bankasi"));
}

// With a switch callback the menu entries change the shared controller and notify the host,
// instead of opening a new page.
void SorubankasOgrenciTest::menuSwitchesHostOrPushes()
{
    auto nav = SoruBankasiNavController::to();
    // The controller is shared, so whatever an earlier user left in it is cleared here and again
    // at the end, to keep tests independent of their order.
    nav->reset();
    int switched = 0;
    int ana = 0;
    // Gives an empty function when no entry has the label. Calling that throws
    // std::bad_function_call, so a renamed entry stops the test at once.
    const auto find = [](const QList<SoruBankasiMenuItem> &items, const QString &label) {
        for (const SoruBankasiMenuItem &i : items) {
            if (i.label == label)
                return i.action;
        }
        return std::function<void()>();
    };
    // The last two arguments are the home action and the host switch. Separate counters show which
    // of them an entry has run.
    const auto withSwitch = SoruBankasiMenu::items(
        QStringLiteral("ogrenci"),
        5,
        QStringLiteral("Zeynep"),
        std::nullopt,
        [&ana] { ++ana; },
        [&switched] { ++switched; });
    // One press must set the section, the student's id and the name, and then notify the host
    // once.
    find(withSwitch, QStringLiteral("Isı Haritası"))();
    QCOMPARE(nav->section(), SoruBankasiSection::isiHaritasi);
    QCOMPARE(nav->ogrenciId().value_or(0), 5);
    QCOMPARE(nav->ogrenciAd().value_or(QString()), QStringLiteral("Zeynep"));
    QCOMPARE(switched, 1);
    find(withSwitch, QStringLiteral("Zirve"))();
    QCOMPARE(nav->section(), SoruBankasiSection::zirve);
    QVERIFY(!nav->ogrenciId()); // cleared when not given
    // "Sorular" with both runs only the home's own action.
    find(withSwitch, QStringLiteral("Sorular"))();
    QCOMPARE(ana, 1);
    QCOMPARE(nav->section(), SoruBankasiSection::zirve);
    find(withSwitch, QStringLiteral("Soru Ekle"))();
    QCOMPARE(nav->section(), SoruBankasiSection::ekle);
    nav->reset();
}

// Loads every page from the shared scenario before any picture is taken. The checks for content
// keep a picture of an empty or still loading page from passing unnoticed.
void SorubankasOgrenciTest::screenshots()
{
    ScenarioService scenario;
    QString error;
    QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
    scenario.attach(m_service);
    m_service.respond(kOgrenciSoru,
                      [&scenario](const FakeService::Request &r) { return scenario.answer(r); });
    SorubankasOgrenciView screen(1, true);
    QTRY_VERIFY(!screen.yukleniyor());
    QCOMPARE(screen.atamalar().size(), 2);
    SoruCozmeView coz(2, 1);
    QTRY_VERIFY(!coz.state()->yukleniyor());
    QCOMPARE(coz.state()->sorular().size(), 4);
    SorubankasYarisView race(1, QStringLiteral("TYT Matematik — 1. Hafta"));
    // This page has to be shown, as it polls only while visible; the others load as soon as they
    // are created. Hiding it at the end stops the polling.
    race.show();
    QTRY_COMPARE(race.state()->kayitlar().size(), 3);
    SorubankasZirveView zirve(std::optional<qint64>(1));
    QTRY_VERIFY(!zirve.yukleniyor());
    QVERIFY(!zirve.kayitlar().isEmpty());
    SorubankasHeatmapView heat(1, std::nullopt);
    QTRY_VERIFY(!heat.yukleniyor());
    QVERIFY(!heat.satirlar().isEmpty());
    SorubankasTimelineView line(1, QStringLiteral("Zeynep Arslan"));
    QTRY_VERIFY(!line.yukleniyor());
    QVERIFY(!line.satirlar().isEmpty());
    SorubankasVeliView parent({{QStringLiteral("Zeynep Arslan"), 1}}, true);
    QTRY_VERIFY(!parent.yukleniyor() && !parent.raporlar().isEmpty());
    // Each page is saved at a narrow, a medium and a wide size. The student screen is one widget,
    // so its tab has to be switched before each of its pictures.
    for (int w : {500, 900, 1400}) {
        TestSupport::saveScreenshot(&heat, QStringLiteral("sorubankas_isi"), w);
        TestSupport::saveScreenshot(&line, QStringLiteral("sorubankas_timeline"), w);
        TestSupport::saveScreenshot(&parent, QStringLiteral("sorubankas_veli"), w);
        screen.sekmeler()->setCurrentIndex(0);
        TestSupport::saveScreenshot(&screen, QStringLiteral("sorubankas_ogrenci_odevler"), w);
        screen.sekmeler()->setCurrentIndex(1);
        TestSupport::saveScreenshot(&screen, QStringLiteral("sorubankas_ogrenci_calis"), w);
        screen.sekmeler()->setCurrentIndex(3);
        TestSupport::saveScreenshot(&screen, QStringLiteral("sorubankas_ogrenci_favoriler"), w);
        TestSupport::saveScreenshot(&coz, QStringLiteral("sorubankas_coz"), w);
        TestSupport::saveScreenshot(&race, QStringLiteral("sorubankas_yaris"), w);
        TestSupport::saveScreenshot(&zirve, QStringLiteral("sorubankas_zirve"), w);
    }
    race.hide();
}

// The class is declared in a .cpp with Q_OBJECT, so the .moc file has to be included after it;
// without that its meta-object code would be missing at link time.
NUVELA_REGISTER_TEST(SorubankasOgrenciTest);
#include "sorubankas_ogrenci_test.moc"
