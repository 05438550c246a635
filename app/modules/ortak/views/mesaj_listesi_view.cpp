/*
 * Lays out a conversation as a column of rows and maps scroll positions to them through the row
 * tops in m_ust, which painting, hit testing and player placement all read. A change of messages,
 * identity, width or picture rebuilds the tops from cached, freshly measured or estimated heights.
 * Estimates are replaced near the view on scrolling and elsewhere by a zero timer, and both paths
 * hold the visible row in place. Moving the scroll bar re-enters the view through
 * scrollContentsBy, so the tops must be complete before the bar is touched, and m_olcuyor stops
 * nested measuring.
 */
#include "mesaj_listesi_view.h"

#include "core/navigation/ui_animations.h"
#include "ortak_gorsel.h"
#include "platform/url_launcher.h"
#include "ses_oynatici.h"
#include "theme/app_theme.h"
#include "video_oynatici.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSet>

namespace {
// The cache key of a row's height: the message and what changes its layout.
quint64 anahtar(const Mesaj &m, bool isimli)
{
    // The two low bits are flags below the shifted id: id 5, deleted and without a name line,
    // gives 20 + 2 = 22. The width is not in the key, so the cache has to be emptied when it
    // changes.
    return (quint64(m.id) << 2) | (m.silindi ? 2u : 0u) | (isimli ? 1u : 0u);
}

// Rows measured at once from the end of a long conversation (screens of the
// viewport), and rows measured per later turn of the event loop.
constexpr int kOnceEkran = 3;
constexpr int kTurBasina = 400;
} // namespace

MesajListesiView::MesajListesiView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("mesajListesi"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(32);
    viewport()->setAutoFillBackground(false);
    m_uzunBasma.setSingleShot(true);
    m_uzunBasma.setInterval(kUzunBasmaMs);
    connect(&m_uzunBasma, &QTimer::timeout, this, [this] {
        // The row is checked again when the timer fires, as the list may have changed during the
        // press. Clearing m_basilan afterwards makes the following release do nothing.
        if (silinebilir(m_basilan) && m_onSil)
            m_onSil(m_mesajlar[m_basilan]);
        m_basilan = -1;
    });
    m_olcum.setSingleShot(true);
    // An interval of 0 fires on a later turn of the event loop, so input and painting get their
    // turn between two batches.
    m_olcum.setInterval(0);
    connect(&m_olcum, &QTimer::timeout, this, &MesajListesiView::sonrakiOlcum);
    // Animating the bar's value sends each step through scrollContentsBy, so rows are measured and
    // players moved along the way.
    m_kaydirma = new QPropertyAnimation(verticalScrollBar(), "value", this);
    m_kaydirma->setEasingCurve(QEasingCurve::OutCubic);
    connect(
        &NetworkPixmaps::instance(), &NetworkPixmaps::finished, this, [this](const QString &url) {
            bool degisti = false;
            for (const Mesaj &m : std::as_const(m_mesajlar)) {
                if (m.tip == MesajTipi::resim && m.dosyaUrl == url) {
                    // The height cached so far may belong to the placeholder. Both variants are
                    // dropped, because the same message can be cached with and without a name
                    // line.
                    m_yukseklikler.remove(anahtar(m, false));
                    m_yukseklikler.remove(anahtar(m, true));
                    degisti = true;
                }
            }
            if (degisti) {
                // Has to be read before the rebuild, which changes the range and with it what
                // counts as the end.
                const bool sonda = sondaMi();
                yenidenDiz();
                if (sonda)
                    sonaKaydir(false);
            }
        });
}

void MesajListesiView::setKimlik(const QString &rol, qint64 id, const QString &karsiAd)
{
    // Repeating the same identity keeps the cached heights and avoids a rebuild.
    if (rol == m_rol && id == m_id && karsiAd == m_karsiAd)
        return;
    m_rol = rol;
    m_id = id;
    m_karsiAd = karsiAd;
    m_yukseklikler.clear();
    yenidenDiz();
}

