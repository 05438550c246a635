// The chat operations of the scenario (ortak/mesajlasma.php): conversations
// in the table "sohbetler" with their participants in "katilimcilar"
// ({"rol", "id", "son_okunan_id", "silindi"}), messages in "mesajlar".
#include "scenario_service.h"

#include "core/clock.h"
#include "core/turkish_text.h"

#include <algorithm>

namespace {
// A search stops once it has 30 matches, whatever the request asks for. The 50 for messages is
// only the default, which the request's "limit" replaces.
constexpr int kSearchLimit = 30;
constexpr qint64 kMessageLimit = 50;

// The fields run from year to second with fixed widths, so comparing two stamps as text also
// orders them by time. The "since" filter, the conversation sort and the std::max calls on stamps
// depend on this format.
QString messagingStamp()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The "data" key is left out only when data is null. An empty array is not null, so a search
// without matches still answers with an empty list.
FakeService::Reply messagingOk(const char *message, const Json &data = Json())
{
    Json reply = {{"success", true}, {"message", message}};
    if (!data.is_null())
        reply["data"] = data;
    return FakeService::json(reply);
}

FakeService::Reply messagingRefused(int status, const char *message)
{
    return FakeService::json({{"success", false}, {"message", message}}, status);
}

// The same flag is used on messages and on participants. On a participant it hides the
// conversation for that one person and leaves it visible to the others.
bool deleted(const Json &row)
{
    return json::boolAt(row, "silindi");
}
} // namespace

// The role selects an entry of m_directory, and that entry names the table to search. A null
// result means that no row has this id, and callers use it as their test for whether the user
// exists.
Json ScenarioService::user(const QString &rol, qint64 id) const
{
    const Json &entry = json::member(m_directory, rol.toStdString());
    const Json &table = json::member(m_tables, json::stringAt(entry, "table").toStdString());
    // A role's table may keep the name in another column. The result carries it under "ad_soyad"
    // in either case, so callers need not know the column.
    const std::string nameColumn
        = json::stringAt(entry, "name", QStringLiteral("ad_soyad")).toStdString();
    for (const Json &row : table) {
        if (json::intAt(row, "id") != id)
            continue;
        Json out = {{"rol", rol.toStdString()},
                    {"id", id},
                    {"ad_soyad", json::member(row, nameColumn)},
                    {"foto_url", json::stringAt(row, "foto_url").toStdString()}};
        // These keys are copied only when they hold a value. "kurum_id" is there for the
        // comparisons in search_users; both users of the result erase it before they reply.
        for (const char *key : {"email", "telefon", "kurum_id"}) {
            if (!json::member(row, key).is_null())
                out[key] = row[key];
        }
        return out;
    }
    return Json();
}

// The pointer leads into the chat's own array, so callers can change the entry through it, but it
// must not be kept once that array grows. Participants who deleted the conversation are found too;
// callers that care must check the flag themselves.
Json *ScenarioService::participant(Json &chat, const QString &rol, qint64 userId)
{
    for (Json &p : chat["katilimcilar"]) {
        if (json::stringAt(p, "rol") == rol && json::intAt(p, "id") == userId)
            return &p;
    }
    return nullptr;
}

