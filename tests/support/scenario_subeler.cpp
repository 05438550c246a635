// The institution's branches and classes (kurum/kurum/kurum_subeler.php) and
// its class levels and sections (kurum/kurum/kurum_sinif_yonetimi.php):
// branches in "kurum_subeleri", classes in "kurum_siniflari", students in
// "ogrenciler" (their "sube_id" and "sinif_id"), teachers in "ogretmenler",
// levels in "sinif_duzeyleri" and sections in "sinif_duzey_subeleri". Every
// row is read and changed by its institution; a branch and a class carry
// their counts as they stand after every change.
#include "scenario_service.h"

#include "core/clock.h"

namespace {
// The reply comes in by value, so the caller's object stays as it was. "success" is set in every
// case, while a "message" already given is kept and the default fills in only where there is none.
FakeService::Reply subelerOk(Json reply = Json::object())
{
    reply["success"] = true;
    if (!reply.contains("message"))
        reply["message"] = "İşlem başarılı";
    return FakeService::json(reply);
}

// Unlike subelerOk, this carries an HTTP status besides the body, so a client can tell a bad
// request (400) from a missing row (404).
FakeService::Reply subelerRefused(int status, const QString &message)
{
    return FakeService::json({{"success", false}, {"message", message.toStdString()}}, status);
}

QString subelerStamp()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

qint64 idParam(const Json &params, const char *key)
{
    return json::intAt(params, key);
}

// A row marked "silindi" counts as absent even for its own institution. Since the lookups, counts
// and erase loops below go through this test, such a row is neither listed nor counted, and a
// delete leaves it in its table.
bool ofKurum(const Json &row, qint64 kurumId)
{
    return json::intAt(row, "kurum_id") == kurumId && !json::boolAt(row, "silindi");
}

// Works on a copy, because the password has to stay in the stored row and only leave the reply.
// Erasing a key that isn't there does nothing.
Json student(const Json &row)
{
    Json out = row;
    out.erase("sifre");
    return out;
}

// The levels made by "varsayilan_duzeyleri_olustur" where missing.
const QList<std::pair<const char *, const char *>> &varsayilanDuzeyler()
{
    // The order matters: varsayilan_duzeyleri_olustur takes a level's "sira" from its place in
    // this list, so a new entry belongs where it should sort.
    static const QList<std::pair<const char *, const char *>> l{
        {"9. Sınıf", "Lise"}, {"10. Sınıf", "Lise"}, {"11. Sınıf", "Lise"}, {"12. Sınıf", "Lise"}};
    return l;
}
} // namespace

