/*
 * Builds the exam tracking page: a summary row over three tabs with exam cards, a net chart with
 * subject averages, and targets with dates. The exams, net targets and dates come from
 * SinavTakipOrnegi, while the exam count and the target university come from the signed-in record
 * when there is one. The constructor builds the whole widget tree once through govde and then
 * subscribes to the record, whose changes refill the target card through hedefGuncelle. Tab
 * buttons and stack pages share one index, and sekmeSec keeps the two in step.
 */
#include "ogrenci_sinav_takip_view.h"

#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ogrenci/controllers/sinav_takip_ornegi.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/app_shell.h"
#include "widgets/decorated_box.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icon_label.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace O = SinavTakipOrnegi;

namespace {
using OgrenciUi::kart;
// fromRgba takes the top byte as alpha, so the leading FF is what makes these colours opaque.
const QColor kMavi = QColor::fromRgba(0xFF005DA9);
const QColor kTuruncu = QColor::fromRgba(0xFFF58220);
const QColor kTakipYesil = QColor::fromRgba(0xFF43A047);
const QColor kMor = QColor::fromRgba(0xFF8E24AA);

// Word wrap lets a long text grow downwards in a narrow column. Short texts that share a row, such
// as dates and ranks, call OgrenciUi::yazi directly instead.
QLabel *takipYazi(const QString &t, int size, int weight, const QColor &color, QWidget *parent)
{
    QLabel *l = OgrenciUi::yazi(t, size, weight, color, parent);
    l->setWordWrap(true);
    return l;
}

QLabel *baslik(const QString &t, QWidget *parent)
{
    return takipYazi(t, 17, 800, AppTheme::colors().textPrimary, parent);
}

QWidget *etiket(const QString &t, const QColor &renk, QWidget *parent)
{
    // The pill's fill is its text colour at 12 % opacity, so one colour argument sets both.
    QColor zemin = renk;
    zemin.setAlphaF(0.12);
    auto *l = new QLabel(t, parent);
    l->setFont(AppTypography::font(11, 800));
    l->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px;"
                                    " padding: 2px 8px;")
                         .arg(AppTheme::css(renk), AppTheme::css(zemin)));
    // Maximum stops the row from stretching the pill beyond the width of its text.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

// One bar per TYT exam, oldest first: the total over its bar, the date under it.
class NetGrafigi : public QWidget
{
public:
    NetGrafigi(QList<O::Deneme> list, QWidget *parent)
        : QWidget(parent)
        , m_list(std::move(list))
    {
        // The height is the sum of what paintEvent lays out: up to 140 for a bar, 20 under it for
        // the date and 20 above it for the total. A change to one of these numbers has to be
        // carried into the others.
        setFixedHeight(180);
        setObjectName(QStringLiteral("sinavTakipGrafik"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AppColors &c = AppTheme::colors();
        // The width is shared out in equal slots, one per exam; the lower bound of 1 avoids a
        // division by zero on an empty list.
        const double w = width() / double(std::max<qsizetype>(1, m_list.size()));
        const double taban = height() - 20;
        for (int i = 0; i < m_list.size(); ++i) {
            const O::Deneme &d = m_list.at(i);
            // A total of 120 fills the full 140 pixels, so 60 gives a bar of 70. The clamp keeps a
            // negative or larger total inside the drawing area.
            const double h = std::clamp(d.toplam / 120.0 * 140.0, 0.0, 140.0);
            // A bar takes half its slot but at most 44 pixels. Five exams on 320 pixels give slots
            // of 64 and bars of 32; on 600 pixels the slots are 120, the bars stop at 44 and stand
            // 38 in from the slot's edge.
            const double bw = std::min(44.0, w * 0.5);
            const QRectF bar(i * w + (w - bw) / 2, taban - h, bw, h);
            // The gradient runs over the bar's own height, so a short bar shows both end colours
            // just as a tall one does.
            QLinearGradient g(bar.topLeft(), bar.bottomLeft());
            g.setColorAt(0, QColor::fromRgba(0xFF00AEEF));
            g.setColorAt(1, kMavi);
            // The bar has no outline. The pen must be set again before the texts, since drawText
            // paints nothing with NoPen.
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(bar, 6, 6);
            p.setFont(AppTypography::font(12, 800));
            p.setPen(c.textPrimary);
            // The total moves with the top of its bar. At full height that top is at 20, which
            // leaves this text at 2, still inside the widget. It is drawn without decimals: 87.25
            // shows as 87 here and as 87.25 on the exam's card.
            p.drawText(QRectF(i * w, bar.top() - 18, w, 16),
                       Qt::AlignCenter,
                       QString::number(d.toplam, 'f', 0));
            p.setFont(AppTypography::font(11, 500));
            p.setPen(c.textMuted);
            p.drawText(QRectF(i * w, height() - 18, w, 16), Qt::AlignCenter, O::kisaTarih(d.tarih));
        }
    }

private:
    QList<O::Deneme> m_list;
};

// A bar of `oran` (0..1) in `renk`.
QWidget *cubuk(double oran, const QColor &renk, int height, QWidget *parent)
{
    // A ratio above 1, such as a net over its maximum, fills the bar and no more; a negative one
    // leaves it empty.
    return OgrenciUi::cubuk(
        std::clamp(oran, 0.0, 1.0), renk, AppTheme::colors().divider, parent, height);
}
} // namespace

OgrenciSinavTakipView::OgrenciSinavTakipView(bool standalone, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ogrenciSinavTakipView"));
    QScrollArea *scroll = plainScrollArea();
    // govde must run before the first resize event, because resizeEvent uses the m_govde it sets.
    // The scroll area takes ownership of the widget.
    scroll->setWidget(govde());
    OgrenciUi::sayfaCercevesi(this, scroll, standalone, QStringLiteral("Sınav Takip"));
    const auto auth = OgrenciAuthController::bul();
    // Subscribed after the tree is built, so the callback finds the target card and its labels in
    // place.
    auth->currentUser.subscribe(this, [this] { hedefGuncelle(); });
}

void OgrenciSinavTakipView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The body gets its outer margins only here, so they follow the window: 16 on mobile widths
    // and 28 otherwise.
    const int kenar = AppBreakpoints::isMobile(this) ? 16 : 28;
    m_govde->layout()->setContentsMargins(kenar, kenar, kenar, kenar);
}

