/*
 * Declares two linked pages over one controller: the class levels on one side and the sections of
 * the chosen level on the other. Tapping a level stores its row in the controller's seciliDuzey,
 * and the section page reads that value for its title, its count, its empty text and whether its
 * add button shows. Both pages get their add, edit and delete actions from duzenleVeSil. A
 * submitted form is first copied into the controller's text fields, then sent as an update when
 * its body carries an id and as a new record otherwise.
 */
#include "kurum_sinif_duzeyleri_view.h"

#include "core/guarded.h"
#include "core/user_notifier.h"
#include "modules/kurum/controllers/kurum_sinif_duzeyi_controller.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
using DuzeyControllerPtr = std::shared_ptr<KurumSinifDuzeyiController>;
const QColor &kVurgu = Renkler::koyuMor;

// The level and the section forms: a name, the level's category, an order.
struct FormYazilari
{
    QString yeniBaslik;
    QString duzenleBaslik;
    QString adEtiketi;
    QString adIpucu;
    QString siraIpucu;
    // Adds the category field to the form; set for levels and left off for sections.
    bool kategorili = false;
};

// The texts are matched to the struct's members by position, so a member added in the middle
// shifts every text after it.
const FormYazilari kDuzeyYazilari{QStringLiteral("Yeni Sınıf Düzeyi"), QStringLiteral("Düzey Düzenle"),
                                  QStringLiteral("Düzey Adı *"),
                                  QStringLiteral("Örn: 9. Sınıf, TYT Hazırlık, KPSS Hazırlık"),
                                  QStringLiteral("0, 1, 2 …"), true};
const FormYazilari kSubeYazilari{QStringLiteral("Yeni Şube"), QStringLiteral("Şube Düzenle"),
                                 QStringLiteral("Şube Adı *"), QStringLiteral("Örn: A, B, C, Fen-1"), QString(),
                                 false};

// Builds both the add and the edit form, which differ in title and confirm text alone. The keys
// "ad", "kategori" and "sira" are the ones duzeyGonder and subeGonder read back from the body.
Form adSiraFormu(const FormYazilari &y, bool yeni)
{
    Form f;
    f.baslik = yeni ? y.yeniBaslik : y.duzenleBaslik;
    f.onay = yeni ? QStringLiteral("Ekle") : QStringLiteral("Güncelle");
    f.alanlar.append({.anahtar = QStringLiteral("ad"), .etiket = y.adEtiketi, .ipucu = y.adIpucu});
    if (y.kategorili)
        f.alanlar.append({.anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
                          .ipucu = QStringLiteral("Örn: İlkokul, Ortaokul, Lise, YKS, Sınav")});
    f.alanlar.append({.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("sira"), .etiket = QStringLiteral("Sıra"),
                      .ipucu = y.siraIpucu});
    return f;
}

QString metin(const Json &govde, std::string_view anahtar)
{
    return json::stringAt(govde, anahtar);
}

