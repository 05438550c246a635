// Every record read from the service's JSON. The first byte picks the
// record kind, the rest is the JSON text of one record (or a list of them).
#include "support/fuzz_support.h"

#include "core/json.h"
#include "models/akademi/akademi_models.h"
#include "models/bildirim/bildirim.h"
#include "models/dudi/dudi_models.h"
#include "models/mesaj/mesaj_models.h"
#include "models/soru/soru_models.h"
#include "sayfalar/shared/models/universite.h"
#include "services/blog_post.h"
#include "services/ders_programi.h"
#include "services/favori_service.h"

#include <functional>

namespace {
// Brings the records' fromJson functions to one function-pointer type, so that a byte of input can
// choose among them in a table. Results are dropped: a reader only has to return, whatever the
// shape of the value.
template<typename Record>
void read(const Json &value)
{
    (void)Record::fromJson(value);
}

using Reader = void (*)(const Json &);
// The two lambdas at the end wrap functions that are not a fromJson.
const Reader kReaders[] = {
    read<Soru>,
    read<SoruAtama>,
    read<OgrenciAtama>,
    read<AtamaSoru>,
    read<Bildirim>,
    read<Mesaj>,
    read<MesajKullanici>,
    read<MesajSohbet>,
    read<DudiKart>,
    read<DudiPdf>,
    read<AkademiSeviye>,
    read<AkademiDers>,
    read<AkademiKonu>,
    read<AkademiIlerleme>,
    read<AkademiIcerik>,
    read<AkademiOgrenciIstatistik>,
    read<DersBlok>,
    read<DersProgrami>,
    read<DersTakip>,
    read<FavoriProgram>,
    read<BlogPost>,
    read<BlogCategory>,
    read<Universite>,
    [](const Json &v) { (void)BlogPost::listFromJson(v); },
    [](const Json &v) { (void)Bildirim::okunduMu(v); },
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input in(data, size);
    // With 25 entries, byte 30 gives index 5, read<Mesaj>. Appending an entry keeps bytes 0 to 24
    // as they are but moves higher ones, so saved inputs can change their reader.
    const Reader reader = kReaders[in.byte() % std::size(kReaders)];
    const Json value = json::parse(QByteArrayView(in.rest()));
    // Only text that fails to parse stops here; a bare number or an empty list still reaches the
    // reader.
    if (value.is_discarded())
        return 0;
    reader(value);
    return 0;
}
