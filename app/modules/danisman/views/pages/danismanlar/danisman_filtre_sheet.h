#pragma once

#include "widgets/overlay/bottom_sheet.h"

#include <QWidget>

#include <functional>

class QAbstractButton;
class QVBoxLayout;

// The directory's "Detaylı Filtre" sheet: rises from the bottom of the
// window over a dimmed backdrop; four sections of gradient chips and the
// "Temizle" / "Filtreleri Uygula" footer. It keeps no choices of its own:
// it reads and sets them through its page's hooks.
class DanismanFiltreSheet : public BottomSheet
{
    Q_OBJECT
public:
    enum class Bolum { kategori, gorusme, onay, siralama };
    struct Hooks
    {
        std::function<QString(Bolum)> value;
        std::function<void(Bolum, const QString &)> set;
        std::function<void()> clear;
        std::function<void()> apply;
    };

    DanismanFiltreSheet(QWidget *window, Hooks hooks);

    // Redraws the chips from the current values.
    void refresh();
    QAbstractButton *chip(Bolum bolum, const QString &value) const;

protected:
    int panelHeight(int width, int available) const override;

private:
    Hooks m_hooks;
    QList<std::pair<Bolum, QAbstractButton *>> m_chips;
};
