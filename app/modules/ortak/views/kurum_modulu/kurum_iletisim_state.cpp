#include "kurum_iletisim_state.h"

#include "core/operator_contact.h"

#include "kurum_modulu_ortak.h"
#include "platform/url_launcher.h"
#include "sayfalar/web_site/web_chrome.h"
#include "services/api_services/kurum_api_service.h"

#include <QPointer>

KurumIletisimState::KurumIletisimState(KurumModuluArgs args, QObject *parent)
    : QObject(parent)
    , m_args(std::move(args))
{}

QCoro::Task<> KurumIletisimState::yukle()
{
    QPointer<KurumIletisimState> self(this);
    const ApiResponse reply = co_await KurumApiService::getKurum(m_args.kurumId);
    if (!self)
        co_return;
    if (reply.success && reply.data) {
        const Json &data = json::member(*reply.data, "data");
        kayit = data.is_object() ? data : *reply.data;
    } else {
        hata = reply.message;
    }
    yukleniyor = false;
}

QString KurumIletisimState::ad(const Json &record)
{
    return KurumModulu::ilkMetin(record, {"kurum_adi", "ad"}, QStringLiteral("Kurum"));
}

QList<KurumIletisimState::Satir> KurumIletisimState::satirlar(const Json &record)
{
    using namespace KurumModulu;
    const QString telefon = metin(record, "telefon");
    const QString email = metin(record, "email");
    QString web = metin(record, "website");
    if (web.isEmpty())
        web = metin(record, "web");
    const QString adres = metin(record, "adres");
    const QString faks = metin(record, "fax");

    QList<Satir> out;
    if (!telefon.isEmpty())
        out.append({QStringLiteral("Telefon"),
                    telefon,
                    QColor(0x005DA9),
                    Fa::phone,
                    // A tel: link holds no blanks; "0216 345 00 12" dials as written.
                    QStringLiteral("tel:") + QString(telefon).remove(QLatin1Char(' '))});
    if (!email.isEmpty())
        out.append({QStringLiteral("E-posta"),
                    email,
                    QColor(0xE53935),
                    Fa::envelopeSolid,
                    OperatorContact::mailtoUrl(email)});
    if (!web.isEmpty())
        out.append(
            {QStringLiteral("Web"),
             web,
             QColor(0x2E7D32),
             Fa::globe,
             web.startsWith(QLatin1String("http")) ? web : QStringLiteral("https://") + web});
    if (!adres.isEmpty())
        out.append({QStringLiteral("Adres"),
                    adres,
                    QColor(0xE65100),
                    Fa::locationDot,
                    WebChrome::mapSearchLink(adres)});
    if (!faks.isEmpty())
        out.append({QStringLiteral("Faks"), faks, QColor(), Fa::fax, QString()});
    return out;
}

void KurumIletisimState::ac(const QString &link)
{
    UrlLauncher::launch(link, UrlLauncher::Schemes::webMailPhone);
}
