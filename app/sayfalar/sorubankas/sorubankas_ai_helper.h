#pragma once

#include "core/json.h"
#include "models/soru/soru_models.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A question as the AI model wrote it; nothing in it is checked or repaired.
struct AiSoruTaslak
{
    QString soruMetni;
    QStringList secenekler;
    std::optional<QString> dogruCevap;
    SoruTip tip = SoruTip::coktanSecmeli;
    SoruZorluk zorluk = SoruZorluk::orta;
    std::optional<QString> cozumMetni;
    std::optional<QString> baslik;

    static AiSoruTaslak fromJson(const Json &json);
};

// The question bank's AI operations, always on the Anthropic provider. Every
// failure is an AiException; besides the AI service's codes, "parse" (no
// usable JSON in the reply) and "ai_failure" (the model found no question).
class SorubankasAi
{
public:
    static QCoro::Task<AiSoruTaslak> analyzeQuestionImage(QByteArray image, QString mediaType);
    static QCoro::Task<QList<AiSoruTaslak>> analyzeMultipleQuestionImage(QByteArray image,
                                                                         QString mediaType);
    static QCoro::Task<QList<AiSoruTaslak>> generateQuestions(
        int adet, QString dersAd, QString konuAd, QString seviyeAd, SoruTip tip, SoruZorluk zorluk);
    static QCoro::Task<QList<AiSoruTaslak>>
    benzerSoruUret(std::optional<QString> konuAd, QString ornekSoru, SoruZorluk zorluk);

    // An explanation of a question for a student; with the student's wrong
    // answer it also says why that answer is wrong.
    static QCoro::Task<QString> aciklamaUret(std::optional<QString> dogruCevap,
                                             std::optional<QString> ogrenciCevap,
                                             QStringList secenekler,
                                             QString soruMetni);
    static QString aciklamaPrompt(const std::optional<QString> &dogruCevap,
                                  const std::optional<QString> &ogrenciCevap,
                                  const QStringList &secenekler,
                                  const QString &soruMetni);
    static QString aciklamaSystemText();

    // "image/png" for a path ending in ".png" (any case), else "image/jpeg".
    static QString mediaType(const QString &path);

    // Reply readers, public for tests.
    static QString stripCodeFence(const QString &reply);
    static Json parseJson(const QString &reply);
    static QList<AiSoruTaslak> parseJsonArray(const QString &reply);

    // The prompts as they are sent.
    static QString systemTextA();
    static QString systemTextB();
    static QString systemTextC(SoruTip tip, SoruZorluk zorluk, int adet);
    static QString systemTextD(SoruZorluk zorluk);
    static QString generateUserText(int adet,
                                    const QString &dersAd,
                                    const QString &konuAd,
                                    const QString &seviyeAd,
                                    SoruTip tip,
                                    SoruZorluk zorluk);
    static QString benzerUserText(const std::optional<QString> &konuAd, const QString &ornekSoru);

    // Bounds on what one reply may bring.
    static constexpr int kMaxTaslak = 60;
    static constexpr int kMaxSecenek = 10;
    static constexpr int kMaxMetin = 20000;
};
