/*
 * Turns the personnel module's codes into Turkish labels. Each family has a table built on first
 * use and kept until the program ends; the inline shortcuts in the header pass theirs to
 * resolve(), which handles the empty code itself and leaves the rest to the table. Rows give only
 * a code and a label, the last two fields staying empty. The same code may read differently in two
 * families, so a code has to go to its own family's table. KodTablosu is only declared in the
 * header; its full definition is needed here to build the tables.
 */
#include "personel_labels.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"

namespace PersonelLabel {

// Forwards to KodTablosu, so that callers get the readable form without including that class.
// "yari__gun-izni" becomes "Yari Gun Izni": a run of separators counts as one, and Turkish letters
// that the code lacks are not restored.
QString prettify(const QString &metin)
{
    return KodTablosu::guzellestir(metin);
}

// With izinTablosu(), "yillik" gives "Yıllık İzin", a code without a row such as "dogum_sonrasi"
// gives "Dogum Sonrasi", and null gives the dash.
QString resolve(const KodTablosu &tablo, const Json &kod)
{
    const QString metin = json::toString(kod);
    // Tested before the lookup, so the table is never asked for an empty code.
    if (metin.isEmpty())
        return QStringLiteral("—");
    return tablo.etiket(metin);
}

// Leave types. The static local is built once, on the first call, even when threads race for it,
// and the returned reference stays valid afterwards; the tables below work the same way.
const KodTablosu &izinTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("yillik"), QStringLiteral("Yıllık İzin"), {}, {}},
        {QStringLiteral("hastalik"), QStringLiteral("Hastalık İzni"), {}, {}},
        {QStringLiteral("mazeret"), QStringLiteral("Mazeret İzni"), {}, {}},
        {QStringLiteral("ucretsiz"), QStringLiteral("Ücretsiz İzin"), {}, {}},
        {QStringLiteral("dogum"), QStringLiteral("Doğum İzni"), {}, {}},
        {QStringLiteral("evlilik"), QStringLiteral("Evlilik İzni"), {}, {}},
        {QStringLiteral("olum"), QStringLiteral("Ölüm/Vefat İzni"), {}, {}},
        {QStringLiteral("babalik"), QStringLiteral("Babalık İzni"), {}, {}},
        {QStringLiteral("sut"), QStringLiteral("Süt İzni"), {}, {}},
        {QStringLiteral("idari"), QStringLiteral("İdari İzin"), {}, {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, {}},
    });
    return t;
}

// Leave request states. Waiting is "bekliyor" here but "beklemede" in talepStTablosu(), though
// both read "Beklemede".
const KodTablosu &izinStTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("bekliyor"), QStringLiteral("Beklemede"), {}, {}},
        {QStringLiteral("onaylandi"), QStringLiteral("Onaylandı"), {}, {}},
        {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi"), {}, {}},
        {QStringLiteral("iptal"), QStringLiteral("İptal Edildi"), {}, {}},
    });
    return t;
}

// Reasons for leaving. Three reasons are known by two codes each: "performans" and
// "performans_dususu", "muddet_sonu" and "sure_sonu", "deneme_suresi" and "deneme_sonu". Fifteen
// codes thus share twelve labels, and a label cannot be turned back into its code. "olum" reads
// "Vefat" here, but "Ölüm/Vefat İzni" among the leave types.
const KodTablosu &cikisTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("istifa"), QStringLiteral("İstifa"), {}, {}},
        {QStringLiteral("performans"), QStringLiteral("Performans Düşüklüğü"), {}, {}},
        {QStringLiteral("performans_dususu"), QStringLiteral("Performans Düşüklüğü"), {}, {}},
        {QStringLiteral("disiplin"), QStringLiteral("Disiplin İhlali"), {}, {}},
        {QStringLiteral("muddet_sonu"), QStringLiteral("Süresi Doldu"), {}, {}},
        {QStringLiteral("sure_sonu"), QStringLiteral("Süresi Doldu"), {}, {}},
        {QStringLiteral("karsilikli"), QStringLiteral("Karşılıklı Anlaşma"), {}, {}},
        {QStringLiteral("emeklilik"), QStringLiteral("Emeklilik"), {}, {}},
        {QStringLiteral("deneme_suresi"), QStringLiteral("Deneme Süresi Sonu"), {}, {}},
        {QStringLiteral("deneme_sonu"), QStringLiteral("Deneme Süresi Sonu"), {}, {}},
        {QStringLiteral("ekonomik"), QStringLiteral("Ekonomik Nedenler"), {}, {}},
        {QStringLiteral("fesih"), QStringLiteral("İş Akdi Feshi"), {}, {}},
        {QStringLiteral("olum"), QStringLiteral("Vefat"), {}, {}},
        {QStringLiteral("askerlik"), QStringLiteral("Askerlik"), {}, {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, {}},
    });
    return t;
}

