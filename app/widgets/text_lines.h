#pragma once

class QPlainTextEdit;

namespace TextLines {
// Makes `edit` exactly `lines` lines of its styled font high inside its
// styled border and padding, so an empty field shows its whole placeholder
// and no scroll bar.
void fitLines(QPlainTextEdit *edit, int lines);
} // namespace TextLines
