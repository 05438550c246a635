/*
 * Builds the notification centre's outer frame and its send tab. The constructor takes the shared
 * controller, describes five tabs and two header pills as plain data, and hands that description
 * to a module widget inside the app shell; each tab body is made by its own method. The send tab
 * is a list of declared sections whose callbacks read and write the controller's observables, so
 * the widgets hold no composition of their own. A section is recomputed through the signals it
 * lists, which have to cover what its callback reads. The two static helpers at the end pick a
 * channel's icon and fill the preview's placeholders.
 */
#include "kurum_toplu_bildirim_view.h"

#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include "core/clock.h"
#include "core/sms_sayaci.h"
#include "core/user_notifier.h"
#include "theme/app_colors.h"
#include "widgets/app_shell.h"
#include "widgets/icons/icons.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using C = KurumTopluBildirimController;

namespace {
// The composer passes these limits to its two fields as enFazla; the title's limit also has a
// visible counter.
constexpr int kBaslikSiniri = 120;
constexpr int kMesajSiniri = 1000;
// Needs a first name and a surname with one space between them, because onizlemeMetni cuts the
// first name out of it for {ad}.
const QString kOrnekAd = QStringLiteral("Ayşe Yılmaz");

// An unchecked downcast. It holds because the pages of this view are built with m_c, so their
// callbacks are handed that same object; do not use it on another list controller.
C &tb(KurumListeController &c)
{
    return static_cast<C &>(c);
}

// The const twin, for the callbacks that only read, such as a chip's secili or a card's hesap.
const C &tb(const KurumListeController &c)
{
    return static_cast<const C &>(c);
}

// A chip choice over one of the controller's codes.
Ofis::Bolum tbCipSecimi(QString etiket, QList<Ofis::FiltreDegeri> degerler, Rx<QString> C::*uye)
{
    // The member pointer says which observable the chips work on, so one helper serves audience,
    // channel and priority. With &C::hedefKitle, secili reads hedefKitle, secince assigns the
    // tapped code to it, and tazele gives its signal, so a code set from elsewhere also moves the
    // chip.
    Ofis::Bolum b;
    b.cipSecimi.etiket = std::move(etiket);
    b.cipSecimi.degerler = std::move(degerler);
    b.cipSecimi.renk = KurumUi::green();
    b.cipSecimi.secili = [uye](const KurumListeController &c) { return (tb(c).*uye)(); };
    b.cipSecimi.secince = [uye](KurumListeController &c, const QString &kod) { tb(c).*uye = kod; };
    b.cipSecimi.tazele = [uye](KurumListeController &c) { return (tb(c).*uye).notifier(); };
    return b;
}

// The key names the field everywhere else: bagli looks up the editor by it, and a dialog's body
// carries the value under it.
Ofis::Alan tbMetinAlani(Ofis::AlanTuru tur, QString anahtar, QString etiket, QString ipucu, int enFazla)
{
    Ofis::Alan a;
    a.tur = tur;
    a.anahtar = std::move(anahtar);
    a.etiket = std::move(etiket);
    a.ipucu = std::move(ipucu);
    a.enFazla = enFazla;
    return a;
}
} // namespace

