/*
 * Draws a module page from one Ofis::Modul description: a gradient header, the tabs, and the body
 * of the chosen tab. A press on a tab only calls m_sec; the page changes when m_secili announces
 * an index and sekmeGoster builds that tab's body, so the chosen index lives outside the view. The
 * tabs exist in two forms, a rail at the side and a row of chips under the header, and duzenle
 * shows one of them by the width of the window. Both forms are marked from m_sekme, so they agree
 * when the window crosses that width. The header carries either an identity with a photo or an
 * icon plate with a subtitle and pills.
 */
#include "ofis_modul_view.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/views/ofis/ofis_foto_secimi.h"
#include "modules/kurum/views/ofis/ofis_parcalari.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "theme/renkler.h"
#include "widgets/decorated_box.h"
#include "widgets/elided_label.h"
#include "widgets/empty_state.h"
#include "widgets/fade_rise.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/wrap_label.h"

#include <QButtonGroup>
#include <QEvent>
#include <QResizeEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor &kKoyuYazi = Renkler::finansKoyuYazi;
const QColor &kSolukYazi = Renkler::finansSolukYazi;

// Makes one tab button for either the rail or the chips; the callers add the object name that the
// sheets select on, the group and the click. A title such as "A & B" becomes "A && B" in the
// button's text, which Qt draws with a single "&".
QToolButton *sekmeGirdisi(const Ofis::ModulSekmesi &s, QWidget *parent, int ikonBoyu)
{
    auto *b = new QToolButton(parent);
    b->setText(QString(s.baslik).replace(u'&', QStringLiteral("&&"))); // "&" is no shortcut mark
    // Taken from the plain title, because the button's text may now hold doubled ampersands.
    b->setAccessibleName(s.baslik);
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIconSize(QSize(ikonBoyu, ikonBoyu));
    return b;
}

// The header card's sheet: its gradient and the white parts on it.
QString modulBasligiStili(const Ofis::Modul &modul)
{
    // The colours go in by place: %1 and %2 are the two ends of the gradient, %3 is white at 0.2
    // for plates, pills and hover, %4 is white at 0.85 for the quieter text. One arg call fills
    // all four at once, so a repeated mark gets the same colour everywhere.
    return QStringLiteral("#modulBasligi { border-radius: 18px; background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                          " stop:0 %1, stop:1 %2); }"
                          "#modulPlakasi { background: %3; border-radius: 12px; }"
                          "#modulBaslik { font-size: 18px; font-weight: 900; color: white; }"
                          "#modulAlt { font-size: 12px; color: %4; }"
                          "#modulBasligi [modulRozeti=\"true\"] { background: %3; color: white;"
                          " border-radius: 12px; padding: 4px 10px; }"
                          "#modulBasligi QLabel[modulRozetMetni=\"true\"] { color: white; }"
                          "#modulBasligi QToolButton { border: none; background: transparent; border-radius: 8px;"
                          " padding: 6px; }"
                          "#modulBasligi QToolButton:hover { background: %3; }"
                          "#kimlikAdi { font-size: 20px; font-weight: 800; color: white; }"
                          "#kimlikCipi { font-size: 12px; font-weight: 700; color: white; background: %3;"
                          " border-radius: 10px; padding: 3px 10px; }"
                          "#kimlikKarti { background: %3; border-radius: 12px; }"
                          "#kimlikKartiBasligi { font-size: 11px; color: %4; }"
                          "#kimlikKartiDegeri { font-size: 17px; font-weight: 800; color: white; }")
        .arg(AppTheme::css(modul.renk), AppTheme::css(modul.koyuRenk),
             AppTheme::css(withOpacity(Qt::white, 0.2)), AppTheme::css(withOpacity(Qt::white, 0.85)));
}
} // namespace

