/*
 * Builds a 48 px high row of glyph, line edit and clear button, and wires one behaviour: the click
 * that empties the field. The class does not show the button again itself; clearButton() lets the
 * page using the box do so.
 */
#include "arama_kutusu.h"

#include "modules/ortak/views/danisman/danisman_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

AramaKutusu::AramaKutusu(const QString &placeholder, const QPixmap &glyph, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("aramaKutusuCerceve"));
    setFixedHeight(48);
    // The rule is bound to the frame's object name, so the border and background stay off the
    // child widgets. The name set above and the selector must change together.
    setStyleSheet(
        QStringLiteral("#aramaKutusuCerceve { background: %1; border: 1px solid %2; border-radius: "
                       "14px; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()), AppTheme::css(AppTheme::dividerColor())));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 8, 0);
    row->setSpacing(10);
    auto *icon = new QLabel(this);
    icon->setFixedSize(18, 18);
    icon->setPixmap(glyph);
    icon->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    row->addWidget(icon);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("aramaKutusu"));
    m_edit->setPlaceholderText(placeholder);
    m_edit->setFrame(false);
    m_edit->setFont(AppTypography::font(14, 400));
    m_edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
            .arg(AppTheme::css(AppTheme::textDark())));
    row->addWidget(m_edit, 1);
    m_clear
        = DanismanUi::iconButton(Fa::xmark, AppTheme::textGray(), QStringLiteral("Temizle"), this);
    m_clear->setObjectName(QStringLiteral("aramaTemizle"));
    m_clear->setIconSize(QSize(12, 12));
    connect(m_clear, &QToolButton::clicked, this, [this] {
        // Clearing a filled field makes the line edit emit textChanged() first. cleared() comes
        // last, so its listeners find the text empty and the button hidden.
        m_edit->clear();
        m_clear->hide();
        Q_EMIT cleared();
    });
    row->addWidget(m_clear);
}