// The order matters here: the tab index is put in range before the module is given it, and the
// shell exists before the module, whose parent is the shell's body.
KurumTopluBildirimView::KurumTopluBildirimView(QWidget *parent)
    : QWidget(parent)
    , m_c(KurumTopluBildirimController::bul())
{
    setObjectName(QStringLiteral("topluBildirim"));
    Ofis::Modul m;
    m.baslik = QStringLiteral("Toplu Bildirim Merkezi");
    m.altBaslik = QStringLiteral("Push · SMS · E-Posta — tek noktadan gönderim");
    m.ikon = MaterialIcon::campaign;
    m.renk = KurumUi::green();
    m.koyuRenk = QColor(0x4E9A6B);
    m.secimZemin = withOpacity(KurumUi::green(), 0.12);
    m.rayGenisligi = 1300;
    m.sekmeler = {
        {QStringLiteral("Toplu"), MaterialIcon::send, [this](QWidget *parent) { return gonderimSekmesi(parent); }},
        {QStringLiteral("Bireysel"), MaterialIcon::person, [this](QWidget *parent) { return bireyselSekmesi(parent); }},
        {QStringLiteral("Şablon"), MaterialIcon::bookmark, [this](QWidget *parent) { return sablonSekmesi(parent); }},
        {QStringLiteral("Geçmiş"), MaterialIcon::accessTime, [this](QWidget *parent) { return gecmisSekmesi(parent); }},
        {QStringLiteral("Ayar"), MaterialIcon::settings, [this](QWidget *parent) { return ayarSekmesi(parent); }}};
    // A plain pointer for the callbacks below; it adds no owner and is good for as long as m_c
    // holds the controller.
    C *c = m_c.get();
    // Each pill names the signal of the very map its text reads, so a new count repaints it. Both
    // maps keep their sum under "toplam".
    m.rozetler = {{QStringLiteral("aliciPill"),
                   [c] { return QStringLiteral("<b>%1</b> alıcı").arg(c->aliciSayilari().value(QStringLiteral("toplam"))); },
                   {c->aliciSayilari.notifier()}, MaterialIcon::groups},
                  {QStringLiteral("gonderimPill"),
                   [c] { return QStringLiteral("<b>%1</b> gönd.").arg(c->ozetIstatistik().value(QStringLiteral("toplam"))); },
                   {c->ozetIstatistik.notifier()}, MaterialIcon::send}};
    // A tab outside the five is the send tab.
    const auto sinirla = [c] {
        // The upper bound is the last index of m.sekmeler, so a sixth tab needs it raised. An
        // index of 7 or -1 is set to 0; the write triggers the subscription again, but 0 passes
        // the test and nothing more is written.
        if (c->aktifSekme() < 0 || c->aktifSekme() > 4)
            c->aktifSekme = 0;
    };
    // Run once directly, because the controller may already hold an index from before this view
    // existed.
    sinirla();
    m_c->aktifSekme.subscribe(this, sinirla);
    // The frame first, the module made in its body: a built tree moved in is styled again.
    m_shell = AppShell::fill(this, {QStringLiteral("Toplu Bildirim"), {QStringLiteral("Kurum")}, UserRole::kurum, nullptr,
                                    {}, nullptr, true, nullptr});
    QWidget *govde = m_shell->body();
    auto *yer = new QVBoxLayout(govde);
    yer->setContentsMargins(0, 0, 0, 0);
    // The index lives in the controller alone: the module gets the observable to follow and a
    // callback to change it, so a tapped tab passes through sinirla as well. The description m is
    // moved away here and must be complete by now.
    m_modul = new OfisModulView(std::move(m), m_c->aktifSekme, [c](int i) { c->aktifSekme = i; }, m_c, govde);
    yer->addWidget(m_modul);
}


QPlainTextEdit *KurumTopluBildirimView::mesajAlani() const
{
    // Searched by object name at each call instead of being kept, since the field comes and goes
    // with its tab. The name ends in the field's key, "mesaj"; findChild gives null when there is
    // no such editor.
    return m_modul->findChild<QPlainTextEdit *>(QStringLiteral("alan_mesaj"));
}

// ---- send tab

