/*
 * Builds a two-button question as a column of title row, message and buttons, and reports the
 * answer through QDialog's own accepted and rejected results. The constructor makes the complete
 * dialog; setTitleIcon() is an optional step after it that adds to the stored title row and
 * restyles the cancel button, found by its object name.
 */
#include "confirm_dialog.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/wrap_label.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(const QString &title,
                             const QString &message,
                             const QString &confirmLabel,
                             QWidget *parent,
                             const QString &cancelLabel,
                             const QColor &confirmColor)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("confirmDialog"));
    setWindowTitle(title);
    setMinimumWidth(360);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(14);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("confirmTitle"));
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: %1;")
                               .arg(AppTheme::css(AppTheme::textDark())));
    auto *text = new WrapLabel(message, this);
    text->setObjectName(QStringLiteral("confirmMessage"));
    text->setStyleSheet(
        QStringLiteral("font-size: 14px; color: %1;").arg(AppTheme::css(AppTheme::textBody())));
    // Has no parent yet; adding it to the column below makes it a child of the dialog.
    auto *buttons = new QDialogButtonBox;
    auto *cancel = buttons->addButton(cancelLabel, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFlat(true);
    auto *ok = buttons->addButton(confirmLabel, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("confirmButton"));
    // An invalid colour, the default, leaves the button in the application's own style. name()
    // writes "#rrggbb", for example "#e53935" for 229, 57, 53, so any transparency of the colour
    // is dropped.
    if (confirmColor.isValid())
        ok->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                           "border-radius: 8px; padding: 6px 14px; }")
                .arg(confirmColor.name()));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Kept as a member so that setTitleIcon() can still put a box before the heading, which takes
    // the remaining width through its stretch of 1.
    m_titleRow = new QHBoxLayout;
    m_titleRow->setSpacing(10);
    m_titleRow->addWidget(heading, 1);
    column->addLayout(m_titleRow);
    column->addWidget(text);
    column->addWidget(buttons);
}

// Each call inserts one more box and leaves earlier ones in place, so call it once per dialog.
void ConfirmDialog::setTitleIcon(const IconGlyph &glyph, const QColor &color)
{
    auto *box = new DecoratedBox(BoxDecoration{withOpacity(color, 0.1), 10}, this);
    box->setObjectName(QStringLiteral("confirmIcon"));
    box->setFixedSize(36, 36);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new IconLabel(glyph, 16, color, box), 0, Qt::AlignCenter);
    m_titleRow->insertWidget(0, box);
    // Depends on the object name set in the constructor; if the two differ, the cancel button
    // silently keeps its old look. The padding equals that of the coloured confirm button.
    if (auto *cancel = findChild<QPushButton *>(QStringLiteral("cancelButton"))) {
        cancel->setFlat(true);
        cancel->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 6px 14px; }"));
    }
}
