/*
 * Turns the page's declared sections (`m_b.s.bolumler`) into widgets, as entries above the list
 * layout's cards or as the whole body of the column layout. Each section is tried against the
 * kinds in a fixed order and the first that fits builds it, so a section that declares two kinds
 * gets only the earlier one. The widgets are built once; after that, functions handed to
 * `m_b.guncelleyici`, together with signal connections and list subscriptions, read the controller
 * or the card models again to change texts and visibility. In the column layout, side sections
 * share a box whose direction follows the window's width.
 */
#include "ofis_bolumler.h"

#include "ofis_bilgi_karti.h"
#include "ofis_cubuk_bolumu.h"
#include "ofis_kart_listesi.h"
#include "ofis_kart_model.h"
#include "ofis_ozel_bolum.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_kartlari.h"
#include "ofis_sayfa_view.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/role_color_scheme.h"
#include "widgets/wrap_label.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

#include <algorithm>

using namespace Ofis;

// Sections go into `ustCol` in the order they are declared, which is therefore their order on the
// page.
void OfisBolumler::ustBolumleriKur(QWidget *ust, QVBoxLayout *ustCol)
{
    for (const Bolum &b : m_b.s.bolumler)
        ustBolumuKur(b, ust, ustCol);
}

// A section with `oran` or `cubuklar` set skips the first block, so neither the special kinds nor
// the details card can claim it. `oran` is looked at before `cubuklar`: a section with both
// becomes a share card.
void OfisBolumler::ustBolumuKur(const Bolum &b, QWidget *ust, QVBoxLayout *ustCol)
{
    // A row of buttons, a live row, a summary or details card (the
    // first kinds shown while `gorunur` holds).
    if (!b.oran && !b.cubuklar) {
        // A null result means the section is none of the special kinds, and the next kind is
        // tried.
        if (QWidget *ozel = m_b.ozelBolum->kur(b, ust)) {
            ustCol->addWidget(ozel);
            if (b.gorunur) {
                // `bak` is also held by `guncelleyici`, apart from the widget's own life, so it
                // checks a guarded pointer before it touches the widget. `gorunur` is copied
                // because `b` is only a reference to the declaration.
                const QPointer<QWidget> w(ozel);
                const auto bak = [this, w, gorunur = b.gorunur] {
                    if (w)
                        w->setVisible(gorunur(m_b.k()));
                };
                m_b.guncelleyici(bak);
                // The same check runs on the section's own signals, so its visibility can change
                // between runs of the updater. With `ozel` as the context object, these
                // connections end with the widget.
                if (b.degisimler)
                    for (const RxSignal *degisim : b.degisimler(m_b.k()))
                        QObject::connect(degisim, &RxSignal::changed, ozel, bak);
            }
            return;
        }
        if (OfisBilgiKarti::bilgiMi(b)) {
            auto *kart = new OfisBilgiKarti(b, m_b.k(), ust);
            ustCol->addWidget(kart);
            // The card decides for itself whether it has something to show, so a signal only has
            // to make it work its contents out again.
            if (b.degisimler)
                for (const RxSignal *degisim : b.degisimler(m_b.k()))
                    QObject::connect(degisim, &RxSignal::changed, kart, [kart] { kart->guncelle(); });
            return;
        }
    }
    if (!b.oran) {
        ustCol->addWidget(m_b.cubukBolumu->kur(b, ust));
        return;
    }
    // A share card in the page's margins, shown while its `gorunur` holds (one tab).
    auto *yer = new QWidget(ust);
    // The holder is what gets hidden, not the card inside it: a hidden widget takes no room in
    // `ustCol`, so the margins go away with the card.
    yer->setObjectName(QStringLiteral("oranBolumuYeri"));
    auto *yerRow = new QHBoxLayout(yer);
    yerRow->setContentsMargins(16, 0, 16, 0);
    yerRow->addWidget(m_b.ozelBolum->kur(b, yer));
    ustCol->addWidget(yer);
    if (b.gorunur)
        m_b.guncelleyici([this, yer, gorunur = b.gorunur] { yer->setVisible(gorunur(m_b.k())); });
}