// The four figures, the composer and, beside it from 1100 px, the audience's
// distribution: all declared over the controller's composition.
QWidget *KurumTopluBildirimView::gonderimSekmesi(QWidget *parent)
{
    // The page's callbacks are handed the controller, but the template dialog's get only Json.
    // Those capture this weak pointer and lock it at each call, so an open dialog does not own the
    // controller.
    const std::weak_ptr<C> zayif = m_c;
    Ofis::Sayfa s;
    s.baslik = QStringLiteral("Toplu");
    s.cerceve = false;
    s.zeminsiz = true;
    s.duzen = Ofis::Duzen::kolon;
    // Label, key in ozetIstatistik, icon and colour. The "toplam" figure is the one the header
    // pill shows too.
    const QList<std::tuple<QString, QString, IconGlyph, QColor>> kartlar{
        {QStringLiteral("Toplam Gönderim"), QStringLiteral("toplam"), MaterialIcon::send, KurumUi::leaf()},
        {QStringLiteral("Başarılı"), QStringLiteral("toplam_basari"), MaterialIcon::checkCircle, KurumUi::leaf()},
        {QStringLiteral("Bugün"), QStringLiteral("bugun_alici"), MaterialIcon::today, KurumUi::teal()},
        {QStringLiteral("Hata"), QStringLiteral("hata"), MaterialIcon::errorOutline, KurumUi::brick()}};
    for (const auto &[etiket, anahtar, ikon, renk] : kartlar) {
        Ofis::OzetKart k{.etiket = etiket, .renk = renk, .ikon = ikon, .harita = C::kIstatistik};
        // The key is copied into the callback because kartlar ends with this method, while the
        // figure is computed again later.
        k.hesap = [anahtar](const KurumListeController &c) {
            return QString::number(tb(c).ozetIstatistik().value(anahtar));
        };
        s.ozet.append(k);
    }
    s.ozetSutunu = 4;
    s.tazele = [](KurumListeController &c) { return QList<const RxSignal *>{tb(c).ozetIstatistik.notifier()}; };
    // Shown, the tab asks for the figures again.
    s.yukle = [](KurumListeController &c) { return tb(c).istatistikYukle(); };
    // The page is never told that it is loading, not even while istatistikYukle runs.
    s.yukleniyor = [](const KurumListeController &) { return false; };
    // The side column these two values describe is made of the sections that set yan: dagilim and
    // toplam.
    s.yanEsigi = 1100;
    s.yanPaylari = {6, 4};

    Ofis::Bolum baslik;
    baslik.yalnizBaslik = true;
    baslik.baslik = QStringLiteral("Yeni Bildirim Oluştur");
    baslik.ikon = MaterialIcon::edit;
    baslik.renk = KurumUi::green();

    // Apart from "tumu", these codes are also the keys under which dagilim reads the counts; the
    // count for the whole selection is under "toplam".
    Ofis::Bolum hedef = tbCipSecimi(QStringLiteral("Hedef Kitle"),
                                    {{QStringLiteral("tumu"), QStringLiteral("Tümü"), {}, MaterialIcon::groups},
                                     {QStringLiteral("ogrenci"), QStringLiteral("Öğrenciler"), {}, MaterialIcon::school},
                                     {QStringLiteral("veli"), QStringLiteral("Veliler"), {}, MaterialIcon::familyRestroom},
                                     {QStringLiteral("ogretmen"), QStringLiteral("Öğretmenler"), {}, MaterialIcon::person},
                                     {QStringLiteral("personel"), QStringLiteral("Personel"), {}, MaterialIcon::badge},
                                     {QStringLiteral("danisman"), QStringLiteral("Danışmanlar"), {}, MaterialIcon::psychology}},
                                    &C::hedefKitle);
    // Here "tumu" stands for all channels, in a different observable from the audience's "tumu".
    // The icons come from kanalIkonu so that the chip and the preview's heading match.
    Ofis::Bolum kanal = tbCipSecimi(QStringLiteral("Gönderim Kanalı"),
                                    {{QStringLiteral("bildirim"), QStringLiteral("Push"), {}, kanalIkonu(QStringLiteral("bildirim"))},
                                     {QStringLiteral("sms"), QStringLiteral("SMS"), {}, kanalIkonu(QStringLiteral("sms"))},
                                     {QStringLiteral("eposta"), QStringLiteral("E-Posta"), {}, kanalIkonu(QStringLiteral("eposta"))},
                                     {QStringLiteral("tumu"), QStringLiteral("Hepsi"), {}, kanalIkonu(QStringLiteral("tumu"))}},
                                    &C::gonderimKanali);
    Ofis::Bolum oncelik = tbCipSecimi(QStringLiteral("Öncelik"),
                                      {{QStringLiteral("normal"), QStringLiteral("Normal"), QColor(0xB0AB9C)},
                                       {QStringLiteral("onemli"), QStringLiteral("Önemli"), QColor(0xE3A857)},
                                       {QStringLiteral("acil"), QStringLiteral("Acil"), QColor(0xC56C5B)}},
                                      &C::secilenOncelik);

    // Title and message on the controller's editors; a placeholder goes in
    // at the selection the controller keeps, the caret after it.
    Ofis::Bolum mesaj;
    // The form is not submitted, hence the cleared onay. What is typed goes straight into
    // baslikCtrl and mesajCtrl, where the counter and the preview read it.
    mesaj.formHesabi = [](KurumListeController &c) -> std::optional<Ofis::SayfaFormu> {
        // A plain pointer, since c is only a parameter and the callbacks stored in the form
        // outlive this call.
        C *t = &tb(c);
        Ofis::SayfaFormu f;
        f.form.onay.clear();
        Ofis::Alan b = tbMetinAlani(Ofis::AlanTuru::metin, QStringLiteral("baslik"), QStringLiteral("Başlık (opsiyonel)"),
                                    QStringLiteral("Bildirim başlığı..."), kBaslikSiniri);
        b.sayac = true;
        Ofis::Alan m = tbMetinAlani(Ofis::AlanTuru::satirlar, QStringLiteral("mesaj"), QStringLiteral("Mesaj İçeriği"),
                                    QStringLiteral("Mesajınızı yazın... ({ad_soyad}, {kurum}, {tarih} kullanılabilir)"),
                                    kMesajSiniri);
        m.satir = 5;
        Ofis::Alan::EkMenu yerler{.ikon = MaterialIcon::terminal, .ipucu = QStringLiteral("Değişken Ekle")};
        // The placeholder is its own code: choosing "{ad} — Alıcının adı" passes "{ad}" to
        // placeholderEkle. onizlemeMetni replaces the same five, so a new entry here needs a
        // replacement there, or the preview shows it unfilled.
        for (const auto &[deger, aciklama] : {std::pair{QStringLiteral("{ad_soyad}"), QStringLiteral("Alıcının adı soyadı")},
                                              std::pair{QStringLiteral("{ad}"), QStringLiteral("Alıcının adı")},
                                              std::pair{QStringLiteral("{kurum}"), QStringLiteral("Kurum adı")},
                                              std::pair{QStringLiteral("{tarih}"), QStringLiteral("Bugünün tarihi")},
                                              std::pair{QStringLiteral("{saat}"), QStringLiteral("Şu anki saat")}})
            yerler.girdiler.append({deger, QStringLiteral("%1 — %2").arg(deger, aciklama), {}});
        yerler.secince = [t](const QString &kod) { t->placeholderEkle(kod); };
        m.ekMenu = yerler;
        f.form.alanlar = {b, m};
        // Maps a field's key to its editor. A key not named here gives null, so a new field in
        // alanlar needs its own branch.
        f.bagli = [t](const QString &anahtar) -> Rx<QString> * {
            return anahtar == u"baslik" ? &t->baslikCtrl : anahtar == u"mesaj" ? &t->mesajCtrl : nullptr;
        };
        // Only the message has a kept selection, because only the message has the placeholder
        // menu.
        f.secim = [t](const QString &anahtar) -> Rx<Ofis::MetinSecimi> * {
            return anahtar == u"mesaj" ? &t->mesajSecimi : nullptr;
        };
        return f;
    };

    // One measure of the text per change.
    Ofis::Bolum sayac;
    sayac.canliSatir = [](KurumListeController &c) {
        const C &t = tb(c);
        // Characters, parts and encoding come from this single measurement, so the figures in the
        // row cannot disagree with each other.
        const SmsSayaci::Olcum o = SmsSayaci::olc(t.mesajCtrl());
        Ofis::CanliSatir r;
        r.parcalar = {{QStringLiteral("✎ %1 karakter").arg(o.karakter), {}, false, false, QStringLiteral("karakterSayisi")}};
        // The parts and the cost appear only for a channel that smsKanali accepts; for the others
        // the row is the character count alone.
        if (SmsSayaci::smsKanali(t.gonderimKanali())) {
            const double tl = SmsSayaci::maliyet(t.gonderimKanali(), t.aliciSayilari().value(QStringLiteral("toplam")),
                                                 o.parca, t.birimUcret());
            // The figures in brackets are the SMS limits for 16-bit text: 70 characters in a
            // single message, but 67 in each part once it is split. So 70 characters are one SMS
            // and 71 are two.
            r.parcalar.append({o.unicode ? QStringLiteral("✉ %1 SMS (70/67)").arg(o.parca) : QStringLiteral("✉ %1 SMS").arg(o.parca),
                               {}, false, false, QStringLiteral("smsParca")});
            // Fixed to two decimals, so 4.5 reads as ₺4.50.
            r.parcalar.append({QStringLiteral("₺%1").arg(tl, 0, 'f', 2), KurumUi::green(), true, false,
                               QStringLiteral("smsMaliyet")});
        }
        return r;
    };
    // smsAyar is listed because the unit price is one of its settings (birim_ucret). Leave a
    // signal out and the cost stays at its old value after that input changes.
    sayac.degisimler = [](KurumListeController &c) {
        C &t = tb(c);
        return QList<const RxSignal *>{t.mesajCtrl.notifier(), t.gonderimKanali.notifier(), t.aliciSayilari.notifier(),
                                       t.smsAyar.notifier()};
    };

    Ofis::Bolum zaman;
    // An empty optional means sending at once. The send button reads the same value for its label
    // and icon.
    zaman.zamanSatiri.deger = [](const KurumListeController &c) { return tb(c).zamanlamaTarihi(); };
    zaman.zamanSatiri.secince = [](KurumListeController &c, std::optional<QDateTime> an) { tb(c).zamanlamaTarihi = an; };
    zaman.zamanSatiri.bosMetin = QStringLiteral("Hemen gönder");
    zaman.zamanSatiri.onEk = QStringLiteral("Zamanlandı: ");
    zaman.zamanSatiri.temizleIpucu = QStringLiteral("Zamanlamayı kaldır");
    zaman.zamanSatiri.renk = KurumUi::teal();
    zaman.zamanSatiri.tazele = [](KurumListeController &c) { return tb(c).zamanlamaTarihi.notifier(); };

    // Preview and save stay usable during a send; the send asks first.
    Ofis::BolumDugmesi onizle{.etiket = QStringLiteral("Önizle"), .ikon = MaterialIcon::visibility,
                              .renk = KurumUi::green(), .ad = QStringLiteral("onizleDugmesi")};
    onizle.cizgili = true;
    // Returning nullopt opens no preview. The text is trimmed for the test, so a message of spaces
    // and line breaks counts as empty and brings the warning.
    onizle.onizleme = [](KurumListeController &c) -> std::optional<Ofis::Onizleme> {
        const C &t = tb(c);
        if (t.mesajCtrl().trimmed().isEmpty()) {
            UserNotifier::warning(QStringLiteral("Önizleme"), QStringLiteral("Önce mesaj yazın"));
            return std::nullopt;
        }
        Ofis::Onizleme o;
        o.ikon = kanalIkonu(t.gonderimKanali());
        o.baslik = QStringLiteral("Önizleme — ") + C::kanalAdi(t.gonderimKanali());
        o.kutuBasligi = t.baslikCtrl().trimmed();
        // Date and time are taken at the moment of the preview, from Clock like the rest of the
        // call's inputs, which leaves onizlemeMetni free of hidden state.
        o.metin = onizlemeMetni(t.mesajCtrl(), t.kurumAdi(), Clock::now());
        o.not_ = QStringLiteral("Örnek alıcı için kişiselleştirilmiş hâli gösteriliyor.");
        o.altIkon = MaterialIcon::groups;
        o.alt = QStringLiteral("%1 • %2 alıcı")
                    .arg(C::hedefLabel(t.hedefKitle()))
                    .arg(t.aliciSayilari().value(QStringLiteral("toplam")));
        return o;
    };
    Ofis::BolumDugmesi sablon{.etiket = QStringLiteral("Şablon Kaydet"), .ikon = MaterialIcon::bookmark,
                              .renk = KurumUi::green(), .ad = QStringLiteral("sablonKaydetDugmesi")};
    sablon.cizgili = true;
    // Names the entry put into s.formlar further down; the two strings have to stay equal for the
    // button to find its dialog.
    sablon.form = QStringLiteral("sablon");
    Ofis::BolumDugmesi gonder{.etiket = QStringLiteral("Gönder"), .ikon = MaterialIcon::send, .renk = KurumUi::green(),
                              .ad = QStringLiteral("gonderDugmesi")};
    gonder.calistir = [](KurumListeController &c) { return tb(c).gonder(); };
    // The return type is spelled out because a lambda without it would return the Rx by value, and
    // the button has to follow the controller's own flag.
    gonder.mesgul = [](KurumListeController &c) -> const Rx<bool> & { return tb(c).gonderiliyor; };
    gonder.mesgulMetni = QStringLiteral("Gönderiliyor...");
    // A chosen time turns "Gönder" into "Zamanla". Label and icon are recomputed through the
    // signal that eylemler lists below.
    gonder.etiketHesabi = [](KurumListeController &c) {
        return tb(c).zamanlamaTarihi() ? QStringLiteral("Zamanla") : QStringLiteral("Gönder");
    };
    gonder.ikonHesabi = [](KurumListeController &c) {
        return tb(c).zamanlamaTarihi() ? IconGlyph(MaterialIcon::accessTime) : IconGlyph(MaterialIcon::send);
    };
    Ofis::Bolum eylemler;
    eylemler.dugmeler = {onizle, sablon, gonder};
    eylemler.degisimler = [](KurumListeController &c) {
        return QList<const RxSignal *>{tb(c).zamanlamaTarihi.notifier()};
    };

    // The send's progress to 100 %.
    Ofis::Bolum ilerleme;
    ilerleme.canliSatir = [](KurumListeController &c) {
        const C &t = tb(c);
        Ofis::CanliSatir r;
        // Before the first send the row stays empty. Once gonderimBitti is set it remains after
        // gonderiliyor falls, so the final state can still be read.
        if (!t.gonderiliyor() && !t.gonderimBitti())
            return r;
        r.oran = t.ilerlemeOrani();
        r.zemin = KurumUi::green();
        if (!t.ilerlemeMesaji().isEmpty())
            r.parcalar = {{t.ilerlemeMesaji(), {}, false, false, QStringLiteral("ilerlemeMetni")}};
        return r;
    };
    ilerleme.degisimler = [](KurumListeController &c) {
        C &t = tb(c);
        return QList<const RxSignal *>{t.gonderiliyor.notifier(), t.gonderimBitti.notifier(), t.ilerlemeOrani.notifier(),
                                       t.ilerlemeMesaji.notifier()};
    };

    // The selected audience's counts, beside the composer.
    Ofis::Bolum dagilim;
    dagilim.yan = true;
    dagilim.baslik = QStringLiteral("Alıcı Dağılımı");
    // The table holds narrow strings: the labels have Turkish letters and are decoded as UTF-8,
    // while the codes are plain ASCII, for which Latin-1 is enough.
    dagilim.bilgiSatirlari = [](const KurumListeController &c) {
        const auto &n = tb(c).aliciSayilari();
        QList<Ofis::BilgiSatiri> r;
        for (const auto &[kod, etiket, ikon] :
             {std::tuple{"ogrenci", "Öğrenci", MaterialIcon::school}, std::tuple{"veli", "Veli", MaterialIcon::familyRestroom},
              std::tuple{"ogretmen", "Öğretmen", MaterialIcon::person}, std::tuple{"personel", "Personel", MaterialIcon::badge},
              std::tuple{"danisman", "Danışman", MaterialIcon::psychology}})
            r.append({ikon, QString::fromUtf8(etiket), QString::number(n.value(QString::fromLatin1(kod)))});
        return r;
    };
    dagilim.degisimler = [](KurumListeController &c) { return QList<const RxSignal *>{tb(c).aliciSayilari.notifier()}; };
    Ofis::Bolum toplam;
    toplam.yan = true;
    // The total is read from "toplam", not added up from the rows beside it. During a count the
    // notice is put before the number, and the number the controller still holds stays visible.
    toplam.canliSatir = [](KurumListeController &c) {
        const C &t = tb(c);
        Ofis::CanliSatir r;
        r.zemin = KurumUi::green();
        r.parcalar = {{QStringLiteral("Toplam Alıcı"), KurumUi::green(), true, false, {}}};
        if (t.aliciSayisiYukleniyor())
            r.parcalar.append({QStringLiteral("Sayılıyor…"), {}, false, false, QStringLiteral("aliciSayiliyor")});
        r.parcalar.append({QString::number(t.aliciSayilari().value(QStringLiteral("toplam"))), KurumUi::green(), true, true,
                           QStringLiteral("dagilim_toplam")});
        return r;
    };
    toplam.degisimler = [](KurumListeController &c) {
        C &t = tb(c);
        return QList<const RxSignal *>{t.aliciSayilari.notifier(), t.aliciSayisiYukleniyor.notifier()};
    };
    // A section declared above takes effect only by being in this list, and it is copied in, so
    // later changes to the local variables would be lost.
    s.bolumler = {baslik, hedef, kanal, oncelik, mesaj, sayac, zaman, eylemler, ilerleme, dagilim, toplam};

    // Save as template: the current title, "genel", and the message's length
    // as the dialog opens; the dialog stays open on a refusal.
    Ofis::SayfaFormu kaydet;
    kaydet.form.baslik = QStringLiteral("Şablon Olarak Kaydet");
    kaydet.form.onay = QStringLiteral("Kaydet");
    kaydet.form.vazgec = QStringLiteral("Vazgeç");
    // Reads the controller when the dialog asks for the text; with the controller gone the count
    // is 0.
    kaydet.form.ustMetin = [zayif](const Json &) {
        const auto c = zayif.lock();
        return QStringLiteral("Mesaj: %1 karakter").arg(c ? c->mesajCtrl().size() : 0);
    };
    Ofis::Alan sablonBasligi = tbMetinAlani(Ofis::AlanTuru::metin, QStringLiteral("baslik"), QStringLiteral("Başlık"),
                                            QStringLiteral("Şablon başlığı"), 0);
    Ofis::Alan kategori = tbMetinAlani(Ofis::AlanTuru::metin, QStringLiteral("kategori"), QStringLiteral("Kategori"),
                                       QStringLiteral("Kategori (genel, etkinlik, ödeme...)"), 0);
    kategori.baslangic = QStringLiteral("genel");
    kaydet.form.alanlar = {sablonBasligi, kategori};
    // Puts a copy of the title into the dialog's own entries, so changing it there leaves the
    // composer's title alone.
    kaydet.form.acilis = [zayif](Ofis::Girdi &g, const Json &) {
        if (const auto c = zayif.lock())
            g.insert(QStringLiteral("baslik"), c->baslikCtrl());
    };
    // The captured pointer belongs to the lambda, not to the coroutine's frame. It is therefore
    // locked into a local before anything is awaited, and that local keeps the controller alive
    // until the save has ended.
    kaydet.ekle = [zayif](Json govde) -> QCoro::Task<bool> {
        const auto c = zayif.lock();
        if (!c)
            co_return false;
        // Title and category come from the dialog's body, but the message is taken from the
        // controller at this moment, as the dialog has no field for it.
        QCoro::Task<bool> is = c->ozelSablonEkle(json::stringAt(govde, "baslik").trimmed(),
                                                 json::stringAt(govde, "kategori").trimmed(), c->mesajCtrl().trimmed());
        co_return co_await std::move(is);
    };
    s.formlar.insert(QStringLiteral("sablon"), kaydet);

    // The page shares the controller through m_c and belongs to parent, which deletes it; s is
    // moved and is not usable afterwards.
    auto *v = new OfisSayfaView(m_c, std::move(s), parent);
    v->setObjectName(QStringLiteral("gonderimSekmesi"));
    return v;
}