// The conversation as one of its participants sees it.
Json ScenarioService::conversationFor(const Json &chat, const QString &rol, qint64 userId) const
{
    const qint64 chatId = json::intAt(chat, "id");
    qint64 lastRead = 0;
    Json others = Json::array();
    // Stays null when the user does not take part in the chat. That happens because unreadMessages
    // builds a view of every chat before it looks at membership.
    Json self;
    for (const Json &p : json::listAt(chat, "katilimcilar")) {
        if (json::stringAt(p, "rol") == rol && json::intAt(p, "id") == userId) {
            lastRead = json::intAt(p, "son_okunan_id");
            // The copy supplies the mute, archive and deletion state further down. A participant
            // that user() cannot find is left out of the other side's list.
            self = p;
        } else if (Json u = user(json::stringAt(p, "rol"), json::intAt(p, "id")); !u.is_null()) {
            u.erase("kurum_id");
            others.push_back(u);
        }
    }
    Json out = {{"sohbet_id", chatId},
                {"tip", json::member(chat, "tip").is_null() ? Json("bireysel") : chat["tip"]}};
    for (const char *key : {"baslik", "kurum_id"}) {
        if (!json::member(chat, key).is_null())
            out[key] = chat[key];
    }
    QString changed = json::stringAt(chat, "updated_at");
    qint64 unread = 0;
    // The preview is the last undeleted message in table order, not the one with the highest id,
    // so it relies on new messages being appended.
    const Json *last = nullptr;
    for (const Json &m : json::member(m_tables, "mesajlar")) {
        if (json::intAt(m, "sohbet_id") != chatId || deleted(m))
            continue;
        last = &m;
        const bool mine
            = json::stringAt(m, "gonderen_rol") == rol && json::intAt(m, "gonderen_id") == userId;
        // A user's own messages never count as unread. With a read mark of 5, message 4 from the
        // other side, 6 from the user and 7 from the other side, the count is 1.
        if (!mine && json::intAt(m, "id") > lastRead)
            ++unread;
    }
    if (last) {
        out["son_mesaj_id"] = (*last)["id"];
        out["son_mesaj_tarihi"] = json::member(*last, "created_at");
        const Json &icerik = json::member(*last, "icerik");
        // A message without text, such as a file, is previewed by its file name.
        out["son_mesaj_icerik"] = icerik.is_null() ? json::member(*last, "dosya_adi") : icerik;
        out["son_mesaj_tipi"]
            = json::stringAt(*last, "mesaj_tipi", QStringLiteral("metin")).toStdString();
        out["son_gonderen_rol"] = json::member(*last, "gonderen_rol");
        out["son_gonderen_id"] = json::member(*last, "gonderen_id");
        changed = std::max(changed, json::stringAt(*last, "created_at"));
    }
    out["okunmamis"] = unread;
    out["sessiz"] = json::boolAt(self, "sessiz") ? 1 : 0;
    out["arsiv"] = json::boolAt(self, "arsiv") ? 1 : 0;
    out["karsi_taraf"] = others;
    // Raising the change time to the moment of deletion lets a request with an older "since"
    // receive the conversation once more, now marked as deleted, so the client can remove it.
    if (deleted(self)) {
        out["silindi"] = 1;
        changed = std::max(changed, json::stringAt(self, "deleted_at"));
    }
    out["updated_at"] = changed.toStdString();
    return out;
}

// Adds up the same per-conversation count that the conversation list shows. Chats the user is not
// in, or has deleted, add nothing.
qint64 ScenarioService::unreadMessages(const QString &rol, qint64 userId) const
{
    qint64 total = 0;
    for (const Json &chat : json::member(m_tables, "sohbetler")) {
        const Json view = conversationFor(chat, rol, userId);
        const Json &katilimcilar = json::member(chat, "katilimcilar");
        const bool member
            = std::any_of(katilimcilar.begin(), katilimcilar.end(), [&](const Json &p) {
                  return json::stringAt(p, "rol") == rol && json::intAt(p, "id") == userId
                         && !deleted(p);
              });
        if (member)
            total += json::intAt(view, "okunmamis");
    }
    return total;
}

