/*
 * Keeps one month's spending list and its statistics, both read for the same `seciliAy` and
 * `seciliYil`. Category, status, sort and search live as filters in the base class and go out with
 * the list request; the search text is also held here and reaches its filter only after a pause in
 * typing. Figures, percentages and the trend are worked out from `istatistik` at each call.
 * Changes go through `gonder` with a description built by `gonderim`, and `setDonem` is the one
 * way to another month.
 */
#include "kurum_harcama_controller.h"

#include "kurum_defter_controller.h"

#include "core/clock.h"
#include "core/csv_writer.h"
#include "core/guarded.h"
#include "services/api_services/kurum_finans_api_service.h"

#include <cmath>

namespace {
const QString kListe = QStringLiteral("harcamalar");
const QString kIstatistik = QStringLiteral("istatistik");
const QString kKanal = QStringLiteral("KurumHarcama");

// Turns NaN and infinity into 0, so that sums and percentages built on service figures stay
// printable.
double sonlu(double v)
{
    return std::isfinite(v) ? v : 0.0;
}
} // namespace

const KodTablosu &KurumHarcamaController::kategoriTablosu()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The last argument is the icon for a code that is not in the table.
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("personel"), QStringLiteral("Personel"), {}, MaterialIcon::people},
        {QStringLiteral("malzeme"), QStringLiteral("Malzeme"), {}, MaterialIcon::inventory},
        {QStringLiteral("fatura"), QStringLiteral("Fatura"), {}, MaterialIcon::receiptLong},
        {QStringLiteral("bakim"), QStringLiteral("Bakım"), {}, MaterialIcon::build},
        {QStringLiteral("egitim"), QStringLiteral("Eğitim"), {}, MaterialIcon::school},
        {QStringLiteral("kirtasiye"), QStringLiteral("Kırtasiye"), {}, MaterialIcon::editNote},
        {QStringLiteral("teknoloji"), QStringLiteral("Teknoloji"), {}, MaterialIcon::computer},
        {QStringLiteral("temizlik"), QStringLiteral("Temizlik"), {}, MaterialIcon::cleaningServices},
        {QStringLiteral("yemek"), QStringLiteral("Yemek"), {}, MaterialIcon::restaurantMenu},
        {QStringLiteral("ulasim"), QStringLiteral("Ulaşım"), {}, MaterialIcon::directionsBus},
        {QStringLiteral("enerji"), QStringLiteral("Enerji"), {}, MaterialIcon::bolt},
        {QStringLiteral("kira"), QStringLiteral("Kira"), {}, Fa::house},
        {QStringLiteral("sigorta"), QStringLiteral("Sigorta"), {}, MaterialIcon::security},
        {QStringLiteral("etkinlik"), QStringLiteral("Etkinlik"), {}, MaterialIcon::event},
        {QStringLiteral("pazarlama"), QStringLiteral("Pazarlama"), {}, MaterialIcon::campaign},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, MaterialIcon::payments},
    }, MaterialIcon::payments);
    return t;
}

KurumHarcamaController::KurumHarcamaController()
    : harcamalar(liste(kListe))
    , istatistik(harita(kIstatistik))
    , seciliAy(Clock::now().date().month())
    , seciliYil(Clock::now().date().year())
{
    bildirimStili(Ofis::Bildirim::finans);
    filtreler({{.ad = kSiralama, .degerler = {{QStringLiteral("tarih_desc"), {}, {}}}}});
    Okuma l;
    l.liste = kListe;
    l.eksik = Eksik::bosaltilir;
    // The period and the filters are read when the request is made, so a change made before a load
    // is already in it. A missing sort falls back to "tarih_desc", the search is trimmed here, and
    // an empty status counts as no status.
    l.istek = [this](const Ofis::Baglam &b) {
        const std::optional<QString> durum = b.filtre(kDurum);
        return KurumFinansApiService::harcamaListele(
            b.kurumId, seciliAy(), seciliYil(), b.secimler.value(kSiralama, QStringLiteral("tarih_desc")),
            b.filtre(kArama).value_or(QString()).trimmed(), b.filtre(kKategori),
            durum && !durum->isEmpty() ? durum : std::nullopt);
    };
    Okuma s;
    s.liste = kIstatistik;
    s.kaynak = Kaynak::butun;
    s.istek = [this](const Ofis::Baglam &b) {
        return KurumFinansApiService::harcamaIstatistik(b.kurumId, seciliAy(), seciliYil());
    };
    // The list and the statistics are asked together, since both belong to the same month.
    okumalar({l, s}, Sira::birlikte);
    // Single shot: one pause in typing sends one search, and the timer rests until the next
    // change.
    m_aramaBeklemesi.setSingleShot(true);
    m_aramaBeklemesi.setInterval(kAramaBeklemesi);
    connect(&m_aramaBeklemesi, &QTimer::timeout, this, [this] {
        // The base version is named on purpose: this class's own `sec` would hand the search back
        // to `setArama`, which restarts the timer, and the text would circle every 400 ms without
        // reaching the filter. Blank text becomes `kTumu`, which lifts the filter.
        KurumListeController::sec(kArama, m_arama.trimmed().isEmpty() ? Ofis::kTumu : m_arama);
    });
}

