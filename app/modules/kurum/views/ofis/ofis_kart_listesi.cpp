/*
 * Shows the model's cards and turns clicks, the Delete key and swipes into signals for a row. The
 * setters choose between a list that scrolls by itself, a grid of tiles, a column as tall as its
 * cards and a sideways strip; later steps branch on m_izgara, m_icerigeUyar and m_serit. In the
 * tall column, sizeHint() measures a first slice of cards and queued calls of olcmeyiSurdur() the
 * others, with updateGeometry() after each. Around a refresh of the model, yeriTut() and
 * yerineKoy() keep the top card in place.
 */
#include "ofis_kart_listesi.h"

#include "ofis_kart_delegate.h"
#include "ofis_kart_model.h"

#include "modules/kurum/models/ofis/ofis_secim.h"
#include "modules/ortak/views/swipe_to_delete.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/width_relayout.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>

OfisKartListesi::OfisKartListesi(OfisKartModel *model, QWidget *parent)
    : QListView(parent)
    , m_model(model)
    , m_delegate(new OfisKartDelegate(this))
{
    setObjectName(QStringLiteral("kartListesi"));
    setModel(model);
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    // yerineKoy() sets the scroll bar to a pixel position, which holds only in this mode.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setUniformItemSizes(false);
    // A long reply is laid out a batch per turn of the event loop, so the
    // frame that shows it measures a screenful, not every card.
    setLayoutMode(QListView::Batched);
    setBatchSize(60);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setSpacing(0);
    WidthRelayout::follow(this);
    // The area travels as an int because the header only forward-declares the delegate and cannot
    // name its enum.
    connect(m_delegate, &KartDelegate::tiklandi, this,
            [this](int row, KartDelegate::Alan alan, const QPoint &at) { tiklandi(row, int(alan), at); });
    // A list as tall as its cards follows them.
    connect(model, &QAbstractItemModel::rowsInserted, this, &OfisKartListesi::boyutDegisti);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &OfisKartListesi::boyutDegisti);
    connect(model, &QAbstractItemModel::modelReset, this, &OfisKartListesi::boyutDegisti);
    connect(model, &QAbstractItemModel::layoutChanged, this, &OfisKartListesi::boyutDegisti);
    // updateGeometry() only posts a layout request, so these resets run before the new height is
    // asked for, though connected later.
    connect(model, &QAbstractItemModel::rowsInserted, this, &OfisKartListesi::olcumuSifirla);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &OfisKartListesi::olcumuSifirla);
    connect(model, &QAbstractItemModel::rowsMoved, this, &OfisKartListesi::olcumuSifirla);
    connect(model, &QAbstractItemModel::modelReset, this, &OfisKartListesi::olcumuSifirla);
    connect(model, &QAbstractItemModel::layoutChanged, this, &OfisKartListesi::olcumuSifirla);
    connect(model, &QAbstractItemModel::dataChanged, this, &OfisKartListesi::degisenleriOlc);
    connect(model, &OfisKartModel::yenilenecek, this, &OfisKartListesi::yeriTut);
    connect(model, &OfisKartModel::yenilendi, this, &OfisKartListesi::yerineKoy);
    // A photo that came in repaints the cards showing it.
    connect(&NetworkImageCache::instance(), &NetworkImageCache::finished, viewport(),
            [this](const QString &, int, bool ok) {
                if (ok)
                    viewport()->update();
            });
}

// The selection stays the caller's and may be null. The old one is disconnected first, so setting
// the same one twice still gives one secimDegisti() per change.
void OfisKartListesi::setSecim(OfisSecim *secim)
{
    if (m_secim)
        disconnect(m_secim, nullptr, this, nullptr);
    m_secim = secim;
    m_delegate->setSecim(secim);
    if (secim) {
        connect(secim, &OfisSecim::degisti, this, [this] {
            viewport()->update();
            Q_EMIT secimDegisti();
        });
    }
    viewport()->update();
}

