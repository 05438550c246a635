/*
 * Registers the cached reads of the HR notifications and the staff requests, counts the unread and
 * the waiting rows straight from those lists, and sends the user's actions to the service. Each
 * action fills a Gonderim with its request and texts and hands it to gonder; the requests that
 * need kurum_id take it from the body they are called with. uyariSatirlari recomputes both counts
 * at each call, so there is no stored total to keep in step.
 */
#include "kurum_personel_bildirim_controller.h"

#include "core/turkish_format.h"
#include "services/api_services/kurum_personel_api_service.h"

namespace {
using Api = KurumPersonelApiService;

} // namespace

KurumPersonelBildirimController::KurumPersonelBildirimController()
{
    okumalar({
        {.liste = QStringLiteral("bildirimler"),
         .istek = [](const Ofis::Baglam &b) { return Api::bildirimListesi(b.kurumId); },
         .onbellek = QStringLiteral("personel_bildirim")},
        {.liste = QStringLiteral("talepler"),
         .istek = [](const Ofis::Baglam &b) { return Api::talepListesi(b.kurumId); },
         .onbellek = QStringLiteral("personel_talep")},
    });
}

// The type is tested before the value is taken, because get on the wrong type would throw. So 0
// and "0" count as unread, while a missing member falls through the tests and counts as read.
bool KurumPersonelBildirimController::okunmamis(const Json &b)
{
    const Json &o = json::member(b, "okundu");
    if (o.is_boolean())
        return !o.get<bool>();
    if (o.is_number())
        return json::toDouble(o) == 0;
    return o.is_string() && o.get<std::string>() == "0";
}

int KurumPersonelBildirimController::okunmamisSayisi() const
{
    return int(std::ranges::count_if(bildirimler(), &okunmamis));
}

int KurumPersonelBildirimController::bekleyenTalepSayisi() const
{
    return int(std::ranges::count_if(talepler(), [](const Json &t) {
        return json::stringAt(t, "durum") == u"beklemede";
    }));
}

QCoro::Task<bool> KurumPersonelBildirimController::otomatikOlustur()
{
    Gonderim g;
    g.istek = [](const Json &b) { return Api::bildirimOtomatik(json::intAt(b, "kurum_id")); };
    // The text is built from the reply's `eklenen`: 3 gives "3 bildirim oluşturuldu". An empty
    // text is replaced by 0, so the sentence keeps its number.
    g.yanit = [](const ApiResponse &r, const Json &) -> QString {
        const QString n = TurkishFormat::plainText(r.member("eklenen"));
        return (n.isEmpty() ? QStringLiteral("0") : n) + QStringLiteral(" bildirim oluşturuldu");
    };
    g.basari = QStringLiteral("0 bildirim oluşturuldu");
    return gonder(Json::object(), std::move(g));
}

QCoro::Task<bool> KurumPersonelBildirimController::bildirimOkundu(qint64 id)
{
    Gonderim g;
    g.istek = PersonelAlt::idIle(&Api::bildirimOkundu, id);
    g.sessiz = true;
    return gonder(Json::object(), std::move(g));
}

QCoro::Task<bool> KurumPersonelBildirimController::talepEkle(Json kayit)
{
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(&Api::talepEkle);
    g.basari = QStringLiteral("Talep oluşturuldu");
    return gonder(std::move(kayit), std::move(g));
}

QCoro::Task<bool> KurumPersonelBildirimController::talepCevapla(qint64 id, QString cevap, QString durum)
{
    Gonderim g;
    g.istek = [id, cevap, durum](const Json &b) {
        return Api::talepCevapla(json::intAt(b, "kurum_id"), id, cevap, durum);
    };
    g.basari = QStringLiteral("Talep cevaplandı");
    return gonder(Json::object(), std::move(g));
}

// Both rows are returned even when a count is zero; the count stands in the text and again as the
// row's last value.
QList<PersonelUyari> KurumPersonelBildirimController::uyariSatirlari() const
{
    const int okunmamis = okunmamisSayisi();
    const int bekleyen = bekleyenTalepSayisi();
    return {
        {12, QStringLiteral("bildirim"), QStringLiteral("%1 okunmamış İK bildirimi var").arg(okunmamis),
         MaterialIcon::notificationsActive, 13, okunmamis},
        {13, QStringLiteral("talep"), QStringLiteral("%1 bekleyen personel talebi var").arg(bekleyen),
         MaterialIcon::inbox, 13, bekleyen},
    };
}