// The caller must exist before any operation is looked at, so even an unknown operation answers
// 403 for an unknown user and 400 only for a known one.
FakeService::Reply ScenarioService::messaging(const QString &op, const Params &params)
{
    const QString rol = json::stringAt(params, "rol");
    const qint64 userId = json::intAt(params, "kullanici_id");
    if (user(rol, userId).is_null())
        return messagingRefused(403, "Kullanıcı bulunamadı");
    // Both tables exist before either is referenced: adding a table moves the others.
    rows(QStringLiteral("sohbetler"));
    Json &messages = rows(QStringLiteral("mesajlar"));
    // Both references are used until the end of the call, so no branch below may have rows()
    // create another table.
    Json &chats = rows(QStringLiteral("sohbetler"));
    // A chat that does not exist and one the user has no part in both give null, and the branches
    // answer both with the same 403. A participant who deleted the chat still gets it.
    const auto chatOf = [&](qint64 chatId) -> Json * {
        for (Json &chat : chats) {
            if (json::intAt(chat, "id") == chatId && participant(chat, rol, userId))
                return &chat;
        }
        return nullptr;
    };

    if (op == QLatin1String("conversations")) {
        const QString since = json::stringAt(params, "since");
        std::vector<Json> out;
        for (Json &chat : chats) {
            const Json *p = participant(chat, rol, userId);
            if (!p)
                continue;
            Json view = conversationFor(chat, rol, userId);
            // Without "since" the list is a full one and leaves deleted conversations out. With
            // it, every conversation changed later is sent, deleted ones included. The comparison
            // is strict, so a change in the very second of "since" is not repeated.
            if (since.isEmpty() ? !deleted(*p) : json::stringAt(view, "updated_at") > since)
                out.push_back(std::move(view));
        }
        // Newest change first; conversations with equal stamps keep their table order.
        std::stable_sort(out.begin(), out.end(), [](const Json &a, const Json &b) {
            return json::stringAt(a, "updated_at") > json::stringAt(b, "updated_at");
        });
        return messagingOk("İşlem başarılı", Json(out));
    }
    if (op == QLatin1String("messages")) {
        const Json *chat = chatOf(json::intAt(params, "sohbet_id"));
        if (!chat)
            return messagingRefused(403, "Bu sohbete erişiminiz yok");
        const qint64 sinceId = json::intAt(params, "since_id");
        // A limit of zero or below becomes 1, which keeps the trimming below within the list.
        const qint64 limit = std::max<qint64>(1, json::intAt(params, "limit", kMessageLimit));
        std::vector<Json> out;
        for (const Json &m : messages) {
            if (json::intAt(m, "sohbet_id") == json::intAt(*chat, "id")
                && json::intAt(m, "id") > sinceId)
                out.push_back(m);
        }
        // Trims from the front, so the latest messages stay. With 80 matches and a limit of 50 the
        // first 30 go.
        if (qint64(out.size()) > limit)
            out.erase(out.begin(), out.end() - limit);
        // The colour is set on copies, so it never enters the stored messages.
        for (Json &m : out)
            m["rol_renk"]
                = json::member(m_roleColours, json::stringAt(m, "gonderen_rol").toStdString());
        return messagingOk("İşlem başarılı", Json(out));
    }
    if (op == QLatin1String("send_message")) {
        Json *chat = chatOf(json::intAt(params, "sohbet_id"));
        if (!chat)
            return messagingRefused(403, "Bu sohbete erişiminiz yok");
        // The new id is one above the highest in the table, across all chats; in an empty table it
        // is 1. Deleted messages keep their rows, so their ids are not given out again.
        qint64 id = 0;
        for (const Json &m : messages)
            id = std::max(id, json::intAt(m, "id"));
        Json message
            = {{"id", id + 1},
               {"sohbet_id", (*chat)["id"]},
               {"gonderen_rol", rol.toStdString()},
               {"gonderen_id", userId},
               {"mesaj_tipi",
                json::stringAt(params, "mesaj_tipi", QStringLiteral("metin")).toStdString()}};
        for (const char *key :
             {"icerik", "dosya_url", "dosya_adi", "dosya_boyut", "ses_sure_sn", "yanit_id"}) {
            if (!json::member(params, key).is_null())
                message[key] = params[key];
        }
        message["silindi"] = 0;
        message["created_at"] = messagingStamp().toStdString();
        // The stored copy is made before the role colour is added, so the colour appears only in
        // the reply.
        messages.push_back(message);
        (*chat)["updated_at"] = message["created_at"];
        // The sender's own flag is cleared as well. The read mark then moves to the new message,
        // which leaves the sender with nothing unread in this chat.
        for (Json &p : (*chat)["katilimcilar"])
            p["silindi"] = 0; // a new message brings a deleted conversation back
        (*participant(*chat, rol, userId))["son_okunan_id"] = message["id"];
        message["rol_renk"] = json::member(m_roleColours, rol.toStdString());
        return messagingOk("Mesaj gönderildi", message);
    }
    if (op == QLatin1String("delete_message")) {
        for (Json &m : messages) {
            if (json::intAt(m, "id") != json::intAt(params, "mesaj_id"))
                continue;
            // Role and id are compared together, because each role has its own table and the same
            // id can occur under two roles.
            if (json::stringAt(m, "gonderen_rol") != rol || json::intAt(m, "gonderen_id") != userId)
                return messagingRefused(403, "Yalnızca kendi mesajınızı silebilirsiniz");
            // The row is only marked. Previews and unread counts skip it from now on, while
            // "messages" still returns it with its flag.
            m["silindi"] = 1;
            m["updated_at"] = messagingStamp().toStdString();
            return messagingOk("Mesaj silindi");
        }
        return messagingRefused(404, "Mesaj bulunamadı");
    }
    if (op == QLatin1String("delete_chat") || op == QLatin1String("mark_read")) {
        Json *chat = chatOf(json::intAt(params, "sohbet_id"));
        if (!chat)
            return messagingRefused(403, "Bu sohbete erişiminiz yok");
        Json &self = *participant(*chat, rol, userId);
        // Only the caller's entry is marked; the messages and the other participants stay as they
        // are.
        if (op == QLatin1String("delete_chat")) {
            self["silindi"] = 1;
            self["deleted_at"] = messagingStamp().toStdString();
            return messagingOk("Sohbet silindi");
        }
        qint64 last = json::intAt(params, "son_mesaj_id");
        // Without a message id the whole conversation counts as read, up to its highest message
        // id.
        if (json::member(params, "son_mesaj_id").is_null()) {
            for (const Json &m : messages) {
                if (json::intAt(m, "sohbet_id") == json::intAt(*chat, "id"))
                    last = std::max(last, json::intAt(m, "id"));
            }
        }
        // The read mark never moves back: with 12 stored, a late request for 9 leaves it at 12.
        self["son_okunan_id"] = std::max(json::intAt(self, "son_okunan_id"), last);
        return messagingOk("Okundu olarak işaretlendi");
    }
    if (op == QLatin1String("start_chat")) {
        const QString hedefRol = json::stringAt(params, "hedef_rol");
        const qint64 hedefId = json::intAt(params, "hedef_id");
        if (user(hedefRol, hedefId).is_null())
            return messagingRefused(404, "Kullanıcı bulunamadı");
        // An existing two-person chat is reused, even when a participant has deleted it. Its
        // deletion flag stays set until the next message is sent. Group chats fail the size or
        // type test.
        for (Json &chat : chats) {
            if (json::stringAt(chat, "tip", QStringLiteral("bireysel")) == QLatin1String("bireysel")
                && json::listAt(chat, "katilimcilar").size() == 2 && participant(chat, rol, userId)
                && participant(chat, hedefRol, hedefId))
                return messagingOk("Sohbet hazır", Json{{"sohbet_id", chat["id"]}});
        }
        qint64 id = 0;
        for (const Json &chat : chats)
            id = std::max(id, json::intAt(chat, "id"));
        chats.push_back(
            {{"id", id + 1},
             {"tip", "bireysel"},
             {"katilimcilar",
              Json::array(
                  {{{"rol", rol.toStdString()}, {"id", userId}, {"son_okunan_id", 0}},
                   {{"rol", hedefRol.toStdString()}, {"id", hedefId}, {"son_okunan_id", 0}}})},
             {"created_at", messagingStamp().toStdString()},
             {"updated_at", messagingStamp().toStdString()}});
        return messagingOk("Sohbet başlatıldı", Json{{"sohbet_id", id + 1}});
    }
    if (op == QLatin1String("search_users")) {
        const QString q = TurkishText::simpleLower(json::stringAt(params, "q").trimmed());
        const QString kurumId = json::stringAt(params, "kurum_id");
        // Skipping empty parts turns an empty parameter into an empty list, which means all roles,
        // instead of a list holding one empty name that would match none.
        const QStringList roller = json::stringAt(params, "roller").split(u',', Qt::SkipEmptyParts);
        const QString ownKurum = json::stringAt(user(rol, userId), "kurum_id");
        Json out = Json::array();
        for (auto entry = m_directory.begin(); entry != m_directory.end(); ++entry) {
            const QString role = QString::fromStdString(entry.key());
            if (!roller.isEmpty() && !roller.contains(role))
                continue;
            for (const Json &row :
                 json::member(m_tables, json::stringAt(entry.value(), "table").toStdString())) {
                // Going through user() gives each match the same shape and the name from the
                // role's own column, which the name filter below reads.
                Json u = user(role, json::intAt(row, "id"));
                if ((role == rol && json::intAt(row, "id") == userId) || u.is_null())
                    continue;
                const QString kurum = json::stringAt(u, "kurum_id");
                if (!kurumId.isEmpty() && kurum != kurumId)
                    continue;
                if (!q.isEmpty()
                    && !TurkishText::simpleLower(json::stringAt(u, "ad_soyad")).contains(q))
                    continue;
                // Two users who both lack an institution are not reported as colleagues, hence the
                // test for an empty value.
                u["ayni_kurum"] = !ownKurum.isEmpty() && kurum == ownKurum;
                u.erase("kurum_id");
                out.push_back(u);
                // Returning here leaves both loops at once, so roles that come first in
                // m_directory fill the result first.
                if (out.size() >= size_t(kSearchLimit))
                    return messagingOk("İşlem başarılı", out);
            }
        }
        return messagingOk("İşlem başarılı", out);
    }
    return messagingRefused(400, "Geçersiz işlem");
}