// The code "bildirim" has no branch of its own: it gets the bell at the end, and so does any code
// not known here.
IconGlyph KurumTopluBildirimView::kanalIkonu(const QString &kanal)
{
    if (kanal == u"sms")
        return MaterialIcon::message;
    if (kanal == u"eposta")
        return MaterialIcon::drafts;
    if (kanal == u"tumu")
        return MaterialIcon::campaign;
    return MaterialIcon::notifications;
}

// A pure function of its arguments and the sample name. With a time of 9:07, " Merhaba {ad},
// {saat} " becomes "Merhaba Ayşe, 09:07". Text in braces that is not one of the five stays as it
// was typed.
QString KurumTopluBildirimView::onizlemeMetni(const QString &metin, const QString &kurumAdi, const QDateTime &an)
{
    QString t = metin.trimmed();
    t.replace(QStringLiteral("{ad_soyad}"), kOrnekAd);
    // The closing brace is part of the search text, so "{ad}" never matches inside "{ad_soyad}"
    // and the order of these two does not matter. The section before the first space is "Ayşe".
    t.replace(QStringLiteral("{ad}"), kOrnekAd.section(u' ', 0, 0));
    t.replace(QStringLiteral("{kurum}"), kurumAdi);
    t.replace(QStringLiteral("{tarih}"), an.toString(QStringLiteral("yyyy-MM-dd")));
    t.replace(QStringLiteral("{saat}"), an.toString(QStringLiteral("HH:mm")));
    return t;
}
