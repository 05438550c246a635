/*
 * Shows the institution's photos as a tile grid, with an upload area above and a dialog for each
 * photo, as a full page or as a profile tab. The detail controller owns the photos and does the
 * loading, uploading, deleting and cover choice. A second controller, m_pc, holds the same photos
 * as Json rows for the general page view; goster() refills them whenever the photo list changes.
 * The page data depends on the layout width, so kur() builds a new page view when that changes,
 * while both controllers stay.
 */
#include "kurum_galeri_view.h"

#include "profil_kodlari.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_foto_secimi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "theme/app_theme.h"
#include "widgets/role_color_scheme.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
// Appears as the second number of the count text; nothing here stops an upload beyond it.
constexpr int kHedef = 20;
const QColor kYesil = QColor::fromRgba(0xFF99C45B);
const QString kFotograflar = QStringLiteral("fotograflar");

// The row is the one form in which the tile and the dialog see a photo, so a key renamed here must
// be renamed in fotoKarti and fotoDetayi too.
Json fotoSatiri(const KurumFotografModel &f)
{
    return Json{{"id", f.id},
                {"foto_url", f.fotoUrl.toStdString()},
                {"foto_tipi", f.fotoTipi.toStdString()},
                {"baslik", f.baslik.toStdString()},
                {"boyut", f.dosyaBoyutuText().toStdString()}};
}

Ofis::Kart fotoKarti(const Json &r)
{
    const QString tip = json::stringAt(r, "foto_tipi");
    Ofis::Kart k;
    k.id = json::intAt(r, "id");
    k.resim = json::stringAt(r, "foto_url");
    if (k.resim.isEmpty())
        k.resim = QStringLiteral("-"); // no address: the placeholder, no request
    k.isaret = ProfilKodlari::fotoTipleri().etiket(tip);
    k.isaretRenk = ProfilKodlari::fotoTipleri().renk(tip);
    k.dugme = MaterialIcon::close;
    k.dugmeRenk = AppTheme::colors().error;
    k.dugmeIpucu = QStringLiteral("Sil");
    // This name must match the key under which sayfa() registers the row action; the same goes for
    // "kapak" and "sil" in the dialog.
    k.dugmeEylemi = QStringLiteral("sil");
    k.acilir = true;
    return k;
}

// The photo's dialog: the picture, its type and size, the title on the page
// only, and the two actions.
Ofis::Detay fotoDetayi(const Json &r, bool sayfa)
{
    const QString tip = json::stringAt(r, "foto_tipi");
    Ofis::Detay d;
    d.pencere = true;
    d.resim = json::stringAt(r, "foto_url");
    d.isaret = {{}, ProfilKodlari::fotoTipleri().etiket(tip), ProfilKodlari::fotoTipleri().renk(tip)};
    d.isaretYani = json::stringAt(r, "boyut");
    if (sayfa)
        d.baslik = json::stringAt(r, "baslik");
    d.eylemler = {{.etiket = QStringLiteral("Kapak Yap"), .ikon = MaterialIcon::image, .ad = QStringLiteral("kapak"), .renk = kYesil},
                  {.etiket = QStringLiteral("Sil"), .ikon = MaterialIcon::delete_, .dolu = true, .ad = QStringLiteral("sil"),
                   .renk = AppTheme::colors().error}};
    return d;
}

QString fotoSayisi(const KurumListeController &c)
{
    // The list accessor isn't const, hence the cast; the call just reads the size. Seven photos
    // give "7 / 20 fotoğraf".
    return QStringLiteral("%1 / %2 fotoğraf").arg(const_cast<KurumListeController &>(c).liste(kFotograflar)().size()).arg(kHedef);
}
} // namespace

KurumGaleriView::KurumGaleriView(Yer yer, QWidget *parent)
    : QWidget(parent)
    , m_c(KurumOfisController::bulVeyaKaydet<KurumDetayController>())
    , m_pc(KurumListeController::sayfaIcin(Ofis::Sayfa{}))
    , m_yer(yer)
{
    setObjectName(yer == Yer::sayfa ? QStringLiteral("kurumGaleri") : QStringLiteral("galeriSekmesi"));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    // The page's list is the detail controller's photos.
    m_c->fotograflar.subscribe(this, [this] { goster(); });
    // Filled before kur(), so the page view finds the photos already known in its list when it is
    // built; later changes come through the subscription.
    goster();
    kur();
}

