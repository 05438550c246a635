/*
 * One ledger page serves both income and expenses. The controller supplies rows, totals and
 * categories, while the Ayar passed in supplies the texts, colours, sign and search fields; sayfa
 * joins the two into the page's data. The two views at the end add only their controller and their
 * Ayar. Closures reach the controller either through the parameter they are called with or through
 * a weak pointer that they lock first.
 */
#include "kurum_defter_view.h"

#include "finans/finans_utils.h"

#include "core/clock.h"
#include "modules/kurum/controllers/kurum_defter_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "platform/clipboard.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// An unchecked cast. It holds because KurumDefterView's constructor accepts only a
// KurumDefterController and gives that same one to the base.
const KurumDefterController &defter(const KurumListeController &c)
{
    return static_cast<const KurumDefterController &>(c);
}
} // namespace

Kart KurumDefterView::kart(const KurumDefterController &c, const Ayar &a, const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.rozet = a.satirIkonu;
    k.rozetRenk = a.renk;
    k.plaka = true;
    // The title falls back in steps: "baslik", then "aciklama", then "-", so a card always has
    // one.
    QString baslik = json::stringAt(r, "baslik");
    if (baslik.isEmpty())
        baslik = json::stringAt(r, "aciklama");
    k.baslik = baslik.isEmpty() ? QStringLiteral("-") : baslik;
    // A row without a category is shown as "diger"; other codes are turned into their names by the
    // controller.
    const Json &kat = json::member(r, "kategori");
    const QString kod = kat.is_null() ? QStringLiteral("diger") : json::toString(kat);
    k.satirlar.append({{{{}, c.kategoriAdi(kod) + QStringLiteral(" • ") + json::stringAt(r, "tarih"), {}}}});
    // The sign follows the ledger and not the row: an amount of 150 is formatted with true for
    // income and false for expenses.
    k.deger = TurkishFormat::signedLira(json::doubleAt(r, "tutar"), a.pozitif);
    k.degerRenk = a.pozitif ? Renkler::finansYesil : Renkler::finansKirmizi;
    k.menu = {{QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::finansKirmizi, QStringLiteral("sil")}};
    // Names the same action as the menu entry; both must match the key inserted into
    // satirEylemleri in sayfa.
    k.silEylemi = QStringLiteral("sil");
    return k;
}

Form KurumDefterView::ekleFormu(const KurumDefterController &c, const Ayar &a)
{
    QList<Secenek> kategoriler;
    // The categories come from the controller's own settings, not from `a`. kTumu is skipped
    // because it stands for all of them in the filter and cannot be a record's category.
    for (const QString &kod : c.ayar().kategoriler->kodlar()) {
        if (kod != kTumu)
            kategoriler.append({kod, c.kategoriAdi(kod)});
    }
    // One reading of the clock, taken while sayfa builds the form, gives both the starting date
    // and the limit 365 days later.
    const QDate bugun = Clock::now().date();
    Form f;
    f.baslik = a.ad + QStringLiteral(" Ekle");
    f.onay = QStringLiteral("Kaydet");
    f.tabaka = true;
    f.onayRengi = a.renk;
    // Labelled as a description but sent as "baslik", the field kart tries first for the title.
    Alan aciklama{.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Açıklama"),
                  .zorunlu = QStringLiteral("Lütfen açıklama girin."), .kirp = true};
    aciklama.retBasligi = QStringLiteral("Eksik bilgi");
    Alan tutar{.tur = AlanTuru::tutar, .anahtar = QStringLiteral("tutar"), .etiket = QStringLiteral("Tutar (₺)"),
               .zorunlu = QStringLiteral("Tutar 0'dan büyük olmalı.")};
    tutar.retBasligi = QStringLiteral("Geçersiz tutar");
    tutar.retMetni = QStringLiteral("Tutar 0'dan büyük olmalı.");
    Alan kategori{.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
                  .baslangic = a.ilkKategori, .secenekler = kategoriler};
    Alan tarih{.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih"),
               .enErken = QDate(2020, 1, 1), .enGec = bugun.addDays(365)};
    // Written as year, month and day with leading zeros. The capitals matter: in Qt "MM" is the
    // month and "mm" the minutes.
    tarih.baslangic = bugun.toString(QStringLiteral("yyyy-MM-dd"));
    tarih.etiketSatirda = true;
    f.alanlar = {aciklama, tutar, kategori, tarih};
    // An amount that reads must still be above 0.
    f.denetle = [](const Girdi &g) {
        // Text that does not read as an amount gives no value and is refused with the same message
        // as 0 or less. `d` is tested first because an empty optional must not be dereferenced.
        const std::optional<double> d = tutarOku(g.value(QStringLiteral("tutar")));
        return d && *d > 0 ? QString() : QStringLiteral("Tutar 0'dan büyük olmalı.");
    };
    f.denetleBasligi = QStringLiteral("Geçersiz tutar");
    return f;
}