// There are three cases: a title with a count, a title alone, and no title, which adds nothing
// even when `listeSayisi` is set.
void OfisBolumler::listeBasligiKur(QWidget *ust, QVBoxLayout *ustCol)
{
    const Sayfa &s = m_b.s;
    if (!s.listeBasligi.isEmpty() && s.listeSayisi) {
        auto *head = new QWidget(ust);
        auto *headRow = new QHBoxLayout(head);
        headRow->setContentsMargins(0, 0, 16, 0);
        headRow->setSpacing(0);
        headRow->addWidget(OfisParcalari::bolumBasligi(s.listeBasligi, head));
        auto *sayi = new QLabel(head);
        sayi->setObjectName(QStringLiteral("listeSayisi"));
        sayi->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 9px; padding: 1px 8px;"
                                           " font-size: 12px; font-weight: 700;")
                                .arg(AppTheme::css(withOpacity(RoleColorScheme::of(UserRole::kurum).primary, 0.14)),
                                     AppTheme::css(AppTheme::textDark())));
        headRow->addSpacing(8);
        headRow->addWidget(sayi, 0, Qt::AlignBottom);
        headRow->addStretch(1);
        ustCol->addWidget(head);
        // The count is the size of the controller's own list, read afresh at each update, and not
        // the row count of a card model as in the sections below. The name is copied so that the
        // updater doesn't lean on the local reference.
        const QString liste = s.liste;
        m_b.guncelleyici([this, sayi, liste] {
            sayi->setText(TurkishFormat::count(m_b.c->liste(liste)().size()));
        });
    } else if (!s.listeBasligi.isEmpty()) {
        ustCol->addWidget(OfisParcalari::bolumBasligi(s.listeBasligi, ust));
    }
}

// The page's own cards come first, then the sections in declared order. The columns are made after
// the page's cards are added, so that they stand under them and not beside them.
QWidget *OfisBolumler::kolonKur(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("bolumler"));
    auto *boxCol = new QVBoxLayout(box);
    boxCol->setContentsMargins(0, 0, 0, 0);
    boxCol->setSpacing(6);
    // The page's own list first, without a title; a page that names no list
    // of its own (a tab's body) never has rows for it and gets none.
    if (!m_b.s.liste.isEmpty()) {
        OfisKartListesi *kartlar = m_b.kartlar->anaListeKur(box);
        kartlar->setIcerigeUyar(true);
        boxCol->addWidget(kartlar);
        m_b.guncelleyici([this] { m_b.kartlar->liste()->setVisible(m_b.kartlar->model()->rowCount() > 0); });
    }
    // Without side sections `sag` is null and `sol` is `boxCol` itself, so every section goes
    // straight into the one column.
    const auto [sol, sag] = yanKur(boxCol);
    for (const Bolum &b : m_b.s.bolumler)
        kolonBolumuKur(b, box, b.yan && sag ? sag : sol);
    // The shorter column takes up its spare height at its foot; otherwise its sections would be
    // spread out to match the taller one. Without a second column, the stretch added to `boxCol`
    // below does this work.
    if (sag) {
        sol->addStretch(1);
        sag->addStretch(1);
    }
    boxCol->addStretch(1);
    return box;
}

// Returns `boxCol` and null when no section has `yan` set. One such section is enough to make both
// columns.
std::pair<QVBoxLayout *, QVBoxLayout *> OfisBolumler::yanKur(QVBoxLayout *boxCol)
{
    // Sections declared beside the others stand in a right column.
    QVBoxLayout *sol = boxCol;
    QVBoxLayout *sag = nullptr;
    if (std::any_of(m_b.s.bolumler.begin(), m_b.s.bolumler.end(), [](const Bolum &b) { return b.yan; })) {
        auto *iki = new QBoxLayout(QBoxLayout::LeftToRight);
        iki->setContentsMargins(0, 0, 0, 0);
        iki->setSpacing(0);
        sol = new QVBoxLayout;
        // A nested layout with no spacing of its own takes its parent's, which is 0 in `iki`.
        // Copying it from `boxCol` keeps the sections as far apart as elsewhere, 6 with the value
        // `kolonKur` sets.
        sol->setSpacing(boxCol->spacing());
        sag = new QVBoxLayout;
        sag->setSpacing(boxCol->spacing());
        // The two shares are stretch factors: 3 and 2 would offer the left column three fifths of
        // the spare width and the right one two fifths.
        iki->addLayout(sol, m_b.s.yanPaylari.first);
        iki->addLayout(sag, m_b.s.yanPaylari.second);
        boxCol->addLayout(iki);
        // Only a page with a threshold has its box remembered. Without one `m_yanKutusu` stays
        // null, `yanDuzeni` returns at once, and the columns stay side by side at every width. The
        // call here settles the starting direction.
        if (m_b.s.yanEsigi > 0) {
            m_yanKutusu = iki;
            yanDuzeni();
        }
    }
    return {sol, sag};
}

