/*
 * Describes the instalment page over its controller: a header with two totals, a card for each
 * instalment, the collect action and the plan form. The totals are read from the controller
 * through takip() whenever the header asks for them. A press on a card's collect button leads by
 * the key kTahsil to the row action, which carries the question from tahsilSorusu() and then runs
 * tahsilEt() on the controller. The plan form goes to the controller as well, so nothing here
 * sends a request itself.
 */
#include "kurum_odeme_takip_view.h"

#include "modules/kurum/controllers/kurum_odeme_takip_controller.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// Each key is used twice and must match: kTahsil on the card's button and in `satirEylemleri`,
// kPlan on the floating button and in `formlar`.
const QString kTahsil = QStringLiteral("tahsil");
const QString kPlan = QStringLiteral("plan");
const QColor kTakipTuruncu{0xFFFFA726};

// The cast is unchecked. It holds because the constructor gives the base view a
// KurumOdemeTakipController; using this description with another controller type would be
// undefined behaviour.
const KurumOdemeTakipController &takip(const KurumListeController &c)
{
    return static_cast<const KurumOdemeTakipController &>(c);
}

// Shared by the card and the question, so the amount confirmed is written exactly as on the card,
// with two decimals.
QString taksitTutari(const Json &r)
{
    return QStringLiteral("₺") + TurkishFormat::decimal(json::doubleAt(r, "tutar"), 2);
}

// Both parameters are taken by value because a coroutine keeps its own copies across a suspension,
// where a reference to the caller's row could dangle.
QCoro::Task<bool> tahsilEt(std::weak_ptr<KurumOdemeTakipController> zayif, Json satir)
{
    // The locked pointer lives in the coroutine frame and keeps the controller alive until the
    // collection has finished. If the controller is already gone, the result is false and nothing
    // is sent.
    auto c = zayif.lock();
    if (!c)
        co_return false;
    QCoro::Task<bool> is = c->odemeAl(std::move(satir));
    const bool ok = co_await std::move(is);
    co_return ok;
}

Form planFormu()
{
    Form f;
    f.baslik = QStringLiteral("Ödeme Planı Oluştur");
    f.onay = QStringLiteral("Oluştur");
    f.onayRengi = Renkler::kehribar;
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"),
         .etiket = QStringLiteral("Öğrenci Adı"),
         .zorunlu = QStringLiteral("Öğrenci adı zorunludur"),
         .kirp = true},
        {.tur = AlanTuru::tutar,
         .anahtar = QStringLiteral("toplam_tutar"),
         .etiket = QStringLiteral("Toplam Tutar (₺)"),
         .zorunlu = QStringLiteral("Tutar 0'dan büyük olmalı."),
         .retMetni = QStringLiteral("Tutar 0'dan büyük olmalı.")},
        {.tur = AlanTuru::tamSayi,
         .anahtar = QStringLiteral("taksit_sayisi"),
         .etiket = QStringLiteral("Taksit Sayısı"),
         .varsayilan = 1,
         .baslangic = QStringLiteral("4")},
    };
    // The first refusal wins, with the amount tested before the count; an empty string lets the
    // form through.
    f.denetle
        = [tutar = sifirdanBuyuk(QStringLiteral("toplam_tutar"),
                                 QStringLiteral("Tutar 0'dan büyük olmalı."))](const Girdi &g) {
              if (const QString ret = tutar(g); !ret.isEmpty())
                  return ret;
              const QString sayi = g.value(QStringLiteral("taksit_sayisi")).trimmed();
              const std::optional<qint64> n = tamSayiOku(sayi);
              // A blank count passes, as the field has a default of 1. "0", "-2" and text that is
              // not a whole number are refused.
              if (!sayi.isEmpty() && (!n || *n < 1))
                  return QStringLiteral("Taksit sayısı en az 1 olmalı.");
              // Written out in full because the lambda's return type is deduced, and a bare {}
              // would not give one.
              return QString();
          };
    return f;
}
} // namespace

QString KurumOdemeTakipView::tutarBasligi(double tutar)
{
    return QStringLiteral("₺") + TurkishFormat::decimal(tutar, 0);
}

QString KurumOdemeTakipView::tahsilSorusu(const Json &r)
{
    QString ad = json::stringAt(r, "ogrenci_adi");
    if (ad.isEmpty())
        ad = QStringLiteral("Öğrenci");
    const QString no = json::stringAt(r, "taksit_no");
    // The number brings its own ". ", so 3 reads "3. taksit" and a missing number leaves just
    // "taksit". One arg() call fills all three places in a single pass, so a percent sign in a
    // name is not taken for a place.
    return QStringLiteral("%1 — %2taksit, %3 tahsil edilecek.")
        .arg(ad, no.isEmpty() ? QString() : no + QStringLiteral(". "), taksitTutari(r));
}