// Tells an edit from an addition: an id of 12 comes back as 12, while zero or a negative id
// becomes nullopt, which the senders take to mean a new record.
std::optional<qint64> govdeKimligi(const Json &govde)
{
    const qint64 id = satirId(govde);
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

// The controller's fields are what the forms send.
QCoro::Task<bool> duzeyGonder(DuzeyControllerPtr c, Json govde)
{
    // The calls below receive at most an id, so the texts have to be in the controller's fields
    // before either call is made. The controller and the body are taken by value because a
    // coroutine can outlive its caller's arguments.
    c->duzeyAdController = metin(govde, "ad");
    c->duzeyKategoriController = metin(govde, "kategori");
    c->duzeySiraController = metin(govde, "sira");
    const std::optional<qint64> id = govdeKimligi(govde);
    QCoro::Task<bool> is = id ? c->duzeyGuncelle(*id) : c->duzeyEkle();
    const bool ok = co_await std::move(is);
    co_return ok;
}

// Updates section 12 when the body carries id 12, whatever level is selected. Without an id it
// adds the section under the selected level, read at the moment of sending and not when the form
// was opened.
QCoro::Task<bool> subeGonder(DuzeyControllerPtr c, Json govde)
{
    c->subeAdController = metin(govde, "ad");
    c->subeSiraController = metin(govde, "sira");
    const std::optional<qint64> id = govdeKimligi(govde);
    const std::optional<Json> duzey = c->seciliDuzey();
    // A new section needs a parent level, so with neither an id nor a selection nothing is sent
    // and the result is false. This check is also what makes dereferencing the level below valid.
    if (!id && !duzey)
        co_return false;
    QCoro::Task<bool> is = id ? c->subeGuncelle(*id) : c->subeEkle(satirId(*duzey));
    const bool ok = co_await std::move(is);
    co_return ok;
}

// Drops the bool so that a task with a result can be handed to Guarded::start as one without.
QCoro::Task<> sonucsuz(QCoro::Task<bool> is)
{
    co_await std::move(is);
}

QString sayiMetni(const Json &satir, std::string_view anahtar)
{
    return QString::number(json::intAt(satir, anahtar));
}

// Shared by the level and the section cards. The last member of an entry is the key under which
// duzenleVeSil registers the action, so the two have to change together.
const QList<KartEylemi> kDuzenleSilMenusu = {
    {QStringLiteral("Düzenle"), MaterialIcon::edit, QColor(), QStringLiteral("duzenle")},
    {QStringLiteral("Sil"), MaterialIcon::deleteOutline, Renkler::kirmizi, QStringLiteral("sil")}};

// "Düzenle" opens the form on the row; "Sil" asks naming the row.
void duzenleVeSil(Sayfa &d, const FormYazilari &y, std::function<QCoro::Task<bool>(Json)> kaydet,
                  std::function<QCoro::Task<bool>(qint64)> sil, QString soruEki)
{
    SatirEylemi duzenle;
    duzenle.menu = QStringLiteral("Düzenle");
    duzenle.form = adSiraFormu(y, false);
    // The same save function serves editing and adding, because the body's id decides between
    // them. It is copied here and moved into the add form further down; moving it here would leave
    // that form with an empty function.
    duzenle.kaydet = kaydet;
    d.satirEylemleri.insert(QStringLiteral("duzenle"), duzenle);
    // The qualifier is needed: the local variable has the same name and is already in scope in its
    // own initialiser. For a level "9. Sınıf" the question reads "9. Sınıf düzeyini sil?".
    SatirEylemi silme = Ofis::silme(std::move(sil), [soruEki](const Json &r) -> QString {
        return json::stringAt(r, "ad") + soruEki;
    });
    silme.soru.baslik = QStringLiteral("Silme Onayı");
    silme.menu = QStringLiteral("Sil");
    d.satirEylemleri.insert(QStringLiteral("sil"), silme);
    SayfaFormu ekle;
    ekle.form = adSiraFormu(y, true);
    ekle.ekle = std::move(kaydet);
    d.formlar.insert(QStringLiteral("ekle"), ekle);
}
} // namespace

// Trimming serves the blank test alone. "  " becomes "Diğer", but " Lise" keeps its space and so
// forms a group apart from "Lise".
QString KurumSinifDuzeyleriView::grupAdi(const Json &duzey)
{
    const QString kategori = json::stringAt(duzey, "kategori");
    return kategori.trimmed().isEmpty() ? QStringLiteral("Diğer") : kategori;
}

