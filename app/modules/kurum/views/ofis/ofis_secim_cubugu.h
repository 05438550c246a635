#pragma once

#include "core/json.h"

#include <QList>

class QWidget;
struct OfisSayfaBaglami;

// Selection and bulk actions (`Sayfa::secim`): "Tümünü Seç" over the rows
// shown, the count of ticked rows and the declared bulk button.
class OfisSecimCubugu
{
public:
    explicit OfisSecimCubugu(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    QWidget *kur(QWidget *parent);
    // The ticked rows of the list shown, in the order they were ticked.
    QList<Json> seciliSatirlar() const;

private:
    OfisSayfaBaglami &m_b;
};
