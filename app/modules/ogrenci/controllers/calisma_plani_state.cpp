#include "calisma_plani_state.h"

CalismaPlaniState::CalismaPlaniState(QDate bugun, QObject *parent)
    : QObject(parent)
{
    seciliGun = bugun.isValid() ? bugun.dayOfWeek() : 1;
}

const QMap<int, QList<CalismaPlaniState::Gorev>> &CalismaPlaniState::plan()
{
    using R = Renk;
    static const QMap<int, QList<Gorev>> p{
        {1,
         {{"08:00 - 09:30", "TYT Matematik", "Fonksiyonlar & Limit", R::mavi, "calculator"},
          {"10:00 - 11:00", "TYT Türkçe", "Paragraf Soruları", R::turuncu, "book"},
          {"11:30 - 12:30", "AYT Fizik", "Kuvvet & Hareket", R::yesil, "atom"},
          {"14:00 - 15:00", "AYT Kimya", "Mol Hesapları", R::mor, "flask"},
          {"15:30 - 16:30", "TYT Geometri", "Üçgenler", R::pembe, "shapes"}}},
        {2,
         {{"08:00 - 09:30", "AYT Matematik", "Türev & İntegral", R::mavi, "calculator"},
          {"10:00 - 11:00", "TYT Tarih", "İnkılap Tarihi", R::turuncu, "landmark"},
          {"11:30 - 12:30", "AYT Biyoloji", "Hücre Biyolojisi", R::yesil, "dna"},
          {"14:00 - 15:30", "TYT Fen Bilimleri", "Genel Tekrar", R::turkuaz, "microscope"}}},
        {3,
         {{"08:00 - 09:30", "TYT Matematik", "Olasılık & Kombinasyon", R::mavi, "calculator"},
          {"10:00 - 11:00", "AYT Fizik", "Elektrik & Manyetizma", R::yesil, "bolt"},
          {"11:30 - 12:30", "TYT Coğrafya", "İklim & Bitki Örtüsü", R::kahve, "globe"},
          {"14:00 - 15:00", "AYT Kimya", "Organik Kimya", R::mor, "flask"},
          {"15:30 - 17:00", "Deneme Sınavı", "TYT Genel Deneme", R::kirmizi, "document"}}},
        {4,
         {{"08:00 - 09:30", "AYT Matematik", "Logaritma & Diziler", R::mavi, "calculator"},
          {"10:00 - 11:00", "TYT Türkçe", "Dil Bilgisi Kuralları", R::turuncu, "book"},
          {"11:30 - 12:30", "AYT Biyoloji", "Genetik & Evrim", R::yesil, "dna"},
          {"14:00 - 15:00", "TYT Felsefe", "Düşünce Tarihi", R::griMavi, "balance"}}},
        {5,
         {{"08:00 - 09:30", "TYT Matematik", "Problem Çözüm Teknikleri", R::mavi, "calculator"},
          {"10:00 - 11:00", "AYT Fizik", "Optik & Dalgalar", R::yesil, "atom"},
          {"11:30 - 12:30", "TYT Geometri", "Analitik Geometri", R::pembe, "shapes"},
          {"14:00 - 16:00", "Deneme Sınavı", "AYT Sayısal Deneme", R::kirmizi, "document"}}},
        {6,
         {{"09:00 - 10:30", "Eksik Konular", "Haftanın Eksikleri", R::kehribar, "warning"},
          {"11:00 - 13:00", "Deneme Sınavı", "TYT + AYT Genel Deneme", R::kirmizi, "document"},
          {"14:00 - 15:30", "Deneme Analizi", "Yanlış & Boş Analiz", R::camgobegi, "pie"}}},
        {7,
         {{"10:00 - 11:30", "Haftalık Tekrar", "Tüm dersler kısa tekrar", R::mavi, "repeat"},
          {"12:00 - 13:00",
           "Kaynak Araştırma",
           "Yeni kaynaklar & videolar",
           R::camgobegi,
           "search"},
          {"14:00 - 15:00", "Planlama", "Gelecek hafta planlaması", R::yesil, "calendar"}}},
    };
    return p;
}

QList<CalismaPlaniState::Gorev> CalismaPlaniState::gorevler(int gun)
{
    return plan().value(gun);
}

int CalismaPlaniState::toplamGorev()
{
    int n = 0;
    for (const QList<Gorev> &g : plan())
        n += int(g.size());
    return n;
}

const QStringList &CalismaPlaniState::kisaGunAdlari()
{
    static const QStringList l{"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    return l;
}

const QStringList &CalismaPlaniState::gunAdlari()
{
    static const QStringList l{
        "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
    return l;
}

QDate CalismaPlaniState::haftaBasi(const QDate &gun)
{
    return gun.addDays(-(gun.dayOfWeek() - 1));
}

void CalismaPlaniState::gunSec(int gun)
{
    if (gun >= 1 && gun <= 7)
        seciliGun = gun;
}

void CalismaPlaniState::degistir(int anahtar)
{
    tamamlananlar.update([anahtar](QSet<int> &set) {
        if (!set.remove(anahtar))
            set.insert(anahtar);
    });
}
