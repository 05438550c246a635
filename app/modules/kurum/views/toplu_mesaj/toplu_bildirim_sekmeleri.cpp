// The notification centre's templates and history tabs and its delivery report.
#include "kurum_toplu_bildirim_view.h"

#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include "core/guarded.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/date_picker.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using C = KurumTopluBildirimController;


// ---- templates

QList<Json> KurumTopluBildirimView::hazirSablonlar()
{
    // Built once, on the first call, and handed out as a copy that shares its data. The
    // placeholders such as {ad_soyad} and {kurum} stay as literal text here and are not filled in
    // by this method. The "renk" values must be colour names QColor can parse, and each "ikon"
    // value must be a key of the icon table in sablonSekmesi, or the card gets a
    // default-constructed glyph.
    static const QList<Json> l{
        {{"ad", "Veli Toplantısı"}, {"baslik", "Toplantı Daveti"},
         {"mesaj", "Sayın {ad_soyad}, {tarih} tarihinde {kurum} okulunda veli toplantısı düzenlenecektir."},
         {"renk", "#6FA8B8"}, {"ikon", "aile"}},
        {{"ad", "Tatil Duyurusu"}, {"baslik", "Tatil Bilgilendirme"},
         {"mesaj", "Değerli {ad_soyad}, {kurum} yarın tatildir. İyi tatiller dileriz."}, {"renk", "#E3A857"}, {"ikon", "tatil"}},
        {{"ad", "Aidat Hatırlatma"}, {"baslik", "Ödeme Hatırlatması"},
         {"mesaj", "Sayın {ad_soyad}, ödenmemiş aidat borcunuz bulunmaktadır."}, {"renk", "#C56C5B"}, {"ikon", "odeme"}},
        {{"ad", "Sınav Duyurusu"}, {"baslik", "Sınav Bilgilendirme"},
         {"mesaj", "{ad}, yarın yapılacak sınav için hazırlıklarınızı tamamlayınız. Başarılar!"}, {"renk", "#8B7AB8"},
         {"ikon", "sinav"}},
        {{"ad", "Etkinlik Duyurusu"}, {"baslik", "Yeni Etkinlik"},
         {"mesaj", "{kurum} olarak düzenleyeceğimiz etkinliğe sizleri bekliyoruz."}, {"renk", "#99C45B"}, {"ikon", "etkinlik"}},
        {{"ad", "Devamsızlık Uyarısı"}, {"baslik", "Devamsızlık"},
         {"mesaj", "Sayın velimiz, {ad_soyad} adlı öğrencimiz bugün okula gelmemiştir."}, {"renk", "#C56C5B"},
         {"ikon", "uyari"}}};
    return l;
}