// The clipboard is replaced even when there are no rows, and the message then reports 0 records.
void KurumDefterView::csvKopyala(const KurumDefterController &c)
{
    Clipboard::current().setText(c.csvUret());
    OfisBildirim::notr(QStringLiteral("Kopyalandı"),
                       QStringLiteral("%1 kayıt panoya kopyalandı.").arg(c.satirlar().size()),
                       OfisBildirim::Yer::alt);
}

Sayfa KurumDefterView::sayfa(const std::shared_ptr<KurumDefterController> &c, const Ayar &a)
{
    Sayfa d;
    d.baslik = a.baslik;
    d.iz = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    d.liste = c->ayar().liste;
    d.ustKayar = true;
    // The card closure outlives this call, so it keeps its own copy of the settings and does not
    // refer to `a`.
    const Ayar ayar = a;
    // The card and delete closures hold the controller weakly, so they do not keep it alive; each
    // must lock it and cope with its being gone.
    const std::weak_ptr<KurumDefterController> zayif = c;
    d.kart = [zayif, ayar](const Json &r) {
        // Once the controller is gone the row becomes an empty card.
        auto c = zayif.lock();
        return c ? kart(*c, ayar, r) : Kart{};
    };
    // The banner, the period's two figures and the month, then the distribution over the cards.
    d.ust.ikon = a.ozetIkonu;
    d.ust.baslik = a.ozetBasligi;
    // value() returns a default colour when the gradient has fewer than two entries, where
    // indexing would go out of range.
    d.ust.renk = a.gradyan.value(0);
    d.ust.ikinciRenk = a.gradyan.value(1);
    d.ust.metin = [](KurumListeController &lc) -> QString {
        return QStringLiteral("Toplam: ") + FinansUtils::formatTL(defter(lc).toplamTutar());
    };
    // Both figures rest on the same list name, so d.liste has to be set before this point.
    OzetKart donem{.etiket = QStringLiteral("Bu Dönem"), .renk = a.renk, .ikon = MaterialIcon::payments,
                   .harita = d.liste};
    donem.reel = QStringLiteral("toplam_tutar");
    donem.bicim = &FinansUtils::formatTL;
    OzetKart sayi{.etiket = QStringLiteral("Kayıt Sayısı"), .renk = a.ikinciRenk, .ikon = MaterialIcon::receipt,
                  .liste = d.liste};
    donem.satirDuzeni = sayi.satirDuzeni = true;
    d.ozet = {donem, sayi};
    d.gunAdimi = GunAdimi::ay;
    Bolum dagilim{.baslik = QStringLiteral("Kategori Dağılımı"), .liste = d.liste};
    dagilim.ikon = MaterialIcon::donutLarge;
    dagilim.renk = Renkler::finansKoyuYesil;
    dagilim.boy = 28;
    const int baslangic = a.donguBaslangici;
    // Largest first, each against the largest, coloured from the cycle.
    dagilim.cubuklar = [baslangic](const KurumListeController &lc) {
        const KurumDefterController &c = defter(lc);
        const auto satirlar = c.kategoriDagilim();
        // The rows arrive largest first, so the first one is the scale. With 600 and 300 the bars
        // get cubukPayi(600, 600) and cubukPayi(300, 600). With no rows the scale is 0 and the
        // loop does not run.
        const double enBuyuk = satirlar.isEmpty() ? 0 : satirlar.first().second;
        QList<Cubuk> out;
        // The index also picks the colour: the third expense bar asks for finansDongusu(4, 2), the
        // third income bar for finansDongusu(0, 2).
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            const auto &[kod, tutar] = satirlar[i];
            out.append({c.kategoriAdi(kod), FinansUtils::formatTL(tutar), cubukPayi(tutar, enBuyuk),
                        Renkler::finansDongusu(baslangic, int(i)), 0});
        }
        return out;
    };
    d.bolumler = {dagilim};
    d.listeBasligi = QStringLiteral("İşlemler");
    // The chips come from the same category table as the form's options, so what can be entered
    // can also be filtered.
    Filtre kategori{.ad = KurumDefterController::kKategori, .degerler = FinansUtils::kategoriCipleri(*c->ayar().kategoriler)};
    d.filtreler = {kategori};
    d.filtreRengi = Renkler::finansYesil;
    d.arama = {.ipucu = a.aramaIpucu, .alanlar = a.aramaAlanlari};
    d.bosMetin = a.bosMetin;
    d.bosIkon = MaterialIcon::inbox;
    d.yuzen = {a.ad + QStringLiteral(" Ekle"), a.ekleIkonu, a.renk, QStringLiteral("ekle")};
    SayfaFormu f;
    f.form = ekleFormu(*c, a);
    f.ekle = ekleme(c);
    d.formlar.insert(QStringLiteral("ekle"), f);
    // The locked pointer is a local of the coroutine, so the controller stays alive until the
    // delete has answered. Nothing captured is read after the co_await, so the closure itself need
    // not last that long. A controller already gone counts as a failed delete.
    SatirEylemi sil = silme([zayif](qint64 id) -> QCoro::Task<bool> {
        auto c = zayif.lock();
        if (!c)
            co_return false;
        const bool ok = co_await c->sil(id);
        co_return ok;
    }, [](const Json &) { return QStringLiteral("Bu kayıt kalıcı olarak silinecek."); });
    // Built from the ledger's name, so the question reads "Gelir silinsin mi?" or "Gider silinsin
    // mi?".
    sil.soru.baslik = a.ad + QStringLiteral(" silinsin mi?");
    sil.menu = QStringLiteral("Sil");
    d.satirEylemleri.insert(QStringLiteral("sil"), sil);
    d.eylemler = {{.ikon = MaterialIcon::contentCopy, .ipucu = QStringLiteral("CSV Kopyala"),
                   .calistir = [](KurumListeController &lc, QWidget *) {
                       csvKopyala(static_cast<const KurumDefterController &>(lc));
                   }}};
    return d;
}