// 0 is the exam list, 1 the net chart and 2 the targets, which is the order in which govde fills
// the stack.
int OgrenciSinavTakipView::seciliSekme() const
{
    return m_sekmeler->currentIndex();
}

void OgrenciSinavTakipView::sekmeSec(int index)
{
    // An index outside the three tabs falls back to the first one, so callers need not check
    // theirs.
    if (index < 0 || index > 2)
        index = 0;
    m_sekmeler->setCurrentIndex(index);
    // The buttons are checkable but not in an exclusive group. A click on the active tab would
    // uncheck it, so each button's state is set again here, the current one's included.
    for (int i = 0; i < m_dugmeler.size(); ++i)
        m_dugmeler.at(i)->setChecked(i == index);
}

QWidget *OgrenciSinavTakipView::govde()
{
    // Created without a parent; the constructor hands it to the scroll area. The tab buttons, the
    // stack and the target card are stored in members on the way, for sekmeSec and hedefGuncelle
    // to use later.
    auto *w = new QWidget;
    m_govde = w;
    w->setObjectName(QStringLiteral("sinavTakipGovde"));
    auto *v = new QVBoxLayout(w);
    v->setSpacing(16);
    const AppColors &c = AppTheme::colors();
    auto *alt = new QHBoxLayout;
    alt->setSpacing(8);
    alt->addWidget(new IconLabel(Fa::chartLine, 15, kMavi, w));
    alt->addWidget(
        takipYazi(QStringLiteral("Deneme sınavlarınızı takip edin"), 14, 500, c.textMuted, w), 1);
    v->addLayout(alt);
    // Tells the student that the exams, targets and dates are samples and where the real results
    // are. It has to stay for as long as the tabs draw on SinavTakipOrnegi.
    QLabel *ornek
        = takipYazi(QStringLiteral("Bu sayfadaki denemeler, net hedefleri ve tarihler örnek"
                                   " olarak gösterilir; kendi sonuçlarınız \"Deneme"
                                   " Sonuçlarım\" sayfasındadır."),
                    12,
                    500,
                    c.textBody,
                    w);
    ornek->setObjectName(QStringLiteral("sinavTakipOrnekNotu"));
    ornek->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px;"
                                        " padding: 8px 12px;")
                             .arg(AppTheme::css(c.textBody), AppTheme::css(c.infoBackground)));
    v->addWidget(ornek);
    v->addWidget(ozet());

    auto *sekmeler = new DecoratedBox(BoxDecoration{c.surfaceLow, 12, {}, 0, {}}, w);
    auto *sh = new QHBoxLayout(sekmeler);
    sh->setContentsMargins(4, 4, 4, 4);
    sh->setSpacing(4);
    // The order of the names must match the order of the addWidget calls on the stack below, since
    // button i opens page i. A fourth tab would also need the upper bound in sekmeSec raised.
    const QStringList adlar{QStringLiteral("📝 Denemeler"),
                            QStringLiteral("📊 Net Takip"),
                            QStringLiteral("🎯 Hedeflerim")};
    for (int i = 0; i < adlar.size(); ++i) {
        auto *b = new QPushButton(adlar.at(i), sekmeler);
        b->setObjectName(QStringLiteral("sinavTakipSekme%1").arg(i));
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(38);
        b->setFont(AppTypography::font(13, 600));
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 9px;"
                                        " background: transparent; color: %1; }"
                                        "QPushButton:checked { background: %2; color: white;"
                                        " font-weight: 800; }")
                             .arg(AppTheme::css(c.textBody), AppTheme::css(kMavi)));
        // i is captured by value, so each button keeps its own index after the loop has ended.
        connect(b, &QPushButton::clicked, this, [this, i] { sekmeSec(i); });
        sh->addWidget(b, 1);
        m_dugmeler.append(b);
    }
    v->addWidget(sekmeler);
    m_sekmeler = new QStackedWidget(w);
    m_sekmeler->addWidget(denemelerSekmesi());
    m_sekmeler->addWidget(netSekmesi());
    m_sekmeler->addWidget(hedefSekmesi());
    // The stack is as tall as the page shown.
    connect(m_sekmeler, &QStackedWidget::currentChanged, m_sekmeler, [this] {
        // A stacked widget's size hint covers its largest page. A page with an Ignored vertical
        // policy adds no height to it, so with pages of 900 and 400 the stack asks for 400 while
        // the shorter one is shown, and no blank space is left to scroll through.
        for (int i = 0; i < m_sekmeler->count(); ++i)
            m_sekmeler->widget(i)->setSizePolicy(
                QSizePolicy::Preferred,
                i == m_sekmeler->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        // Makes the parent layout ask for the new hint.
        m_sekmeler->updateGeometry();
    });
    v->addWidget(m_sekmeler);
    v->addStretch();
    sekmeSec(0);
    // The stack made its first page current when that page was added, before the handler was
    // connected, so sekmeSec(0) changes nothing and sends no signal. Emitting it by hand gives the
    // pages their first size policies.
    Q_EMIT m_sekmeler->currentChanged(0);
    return w;
}

