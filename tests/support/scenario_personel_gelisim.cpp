// The personnel module's steps that a plain table route cannot make
// (kurum/kurum_personel/kurum_personel_modulu.php): an assignment named after
// its staff member and training, an onboarding process with the service's
// task list, a task ticked, the notifications raised for certificates
// running out, and the organisation tree nested from its rows' heads. Every
// row is read and changed by its institution.
#include "scenario_service.h"

#include "core/clock.h"

#include <QSet>

namespace {
FakeService::Reply pgOk(Json reply = Json::object())
{
    reply["success"] = true;
    if (!reply.contains("message"))
        reply["message"] = "İşlem başarılı";
    return FakeService::json(reply);
}

// The default suits the refusals for rows that cannot be found; a request that is wrong in itself
// passes 400.
FakeService::Reply pgRefused(const QString &message, int status = 404)
{
    return FakeService::json({{"success", false}, {"message", message.toStdString()}}, status);
}

QString pgStamp()
{
    return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Zero gives today. Start days, due days and the end of the trial period are all counted from the
// same clock.
QString pgDay(int days)
{
    return Clock::now().date().addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
}

// Rows of another institution and deleted rows are treated as absent, so looking one of them up
// ends in the same refusal as an unknown id.
bool pgOfKurum(const Json &row, qint64 kurumId)
{
    return json::intAt(row, "kurum_id") == kurumId && !json::boolAt(row, "silindi");
}

// The order matters, since "gorev" ticks a task by its position: index 2 is "İSG eğitimi". Each
// process stores its own copy of the names, so a change here reaches only processes started
// afterwards.
const QStringList &pgGorevler()
{
    static const QStringList g{QStringLiteral("Kimlik ve özlük evrakı"), QStringLiteral("Kurum tanıtımı"),
                               QStringLiteral("İSG eğitimi"), QStringLiteral("Mentor görüşmesi")};
    return g;
}

// Nested by `yonetici_personel_id`, at most a few levels; a head that is no
// row of the institution makes a top node.
Json pgAgac(const QList<Json> &satirlar, const Json &ust, int derinlik)
{
    Json out = Json::array();
    for (const Json &r : satirlar) {
        const Json &bas = json::member(r, "yonetici_personel_id");
        // The first call passes a null head and takes the rows that have none. Deeper calls take
        // the rows whose head is the staff member one level up.
        const bool kok = ust.is_null() ? bas.is_null() : (!bas.is_null() && json::toInt(bas) == json::toInt(ust));
        if (!kok)
            continue;
        Json dugum{{"ad_soyad", json::member(r, "ad_soyad")}, {"pozisyon", json::member(r, "pozisyon")}};
        // The depth starts at 0 and nodes at depth 8 get an empty list, so the tree has at most
        // nine levels and the recursion ends whatever the rows contain.
        dugum["astlar"] = derinlik < 8 ? pgAgac(satirlar, json::member(r, "personel_id"), derinlik + 1) : Json::array();
        out.push_back(std::move(dugum));
    }
    return out;
}
} // namespace

FakeService::Reply ScenarioService::personelGelisim(const QString &op, const Params &params)
{
    const qint64 kurumId = json::intAt(params, "kurum_id");
    if (kurumId <= 0)
        return pgRefused(QStringLiteral("Kurum bilgisi eksik"), 400);
    // An empty optional means that the institution has no such staff member. A person whose row
    // lacks a name still gives a value, a null one, so callers must test the optional and not the
    // name.
    const auto personelAdi = [&](qint64 id) -> std::optional<Json> {
        for (const Json &p : rows(QStringLiteral("kurum_personeli"))) {
            if (pgOfKurum(p, kurumId) && json::intAt(p, "id") == id)
                return json::member(p, "ad_soyad");
        }
        return std::nullopt;
    };

    if (op == QLatin1String("atama")) {
        const qint64 personelId = json::intAt(params, "personel_id");
        const qint64 egitimId = json::intAt(params, "egitim_id");
        const std::optional<Json> ad = personelAdi(personelId);
        if (!ad)
            return pgRefused(QStringLiteral("Personel bulunamadı"));
        // Stays null both when the training is not found and when it has no name, and either case
        // is refused. This happens before the row is built, so nothing is stored.
        Json egitimAdi;
        for (const Json &e : rows(QStringLiteral("personel_egitimleri"))) {
            if (pgOfKurum(e, kurumId) && json::intAt(e, "id") == egitimId)
                egitimAdi = json::member(e, "ad");
        }
        if (egitimAdi.is_null())
            return pgRefused(QStringLiteral("Eğitim bulunamadı"));
        const QString tablo = QStringLiteral("personel_egitim_atamalari");
        // The names are copied into the assignment, so renaming the person or the training later
        // does not change it. The deadline is 30 days from today.
        Json row{{"id", nextId(tablo)}, {"kurum_id", kurumId}, {"personel_id", personelId}, {"ad_soyad", *ad},
                 {"egitim_id", egitimId}, {"egitim_adi", egitimAdi}, {"atama_tarihi", pgDay(0).toStdString()},
                 {"son_tarih", pgDay(30).toStdString()}, {"durum", "atandi"}, {"updated_at", pgStamp().toStdString()}};
        rows(tablo).push_back(row);
        return pgOk({{"id", row["id"]}});
    }

    if (op == QLatin1String("onboarding")) {
        const qint64 personelId = json::intAt(params, "personel_id");
        const std::optional<Json> ad = personelAdi(personelId);
        if (!ad)
            return pgRefused(QStringLiteral("Personel bulunamadı"));
        const QString tablo = QStringLiteral("personel_onboarding");
        // Every process starts with all its tasks open; only "gorev" ticks them.
        Json gorevler = Json::array();
        for (const QString &g : pgGorevler())
            gorevler.push_back({{"ad", g.toStdString()}, {"tamamlandi", false}});
        Json row{{"id", nextId(tablo)}, {"kurum_id", kurumId}, {"personel_id", personelId}, {"ad_soyad", *ad},
                 {"baslangic_tarihi", pgDay(0).toStdString()}, {"deneme_bitis", pgDay(60).toStdString()},
                 {"durum", "devam_ediyor"}, {"gorevler", gorevler}, {"updated_at", pgStamp().toStdString()}};
        // The mentor is optional, but one that is given must belong to the same institution. The
        // check comes before the row is stored, so a refusal leaves no half-made process.
        if (params.contains("mentor_personel_id")) {
            const qint64 mentor = json::intAt(params, "mentor_personel_id");
            const std::optional<Json> mentorAdi = personelAdi(mentor);
            if (!mentorAdi)
                return pgRefused(QStringLiteral("Mentor bulunamadı"));
            row["mentor_personel_id"] = mentor;
            row["mentor_adi"] = *mentorAdi;
        }
        rows(tablo).push_back(row);
        return pgOk({{"id", row["id"]}});
    }

    if (op == QLatin1String("gorev")) {
        const qint64 id = json::intAt(params, "id");
        // The default of -1 makes a missing index fail the range test below, instead of ticking
        // the first task.
        const qint64 sira = json::intAt(params, "gorev_index", -1);
        for (Json &s : rows(QStringLiteral("personel_onboarding"))) {
            if (!pgOfKurum(s, kurumId) || json::intAt(s, "id") != id)
                continue;
            Json &g = s["gorevler"];
            // The array test comes first because a row without a task list yields null here. Valid
            // positions run from 0 to one below the size, so four tasks allow 0 to 3.
            if (!g.is_array() || sira < 0 || sira >= qint64(g.size()))
                return pgRefused(QStringLiteral("Görev bulunamadı"));
            // Ticking a task again simply sets the same value, so a repeated request succeeds too.
            g[size_t(sira)]["tamamlandi"] = true;
            // Only a real boolean true counts as done; a stored 1 would not. The list cannot be
            // empty here, as the index test has already required an entry, so the process cannot
            // close without tasks.
            if (std::all_of(g.begin(), g.end(), [](const Json &x) { return json::member(x, "tamamlandi") == Json(true); }))
                s["durum"] = "tamamlandi";
            s["updated_at"] = pgStamp().toStdString();
            return pgOk();
        }
        return pgRefused(QStringLiteral("Onboarding süreci bulunamadı"));
    }

    if (op == QLatin1String("otomatik")) {
        // A notification for each certificate ending within 30 days that has none yet.
        QSet<qint64> bildirilen;
        const QString tablo = QStringLiteral("personel_bildirimleri");
        // Collects the certificates that already have a notification. A deleted notification does
        // not count, so its certificate can be announced again.
        for (const Json &b : rows(tablo)) {
            if (pgOfKurum(b, kurumId) && json::has(b, "sertifika_id"))
                bildirilen.insert(json::intAt(b, "sertifika_id"));
        }
        const QDate bugun = Clock::now().date();
        qint64 eklenen = 0;
        for (const Json &s : rows(QStringLiteral("personel_sertifikalari"))) {
            const QDate son = QDate::fromString(json::stringAt(s, "gecerlilik_tarihi"), Qt::ISODate);
            const qint64 sid = json::intAt(s, "id");
            // The window runs from today up to and including the 30th day. Certificates that have
            // expired or have no readable date are passed over.
            if (!pgOfKurum(s, kurumId) || !son.isValid() || son < bugun || bugun.daysTo(son) > 30
                || bildirilen.contains(sid))
                continue;
            // The first arg call fills the two names, and the second puts the remaining days into
            // the %3 that is left.
            const QString mesaj = QStringLiteral("%1 - %2 %3 gün içinde sona eriyor")
                                      .arg(json::stringAt(s, "ad_soyad"), json::stringAt(s, "ad"))
                                      .arg(bugun.daysTo(son));
            // The stored "sertifika_id" is what the collecting loop above looks for on the next
            // run, so running the operation twice in a row adds nothing the second time.
            rows(tablo).push_back({{"id", nextId(tablo)}, {"kurum_id", kurumId}, {"tip", "sertifika_suresi"},
                                   {"baslik", "Sertifika süresi doluyor"}, {"mesaj", mesaj.toStdString()},
                                   {"tetik_tarihi", pgDay(0).toStdString()}, {"okundu", 0}, {"sertifika_id", sid}});
            ++eklenen;
        }
        return pgOk({{"eklenen", eklenen}});
    }

    if (op == QLatin1String("agac")) {
        // Rows are filtered by institution before nesting, so pgAgac can match heads by number
        // alone without crossing into another institution.
        QList<Json> satirlar;
        for (const Json &r : rows(QStringLiteral("personel_organizasyon"))) {
            if (pgOfKurum(r, kurumId))
                satirlar.append(r);
        }
        return pgOk({{"data", pgAgac(satirlar, Json(), 0)}});
    }
    return pgRefused(QStringLiteral("Bilinmeyen personel işlemi: ") + op, 400);
}
