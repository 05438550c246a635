#pragma once

// Pieces the web bar, drawer and footer share.

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;

namespace WebChrome::detail {

inline QColor rgba(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

// The logo tile (the asset, else the brand gradient with an "N").
void paintLogo(QPainter &painter, const QRectF &box);

// The two-colour product word-mark.
QLabel *wordMark(double size, QRgb first, QRgb last, QWidget *parent);

class LogoTile : public QWidget
{
public:
    LogoTile(int side, bool whiteTile, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool m_whiteTile;
};

// A tap target that paints itself from its hover state.
class HoverButton : public QAbstractButton
{
public:
    using Painter = std::function<void(QPainter &, const QRectF &, bool hovered)>;
    HoverButton(QString label, QSize size, Painter paint, QWidget *parent);
    QSize sizeHint() const override { return m_size; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    QSize m_size;
    Painter m_paint;
    bool m_hovered = false;
};

// How a tap target looks: its size and its painter.
struct PaintedTarget
{
    QString label;
    QSize size;
    HoverButton::Painter paint;
};

// "Giriş Yap" with an arrow on the orange gradient.
PaintedTarget loginCtaLook(double fontSize);
HoverButton *
loginCta(double fontSize, bool fullWidth, std::function<void()> action, QWidget *parent);

} // namespace WebChrome::detail