KurumGaleriView::~KurumGaleriView() = default;

Ofis::Sayfa KurumGaleriView::sayfa()
{
    using namespace Ofis;
    // A local copy, so the detail callback below captures a plain bool and not this widget.
    const bool sayfa = m_yer == Yer::sayfa;
    Sayfa s;
    s.cerceve = sayfa;
    s.zeminsiz = !sayfa;
    if (sayfa) {
        s.baslik = QStringLiteral("Fotoğraf Galerisi");
        s.iz = {QStringLiteral("Kurum"), QStringLiteral("Hesap")};
        s.ust.ikon = MaterialIcon::videoLibrary;
        s.ust.baslik = QStringLiteral("Fotoğraf Galerisi");
        s.ust.renk = RoleColorScheme::of(UserRole::kurum).primary;
        s.ust.metin = [](KurumListeController &c) { return fotoSayisi(c); };
        s.ust.listeler = {kFotograflar};
    }
    s.ustKayar = true;
    s.liste = kFotograflar;
    s.kart = &fotoKarti;
    s.izgara = 1;
    // Fixed when the page data is made, which is why setGenis has to rebuild the page to change
    // the column count.
    s.izgaraSutunu = m_genis ? 4 : 3;
    // The tiles' own 5 px and these line them up with the cards above.
    s.alanKenari = 11;
    s.listeBasligi = QStringLiteral("Yüklenen Fotoğraflar");
    s.bosMetin = QStringLiteral("Henüz fotoğraf yok\nKurumunuzun fotoğraflarını ekleyerek profilinizi zenginleştirin");
    s.bosIkon = MaterialIcon::image;
    // The photos are the detail controller's: cache-first, by F5 too.
    const std::shared_ptr<KurumDetayController> dc = m_c;
    s.yukle = [dc](KurumListeController &) { return dc->loadFotograflar(); };
    // The list controller loads nothing itself; a read in progress is reported by the detail
    // controller in the next line.
    s.yukleniyor = [](const KurumListeController &) { return false; };
    s.okumaSuruyor = [dc](const KurumListeController &) { return dc->fotoOkunuyor(); };
    s.detay = [sayfa](const Json &r) { return fotoDetayi(r, sayfa); };
    // The upload callback can be held longer than this widget lives, so it checks this pointer
    // first. The other callbacks use `dc`, a shared pointer that keeps the detail controller
    // alive.
    const QPointer<KurumGaleriView> self(this);

    YuklemeAlani &y = s.yukleme;
    y.baslik = QStringLiteral("Fotoğraf Ekle");
    y.ikon = MaterialIcon::image;
    y.boy = sayfa ? 150 : 110;
    if (sayfa)
        y.satirlar = {QStringLiteral("Kamera veya galeriden fotoğraf yükleyin"), QStringLiteral("Maks. 5MB • JPEG, PNG, WEBP")};
    else
        y.satir = [](KurumListeController &c) -> QString { return fotoSayisi(c) + QStringLiteral(" yüklendi"); };
    // The busy value and its notifier go together: this one is read for the state, and the next
    // tells the upload area when to read it again.
    y.mesgul = [dc](KurumListeController &) { return dc->fotoYukleniyor(); };
    y.tazele = [dc](KurumListeController &) { return dc->fotoYukleniyor.notifier(); };
    y.calistir = [self](KurumListeController &, QWidget *) {
        if (self)
            self->yuklemeAc();
    };
    // A dropped picture goes up as a gallery photo, checked and scaled as a picked one.
    y.birakildi = [dc](KurumListeController &, QWidget *, const QString &yol) {
        // A drop offers no choice of type, so it is sent as "galeri"; the upload dialog of
        // yuklemeAc lets the user choose.
        Guarded::start(OfisFoto::hazirlaVeGonder(yol, FotoHazirlama::kGaleriGenisligi, [dc](QString dosya) {
            return dc->fotografYukle(std::move(dosya), QStringLiteral("galeri"));
        }));
    };

    // The delete action comes with a confirmation question; silSor and the tile's button both
    // reach it by the name "sil".
    SatirEylemi sil = silme([dc](qint64 id) { return dc->fotografSil(id); },
                            [](const Json &) { return QStringLiteral("Bu fotoğrafı silmek istediğinize emin misiniz?"); });
    sil.soru.baslik = QStringLiteral("Fotoğrafı Sil");
    s.satirEylemleri.insert(QStringLiteral("sil"), sil);
    SatirEylemi kapak;
    // Runs without a question, unlike deleting, and needs just the row's id.
    kapak.calistir = [dc](const Json &satir) { return dc->kapakFotoAyarla(satirId(satir)); };
    s.satirEylemleri.insert(QStringLiteral("kapak"), kapak);
    return s;
}

