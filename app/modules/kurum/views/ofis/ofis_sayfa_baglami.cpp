/*
 * Builds the parts of one page around a shared context and answers which tab and list are showing.
 * Each part gets a reference to this object and reaches the others through it. The controller
 * pointer and the declaration are held by reference, so both must outlive the context.
 */
#include "ofis_sayfa_baglami.h"

#include "ofis_arama.h"
#include "ofis_bolumler.h"
#include "ofis_cubuk_bolumu.h"
#include "ofis_donem_adimi.h"
#include "ofis_durum_alani.h"
#include "ofis_filtreler.h"
#include "ofis_ozel_bolum.h"
#include "ofis_ozet_satiri.h"
#include "ofis_sayfa_bandi.h"
#include "ofis_sayfa_eylemleri.h"
#include "ofis_sayfa_formlari.h"
#include "ofis_sayfa_kartlari.h"
#include "ofis_sayfa_view.h"
#include "ofis_secim_cubugu.h"
#include "ofis_sekmeler.h"
#include "ofis_ust_karti.h"

#include <algorithm>

// Parts are made in the order of their declaration: while `ust` is constructed the later pointers
// are still null, so a part's constructor may keep the reference but not ask another part.
OfisSayfaBaglami::OfisSayfaBaglami(OfisSayfaView &sayfa, const std::shared_ptr<KurumListeController> &c,
                                   const Ofis::Sayfa &s)
    : sayfa(sayfa)
    , c(c)
    , s(s)
    , ust(std::make_unique<OfisUstKarti>(*this))
    , ozet(std::make_unique<OfisOzetSatiri>(*this))
    , bant(std::make_unique<OfisSayfaBandi>(*this))
    , filtreler(std::make_unique<OfisFiltreler>(*this))
    , donem(std::make_unique<OfisDonemAdimi>(*this))
    , sekmeler(std::make_unique<OfisSekmeler>(*this))
    , bolumler(std::make_unique<OfisBolumler>(*this))
    , ozelBolum(std::make_unique<OfisOzelBolum>(*this))
    , cubukBolumu(std::make_unique<OfisCubukBolumu>(*this))
    , kartlar(std::make_unique<OfisSayfaKartlari>(*this))
    , arama(std::make_unique<OfisSayfaAramasi>(*this))
    , secimCubugu(std::make_unique<OfisSecimCubugu>(*this))
    , durum(std::make_unique<OfisDurumAlani>(*this))
    , eylemler(std::make_unique<OfisSayfaEylemleri>(*this))
    , formlar(std::make_unique<OfisSayfaFormlari>(*this))
{
}

// Defined here, where the parts are complete types, as `unique_ptr` needs to delete them.
OfisSayfaBaglami::~OfisSayfaBaglami() = default;

void OfisSayfaBaglami::goster() const
{
    sayfa.goster();
}

int OfisSayfaBaglami::seciliSekme() const
{
    // Must come before the clamp, whose upper bound would be -1. With three tabs, a stored index
    // of 5 gives 2.
    if (s.sekmeler.isEmpty())
        return -1;
    return std::clamp(c->seciliSekme(), 0, int(s.sekmeler.size()) - 1);
}

QString OfisSayfaBaglami::gosterilenListe() const
{
    const int i = seciliSekme();
    return i >= 0 ? s.sekmeler[i].liste : s.liste;
}
