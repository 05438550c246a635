#include "kurum_finans_rapor_view.h"

#include "finans/finans_utils.h"

#include "core/clock.h"
#include "modules/kurum/controllers/kurum_finans_rapor_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "platform/clipboard.h"
#include "theme/renkler.h"

#include <algorithm>
#include <cmath>

using namespace Ofis;

namespace {

const QString kOzet = QStringLiteral("ozet");

const KurumFinansRaporController &rapor(const KurumListeController &c)
{
    return static_cast<const KurumFinansRaporController &>(c);
}

// A category card over the list `kategoriler` gives: the category as sent,
// each total against the largest, coloured from the cycle.
Bolum kategoriBolumu(const QString &baslik, QList<Json> (KurumFinansRaporController::*kategoriler)() const)
{
    Bolum b{.baslik = baslik};
    b.harita = kOzet;
    b.ikon = MaterialIcon::donutLarge;
    b.renk = Renkler::finansKoyuYesil;
    b.boy = 28;
    b.cubuklar = [kategoriler](const KurumListeController &lc) {
        return FinansUtils::kategoriCubuklari((rapor(lc).*kategoriler)(), "toplam",
                                              [](const Json &r) { return json::stringAt(r, "kategori"); });
    };
    return b;
}

// The monthly income and expense bars against the year's largest value; none
// while no month has a value above 0.
QList<Cubuk> aylikCubuklar(const KurumListeController &lc)
{
    const KurumFinansRaporController &c = rapor(lc);
    const QList<double> g = c.aylikGelir();
    const QList<double> d = c.aylikGider();
    double enBuyuk = 0;
    for (int m = 0; m < 12; ++m)
        enBuyuk = std::max({enBuyuk, g.value(m), d.value(m)});
    if (!(enBuyuk > 0))
        return {};
    QList<Cubuk> out;
    for (int m = 0; m < 12; ++m) {
        const double gv = g.value(m), dv = d.value(m);
        out.append({KurumFinansRaporView::ayHarfleri().at(m),
                    FinansUtils::formatTL(gv) + QStringLiteral(" / ") + FinansUtils::formatTL(dv),
                    cubukPayi(gv, enBuyuk), {}, cubukPayi(dv, enBuyuk)});
    }
    return out;
}

OzetKart tutarKarti(const QString &etiket, const QColor &renk, IconGlyph ikon, const QString &anahtar)
{
    OzetKart k{.etiket = etiket, .renk = renk, .ikon = ikon, .yol = anahtar, .harita = kOzet};
    k.bicim = &FinansUtils::formatTL;
    k.satirDuzeni = true;
    return k;
}

} // namespace

const QStringList &KurumFinansRaporView::ayHarfleri()
{
    static const QStringList l{QStringLiteral("O"), QStringLiteral("Ş"), QStringLiteral("M"), QStringLiteral("N"),
                               QStringLiteral("M"), QStringLiteral("H"), QStringLiteral("T"), QStringLiteral("A"),
                               QStringLiteral("E"), QStringLiteral("E"), QStringLiteral("K"), QStringLiteral("A")};
    return l;
}

void KurumFinansRaporView::csvKopyala(const KurumFinansRaporController &c)
{
    Clipboard::current().setText(c.csvUret());
    OfisBildirim::notr(QStringLiteral("Kopyalandı"),
                       QStringLiteral("%1 yıllık özet panoya kopyalandı.").arg(c.seciliYil()), OfisBildirim::Yer::alt);
}