// The build order matters: the header makes m_alt and the content column makes m_icerik, both of
// which sekmeGoster writes to, and the rail must stand before duzenle can hide it or place the
// chips by it. m_sahip holds a share of whatever the caller passes for as long as the view lives.
OfisModulView::OfisModulView(Ofis::Modul modul, Rx<int> &secili, std::function<void(int)> sec,
                             std::shared_ptr<void> sahip, QWidget *parent)
    : QWidget(parent)
    , m_modul(std::move(modul))
    , m_secili(secili)
    , m_sec(std::move(sec))
    , m_sahip(std::move(sahip))
{
    setObjectName(QStringLiteral("ofisModul"));
    // A QWidget subclass does not paint a sheet's background without WA_StyledBackground. The id
    // selector keeps the colour on this widget and off its children.
    if (m_modul.zemin.isValid()) {
        // Before the children: a sheet set over a built tree polishes it all again.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#ofisModul { background: %1; }").arg(AppTheme::css(m_modul.zemin)));
    }
    auto *col = new QVBoxLayout(this);
    m_kolon = col;
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(12);
    col->addWidget(baslikKur());
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    m_ray = rayKur();
    row->addWidget(m_ray, 0, Qt::AlignTop);
    auto *alan = new QWidget(this);
    alan->setObjectName(QStringLiteral("modulIcerik"));
    m_icerik = new QVBoxLayout(alan);
    m_icerik->setContentsMargins(0, 0, 0, 0);
    row->addWidget(alan, 1);
    col->addLayout(row, 1);

    // The view follows m_secili from here on, and the direct call puts up the tab that is already
    // chosen. A repeat of the same index is dropped by sekmeGoster, so no body is built twice.
    m_secili.subscribe(this, [this] { sekmeGoster(m_secili()); });
    sekmeGoster(m_secili());
    // Comes after sekmeGoster, since chips made here are marked from m_sekme. The window may still
    // be another one at this point, so showEvent measures again.
    duzenle();
}

QWidget *OfisModulView::baslikKur()
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("modulBasligi"));
    // Set before its children are made, so each is styled once.
    card->setStyleSheet(modulBasligiStili(m_modul));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 14, 12, 14);
    row->setSpacing(12);
    // The kind of header is fixed here for the life of the view: without an identity m_foto stays
    // unset, and setKimlik then does nothing.
    if (m_modul.kimlik)
        kimlikKur(card, row);
    else
        plakaKur(card, row);
    for (const Ofis::ModulEylemi &e : m_modul.eylemler) {
        auto *b = new QToolButton(card);
        b->setIcon(Icons::icon(e.ikon, Qt::white));
        b->setIconSize(QSize(22, 22));
        b->setToolTip(e.ipucu);
        b->setAccessibleName(e.ipucu);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        // The action is copied into the handler, while m_sekme is read at the press, so the work
        // gets the tab shown at that moment and not the one shown when the button was made.
        connect(b, &QToolButton::clicked, this, [this, e] {
            if (e.calistir)
                e.calistir(m_sekme);
        });
        row->addWidget(b);
    }
    return card;
}

