/*
 * Holds the menu rows in one static table and derives from it both the short menu and the row that
 * belongs to a route. Row positions matter, because yolIndeksi() returns an index into this table
 * and falls back to 0, the home row.
 */
#include "menu_konfigurasyon.h"

#include "modules/bep/core/routing/app_pages.h"

namespace bep {

const QList<MenuItem> &MenuKonfigurasyon::ogeler()
{
    auto oge = [](const char16_t *etiket, const char *ikon, const QString &yol, bool onemli,
                  const char16_t *aciklama) {
        // One icon name gives both variants: "groups" becomes "groups_outlined" for the normal
        // state and stays "groups" for the selected one.
        const QString ad = QLatin1StringView(ikon);
        return MenuItem{QString::fromUtf16(etiket), ad + QStringLiteral("_outlined"), ad, yol, onemli,
                        QString::fromUtf16(aciklama)};
    };
    // Five rows are flagged important, so the limit in onemliBesi() drops none; a sixth would be
    // left out there.
    static const QList<MenuItem> tablo{
        oge(u"Anasayfa", "dashboard", Rotalar::anasayfa, true, u"Genel bakış ve özet"),
        oge(u"Öğrenciler", "groups", Rotalar::ogrenciler, true, u"Öğrenci kayıtları"),
        oge(u"BEP'ler", "assignment", Rotalar::bepler, true, u"Bireyselleştirilmiş Eğitim Planları"),
        oge(u"Amaçlar", "flag", Rotalar::amaclar, true, u"Uzun & kısa dönem amaç havuzu"),
        oge(u"Değerlendirme", "fact_check", Rotalar::degerlendirme, true, u"Performans ölçüm & değerlendirme"),
        oge(u"Raporlar", "picture_as_pdf", Rotalar::raporlar, false, u"BEP çıktısı, PDF dışa aktarma"),
        oge(u"Loglar", "terminal", Rotalar::loglar, false, u"Sistem & uygulama logları"),
        oge(u"Ayarlar", "settings", Rotalar::ayarlar, false, u"Tema, dil, kullanıcı ayarları"),
    };
    return tablo;
}

QList<MenuItem> MenuKonfigurasyon::onemliBesi()
{
    QList<MenuItem> sonuc;
    for (const MenuItem &m : ogeler())
        if (m.onemli && sonuc.size() < 5)
            sonuc.append(m);
    return sonuc;
}

int MenuKonfigurasyon::yolIndeksi(const QString &yol)
{
    qsizetype enIyi = -1;
    int sonuc = 0;
    const QList<MenuItem> &tablo = ogeler();
    for (int i = 0; i < tablo.size(); ++i) {
        const QString &satir = tablo.at(i).yol;
        if (yol == satir)
            return i;
        if (satir == Rotalar::anasayfa)
            continue;
        // The added slash keeps similar names apart: a row "/a" takes "/a/7" but not "/ab". With
        // rows "/a" and "/a/b", the route "/a/b/7" goes to the longer one whatever the table
        // order.
        if (yol.startsWith(satir + u'/') && satir.size() > enIyi) {
            enIyi = satir.size();
            sonuc = i;
        }
    }
    return sonuc;
}

} // namespace bep