void KurumHarcamaController::setArama(const QString &metin)
{
    m_arama = metin;
    // Starting a running timer begins its wait anew. Letters typed at 0, 200 and 350 ms therefore
    // lead to one search at 750 ms, with the last text.
    m_aramaBeklemesi.start();
}

void KurumHarcamaController::sec(const QString &filtre, const QString &deger)
{
    // Keeps the delay for callers that set the search through the general filter call; `kTumu`
    // means no search and is stored as empty text. Other filters take effect without the wait.
    if (filtre == kArama)
        setArama(deger == Ofis::kTumu ? QString() : deger);
    else
        KurumListeController::sec(filtre, deger);
}

QString KurumHarcamaController::seciliDurum() const
{
    // Undoes the mapping of `setDurum`, which stores an empty choice as `kTumu`.
    const QString d = secim(kDurum);
    return d == Ofis::kTumu ? QString() : d;
}

QString KurumHarcamaController::arama() const
{
    // The text as typed, which can be ahead of the filter while the timer runs.
    return m_arama;
}

Json KurumHarcamaController::genel() const
{
    // Returned by value, since the empty object used when "genel" is missing or of another type is
    // a temporary.
    const Json &g = json::member(istatistik(), "genel");
    return g.is_object() ? g : Json::object();
}

double KurumHarcamaController::sayi(std::string_view anahtar) const
{
    return sonlu(json::doubleAt(genel(), anahtar));
}

double KurumHarcamaController::toplamHarcama() const { return sayi("toplam_harcama"); }
double KurumHarcamaController::butce() const { return sayi("butce"); }
double KurumHarcamaController::gecenAy() const { return sayi("gecen_ay"); }
double KurumHarcamaController::yillikToplam() const { return sayi("yillik_toplam"); }
qint64 KurumHarcamaController::bekleyenAdet() const { return json::intAt(genel(), "bekleyen_adet"); }

double KurumHarcamaController::yuzde() const
{
    const double b = butce();
    // Spending 750 of a budget of 1000 gives 75. Overspending goes beyond 100, and a budget of
    // zero or less gives 0 instead of a division by zero.
    return b > 0 ? toplamHarcama() / b * 100.0 : 0.0;
}

std::optional<QString> KurumHarcamaController::aylikDegisim(double buAy, double gecenAy)
{
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // totals.
    if (!(gecenAy > 0))
        return std::nullopt;
    // From 1000 to 1120 gives "+%12", from 1000 to 1125 rounds 12.5 up to "+%13", and from 1000 to
    // 920 gives "%-8", whose minus comes from the number itself. A fall from 1000 to 998 is -0.2
    // and rounds to zero; converted to an integer it would lose its sign, hence the case of its
    // own below.
    const double c = (buAy - gecenAy) / gecenAy * 100.0;
    const double yuvarlak = std::round(c); // halves away from zero
    // A fall that rounds to 0 keeps its minus: "%-0".
    if (c < 0 && yuvarlak == 0)
        return QStringLiteral("%-0");
    return (c >= 0 ? QStringLiteral("+%") : QStringLiteral("%")) + QString::number(qint64(yuvarlak));
}

std::optional<QString> KurumHarcamaController::aylikDegisim() const
{
    return aylikDegisim(toplamHarcama(), gecenAy());
}

QList<Json> KurumHarcamaController::kategoriDagilim() const
{
    QList<Json> out;
    const Json &l = json::member(istatistik(), "kategori_dagilim");
    // A missing or mistyped member is read as an empty array, and elements that are not objects
    // are left out, so callers can read members without checking each row.
    for (const Json &v : l.is_array() ? l : Json::array()) {
        if (v.is_object())
            out.append(v);
    }
    return out;
}

QList<double> KurumHarcamaController::aylikTrend() const
{
    const Json &l = json::member(istatistik(), "trend");
    if (!l.is_array())
        return QList<double>(12, 0.0);
    // Unreadable values become 0 and are not dropped, because an element's position is its month.
    // An array keeps its own length; twelve zeros stand in only when there is none.
    QList<double> out;
    for (const Json &v : l)
        out.append(sonlu(json::toDouble(v)));
    return out;
}

Ofis::Gonderim KurumHarcamaController::gonderim(const QString &eylem, Ofis::Yazma istek, QString basari, QString hata)
{
    // Gives the four kinds of change the same finance-style description and one channel name, so
    // they differ only in action, request and texts.
    return KurumDefterController::finansGonderimi(kKanal, eylem, std::move(istek), std::move(basari), std::move(hata));
}

