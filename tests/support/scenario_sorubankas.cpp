// The question bank of the scenario (sorubankas/sorubankas.php): questions in
// "sorular" (marketplace ones flagged "paylasim": "herkes"), answers in
// "soru_cevaplari", assignments in "soru_atamalari"; and a stand-in for the
// AI provider's messages endpoint that answers the question-bank prompts.
#include "scenario_service.h"

#include "core/clock.h"
#include "core/turkish_text.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// Answers the question-bank operations over the in-memory tables and plays the AI provider with
// canned replies chosen by the system prompt. questionBank picks a branch by op, reads or changes
// rows, and wraps the result with sorubankasOk or sorubankasRefused; an op without a branch here
// goes on to studentQuestionBank before it is refused. Changes are made in the tables that rows()
// refers to, so later requests see them. fakeAi touches no table: it builds its questions with
// draft, partly from values captured out of the prompt.
QString sorubankasStamp()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

FakeService::Reply sorubankasOk(Json reply)
{
    reply["success"] = true;
    // A branch's own message wins; the general one is filled in only when the reply has none.
    if (!reply.contains("message"))
        reply["message"] = "İşlem başarılı";
    return FakeService::json(reply);
}

FakeService::Reply sorubankasRefused(int status, const char *message)
{
    return FakeService::json({{"success", false}, {"message", message}}, status);
}

// Looks for q in the question text and in the title, with both sides lowered by the same function
// so that case makes no difference. An empty q would match any row, which is why filtered calls
// this only for a non-empty one.
bool contains(const Json &row, const QString &q)
{
    const QString needle = TurkishText::simpleLower(q);
    return TurkishText::simpleLower(json::stringAt(row, "soru_metni")).contains(needle)
           || TurkishText::simpleLower(json::stringAt(row, "baslik")).contains(needle);
}

// An empty wanted value means no filter and lets the row through; otherwise row and request must
// hold the same text under the same key.
bool sameId(const Json &row, const Json &params, const char *key)
{
    const QString wanted = json::stringAt(params, key);
    return wanted.isEmpty() || json::stringAt(row, key) == wanted;
}

// The question rows that pass the filters of a list request.
std::vector<Json> filtered(const Json &table, const Json &params, bool marketplace)
{
    std::vector<Json> out;
    const QString zorluk = json::stringAt(params, "zorluk");
    const QString q = json::stringAt(params, "q").trimmed();
    for (const Json &row : table) {
        if (json::boolAt(row, "silindi"))
            continue;
        // Splits the table in two: with marketplace true only rows shared with "herkes" stay, with
        // false only the others, so no question shows up in both lists.
        if ((json::stringAt(row, "paylasim") == u"herkes") != marketplace)
            continue;
        if (!sameId(row, params, "seviye_id") || !sameId(row, params, "ders_id")
            || !sameId(row, params, "konu_id"))
            continue;
        if (!zorluk.isEmpty() && json::stringAt(row, "zorluk") != zorluk)
            continue;
        if (!q.isEmpty() && !contains(row, q))
            continue;
        out.push_back(row);
    }
    std::reverse(out.begin(), out.end()); // newest first
    return out;
}

// Builds a question whose answer follows from n, so a caller can check it. For n = 3 the text asks
// for 3 + 3, the options run 6, 7, 8, 9, 10 and the right one is "A", the first. Any type other
// than multiple choice gets an empty option list and the sum itself, "6", as the answer. Empty
// topic, difficulty and type fall back to Genel, orta and coktan_secmeli.
Json draft(int n, const QString &konu, const QString &zorluk, const QString &tip)
{
    const bool mc = tip.isEmpty() || tip == u"coktan_secmeli";
    Json options = Json::array();
    if (mc) {
        for (int i = 0; i < 5; ++i)
            options.push_back(QString::number(n * 2 + i).toStdString());
    }
    const QString topic = konu.isEmpty() ? QStringLiteral("Genel") : konu;
    return Json{
        {"baslik", QString(topic + QStringLiteral(" — Soru ") + QString::number(n)).toStdString()},
        {"soru_metni",
         QStringLiteral("%1 konusunda örnek soru %2: %3 + %3 kaçtır?")
             .arg(topic)
             .arg(n)
             .arg(n)
             .toStdString()},
        {"tip", (tip.isEmpty() ? QStringLiteral("coktan_secmeli") : tip).toStdString()},
        {"secenekler", options},
        {"dogru_cevap", mc ? std::string("A") : QString::number(n * 2).toStdString()},
        {"zorluk", (zorluk.isEmpty() ? QStringLiteral("orta") : zorluk).toStdString()},
        {"cozum_metni", QStringLiteral("%1 + %1 = %2").arg(n).arg(n * 2).toStdString()}};
}

