/*
 * Holds the one shared state of the embedded question bank in the Di registry. to() finds or
 * registers the controller, registered() just looks it up, and open() and reset() write its Rx
 * fields, with reset() going through open().
 */
#include "sorubankas_nav.h"

#include "core/di.h"

#include <array>

QString soruBankasiSectionText(SoruBankasiSection section)
{
    // The section's value is the index, so the names must keep the order and number of the enum's
    // entries: testOlustur has value 5 and gives "SoruBankasiSection.testOlustur".
    static constexpr std::array<const char *, 13> kNames{"sorular",
                                                         "ekle",
                                                         "atamalarim",
                                                         "csvImport",
                                                         "pdfImport",
                                                         "testOlustur",
                                                         "marketplace",
                                                         "zirve",
                                                         "isiHaritasi",
                                                         "timeline",
                                                         "atanmisSorularim",
                                                         "cocukSorulari",
                                                         "istatistik"};
    return QStringLiteral("SoruBankasiSection.") + QLatin1String(kNames[std::size_t(section)]);
}

std::shared_ptr<SoruBankasiNavController> SoruBankasiNavController::to()
{
    return Di::instance().findOrPut<SoruBankasiNavController>(
        [] { return makeController<SoruBankasiNavController>(); });
}

std::shared_ptr<SoruBankasiNavController> SoruBankasiNavController::registered()
{
    return Di::instance().find<SoruBankasiNavController>();
}

void SoruBankasiNavController::open(SoruBankasiSection s,
                                    std::optional<qint64> id,
                                    std::optional<QString> ad)
{
    // The student is written before the section, so code that reacts to the new section already
    // finds the student that belongs to it.
    ogrenciId = id;
    ogrenciAd = std::move(ad);
    section = s;
}

void SoruBankasiNavController::reset()
{
    // The default arguments also clear the student's id and name.
    open(SoruBankasiSection::sorular);
    testSorulari = QList<Soru>();
    testBasligi = kTestBasligi;
}
