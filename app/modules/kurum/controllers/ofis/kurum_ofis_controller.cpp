#include "kurum_ofis_controller.h"

#include "ofis_bildirim.h"

#include "core/guarded.h"
#include "core/logging/dev_log.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"

KurumOfisController::KurumOfisController()
    : m_auth(KurumAuthController::bul())
{
    m_gorulenKurum = kurumId();
    m_auth->currentKurum.subscribe(this, [this] { kurumDegisti(); });
}

qint64 KurumOfisController::kurumId() const
{
    const std::optional<KurumModel> &kurum = m_auth->currentKurum();
    return kurum ? kurum->id : 0;
}

void KurumOfisController::onInit()
{
    Guarded::start(load());
}

// Nothing of one institution is left for the next: the lists go, tokens and
// replies of the old one stop counting, and a new one loads.
void KurumOfisController::kurumDegisti()
{
    const qint64 id = kurumId();
    if (id == m_gorulenKurum)
        return;
    m_gorulenKurum = id;
    ++m_kurumNesli;
    m_mesgul = 0;
    m_yazim = 0;
    sayacDegisti();
    sifirla();
    if (id > 0 && isInitialized() && !isClosed())
        Guarded::start(load());
}

void KurumOfisController::sayacDegisti()
{
    yukleniyor = m_mesgul > 0;
    gonderiliyor = m_yazim > 0;
}

KurumOfisController::Mesgul::Mesgul(KurumOfisController *c, bool yazim)
    : m_c(c)
    , m_kurumNesli(c->m_kurumNesli)
    , m_yazim(yazim)
{
    ++(yazim ? c->m_yazim : c->m_mesgul);
    c->sayacDegisti();
}

KurumOfisController::Mesgul::Mesgul(Mesgul &&o) noexcept
    : m_c(std::exchange(o.m_c, nullptr))
    , m_kurumNesli(o.m_kurumNesli)
    , m_yazim(o.m_yazim)
{}

KurumOfisController::Mesgul &KurumOfisController::Mesgul::operator=(Mesgul &&o) noexcept
{
    if (this != &o) {
        birak();
        m_c = std::exchange(o.m_c, nullptr);
        m_kurumNesli = o.m_kurumNesli;
        m_yazim = o.m_yazim;
    }
    return *this;
}

KurumOfisController::Mesgul::~Mesgul()
{
    birak();
}

void KurumOfisController::Mesgul::birak()
{
    KurumOfisController *c = std::exchange(m_c, nullptr);
    if (!c || c->m_kurumNesli != m_kurumNesli)
        return;
    int &sayac = m_yazim ? c->m_yazim : c->m_mesgul;
    sayac = std::max(0, sayac - 1);
    c->sayacDegisti();
}

void KurumOfisController::bildir(const Gonderim &g, bool basari, const QString &mesaj)
{
    OfisBildirim::goster(OfisBildirim::stil(g), basari ? OfisBildirim::Tur::basari : OfisBildirim::Tur::hata, mesaj);
}

Ofis::Yazma KurumOfisController::tanili(QString kanal, QString eylem, Ofis::Yazma istek)
{
    return [kanal, eylem, istek](const Json &govde) -> QCoro::Task<ApiResponse> {
        const qint64 id = json::intAt(govde, "id");
        DevLog::write(kanal, QStringLiteral("▶ %1 isteği%2").arg(eylem, id > 0 ? QStringLiteral(" id=%1").arg(id) : QString()), 500);
        QCoro::Task<ApiResponse> is = istek(govde);
        ApiResponse r = co_await std::move(is);
        DevLog::write(kanal, QStringLiteral("◀ %1 yanıt: success=%2 status=%3")
                                 .arg(eylem, r.success ? QStringLiteral("true") : QStringLiteral("false"))
                                 .arg(r.statusCode), 500);
        co_return r;
    };
}

qint64 KurumOfisController::yeniId(const ApiResponse &r)
{
    qint64 yeni = json::toInt(r.member("id"));
    if (yeni <= 0)
        yeni = json::intAt(r.payload(), "id");
    return std::max<qint64>(0, yeni);
}

void KurumOfisController::yazimdanSonra()
{
    Guarded::start(load());
}

QCoro::Task<bool> KurumOfisController::gonder(Json govde, Gonderim g)
{
    if (m_yazim > 0)
        co_return false;
    const qint64 id = kurumId();
    if (id <= 0) {
        bildir(g, false, g.oturumYok.isEmpty() ? kOturumYok : g.oturumYok);
        co_return false;
    }
    if (!g.zorunlu.empty() && json::toString(json::member(govde, g.zorunlu)).trimmed().isEmpty()) {
        bildir(g, false, g.zorunluMetin);
        co_return false;
    }
    if (!govde.is_object())
        govde = Json::object();
    if (g.kurumIdYaz)
        govde["kurum_id"] = id;
    if (g.hazirla) {
        if (const std::optional<QString> sorun = g.hazirla(govde)) {
            if (!sorun->isEmpty())
                OfisBildirim::goster(g.bildirim == Ofis::Bildirim::notrUst ? Ofis::Bildirim::notrUst
                                                                           : Ofis::Bildirim::notrAlt,
                                     OfisBildirim::Tur::uyari, *sorun);
            co_return false;
        }
    }

    auto self = shared_from_this();
    const Nesil nesil = simdikiNesil();
    Mesgul yazim(this, true);
    Mesgul busy;
    if (g.mesgul)
        busy = mesgul();
    QCoro::Task<ApiResponse> istek = g.istek(govde);
    const ApiResponse r = co_await std::move(istek);
    if (!ayniKurum(nesil) || isClosed())
        co_return false;
    busy = Mesgul();
    yazim = Mesgul();
    if (!r.success && r.outcomeUnknown) {
        bildir(g, false, r.message); // the transport's text: it may have been stored
        yazimdanSonra();             // the reload shows whether it was
        co_return false;
    }
    if (!r.success) {
        // A refusal the service answered without a message of its own says
        // the send's text; no answer at all says the transport's.
        const bool mesajsiz = r.statusCode > 0
                              && (r.message.isEmpty() || json::toString(r.member("message")).trimmed().isEmpty());
        bildir(g, false,
               mesajsiz && !g.hataMetni.isEmpty() ? g.hataMetni
               : !r.message.isEmpty()             ? r.message
                                                  : QStringLiteral("İşlem tamamlanamadı."));
        co_return false;
    }
    QString metin = g.basari;
    if (g.yanitMesaji) {
        if (QString m = json::toString(r.member("message")).trimmed(); !m.isEmpty())
            metin = std::move(m);
    }
    if (g.yanit) {
        if (QString m = g.yanit(r, govde); !m.isEmpty())
            metin = std::move(m);
    }
    if (g.yenile)
        yazimdanSonra();
    if (!g.sessiz && !metin.isEmpty()) // a write whose reload shows it says nothing
        bildir(g, true, metin);
    co_return true;
}
