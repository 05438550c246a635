// The notification centre's individual tab and its provider settings tab,
// both declared on the back-office kit over the controller's own state.
#include "kurum_toplu_bildirim_view.h"

#include "modules/kurum/views/kurum_ui.h"
#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include "core/guarded.h"

#include <QRegularExpression>
#include "widgets/icons/icons.h"

using C = KurumTopluBildirimController;

namespace {

// How one recipient type looks: its code, its chip's text, its colour and its icon. An empty cip
// marks a type that has no chip in the search filter.
struct TbTip
{
    QString kod;
    QString cip;
    QColor renk;
    IconGlyph ikon;
};

// Built once on the first call and shared by reference. The order of the rows is the order of the
// filter's chips; "manuel", a typed phone number, is there only for its colour and icon.
const QList<TbTip> &tbTipler()
{
    static const QList<TbTip> l{{QStringLiteral("ogrenci"), QStringLiteral("Öğrenci"), QColor(0x4A7FD4), MaterialIcon::school},
                                {QStringLiteral("veli"), QStringLiteral("Veli"), QColor(0x8B5FBF), MaterialIcon::familyRestroom},
                                {QStringLiteral("ogretmen"), QStringLiteral("Öğretmen"), QColor(0x26A69A), MaterialIcon::person},
                                {QStringLiteral("danisman"), QStringLiteral("Danışman"), QColor(0x5C6BC0), MaterialIcon::psychology},
                                {QStringLiteral("personel"), QStringLiteral("Personel"), QColor(0x8D6E63), MaterialIcon::badge},
                                {QStringLiteral("manuel"), QString(), QColor(0x9E9E9E), MaterialIcon::phone}};
    return l;
}

// A code missing from the table gets the fallback green, so a card can be drawn for a type this
// table does not know.
QColor tbTipRengi(const QString &tip)
{
    for (const TbTip &t : tbTipler())
        if (t.kod == tip)
            return t.renk;
    return QColor(0x99C45B);
}

// The fallback is the person icon, which is also the teachers' icon; for an unknown type only the
// colour tells them apart.
IconGlyph tbTipIkonu(const QString &tip)
{
    for (const TbTip &t : tbTipler())
        if (t.kod == tip)
            return t.ikon;
    return MaterialIcon::person;
}

// A recipient as a card: the type's avatar, the name, "<label> · <phone>".
Ofis::Kart tbAliciKarti(const Json &a)
{
    // The type is worked out once by the controller, and icon, colour and label all follow from
    // it, so they agree on every card.
    const QString tip = C::aliciTipi(a);
    Ofis::Kart k;
    k.rozet = tbTipIkonu(tip);
    k.rozetRenk = tbTipRengi(tip);
    k.baslik = json::stringAt(a, "ad_soyad");
    // Both values go into one arg call, which replaces the two markers in a single pass; a percent
    // sign inside a value is not taken for a marker.
    k.satirlar = {{{{{}, QStringLiteral("%1 · %2").arg(C::tipLabel(tip), json::stringAt(a, "telefon")), {}}}, 1}};
    return k;
}

// Turns an action on the controller into a row action. The action is given the whole record, and
// idGerekir is off because a typed phone number is a recipient too.
Ofis::SatirEylemi tbEylem(std::function<QCoro::Task<bool>(C &c, const Json &satir)> is, std::weak_ptr<C> zayif)
{
    Ofis::SatirEylemi e;
    e.idGerekir = false;
    // The controller is locked into a local of the coroutine, so it outlives the wait even if the
    // view is closed meanwhile. After the first suspension only c and t are used, not the
    // captures, which belong to the lambda object.
    e.calistir = [is, zayif](const Json &satir) -> QCoro::Task<bool> {
        const auto c = zayif.lock();
        if (!c)
            co_return false;
        QCoro::Task<bool> t = is(*c, satir);
        co_return co_await std::move(t);
    };
    return e;
}

// Wraps a result that is already known, for slots that expect a task. The argument is taken by
// value and so lives in the coroutine's own frame.
QCoro::Task<bool> tbHemen(bool sonuc)
{
    co_return sonuc;
}

// The plainest field, with no length limit set; callers add limits, rows or another kind
// afterwards. Several pass an empty label and let the hint explain the field.
Ofis::Alan tbAlan(Ofis::AlanTuru tur, QString anahtar, QString etiket, QString ipucu = {})
{
    Ofis::Alan a;
    a.tur = tur;
    a.anahtar = std::move(anahtar);
    a.etiket = std::move(etiket);
    a.ipucu = std::move(ipucu);
    return a;
}

} // namespace

