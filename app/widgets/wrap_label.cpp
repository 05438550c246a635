#include "wrap_label.h"

#include <algorithm>

WrapLabel::WrapLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
}

WrapLabel::WrapLabel(QWidget *parent)
    : WrapLabel(QString(), parent)
{
}

WrapLabel::Inputs WrapLabel::inputs() const
{
    return {text(), font(), contentsMargins(), margin(), indent(), alignment(), textFormat(), layoutDirection(), wordWrap()};
}

int WrapLabel::heightForWidth(int width) const
{
    Inputs now = inputs();
    if (!(now == m_inputs)) {
        m_inputs = std::move(now);
        m_kept = 0;
        m_next = 0;
    }
    for (int i = 0; i < m_kept; ++i) {
        if (m_heights[i].width() == width)
            return m_heights[i].height();
    }
    const int height = QLabel::heightForWidth(width);
    m_heights[m_next] = QSize(width, height);
    m_next = (m_next + 1) % int(m_heights.size());
    m_kept = std::min(m_kept + 1, int(m_heights.size()));
    return height;
}
