/*
 * Keeps the table of the module's pages and the helpers they call for snackbars, theme colours and
 * reading service records. The public snackbar functions differ only in kind, title and colour and
 * go through one private builder; the colour functions share one light-or-dark choice. The record
 * readers turn a missing or null field into a fallback, so a page can build its cards without
 * checking each field first.
 */
#include "kurum_modulu_ortak.h"

#include "core/user_notifier.h"
#include "theme/app_theme.h"

using namespace std::chrono_literals;

namespace KurumModulu {

const QList<Sayfa> &sayfalar()
{
    static const QList<Sayfa> list{
        {QStringLiteral("Kurum İletişim"),
         QStringLiteral("Telefon, e-posta, adres"),
         QColor(0x1565C0),
         QColor(0x42A5F5),
         iletisimRota,
         Fa::addressBook},
        {QStringLiteral("Şikayet & Öneri"),
         QStringLiteral("Görüş ve şikayetlerinizi iletin"),
         QColor(0xE53935),
         QColor(0xEF5350),
         sikayetRota,
         Fa::bullhorn},
        {QStringLiteral("Yemekhane"),
         QStringLiteral("Haftalık menü ve değerlendirme"),
         QColor(0xE65100),
         QColor(0xFF8F00),
         yemekhaneRota,
         Fa::utensils},
        {QStringLiteral("Belge Gönder"),
         QStringLiteral("Belge yükle / paylaşılan belgeler"),
         QColor(0x6A1B9A),
         QColor(0xAB47BC),
         belgeRota,
         Fa::fileArrowUp},
        {QStringLiteral("Duyurular"),
         QStringLiteral("Kurumdan gelen duyurular"),
         QColor(0x00838F),
         QColor(0x26C6DA),
         duyurularRota,
         Fa::bellSolid},
        {QStringLiteral("Etkinlikler"),
         QStringLiteral("Geziler, törenler, yarışmalar"),
         QColor(0x2E7D32),
         QColor(0x66BB6A),
         etkinliklerRota,
         Fa::calendarSolid},
        {QStringLiteral("Toplantılar"),
         QStringLiteral("Yaklaşan toplantılar ve katılım"),
         QColor(0x512DA8),
         QColor(0x7C4DFF),
         toplantilarRota,
         Fa::users},
    };
    return list;
}

// Searches the table in order, so an unknown route, the hub's included, gets the first entry
// (Kurum İletişim) instead of failing. The reference stays valid because the list is a
// function-local static.
const Sayfa &sayfa(const QString &rota)
{
    for (const Sayfa &s : sayfalar()) {
        if (s.rota == rota)
            return s;
    }
    return sayfalar().first();
}

namespace {
void snackbar(UserNotifier::Kind kind,
              const QString &title,
              const QString &message,
              const QColor &background)
{
    UserNotifier::Snackbar s;
    s.kind = kind;
    s.title = title;
    s.message = message;
    s.duration = 3000ms;
    s.background = background;
    s.foreground = Qt::white;
    s.atTop = true;
    UserNotifier::show(s);
}

// The theme is read at the moment of the call, so a colour stored earlier does not follow a later
// theme switch.
QColor tema(QRgb light, QRgb dark)
{
    return QColor::fromRgb(AppTheme::isDark() ? dark : light);
}

QColor saydam(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}
} // namespace

QColor kirmizi()
{
    return tema(0xE53935, 0xEF5350);
}
QColor amber()
{
    return tema(0xFFC107, 0xFFCA28);
}
QColor yesil()
{
    return tema(0x4CAF50, 0x66BB6A);
}
QColor gri()
{
    return tema(0x7B8794, 0x78909C);
}

void uyari(const QString &message)
{
    snackbar(UserNotifier::Kind::warning, QStringLiteral("Uyarı"), message, amber());
}

void hata(const QString &message)
{
    snackbar(UserNotifier::Kind::error, QStringLiteral("Hata"), message, saydam(kirmizi(), 0.9));
}

void basarili(const QString &message)
{
    snackbar(
        UserNotifier::Kind::success, QStringLiteral("Başarılı"), message, saydam(yesil(), 0.9));
}

QString metin(const Json &record, std::string_view key, const QString &fallback)
{
    return json::stringAt(record, key, fallback);
}

QString
ilkMetin(const Json &record, std::initializer_list<std::string_view> keys, const QString &fallback)
{
    for (std::string_view key : keys) {
        // Only null moves the search on: with {"baslik": "", "konu": "Veli"} the empty baslik wins
        // and konu is not read.
        const Json &value = json::member(record, key);
        if (!value.is_null())
            return json::toString(value);
    }
    return fallback;
}

QString tarihKismi(const QString &stamp)
{
    // A stamp that joins date and time with "T" has no blank, so it comes back whole, as does an
    // empty one.
    const qsizetype blank = stamp.indexOf(QLatin1Char(' '));
    return blank < 0 ? stamp : stamp.left(blank);
}

QString buyukHarf(const QString &code)
{
    return code.toUpper();
}

std::optional<QList<Json>> nesneler(const ApiResponse &reply)
{
    // nullopt stands for a failed or malformed reply, while an empty list is a valid answer
    // without records; callers can tell the two apart.
    if (!reply.success || !reply.payload().is_array())
        return std::nullopt;
    QList<Json> out;
    for (const Json &item : reply.payload()) {
        // Items of other types are dropped without failing the list: one object, a 5 and a null
        // yield one record.
        if (item.is_object())
            out.append(item);
    }
    return out;
}

} // namespace KurumModulu