QWidget *KurumTopluBildirimView::bireyselSekmesi(QWidget *parent)
{
    // For the callbacks that are handed only a record or a form body and not the controller.
    const std::weak_ptr<C> zayif = m_c;
    Ofis::Sayfa s;
    s.baslik = QStringLiteral("Bireysel");
    s.cerceve = false;
    s.zeminsiz = true;
    s.duzen = Ofis::Duzen::kolon;
    s.ust.ikon = MaterialIcon::search;
    s.ust.baslik = QStringLiteral("Alıcı Ara");
    s.ust.renk = KurumUi::green();
    s.ust.metin = [](KurumListeController &) {
        return QStringLiteral("Öğrenci, veli, öğretmen, danışman ve personel arasından seçin ya da telefon ekleyin.");
    };

    // The search waits for a pause in typing; a type chip repeats it for its type.
    s.arama.ipucu = QStringLiteral("Ad / soyad / telefon / e-posta (en az 2 karakter)");
    // Read once, as the tab is built. A value given to setAramaGecikmesi afterwards has no effect
    // on a page that already exists, only on the next one made.
    s.arama.gecikme = m_aramaGecikmesi;
    s.arama.metin = [](const KurumListeController &c) { return static_cast<const C &>(c).aliciAramaCtrl(); };
    // The text is stored before the search starts, because the type chips read it from there to
    // repeat the search. Guarded::start launches the task without waiting, so typing goes on
    // meanwhile.
    s.arama.arayinca = [](KurumListeController &c, const QString &metin) {
        auto &t = static_cast<C &>(c);
        t.aliciAramaCtrl = metin;
        Guarded::start(t.aliciAra(metin, t.filtreHedef()));
    };
    Ofis::Filtre tip{.ad = QStringLiteral("alici_tipi")};
    // The empty code stands for all types; secili and secince translate between it and the
    // controller's empty optional.
    tip.degerler.append({QString(), QStringLiteral("Hepsi"), {}});
    for (const TbTip &t : tbTipler())
        if (!t.cip.isEmpty())
            tip.degerler.append({t.kod, t.cip, t.renk});
    tip.secili = [](const KurumListeController &c) { return static_cast<const C &>(c).filtreHedef().value_or(QString()); };
    // The filter is stored first and then passed on, so the repeated search already uses the new
    // type. With "Al" typed, a chip searches again; with "A" or nothing it only remembers the type
    // for the next search.
    tip.secince = [](KurumListeController &c, const QString &kod) {
        auto &t = static_cast<C &>(c);
        t.filtreHedef = kod.isEmpty() ? std::nullopt : std::optional<QString>(kod);
        if (t.aliciAramaCtrl().size() >= 2)
            Guarded::start(t.aliciAra(t.aliciAramaCtrl(), t.filtreHedef()));
    };
    s.filtreler = {tip};
    s.filtreRengi = KurumUi::green();

    // The typed phone: an accepted one empties the field, a refused one stays.
    Ofis::SayfaFormu telefon;
    telefon.form.onay = QStringLiteral("Ekle");
    Ofis::Alan no = tbAlan(Ofis::AlanTuru::metin, QStringLiteral("telefon"), QString(),
                           QStringLiteral("Manuel telefon (5XX XXX XXXX)"));
    // The hint's pattern with its two spaces is 12 characters long, so a number typed that way
    // fits.
    no.enFazla = 15;
    telefon.form.alanlar = {no};
    telefon.onayIkonu = MaterialIcon::add;
    // No coroutine itself: the number is checked and added at once and the answer wrapped by
    // tbHemen. It is false when the number is refused and also when the controller is gone.
    telefon.ekle = [zayif](Json govde) -> QCoro::Task<bool> {
        const auto c = zayif.lock();
        return tbHemen(c && c->manuelTelefonEkle(json::stringAt(govde, "telefon")));
    };
    s.formlar.insert(QStringLiteral("telefon"), telefon);
    // Has to be the key used in the line above; it selects that form as the one standing on the
    // page.
    s.sayfaFormu = QStringLiteral("telefon");

    // Results, with the star and the add button at the card's foot.
    Ofis::Bolum aranan;
    aranan.liste = C::kAramaSonuclari;
    // Called for each record with no controller at hand. If the controller is gone the card is
    // still drawn, as one that is not a favourite.
    aranan.kart = [zayif](const Json &a) {
        Ofis::Kart k = tbAliciKarti(a);
        const auto c = zayif.lock();
        const bool favori = c && c->favoriMi(a);
        // The last string of each button names an entry of satirEylemleri below. The star's
        // tooltip and colour follow favoriMi, and the action behind it asks the same question, so
        // the button does what it says.
        k.altDugmeler = {{favori ? QStringLiteral("Favoriden çıkar") : QStringLiteral("Favori"), MaterialIcon::star,
                          favori ? KurumUi::amber() : QColor(0xB0AB9C), QStringLiteral("favori")},
                         {QStringLiteral("Ekle"), MaterialIcon::addCircle, KurumUi::green(), QStringLiteral("ekle")}};
        return k;
    };
    // The star depends on the favourites and not on the results, so a change there has to redraw
    // the result cards as well.
    aranan.tazele = [](KurumListeController &c) { return static_cast<C &>(c).favoriler.notifier(); };
    Ofis::Bolum araniyor;
    araniyor.canliSatir = [](KurumListeController &c) {
        Ofis::CanliSatir r;
        // While no search is running the row has no parts at all.
        if (static_cast<C &>(c).aliciAraniyor())
            r.parcalar = {{QStringLiteral("Aranıyor…"), {}, false, false, QStringLiteral("araniyor")}};
        return r;
    };
    araniyor.degisimler = [](KurumListeController &c) {
        return QList<const RxSignal *>{static_cast<C &>(c).aliciAraniyor.notifier()};
    };

    // The basket, painted from its model however long it grows.
    Ofis::Bolum sepet;
    sepet.liste = C::kSeciliAlicilar;
    sepet.baslikMetni = [](KurumListeController &c) {
        return QStringLiteral("Seçili Alıcılar (%1)").arg(static_cast<C &>(c).seciliAlicilar().size());
    };
    sepet.bosMetin = QStringLiteral("Henüz alıcı seçilmedi.");
    // Starts from the common card and then moves the phone into the title, which is why the second
    // line is cleared: it would show the number twice. The single button leads to "cikar".
    sepet.kart = [](const Json &a) {
        Ofis::Kart k = tbAliciKarti(a);
        k.plaka = false;
        k.baslik = QStringLiteral("%1 (%2)").arg(json::stringAt(a, "ad_soyad"), json::stringAt(a, "telefon"));
        k.satirlar.clear();
        k.dugme = MaterialIcon::close;
        k.dugmeIpucu = QStringLiteral("Çıkar");
        k.dugmeEylemi = QStringLiteral("cikar");
        return k;
    };

    // The message: channel, title and text, the live counters, the send.
    Ofis::Bolum kanal;
    kanal.cipSecimi.etiket = QStringLiteral("Mesaj");
    // The codes are those of the send tab, but the names come from bireyselKanalAdi. The choice is
    // kept in bireyselKanal, apart from gonderimKanali, so neither tab changes the other's
    // channel.
    for (const QString &k : {QStringLiteral("bildirim"), QStringLiteral("sms"), QStringLiteral("eposta"), QStringLiteral("tumu")})
        kanal.cipSecimi.degerler.append({k, C::bireyselKanalAdi(k), {}});
    kanal.cipSecimi.renk = KurumUi::green();
    kanal.cipSecimi.secili = [](const KurumListeController &c) { return static_cast<const C &>(c).bireyselKanal(); };
    kanal.cipSecimi.secince = [](KurumListeController &c, const QString &kod) { static_cast<C &>(c).bireyselKanal = kod; };
    kanal.cipSecimi.tazele = [](KurumListeController &c) { return static_cast<C &>(c).bireyselKanal.notifier(); };

    Ofis::Bolum mesaj;
    // Same arrangement as the send tab's message, but on separate editors: a draft written here
    // does not appear there, nor the other way round.
    mesaj.formHesabi = [](KurumListeController &c) -> std::optional<Ofis::SayfaFormu> {
        auto &t = static_cast<C &>(c);
        Ofis::SayfaFormu f;
        f.form.onay.clear();
        Ofis::Alan baslik = tbAlan(Ofis::AlanTuru::metin, QStringLiteral("baslik"), QString(), QStringLiteral("Başlık (opsiyonel)"));
        Ofis::Alan metin = tbAlan(Ofis::AlanTuru::satirlar, QStringLiteral("mesaj"), QString(),
                                  QStringLiteral("Mesaj içeriği (Türkçe karakter SMS limitini düşürür)"));
        metin.satir = 5;
        f.form.alanlar = {baslik, metin};
        C *p = &t;
        // An unknown key gives null, so a field added to alanlar has to be added here too.
        f.bagli = [p](const QString &anahtar) -> Rx<QString> * {
            if (anahtar == u"baslik")
                return &p->bireyselBaslikCtrl;
            if (anahtar == u"mesaj")
                return &p->bireyselMesajCtrl;
            return nullptr;
        };
        return f;
    };

    // Shared by the counter and the cost row, so it lists what either depends on. The basket and
    // the SMS settings matter to the cost, the text and the channel to both the length and the
    // price.
    const auto sayac = [](KurumListeController &c) {
        return QList<const RxSignal *>{static_cast<C &>(c).bireyselMesajCtrl.notifier(),
                                       static_cast<C &>(c).bireyselKanal.notifier(),
                                       static_cast<C &>(c).seciliAlicilar.notifier(), static_cast<C &>(c).smsAyar.notifier()};
    };
    Ofis::Bolum sayacSatiri;
    sayacSatiri.canliSatir = [](KurumListeController &c) {
        auto &t = static_cast<C &>(c);
        // The controller does the splitting into parts; this row only shows it. One part keeps the
        // default colour, and from two parts on the figure is amber, since each further part is
        // another SMS to pay for.
        const int parca = t.bireyselSmsParcaSayisi();
        Ofis::CanliSatir r;
        r.parcalar = {{QStringLiteral("%1 karakter").arg(t.bireyselMesajCtrl().size()), {}, false, false,
                       QStringLiteral("bireyselKarakter")},
                      {QStringLiteral("%1 SMS parça").arg(parca), parca >= 2 ? KurumUi::amber() : QColor(), true, false,
                       QStringLiteral("bireyselParca")}};
        // Letters such as ş and ğ are not in the basic GSM alphabet, so one of them puts the whole
        // text at 16 bits a character. A text of 100 characters, one SMS within the limit of 160,
        // then needs two, at 67 characters a part.
        if (t.bireyselTurkceVar())
            r.parcalar.append({QStringLiteral("⚠️ Türkçe karakter (70/67)"), KurumUi::amber(), true, true,
                               QStringLiteral("bireyselTurkce")});
        return r;
    };
    sayacSatiri.degisimler = sayac;
    Ofis::Bolum maliyet;
    maliyet.canliSatir = [](KurumListeController &c) {
        const double m = static_cast<C &>(c).bireyselTahminiMaliyet();
        Ofis::CanliSatir r;
        // A cost of zero adds no text, so no "₺0.00" is shown; the background colour is set in
        // either case.
        if (m > 0)
            r.parcalar = {{QStringLiteral("💰 Tahmini maliyet: ₺") + QString::number(m, 'f', 2), KurumUi::amber(), true,
                           false, QStringLiteral("bireyselMaliyet")}};
        r.zemin = KurumUi::amber();
        return r;
    };
    maliyet.degisimler = sayac;

    Ofis::Bolum gonder;
    gonder.isDugmesi.etiket = QStringLiteral("Bireysel Gönder");
    gonder.isDugmesi.ikon = MaterialIcon::send;
    gonder.isDugmesi.renk = KurumUi::green();
    gonder.isDugmesi.ad = QStringLiteral("bireyselGonderDugmesi");
    gonder.isDugmesi.calistir = [](KurumListeController &c) { return static_cast<C &>(c).bireyselGonder(); };
    // Returns a reference to the controller's flag, which the written return type ensures; a copy
    // would not follow the send.
    gonder.isDugmesi.mesgul = [](KurumListeController &c) -> const Rx<bool> & {
        return static_cast<C &>(c).bireyselGonderiliyor;
    };
    gonder.isDugmesi.mesgulMetni = QStringLiteral("Gönderiliyor…");
    // Recomputed through the basket's signal below, so with three recipients it reads "Bireysel
    // Gönder (3 alıcı)". The fixed etiket above carries no count.
    gonder.isDugmesi.etiketHesabi = [](KurumListeController &c) {
        return QStringLiteral("Bireysel Gönder (%1 alıcı)").arg(static_cast<C &>(c).seciliAlicilar().size());
    };
    gonder.degisimler = [](KurumListeController &c) {
        return QList<const RxSignal *>{static_cast<C &>(c).seciliAlicilar.notifier()};
    };

    Ofis::Bolum favori;
    favori.baslik = QStringLiteral("Favori Alıcılar");
    favori.liste = C::kFavoriler;
    favori.kart = &tbAliciKarti;
    // Tapping a favourite runs the same "ekle" action as the add button of a search result.
    favori.dokunma = QStringLiteral("ekle");

    // The running-search notice stands before the results and the cost after the counter. A
    // section left out of this list is not part of the page.
    s.bolumler = {araniyor, aranan, sepet, kanal, mesaj, sayacSatiri, maliyet, gonder, favori};
    // The keys are the names the cards refer to in altDugmeler, dugmeEylemi and dokunma, so
    // renaming one means changing both ends. In "ekle" the `|| true` drops the answer of
    // aliciSepeteEkle: the action reports success whether or not the recipient was added.
    s.satirEylemleri = {
        {QStringLiteral("ekle"), tbEylem([](C &c, const Json &a) { return tbHemen(c.aliciSepeteEkle(a) || true); }, zayif)},
        {QStringLiteral("cikar"), tbEylem([](C &c, const Json &a) {
             c.aliciSepettenCikar(a);
             return tbHemen(true);
         }, zayif)},
        {QStringLiteral("favori"),
         tbEylem([](C &c, const Json &a) { return c.favoriMi(a) ? c.favoriCikar(a) : c.favoriEkle(a); }, zayif)}};
    Ofis::SayfaEylemi temizle{.ikon = MaterialIcon::deleteSweep, .ipucu = QStringLiteral("Temizle")};
    temizle.metin = [](const KurumListeController &) { return QStringLiteral("Temizle"); };
    temizle.calistir = [](KurumListeController &c, QWidget *) { static_cast<C &>(c).seciliAlicilariTemizle(); };
    // Closed while the basket is empty. The page's own tazele lists the basket's signal for this,
    // so the first recipient opens it and clearing closes it again.
    temizle.kapali = [](const KurumListeController &c) { return static_cast<const C &>(c).seciliAlicilar().isEmpty(); };
    s.eylemler = {temizle};
    s.ust.eylemli = true;
    // Only the favourites are fetched as the tab loads; results come from typing and the basket is
    // already in the controller.
    s.yukle = [](KurumListeController &c) { return static_cast<C &>(c).favoriListYukle(); };
    s.yukleniyor = [](const KurumListeController &) { return false; };
    s.tazele = [](KurumListeController &c) {
        return QList<const RxSignal *>{static_cast<C &>(c).seciliAlicilar.notifier()};
    };
    auto *v = new OfisSayfaView(m_c, std::move(s), parent);
    v->setObjectName(QStringLiteral("bireyselSekmesi"));
    return v;
}

