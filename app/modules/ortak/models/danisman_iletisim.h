#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Contact links built from a counsellor record. Numbers are the national
// ten digits: "0532 111 22 33", "532-111-2233" and "+90 532 111 22 33" all
// give the same link; anything that does not come to ten digits gives none.
namespace DanismanIletisim {
std::optional<QString> ulusalNumara(const QString &telefon);
// "tel:+90" and the ten digits.
std::optional<QUrl> aramaLinki(const QString &telefon);
// The click-to-chat address (a setting) with the path "/90" and the digits.
std::optional<QUrl> whatsappLinki(const QString &telefon);
// "mailto:" and the address; none unless it holds an "@" with text on both sides.
std::optional<QUrl> epostaLinki(const QString &email);
// The site as given when it begins with "http", else with "https://" in
// front; none unless the result is an http or https URL with a host.
std::optional<QUrl> webLinki(const QString &webSitesi);
} // namespace DanismanIletisim