// Gives the first capture group of the first match, trimmed. No match gives an empty string, which
// draft replaces by its defaults and toInt turns into 0.
QString captured(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}
} // namespace

// Each op is a branch that ends in a return. Rows are changed through references, so no save step
// follows, and the refusals for missing input come before the new row is added.
FakeService::Reply ScenarioService::questionBank(const QString &op, const Params &params)
{
    Json &sorular = rows(QStringLiteral("sorular"));
    if (op == u"liste" || op == u"marketplace") {
        std::vector<Json> found = filtered(sorular, params, op == u"marketplace");
        // Taken before the cut below, so the caller learns how many questions match: 120 matches
        // with a limit of 100 give "toplam" 120 and 100 rows.
        const qint64 total = qint64(found.size());
        // Keeps a requested limit within 1 to 500: 0 becomes 1 and 900 becomes 500. Without one,
        // 100 applies.
        const qint64 limit = std::clamp<qint64>(json::intAt(params, "limit", 100), 1, 500);
        if (qint64(found.size()) > limit)
            found.resize(size_t(limit));
        return sorubankasOk({{"sorular", Json(found)}, {"toplam", total}});
    }
    if (op == u"ekle") {
        Json row = params;
        // The row starts as a copy of the request's parameters; "action" only chose the route and
        // must not end up as a column.
        row.erase("action");
        row["id"] = nextId(QStringLiteral("sorular"));
        row["kullanim_sayisi"] = 0;
        row["created_at"] = sorubankasStamp().toStdString();
        // Text made of blanks alone counts as empty. The return comes before push_back, so a
        // refused question never enters the table.
        if (json::stringAt(row, "soru_metni").trimmed().isEmpty())
            return sorubankasRefused(422, "Soru metni boş olamaz");
        sorular.push_back(row);
        return sorubankasOk({{"id", row["id"]}, {"message", "Soru eklendi"}});
    }
    if (op == u"sil") {
        const qint64 id = json::intAt(params, "id");
        // erase does not report whether a row matched; comparing the size before and after tells a
        // deletion from an unknown id, which gets 404.
        const auto before = sorular.size();
        sorular.erase(std::remove_if(sorular.begin(),
                                     sorular.end(),
                                     [id](const Json &r) { return json::intAt(r, "id") == id; }),
                      sorular.end());
        return before == sorular.size() ? sorubankasRefused(404, "Soru bulunamadı")
                                        : sorubankasOk({{"message", "Soru silindi"}});
    }
    if (op == u"soru_istatistik") {
        const qint64 id = json::intAt(params, "soru_id");
        qint64 toplam = 0;
        qint64 dogru = 0;
        // These figures come from "soru_cevaplari"; answers saved by cevap_kaydet go to
        // "atama_cevaplari" and do not count here.
        for (const Json &r : rows(QStringLiteral("soru_cevaplari"))) {
            if (json::intAt(r, "soru_id") != id)
                continue;
            ++toplam;
            dogru += json::boolAt(r, "dogru") ? 1 : 0;
        }
        return sorubankasOk({{"istatistik", {{"toplam_cevap", toplam}, {"dogru_sayisi", dogru}}}});
    }
    if (op == u"kutuphaneye_ekle") {
        const qint64 source = json::intAt(params, "kaynak_soru_id");
        for (Json &r : sorular) {
            if (json::intAt(r, "id") != source)
                continue;
            // The source's use counter goes up before the copy is made, and the copy's own is set
            // back to 0 below. A source at 4 ends at 5 with a new row at 0.
            r["kullanim_sayisi"] = json::intAt(r, "kullanim_sayisi") + 1;
            Json copy = r;
            copy["id"] = nextId(QStringLiteral("sorular"));
            // No longer "herkes", so the copy appears under liste and not under marketplace.
            copy["paylasim"] = "kurum";
            copy["olusturma_kaynak"] = "kopya";
            copy["kullanim_sayisi"] = 0;
            for (const char *k : {"yukleyen_rol", "yukleyen_id", "yukleyen_ad"})
                copy[k] = json::member(params, k);
            // push_back may move the array's elements, which ends the validity of r and of the
            // loop's iterators. The return right after it is needed; the loop must not go on.
            sorular.push_back(copy);
            return sorubankasOk({{"id", copy["id"]}, {"message", "Kütüphaneye eklendi"}});
        }
        return sorubankasRefused(404, "Soru bulunamadı");
    }
    if (op == u"atama_olustur") {
        Json row = params;
        row.erase("action");
        row["id"] = nextId(QStringLiteral("soru_atamalari"));
        row["created_at"] = sorubankasStamp().toStdString();
        // An assignment needs at least one student and one question; if either list is empty,
        // nothing is stored.
        if (json::listAt(row, "ogrenciler").empty() || json::listAt(row, "sorular").empty())
            return sorubankasRefused(422, "Öğrenci ve soru gerekli");
        rows(QStringLiteral("soru_atamalari")).push_back(row);
        return sorubankasOk({{"atama_id", row["id"]}, {"message", "Atama oluşturuldu"}});
    }
    if (op == u"atamalar") {
        Json out = Json::array();
        for (const Json &r : rows(QStringLiteral("soru_atamalari"))) {
            // Role and id must both match, so two users with the same id but different roles do
            // not see each other's assignments.
            if (json::stringAt(r, "atayan_rol") != json::stringAt(params, "rol")
                || json::stringAt(r, "atayan_id") != json::stringAt(params, "id"))
                continue;
            // The lists are reduced to their lengths. "tamamlayan" is the counter that
            // atama_tamamla raises on the assignment row, not a count made here.
            out.push_back({{"id", r["id"]},
                           {"baslik", json::member(r, "baslik")},
                           {"soru_sayisi", qint64(json::listAt(r, "sorular").size())},
                           {"ogrenci_sayisi", qint64(json::listAt(r, "ogrenciler").size())},
                           {"tamamlayan", json::intAt(r, "tamamlayan")}});
        }
        std::reverse(out.begin(), out.end());
        return sorubankasOk({{"atamalar", out}});
    }
    if (op == u"atama_sil") {
        Json &t = rows(QStringLiteral("soru_atamalari"));
        const qint64 id = json::intAt(params, "id");
        const auto before = t.size();
        t.erase(std::remove_if(
                    t.begin(), t.end(), [id](const Json &r) { return json::intAt(r, "id") == id; }),
                t.end());
        return before == t.size() ? sorubankasRefused(404, "Atama bulunamadı")
                                  : sorubankasOk({{"message", "Atama silindi"}});
    }
    if (op == u"ogrenci_listesi") {
        const QString q = TurkishText::simpleLower(json::stringAt(params, "q").trimmed());
        Json out = Json::array();
        for (const Json &r : rows(QStringLiteral("ogrenciler"))) {
            const QString name = json::stringAt(r, "ad_soyad");
            if (!q.isEmpty() && !TurkishText::simpleLower(name).contains(q))
                continue;
            // The last space separates the surname: "Ayşe Nur Kaya" gives "Ayşe Nur" and "Kaya". A
            // name without a space, or with its only one at the start, stays whole in "ad" and
            // leaves "soyad" empty.
            const qsizetype cut = name.lastIndexOf(u' ');
            out.push_back({{"id", r["id"]},
                           {"ad", (cut > 0 ? name.left(cut) : name).toStdString()},
                           {"soyad", (cut > 0 ? name.mid(cut + 1) : QString()).toStdString()},
                           {"sinif", json::member(r, "sinif")},
                           {"sube", json::member(r, "sube")}});
        }
        return sorubankasOk({{"ogrenciler", out}});
    }
    // An empty optional means the students' side has no such op either; a refusal from there is a
    // reply like any other and is passed on.
    if (std::optional<FakeService::Reply> student = studentQuestionBank(op, params))
        return *student;
    return sorubankasRefused(400, "Bilinmeyen soru bankası işlemi");
}