QWidget *OgrenciSinavTakipView::ozet()
{
    const QList<O::Deneme> &list = O::denemeler();
    const auto &user = OgrenciAuthController::bul()->currentUser();
    // The count is the student's own toplamSinav when signed in, and otherwise the length of the
    // sample list. The other two boxes are computed from the sample list in both cases.
    const QString toplam = user ? QString::number(user->toplamSinav) : QString::number(list.size());
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    const AppColors &c = AppTheme::colors();
    // Adds one box to the row; the equal stretch gives the three the same width. The value label
    // is named after its box with "Deger" added, as in "sinavTakipToplamDeger". Capturing by
    // reference is fine because the lambda is used only inside this method.
    const auto kutu = [&](const QString &etiketMetni,
                          const QString &deger,
                          const IconGlyph &ikon,
                          const QColor &renk,
                          const QString &name) {
        DecoratedBox *k = kart(w, name);
        auto *v = new QVBoxLayout(k);
        v->setContentsMargins(14, 14, 14, 14);
        v->setSpacing(4);
        v->addWidget(new IconLabel(ikon, 18, renk, k));
        QLabel *d = takipYazi(deger, 22, 800, c.textPrimary, k);
        d->setObjectName(name + QStringLiteral("Deger"));
        v->addWidget(d);
        v->addWidget(takipYazi(etiketMetni, 12, 500, c.textMuted, k));
        h->addWidget(k, 1);
    };
    kutu(QStringLiteral("Toplam Sınav"),
         toplam,
         Fa::clipboardList,
         kMavi,
         QStringLiteral("sinavTakipToplam"));
    kutu(QStringLiteral("En Yüksek"),
         QString::number(O::enYuksek(list), 'f', 1),
         Fa::trophy,
         kTuruncu,
         QStringLiteral("sinavTakipEnYuksek"));
    kutu(QStringLiteral("Ortalama"),
         QString::number(O::ortalama(list), 'f', 1),
         Fa::chartBar,
         kTakipYesil,
         QStringLiteral("sinavTakipOrtalama"));
    return w;
}

