/*
 * Looks up the catalogue entries behind a list of goal rows and gives each row's text from them.
 * oku builds the dictionary in one pass, and the text methods then work from its hashes without
 * touching the repository.
 */
#include "katalog_sozlugu.h"

#include "core/di.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/repositories/ders_amac_repository.h"

namespace bep {

KatalogSozlugu KatalogSozlugu::oku(const QList<BepAmac> &amaclar, bool derslerde)
{
    KatalogSozlugu s;
    auto repo = Di::instance().find<DersAmacRepository>();
    // Without a repository the dictionary is empty, and both text methods fall back to the row's
    // stored text.
    if (!repo)
        return s;
    try {
        for (const BepAmac &a : amaclar) {
            // An id shared by several rows is read once when found; a missing one is asked for
            // again at each row.
            if (!s.uzunlar.contains(a.uzunDonemAmacId))
                if (auto u = repo->uzunGetir(a.uzunDonemAmacId))
                    s.uzunlar.insert(a.uzunDonemAmacId, *u);
            if (!s.kisalar.contains(a.kisaDonemAmacId))
                if (auto k = repo->kisaGetir(a.kisaDonemAmacId))
                    s.kisalar.insert(a.kisaDonemAmacId, *k);
            if (derslerde && !s.dersler.contains(a.dersId))
                if (auto d = repo->dersGetir(a.dersId))
                    s.dersler.insert(a.dersId, *d);
        }
    } catch (const std::exception &e) {
        // Entries read before the exception stay in s and are still returned.
        logger().hata(QStringLiteral("KatalogSozlugu"),
                      QStringLiteral("Amaç kataloğu okunamadı"),
                      hataMetni(e),
                      LogKategori::amac);
    }
    return s;
}

QString KatalogSozlugu::kisaMetin(const BepAmac &a) const
{
    const auto it = kisalar.constFind(a.kisaDonemAmacId);
    return it != kisalar.cend() ? it->metin : a.kisaDonemMetin;
}

QString KatalogSozlugu::uzunMetin(const BepAmac &a) const
{
    const auto it = uzunlar.constFind(a.uzunDonemAmacId);
    return it != uzunlar.cend() ? it->metin : a.uzunDonemMetin;
}

} // namespace bep
