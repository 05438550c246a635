// The students' side of the scenario's question bank: each student's
// answers to an assignment in "atama_cevaplari", completions in
// "atama_durumlari", favourites in "soru_favorileri". The assignment id stands
// for the student's assignment record; every figure is counted on request.
#include "scenario_service.h"

#include "core/clock.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {
// Serves the students' operations on assignments, answers, favourites and statistics, all worked
// out from the in-memory tables. questionBank hands over the ops it has no branch for, and
// studentQuestionBank returns an empty optional for those it does not know either. cevap_kaydet
// and atama_tamamla write the rows that studentAssignment later counts, so the figures follow each
// saved answer without a stored total. Only "tamamlayan" on the assignment is a running counter,
// and it must go up once per student.
FakeService::Reply ogrenciOk(Json reply)
{
    reply["success"] = true;
    if (!reply.contains("message"))
        reply["message"] = "İşlem başarılı";
    return FakeService::json(reply);
}

FakeService::Reply ogrenciRefused(int status, const char *message)
{
    return FakeService::json({{"success", false}, {"message", message}}, status);
}

QString ogrenciStamp()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Membership is what gives a student access: the detail, answer and completion ops refuse with 403
// when this is false.
bool inAssignment(const Json &atama, qint64 ogrenciId)
{
    for (const Json &id : json::listAt(atama, "ogrenciler")) {
        if (json::toInt(id) == ogrenciId)
            return true;
    }
    return false;
}

// Rounds to one decimal: 2 right of 3 is 66.666…, times ten and rounded 667, so 66.7.
double round1(double v)
{
    return std::round(v * 10.0) / 10.0;
}
} // namespace

// Points into the "sorular" table itself, so the pointer holds only until questions are added or
// removed. Null means no row has the id, for instance after the question was deleted while an
// assignment still names it.
const Json *ScenarioService::questionRow(qint64 soruId)
{
    for (const Json &r : rows(QStringLiteral("sorular"))) {
        if (json::intAt(r, "id") == soruId)
            return &r;
    }
    return nullptr;
}

// The one place where a student's standing in an assignment is worked out; lists, detail, live
// ranking and report all build on it. With 5 questions, 3 right and 1 wrong, it gives "cevaplanan"
// 4, "bos" 1 and "yuzde" 60.0.
Json ScenarioService::studentAssignment(const Json &atama, qint64 ogrenciId)
{
    const qint64 atamaId = json::intAt(atama, "id");
    const Json questions = json::listAt(atama, "sorular");
    qint64 cevaplanan = 0, dogru = 0, yanlis = 0;
    double puan = 0, toplamPuan = 0;
    // A question without its own "puan" counts as one point.
    for (const Json &q : questions)
        toplamPuan += json::doubleAt(q, "puan", 1);
    for (const Json &c : rows(QStringLiteral("atama_cevaplari"))) {
        if (json::intAt(c, "atama_id") != atamaId || json::intAt(c, "ogrenci_id") != ogrenciId)
            continue;
        // An answer saved as blank leaves its row in the table but counts as unanswered, so it is
        // neither right nor wrong and falls under "bos".
        if (json::stringAt(c, "cevap").trimmed().isEmpty())
            continue;
        ++cevaplanan;
        if (json::intAt(c, "dogru") == 1) {
            ++dogru;
            puan += 1;
        } else {
            ++yanlis;
        }
    }
    // Without a completion row the state follows from the answers: "atandi" before the first one,
    // "baslandi" after it. A row in "atama_durumlari" overrides both, even when nothing was
    // answered.
    QString durum = cevaplanan > 0 ? QStringLiteral("baslandi") : QStringLiteral("atandi");
    for (const Json &d : rows(QStringLiteral("atama_durumlari"))) {
        if (json::intAt(d, "atama_id") == atamaId && json::intAt(d, "ogrenci_id") == ogrenciId)
            durum = json::stringAt(d, "durum");
    }
    const qint64 toplam = qint64(questions.size());
    // The percentage is taken over all questions of the assignment, blanks included, and is 0 for
    // an assignment without questions instead of a division by zero.
    return {{"id", atamaId},
            {"baslik", json::member(atama, "baslik")},
            {"atayan_ad", json::member(atama, "atayan_ad")},
            {"son_tarih", json::member(atama, "son_tarih")},
            {"durum", durum.toStdString()},
            {"toplam_soru", toplam},
            {"cevaplanan", cevaplanan},
            {"dogru", dogru},
            {"yanlis", yanlis},
            {"bos", toplam - cevaplanan},
            {"alinan_puan", puan},
            {"toplam_puan", toplamPuan},
            {"yuzde", toplam > 0 ? round1(100.0 * double(dogru) / double(toplam)) : 0.0}};
}

