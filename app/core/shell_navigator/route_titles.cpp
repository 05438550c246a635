/*
 * Turns a route name into the title shown for it in the trail. titleFor looks the whole name up in
 * a fixed table and falls back to fromRoute, which makes a title out of the name's own text. The
 * shell controller and its page resolver call titleFor when a push or a page route brings no title
 * of its own. Nothing here changes after the table is built on first use, so the same route gives
 * the same title each time.
 */
#include "route_titles.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {
// Hands out a reference to one shared map. titleFor calls this twice, once for the lookup and once
// for the end marker, and the two iterators can only be compared because both belong to that same
// map.
const QHash<QString, QString> &titles()
{
    // Keys are compared as whole literal strings, case and slashes included. The ":id" key
    // therefore matches only a route spelled with ":id"; "/danisman/detay/42" misses it and gets
    // the derived title "42". A route missing from this list still gets a title, but without
    // Turkish letters its path lacks: "/kurum/odeme" would read "Odeme" instead of "Ödeme". If a
    // key were entered twice, the later title would win.
    static const QHash<QString, QString> map = {
        // Counsellor
        {"/danisman/home", "Ana Sayfa"},
        {"/danisman/ilanlarim", "İlanlarım"},
        {"/danisman/randevularim", "Randevularım"},
        {"/danisman/mesajlar-sayfa", "Mesajlar"},
        {"/danisman/degerlendirmeler", "Değerlendirmeler"},
        {"/danisman/istatistikler", "İstatistikler"},
        {"/danisman/ayarlar", "Ayarlar"},
        {"/danisman/harita", "Harita"},
        {"/danisman/ders-programi", "Ders Programı"},
        {"/danisman/soru-bankasi", "Soru Bankası"},
        {"/danisman/profil-duzenle", "Profili Düzenle"},
        {"/danisman/detay/:id", "Danışman Detay"},
        {"/danisman/dudi", "DUDI"},
        // Student
        {"/ogrenci/home", "Ana Sayfa"},
        {"/ogrenci/calisma-plani", "Çalışma Planı"},
        {"/ogrenci/ders-programim", "Ders Programım"},
        {"/ogrenci/sinav-takip", "Sınav Takip"},
        {"/ogrenci/mesajlar-sayfa", "Mesajlar"},
        {"/ogrenci/ayarlar", "Ayarlar"},
        {"/ogrenci/harita", "Harita"},
        {"/ogrenci/devamsizliklar", "Devamsızlıklar"},
        {"/ogrenci/soru-bankasi", "Soru Bankası"},
        {"/ogrenci/atanmis-sorular", "Atanmış Sorular"},
        {"/ogrenci/profil-duzenle", "Profili Düzenle"},
        {"/ogrenci/dudi", "DUDI"},
        // Teacher
        {"/ogretmen/home", "Ana Sayfa"},
        {"/ogretmen/dudi", "DUDI"},
        {"/ogretmen/soru-bankasi", "Soru Bankası"},
        // Parent
        {"/veli/home", "Ana Sayfa"},
        {"/veli/soru-bankasi", "Soru Bankası"},
        {"/veli/cocuk-sorular", "Çocuğun Soruları"},
        {"/veli/profil-duzenle", "Profili Düzenle"},
        {"/veli/dudi", "DUDI"},
        // Administrator
        {"/admin/home", "Ana Sayfa"},
        {"/admin/soru-bankasi", "Soru Bankası"},
        // Institution
        {"/kurum/home", "Ana Sayfa"},
        {"/kurum/ogrenciler", "Öğrenciler"},
        {"/kurum/danismanlar", "Danışmanlar"},
        {"/kurum/mesajlar", "Mesajlar"},
        {"/kurum/istatistikler", "İstatistikler"},
        {"/kurum/ayarlar", "Ayarlar"},
        {"/kurum/deneme-sinav", "Deneme Sınavı"},
        {"/kurum/soru-bankasi", "Soru Bankası"},
        {"/kurum/kutuphane", "Kütüphane"},
        {"/kurum/servis", "Servis"},
        {"/kurum/portfolyo", "Portfolyo"},
        {"/kurum/disiplin", "Disiplin"},
        {"/kurum/saglik", "Sağlık"},
        {"/kurum/lab", "Laboratuvar"},
        {"/kurum/kantin", "Kantin"},
        {"/kurum/burs", "Burs"},
        {"/kurum/kulupler", "Kulüpler"},
        {"/kurum/rehberlik", "Rehberlik"},
        {"/kurum/mezunlar", "Mezunlar"},
        {"/kurum/staj", "Staj"},
        {"/kurum/akademik-takvim", "Akademik Takvim"},
        {"/kurum/nobet", "Nöbet"},
        {"/kurum/anket", "Anket"},
        {"/kurum/sertifika", "Sertifika"},
        {"/kurum/on-kayit", "Ön Kayıt"},
        {"/kurum/online-sinav", "Online Sınav"},
        {"/kurum/envanter", "Envanter"},
        {"/kurum/temizlik", "Temizlik"},
        {"/kurum/guvenlik", "Güvenlik"},
        {"/kurum/yemekhane", "Yemekhane"},
        {"/kurum/spor", "Spor"},
        {"/kurum/etkinlik", "Etkinlik"},
        {"/kurum/duyuru", "Duyuru"},
        {"/kurum/veli-gorusme", "Veli Görüşme"},
        {"/kurum/sinav-analiz", "Sınav Analizi"},
        {"/kurum/devamsizlik", "Devamsızlık"},
        {"/kurum/odeme", "Ödeme"},
        {"/kurum/ziyaretci", "Ziyaretçi"},
        {"/kurum/sozlesme", "Sözleşme"},
        {"/kurum/arac", "Araç"},
        {"/kurum/bakim", "Bakım"},
        {"/kurum/egitim-plan", "Eğitim Planı"},
        {"/kurum/performans", "Performans"},
        {"/kurum/harcama", "Harcama"},
        {"/kurum/toplanti", "Toplantı"},
        {"/kurum/belge", "Belge"},
        {"/kurum/ai", "Kurum AI"},
        // Member-side institution pages
        {"/kurum-modulu/hub", "Kurum Modülü"},
        {"/kurum-modulu/iletisim", "İletişim"},
        {"/kurum-modulu/sikayet", "Şikâyet"},
        {"/kurum-modulu/yemekhane", "Yemekhane"},
        {"/kurum-modulu/belge", "Belge Gönder"},
        {"/kurum-modulu/duyurular", "Duyurular"},
        {"/kurum-modulu/etkinlikler", "Etkinlikler"},
        {"/kurum-modulu/toplantilar", "Toplantılar"},
        // Others
        {"/nuvela-ai", "Nuvela AI"},
        {"/universiteler", "Üniversiteler"},
        {"/puan-hesaplama", "Puan Hesaplama"},
        {"/taban-puanlar", "Taban Puanlar"},
        {"/yokatlas/program-arama", "Program Arama"},
        {"/yokatlas/favoriler", "Favoriler"},
        {"/blog", "Blog"},
        {"/blog/yazilar", "Yazılar"},
        {"/blog/yazi-detay", "Yazı Detay"},
        {"/about", "Hakkında"},
        {"/contact", "İletişim"},
        {"/privacy-policy", "Gizlilik"},
        {"/terms", "Kullanım Şartları"},
        {"/faq", "SSS"},
    };
    return map;
}
} // namespace