Sayfa KurumSinifDuzeyleriView::duzeySayfasi(DuzeyControllerPtr c)
{
    Sayfa d;
    d.baslik = QStringLiteral("Sınıf Düzeyleri");
    d.liste = KurumSinifDuzeyiController::kDuzeyListesi;
    d.ust = {.ikon = MaterialIcon::layers, .baslik = d.baslik, .eylemli = true};
    d.ust.metin = [](KurumListeController &k) -> QString {
        return QString::number(k.liste(KurumSinifDuzeyiController::kDuzeyListesi)().size()) + QStringLiteral(" düzey");
    };
    // The display callbacks hold the controller weakly and do not prolong its life; once it is
    // gone they behave as if no level were selected.
    const std::weak_ptr<KurumSinifDuzeyiController> zayif = c;
    d.kart = [zayif](const Json &r) {
        const auto k = zayif.lock();
        const std::optional<Json> secili = k ? k->seciliDuzey() : std::nullopt;
        // Compares ids and not whole rows, so a level whose counts have changed since the tap is
        // still shown as selected.
        const bool secildi = secili && satirId(*secili) == satirId(r);
        Kart kart;
        kart.id = satirId(r);
        kart.rozet = MaterialIcon::school;
        kart.rozetRenk = kVurgu;
        kart.plaka = !secildi;
        // The selected card swaps its badge plate for a background in the accent colour at alpha
        // 24 of 255, a tint of about 9 percent.
        kart.zemin = secildi ? QColor(kVurgu.red(), kVurgu.green(), kVurgu.blue(), 24) : QColor();
        kart.baslik = json::stringAt(r, "ad");
        kart.satirlar.append({{{{}, sayiMetni(r, "sube_sayisi") + QStringLiteral(" şube • ") + sayiMetni(r, "ogrenci_sayisi")
                                        + QStringLiteral(" öğrenci"),
                                {}}}});
        kart.dugme = MaterialIcon::moreVert;
        kart.dugmeIpucu = QStringLiteral("Seçenekler");
        kart.menu = kDuzenleSilMenusu;
        return kart;
    };
    d.grup = [](const Json &r) {
        const QString ad = grupAdi(r);
        return Grup{ad, ad};
    };
    // Stores the whole row and not just its id, because the section page takes the level's name
    // from it.
    d.dokunus = [zayif](KurumListeController &, const Json &r) {
        if (const auto k = zayif.lock())
            k->seciliDuzey = r;
    };
    // Given when the empty state is shown, not while it waits hidden: measured
    // there, its emoji sent the first visit through the fallback fonts.
    d.bosMetni = [](KurumListeController &) {
        return QStringLiteral("Henüz sınıf düzeyi yok. Üstteki ✨ ile varsayılanları oluşturabilirsiniz.");
    };
    d.bosIkon = MaterialIcon::layers;
    d.yuzen = {QStringLiteral("Yeni Düzey Ekle"), MaterialIcon::add, kVurgu, QStringLiteral("ekle")};
    d.yuzen.ustte = true;
    SayfaEylemi varsayilan;
    varsayilan.ikon = MaterialIcon::autoAwesome;
    varsayilan.ipucu = QStringLiteral("Varsayılanları Oluştur");
    // Switched off while the controller is sending, so the defaults cannot be requested again from
    // here in the meantime.
    varsayilan.kapali = [](const KurumListeController &k) { return k.gonderiliyor(); };
    varsayilan.calistir = [zayif](KurumListeController &, QWidget *) {
        UserNotifier *n = UserNotifier::current();
        // Without a notifier nobody can be asked, so nothing is created.
        if (!n)
            return;
        n->confirm(QStringLiteral("Varsayılanları Oluştur"),
                   QStringLiteral("Anaokulu, 1–12. Sınıf, LGS/TYT/AYT/YKS, ALES, DGS, KPSS, YDS Hazırlık gibi "
                                  "varsayılan düzeyler eklenecek (varsa atlanır). Devam edilsin mi?"),
                   QStringLiteral("Oluştur"), UserNotifier::Action::plain, [zayif](bool evet) {
                       // The answer comes later, when the controller may be gone, so it is locked
                       // again here and the work starts only on a yes.
                       if (const auto k = zayif.lock(); k && evet)
                           Guarded::start(sonucsuz(k->varsayilanlariOlustur()));
                   });
    };
    d.eylemler = {varsayilan};
    // Unlike the display callbacks, saving and deleting capture the shared pointer itself, so the
    // controller stays alive while these actions exist.
    duzenleVeSil(
        d, kDuzeyYazilari, [c](Json govde) { return duzeyGonder(c, std::move(govde)); },
        [c](qint64 id) { return c->duzeySil(id); }, QStringLiteral(" düzeyini sil?"));
    return d;
}