std::optional<FakeService::Reply> ScenarioService::studentQuestionBank(const QString &op,
                                                                       const Params &params)
{
    const qint64 ogrenciId = json::intAt(params, "ogrenci_id");
    const qint64 atamaId = json::intAt(params, "atama_id");
    Json &atamalar = rows(QStringLiteral("soru_atamalari"));
    Json &cevaplar = rows(QStringLiteral("atama_cevaplari"));
    // Returns a pointer into the table so that atama_tamamla can change the row in place. No op in
    // this function adds or removes assignments, so the pointer stays valid throughout.
    const auto assignment = [&](qint64 id) -> Json * {
        for (Json &a : atamalar) {
            if (json::intAt(a, "id") == id)
                return &a;
        }
        return nullptr;
    };
    // Returns a copy of the student's row, or an empty object for an unknown id, so callers need
    // no null check.
    const auto studentName = [this](qint64 id) {
        for (const Json &o : rows(QStringLiteral("ogrenciler"))) {
            if (json::intAt(o, "id") == id)
                return o;
        }
        return Json::object();
    };
    const auto mine = [&] {
        Json out = Json::array();
        for (const Json &a : atamalar) {
            if (inAssignment(a, ogrenciId))
                out.push_back(studentAssignment(a, ogrenciId));
        }
        // atama_olustur appends, so reversing the order puts the latest assignment first.
        std::reverse(out.begin(), out.end());
        return out;
    };

    if (op == u"ogrenci_atamalari")
        return ogrenciOk({{"atamalar", mine()}});
    if (op == u"ogrenci_atama_detay") {
        Json *a = assignment(atamaId);
        // An unknown assignment and one that belongs to other students get the same 403, so the
        // pointer is known to be set below.
        if (!a || !inAssignment(*a, ogrenciId))
            return ogrenciRefused(403, "Bu atama size ait değil");
        Json questions = Json::array();
        for (const Json &q : json::listAt(*a, "sorular")) {
            // A question that has left the table is skipped. "soru_sayisi" below therefore counts
            // the questions found, while "toplam_soru" counts those the assignment names.
            const Json *row = questionRow(json::intAt(q, "soru_id"));
            if (!row)
                continue;
            // A copy, because the student's answer is added to it; writing into the row itself
            // would put one student's answer in the shared question table.
            Json item = *row;
            for (const Json &c : cevaplar) {
                if (json::intAt(c, "atama_id") == atamaId
                    && json::intAt(c, "ogrenci_id") == ogrenciId
                    && json::intAt(c, "soru_id") == json::intAt(q, "soru_id"))
                    item["ogrenci_cevap"] = json::member(c, "cevap");
            }
            questions.push_back(item);
        }
        return ogrenciOk({{"atama",
                           {{"id", atamaId},
                            {"baslik", json::member(*a, "baslik")},
                            {"soru_sayisi", qint64(questions.size())}}},
                          {"ogrenci_atama", studentAssignment(*a, ogrenciId)},
                          {"sorular", questions}});
    }
    if (op == u"cevap_kaydet") {
        Json *a = assignment(atamaId);
        if (!a || !inAssignment(*a, ogrenciId))
            return ogrenciRefused(403, "Bu atama size ait değil");
        const qint64 soruId = json::intAt(params, "soru_id");
        const Json *q = questionRow(soruId);
        const QString cevap = json::stringAt(params, "cevap");
        // Both sides are trimmed and put in upper case, so " b" matches "B". A missing question,
        // or one without a stored answer, leaves this empty and the test below then gives 0, even
        // for an empty reply.
        const QString beklenen
            = q ? json::stringAt(*q, "dogru_cevap").trimmed().toUpper() : QString();
        const int dogru = !beklenen.isEmpty() && beklenen == cevap.trimmed().toUpper() ? 1 : 0;
        // There is one row per assignment, student and question. Answering again finds that row
        // and overwrites it, so a changed answer is not counted twice.
        Json *found = nullptr;
        for (Json &c : cevaplar) {
            if (json::intAt(c, "atama_id") == atamaId && json::intAt(c, "ogrenci_id") == ogrenciId
                && json::intAt(c, "soru_id") == soruId)
                found = &c;
        }
        if (!found) {
            cevaplar.push_back({{"id", nextId(QStringLiteral("atama_cevaplari"))},
                                {"atama_id", atamaId},
                                {"ogrenci_id", ogrenciId},
                                {"soru_id", soruId}});
            // Taken only after push_back, which may move the rows; a pointer from before it could
            // dangle.
            found = &cevaplar.back();
        }
        (*found)["cevap"] = cevap.toStdString();
        (*found)["dogru"] = dogru;
        (*found)["sure_saniye"] = json::intAt(params, "sure_saniye");
        (*found)["cevap_tarihi"] = ogrenciStamp().toStdString();
        return ogrenciOk({{"alinan_puan", double(dogru)}, {"dogru", dogru}});
    }
    if (op == u"atama_tamamla") {
        Json *a = assignment(atamaId);
        if (!a || !inAssignment(*a, ogrenciId))
            return ogrenciRefused(403, "Bu atama size ait değil");
        Json &durumlar = rows(QStringLiteral("atama_durumlari"));
        // Completing twice must not count twice: a second request finds the row, leaves its time
        // stamp and the counter alone, and still gets the summary.
        bool first = true;
        for (Json &d : durumlar) {
            if (json::intAt(d, "atama_id") == atamaId && json::intAt(d, "ogrenci_id") == ogrenciId)
                first = false;
        }
        if (first) {
            durumlar.push_back({{"atama_id", atamaId},
                                {"ogrenci_id", ogrenciId},
                                {"durum", "tamamlandi"},
                                {"tamamlanma", ogrenciStamp().toStdString()}});
            (*a)["tamamlayan"] = json::intAt(*a, "tamamlayan") + 1;
        }
        // Only the score fields go into the reply; the others in the summary, such as "durum", are
        // left out.
        Json summary = studentAssignment(*a, ogrenciId);
        Json reply;
        for (const char *k : {"dogru", "yanlis", "bos", "alinan_puan", "toplam_puan", "yuzde"})
            reply[k] = summary[k];
        reply["message"] = "Atama tamamlandı";
        return ogrenciOk(reply);
    }
    if (op == u"yaris_canli") {
        Json *a = assignment(atamaId);
        if (!a)
            return ogrenciRefused(404, "Atama bulunamadı");
        Json out = Json::array();
        for (const Json &id : json::listAt(*a, "ogrenciler")) {
            const qint64 o = json::toInt(id);
            // Worked out afresh for each student on each request, so the ranking follows the
            // answers saved so far.
            const Json s = studentAssignment(*a, o);
            const Json who = studentName(o);
            out.push_back({{"ogrenci_id", o},
                           {"ogrenci_ad", json::member(who, "ad_soyad")},
                           {"foto_url", json::member(who, "foto_url")},
                           {"dogru", s["dogru"]},
                           {"cevaplanan", s["cevaplanan"]},
                           {"alinan_puan", s["alinan_puan"]},
                           {"durum", s["durum"]}});
        }
        // Highest points first, then the most questions answered: 3 points from 5 answers ranks
        // above 3 points from 4. Full ties keep the order of the assignment's student list.
        std::stable_sort(out.begin(), out.end(), [](const Json &x, const Json &y) {
            return std::pair(json::doubleAt(x, "alinan_puan"), json::intAt(x, "cevaplanan"))
                   > std::pair(json::doubleAt(y, "alinan_puan"), json::intAt(y, "cevaplanan"));
        });
        return ogrenciOk({{"canli", out}});
    }
    if (op == u"favoriler" || op == u"yanlis_defteri") {
        QList<qint64> ids;
        if (op == u"favoriler") {
            for (const Json &f : rows(QStringLiteral("soru_favorileri"))) {
                if (json::intAt(f, "ogrenci_id") == ogrenciId)
                    ids << json::intAt(f, "soru_id");
            }
        } else {
            for (const Json &c : cevaplar) {
                // A blank answer is stored with "dogru" 0 too, so it has to be ruled out
                // separately. The contains test keeps a question missed in two assignments from
                // appearing twice; one wrong answer is enough, even if another was right.
                if (json::intAt(c, "ogrenci_id") == ogrenciId && json::intAt(c, "dogru") == 0
                    && !json::stringAt(c, "cevap").trimmed().isEmpty()
                    && !ids.contains(json::intAt(c, "soru_id")))
                    ids << json::intAt(c, "soru_id");
            }
        }
        Json out = Json::array();
        for (qint64 id : ids) {
            // Ids whose question no longer exists drop out here, so the list can be shorter than
            // the favourites or mistakes behind it.
            if (const Json *q = questionRow(id))
                out.push_back(*q);
        }
        return ogrenciOk({{"sorular", out}});
    }
    if (op == u"favori_kontrol" || op == u"favori_toggle") {
        const qint64 soruId = json::intAt(params, "soru_id");
        Json &favs = rows(QStringLiteral("soru_favorileri"));
        auto it = std::find_if(favs.begin(), favs.end(), [&](const Json &f) {
            return json::intAt(f, "ogrenci_id") == ogrenciId && json::intAt(f, "soru_id") == soruId;
        });
        // For favori_kontrol this is the reply as it stands; favori_toggle changes the table and
        // then flips it, so the reply gives the state after the change. Since a pair is added only
        // when it is not there, toggling makes no duplicates.
        bool favori = it != favs.end();
        if (op == u"favori_toggle") {
            if (favori)
                favs.erase(it);
            else
                favs.push_back({{"ogrenci_id", ogrenciId}, {"soru_id", soruId}});
            favori = !favori;
        }
        return ogrenciOk({{"favori", favori}});
    }
    if (op == u"rastgele_havuz") {
        // Between 1 and 50 questions, 10 when the request names no number.
        const qint64 adet = std::clamp<qint64>(json::intAt(params, "adet", 10), 1, 50);
        std::vector<Json> fresh, wrong;
        for (const Json &q : rows(QStringLiteral("sorular"))) {
            if (json::boolAt(q, "silindi"))
                continue;
            bool skip = false;
            for (const char *k : {"seviye_id", "ders_id", "konu_id"}) {
                const QString wanted = json::stringAt(params, k);
                if (!wanted.isEmpty() && json::stringAt(q, k) != wanted)
                    skip = true;
            }
            if (skip)
                continue;
            // The maximum over the student's answers decides, so one right answer in any
            // assignment outweighs the wrong ones and keeps the question out of the pool. A blank
            // saved answer counts as 0 here and puts the question among the wrong ones.
            int seen = -1; // -1 never answered, 0 wrong, 1 right
            for (const Json &c : cevaplar) {
                if (json::intAt(c, "ogrenci_id") == ogrenciId
                    && json::intAt(c, "soru_id") == json::intAt(q, "id"))
                    seen = std::max(seen, int(json::intAt(c, "dogru")));
            }
            if (seen == -1)
                fresh.push_back(q);
            else if (seen == 0)
                wrong.push_back(q);
        }
        Json out = Json::array();
        // Unseen questions come first and missed ones fill the rest: with "adet" 10, 7 unseen and
        // 5 missed give 7 + 3. Each group keeps the table's order.
        for (auto *list : {&fresh, &wrong}) {
            for (const Json &q : *list) {
                if (qint64(out.size()) < adet)
                    out.push_back(q);
            }
        }
        return ogrenciOk({{"sorular", out}});
    }
    if (op == u"yaklasan_sinavlar") {
        const QDateTime now = Clock::now();
        const qint64 gun = json::intAt(params, "gun", 30);
        Json out = Json::array();
        for (const Json &a : atamalar) {
            if (!inAssignment(a, ogrenciId))
                continue;
            const QDateTime due = QDateTime::fromString(json::stringAt(a, "son_tarih"),
                                                        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // A due date that is missing or in another format is invalid and drops the assignment.
            // daysTo counts calendar days, not spans of 24 hours, and a date exactly "gun" days
            // ahead still passes.
            if (!due.isValid() || due < now || now.daysTo(due) > gun)
                continue;
            // studentAssignment is asked because completion is kept per student in
            // "atama_durumlari", not on the assignment row.
            if (json::stringAt(studentAssignment(a, ogrenciId), "durum") == u"tamamlandi")
                continue;
            out.push_back(
                {{"id", a["id"]}, {"baslik", a["baslik"]}, {"son_tarih", a["son_tarih"]}});
        }
        return ogrenciOk({{"sinavlar", out}});
    }
    if (op == u"zirve") {
        const qint64 kurum = json::intAt(params, "kurum_id");
        Json out = Json::array();
        for (const Json &o : rows(QStringLiteral("ogrenciler"))) {
            // An institution id of 0 or less switches the filter off and ranks the students of all
            // institutions.
            if (kurum > 0 && json::intAt(o, "kurum_id") != kurum)
                continue;
            const qint64 id = json::intAt(o, "id");
            qint64 dogru = 0, toplam = 0;
            for (const Json &c : cevaplar) {
                if (json::intAt(c, "ogrenci_id") != id
                    || json::stringAt(c, "cevap").trimmed().isEmpty())
                    continue;
                ++toplam;
                dogru += json::intAt(c, "dogru");
            }
            // Students without a non-blank answer are left out of the ranking, which also keeps
            // the percentage below from dividing by zero.
            if (toplam == 0)
                continue;
            // Ten points per right answer, whatever the share: 7 right of 9 gives "puan" 70 and
            // "yuzde" 77.8.
            out.push_back({{"ogrenci_id", id},
                           {"ogrenci_ad", o["ad_soyad"]},
                           {"foto_url", json::member(o, "foto_url")},
                           {"sinif",
                            QString(json::stringAt(o, "sinif") + u'/' + json::stringAt(o, "sube"))
                                .toStdString()},
                           {"dogru", dogru},
                           {"toplam", toplam},
                           {"yuzde", round1(100.0 * double(dogru) / double(toplam))},
                           {"puan", double(dogru * 10)}});
        }
        // Ranked by points alone; students with equal points stay in the order of the student
        // table.
        std::stable_sort(out.begin(), out.end(), [](const Json &x, const Json &y) {
            return json::doubleAt(x, "puan") > json::doubleAt(y, "puan");
        });
        return ogrenciOk({{"zirve", out}});
    }
    if (op == u"heatmap" || op == u"cevap_gecmisi") {
        // Both ops need names from tables keyed by id; an unknown id gives an empty name.
        const auto nameOf = [this](const char *table, qint64 id) {
            for (const Json &r : rows(QString::fromLatin1(table))) {
                if (json::intAt(r, "id") == id)
                    return json::stringAt(r, "ad");
            }
            return QString();
        };
        if (op == u"cevap_gecmisi") {
            Json out = Json::array();
            const qint64 limit = std::clamp<qint64>(json::intAt(params, "limit", 100), 1, 500);
            // New answers are appended, so walking backwards lists the latest rows first. An
            // answer that was changed keeps its old place, with the new date.
            for (auto it = cevaplar.rbegin(); it != cevaplar.rend(); ++it) {
                const Json &c = *it;
                if (json::intAt(c, "ogrenci_id") != ogrenciId || qint64(out.size()) >= limit)
                    continue;
                // Question and assignment may be gone by now. The entry is still listed, with null
                // for their fields and empty names.
                const Json *q = questionRow(json::intAt(c, "soru_id"));
                const Json *a = assignment(json::intAt(c, "atama_id"));
                out.push_back(
                    {{"cevap_tarihi", json::member(c, "cevap_tarihi")},
                     {"dogru_mu", json::intAt(c, "dogru") == 1 ? "1" : "0"},
                     {"ogrenci_cevap", json::member(c, "cevap")},
                     {"dogru_cevap", q ? json::member(*q, "dogru_cevap") : Json()},
                     {"sure_saniye", json::intAt(c, "sure_saniye")},
                     {"soru_metni", q ? json::member(*q, "soru_metni") : Json()},
                     {"ders_ad",
                      q ? nameOf("akademi_dersler", json::intAt(*q, "ders_id")).toStdString() : ""},
                     {"konu_ad",
                      q ? nameOf("akademi_konular", json::intAt(*q, "konu_id")).toStdString() : ""},
                     {"atama_baslik", a ? json::member(*a, "baslik") : Json()}});
            }
            return ogrenciOk({{"gecmis", out}});
        }
        // A vector rather than a map, so topics come out in the order in which the student first
        // answered them.
        std::vector<std::pair<qint64, std::pair<qint64, qint64>>> topics; // konu -> dogru, toplam
        for (const Json &c : cevaplar) {
            if (json::intAt(c, "ogrenci_id") != ogrenciId)
                continue;
            const Json *q = questionRow(json::intAt(c, "soru_id"));
            // Without its question an answer has no topic to be counted under.
            if (!q)
                continue;
            const qint64 konu = json::intAt(*q, "konu_id");
            auto it = std::find_if(
                topics.begin(), topics.end(), [konu](const auto &t) { return t.first == konu; });
            if (it == topics.end()) {
                topics.push_back({konu, {0, 0}});
                // push_back may have moved the storage, so the iterator is set anew to the entry
                // just added.
                it = topics.end() - 1;
            }
            it->second.first += json::intAt(c, "dogru");
            // Raised for each answer, blank ones included. A topic exists only once it has an
            // answer, so this is at least 1 when the percentage is worked out.
            it->second.second += 1;
        }
        Json out = Json::array();
        for (const auto &[konu, counts] : topics) {
            // The lesson is looked up through the topic's row; a topic missing from
            // "akademi_konular" is reported with lesson 0.
            qint64 ders = 0;
            for (const Json &k : rows(QStringLiteral("akademi_konular"))) {
                if (json::intAt(k, "id") == konu)
                    ders = json::intAt(k, "ders_id");
            }
            out.push_back(
                {{"ders_id", ders},
                 {"ders_ad", nameOf("akademi_dersler", ders).toStdString()},
                 {"konu_id", konu},
                 {"konu_ad", nameOf("akademi_konular", konu).toStdString()},
                 {"dogru", counts.first},
                 {"toplam", counts.second},
                 {"yuzde", round1(100.0 * double(counts.first) / double(counts.second))}});
        }
        return ogrenciOk({{"heatmap", out}});
    }
    if (op == u"ogrenci_rapor") {
        const Json list = mine();
        qint64 tamamlanan = 0;
        double toplamYuzde = 0;
        for (const Json &a : list) {
            // Only completed assignments enter the average, so unfinished ones do not pull it
            // down: 80 and 65 completed plus one just begun give 72.5. The list in "raporlar"
            // still holds all of them.
            if (json::stringAt(a, "durum") == u"tamamlandi") {
                ++tamamlanan;
                toplamYuzde += json::doubleAt(a, "yuzde");
            }
        }
        return ogrenciOk({{"ozet",
                           {{"atama_sayisi", qint64(list.size())},
                            {"tamamlanan", tamamlanan},
                            {"ortalama_yuzde",
                             tamamlanan > 0 ? round1(toplamYuzde / double(tamamlanan)) : 0.0}}},
                          {"raporlar", list}});
    }
    // Not a refusal: it tells questionBank that the op is unknown here, and the 400 is given
    // there.
    return std::nullopt;
}