FakeService::Reply ScenarioService::kurumSubeleri(const QString &op, const Params &params)
{
    const qint64 kurumId = idParam(params, "kurum_id");
    if (kurumId <= 0)
        return subelerRefused(400, QStringLiteral("kurum_id gerekli"));
    // These are references to the stored tables, so a change made through them is still there at
    // the next request. Listings must therefore copy a row before adding fields to it.
    Json &subeler = rows(QStringLiteral("kurum_subeleri"));
    Json &siniflar = rows(QStringLiteral("kurum_siniflari"));
    Json &ogrenciler = rows(QStringLiteral("ogrenciler"));
    const Json &ogretmenler = rows(QStringLiteral("ogretmenler"));

    // Gives the teacher's name, or null when the row has no teacher or the id isn't found. The id
    // > 0 test keeps a row without a teacher from matching a teacher row that lacks an id.
    const auto ogretmenAdi = [&](const Json &row) -> Json {
        const qint64 id = json::intAt(row, "ogretmen_id");
        for (const Json &t : ogretmenler) {
            if (id > 0 && json::intAt(t, "id") == id)
                return t["ad_soyad"];
        }
        return nullptr;
    };
    // Counts on demand over the live table, which is why a listing is right after any add, move or
    // delete without a stored counter to keep in step.
    const auto sayi = [&](const Json &table, const char *column, qint64 id) {
        qint64 n = 0;
        for (const Json &r : table)
            n += ofKurum(r, kurumId) && json::intAt(r, column) == id ? 1 : 0;
        return n;
    };
    // The predicate sees only rows that have passed ofKurum, so the callers test just the branch
    // or class. Each row goes out through student, without its password.
    const auto ogrenciListesi = [&](const std::function<bool(const Json &)> &tut) {
        Json out = Json::array();
        for (const Json &o : ogrenciler) {
            if (ofKurum(o, kurumId) && tut(o))
                out.push_back(student(o));
        }
        return subelerOk({{"data", out}});
    };
    // Returns a pointer into the table itself, null when nothing matches. Adding to or erasing
    // from that table can invalidate it, so finish with the pointer before changing the table's
    // size.
    const auto bul = [&](Json &table, qint64 id) -> Json * {
        for (Json &r : table) {
            if (ofKurum(r, kurumId) && json::intAt(r, "id") == id)
                return &r;
        }
        return nullptr;
    };
    // Copies just the named columns, and of these just the ones the request carries; a column left
    // out keeps its stored value. The list is what stops a request from overwriting "id" or
    // "kurum_id".
    const auto yaz = [&](Json &row, const std::initializer_list<const char *> &columns) {
        for (const char *c : columns) {
            if (params.contains(c))
                row[c] = params[c];
        }
        // The test reads the row and not the request, so it also covers a teacher id set before
        // the call. A request with "ogretmen_id" 0 ends up stored as null, the one form for "no
        // teacher".
        if (json::intAt(row, "ogretmen_id") <= 0)
            row["ogretmen_id"] = nullptr;
        row["updated_at"] = subelerStamp().toStdString();
    };
    // Holds a ready refusal when the name is missing or only spaces, and nothing when it is
    // usable; the caller returns the refusal as it stands. Updates use it too, so a change to the
    // description alone must still send the name.
    const auto adGerekli = [&](const char *column, const char *metin) -> std::optional<FakeService::Reply> {
        if (json::stringAt(params, column).trimmed().isEmpty())
            return subelerRefused(400, QString::fromUtf8(metin));
        return std::nullopt;
    };

    if (op == u"subeler") {
        Json out = Json::array();
        for (const Json &s : subeler) {
            if (!ofKurum(s, kurumId))
                continue;
            // A copy, since the teacher's name and the two counts are worked out for this reply
            // and must not be saved into the branch, where they would go stale.
            Json r = s;
            const qint64 id = json::intAt(s, "id");
            r["ogretmen_adi"] = ogretmenAdi(s);
            r["ogrenci_sayisi"] = sayi(ogrenciler, "sube_id", id);
            r["sinif_sayisi"] = sayi(siniflar, "sube_id", id);
            out.push_back(r);
        }
        return subelerOk({{"data", out}});
    }
    if (op == u"kurum_ogretmenleri") {
        Json out = Json::array();
        for (const Json &t : ogretmenler) {
            if (ofKurum(t, kurumId))
                out.push_back({{"id", t["id"]}, {"ad_soyad", t["ad_soyad"]}, {"brans", t.value("brans", "")}});
        }
        return subelerOk({{"data", out}});
    }
    if (op == u"siniflar") {
        const qint64 subeId = idParam(params, "sube_id");
        Json out = Json::array();
        for (const Json &c : siniflar) {
            // A "sube_id" of 0 means no filter, and the classes of all the institution's branches
            // are listed.
            if (!ofKurum(c, kurumId) || (subeId > 0 && json::intAt(c, "sube_id") != subeId))
                continue;
            Json r = c;
            // The name goes out under "ad" as well as "sinif_adi"; a class without one gets null
            // instead of failing.
            r["ad"] = c.value("sinif_adi", Json());
            r["ogretmen_adi"] = ogretmenAdi(c);
            r["ogrenci_sayisi"] = sayi(ogrenciler, "sinif_id", json::intAt(c, "id"));
            // A class whose branch can't be found is still listed, just without a branch name
            // added.
            if (const Json *s = bul(subeler, json::intAt(c, "sube_id")))
                r["sube_adi"] = (*s)["sube_adi"];
            out.push_back(r);
        }
        return subelerOk({{"data", out}});
    }
    if (op == u"subesiz_ogrenciler")
        return ogrenciListesi([](const Json &o) { return json::intAt(o, "sube_id") <= 0; });
    if (op == u"sube_ogrencileri") {
        const qint64 subeId = idParam(params, "sube_id");
        return ogrenciListesi([subeId](const Json &o) { return json::intAt(o, "sube_id") == subeId; });
    }
    if (op == u"sinif_ogrencileri") {
        const qint64 sinifId = idParam(params, "sinif_id");
        return ogrenciListesi([sinifId](const Json &o) { return json::intAt(o, "sinif_id") == sinifId; });
    }
    // Students who are in this branch but not yet in one of its classes, the state that a branch
    // assignment leaves them in.
    if (op == u"sinifsiz_ogrenciler") {
        const qint64 subeId = idParam(params, "sube_id");
        return ogrenciListesi([subeId](const Json &o) {
            return json::intAt(o, "sube_id") == subeId && json::intAt(o, "sinif_id") <= 0;
        });
    }
    if (op == u"sube_ekle") {
        if (auto r = adGerekli("sube_adi", "Şube adı zorunludur"))
            return *r;
        // The id, the institution and the creation time are set here and are not in the list given
        // to yaz, so values for them in the request have no effect.
        Json row{{"id", nextId(QStringLiteral("kurum_subeleri"))}, {"kurum_id", kurumId},
                 {"created_at", subelerStamp().toStdString()}};
        yaz(row, {"sube_adi", "sinif_seviyesi", "ogretmen_id", "aciklama"});
        subeler.push_back(row);
        return subelerOk({{"id", row["id"]}, {"message", "Şube eklendi"}});
    }
    // The three share one lookup, so an unknown branch gives 404 before the name is looked at.
    if (op == u"sube_guncelle" || op == u"ogretmen_sube_ata" || op == u"ogretmen_sube_cikar") {
        Json *s = bul(subeler, idParam(params, "sube_id"));
        if (!s)
            return subelerRefused(404, QStringLiteral("Şube bulunamadı"));
        if (op == u"sube_guncelle") {
            if (auto r = adGerekli("sube_adi", "Şube adı zorunludur"))
                return *r;
            yaz(*s, {"sube_adi", "sinif_seviyesi", "ogretmen_id", "aciklama"});
        } else {
            (*s)["ogretmen_id"] = op == u"ogretmen_sube_ata" ? params["ogretmen_id"] : Json();
            // With an empty list yaz copies nothing, but it still turns a teacher id of 0 or less
            // into null and renews "updated_at".
            yaz(*s, {});
        }
        return subelerOk();
    }
    if (op == u"sube_sil") {
        const qint64 subeId = idParam(params, "sube_id");
        if (!bul(subeler, subeId))
            return subelerRefused(404, QStringLiteral("Şube bulunamadı"));
        // Its classes go with it; its students stay without a branch or class.
        for (Json &o : ogrenciler) {
            // The class is cleared along with the branch because the classes are erased below;
            // otherwise the student would point to a class that no longer exists.
            if (ofKurum(o, kurumId) && json::intAt(o, "sube_id") == subeId) {
                o["sube_id"] = nullptr;
                o["sinif_id"] = nullptr;
            }
        }
        for (Json *t : {&siniflar, &subeler}) {
            // One loop serves both tables: a class goes when its "sube_id" is the branch, the
            // branch itself when its "id" is.
            const char *column = t == &siniflar ? "sube_id" : "id";
            // erase returns the iterator after the removed row, so the step forward is taken only
            // when nothing was removed. The end is read anew on each turn because an erase moves
            // it.
            for (auto it = t->begin(); it != t->end();)
                it = ofKurum(*it, kurumId) && json::intAt(*it, column) == subeId ? t->erase(it) : it + 1;
        }
        return subelerOk({{"message", "Şube silindi"}});
    }
    if (op == u"sinif_ekle") {
        if (auto r = adGerekli("sinif_adi", "Sınıf adı zorunludur"))
            return *r;
        // The branch must belong to the same institution, so a class can't be hung on another
        // institution's branch.
        if (!bul(subeler, idParam(params, "sube_id")))
            return subelerRefused(404, QStringLiteral("Şube bulunamadı"));
        Json row{{"id", nextId(QStringLiteral("kurum_siniflari"))}, {"kurum_id", kurumId},
                 {"created_at", subelerStamp().toStdString()}};
        yaz(row, {"sube_id", "sinif_adi", "ogretmen_id", "aciklama"});
        siniflar.push_back(row);
        return subelerOk({{"id", row["id"]}, {"message", "Sınıf eklendi"}});
    }
    if (op == u"sinif_guncelle") {
        Json *c = bul(siniflar, idParam(params, "sinif_id"));
        if (!c)
            return subelerRefused(404, QStringLiteral("Sınıf bulunamadı"));
        if (auto r = adGerekli("sinif_adi", "Sınıf adı zorunludur"))
            return *r;
        // "sube_id" is not in the list, so an update can't move a class to another branch and
        // leave its students behind in the old one.
        yaz(*c, {"sinif_adi", "ogretmen_id", "aciklama"});
        return subelerOk();
    }
    if (op == u"sinif_sil") {
        const qint64 sinifId = idParam(params, "sinif_id");
        if (!bul(siniflar, sinifId))
            return subelerRefused(404, QStringLiteral("Sınıf bulunamadı"));
        // Only the class is cleared: the students stay in their branch and then appear under
        // "sinifsiz_ogrenciler".
        for (Json &o : ogrenciler) {
            if (ofKurum(o, kurumId) && json::intAt(o, "sinif_id") == sinifId)
                o["sinif_id"] = nullptr;
        }
        for (auto it = siniflar.begin(); it != siniflar.end();)
            it = ofKurum(*it, kurumId) && json::intAt(*it, "id") == sinifId ? siniflar.erase(it) : it + 1;
        return subelerOk({{"message", "Sınıf silindi"}});
    }
    if (op == u"toplu_ogrenci_sube_ata" || op == u"toplu_ogrenci_sinif_ata") {
        const bool sinifa = op == u"toplu_ogrenci_sinif_ata";
        const qint64 hedef = idParam(params, sinifa ? "sinif_id" : "sube_id");
        // The class row is kept, not just checked, because its branch is needed for each student
        // assigned below.
        const Json *sinif = sinifa ? bul(siniflar, hedef) : nullptr;
        if (sinifa ? !sinif : !bul(subeler, hedef))
            return subelerRefused(404, sinifa ? QStringLiteral("Sınıf bulunamadı") : QStringLiteral("Şube bulunamadı"));
        // The set drops repeated ids: [5, 5, 8] assigns at most two students.
        QSet<qint64> ids;
        for (const Json &v : json::listAt(params, "ogrenci_ids"))
            ids.insert(json::toInt(v));
        qint64 n = 0;
        for (Json &o : ogrenciler) {
            if (!ofKurum(o, kurumId) || !ids.contains(json::intAt(o, "id")))
                continue;
            if (sinifa) {
                o["sinif_id"] = hedef;
                // The student takes the branch of the class, so the two can't disagree after a
                // class assignment.
                o["sube_id"] = (*sinif)["sube_id"];
            } else {
                o["sube_id"] = hedef;
                // The class is cleared even if the student was already in this branch, so a
                // repeated branch assignment takes students out of their classes.
                o["sinif_id"] = nullptr;
            }
            ++n;
        }
        // "atanan" counts the students found, including those who were already there. Ids that
        // match nobody are passed over, and an empty list still succeeds with 0.
        return subelerOk({{"message", QString::number(n).toStdString() + " öğrenci atandı"}, {"atanan", n}});
    }
    if (op == u"ogrenci_sube_cikar" || op == u"ogrenci_sinif_cikar") {
        const qint64 id = idParam(params, "ogrenci_id");
        for (Json &o : ogrenciler) {
            if (ofKurum(o, kurumId) && json::intAt(o, "id") == id) {
                // Leaving a branch implies leaving the class, so the class is cleared for both
                // operations and the branch only for "ogrenci_sube_cikar".
                o["sinif_id"] = nullptr;
                if (op == u"ogrenci_sube_cikar")
                    o["sube_id"] = nullptr;
                return subelerOk();
            }
        }
        return subelerRefused(404, QStringLiteral("Öğrenci bulunamadı"));
    }
    return subelerRefused(400, QStringLiteral("Geçersiz işlem: ") + op);
}

