#include "liste_parcalari.h"

#include "sayfalar/shared/views/atlas_ui.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"

#include <QScrollArea>
#include <QScrollBar>

namespace ListeParcalari {

QScrollArea *yanKaydirma(QWidget *content, int height)
{
    return yanKaydirma(content, height, nullptr);
}

QScrollArea *yanKaydirma(QWidget *content, int height, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(height);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea { background: transparent; }"
                       "QScrollBar:horizontal { height: 6px; background: transparent; }"
                       "QScrollBar::handle:horizontal { background: %1; "
                       "border-radius: 3px; min-width: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }")
            .arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.35))));
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

AtlasChip *filtreCip(const QString &text, const QColor &color, bool selected, const IconGlyph &icon,
                     QWidget *parent)
{
    auto *chip = new AtlasChip(text, selected, parent, icon);
    chip->setAccent(color);
    chip->setTinted(true);
    return chip;
}

} // namespace ListeParcalari