// The ready-made templates and the institution's own, two sections; a
// template's use fills the send tab, its deletion is asked first.
QWidget *KurumTopluBildirimView::sablonSekmesi(QWidget *parent)
{
    // The first section finds its rows by this list key in the controller, so the built-in
    // templates are put there before the page is created. Building the tab again simply assigns
    // the same list once more.
    m_c->liste(kHazirSablonlar) = hazirSablonlar();
    Ofis::Sayfa s;
    s.baslik = QStringLiteral("Şablon");
    s.cerceve = false;
    s.duzen = Ofis::Duzen::kolon;
    Ofis::Bolum hazir;
    hazir.baslik = QStringLiteral("Hazır Şablonlar");
    hazir.liste = kHazirSablonlar;
    hazir.kart = [](const Json &s) {
        // QHash::value returns a default-constructed IconGlyph for an unknown key, so a new "ikon"
        // name in hazirSablonlar needs its entry here too.
        static const QHash<QString, IconGlyph> ikonlar{{QStringLiteral("aile"), MaterialIcon::familyRestroom},
                                                       {QStringLiteral("tatil"), MaterialIcon::beachAccess},
                                                       {QStringLiteral("odeme"), MaterialIcon::payments},
                                                       {QStringLiteral("sinav"), MaterialIcon::quiz},
                                                       {QStringLiteral("etkinlik"), MaterialIcon::event},
                                                       {QStringLiteral("uyari"), MaterialIcon::warning}};
        const QColor renk(json::stringAt(s, "renk"));
        // No id is set on these cards because the built-in templates carry none, which is why the
        // "kullan" action below has to accept rows without an id.
        Ofis::Kart k;
        k.rozet = ikonlar.value(json::stringAt(s, "ikon"));
        k.rozetRenk = renk;
        k.plaka = true;
        k.baslik = json::stringAt(s, "ad");
        k.satirlar = {{{{{}, json::stringAt(s, "mesaj"), {}}}, 1}};
        k.zemin = renk;
        // The border is the template's own colour at alpha 51 of 255, that is 20 percent: #6FA8B8
        // becomes red 111, green 168, blue 184 with alpha 51.
        k.kenar = QColor(renk.red(), renk.green(), renk.blue(), 51);
        k.dugme = MaterialIcon::chevronRight;
        k.dugmeRenk = renk;
        k.dugmeIpucu = QStringLiteral("Kullan");
        k.dugmeEylemi = QStringLiteral("kullan");
        return k;
    };
    // The same action code as the card's button, so both lead to the one "kullan" entry in
    // satirEylemleri. A code used on a card has to match a key of that list exactly.
    hazir.dokunma = QStringLiteral("kullan");
    Ofis::Bolum ozel;
    ozel.baslik = QStringLiteral("Kurumumun Şablonları");
    ozel.liste = C::kOzelSablonlar;
    ozel.kart = [](const Json &s) {
        Ofis::Kart k;
        k.id = Ofis::satirId(s);
        k.rozet = MaterialIcon::bookmark;
        k.rozetRenk = KurumUi::green();
        k.plaka = true;
        k.baslik = json::stringAt(s, "baslik");
        k.isaret = json::stringAt(s, "kategori", QStringLiteral("genel"));
        // Covers a category that is present but empty, so the label always has text: both "" and
        // the fallback end as "genel".
        if (k.isaret.isEmpty())
            k.isaret = QStringLiteral("genel");
        k.isaretRenk = KurumUi::teal();
        // The message and the usage count are separate rows of the card; a kullanim_sayisi of 12
        // reads "12 kullanım".
        k.satirlar = {{{{{}, json::stringAt(s, "mesaj"), {}}}, 2},
                      {{{MaterialIcon::localFireDepartment,
                         QStringLiteral("%1 kullanım").arg(json::intAt(s, "kullanim_sayisi")), KurumUi::amber()}}, 1}};
        k.altDugmeler = {{QStringLiteral("Kullan"), MaterialIcon::send, KurumUi::green(), QStringLiteral("kullan")},
                         {QStringLiteral("Sil"), MaterialIcon::delete_, KurumUi::brick(), QStringLiteral("sil")}};
        return k;
    };
    ozel.sayi = [](qsizetype n) { return QStringLiteral("%1 kayıt").arg(n); };
    ozel.bosMetin = QStringLiteral("Henüz özel şablon yok\nGönderim sekmesinde mesaj yazıp \"Şablon Kaydet\" butonuyla "
                                   "buraya ekleyebilirsiniz.");
    s.bolumler = {hazir, ozel};
    // The actions are stored in the page, so they hold the controller weakly and do not prolong
    // its life. Each one locks the pointer when it runs and does nothing to the controller if it
    // is already gone.
    const std::weak_ptr<C> zayif = m_c;
    Ofis::SatirEylemi kullan;
    // Both sections share this action, and rows of the built-in section have no id to offer. It
    // needs only the title and the message, which both kinds of template have.
    kullan.idGerekir = false;
    kullan.calistir = [zayif](const Json &satir) -> QCoro::Task<bool> {
        if (const auto c = zayif.lock())
            c->sablonSec(json::stringAt(satir, "baslik"), json::stringAt(satir, "mesaj"));
        co_return true;
    };
    Ofis::SatirEylemi sil;
    sil.soru.baslik = QStringLiteral("Şablonu Sil");
    // The question quotes the title of the row being deleted, so the text is built per row when it
    // is needed. "kullan" sets no question of its own.
    sil.soru.metin = [](const Json &satir) {
        return QStringLiteral("\"%1\" şablonu silinecek. Devam edilsin mi?").arg(json::stringAt(satir, "baslik"));
    };
    sil.calistir = [zayif](const Json &satir) -> QCoro::Task<bool> {
        // The locked pointer is a local of the coroutine, so the controller stays alive until the
        // deletion has finished. The row's id is read before the coroutine can suspend, so neither
        // the satir reference nor the lambda's capture is used after the await.
        const auto c = zayif.lock();
        if (!c)
            co_return false;
        co_return co_await c->ozelSablonSil(Ofis::satirId(satir));
    };
    s.satirEylemleri = {{QStringLiteral("kullan"), kullan}, {QStringLiteral("sil"), sil}};
    // Shown, the tab asks for the institution's own templates again.
    s.yukle = [](KurumListeController &c) { return static_cast<C &>(c).ozelSablonYukle(); };
    s.yukleniyor = [](const KurumListeController &c) { return static_cast<const C &>(c).sablonYukleniyor(); };
    // The description is moved into the page, so s must not be read after this. The page is
    // created under the given parent, and the caller receives a plain QWidget.
    auto *v = new OfisSayfaView(m_c, std::move(s), parent);
    v->setObjectName(QStringLiteral("sablonSekmesi"));
    return v;
}

