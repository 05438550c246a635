#pragma once

#include "widgets/icons/icons.h"

#include <QAbstractButton>
#include <QColor>
#include <QListView>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

// Pieces the two listing pages share.
namespace IlanSayfa {

// The 48 px sliders button: plain without active filters, else filled with
// the page's gradient and a red count badge at its upper right corner.
class FiltreButonu : public QAbstractButton
{
public:
    FiltreButonu(const QColor &from, const QColor &to, QWidget *parent);
    void setCount(int count);
    int count() const { return m_count; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_from;
    QColor m_to;
    int m_count = 0;
};

// The cards' list: scrolls per pixel, no selection, themed scroll bar.
class KartListesi : public QListView
{
public:
    explicit KartListesi(QWidget *parent);
};

// A round tinted disc with an icon, a title and a smaller line below.
QWidget *bosDurum(const IconGlyph &icon,
                  const QString &title,
                  const QString &subtitle,
                  QLabel **subtitleLabel,
                  QWidget *parent);
QLabel *label(const QString &text, int size, int weight, const QColor &color, QWidget *parent);
// The red "Filtreleri temizle" link.
QAbstractButton *filtreleriTemizle(QWidget *parent);
// Rises `widget` from 20 px below its place while fading it in (500 ms).
void girisAnimasyonu(QWidget *widget);

} // namespace IlanSayfa
