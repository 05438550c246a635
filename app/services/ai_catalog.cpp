#include "ai_catalog.h"

QString aiProviderName(AiProvider provider)
{
    switch (provider) {
    case AiProvider::anthropic:
        return QStringLiteral("anthropic");
    case AiProvider::gemini:
        return QStringLiteral("gemini");
    case AiProvider::groq:
        return QStringLiteral("groq");
    case AiProvider::openrouter:
        return QStringLiteral("openrouter");
    }
    return QStringLiteral("gemini");
}

QString aiProviderText(AiProvider provider)
{
    return QStringLiteral("AiProvider.") + aiProviderName(provider);
}

const QList<AiProviderInfo> &AiCatalog::all()
{
    static const QList<AiProviderInfo> catalog{
        {AiProvider::anthropic,
         QStringLiteral("Anthropic Claude"),
         QStringLiteral("Claude"),
         QStringLiteral("Yüksek kaliteli Türkçe yanıtlar. Uygulamada kurulu anahtar mevcut."),
         QStringLiteral("https://console.anthropic.com/"),
         QStringLiteral("sk-ant-"),
         false,
         {{QStringLiteral("claude-haiku-4-5"), QStringLiteral("Claude Haiku 4.5"),
           QStringLiteral("Hızlı, ekonomik — günlük kullanım için ideal"), false},
          {QStringLiteral("claude-sonnet-4-5"), QStringLiteral("Claude Sonnet 4.5"),
           QStringLiteral("Dengeli, daha yetenekli"), false}}},
        {AiProvider::gemini,
         QStringLiteral("Google Gemini"),
         QStringLiteral("Gemini"),
         QStringLiteral("Google AI Studio — Ücretsiz cömert kota."),
         QStringLiteral("https://aistudio.google.com/apikey"),
         QStringLiteral("AIza"),
         true,
         {{QStringLiteral("gemini-2.0-flash"), QStringLiteral("Gemini 2.0 Flash"),
           QStringLiteral("En yeni, hızlı ve güçlü"), true},
          {QStringLiteral("gemini-2.0-flash-lite"), QStringLiteral("Gemini 2.0 Flash Lite"),
           QStringLiteral("Daha hafif ve daha hızlı"), true},
          {QStringLiteral("gemini-1.5-flash"), QStringLiteral("Gemini 1.5 Flash"),
           QStringLiteral("Stabil, geniş bağlam"), true},
          {QStringLiteral("gemini-1.5-flash-8b"), QStringLiteral("Gemini 1.5 Flash 8B"),
           QStringLiteral("Çok hızlı, hafif model"), true}}},
        {AiProvider::groq,
         QStringLiteral("Groq"),
         QStringLiteral("Groq"),
         QStringLiteral("LPU donanım — ışık hızında çıkarım. Ücretsiz."),
         QStringLiteral("https://console.groq.com/keys"),
         QStringLiteral("gsk_"),
         true,
         {{QStringLiteral("llama-3.3-70b-versatile"), QStringLiteral("Llama 3.3 70B"),
           QStringLiteral("En güçlü açık model — ücretsiz"), true},
          {QStringLiteral("llama-3.1-8b-instant"), QStringLiteral("Llama 3.1 8B Instant"),
           QStringLiteral("Saniyede yüzlerce token"), true},
          {QStringLiteral("gemma2-9b-it"), QStringLiteral("Gemma 2 9B"),
           QStringLiteral("Google açık model"), true},
          {QStringLiteral("mixtral-8x7b-32768"), QStringLiteral("Mixtral 8x7B"),
           QStringLiteral("Mistral MoE, geniş bağlam"), true}}},
        {AiProvider::openrouter,
         QStringLiteral("OpenRouter"),
         QStringLiteral("OpenRouter"),
         QStringLiteral("Tek API — onlarca ücretsiz model. Hız limitli."),
         QStringLiteral("https://openrouter.ai/keys"),
         QStringLiteral("sk-or-"),
         true,
         {{QStringLiteral("meta-llama/llama-3.3-70b-instruct:free"),
           QStringLiteral("Llama 3.3 70B (free)"), QStringLiteral("Meta açık model — ücretsiz"), true},
          {QStringLiteral("google/gemini-2.0-flash-exp:free"),
           QStringLiteral("Gemini 2.0 Flash (free)"), QStringLiteral("Google deneme — ücretsiz"), true},
          {QStringLiteral("deepseek/deepseek-chat-v3.1:free"),
           QStringLiteral("DeepSeek V3.1 (free)"), QStringLiteral("Güçlü Çin modeli — ücretsiz"), true},
          {QStringLiteral("mistralai/mistral-7b-instruct:free"),
           QStringLiteral("Mistral 7B (free)"), QStringLiteral("Hızlı, hafif — ücretsiz"), true},
          {QStringLiteral("qwen/qwen-2.5-72b-instruct:free"),
           QStringLiteral("Qwen 2.5 72B (free)"), QStringLiteral("Alibaba — ücretsiz"), true}}},
    };
    return catalog;
}

const AiProviderInfo &AiCatalog::info(AiProvider provider)
{
    return all().at(int(provider));
}

AiProvider AiCatalog::parse(const QString &name)
{
    for (const AiProviderInfo &info : all()) {
        if (aiProviderName(info.provider) == name)
            return info.provider;
    }
    return AiProvider::gemini;
}
