#pragma once

#include "widgets/icons/icons.h"
#include "widgets/overlay/bottom_sheet.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <tuple>

class QAbstractButton;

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
        int maxWidth = 640;
        int backdropAlpha = 110;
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
