#include "support/test_main.h"

#include "fake_web_server.h"
#include "await_task.h"
#include "memory_credential_store.h"

#include "core/preferences.h"
#include "core/settings_keys.h"
#include "services/ai_exception.h"
#include "services/ai_service.h"

#include <QCoroTask>
#include <QFile>
#include <QTcpServer>

namespace {
template<typename T>
std::optional<AiException> failureOf(QCoro::Task<T> task)
{
    try {
        awaitTask(std::move(task));
    } catch (const AiException &e) {
        return e;
    }
    return std::nullopt;
}

Json anthropicReply(const QString &text)
{
    return {{"content", Json::array({{{"type", "text"}, {"text", json::toStd(text)}}})}};
}

const QList<AiMessage> kConversation{{QStringLiteral("user"), QStringLiteral("Merhaba")},
                                     {QStringLiteral("assistant"), QStringLiteral("Selam")},
                                     {QStringLiteral("user"), QString()}};

Json conversationJson()
{
    return Json::array({{{"role", "user"}, {"content", "Merhaba"}},
                        {{"role", "assistant"}, {"content", "Selam"}},
                        {{"role", "user"}, {"content", ""}}});
}
} // namespace

class AiServiceTest : public QObject
{
    Q_OBJECT

    FakeWebServer *m_server = nullptr;
    MemoryCredentialStore *m_keys = nullptr;

    void useKey(AiProvider provider, const QString &key)
    {
        QVERIFY(awaitTask(AiService::setApiKey(provider, key)));
    }

private Q_SLOTS:
    void init()
    {
        m_server = new FakeWebServer;
        auto keys = std::make_unique<MemoryCredentialStore>();
        m_keys = keys.get();
        CredentialStore::setInstance(std::move(keys));
        for (const TextSetting *s : {&SettingsKeys::aiAnthropicBaseUrl, &SettingsKeys::aiGeminiBaseUrl,
                                     &SettingsKeys::aiGroqBaseUrl, &SettingsKeys::aiOpenRouterBaseUrl})
            s->set(m_server->baseUrl());
        for (const TextSetting *s :
             {&SettingsKeys::aiAnthropicDeployKey, &SettingsKeys::aiGeminiDeployKey,
              &SettingsKeys::aiGroqDeployKey, &SettingsKeys::aiOpenRouterDeployKey})
            Preferences::instance().remove(QString::fromLatin1(s->key));
        Preferences::instance().remove(QStringLiteral("ai_active_provider"));
        for (const AiProviderInfo &info : AiCatalog::all())
            Preferences::instance().remove(QStringLiteral("ai_model_") + aiProviderName(info.provider));
        AiService::setTimeoutsForTests(std::chrono::seconds(10), std::chrono::seconds(10));
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
        CredentialStore::setInstance(nullptr);
    }

    void withNothingStoredGeminiIsActiveAndNoRequestIsMade()
    {
        QCOMPARE(AiService::getActiveProvider(), AiProvider::gemini);
        QCOMPARE(AiService::getModel(AiProvider::gemini), QStringLiteral("gemini-2.0-flash"));
        const auto failure = failureOf(AiService::sendMessage(kConversation));
        QVERIFY(failure);
        QCOMPARE(failure->code(), QStringLiteral("no_api_key"));
        QVERIFY(failure->message().startsWith(QStringLiteral("Google Gemini için API anahtarı")));
        QCOMPARE(failure->toString(), QStringLiteral("AiException(no_api_key): ") + failure->message());
        QVERIFY(m_server->requests().isEmpty());

        QCOMPARE(failureOf(AiService::sendAnthropicText(10, QStringLiteral("x"), {}, 0.5))->message(),
                 QStringLiteral("Anthropic API anahtarı gerekli."));
        QCOMPARE(failureOf(AiService::sendMessageWithImage("x", 10, QStringLiteral("image/png"),
                                                           QStringLiteral("x"), {}))
                     ->message(),
                 QStringLiteral("Vision için Anthropic API anahtarı gerekli."));
        QVERIFY(m_server->requests().isEmpty());
    }

