#include "kurum_harcama_view.h"

#include "finans/finans_utils.h"

#include "modules/kurum/controllers/kurum_harcama_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "platform/clipboard.h"
#include "theme/renkler.h"

#include <algorithm>
#include <cmath>

using namespace Ofis;

namespace {

const QString kHarcamaListesi = QStringLiteral("harcamalar");
const QString kHarcamaIstatistigi = QStringLiteral("istatistik");

const KurumHarcamaController &harcama(const KurumListeController &c)
{
    return static_cast<const KurumHarcamaController &>(c);
}

// A row's category: "diger" when missing.
QString harcamaKategorisi(const Json &r)
{
    const Json &k = json::member(r, "kategori");
    return k.is_null() ? QStringLiteral("diger") : json::toString(k);
}

OzetKart harcamaKarti(const QString &etiket, const QColor &renk, IconGlyph ikon,
                      std::function<QString(const KurumListeController &)> hesap)
{
    OzetKart k{.etiket = etiket, .renk = renk, .ikon = ikon, .harita = kHarcamaIstatistigi};
    k.hesap = std::move(hesap);
    k.satirDuzeni = true;
    return k;
}

SayfaIsi tabakaIsi(KurumHarcamaView::Tabaka t)
{
    return [t](KurumListeController &c, QWidget *sayfa) { KurumHarcamaView::tabakaAc(t, c, Json(), sayfa); };
}

} // namespace

KurumHarcamaView::TabakaAcici &KurumHarcamaView::tabakaAcici()
{
    static TabakaAcici acici;
    return acici;
}

void KurumHarcamaView::tabakaAc(Tabaka t, KurumListeController &c, const Json &satir, QWidget *sayfa)
{
    if (const TabakaAcici &acici = tabakaAcici()) {
        acici(t, static_cast<KurumHarcamaController &>(c), satir, sayfa);
        return;
    }
    OfisBildirim::goster(c.bildirimStili(), OfisBildirim::Tur::bilgi, QStringLiteral("Bu işlem henüz hazır değil"));
}

QColor KurumHarcamaView::satirRengi(const QString &kategori)
{
    // The table's codes follow "Tümü" at place 0.
    const qsizetype yer = KurumHarcamaController::kategoriTablosu().kodlar().indexOf(kategori) + 1;
    return Renkler::finansDongusu(0, int(std::clamp<qsizetype>(yer, 0, 6)));
}

std::optional<std::pair<QString, QColor>> KurumHarcamaView::durumRozeti(const Json &r)
{
    const Json &d = json::member(r, "durum");
    if (d.is_null())
        return std::nullopt;
    const QString kod = json::toString(d);
    if (kod == u"onaylandi")
        return std::pair{QStringLiteral("Onaylandı"), Renkler::finansYesil};
    if (kod == u"reddedildi")
        return std::pair{QStringLiteral("Reddedildi"), Renkler::finansKirmizi};
    return std::pair{QStringLiteral("Bekliyor"), Renkler::finansKehribar};
}

Kart KurumHarcamaView::kart(const KurumHarcamaController &c, const Json &r)
{
    Kart k;
    k.id = satirId(r);
    const QString kategori = harcamaKategorisi(r);
    k.rozet = KurumHarcamaController::kategoriTablosu().ikon(kategori);
    k.rozetRenk = satirRengi(kategori);
    k.plaka = true;
    QString baslik = json::stringAt(r, "aciklama");
    if (baslik.isEmpty())
        baslik = json::stringAt(r, "fatura_no");
    k.baslik = baslik.isEmpty() ? QStringLiteral("-") : baslik;
    if (const auto rozet = durumRozeti(r)) {
        k.isaret = rozet->first;
        k.isaretRenk = rozet->second;
    }
    k.satirlar.append({{{{}, QStringLiteral("%1 • %2").arg(c.kategoriAdi(kategori), json::stringAt(r, "tarih")), {}}}});
    k.deger = TurkishFormat::signedLira(json::doubleAt(r, "tutar"), false);
    k.degerRenk = Renkler::finansKirmizi;
    k.menu = {{QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::finansKirmizi, QStringLiteral("sil")}};
    k.silEylemi = QStringLiteral("sil");
    return k;
}

