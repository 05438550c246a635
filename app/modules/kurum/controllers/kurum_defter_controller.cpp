/*
 * Keeps one month's income or expense entries and builds the search result, the category sums and
 * the CSV text from them. What differs between the two ledgers sits in `Ayar`: the service calls,
 * texts, category table and columns, filled in by the two constructors at the end. The base
 * controller runs the read registered in the constructor and the sends built by `finansGonderimi`.
 * The period lives in `seciliAy` and `seciliYil`, which the read looks up when it runs, so they
 * have to be set before a load is started.
 */
#include "kurum_defter_controller.h"

#include "core/clock.h"
#include "core/csv_writer.h"
#include "core/guarded.h"
#include "core/turkish_text.h"
#include "services/api_services/kurum_finans_api_service.h"

#include <algorithm>

// `m_ayar` is declared after the other members and so is initialised last; `ayar.liste` is
// therefore read before `ayar` is moved from. Moving `m_ayar` further up in the class would break
// this.
KurumDefterController::KurumDefterController(Ayar ayar)
    : satirlar(liste(ayar.liste))
    , toplamTutar(reel(QStringLiteral("toplam_tutar")))
    , seciliAy(Clock::now().date().month())
    , seciliYil(Clock::now().date().year())
    , m_ayar(std::move(ayar))
{
    bildirimStili(Ofis::Bildirim::finans);
    Okuma o;
    o.liste = m_ayar.liste;
    // Month, year and category are read when the request is made, not when it is registered, so
    // one registration serves every period.
    o.istek = [this](const Ofis::Baglam &b) {
        return m_ayar.getir(b.kurumId, seciliAy(), seciliYil(), b.filtre(kKategori));
    };
    o.eksik = Eksik::bosaltilir;
    o.reelSayilar = {{"toplam_tutar", QStringLiteral("toplam_tutar")}};
    okumalar({o});
}

// Without a category table the code itself is shown.
QString KurumDefterController::kategoriAdi(const QString &kod) const
{
    return m_ayar.kategoriler ? m_ayar.kategoriler->etiket(kod) : kod;
}

KurumOfisController::Rows KurumDefterController::filtrelenmis() const
{
    // Trimmed first, so a search of spaces alone counts as no search and gives back the full list.
    const QString anahtar = TurkishText::simpleLower(arama().trimmed());
    if (anahtar.isEmpty())
        return satirlar();
    Rows out;
    for (const Json &r : satirlar()) {
        for (const std::string_view k : {std::string_view("baslik"), std::string_view("aciklama"),
                                         std::string_view(m_ayar.ucuncuAnahtar)}) {
            const Json &v = json::member(r, k);
            if (!v.is_null() && TurkishText::simpleLower(json::toString(v)).contains(anahtar)) {
                out.append(r);
                // One matching key is enough; going on would add the same row again when the title
                // and the description both match.
                break;
            }
        }
    }
    return out;
}

QList<QPair<QString, double>> KurumDefterController::kategoriDagilim() const
{
    return kategoriDagilim(satirlar());
}

// Adds up the amounts by category code. The linear search keeps the codes in the order they are
// first met, which the stable sort then keeps for equal sums. Rows of kira 100, fatura 250 and
// kira 200 give kira 300, then fatura 250.
QList<QPair<QString, double>> KurumDefterController::kategoriDagilim(const Rows &satirlar)
{
    QList<QPair<QString, double>> out;
    for (const Json &r : satirlar) {
        const Json &k = json::member(r, "kategori");
        // Entries without a category are counted under the same code as those filed as "diger".
        const QString kod = k.is_null() ? QStringLiteral("diger") : json::toString(k);
        const double tutar = json::doubleAt(r, "tutar");
        auto it = std::find_if(out.begin(), out.end(), [&](const auto &p) { return p.first == kod; });
        if (it == out.end())
            out.append({kod, tutar});
        else
            it->second += tutar;
    }
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return out;
}

