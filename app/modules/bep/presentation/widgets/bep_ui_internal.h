#pragma once

#include <QColor>

namespace bep::ui::detail {

// `c` with the opacity `a`.
inline QColor alfa(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

} // namespace bep::ui::detail
