/*
 * Lays widgets out left to right and wraps to a new row when the next one no longer fits.
 * Measuring and placing share diz(): heightForWidth() runs it without moving the items and
 * setGeometry() runs it again to position them, so both follow the same wrapping rules. The layout
 * owns its items, and clearing it deletes their widgets too.
 */
#include "bep_ui.h"

#include <QWidget>

namespace bep::ui {

AkisDuzeni::AkisDuzeni(QWidget *parent, int yatay, int dikey)
    : QLayout(parent)
    , m_yatay(yatay)
    , m_dikey(dikey)
{
    setContentsMargins(0, 0, 0, 0);
}

AkisDuzeni::~AkisDuzeni()
{
    temizle();
}

void AkisDuzeni::temizle()
{
    // takeAt() returns null once the list is empty, which ends the loop. Deleting a QLayoutItem
    // does not delete its widget, so both are deleted.
    while (QLayoutItem *oge = takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
}

void AkisDuzeni::addItem(QLayoutItem *item)
{
    m_ogeler.append(item);
}

QLayoutItem *AkisDuzeni::takeAt(int index)
{
    return index >= 0 && index < m_ogeler.size() ? m_ogeler.takeAt(index) : nullptr;
}

int AkisDuzeni::heightForWidth(int width) const
{
    return diz(QRect(0, 0, width, 0), false);
}

QSize AkisDuzeni::minimumSize() const
{
    QSize s;
    for (QLayoutItem *oge : m_ogeler)
        s = s.expandedTo(oge->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AkisDuzeni::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    diz(rect, true);
}

int AkisDuzeni::diz(const QRect &rect, bool uygula) const
{
    const QMargins m = contentsMargins();
    const QRect alan = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = alan.x();
    int y = alan.y();
    int satir = 0;
    for (QLayoutItem *oge : m_ogeler) {
        if (oge->isEmpty())
            continue;
        QSize s = oge->sizeHint().boundedTo(QSize(alan.width(), QWIDGETSIZE_MAX));
        if (oge->hasHeightForWidth())
            s.setHeight(oge->heightForWidth(s.width()));
        // right() is x + width - 1, hence the + 1: in a width of 100 with an 8 px gap, two 46 px
        // items end at 54 + 46 = 100 and share the row. The first item of a row never wraps.
        if (x > alan.x() && x + s.width() > alan.right() + 1) {
            x = alan.x();
            y += satir + m_dikey;
            satir = 0;
        }
        if (uygula)
            oge->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + m_yatay;
        satir = qMax(satir, s.height());
    }
    // y already includes the top margin, so only the bottom one is added.
    return y + satir - rect.y() + m.bottom();
}

} // namespace bep::ui