void MesajListesiView::setMesajlar(const QList<Mesaj> &mesajlar)
{
    m_mesajlar = mesajlar;
    // Players of messages that left the list go with them.
    QSet<qint64> ids;
    // Deleted messages are left out on purpose: a voice message that is now deleted loses its
    // player although its row remains.
    for (const Mesaj &m : m_mesajlar)
        if (!m.silindi)
            ids.insert(m.id);
    for (auto it = m_oynaticilar.begin(); it != m_oynaticilar.end();) {
        if (!ids.contains(it.key())) {
            delete it.value();
            it = m_oynaticilar.erase(it);
        } else {
            ++it;
        }
    }
    yenidenDiz();
}

bool MesajListesiView::kendimMi(int row) const
{
    // The row is not range checked here, so callers have to pass a valid one.
    return m_mesajlar[row].gonderenKendisiMi(m_rol, m_id);
}

QString MesajListesiView::gonderenAd(int row) const
{
    return row >= 0 && row < m_isimli.size() && m_isimli[row] ? m_karsiAd : QString();
}

// The order matters: name flags first, as they are part of the cache key and the layout, then
// heights, then tops, and only then the scroll bar and the players.
void MesajListesiView::yenidenDiz()
{
    const int n = int(m_mesajlar.size());
    m_isimli.resize(n);
    QString onceki;
    for (int i = 0; i < n; ++i) {
        const Mesaj &m = m_mesajlar[i];
        const QString key = m.gonderenRol + u'_' + QString::number(m.gonderenId);
        // The name is shown on the first message of a run by one sender. For other, other, own,
        // other it appears on the first and the last, since an own message also ends a run.
        m_isimli[i] = !m.gonderenKendisiMi(m_rol, m_id) && key != onceki && !m_karsiAd.isEmpty();
        onceki = key;
    }
    // Heights: cached ones, then measured from the end for a few screens;
    // what is left is estimated by the mean of the measured ones.
    QList<int> h(n, -1);
    m_tahmini.fill(false, n);
    qint64 olculenToplam = 0;
    int olculenAdet = 0;
    int sondanYukseklik = 0;
    // With a viewport 600 high, about 1800 pixels of rows are measured at once. The floor of 200
    // gives a usable budget before the view has its real size.
    const int butce = kOnceEkran * std::max(viewport()->height(), 200);
    for (int i = n - 1; i >= 0; --i) {
        // Cached heights are used at any distance from the end and count towards the budget too;
        // only uncached rows beyond it stay at -1.
        const auto it = m_yukseklikler.constFind(anahtar(m_mesajlar[i], m_isimli[i]));
        if (it != m_yukseklikler.cend())
            h[i] = *it;
        else if (sondanYukseklik < butce)
            h[i] = yukseklik(i);
        if (h[i] >= 0) {
            olculenToplam += h[i];
            ++olculenAdet;
            sondanYukseklik += h[i];
        }
    }
    // Heights of 56, 74 and 56 give an estimate of 62. The test avoids dividing by zero when the
    // list is empty.
    const int tahmin = olculenAdet ? int(olculenToplam / olculenAdet) : 60;
    m_tahminiSayisi = 0;
    for (int i = 0; i < n; ++i) {
        if (h[i] < 0) {
            h[i] = tahmin;
            m_tahmini[i] = true;
            ++m_tahminiSayisi;
        }
    }
    // Heights 56 and 74 give the tops 10, 66 and a final 150, which is the whole content height
    // with the gap at both ends.
    m_ust.resize(n + 1);
    int y = kBosluk;
    for (int i = 0; i < n; ++i) {
        m_ust[i] = y;
        y += h[i];
    }
    m_ust[n] = y + kBosluk;
    // A new range can move the bar's value and so call scrollContentsBy at once; the tops and
    // estimate flags must be finished by now.
    kaydirmaGuncelle();
    // Started before the rows in view are measured, because that step stops the timer again if it
    // resolves the last estimate.
    if (m_tahminiSayisi > 0)
        m_olcum.start();
    else
        m_olcum.stop();
    tahminleriOlc();
    oynaticilariYerlestir();
    viewport()->update();
}

