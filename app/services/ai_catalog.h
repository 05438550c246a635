#pragma once

#include <QList>
#include <QString>

// The AI providers in catalogue order (also the order of the fallback search).
enum class AiProvider { anthropic, gemini, groq, openrouter };

// The stored identifier: "anthropic", "gemini", "groq", "openrouter".
QString aiProviderName(AiProvider provider);
// "AiProvider." + name
QString aiProviderText(AiProvider provider);

struct AiModel
{
    QString id;
    QString label;
    QString description;
    bool isFree = false;
};

struct AiProviderInfo
{
    AiProvider provider = AiProvider::gemini;
    QString name;
    QString shortName;
    QString description;
    QString keyUrl;
    QString keyPrefix;
    bool isFree = false;
    // The first entry is the provider's default model.
    QList<AiModel> models;
};

class AiCatalog
{
public:
    static const QList<AiProviderInfo> &all();
    static const AiProviderInfo &info(AiProvider provider);
    // The provider of that exact name; gemini for any other text.
    static AiProvider parse(const QString &name);
};
