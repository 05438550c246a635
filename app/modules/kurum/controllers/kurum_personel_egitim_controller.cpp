/*
 * Feeds the staff training, certificate and contract screens from four cached lists and sends the
 * changes made to them. The constructor registers one read per list and gives three clock windows
 * their filters; the getters in the class run those filters over the certificate and contract
 * rows. Each change goes through yaz when it carries a body or idYaz when it names a row, and both
 * end in gonder. The window counts also become the warning rows offered to the personnel module.
 */
#include "kurum_personel_egitim_controller.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_personel_api_service.h"

namespace {
using Api = KurumPersonelApiService;
using Rows = QList<Json>;

// In seconds: 30 * 24 * 3600 = 2,592,000. uyariSatirlari spells out 30 and 60 days in its texts,
// so a change here must be made there too.
constexpr qint64 kSertifikaPenceresi = 30LL * 24 * 3600;
constexpr qint64 kSozlesmePenceresi = 60LL * 24 * 3600;


Rows egitimSuz(const Rows &satirlar, const std::function<bool(const Json &)> &kabul)
{
    Rows out;
    for (const Json &r : satirlar) {
        if (kabul(r))
            out.append(r);
    }
    return out;
}
} // namespace

KurumPersonelEgitimController::KurumPersonelEgitimController()
    : m_yaklasan([](const Rows &s, const QDateTime &simdi) {
          return egitimSuz(s, [&](const Json &r) { return sertifikaYaklasiyor(r, simdi); });
      })
    , m_gecmis([](const Rows &s, const QDateTime &simdi) {
          return egitimSuz(s, [&](const Json &r) { return sertifikaDoldu(r, simdi); });
      })
    , m_sozlesme([](const Rows &s, const QDateTime &simdi) {
          // A contract counts only while its status is exactly "aktif", so a terminated one drops
          // out whatever its end date. One without a readable end date is left out as well.
          return egitimSuz(s, [&](const Json &r) {
              if (json::stringAt(r, "durum") != u"aktif")
                  return false;
              const auto bitis = PersonelAlt::zamanOku(json::member(r, "bitis_tarihi"), true);
              return bitis && PersonelAlt::pencerede(*bitis, simdi, kSozlesmePenceresi);
          });
      })
{
    // Adapts a service call that takes only the institution id to the request shape the list base
    // expects. The function pointer is captured by value because the requests outlive the
    // constructor.
    const auto oku = [](Api::Task (*cagri)(qint64)) {
        return [cagri](const Ofis::Baglam &b) { return cagri(b.kurumId); };
    };
    // The list names must match those the header passes to liste(), or the rows land in a list no
    // member refers to. The cache names are separate and follow another pattern, such as
    // "personel_egitim_atama" for "atamalar".
    okumalar({
        {.liste = QStringLiteral("egitimler"), .istek = oku(&Api::egitimKatalogu),
         .onbellek = QStringLiteral("personel_egitim")},
        {.liste = QStringLiteral("atamalar"), .istek = oku(&Api::atamaListesi),
         .onbellek = QStringLiteral("personel_egitim_atama")},
        {.liste = QStringLiteral("sertifikalar"), .istek = oku(&Api::sertifikaListesi),
         .onbellek = QStringLiteral("personel_sertifika")},
        {.liste = QStringLiteral("sozlesmeler"), .istek = oku(&Api::sozlesmeListesi),
         .onbellek = QStringLiteral("personel_sozlesme")},
    });
}

bool KurumPersonelEgitimController::zorunlu(const Json &egitim)
{
    return Bayrak::etkin(egitim, "zorunlu");
}

bool KurumPersonelEgitimController::sertifikaYaklasiyor(const Json &s, const QDateTime &simdi)
{
    const auto son = PersonelAlt::zamanOku(json::member(s, "gecerlilik_tarihi"), true);
    return son && PersonelAlt::pencerede(*son, simdi, kSertifikaPenceresi);
}

