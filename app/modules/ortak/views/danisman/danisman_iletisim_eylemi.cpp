/*
 * Runs four contact actions through the same two steps: a blank value stops with a warning,
 * otherwise a link is built and opened. The actions differ only in their link builder, their
 * messages and the set of schemes they admit.
 */
#include "danisman_iletisim_eylemi.h"

#include "modules/ortak/controllers/danisman_snackbar.h"
#include "modules/ortak/models/danisman_iletisim.h"
#include "platform/url_launcher.h"

#include <QUrl>

#include <optional>

namespace {
// The order of the tests matters: the optional is checked before it is dereferenced, and the
// launcher is called only once the scheme has passed. A missing link, a refused scheme and a
// failed launch all end in the same `failure` text.
void open(const std::optional<QUrl> &url, UrlLauncher::Schemes schemes, const QString &failure)
{
    if (!url || !UrlLauncher::isAllowed(*url, schemes) || !UrlLauncher::current().openUrl(*url))
        DanismanSnackbar::error(QStringLiteral("Hata"), failure);
}

// Trimming serves the test only; the link builders receive the value as it was given.
bool present(const QString &value, const QString &missing)
{
    if (!value.trimmed().isEmpty())
        return true;
    DanismanSnackbar::warning(QStringLiteral("Uyarı"), missing);
    return false;
}
} // namespace

void DanismanIletisimEylemi::ara(const QString &telefon)
{
    if (present(telefon, QStringLiteral("Telefon numarası bulunamadı")))
        open(DanismanIletisim::aramaLinki(telefon),
             UrlLauncher::Schemes::webMailPhone,
             QStringLiteral("Arama başlatılamadı"));
}

void DanismanIletisimEylemi::eposta(const QString &email)
{
    if (present(email, QStringLiteral("E-posta adresi bulunamadı")))
        open(DanismanIletisim::epostaLinki(email),
             UrlLauncher::Schemes::webMailPhone,
             QStringLiteral("E-posta uygulaması açılamadı"));
}

void DanismanIletisimEylemi::whatsapp(const QString &telefon)
{
    if (present(telefon, QStringLiteral("Telefon numarası bulunamadı")))
        open(DanismanIletisim::whatsappLinki(telefon),
             UrlLauncher::Schemes::web,
             QStringLiteral("WhatsApp açılamadı"));
}

void DanismanIletisimEylemi::web(const QString &webSitesi)
{
    if (present(webSitesi, QStringLiteral("Web sitesi bulunamadı")))
        open(DanismanIletisim::webLinki(webSitesi),
             UrlLauncher::Schemes::web,
             QStringLiteral("Web sitesi açılamadı"));
}