void KurumGaleriView::kur()
{
    // deleteLater waits for the event loop, so the old view is hidden now; otherwise both would
    // show in the layout until then. Deferring also lets a call still running inside the old view
    // finish.
    if (m_sayfa) {
        m_sayfa->hide();
        m_sayfa->deleteLater();
    }
    // The new view gets the same m_pc, so the rows already there carry over and needn't be filled
    // again.
    m_sayfa = new OfisSayfaView(m_pc, sayfa(), this);
    layout()->addWidget(m_sayfa);
}

OfisKartModel *KurumGaleriView::model() const
{
    return m_sayfa->model();
}

OfisKartListesi *KurumGaleriView::izgara() const
{
    return m_sayfa->findChild<OfisKartListesi *>();
}

int KurumGaleriView::satirNo(qint64 id) const
{
    // goster() writes the rows in this list's order without skipping any, so the index found here
    // is also the row number in the page. An unknown id gives -1.
    const QList<KurumFotografModel> &liste = m_c->fotograflar();
    for (int i = 0; i < liste.size(); ++i) {
        if (liste[i].id == id)
            return i;
    }
    return -1;
}

void KurumGaleriView::goster()
{
    QList<Json> rows;
    rows.reserve(m_c->fotograflar().size());
    for (const KurumFotografModel &f : m_c->fotograflar())
        rows.append(fotoSatiri(f));
    // The whole list is replaced at once, not row by row, so a photo that was removed disappears
    // with the same assignment.
    m_pc->liste(kFotograflar) = std::move(rows);
}

void KurumGaleriView::setGenis(bool genis)
{
    // The full page has one layout, and an unchanged width would rebuild the view for nothing.
    if (m_yer == Yer::sayfa || genis == m_genis)
        return;
    m_genis = genis;
    kur();
}

void KurumGaleriView::yuklemeAc()
{
    // One upload at a time: while one runs, a click opens nothing.
    if (m_c->fotoYukleniyor())
        return;
    QStringList tipler = ProfilKodlari::fotoTipleri().kodlar();
    // "diger" is not offered for a new photo, though the type table keeps it so that photos stored
    // with it still get their label. The tab leaves out "logo" as well.
    tipler.removeAll(QStringLiteral("diger"));
    if (m_yer == Yer::sekme)
        tipler.removeAll(QStringLiteral("logo"));
    auto *sheet = new OfisFotoSayfasi(
        window(), QStringLiteral("Fotoğraf Yükle"), {}, &ProfilKodlari::fotoTipleri(), tipler,
        [c = m_c](ProfilFotografi::Kaynak kaynak, const QString &tip) {
            // The chosen type travels with the file. The callback holds the controller and not
            // this widget, so an upload already started doesn't depend on the view staying open.
            Guarded::start(OfisFoto::secVeGonder(kaynak, FotoHazirlama::kGaleriGenisligi,
                                                 [c, tip](QString yol) { return c->fotografYukle(std::move(yol), tip); }));
        });
    sheet->ac();
}

void KurumGaleriView::detayAc(int row)
{
    m_sayfa->detayAc(row);
}

void KurumGaleriView::silSor(qint64 id)
{
    // The id is looked up at the time of the call, because row numbers shift when photos change; a
    // photo no longer in the list asks nothing.
    if (const int i = satirNo(id); i >= 0)
        m_sayfa->satirEylemiIste(i, QStringLiteral("sil"));
}
