/*
 * Describes the features view once, for both the full page and the profile's tab, and hands that
 * description to the base view to draw. The description has three sections: the share of features
 * that are on, the rows grouped by category, and the save button. Its callbacks hold the detail
 * controller by shared pointer and read it when called, so they see the current features and keep
 * the controller alive as long as they exist. One flag, taken from the place, decides texts,
 * colours and whether a row gets an editor for its data type.
 */
#include "kurum_ozellikler_view.h"

#include "profil_kodlari.h"

#include "modules/kurum/views/ofis/ofis_deger_satiri.h"
#include "widgets/busy_button.h"
#include "widgets/role_color_scheme.h"


using namespace Ofis;

namespace {
// The tab's single accent: its share card and all its groups use it, where the page takes a colour
// per category.
const QColor kOzellikVurgusu = QColor::fromRgba(0xFF7AA340);

// The page's share: green above 70 %, orange above 40 %, red otherwise.
QColor ozellikPayRengi(double oran)
{
    // Both limits are exclusive: 15 of 20 (0.75) is green, 14 of 20 (0.7) is still orange, and 8
    // of 20 (0.4) is already red.
    return oran > 0.7 ? QColor::fromRgba(0xFF43A047) : oran > 0.4 ? QColor::fromRgba(0xFFFB8C00) : QColor::fromRgba(0xFFE53935);
}

// The feature as the kit's row edits it, in the colour of its section.
DegerSatiri ozellikSatiri(const KurumDetayController &c, const KurumOzellikModel &o, const QColor &renk, bool sayfa)
{
    DegerSatiri d;
    d.kod = o.ozellikKodu;
    d.baslik = o.ozellikAdi;
    d.renk = renk;
    d.acik = o.aktif;
    // A feature without a value or options gives an empty text and an empty list, so the row needs
    // no case of its own for them.
    d.deger = o.deger.value_or(QString());
    d.secenekler = o.secenekler.value_or(QStringList());
    d.yanBosluk = sayfa ? 16 : 0;
    if (!sayfa)
        return d; // the tab: a switch per feature
    d.ikon = ProfilKodlari::ozellikIkonlari().ikon(o.ikon);
    // "select" gets the option picker and "boolean" keeps the row's default kind; any other type,
    // an empty or unknown one too, is edited as text.
    if (o.veriTipi == u"select") {
        d.tur = DegerTuru::secim;
        d.degerAltta = true;
    } else if (o.veriTipi != u"boolean") {
        d.tur = DegerTuru::metin;
        d.ipucu = QStringLiteral("Bilgi girin...");
        // Presence is tested, not emptiness: a field the user has cleared is kept as an empty
        // text, and that must not be taken for a field never typed in.
        const QHash<QString, QString> &y = c.yazilanlar();
        if (y.contains(o.ozellikKodu))
            d.yazilan = y.value(o.ozellikKodu);
    } else {
        d.kapaliSoluk = true;
    }
    return d;
}

// The categories' groups, each row from the list's entry, else the grouping's.
QList<DegerGrubu> ozellikGruplari(const KurumDetayController &c, bool sayfa)
{
    const QList<KurumOzellikModel> &liste = c.ozellikler();
    const KodTablosu &kat = ProfilKodlari::kategoriler();
    QList<DegerGrubu> gruplar;
    for (const KurumDetayController::Kategori &k : c.kategoriOzellikleri()) {
        DegerGrubu g;
        g.baslik = k.first;
        g.renk = sayfa ? kat.renk(k.first) : kOzellikVurgusu;
        g.ikon = sayfa ? kat.ikon(k.first) : IconGlyph();
        g.serit = sayfa;
        for (const KurumOzellikModel &e : k.second) {
            // Matches by feature code, and the first entry wins if a code occurs twice. The
            // grouping's own copy is used only when the list has no such code, so a row is never
            // dropped here.
            auto it = std::find_if(liste.begin(), liste.end(),
                                   [&e](const KurumOzellikModel &o) { return o.ozellikKodu == e.ozellikKodu; });
            g.satirlar.append(ozellikSatiri(c, it != liste.end() ? *it : e, g.renk, sayfa));
        }
        gruplar.append(std::move(g));
    }
    return gruplar;
}
} // namespace