bool KurumPersonelEgitimController::sertifikaDoldu(const Json &s, const QDateTime &simdi)
{
    // A certificate dated today without a time is not yet expired, since the date is read as the
    // end of that day. The exact moment of expiry already counts as expired, and a missing or
    // unreadable date never does.
    const auto son = PersonelAlt::zamanOku(json::member(s, "gecerlilik_tarihi"), true);
    return son && *son <= simdi;
}

QCoro::Task<bool> KurumPersonelEgitimController::yaz(Json govde, PersonelAlt::Cagri cagri, QString basari)
{
    // Not a coroutine itself: it hands back gonder's task, so the caller awaits the sending
    // directly.
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(cagri);
    g.basari = std::move(basari);
    return gonder(std::move(govde), std::move(g));
}

QCoro::Task<bool> KurumPersonelEgitimController::idYaz(qint64 id, PersonelAlt::IdCagri cagri, QString basari)
{
    // The id is bound into the request here, which is why the body handed to gonder is an empty
    // object.
    Gonderim g;
    g.istek = PersonelAlt::idIle(cagri, id);
    g.basari = std::move(basari);
    return gonder(Json::object(), std::move(g));
}

QCoro::Task<bool> KurumPersonelEgitimController::egitimEkle(Json kayit)
{
    return yaz(std::move(kayit), &Api::egitimEkle, QStringLiteral("Eğitim eklendi"));
}

QCoro::Task<bool> KurumPersonelEgitimController::egitimSil(qint64 id)
{
    return idYaz(id, &Api::egitimSil, QStringLiteral("Silindi"));
}

QCoro::Task<bool> KurumPersonelEgitimController::ata(qint64 personelId, qint64 egitimId)
{
    // Both ids travel in the body, so an assignment goes through yaz rather than idYaz.
    Json b = Json::object();
    b["personel_id"] = personelId;
    b["egitim_id"] = egitimId;
    return yaz(std::move(b), &Api::atamaEkle, QStringLiteral("Eğitim atandı"));
}

QCoro::Task<bool> KurumPersonelEgitimController::atamaTamamla(qint64 id)
{
    return idYaz(id, &Api::atamaTamamla, QStringLiteral("Tamamlandı"));
}

QCoro::Task<bool> KurumPersonelEgitimController::sertifikaSil(qint64 id)
{
    return idYaz(id, &Api::sertifikaSil, QStringLiteral("Silindi"));
}

QCoro::Task<bool> KurumPersonelEgitimController::sozlesmeEkle(Json kayit)
{
    return yaz(std::move(kayit), &Api::personelSozlesmeEkle, QStringLiteral("Sözleşme eklendi"));
}

QCoro::Task<bool> KurumPersonelEgitimController::sozlesmeFeshet(qint64 id)
{
    return idYaz(id, &Api::sozlesmeFeshet, QStringLiteral("Feshedildi"));
}

QList<PersonelUyari> KurumPersonelEgitimController::uyariSatirlari() const
{
    // All three rows are returned even when a count is 0; the count is repeated as the last value
    // of its row.
    const int yaklasan = int(suresiDolanSertifikalar().size());
    const int gecmis = int(suresiGecmisSertifikalar().size());
    const int sozlesme = int(suresiYaklasanSozlesmeler().size());
    return {
        {10, QStringLiteral("sertifika"), QStringLiteral("%1 sertifikanın geçerlilik süresi 30 gün içinde bitiyor").arg(yaklasan),
         MaterialIcon::militaryTech, 10, yaklasan},
        // Right after the row above: certificates already expired.
        {10, QStringLiteral("sertifika_doldu"), QStringLiteral("%1 sertifikanın geçerlilik süresi doldu").arg(gecmis),
         MaterialIcon::eventBusy, 10, gecmis},
        {11, QStringLiteral("sozlesme"), QStringLiteral("%1 sözleşme 60 gün içinde bitiyor").arg(sozlesme),
         MaterialIcon::pendingActions, 10, sozlesme},
    };
}