bool MesajListesiView::tahminleriOlc(bool hepsi)
{
    if (m_tahminiSayisi == 0 || m_olcuyor)
        return false;
    // Setting the range or value below leads back here through scrollContentsBy. The guard makes
    // that nested call return at once and is reset on every way out.
    const QScopedValueRollback guard(m_olcuyor, true);
    const int n = int(m_mesajlar.size());
    QScrollBar *bar = verticalScrollBar();
    const bool sonda = sondaMi();
    const int ust = bar->value();
    int bas = 0;
    int son = n - 1;
    if (!hepsi) {
        // A screen above and below the visible part, so a scroll step lands on measured rows.
        bas = std::max(0, satirAt(std::max(0, ust - viewport()->height())));
        son = satirAt(std::min(icerikYuksekligi() - 1, ust + 2 * viewport()->height()));
        if (son < 0)
            son = n - 1;
    }
    const int capa = std::max(0, satirAt(ust));
    // The anchor is the row at the top edge plus the offset into it: with the view at 500 and the
    // row's top at 480 it is 20. At the very top it is -10, because the first row starts below the
    // gap.
    const int capaIci = capa < n ? ust - m_ust[capa] : 0;
    int fark = 0;
    int capaUstuFark = 0;
    // Going upwards, a correction shifts only tops below the current row, so the old heights of
    // the rows still to come can be read unchanged.
    for (int row = son; row >= bas; --row) {
        if (!m_tahmini[row])
            continue;
        const int eski = m_ust[row + 1] - m_ust[row];
        const int yeni = yukseklik(row);
        m_tahmini[row] = false;
        --m_tahminiSayisi;
        fark += yeni - eski;
        if (row < capa)
            capaUstuFark += yeni - eski;
        // A row estimated at 60 and measured at 74 pushes all later tops down by 14.
        if (yeni != eski) {
            for (int i = row + 1; i <= n; ++i)
                m_ust[i] += yeni - eski;
        }
    }
    if (m_tahminiSayisi == 0)
        m_olcum.stop();
    // Changes can cancel out, such as +14 above the anchor and -14 below it. The visible rows have
    // moved even so, which is why the total alone does not decide.
    if (fark == 0 && capaUstuFark == 0)
        return false;
    // The range comes first, as the bar would otherwise clamp the new value to its old maximum.
    kaydirmaGuncelle();
    // What is in view stays where it is.
    bar->setValue(sonda ? bar->maximum() : m_ust[capa] + capaIci);
    return true;
}

// Measures at most 400 estimated rows and then restarts the timer, so 1000 of them take three
// turns. The tops are rebuilt in one pass at the end instead of being shifted for each row.
void MesajListesiView::sonrakiOlcum()
{
    if (m_tahminiSayisi == 0 || m_olcuyor)
        return;
    const QScopedValueRollback guard(m_olcuyor, true);
    const int n = int(m_mesajlar.size());
    QScrollBar *bar = verticalScrollBar();
    const bool sonda = sondaMi();
    const int ust = bar->value();
    const int capa = std::max(0, satirAt(ust));
    const int capaIci = capa < n ? ust - m_ust[capa] : 0;
    // From the end backwards: the rows nearest to where reading starts first.
    QList<int> h(n);
    for (int i = 0; i < n; ++i)
        h[i] = m_ust[i + 1] - m_ust[i];
    int olculen = 0;
    for (int row = n - 1; row >= 0 && olculen < kTurBasina; --row) {
        if (!m_tahmini[row])
            continue;
        h[row] = yukseklik(row);
        m_tahmini[row] = false;
        --m_tahminiSayisi;
        ++olculen;
    }
    int y = kBosluk;
    for (int i = 0; i < n; ++i) {
        m_ust[i] = y;
        y += h[i];
    }
    m_ust[n] = y + kBosluk;
    kaydirmaGuncelle();
    bar->setValue(sonda ? bar->maximum() : m_ust[capa] + capaIci);
    // Called directly because a bar value that stays the same sends no scrollContentsBy, even
    // though row tops may have moved.
    oynaticilariYerlestir();
    viewport()->update();
    if (m_tahminiSayisi > 0)
        m_olcum.start();
}

// Const for its callers, but fills the mutable cache on a miss. The name flags must be current,
// since they select the key.
int MesajListesiView::yukseklik(int row) const
{
    const Mesaj &m = m_mesajlar[row];
    const quint64 k = anahtar(m, m_isimli[row]);
    auto it = m_yukseklikler.constFind(k);
    if (it != m_yukseklikler.cend())
        return *it;
    ++m_olculen;
    const int h = yerlesim(row).yukseklik;
    m_yukseklikler.insert(k, h);
    return h;
}