Ofis::Gonderim KurumDefterController::finansGonderimi(const QString &kanal, const QString &eylem, Ofis::Yazma istek,
                                                      QString basari, QString hata)
{
    Ofis::Gonderim g;
    g.istek = tanili(kanal, eylem, std::move(istek));
    g.basari = std::move(basari);
    g.bildirim = Ofis::Bildirim::finans;
    g.oturumYok = kOturumYok;
    g.hataMetni = std::move(hata);
    return g;
}

QCoro::Task<bool> KurumDefterController::ekle(Json alanlar)
{
    // The day is fixed when the entry is sent and copied into the closure, so the default does not
    // shift if the preparation runs after midnight.
    const QString bugun = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    Ofis::Gonderim g = finansGonderimi(m_ayar.tani, m_ayar.taniAdi + QStringLiteral(" EKLE"), m_ayar.ekle,
                                       m_ayar.eklendi, m_ayar.eklenemedi);
    // Today when no date is given.
    g.hazirla = [bugun](Json &b) -> std::optional<QString> {
        if (json::stringAt(b, "tarih").isEmpty())
            b["tarih"] = bugun.toStdString();
        return std::nullopt;
    };
    return gonder(std::move(alanlar), std::move(g));
}

QCoro::Task<bool> KurumDefterController::sil(qint64 id)
{
    // Copied so that the request does not reach back into the controller. The body handed over
    // below holds just `id`, so `kurum_id` must have been added by the time the request reads it.
    const QString tablo = m_ayar.tablo;
    Ofis::Gonderim g = finansGonderimi(m_ayar.tani, m_ayar.taniAdi + QStringLiteral(" SIL"),
                                       [tablo](const Json &b) {
                                           return KurumFinansApiService::finansSil(tablo, json::intAt(b, "id"),
                                                                                   json::intAt(b, "kurum_id"));
                                       },
                                       m_ayar.silindi, QStringLiteral("Silinemedi"));
    g.mesgul = false;
    return gonder(Json{{"id", id}}, std::move(g));
}

void KurumDefterController::setDonem(int ay, int yil)
{
    // Choosing the period already shown is treated as a refresh: the list and total stay and the
    // load is forced.
    if (ay == seciliAy() && yil == seciliYil()) {
        Guarded::start(yukle(true));
        return;
    }
    // Month and year come first, because the load that follows reads them. The base's `gunSec` is
    // named in full on purpose: the override here would call `setDonem` again, find the period
    // already set and merely reload, leaving the context's day unchanged.
    seciliAy = ay;
    seciliYil = yil;
    toplamTutar = 0.0;
    KurumListeController::gunSec(QDate(yil, ay, 1));
}

void KurumDefterController::sifirla()
{
    KurumListeController::sifirla();
    const QDate bugun = Clock::now().date();
    seciliAy = bugun.month();
    seciliYil = bugun.year();
}

// Writes the loaded rows, not the searched ones, so the search text has no effect on the export. A
// null or missing value becomes an empty cell, which keeps the later cells under their headings.
QString KurumDefterController::csvUret() const
{
    QList<QStringList> satirlarCsv;
    for (const Json &r : satirlar()) {
        QStringList hucreler;
        for (const std::string &k : m_ayar.csvAlanlari) {
            const Json &v = json::member(r, k);
            if (k == "kategori")
                hucreler.append(v.is_null() ? QString() : kategoriAdi(json::toString(v)));
            else
                hucreler.append(v.is_null() ? QString() : json::toString(v));
        }
        satirlarCsv.append(hucreler);
    }
    return CsvWriter::text(m_ayar.csvBasliklari, satirlarCsv, CsvWriter::semicolon());
}

// The income and expense configurations.