// Builds the identity header's widgets empty and leaves their texts, photo and small cards to
// setKimlik, so the first fill and later updates take the same path.
void OfisModulView::kimlikKur(QWidget *card, QHBoxLayout *row)
{
    const Ofis::ModulKimligi &k = *m_modul.kimlik;
    // The photo presses like a button; a camera badge at its lower right.
    auto *dugme = new QToolButton(card);
    dugme->setObjectName(QStringLiteral("kimlikFotoDugmesi"));
    dugme->setFixedSize(76, 76);
    dugme->setToolTip(k.fotoIpucu);
    dugme->setAccessibleName(k.fotoIpucu);
    dugme->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    AvatarCircle::Style st;
    st.diameter = 72;
    st.fill = withOpacity(Qt::white, 0.2);
    st.icon = Qt::white;
    st.glyph = k.yedekIkon;
    st.ring = withOpacity(Qt::white, 0.6);
    st.ringWidth = 2;
    m_foto = new AvatarCircle(QString(), st, dugme);
    m_foto->setObjectName(QStringLiteral("kimlikFotografi"));
    // The picture covers most of the button, so it lets mouse events through; a press on it then
    // counts as a press on the button. The badge below does the same.
    m_foto->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_foto->move(0, 0);
    // Whether the photo can be pressed is decided once, from the identity the module was built
    // with. setKimlik may replace the work or the sheet later, but it does not add the badge or
    // the connection.
    if (k.fotoIsi || k.fotoSayfasi) {
        dugme->setCursor(Qt::PointingHandCursor);
        auto *rozet = new QLabel(dugme);
        rozet->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The badge starts at 52 and is 24 wide, so it ends at 76, flush with the button's lower
        // right corner. Its radius of 12 is half its side, which makes it a circle.
        rozet->setGeometry(52, 52, 24, 24);
        rozet->setAlignment(Qt::AlignCenter);
        rozet->setPixmap(Icons::pixmap(MaterialIcon::videocam, 13, m_modul.koyuRenk, devicePixelRatioF()));
        rozet->setStyleSheet(QStringLiteral("background: white; border-radius: 12px;"));
        connect(dugme, &QToolButton::clicked, this, &OfisModulView::fotoyaBasildi);
    }
    row->addWidget(dugme, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    m_ad = new WrapLabel(card);
    m_ad->setObjectName(QStringLiteral("kimlikAdi"));
    texts->addWidget(m_ad);
    auto *alt = new QHBoxLayout;
    alt->setSpacing(10);
    m_cip = new QLabel(card);
    m_cip->setObjectName(QStringLiteral("kimlikCipi"));
    alt->addWidget(m_cip);
    // The pin and the place share one widget so that setKimlik can hide them together.
    m_konumSatiri = new QWidget(card);
    auto *konum = new QHBoxLayout(m_konumSatiri);
    konum->setContentsMargins(0, 0, 0, 0);
    konum->setSpacing(4);
    auto *pin = new QLabel(m_konumSatiri);
    pin->setPixmap(Icons::pixmap(MaterialIcon::place, 15, withOpacity(Qt::white, 0.85), devicePixelRatioF()));
    konum->addWidget(pin);
    m_konum = new ElidedLabel(QString(), m_konumSatiri);
    m_konum->setObjectName(QStringLiteral("kimlikKonumu"));
    m_konum->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::css(withOpacity(Qt::white, 0.85))));
    konum->addWidget(m_konum, 1);
    alt->addWidget(m_konumSatiri, 1);
    alt->addStretch(0);
    texts->addLayout(alt);
    // The subtitle stays for its readers, unseen.
    m_alt = new QLabel(card);
    m_alt->setObjectName(QStringLiteral("modulAlt"));
    m_alt->hide();
    row->addLayout(texts, 1);
    m_kucukKartlar = new QHBoxLayout;
    m_kucukKartlar->setSpacing(10);
    row->addLayout(m_kucukKartlar);
    // Must come last: setKimlik writes to each widget made above and takes m_foto as the sign that
    // they exist.
    setKimlik(k);
}

void OfisModulView::plakaKur(QWidget *card, QHBoxLayout *row)
{
    auto *plate = new QLabel(card);
    plate->setObjectName(QStringLiteral("modulPlakasi"));
    plate->setFixedSize(44, 44);
    plate->setAlignment(Qt::AlignCenter);
    plate->setPixmap(Icons::pixmap(m_modul.ikon, 24, Qt::white, devicePixelRatioF()));
    row->addWidget(plate);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new QLabel(m_modul.baslik, card);
    title->setObjectName(QStringLiteral("modulBaslik"));
    // Both header builders have to set m_alt, because sekmeGoster and altBaslik use it without a
    // null check.
    m_alt = new WrapLabel(card);
    m_alt->setObjectName(QStringLiteral("modulAlt"));
    texts->addWidget(title);
    texts->addWidget(m_alt);
    row->addLayout(texts, 1);
    // A fixed subtitle is written once here. When it is empty, sekmeGoster writes the title of the
    // shown tab instead.
    if (!m_modul.altBaslik.isEmpty())
        m_alt->setText(m_modul.altBaslik);
    if (!m_modul.rozetler.isEmpty())
        rozetleriKur(card, row);
}

