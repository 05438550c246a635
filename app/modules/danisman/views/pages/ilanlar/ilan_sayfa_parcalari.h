#pragma once

#include "widgets/icons/icons.h"
#include "widgets/overlay/bottom_sheet.h"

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

// A filter sheet rising from the bottom of the window over a dimmed
// backdrop: a gradient header, sections of gradient chips and the
// "Temizle" / "Filtreleri Uygula" footer. It keeps no choices of its own.
class FiltreSheet : public BottomSheet
{
    Q_OBJECT
public:
    struct Chip
    {
        QString label;
        QString value;
        IconGlyph icon; // a null glyph: no icon
        QColor from;
        QColor to;
    };
    struct Bolum
    {
        QString title;
        IconGlyph icon;
        QList<Chip> chips;
    };
    struct Config
    {
        QString title;
        QString subtitle;
        QList<QColor> gradient; // header and apply button
        QList<Bolum> bolumler;
        std::function<QString(int bolum)> value;
        std::function<void(int bolum, const QString &value)> set;
        std::function<void()> clear;
        std::function<void()> apply;
    };

    FiltreSheet(QWidget *window, Config config);

    void refresh();
    QAbstractButton *chip(int bolum, const QString &value) const;
    QAbstractButton *applyButton() const { return m_apply; }
    QAbstractButton *clearButton() const { return m_clear; }
    QAbstractButton *closeButton() const { return m_close; }

protected:
    int panelHeight(int width, int available) const override;

private:
    Config m_config;
    QWidget *m_header = nullptr;
    QWidget *m_body = nullptr;
    QWidget *m_footer = nullptr;
    QAbstractButton *m_apply = nullptr;
    QAbstractButton *m_clear = nullptr;
    QAbstractButton *m_close = nullptr;
    QList<std::tuple<int, QString, QAbstractButton *>> m_chips;
};

} // namespace IlanSayfa
