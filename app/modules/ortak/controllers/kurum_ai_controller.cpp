/*
 * Runs one chat with the AI service and ties it to the user it was made for. bul returns the
 * registered controller or replaces one of another owner; its start reads the provider settings
 * and adds the greeting. sendPrompt appends the question, sends the recent history and appends the
 * reply or an error bubble. Since clearing or a change of user can happen during any await,
 * m_generation is remembered before waiting and compared afterwards.
 */
#include "kurum_ai_controller.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/guarded.h"
#include "core/logging/nv_logger.h"
#include "core/oturum.h"
#include "core/user_notifier.h"
#include "services/ai_exception.h"

namespace {
// Role and id together, such as "veli:7", so the same id under two roles counts as two owners.
QString currentOwner()
{
    const std::optional<OturumKullanicisi> user = Oturum::aktif();
    return user ? user->rol + QLatin1Char(':') + QString::number(user->id) : QString();
}
} // namespace

const QString &KurumAiController::welcomeText()
{
    static const QString text = QStringLiteral(
        "Merhaba 👋 Ben **Nuvela AI**. Eğitim, rehberlik, sınav analizleri, finans ve veli "
        "iletişimi konularında size yardımcı olabilirim. Nasıl başlayalım?");
    return text;
}

KurumAiController::KurumAiController()
    : m_owner(currentOwner())
{
    connect(&NvLogger::I(), &NvLogger::userChanged, this, &KurumAiController::ownerChanged);
}

std::shared_ptr<KurumAiController> KurumAiController::bul()
{
    Di &di = Di::instance();
    if (auto found = di.find<KurumAiController>(kTag); found && found->m_owner == currentOwner())
        return found;
    // Clears a registration left by another owner before the new one takes the tag.
    di.remove<KurumAiController>(kTag);
    auto controller = makeController<KurumAiController>();
    di.put<KurumAiController>(controller, kTag);
    controller->init();
    return controller;
}

void KurumAiController::onInit()
{
    Guarded::start(bootstrap());
}

void KurumAiController::ownerChanged()
{
    // Signed out, or someone else signed in: the conversation is not theirs.
    if (currentOwner() == m_owner)
        return;
    ++m_generation;
    input = QString();
    messages = QList<AiChatMessage>();
    isSending = false;
    Di &di = Di::instance();
    // Another controller may already be registered under the tag; only this one's own registration
    // is removed.
    if (di.find<KurumAiController>(kTag).get() == this)
        di.remove<KurumAiController>(kTag);
}

QString KurumAiController::providerName() const
{
    return AiCatalog::info(provider()).shortName;
}

QCoro::Task<> KurumAiController::bootstrap()
{
    // Keeps the controller alive across the await even if its registration is removed meanwhile.
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    co_await refreshSettings();
    // No greeting if the user wrote something while the settings loaded. After two quick clears
    // only the second bootstrap still matches the generation, so the greeting appears once.
    if (generation == m_generation && messages().isEmpty())
        append({QStringLiteral("assistant"), welcomeText(), Clock::now(), false});
}

QCoro::Task<> KurumAiController::refreshSettings()
{
    auto self = shared_from_this();
    const AiProvider active = AiService::getActiveProvider();
    provider = active;
    model = AiService::getModel(active);
    const std::optional<QString> key = co_await AiService::getApiKey(active);
    // If the provider changed while the key was being read, this answer concerns the old one and
    // is ignored.
    if (provider() == active)
        hasKey = key.has_value();
}

void KurumAiController::append(AiChatMessage message)
{
    messages.update([&](QList<AiChatMessage> &list) { list.append(std::move(message)); });
}

QList<AiMessage> KurumAiController::historyOf(const QList<AiChatMessage> &conversation)
{
    QList<AiMessage> history;
    // Walks back from the newest message and prepends, which restores the order. Of 15 messages
    // with 2 errors, the 13 others are candidates and the newest 12 are returned.
    for (qsizetype i = conversation.size() - 1; i >= 0 && history.size() < kHistoryLimit; --i) {
        const AiChatMessage &m = conversation.at(i);
        if (!m.isError)
            history.prepend({m.role, m.content});
    }
    return history;
}

QCoro::Task<> KurumAiController::sendPrompt(QString prompt)
{
    if (prompt.trimmed().isEmpty() || isSending())
        co_return;
    if (!hasKey()) {
        UserNotifier::warning(
            QStringLiteral("API Anahtarı Gerekli"),
            QStringLiteral("Önce sağ üstteki ayarlardan API anahtarınızı girin."));
        co_return;
    }
    auto self = shared_from_this();
    // When this no longer matches after the reply, isSending is left alone too: whoever raised the
    // generation has already reset it, and a newer prompt may be using it.
    const quint64 generation = m_generation;
    append({QStringLiteral("user"), prompt, Clock::now(), false});
    isSending = true;
    Q_EMIT scrollToEndRequested();
    // Taken after the append, so the new prompt is the last entry sent.
    const QList<AiMessage> history = historyOf(messages());
    std::optional<AiChatMessage> answer;
    try {
        const QString reply = co_await AiService::sendMessage(history);
        answer = AiChatMessage{QStringLiteral("assistant"), reply, Clock::now(), false};
    } catch (const AiException &e) {
        answer = AiChatMessage{QStringLiteral("assistant"),
                               QStringLiteral("⚠️ ") + e.message(),
                               Clock::now(),
                               true};
    } catch (const std::exception &e) {
        answer = AiChatMessage{QStringLiteral("assistant"),
                               QStringLiteral("⚠️ Beklenmeyen hata: ")
                                   + QString::fromUtf8(e.what()),
                               Clock::now(),
                               true};
    }
    // A conversation cleared or ended meanwhile does not get the late reply.
    if (generation != m_generation)
        co_return;
    append(std::move(*answer));
    isSending = false;
    Q_EMIT scrollToEndRequested();
}

QCoro::Task<> KurumAiController::sendCurrent()
{
    // The busy check comes before the field is emptied, so text typed while a reply is pending
    // stays there.
    const QString text = input().trimmed();
    if (text.isEmpty() || isSending())
        co_return;
    input = QString();
    co_await sendPrompt(text);
}

void KurumAiController::clearChat()
{
    // Makes a reply still under way count as old, so a new prompt can be sent at once without the
    // two mixing.
    ++m_generation;
    messages = QList<AiChatMessage>();
    isSending = false;
    Guarded::start(bootstrap());
}
