#include "kurum_finans_rapor_view.h"

#include "finans/finans_widgets.h"

#include "core/clock.h"
#include "modules/kurum/controllers/kurum_finans_rapor_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "platform/clipboard.h"
#include "theme/renkler.h"
#include "widgets/bar_list.h"
#include "widgets/empty_state.h"
#include "widgets/stat_card.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Ofis;

namespace {

QList<QPair<QString, double>> kategoriler(const QList<Json> &liste)
{
    QList<QPair<QString, double>> out;
    for (const Json &r : liste)
        out.append({json::stringAt(r, "kategori"), json::doubleAt(r, "toplam")});
    return out;
}

double enBuyuk(const QList<QPair<QString, double>> &l)
{
    double m = 0;
    for (const auto &p : l)
        m = std::max(m, p.second);
    return m;
}

QWidget *raporBlogu(KurumFinansRaporController &c, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QStringLiteral("finansUstBlok"));
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    auto *net = new Finans::FinansHeader(QStringLiteral("Net Kâr"), MaterialIcon::trendingUp,
                                         {Renkler::finansYesil, Renkler::finansKoyuYesil}, w);
    net->setObjectName(QStringLiteral("netBanner"));
    col->addWidget(net);
    StatCard *gelir = Finans::statKart(QStringLiteral("Toplam Gelir"), MaterialIcon::trendingUp, Renkler::finansYesil, w);
    StatCard *gider = Finans::statKart(QStringLiteral("Toplam Gider"), MaterialIcon::trendingDown, Renkler::finansKirmizi, w);
    StatCard *maas = Finans::statKart(QStringLiteral("Maaş Gideri"), MaterialIcon::payments, Renkler::finansGri, w);
    StatCard *bekleyen = Finans::statKart(QStringLiteral("Bekleyen Ödeme"), MaterialIcon::accessTime, Renkler::finansKehribar, w);
    gelir->setObjectName(QStringLiteral("toplamGelir"));
    col->addWidget(Finans::kartCifti(gelir, gider, w));
    col->addWidget(Finans::kartCifti(maas, bekleyen, w));

    // The monthly bars or their empty text.
    auto *aylik = new QStackedWidget;
    auto *bars = new BarList(BarList::Direction::columns);
    bars->setObjectName(QStringLiteral("aylikBarlar"));
    bars->setColors(Renkler::finansYesil, Renkler::finansKirmizi);
    bars->setSecondSeries(true);
    bars->setBarExtent(140);
    auto *aylikBos = new EmptyState(QStringLiteral("Aylık veri yok\nBu yıl için aylık hareket bulunamadı."), MaterialIcon::barChart);
    aylik->addWidget(bars);
    aylik->addWidget(aylikBos);
    col->addWidget(Finans::bolumKarti(QStringLiteral("Aylık Gelir-Gider Trendi"), MaterialIcon::barChart, aylik, w));

    BarList *gelirBar = Finans::kategoriBarlari(nullptr);
    QWidget *gelirKart = Finans::bolumKarti(QStringLiteral("Gelir Kategorileri"), MaterialIcon::insertChart, gelirBar, w);
    gelirKart->setObjectName(QStringLiteral("gelirKategorileri"));
    BarList *giderBar = Finans::kategoriBarlari(nullptr);
    QWidget *giderKart = Finans::bolumKarti(QStringLiteral("Gider Kategorileri"), MaterialIcon::insertChart, giderBar, w);
    giderKart->setObjectName(QStringLiteral("giderKategorileri"));
    auto *veriYok = new EmptyState(QStringLiteral("Veri yok\nHenüz finansal hareket bulunamadı."), MaterialIcon::barChart, w);
    veriYok->setObjectName(QStringLiteral("veriYok"));
    col->addWidget(gelirKart);
    col->addWidget(giderKart);
    col->addWidget(veriYok);