// Tries a special kind, a details card and bars in that order; whatever is left is built as a
// titled card list, so this order has no case that adds nothing.
void OfisBolumler::kolonBolumuKur(const Bolum &b, QWidget *box, QVBoxLayout *hedef)
{
    if (QWidget *ozel = m_b.ozelBolum->kur(b, box)) {
        hedef->addWidget(ozel);
        return;
    }
    if (OfisBilgiKarti::bilgiMi(b)) {
        auto *kart = new OfisBilgiKarti(b, m_b.k(), box);
        hedef->addWidget(kart);
        if (b.degisimler)
            for (const RxSignal *degisim : b.degisimler(m_b.k()))
                QObject::connect(degisim, &RxSignal::changed, kart, [kart] { kart->guncelle(); });
        // Besides its signals, the card follows the list and the map it is declared on. An empty
        // name stands for none and is passed over.
        for (const QString &ad : {b.liste, b.harita}) {
            if (ad.isEmpty())
                continue;
            if (ad == b.liste)
                m_b.c->liste(ad).subscribe(kart, [kart] { kart->guncelle(); });
            else
                m_b.c->harita(ad).subscribe(kart, [kart] { kart->guncelle(); });
        }
        return;
    }
    if (b.cubuklar) {
        hedef->addWidget(m_b.cubukBolumu->kur(b, box));
        return;
    }
    listeBolumuKur(b, box, hedef);
}

// Returns the title label, or null when the section has neither a fixed title nor a function for
// one. `*sayiYeri` is written only when there is a title and `b.sayi` is set, so the caller must
// start it as null: a count without a title gets no label.
QLabel *OfisBolumler::listeBolumuBasligi(const Bolum &b, QWidget *box, QVBoxLayout *hedef, QLabel **sayiYeri)
{
    const bool basligi = !b.baslik.isEmpty() || b.baslikMetni;
    QLabel *baslik = basligi ? OfisParcalari::bolumBasligi(b.baslik, box) : nullptr;
    QLabel *&sayi = *sayiYeri;
    if (baslik && b.sayi) {
        auto *satir = new QHBoxLayout;
        satir->setContentsMargins(0, 0, 16, 0);
        satir->addWidget(baslik, 1);
        sayi = new QLabel(box);
        sayi->setObjectName(QStringLiteral("bolumSayisi"));
        sayi->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        satir->addWidget(sayi, 0, Qt::AlignBottom);
        hedef->addLayout(satir);
    } else if (baslik) {
        hedef->addWidget(baslik);
    }
    return baslik;
}

void OfisBolumler::listeBolumuKur(const Bolum &b, QWidget *box, QVBoxLayout *hedef)
{
    QLabel *sayi = nullptr;
    QLabel *baslik = listeBolumuBasligi(b, box, hedef, &sayi);
    OfisKartModel *model = m_b.kartlar->ekModel(b.liste, b.kart, true);
    // For a section whose cards depend on their place, the row's index is passed on with its data,
    // and the card made from them still goes through `kartHazirla`.
    if (b.siraliKart)
        model->setSirali([this, fn = b.siraliKart](const Json &r, int sira) { return m_b.kartlar->kartHazirla(fn(r, sira), r); });
    // `tazele` names a signal that must redo the cards though their list is unchanged. It may
    // return null, and then nothing is connected.
    if (b.tazele) {
        if (const RxSignal *degisim = b.tazele(m_b.k()))
            QObject::connect(degisim, &RxSignal::changed, model, &OfisKartModel::yenile);
    }
    // `baslik` needs no null check inside: `listeBolumuBasligi` makes the label whenever
    // `baslikMetni` is set. In the same way a non-null `sayi` means that `b.sayi` can be called.
    if (b.baslikMetni || sayi)
        m_b.guncelleyici([this, baslik, sayi, model, baslikMetni = b.baslikMetni, sayiMetni = b.sayi] {
            if (baslikMetni)
                baslik->setText(baslikMetni(m_b.k()));
            if (sayi)
                sayi->setText(sayiMetni(model->rowCount()));
        });
    OfisKartListesi *list = m_b.kartlar->listeKur(model, box);
    // A touched row is passed on with its model, because its number means nothing without the list
    // it came from.
    if (!b.dokunma.isEmpty())
        QObject::connect(list, &OfisKartListesi::dokunuldu, &m_b.sayfa,
                         [this, model, eylem = b.dokunma](int row) { m_b.kartlar->eylemIste(model, row, eylem); });
    list->setObjectName(QStringLiteral("bolum_") + b.liste);
    list->setIcerigeUyar(true);
    hedef->addWidget(list);
    auto *bos = new WrapLabel(box);
    bos->setObjectName(QStringLiteral("bolumBos_") + b.liste);
    hedef->addWidget(bos);
    const QString ad = b.liste, bosMetin = b.bosMetin;
    // A section says its own failure or empty text; without either it
    // hides while empty.
    m_b.guncelleyici([this, baslik, sayi, list, bos, model, ad, bosMetin] {
        const QString hata = m_b.c->okumaHatasi(ad);
        const bool dolu = model->rowCount() > 0;
        const QString metin = dolu ? QString() : !hata.isEmpty() ? hata : m_b.c->yukleniyor() ? QString() : bosMetin;
        bos->setText(metin);
        // Styled when it has words to show; hidden it keeps its last look.
        if (!metin.isEmpty()) {
            const QString stil = QStringLiteral("color: %1; font-size: 13px; padding: 0 16px 6px 16px;")
                                     .arg(AppTheme::css(hata.isEmpty() ? AppTheme::textGray() : Renkler::kirmizi800));
            // Setting a style sheet makes Qt polish the widget again even when the text is the
            // same, so it is compared first.
            if (bos->styleSheet() != stil)
                bos->setStyleSheet(stil);
        }
        bos->setVisible(!metin.isEmpty());
        list->setVisible(dolu);
        // The title stays over a failure or empty text, while the count goes with the rows, so
        // that no zero stands beside the text.
        if (baslik)
            baslik->setVisible(dolu || !metin.isEmpty());
        if (sayi)
            sayi->setVisible(dolu);
    });
}

