#include "ai_service.h"

#include "ai_exception.h"
#include "core/json.h"
#include "core/logging/dev_log.h"
#include "core/preferences.h"
#include "core/settings_keys.h"
#include "credential_store.h"
#include "web_client.h"

#include <QNetworkRequest>
#include <QUrl>

namespace {
using Headers = QList<QPair<QByteArray, QByteArray>>;

std::chrono::milliseconds chatTimeout = std::chrono::seconds(60);
std::chrono::milliseconds imageTimeout = std::chrono::seconds(90);

constexpr double kChatTemperature = 0.7;
constexpr int kChatMaxTokens = 1024;

struct ProviderSettings
{
    const TextSetting *baseUrl;
    const TextSetting *deployKey;
};

// In the order of AiProvider.
constexpr ProviderSettings kProviderSettings[] = {
    {&SettingsKeys::aiAnthropicBaseUrl, &SettingsKeys::aiAnthropicDeployKey},
    {&SettingsKeys::aiGeminiBaseUrl, &SettingsKeys::aiGeminiDeployKey},
    {&SettingsKeys::aiGroqBaseUrl, &SettingsKeys::aiGroqDeployKey},
    {&SettingsKeys::aiOpenRouterBaseUrl, &SettingsKeys::aiOpenRouterDeployKey},
};

const TextSetting &baseUrlSetting(AiProvider provider)
{
    return *kProviderSettings[int(provider)].baseUrl;
}

const TextSetting &deployKeySetting(AiProvider provider)
{
    return *kProviderSettings[int(provider)].deployKey;
}

QUrl apiUrl(AiProvider provider, const QString &path)
{
    QString base = baseUrlSetting(provider).value();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + path);
}

QString credentialKey(AiProvider provider)
{
    return QStringLiteral("ai_apikey_") + aiProviderName(provider);
}

std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

AiException networkError(const QString &what)
{
    return AiException(QStringLiteral("Bağlantı hatası: ") + what, QStringLiteral("network"));
}

AiException emptyReply()
{
    return AiException(QStringLiteral("Boş yanıt."), QStringLiteral("empty"));
}

QString httpErrorMessage(const Json &body, int status)
{
    const Json &error = json::member(body, "error");
    const Json &nested = json::member(error, "message");
    if (nested.is_string())
        return QStringLiteral("API: ") + json::toString(nested);
    if (error.is_string())
        return QStringLiteral("API: ") + json::toString(error);
    const Json &message = json::member(body, "message");
    if (message.is_string())
        return QStringLiteral("API: ") + json::toString(message);
    return QStringLiteral("HTTP ") + QString::number(status) + QStringLiteral(" hatası");
}

// One POST with a JSON body; the parsed reply object of a status 200, every
// other outcome thrown as AiException.
QCoro::Task<Json> postJson(QUrl url, Headers headers, Json body, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // A key never follows a redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    const WebReply reply = co_await WebClient::send(request, QByteArrayLiteral("POST"),
                                                    json::dump(body), timeout);
    if (reply.failure == WebReply::Failure::Timeout)
        throw AiException(QStringLiteral("Zaman aşımı."), QStringLiteral("timeout"));
    if (!reply.hasReply())
        throw networkError(reply.errorText);
    // UTF-8 whatever the reply declares.
    const Json parsed = json::parse(QByteArrayView(reply.body));
    if (parsed.is_discarded())
        throw networkError(QStringLiteral("yanıt JSON değil (HTTP %1)").arg(reply.status));
    if (reply.status != 200)
        throw AiException(httpErrorMessage(parsed, reply.status),
                          QStringLiteral("http_") + QString::number(reply.status));
    if (!parsed.is_object())
        throw networkError(QStringLiteral("beklenmeyen yanıt biçimi"));
    co_return parsed;
}

// Joins the non-empty "text" members of the list's objects that pass `keep`.
template<typename Keep>
QString joinTexts(const Json &list, Keep keep)
{
    QString joined;
    if (!list.is_array())
        return joined;
    for (const Json &part : list) {
        if (!part.is_object() || !keep(part))
            continue;
        const Json &text = json::member(part, "text");
        if (text.is_string())
            joined += json::toString(text);
    }
    return joined.trimmed();
}

QString requireText(const QString &text)
{
    if (text.isEmpty())
        throw emptyReply();
    return text;
}

QString anthropicText(const Json &reply)
{
    return requireText(joinTexts(json::member(reply, "content"), [](const Json &part) {
        return json::member(part, "type") == "text";
    }));
}

QCoro::Task<QString> anthropicRequest(QString key, Json body, std::chrono::milliseconds timeout)
{
    Headers headers{{QByteArrayLiteral("x-api-key"), key.toUtf8()},
                    {QByteArrayLiteral("anthropic-version"), QByteArrayLiteral("2023-06-01")}};
    const QUrl url = apiUrl(AiProvider::anthropic, QStringLiteral("/v1/messages"));
    const Json reply = co_await postJson(url, std::move(headers), std::move(body), timeout);
    co_return anthropicText(reply);
}