// Dismissal states. "bekliyor" means the waiting period here and reads "Bekleme Süresinde", not
// "Beklemede" as for leave, so the two state tables cannot stand in for each other.
const KodTablosu &cikarmaStTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("bekliyor"), QStringLiteral("Bekleme Süresinde"), {}, {}},
        {QStringLiteral("aktife_alindi"), QStringLiteral("Aktife Alındı"), {}, {}},
        {QStringLiteral("kalici_silindi"), QStringLiteral("Kalıcı Silindi"), {}, {}},
        {QStringLiteral("iptal"), QStringLiteral("İptal Edildi"), {}, {}},
    });
    return t;
}

// Document kinds. The rows matter beyond spelling: "kvkk" reads "KVKK Onamı", a consent, where the
// readable form would only say "Kvkk", and "foto" is written out as "Fotoğraf".
const KodTablosu &belgeTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("kimlik"), QStringLiteral("Kimlik / Nüfus"), {}, {}},
        {QStringLiteral("diploma"), QStringLiteral("Diploma / Eğitim Belgesi"), {}, {}},
        {QStringLiteral("sertifika"), QStringLiteral("Sertifika"), {}, {}},
        {QStringLiteral("sozlesme"), QStringLiteral("Sözleşme"), {}, {}},
        {QStringLiteral("saglik"), QStringLiteral("Sağlık Raporu"), {}, {}},
        {QStringLiteral("kvkk"), QStringLiteral("KVKK Onamı"), {}, {}},
        {QStringLiteral("is_basvuru"), QStringLiteral("İş Başvuru Belgesi"), {}, {}},
        {QStringLiteral("adli_sicil"), QStringLiteral("Adli Sicil"), {}, {}},
        {QStringLiteral("ikametgah"), QStringLiteral("İkametgah"), {}, {}},
        {QStringLiteral("foto"), QStringLiteral("Fotoğraf"), {}, {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, {}},
    });
    return t;
}

// Kinds of staff request. Without its row "egitim_basvuru" would read "Egitim Basvuru" instead of
// "Eğitim Başvurusu"; the table supplies both the Turkish letters and the word ending.
const KodTablosu &talepTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("sikayet"), QStringLiteral("Şikayet"), {}, {}},
        {QStringLiteral("oneri"), QStringLiteral("Öneri"), {}, {}},
        {QStringLiteral("izin_talebi"), QStringLiteral("İzin Talebi"), {}, {}},
        {QStringLiteral("bordro_itiraz"), QStringLiteral("Bordro İtirazı"), {}, {}},
        {QStringLiteral("egitim_basvuru"), QStringLiteral("Eğitim Başvurusu"), {}, {}},
        {QStringLiteral("belge_talebi"), QStringLiteral("Belge Talebi"), {}, {}},
        {QStringLiteral("avans_talebi"), QStringLiteral("Avans Talebi"), {}, {}},
        {QStringLiteral("izin_iptal"), QStringLiteral("İzin İptali"), {}, {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, {}},
    });
    return t;
}