// `c` is copied into both arguments and not moved: their evaluation order is unspecified, so a
// move into one could leave sayfa with an empty pointer.
KurumDefterView::KurumDefterView(std::shared_ptr<KurumDefterController> c, const Ayar &ayar, QWidget *parent)
    : OfisSayfaView(c, sayfa(c, ayar), parent)
{}

// The fields must stay in the order Ayar declares them, as C++ requires for designated
// initialisers. `ilkKategori` is the form's starting choice, so it should be a code from the
// income controller's category table.
const KurumDefterView::Ayar &KurumGelirView::ayar()
{
    static const Ayar a{
        .baslik = QStringLiteral("Gelir Yönetimi"),
        .ad = QStringLiteral("Gelir"),
        .ozetBasligi = QStringLiteral("Gelir Özeti"),
        .ozetIkonu = MaterialIcon::trendingUp,
        .gradyan = {Renkler::finansYesil, Renkler::finansKoyuYesil},
        .renk = Renkler::finansYesil,
        .ikinciRenk = Renkler::finansCamgobegi,
        .satirIkonu = MaterialIcon::arrowDownward,
        .ekleIkonu = MaterialIcon::addCard,
        .pozitif = true,
        .donguBaslangici = 0,
        .aramaIpucu = QStringLiteral("Başlık, açıklama veya öğrenci…"),
        .aramaAlanlari = {"baslik", "aciklama", "ogrenci_adi"},
        .bosMetin = QStringLiteral("Gelir bulunamadı\nBu dönem için kayıtlı gelir yok.\nFAB ile yeni gelir ekleyebilirsiniz."),
        .ilkKategori = QStringLiteral("ogrenci_aidati"),
    };
    return a;
}

// Differs from income in more than texts: the sign is negative, the bar colours start at step 4 of
// the cycle, and the search looks in the invoice number where income looks in the student's name.
const KurumDefterView::Ayar &KurumGiderView::ayar()
{
    static const Ayar a{
        .baslik = QStringLiteral("Gider Yönetimi"),
        .ad = QStringLiteral("Gider"),
        .ozetBasligi = QStringLiteral("Gider Özeti"),
        .ozetIkonu = MaterialIcon::trendingDown,
        .gradyan = {Renkler::finansKirmizi, Renkler::finansKehribar},
        .renk = Renkler::finansKirmizi,
        .ikinciRenk = Renkler::finansKehribar,
        .satirIkonu = MaterialIcon::arrowUpward,
        .ekleIkonu = MaterialIcon::removeCircle,
        .pozitif = false,
        .donguBaslangici = 4,
        .aramaIpucu = QStringLiteral("Başlık, açıklama veya fatura no…"),
        .aramaAlanlari = {"baslik", "aciklama", "fatura_no"},
        .bosMetin = QStringLiteral("Gider bulunamadı\nBu dönem için kayıtlı gider yok.\nFAB ile yeni gider ekleyebilirsiniz."),
        .ilkKategori = QStringLiteral("kira"),
    };
    return a;
}

// ayar() is static, so it can be called here before the base class has been constructed.
KurumGelirView::KurumGelirView(QWidget *parent)
    : KurumDefterView(KurumGelirController::bul(), ayar(), parent)
{
    setObjectName(QStringLiteral("kurumGelirView"));
}

KurumGiderView::KurumGiderView(QWidget *parent)
    : KurumDefterView(KurumGiderController::bul(), ayar(), parent)
{
    setObjectName(QStringLiteral("kurumGiderView"));
}