    QPointer<KurumFinansRaporController> zayif(&c);
    auto guncelle = [=] {
        if (!zayif)
            return;
        const KurumFinansRaporController &c = *zayif;
        const bool pozitif = c.net() >= 0;
        net->setBaslik(pozitif ? QStringLiteral("Net Kâr") : QStringLiteral("Net Zarar"));
        net->setIkon(pozitif ? MaterialIcon::trendingUp : MaterialIcon::trendingDown);
        net->setRenkler(pozitif ? QList<QColor>{Renkler::finansYesil, Renkler::finansKoyuYesil}
                                : QList<QColor>{Renkler::finansKirmizi, Renkler::finansKehribar});
        net->setAltBaslik(FinansUtils::formatTL(std::abs(c.net())) + u'\n'
                          + (pozitif ? QStringLiteral("İşletmeniz dönemi pozitif kapatıyor 🎉")
                                     : QStringLiteral("Bu dönem giderler geliri aştı")));
        gelir->setValue(FinansUtils::formatTL(c.gelir()));
        gider->setValue(FinansUtils::formatTL(c.gider()));
        maas->setValue(FinansUtils::formatTL(c.maas()));
        bekleyen->setValue(FinansUtils::formatTL(c.bekleyen()));
        const QList<double> g = c.aylikGelir();
        const QList<double> d = c.aylikGider();
        QList<BarList::Bar> ay;
        bool veri = false;
        for (int m = 0; m < 12; ++m) {
            const double gv = g.value(m), dv = d.value(m);
            veri = veri || gv > 0 || dv > 0;
            ay.append({KurumFinansRaporView::ayHarfleri().at(m), std::max(0.0, gv), std::max(0.0, dv),
                       FinansUtils::formatTL(gv) + QStringLiteral(" / ") + FinansUtils::formatTL(dv), {}});
        }
        bars->setBars(ay);
        aylik->setCurrentWidget(veri ? static_cast<QWidget *>(bars) : aylikBos);
        const auto gk = kategoriler(c.gelirKategorileri());
        const auto dk = kategoriler(c.giderKategorileri());
        Finans::kategoriBarlariKoy(gelirBar, gk, 0, enBuyuk(gk));
        Finans::kategoriBarlariKoy(giderBar, dk, 0, enBuyuk(dk));
        gelirKart->setVisible(!gk.isEmpty());
        giderKart->setVisible(!dk.isEmpty());
        veriYok->setVisible(gk.isEmpty() && dk.isEmpty());
    };
    c.ozet.subscribe(w, guncelle);
    guncelle();
    return w;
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

Sayfa KurumFinansRaporView::sayfa(const std::shared_ptr<KurumFinansRaporController> &c)
{
    Sayfa d;
    d.baslik = QStringLiteral("Finansal Rapor");
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    d.ustKayar = true;
    d.ustGovde = [](KurumListeController &lc, QWidget *parent) {
        return raporBlogu(static_cast<KurumFinansRaporController &>(lc), parent);
    };
    SayfaEylemi yil;
    yil.ikon = MaterialIcon::expandMore;
    yil.ipucu = QStringLiteral("Yıl Seç");
    yil.metin = [](const KurumListeController &lc) {
        return QString::number(static_cast<const KurumFinansRaporController &>(lc).seciliYil());
    };
    const int buYil = Clock::now().date().year();
    for (int y = buYil; y > buYil - 5; --y) {
        yil.menu.append({QString::number(y), [y](KurumListeController &lc, QWidget *) {
                             static_cast<KurumFinansRaporController &>(lc).setYil(y);
                         }});
    }
    d.eylemler = {yil,
                  {.ikon = MaterialIcon::download, .ipucu = QStringLiteral("CSV Kopyala"),
                   .calistir = [](KurumListeController &lc, QWidget *) {
                       csvKopyala(static_cast<const KurumFinansRaporController &>(lc));
                   }}};
    (void)c;
    return d;
}

KurumFinansRaporView::KurumFinansRaporView(QWidget *parent)
    : OfisSayfaView(KurumFinansRaporController::bul(), sayfa(KurumFinansRaporController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumFinansRaporView"));
}
