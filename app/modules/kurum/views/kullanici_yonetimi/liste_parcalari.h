#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QString>

#include <QList>

class AtlasChip;
class QHBoxLayout;
class QListView;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class StatCard;

// Pieces the user-management list screens share.
namespace ListeParcalari {

// A row that scrolls sideways, with a thin bar shown only when it is wider than the page.
QScrollArea *yanKaydirma(QWidget *content, int height);
// A filter chip: filled with its colour when selected, else tinted.
AtlasChip *
filtreCip(const QString &text, const QColor &color, bool selected, const IconGlyph &icon = {});

struct Istatistik
{
    QString label;
    QString name; // object name after "istatistik_"
    QColor color;
    IconGlyph icon;
};
// A sideways row of statistics cards showing 0; the cards go to `out` in order.
QScrollArea *istatistikBandi(const QList<Istatistik> &kartlar, QList<StatCard *> &out);
// Lays the list out again once its width changed: card heights follow the width.
void genislikteYerlestir(QListView *list);

} // namespace ListeParcalari
