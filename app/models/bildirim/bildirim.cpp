#include "bildirim.h"

#include "core/clock.h"
#include "models/model_json.h"

namespace {
using namespace ModelJson;

std::optional<QString> optText(const Json &o, std::string_view k)
{
    return optionalText(o, k);
}
} // namespace

const QList<BildirimKategori> &BildirimKategoriler::all()
{
    static const QList<BildirimKategori> table{
        {QStringLiteral("randevu"), QStringLiteral("Randevu"), 0xE614, 0xFF667EEA},
        {QStringLiteral("mesaj"), QStringLiteral("Mesaj"), 0xE0CB, 0xFF00BCD4},
        {QStringLiteral("sistem"), QStringLiteral("Sistem"), 0xE88F, 0xFF607D8B},
        {QStringLiteral("akademik"), QStringLiteral("Akademik"), 0xE80C, 0xFF9C27B0},
        {QStringLiteral("finansal"), QStringLiteral("Finansal"), 0xEF63, 0xFF4CAF50},
        {QStringLiteral("duyuru"), QStringLiteral("Duyuru"), 0xEF49, 0xFFFF9800},
        {QStringLiteral("sinav"), QStringLiteral("Sınav"), 0xF04C, 0xFFF44336},
        {QStringLiteral("odev"), QStringLiteral("Ödev"), 0xE85D, 0xFFFFC107},
        {QStringLiteral("etkinlik"), QStringLiteral("Etkinlik"), 0xE878, 0xFFE91E63},
        {QStringLiteral("kurum"), QStringLiteral("Kurum"), 0xE0AF, 0xFF1976D2},
        {QStringLiteral("degerlendirme"), QStringLiteral("Değerlendirme"), 0xF06F, 0xFFFFB300},
        {QStringLiteral("ilan"), QStringLiteral("İlan"), 0xE943, 0xFF795548},
        {QStringLiteral("hatirlatma"), QStringLiteral("Hatırlatma"), 0xE192, 0xFF3F51B5},
    };
    return table;
}

const BildirimKategori &BildirimKategoriler::of(const QString &kod)
{
    const auto &table = all();
    for (const BildirimKategori &k : table) {
        if (k.kod == kod)
            return k;
    }
    return table[2];
}

bool Bildirim::okunduMu(const Json &object)
{
    const Json &v = json::member(object, "okundu");
    if (v.is_boolean())
        return v.get<bool>();
    return json::toString(v) == u"1";
}

Bildirim Bildirim::fromJson(const Json &o)
{
    Bildirim b;
    b.id = integer(o, "id");
    b.aliciRol = text(o, "alici_rol");
    b.aliciId = integer(o, "alici_id");
    b.kategori = text(o, "kategori", QStringLiteral("sistem"));
    b.tip = text(o, "tip");
    b.oncelik = text(o, "oncelik", QStringLiteral("normal"));
    b.baslik = text(o, "baslik");
    b.icerik = text(o, "icerik");
    b.ikon = optText(o, "ikon");
    b.renkKodu = optText(o, "renk");
    b.kaynakTip = optText(o, "kaynak_tip");
    b.kaynakId = optionalInteger(o, "kaynak_id");
    b.gonderenRol = optText(o, "gonderen_rol");
    b.gonderenId = optionalInteger(o, "gonderen_id");
    b.gonderenAd = optText(o, "gonderen_ad");
    b.medyaUrl = optText(o, "medya_url");
    b.medyaTipi = optText(o, "medya_tipi");
    b.dosyaAdi = optText(o, "dosya_adi");
    b.dosyaBoyut = optionalInteger(o, "dosya_boyut");
    b.url = optText(o, "url");
    b.aksiyonUrl = optText(o, "aksiyon_url");
    b.okundu = okunduMu(o);
    b.createdAt = dateTime(o, "created_at");
    return b;
}

Bildirim Bildirim::okunmus() const
{
    Bildirim copy = *this;
    copy.okundu = true;
    return copy;
}

const QString &Bildirim::kategoriEtiketi() const
{
    return BildirimKategoriler::of(kategori).etiket;
}

char32_t Bildirim::gorselIkon() const
{
    return BildirimKategoriler::of(kategori).ikon;
}

QColor Bildirim::renk() const
{
    if (renkKodu && renkKodu->size() == 7 && renkKodu->startsWith(u'#')) {
        bool ok = false;
        const uint rgb = renkKodu->mid(1).toUInt(&ok, 16);
        bool hex = ok;
        for (qsizetype i = 1; hex && i < 7; ++i)
            hex = QStringLiteral("0123456789abcdefABCDEF").contains(renkKodu->at(i));
        if (hex)
            return QColor::fromRgba(0xFF000000u | rgb);
    }
    return QColor::fromRgba(BildirimKategoriler::of(kategori).renk);
}

QString Bildirim::zamanKisa(const QDateTime &now) const
{
    if (!createdAt.isValid())
        return {};
    const qint64 seconds = createdAt.secsTo(now);
    if (seconds < 60)
        return QStringLiteral("şimdi");
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return QStringLiteral("%1 dk önce").arg(minutes);
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return QStringLiteral("%1 sa önce").arg(hours);
    const qint64 days = hours / 24;
    if (days < 7)
        return QStringLiteral("%1 gün önce").arg(days);
    const QDate d = createdAt.date();
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

QString Bildirim::zamanKisa() const
{
    return zamanKisa(Clock::now());
}

QString Bildirim::oncelikRozeti() const
{
    if (oncelik == u"acil")
        return QStringLiteral("ACİL");
    if (oncelik == u"yuksek")
        return QStringLiteral("YÜKSEK");
    return {};
}
