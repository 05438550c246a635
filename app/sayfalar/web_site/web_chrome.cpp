/*
 * Turns site routes and the operator's contact details into navigation and outside links.
 * footColumns() builds the footer's data, with in-app entries carrying a route and contact entries
 * carrying a url, and it calls mapSearchLink() for the address. No state is kept here: the
 * navigator and the contact are looked up again on each call.
 */
#include "web_chrome.h"

#include "core/navigation/app_navigator.h"
#include "core/operator_contact.h"
#include "core/settings_keys.h"
#include "platform/url_launcher.h"

#include <QUrl>
#include <QUrlQuery>

void WebChrome::push(const QString &route)
{
    // Without an active navigator the call does nothing. The isEmpty() test has to come before
    // last(), which needs a non-empty list. A second tap on "/giris" while it is on top adds no
    // second page.
    AppNavigator *navigator = AppNavigator::active();
    if (!navigator
        || (!navigator->stackNames().isEmpty() && navigator->stackNames().last() == route))
        return;
    navigator->push(route);
}

void WebChrome::footLaunch(const QString &text)
{
    UrlLauncher::launch(text, UrlLauncher::Schemes::webMailPhone);
}

QString WebChrome::whatsAppLink()
{
    return OperatorContact::fromSettings().chatLink(
        QStringLiteral("Nuvela hakkında bilgi almak istiyorum."));
}

QString WebChrome::mapSearchLink(const QString &address)
{
    // The setting supplies scheme and host; a path in it is overwritten by the next line.
    QUrl url(SettingsKeys::mapSearchBaseUrl.value());
    url.setPath(QStringLiteral("/maps/search/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    // Encoded before it is added, because QUrlQuery would take a raw "&" as a separator: "A & B"
    // goes in as "A%20%26%20B" and stays one value.
    query.addQueryItem(QStringLiteral("query"),
                       QString::fromLatin1(QUrl::toPercentEncoding(address)));
    url.setQuery(query.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

QList<WebChrome::FootColumn> WebChrome::footColumns()
{
    // Read once, so a contact row's label and its link come from the same values.
    const OperatorContact contact = OperatorContact::fromSettings();
    const QString address = contact.addressLine();
    return {
        {QStringLiteral("Ürün"),
         {{QStringLiteral("Özellikler"), QStringLiteral("/web/ozellikler"), {}},
          {QStringLiteral("Roller"), QStringLiteral("/web/roller"), {}},
          {QStringLiteral("Kurum Modülü"), QStringLiteral("/web/kurum"), {}},
          {QStringLiteral("Fiyatlandırma"), QStringLiteral("/web/fiyat"), {}}}},
        {QStringLiteral("Kaynaklar"),
         {{QStringLiteral("SSS"), QStringLiteral("/web/sss"), {}},
          {QStringLiteral("Blog"), QStringLiteral("/web/blog"), {}},
          {QStringLiteral("Kullanım Kılavuzu"), QStringLiteral("/web/kullanim-kilavuzu"), {}},
          {QStringLiteral("Geliştirici Belgeleri"),
           QStringLiteral("/web/gelistirici-belgeleri"),
           {}}}},
        {QStringLiteral("Yasal"),
         {{QStringLiteral("KVKK Aydınlatma Metni"), QStringLiteral("/web/kvkk"), {}},
          {QStringLiteral("Gizlilik Politikası"), QStringLiteral("/web/gizlilik"), {}},
          {QStringLiteral("Kullanım Şartları"), QStringLiteral("/web/kullanim-sartlari"), {}},
          {QStringLiteral("Çerez Politikası"), QStringLiteral("/web/cerez-politikasi"), {}}}},
        {QStringLiteral("İletişim"),
         {{contact.email, {}, OperatorContact::mailtoUrl(contact.email)},
          {contact.phone, {}, contact.phoneLink()},
          {address, {}, mapSearchLink(address)}}},
    };
}
