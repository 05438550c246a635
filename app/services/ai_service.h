#pragma once

#include "ai_catalog.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// One message of a conversation; role "user" or "assistant".
struct AiMessage
{
    QString role;
    QString content;
};

// The client of the outside AI providers. Every operation reads the stores
// afresh; every failure of a call is thrown as AiException.
class AiService
{
public:
    // The user's key when not blank, else the deployment key when not blank.
    static QCoro::Task<std::optional<QString>> getApiKey(AiProvider provider);
    static QCoro::Task<std::optional<QString>> getUserApiKey(AiProvider provider);
    static bool hasBuiltInKey(AiProvider provider);
    // Stores the trimmed key in the credential store; false when the store is
    // unavailable (the key is then not remembered anywhere).
    static QCoro::Task<bool> setApiKey(AiProvider provider, QString key);
    static QCoro::Task<bool> clearApiKey(AiProvider provider);

    static QString getModel(AiProvider provider);
    static void setModel(AiProvider provider, const QString &modelId);
    static AiProvider getActiveProvider();
    static void setActiveProvider(AiProvider provider);

    // Chat with the active provider.
    static QCoro::Task<QString> sendMessage(QList<AiMessage> conversation);
    // One user message to Anthropic.
    static QCoro::Task<QString> sendAnthropicText(int maxTokens, QString prompt, QString systemPrompt,
                                                  double temperature);
    // One image and one text to Anthropic.
    static QCoro::Task<QString> sendMessageWithImage(QByteArray image, int maxTokens,
                                                     QString mediaType, QString prompt,
                                                     QString systemPrompt);

    static const QString &systemPrompt();

    // Time-outs of a chat call (60 s) and of an image call (90 s).
    static void setTimeoutsForTests(std::chrono::milliseconds chat, std::chrono::milliseconds image);
};
