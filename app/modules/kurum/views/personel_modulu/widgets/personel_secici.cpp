/*
 * Turns the staff controller's rows and departments into choices for form fields, and looks up a
 * name by id. The field and the department source hold the controller weakly and read it when
 * asked, so a list reflects the rows of that moment and is empty once the controller is gone.
 */
#include "personel_secici.h"

#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"

using namespace Ofis;

namespace PersonelSecici {

QList<Secenek> secenekler(const KurumPersonelController &c, Kapsam kapsam)
{
    QList<Secenek> out;
    for (const Json &r : c.personeller()) {
        const qint64 id = satirId(r);
        // An id below 1 can't name a staff member, so the row is dropped in both scopes; the
        // active flag counts for `aktifler` alone.
        if (id < 1 || (kapsam == Kapsam::aktifler && !Bayrak::etkin(r)))
            continue;
        out.append({QString::number(id), json::stringAt(r, "ad_soyad", QStringLiteral("-"))});
    }
    return out;
}

Alan alan(std::shared_ptr<KurumPersonelController> c, Kapsam kapsam, QString anahtar, QString etiket,
          QString zorunlu)
{
    Alan a;
    a.tur = AlanTuru::secim;
    a.anahtar = std::move(anahtar);
    a.etiket = std::move(etiket);
    a.zorunlu = std::move(zorunlu);
    a.ipucu = QStringLiteral("Personel seçiniz");
    a.bosBaslar = true;
    a.secenekKaynagi = [w = std::weak_ptr(c), kapsam] {
        const auto c = w.lock();
        return c ? secenekler(*c, kapsam) : QList<Secenek>{};
    };
    return a;
}

std::function<QList<Secenek>()> departmanKaynagi(std::weak_ptr<KurumPersonelController> c)
{
    return [w = std::move(c)] {
        QList<Secenek> out;
        if (const auto c = w.lock()) {
            for (const QString &kod : c->tumDepartmanlar())
                out.append({kod, c->depText(kod)});
        }
        return out;
    };
}

QString ad(const KurumPersonelController &c, qint64 id)
{
    // An id of 0 or less skips the search and gives an empty name, like an id that isn't found.
    const std::optional<Json> r = id > 0 ? c.personelBul(id) : std::nullopt;
    return r ? json::stringAt(*r, "ad_soyad") : QString();
}

} // namespace PersonelSecici
