#pragma once

#include "kurum_personel_export_service.h"

#include "core/di.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

class KurumPersonelController;

// The personnel reports as data: the cells they are made of and the
// catalogue a report is found in by its title. The staff list's own reports
// are in kurum_personel_raporlari.cpp, those of the other personnel modules
// in kurum_personel_modul_raporlari.cpp.
namespace PersonelRaporlari {

using Rapor = PersonelRaporu;
using Hucre = PersonelRaporu::Hucre;

inline const QString kAyrac = QStringLiteral("  •  ");
inline const QString kYok = QStringLiteral("—");

// A field as text; "—" when it is missing.
QString alanMetni(const Json &kayit, std::string_view anahtar);
Hucre alan(const char *anahtar);
// The first field present of `anahtarlar`; "—" when none is.
Hucre ilkAlan(std::initializer_list<const char *> anahtarlar);
// The staff member a field's id names.
Hucre adAlani(const char *anahtar);
QString sayi(qsizetype n);
QString raporTarihi();
std::shared_ptr<KurumPersonelController> personel();
// The staff members still active, in list order.
QList<Json> aktifler();
Hucre departmanAlani();

// A source of the module only when it is registered; else its snackbar.
template<typename T>
std::shared_ptr<T> modul(const char *yoksa)
{
    auto c = Di::instance().find<T>();
    if (!c)
        OfisBildirim::notr(QString::fromUtf8(yoksa), {}, OfisBildirim::Yer::alt);
    return c;
}

// The staff list's reports.
std::optional<Rapor> personelListesi();
std::optional<Rapor> yilDonumu();
std::optional<Rapor> dogumGunu();
std::optional<Rapor> kidem();
std::optional<Rapor> genelOzet();
std::optional<Rapor> departman();
std::optional<Rapor> pozisyon();
// The reports of the other personnel modules.
std::optional<Rapor> maas();
std::optional<Rapor> sigorta();
std::optional<Rapor> cikarma();
std::optional<Rapor> performans();
std::optional<Rapor> mesai();
std::optional<Rapor> izin();
std::optional<Rapor> egitim();
std::optional<Rapor> onboarding();
std::optional<Rapor> bildirimTalep();

// The catalogue: a report's title and how it is made. A tab's PDF button
// finds its report here by the title of the tab table.
struct Tanim
{
    QString baslik;
    std::optional<Rapor> (*yap)();
};
const QList<Tanim> &katalog();

} // namespace PersonelRaporlari
