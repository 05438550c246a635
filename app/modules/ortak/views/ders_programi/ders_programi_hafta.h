#pragma once

#include "services/ders_programi.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class DersProgramiDurumu;
class QLabel;
class QMimeData;
class QVBoxLayout;

// Drag payload of a block: a topic template from the palette or a placed block.
namespace BlokSurukle {
inline const QString kMime = QStringLiteral("application/x-nuvela-ders-blok");
QMimeData *mimeData(const DersBlok &blok);
std::optional<DersBlok> oku(const QMimeData *mime);
// Starts the drag of `source` carrying `blok`; the picture is `source` at
// 85 % opacity (`width` wide when given), held where it was grabbed, and
// the source stays at 40 % until the drag ends.
void baslat(QWidget *source, const DersBlok &blok, const QPoint &grab, int width = 0);
} // namespace BlokSurukle

// One placed block: tinted with its colour, slot, target badge, subject and
// topic, a cross that removes it; tapping opens its editor, dragging moves it.
class BlokChip : public QWidget
{
    Q_OBJECT
public:
    BlokChip(const DersBlok &blok, QWidget *parent = nullptr);
    const DersBlok &blok() const { return m_blok; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QRect crossRect() const;

Q_SIGNALS:
    void tapped(const QString &id);
    void removed(const QString &id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    DersBlok m_blok;
    QPoint m_pressAt;
    bool m_pressed = false;
};

// One weekday: a drop target for blocks, tinted blue while it would take the
// hovering drag and red while it refuses it.
class GunSatiri : public QWidget
{
    Q_OBJECT
public:
    enum class Hover { none, accepts, refuses };
    GunSatiri(int gun, DersProgramiDurumu &durum, QWidget *parent = nullptr);
    int gun() const { return m_gun; }
    Hover hover() const { return m_hover; }
    QList<BlokChip *> chips() const;

Q_SIGNALS:
    // A topic from the palette was dropped: the slot dialog opens.
    void yeniBlok(int gun, const DersBlok &sablon);
    void blokTiklandi(const QString &id);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void setHover(Hover hover);

    int m_gun;
    DersProgramiDurumu &m_durum;
    Hover m_hover = Hover::none;
    QByteArray m_shown; // the blocks the chips show
    QLabel *m_count = nullptr;
    QLabel *m_hint = nullptr;
    QWidget *m_chips = nullptr;
};

// The week: a header with the block count and the seven day rows.
class HaftaTablosu : public QWidget
{
    Q_OBJECT
public:
    HaftaTablosu(DersProgramiDurumu &durum, bool scrolls, QWidget *parent = nullptr);
    GunSatiri *satir(int gun) const { return m_rows.value(gun - 1); }

Q_SIGNALS:
    void yeniBlok(int gun, const DersBlok &sablon);
    void blokTiklandi(const QString &id);

private:
    QList<GunSatiri *> m_rows;
};
