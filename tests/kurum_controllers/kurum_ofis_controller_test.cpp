/*
 * Tests the base that list controllers are built on, through small subclasses that declare their
 * reads with okumalar() and, in two cases, a write through gonder(). A load runs the declared
 * reads, puts each reply into lists and values found by name, and keeps yukleniyor() true
 * meanwhile. The instance from controller() is registered and loads by itself, so its slots
 * usually settle() before they script new replies; instances from makeController() are loaded by
 * hand. Slots prepare the fake service, act, and then compare lists, request counts, cache entries
 * and snackbars. The cache slots also replace the clock, so that copies grow old without waiting.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "services/cache_service.h"

#include <chrono>

namespace {
// The homework read and the homework add share this address, so slots tell them apart by method or
// by the `action` in the body.
const QString kOdev = QStringLiteral("kurum/kurum/kurum_odevler.php");

// A controller of two reads (one kept, one emptied on a reply without data),
// a value and an add.
class DenemeListe : public KurumListeController
{
public:
    // `sira` decides whether the second read waits for the first. In turn is the default here, and
    // readsTogetherGoOutAtOnce() passes `birlikte`.
    explicit DenemeListe(Sira sira = Sira::sirayla)
    {
        // The entries are filled by position, so their order has to follow the members of the
        // read's type. The second one says that its list is emptied when a successful reply has no
        // data, and names a whole number `toplam` and a real `ortalama` to be taken from the same
        // reply. The first leaves all this at the defaults and keeps its rows.
        okumalar({{QStringLiteral("odevler"),
                   [](const Ofis::Baglam &b) {
                       // The institution comes from the context passed in at load time and is not
                       // captured, so a reload after a change of institution asks for the new one.
                       return KurumEgitimApiService::odevlerGetir(b.kurumId);
                   }},
                  {QStringLiteral("notlar"),
                   [](const Ofis::Baglam &b) { return KurumEgitimApiService::notlarGetir(b.kurumId); },
                   Kaynak::data,
                   {},
                   Eksik::bosaltilir,
                   {{"toplam", QStringLiteral("toplam")}},
                   {{"ortalama", QStringLiteral("ortalama")}}}},
                 sira);
    }
    // Member initialisers run before the constructor's body, so liste() is called here before
    // okumalar() has declared anything. It must therefore accept a name it has not met yet, and
    // the read later fills the list this reference points to.
    Rx<Rows> &odevler = liste(QStringLiteral("odevler"));
    Rx<Rows> &notlar = liste(QStringLiteral("notlar"));

    QCoro::Task<bool> ekle(Json alanlar)
    {
        Ofis::Gonderim g;
        // Gets the finished body and starts the request. The checks and the institution's id are
        // gonder()'s part.
        g.istek = [](const Json &b) {
            return KurumEgitimApiService::odevEkle(b);
        };
        g.basari = QStringLiteral("Ödev eklendi");
        // The key gonder() looks for before sending, with the text it says when the value is
        // missing.
        g.zorunlu = "baslik";
        g.zorunluMetin = QStringLiteral("Başlık zorunludur");
        // ekle() is no coroutine itself: it returns gonder()'s task and is over before that task
        // ends, so the fields and the description are handed on with a move.
        return gonder(std::move(alanlar), std::move(g));
    }
};
// A cache-first list.
class DenemeOnbellek : public KurumListeController
{
public:
    DenemeOnbellek()
    {
        // Naming a cache entry is what makes the list show its stored copy first. No freshness is
        // given, so the base's 60 seconds apply.
        okumalar({{.liste = QStringLiteral("odevler"),
                   .istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::odevlerGetir(b.kurumId); },
                   .onbellek = QStringLiteral("deneme_odevler")}});
    }
    Rx<Rows> &odevler = liste(QStringLiteral("odevler"));
    // No required key is named here, so this add goes out whatever the map holds.
    QCoro::Task<bool> ekle(Json alanlar)
    {
        return gonder(std::move(alanlar),
                      {.istek = [](const Json &b) { return KurumEgitimApiService::odevEkle(b); },
                       .basari = QStringLiteral("Ödev eklendi")});
    }
};
// A cached list under a name per month, fresh for five minutes, with a
// delta step after its first whole read.
class DenemeDelta : public KurumListeController
{
public:
    DenemeDelta()
    {
        // Built up member by member because two of the members are functions that work something
        // out at load time.
        Okuma o;
        o.liste = QStringLiteral("odevler");
        o.istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::odevlerGetir(b.kurumId); };
        // The name follows the day of the load, so 14 March 2025 gives "deneme_odevler_2025-03"
        // and a day in April gets an entry of its own. Months never overwrite one another's rows.
        o.onbellekAdi = [](const Ofis::Baglam &b) {
            return QStringLiteral("deneme_odevler_%1").arg(b.gun.toString(QStringLiteral("yyyy-MM")));
        };
        // Replaces the default freshness for this read: a copy four minutes old is still shown
        // without asking.
        o.tazelik = std::chrono::minutes(5);
        // `isaret` is the `max_updated_at` kept from the last reply. It goes back to the service
        // as `since`, so that only rows changed after it are returned.
        o.degisenler = [](const Ofis::Baglam &b, const QString &isaret) {
            return KurumApiService::kurumKullanicilariDelta(b.kurumId, isaret, QStringLiteral("odev"));
        };
        okumalar({o});
    }
    Rx<Rows> &odevler = liste(QStringLiteral("odevler"));
};
// Two cached reads whose first one's name judges freshness for both.
class DenemeIlkTazelik : public KurumListeController
{
public:
    DenemeIlkTazelik()
    {
        // `tazelikHepsine` stands on the first read, so the age of "deneme_ilk" decides for the
        // second read too. The second has a cache name of its own, from which its rows are shown,
        // but the age of that copy is not asked about.
        okumalar({{.liste = QStringLiteral("odevler"),
                   .istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::odevlerGetir(b.kurumId); },
                   .onbellek = QStringLiteral("deneme_ilk"),
                   .tazelikHepsine = true},
                  {.liste = QStringLiteral("notlar"),
                   .istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::notlarGetir(b.kurumId); },
                   .onbellek = QStringLiteral("deneme_ikinci")}});
    }
};
// One read whose reply fills a list from "data", a list from "gecmis" and
// the map "ozet", so the service is asked once.
class DenemeHedefler : public KurumListeController
{
public:
    DenemeHedefler()
    {
        Okuma o;
        o.liste = QStringLiteral("odevler");
        o.istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::odevlerGetir(b.kurumId); };
        // Each entry gives the target's name, the reply's member and whether it is a map. An empty
        // member, as for "yanit", takes the whole reply.
        o.ekHedefler = {{QStringLiteral("gecmis"), "gecmis"},
                        {QStringLiteral("ozet"), "ozet", true},
                        {QStringLiteral("yanit"), {}, true}};
        okumalar({o});
    }
};
} // namespace

// The back-office controller base against the fake service: nothing sent
// without an institution, reset on its change, the newest reply, the busy
// count and replies without rows.
class KurumOfisControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // The time the cache slots feed to the clock. Their clock source reads it through `this` at
    // each call, so adding seconds here ages the stored copies at once.
    QDateTime m_now;

    // A successful reply with a single row, whose title tells a slot which reply a list was filled
    // from.
    static FakeService::Reply rows(const QString &title, std::chrono::milliseconds delay = {})
    {
        auto reply
            = KurumFixture::data(Json::array({Json{{"id", 1}, {"baslik", title.toStdString()}}}));
        reply.delay = delay;
        return reply;
    }
    // An empty list gives an empty text, so callers can compare, or wait for a title, without
    // checking the size first.
    static QString firstTitle(const KurumOfisController::Rows &list)
    {
        return list.isEmpty() ? QString() : json::stringAt(list.first(), "baslik");
    }
    // Every list and read answers with the institution's own row.
    void answerByInstitution(std::chrono::milliseconds slowFor12 = {})
    {
        // Titles the row after the institution in the query, for example "kurum 12", so a row
        // shown to the wrong institution gives itself away. The delay applies to 12 alone; replies
        // for others come at once.
        for (const QString &path : {kOdev, QStringLiteral("kurum/kurum/kurum_notlar.php")}) {
            f.service->respond(path, [slowFor12](const FakeService::Request &r) {
                const QString id = r.queryValue(QStringLiteral("kurum_id"));
                return rows(QStringLiteral("kurum ") + id,
                            id == QLatin1String("12") ? slowFor12 : std::chrono::milliseconds{});
            });
        }
    }
    // Returns the registered controller, or makes and registers it at the first call, which also
    // starts its load. Later calls in a slot, such as those in settle(), get the same one.
    std::shared_ptr<DenemeListe> controller()
    {
        return KurumOfisController::bulVeyaKaydet<DenemeListe>();
    }
    void settle()
    {
        // Waits for the busy state to end and then lets remaining work finish, so that replies
        // scripted afterwards are not used up by the first load.
        QTRY_VERIFY(!controller()->yukleniyor());
        f.finishLeftoverWork();
    }

private Q_SLOTS:
    void init() { f.setUpSignedIn(12); }
    void cleanup() { f.tearDownKurum(); }

    void firstUseLoadsEveryReadInTurn()
    {
        // Comes before controller(), because the first load starts there and would otherwise meet
        // a service without these answers.
        answerByInstitution();
        auto c = controller();
        settle();
        QCOMPARE(firstTitle(c->odevler()), QStringLiteral("kurum 12"));
        QCOMPARE(firstTitle(c->notlar()), QStringLiteral("kurum 12"));
        // Two reads and two requests: neither is skipped or asked twice. The first is the homework
        // list, in the order the subclass declared them.
        QCOMPARE(f.service->requests().size(), 2);
        QVERIFY(f.service->requests().at(0).path.endsWith(kOdev));
        QVERIFY(f.notifier->snackbars().isEmpty());
    }

    void readsTogetherGoOutAtOnce()
    {
        // Only the homework reply is slow. In turn, the second request would not leave until these
        // 300 ms were over.
        f.service->script(kOdev, rows(QStringLiteral("a"), std::chrono::milliseconds(300)));
        auto c = makeController<DenemeListe>(KurumListeController::Sira::birlikte);
        QCoro::Task<> load = c->load();
        QTRY_COMPARE(f.service->requests().size(), 2);
        // Both requests are out while the load is still waiting for the slow reply, so the second
        // did not wait for the first.
        QVERIFY(!load.isReady());
        f.run(std::move(load));
        QCOMPARE(firstTitle(c->odevler()), QStringLiteral("a"));
        QVERIFY(!c->yukleniyor());
    }

    void nothingIsSentWithoutAnInstitution()
    {
        auto c = controller();
        // Lets the first load end while still signed in, so that none of its requests can fall
        // into the log after the sign-out.
        settle();
        f.run(f.controller()->logout());
        // Signing out may leave requests and snackbars of its own; both records are emptied so
        // that the checks below see the load and the add alone.
        f.service->clear();
        f.notifier->clear();
        f.run(c->load());
        // The load without an institution ends quietly, while the add gives false and says why.
        // The title is filled in, so the missing session is what refuses it.
        QVERIFY(!f.run(c->ekle(Json{{"baslik", "Okuma"}})));
        QCOMPARE(f.service->requests().size(), 0);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Kurum oturumu bulunamadı."));
        QVERIFY(!c->yukleniyor());
        QVERIFY(!c->gonderiliyor());
    }

    // A reply for the institution that left arrives after the change and
    // shows nothing; a new institution's own load fills the lists.
    void changeOfInstitutionResets_data()
    {
        // The institution that signs in after the sign-out; 0 means that nobody does.
        QTest::addColumn<qint64>("next");
        QTest::newRow("sign-out") << qint64(0);
        QTest::newRow("another institution") << qint64(13);
    }
    void changeOfInstitutionResets()
    {
        QFETCH(qint64, next);
        answerByInstitution();
        auto c = controller();
        settle();
        QCOMPARE(firstTitle(c->odevler()), QStringLiteral("kurum 12"));

        // From here on institution 12 is answered after 400 ms, so a load started now is still
        // open when it signs out.
        answerByInstitution(std::chrono::milliseconds(400));
        QCoro::Task<> late = c->load();
        // The settled load made two requests, so a third shows that the late one is really under
        // way. Without this wait the sign-out could come before anything was sent.
        QTRY_VERIFY(f.service->requests().size() > 2);
        auto auth = f.controller();
        f.run(auth->logout());
        // Checked right after the sign-out, before the late reply can arrive: the lists are
        // emptied by the change itself. The busy state is back to false too, although a read is
        // still open.
        QVERIFY(c->odevler().isEmpty());
        QVERIFY(c->notlar().isEmpty());
        QVERIFY(!c->yukleniyor());
        // Signing in starts a load for 13, whose replies are not delayed.
        if (next)
            f.signIn(*auth, next);
        // Runs the old load to its end, so its reply for 12 has arrived when the titles are read.
        // A reply that was let through would show "kurum 12".
        f.run(std::move(late));
        settle();
        QCOMPARE(firstTitle(c->odevler()), next ? QStringLiteral("kurum 13") : QString());
        QCOMPARE(firstTitle(c->notlar()), next ? QStringLiteral("kurum 13") : QString());
        QVERIFY(!c->yukleniyor());
    }

    void newestReplyWins()
    {
        auto c = controller();
        settle();
        // Queued replies are used one after another, so the first of the two loads gets the slow
        // "eski" and the second the quick "yeni".
        f.service->enqueue(kOdev, rows(QStringLiteral("eski"), std::chrono::milliseconds(400)));
        f.service->enqueue(kOdev, rows(QStringLiteral("yeni")));
        QCoro::Task<> older = c->load();
        // The first load of the controller made one homework request, so the second belongs to
        // `older`. Only then may `newer` start, or it could take the slow reply.
        QTRY_COMPARE(f.service->count(kOdev), 2);
        QCoro::Task<> newer = c->load();
        // The newer load ends first and shows "yeni". The older reply comes in after it and must
        // be dropped, so the order of asking decides and not the order of arrival.
        f.run(std::move(newer));
        f.run(std::move(older));
        QCOMPARE(firstTitle(c->odevler()), QStringLiteral("yeni"));
        QVERIFY(!c->yukleniyor());
    }

    // Whatever the reply, the busy count goes back to 0, the rows stay and
    // the failed reload says "Hata".
    void busyIsNeverLeftSet_data()
    {
        // The rows differ in how a reply can fail: a refusal in valid JSON, an error status, a
        // page that is not JSON, and no body at all.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false,"message":"Yetkisiz"})");
        QTest::newRow("server error") << 500 << QByteArray("{}");
        QTest::newRow("HTML") << 200 << QByteArray("<html><body>Bakım</body></html>");
        QTest::newRow("empty") << 200 << QByteArray();
    }
    void busyIsNeverLeftSet()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        answerByInstitution();
        auto c = controller();
        settle();
        FakeService::Reply bad;
        bad.status = status;
        bad.body = body;
        // The same content type is sent for each row, the JSON refusal included, so the header
        // does not tell the cases apart.
        bad.headers = {{"Content-Type", "text/html"}};
        f.service->script(kOdev, bad);
        f.service->script(QStringLiteral("kurum/kurum/kurum_notlar.php"), bad);
        f.run(c->load());
        QVERIFY(!c->yukleniyor());
        QCOMPARE(firstTitle(c->odevler()), QStringLiteral("kurum 12"));
        QCOMPARE(firstTitle(c->notlar()), QStringLiteral("kurum 12"));
        // hata() stays empty because the lists already hold rows from the settled load. A failed
        // reload is said in a snackbar; the failure state is kept for a first load.
        QVERIFY(c->hata().isEmpty());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        QCOMPARE(f.notifier->last().foreground, QColor::fromRgba(0xFFC62828));
    }

    // A successful reply without rows keeps one list and empties the other,
    // the values reading 0 when their members are absent; rows of the wrong
    // type are a failed read: both lists and the values stay, and "Hata" says it.
    void replyWithoutRows_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("failed");
        QTest::newRow("no data") << QByteArray(R"({"success":true})") << false;
        QTest::newRow("null data") << QByteArray(R"({"success":true,"data":null})") << false;
        QTest::newRow("data an object") << QByteArray(R"({"success":true,"data":{"id":1}})") << true;
        QTest::newRow("data a text") << QByteArray(R"({"success":true,"data":"yok"})") << true;
        QTest::newRow("data a number") << QByteArray(R"({"success":true,"data":4})") << true;
    }
    void replyWithoutRows()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, failed);
        auto c = controller();
        settle();
        f.service->script(kOdev, rows(QStringLiteral("ödev")));
        auto full = rows(QStringLiteral("not"));
        // The body of rows() is replaced by one with the two values. `toplam` comes as the text
        // "4" and must still be read as a whole number.
        full.body = R"({"success":true,"toplam":"4","ortalama":72.5,"data":[{"baslik":"not"}]})";
        f.service->script(QStringLiteral("kurum/kurum/kurum_notlar.php"), full);
        f.run(c->load());
        QCOMPARE(c->tam(QStringLiteral("toplam"))(), 4);
        QCOMPARE(c->reel(QStringLiteral("ortalama"))(), 72.5);
        // Removes what was said so far, so that the check for snackbars below speaks of the second
        // load only.
        f.notifier->clear();

        FakeService::Reply empty;
        empty.body = body;
        f.service->script(kOdev, empty);
        f.service->script(QStringLiteral("kurum/kurum/kurum_notlar.php"), empty);
        f.run(c->load());
        // Kept in both cases, but for two reasons: a failed read changes nothing, and a successful
        // one without data leaves this list alone because it was declared with the default.
        QCOMPARE(firstTitle(c->odevler()), QStringLiteral("ödev"));
        // This list is declared as emptied, so it loses its rows exactly when the reply counts as
        // a success. The values go along with it: 4 and 72.5 become 0, or stay when the read
        // failed.
        QCOMPARE(c->notlar().isEmpty(), !failed);
        QCOMPARE(c->tam(QStringLiteral("toplam"))(), failed ? 4 : 0);
        QCOMPARE(c->reel(QStringLiteral("ortalama"))(), failed ? 72.5 : 0.0);
        QCOMPARE(c->okumaHatasi(QStringLiteral("notlar")).isEmpty(), !failed);
        QCOMPARE(f.notifier->snackbars().isEmpty(), !failed);
        // Data of the wrong type is not taken for "no rows": the reply says success, and the read
        // still fails with the text for an unexpected answer.
        if (failed)
            QCOMPARE(f.notifier->last().message, QStringLiteral("Sunucudan beklenmeyen bir yanıt geldi."));
    }

    // A first load whose rows are of the wrong type is the failure state.
    void wrongTypeOnFirstLoadIsTheFailure()
    {
        FakeService::Reply bad;
        bad.body = R"({"success":true,"data":{"id":1}})";
        f.service->script(kOdev, bad);
        f.service->script(QStringLiteral("kurum/kurum/kurum_notlar.php"), bad);
        // Not registered and not loaded yet, so the load below is really its first. With
        // controller() the first load would already have started by itself.
        auto c = makeController<DenemeListe>();
        f.run(c->load());
        // With nothing to show yet, the text goes into hata() for the page, and the snackbar that
        // a failed reload would bring is left out.
        QCOMPARE(c->hata(), QStringLiteral("Sunucudan beklenmeyen bir yanıt geldi."));
        QVERIFY(c->odevler().isEmpty());
        QVERIFY(f.notifier->snackbars().isEmpty());
    }

    void writeSendsReportsAndReloads()
    {
        answerByInstitution();
        auto c = controller();
        settle();
        f.service->clear();
        // Read and add share the address, so the answer is chosen by method. The GET's title
        // differs from the rows already shown, and that makes the reload visible.
        f.service->respond(kOdev, [](const FakeService::Request &r) {
            if (r.method == "POST")
                return FakeService::json(Json{{"success", true}, {"id", 5}});
            return rows(QStringLiteral("yeniden"));
        });
        // The 99 in the fields must not reach the service; the body checked below carries the
        // session's 12.
        QVERIFY(f.run(c->ekle(Json{{"baslik", "Okuma"}, {"kurum_id", 99}})));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|Ödev eklendi"));
        QCOMPARE(f.notifier->last().background, QColor::fromRgba(0xFFC8E6C9));
        const auto posts = f.actions(kOdev, QStringLiteral("ekle"));
        QCOMPARE(posts.size(), 1);
        QCOMPARE(json::intAt(posts.first().json, "kurum_id"), 12);
        // gonder() gives its result without waiting for the reload, so the new row is waited for.
        QTRY_COMPARE(firstTitle(c->odevler()), QStringLiteral("yeniden"));
        settle();
    }

    void refusedWriteSaysTheReplysMessage()
    {
        auto c = controller();
        settle();
        f.service->script(
            kOdev, FakeService::json(Json{{"success", false}, {"message", "Kayıt reddedildi"}}));
        // Empties the log only. The refusal scripted just before is still in place and answers the
        // add.
        f.service->clear();
        QVERIFY(!f.run(c->ekle(Json{{"baslik", "Okuma"}})));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Kayıt reddedildi"));
        QCOMPARE(f.notifier->last().foreground, QColor::fromRgba(0xFFC62828));
        QCOMPARE(f.service->requests().size(), 1); // no reload after a refusal
        QVERIFY(!c->yukleniyor());
        QVERIFY(!c->gonderiliyor());
    }

    // A readying that refuses sends nothing: a text is said as "Uyarı", an
    // empty one refuses without a word.
    void readyingRefusesTheWrite_data()
    {
        // Both rows are refusals. What differs is whether there is something to say.
        QTest::addColumn<QString>("ret");
        QTest::newRow("with a text") << QStringLiteral("Tarih okunamadı");
        QTest::newRow("without a word") << QString();
    }
    void readyingRefusesTheWrite()
    {
        QFETCH(QString, ret);
        auto c = controller();
        settle();
        f.service->clear();
        f.notifier->clear();
        Ofis::Gonderim g;
        g.istek = [](const Json &b) { return KurumEgitimApiService::odevEkle(b); };
        // An optional that holds a text refuses, even when the text is empty.
        g.hazirla = [ret](Json &) { return std::optional<QString>(ret); };
        QVERIFY(!f.run(c->gonder(Json{{"baslik", "Okuma"}}, g)));
        QVERIFY(f.actions(kOdev, QStringLiteral("ekle")).isEmpty());
        // Nothing may be said for the empty text: a snackbar with no message would be an
        // unexplained warning.
        if (ret.isEmpty()) {
            QVERIFY(f.notifier->snackbars().isEmpty());
        } else {
            QCOMPARE(f.notifier->last().message, ret);
            QCOMPARE(f.notifier->last().kind, UserNotifier::Kind::warning);
        }
        QVERIFY(!c->gonderiliyor());
    }

    // The stored copy shows at once; the service is asked when the copy is
    // older than 60 s, when the load is forced, and after every change.
    void cacheFirstWithFreshness()
    {
        // The clock starts at a fixed hour and moves only when m_now is changed, so the ages of
        // the copies below are exact.
        m_now = QDateTime(QDate(2025, 3, 14), QTime(10, 0));
        Clock::setSource([this] { return m_now; });
        f.service->script(kOdev, rows(QStringLiteral("sunucu")));
        auto c = makeController<DenemeOnbellek>();
        f.run(c->load());
        QCOMPARE(f.service->count(kOdev), 1);

        f.service->script(kOdev, rows(QStringLiteral("yeni")));
        // A new controller has no rows of its own, so the title "sunucu" can only come from the
        // stored copy. The service already holds "yeni" and is not asked for it.
        auto again = makeController<DenemeOnbellek>();
        f.run(again->load());
        QCOMPARE(firstTitle(again->odevler()), QStringLiteral("sunucu"));
        QCOMPARE(f.service->count(kOdev), 1);
        // `true` forces the read although the copy is not a second old, and the new row replaces
        // the shown one.
        f.run(again->yukle(true));
        QCOMPARE(f.service->count(kOdev), 2);
        QCOMPARE(firstTitle(again->odevler()), QStringLiteral("yeni"));

        // One second past the 60, counted from the forced read, which renewed the copy's age.
        m_now = m_now.addSecs(61);
        f.run(makeController<DenemeOnbellek>()->load());
        QCOMPARE(f.service->count(kOdev), 3);

        f.service->clear();
        // The clock has not moved since the last read, so the copy is fresh. The second request
        // therefore shows that an add reloads regardless of age.
        QVERIFY(f.run(again->ekle(Json{{"baslik", "Okuma"}})));
        QTRY_COMPARE(f.service->requests().size(), 2); // the add and a forced reload
        QTRY_VERIFY(!again->yukleniyor());
        f.finishLeftoverWork();
    }

    // With `tazelikHepsine` the first name alone judges: fresh, both lists
    // show their copies and nothing is asked (the second copy is old); the
    // first stale, both are asked (the second copy is fresh).
    void firstNameJudgesFreshness()
    {
        m_now = QDateTime(QDate(2025, 3, 14), QTime(10, 0));
        Clock::setSource([this] { return m_now; });
        const QString kNotlar = QStringLiteral("kurum/kurum/kurum_notlar.php");
        // Both copies are put into the cache by hand but only the first gets a fetch mark. Judged
        // by its own name, the second would have to be asked for.
        CacheService::setList(12, QStringLiteral("deneme_ilk"), {Json{{"id", 1}, {"baslik", "kayıtlı"}}});
        CacheService::setList(12, QStringLiteral("deneme_ikinci"), {Json{{"id", 2}, {"baslik", "eski"}}});
        CacheService::markFetch(12, QStringLiteral("deneme_ilk"));
        auto c = makeController<DenemeIlkTazelik>();
        f.run(c->load());
        // No request at all: the fresh first name spares the second read too, and its list is
        // filled from the unmarked copy.
        QCOMPARE(f.service->count(kOdev) + f.service->count(kNotlar), 0);
        QCOMPARE(firstTitle(c->liste(QStringLiteral("notlar"))()), QStringLiteral("eski"));

        // The roles are turned round: the first mark is now 61 seconds old and the second is set
        // this very moment. Asking by separate age would leave out the notes.
        m_now = m_now.addSecs(61);
        CacheService::markFetch(12, QStringLiteral("deneme_ikinci"));
        f.service->script(kOdev, rows(QStringLiteral("sunucu")));
        f.service->script(kNotlar, rows(QStringLiteral("not")));
        f.run(c->load());
        QCOMPARE(f.service->count(kOdev), 1);
        QCOMPARE(f.service->count(kNotlar), 1);
        QCOMPARE(firstTitle(c->liste(QStringLiteral("notlar"))()), QStringLiteral("not"));
    }

    // The cache name is worked out per load (here per month), the copy is
    // fresh for as long as the read says, and a stale copy with a marker asks
    // only the rows changed since, merged into the copy.
    void cacheNameFreshnessAndDelta()
    {
        m_now = QDateTime(QDate(2025, 3, 14), QTime(10, 0));
        Clock::setSource([this] { return m_now; });
        const QString kDelta = QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php");
        // The whole read brings `max_updated_at`, which is stored with the copy and becomes the
        // marker for the next step.
        f.service->script(kOdev,
                          FakeService::json(Json{{"success", true},
                                                 {"data", Json::array({Json{{"id", 1}, {"baslik", "bir"}}})},
                                                 {"max_updated_at", "2025-03-14 09:00:00"}}));
        auto c = makeController<DenemeDelta>();
        f.run(c->load());
        QCOMPARE(f.service->count(kOdev), 1);
        // The entry carries the month of the pinned clock, 2025-03, in its name.
        QCOMPARE(CacheService::getList(12, QStringLiteral("deneme_odevler_2025-03")).size(), 1);

        // Four minutes are well past the default 60 seconds, so no request here means that the
        // read's own limit is in force.
        m_now = m_now.addSecs(4 * 60); // inside the read's five minutes
        f.run(makeController<DenemeDelta>()->load());
        QCOMPARE(f.service->count(kOdev), 1);
        QCOMPARE(f.service->count(kDelta), 0);

        // Six minutes since the whole read, which is past the five. A marker is stored, so the
        // delta is asked and not the whole list.
        m_now = m_now.addSecs(2 * 60);
        // One row that is already in the copy, with a changed title, and one that is new.
        f.service->script(kDelta,
                          FakeService::json(Json{{"success", true},
                                                 {"data", Json::array({Json{{"id", 1}, {"baslik", "bir*"}},
                                                                       Json{{"id", 2}, {"baslik", "iki"}}})},
                                                 {"max_updated_at", "2025-03-14 10:05:00"}}));
        auto d = makeController<DenemeDelta>();
        f.run(d->load());
        QCOMPARE(f.service->count(kOdev), 1);
        QCOMPARE(f.service->count(kDelta), 1);
        // The marker goes back exactly as the service gave it. It is the service's time of 09:00
        // and not the 10:00 at which the read was made.
        QCOMPARE(f.service->last().queryValue(QStringLiteral("since")), QStringLiteral("2025-03-14 09:00:00"));
        QStringList titles;
        for (const Json &r : d->odevler())
            titles << json::stringAt(r, "baslik");
        // Merged by id: row 1 is replaced in its place and row 2 is added behind it. The stored
        // marker then moves on to 10:05, so the next step asks from there.
        QCOMPARE(titles, (QStringList{QStringLiteral("bir*"), QStringLiteral("iki")}));
        QCOMPARE(CacheService::getLocalMaxUpdated(12, QStringLiteral("deneme_odevler_2025-03")).value_or(QString()),
                 QStringLiteral("2025-03-14 10:05:00"));

        // A refused delta step keeps the copy and is the read's failure.
        m_now = m_now.addSecs(6 * 60);
        // Six more minutes make the copy stale again, and this time the delta is refused. The two
        // rows must still be shown from the copy, with the service's message kept as the read's
        // error.
        f.service->script(kDelta, FakeService::json(Json{{"success", false}, {"message", "Sunucu meşgul"}}));
        auto e = makeController<DenemeDelta>();
        f.run(e->load());
        QCOMPARE(e->odevler().size(), 2);
        QCOMPARE(e->okumaHatasi(QStringLiteral("odevler")), QStringLiteral("Sunucu meşgul"));

        // Another month has its own copy: none yet, so the whole read.
        f.service->script(kOdev, rows(QStringLiteral("nisan")));
        // Twenty days on from 14 March is 3 April, so the cache name changes to 2025-04. No copy
        // and no marker exist under it, which is why the homework address is asked a second time
        // and not the delta.
        e->gunGit(20);
        QTRY_COMPARE(f.service->count(kOdev), 2);
        QTRY_COMPARE(firstTitle(e->odevler()), QStringLiteral("nisan"));
        QCOMPARE(CacheService::getList(12, QStringLiteral("deneme_odevler_2025-04")).size(), 1);
        f.finishLeftoverWork();
    }

    // One reply fills its list, the other lists and maps it names, in one
    // request; a wrong type in any target fills none and fails them all.
    void oneReplyFillsSeveralTargets_data()
    {
        // The numbers are the expected sizes of the two lists and the `toplam` inside the map; 0
        // stands for an empty target. `hata` is the error expected for each named target.
        QTest::addColumn<Json>("reply");
        QTest::addColumn<int>("odevler");
        QTest::addColumn<int>("gecmis");
        QTest::addColumn<int>("ozet");
        QTest::addColumn<QString>("hata");
        const Json odev = Json::array({Json{{"id", 1}}, Json{{"id", 2}}});
        const Json gecmis = Json::array({Json{{"id", 7}}});
        QTest::newRow("two lists and a map")
            << Json{{"success", true}, {"data", odev}, {"gecmis", gecmis}, {"ozet", {{"toplam", 3}}}} << 2 << 1 << 3
            << "";
        QTest::newRow("a target missing keeps its own")
            << Json{{"success", true}, {"data", odev}} << 2 << 0 << 0 << "";
        // The lists in this reply are in order and only the map is wrong. They must stay empty all
        // the same, so that the page never shows half of a reply.
        QTest::newRow("a list where a map is read")
            << Json{{"success", true}, {"data", odev}, {"gecmis", gecmis}, {"ozet", Json::array()}} << 0 << 0 << 0
            << "Sunucudan beklenmeyen bir yanıt geldi.";
        QTest::newRow("a map where a list is read")
            << Json{{"success", true}, {"data", odev}, {"gecmis", {{"id", 7}}}, {"ozet", {{"toplam", 3}}}} << 0 << 0
            << 0 << "Sunucudan beklenmeyen bir yanıt geldi.";
        QTest::newRow("refused") << Json{{"success", false}, {"message", "Sunucu meşgul"}} << 0 << 0 << 0
                                 << "Sunucu meşgul";
    }
    void oneReplyFillsSeveralTargets()
    {
        QFETCH(Json, reply);
        QFETCH(int, odevler);
        QFETCH(int, gecmis);
        QFETCH(int, ozet);
        QFETCH(QString, hata);
        f.service->script(kOdev, FakeService::json(reply));
        auto c = makeController<DenemeHedefler>();
        f.run(c->load());
        // Four targets and one request, which is the point of naming them on a single read.
        QCOMPARE(f.service->count(kOdev), 1);
        QCOMPARE(c->liste(QStringLiteral("odevler"))().size(), odevler);
        QCOMPARE(c->liste(QStringLiteral("gecmis"))().size(), gecmis);
        QCOMPARE(json::intAt(c->harita(QStringLiteral("ozet"))(), "toplam"), ozet);
        // "yanit" takes the reply as a whole, so it equals the reply when the read succeeded and
        // must differ from it when the read failed.
        QCOMPARE(c->harita(QStringLiteral("yanit"))() == reply, hata.isEmpty());
        // The error is found under the name of each target and not only under the read's own list,
        // so a part of a page that shows "ozet" can tell that it failed.
        for (const QString &ad : {QStringLiteral("odevler"), QStringLiteral("gecmis"), QStringLiteral("ozet")})
            QCOMPARE(c->okumaHatasi(ad), hata);
    }

    // A tab's own read runs with the page's and fills the tab's list.
    void aTabDeclaresItsOwnRead()
    {
        const QString kNot = QStringLiteral("kurum/kurum/kurum_notlar.php");
        f.service->script(kOdev, rows(QStringLiteral("ödev")));
        f.service->script(kNot, rows(QStringLiteral("not")));
        Ofis::Sayfa s;
        s.liste = QStringLiteral("odevler");
        s.okumalar = {{QStringLiteral("odevler"),
                       [](const Ofis::Baglam &b) { return KurumEgitimApiService::odevlerGetir(b.kurumId); }}};
        // This tab names a list that the page already reads and has no read of its own, so it adds
        // no request.
        Ofis::Sekme odev;
        odev.baslik = QStringLiteral("Ödevler");
        odev.liste = QStringLiteral("odevler");
        Ofis::Sekme not_;
        not_.baslik = QStringLiteral("Notlar");
        not_.liste = QStringLiteral("notlar");
        // No list is named in the read itself. It takes the tab's, as the check on
        // sayfaOkumalari() shows with "notlar".
        not_.okuma = Ofis::Okuma{.istek = [](const Ofis::Baglam &b) {
            return KurumEgitimApiService::notlarGetir(b.kurumId);
        }};
        s.sekmeler = {odev, not_};
        // Two reads: the page's one and the second tab's. The page's come first, so the tab's is
        // at the back.
        QCOMPARE(Ofis::sayfaOkumalari(s).size(), 2);
        QCOMPARE(Ofis::sayfaOkumalari(s).back().liste, QStringLiteral("notlar"));
        auto c = KurumListeController::sayfaIcin(s);
        f.run(c->load());
        QCOMPARE(f.service->count(kOdev), 1);
        QCOMPARE(f.service->count(kNot), 1);
        QCOMPARE(firstTitle(c->liste(QStringLiteral("odevler"))()), QStringLiteral("ödev"));
        QCOMPARE(firstTitle(c->liste(QStringLiteral("notlar"))()), QStringLiteral("not"));
    }

    // A send's own success title and duration and its refusal title; empty,
    // the named style's. The no-session refusal has the refusal title too.
    void sendTitlesOverTheStyle_data()
    {
        // An empty title or a duration of 0 means that the send leaves the choice to the style.
        // With the finance style that gives "Başarılı ✓" for 2000 ms, against the send's own
        // "Ödeme Alındı" for 5000 ms.
        QTest::addColumn<int>("stil");
        QTest::addColumn<QString>("basariBasligi");
        QTest::addColumn<int>("sure");
        QTest::addColumn<QString>("retBasligi");
        QTest::addColumn<QString>("okTitle");
        QTest::addColumn<int>("okMs");
        QTest::addColumn<QString>("refusedTitle");
        // The styles travel as int columns and are cast back in the slot, so the enum needs no
        // meta-type.
        const int kontrol = int(Ofis::Bildirim::kontrol);
        const int finans = int(Ofis::Bildirim::finans);
        QTest::newRow("the controllers' style") << kontrol << QString() << 0 << QString() << "Başarılı ✅" << 3000 << "Hata";
        QTest::newRow("the finance style") << finans << QString() << 0 << QString() << "Başarılı ✓" << 2000 << "Hata";
        QTest::newRow("the send's own") << finans << "Ödeme Alındı" << 5000 << "Ödeme Alınamadı"
                                        << "Ödeme Alındı" << 5000 << "Ödeme Alınamadı";
    }
    void sendTitlesOverTheStyle()
    {
        QFETCH(int, stil);
        QFETCH(QString, basariBasligi);
        QFETCH(int, sure);
        QFETCH(QString, retBasligi);
        QFETCH(QString, okTitle);
        QFETCH(int, okMs);
        QFETCH(QString, refusedTitle);
        auto c = controller();
        settle();
        // The reload is switched off, so the replies scripted below meet the sends alone and the
        // last snackbar is the send's own. The same description serves all three sends.
        const KurumOfisController::Gonderim g{.istek = [](const Json &b) { return KurumEgitimApiService::odevEkle(b); },
                                              .basari = QStringLiteral("Kaydedildi"),
                                              .yenile = false,
                                              .bildirim = Ofis::Bildirim(stil),
                                              .basariBasligi = basariBasligi,
                                              .basariSuresi = std::chrono::milliseconds(sure),
                                              .retBasligi = retBasligi};
        f.service->script(kOdev, FakeService::json(Json{{"success", true}}));
        QVERIFY(f.run(c->gonder(Json{{"baslik", "a"}}, g)));
        QCOMPARE(f.notifier->last().title, okTitle);
        QCOMPARE(f.notifier->last().message, QStringLiteral("Kaydedildi"));
        QCOMPARE(qint64(f.notifier->last().duration.count()), qint64(okMs));
        f.service->script(kOdev, FakeService::json(Json{{"success", false}, {"message", "Reddedildi"}}));
        QVERIFY(!f.run(c->gonder(Json{{"baslik", "a"}}, g)));
        QCOMPARE(f.lastSnackbarText(), refusedTitle + QStringLiteral("|Reddedildi"));
        QVERIFY(f.notifier->last().kind == UserNotifier::Kind::error);
        // After the sign-out the third send is refused for want of a session. It says the base's
        // fixed text, but under the send's refusal title where one is set.
        f.run(f.controller()->logout());
        QVERIFY(!f.run(c->gonder(Json{{"baslik", "a"}}, g)));
        QCOMPARE(f.lastSnackbarText(), refusedTitle + u'|' + KurumOfisController::kOturumYok);
    }

    // The named styles: titles, colours, icons, place, durations and corners.
    void namedSnackbarStyles_data()
    {
        QTest::addColumn<int>("stil");
        QTest::addColumn<bool>("basari");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("atTop");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("radius");
        const int kontrol = int(Ofis::Bildirim::kontrol), finans = int(Ofis::Bildirim::finans);
        const int merkez = int(Ofis::Bildirim::merkez), ust = int(Ofis::Bildirim::notrUst);
        // The first byte is the alpha value: 0xD9 is 217 of 255, about 85 percent, so the neutral
        // background lets the page show through. QColor::fromRgba() keeps it, whereas building a
        // QColor from the plain number would drop it.
        const QColor notr = QColor::fromRgba(0xD9E0E0E0);
        QTest::newRow("controllers, success") << kontrol << true << "Başarılı ✅" << QColor::fromRgba(0xFFC8E6C9) << false << false << 3000 << 12;
        QTest::newRow("controllers, failure") << kontrol << false << "Hata" << QColor::fromRgba(0xFFFFCDD2) << false << false << 3000 << 12;
        // Finance failures stay for 4000 ms, twice as long as the finance successes in the slot
        // before, and have corners of 10 instead of the controllers' 12.
        QTest::newRow("finance, failure") << finans << false << "Hata" << QColor::fromRgba(0xFFFFCDD2) << false << false << 4000 << 10;
        QTest::newRow("record pages, top") << ust << true << "Başarılı" << notr << false << true << 3000 << 10;
        QTest::newRow("notification centre, success") << merkez << true << "Başarılı" << notr << true << false << 3000 << 10;
        QTest::newRow("notification centre, failure") << merkez << false << "Hata" << notr << true << false << 3000 << 10;
    }
    void namedSnackbarStyles()
    {
        QFETCH(int, stil);
        QFETCH(bool, basari);
        QFETCH(QString, title);
        QFETCH(QColor, background);
        QFETCH(bool, icon);
        QFETCH(bool, atTop);
        QFETCH(int, ms);
        QFETCH(int, radius);
        // Called without a controller, so what is compared is the style itself, with no title or
        // duration of a send laid over it.
        OfisBildirim::goster(Ofis::Bildirim(stil), basari ? OfisBildirim::Tur::basari : OfisBildirim::Tur::hata,
                             QStringLiteral("Bir mesaj"));
        const UserNotifier::Snackbar &b = f.notifier->last();
        QCOMPARE(b.title, title);
        QCOMPARE(b.message, QStringLiteral("Bir mesaj"));
        QVERIFY(b.kind == (basari ? UserNotifier::Kind::success : UserNotifier::Kind::error));
        QCOMPARE(b.background, background);
        // The column says whether an icon is expected at all; which one it is remains open.
        QCOMPARE(!b.icon.isNull(), icon);
        QCOMPARE(b.atTop, atTop);
        QCOMPARE(qint64(b.duration.count()), qint64(ms));
        QCOMPARE(b.cornerRadius, radius);
    }

    // A reload of named lists asks only their reads.
    void reloadOfNamedListsOnly()
    {
        answerByInstitution();
        auto c = controller();
        settle();
        f.service->clear();
        // One name out of two declared reads: the homework list is left alone, and the single
        // request goes to the notes.
        f.run(c->yenile({QStringLiteral("notlar")}));
        QCOMPARE(f.service->requests().size(), 1);
        QVERIFY(f.service->requests().first().path.endsWith(QStringLiteral("kurum_notlar.php")));
        QVERIFY(!c->yukleniyor());
    }

    // A send may say the reply's own "message" on success; without one, its text.
    void successSaysTheReplysMessage_data()
    {
        // `yanitMesaji` is the send's wish to repeat the service's message. It is compared with
        // what was said, next to the send's own "Atandı".
        QTest::addColumn<Json>("reply");
        QTest::addColumn<bool>("yanitMesaji");
        QTest::addColumn<QString>("said");
        QTest::newRow("the reply's message") << Json{{"success", true}, {"message", "3 öğrenci atandı"}} << true
                                             << "3 öğrenci atandı";
        QTest::newRow("no message") << Json{{"success", true}} << true << "Atandı";
        // Two blanks count as no message, so the snackbar falls back to the send's text instead of
        // appearing empty.
        QTest::newRow("a blank message") << Json{{"success", true}, {"message", "  "}} << true << "Atandı";
        QTest::newRow("not asked for") << Json{{"success", true}, {"message", "3 öğrenci atandı"}} << false
                                       << "Atandı";
    }
    void successSaysTheReplysMessage()
    {
        QFETCH(Json, reply);
        QFETCH(bool, yanitMesaji);
        QFETCH(QString, said);
        auto c = controller();
        settle();
        f.service->script(kOdev, FakeService::json(reply));
        QVERIFY(f.run(c->gonder(Json{{"baslik", "a"}},
                                {.istek = [](const Json &b) { return KurumEgitimApiService::odevEkle(b); },
                                 .basari = QStringLiteral("Atandı"),
                                 .yenile = false,
                                 .yanitMesaji = yanitMesaji})));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|") + said);
    }

    void secondWriteWhileOneRunsSendsNothing()
    {
        auto c = controller();
        settle();
        auto slow = FakeService::json(Json{{"success", true}});
        // Keeps the first add open for 300 ms, long enough for the second to be tried in the
        // meantime.
        slow.delay = std::chrono::milliseconds(300);
        f.service->script(kOdev, slow);
        f.service->clear();
        QCoro::Task<bool> first = c->ekle(Json{{"baslik", "Bir"}});
        QTRY_VERIFY(c->gonderiliyor());
        // A write counts as busy as well, so a page that watches only yukleniyor() shows it too.
        QVERIFY(c->yukleniyor());
        // Refused although its title is filled in: while one write is open, gonder() turns the
        // next away. The first is not disturbed and still ends with true, and the single POST in
        // the log is its own.
        QVERIFY(!f.run(c->ekle(Json{{"baslik", "İki"}})));
        QVERIFY(f.run(std::move(first)));
        QCOMPARE(f.actions(kOdev, QStringLiteral("ekle")).size(), 1);
        QVERIFY(!c->gonderiliyor());
        settle();
    }
};

NUVELA_REGISTER_TEST(KurumOfisControllerTest);
#include "kurum_ofis_controller_test.moc"