OfisSecim *OfisKartListesi::secim() const
{
    return m_secim;
}

void OfisKartListesi::setKaydirarakSilme(bool acik)
{
    if (acik == bool(m_kaydirma))
        return;
    if (acik) {
        m_kaydirma = new SwipeToDelete(this, [this](const QModelIndex &index) {
            if (index.isValid())
                silmeIste(index.row());
        });
    } else {
        delete m_kaydirma;
        m_kaydirma = nullptr;
    }
    m_delegate->setKaydirma(m_kaydirma);
}

void OfisKartListesi::setIzgara(int enAz)
{
    m_izgara = std::max(0, enAz);
    olcumuSifirla();
    m_delegate->setIzgara(m_izgara);
    setFlow(m_izgara > 0 ? QListView::LeftToRight : QListView::TopToBottom);
    setWrapping(m_izgara > 0);
    setResizeMode(m_izgara > 0 ? QListView::Adjust : QListView::Fixed);
    scheduleDelayedItemsLayout();
}

void OfisKartListesi::setIzgaraEnFazla(int sutun)
{
    m_delegate->setIzgaraEnFazla(std::max(0, sutun));
    scheduleDelayedItemsLayout();
}

void OfisKartListesi::setIcerigeUyar(bool acik)
{
    if (m_icerigeUyar == acik)
        return;
    m_icerigeUyar = acik;
    olcumuSifirla();
    // Turned off again, it scrolls by itself as a list does.
    setVerticalScrollBarPolicy(acik ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setSizePolicy(acik ? QSizePolicy::Preferred : QSizePolicy::Expanding,
                  acik ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    updateGeometry();
}

void OfisKartListesi::setSerit(int genislik)
{
    m_serit = std::max(0, genislik);
    olcumuSifirla();
    m_delegate->setSabitGenislik(m_serit);
    if (m_serit > 0) {
        setFlow(QListView::LeftToRight);
        setWrapping(false);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    boyutDegisti();
}

// The modes are read as they stand at this call, so setIcerigeUyar() and setSerit() belong before
// it.
void OfisKartListesi::setAltBosluk(int px)
{
    m_altBosluk = std::max(0, px);
    // A list that scrolls by itself ends above the room; one as tall as its
    // cards asks for the room under them.
    const bool kendisiKayar = !m_icerigeUyar && m_serit <= 0;
    setViewportMargins(0, 0, 0, kendisiKayar ? m_altBosluk : 0);
    boyutDegisti();
}

// Slices are for a plain column, whose height is a sum that a mean can fill in; a strip needs its
// tallest tile and a grid the tallest of each row.
bool OfisKartListesi::dilimle() const
{
    return m_icerigeUyar && m_serit <= 0 && m_izgara <= 0;
}

void OfisKartListesi::olcumuSifirla()
{
    m_boylar.clear();
    m_boylarToplami = 0;
}

// m_boylar has no gaps, so its size is also the next row to measure. An empty list is left to
// icerikYuksekligi(), which checks the width before it takes the first slice.
void OfisKartListesi::olcmeyiSurdur()
{
    m_olcumBekliyor = false;
    if (!dilimle() || m_boylar.isEmpty() || m_boylar.size() >= m_model->rowCount())
        return;
    QElapsedTimer t;
    t.start();
    while (m_boylar.size() < m_model->rowCount() && t.nsecsElapsed() < 5'000'000) {
        m_boylar.append(sizeHintForRow(int(m_boylar.size())));
        m_boylarToplami += m_boylar.last();
    }
    updateGeometry();
    if (m_boylar.size() < m_model->rowCount()) {
        // Set while a call is queued, so that the other two places that queue one do not add a
        // second.
        m_olcumBekliyor = true;
        QMetaObject::invokeMethod(this, &OfisKartListesi::olcmeyiSurdur, Qt::QueuedConnection);
    }
}

void OfisKartListesi::degisenleriOlc(const QModelIndex &ilk, const QModelIndex &)
{
    // The model may be midway through its change: the changed rows and
    // those after them are measured again on a later turn.
    if (!dilimle() || !ilk.isValid() || ilk.row() >= m_boylar.size())
        return;
    // The run from row 0 must stay unbroken, so a change cuts off the tail: with heights 50, 60,
    // 70 and row 1 changed, the sum goes from 180 to 50 and one height is left.
    for (qsizetype i = ilk.row(); i < m_boylar.size(); ++i)
        m_boylarToplami -= m_boylar[i];
    m_boylar.resize(ilk.row());
    // olcmeyiSurdur() does nothing with an empty list, so the first slice has to come through
    // sizeHint().
    if (m_boylar.isEmpty()) {
        boyutDegisti();
        return;
    }
    if (!m_olcumBekliyor) {
        m_olcumBekliyor = true;
        QMetaObject::invokeMethod(this, &OfisKartListesi::olcmeyiSurdur, Qt::QueuedConnection);
    }
}

int OfisKartListesi::icerikYuksekligi() const
{
    if (dilimle()) {
        const int n = m_model->rowCount();
        if (n == 0)
            return 0;
        if (m_olcumGenisligi != width() || m_boylar.size() > n) {
            m_olcumGenisligi = width();
            m_boylar.clear();
            m_boylarToplami = 0;
        }
        // The first slice now: a screenful at least.
        if (m_boylar.isEmpty()) {
            QElapsedTimer t;
            t.start();
            // Both limits must be passed to stop: at least 40 rows however long they take, then
            // more until 5 ms are up. A shorter list is measured whole.
            while (m_boylar.size() < n && (m_boylar.size() < 40 || t.nsecsElapsed() < 5'000'000)) {
                m_boylar.append(sizeHintForRow(int(m_boylar.size())));
                m_boylarToplami += m_boylar.last();
            }
        }
        const qsizetype olculen = m_boylar.size();
        qint64 h = m_boylarToplami;
        if (olculen < n) {
            // olculen is at least 1 here, as n > 0 and the slice above fills an empty list. With
            // 40 of 100 rows measured at 4000 px, the other 60 count 4000 * 60 / 40 = 6000, so
            // 10000 in all.
            h += m_boylarToplami * (n - olculen) / olculen;
            if (!m_olcumBekliyor) {
                m_olcumBekliyor = true;
                QMetaObject::invokeMethod(const_cast<OfisKartListesi *>(this), &OfisKartListesi::olcmeyiSurdur,
                                          Qt::QueuedConnection);
            }
        }
        // Capped in 64 bits before the cast; half of Qt's largest widget size leaves room for the
        // frame that sizeHint() adds.
        return int(std::min<qint64>(h + m_altBosluk, QWIDGETSIZE_MAX / 2));
    }
    int h = 0;
    // Tiles: each row of tiles as tall as its tallest.
    const int sutun = m_serit > 0 || m_izgara <= 0 ? 0 : m_delegate->sutunSayisi(this);
    int sira = 0;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        const int satir = sizeHintForRow(i);
        if (sutun > 0) {
            // Five tiles of 80, 100, 90, 70 and 60 px in 3 columns: the first row adds 100 at i =
            // 2, the unfilled second adds 70 at the last tile, 170 in all.
            sira = i % sutun == 0 ? satir : std::max(sira, satir);
            if (i % sutun == sutun - 1 || i == m_model->rowCount() - 1)
                h += sira;
            continue;
        }
        h = m_serit > 0 ? std::max(h, satir) : h + satir;
    }
    return m_serit > 0 || m_model->rowCount() == 0 ? h : h + m_altBosluk;
}

QSize OfisKartListesi::sizeHint() const
{
    if (!m_icerigeUyar && m_serit <= 0)
        return QListView::sizeHint();
    int h = icerikYuksekligi() + 2 * frameWidth();
    // Room for the scroll bar only when the tiles do not fit.
    if (m_serit > 0 && m_model->rowCount() * m_serit > viewport()->width())
        h += horizontalScrollBar()->sizeHint().height();
    return {QListView::sizeHint().width(), h};
}

QSize OfisKartListesi::minimumSizeHint() const
{
    if (!m_icerigeUyar && m_serit <= 0)
        return QListView::minimumSizeHint();
    return {QListView::minimumSizeHint().width(), sizeHint().height()};
}

void OfisKartListesi::boyutDegisti()
{
    if (m_icerigeUyar || m_serit > 0)
        updateGeometry();
}

void OfisKartListesi::yeriTut()
{
    // Cleared first, so that an early return below leaves yerineKoy() with nothing to do.
    m_ust = QPersistentModelIndex();
    // A list as tall as its cards, or a strip, scrolls inside something else.
    if (!isVisible() || m_icerigeUyar || m_serit > 0 || m_model->rowCount() == 0)
        return;
    QModelIndex ust = indexAt(QPoint(viewport()->width() / 2, 0));
    if (!ust.isValid())
        ust = indexAt(QPoint(0, 0));
    if (!ust.isValid())
        return;
    // The persistent index follows the card as rows come and go. The offset is 0 or negative: -30
    // for a card with 30 px scrolled out at the top.
    m_ust = ust;
    m_ustY = visualRect(ust).top();
}

void OfisKartListesi::yerineKoy()
{
    const QPersistentModelIndex ust = std::exchange(m_ust, QPersistentModelIndex());
    // The top card went: the list lays out in batches from its start.
    if (!ust.isValid())
        return;
    // Laid out in batches, the held card could still be without a position and the scroll range
    // too short to reach it.
    setLayoutMode(QListView::SinglePass);
    executeDelayedItemsLayout();
    setLayoutMode(QListView::Batched);
    // rectForIndex() counts from the top of the content: a top of 1200 and an m_ustY of -30 give
    // 1230, which puts the card at -30 again.
    verticalScrollBar()->setValue(rectForIndex(ust).top() - m_ustY);
}

void OfisKartListesi::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    if (m_izgara > 0)
        scheduleDelayedItemsLayout();
    // Card heights follow the width (a strip's scroll bar too).
    if ((m_icerigeUyar || m_serit > 0) && width() != m_sonGenislik) {
        // Remembering the width stops a loop: the height change that boyutDegisti() brings on
        // resizes the list again, with the width unchanged.
        m_sonGenislik = width();
        boyutDegisti();
    }
}

// Returns at once with the menu open, or null for a row out of range or a card without entries.
// The menu deletes itself on closing, so a caller must not keep the pointer.
QMenu *OfisKartListesi::menuAc(int row, const QPoint &globalPos)
{
    if (row < 0 || row >= m_model->rowCount())
        return nullptr;
    const Ofis::Kart &k = m_model->kart(row);
    if (k.menu.isEmpty())
        return nullptr;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("kartMenusu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Rows can move while the menu is open: the signal carries the row the card has by then, and
    // nothing is sent if it is gone.
    const QPersistentModelIndex satir = m_model->index(row);
    for (const Ofis::KartEylemi &e : k.menu) {
        const bool sil = e.etiket == u"Sil";
        const QColor renk = e.renk.isValid() ? e.renk : sil ? Renkler::kirmizi600 : AppTheme::textGray();
        // "Sil" without an icon of its own takes the red bin.
        const IconGlyph ikon = e.ikon.isNull() && sil ? MaterialIcon::deleteOutline : e.ikon;
        QAction *a = ikon.isNull() ? menu->addAction(e.etiket) : menu->addAction(Icons::icon(ikon, renk), e.etiket);
        a->setObjectName(QStringLiteral("kartMenusu_") + e.eylem);
        const QString eylem = e.eylem;
        connect(a, &QAction::triggered, this, [this, satir, eylem] {
            if (satir.isValid())
                Q_EMIT eylemIstendi(satir.row(), eylem);
        });
    }
    // Opened to the left of and below the point, moved inside the window.
    const QSize boyut = menu->sizeHint();
    const QRect pencere(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    QPoint at(globalPos.x() - boyut.width(), globalPos.y());
    // Without room below, the menu ends at the point instead. In a window of 600 px from 0, a
    // point at 580 and a menu of 120 reach 700, so it starts at 460.
    if (at.y() + boyut.height() > pencere.bottom() + 1)
        at.setY(globalPos.y() - boyut.height());
    // std::clamp needs an upper bound not below the lower one; the max() sees to that when the
    // menu is wider than the window, and the menu then starts at the left edge.
    at.setX(std::clamp(at.x(), pencere.left(), std::max(pencere.left(), pencere.right() + 1 - boyut.width())));
    at.setY(std::clamp(at.y(), pencere.top(), std::max(pencere.top(), pencere.bottom() + 1 - boyut.height())));
    menu->popup(at);
    return menu;
}

// Only asks; removing the card is up to whoever receives eylemIstendi(). False lets
// keyPressEvent() pass the key on to QListView.
bool OfisKartListesi::silmeIste(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return false;
    const Ofis::Kart &k = m_model->kart(row);
    if (k.silEylemi.isEmpty())
        return false;
    Q_EMIT eylemIstendi(row, k.silEylemi);
    return true;
}

void OfisKartListesi::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && currentIndex().isValid() && silmeIste(currentIndex().row())) {
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void OfisKartListesi::tiklandi(int row, int alan, const QPoint &globalPos)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    if (m_model->grupMu(row)) {
        m_model->grupAcKapa(row);
        return;
    }
    // The Delete key acts on the current index, so this makes the touched card its target.
    setCurrentIndex(m_model->index(row));
    const Ofis::Kart &k = m_model->kart(row);
    const QModelIndex index = m_model->index(row);
    const QRect satir = visualRect(index);
    const OfisKartDelegate::Geometri g = OfisKartDelegate::geometri(satir, k, m_model->acik(row));
    switch (KartDelegate::Alan(alan)) {
    case KartDelegate::Alan::secim:
        if (k.secilebilir && m_secim)
            m_secim->degistir(k.id);
        else if (!k.secilebilir)
            Q_EMIT secimIstendi(row);
        return;
    case KartDelegate::Alan::menu:
        if (!k.menu.isEmpty()) {
            // Under the "⋮" button, or at the pointer for a right click.
            const QPoint kose = g.dugme.contains(viewport()->mapFromGlobal(globalPos))
                                    ? viewport()->mapToGlobal(g.dugme.bottomRight())
                                    : globalPos;
            menuAc(row, kose);
        }
        return;
    case KartDelegate::Alan::dugme:
        if (!k.dugmeEylemi.isEmpty())
            Q_EMIT eylemIstendi(row, k.dugmeEylemi);
        return;
    case KartDelegate::Alan::alt: {
        const QPoint at = viewport()->mapFromGlobal(globalPos);
        for (qsizetype i = 0; i < g.altDugmeler.size() && i < k.altDugmeler.size(); ++i) {
            if (g.altDugmeler[i].contains(at)) {
                // A closed button swallows the click; it does not count as a tap on the card.
                if (!k.altDugmeler[i].kapali)
                    Q_EMIT eylemIstendi(row, k.altDugmeler[i].eylem);
                return;
            }
        }
        return;
    }
    case KartDelegate::Alan::avatar:
        if (!k.rozetEylemi.isEmpty()) {
            Q_EMIT eylemIstendi(row, k.rozetEylemi);
            return;
        }
        [[fallthrough]];
    case KartDelegate::Alan::kart:
        // In the bulk mode a tap on a tickable card ticks it and goes no further: the card neither
        // opens nor sends dokunuldu().
        if (m_dokununcaSec && k.secilebilir && m_secim) {
            m_secim->degistir(k.id);
            return;
        }
        if (!k.acilan.isEmpty())
            m_model->acKapa(row);
        Q_EMIT dokunuldu(row);
        return;
    }
}
