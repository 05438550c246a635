/*
 * Describes the page as data and hands it to the base view, which runs it. The folder path is one
 * list behind a shared pointer: the closures made in sayfa hold it, and so does the view. Entering
 * a folder or picking a step on the path bar first changes that list, then sets the folder filter
 * from its last entry, and the reads send that filter. Folders and documents load as two lists and
 * are merged into one, where a marker key on the folder rows decides their card, heading and tap.
 */
#include "kurum_belge_view.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"


using namespace Ofis;

namespace {
const QString kBelgeler = QStringLiteral("belgeler");
const QString kKlasorler = QStringLiteral("klasorler");
const QString kKlasor = QStringLiteral("klasor");
// Set on folder rows by satirHesabi and taken off again in klasoreGir. Rows without it are treated
// as documents.
constexpr char kKlasorMu[] = "_klasor";

// A row action that only shows `metin`. It uses nothing from the row, so it asks for no id; the
// text is captured by value because the action outlives this call.
SatirEylemi belgeBilgisi(const QString &metin)
{
    SatirEylemi e;
    e.idGerekir = false;
    e.sayfada = [metin](KurumListeController &c, const Json &) {
        OfisBildirim::goster(c.bildirimStili(), OfisBildirim::Tur::bilgi, metin);
    };
    return e;
}

} // namespace

namespace KurumYonetim {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The labels are left empty, as kart takes only the icon and the colour.
const KodTablosu &KurumBelgeView::uzantilar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("pdf"), {}, Renkler::kirmizi, MaterialIcon::pictureAsPdf},
            {QStringLiteral("doc"), {}, Renkler::mavi, MaterialIcon::description},
            {QStringLiteral("docx"), {}, Renkler::mavi, MaterialIcon::description},
            {QStringLiteral("xls"), {}, Renkler::yesil, MaterialIcon::tableChart},
            {QStringLiteral("xlsx"), {}, Renkler::yesil, MaterialIcon::tableChart},
            {QStringLiteral("ppt"), {}, Renkler::turuncu, MaterialIcon::slideshow},
            {QStringLiteral("pptx"), {}, Renkler::turuncu, MaterialIcon::slideshow},
            {QStringLiteral("jpg"), {}, Renkler::mor, MaterialIcon::image},
            {QStringLiteral("jpeg"), {}, Renkler::mor, MaterialIcon::image},
            {QStringLiteral("png"), {}, Renkler::mor, MaterialIcon::image},
            {QStringLiteral("gif"), {}, Renkler::mor, MaterialIcon::image},
            {QStringLiteral("mp4"), {}, Renkler::pembe, MaterialIcon::videocam},
            {QStringLiteral("avi"), {}, Renkler::pembe, MaterialIcon::videocam},
            {QStringLiteral("mov"), {}, Renkler::pembe, MaterialIcon::videocam},
            {QStringLiteral("mp3"), {}, Renkler::camgobegi, Fa::headset},
            {QStringLiteral("wav"), {}, Renkler::camgobegi, Fa::headset},
            {QStringLiteral("zip"), {}, Renkler::gri, Fa::fileZipper},
            {QStringLiteral("rar"), {}, Renkler::gri, Fa::fileZipper},
        },
        MaterialIcon::insertDriveFile, Renkler::gri);
    return t;
}

// The marker picks one of two shapes, and a folder returns before any file field is read. The last
// string of each menu entry must be a key of satirEylemleri in sayfa.
Kart KurumBelgeView::kart(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.baslik = metinYaDaTire(r, "ad");
    if (json::boolAt(r, kKlasorMu)) {
        k.rozet = MaterialIcon::folder;
        k.rozetRenk = Renkler::mavi;
        k.satirlar = {{{{{}, json::stringAt(r, "belge_sayisi", QStringLiteral("0")) + QStringLiteral(" belge"), {}}}}};
        k.menu = {{QStringLiteral("Yeniden Adlandır"), MaterialIcon::edit, {}, QStringLiteral("klasor_adlandir")},
                  {QStringLiteral("Sil"), MaterialIcon::delete_, Renkler::kirmizi, QStringLiteral("klasor_sil")}};
        return k;
    }
    // The table's codes are lower case, so "PDF" has to become "pdf" first. QString::toLower
    // ignores the system locale, so "GIF" gives "gif" under Turkish settings too.
    const QString uzanti = json::stringAt(r, "uzanti").toLower();
    k.rozet = uzantilar().ikon(uzanti);
    k.rozetRenk = uzantilar().renk(uzanti);
    k.plaka = true;
    // A size that is not a number, such as null or text, counts as 0 bytes and never reaches
    // get<double>().
    const Json &boyut = json::member(r, "boyut");
    const double bayt = boyut.is_number() && !boyut.is_boolean() ? boyut.get<double>() : 0.0;
    k.satirlar = {{{{{}, TurkishFormat::fileSize(bayt) + QStringLiteral(" • ") + metinYaDaTire(r, "yukleme_tarihi"), {}}}}};
    k.menu = {{QStringLiteral("İndir"), MaterialIcon::download, {}, QStringLiteral("indir")},
              {QStringLiteral("Paylaş"), MaterialIcon::share, {}, QStringLiteral("paylas")},
              {QStringLiteral("Sil"), MaterialIcon::delete_, Renkler::kirmizi, QStringLiteral("sil")}};
    return k;
}

