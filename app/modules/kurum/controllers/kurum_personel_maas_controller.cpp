/*
 * Holds the salary settings and the payslips of one selected month, and saves, calculates and pays
 * them. The period lives twice: in seciliYil and seciliAy for the screen, and as text in the base
 * class's filters, which drive the payslip read; donemSecildi carries a change from the first to
 * the second. Settings depend on the institution alone and are not tied to the period. Saving a
 * setting is a chain of its own: save, look up whether this month's payslip is paid, recalculate
 * it if not, then reload.
 */
#include "kurum_personel_maas_controller.h"
#include "personel_alt_parcalari.h"

#include "ofis/ofis_bildirim.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_personel_api_service.h"

namespace {
using Api = KurumPersonelApiService;

const QString kYil = QStringLiteral("yil");
const QString kAy = QStringLiteral("ay");

// Returns a copy of the first match. An id below 1 matches nothing, whatever the rows hold.
std::optional<Json> ilkSatir(const KurumOfisController::Rows &satirlar, qint64 personelId)
{
    for (const Json &r : satirlar) {
        if (personelId > 0 && PersonelAlt::personelId(r) == personelId)
            return r;
    }
    return std::nullopt;
}

// A filter that is missing or is not a number gives `yedek`; "3" gives 3.
int donemDegeri(const Ofis::Baglam &b, const QString &ad, int yedek)
{
    bool ok = false;
    const int v = b.secimler.value(ad).toInt(&ok);
    return ok ? v : yedek;
}
} // namespace

// Each period has its own cache name, with the month padded to two digits: year 2024 and month 3
// give "personel_bordro_2024_03".
QString KurumPersonelMaasController::bordroRolu(int yil, int ay)
{
    return QStringLiteral("personel_bordro_%1_%2").arg(yil).arg(ay, 2, 10, QLatin1Char('0'));
}

KurumPersonelMaasController::KurumPersonelMaasController()
    : seciliYil(Clock::now().date().year())
    , seciliAy(Clock::now().date().month())
{
    const QDate bugun = Clock::now().date();
    // The filters start on the same month as the two members, so the screen and the first payslip
    // read begin in agreement.
    filtreler({{kYil, {{QString::number(bugun.year()), {}, {}}}},
               {kAy, {{QString::number(bugun.month()), {}, {}}}}});
    okumalar({
        // The settings belong to no period.
        {.liste = QStringLiteral("maasAyarlari"),
         .istek = [](const Ofis::Baglam &b) { return Api::maasAyarListesi(b.kurumId); },
         .onbellek = kAyar,
         .bagli = {QStringLiteral("kurum")}},
        // The period as it was when the read was asked.
        {.liste = QStringLiteral("bordrolar"),
         .istek =
             [](const Ofis::Baglam &b) {
                 // The fallback date is taken when the request is made, not when the controller is
                 // built. Note the argument order: bordroListesi takes the month before the year,
                 // bordroRolu the year before the month.
                 const QDate d = Clock::now().date();
                 return Api::bordroListesi(
                     b.kurumId, donemDegeri(b, kAy, d.month()), donemDegeri(b, kYil, d.year()));
             },
         .bagli = {kYil, kAy},
         .onbellekAdi =
             [](const Ofis::Baglam &b) {
                 // Uses the same context and fallbacks as the request, so a period's payslips are
                 // cached under that period's name.
                 const QDate d = Clock::now().date();
                 return bordroRolu(donemDegeri(b, kYil, d.year()), donemDegeri(b, kAy, d.month()));
             }},
    });
    // Subscribed last, because donemSecildi reads filters that must already be registered.
    seciliYil.subscribe(this, [this] { donemSecildi(); });
    seciliAy.subscribe(this, [this] { donemSecildi(); });
}

