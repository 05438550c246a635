/*
 * Builds an appointment from its JSON record, answers questions about it from one user's point of
 * view, and supplies the labels for its status, type and role words. A user is identified by role
 * word and id together, and benTalepEttim is the comparison that the other two side checks build
 * on. Dates, times and status stay as text, so nothing here checks them.
 */
#include "randevu.h"

#include "models/model_json.h"

#include <cmath>

using namespace ModelJson;

namespace {
std::optional<double> reelSayi(const Json &object, std::string_view key)
{
    const Json &v = json::member(object, key);
    if (v.is_null())
        return std::nullopt;
    bool ok = false;
    const double d = json::toString(v).trimmed().toDouble(&ok);
    // A score that is not a number is read as no score.
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}
} // namespace

Randevu Randevu::fromJson(const Json &o)
{
    Randevu r;
    r.id = integer(o, "id");
    r.talepEdenId = integer(o, "talep_eden_id");
    r.talepEdenRol = text(o, "talep_eden_rol");
    r.talepEdenAd = text(o, "talep_eden_ad");
    r.hedefId = integer(o, "hedef_id");
    r.hedefRol = text(o, "hedef_rol");
    r.hedefAd = text(o, "hedef_ad");
    r.tarih = text(o, "tarih");
    r.baslangicSaati = text(o, "baslangic_saati");
    r.bitisSaati = text(o, "bitis_saati");
    // The 30 replaces a missing or unreadable length: "45" gives 45 and "45 dk" gives 30, but a
    // sent 0 stays 0.
    r.sureDakika = optionalInteger(o, "sure_dakika").value_or(30);
    r.tur = text(o, "tur", QStringLiteral("online"));
    r.konu = text(o, "konu");
    r.mesaj = text(o, "mesaj");
    r.adres = text(o, "adres");
    r.durum = text(o, "durum", QStringLiteral("bekliyor"));
    r.redNedeni = text(o, "red_nedeni");
    r.iptalNedeni = text(o, "iptal_nedeni");
    r.iptalEdenRol = text(o, "iptal_eden_rol");
    r.gorusmeLinki = text(o, "gorusme_linki");
    r.odaId = text(o, "oda_id");
    r.kisaKod = text(o, "kisa_kod");
    r.puan = reelSayi(o, "puan");
    r.yorum = text(o, "yorum");
    return r;
}

QString Randevu::saatKisa() const
{
    // "14:30:00" gives "14:30"; a text shorter than five characters is returned as it is.
    return baslangicSaati.size() < 5 ? baslangicSaati : baslangicSaati.left(5);
}

bool Randevu::benTalepEttim(const QString &rol, qint64 kullaniciId) const
{
    // Both parts must match, so teacher 7 and student 7 are different users.
    return talepEdenRol == rol && talepEdenId == kullaniciId;
}

Randevu::Taraf Randevu::karsiTaraf(const QString &rol, qint64 kullaniciId) const
{
    // Whoever is not the requester gets the requester back, even a user who has no part in the
    // appointment. Where that is possible, taraflardanMi has to be asked first.
    if (benTalepEttim(rol, kullaniciId))
        return {hedefAd, hedefId, hedefRol};
    return {talepEdenAd, talepEdenId, talepEdenRol};
}

bool Randevu::taraflardanMi(const QString &rol, qint64 kullaniciId) const
{
    // Missing fields are stored as empty text and 0, so without this guard an empty user would
    // match an appointment whose side is missing.
    if (rol.isEmpty() || kullaniciId <= 0)
        return false;
    return benTalepEttim(rol, kullaniciId) || (hedefRol == rol && hedefId == kullaniciId);
}

QString Randevu::odaAnahtari() const
{
    if (odaId.isEmpty())
        return QStringLiteral("randevu-") + QString::number(id);
    QString oda = odaId;
    const qsizetype at = oda.indexOf(QLatin1String("nuvela-"));
    // The 7 is the length of the searched text and must change with it. The match may lie
    // anywhere, so whatever stands before it is kept.
    if (at >= 0)
        oda.remove(at, 7);
    return oda;
}

namespace RandevuEtiketleri {

QString durum(const QString &d)
{
    if (d == u"bekliyor")
        return QStringLiteral("Bekliyor");
    if (d == u"onaylandi")
        return QStringLiteral("Onaylandı");
    if (d == u"reddedildi")
        return QStringLiteral("Reddedildi");
    if (d == u"tamamlandi")
        return QStringLiteral("Tamamlandı");
    if (d == u"iptal")
        return QStringLiteral("İptal");
    return d;
}

QString tur(const QString &t)
{
    // Any word but "online", even an empty one, counts as face to face, in line with
    // Randevu::online().
    return t == u"online" ? QStringLiteral("Online") : QStringLiteral("Yüz yüze");
}

const QList<QPair<QString, QString>> &roller()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QList<QPair<QString, QString>> tablo{
        {QStringLiteral("ogrenci"), QStringLiteral("Öğrenci")},
        {QStringLiteral("veli"), QStringLiteral("Veli")},
        {QStringLiteral("ogretmen"), QStringLiteral("Öğretmen")},
        {QStringLiteral("danisman"), QStringLiteral("Danışman")},
        {QStringLiteral("kurum"), QStringLiteral("Kurum")},
    };
    return tablo;
}

QString rol(const QString &r)
{
    for (const auto &[kelime, etiket] : roller()) {
        if (kelime == r)
            return etiket;
    }
    return r;
}

} // namespace RandevuEtiketleri
