/*
 * Reads typed values out of a row and prepares optional ones for writing. A column that is absent
 * and one that is null look the same, because QVariantMap::value returns an invalid QVariant for
 * an unknown key. Required readers throw VeritabaniHatasi with column and id; the others return
 * nothing or a fallback.
 */
#include "satir.h"

#include "core/clock.h"
#include "modules/bep/data/api/bep_hatasi.h"
#include "modules/bep/data/models/tarih.h"

namespace bep::satir {

namespace {
// Never returns, so callers may use the value right after the check. The id in the message is
// blank if the row has none.
[[noreturn]] void eksik(const QString &kolon, const Satir &s)
{
    throw VeritabaniHatasi(u"Kayıt okunamadı: `" + kolon + u"` alanı eksik ya da geçersiz (id="
                           + s.value(QStringLiteral("id")).toString() + u')');
}

// Judges the stored type, not the content: the text "12" and the double 12.0 are both refused.
bool tamsayiMi(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}
} // namespace

// A value of the wrong type gives nothing, just like null; tamsayi() turns that into an exception.
std::optional<qint64> secimliTamsayi(const Satir &s, const QString &kolon)
{
    const QVariant v = s.value(kolon);
    if (v.isNull() || !tamsayiMi(v))
        return std::nullopt;
    return v.toLongLong();
}

qint64 tamsayi(const Satir &s, const QString &kolon)
{
    const auto sayi = secimliTamsayi(s, kolon);
    if (!sayi)
        eksik(kolon, s);
    return *sayi;
}

// Empty text is accepted; null or a number throws.
QString metin(const Satir &s, const QString &kolon)
{
    const QVariant v = s.value(kolon);
    if (v.isNull() || v.typeId() != QMetaType::QString)
        eksik(kolon, s);
    return v.toString();
}

std::optional<QString> secimliMetin(const Satir &s, const QString &kolon)
{
    const QVariant v = s.value(kolon);
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

std::optional<QDateTime> secimliTarih(const Satir &s, const QString &kolon)
{
    return tarih::oku(s.value(kolon));
}

QDateTime tarihYoksaSimdi(const Satir &s, const QString &kolon)
{
    const auto zaman = tarih::oku(s.value(kolon));
    return zaman ? *zaman : Clock::now();
}

QDateTime kesinTarih(const Satir &s, const QString &kolon)
{
    const auto zaman = tarih::oku(s.value(kolon));
    if (!zaman)
        throw VeritabaniHatasi(u"Kayıt okunamadı: `" + kolon + u"` tarihi geçersiz (\""
                               + s.value(kolon).toString() + u"\", id="
                               + s.value(QStringLiteral("id")).toString() + u')');
    return *zaman;
}

// "a,,b" gives {"a", "b"}, while "a, b" keeps the space in " b". Null gives an empty list.
QStringList liste(const Satir &s, const QString &kolon)
{
    const QString metin = s.value(kolon).toString();
    return metin.split(u',', Qt::SkipEmptyParts);
}

// A QVariant wrapping a null QString does not itself report isNull(), hence the explicit empty
// QVariant.
QVariant deger(const QString &metin)
{
    return metin.isNull() ? QVariant() : QVariant(metin);
}

QVariant deger(const std::optional<QString> &metin)
{
    return metin ? QVariant(*metin) : QVariant();
}

QVariant deger(const std::optional<qint64> &sayi)
{
    return sayi ? QVariant(*sayi) : QVariant();
}

} // namespace bep::satir