FakeService::Reply ScenarioService::sinifDuzeyleri(const QString &op, const Params &params)
{
    const qint64 kurumId = idParam(params, "kurum_id");
    if (kurumId <= 0)
        return subelerRefused(400, QStringLiteral("kurum_id gerekli"));
    // The names are kept in variables because nextId is given the table's name, not the table.
    const QString kDuzeyler = QStringLiteral("sinif_duzeyleri");
    const QString kBolumler = QStringLiteral("sinif_duzey_subeleri");
    Json &duzeyler = rows(kDuzeyler);
    Json &bolumler = rows(kBolumler);
    const auto bul = [&](Json &table, qint64 id) -> Json * {
        for (Json &r : table) {
            if (ofKurum(r, kurumId) && json::intAt(r, "id") == id)
                return &r;
        }
        return nullptr;
    };
    const auto adGerekli = [&]() -> std::optional<FakeService::Reply> {
        if (json::stringAt(params, "ad").trimmed().isEmpty())
            return subelerRefused(400, QStringLiteral("Ad zorunludur"));
        return std::nullopt;
    };
    // Removes each matching row and does nothing when there is none; callers that owe a 404 look
    // the row up with bul first.
    const auto sil = [&](Json &table, const char *column, qint64 id) {
        for (auto it = table.begin(); it != table.end();)
            it = ofKurum(*it, kurumId) && json::intAt(*it, column) == id ? table.erase(it) : it + 1;
    };

    if (op == u"tumu") {
        const Json &ogrenciler = rows(QStringLiteral("ogrenciler"));
        const auto sayi = [&](const Json &table, const char *column, qint64 id) {
            qint64 n = 0;
            for (const Json &r : table)
                n += ofKurum(r, kurumId) && json::intAt(r, column) == id ? 1 : 0;
            return n;
        };
        Json d = Json::array(), b = Json::array();
        for (const Json &r : duzeyler) {
            if (!ofKurum(r, kurumId))
                continue;
            Json row = r;
            row["sube_sayisi"] = sayi(bolumler, "sinif_duzeyi_id", json::intAt(r, "id"));
            // Students are matched here by "sinif_duzeyi_id", and for sections by
            // "sinif_subesi_id". These are separate from the "sube_id" and "sinif_id" that
            // kurumSubeleri changes, so a move there doesn't alter these counts.
            row["ogrenci_sayisi"] = sayi(ogrenciler, "sinif_duzeyi_id", json::intAt(r, "id"));
            d.push_back(row);
        }
        for (const Json &r : bolumler) {
            if (!ofKurum(r, kurumId))
                continue;
            Json row = r;
            row["ogrenci_sayisi"] = sayi(ogrenciler, "sinif_subesi_id", json::intAt(r, "id"));
            b.push_back(row);
        }
        return subelerOk({{"duzeyler", d}, {"subeler", b}});
    }
    if (op == u"duzey_ekle" || op == u"sube_ekle") {
        if (auto r = adGerekli())
            return *r;
        const bool duzey = op == u"duzey_ekle";
        // A section needs a level of the same institution; a level has no parent to check.
        if (!duzey && !bul(duzeyler, idParam(params, "sinif_duzeyi_id")))
            return subelerRefused(404, QStringLiteral("Sınıf düzeyi bulunamadı"));
        Json row{{"id", nextId(duzey ? kDuzeyler : kBolumler)}, {"kurum_id", kurumId}};
        if (!duzey)
            row["sinif_duzeyi_id"] = idParam(params, "sinif_duzeyi_id");
        // Stored trimmed, so " A " is kept as "A".
        row["ad"] = json::stringAt(params, "ad").trimmed().toStdString();
        if (duzey)
            row["kategori"] = params.value("kategori", Json());
        row["sira"] = json::intAt(params, "sira");
        (duzey ? duzeyler : bolumler).push_back(row);
        return subelerOk({{"id", row["id"]}});
    }
    if (op == u"duzey_guncelle" || op == u"sube_guncelle") {
        const bool duzey = op == u"duzey_guncelle";
        Json *r = bul(duzey ? duzeyler : bolumler, idParam(params, "id"));
        if (!r)
            return subelerRefused(404, QStringLiteral("Kayıt bulunamadı"));
        if (auto ret = adGerekli())
            return *ret;
        (*r)["ad"] = json::stringAt(params, "ad").trimmed().toStdString();
        // The category is replaced outright: a request without it stores null, where yaz in
        // kurumSubeleri would have kept the old value. The parent level of a section is not
        // changed here.
        if (duzey)
            (*r)["kategori"] = params.value("kategori", Json());
        (*r)["sira"] = json::intAt(params, "sira");
        return subelerOk();
    }
    if (op == u"duzey_sil") {
        const qint64 id = idParam(params, "id");
        if (!bul(duzeyler, id))
            return subelerRefused(404, QStringLiteral("Kayıt bulunamadı"));
        // The first call matches sections by their parent level, the second the level by its own
        // id.
        sil(bolumler, "sinif_duzeyi_id", id);
        sil(duzeyler, "id", id);
        return subelerOk({{"message", "Düzey ve şubeleri silindi"}});
    }
    if (op == u"sube_sil") {
        const qint64 id = idParam(params, "id");
        if (!bul(bolumler, id))
            return subelerRefused(404, QStringLiteral("Kayıt bulunamadı"));
        sil(bolumler, "id", id);
        return subelerOk({{"message", "Şube silindi"}});
    }
    if (op == u"varsayilan_duzeyleri_olustur") {
        int eklenen = 0;
        int sira = 1;
        for (const auto &[ad, kategori] : varsayilanDuzeyler()) {
            // A level counts as present when the institution has a row with exactly this name that
            // isn't marked "silindi". Calling the operation twice therefore makes nothing the
            // second time.
            bool var = false;
            for (const Json &r : duzeyler)
                var = var || (ofKurum(r, kurumId) && json::stringAt(r, "ad") == QString::fromUtf8(ad));
            if (!var) {
                duzeyler.push_back({{"id", nextId(kDuzeyler)}, {"kurum_id", kurumId}, {"ad", ad},
                                    {"kategori", kategori}, {"sira", sira}});
                ++eklenen;
            }
            // Moves on whether or not the level was made, so positions follow the list. With only
            // "10. Sınıf" present, the three new levels get 1, 3 and 4, and 2 is left to the
            // existing one, whose own "sira" isn't touched.
            ++sira;
        }
        return subelerOk({{"message", QString::number(eklenen).toStdString() + " düzey oluşturuldu"}});
    }
    return subelerRefused(400, QStringLiteral("Geçersiz işlem: ") + op);
}