QCoro::Task<bool> KurumHarcamaController::ekle(Json alanlar)
{
    Ofis::Gonderim g = gonderim(QStringLiteral("HARCAMA EKLE"),
                                [](const Json &b) { return KurumFinansApiService::harcamaEkle(b); },
                                QStringLiteral("Harcama başarıyla eklendi"), QStringLiteral("Harcama eklenemedi"));
    // A reply can succeed and still carry a remark in `uyari`; it is then shown after "Eklendi —
    // ". Without one the result is empty and adds no text of its own.
    g.yanit = [](const ApiResponse &r, const Json &) {
        const QString uyari = json::toString(r.member("uyari"));
        return uyari.isEmpty() ? QString() : QStringLiteral("Eklendi — ") + uyari;
    };
    return gonder(std::move(alanlar), std::move(g));
}

QCoro::Task<bool> KurumHarcamaController::sil(qint64 id)
{
    Ofis::Gonderim g = gonderim(QStringLiteral("HARCAMA SIL"),
                                [](const Json &b) {
                                    // The body built below holds only `id`; `kurum_id` has to be
                                    // in it by the time this runs.
                                    return KurumFinansApiService::harcamaSil(json::intAt(b, "kurum_id"),
                                                                             json::intAt(b, "id"));
                                },
                                QStringLiteral("Silindi"), QStringLiteral("Silinemedi"));
    g.mesgul = false;
    return gonder(Json{{"id", id}}, std::move(g));
}

QCoro::Task<bool> KurumHarcamaController::onayla(Json alanlar)
{
    return gonder(std::move(alanlar),
                  gonderim(QStringLiteral("HARCAMA ONAYLA"),
                           [](const Json &b) { return KurumFinansApiService::harcamaOnayla(b); },
                           QStringLiteral("Durum güncellendi"), QStringLiteral("Durum güncellenemedi")));
}

QCoro::Task<bool> KurumHarcamaController::butceAyarla(double limit)
{
    // The period is copied now and captured by value, so the budget goes to the month shown at the
    // call even if another one is chosen while the request is on its way.
    const int ay = seciliAy();
    const int yil = seciliYil();
    return gonder(Json{{"limit_tutar", limit}},
                  gonderim(QStringLiteral("BUTCE AYARLA"),
                           [ay, yil](const Json &b) {
                               return KurumFinansApiService::harcamaButceAyarla(
                                   ay, json::intAt(b, "kurum_id"), yil, json::doubleAt(b, "limit_tutar"));
                           },
                           QStringLiteral("Bütçe başarıyla güncellendi"), QStringLiteral("Bütçe ayarlanamadı")));
}

void KurumHarcamaController::setDonem(int ay, int yil)
{
    // Choosing the period already shown is a plain refresh and keeps the rows and the statistics
    // in place.
    if (ay == seciliAy() && yil == seciliYil()) {
        Guarded::start(yukle(true));
        return;
    }
    // Month and year are stored before the base class is told of the new day, because the
    // registered reads take them from here.
    seciliAy = ay;
    seciliYil = yil;
    istatistik = Json::object();
    // `ay` must be 1 to 12, or the date is invalid. The base version is called because the
    // override would come back to `setDonem`, find the period unchanged and merely reload, leaving
    // the context's day as it was.
    KurumListeController::gunSec(QDate(yil, ay, 1));
}

void KurumHarcamaController::sifirla()
{
    KurumListeController::sifirla();
    const QDate bugun = Clock::now().date();
    seciliAy = bugun.month();
    seciliYil = bugun.year();
    // A search still waiting belongs to the old session; stopped here, it cannot set a filter in
    // the new one.
    m_aramaBeklemesi.stop();
    m_arama.clear();
}

void KurumHarcamaController::onClose()
{
    // Stopped first, so that no delayed search starts a request on a closing controller.
    m_aramaBeklemesi.stop();
    KurumListeController::onClose();
}

QString KurumHarcamaController::csvUret() const
{
    QList<QStringList> satirlar;
    // Null gives an empty cell; other values are written as the text they convert to.
    const auto metin = [](const Json &r, std::string_view k) {
        const Json &v = json::member(r, k);
        return v.is_null() ? QString() : json::toString(v);
    };
    for (const Json &r : harcamalar()) {
        // `harcama_tarihi` is used only when `tarih` is null; an empty `tarih` stays empty. The
        // category goes out as its label, not its code.
        const QString tarih = json::member(r, "tarih").is_null() ? metin(r, "harcama_tarihi") : metin(r, "tarih");
        const Json &k = json::member(r, "kategori");
        satirlar.append({tarih, metin(r, "aciklama"), k.is_null() ? QString() : kategoriAdi(json::toString(k)),
                         metin(r, "tutar"), metin(r, "durum"), metin(r, "fatura_no"), metin(r, "odeme_yontemi")});
    }
    return CsvWriter::text({QStringLiteral("Tarih"), QStringLiteral("Aciklama"), QStringLiteral("Kategori"),
                            QStringLiteral("Tutar"), QStringLiteral("Durum"), QStringLiteral("FaturaNo"),
                            QStringLiteral("OdemeYontemi")},
                           satirlar, CsvWriter::semicolon());
}
