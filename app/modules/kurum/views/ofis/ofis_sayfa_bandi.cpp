/*
 * Builds the tinted count strip and keeps its text and visibility in step with one number, either
 * a controller total or the length of a controller list. `kur` makes the widgets once; afterwards
 * a single closure, subscribed to that source, rewrites the text and shows or hides the whole
 * strip.
 */
#include "ofis_sayfa_bandi.h"

#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_view.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"
#include "widgets/wrap_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Ofis;

bool OfisSayfaBandi::var() const
{
    return !m_b.s.bant.tam.isEmpty() || !m_b.s.bant.liste.isEmpty();
}

// Meant for a page where `var()` is true: with neither source named, the total would be looked up
// under an empty name.
QWidget *OfisSayfaBandi::kur(QWidget *parent)
{
    const Bant &b = m_b.s.bant;
    auto *wrap = new QWidget(parent);
    auto *row = new QHBoxLayout(wrap);
    row->setContentsMargins(16, 0, 16, 0);
    auto *bant = new QFrame(wrap);
    bant->setObjectName(QStringLiteral("bant"));
    // The frame is selected by its object name because QLabel is itself a QFrame: a bare `QFrame`
    // rule would draw the border and fill around the icon and the texts too.
    bant->setStyleSheet(QStringLiteral("QFrame#bant { background: %1; border: 1px solid %2; border-radius: 10px; }"
                                       " QLabel { color: %3; font-size: 13px; }")
                            .arg(AppTheme::css(withOpacity(b.renk, 0.1)), AppTheme::css(withOpacity(b.renk, 0.5)),
                                 AppTheme::css(b.renk.darker(135))));
    auto *in = new QHBoxLayout(bant);
    in->setContentsMargins(12, 8, 12, 8);
    in->setSpacing(8);
    auto *ikon = new QLabel(bant);
    ikon->setPixmap(Icons::pixmap(b.ikon, 18, b.renk, m_b.sayfa.devicePixelRatioF()));
    in->addWidget(ikon);
    auto *metin = new WrapLabel(bant);
    metin->setObjectName(QStringLiteral("bantMetni"));
    if (b.alt.isEmpty()) {
        in->addWidget(metin, 1);
    } else {
        auto *metinler = new QVBoxLayout;
        metinler->setSpacing(2);
        metin->setStyleSheet(QStringLiteral("font-weight: 700;"));
        metinler->addWidget(metin);
        auto *alt = new WrapLabel(b.alt, bant);
        alt->setObjectName(QStringLiteral("bantAlti"));
        alt->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::css(b.renk)));
        metinler->addWidget(alt);
        in->addLayout(metinler, 1);
    }
    if (!b.dugme.isEmpty()) {
        auto *dugme = new QPushButton(b.dugme, bant);
        dugme->setObjectName(QStringLiteral("bantDugmesi"));
        dugme->setCursor(Qt::PointingHandCursor);
        dugme->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                            " border-radius: 8px; font-weight: 700; padding: 6px 14px; }"
                                            "QPushButton:hover { background: %2; }")
                                 .arg(AppTheme::css(b.renk), AppTheme::css(b.renk.lighter(110))));
        // The page is the connection's context, so a click can't reach the action once the page is
        // destroyed.
        QObject::connect(dugme, &QPushButton::clicked, &m_b.sayfa, [this] {
            if (m_b.s.bant.calistir)
                m_b.s.bant.calistir(m_b.k(), &m_b.sayfa);
        });
        in->addWidget(dugme);
    }
    row->addWidget(bant);
    const QString tam = b.tam;
    const QString liste = b.liste;
    // A named list wins over a total when both are given. The names are captured by value, as the
    // closure outlives this call.
    const auto guncelle = [this, wrap, metin, tam, liste] {
        const qint64 n = liste.isEmpty() ? m_b.c->tam(tam)() : qint64(m_b.c->liste(liste)().size());
        metin->setText(n > 0 && m_b.s.bant.metin ? m_b.s.bant.metin(n) : QString());
        // The outer holder is hidden, not just the frame, so the side margins leave the column's
        // layout with it.
        wrap->setVisible(n > 0);
    };
    if (liste.isEmpty())
        m_b.c->tam(tam).subscribe(wrap, guncelle);
    else
        m_b.c->liste(liste).subscribe(wrap, guncelle);
    // Sets the first state before the strip is returned, without relying on a change of the
    // source.
    guncelle();
    return wrap;
}