QPixmap MesajListesiView::resim(const Mesaj &m, bool *hatali) const
{
    if (hatali)
        *hatali = false;
    if (m.tip != MesajTipi::resim || m.silindi)
        return {};
    const QString url = m.dosyaUrl.value_or(QString());
    auto &cache = NetworkPixmaps::instance();
    // A photo without an address counts as failed, so it shows the broken picture instead of a
    // spinner.
    const NetworkPixmaps::State s
        = url.isEmpty() ? NetworkPixmaps::State::failed : cache.state(url);
    if (hatali)
        *hatali = s == NetworkPixmaps::State::failed;
    return s == NetworkPixmaps::State::loaded ? cache.pixmap(url) : QPixmap();
}

MesajBalonu::Yerlesim MesajListesiView::yerlesim(int row) const
{
    const Mesaj &m = m_mesajlar[row];
    return MesajBalonu::yerlesim(
        m, kendimMi(row), gonderenAd(row), viewport()->width(), font(), resim(m));
}

int MesajListesiView::satirAt(int y) const
{
    if (m_mesajlar.isEmpty())
        return -1;
    // Finds the first top beyond y and steps back one row. With the tops 10, 66 and 150, y = 70
    // gives row 1, y = 5 gives -1 for the gap above, and y = 150 gives -1 for being past the end.
    const auto it = std::upper_bound(m_ust.cbegin(), m_ust.cend() - 1, y);
    const int row = int(it - m_ust.cbegin()) - 1;
    return row >= 0 && row < m_mesajlar.size() && y < m_ust[row + 1] ? row : -1;
}

void MesajListesiView::kaydirmaGuncelle()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    // Content shorter than the viewport gives the range 0 to 0, which sondaMi counts as being at
    // the end.
    bar->setRange(0, std::max(0, icerikYuksekligi() - viewport()->height()));
}

bool MesajListesiView::sondaMi() const
{
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum() - 4;
}

void MesajListesiView::sonaKaydir(bool animasyon)
{
    QScrollBar *bar = verticalScrollBar();
    // A scroll still running would go on setting the bar after a direct jump.
    m_kaydirma->stop();
    const int sure = animasyon ? UiAnimations::duration(220) : 0;
    if (sure <= 0) {
        bar->setValue(bar->maximum());
        return;
    }
    m_kaydirma->setDuration(sure);
    m_kaydirma->setStartValue(bar->value());
    m_kaydirma->setEndValue(bar->maximum());
    m_kaydirma->start();
}

void MesajListesiView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Taken before the range is updated, so a view resting at the end is put back there after text
    // has wrapped differently.
    const bool sonda = sondaMi();
    if (viewport()->width() != m_genislik) {
        m_genislik = viewport()->width();
        m_yukseklikler.clear();
        m_olculen = 0;
        yenidenDiz();
    } else {
        // With the same width all heights still hold; only the range and the player positions
        // depend on the viewport's height.
        kaydirmaGuncelle();
        oynaticilariYerlestir();
    }
    if (sonda)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void MesajListesiView::scrollContentsBy(int, int)
{
    // Measuring comes first because placing and painting read the tops it may correct.
    tahminleriOlc();
    oynaticilariYerlestir();
    viewport()->update();
}

void MesajListesiView::oynaticilariYerlestir()
{
    const int ust = verticalScrollBar()->value();
    const int alt = ust + viewport()->height();
    QSet<qint64> gorunen;
    for (int row = std::max(0, satirAt(ust)); row >= 0 && row < m_mesajlar.size(); ++row) {
        if (m_ust[row] > alt)
            break;
        const Mesaj &m = m_mesajlar[row];
        const MesajBalonu::Icerik tur = MesajBalonu::icerikTuru(m);
        if (tur != MesajBalonu::Icerik::ses && tur != MesajBalonu::Icerik::video)
            continue;
        // Keyed by message id, so a player follows its message when rows shift. The lookup inserts
        // a null pointer for a new id, and a player destroyed elsewhere also reads as null and is
        // made again.
        QPointer<QWidget> &w = m_oynaticilar[m.id];
        if (!w) {
            const QString url = m.dosyaUrl.value_or(QString());
            if (tur == MesajBalonu::Icerik::ses)
                w = new SesOynatici(url,
                                    m.sesSureSn.value_or(0),
                                    MesajBalonu::metinRengi(kendimMi(row)),
                                    viewport());
            else
                w = new VideoOynatici(
                    url, MesajBalonu::kVideoGenislik, MesajBalonu::kVideoYukseklik, viewport());
        }
        const QRect ic = yerlesim(row).icerik;
        // From content to viewport coordinates: a row top of 1000, content at 12 and a scroll
        // value of 900 place the player at 112.
        w->move(ic.left(), m_ust[row] + ic.top() - ust);
        w->show();
        gorunen.insert(m.id);
    }
    // Players out of view are hidden, not deleted; they are kept until their message is deleted or
    // leaves the list.
    for (auto it = m_oynaticilar.cbegin(); it != m_oynaticilar.cend(); ++it) {
        if (it.value() && !gorunen.contains(it.key()))
            it.value()->hide();
    }
}