QString RouteTitles::titleFor(const QString &route)
{
    // An empty name stands for an unnamed page, so it skips the lookup and stays without a title.
    if (route.isEmpty())
        return {};
    const auto it = titles().constFind(route);
    // The fallback runs only on a miss, so a mapped title is never altered by the word splitting
    // below.
    return it != titles().constEnd() ? *it : fromRoute(route);
}

// Works on the text alone and doesn't consult the table, so it accepts a name no route has.
// "/kurum/yeni_form-2" gives "Yeni Form 2".
QString RouteTitles::fromRoute(const QString &route)
{
    // Stays empty when the route has no plain segment, as with "/" or "/:id"; the split below then
    // yields no words and the result is the empty text.
    QString last;
    for (const QString &segment : route.split(u'/', Qt::SkipEmptyParts)) {
        // Later segments overwrite earlier ones, so a parameter at the end leaves the segment
        // before it in place: "/a/detay/:id" ends with "detay".
        if (!segment.startsWith(u':'))
            last = segment;
    }
    QStringList words;
    // Skipping empty parts means doubled or outer separators add no blank words, and it also
    // guarantees that each word has a first character to read.
    for (QString word : last.split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts)) {
        // Unicode's own mapping: a leading "i" becomes "I", not "İ".
        const char32_t first = QStringView(word).toUcs4().first();
        // The result is kept as a string because upper-casing can lengthen a character, as "ß"
        // becomes "SS".
        const QString upper = QString::fromUcs4(&first, 1).toUpper();
        // A character outside the basic plane takes two UTF-16 units, and both must be replaced or
        // half of the pair would stay behind. The rest of the word keeps its case.
        word.replace(0, QChar::requiresSurrogates(first) ? 2 : 1, upper);
        words.append(word);
    }
    return words.join(u' ');
}