// Without `bosMetin` the strip comes and goes with its rows; with it, a label can take the cards'
// place.
QWidget *OfisBolumler::seritKur(QWidget *parent)
{
    const Serit &t = m_b.s.serit;
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("serit"));
    auto *boxCol = new QVBoxLayout(box);
    boxCol->setContentsMargins(0, 0, 0, 0);
    boxCol->setSpacing(4);
    if (!t.baslik.isEmpty())
        boxCol->addWidget(OfisParcalari::bolumBasligi(t.baslik, box));
    OfisKartListesi *list = m_b.kartlar->listeKur(m_b.kartlar->ekModel(t.liste, t.kart, false), box);
    list->setObjectName(QStringLiteral("seritListesi"));
    list->setSerit(t.genislik);
    boxCol->addWidget(list);
    if (t.boy > 0) {
        // A fixed foot under a thin grey line.
        box->setFixedHeight(t.boy);
        // A plain `QWidget` doesn't paint a border from a style sheet without this attribute. The
        // `#serit` selector keeps the line off the children, and must match the object name set
        // above.
        box->setAttribute(Qt::WA_StyledBackground);
        box->setStyleSheet(QStringLiteral("#serit { border-top: 1px solid %1; }")
                               .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.25))));
        boxCol->setContentsMargins(0, 8, 0, 0);
    }
    if (t.bosMetin.isEmpty()) {
        // Hidden while its list is empty.
        m_b.guncelleyici([this, box, list] { box->setVisible(list->model()->rowCount() > 0); });
        return box;
    }
    auto *bos = new QLabel(t.bosMetin, box);
    bos->setObjectName(QStringLiteral("seritBos"));
    bos->setAlignment(Qt::AlignCenter);
    bos->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(AppTheme::css(AppTheme::textGray())));
    boxCol->addWidget(bos, 1);
    // Its words in place of the cards once a load found none; nothing while
    // loading or failed.
    m_b.guncelleyici([this, box, list, bos, liste = t.liste] {
        // A strip with no rows shows its words only after a load that ended without a failure,
        // either the controller's own or that of this list. While loading or after a failure
        // `dolu` and `okundu` are both false and the whole box hides; rows already there stay
        // visible in either case.
        const bool dolu = list->model()->rowCount() > 0;
        const bool okundu = !m_b.c->yukleniyor() && m_b.c->hata().isEmpty() && m_b.c->okumaHatasi(liste).isEmpty();
        list->setVisible(dolu);
        bos->setVisible(!dolu && okundu);
        box->setVisible(dolu || okundu);
    });
    return box;
}

// Measures the window, not the page, so panels beside the page don't change the result. The
// threshold itself counts as wide: at 1000, a window 1000 wide has the columns side by side, and
// one 999 wide has them stacked, left column first. A new width takes effect only when this is
// called again.
void OfisBolumler::yanDuzeni()
{
    if (!m_yanKutusu)
        return;
    const int genislik = m_b.sayfa.window() ? m_b.sayfa.window()->width() : m_b.sayfa.width();
    const auto yon = genislik >= m_b.s.yanEsigi ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_yanKutusu->direction() != yon)
        m_yanKutusu->setDirection(yon);
}