OfisKartListesi *KurumTopluBildirimView::sablonKartlari() const
{
    // The list is searched by object name through everything below m_modul on each call, with
    // nothing cached. The name carries the section's list key because the templates page has two
    // sections. The result is null when no such child exists, and m_modul itself must already be
    // set.
    return m_modul->findChild<OfisKartListesi *>(QStringLiteral("bolum_") + C::kOzelSablonlar);
}

OfisKartModel *KurumTopluBildirimView::sablonModeli() const
{
    OfisKartListesi *l = sablonKartlari();
    // Null both when the list is absent and when its model is of another type, so callers have to
    // check the result.
    return l ? qobject_cast<OfisKartModel *>(l->model()) : nullptr;
}

// ---- history

QWidget *KurumTopluBildirimView::gecmisSekmesi(QWidget *parent)
{
    // The cards, their spinner, empty text and failure on the kit; the
    // sending's report and its asked actions as row actions.
    Ofis::Sayfa kartlar;
    kartlar.baslik = QStringLiteral("Geçmiş");
    kartlar.cerceve = false;
    kartlar.liste = C::kGecmis;
    kartlar.kart = [](const Json &s) {
        const QString durum = json::stringAt(s, "durum");
        // The fallback is taken once and used for both the badge and the channel chip, so the two
        // cannot disagree for a record without a channel.
        const QString kanal = json::stringAt(s, "kanal", QStringLiteral("bildirim"));
        const QColor renk = C::durumRengi(durum);
        const qint64 basari = json::intAt(s, "basari_sayisi"), hata = json::intAt(s, "hata_sayisi");
        Ofis::Kart k;
        k.id = Ofis::satirId(s);
        k.rozet = KurumTopluBildirimView::kanalIkonu(kanal);
        k.rozetRenk = renk;
        k.plaka = true;
        k.baslik = json::stringAt(s, "baslik").trimmed();
        k.satirlar = {{{{{}, json::stringAt(s, "mesaj"), {}}}, 2}};
        // A record with a blank title shows the first line of its message instead, cut to 60
        // characters: "Merhaba\nYarın okul yok" gives "Merhaba". The trim above makes a title of
        // spaces count as blank.
        if (k.baslik.isEmpty())
            k.baslik = json::stringAt(s, "mesaj").section(u'\n', 0, 0).left(60);
        k.cip = C::durumLabel(durum);
        k.cipRenk = renk;
        // The time is reformatted as text, without parsing or time zone conversion. For the form
        // yyyy-MM-ddTHH:mm:ss, the T becomes a space and the first 16 characters kept below end at
        // the minutes.
        QString zaman = json::stringAt(s, "olusturma_tarihi");
        zaman.replace(u'T', u' ');
        k.cipler = {{MaterialIcon::groups, C::hedefLabel(json::stringAt(s, "hedef_kitle", QStringLiteral("tumu"))), {}},
                    {KurumTopluBildirimView::kanalIkonu(kanal), C::kanalAdi(kanal), {}},
                    {MaterialIcon::people, QStringLiteral("%1 alıcı").arg(json::intAt(s, "alici_sayisi")), {}}};
        // Zero counts add no chip. With 48 successes and 2 failures the card shows "48 OK" and "2
        // hata"; with 50 and 0 only "50 OK" appears.
        if (basari > 0)
            k.cipler.append({MaterialIcon::checkCircle, QStringLiteral("%1 OK").arg(basari), KurumUi::leaf()});
        if (hata > 0)
            k.cipler.append({MaterialIcon::errorOutline, QStringLiteral("%1 hata").arg(hata), KurumUi::brick()});
        k.cipler.append({MaterialIcon::accessTime, zaman.left(16), {}});
        k.altDugmeler = {{QStringLiteral("Detay"), MaterialIcon::visibility, KurumUi::green(), QStringLiteral("detay")}};
        // Retry is offered by the failure count and not by the status, so a record marked as sent
        // still gets the button if some of its recipients failed.
        if (hata > 0)
            k.altDugmeler.append({QStringLiteral("Yeniden Dene"), MaterialIcon::refresh, KurumUi::amber(), QStringLiteral("yeniden_dene")});
        // Cancelling is offered only while the record's status is "zamanlandi", the same code the
        // status chips use for scheduled sendings.
        if (durum == u"zamanlandi")
            k.altDugmeler.append({QStringLiteral("İptal"), MaterialIcon::cancel, KurumUi::amber(), QStringLiteral("iptal")});
        k.altDugmeler.append({QStringLiteral("Sil"), MaterialIcon::delete_, KurumUi::brick(), QStringLiteral("sil")});
        // Names the same action as the delete button, so both go through the one "sil" entry from
        // the controller.
        k.silEylemi = QStringLiteral("sil");
        return k;
    };
    kartlar.bosIkon = MaterialIcon::inbox;
    kartlar.bosMetni = [](KurumListeController &c) {
        // With a local filter active the hint names the kSon50 limit; otherwise it suggests
        // loosening the filters or sending something new.
        return static_cast<C &>(c).yerelSuzgecVar()
                   ? QStringLiteral("Kayıt bulunamadı\n%1: filtrelerinizi gevşetmeyi deneyin.").arg(C::kSon50)
                   : QStringLiteral("Kayıt bulunamadı\nFiltrelerinizi gevşetmeyi deneyin veya yeni bildirim gönderin.");
    };
    // The page keeps this action, so the view is held through a QPointer, which turns null when
    // the view is destroyed. The action then opens no report.
    const QPointer<KurumTopluBildirimView> bu(this);
    Ofis::SatirEylemi detay;
    detay.calistir = [bu](const Json &satir) -> QCoro::Task<bool> {
        if (bu)
            bu->raporAc(Ofis::satirId(satir));
        co_return true;
    };
    // The keys must equal the codes put on the cards above. Only "detay" is written here, since it
    // needs the view to open a dialog; the other three are taken from the controller when the tab
    // is built.
    kartlar.satirEylemleri = {{QStringLiteral("detay"), detay},
                            {QStringLiteral("yeniden_dene"), m_c->yenidenDenemeEylemi()},
                            {QStringLiteral("iptal"), m_c->iptalEylemi()},
                            {QStringLiteral("sil"), m_c->silmeEylemi()}};
    kartlar.yukle = [](KurumListeController &c) { return static_cast<C &>(c).gecmisYukle(); };
    kartlar.yukleniyor = [](const KurumListeController &c) {
        const C &t = static_cast<const C &>(c);
        // The controller's general loading state counts only while the history is empty. Once
        // there are rows, only a history load reports the page as loading.
        return t.gecmisYukleniyor() || (t.yukleniyor() && t.gecmisListesi().isEmpty());
    };
    // The search and the channel and status chips over the controller's own filters.
    kartlar.arama.ipucu = QStringLiteral("Mesaj veya başlık ara...");
    kartlar.arama.tetik = Ofis::AramaTetigi::enter;
    kartlar.arama.metin = [](const KurumListeController &c) { return static_cast<const C &>(c).gecmisAramaCtrl(); };
    kartlar.arama.arayinca = [](KurumListeController &c, const QString &metin) {
        auto &t = static_cast<C &>(c);
        // gecmisYukle takes no search text, so the text has to be in the controller before the
        // load starts. This callback is no coroutine and cannot await, so the task is handed to
        // Guarded::start.
        t.gecmisAramaCtrl = metin;
        Guarded::start(t.gecmisYukle());
    };
    // Builds a chip row over one optional filter of the controller, chosen by member pointer, so
    // channel and status share the same code. The pointer is captured by value because the lambdas
    // outlive this call.
    const auto cipler = [](QString ad, QList<Ofis::FiltreDegeri> degerler, Rx<std::optional<QString>> C::*uye) {
        Ofis::Filtre f{.ad = std::move(ad), .degerler = std::move(degerler)};
        // "No filter" is nullopt in the controller and an empty code on the chips, so an unset
        // filter selects the first chip, whose code is empty.
        f.secili = [uye](const KurumListeController &c) { return (static_cast<const C &>(c).*uye)().value_or(QString()); };
        f.secince = [uye](KurumListeController &c, const QString &kod) {
            // The reverse mapping: "sms" is stored as "sms", and the empty code clears the filter.
            // Unlike the search and the dates, a chip starts no load itself; it only changes the
            // value, whose notifier is listed in tazele.
            static_cast<C &>(c).*uye = kod.isEmpty() ? std::nullopt : std::optional<QString>(kod);
        };
        return f;
    };
    // The codes are compared with stored values while the labels are only display text, so a label
    // may be shortened freely but a code may not. The empty code must stay in each row, as it is
    // the way back to no filter.
    kartlar.filtreler = {cipler(QStringLiteral("kanal"),
                                {{QString(), QStringLiteral("Tüm Kanallar"), {}},
                                 {QStringLiteral("bildirim"), QStringLiteral("Bildirim"), {}},
                                 {QStringLiteral("sms"), QStringLiteral("SMS"), {}},
                                 {QStringLiteral("eposta"), QStringLiteral("E-Posta"), {}}},
                                &C::filtreKanal),
                         cipler(QStringLiteral("durum"),
                                {{QString(), QStringLiteral("Tümü"), {}},
                                 {QStringLiteral("gonderildi"), QStringLiteral("Gönd."), {}},
                                 {QStringLiteral("zamanlandi"), QStringLiteral("Zaml."), {}},
                                 {QStringLiteral("hata"), QStringLiteral("Hata"), {}}},
                                &C::filtreDurum)};
    kartlar.filtreRengi = KurumUi::green();
    kartlar.ust.ikon = MaterialIcon::accessTime;
    kartlar.ust.baslik = QStringLiteral("Gönderim Geçmişi");
    kartlar.ust.listeler = {C::kGecmis};
    kartlar.ust.metin = [](KurumListeController &c) {
        const auto &t = static_cast<C &>(c);
        const QString sayi = QStringLiteral("%1 kayıt").arg(t.gecmisListesi().size());
        // Twelve rows read "12 kayıt"; with a local filter active the kSon50 text follows after a
        // dot, so the count is not taken for the whole history.
        return t.yerelSuzgecVar() ? QStringLiteral("%1 • %2").arg(sayi, C::kSon50) : sayi;
    };
    kartlar.ust.eylemli = true;
    kartlar.ust.renk = KurumUi::green();
    // Makes one date button for either end of the range. acilis is the offset in days from today
    // at which the picker opens while no date is set.
    const auto tarihEylemi = [](QString etiket, Rx<std::optional<QDateTime>> C::*uye, int acilis) {
        Ofis::SayfaEylemi e{.ikon = MaterialIcon::calendarMonth, .ipucu = etiket};
        // The button shows its label until a date is chosen and the date itself afterwards, so the
        // current range can be read from the header.
        e.metin = [etiket, uye](const KurumListeController &c) {
            const std::optional<QDateTime> &t = (static_cast<const C &>(c).*uye)();
            return t ? t->toString(QStringLiteral("yyyy-MM-dd")) : etiket;
        };
        e.calistir = [uye, acilis](KurumListeController &c, QWidget *sayfa) {
            // Today is read on each click and not when the tab is built, so the picker's starting
            // day and its limit stay right if the application runs past midnight.
            const QDate bugun = QDate::currentDate();
            const std::optional<QDateTime> &t = (static_cast<C &>(c).*uye)();
            // The picker answers later through a callback, when the controller may be gone, so
            // only a weak pointer goes into it.
            const std::weak_ptr<C> zayif = c.sharedAs<C>();
            DatePicker::pick(sayfa->window(), {t ? t->date() : bugun.addDays(acilis), QDate(2020, 1, 1), bugun}, sayfa,
                             [zayif, uye](std::optional<QDate> gun) {
                                 const auto k = zayif.lock();
                                 // Closing the picker without a date leaves the stored filter as
                                 // it was and starts no load; clearing is left to the separate
                                 // "Tarihleri temizle" action.
                                 if (!gun || !k)
                                     return;
                                 (*k).*uye = QDateTime(*gun, QTime(0, 0));
                                 Guarded::start(k->gecmisYukle());
                             });
        };
        return e;
    };
    Ofis::SayfaEylemi temizle{.ikon = MaterialIcon::close, .ipucu = QStringLiteral("Tarihleri temizle")};
    temizle.calistir = [](KurumListeController &c, QWidget *) {
        auto &t = static_cast<C &>(c);
        // Both ends are cleared before the single load, so the history is not fetched once with
        // only half of the range removed.
        t.filtreBaslangic = std::nullopt;
        t.filtreBitis = std::nullopt;
        Guarded::start(t.gecmisYukle());
    };
    temizle.kapali = [](const KurumListeController &c) {
        const auto &t = static_cast<const C &>(c);
        // Clearing is closed only when neither end is set; one date alone is enough to make it
        // available.
        return !t.filtreBaslangic() && !t.filtreBitis();
    };
    Ofis::SayfaEylemi csv{.ikon = MaterialIcon::download, .ipucu = QStringLiteral("CSV Kopyala")};
    csv.calistir = [](KurumListeController &c, QWidget *) { static_cast<C &>(c).csvKopyala(); };
    // With no date set, the start picker opens 30 days before today and the end picker on today.
    kartlar.eylemler = {tarihEylemi(QStringLiteral("Başlangıç"), &C::filtreBaslangic, -30),
                        tarihEylemi(QStringLiteral("Bitiş"), &C::filtreBitis, 0), temizle, csv};
    kartlar.tazele = [](KurumListeController &c) {
        auto &t = static_cast<C &>(c);
        // These are the values the lambdas above read for the search, chips, date buttons and
        // loading state. A new filter shown on this page needs its notifier added here as well.
        // The pointers refer to members of the controller and are valid only as long as it lives.
        return QList<const RxSignal *>{t.gecmisYukleniyor.notifier(), t.gecmisAramaCtrl.notifier(),
                                       t.filtreKanal.notifier(),     t.filtreDurum.notifier(),
                                       t.filtreBaslangic.notifier(), t.filtreBitis.notifier()};
    };
    // The page is kept in a member because gecmisModeli and gecmisKartlari reach the list through
    // it. Calling this method again makes them refer to the newer page.
    m_gecmisSayfasi = new OfisSayfaView(m_c, std::move(kartlar), parent);
    m_gecmisSayfasi->setObjectName(QStringLiteral("gecmisListesi"));
    return m_gecmisSayfasi;
}

