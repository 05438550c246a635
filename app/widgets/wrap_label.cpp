#include "wrap_label.h"

#include <QHash>
#include <QMovie>
#include <QPicture>
#include <QPixmap>

#include <algorithm>
#include <array>

struct WrapLabel::Measures
{
    QSize hint;
    QSize minimum;
    bool hinted = false;
    // Width and height pairs, the oldest replaced first: a label is asked
    // for its column's width with and without a scroll bar and beside a side
    // column, and its look-alikes stand in other columns.
    std::array<QSize, 8> heights;
    int kept = 0;
    int next = 0;
};

size_t qHash(const WrapLabel::Inputs &in, size_t seed) noexcept
{
    return qHashMulti(seed, in.text, in.font, in.contents.left(), in.contents.top(), in.contents.right(),
                      in.contents.bottom(), in.minimum.width(), in.minimum.height(), in.maximum.width(),
                      in.maximum.height(), in.margin, in.indent, in.alignment.toInt(), int(in.format),
                      int(in.direction), in.wrap, in.buddy);
}

namespace {
// Every label's measures by their inputs; emptied when it grows past a
// bound (labels keep the measures they hold).
QHash<WrapLabel::Inputs, std::shared_ptr<WrapLabel::Measures>> &keptMeasures()
{
    static QHash<WrapLabel::Inputs, std::shared_ptr<WrapLabel::Measures>> kept;
    return kept;
}
constexpr qsizetype kKeptBound = 4096;
} // namespace

WrapLabel::WrapLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
}

WrapLabel::WrapLabel(QWidget *parent)
    : WrapLabel(QString(), parent)
{
}

WrapLabel::~WrapLabel() = default;

WrapLabel *WrapLabel::oneLine(const QString &text, QWidget *parent)
{
    auto *label = new WrapLabel(text, parent);
    label->setWordWrap(false);
    return label;
}

WrapLabel::Inputs WrapLabel::inputs() const
{
    return {text(),   font(),   contentsMargins(), minimumSize(),     maximumSize(), margin(),
            indent(), alignment(), textFormat(),   layoutDirection(), wordWrap(),    buddy() != nullptr};
}

namespace {
std::shared_ptr<WrapLabel::Measures> sharedMeasures(const WrapLabel::Inputs &in)
{
    auto &kept = keptMeasures();
    std::shared_ptr<WrapLabel::Measures> &slot = kept[in];
    if (!slot)
        slot = std::make_shared<WrapLabel::Measures>();
    std::shared_ptr<WrapLabel::Measures> found = slot;
    if (kept.size() > kKeptBound)
        kept.clear();
    return found;
}
} // namespace

WrapLabel::Measures &WrapLabel::measures() const
{
    Inputs now = inputs();
    if (!m_measures || !(now == m_inputs)) {
        m_measures = sharedMeasures(now);
        m_inputs = std::move(now);
    }
    return *m_measures;
}

WrapLabel::Measures &WrapLabel::hinted() const
{
    Inputs now = inputs();
    Inputs limitsAsBefore = now;
    limitsAsBefore.minimum = m_hintInputs.minimum;
    limitsAsBefore.maximum = m_hintInputs.maximum;
    if (!m_hints || !(limitsAsBefore == m_hintInputs)) {
        m_hints = sharedMeasures(now);
        m_hintInputs = std::move(now);
    }
    return *m_hints;
}

// A picture or a movie has no text to key its measures by.
bool WrapLabel::showsText() const
{
    return pixmap().isNull() && !movie() && picture().isNull();
}

int WrapLabel::heightForWidth(int width) const
{
    if (!showsText())
        return QLabel::heightForWidth(width);
    Measures &m = measures();
    for (int i = 0; i < m.kept; ++i) {
        if (m.heights[i].width() == width)
            return m.heights[i].height();
    }
    const int height = QLabel::heightForWidth(width);
    m.heights[m.next] = QSize(width, height);
    m.next = (m.next + 1) % int(m.heights.size());
    m.kept = std::min(m.kept + 1, int(m.heights.size()));
    return height;
}

QSize WrapLabel::minimumSizeHint() const
{
    // Polished first, as QLabel does: a sheet may give the font and padding.
    ensurePolished();
    if (!showsText())
        return QLabel::minimumSizeHint();
    Measures &m = hinted();
    if (!m.hinted) {
        m.minimum = QLabel::minimumSizeHint();
        m.hint = QLabel::sizeHint();
        m.hinted = true;
    }
    return m.minimum;
}

QSize WrapLabel::sizeHint() const
{
    if (!showsText())
        return QLabel::sizeHint();
    minimumSizeHint();
    return m_hints->hint;
}