// Lays the pills in a flow, so they wrap when the header is narrow. A pill without an icon is the
// label itself; one with an icon is a frame around an icon and a label. Either way `l` ends up as
// the label that carries the text and the name, so the refresh below is the same for both.
void OfisModulView::rozetleriKur(QWidget *card, QHBoxLayout *row)
{
    auto *pills = new QWidget(card);
    auto *flow = new FlowLayout(pills, 6, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const Ofis::ModulRozeti &r : m_modul.rozetler) {
        QLabel *l = nullptr;
        if (r.ikon.isNull()) {
            l = new QLabel(pills);
            l->setProperty("modulRozeti", true);
            flow->addWidget(l);
        } else {
            // The icon beside the text, on one pill.
            auto *pill = new QFrame(pills);
            pill->setProperty("modulRozeti", true);
            auto *icerik = new QHBoxLayout(pill);
            icerik->setContentsMargins(0, 0, 0, 0);
            icerik->setSpacing(5);
            auto *ikon = new QLabel(pill);
            // The icon's name is derived from the pill's: a pill named "sayi" has an icon named
            // "sayiIkonu".
            ikon->setObjectName(r.ad + QStringLiteral("Ikonu"));
            ikon->setPixmap(Icons::pixmap(r.ikon, 14, Qt::white, devicePixelRatioF()));
            icerik->addWidget(ikon);
            l = new QLabel(pill);
            l->setProperty("modulRozetMetni", true);
            icerik->addWidget(l);
            flow->addWidget(pill);
        }
        l->setObjectName(r.ad);
        // The text is read as markup, so tags from metin() take effect and a literal "<" has to
        // arrive escaped.
        l->setTextFormat(Qt::RichText);
        // The handler keeps its own copy of the text function, as `r` is only a reference within
        // the loop. The label is the context of each connection, so the updates end when it is
        // destroyed. The call after the loop sets the first text without waiting for a signal, and
        // an unset function gives an empty pill.
        const auto koy = [l, metin = r.metin] { l->setText(metin ? metin() : QString()); };
        for (const RxSignal *s : r.tazele)
            connect(s, &RxSignal::changed, l, koy);
        koy();
    }
    row->addWidget(pills, 0, Qt::AlignRight | Qt::AlignVCenter);
}

// A photo sheet wins over plain work: fotoIsi runs only when no fotoSayfasi is declared.
void OfisModulView::fotoyaBasildi()
{
    if (!m_modul.kimlik)
        return;
    if (!m_modul.kimlik->fotoSayfasi) {
        if (m_modul.kimlik->fotoIsi)
            m_modul.kimlik->fotoIsi();
        return;
    }
    const Ofis::ModulFotoSayfasi &f = *m_modul.kimlik->fotoSayfasi;
    // A width of zero or less means none was declared, and the general upper limit is used: 0
    // gives kAzamiGenislik, 400 gives 400.
    const int genislik = f.genislik > 0 ? f.genislik : FotoHazirlama::kAzamiGenislik;
    // The handler holds copies of the width and the send function, so a setKimlik while the sheet
    // is open does not change what this sheet sends.
    auto *sheet = new OfisFotoSayfasi(window(), f.baslik, f.satir, nullptr, {},
                                      [genislik, gonder = f.gonder](ProfilFotografi::Kaynak kaynak, const QString &) {
                                          Guarded::start(OfisFoto::secVeGonder(kaynak, genislik, gonder));
                                      });
    sheet->ac();
}