// With the path A, B, C, `hedef` 0 resizes it to A and the filter becomes A's id; -1 clears it. An
// index at or past the end leaves the path as it is.
void KurumBelgeView::klasoreGit(KurumListeController &c, const Yol &yol, qsizetype hedef)
{
    if (hedef < 0)
        yol->clear();
    else if (hedef < yol->size())
        yol->resize(hedef + 1);
    // Must come after the path change, since the filter value is read from the new last folder. An
    // empty path sends kTumu.
    c.sec(kKlasor, yol->isEmpty() ? kTumu : QString::number(satirId(yol->last())));
}

// Works on a copy, because the row is const and the path should hold the folder without the list's
// marker. The index passed on is the new last one, so klasoreGit trims nothing and only sets the
// filter.
void KurumBelgeView::klasoreGir(KurumListeController &c, const Yol &yol, const Json &klasor)
{
    Json k = klasor;
    k.erase(kKlasorMu);
    yol->append(std::move(k));
    klasoreGit(c, yol, yol->size() - 1);
}

Sayfa KurumBelgeView::sayfa(Yol yol)
{
    Sayfa s;
    s.baslik = QStringLiteral("Belge Yönetimi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Yönetim")};
    s.liste = kBelgeler;
    s.sira = Sira::birlikte;
    // The documents read sends both the folder and the search text, while the folders read is
    // bound to the folder alone, so a search does not narrow the folders.
    s.okumalar = {
        {.liste = kBelgeler,
         .istek = [](const Baglam &b) {
             return KurumTesisApiService::belgelerGetir(b.kurumId, b.filtre(kKlasor), b.filtre(QStringLiteral("arama")));
         },
         .eksik = Eksik::bosaltilir},
        {.liste = kKlasorler,
         .istek = [](const Baglam &b) { return KurumTesisApiService::belgeKlasorlerGetir(b.kurumId, b.filtre(kKlasor)); },
         .eksik = Eksik::bosaltilir,
         .bagli = {kKlasor}},
        // The totals follow neither the folder nor the search.
        {.liste = QStringLiteral("istatistik"),
         .istek = [](const Baglam &b) { return KurumTesisApiService::belgeIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun,
         .bagli = {QStringLiteral("istatistik")}},
    };
    // Never drawn: it exists so that klasoreGit has a filter to set. Folder ids are not among its
    // listed values, which hold just kTumu.
    s.filtreler = {{.ad = kKlasor, .degerler = {{kTumu, kTumu, {}}}, .gorunur = [](KurumListeController &) { return false; }}};
    // The parameter name must equal the one the documents read passes to b.filtre, or the text
    // typed would not reach the request.
    s.arama = {.ipucu = QStringLiteral("Belge ara..."), .parametre = QStringLiteral("arama"), .yazildigiGibi = true,
               .tetik = AramaTetigi::enter};
    OzetKart klasor{QStringLiteral("Klasör"), Renkler::mavi, MaterialIcon::folder, QStringLiteral("genel.klasor_sayisi")};
    OzetKart belge{QStringLiteral("Belge"), Renkler::yesil, MaterialIcon::description, QStringLiteral("genel.toplam_belge")};
    OzetKart alan{QStringLiteral("Depolama"), Renkler::turuncu, MaterialIcon::storage, QStringLiteral("genel.toplam_boyut")};
    // The total is a byte count, so it needs its own format; the two cards before it are plain
    // counts.
    alan.bicim = [](double v) { return TurkishFormat::fileSize(v); };
    s.ozet = {klasor, belge, alan};
    s.ozetBandi = Renkler::mavi;
    // Folders first, then the documents, in one list.
    s.satirHesabi = [](KurumListeController &c) {
        QList<Json> out;
        // The loop variable is a copy, so the marker goes on the merged rows and the loaded folder
        // list stays unmarked.
        for (Json k : c.liste(kKlasorler)()) {
            k[kKlasorMu] = true;
            out.append(std::move(k));
        }
        out.append(c.liste(kBelgeler)());
        return out;
    };
    // Names the list that satirHesabi reads besides the page's own, kBelgeler.
    s.hesapListeleri = {kKlasorler};
    s.grup = [](const Json &r) {
        return json::boolAt(r, kKlasorMu) ? Grup{QStringLiteral("k"), QStringLiteral("Klasörler")}
                                           : Grup{QStringLiteral("b"), QStringLiteral("Belgeler")};
    };
    s.kart = kart;
    s.dokunus = [yol](KurumListeController &c, const Json &r) {
        if (json::boolAt(r, kKlasorMu))
            klasoreGir(c, yol, r);
        else
            OfisBildirim::goster(c.bildirimStili(), OfisBildirim::Tur::bilgi, QStringLiteral("Belge önizleme geliştiriliyor"));
    };
    // Names come out in path order, so a step's position on the bar is the `hedef` that klasoreGit
    // expects.
    s.yolCubugu.adimlar = [yol](const KurumListeController &) {
        QStringList adlar;
        for (const Json &k : *yol)
            adlar << metinYaDaTire(k, "ad");
        return adlar;
    };
    s.yolCubugu.git = [yol](KurumListeController &c, qsizetype hedef) { klasoreGit(c, yol, hedef); };
    s.yolCubugu.kokIkonu = Fa::house;
    s.satirEylemleri = {
        {QStringLiteral("indir"), belgeBilgisi(QStringLiteral("indir işlemi geliştiriliyor"))},
        {QStringLiteral("paylas"), belgeBilgisi(QStringLiteral("paylas işlemi geliştiriliyor"))},
        {QStringLiteral("sil"), belgeBilgisi(QStringLiteral("sil işlemi geliştiriliyor"))},
        {QStringLiteral("klasor_adlandir"), belgeBilgisi(QStringLiteral("Yeniden adlandırma geliştiriliyor"))},
        {QStringLiteral("klasor_sil"), belgeBilgisi(QStringLiteral("Silme geliştiriliyor"))},
    };
    // The first action opens the form stored below under the same key, "klasor". The second has an
    // empty key and carries a message instead.
    s.eylemler = {
        {MaterialIcon::folder, QStringLiteral("Yeni Klasör"), QStringLiteral("klasor")},
        {MaterialIcon::uploadFile, QStringLiteral("Belge Yükle"), {}, QStringLiteral("Belge yükleme geliştiriliyor")},
    };
    Form f;
    f.baslik = QStringLiteral("Yeni Klasör");
    f.onay = QStringLiteral("Oluştur");
    f.basari = QStringLiteral("Klasör oluşturuldu");
    f.alanlar = {{.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Klasör Adı")}};
    Gonderim g;
    g.istek = [](const Json &govde) { return KurumTesisApiService::belgeKlasorEkle(govde); };
    g.bildirim = Bildirim::notrAlt;
    g.hazirla = [yol](Json &govde) -> std::optional<QString> {
        // An empty name sends nothing and says nothing.
        if (json::stringAt(govde, "ad").isEmpty())
            return QString();
        // Read when the form is sent, through the shared path, so the new folder lands in the one
        // shown at that moment. At the top level the parent is null.
        govde["ust_klasor_id"] = yol->isEmpty() ? Json() : Json(satirId(yol->last()));
        return std::nullopt;
    };
    s.formlar.insert(QStringLiteral("klasor"), {f, g, {}});
    s.bosMetin = QStringLiteral("Bu klasör boş");
    s.bosIkon = Fa::folderOpen;
    return s;
}

// Creates the path once and delegates, so that the page's closures and m_yol share the same list.
KurumBelgeView::KurumBelgeView(QWidget *parent)
    : KurumBelgeView(std::make_shared<QList<Json>>(), parent)
{}

// The base is initialised before the member, so sayfa gets its copy of the pointer before
// std::move empties `yol`.
KurumBelgeView::KurumBelgeView(Yol yol, QWidget *parent)
    : OfisSayfaView(sayfa(yol), parent)
    , m_yol(std::move(yol))
{
    setObjectName(QStringLiteral("kurumBelgeView"));
}

} // namespace KurumYonetim
