/*
 * Offers a row of four coloured tiles in a popup, for photo, video, PDF and file. A click stores
 * the tile's value in m_secim and accepts the dialog, so the choice is to be read only after an
 * accepted result; closing the popup by clicking outside it sets nothing.
 */
#include "ek_secici.h"

#include "ortak_gorsel.h"
#include "theme/app_theme.h"

#include <QHBoxLayout>
#include <QToolButton>

EkSecici::EkSecici(QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ekSecici"));
    setAttribute(Qt::WA_StyledBackground);
    // The id selector limits these rules to the dialog, so the tiles do not inherit its border.
    setStyleSheet(
        QStringLiteral("#ekSecici { background: %1; border-top-left-radius: 18px;"
                       " border-top-right-radius: 18px; border: 1px solid %2; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()), AppTheme::css(AppTheme::dividerColor())));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    struct Karo
    {
        const char *ad;
        QString etiket;
        IconGlyph ikon;
        QRgb renk;
        Secim secim;
    };
    const Karo karolar[] = {
        {"ekFotograf",
         QStringLiteral("Fotoğraf"),
         MaterialIcon::image,
         0xFF1E88E5,
         Secim::fotograf},
        {"ekVideo", QStringLiteral("Video"), MaterialIcon::videocam, 0xFF7B1FA2, Secim::video},
        {"ekPdf", QStringLiteral("PDF"), MaterialIcon::pictureAsPdf, 0xFFD32F2F, Secim::pdf},
        {"ekDosya", QStringLiteral("Dosya"), MaterialIcon::attachFile, 0xFF388E3C, Secim::dosya},
    };
    // With the stretch after the loop this centres the tiles, which have a fixed size.
    row->addStretch();
    for (const Karo &k : karolar) {
        const QColor c = QColor::fromRgba(k.renk);
        QColor tint = c;
        tint.setAlphaF(0.1f);
        // Created without a parent; addWidget below hands it to the dialog, which then owns it.
        auto *b = new QToolButton;
        b->setObjectName(QLatin1String(k.ad));
        b->setText(k.etiket);
        b->setAccessibleName(k.etiket);
        b->setIcon(Icons::icon(k.ikon, c));
        b->setIconSize(QSize(28, 28));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFixedSize(90, 82);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; color: %2; border: none;"
                           " border-radius: 14px; font-weight: 600; }"
                           "QToolButton:hover, QToolButton:focus { border: 1px solid %2; }")
                .arg(AppTheme::css(tint), AppTheme::css(c)));
        // Copied because karolar is gone once the constructor returns, long before a click.
        const Secim s = k.secim;
        connect(b, &QToolButton::clicked, this, [this, s] {
            // Set before accept, since that emits signals whose handlers may already read the
            // choice.
            m_secim = s;
            accept();
        });
        row->addWidget(b);
    }
    row->addStretch();
}
