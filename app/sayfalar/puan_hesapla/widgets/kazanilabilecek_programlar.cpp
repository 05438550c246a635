/*
 * Paints a header, two mode buttons and year tabs itself, and leaves the area below to a stack of
 * YilSayfasi pages, one per entry of m_yillar. A load begins in the constructor or setGirdi, walks
 * the years through yilYukle and fills maps keyed by year. sayfalariYenile then copies those maps
 * into the pages, and yerlesim fits the fixed height to the selected page. Both modes are filled
 * by the same query, so switching mode or tab only reads other maps. State has to change before
 * yerlesim runs, because the height is derived from it.
 */
#include "kazanilabilecek_programlar.h"

#include "core/navigation/ui_animations.h"
#include "program_listesi.h"
#include "puan_cizim.h"
#include "sayfalar/puan_hesapla/helpers/puan_bicimi.h"
#include "sayfalar/puan_hesapla/models/sinav_turu.h"
#include "theme/app_theme.h"
#include "theme/box_decoration.h"
#include "widgets/icons/icons.h"

#include <QFontMetricsF>
#include <QFutureWatcher>
#include <QGraphicsOpacityEffect>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace PuanCizim;

namespace {
constexpr int kProgramlarBaslikH = 156;
constexpr int kModY = kProgramlarBaslikH + 12;
constexpr int kModH = 64;
// The vertical offsets build on each other: the mode buttons start at 168, the tabs at 244 and the
// page area at 298. Painting, hit testing and yerlesim share them, so a changed height moves all
// three together.
constexpr int kSekmeY = kModY + kModH + 12;
constexpr int kSekmeH = 44;
constexpr int kIcerikY = kSekmeY + kSekmeH + 10;

// Returns a reference to one function object shared by all panels, which lets setYukleyici
// overwrite it in place.
KazanilabilecekProgramlar::Yukleyici &yukleyici()
{
    static KazanilabilecekProgramlar::Yukleyici y = &YokatlasPuanSorgusu::yilProgramlariArkada;
    return y;
}

QColor modRengi(int mod)
{
    return mod == 1 ? turuncu() : yesil();
}
} // namespace

// One year's content: loading, empty or the list.
class YilSayfasi : public QWidget
{
public:
    explicit YilSayfasi(QWidget *parent)
        : QWidget(parent)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        m_model = new ProgramListesiModel(this);
        m_liste = new QListView(this);
        m_liste->setObjectName(QStringLiteral("programListesi"));
        m_liste->setModel(m_model);
        // The delegate reads the programmes straight from this model, so model and delegate have
        // to stay a pair.
        m_liste->setItemDelegate(new ProgramKartiDelegate(m_model, m_liste));
        m_liste->setFrameShape(QFrame::NoFrame);
        m_liste->setSelectionMode(QAbstractItemView::NoSelection);
        m_liste->setFocusPolicy(Qt::NoFocus);
        // Cards are tall, and scrolling by whole items would jump a full card at a time.
        m_liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Card heights depend on the width, since names and tags wrap, so the items are laid out
        // again when the view is resized.
        m_liste->setResizeMode(QListView::Adjust);
        m_liste->viewport()->setAutoFillBackground(false);
        m_liste->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
        column->addWidget(m_liste);
    }

    // Switches the page between its three states. The list shows only when loading is over and
    // there is at least one programme; otherwise it is hidden and paintEvent draws the state texts
    // in its place.
    void setDurum(bool yukleniyor, bool hedef, int yil, const ProgramListesiVerisi *veri)
    {
        m_yukleniyor = yukleniyor;
        m_hedef = hedef;
        m_yil = yil;
        const bool liste = !yukleniyor && veri && !veri->programlar.isEmpty();
        m_liste->setVisible(liste);
        // The model is emptied in the other states as well, because metinler takes zero rows to
        // mean that nothing was found.
        if (liste)
            m_model->setVeri(*veri);
        else
            m_model->setVeri({});
        update();
    }

    // Gives two lines in each state, and paintEvent relies on that when it reads entries 0 and 1.
    // Loading is tested first, as the model is empty then too and would otherwise read as no
    // result.
    QStringList metinler() const
    {
        if (m_yukleniyor)
            return {m_hedef ? QStringLiteral("Hedef programlar aranıyor...")
                            : QStringLiteral("Kazanılabilecek programlar aranıyor..."),
                    QString::number(m_yil) + QStringLiteral(" yılı verileri yükleniyor")};
        if (m_model->rowCount() == 0)
            return {QString::number(m_yil) + QStringLiteral(" yılı için sonuç bulunamadı"),
                    m_hedef ? QStringLiteral("Bu puan aralığında hedef program bulunmuyor.")
                            : QStringLiteral("Bu puanla yerleşilebilecek program bulunmuyor.")};
        return ProgramKartiDelegate::bannerSatirlari(m_model->veri());
    }
    // Set by the owning panel and used for the loading ring; the cards take their colour from the
    // model's data.
    QColor renk;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The list covers the page when it is shown, so there is nothing to draw underneath.
        if (m_liste->isVisible())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QStringList lines = metinler();
        const double cy = height() / 2.0;
        if (m_yukleniyor) {
            // A still ring in the exam colour; the texts say what is going on.
            p.setPen(QPen(ton(renk, 0.2), 4));
            p.drawEllipse(QPointF(width() / 2.0, cy - 40), 16, 16);
            p.setPen(QPen(renk, 4, Qt::SolidLine, Qt::RoundCap));
            // Qt counts arc angles in sixteenths of a degree, with negative spans running
            // clockwise: this starts at twelve o'clock and covers 100 degrees. The 32 pixel square
            // is centred on the same point as the ring of radius 16 above.
            p.drawArc(QRectF(width() / 2.0 - 16, cy - 56, 32, 32), 90 * 16, -100 * 16);
        } else {
            Icons::paint(p,
                         QRectF(0, cy - 64, width(), 44),
                         m_hedef ? Fa::magnifyingGlass : Fa::faceFrown,
                         AppTheme::textLight(),
                         36);
        }
        metin(p,
              QRectF(16, cy - 8, width() - 32, 20),
              lines.at(0),
              yazi(14, 700),
              AppTheme::textDark(),
              1,
              Qt::AlignHCenter);
        metin(p,
              QRectF(16, cy + 16, width() - 32, 36),
              lines.at(1),
              yazi(12),
              AppTheme::textGray(),
              2,
              Qt::AlignHCenter);
    }