QWidget *OgrenciSinavTakipView::denemelerSekmesi()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("sinavTakipDenemeler"));
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    const AppColors &c = AppTheme::colors();
    const QList<O::Deneme> &list = O::denemeler();
    // An empty list gives a page with just the placeholder and returns before any card is made.
    if (list.isEmpty()) {
        v->addWidget(OgrenciUi::bosDurum(Fa::clipboardList,
                                         QStringLiteral("Henüz deneme sınavı eklenmemiş"),
                                         {},
                                         QStringLiteral("sinavTakipBos"),
                                         w));
        return w;
    }
    for (const O::Deneme &d : list) {
        DecoratedBox *k = kart(w, QStringLiteral("sinavTakipKart"));
        auto *kv = new QVBoxLayout(k);
        kv->setContentsMargins(16, 14, 16, 14);
        kv->setSpacing(8);
        auto *ust = new QHBoxLayout;
        ust->setSpacing(8);
        ust->addWidget(etiket(d.tyt() ? QStringLiteral("TYT") : QStringLiteral("AYT"),
                              d.tyt() ? kMavi : kTuruncu,
                              k));
        // The exam's name takes the spare width and wraps, which keeps the pill at the left and
        // the date at the right edge.
        ust->addWidget(takipYazi(d.sinav, 15, 700, c.textPrimary, k), 1);
        ust->addWidget(OgrenciUi::yazi(d.tarih, 12, 500, c.textMuted, k));
        kv->addLayout(ust);
        kv->addWidget(takipYazi(d.kurum, 12, 400, c.textMuted, k));
        auto *chipKutu = new QWidget(k);
        auto *flow = new FlowLayout(chipKutu, 6);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const auto &[key, label] : O::dersEtiketleri()) {
            // An exam shows chips only for the subjects it has a net for. The test is for
            // presence, not for the value, so a net of 0 still gets a chip reading "0.0".
            const std::optional<double> net = d.net(key);
            if (!net)
                continue;
            QLabel *chip
                = OgrenciUi::yazi(label + QStringLiteral(": ") + QString::number(*net, 'f', 1),
                                  12,
                                  600,
                                  c.textBody,
                                  chipKutu);
            chip->setObjectName(QStringLiteral("sinavTakipChip"));
            chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 10px;"
                                               " padding: 3px 10px;")
                                    .arg(AppTheme::css(c.textBody), AppTheme::css(c.surfaceLow)));
            flow->addWidget(chip);
        }
        kv->addWidget(chipKutu);
        auto *cizgi = new QFrame(k);
        cizgi->setFrameShape(QFrame::HLine);
        cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(c.divider)));
        kv->addWidget(cizgi);
        auto *alt = new QHBoxLayout;
        QLabel *toplam
            = takipYazi(QStringLiteral("Toplam: %1 net").arg(QString::number(d.toplam, 'f', 2)),
                        13,
                        700,
                        c.textPrimary,
                        k);
        toplam->setObjectName(QStringLiteral("sinavTakipKartToplam"));
        alt->addWidget(toplam, 1);
        // The rank is optional. Without one the total has the bottom row to itself.
        if (d.siralama) {
            QLabel *sira = OgrenciUi::yazi(
                QStringLiteral("Sıralama: ") + O::siralamaMetni(*d.siralama), 12, 600, kMavi, k);
            sira->setObjectName(QStringLiteral("sinavTakipKartSira"));
            alt->addWidget(sira);
        }
        kv->addLayout(alt);
        v->addWidget(k);
    }
    v->addStretch();
    return w;
}

