/*
 * Draws a path of steps as buttons: back, root, then one per step with an arrow before it. Nothing
 * is updated in place: each selection change of the controller empties the row and builds it again
 * from the step names the declaration returns. A click only passes a target index to `git`; the
 * bar changes when the controller reports the new selection.
 */
#include "ofis_yol_cubugu.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/renkler.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

OfisYolCubugu::OfisYolCubugu(KurumListeController &c, Ofis::YolCubugu yol, QWidget *parent)
    : QWidget(parent)
    , m_c(c)
    , m_yol(std::move(yol))
{
    setObjectName(QStringLiteral("yolCubugu"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_satir = new QHBoxLayout(this);
    m_satir->setContentsMargins(16, 4, 16, 4);
    m_satir->setSpacing(4);
    connect(&c, &KurumListeController::secimDegisti, this, &OfisYolCubugu::kur);
    // The signal reports later changes only, so the first drawing is done by hand.
    kur();
}

void OfisYolCubugu::dugmeEkle(const QString &metin, IconGlyph ikon, qsizetype hedef, bool kalin, const QString &ad)
{
    auto *b = new QToolButton(this);
    b->setObjectName(ad.isEmpty() ? QStringLiteral("yolAdimi") : ad);
    b->setText(metin);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    if (!ikon.isNull()) {
        b->setIcon(Icons::icon(ikon, Renkler::mavi));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    QFont f = b->font();
    f.setBold(kalin);
    b->setFont(f);
    // The target is copied into the lambda, so a button keeps the index it was made with. Without
    // a `git` function a click does nothing.
    connect(b, &QToolButton::clicked, this, [this, hedef] {
        if (m_yol.git)
            m_yol.git(m_c, hedef);
    });
    m_satir->addWidget(b);
}

void OfisYolCubugu::kur()
{
    // Later: the bar may be drawn again from inside one of its own buttons.
    while (QLayoutItem *item = m_satir->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // Deletion waits for the event loop, and until then the old widget is still a child of
            // the bar; hidden, it does not show over the new row.
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands over the item, spacers included, and leaves its widget to be dealt with
        // separately.
        delete item;
    }
    const QStringList adimlar = m_yol.adimlar(m_c);
    setVisible(!adimlar.isEmpty());
    if (adimlar.isEmpty())
        return;
    // The last step is the current one, so back means the one before it: with three steps, index
    // 1. With a single step this gives -1, the same target as the root button.
    dugmeEkle(QStringLiteral("Geri"), MaterialIcon::arrowBack, adimlar.size() - 2, false, QStringLiteral("yolGeri"));
    m_satir->addSpacing(8);
    dugmeEkle(m_yol.kok, m_yol.kokIkonu, -1, false, QStringLiteral("yolKoku"));
    for (qsizetype i = 0; i < adimlar.size(); ++i) {
        auto *ok = new QLabel(this);
        ok->setPixmap(Icons::pixmap(MaterialIcon::chevronRight, 16, Renkler::gri, devicePixelRatioF()));
        m_satir->addWidget(ok);
        dugmeEkle(adimlar[i], {}, i, true);
    }
    m_satir->addStretch(1);
}