OfisKartModel *KurumTopluBildirimView::gecmisModeli() const
{
    // Null as long as the history page has not been built, so callers have to check.
    return m_gecmisSayfasi ? m_gecmisSayfasi->model() : nullptr;
}

OfisKartListesi *KurumTopluBildirimView::gecmisKartlari() const
{
    // Searched by type alone, which is enough because this page describes a single list and not
    // several sections as the templates page does.
    return m_gecmisSayfasi ? m_gecmisSayfasi->findChild<OfisKartListesi *>() : nullptr;
}

// The report over the controller's on-demand read: its spinner, its own
// failure with "Tekrar Dene", the sending's header and its records.
void KurumTopluBildirimView::raporAc(qint64 id)
{
    Ofis::Sayfa s;
    s.cerceve = false;
    s.liste = C::kDetayKayitlari;
    s.bosMetin = QStringLiteral("Veri yok");
    s.bosIkon = MaterialIcon::inbox;
    // The id is captured by value, since the loader can run after raporAc has returned. It is
    // passed on before the coroutine can suspend, and awaiting inside the wrapper gives the plain
    // Task<> the page expects.
    s.yukle = [id](KurumListeController &c) -> QCoro::Task<> {
        co_await static_cast<C &>(c).detayYukle(id);
    };
    s.yukleniyor = [](const KurumListeController &c) { return static_cast<const C &>(c).raporYukleniyor(); };
    s.ust.ikon = MaterialIcon::description;
    // The header draws on the sending's own record as well as the recipient rows, so it is tied to
    // both lists.
    s.ust.listeler = {C::kDetayKayitlari, C::kDetayBasligi};
    s.ust.gorunum = [](KurumListeController &c) {
        const auto &b = static_cast<C &>(c).detayBildirim();
        const QString baslik = b ? json::stringAt(*b, "baslik").trimmed() : QString();
        // A missing record and a blank title both fall back to "Gönderim", so the header always
        // has a title, even before the report has loaded.
        return Ofis::UstGorunum{baslik.isEmpty() ? QStringLiteral("Gönderim") : baslik, MaterialIcon::description,
                                KurumUi::green(), {}};
    };
    s.ust.metin = [](KurumListeController &c) {
        const auto &b = static_cast<C &>(c).detayBildirim();
        // The record is empty until the report has been read, so it must be tested before its
        // fields are used.
        if (!b)
            return QStringLiteral("Veri yok");
        return QStringLiteral("%1\n%2 alıcı • %3 başarı • %4 hata\nAlıcı Bazlı Sonuçlar")
            .arg(json::stringAt(*b, "mesaj"))
            .arg(json::intAt(*b, "alici_sayisi"))
            .arg(json::intAt(*b, "basari_sayisi"))
            .arg(json::intAt(*b, "hata_sayisi"));
    };
    s.kart = [](const Json &k) {
        // Only "gonderildi" counts as success here; any other status, including an empty one, gets
        // the error icon and the brick colour.
        const bool ok = json::stringAt(k, "durum") == u"gonderildi";
        Ofis::Kart c;
        c.rozet = ok ? MaterialIcon::checkCircle : MaterialIcon::errorOutline;
        c.rozetRenk = ok ? KurumUi::leaf() : KurumUi::brick();
        c.plaka = true;
        // Both values go into one arg call and are substituted in a single pass, so a name that
        // happens to contain "%2" is shown as it is.
        c.baslik = QStringLiteral("%1 (%2)").arg(json::stringAt(k, "alici_adi"), json::stringAt(k, "alici_tipi"));
        // The phone number is preferred and the e-mail address appears only when it is empty,
        // whatever the channel of the record.
        const QString telefon = json::stringAt(k, "telefon");
        c.satirlar = {{{{{}, QStringLiteral("%1 • %2").arg(json::stringAt(k, "kanal"),
                                                            telefon.isEmpty() ? json::stringAt(k, "email") : telefon),
                         {}}},
                       1}};
        // The error line depends on its text and not on the status, so a record without a message
        // gets no empty second row.
        if (const QString h = json::stringAt(k, "hata_mesaj"); !h.isEmpty())
            c.satirlar.append({{{MaterialIcon::errorOutline, h, KurumUi::brick()}}, 2});
        return c;
    };
    OfisListeDialog::Duzen d;
    d.baslik = QStringLiteral("Gönderim Raporu");
    d.ikon = MaterialIcon::assessment;
    d.genislik = 600;
    d.enFazlaYukseklik = 700;
    d.kapat = QStringLiteral("Kapat");
    // The dialog is opened on the top-level window and not on the tab. The page's lambdas capture
    // nothing of this view, only the id, and receive the controller as an argument. s is moved
    // away here and must not be used afterwards.
    auto *dialog = OfisListeDialog::ac(m_c, std::move(s), d, window());
    dialog->setObjectName(QStringLiteral("gonderimRaporu"));
}
