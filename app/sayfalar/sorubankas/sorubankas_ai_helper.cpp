/*
 * Builds Turkish prompts for the AI service and turns the replies into question drafts or a plain
 * explanation. The draft operations share one path: compose a system text and a user text, await
 * the reply, cut the bracketed JSON out of it and map each object through AiSoruTaslak::fromJson.
 * The member names in the prompt templates are the keys fromJson looks up first, so the two must
 * change together. The explanation path stops at the reply and returns it as text. Nothing is kept
 * between calls; the size limits in SorubankasAi bound what a reply can put into a draft.
 */
#include "sorubankas_ai_helper.h"

#include "services/ai_exception.h"
#include "services/ai_service.h"
#include "sorubankas_secenek.h"

#include <utility>

namespace {
// Used by both systemTextD and benzerUserText, so the two messages of one request ask for the same
// number of questions.
constexpr int kBenzerAdet = 3;

// Cuts at kMaxMetin QString units, so a text of 20001 comes back as its first 20000 and one of
// exactly 20000 is unchanged.
QString bounded(QString text)
{
    if (text.size() > SorubankasAi::kMaxMetin)
        text.truncate(SorubankasAi::kMaxMetin);
    return text;
}

// The first of `keys` that is present and not null.
const Json *firstOf(const Json &object, std::initializer_list<std::string_view> keys)
{
    // Key order is priority. A null under an earlier key doesn't end the search: {"soru_metni":
    // null, "soru": "x"} yields the value of "soru".
    for (std::string_view key : keys) {
        const Json &value = json::member(object, key);
        // The pointer refers to a value inside `object`, so it must not be used after that object
        // is gone.
        if (!value.is_null())
            return &value;
    }
    return nullptr;
}

// Accepts whatever type the model chose: a number or boolean answer becomes its text, while an
// array, object or null is kept as its JSON dump. Both paths are bounded.
QString textOf(const Json &value)
{
    if (value.is_string() || value.is_number() || value.is_boolean())
        return bounded(json::toString(value));
    return bounded(json::dumpString(value));
}

// Keeps "not given" apart from "given but empty": nullopt means that no key had a non-null value,
// while an empty string in the reply stays an empty string.
std::optional<QString> optionalText(const Json &object,
                                    std::initializer_list<std::string_view> keys)
{
    const Json *value = firstOf(object, keys);
    if (!value)
        return std::nullopt;
    return textOf(*value);
}

// A JSON template: one member a line, "name": value, commas between.
QString templateObject(const QList<std::pair<const char *, QString>> &members, int indent)
{
    // The values are inserted as they stand, so the caller passes finished JSON text, made with
    // quoted() or list(). With indent 2, the pair tip and "x" in quotes gives two spaces, then
    // "tip": "x", with a comma unless it is the last member.
    const QString pad(indent, u' ');
    QStringList lines;
    for (qsizetype i = 0; i < members.size(); ++i) {
        lines << pad + u'"' + QLatin1String(members[i].first) + QStringLiteral("\": ")
                     + members[i].second
                     + (i + 1 < members.size() ? QStringLiteral(",") : QString());
    }
    return lines.join(u'\n');
}

// Adds the quotes without escaping anything, so the text passed in must hold no quotes or
// backslashes of its own.
QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// With `more` set, an unquoted ... follows the items, as in ["A şıkkı", "B şıkkı", ...]; this
// tells the model that the list may go on. Without it the list shows the exact number of options
// wanted.
QString list(const QStringList &items, bool more)
{
    QStringList parts;
    for (const QString &item : items)
        parts << quoted(item);
    if (more)
        parts << QStringLiteral("...");
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

// The last line gets a newline too, and an empty QString in the list becomes a blank line in the
// prompt.
QString joined(const QStringList &lines)
{
    return lines.join(u'\n') + u'\n';
}

// Limits how much of an unusable reply ends up in an exception message.
QString truncated200(const QString &text)
{
    return text.left(200);
}

// The bracketed part of the cleaned reply, decoded; `open`/`close` are the
// bracket pair. A decoding error is reported as "parse" too: the reply is
// outside input and one bad reply must not end a whole import.
Json bracketed(const QString &reply, QChar open, QChar close, const QString &missing)
{
    const QString cleaned = SorubankasAi::stripCodeFence(reply);
    // The first opening and the last closing bracket are taken, so prose around the JSON is
    // dropped: for `Here: {"a":1} ok` the part decoded is `{"a":1}`. Nested brackets stay inside
    // the cut.
    const qsizetype first = cleaned.indexOf(open);
    const qsizetype last = cleaned.lastIndexOf(close);
    // One test covers three cases: no opening bracket (first is -1), no closing bracket (last is
    // -1) and a closing one that stands before the opening one.
    if (first < 0 || first >= last)
        throw AiException(missing + truncated200(cleaned), QStringLiteral("parse"));
    const Json decoded = json::parse(cleaned.mid(first, last - first + 1));
    if (decoded.is_discarded())
        throw AiException(QStringLiteral("AI yanıtındaki JSON okunamadı."),
                          QStringLiteral("parse"));
    return decoded;
}
} // namespace

// Fills a draft from one decoded object, accepting alternative key names for the main fields. A
// missing field leaves its default or nullopt and doesn't reject the draft, so even an empty
// object produces one, with an empty soruMetni.
AiSoruTaslak AiSoruTaslak::fromJson(const Json &json)
{
    AiSoruTaslak t;
    if (const Json *soru = firstOf(json, {"soru_metni", "soru", "question"}))
        t.soruMetni = textOf(*soru);
    if (const Json *secenekler = firstOf(json, {"secenekler", "siklar", "options"})) {
        // An object such as {"A": "3", "B": "4"} is accepted as well: iterating it gives the
        // values, so the options become "3" and "4" without their keys. A plain string here is
        // ignored and leaves the list empty.
        if (secenekler->is_array() || secenekler->is_object()) {
            for (const Json &item : *secenekler) {
                // The first kMaxSecenek options are kept and the rest dropped.
                if (t.secenekler.size() >= SorubankasAi::kMaxSecenek)
                    break;
                // No item is skipped, whatever its type, because an option's letter comes from its
                // position; leaving one out would shift the letters after it away from dogruCevap.
                t.secenekler << textOf(item);
            }
        }
    }
    t.dogruCevap = optionalText(json, {"dogru_cevap", "cevap", "answer"});
    // A missing or null type means multiple choice and a missing or null difficulty means medium,
    // the same defaults the struct declares. Other values go through the code parsers as text.
    const Json &tip = json::member(json, "tip");
    t.tip = tip.is_null() ? SoruTip::coktanSecmeli : SoruTipKod::parse(textOf(tip));
    const Json &zorluk = json::member(json, "zorluk");
    t.zorluk = zorluk.is_null() ? SoruZorluk::orta : SoruZorlukKod::parse(textOf(zorluk));
    t.cozumMetni = optionalText(json, {"cozum_metni", "cozum", "solution"});
    t.baslik = optionalText(json, {"baslik"});
    return t;
}

// Looks at the name alone, not at the file's content, so a path without an extension also counts
// as JPEG.
QString SorubankasAi::mediaType(const QString &path)
{
    return path.toLower().endsWith(QLatin1String(".png")) ? QStringLiteral("image/png")
                                                          : QStringLiteral("image/jpeg");
}

// Removes a Markdown fence around a reply, which models may add although the prompts forbid it.
// Text that doesn't start with a fence is only trimmed, even if it ends with one.
QString SorubankasAi::stripCodeFence(const QString &reply)
{
    QString text = reply.trimmed();
    const QLatin1StringView fence("```");
    if (text.startsWith(fence)) {
        // The whole first line goes, so a language tag after the backticks goes with it. When the
        // reply has no line break that line stays, and the bracket search in bracketed() skips
        // over it.
        const qsizetype lf = text.indexOf(u'\n');
        if (lf > 0)
            text = text.mid(lf + 1);
        if (text.endsWith(fence))
            text.chop(3);
    }
    return text.trimmed();
}

// Reads a reply that should hold one object. The cut runs from the first { to the last }, so an
// array of two objects becomes `{...},{...}`, which doesn't decode and ends as "parse".
Json SorubankasAi::parseJson(const QString &reply)
{
    Json decoded = bracketed(reply, u'{', u'}', QStringLiteral("AI yanıtı JSON içermiyor: "));
    if (!decoded.is_object())
        throw AiException(QStringLiteral("AI yanıtı geçerli JSON nesnesi değil"),
                          QStringLiteral("parse"));
    return decoded;
}

// Reads a reply that should hold an array of questions. An empty array is a valid answer and gives
// an empty list, while a reply without brackets throws "parse".
QList<AiSoruTaslak> SorubankasAi::parseJsonArray(const QString &reply)
{
    const Json decoded
        = bracketed(reply, u'[', u']', QStringLiteral("AI yanıtı JSON dizisi içermiyor: "));
    if (!decoded.is_array())
        throw AiException(QStringLiteral("AI yanıtı geçerli JSON dizisi değil"),
                          QStringLiteral("parse"));
    QList<AiSoruTaslak> drafts;
    for (const Json &item : decoded) {
        // Items that are not objects are passed over before the limit is tested, so they don't use
        // up any of the kMaxTaslak places.
        if (!item.is_object())
            continue;
        if (drafts.size() >= kMaxTaslak)
            break;
        drafts << AiSoruTaslak::fromJson(item);
    }
    return drafts;
}

// Asks for a single object. An unreadable or questionless picture is to be answered with a "hata"
// member, which analyzeQuestionImage tests for; renaming it here would break that test.
QString SorubankasAi::systemTextA()
{
    return joined({
        QStringLiteral("Sen bir eğitim materyali analiz uzmanısın. Sana verilen soru fotoğrafını"),
        QStringLiteral("analiz et ve aşağıdaki JSON formatında döndür. Sadece JSON döndür,"),
        QStringLiteral("açıklama yazma, markdown code block kullanma:"),
        QString(),
        QStringLiteral("{"),
        templateObject(
            {{"soru_metni",
              quoted(QStringLiteral("Sorunun tam metni (LaTeX yerine düz metin kullan)"))},
             {"tip",
              quoted(
                  QStringLiteral("coktan_secmeli | acik_uclu | dogru_yanlis | bosluk_doldurma"))},
             {"secenekler",
              list({QStringLiteral("A şıkkı metni"), QStringLiteral("B şıkkı metni")}, true)},
             {"dogru_cevap",
              quoted(QStringLiteral("A | B | C | D | E ya da açık uçluda doğru cevap metni"))},
             {"zorluk", quoted(QStringLiteral("kolay | orta | zor"))},
             {"cozum_metni", quoted(QStringLiteral("Sorunun adım adım çözümü"))},
             {"baslik", quoted(QStringLiteral("Kısa konu özeti (örn: Limit ve Süreklilik)"))}},
            2),
        QStringLiteral("}"),
        QString(),
        QStringLiteral("KURALLAR:"),
        QStringLiteral(
            "- Soru çoktan seçmeli ise tüm şıkları sırasıyla \"secenekler\" dizisine yaz"),
        QStringLiteral("- \"dogru_cevap\" çoktan seçmelide sadece harf (A/B/C/D/E)"),
        QStringLiteral("- Görsel okunmuyorsa veya soru içermiyorsa: {\"hata\": \"açıklama\"}"),
        QStringLiteral("- Türkçe yanıt ver"),
    });
}

// Asks for an array, hence the deeper indent of 4 inside the brackets. It has no "hata" form: a
// picture without questions is to come back as [], which parseJsonArray turns into an empty list.
QString SorubankasAi::systemTextB()
{
    return joined({
        QStringLiteral(
            "Sen bir eğitim materyali analiz uzmanısın. Verilen fotoğrafta BİRDEN FAZLA"),
        QStringLiteral("soru olabilir. Hepsini sırayla çıkar."),
        QString(),
        QStringLiteral("Sadece JSON dizisi döndür (markdown yok):"),
        QString(),
        QStringLiteral("["),
        QStringLiteral("  {"),
        templateObject(
            {{"soru_metni", quoted(QStringLiteral("Sorunun tam metni"))},
             {"tip",
              quoted(
                  QStringLiteral("coktan_secmeli | acik_uclu | dogru_yanlis | bosluk_doldurma"))},
             {"secenekler", list({QStringLiteral("A şıkkı"), QStringLiteral("B şıkkı")}, true)},
             {"dogru_cevap", quoted(QStringLiteral("A | B | C | D | E veya açık cevap"))},
             {"zorluk", quoted(QStringLiteral("kolay | orta | zor"))},
             {"cozum_metni", quoted(QStringLiteral("varsa kısa çözüm açıklaması"))},
             {"baslik", quoted(QStringLiteral("kısa konu özeti"))}},
            4),
        QStringLiteral("  },"),
        QStringLiteral("  ..."),
        QStringLiteral("]"),
        QString(),
        QStringLiteral("KURALLAR:"),
        QStringLiteral("- Her soruyu ayrı bir nesne olarak ekle"),
        QStringLiteral("- Görselde hiç soru yoksa boş dizi [] dön"),
        QStringLiteral("- Türkçe yanıt ver"),
    });
}

// Writes the chosen type and difficulty into the template as fixed codes rather than as
// alternatives, so the model is led to return the codes that fromJson parses.
QString SorubankasAi::systemTextC(SoruTip tip, SoruZorluk zorluk, int adet)
{
    QStringList secenekler{QStringLiteral("A şıkkı"),
                           QStringLiteral("B şıkkı"),
                           QStringLiteral("C şıkkı"),
                           QStringLiteral("D şıkkı")};
    // Multiple choice shows five options in the template, the other types four.
    if (tip == SoruTip::coktanSecmeli)
        secenekler << QStringLiteral("E şıkkı");
    return joined({
        QStringLiteral("Sen Türk eğitim sisteminde uzman bir öğretmensin. Verilen konuda kaliteli"),
        QStringLiteral("sınav soruları üretirsin."),
        QString(),
        QStringLiteral(
            "Sadece geçerli JSON dizisi döndür, başka açıklama yazma, markdown code block"),
        QStringLiteral("kullanma. Format:"),
        QString(),
        QStringLiteral("["),
        QStringLiteral("  {"),
        templateObject({{"baslik", quoted(QStringLiteral("Konu özeti"))},
                        {"soru_metni", quoted(QStringLiteral("Sorunun tam metni"))},
                        {"tip", quoted(SoruTipKod::kod(tip))},
                        {"secenekler", list(secenekler, false)},
                        {"dogru_cevap", quoted(QStringLiteral("A | B | C | D | E"))},
                        {"zorluk", quoted(SoruZorlukKod::kod(zorluk))},
                        {"cozum_metni", quoted(QStringLiteral("Adım adım çözüm açıklaması"))}},
                       4),
        QStringLiteral("  },"),
        QStringLiteral("  ..."),
        QStringLiteral("]"),
        QString(),
        QStringLiteral("KURALLAR:"),
        QStringLiteral("- Tam ") + QString::number(adet) + QStringLiteral(" adet soru üret"),
        QStringLiteral("- Sorular gerçekçi ve sınav formatında olsun"),
        QStringLiteral("- Şıklar mantıklı çeldiriciler içersin"),
        QStringLiteral("- Türkçe ve müfredata uygun"),
        QStringLiteral("- Açık uçlu / boşluk doldurma seçildiyse \"secenekler\" boş [] olabilir"),
    });
}

// Always asks for multiple choice with five options, whatever type the sample question had; only
// the difficulty is taken from the caller.
QString SorubankasAi::systemTextD(SoruZorluk zorluk)
{
    return joined({
        QStringLiteral(
            "Sana verilen örnek soruyu incele, aynı konu/zorluk seviyesinde alıştırma için"),
        QString::number(kBenzerAdet)
            + QStringLiteral(
                " adet BENZER ama farklı sorular üret. Sadece JSON dizisi dön (markdown yok):"),
        QString(),
        QStringLiteral("["),
        QStringLiteral("  {"),
        templateObject({{"baslik", quoted(QStringLiteral("kısa konu"))},
                        {"soru_metni", quoted(QStringLiteral("yeni soru metni"))},
                        {"tip", quoted(QStringLiteral("coktan_secmeli"))},
                        {"secenekler",
                         list({QStringLiteral("A"),
                               QStringLiteral("B"),
                               QStringLiteral("C"),
                               QStringLiteral("D"),
                               QStringLiteral("E")},
                              false)},
                        {"dogru_cevap", quoted(QStringLiteral("A"))},
                        {"zorluk", quoted(SoruZorlukKod::kod(zorluk))},
                        {"cozum_metni", quoted(QStringLiteral("adım adım çözüm"))}},
                       4),
        QStringLiteral("  }"),
        QStringLiteral("]"),
    });
}

// Uses the readable labels of type and difficulty, while systemTextC gives their codes for the
// JSON. The count is stated in both messages.
QString SorubankasAi::generateUserText(int adet,
                                       const QString &dersAd,
                                       const QString &konuAd,
                                       const QString &seviyeAd,
                                       SoruTip tip,
                                       SoruZorluk zorluk)
{
    return QStringList{QStringLiteral("Seviye: ") + seviyeAd,
                       QStringLiteral("Ders: ") + dersAd,
                       QStringLiteral("Konu: ") + konuAd,
                       QStringLiteral("Zorluk: ") + SoruZorlukKod::label(zorluk),
                       QStringLiteral("Tip: ") + SoruTipKod::label(tip),
                       QStringLiteral("Adet: ") + QString::number(adet)}
        .join(u'\n');
}

// A missing topic is written as "(verilmedi)" so that the line is not left blank; a topic that is
// present but empty is passed on as it is.
QString SorubankasAi::benzerUserText(const std::optional<QString> &konuAd, const QString &ornekSoru)
{
    return QStringLiteral("Konu: ") + konuAd.value_or(QStringLiteral("(verilmedi)"))
           + QStringLiteral("\nÖrnek soru:\n") + ornekSoru + QStringLiteral("\n\nLütfen ")
           + QString::number(kBenzerAdet) + QStringLiteral(" benzer soru üret.");
}

// The parameters are taken by value because the coroutine suspends: its frame then owns the data,
// and the caller's variables may go away while the request runs.
QCoro::Task<AiSoruTaslak> SorubankasAi::analyzeQuestionImage(QByteArray image, QString mediaType)
{
    const QString prompt
        = QStringLiteral("Bu fotoğraftaki soruyu analiz et ve istenen JSON formatında döndür.");
    // The prompt and system text are named locals, so they live in the coroutine frame until the
    // reply has arrived.
    const QString system = systemTextA();
    QCoro::Task<QString> call = AiService::sendMessageWithImage(
        std::move(image), 2048, std::move(mediaType), prompt, system);
    const QString reply = co_await std::move(call);
    const Json object = parseJson(reply);
    const Json &hata = json::member(object, "hata");
    // This must come before fromJson, which would turn the error object into a draft without a
    // question text. Any non-null "hata" counts, even an empty string.
    if (!hata.is_null())
        throw AiException(QStringLiteral("AI analizi başarısız: ") + textOf(hata),
                          QStringLiteral("ai_failure"));
    co_return AiSoruTaslak::fromJson(object);
}

// Follows the same path as the single-question call but expects an array. "No question found" is
// an empty list here and not an exception, so callers have to handle an empty result.
QCoro::Task<QList<AiSoruTaslak>> SorubankasAi::analyzeMultipleQuestionImage(QByteArray image,
                                                                            QString mediaType)
{
    const QString prompt
        = QStringLiteral("Bu fotoğraftaki TÜM soruları analiz et ve JSON dizisi olarak döndür.");
    const QString system = systemTextB();
    QCoro::Task<QString> call = AiService::sendMessageWithImage(
        std::move(image), 8192, std::move(mediaType), prompt, system);
    const QString reply = co_await std::move(call);
    co_return parseJsonArray(reply);
}

// `adet` is only a request to the model. The list returned may be shorter or longer, up to
// kMaxTaslak.
QCoro::Task<QList<AiSoruTaslak>> SorubankasAi::generateQuestions(
    int adet, QString dersAd, QString konuAd, QString seviyeAd, SoruTip tip, SoruZorluk zorluk)
{
    const QString prompt = generateUserText(adet, dersAd, konuAd, seviyeAd, tip, zorluk);
    const QString system = systemTextC(tip, zorluk, adet);
    QCoro::Task<QString> call = AiService::sendAnthropicText(8192, prompt, system, 0.8);
    const QString reply = co_await std::move(call);
    co_return parseJsonArray(reply);
}

// Sends the sample as plain question text; its options and answer are not part of the request.
QCoro::Task<QList<AiSoruTaslak>>
SorubankasAi::benzerSoruUret(std::optional<QString> konuAd, QString ornekSoru, SoruZorluk zorluk)
{
    const QString prompt = benzerUserText(konuAd, ornekSoru);
    const QString system = systemTextD(zorluk);
    QCoro::Task<QString> call = AiService::sendAnthropicText(6000, prompt, system, 0.85);
    const QString reply = co_await std::move(call);
    co_return parseJsonArray(reply);
}

// Builds the message in a fixed order: question, options, correct answer, student's answer,
// instruction. Parts that were not given are left out without a placeholder.
QString SorubankasAi::aciklamaPrompt(const std::optional<QString> &dogruCevap,
                                     const std::optional<QString> &ogrenciCevap,
                                     const QStringList &secenekler,
                                     const QString &soruMetni)
{
    QString prompt = QStringLiteral("Soru:\n") + soruMetni;
    if (!secenekler.isEmpty()) {
        QStringList lines;
        // The letters come from SoruSecenek::harf by position, so the order of `secenekler` must
        // be the one the answers refer to.
        for (qsizetype i = 0; i < secenekler.size(); ++i)
            lines << SoruSecenek::harf(i) + QStringLiteral(") ") + secenekler.at(i);
        prompt += QStringLiteral("\nŞıklar:\n") + lines.join(u'\n');
    }
    // Together with the line break that starts the next part, this gives a blank line: "Soru:",
    // the text, an empty line, then "Doğru cevap: B".
    prompt += u'\n';
    if (dogruCevap)
        prompt += QStringLiteral("\nDoğru cevap: ") + *dogruCevap;
    // The text states that the student's answer is wrong, and no comparison with dogruCevap is
    // made here. The caller therefore passes ogrenciCevap only for a wrong answer, and nullopt or
    // an empty string otherwise.
    if (ogrenciCevap && !ogrenciCevap->isEmpty())
        prompt += QStringLiteral("\n\nÖğrenci \"") + *ogrenciCevap
                  + QStringLiteral("\" cevabını verdi. Bu yanlış. Neden yanlış olduğunu da kısaca "
                                   "açıkla.");
    prompt += QStringLiteral(
        "\n\nBu soruyu adım adım çöz, öğrencinin anlayacağı sade bir dilde anlat.");
    return prompt;
}

QString SorubankasAi::aciklamaSystemText()
{
    return QStringLiteral("Sen Türk eğitim sisteminde uzman bir öğretmensin. Cevapları sade, net "
                          "ve maddelendirerek ver.");
}

// Returns the reply exactly as it came: no fence is removed, no JSON is read and kMaxMetin is not
// applied.
QCoro::Task<QString> SorubankasAi::aciklamaUret(std::optional<QString> dogruCevap,
                                                std::optional<QString> ogrenciCevap,
                                                QStringList secenekler,
                                                QString soruMetni)
{
    const QString prompt = aciklamaPrompt(dogruCevap, ogrenciCevap, secenekler, soruMetni);
    const QString system = aciklamaSystemText();
    QCoro::Task<QString> call = AiService::sendAnthropicText(1500, prompt, system, 0.5);
    co_return co_await std::move(call);
}