    void activeProviderResolution_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("deployKeyOf");
        QTest::addColumn<int>("expected");
        QTest::newRow("deployment key of anthropic only") << QString() << "anthropic" << int(AiProvider::anthropic);
        QTest::newRow("deployment key of groq only") << QString() << "groq" << int(AiProvider::groq);
        QTest::newRow("stored choice wins") << "openrouter" << "anthropic" << int(AiProvider::openrouter);
        QTest::newRow("unknown stored name") << "chatbot" << "anthropic" << int(AiProvider::gemini);
    }
    void activeProviderResolution()
    {
        QFETCH(QString, stored);
        QFETCH(QString, deployKeyOf);
        QFETCH(int, expected);
        if (!stored.isNull())
            Preferences::instance().setValue(QStringLiteral("ai_active_provider"), stored);
        Preferences::instance().setValue(QStringLiteral("ai_deploy_key_") + deployKeyOf,
                                         QStringLiteral("  dk-123  "));
        QCOMPARE(int(AiService::getActiveProvider()), expected);
        const AiProvider withKey = AiCatalog::parse(deployKeyOf);
        QVERIFY(AiService::hasBuiltInKey(withKey));
        QCOMPARE(awaitTask(AiService::getApiKey(withKey)), std::optional<QString>(QStringLiteral("dk-123")));
        QCOMPARE(awaitTask(AiService::getUserApiKey(withKey)), std::nullopt);
    }

    void userKeysAreTrimmedAndBlankCountsAsNone()
    {
        useKey(AiProvider::groq, QStringLiteral("  gsk_abc \n"));
        QCOMPARE(m_keys->secrets.value(QStringLiteral("ai_apikey_groq")), QStringLiteral("gsk_abc"));
        QCOMPARE(awaitTask(AiService::getApiKey(AiProvider::groq)),
                 std::optional<QString>(QStringLiteral("gsk_abc")));
        useKey(AiProvider::groq, QStringLiteral("   "));
        QCOMPARE(awaitTask(AiService::getUserApiKey(AiProvider::groq)), std::nullopt);
        m_keys->secrets.insert(QStringLiteral("ai_apikey_gemini"), QStringLiteral("  "));
        QCOMPARE(awaitTask(AiService::getApiKey(AiProvider::gemini)), std::nullopt);
        useKey(AiProvider::gemini, QStringLiteral("AIza1"));
        QVERIFY(awaitTask(AiService::clearApiKey(AiProvider::gemini)));
        QCOMPARE(awaitTask(AiService::getUserApiKey(AiProvider::gemini)), std::nullopt);
    }

    void withoutCredentialStoreKeysAreNotRemembered()
    {
        m_keys->available = false;
        QVERIFY(!awaitTask(AiService::setApiKey(AiProvider::anthropic, QStringLiteral("sk-ant-secret"))));
        QCOMPARE(awaitTask(AiService::getApiKey(AiProvider::anthropic)), std::nullopt);
        Preferences::instance().sync();
        QFile file(Preferences::instance().filePath());
        if (file.open(QIODevice::ReadOnly))
            QVERIFY(!file.readAll().contains("sk-ant-secret"));
    }

    void anthropicChatRequest()
    {
        useKey(AiProvider::anthropic, QStringLiteral("sk-ant-k1"));
        AiService::setActiveProvider(AiProvider::anthropic);
        AiService::setModel(AiProvider::anthropic, QStringLiteral("claude-x-custom "));
        m_server->scriptJson(QStringLiteral("/v1/messages"),
                             {{"content", Json::array({{{"type", "text"}, {"text", " Bir"}},
                                                       {{"type", "tool_use"}, {"text", "X"}},
                                                       {{"type", "text"}, {"text", ""}},
                                                       {{"type", "text"}, {"text", "İki "}}})}});
        QCOMPARE(awaitTask(AiService::sendMessage(kConversation)), QStringLiteral("Birİki"));
        const RecordedRequest r = m_server->last();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QStringLiteral("/v1/messages"));
        QCOMPARE(r.header("x-api-key"), QByteArray("sk-ant-k1"));
        QCOMPARE(r.header("anthropic-version"), QByteArray("2023-06-01"));
        QCOMPARE(r.header("content-type"), QByteArray("application/json"));
        const Json expected = {{"model", "claude-x-custom "},
                               {"max_tokens", 1024},
                               {"temperature", 0.7},
                               {"messages", conversationJson()},
                               {"system", json::toStd(AiService::systemPrompt())}};
        QCOMPARE(json::dumpString(r.json()), json::dumpString(expected));
        QVERIFY(AiService::systemPrompt().endsWith(QStringLiteral("çözüm odaklı.\n")));
        QCOMPARE(AiService::systemPrompt().count(QLatin1Char('\n')), 8);
    }

    void anthropicTextAndImageRequests()
    {
        useKey(AiProvider::anthropic, QStringLiteral("sk-ant-k2"));
        m_server->scriptJson(QStringLiteral("/v1/messages"), anthropicReply(QStringLiteral("tamam")));
        QCOMPARE(awaitTask(AiService::sendAnthropicText(300, QStringLiteral("Soru yaz"), {}, 0.4)),
                 QStringLiteral("tamam"));
        const Json text = {{"model", "claude-haiku-4-5"},
                           {"max_tokens", 300},
                           {"temperature", 0.4},
                           {"messages", Json::array({{{"role", "user"}, {"content", "Soru yaz"}}})}};
        QCOMPARE(json::dumpString(m_server->last().json()), json::dumpString(text));

        QCOMPARE(awaitTask(AiService::sendMessageWithImage(QByteArray("\x89PNG\x01", 5), 2000,
                                                                QStringLiteral("image/png"),
                                                                QStringLiteral("Oku"),
                                                                QStringLiteral("Sistem"))),
                 QStringLiteral("tamam"));
        const Json image = {
            {"model", "claude-haiku-4-5"},
            {"max_tokens", 2000},
            {"temperature", 0.2},
            {"system", "Sistem"},
            {"messages",
             Json::array({{{"role", "user"},
                           {"content",
                            Json::array({{{"type", "image"},
                                          {"source",
                                           {{"type", "base64"},
                                            {"media_type", "image/png"},
                                            {"data", "iVBORwE="}}}},
                                         {{"type", "text"}, {"text", "Oku"}}})}}})}};
        QCOMPARE(json::dumpString(m_server->last().json()), json::dumpString(image));
        QCOMPARE(m_server->last().header("x-api-key"), QByteArray("sk-ant-k2"));
    }

    void geminiRequestCarriesTheKeyInAHeader()
    {
        useKey(AiProvider::gemini, QStringLiteral("AIza-secret"));
        m_server->scriptJson(
            QStringLiteral("/v1beta/models/gemini-2.0-flash:generateContent"),
            {{"candidates",
              Json::array({{{"content",
                             {{"parts", Json::array({{{"text", "Merhaba "}}, {{"text", 5}},
                                                     {{"text", "dünya"}}})}}}}})}});
        QCOMPARE(awaitTask(AiService::sendMessage(kConversation)), QStringLiteral("Merhaba dünya"));
        const RecordedRequest r = m_server->last();
        QCOMPARE(r.path, QStringLiteral("/v1beta/models/gemini-2.0-flash:generateContent"));
        QVERIFY(r.query.isEmpty());
        QCOMPARE(r.header("x-goog-api-key"), QByteArray("AIza-secret"));
        QVERIFY(!r.hasHeader("authorization"));
        const Json system = {{"parts", Json::array({{{"text", json::toStd(AiService::systemPrompt())}}})}};
        const Json expected = {
            {"contents",
             Json::array({{{"role", "user"}, {"parts", Json::array({{{"text", "Merhaba"}}})}},
                          {{"role", "model"}, {"parts", Json::array({{{"text", "Selam"}}})}},
                          {{"role", "user"}, {"parts", Json::array({{{"text", ""}}})}}})},
            {"generationConfig", {{"temperature", 0.7}, {"maxOutputTokens", 1024}}},
            {"systemInstruction", system}};
        QCOMPARE(json::dumpString(r.json()), json::dumpString(expected));
    }

    void openAiCompatibleRequests_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("extraHeaders");
        QTest::newRow("groq") << int(AiProvider::groq) << "/openai/v1/chat/completions"
                              << "llama-3.3-70b-versatile" << false;
        QTest::newRow("openrouter") << int(AiProvider::openrouter) << "/api/v1/chat/completions"
                                    << "meta-llama/llama-3.3-70b-instruct:free" << true;
    }
    void openAiCompatibleRequests()
    {
        QFETCH(int, provider);
        QFETCH(QString, path);
        QFETCH(QString, model);
        QFETCH(bool, extraHeaders);
        const auto p = AiProvider(provider);
        SettingsKeys::productWebUrl.set(QStringLiteral("https://site.example"));
        useKey(p, QStringLiteral("key-") + aiProviderName(p));
        AiService::setActiveProvider(p);
        m_server->scriptJson(path, {{"choices", Json::array({{{"message", {{"content", "  Yanıt  "}}}}})}});
        QCOMPARE(awaitTask(AiService::sendMessage(kConversation)), QStringLiteral("Yanıt"));
        const RecordedRequest r = m_server->last();
        QCOMPARE(r.path, path);
        QCOMPARE(r.header("authorization"), "Bearer key-" + aiProviderName(p).toUtf8());
        QCOMPARE(r.header("http-referer"), extraHeaders ? QByteArray("https://site.example") : QByteArray());
        QCOMPARE(r.header("x-title"), extraHeaders ? QByteArray("Nuvela AI") : QByteArray());
        Json messages = Json::array({{{"role", "system"}, {"content", json::toStd(AiService::systemPrompt())}}});
        for (const Json &m : conversationJson())
            messages.push_back(m);
        const Json expected = {{"model", json::toStd(model)},
                               {"messages", messages},
                               {"temperature", 0.7},
                               {"max_tokens", 1024}};
        QCOMPARE(json::dumpString(r.json()), json::dumpString(expected));
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("error object") << 429 << QByteArray(R"({"error":{"message":"Kota doldu"}})")
                                      << "http_429" << "API: Kota doldu";
        QTest::newRow("error text") << 500 << QByteArray(R"({"error":"Bozuk"})") << "http_500"
                                    << "API: Bozuk";
        QTest::newRow("message") << 401 << QByteArray(R"({"message":"Yetkisiz"})") << "http_401"
                                 << "API: Yetkisiz";
        QTest::newRow("nothing readable") << 503 << QByteArray(R"({"x":1})") << "http_503"
                                          << "HTTP 503 hatası";
        QTest::newRow("error page not json") << 502 << QByteArray("<html>Bad gateway</html>")
                                             << "network" << "Bağlantı hatası: yanıt JSON değil (HTTP 502)";
        QTest::newRow("ok but not json") << 200 << QByteArray("Merhaba") << "network"
                                         << "Bağlantı hatası: yanıt JSON değil (HTTP 200)";
        QTest::newRow("ok without content") << 200 << QByteArray(R"({"content":[]})") << "empty"
                                            << "Boş yanıt.";
        QTest::newRow("ok with blank text") << 200
                                            << QByteArray(R"({"content":[{"type":"text","text":"  "}]})")
                                            << "empty" << "Boş yanıt.";
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, message);
        useKey(AiProvider::anthropic, QStringLiteral("sk-ant-k3"));
        m_server->script(QStringLiteral("/v1/messages"), {status, body, {{"Content-Type", "text/html"}}});
        const auto failure = failureOf(AiService::sendAnthropicText(10, QStringLiteral("x"), {}, 0.1));
        QVERIFY(failure);
        QCOMPARE(failure->code(), code);
        QCOMPARE(failure->message(), message);
        QVERIFY(!failure->message().contains(QStringLiteral("sk-ant-k3")));
    }

    void timeoutAndConnectionFailure()
    {
        useKey(AiProvider::anthropic, QStringLiteral("sk-ant-k4"));
        AiService::setTimeoutsForTests(std::chrono::milliseconds(200), std::chrono::milliseconds(200));
        m_server->script(QStringLiteral("/v1/messages"), {200, {}, {}, true});
        auto failure = failureOf(AiService::sendAnthropicText(10, QStringLiteral("x"), {}, 0.1));
        QVERIFY(failure);
        QCOMPARE(failure->code(), QStringLiteral("timeout"));
        QCOMPARE(failure->message(), QStringLiteral("Zaman aşımı."));
        failure = failureOf(AiService::sendMessageWithImage("i", 10, QStringLiteral("image/jpeg"),
                                                            QStringLiteral("x"), {}));
        QCOMPARE(failure->code(), QStringLiteral("timeout"));

        // A port nobody listens on.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        SettingsKeys::aiAnthropicBaseUrl.set(QStringLiteral("http://127.0.0.1:") + QString::number(port));
        failure = failureOf(AiService::sendAnthropicText(10, QStringLiteral("x"), {}, 0.1));
        QVERIFY(failure);
        QCOMPARE(failure->code(), QStringLiteral("network"));
        QVERIFY(failure->message().startsWith(QStringLiteral("Bağlantı hatası: ")));
    }
};

NUVELA_REGISTER_TEST(AiServiceTest);
#include "ai_service_test.moc"
