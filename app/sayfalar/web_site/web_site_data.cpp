/*
 * Supplies two fixed tables of site content: the cards for choosing a login role and the entries
 * of the nav bar. Each accessor builds its table on the first call and returns the same list by
 * const reference from then on, so callers share one copy and cannot change it. Row order is
 * display order in both.
 */
#include "web_site_data.h"

// Values fill WLoginRole by position, so two swapped strings would still compile and land in the
// wrong fields. Each route is the key between "/" and "/login", as in "veli" and "/veli/login"; a
// renamed key needs its route changed too. Colours carry alpha FF in the top byte.
const QList<WLoginRole> &WebSiteData::loginRoles()
{
    // A static local is initialised once, even with concurrent first calls, and does not depend on
    // the start-up order of other globals.
    static const QList<WLoginRole> roles{
        {QStringLiteral("danisman"),
         QStringLiteral("Danışman"),
         QStringLiteral("👨‍🏫"),
         0xFF005DA9,
         0xFF00AEEF,
         QStringLiteral("assets/images/web/rol/danisman.webp"),
         QStringLiteral("Ben Danışmanım"),
         QStringLiteral("Öğrenci yönetimi, randevular, BEP, soru bankası ve raporlar tek panelde."),
         QStringLiteral("/danisman/login")},
        {QStringLiteral("ogrenci"),
         QStringLiteral("Öğrenci"),
         QStringLiteral("🎒"),
         0xFFF58220,
         0xFFF9A825,
         QStringLiteral("assets/images/web/rol/ogrenci.webp"),
         QStringLiteral("Ben Öğrenciyim"),
         QStringLiteral(
             "Çalışma planı, ders programı, deneme analizi ve mesajlar parmağının ucunda."),
         QStringLiteral("/ogrenci/login")},
        {QStringLiteral("veli"),
         QStringLiteral("Veli"),
         QStringLiteral("👨‍👩‍👧"),
         0xFF34A853,
         0xFF06B6D4,
         QStringLiteral("assets/images/web/rol/veli.webp"),
         QStringLiteral("Ben Veliyim"),
         QStringLiteral("Çocuğunun gelişimini canlı izle, danışmanıyla anlık iletişim kur."),
         QStringLiteral("/veli/login")},
        {QStringLiteral("ogretmen"),
         QStringLiteral("Öğretmen"),
         QStringLiteral("📘"),
         0xFF7B61FF,
         0xFFA78BFA,
         QStringLiteral("assets/images/web/rol/ogretmen.webp"),
         QStringLiteral("Ben Öğretmenim"),
         QStringLiteral("Soru bankası, DUDI içerikleri ve sınıf değerlendirme araçları."),
         QStringLiteral("/ogretmen/login")},
        {QStringLiteral("kurum"),
         QStringLiteral("Kurum"),
         QStringLiteral("🏛️"),
         0xFFEA4335,
         0xFFFB7185,
         QStringLiteral("assets/images/web/rol/kurum.webp"),
         QStringLiteral("Bir Kurumu Temsil Ediyorum"),
         QStringLiteral(
             "40+ alt modülle okul, kurs veya dershanenin tüm süreçlerini tek panelden yönet."),
         QStringLiteral("/kurum/login")},
        {QStringLiteral("admin"),
         QStringLiteral("Admin"),
         QStringLiteral("⚙️"),
         0xFF0F172A,
         0xFF475569,
         QStringLiteral("assets/images/web/logo.png"),
         QStringLiteral("Sistemi Yönetiyorum"),
         QStringLiteral("Çok kurumlu yönetim, sistem logları ve global ayarlar."),
         QStringLiteral("/admin/login")},
    };
    return roles;
}

// Each label is tied to its WNav value rather than to its position, so rewording or moving a row
// leaves its target unchanged.
const QList<WebSiteData::NavLabel> &WebSiteData::navLabels()
{
    static const QList<NavLabel> labels{
        {QStringLiteral("Özellikler"), WNav::ozellikler},
        {QStringLiteral("Roller"), WNav::roller},
        {QStringLiteral("Kurum"), WNav::kurum},
        {QStringLiteral("Fiyatlandırma"), WNav::fiyat},
        {QStringLiteral("SSS"), WNav::sss},
        {QStringLiteral("İletişim"), WNav::iletisim},
    };
    return labels;
}