QWidget *OgrenciSinavTakipView::netSekmesi()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("sinavTakipNet"));
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    const AppColors &c = AppTheme::colors();
    // The chart takes only the TYT exams, while the averages further down are asked for with the
    // whole sample list.
    const QList<O::Deneme> tyt = O::tytGelisimi(O::denemeler());
    if (tyt.isEmpty()) {
        QLabel *yok
            = takipYazi(QStringLiteral("Yeterli TYT deneme verisi yok"), 14, 500, c.textMuted, w);
        yok->setAlignment(Qt::AlignCenter);
        v->addWidget(yok);
        return w;
    }
    v->addWidget(baslik(QStringLiteral("TYT Toplam Net Değişimi"), w));
    DecoratedBox *grafikKart = kart(w, QStringLiteral("sinavTakipGrafikKart"));
    auto *gl = new QVBoxLayout(grafikKart);
    gl->setContentsMargins(16, 16, 16, 12);
    gl->addWidget(new NetGrafigi(tyt, grafikKart));
    v->addWidget(grafikKart);
    v->addWidget(baslik(QStringLiteral("Ders Bazlı Ortalama Netler"), w));
    DecoratedBox *satirlar = kart(w, QStringLiteral("sinavTakipOrtalamalar"));
    auto *sv = new QVBoxLayout(satirlar);
    sv->setContentsMargins(16, 14, 16, 14);
    sv->setSpacing(12);
    // azami is the highest net of a subject and serves both as the bar's divisor and as the figure
    // after the slash, so it must not be 0. The four add up to 120, the total at which a chart bar
    // reaches full height.
    const struct
    {
        const char *etiket;
        const char *key;
        double azami;
        QColor renk;
    } dersler[] = {{"Türkçe", "turkce", 40, kTuruncu},
                   {"Sosyal", "sosyal", 20, kMor},
                   {"Matematik", "matematik", 40, kMavi},
                   {"Fen", "fen", 20, kTakipYesil}};
    for (const auto &d : dersler) {
        const double ort = O::ortalamaNet(O::denemeler(), QString::fromLatin1(d.key));
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        // The labels hold Turkish letters and must be read as UTF-8; the keys are plain ASCII, so
        // Latin-1 is enough for them.
        QLabel *ad = OgrenciUi::yazi(QString::fromUtf8(d.etiket), 13, 600, c.textPrimary, satirlar);
        // One fixed width for the subject names makes the four bars start at the same x.
        ad->setFixedWidth(86);
        row->addWidget(ad);
        // An average of 30 out of 40 gives 0.75 of the bar, with "30.0/40.0" beside it.
        row->addWidget(cubuk(ort / d.azami, d.renk, 12, satirlar), 1);
        QLabel *deger = OgrenciUi::yazi(QString::number(ort, 'f', 1) + QLatin1Char('/')
                                            + QString::number(d.azami, 'f', 1),
                                        12,
                                        700,
                                        c.textBody,
                                        satirlar);
        deger->setObjectName(QStringLiteral("sinavTakipOrtalama_") + QString::fromLatin1(d.key));
        row->addWidget(deger);
        sv->addLayout(row);
    }
    v->addWidget(satirlar);
    v->addStretch();
    return w;
}

