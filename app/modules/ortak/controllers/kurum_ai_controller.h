#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "services/ai_service.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One bubble of the assistant's conversation; never changed after creation.
struct AiChatMessage
{
    QString role; // "user" or "assistant"
    QString content;
    QDateTime time;
    bool isError = false;
};

// The conversation with "Nuvela AI": the messages, the active provider's
// model and key state, and the sending state. Every role home shows it
// through the one registration under kTag, so the pages share it; it
// belongs to the user signed in when it was made and ends when that user
// signs out or another signs in.
class KurumAiController : public Controller
{
    Q_OBJECT
public:
    static inline const QString kTag = QStringLiteral("kurum_ai");
    static constexpr int kHistoryLimit = 12;
    static const QString &welcomeText();

    KurumAiController();

    // The registered conversation of the signed-in user, or a new one.
    static std::shared_ptr<KurumAiController> bul();

    Rx<QString> input;
    Rx<QList<AiChatMessage>> messages;
    Rx<bool> isSending{false};
    Rx<bool> hasKey{false};
    Rx<AiProvider> provider{AiProvider::gemini};
    Rx<QString> model;

    QString providerName() const;

    QCoro::Task<> refreshSettings();
    QCoro::Task<> sendPrompt(QString prompt);
    QCoro::Task<> sendCurrent();
    void clearChat();

    // The history a prompt is sent with: the last kHistoryLimit messages
    // that are not warnings, oldest first.
    static QList<AiMessage> historyOf(const QList<AiChatMessage> &conversation);

Q_SIGNALS:
    // The list should show its last message (after a new one or the typing bubble).
    void scrollToEndRequested();

protected:
    void onInit() override;

private:
    QCoro::Task<> bootstrap();
    void append(AiChatMessage message);
    void ownerChanged();

    // Raised by every new conversation; a reply of an older one is dropped.
    quint64 m_generation = 0;
    // Who the conversation belongs to ("<rol>:<id>", empty when nobody).
    QString m_owner;
};