QList<Cubuk> KurumHarcamaView::dagilim(const KurumHarcamaController &c)
{
    return FinansUtils::kategoriCubuklari(c.kategoriDagilim(), "tutar", [&c](const Json &r) {
        return c.kategoriAdi(harcamaKategorisi(r));
    });
}

void KurumHarcamaView::csvKopyala(const KurumHarcamaController &c)
{
    Clipboard::current().setText(c.csvUret());
    OfisBildirim::notr(QStringLiteral("Kopyalandı"),
                       QStringLiteral("%1 kayıt CSV olarak panoya kopyalandı.").arg(c.harcamalar().size()),
                       OfisBildirim::Yer::alt);
}

Sayfa KurumHarcamaView::sayfa()
{
    Sayfa d;
    d.baslik = QStringLiteral("Harcama Takip");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    d.liste = kHarcamaListesi;
    d.ustKayar = true;
    d.kart = [](const Json &r) {
        auto c = KurumHarcamaController::bul();
        return kart(*c, r);
    };
    // The budget header: over the budget (above 100 %) in red and amber.
    d.ust.ikon = MaterialIcon::accountBalanceWallet;
    d.ust.baslik = QStringLiteral("Bütçe Durumu");
    d.ust.gorunum = [](KurumListeController &lc) {
        if (harcama(lc).yuzde() > 100)
            return UstGorunum{QStringLiteral("Bütçe Durumu"), MaterialIcon::accountBalanceWallet,
                              Renkler::finansKirmizi, Renkler::finansKehribar};
        return UstGorunum{QStringLiteral("Bütçe Durumu"), MaterialIcon::accountBalanceWallet, Renkler::finansYesil,
                          Renkler::finansKoyuYesil};
    };
    d.ust.buyuk = [](KurumListeController &lc) { return FinansUtils::formatTL(harcama(lc).toplamHarcama()); };
    d.ust.sag = [](KurumListeController &lc) {
        return std::pair{QStringLiteral("Bütçe"), FinansUtils::formatTL(harcama(lc).butce())};
    };
    d.ust.metin = [](KurumListeController &lc) {
        const KurumHarcamaController &c = harcama(lc);
        if (c.butce() > 0)
            return QStringLiteral("Kullanım: %%1").arg(std::lround(c.yuzde()));
        return QStringLiteral("Bütçe ayarlanmadı");
    };
    d.ust.altSag = [](KurumListeController &lc) {
        return QStringLiteral("Kalan: %1").arg(FinansUtils::formatTL(harcama(lc).kalan()));
    };
    d.ust.oran = [](KurumListeController &lc) {
        const KurumHarcamaController &c = harcama(lc);
        return c.butce() > 0 ? c.yuzde() / 100 : 0.0;
    };
    OzetKart buAy = harcamaKarti(QStringLiteral("Bu Ay"), Renkler::finansKirmizi, MaterialIcon::payments,
                                 [](const KurumListeController &lc) {
                                     return FinansUtils::formatTL(harcama(lc).toplamHarcama());
                                 });
    buAy.rozet = [](const KurumListeController &lc) { return harcama(lc).aylikDegisim(); };
    OzetKart kalan = harcamaKarti(QStringLiteral("Kalan Bütçe"), Renkler::finansYesil, MaterialIcon::savings,
                                  [](const KurumListeController &lc) {
                                      return FinansUtils::formatTL(harcama(lc).kalan());
                                  });
    kalan.renkHesap = [](const KurumListeController &lc) {
        return harcama(lc).kalan() >= 0 ? Renkler::finansYesil : Renkler::finansKirmizi;
    };
    d.ozet = {buAy, kalan,
              harcamaKarti(QStringLiteral("Bekleyen Onay"), Renkler::finansKehribar, MaterialIcon::hourglassEmpty,
                           [](const KurumListeController &lc) {
                               return TurkishFormat::count(harcama(lc).bekleyenAdet());
                           }),
              harcamaKarti(QStringLiteral("Yıllık Toplam"), Renkler::finansCamgobegi, MaterialIcon::calendarMonth,
                           [](const KurumListeController &lc) {
                               return FinansUtils::formatTL(harcama(lc).yillikToplam());
                           })};
    d.gunAdimi = GunAdimi::ay;
    d.arama = {.ipucu = QStringLiteral("Açıklama veya fatura no…"), .parametre = KurumHarcamaController::kArama,
               .gecikme = 400};
    Filtre kategori{.ad = KurumHarcamaController::kKategori,
                    .degerler = FinansUtils::kategoriCipleri(KurumHarcamaController::kategoriTablosu())};
    Filtre durum{.ad = KurumHarcamaController::kDurum,
                 .degerler = {{kTumu, kTumu, {}},
                              {QStringLiteral("beklemede"), QStringLiteral("Bekliyor"), {}},
                              {QStringLiteral("onaylandi"), QStringLiteral("Onaylı"), {}},
                              {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi"), {}}}};
    Filtre siralama{.ad = KurumHarcamaController::kSiralama,
                    .degerler = {{QStringLiteral("tarih_desc"), QStringLiteral("Tarih ↓ (yeni)"), {}},
                                 {QStringLiteral("tarih_asc"), QStringLiteral("Tarih ↑ (eski)"), {}},
                                 {QStringLiteral("tutar_desc"), QStringLiteral("Tutar ↓ (yüksek)"), {}},
                                 {QStringLiteral("tutar_asc"), QStringLiteral("Tutar ↑ (düşük)"), {}}}};
    d.filtreler = {kategori, durum, siralama};
    d.filtreRengi = Renkler::finansYesil;
    Bolum dagilimBolumu{.baslik = QStringLiteral("Kategori Dağılımı")};
    dagilimBolumu.harita = kHarcamaIstatistigi;
    dagilimBolumu.ikon = MaterialIcon::donutLarge;
    dagilimBolumu.renk = Renkler::finansKoyuYesil;
    dagilimBolumu.boy = 28;
    dagilimBolumu.cubuklar = [](const KurumListeController &lc) { return dagilim(harcama(lc)); };
    d.bolumler = {dagilimBolumu};
    d.listeBasligi = QStringLiteral("Harcamalar");
    d.listeSayisi = true;
    d.bosMetin = QStringLiteral("Harcama bulunamadı\nBu dönem/filtre için harcama kaydı yok.");
    d.bosIkon = MaterialIcon::receipt;
    d.yuzen = {QStringLiteral("Harcama Ekle"), MaterialIcon::add, Renkler::finansYesil, {}, {},
               tabakaIsi(Tabaka::ekle)};
    d.dokunus = [](KurumListeController &c, const Json &satir) {
        tabakaAc(Tabaka::detay, c, satir, nullptr);
    };
    SatirEylemi sil = silme(
        [](qint64 id) -> QCoro::Task<bool> {
            auto c = KurumHarcamaController::bul();
            const bool ok = co_await c->sil(id);
            co_return ok;
        },
        [](const Json &) { return QStringLiteral("Bu harcama kalıcı olarak silinecek."); });
    sil.soru.baslik = QStringLiteral("Silinsin mi?");
    sil.menu = QStringLiteral("Sil");
    d.satirEylemleri.insert(QStringLiteral("sil"), sil);
    SayfaEylemi sirala{.ikon = MaterialIcon::sort, .ipucu = QStringLiteral("Sıralama"),
                       .filtre = KurumHarcamaController::kSiralama};
    sirala.yalnizIkon = true;
    d.eylemler = {sirala,
                  {.ikon = MaterialIcon::accountBalanceWallet, .ipucu = QStringLiteral("Bütçe Ayarla"),
                   .calistir = tabakaIsi(Tabaka::butce)},
                  {.ikon = MaterialIcon::contentCopy, .ipucu = QStringLiteral("CSV Kopyala"),
                   .calistir = [](KurumListeController &lc, QWidget *) { csvKopyala(harcama(lc)); }},
                  {.ikon = MaterialIcon::analytics, .ipucu = QStringLiteral("Raporlar"),
                   .calistir = tabakaIsi(Tabaka::rapor)}};
    return d;
}

KurumHarcamaView::KurumHarcamaView(QWidget *parent)
    : OfisSayfaView(KurumHarcamaController::bul(), sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumHarcamaView"));
}
