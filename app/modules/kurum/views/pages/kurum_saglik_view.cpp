/*
 * Presents the students' health records as cards with a search box, an allergy count and an add
 * form, all described by sayfa() and run by OfisSayfaView. The card's colours come from which
 * texts are filled in: allergies and chronic illnesses change them, regular medicines don't. The
 * search text goes back into the read as a filter, and the count from the same answer appears both
 * on the search box and in the band.
 */
#include "kurum_saglik_view.h"

#include "modules/kurum/models/ofis/ofis_form.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// Written as alpha, red, green, blue: the leading FF makes it fully opaque, and FF, EB, EE give a
// pale red.
const QColor kSaglikAcikKirmizi{0xFFFFEBEE};

// A member written as text; a missing one is empty.
QString saglikMetni(const Json &r, const char *anahtar)
{
    return json::toString(json::member(r, anahtar));
}

// Meant for shown text only. The checks in kart() need the raw value, because a dash would count
// as a filled-in allergy or illness.
QString yoksaTire(const QString &s)
{
    return s.isEmpty() ? QStringLiteral("-") : s;
}

// The keys are the same members that kart() reads, so a renamed field has to change in both
// places. The student's name is the one field with a star.
Form saglikFormu()
{
    Form f;
    f.baslik = QStringLiteral("Sağlık Kaydı Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı*")},
        {.anahtar = QStringLiteral("kan_grubu"), .etiket = QStringLiteral("Kan Grubu"), .ipucu = QStringLiteral("A+, B-, ...")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("alerjiler"), .etiket = QStringLiteral("Alerjiler"), .satir = 2},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("kronik_hastaliklar"),
         .etiket = QStringLiteral("Kronik Hastalıklar"), .satir = 2},
        {.anahtar = QStringLiteral("surekli_ilaclar"), .etiket = QStringLiteral("Sürekli İlaçlar")},
        {.anahtar = QStringLiteral("acil_kisi_adi"), .etiket = QStringLiteral("Acil Durumda Aranacak Kişi")},
        {.anahtar = QStringLiteral("acil_kisi_telefon"), .etiket = QStringLiteral("Acil Telefon")},
        {.anahtar = QStringLiteral("sigorta_no"), .etiket = QStringLiteral("Sigorta No")},
    };
    yildizlilarZorunlu(f);
    return f;
}
} // namespace

// The three health texts are read first because they decide the colours, the warning icons and the
// opened sections alike.
Kart KurumSaglikView::kart(const Json &r)
{
    const QString alerji = saglikMetni(r, "alerjiler");
    const QString kronik = saglikMetni(r, "kronik_hastaliklar");
    const QString ilac = saglikMetni(r, "surekli_ilaclar");
    Kart k;
    k.id = satirId(r);
    k.baslik = saglikMetni(r, "ogrenci_adi");
    k.basHarfler = yoksaTire(saglikMetni(r, "kan_grubu"));
    // The avatar shows a question mark instead of a dash; this covers both a missing blood group
    // and one stored as "-".
    if (k.basHarfler == u"-")
        k.basHarfler = QStringLiteral("?");
    // Allergies win over chronic illnesses: a student with both gets orange, with an illness alone
    // red, and with neither green.
    k.fotoRenk = !alerji.isEmpty() ? Renkler::turuncu : !kronik.isEmpty() ? Renkler::kirmizi : Renkler::yesil;
    if (!alerji.isEmpty() || !kronik.isEmpty())
        k.zemin = kSaglikAcikKirmizi;
    // The warning icons carry no text and come before the insurance number. That number is
    // appended in every case, so the line is never empty.
    Satir alt;
    if (!alerji.isEmpty())
        alt.parcalar.append({MaterialIcon::warning, {}, Renkler::turuncu});
    if (!kronik.isEmpty())
        alt.parcalar.append({MaterialIcon::medicalInformation, {}, Renkler::kirmizi});
    alt.parcalar.append({{}, QStringLiteral("Sigorta: %1").arg(yoksaTire(saglikMetni(r, "sigorta_no"))), {}});
    k.satirlar.append(alt);
    // Each section is a coloured heading followed by the text, and is left out entirely when the
    // text is empty.
    if (!alerji.isEmpty()) {
        k.acilan.append({{{{}, QStringLiteral("🚨 Alerjiler:"), Renkler::turuncu}}});
        k.acilan.append({{{{}, alerji, {}}}, 3});
    }
    if (!kronik.isEmpty()) {
        k.acilan.append({{{{}, QStringLiteral("🏥 Kronik Hastalıklar:"), Renkler::kirmizi}}});
        k.acilan.append({{{{}, kronik, {}}}, 3});
    }
    if (!ilac.isEmpty()) {
        k.acilan.append({{{{}, QStringLiteral("💊 Sürekli İlaçlar:"), {}}}});
        k.acilan.append({{{{}, ilac, {}}}, 3});
    }
    // The emergency contact is added without a condition, so the opened card has at least this
    // line; with nothing recorded it reads "Acil: - (-)".
    k.acilan.append({{{MaterialIcon::phone,
                       QStringLiteral("Acil: %1 (%2)")
                           .arg(yoksaTire(saglikMetni(r, "acil_kisi_adi")), yoksaTire(saglikMetni(r, "acil_kisi_telefon"))),
                       {}}}});
    return k;
}

Sayfa KurumSaglikView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Sağlık Kayıtları");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.duzen = Duzen::kolon;
    s.liste = QStringLiteral("kayitlar");
    // Takes over s.liste, which must already be set. The filter name "arama" is the parameter the
    // search box below writes to.
    s.okumalar = {{.liste = s.liste,
                   .istek = [](const Baglam &b) {
                       return KurumEgitimApiService::saglikGetirFiltreli(b.kurumId, b.filtre(QStringLiteral("arama")));
                   },
                   .tamSayilar = {{"alerji_sayisi", QStringLiteral("alerji_sayisi")}}}};
    // The name alerji_sayisi links three places: the read that stores the count, this badge and
    // the band below. All three must match.
    s.arama = {.ipucu = QStringLiteral("Öğrenci ara..."),
               .parametre = QStringLiteral("arama"),
               .rozet = QStringLiteral("alerji_sayisi"),
               .rozetIkonu = MaterialIcon::warning,
               .rozetRengi = Renkler::turuncu};
    s.bant = {MaterialIcon::info, Renkler::turuncu, QStringLiteral("alerji_sayisi"),
              [](qint64 n) { return QStringLiteral("%1 öğrencinin alerji kaydı var").arg(n); }};
    s.kart = kart;
    s.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Kayıt Ekle"), .form = QStringLiteral("ekle")}};
    // Registered under "ekle", the form name that the add button refers to.
    s.formlar.insert(QStringLiteral("ekle"),
                     {saglikFormu(),
                      {.istek = [](const Json &g) { return KurumEgitimApiService::saglikKayitEkle(g); }, .sessiz = true},
                      {}});
    s.bosMetin = QStringLiteral("Sağlık kaydı bulunamadı");
    return s;
}

KurumSaglikView::KurumSaglikView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumSaglikView"));
}
