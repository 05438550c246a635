#pragma once

#include "widgets/icons/icons.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

class QToolButton;

// `c` at opacity `a`.
inline QColor saydam(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

// `ust` painted over the opaque `alt`: the colour one fill leaves.
inline QColor ustune(const QColor &alt, const QColor &ust)
{
    const double a = ust.alphaF();
    const auto mix = [a](int x, int y) {
        return qRound(x + (y - x) * a);
    };
    return QColor(mix(alt.red(), ust.red()),
                  mix(alt.green(), ust.green()),
                  mix(alt.blue(), ust.blue()),
                  alt.alpha());
}
class QWidget;

// An icon-only tool button with its tooltip as accessible name.
QToolButton *ikonButonu(const IconGlyph &glyph,
                        const QColor &color,
                        const QString &tooltip,
                        int iconSize = 20,
                        QWidget *parent = nullptr);

// Network pictures of painted views (avatars, photo bubbles): fetched once
// through the shared image network with its disk cache, kept decoded in
// memory, and announced when they arrive.
class NetworkPixmaps : public QObject
{
    Q_OBJECT
public:
    enum class State { none, loading, loaded, failed };

    static NetworkPixmaps &instance();

    // Starts a fetch the first time; the picture once loaded. Only http and
    // https addresses are fetched; anything else fails at once.
    State request(const QString &url, int maxWidth = 800);
    QPixmap pixmap(const QString &url) const { return m_pixmaps.value(url); }
    State state(const QString &url) const { return m_states.value(url, State::none); }

Q_SIGNALS:
    void finished(const QString &url);

private:
    NetworkPixmaps() = default;
    QHash<QString, State> m_states;
    QHash<QString, QPixmap> m_pixmaps;
};

class QPainter;

// The small role label on a tinted rounded box (lists and search results);
// returns its width.
int rolCipi(QPainter &painter, const QPointF &topLeft, const QString &rol, double tint);

class DecoratedBox;
class QWidget;

// The surface of a side sheet sliding in from the right, its shadow falling
// to the left. The shadow is painted into the parent, so scrolling inside
// the sheet repaints only the sheet.
DecoratedBox *yanPanelYuzeyi(QWidget *parent, int golgeAlfa);