Kart KurumOdemeTakipView::kart(const Json &r)
{
    const QString durum = json::stringAt(r, "durum");
    Kart k;
    k.id = satirId(r);
    k.plaka = true;
    k.baslik = json::stringAt(r, "ogrenci_adi");
    k.satirlar = {{{{{},
                     QStringLiteral("Taksit %1 • Vade: %2")
                         .arg(json::stringAt(r, "taksit_no"), json::stringAt(r, "vade_tarihi")),
                     {}}}}};
    k.deger = taksitTutari(r);
    // Returns before the button is added, so a paid instalment offers no second collection.
    if (durum == u"odendi") {
        k.rozet = MaterialIcon::checkCircle;
        k.rozetRenk = Renkler::yesil;
        k.degerRenk = Renkler::yesil;
        return k;
    }
    if (durum == u"gecikti") {
        k.rozet = MaterialIcon::warning;
        k.rozetRenk = Renkler::kirmizi;
        k.degerRenk = Renkler::kirmizi;
        // A copy, since the transparency is for the border alone and the badge and the amount keep
        // the full red.
        QColor kenar = Renkler::kirmizi;
        kenar.setAlphaF(0.5);
        k.kenar = kenar;
    } else {
        // Any other state lands here, an empty or unknown one included, and is treated as still to
        // be paid.
        k.rozet = MaterialIcon::schedule;
        k.rozetRenk = Renkler::turuncu;
        k.degerRenk = Renkler::finansKoyuYazi;
    }
    k.altDugmeler
        = {{QStringLiteral("Tahsil Et"), MaterialIcon::payments, Renkler::yesil, kTahsil}};
    return k;
}

Sayfa KurumOdemeTakipView::sayfa(std::shared_ptr<KurumOdemeTakipController> c)
{
    Sayfa s;
    s.baslik = QStringLiteral("Öğrenci Ödeme Takibi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    s.liste = KurumOdemeTakipController::kOdemeler;
    s.ustKayar = true;
    s.ust.ikon = MaterialIcon::payments;
    s.ust.baslik = QStringLiteral("Öğrenci Ödeme Takibi");
    s.ust.renk = Renkler::kehribar;
    s.ust.ikinciRenk = kTakipTuruncu;
    s.ust.listeler = {KurumOdemeTakipController::kOdemeler};
    // The pending total large under the title, the collected one at the right.
    s.ust.buyuk = [](KurumListeController &lc) {
        return tutarBasligi(takip(lc).toplamBekleyen());
    };
    s.ust.metin = [](KurumListeController &) {
        return QStringLiteral("Bekleyen");
    };
    s.ust.sag = [](KurumListeController &lc) {
        return std::pair{QStringLiteral("Tahsil"), tutarBasligi(takip(lc).toplamOdenen())};
    };
    // The totals are values of their own on the controller, apart from the instalment list, so
    // their notifiers are handed over besides the list's name.
    s.tazele = [](KurumListeController &lc) {
        return QList<const RxSignal *>{takip(lc).toplamBekleyen.notifier(),
                                       takip(lc).toplamOdenen.notifier()};
    };
    s.ust.tazele = [](KurumListeController &lc) {
        return takip(lc).toplamOdenen.notifier();
    };
    s.kart = &kart;
    s.bosMetin = QStringLiteral("Taksit kaydı yok");
    s.bosIkon = MaterialIcon::payments;
    SatirEylemi tahsil;
    tahsil.soru = {.baslik = QStringLiteral("Tahsil edilsin mi?"),
                   .metin = &tahsilSorusu,
                   .dugme = QStringLiteral("Tahsil Et"),
                   .yikici = false};
    // Without a controller the action keeps its question but has nothing to run.
    if (c) {
        // The description holds only a weak pointer, so a stored lambda does not prolong the
        // controller's life.
        const std::weak_ptr<KurumOdemeTakipController> zayif = c;
        tahsil.calistir = [zayif](const Json &satir) {
            return tahsilEt(zayif, satir);
        };
    }
    // The map stores a copy, so the question and the call have to be set before this.
    s.satirEylemleri.insert(kTahsil, tahsil);
    s.yuzen = {QStringLiteral("Ödeme Planı"), MaterialIcon::addchart, Renkler::kehribar, kPlan};
    // The middle part, where a form's own request would go, stays empty because the plan is sent
    // through the controller's planOlustur().
    s.formlar.insert(kPlan, {planFormu(), {}, ekleme(c, &KurumOdemeTakipController::planOlustur)});
    return s;
}

KurumOdemeTakipView::KurumOdemeTakipView(QWidget *parent)
    : OfisSayfaView(
        KurumOdemeTakipController::bul(), sayfa(KurumOdemeTakipController::bul()), parent)
{
    setObjectName(QStringLiteral("kurumOdemeTakipView"));
}
