#pragma once

#include "modules/ortak/models/danisman_model.h"

#include <QString>

#include <functional>

class QWidget;

// The parts of the counsellor detail page.
namespace DanismanDetayBolum {
// "Erkek", "Kadın", else "Belirtilmemiş" (exact codes).
QString cinsiyetEtiketi(const QString &cinsiyet);
// An ISO date or date-time as "dd MMMM yyyy" in Turkish; other text as stored;
// "Belirtilmemiş" when missing or empty.
QString dogumTarihiMetni(const std::optional<QString> &dogumTarihi);
// "4.5 (12)"
QString puanMetni(const DanismanModel &d);

QWidget *istatistikler(const DanismanModel &d, QWidget *parent);
// Each returns nullptr when the Part leaves the card out.
QWidget *hakkinda(const DanismanModel &d, QWidget *parent);
QWidget *iletisim(const DanismanModel &d, QWidget *parent);
QWidget *uzmanliklar(const DanismanModel &d, QWidget *parent);
QWidget *detayliBilgiler(const DanismanModel &d, QWidget *parent);
QWidget *hizmetTurleri(const DanismanModel &d, QWidget *parent);
// `onMessage` runs on "Mesaj Gönder"; without one the button opens the
// signed-in user's conversation with the counsellor.
QWidget *eylemler(const DanismanModel &d, QWidget *parent, std::function<void()> onMessage = {});
} // namespace DanismanDetayBolum
