#pragma once

#include <QStringList>

class QWidget;

namespace TestSupport {
// The texts of the labels under `root` (after they are polished, as when
// shown) that would render `marker` as markup instead of showing it as
// written: a label on rich or automatic text whose text holds the marker
// unescaped. Empty when every outside text shows as plain text.
QStringList labelsRenderingMarkup(QWidget *root, const QString &marker = QStringLiteral("<img"));
} // namespace TestSupport