void MesajListesiView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    const int ust = verticalScrollBar()->value();
    const QRect dirty = event->rect();
    for (int row = std::max(0, satirAt(ust + dirty.top())); row >= 0 && row < m_mesajlar.size();
         ++row) {
        const int y = m_ust[row] - ust;
        if (y > dirty.bottom())
            break;
        const Mesaj &m = m_mesajlar[row];
        // Asked for only when the row is painted, so photos far from the view are not requested.
        // The finished signal later triggers the new layout.
        if (m.tip == MesajTipi::resim && !m.silindi && m.dosyaUrl)
            NetworkPixmaps::instance().request(*m.dosyaUrl, 2 * MesajBalonu::kResimGenislik);
        bool hatali = false;
        const QPixmap pix = resim(m, &hatali);
        p.save();
        p.translate(0, y);
        MesajBalonu::paint(
            p, yerlesim(row), m, kendimMi(row), gonderenAd(row), font(), pix, hatali);
        p.restore();
    }
}

bool MesajListesiView::silinebilir(int row) const
{
    // The range test must stay first: the row may be -1 or outdated, and kendimMi indexes without
    // a check.
    return row >= 0 && row < m_mesajlar.size() && kendimMi(row) && !m_mesajlar[row].silindi;
}

void MesajListesiView::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int row = satirAt(at.y() + verticalScrollBar()->value());
    // Cleared first, so a press beside a bubble or with another button leaves no earlier row for
    // the release to act on.
    m_basilan = -1;
    if (row < 0 || event->button() != Qt::LeftButton)
        return;
    const QRect balon
        = yerlesim(row).balon.translated(0, m_ust[row] - verticalScrollBar()->value());
    if (!balon.contains(at))
        return;
    m_basilan = row;
    if (silinebilir(row))
        m_uzunBasma.start();
}

void MesajListesiView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_uzunBasma.isActive()) {
        const int row = satirAt(event->position().toPoint().y() + verticalScrollBar()->value());
        // Moving within the row is tolerated. After the stop, the release finds no running timer
        // on a deletable row and does not treat the press as a click.
        if (row != m_basilan)
            m_uzunBasma.stop();
    }
}

void MesajListesiView::mouseReleaseEvent(QMouseEvent *)
{
    // Must be read before the timer is stopped. On an own message a press is short while the timer
    // runs; rows that cannot be deleted never start it, so there a press of any length counts.
    const bool kisa = m_uzunBasma.isActive() || !silinebilir(m_basilan);
    m_uzunBasma.stop();
    const int row = m_basilan;
    m_basilan = -1;
    if (!kisa || row < 0)
        return;
    const Mesaj &m = m_mesajlar[row];
    // A file card opens its web address; nothing else is opened.
    if (MesajBalonu::icerikTuru(m) == MesajBalonu::Icerik::dosya)
        UrlLauncher::launch(m.dosyaUrl.value_or(QString()));
}

void MesajListesiView::contextMenuEvent(QContextMenuEvent *event)
{
    const int row = satirAt(event->pos().y() + verticalScrollBar()->value());
    if (!silinebilir(row) || !m_onSil)
        return;
    // A copy, because the menu runs its own event loop, in which setMesajlar can replace the list
    // and leave a reference dangling.
    const Mesaj m = m_mesajlar[row];
    QMenu menu(this);
    menu.addAction(Icons::icon(MaterialIcon::delete_, QColor(0xD3, 0x2F, 0x2F)),
                   QStringLiteral("Mesajı sil"),
                   this,
                   [this, m] { m_onSil(m); });
    menu.exec(event->globalPos());
}