Sayfa KurumSinifDuzeyleriView::subeSayfasi(DuzeyControllerPtr c)
{
    Sayfa d;
    d.liste = KurumSinifDuzeyiController::kSeciliSubeListesi;
    d.ust = {.ikon = MaterialIcon::groups};
    const std::weak_ptr<KurumSinifDuzeyiController> zayif = c;
    // With "9. Sınıf" selected the title reads "9. Sınıf — Şubeler"; with no selection it is the
    // bare word.
    d.ust.gorunum = [zayif](KurumListeController &) {
        const auto k = zayif.lock();
        const std::optional<Json> secili = k ? k->seciliDuzey() : std::nullopt;
        return UstGorunum{secili ? json::stringAt(*secili, "ad") + QStringLiteral(" — Şubeler") : QStringLiteral("Şubeler"),
                          MaterialIcon::groups};
    };
    d.ust.metin = [zayif](KurumListeController &k) -> QString {
        const auto s = zayif.lock();
        if (!s || !s->seciliDuzey())
            return QStringLiteral("Seçilen düzeyin altındaki şubeleri (A, B, C…) burada yönetebilirsiniz.");
        return QString::number(k.liste(KurumSinifDuzeyiController::kSeciliSubeListesi)().size())
               + QStringLiteral(" şube");
    };
    d.ust.listeler = {KurumSinifDuzeyiController::kSeciliSubeListesi};
    d.kart = [](const Json &s) {
        Kart k;
        k.id = satirId(s);
        k.rozet = MaterialIcon::class_;
        k.rozetRenk = kVurgu;
        k.plaka = true;
        k.baslik = json::stringAt(s, "ad");
        k.satirlar.append({{{MaterialIcon::people, sayiMetni(s, "ogrenci_sayisi") + QStringLiteral(" öğrenci"), {}}}});
        k.dugme = MaterialIcon::moreVert;
        k.dugmeIpucu = QStringLiteral("Seçenekler");
        k.menu = kDuzenleSilMenusu;
        return k;
    };
    d.izgara = 220;
    // An empty list has two causes, told apart here: the selected level has no sections yet, or no
    // level is selected at all.
    d.bosMetni = [zayif](KurumListeController &) -> QString {
        const auto k = zayif.lock();
        return k && k->seciliDuzey() ? QStringLiteral("Bu düzeyde henüz şube yok")
                                     : QStringLiteral("Soldan bir sınıf düzeyi seçin");
    };
    d.bosIkon = MaterialIcon::groups;
    d.yuzen = {QStringLiteral("Yeni Şube Ekle (A, B, C…)"), MaterialIcon::add, kVurgu, QStringLiteral("ekle")};
    d.yuzen.ustte = true;
    // Hidden until a level is selected, in line with subeGonder, which refuses a new section
    // without one.
    d.yuzen.goster = [zayif](KurumListeController &) {
        const auto k = zayif.lock();
        return k && k->seciliDuzey();
    };
    duzenleVeSil(
        d, kSubeYazilari, [c](Json govde) { return subeGonder(c, std::move(govde)); },
        [c](qint64 id) { return c->subeSil(id); }, QStringLiteral(" şubesini sil?"));
    return d;
}

// The class promises side by side above 820, so the threshold passed is 821. The pages share the
// selection through the controller, so the calls to bul() have to yield the same object.
KurumSinifDuzeyleriView::KurumSinifDuzeyleriView(QWidget *parent)
    : OfisIkiSayfa(KurumSinifDuzeyiController::bul(), {.esik = kEsik + 1, .birinciGenislik = 360, .aralik = 0, .ayirici = true},
                   duzeySayfasi(KurumSinifDuzeyiController::bul()), subeSayfasi(KurumSinifDuzeyiController::bul()),
                   parent)
{
    setObjectName(QStringLiteral("kurumSinifDuzeyleriView"));
}