// Request states. Unlike the leave states there is a step of being looked into, "inceleniyor", and
// a request ends as "tamamlandi" where a leave ends as "onaylandi".
const KodTablosu &talepStTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("beklemede"), QStringLiteral("Beklemede"), {}, {}},
        {QStringLiteral("inceleniyor"), QStringLiteral("İnceleniyor"), {}, {}},
        {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı"), {}, {}},
        {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi"), {}, {}},
        {QStringLiteral("iptal"), QStringLiteral("İptal Edildi"), {}, {}},
    });
    return t;
}

// Training kinds. "isg" needs its row, as the readable form would be just "Isg". "kvkk" is the
// training here, not the consent of belgeTablosu(), and "yonetim" reads "Yöneticilik", not the
// department's "Yönetim".
const KodTablosu &egitimTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("oryantasyon"), QStringLiteral("Oryantasyon"), {}, {}},
        {QStringLiteral("mesleki"), QStringLiteral("Mesleki Gelişim"), {}, {}},
        {QStringLiteral("isg"), QStringLiteral("İş Sağlığı & Güvenliği"), {}, {}},
        {QStringLiteral("kvkk"), QStringLiteral("KVKK"), {}, {}},
        {QStringLiteral("liderlik"), QStringLiteral("Liderlik"), {}, {}},
        {QStringLiteral("teknik"), QStringLiteral("Teknik Eğitim"), {}, {}},
        {QStringLiteral("kisisel"), QStringLiteral("Kişisel Gelişim"), {}, {}},
        {QStringLiteral("yonetim"), QStringLiteral("Yöneticilik"), {}, {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, {}},
    });
    return t;
}

// States of an assigned training. An overrun one is "sure_doldu"; its label "Süresi Doldu" also
// appears among the reasons for leaving, under other codes.
const KodTablosu &atamaTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("atandi"), QStringLiteral("Atandı"), {}, {}},
        {QStringLiteral("devam_ediyor"), QStringLiteral("Devam Ediyor"), {}, {}},
        {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı"), {}, {}},
        {QStringLiteral("iptal"), QStringLiteral("İptal Edildi"), {}, {}},
        {QStringLiteral("sure_doldu"), QStringLiteral("Süresi Doldu"), {}, {}},
    });
    return t;
}

// Contract kinds. The codes mix the term (open or fixed), the working time (full or part) and the
// standing (trainee, temporary, trial), yet a contract's single code picks just one of them.
const KodTablosu &sozlesmeTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("belirsiz_sureli"), QStringLiteral("Belirsiz Süreli"), {}, {}},
        {QStringLiteral("belirli_sureli"), QStringLiteral("Belirli Süreli"), {}, {}},
        {QStringLiteral("kismi_zamanli"), QStringLiteral("Kısmi Zamanlı"), {}, {}},
        {QStringLiteral("tam_zamanli"), QStringLiteral("Tam Zamanlı"), {}, {}},
        {QStringLiteral("stajyer"), QStringLiteral("Stajyer Sözleşmesi"), {}, {}},
        {QStringLiteral("sozlesmeli"), QStringLiteral("Sözleşmeli"), {}, {}},
        {QStringLiteral("gecici"), QStringLiteral("Geçici"), {}, {}},
        {QStringLiteral("deneme"), QStringLiteral("Deneme Süresi"), {}, {}},
    });
    return t;
}

// Contract states. Terminated ("feshedildi") and run out ("sona_erdi") are kept apart, and both
// differ from "pasif".
const KodTablosu &sozlesmeStTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("aktif"), QStringLiteral("Aktif"), {}, {}},
        {QStringLiteral("pasif"), QStringLiteral("Pasif"), {}, {}},
        {QStringLiteral("feshedildi"), QStringLiteral("Feshedildi"), {}, {}},
        {QStringLiteral("sona_erdi"), QStringLiteral("Sona Erdi"), {}, {}},
        {QStringLiteral("beklemede"), QStringLiteral("Beklemede"), {}, {}},
    });
    return t;
}

