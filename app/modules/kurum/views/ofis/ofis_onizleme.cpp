/*
 * Builds a dialog from a declared preview, top to bottom: a title row with a close button, a
 * tinted box with the text, then an optional note and an optional closing line. It is opened
 * without blocking, and the pointer handed back is good only until the dialog closes, because
 * closing deletes it.
 */
#include "ofis_onizleme.h"

#include "modules/kurum/views/kurum_ui.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

QDialog *OfisOnizleme::ac(const Ofis::Onizleme &o, QWidget *parent)
{
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    // Parented to the whole window and not to the widget that asked, so the dialog outlives that
    // widget if a refresh removes it. Without a parent it stands alone.
    auto *d = new QDialog(parent ? parent->window() : nullptr);
    d->setObjectName(QStringLiteral("onizlemeDialogu"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(o.baslik);
    // A cap and not a fixed width: a short preview may be narrower.
    d->setMaximumWidth(o.genislik);
    auto *col = new QVBoxLayout(d);
    col->setContentsMargins(18, 16, 18, 16);
    col->setSpacing(10);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(10);
    ust->addWidget(KurumUi::iconPlate(o.ikon, renk, d, 34));
    QLabel *baslik = KurumUi::text(o.baslik, 15, QFont::Bold, AppTheme::textDark(), d);
    baslik->setObjectName(QStringLiteral("onizlemeBasligi"));
    ust->addWidget(baslik, 1);
    auto *kapat = new QToolButton(d);
    kapat->setText(QStringLiteral("×"));
    kapat->setAutoRaise(true);
    kapat->setToolTip(QStringLiteral("Kapat"));
    kapat->setAccessibleName(QStringLiteral("Kapat"));
    QObject::connect(kapat, &QToolButton::clicked, d, &QDialog::close);
    ust->addWidget(kapat);
    col->addLayout(ust);
    auto *kutu = new DecoratedBox(KurumDesign::iconPlate(renk, 0.07, 12), d);
    auto *kc = new QVBoxLayout(kutu);
    kc->setContentsMargins(14, 12, 14, 12);
    kc->setSpacing(6);
    if (!o.kutuBasligi.isEmpty()) {
        QLabel *b = KurumUi::text(o.kutuBasligi, 14, QFont::Bold, AppTheme::textDark(), kutu);
        b->setObjectName(QStringLiteral("onizlemeKutuBasligi"));
        // Shown as plain text, so characters such as < or & in the content appear as written and
        // are not read as markup.
        b->setTextFormat(Qt::PlainText);
        b->setWordWrap(true);
        kc->addWidget(b);
    }
    QLabel *metin = KurumUi::text(o.metin, 13, QFont::Normal, AppTheme::textBody(), kutu);
    metin->setObjectName(QStringLiteral("onizlemeMesaji"));
    metin->setTextFormat(Qt::PlainText);
    metin->setWordWrap(true);
    kc->addWidget(metin);
    col->addWidget(kutu);
    if (!o.not_.isEmpty()) {
        QLabel *n = KurumUi::text(o.not_, 11, QFont::Normal, AppTheme::textGray(), d);
        // Starts from the font the helper has set, so size and weight stay and only the slant is
        // added.
        QFont f = n->font();
        f.setItalic(true);
        n->setFont(f);
        n->setWordWrap(true);
        col->addWidget(n);
    }
    if (!o.alt.isEmpty()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        // The icon belongs to the closing line and is not drawn without its text.
        if (!o.altIkon.isNull()) {
            auto *ik = new QLabel(d);
            // Drawn for the screen's pixel ratio, so it stays sharp on dense displays.
            ik->setPixmap(Icons::pixmap(o.altIkon, 16, AppTheme::textGray(), d->devicePixelRatioF()));
            row->addWidget(ik);
        }
        QLabel *alt = KurumUi::text(o.alt, 12, QFont::Medium, AppTheme::textGray(), d);
        alt->setObjectName(QStringLiteral("onizlemeAlti"));
        alt->setTextFormat(Qt::PlainText);
        row->addWidget(alt, 1);
        col->addLayout(row);
    }
    // `open` makes the dialog modal to its window and returns at once, so the caller goes on while
    // it is up.
    d->open();
    return d;
}