// The system prompt decides which canned answer comes back, by the first phrase found in it; the
// user text only supplies the topic. The order of the tests matters when a prompt holds more than
// one of the phrases.
FakeService::Reply ScenarioService::fakeAi(const Json &body) const
{
    const QString system = json::stringAt(body, "system");
    QString user;
    for (const Json &message : json::listAt(body, "messages")) {
        const Json &content = json::member(message, "content");
        // A message's content may be a plain string or a list of parts. Both end up in the same
        // user text, and a part without text, such as an image, should add nothing to search.
        if (content.is_string())
            user += json::toString(content);
        for (const Json &part : content.is_array() ? content : Json::array())
            user += json::stringAt(part, "text");
    }
    QString text;
    // The photo prompt is answered with a single question object, while the other question prompts
    // get an array.
    if (system.contains(QStringLiteral("Sana verilen soru fotoğrafını"))) {
        text = json::dumpString(draft(1, QStringLiteral("Fotoğraf"), QStringLiteral("orta"), {}));
    } else if (system.contains(QStringLiteral("BİRDEN FAZLA"))) {
        Json list = Json::array({draft(1, QStringLiteral("Tarama"), {}, {}),
                                 draft(2, QStringLiteral("Tarama"), {}, {})});
        // The one reply wrapped in a Markdown code fence, so a caller has to strip the fence
        // before it can parse the JSON.
        text = QStringLiteral("```json\n") + json::dumpString(list) + QStringLiteral("\n```");
    } else if (system.contains(QStringLiteral("Cevapları sade, net"))) {
        text = QStringLiteral("1. Soruda verilenleri yazalım.\n2. Denklemi kurup çözelim.\n"
                              "3. Sonucu şıklarla karşılaştıralım: doğru cevap bulunur.");
    } else if (system.contains(QStringLiteral("Türk eğitim sisteminde uzman"))) {
        // The count is read from the prompt's own wording: "- Tam 5 adet" gives 5 questions. If
        // the phrase is missing, toInt gives 0 and the clamp makes it 1; 50 is cut to 20.
        const int n
            = std::clamp(captured(system, QStringLiteral("- Tam (\\d+) adet")).toInt(), 1, 20);
        const QString konu = captured(user, QStringLiteral("Konu: ([^\\n]*)"));
        const QString zorluk = captured(system, QStringLiteral("\"zorluk\": \"([a-z]+)\""));
        const QString tip = captured(system, QStringLiteral("\"tip\": \"([a-z_]+)\""));
        Json list = Json::array();
        for (int i = 1; i <= n; ++i)
            list.push_back(draft(i, konu, zorluk, tip));
        text = json::dumpString(list);
    } else if (system.contains(QStringLiteral("BENZER"))) {
        const QString zorluk = captured(system, QStringLiteral("\"zorluk\": \"([a-z]+)\""));
        Json list = Json::array();
        // Numbering from 11 to 13 keeps these questions apart from the drafts numbered 1 to 3: the
        // first asks for 11 + 11.
        for (int i = 1; i <= 3; ++i)
            list.push_back(draft(10 + i, QStringLiteral("Benzer"), zorluk, {}));
        text = json::dumpString(list);
    } else {
        text = QStringLiteral("Senaryo AI sağlayıcısı: bu istem için hazır bir yanıt yok.");
    }
    return FakeService::json(
        {{"id", "msg_scenario"},
         {"type", "message"},
         {"role", "assistant"},
         {"content", Json::array({{{"type", "text"}, {"text", text.toStdString()}}})},
         {"stop_reason", "end_turn"}});
}