private:
    ProgramListesiModel *m_model;
    QListView *m_liste;
    // Starts as loading, so a page painted before its first setDurum does not claim an empty
    // result.
    bool m_yukleniyor = true;
    bool m_hedef = false;
    int m_yil = 0;
};

// Keeps a pointer to `sinav` and not a copy, so the exam has to outlive the panel or be replaced
// through setGirdi.
KazanilabilecekProgramlar::KazanilabilecekProgramlar(const HesapSonuc &sonuc,
                                                     const SinavTuru &sinav,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_sinav(&sinav)
    , m_puan(sonuc.puan)
    , m_puanTuru(HesapSonuc::sinavIdToPuanTuru(sinav.id))
{
    setObjectName(QStringLiteral("kazanilabilecekProgramlar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_sayfalar = new QStackedWidget(this);
    for (int i = 0; i < m_yillar.size(); ++i) {
        auto *page = new YilSayfasi(m_sayfalar);
        page->renk = sinav.renk;
        m_yilSayfalari.append(page);
        m_sayfalar->addWidget(page);
    }
    // An exam without a score type has nothing to query, so the panel hides itself and starts no
    // load.
    if (m_puanTuru)
        yuklemeyiBaslat();
    else
        setVisible(false);
    // Comes after the load has started, because the loading flags decide the height: 220 for the
    // page, 298 + 220 + 8 = 526 for the panel.
    yerlesim();

    const int fadeMs = UiAnimations::duration(400);
    // With a duration of zero the panel appears at once and no effect is installed.
    if (m_puanTuru && fadeMs > 0) {
        auto *effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(0);
        setGraphicsEffect(effect);
        m_fade = new QVariantAnimation(this);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        m_fade->setDuration(fadeMs);
        // The effect is the context object of this connection, so the lambda goes away together
        // with the effect it captures.
        connect(m_fade, &QVariantAnimation::valueChanged, effect, [effect](const QVariant &v) {
            effect->setOpacity(v.toDouble());
        });
        // Removing the effect deletes it and ends the detour through an offscreen pixmap on each
        // repaint.
        connect(m_fade, &QVariantAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
        m_fade->start();
    }
}

KazanilabilecekProgramlar::~KazanilabilecekProgramlar() = default;

// Acts on queries started afterwards, in all panels. An empty function brings the default query
// back.
void KazanilabilecekProgramlar::setYukleyici(Yukleyici y)
{
    yukleyici() = y ? std::move(y) : Yukleyici(&YokatlasPuanSorgusu::yilProgramlariArkada);
}

void KazanilabilecekProgramlar::setGirdi(const HesapSonuc &sonuc, const SinavTuru &sinav)
{
    // Both values are compared exactly. On a match the old exam pointer stays in use, even if
    // `sinav` is another object with the same id.
    if (sonuc.puan == m_puan && sinav.id == m_sinav->id)
        return;
    m_sinav = &sinav;
    m_puan = sonuc.puan;
    m_puanTuru = HesapSonuc::sinavIdToPuanTuru(sinav.id);
    // Clearing the counts makes sayi return nothing, so the old badges disappear and the totals
    // fall back to zero until new years arrive.
    m_kazanilabilir.clear();
    m_kazanilabilirSayisi.clear();
    m_hedef.clear();
    m_hedefSayisi.clear();
    for (YilSayfasi *page : m_yilSayfalari)
        page->renk = sinav.renk;
    setVisible(m_puanTuru.has_value());
    if (m_puanTuru)
        yuklemeyiBaslat();
    yerlesim();
}

// Marks every year as loading in both modes before the first query, so the tabs of years still
// waiting show the loading state and not an empty result.
void KazanilabilecekProgramlar::yuklemeyiBaslat()
{
    // From here on, callbacks that carry an older number return without storing anything.
    ++m_nesil;
    for (int yil : std::as_const(m_yillar)) {
        m_kazanilabilirYukleniyor[yil] = true;
        m_hedefYukleniyor[yil] = true;
    }
    sayfalariYenile();
    yilYukle(m_nesil, 0);
}

// Runs one query and calls itself for the next index when it finishes. An index past the last year
// ends the chain; with three years that is index 3.
void KazanilabilecekProgramlar::yilYukle(int nesil, int index)
{
    // A newer load replaces this one: its years would only repeat the work.
    if (nesil != m_nesil || index >= m_yillar.size() || !m_puanTuru)
        return;
    const int yil = m_yillar.at(index);
    auto *watcher = new QFutureWatcher<std::optional<YilProgramlari>>(this);
    // Connected before setFuture, so a future that finishes at once is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, nesil, index, yil] {
        watcher->deleteLater();
        if (nesil != m_nesil)
            return;
        std::optional<YilProgramlari> r;
        // A cancelled future can finish without a result, and asking it for one would be invalid.
        // That case and an empty optional both end as empty lists with count 0, so the chain goes
        // on to the next year.
        if (watcher->future().resultCount() > 0)
            r = watcher->future().result();
        m_kazanilabilir[yil] = r ? r->kazanilabilir : QList<YokatlasProgram>();
        m_kazanilabilirSayisi[yil] = r ? r->kazanilabilirSayisi : 0;
        m_hedef[yil] = r ? r->hedef : QList<YokatlasProgram>();
        m_hedefSayisi[yil] = r ? r->hedefSayisi : 0;
        m_kazanilabilirYukleniyor[yil] = false;
        m_hedefYukleniyor[yil] = false;
        // The arrived year may be the selected one, whose height now changes from the loading
        // value to that of its list.
        yerlesim();
        sayfalariYenile();
        yilYukle(nesil, index + 1);
    });
    watcher->setFuture(yukleyici()(*m_puanTuru, yil, m_puan));
}

bool KazanilabilecekProgramlar::yukleniyor(int yil) const
{
    return (m_mod == 1 ? m_hedefYukleniyor : m_kazanilabilirYukleniyor).value(yil, false);
}

QList<YokatlasProgram> KazanilabilecekProgramlar::liste(int yil) const
{
    return (m_mod == 1 ? m_hedef : m_kazanilabilir).value(yil);
}

// Keeps "not loaded yet" apart from "loaded, none found": a missing key gives no value and hides
// the badge, while a stored 0 is shown as a grey badge.
std::optional<qint64> KazanilabilecekProgramlar::sayi(int yil) const
{
    const QMap<int, qint64> &m = m_mod == 1 ? m_hedefSayisi : m_kazanilabilirSayisi;
    const auto it = m.constFind(yil);
    return it == m.constEnd() ? std::nullopt : std::optional<qint64>(*it);
}

// Allows 130 per card plus 100, for ten cards at most: 3 programmes give 490, and 10 or more give
// 1400. Longer lists scroll inside the page.
int KazanilabilecekProgramlar::icerikYuksekligi() const
{
    const int yil = seciliYil();
    if (yukleniyor(yil))
        return 220;
    const qsizetype n = liste(yil).size();
    return n == 0 ? 200 : int(qMin<qsizetype>(n, 10)) * 130 + 100;
}

// Adds up the stored counts of both modes, whichever is selected, so the sums grow while the years
// come in. The counts can exceed the number of programmes listed.
std::array<qint64, 3> KazanilabilecekProgramlar::toplamlar() const
{
    qint64 k = 0;
    qint64 h = 0;
    for (qint64 v : m_kazanilabilirSayisi)
        k += v;
    for (qint64 v : m_hedefSayisi)
        h += v;
    return {k, h, k + h};
}

// `yil` has to be one of m_yillar, as the index found is used unchecked.
QStringList KazanilabilecekProgramlar::sayfaMetinleri(int yil) const
{
    return m_yilSayfalari.at(m_yillar.indexOf(yil))->metinler();
}

QString KazanilabilecekProgramlar::rozetMetni(int index) const
{
    const std::optional<qint64> n = sayi(m_yillar.at(index));
    return n ? QString::number(*n) : QString();
}

void KazanilabilecekProgramlar::setMod(int mod)
{
    if (mod == m_mod || mod < 0 || mod > 1)
        return;
    m_mod = mod;
    yerlesim();
    sayfalariYenile();
}

// The pages already hold their data, so a tab change only swaps the page and fits the height,
// which differs from year to year.
void KazanilabilecekProgramlar::setSekme(int index)
{
    if (index < 0 || index >= m_yillar.size())
        return;
    m_sekme = index;
    m_sayfalar->setCurrentIndex(index);
    yerlesim();
    update();
}

// Refreshes all pages, not just the visible one; setSekme depends on that.
void KazanilabilecekProgramlar::sayfalariYenile()
{
    for (int i = 0; i < m_yillar.size(); ++i) {
        const int yil = m_yillar.at(i);
        ProgramListesiVerisi veri{
            yil, m_mod == 1, m_puan, sayi(yil).value_or(0), m_sinav->renk, liste(yil)};
        m_yilSayfalari.at(i)->setDurum(yukleniyor(yil), m_mod == 1, yil, &veri);
    }
    update();
}

void KazanilabilecekProgramlar::yerlesim()
{
    const int h = icerikYuksekligi();
    m_sayfalar->setGeometry(3, kIcerikY, width() - 6, h);
    // A new height triggers resizeEvent, which calls this method again. The second pass computes
    // the same height, so it stops there.
    setFixedHeight(kIcerikY + h + 8);
}

void KazanilabilecekProgramlar::resizeEvent(QResizeEvent *)
{
    yerlesim();
}

QSize KazanilabilecekProgramlar::sizeHint() const
{
    return {600, height()};
}

// Splits the width into two buttons with a gap of 12 and 3 at each side. At width 600 each is 291
// wide, starting at 3 and 306.
QRectF KazanilabilecekProgramlar::modButonu(int mod) const
{
    const double w = (width() - 6 - 12) / 2.0;
    return {3 + mod * (w + 12), double(kModY), w, double(kModH)};
}

// The tabs divide the bar evenly after an inset of 4 on each side: at width 600 with three years,
// each is about 195.3 wide and the first starts at 7.
QRectF KazanilabilecekProgramlar::sekmeRect(int index) const
{
    const double w = (width() - 6 - 8) / double(m_yillar.size());
    return {3 + 4 + index * w, double(kSekmeY + 4), w, double(kSekmeH - 8)};
}

// Tests the same rectangles that paintEvent draws, so the clickable areas follow the painted ones.
void KazanilabilecekProgramlar::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    for (int m = 0; m < 2; ++m) {
        if (modButonu(m).contains(pos))
            setMod(m);
    }
    for (int i = 0; i < m_yillar.size(); ++i) {
        if (sekmeRect(i).contains(pos))
            setSekme(i);
    }
}

void KazanilabilecekProgramlar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor renk = m_sinav->renk;

    // Header on the exam's gradient.
    const QRectF head(3, 2, width() - 6, kProgramlarBaslikH - 4);
    BoxPainter::paint(
        p,
        head,
        {diagonalGradient({renk, ton(renk, 0.78)}), 20, {}, 0, {{ton(renk, 0.3), {0, 4}, 12}}});
    ikonKutusu(p,
               QRectF(head.left() + 18, head.top() + 18, 40, 40),
               Fa::graduationCap,
               Qt::white,
               ton(Qt::white, 0.2),
               12,
               18);
    metin(p,
          QRectF(head.left() + 70, head.top() + 18, head.width() - 88, 22),
          QStringLiteral("Kazanılabilecek Programlar"),
          yazi(17, 800),
          Qt::white);
    metin(p,
          QRectF(head.left() + 70, head.top() + 41, head.width() - 88, 18),
          PuanBicimi::puan(m_puan) + QStringLiteral(" puan • ") + m_puanTuru.value_or(QString()),
          yazi(12, 500),
          ton(Qt::white, 0.85));
    const auto t = toplamlar();
    const QString labels[]
        = {QStringLiteral("Kazanılan"), QStringLiteral("Hedef (+50)"), QStringLiteral("Toplam")};
    // 36 covers the margins of 18 at both sides and 20 the two gaps of 10 between the three tiles.
    const double tileW = (head.width() - 36 - 20) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF tile(head.left() + 18 + i * (tileW + 10), head.top() + 72, tileW, 62);
        p.setPen(Qt::NoPen);
        p.setBrush(ton(Qt::white, 0.16));
        p.drawRoundedRect(tile, 12, 12);
        metin(p,
              QRectF(tile.left(), tile.top() + 8, tile.width(), 24),
              QString::number(t[size_t(i)]),
              yazi(19, 800),
              Qt::white,
              1,
              Qt::AlignHCenter);
        metin(p,
              QRectF(tile.left() + 4, tile.top() + 36, tile.width() - 8, 16),
              labels[i],
              yazi(11, 500),
              ton(Qt::white, 0.8),
              1,
              Qt::AlignHCenter);
    }

    // Mode selector.
    const struct
    {
        QString title, subtitle;
        IconGlyph icon;
    } modlar[]
        = {{QStringLiteral("Kazanılan"),
            QStringLiteral("Puanınızla girebileceğiniz"),
            Fa::circleCheck},
           {QStringLiteral("Hedef (+50 puan)"), QStringLiteral("Biraz daha çalışarak"), Fa::fire}};
    for (int m = 0; m < 2; ++m) {
        const QRectF r = modButonu(m);
        const bool secili = m == m_mod;
        const QColor c = secili ? modRengi(m) : QColor::fromRgba(0xFF9E9E9E);
        if (secili)
            kartZemini(p, r, ton(c, 0.5), 1.5);
        else
            BoxPainter::paint(p, r, {ton(AppTheme::dividerColor(), 0.6), 16, {}, 0, {}});
        Icons::paint(p, QRectF(r.left() + 14, r.top(), 22, r.height()), modlar[m].icon, c, 18);
        metin(p,
              QRectF(r.left() + 44, r.top() + 13, r.width() - 54, 20),
              modlar[m].title,
              yazi(14, 700),
              secili ? c : AppTheme::textGray());
        metin(p,
              QRectF(r.left() + 44, r.top() + 34, r.width() - 54, 16),
              modlar[m].subtitle,
              yazi(11),
              AppTheme::textGray());
    }

    // Year tabs with their badges.
    const QRectF bar(3, kSekmeY, width() - 6, kSekmeH);
    BoxPainter::paint(p, bar, {ton(AppTheme::dividerColor(), 0.7), 14, {}, 0, {}});
    for (int i = 0; i < m_yillar.size(); ++i) {
        const QRectF r = sekmeRect(i);
        const bool secili = i == m_sekme;
        if (secili)
            BoxPainter::paint(
                p, r, {AppTheme::surfaceColor(), 10, {}, 0, {{AppTheme::cardShadow(), {0, 1}, 4}}});
        const QString yil = QString::number(m_yillar.at(i));
        const QFont f = yazi(14, secili ? 800 : 600);
        const double yw = QFontMetricsF(f).horizontalAdvance(yil);
        const std::optional<qint64> n = sayi(m_yillar.at(i));
        Hap rozet;
        double rw = 0;
        if (n) {
            // A year with no programmes gets a grey badge; otherwise the badge takes the colour of
            // the mode.
            const QColor rc = *n < 1 ? QColor::fromRgba(0xFF9E9E9E) : modRengi(m_mod);
            rozet = Hap{QString::number(*n), Qt::white, rc};
            rozet.height = 20;
            rozet.fontSize = 10;
            rozet.weight = 700;
            rozet.radius = 10;
            rw = hapGenisligi(rozet) + 6;
        }
        // Centres year and badge as one group. A year 36 wide with a badge of 24 gives rw = 30, so
        // the text starts 33 left of the middle; without a badge rw is 0 and the year alone is
        // centred.
        const double x0 = r.center().x() - (yw + rw) / 2;
        p.setFont(f);
        p.setPen(secili ? renk : AppTheme::textGray());
        p.drawText(QRectF(x0, r.top(), yw + 2, r.height()), Qt::AlignVCenter, yil);
        if (n)
            hapCiz(p, QPointF(x0 + yw + 6, r.center().y() - 10), rozet);
    }
}