// ---- settings

IconGlyph KurumTopluBildirimView::providerIkonu(const QString &kod)
{
    // Built once and kept. The codes are compared exactly, case included; one that no branch knows
    // gets the contact icon at the end.
    static const QStringList yerli{QStringLiteral("netgsm"), QStringLiteral("iletimerkezi"), QStringLiteral("mutlucell"),
                                   QStringLiteral("verimor"), QStringLiteral("jetsms")};
    if (yerli.contains(kod))
        return MaterialIcon::message;
    if (kod == u"twilio" || kod == u"vonage")
        return MaterialIcon::cloud;
    if (kod == u"android_gateway")
        return MaterialIcon::phone;
    if (kod == u"generic")
        return MaterialIcon::science;
    return MaterialIcon::contactPhone;
}

// The pattern is stricter than QColor, which would also take "#FFF" or "red". Here only a hash
// with six hex digits passes, such as "#4A7FD4"; an empty, short or named colour becomes the green
// below.
QColor KurumTopluBildirimView::providerRengi(const Json &p)
{
    static const QRegularExpression bicim(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString renk = json::stringAt(p, "renk");
    if (bicim.match(renk).hasMatch())
        return QColor(renk);
    return QColor(0x7AA340);
}

// The credentials as a form from the chosen provider's field definitions:
// a masked key's editor obscured, whatever its kind.
std::optional<Ofis::Form> KurumTopluBildirimView::kimlikFormu(const C &c)
{
    // No chosen provider means no form at all, which the settings tab passes on as an absent
    // section. A provider without usable fields still gives a form, with only its heading.
    const Json p = c.seciliProvider();
    if (p.is_null())
        return std::nullopt;
    const QStringList maskeli = c.maskeliAnahtarlar();
    Ofis::Form f;
    f.onay.clear();
    f.baslik = QStringLiteral("API Bilgileri");
    for (const Json &d : json::member(p, "alanlar")) {
        const QString anahtar = json::stringAt(d, "key");
        // A definition is skipped if it is no object, has no key, or has no editor in
        // providerAlanCtrls. The last rule matters for the settings tab, which looks up each
        // field's editor by this key.
        if (!d.is_object() || anahtar.isEmpty() || !c.providerAlanCtrls.contains(anahtar))
            continue;
        const QString tip = json::stringAt(d, "tip", QStringLiteral("text"));
        QString etiket = json::stringAt(d, "label");
        // A definition without a label shows its key instead, so the field is never nameless.
        Ofis::Alan a = tbAlan(Ofis::AlanTuru::metin, anahtar, etiket.isEmpty() ? anahtar : etiket,
                              json::stringAt(d, "placeholder"));
        // Tested first on purpose: a key listed as masked becomes a password field even when its
        // kind is "number" or "select". A kind that none of the branches names stays a plain text
        // field.
        if (tip == u"password" || maskeli.contains(anahtar))
            a.tur = Ofis::AlanTuru::parola;
        else if (tip == u"number")
            a.tur = Ofis::AlanTuru::tamSayi;
        else if (tip == u"select") {
            a.tur = Ofis::AlanTuru::secim;
            a.bosBaslar = true;
            const Json &secenekler = json::member(d, "secenekler");
            // The choices are an object from code to label: {"1": "Evet"} gives the code 1 shown
            // as "Evet". In any other shape the field stays a choice without entries.
            if (secenekler.is_object())
                for (auto it = secenekler.begin(); it != secenekler.end(); ++it)
                    a.secenekler.append({QString::fromStdString(it.key()), json::toString(it.value()), {}});
        }
        f.alanlar.append(a);
    }
    return f;
}

QWidget *KurumTopluBildirimView::ayarSekmesi(QWidget *parent)
{
    Ofis::Sayfa s;
    s.baslik = QStringLiteral("Ayar");
    s.cerceve = false;
    s.zeminsiz = true;
    s.duzen = Ofis::Duzen::kolon;
    s.ust.ikon = MaterialIcon::info;
    s.ust.baslik = QStringLiteral("SMS Sağlayıcı Seç");
    s.ust.renk = KurumUi::green();
    s.ust.metin = [](KurumListeController &) {
        return QStringLiteral("Türkiye SMS sağlayıcılarınızı buradan yapılandırın. NetGSM, İletimerkezi, Twilio veya kendi "
                              "Android telefonunuzu Gateway olarak kullanabilirsiniz.");
    };
    s.ust.eylemli = true;
    s.liste = C::kProviderlar;
    s.izgara = 220;
    // The card callback gets only the provider's record, and the test dialog only the typed
    // address, so both reach the controller through this.
    const std::weak_ptr<C> zayif = m_c;
    s.kart = [zayif](const Json &p) {
        const auto c = zayif.lock();
        // The chosen provider is read from the settings, not from the catalogue's records, so the
        // mark can move without the list being fetched again.
        const QString secili = c ? json::stringAt(c->smsAyar(), "provider") : QString();
        const QColor renk = providerRengi(p);
        const bool bu = json::stringAt(p, "kod") == secili;
        Ofis::Kart k;
        k.rozet = providerIkonu(json::stringAt(p, "kod"));
        k.rozetRenk = renk;
        k.plaka = true;
        k.baslik = json::stringAt(p, "ad");
        k.satirlar = {{{{{}, json::stringAt(p, "aciklama"), {}}}, 2}};
        if (json::stringAt(p, "ulke") == u"TR")
            k.cipler.append({{}, QStringLiteral("🇹🇷 Türkiye"), KurumUi::leaf()});
        // The type is tested before get<bool>, which throws on a value that is not a boolean. A
        // missing field, null or the number 1 therefore simply gives no chip.
        if (json::member(p, "ucretsiz").is_boolean() && json::member(p, "ucretsiz").get<bool>())
            k.cipler.append({{}, QStringLiteral("ÜCRETSİZ"), KurumUi::leaf()});
        if (json::member(p, "onerilen").is_boolean() && json::member(p, "onerilen").get<bool>())
            k.cipler.append({{}, QStringLiteral("Önerilen"), QColor(0x4A7FD4)});
        // The chosen card is framed in the provider's own colour, the one its icon already has.
        if (bu) {
            k.dugme = MaterialIcon::checkCircle;
            k.dugmeRenk = renk;
            k.zemin = renk;
            k.kenar = renk;
            k.kenarKalinligi = 2;
        }
        return k;
    };
    // A tap only passes the code on; the new mark appears when smsAyar notifies, which the page's
    // tazele listens to.
    s.dokunus = [](KurumListeController &c, const Json &p) { static_cast<C &>(c).providerSec(json::stringAt(p, "kod")); };
    s.bosMetin = QStringLiteral("Sağlayıcı listesi yükleniyor…");

    Ofis::Bolum kimlik;
    // Built afresh from the definitions whenever it is asked for, because each provider has its
    // own fields.
    kimlik.formHesabi = [](KurumListeController &c) -> std::optional<Ofis::SayfaFormu> {
        auto &t = static_cast<C &>(c);
        std::optional<Ofis::Form> form = kimlikFormu(t);
        if (!form)
            return std::nullopt;
        Ofis::SayfaFormu f;
        f.form = std::move(*form);
        f.aciklama = json::stringAt(t.seciliProvider(), "ad");
        // Each field on its editor; the form holds them while it is shown.
        QHash<QString, std::shared_ptr<Rx<QString>>> editorler = t.providerAlanCtrls;
        // The lambda holds a copy of the map, whose shared pointers keep these editors alive even
        // after the controller has replaced its own for another provider. That is why a plain
        // pointer may be returned; an unknown key gives null.
        f.bagli = [editorler](const QString &anahtar) -> Rx<QString> * { return editorler.value(anahtar).get(); };
        return f;
    };
    // Only the form's generation is listed, not the editors, so typing in a field does not rebuild
    // the form around it.
    kimlik.degisimler = [](KurumListeController &c) {
        return QList<const RxSignal *>{static_cast<C &>(c).ayarFormuNesli.notifier()};
    };

    Ofis::Bolum genel;
    genel.formHesabi = [](KurumListeController &c) -> std::optional<Ofis::SayfaFormu> {
        auto &t = static_cast<C &>(c);
        const Json &a = t.smsAyar();
        // An empty setting is replaced by a visible default: no daily limit stored shows "0",
        // which the label explains as unlimited.
        const auto metin = [&a](const char *k, const QString &yoksa) {
            const QString v = json::stringAt(a, k);
            return v.isEmpty() ? yoksa : v;
        };
        // These calls have to come before genelAyarCtrls is copied below: they name the five keys
        // the form binds to, and the copy has to contain an editor for each.
        t.genelAyarCtrl(QStringLiteral("gonderici_adi"), json::stringAt(a, "gonderici_adi"));
        t.genelAyarCtrl(QStringLiteral("gunluk_limit"), metin("gunluk_limit", QStringLiteral("0")));
        t.genelAyarCtrl(QStringLiteral("birim_ucret"), metin("birim_ucret", QStringLiteral("0.09")));
        for (const char *k : {"aktif", "email_aktif"}) {
            const Json &v = json::member(a, k);
            // A null value counts as on, so a setting that was never stored starts enabled.
            // Otherwise only 1 is on: 0 gives "0", and so would 2. The value is assigned outright,
            // so the switch follows the settings on each rebuild.
            t.genelAyarCtrl(QString::fromLatin1(k), QString()) =
                v.is_null() || json::toInt(v) == 1 ? QStringLiteral("1") : QStringLiteral("0");
        }
        Ofis::SayfaFormu f;
        f.form.onay.clear();
        f.form.baslik = QStringLiteral("Genel Ayarlar");
        Ofis::Alan aktif = tbAlan(Ofis::AlanTuru::anahtar, QStringLiteral("aktif"), QStringLiteral("SMS Aktif"),
                                  QStringLiteral("Toplu SMS gönderimi açık"));
        Ofis::Alan eposta = tbAlan(Ofis::AlanTuru::anahtar, QStringLiteral("email_aktif"), QStringLiteral("E-Posta Aktif"),
                                   QStringLiteral("E-posta gönderimi açık"));
        eposta.yanYana = true;
        f.form.alanlar = {tbAlan(Ofis::AlanTuru::metin, QStringLiteral("gonderici_adi"), QStringLiteral("Gönderici Adı")),
                          tbAlan(Ofis::AlanTuru::metin, QStringLiteral("gunluk_limit"),
                                 QStringLiteral("Günlük SMS Limiti (0=sınırsız)")),
                          tbAlan(Ofis::AlanTuru::metin, QStringLiteral("birim_ucret"), QStringLiteral("SMS Birim Ücreti (₺)")),
                          aktif, eposta};
        // Copied for the same reason as the credentials' editors: the form keeps alive what its
        // fields point to.
        QHash<QString, std::shared_ptr<Rx<QString>>> editorler = t.genelAyarCtrls;
        f.bagli = [editorler](const QString &anahtar) -> Rx<QString> * { return editorler.value(anahtar).get(); };
        return f;
    };
    genel.degisimler = [](KurumListeController &c) {
        return QList<const RxSignal *>{static_cast<C &>(c).ayarFormuNesli.notifier()};
    };

    Ofis::Bolum kaydet;
    kaydet.isDugmesi.etiket = QStringLiteral("Ayarları Kaydet");
    kaydet.isDugmesi.ikon = MaterialIcon::save;
    kaydet.isDugmesi.renk = KurumUi::green();
    kaydet.isDugmesi.ad = QStringLiteral("ayarKaydetDugmesi");
    kaydet.isDugmesi.calistir = [](KurumListeController &c) { return static_cast<C &>(c).smsAyarKaydet(); };
    // The flag is a member of the base controller, so no cast is needed here; it is returned by
    // reference for the button to follow.
    kaydet.isDugmesi.mesgul = [](KurumListeController &c) -> const Rx<bool> & { return c.gonderiliyor; };
    kaydet.isDugmesi.mesgulMetni = QStringLiteral("Kaydediliyor…");
    s.bolumler = {kimlik, genel, kaydet};

    // The tests: one dialog, each address with its own send, sent as typed;
    // a success closes it, a refusal keeps it with what was typed.
    const auto testAlani = [](QString anahtar, QString ipucu, QString dugme, IconGlyph ikon, QColor renk,
                              std::function<QCoro::Task<bool>(QString)> gonder) {
        // A text field that carries its own button. The task behind the button receives what was
        // typed as its argument, so the dialog needs no common body.
        Ofis::Alan a = tbAlan(Ofis::AlanTuru::metin, std::move(anahtar), QString(), std::move(ipucu));
        a.kendiDugmesi = Ofis::Alan::KendiDugmesi{std::move(dugme), ikon, renk, std::move(gonder)};
        return a;
    };
    Ofis::SayfaFormu testFormu;
    testFormu.form.baslik = QStringLiteral("Test Gönder");
    // No common confirm button, as the two fields are sent independently of each other.
    testFormu.form.onay.clear();
    testFormu.form.vazgec = QStringLiteral("Kapat");
    testFormu.form.alanlar = {
        testAlani(QStringLiteral("telefon"), QStringLiteral("Test telefon (5xx...)"), QStringLiteral("SMS Gönder"),
                  MaterialIcon::message, KurumUi::green(),
                  [zayif](QString telefon) -> QCoro::Task<bool> {
                      // Locked before the wait, so the controller stays alive until the test has
                      // been answered; false is returned when it is already gone.
                      const auto c = zayif.lock();
                      if (!c)
                          co_return false;
                      QCoro::Task<bool> is = c->smsTest(telefon);
                      co_return co_await std::move(is);
                  }),
        testAlani(QStringLiteral("email"), QStringLiteral("Test e-posta"), QStringLiteral("E-Posta Gönder"),
                  MaterialIcon::mail, QColor(0x4A7FD4), [zayif](QString adres) -> QCoro::Task<bool> {
                      // Same pattern as the SMS test, with its own local owner, because the two
                      // sends run independently.
                      const auto c = zayif.lock();
                      if (!c)
                          co_return false;
                      QCoro::Task<bool> is = c->emailTest(adres);
                      co_return co_await std::move(is);
                  })};
    // The header action's form field repeats this key to open the dialog.
    s.formlar.insert(QStringLiteral("test"), testFormu);
    Ofis::SayfaEylemi testEylemi{.ikon = MaterialIcon::science, .ipucu = QStringLiteral("Test Gönder"),
                                 .form = QStringLiteral("test")};
    testEylemi.metin = [](const KurumListeController &) { return QStringLiteral("Test Gönder"); };
    s.eylemler = {testEylemi};
    // Shown or refreshed: the settings first, then the catalogue.
    s.yukle = [](KurumListeController &c) -> QCoro::Task<> {
        auto &t = static_cast<C &>(c);
        // An owner held in the coroutine's frame: c is only a reference, and the controller could
        // otherwise end between the two waits.
        auto self = t.sharedAs<C>();
        // Each part is fetched only if it is not there yet, so showing the tab again asks for
        // nothing once both are loaded. The settings go first because the cards compare their code
        // with the provider stored in them.
        if (!t.ayarYuklendi())
            co_await t.smsAyarYukle();
        if (t.providerlar().isEmpty())
            co_await t.providerListYukle();
    };
    s.yukleniyor = [](const KurumListeController &c) {
        const auto &t = static_cast<const C &>(c);
        // Loading is reported only while there is nothing to show. Once the catalogue has entries,
        // reloading the settings leaves the cards in place.
        return t.ayarYukleniyor() && t.providerlar().isEmpty();
    };
    s.tazele = [](KurumListeController &c) {
        // The cards read the chosen provider from smsAyar, so a change there redraws them although
        // the list itself is the same.
        return QList<const RxSignal *>{static_cast<C &>(c).smsAyar.notifier()};
    };
    auto *v = new OfisSayfaView(m_c, std::move(s), parent);
    v->setObjectName(QStringLiteral("ayarSekmesi"));
    return v;
}
