#include "text_lines.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <cmath>

namespace TextLines {

void fitLines(QPlainTextEdit *edit, int lines)
{
    // The style sheet's font, border and padding count only once polished.
    edit->ensurePolished();
    const int frame = edit->height() - edit->contentsRect().height();
    const int text = edit->fontMetrics().lineSpacing() * lines
                     + int(std::ceil(2 * edit->document()->documentMargin()));
    edit->setFixedHeight(frame + text);
}

} // namespace TextLines