Sayfa KurumFinansRaporView::sayfa(const std::shared_ptr<KurumFinansRaporController> &)
{
    Sayfa d;
    d.baslik = QStringLiteral("Finansal Rapor");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    d.duzen = Duzen::kolon;
    // The net banner: a gain (0 too) in green, a loss in red and amber; the
    // amount large and without its sign, the caption under it.
    d.ust.baslik = QStringLiteral("Net Kâr");
    d.ust.ikon = MaterialIcon::trendingUp;
    d.ust.renk = Renkler::finansYesil;
    d.ust.ikinciRenk = Renkler::finansKoyuYesil;
    d.ust.buyuk = [](KurumListeController &lc) { return FinansUtils::formatTL(std::abs(rapor(lc).net())); };
    d.ust.metin = [](KurumListeController &lc) -> QString {
        return rapor(lc).net() >= 0 ? QStringLiteral("İşletmeniz dönemi pozitif kapatıyor 🎉")
                                    : QStringLiteral("Bu dönem giderler geliri aştı");
    };
    d.ust.emojili = true;
    d.ust.gorunum = [](const KurumListeController &lc) {
        if (rapor(lc).net() >= 0)
            return UstGorunum{QStringLiteral("Net Kâr"), MaterialIcon::trendingUp, Renkler::finansYesil,
                              Renkler::finansKoyuYesil};
        return UstGorunum{QStringLiteral("Net Zarar"), MaterialIcon::trendingDown, Renkler::finansKirmizi,
                          Renkler::finansKehribar};
    };
    d.ozet = {tutarKarti(QStringLiteral("Toplam Gelir"), Renkler::finansYesil, MaterialIcon::trendingUp,
                         QStringLiteral("toplam_gelir")),
              tutarKarti(QStringLiteral("Toplam Gider"), Renkler::finansKirmizi, MaterialIcon::trendingDown,
                         QStringLiteral("toplam_gider")),
              tutarKarti(QStringLiteral("Maaş Gideri"), Renkler::finansGri, MaterialIcon::accountBalanceWallet,
                         QStringLiteral("toplam_maas")),
              tutarKarti(QStringLiteral("Bekleyen Ödeme"), Renkler::finansKehribar, MaterialIcon::accessTime,
                         QStringLiteral("bekleyen_odeme"))};
    d.ozetSutunu = 2;
    Bolum aylik{.baslik = QStringLiteral("Aylık Gelir-Gider Trendi"),
                .bosMetin = QStringLiteral("Aylık veri yok\nBu yıl için aylık hareket bulunamadı.")};
    aylik.harita = kOzet;
    aylik.cubuklar = &aylikCubuklar;
    aylik.ikon = MaterialIcon::barChart;
    aylik.sutunlar = true;
    aylik.renk = Renkler::finansYesil;
    aylik.ikinciRenk = Renkler::finansKirmizi;
    aylik.boy = 140;
    aylik.cubukGenisligi = 7;
    aylik.gecis = 300;
    aylik.lejant = {{QStringLiteral("Gelir"), Renkler::finansYesil}, {QStringLiteral("Gider"), Renkler::finansKirmizi}};
    Bolum veriYok{.bosMetin = QStringLiteral("Veri yok\nHenüz finansal hareket bulunamadı.")};
    veriYok.harita = kOzet;
    veriYok.cubuklar = [](const KurumListeController &) { return QList<Cubuk>{}; };
    veriYok.gorunur = [](const KurumListeController &lc) {
        return rapor(lc).gelirKategorileri().isEmpty() && rapor(lc).giderKategorileri().isEmpty();
    };
    d.bolumler = {aylik,
                  kategoriBolumu(QStringLiteral("Gelir Kategorileri"), &KurumFinansRaporController::gelirKategorileri),
                  kategoriBolumu(QStringLiteral("Gider Kategorileri"), &KurumFinansRaporController::giderKategorileri),
                  veriYok};
    SayfaEylemi yil;
    yil.ikon = MaterialIcon::expandMore;
    yil.ipucu = QStringLiteral("Yıl Seç");
    yil.metin = [](const KurumListeController &lc) {
        return QString::number(static_cast<const KurumFinansRaporController &>(lc).seciliYil());
    };
    const int buYil = Clock::now().date().year();
    for (int y = buYil; y > buYil - 5; --y) {
        yil.menu.append({QString::number(y),
                         [y](KurumListeController &lc, QWidget *) {
                             static_cast<KurumFinansRaporController &>(lc).setYil(y);
                         },
                         [y](const KurumListeController &lc) { return rapor(lc).seciliYil() == y; }});
    }
    d.eylemler = {yil,
                  {.ikon = MaterialIcon::contentCopy, .ipucu = QStringLiteral("CSV Kopyala"),
                   .calistir = [](KurumListeController &lc, QWidget *) {
                       csvKopyala(static_cast<const KurumFinansRaporController &>(lc));
                   }}};
    return d;
}

KurumFinansRaporView::KurumFinansRaporView(QWidget *parent)
    : OfisSayfaView(KurumFinansRaporController::bul(), sayfa(KurumFinansRaporController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumFinansRaporView"));
}