// Replaces the shown identity in place. It works only with the identity header, where
// m_modul.kimlik is known to be set, so the reads through it below need no further check.
void OfisModulView::setKimlik(const Ofis::ModulKimligi &kimlik)
{
    if (!m_foto)
        return;
    // The press keeps its handler and sheet unless new ones come.
    const std::function<void()> isi = kimlik.fotoIsi ? kimlik.fotoIsi : m_modul.kimlik->fotoIsi;
    // The old handler and sheet are copied out before the assignment overwrites them. At the first
    // fill kimlikKur passes m_modul.kimlik itself, so the assignment is then onto the same object
    // and changes nothing.
    const std::optional<Ofis::ModulFotoSayfasi> sayfa = kimlik.fotoSayfasi ? kimlik.fotoSayfasi : m_modul.kimlik->fotoSayfasi;
    m_modul.kimlik = kimlik;
    m_modul.kimlik->fotoIsi = isi;
    m_modul.kimlik->fotoSayfasi = sayfa;
    m_foto->setPhotoUrl(kimlik.foto);
    m_ad->setText(kimlik.ad);
    m_cip->setText(kimlik.cip);
    m_cip->setVisible(!kimlik.cip.isEmpty());
    m_konum->setText(kimlik.konum);
    m_konumSatiri->setVisible(!kimlik.konum.isEmpty());
    // Empties the row until takeAt returns null. Deleting a layout item does not delete its
    // widget, so the widget is released separately, and it is hidden first because deleteLater
    // leaves it in place until the event loop runs.
    while (QLayoutItem *it = m_kucukKartlar->takeAt(0)) {
        if (QWidget *w = it->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete it;
    }
    // The new cards are made as children of the header card, whose sheet styles them by object
    // name.
    QWidget *card = m_ad->parentWidget();
    for (const auto &[baslik, deger] : kimlik.kucukKartlar) {
        auto *k = new QFrame(card);
        k->setObjectName(QStringLiteral("kimlikKarti"));
        k->setAccessibleName(baslik);
        auto *v = new QVBoxLayout(k);
        v->setContentsMargins(14, 8, 14, 8);
        v->setSpacing(0);
        auto *b = new QLabel(baslik, k);
        b->setObjectName(QStringLiteral("kimlikKartiBasligi"));
        v->addWidget(b, 0, Qt::AlignHCenter);
        auto *d = new QLabel(deger, k);
        d->setObjectName(QStringLiteral("kimlikKartiDegeri"));
        v->addWidget(d, 0, Qt::AlignHCenter);
        m_kucukKartlar->addWidget(k, 0, Qt::AlignVCenter);
    }
}

// Changes only the side margins; the 16 above and below repeat the constructor's values and have
// to be kept in step with them.
void OfisModulView::setKenar(int yan)
{
    m_kolon->setContentsMargins(yan, 16, yan, 16);
}

// Builds the current tab's body anew. sekmeGoster ignores the tab already shown, so m_sekme is
// first set to -1 to get past that check. If no tab was shown, the index is out of range and
// nothing happens.
void OfisModulView::govdeYenile()
{
    const int i = m_sekme;
    m_sekme = -1;
    sekmeGoster(i);
}

// Builds the rail, with one button per tab in the order of m_modul.sekmeler, so a button's place
// in m_rayDugmeleri is its tab's index. Its sheet gives unchecked buttons a transparent border, so
// the border of the checked one takes no extra room.
QWidget *OfisModulView::rayKur()
{
    auto *ray = new DecoratedBox(KurumDesign::card(false, 16), this);
    ray->setObjectName(QStringLiteral("modulRayi"));
    ray->setFixedWidth(240);
    // Set before its buttons are made, so each is styled once.
    ray->setStyleSheet(QStringLiteral("#rayGirdisi { text-align: left; border: 1px solid transparent; border-radius: 10px;"
                                      " padding: 9px 10px; font-size: 13px; color: %1; background: transparent; }"
                                      "#rayGirdisi:hover { background: %4; }"
                                      "#rayGirdisi:checked { background: %2; border-color: %3; color: %5;"
                                      " font-weight: 700; }")
                           .arg(AppTheme::css(kSolukYazi), AppTheme::css(m_modul.secimZemin),
                                AppTheme::css(withOpacity(m_modul.renk, 0.3)),
                                AppTheme::css(withOpacity(m_modul.secimZemin, 0.5)), AppTheme::css(kKoyuYazi)));
    auto *col = new QVBoxLayout(ray);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(2);
    auto *grup = new QButtonGroup(ray);
    for (int i = 0; i < m_modul.sekmeler.size(); ++i) {
        QToolButton *b = sekmeGirdisi(m_modul.sekmeler[i], ray, 18);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setObjectName(QStringLiteral("rayGirdisi"));
        // The group is exclusive by default, so one button at a time is checked; the id is the
        // tab's index.
        grup->addButton(b, i);
        col->addWidget(b);
        m_rayDugmeleri.append(b);
        // Listens to clicked and not toggled: setChecked in dugmeleriIsaretle emits toggled, which
        // would send the choice back through m_sec each time the marks are set.
        connect(b, &QToolButton::clicked, this, [this, i] { m_sec(i); });
    }
    col->addStretch(1);
    return ray;
}

// Makes the scroll area and its empty row only; cipleriKur, which calls it, adds the chips. It
// needs m_ray to be built, as the rail gives the place in the Tab order.
void OfisModulView::ciplerKur()
{
    auto *alan = new QScrollArea(this);
    m_cipler = alan;
    alan->setObjectName(QStringLiteral("modulCipleri"));
    // Set before its row and chips are made, so each is styled once.
    alan->setStyleSheet(QStringLiteral("#modulCipleri, #modulCipIci { background: transparent; }"
                                       "#modulCipi { border: 1px solid %1; border-radius: 16px; padding: 6px 12px;"
                                       " font-size: 12px; font-weight: 700; color: %2; background: white; }"
                                       "#modulCipi:checked { background: %3; border-color: %3; color: white; }")
                            .arg(AppTheme::css(withOpacity(kSolukYazi, 0.3)), AppTheme::css(kKoyuYazi),
                                 AppTheme::css(m_modul.renk)));
    alan->setFixedHeight(52);
    alan->setFrameShape(QFrame::NoFrame);
    alan->setWidgetResizable(true);
    alan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Under the header, and after its buttons for Tab.
    m_kolon->insertWidget(1, alan);
    // The widget just before the rail in the focus chain is where the header ends, so Tab reaches
    // the chips area from there and comes to the rail after it.
    OfisParcalari::odakSirasinaKoy(m_ray->previousInFocusChain(), {alan});
    // The row made where it stands and given to the area while empty.
    auto *ic = new QWidget(alan->viewport());
    ic->setObjectName(QStringLiteral("modulCipIci"));
    auto *row = new QHBoxLayout(ic);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(6);
    alan->setWidget(ic);
}

// Makes the chips the first time the window is too narrow for the rail. They are kept afterwards,
// and later calls return at once. With no tabs the area stays empty but still counts as made.
void OfisModulView::cipleriKur()
{
    if (m_cipler)
        return;
    ciplerKur();
    if (m_modul.sekmeler.isEmpty())
        return;
    QWidget *ic = m_cipler->widget();
    // The cast relies on ciplerKur having given the inner widget a QHBoxLayout; a change of layout
    // there has to be made here too.
    auto *row = static_cast<QHBoxLayout *>(ic->layout());
    auto *grup = new QButtonGroup(ic);
    for (int i = 0; i < m_modul.sekmeler.size(); ++i) {
        QToolButton *b = sekmeGirdisi(m_modul.sekmeler[i], ic, 16);
        b->setObjectName(QStringLiteral("modulCipi"));
        grup->addButton(b, i);
        row->addWidget(b);
        m_cipDugmeleri.append(b);
        connect(b, &QToolButton::clicked, this, [this, i] { m_sec(i); });
    }
    // Takes up the spare width, so a few chips stay together at the left.
    row->addStretch(1);
    // Tab goes through them where they stand, after the header's buttons.
    OfisParcalari::odakSirasinaKoy(m_cipler, QList<QWidget *>(m_cipDugmeleri.begin(), m_cipDugmeleri.end()));
    // sekmeGoster could not mark the chips before they existed, so they take up the current tab
    // here.
    dugmeleriIsaretle(m_cipDugmeleri, true);
}

// Answers from the form in use, so the button for one index differs between a wide and a narrow
// window. An index outside the list gives null.
QAbstractButton *OfisModulView::sekmeDugmesi(int i) const
{
    const QList<QAbstractButton *> &d = m_rayda ? m_rayDugmeleri : m_cipDugmeleri;
    return i >= 0 && i < d.size() ? d[i] : nullptr;
}

// Gives the body inside the animation frame and not the frame itself, or null while there is none.
QWidget *OfisModulView::govde() const
{
    return m_govde ? m_govde->child() : nullptr;
}

QString OfisModulView::altBaslik() const
{
    return m_alt->text();
}

// Shows tab `i` and replaces the body. An index out of range is ignored and leaves the current tab
// standing; the same index is ignored only while it has a body.
void OfisModulView::sekmeGoster(int i)
{
    if (i < 0 || i >= m_modul.sekmeler.size() || (i == m_sekme && m_govde))
        return;
    m_sekme = i;
    const Ofis::ModulSekmesi &s = m_modul.sekmeler[i];
    if (m_modul.altBaslik.isEmpty())
        m_alt->setText(s.baslik);
    // Both forms are marked, including the hidden one, so a later change of width shows the right
    // tab. The chips' list is empty until they are made, and the call then does nothing.
    dugmeleriIsaretle(m_rayDugmeleri, false);
    dugmeleriIsaretle(m_cipDugmeleri, true);
    // Deleted later and not at once, because the change of tab may come from a signal of a widget
    // inside the old body, which must outlive its own handler.
    if (m_govde)
        m_govde->deleteLater();
    QWidget *alan = m_icerik->parentWidget();
    // The frame first: a body made in the parent it is given is styled once.
    auto *cerceve = new FadeRise({.durationMs = UiAnimations::duration(m_modul.gecisMs), .rise = 0}, alan);
    QWidget *govde = s.govde ? s.govde(cerceve) : nullptr;
    // A tab with no builder, or one whose builder returns null, gets a placeholder made of its
    // title and icon.
    if (!govde)
        govde = new EmptyState(s.baslik + QStringLiteral(" geliştiriliyor"), s.ikon, cerceve);
    // The body carries its tab's index as a property, so it can be told which tab it belongs to.
    govde->setProperty("sekme", i);
    cerceve->setChild(govde);
    m_govde = cerceve;
    m_icerik->addWidget(m_govde);
    // Made while the module is built, it shows with it.
    OfisParcalari::gorunurlukKoy(m_govde, true);
}

// Checks the button at m_sekme and recolours the icons, which a sheet's text colour does not
// reach. A chosen chip has a white icon on the module's colour, a chosen rail entry a dark one on
// a light ground. The list must match m_modul.sekmeler in order and length.
void OfisModulView::dugmeleriIsaretle(const QList<QAbstractButton *> &dugmeler, bool cip)
{
    for (int k = 0; k < dugmeler.size(); ++k) {
        QAbstractButton *b = dugmeler[k];
        const bool secili = k == m_sekme;
        // An exclusive group ignores setChecked(false) on its checked button; the old one is
        // released when the loop checks the new one.
        b->setChecked(secili);
        const QColor renk = cip ? (secili ? QColor(Qt::white) : kSolukYazi) : (secili ? m_modul.koyuRenk : kSolukYazi);
        b->setIcon(Icons::icon(m_modul.sekmeler[k].ikon, renk));
    }
}

// Picks the form of the tabs by the window's width and not the view's own. With a rayGenisligi of
// 900, a window 900 wide shows the rail and one 899 wide the chips.
void OfisModulView::duzenle()
{
    QWidget *w = window();
    const int genislik = w ? w->width() : width();
    m_rayda = genislik >= m_modul.rayGenisligi;
    if (!m_rayda)
        cipleriKur();
    OfisParcalari::gorunurlukKoy(m_ray, m_rayda);
    if (m_cipler)
        OfisParcalari::gorunurlukKoy(m_cipler, !m_rayda);
}

// The view's window is settled only once it is shown, and it changes if the view is moved into
// another. The filter is therefore taken off the old window and put on the new one here, followed
// by a fresh measure.
void OfisModulView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (window() != m_izlenen) {
        if (m_izlenen)
            m_izlenen->removeEventFilter(this);
        m_izlenen = window();
        // When the view is itself the window, resizeEvent does this work, so no filter is needed.
        if (m_izlenen != this)
            m_izlenen->installEventFilter(this);
    }
    duzenle();
}

void OfisModulView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (window() == this)
        duzenle();
}

bool OfisModulView::eventFilter(QObject *watched, QEvent *event)
{
    // The window already has its new width when the resize event arrives, so duzenle can read it.
    // The event is then passed on and not consumed.
    if (watched == m_izlenen && event->type() == QEvent::Resize)
        duzenle();
    return QWidget::eventFilter(watched, event);
}
