/*
 * Describes the institution's detail editor as page data and hands it to the general page view, as
 * a full page or as a profile tab. The fields are bound to the detail controller's editors, so
 * typed text lives there and saving reads it from there. Loading, saving and the busy state all go
 * through that same controller.
 */
#include "kurum_detay_duzenle_view.h"
#include "profil_kodlari.h"

#include "modules/kurum/views/ofis/ofis_form_paneli.h"
#include "widgets/role_color_scheme.h"


using namespace Ofis;

namespace {
const QString kDetay = QStringLiteral("detay");
} // namespace

Sayfa KurumDetayDuzenleView::sayfa(Yer yer, std::shared_ptr<KurumDetayController> c)
{
    const bool tam = yer == Yer::sayfa;
    Sayfa s;
    s.baslik = tam ? QStringLiteral("Kurum Detay Düzenle") : QString();
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Hesap")};
    s.cerceve = tam;
    s.ustKayar = true;
    if (tam) {
        s.ust.ikon = MaterialIcon::edit;
        s.ust.baslik = QStringLiteral("Kurum Profili Düzenle");
        s.ust.alt = [](qsizetype) { return QStringLiteral("Tanıtım, sosyal medya ve detay bilgilerini güncelleyin"); };
        s.ust.renk = RoleColorScheme::of(UserRole::kurum).primary;
    }
    // "Yenile" and a return ask the profile's lists again; the form stays as typed.
    s.yukle = [c](KurumListeController &) { return c->load(); };
    // The page reports no loading of its own, so a reload doesn't replace the form with a loading
    // state.
    s.yukleniyor = [](const KurumListeController &) { return false; };

    SayfaFormu f;
    f.form = KurumDetayController::detayFormu(yer);
    // The collected body is ignored, since the controller saves from the editors bound below.
    f.ekle = [c](Json) { return c->detayBilgileriKaydet(); };
    f.onayIkonu = tam ? IconGlyph(MaterialIcon::info) : IconGlyph(MaterialIcon::save);
    f.bagli = [c](const QString &anahtar) { return c->editor(anahtar); };
    // Locked while this save or the features' save runs.
    f.mesgul = [c](KurumListeController &) -> const Rx<bool> & { return c->kaydediliyor; };
    f.mesgulMetni = ProfilKodlari::kKaydediliyor;
    f.genisOnay = true;
    f.enGenis = tam ? 0 : 800;
    s.formlar.insert(kDetay, f);
    s.sayfaFormu = kDetay;
    return s;
}

KurumDetayDuzenleView::KurumDetayDuzenleView(Yer yer, QWidget *parent)
    : KurumDetayDuzenleView(yer, KurumOfisController::bulVeyaKaydet<KurumDetayController>(), parent)
{
}

// The base is built before the members, so sayfa() takes a copy of `c` first and m_c takes the
// pointer over afterwards; moving it earlier would leave the page's callbacks with null.
KurumDetayDuzenleView::KurumDetayDuzenleView(Yer yer, std::shared_ptr<KurumDetayController> c, QWidget *parent)
    : OfisSayfaView(sayfa(yer, c), parent)
    , m_c(std::move(c))
    , m_yer(yer)
{
    setObjectName(yer == Yer::sayfa ? QStringLiteral("kurumDetayDuzenle") : QStringLiteral("duzenleSekmesi"));
}

OfisFormPaneli *KurumDetayDuzenleView::form() const
{
    return findChild<OfisFormPaneli *>();
}

void KurumDetayDuzenleView::setGenis(bool genis)
{
    // Margins that follow the width belong to the tab; the full page ignores the call.
    if (m_yer != Yer::sayfa)
        ProfilKodlari::sekmeKenarlari(this, genis);
}