void KurumPersonelMaasController::donemSecildi()
{
    const QString yil = QString::number(seciliYil());
    const QString ay = QString::number(seciliAy());
    // Nothing to do when the filters already hold this period, so a repeated choice does not
    // disturb the loaded payslips.
    if (secim(kYil) == yil && secim(kAy) == ay)
        return;
    // Both parts first, then one change of context: the old period's
    // payslips go and only the new one's replies fill them.
    if (secim(kYil) != yil && secim(kAy) != ay) {
        KurumListeController::sec(kAy, ay);
        KurumListeController::sec(kYil, yil);
        return;
    }
    // Exactly one part differs here. Going from 3/2024 to 4/2024 leaves the year equal, so kAy is
    // set to "4".
    KurumListeController::sec(secim(kYil) != yil ? kYil : kAy, secim(kYil) != yil ? yil : ay);
}

void KurumPersonelMaasController::sifirla()
{
    KurumListeController::sifirla();
    const QDate bugun = Clock::now().date();
    // The notifiers are muted while both values are set, so donemSecildi does not run in between
    // with the new year and the old month. The blockers lift at the end of the function; the
    // const_cast is needed because QSignalBlocker takes a non-const object.
    const QSignalBlocker y(const_cast<RxSignal *>(seciliYil.notifier()));
    const QSignalBlocker a(const_cast<RxSignal *>(seciliAy.notifier()));
    seciliYil = bugun.year();
    seciliAy = bugun.month();
}

// Sums one field over the loaded payslips, so the total belongs to the selected period; an empty
// list gives 0.
double KurumPersonelMaasController::toplam(std::string_view anahtar) const
{
    double t = 0;
    for (const Json &b : bordrolar())
        t += json::toDouble(json::member(b, anahtar));
    return t;
}

std::optional<Json> KurumPersonelMaasController::ayarGetir(qint64 personelId) const
{
    return ilkSatir(maasAyarlari(), personelId);
}

std::optional<Json> KurumPersonelMaasController::bordroGetir(qint64 personelId) const
{
    return ilkSatir(bordrolar(), personelId);
}

bool KurumPersonelMaasController::odendi(const Json &bordro)
{
    return json::stringAt(bordro, "durum") == QLatin1String("odendi");
}

// Keeps "not known" apart from zero: no setting or a null net salary gives no value, while a
// stored 0 gives 0.
std::optional<double> KurumPersonelMaasController::netMaas(qint64 personelId) const
{
    const std::optional<Json> a = ayarGetir(personelId);
    if (!a || json::member(*a, "net_maas").is_null())
        return std::nullopt;
    return json::toDouble(json::member(*a, "net_maas"));
}

// The row is returned even when nobody lacks a setting; its count, the last field, is then 0.
QList<PersonelUyari> KurumPersonelMaasController::uyariSatirlari() const
{
    const int eksik = PersonelAlt::kaydiOlmayanAktifler(maasAyarlari());
    return {{3,
             QStringLiteral("maas"),
             QStringLiteral("%1 personelin maaş bilgisi eksik").arg(eksik),
             MaterialIcon::payments,
             6,
             eksik}};
}

void KurumPersonelMaasController::detayaEkle(Json &detay, qint64 personelId) const
{
    const std::optional<Json> a = ayarGetir(personelId);
    // The key is written in both cases, with null when there is no setting, so an older value in
    // `detay` does not linger.
    detay["maas_ayar"] = a ? *a : Json();
}

// Three answers: true for paid, false for unpaid or no payslip, and no value when it could not be
// found out. ayarKaydet depends on the difference between the last two.
QCoro::Task<std::optional<bool>> KurumPersonelMaasController::buAyOdendi(qint64 personelId)
{
    const QDate bugun = Clock::now().date();
    // When the screen shows the current month the loaded list answers without a request; for
    // another selected month the service is asked for the current one.
    if (seciliYil() == bugun.year() && seciliAy() == bugun.month()) {
        const std::optional<Json> b = bordroGetir(personelId);
        co_return b &&odendi(*b);
    }
    auto self = shared_from_this();
    const qint64 kurum = kurumId();
    const ApiResponse r = co_await Api::bordroListesi(kurum, bugun.month(), bugun.year());
    // After the wait the controller may be closed or on another institution; such a reply, like a
    // failed one, counts as unknown.
    if (isClosed() || kurum != kurumId() || !r.success)
        co_return std::nullopt;
    const Json &data = r.payload();
    // A null payload means there are no payslips, hence false; another shape that is not a list is
    // unknown.
    if (!data.is_array())
        co_return data.is_null() ? std::optional<bool>(false) : std::nullopt;
    for (const Json &b : data) {
        if (b.is_object() && PersonelAlt::personelId(b) == personelId)
            co_return odendi(b);
    }
    co_return false;
}

