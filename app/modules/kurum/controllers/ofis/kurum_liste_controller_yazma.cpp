#include "kurum_liste_controller.h"

#include "core/guarded.h"
#include "core/turkish_format.h"
#include "core/user_notifier.h"

#include <cmath>
#include <utility>

// The controller's writes: row actions, asked first where they declare a
// question, a form's send and the checks a send's body goes through.

namespace {

// A row action's key: its id, or the row itself when it has none.
QString satirAnahtari(const Json &satir)
{
    const qint64 id = Ofis::satirId(satir);
    return id > 0 ? QString::number(id) : json::dumpString(satir);
}

QCoro::Task<> sonucsuz(QCoro::Task<bool> is)
{
    co_await std::move(is);
}

} // namespace

void KurumListeController::yazimdanSonra()
{
    Guarded::start(yukle(true));
}

bool KurumListeController::gidiyor(const Json &satir) const
{
    return m_gidenler.contains(satirAnahtari(satir));
}

QCoro::Task<bool> KurumListeController::eylem(Ofis::SatirEylemi e, Json satir)
{
    if (e.idGerekir && Ofis::satirId(satir) <= 0)
        co_return false;
    const QString anahtar = satirAnahtari(satir);
    if (m_gidenler.contains(anahtar))
        co_return false;
    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    m_gidenler.insert(anahtar);
    Q_EMIT eylemDurumu();
    bool ok = false;
    if (e.calistir) {
        QCoro::Task<bool> is = e.calistir(satir);
        ok = co_await std::move(is);
    } else if (e.govde) {
        Json govde = e.govde(satir);
        QCoro::Task<bool> is = gonder(std::move(govde), e.gonderim);
        ok = co_await std::move(is);
    }
    if (ayniKurum(nesil) && !isClosed()) {
        m_gidenler.remove(anahtar);
        Q_EMIT eylemDurumu();
    }
    co_return ok;
}

void KurumListeController::eylemSor(const Ofis::SatirEylemi &e, const Json &satir)
{
    if (e.idGerekir && Ofis::satirId(satir) <= 0)
        return;
    UserNotifier *n = UserNotifier::current();
    if (!e.soru.metin || !n) {
        Guarded::start(sonucsuz(eylem(e, satir)));
        return;
    }
    const std::weak_ptr<Controller> zayif = weak_from_this();
    n->confirm(e.soru.baslik, e.soru.metin(satir), e.soru.dugme,
               e.soru.yikici ? UserNotifier::Action::destructive : UserNotifier::Action::plain,
               [zayif, e, satir](bool evet) {
                   if (!evet)
                       return;
                   if (auto c = std::static_pointer_cast<KurumListeController>(zayif.lock()))
                       Guarded::start(sonucsuz(c->eylem(e, satir)));
               });
}

QCoro::Task<bool> KurumListeController::formGonder(Ofis::SayfaFormu f, Json alanlar)
{
    if (f.ekle) {
        QCoro::Task<bool> is = f.ekle(std::move(alanlar));
        const bool ok = co_await std::move(is);
        co_return ok;
    }
    if (!f.gonderim.istek)
        co_return false;
    if (f.gonderim.basari.isEmpty())
        f.gonderim.basari = f.form.basari;
    f.gonderim.bildirim = m_bildirim; // a page's forms speak in its style
    Json govde = Json::object();
    if (f.gonderim.kurumIdYaz)
        govde["kurum_id"] = 0; // first; the send puts the institution in
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
        govde[it.key()] = it.value();
    if (!f.gonderim.gunAnahtari.empty())
        govde[f.gonderim.gunAnahtari] = baglam().gunMetni().toStdString();
    QCoro::Task<bool> is = gonder(std::move(govde), f.gonderim);
    const bool ok = co_await std::move(is);
    co_return ok;
}

std::optional<QString>
KurumListeController::tarihDenetle(const Json &govde, std::string_view anahtar, const QString &ad)
{
    const QString metin = json::toString(json::member(govde, anahtar)).trimmed();
    if (metin.isEmpty() || TurkishFormat::readIsoDateTime(metin))
        return std::nullopt;
    return ad + QStringLiteral(" geçerli bir tarih olmalı (YYYY-AA-GG, ör. 2025-03-14)");
}

std::optional<QString>
KurumListeController::reeleCevir(Json &govde, std::string_view anahtar, const QString &ad)
{
    const Json &v = json::member(govde, anahtar);
    std::optional<double> sayi;
    if (v.is_number() && !v.is_boolean())
        sayi = v.get<double>();
    else if (v.is_string())
        sayi = TurkishFormat::readNumber(QString::fromStdString(v.get<std::string>()));
    if (!sayi || !std::isfinite(*sayi))
        return ad + QStringLiteral(" bir sayı olmalı (ör. 85 veya 85,5)");
    govde[std::string(anahtar)] = *sayi;
    return std::nullopt;
}