QWidget *OgrenciSinavTakipView::hedefSekmesi()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("sinavTakipHedef"));
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    const AppColors &c = AppTheme::colors();
    m_hedefKart = new DecoratedBox(BoxDecoration{diagonalGradient({QColor::fromRgba(0xFF43A047),
                                                                   QColor::fromRgba(0xFF1B5E20)}),
                                                 16,
                                                 {},
                                                 0,
                                                 {}},
                                   w);
    m_hedefKart->setObjectName(QStringLiteral("sinavTakipHedefKart"));
    auto *hv = new QVBoxLayout(m_hedefKart);
    hv->setContentsMargins(18, 16, 18, 16);
    hv->setSpacing(6);
    auto *hb = new QHBoxLayout;
    hb->addWidget(new IconLabel(Fa::buildingColumns, 16, Qt::white, m_hedefKart));
    hb->addWidget(
        takipYazi(
            QStringLiteral("Hedef Üniversitem"), 13, 600, QColor(255, 255, 255, 220), m_hedefKart),
        1);
    hv->addLayout(hb);
    // The two labels start empty. hedefGuncelle finds them by their object names, so a name
    // changed here must be changed there as well.
    QLabel *uni = takipYazi({}, 20, 800, Qt::white, m_hedefKart);
    uni->setObjectName(QStringLiteral("sinavTakipHedefUni"));
    hv->addWidget(uni);
    QLabel *bolum = takipYazi({}, 14, 500, QColor(255, 255, 255, 210), m_hedefKart);
    bolum->setObjectName(QStringLiteral("sinavTakipHedefBolum"));
    hv->addWidget(bolum);
    v->addWidget(m_hedefKart);
    // Fills the card for the first time; it has to come after both labels exist, because
    // hedefGuncelle uses what it finds without a null check.
    hedefGuncelle();

    v->addWidget(baslik(QStringLiteral("🎯 Net Hedeflerim"), w));
    DecoratedBox *hedefler = kart(w, QStringLiteral("sinavTakipHedefler"));
    auto *hl = new QVBoxLayout(hedefler);
    hl->setContentsMargins(16, 14, 16, 14);
    hl->setSpacing(12);
    for (const O::Hedef &h : O::hedefler()) {
        auto *row = new QHBoxLayout;
        row->addWidget(OgrenciUi::yazi(h.etiket, 13, 600, c.textPrimary, hedefler), 1);
        QLabel *oran
            = OgrenciUi::yazi(QStringLiteral("%1 / %2").arg(QString::number(h.hedefNet, 'f', 0),
                                                            QString::number(h.soru, 'f', 0)),
                              12,
                              700,
                              c.textBody,
                              hedefler);
        oran->setObjectName(QStringLiteral("sinavTakipHedefOran"));
        row->addWidget(oran);
        hl->addLayout(row);
        // The bar shows the target as a share of the question count, not the progress made: a
        // target of 30 in 40 questions reads "30 / 40" and fills three quarters.
        hl->addWidget(cubuk(h.hedefNet / h.soru, QColor::fromRgba(h.renk), 8, hedefler));
    }
    v->addWidget(hedefler);

    v->addWidget(baslik(QStringLiteral("📅 Önemli Tarihler"), w));
    // Icons and colours are matched to the dates by position, so a date added to O::tarihler()
    // needs an entry in both arrays.
    const IconGlyph ikonlar[] = {Fa::graduationCap, Fa::listCheck, Fa::circleCheckRegular};
    const QColor renkler[] = {QColor::fromRgba(0xFFE53935), kMavi, kTakipYesil};
    for (int i = 0; i < O::tarihler().size(); ++i) {
        const O::Tarih &t = O::tarihler().at(i);
        DecoratedBox *k = kart(w, QStringLiteral("sinavTakipTarih"));
        auto *row = new QHBoxLayout(k);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(12);
        // The same 12 % tint as in etiket, here behind the icon.
        QColor zemin = renkler[i];
        zemin.setAlphaF(0.12);
        auto *kutu = new DecoratedBox(BoxDecoration{zemin, 10, {}, 0, {}}, k);
        kutu->setFixedSize(40, 40);
        auto *kl = new QVBoxLayout(kutu);
        kl->setContentsMargins(0, 0, 0, 0);
        kl->addWidget(new IconLabel(ikonlar[i], 17, renkler[i], kutu), 0, Qt::AlignCenter);
        row->addWidget(kutu);
        auto *col = new QVBoxLayout;
        col->setSpacing(2);
        col->addWidget(OgrenciUi::yazi(t.baslik, 14, 700, c.textPrimary, k));
        col->addWidget(OgrenciUi::yazi(t.metin, 12, 500, c.textMuted, k));
        row->addLayout(col, 1);
        row->addWidget(new IconLabel(Fa::calendar, 15, c.textHint, k));
        v->addWidget(k);
    }
    v->addStretch();
    return w;
}

// Runs once while the tab is built and again on each notification from the signed-in record. It
// only changes the texts, so the selected tab and the scroll position stay as they are.
void OgrenciSinavTakipView::hedefGuncelle()
{
    if (!m_hedefKart)
        return;
    const auto &user = OgrenciAuthController::bul()->currentUser();
    auto *uni = m_hedefKart->findChild<QLabel *>(QStringLiteral("sinavTakipHedefUni"));
    auto *bolum = m_hedefKart->findChild<QLabel *>(QStringLiteral("sinavTakipHedefBolum"));
    const QString u = user ? user->hedefUniversite : QString();
    // Nobody signed in and no university chosen look the same: both show the placeholder text.
    uni->setText(u.isEmpty() ? QStringLiteral("Henüz belirlenmedi") : u);
    const QString b = user ? user->hedefBolum : QString();
    bolum->setText(b);
    // An empty department hides its label, so the layout leaves no gap under the university. It is
    // shown again as soon as a department is set.
    bolum->setVisible(!b.isEmpty());
}
