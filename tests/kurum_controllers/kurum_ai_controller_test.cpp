/*
 * Runs the institution's AI chat and its settings against a local fake web server in place of the
 * AI providers. Before each test init() starts the server, points the providers' base addresses at
 * it, clears deploy keys, active provider and models, and then signs an institution in. Tests that
 * send script a Groq answer, get the controller through ready(), send a prompt, and compare the
 * recorded request with the chat's message list. The settings test works on KurumAiSettingsState
 * and reads the outcome back through AiService and the stores.
 */
#include "kurum_fixture.h"
#include "services/fake_web_server.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "core/settings_keys.h"
#include "modules/ortak/controllers/kurum_ai_controller.h"
#include "modules/kurum/controllers/kurum_ai_settings_state.h"
#include "services/ai_service.h"

class KurumAiControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // Made in init() and deleted in cleanup(), so requests recorded in one test are not counted in
    // the next.
    FakeWebServer *m_ai = nullptr;

    static const QString &groqPath()
    {
        static const QString path = QStringLiteral("/openai/v1/chat/completions");
        return path;
    }
    void answerGroq(const QString &text, int status = 200)
    {
        // A success carries the text in choices[0].message.content, a failure in error.message.
        // Json::array is spelled out so that choices is an array however the nested braces would
        // be read.
        const Json body
            = status == 200
                  ? Json{{"choices",
                          Json::array({{{"message", {{"content", text.toStdString()}}}}})}}
                  : Json{{"error", {{"message", text.toStdString()}}}};
        m_ai->scriptJson(groqPath(), body, status);
    }
    std::shared_ptr<KurumAiController> ready()
    {
        // The welcome message may arrive after the controller is created, so tests wait for it
        // before they count messages. From then on index 0 is the welcome.
        auto c = KurumAiController::bul();
        f.waitUntil([&] { return c->messages().size() == 1; });
        return c;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpKurum();
        m_ai = new FakeWebServer;
        // All four providers are redirected, not just the one under test, so a wrong choice of
        // provider ends at the fake server and not on the network.
        for (const TextSetting *s : {&SettingsKeys::aiAnthropicBaseUrl,
                                     &SettingsKeys::aiGeminiBaseUrl,
                                     &SettingsKeys::aiGroqBaseUrl,
                                     &SettingsKeys::aiOpenRouterBaseUrl})
            s->set(m_ai->baseUrl());
        // Preferences outlive a test, so what an earlier one stored is removed here. Left in
        // place, it could replace the defaults that tests expect, such as the model
        // gemini-2.0-flash.
        for (const TextSetting *s : {&SettingsKeys::aiAnthropicDeployKey,
                                     &SettingsKeys::aiGeminiDeployKey,
                                     &SettingsKeys::aiGroqDeployKey,
                                     &SettingsKeys::aiOpenRouterDeployKey})
            Preferences::instance().remove(QString::fromLatin1(s->key));
        Preferences::instance().remove(QStringLiteral("ai_active_provider"));
        for (const AiProviderInfo &info : AiCatalog::all())
            Preferences::instance().remove(QStringLiteral("ai_model_")
                                           + aiProviderName(info.provider));
        // Signing in comes last, when addresses and preferences are already in place.
        f.signIn(*f.controller());
    }
    void cleanup()
    {
        delete m_ai;
        m_ai = nullptr;
        f.tearDownKurum();
    }

    void historyKeepsTheLastTwelveWithoutWarnings_data()
    {
        QTest::addColumn<int>("messages");
        QTest::addColumn<QList<int>>("warnings");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("firstSent");
        QTest::newRow("welcome and prompt") << 2 << QList<int>{} << 2 << 0;
        // Twelve of twenty are kept, so the first one sent is number 20 - 12 = 8.
        QTest::newRow("twenty") << 20 << QList<int>{} << 12 << 8;
        // Warnings are left out before the window is cut. Of 0 to 19 without 17 and 18, eighteen
        // messages stay, and the last twelve are 6 to 16 and 19. Cutting first would leave only
        // ten.
        QTest::newRow("warnings skipped, window kept") << 20 << QList<int>{17, 18} << 12 << 6;
    }
    void historyKeepsTheLastTwelveWithoutWarnings()
    {
        QFETCH(int, messages);
        QFETCH(QList<int>, warnings);
        QFETCH(int, sent);
        QFETCH(int, firstSent);
        QList<AiChatMessage> conversation;
        // A message's content is its own index, so the checks can tell from the text which ones
        // were kept. Even indexes belong to the assistant, as index 0 is the welcome.
        for (int i = 0; i < messages; ++i)
            conversation.append({i % 2 ? QStringLiteral("user") : QStringLiteral("assistant"),
                                 QString::number(i),
                                 {},
                                 warnings.contains(i)});
        const QList<AiMessage> history = KurumAiController::historyOf(conversation);
        QCOMPARE(history.size(), sent);
        QCOMPARE(history.first().content, QString::number(firstSent));
        QCOMPARE(history.last().content, QString::number(messages - 1));
        for (const AiMessage &m : history)
            QVERIFY(!warnings.contains(m.content.toInt()));
    }

    void withoutAKeyNothingIsSent()
    {
        auto c = ready();
        QVERIFY(!c->hasKey());
        QCOMPARE(c->messages().first().content, KurumAiController::welcomeText());
        // The field is emptied even though nothing can be sent, and the prompt does not join the
        // chat.
        c->input = QStringLiteral("  Merhaba  ");
        f.run(c->sendCurrent());
        QVERIFY(c->input().isEmpty());
        QCOMPARE(c->messages().size(), 1);
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral(
                     "API Anahtarı Gerekli|Önce sağ üstteki ayarlardan API anahtarınızı girin."));
        QVERIFY(m_ai->requests().isEmpty());
        // Blank input is turned away before the field is emptied, so the spaces stay.
        c->input = QStringLiteral("   ");
        f.run(c->sendCurrent());
        QCOMPARE(c->input(), QStringLiteral("   "));
    }

    void promptGoesToTheActiveProviderWithTheHistory()
    {
        AiService::setActiveProvider(AiProvider::groq);
        QVERIFY(f.run(AiService::setApiKey(AiProvider::groq, QStringLiteral("gsk_test"))));
        answerGroq(QStringLiteral("İşte öneriler"));
        auto c = ready();
        QVERIFY(c->hasKey());
        QCOMPARE(c->providerName(), QStringLiteral("Groq"));
        f.run(c->sendPrompt(QStringLiteral("LGS deneme takvimi öner")));
        QCOMPARE(m_ai->requests().size(), 1);
        const RecordedRequest request = m_ai->last();
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer gsk_test"));
        const Json body = request.json();
        QCOMPARE(json::stringAt(body, "model"), QStringLiteral("llama-3.3-70b-versatile"));
        // Three entries go out for the two messages the chat holds at that moment: the system text
        // is put in front and is not part of messages().
        const Json &sent = body["messages"];
        QCOMPARE(sent.size(), size_t(3));
        QCOMPARE(json::stringAt(sent[0], "role"), QStringLiteral("system"));
        QCOMPARE(json::stringAt(sent[1], "content"), KurumAiController::welcomeText());
        QCOMPARE(json::stringAt(sent[2], "content"), QStringLiteral("LGS deneme takvimi öner"));
        QCOMPARE(c->messages().size(), 3);
        QCOMPARE(c->messages().last().content, QStringLiteral("İşte öneriler"));
        QVERIFY(!c->isSending());
    }

    void providerFailuresBecomeWarnings_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("401") << 401 << "Invalid API Key"
                             << "⚠️ API: Invalid API Key";
        QTest::newRow("429") << 429 << "Rate limit reached"
                             << "⚠️ API: Rate limit reached";
        // With {} as the body there is no error text to show, so the warning falls back to the
        // status code.
        QTest::newRow("500") << 500 << ""
                             << "⚠️ HTTP 500 hatası";
    }
    void providerFailuresBecomeWarnings()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        AiService::setActiveProvider(AiProvider::groq);
        QVERIFY(f.run(AiService::setApiKey(AiProvider::groq, QStringLiteral("gsk_test"))));
        // answerGroq() would still build an error object around an empty text; the bare {} is a
        // reply with no error member at all.
        if (text.isEmpty())
            m_ai->script(groqPath(), {status, QByteArray("{}"), {}});
        else
            answerGroq(text, status);
        auto c = ready();
        f.run(c->sendPrompt(QStringLiteral("Merhaba")));
        QVERIFY(c->messages().last().isError);
        QCOMPARE(c->messages().last().content, shown);
        QVERIFY(!c->isSending());
        // The warning is not sent again; the prompt that led to it is.
        answerGroq(QStringLiteral("Tamam"));
        // A send without a key asks nothing, as withoutAKeyNothingIsSent shows, so the key has to
        // be there, after a 401 too, for the second request to go out.
        QVERIFY(f.waitUntil([&] { return c->hasKey(); }));
        f.run(c->sendPrompt(QStringLiteral("Tekrar")));
        QVERIFY(f.waitUntil([&] { return m_ai->requests().size() == 2; }));
        const Json sent = m_ai->last().json()["messages"];
        // System text, welcome, "Merhaba" and "Tekrar" make four; the warning between the two
        // prompts would make five.
        QCOMPARE(sent.size(), size_t(4));
        QCOMPARE(json::stringAt(sent[2], "content"), QStringLiteral("Merhaba"));
    }

    void clearingDuringASendDropsTheLateReply()
    {
        AiService::setActiveProvider(AiProvider::groq);
        QVERIFY(f.run(AiService::setApiKey(AiProvider::groq, QStringLiteral("gsk_test"))));
        ScriptedReply late;
        late.body = QByteArray(R"({"choices":[{"message":{"content":"Geç yanıt"}}]})");
        late.headers = {{"Content-Type", "application/json"}};
        late.delayMs = 300;
        m_ai->script(groqPath(), late);
        auto c = ready();
        // Started without waiting for its end, because the chat has to be cleared while the reply
        // is still on its way.
        Guarded::start(c->sendPrompt(QStringLiteral("Merhaba")));
        // Clearing waits until the server has the request, so it is the reply that comes too late
        // and not the prompt that was never sent.
        QVERIFY(f.waitUntil([&] { return m_ai->requests().size() == 1; }));
        QVERIFY(c->isSending());
        c->clearChat();
        QVERIFY(!c->isSending());
        // Twice the reply's delay of 300 ms, so its time has passed before the check that it
        // changed nothing.
        QTest::qWait(600);
        QCOMPARE(c->messages().size(), 1);
        QCOMPARE(c->messages().first().content, KurumAiController::welcomeText());
    }

    void theConversationEndsWithItsUser()
    {
        auto c = ready();
        c->messages.update([](QList<AiChatMessage> &l) {
            l.append({QStringLiteral("user"), QStringLiteral("gizli konu"), {}, false});
        });
        // The message went into the registered controller. Holding c also keeps the old object
        // alive past the sign-out, so next != c below cannot be misled by a reused address.
        QCOMPARE(KurumAiController::bul(), c);
        f.run(f.controller()->logout());
        // The list is emptied in the object still held here, not merely dropped along with the
        // registration.
        QVERIFY(c->messages().isEmpty());
        QVERIFY(!Di::instance().isRegistered<KurumAiController>(KurumAiController::kTag));
        f.signIn(*f.controller(), 8);
        auto next = KurumAiController::bul();
        QVERIFY(next != c);
        QVERIFY(f.waitUntil([&] { return next->messages().size() == 1; }));
    }

    void settingsStoreTheKeyOnlyInTheCredentialStore()
    {
        auto s = makeController<KurumAiSettingsState>();
        f.run(s->load());
        QCOMPARE(s->provider(), AiProvider::gemini);
        QCOMPARE(s->model(), QStringLiteral("gemini-2.0-flash"));
        f.run(s->selectProvider(AiProvider::groq));
        // Groq has no key yet, so save() gives false and a message instead of activating the
        // provider.
        QVERIFY(!f.run(s->save()));
        QCOMPARE(f.notifier->last().message, QStringLiteral("API anahtarı boş bırakılamaz."));
        // White space goes from inside the key as well as from its ends: a key pasted with a line
        // break in it becomes gsk_abcd.
        s->setKey(QStringLiteral(" gsk_ab\ncd "));
        QCOMPARE(s->key(), QStringLiteral("gsk_abcd"));
        s->selectModel(QStringLiteral("gemma2-9b-it"));
        QVERIFY(f.run(s->save()));
        QCOMPARE(f.store->secrets.value(QStringLiteral("ai_apikey_groq")),
                 QStringLiteral("gsk_abcd"));
        QCOMPARE(AiService::getActiveProvider(), AiProvider::groq);
        QCOMPARE(AiService::getModel(AiProvider::groq), QStringLiteral("gemma2-9b-it"));
        QVERIFY(s->hasKey(AiProvider::groq));
        // Log and preferences are searched after the save, when the key has passed through the
        // whole path and may be found in the credential store only.
        QVERIFY(!f.allLogText().contains(QStringLiteral("gsk_abcd")));
        QVERIFY(!Preferences::instance().contains(QStringLiteral("ai_apikey_groq")));
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("Groq aktif edildi (Model: gemma2-9b-it)"));
        f.run(s->deleteKey());
        QVERIFY(!s->hasKey(AiProvider::groq));
        QVERIFY(s->key().isEmpty());
        QVERIFY(!f.store->secrets.contains(QStringLiteral("ai_apikey_groq")));
    }
};

NUVELA_REGISTER_TEST(KurumAiControllerTest);
#include "kurum_ai_controller_test.moc"