Json messagesJson(const QList<AiMessage> &conversation)
{
    Json messages = Json::array();
    for (const AiMessage &m : conversation)
        messages.push_back({{"role", json::toStd(m.role)}, {"content", json::toStd(m.content)}});
    return messages;
}

QCoro::Task<QString> openAiCompatible(QUrl url, QString key, QString model,
                                      QList<AiMessage> conversation, Headers extra)
{
    Json messages = Json::array();
    messages.push_back({{"role", "system"}, {"content", json::toStd(AiService::systemPrompt())}});
    for (const Json &m : messagesJson(conversation))
        messages.push_back(m);
    Json body = Json::object();
    body["model"] = json::toStd(model);
    body["messages"] = std::move(messages);
    body["temperature"] = kChatTemperature;
    body["max_tokens"] = kChatMaxTokens;
    Headers headers{{QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + key.toUtf8()}};
    headers += extra;
    const Json reply = co_await postJson(url, headers, std::move(body), chatTimeout);
    const Json &choices = json::member(reply, "choices");
    if (choices.is_array() && !choices.empty()) {
        const Json &content = json::member(json::member(choices.front(), "message"), "content");
        if (content.is_string()) {
            const QString text = json::toString(content).trimmed();
            if (!text.isEmpty())
                co_return text;
        }
    }
    throw emptyReply();
}

QCoro::Task<QString> geminiRequest(QString key, QString model, QList<AiMessage> conversation)
{
    Json contents = Json::array();
    for (const AiMessage &m : conversation) {
        const char *role = m.role == QLatin1String("assistant") ? "model" : "user";
        contents.push_back({{"role", role},
                            {"parts", Json::array({{{"text", json::toStd(m.content)}}})}});
    }
    Json body = Json::object();
    body["contents"] = std::move(contents);
    body["generationConfig"] = {{"temperature", kChatTemperature},
                                {"maxOutputTokens", kChatMaxTokens}};
    body["systemInstruction"] = {
        {"parts", Json::array({{{"text", json::toStd(AiService::systemPrompt())}}})}};
    // The key travels in a header, never in the address.
    const QUrl url = apiUrl(AiProvider::gemini,
                            QStringLiteral("/v1beta/models/") + model
                                + QStringLiteral(":generateContent"));
    Headers headers{{QByteArrayLiteral("x-goog-api-key"), key.toUtf8()}};
    const Json reply = co_await postJson(url, std::move(headers), std::move(body), chatTimeout);
    const Json &candidates = json::member(reply, "candidates");
    QString text;
    if (candidates.is_array() && !candidates.empty())
        text = joinTexts(json::member(json::member(candidates.front(), "content"), "parts"),
                         [](const Json &) { return true; });
    co_return requireText(text);
}

// Translates what escapes a request in one place: AiException passes,
// anything else becomes "network".
template<typename F>
QCoro::Task<QString> translated(F request)
{
    try {
        co_return co_await request();
    } catch (const AiException &) {
        throw;
    } catch (const std::exception &e) {
        throw networkError(QString::fromUtf8(e.what()));
    }
}
} // namespace

QCoro::Task<std::optional<QString>> AiService::getApiKey(AiProvider provider)
{
    if (auto user = co_await getUserApiKey(provider))
        co_return user;
    co_return nonBlank(deployKeySetting(provider).value());
}

QCoro::Task<std::optional<QString>> AiService::getUserApiKey(AiProvider provider)
{
    co_return nonBlank(co_await CredentialStore::instance().read(credentialKey(provider)));
}

bool AiService::hasBuiltInKey(AiProvider provider)
{
    return nonBlank(deployKeySetting(provider).value()).has_value();
}

QCoro::Task<bool> AiService::setApiKey(AiProvider provider, QString key)
{
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty())
        co_return co_await CredentialStore::instance().remove(credentialKey(provider));
    co_return co_await CredentialStore::instance().write(credentialKey(provider), trimmed);
}

QCoro::Task<bool> AiService::clearApiKey(AiProvider provider)
{
    co_return co_await CredentialStore::instance().remove(credentialKey(provider));
}

QString AiService::getModel(AiProvider provider)
{
    const QString key = QStringLiteral("ai_model_") + aiProviderName(provider);
    if (Preferences::instance().contains(key))
        return Preferences::instance().text(key);
    return AiCatalog::info(provider).models.constFirst().id;
}

void AiService::setModel(AiProvider provider, const QString &modelId)
{
    Preferences::instance().setValue(QStringLiteral("ai_model_") + aiProviderName(provider), modelId);
}

AiProvider AiService::getActiveProvider()
{
    const QString key = QStringLiteral("ai_active_provider");
    if (Preferences::instance().contains(key))
        return AiCatalog::parse(Preferences::instance().text(key));
    for (const AiProviderInfo &info : AiCatalog::all()) {
        if (hasBuiltInKey(info.provider))
            return info.provider;
    }
    return AiProvider::gemini;
}

void AiService::setActiveProvider(AiProvider provider)
{
    Preferences::instance().setValue(QStringLiteral("ai_active_provider"), aiProviderName(provider));
}