QCoro::Task<bool> KurumPersonelMaasController::ayarKaydet(Json kayit)
{
    auto self = shared_from_this();
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(&Api::maasAyarKaydet);
    g.basari = QStringLiteral("Maaş ayarı kaydedildi");
    g.yenile = false;
    // Both are read before `kayit` is moved into gonder, and the institution before the wait, so
    // the later comparisons can tell whether the user has switched.
    const qint64 personelId = PersonelAlt::personelId(kayit);
    const qint64 kurum = kurumId();
    if (!co_await gonder(std::move(kayit), std::move(g)))
        co_return false;
    // This calendar month's payslip follows the new setting, unless it is paid.
    if (personelId > 0 && kurum == kurumId() && !isClosed()) {
        const std::optional<bool> odenmis = co_await buAyOdendi(personelId);
        // Comparing the optional with false holds only for a known false; an unknown state is not
        // equal to it, so no payslip is recalculated on a guess.
        if (odenmis == false && kurum == kurumId() && !isClosed()) {
            // Uses the calendar month, not seciliYil and seciliAy: a setting saved while looking
            // at an old period leaves that period's payslip alone.
            const QDate bugun = Clock::now().date();
            Json govde = Json::object();
            govde["personel_id"] = personelId;
            govde["yil"] = bugun.year();
            govde["ay"] = bugun.month();
            // Its outcome is not the save's.
            co_await Api::personelBordroOlustur(kurum, govde);
        }
    }
    // The automatic reload was turned off above so that this single one comes after the
    // recalculation and picks up both changes.
    if (kurum == kurumId() && !isClosed())
        co_await yukle(true);
    co_return true;
}

QCoro::Task<bool> KurumPersonelMaasController::bordroOlustur(qint64 personelId)
{
    if (personelId < 1) {
        OfisBildirim::hata(QStringLiteral("Personel bulunamadı"));
        co_return false;
    }
    // The check reads the loaded payslips of the selected period, the same period sent below. A
    // paid payslip is not calculated again; the user sees a warning instead.
    if (const std::optional<Json> b = bordroGetir(personelId); b && odendi(*b)) {
        OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::uyari, kOdenmis);
        co_return false;
    }
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(&Api::personelBordroOlustur);
    g.basari = QStringLiteral("Bordro hesaplandı");
    g.yanit = [](const ApiResponse &r, const Json &) {
        // A numeric "net" in the reply goes into the success text; without one the handler returns
        // an empty string.
        const Json &net = r.member("net");
        return net.is_number() ? QStringLiteral("Bordro hesaplandı (Net: %1 ₺)")
                                     .arg(TurkishFormat::plainText(net))
                               : QString();
    };
    Json govde = Json::object();
    govde["personel_id"] = personelId;
    govde["yil"] = seciliYil();
    govde["ay"] = seciliAy();
    co_return co_await gonder(std::move(govde), std::move(g));
}

QCoro::Task<bool> KurumPersonelMaasController::bordroOdendi(qint64 id)
{
    if (id < 1) {
        OfisBildirim::hata(QStringLiteral("Kaydın numarası okunamadı; işlem yapılmadı."));
        co_return false;
    }
    Gonderim g;
    // The payslip's id is carried by the capture, since the body starts empty, and the institution
    // is read from the body the request receives. The reload setting is left alone here, as no
    // handler changes the row locally.
    g.istek = [id](const Json &b) {
        return Api::bordroOdendi(json::toInt(json::member(b, "kurum_id")), id);
    };
    g.basari = QStringLiteral("Ödendi");
    co_return co_await gonder(Json::object(), std::move(g));
}
