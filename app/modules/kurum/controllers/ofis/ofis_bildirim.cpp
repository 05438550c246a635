#include "ofis_bildirim.h"

#include "core/user_notifier.h"

#include <chrono>

namespace {
using namespace std::chrono_literals;

const QColor kYesilZemin = QColor::fromRgba(0xFFC8E6C9);
const QColor kYesilYazi = QColor::fromRgba(0xFF2E7D32);
const QColor kKirmiziZemin = QColor::fromRgba(0xFFFFCDD2);
const QColor kKirmiziYazi = QColor::fromRgba(0xFFC62828);

void renkli(bool hataMi,
            const QString &baslik,
            const QString &mesaj,
            std::chrono::milliseconds sure)
{
    UserNotifier::Snackbar s;
    s.kind = hataMi ? UserNotifier::Kind::error : UserNotifier::Kind::success;
    s.title = baslik;
    s.message = mesaj;
    s.duration = sure;
    s.background = hataMi ? kKirmiziZemin : kYesilZemin;
    s.foreground = hataMi ? kKirmiziYazi : kYesilYazi;
    UserNotifier::show(s);
}

UserNotifier::Kind turu(const QString &baslik)
{
    if (baslik == QLatin1String("Hata"))
        return UserNotifier::Kind::error;
    if (baslik == QLatin1String("Uyarı"))
        return UserNotifier::Kind::warning;
    if (baslik == QLatin1String("Başarılı"))
        return UserNotifier::Kind::success;
    return UserNotifier::Kind::info;
}
} // namespace

namespace OfisBildirim {

void basarili(const QString &mesaj)
{
    renkli(false, QStringLiteral("Başarılı ✅"), mesaj, 3s);
}

void hata(const QString &mesaj)
{
    renkli(true, QStringLiteral("Hata"), mesaj, 3s);
}

void finansBasarili(const QString &mesaj)
{
    renkli(false, QStringLiteral("Başarılı ✓"), mesaj, 2s);
}

void finansHata(const QString &mesaj)
{
    renkli(true, QStringLiteral("Hata"), mesaj, 4s);
}

void notr(const QString &baslik, const QString &mesaj, Yer yer)
{
    UserNotifier::Snackbar s;
    s.kind = turu(baslik);
    s.title = baslik;
    s.message = mesaj;
    s.duration = 3s;
    s.background = QColor::fromRgba(0xD9E0E0E0); // translucent grey
    s.foreground = QColor::fromRgba(0xFF212121);
    s.atTop = yer == Yer::ust;
    UserNotifier::show(s);
}

} // namespace OfisBildirim