QCoro::Task<QString> AiService::sendMessage(QList<AiMessage> conversation)
{
    const AiProvider provider = getActiveProvider();
    const std::optional<QString> key = co_await getApiKey(provider);
    if (!key)
        throw AiException(AiCatalog::info(provider).name
                              + QStringLiteral(" için API anahtarı tanımlı değil. AI Ayarları "
                                               "ekranından anahtarınızı girin."),
                          QStringLiteral("no_api_key"));
    const QString model = getModel(provider);
    DevLog::write(QStringLiteral("AiService"),
                  QStringLiteral("AI → %1 / %2 (%3 msg)")
                      .arg(aiProviderName(provider), model)
                      .arg(conversation.size()));

    co_return co_await translated([&]() -> QCoro::Task<QString> {
        switch (provider) {
        case AiProvider::anthropic: {
            Json body = Json::object();
            body["model"] = json::toStd(model);
            body["max_tokens"] = kChatMaxTokens;
            body["temperature"] = kChatTemperature;
            body["messages"] = messagesJson(conversation);
            body["system"] = json::toStd(systemPrompt());
            return anthropicRequest(*key, std::move(body), chatTimeout);
        }
        case AiProvider::gemini:
            return geminiRequest(*key, model, conversation);
        case AiProvider::groq:
            return openAiCompatible(apiUrl(provider, QStringLiteral("/openai/v1/chat/completions")),
                                    *key, model, conversation, {});
        case AiProvider::openrouter:
            break;
        }
        Headers extra{{QByteArrayLiteral("HTTP-Referer"), SettingsKeys::productWebUrl.value().toUtf8()},
                      {QByteArrayLiteral("X-Title"), QByteArrayLiteral("Nuvela AI")}};
        return openAiCompatible(apiUrl(provider, QStringLiteral("/api/v1/chat/completions")), *key,
                                model, conversation, std::move(extra));
    });
}

QCoro::Task<QString> AiService::sendAnthropicText(int maxTokens, QString prompt,
                                                  QString systemPrompt, double temperature)
{
    const std::optional<QString> key = co_await getApiKey(AiProvider::anthropic);
    if (!key)
        throw AiException(QStringLiteral("Anthropic API anahtarı gerekli."),
                          QStringLiteral("no_api_key"));
    Json body = Json::object();
    body["model"] = json::toStd(getModel(AiProvider::anthropic));
    body["max_tokens"] = maxTokens;
    body["temperature"] = temperature;
    body["messages"] = messagesJson({{QStringLiteral("user"), prompt}});
    if (!systemPrompt.isEmpty())
        body["system"] = json::toStd(systemPrompt);
    co_return co_await translated(
        [&] { return anthropicRequest(*key, std::move(body), chatTimeout); });
}

QCoro::Task<QString> AiService::sendMessageWithImage(QByteArray image, int maxTokens,
                                                     QString mediaType, QString prompt,
                                                     QString systemPrompt)
{
    const std::optional<QString> key = co_await getApiKey(AiProvider::anthropic);
    if (!key)
        throw AiException(QStringLiteral("Vision için Anthropic API anahtarı gerekli."),
                          QStringLiteral("no_api_key"));
    Json body = Json::object();
    body["model"] = json::toStd(getModel(AiProvider::anthropic));
    body["max_tokens"] = maxTokens;
    body["temperature"] = 0.2;
    if (!systemPrompt.isEmpty())
        body["system"] = json::toStd(systemPrompt);
    Json imageBlock = {{"type", "image"},
                       {"source",
                        {{"type", "base64"},
                         {"media_type", json::toStd(mediaType)},
                         {"data", image.toBase64().toStdString()}}}};
    Json textBlock = {{"type", "text"}, {"text", json::toStd(prompt)}};
    body["messages"] = Json::array(
        {{{"role", "user"}, {"content", Json::array({imageBlock, textBlock})}}});
    co_return co_await translated(
        [&] { return anthropicRequest(*key, std::move(body), imageTimeout); });
}

const QString &AiService::systemPrompt()
{
    static const QString prompt = QStringLiteral(
        "Sen \"Nuvela AI\"sın; bir eğitim kurumu yönetim platformuna entegre Türkçe yapay zekâ "
        "asistanısın.\n"
        "Hedef kullanıcın: özel okul / kurs / dershane / etüt merkezi yöneticileri ve rehber "
        "öğretmenler.\n"
        "Görevin:\n"
        "- Eğitim, rehberlik, sınav (LGS, YKS), kurum operasyonu, personel, finans ve veli "
        "iletişimi konularında pratik öneriler vermek.\n"
        "- Cevaplarını KISA, NET ve UYGULANABİLİR şekilde, madde işaretleri kullanarak Türkçe "
        "yazmak.\n"
        "- Bilmediğin konuda tahmin yürütmek yerine eksikliği belirtmek.\n"
        "- Yasal/kişisel veri içeren talepleri reddetmek; KVKK ilkelerini hatırlatmak.\n"
        "Ton: profesyonel, sıcak, çözüm odaklı.\n");
    return prompt;
}

void AiService::setTimeoutsForTests(std::chrono::milliseconds chat, std::chrono::milliseconds image)
{
    chatTimeout = chat;
    imageTimeout = image;
}