// Departments. A department without a row still reads sensibly, but in plain letters:
// "insan_kaynaklari" becomes "Insan Kaynaklari". "idari" is the department here and a kind of
// leave in izinTablosu().
const KodTablosu &depTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("yonetim"), QStringLiteral("Yönetim"), {}, {}},
        {QStringLiteral("egitim"), QStringLiteral("Eğitim"), {}, {}},
        {QStringLiteral("idari"), QStringLiteral("İdari"), {}, {}},
        {QStringLiteral("guvenlik"), QStringLiteral("Güvenlik"), {}, {}},
        {QStringLiteral("temizlik"), QStringLiteral("Temizlik"), {}, {}},
        {QStringLiteral("sofor"), QStringLiteral("Şoför"), {}, {}},
        {QStringLiteral("muhasebe"), QStringLiteral("Muhasebe"), {}, {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, {}},
    });
    return t;
}

// Payroll states: calculated and paid are separate, so a calculated payroll does not read as paid.
const KodTablosu &bordroTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("hesaplandi"), QStringLiteral("Hesaplandı"), {}, {}},
        {QStringLiteral("odendi"), QStringLiteral("Ödendi"), {}, {}},
        {QStringLiteral("iptal"), QStringLiteral("İptal Edildi"), {}, {}},
        {QStringLiteral("beklemede"), QStringLiteral("Beklemede"), {}, {}},
    });
    return t;
}

// Shifts. "yari_gun" reads "Yarım Gün", where the readable form would give "Yari Gun".
const KodTablosu &vardiyaTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("sabah"), QStringLiteral("Sabah Vardiyası"), {}, {}},
        {QStringLiteral("ogle"), QStringLiteral("Öğle Vardiyası"), {}, {}},
        {QStringLiteral("aksam"), QStringLiteral("Akşam Vardiyası"), {}, {}},
        {QStringLiteral("gece"), QStringLiteral("Gece Vardiyası"), {}, {}},
        {QStringLiteral("tam_gun"), QStringLiteral("Tam Gün"), {}, {}},
        {QStringLiteral("yari_gun"), QStringLiteral("Yarım Gün"), {}, {}},
        {QStringLiteral("esnek"), QStringLiteral("Esnek"), {}, {}},
        {QStringLiteral("hafta_sonu"), QStringLiteral("Hafta Sonu"), {}, {}},
    });
    return t;
}

// Onboarding states. "devam_ediyor", "tamamlandi" and "iptal" read as in atamaTablosu();
// "beklemede" stands here where that table has "atandi".
const KodTablosu &onboardingTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("devam_ediyor"), QStringLiteral("Devam Ediyor"), {}, {}},
        {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı"), {}, {}},
        {QStringLiteral("iptal"), QStringLiteral("İptal Edildi"), {}, {}},
        {QStringLiteral("beklemede"), QStringLiteral("Beklemede"), {}, {}},
    });
    return t;
}

// Employment kinds for insurance. "tam_zamanli", "kismi_zamanli" and "sozlesmeli" read as in
// sozlesmeTablosu(), but "stajyer" is the person here and the contract there, and temporary work
// is "gecici_isci" instead of "gecici". "yari_zamanli" and "kismi_zamanli" are separate codes with
// separate labels.
const KodTablosu &sigortaTablosu()
{
    static const KodTablosu t = KodTablosu::guzellestirerek({
        {QStringLiteral("tam_zamanli"), QStringLiteral("Tam Zamanlı"), {}, {}},
        {QStringLiteral("yari_zamanli"), QStringLiteral("Yarı Zamanlı"), {}, {}},
        {QStringLiteral("kismi_zamanli"), QStringLiteral("Kısmi Zamanlı"), {}, {}},
        {QStringLiteral("gecici_isci"), QStringLiteral("Geçici İşçi"), {}, {}},
        {QStringLiteral("stajyer"), QStringLiteral("Stajyer"), {}, {}},
        {QStringLiteral("sozlesmeli"), QStringLiteral("Sözleşmeli"), {}, {}},
        {QStringLiteral("cagrı_uzerine"), QStringLiteral("Çağrı Üzerine"), {}, {}},
        {QStringLiteral("mevsimlik"), QStringLiteral("Mevsimlik"), {}, {}},
    });
    return t;
}

} // namespace PersonelLabel