const KodTablosu &KurumGelirController::kategoriTablosu()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("ogrenci_aidati"), QStringLiteral("Öğrenci Aidatı"), {}, {}},
        {QStringLiteral("kayit"), QStringLiteral("Kayıt"), {}, {}},
        {QStringLiteral("etkinlik"), QStringLiteral("Etkinlik"), {}, {}},
        {QStringLiteral("bagis"), QStringLiteral("Bağış"), {}, {}},
        {QStringLiteral("servis"), QStringLiteral("Servis"), {}, {}},
        {QStringLiteral("yemekhane"), QStringLiteral("Yemekhane"), {}, {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, {}},
    });
    return t;
}

const KodTablosu &KurumGiderController::kategoriTablosu()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("kira"), QStringLiteral("Kira"), {}, {}},
        {QStringLiteral("fatura"), QStringLiteral("Fatura"), {}, {}},
        {QStringLiteral("malzeme"), QStringLiteral("Malzeme"), {}, {}},
        {QStringLiteral("bakim"), QStringLiteral("Bakım"), {}, {}},
        {QStringLiteral("vergi"), QStringLiteral("Vergi"), {}, {}},
        {QStringLiteral("hizmet"), QStringLiteral("Hizmet"), {}, {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, {}},
    });
    return t;
}

// `csvBasliklari` and `csvAlanlari` are matched by position alone: the fourth heading, "Tutar",
// stands over the fourth field, `tutar`. Add or move a column in both lists together.
KurumGelirController::KurumGelirController()
    : KurumDefterController({
          .liste = QStringLiteral("gelirler"),
          .kategoriler = &kategoriTablosu(),
          .ucuncuAnahtar = "ogrenci_adi",
          .getir = [](qint64 k, int ay, int yil, const std::optional<QString> &kat) {
              return KurumFinansApiService::gelirlerGetir(k, ay, yil, kat);
          },
          .ekle = [](const Json &b) { return KurumFinansApiService::gelirEkle(b); },
          .tablo = QStringLiteral("gelir"),
          .eklendi = QStringLiteral("Gelir başarıyla eklendi"),
          .eklenemedi = QStringLiteral("Gelir eklenemedi"),
          .silindi = QStringLiteral("Gelir silindi"),
          .csvBasliklari = {QStringLiteral("Tarih"), QStringLiteral("Baslik"), QStringLiteral("Kategori"),
                            QStringLiteral("Tutar"), QStringLiteral("OdemeYontemi"), QStringLiteral("Aciklama")},
          .csvAlanlari = {"tarih", "baslik", "kategori", "tutar", "odeme_yontemi", "aciklama"},
          .tani = QStringLiteral("KurumGelir"),
          .taniAdi = QStringLiteral("GELIR"),
      })
{}

// The expense export has seven columns, one more than the income export: `fatura_no` sits sixth,
// before the description, in both the headings and the fields. The same key is the third one
// searched.
KurumGiderController::KurumGiderController()
    : KurumDefterController({
          .liste = QStringLiteral("giderler"),
          .kategoriler = &kategoriTablosu(),
          .ucuncuAnahtar = "fatura_no",
          .getir = [](qint64 k, int ay, int yil, const std::optional<QString> &kat) {
              return KurumFinansApiService::giderlerGetir(k, ay, yil, kat);
          },
          .ekle = [](const Json &b) { return KurumFinansApiService::giderEkle(b); },
          .tablo = QStringLiteral("gider"),
          .eklendi = QStringLiteral("Gider başarıyla eklendi"),
          .eklenemedi = QStringLiteral("Gider eklenemedi"),
          .silindi = QStringLiteral("Gider silindi"),
          .csvBasliklari = {QStringLiteral("Tarih"), QStringLiteral("Baslik"), QStringLiteral("Kategori"),
                            QStringLiteral("Tutar"), QStringLiteral("OdemeYontemi"), QStringLiteral("FaturaNo"),
                            QStringLiteral("Aciklama")},
          .csvAlanlari = {"tarih", "baslik", "kategori", "tutar", "odeme_yontemi", "fatura_no", "aciklama"},
          .tani = QStringLiteral("KurumGider"),
          .taniAdi = QStringLiteral("GIDER"),
      })
{}
