/*
 * Builds a two-row block of figure tiles from one summary record, two tiles above and three below.
 * A local helper makes each tile from an icon, a value, a caption, a colour and an object name,
 * and the function only chooses what goes in. The numbers are turned into text once, and the
 * widget keeps no link to the record, so new figures need a new block.
 */
#include "calisma_ozet_grid.h"

#include "modules/ortak/views/ogrenci_ui.h"
#include "services/ders_programi.h"
#include "theme/app_theme.h"
#include "theme/box_decoration.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace CalismaOzetGrid {

QWidget *olustur(const DersTakipOzet &o, bool beklenenli, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QStringLiteral("ozetGrid"));
    auto *grid = new QGridLayout(w);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    // The tile is created as a child of `w`, which frees it; the caller only has to place it in a
    // row.
    const auto tile = [w](const IconGlyph &icon,
                          const QString &value,
                          const QString &label,
                          const QColor &renk,
                          const QString &name) {
        auto *box = new DecoratedBox(
            [renk] {
                // The card colours are read whenever the box asks for its decoration, while the
                // text colours below are read once, when the tile is built.
                const AppColors &c = AppTheme::colors();
                return BoxDecoration{c.card, 14, c.divider, 1, {}};
            },
            w);
        box->setObjectName(name);
        auto *row = new QHBoxLayout(box);
        // No margin on the left, above or below, so the coloured strip touches the card's edge.
        // Its corner radius of 14 repeats the card's own; change both together.
        row->setContentsMargins(0, 0, 12, 0);
        row->setSpacing(10);
        auto *edge = new QWidget(box);
        edge->setFixedWidth(5);
        edge->setStyleSheet(QStringLiteral("background: %1; border-top-left-radius: 14px; "
                                           "border-bottom-left-radius: 14px;")
                                .arg(AppTheme::css(renk)));
        row->addWidget(edge);
        auto *i = new QLabel(box);
        // Rendered for the box's pixel ratio so the icon stays sharp on scaled screens.
        i->setPixmap(Icons::pixmap(icon, 18, renk, box->devicePixelRatioF()));
        row->addWidget(i);
        auto *texts = new QVBoxLayout;
        texts->setContentsMargins(0, 10, 0, 10);
        texts->setSpacing(0);
        QLabel *val = OgrenciUi::yazi(value, 20, 800, AppTheme::colors().textPrimary, box);
        // The value label has the same name in each tile, so look it up inside a named tile, such
        // as ozetDogru, and not from the whole block.
        val->setObjectName(QStringLiteral("deger"));
        texts->addWidget(val);
        texts->addWidget(OgrenciUi::yazi(label, 12, 500, AppTheme::colors().textMuted, box));
        row->addLayout(texts, 1);
        return box;
    };
    // With 3 blocks done out of 5 this reads "3/5", or just "3" when the expected count is not
    // wanted.
    const QString tamamlanan
        = beklenenli ? QStringLiteral("%1/%2").arg(o.tamamlananBlok).arg(o.beklenenBlok)
                     : QString::number(o.tamamlananBlok);
    // Each row has its own horizontal layout in a single grid column. Equal stretch then gives the
    // upper tiles a half each and the lower ones a third each, without shared column borders.
    auto *ust = new QHBoxLayout;
    ust->setSpacing(10);
    ust->addWidget(tile(Fa::circleCheck,
                        tamamlanan,
                        QStringLiteral("Tamamlanan"),
                        kIstatistikYesil,
                        QStringLiteral("ozetTamamlanan")),
                   1);
    ust->addWidget(tile(Fa::clipboardList,
                        QString::number(o.toplamCozulen),
                        beklenenli ? QStringLiteral("Çözülen Soru") : QStringLiteral("Çözülen"),
                        QColor::fromRgba(AppTheme::kBrandBlue),
                        QStringLiteral("ozetCozulen")),
                   1);
    grid->addLayout(ust, 0, 0);
    auto *alt = new QHBoxLayout;
    alt->setSpacing(10);
    alt->addWidget(tile(Fa::check,
                        QString::number(o.toplamDogru),
                        QStringLiteral("Doğru"),
                        kIstatistikYesil,
                        QStringLiteral("ozetDogru")),
                   1);
    alt->addWidget(tile(Fa::xmark,
                        QString::number(o.toplamYanlis),
                        QStringLiteral("Yanlış"),
                        kIstatistikKirmizi,
                        QStringLiteral("ozetYanlis")),
                   1);
    alt->addWidget(tile(Fa::circleQuestion,
                        QString::number(o.toplamBos),
                        QStringLiteral("Boş"),
                        kIstatistikGri,
                        QStringLiteral("ozetBos")),
                   1);
    grid->addLayout(alt, 1, 0);
    return w;
}

} // namespace CalismaOzetGrid