// Static because the constructor calls it to make the base class's argument, before any member of
// the view exists; all it needs must come in as parameters.
Sayfa KurumOzelliklerView::sayfa(Yer yer, std::shared_ptr<KurumDetayController> c)
{
    const bool tam = yer == Yer::sayfa;
    Sayfa s;
    s.baslik = tam ? QStringLiteral("Kurum Özellikleri & İmkânlar") : QString();
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Hesap")};
    s.cerceve = tam;
    s.zeminsiz = !tam;
    s.duzen = Duzen::kolon;
    s.ustKayar = true;
    if (tam) {
        s.ust.ikon = MaterialIcon::tune;
        s.ust.baslik = QStringLiteral("Özellikler & İmkânlar");
        s.ust.alt = [](qsizetype) { return QStringLiteral("Kurumunuzun sunduğu 20 temel özelliği yönetin"); };
        s.ust.renk = RoleColorScheme::of(UserRole::kurum).primary;
    }
    // The features are the detail controller's: cache-first, by F5 too; the
    // spinner only while none has come yet.
    s.yukle = [c](KurumListeController &) { return c->loadOzellikler(); };
    s.yukleniyor = [c](const KurumListeController &) { return c->ozellikYukleniyor() && c->ozellikler().isEmpty(); };
    // A page made with the controller follows the controller's first read.
    s.okumaSuruyor = [c](const KurumListeController &) { return c->ozellikOkunuyor(); };
    // The signals after which a section is read again. The share card and the rows use the same
    // set, so the count and the switches follow the same changes.
    const auto degisimler = [c](KurumListeController &) -> QList<const RxSignal *> {
        return {c->ozellikler.notifier(), c->kategoriOzellikleri.notifier(), c->ozellikYukleniyor.notifier()};
    };
    // The spinner follows the features' own loading flag.
    s.tazele = [c](KurumListeController &) -> QList<const RxSignal *> { return {c->ozellikYukleniyor.notifier()}; };

    // The status card: the page's ring counts what is on, the tab's square what is in use.
    Bolum durum;
    // Counts anew at each call. With 15 of 20 on, the page's text is "15 / 20 Özellik Aktif"; an
    // empty list gives 0 / 0. The page counts the `aktif` flag, the tab what isEnabled() accepts,
    // so the two numbers can differ.
    durum.oran = [c, tam](KurumListeController &) {
        const QList<KurumOzellikModel> &liste = c->ozellikler();
        OranDurumu d;
        d.toplam = int(liste.size());
        for (const KurumOzellikModel &o : liste)
            d.n += (tam ? o.aktif : o.isEnabled()) ? 1 : 0;
        d.metin = (tam ? QStringLiteral("%1 / %2 Özellik Aktif") : QStringLiteral("%1 / %2 özellik aktif")).arg(d.n).arg(d.toplam);
        return d;
    };
    durum.oranHalka = tam;
    // The explicit std::function gives the two branches a common type; a function pointer with a
    // QColor(double) signature and a lambda would otherwise depend on conversions between them.
    durum.oranRengi = tam ? std::function<QColor(double)>(&ozellikPayRengi) : [](double) { return kOzellikVurgusu; };
    durum.oranIpucu = tam ? QStringLiteral("Özelliklerinizi aktifleştirerek kurumunuzun profilini tamamlayın") : QString();
    durum.degisimler = degisimler;
    s.bolumler.append(durum);

    Bolum satirlar;
    satirlar.degerGruplari = [c, tam](KurumListeController &) { return ozellikGruplari(*c, tam); };
    satirlar.degerGonder = [c](QString kod, bool aktif, std::optional<QString> deger) {
        return c->ozellikGuncelle(std::move(kod), aktif, std::move(deger));
    };
    // What is typed is kept by the controller until it is sent.
    satirlar.yazildi = [c](const QString &kod, const QString &t) {
        // A later text replaces the earlier one under the same code, and ozellikSatiri puts it
        // back into the row when the groups are rebuilt. `yazilanlar` is not among the signals in
        // `degisimler`, so typing does not itself ask for a redraw.
        c->yazilanlar.update([&](QHash<QString, QString> &h) { h.insert(kod, t); });
    };
    satirlar.degisimler = degisimler;
    s.bolumler.append(satirlar);

    Bolum kaydet;
    // A reference into `kaydet`. The append below copies the section, so the button must be
    // complete before it.
    BolumDugmesi &d = kaydet.isDugmesi;
    d.etiket = tam ? QStringLiteral("Tüm Özellikleri Kaydet") : QStringLiteral("Özellikleri Kaydet");
    d.ikon = MaterialIcon::save;
    // kaydetDugmesi() finds the button by this name; the two strings must stay equal.
    d.ad = QStringLiteral("ozellikleriKaydet");
    d.calistir = [c](KurumListeController &) { return c->ozelliklerTopluKaydet(); };
    // Locked while this save or the detail form's save runs.
    d.mesgul = [c](KurumListeController &) -> const Rx<bool> & { return c->kaydediliyor; };
    d.mesgulMetni = ProfilKodlari::kKaydediliyor;
    s.bolumler.append(kaydet);
    return s;
}

KurumOzelliklerView::KurumOzelliklerView(Yer yer, QWidget *parent)
    : KurumOzelliklerView(yer, KurumOfisController::bulVeyaKaydet<KurumDetayController>(), parent)
{
}

// The base is initialised before the members, so sayfa() has taken its copy of the pointer before
// `c` is moved into `m_c`.
KurumOzelliklerView::KurumOzelliklerView(Yer yer, std::shared_ptr<KurumDetayController> c, QWidget *parent)
    : OfisSayfaView(sayfa(yer, c), parent)
    , m_c(std::move(c))
    , m_yer(yer)
{
    setObjectName(yer == Yer::sayfa ? QStringLiteral("kurumOzellikler") : QStringLiteral("ozelliklerSekmesi"));
}

QWidget *KurumOzelliklerView::satir(const QString &kod) const
{
    // The search goes through all descendants and gives null while no rows widget exists, which
    // the caller gets as null too.
    auto *bolumler = findChild<OfisDegerBolumleri *>();
    return bolumler ? bolumler->satir(kod) : nullptr;
}

BusyButton *KurumOzelliklerView::kaydetDugmesi() const
{
    return findChild<BusyButton *>(QStringLiteral("ozellikleriKaydet"));
}

void KurumOzelliklerView::setGenis(bool genis)
{
    // Only the tab has margins that follow the profile's width; on the page the call does nothing.
    if (m_yer != Yer::sayfa)
        ProfilKodlari::sekmeKenarlari(this, genis);
}
