/*
 * Shows a declared upload area as a stack of two faces, a button and a spinner, and hands the
 * chosen work to the declaration's callbacks. A click and a dropped file are the two ways in; both
 * ask mesgul() first, so neither starts work while the controller is busy. guncelle() turns the
 * controller's state into the visible face and the count line. It runs once at the end of
 * construction and again whenever the signal given by tazele fires.
 */
#include "ofis_yukleme_alani.h"

#include "ofis_parcalari.h"

#include "modules/kurum/views/kurum_ui.h"
#include "theme/kurum_design.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icon_label.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The first local file among dropped addresses; empty when none.
QString birakilanDosya(const QMimeData *m)
{
    // Null data and data without addresses both end here, so the drag handlers pass
    // event->mimeData() on unchecked.
    if (!m || !m->hasUrls())
        return {};
    // Addresses that are not local are passed over: a web address followed by a file gives the
    // file. Further local files are ignored.
    for (const QUrl &u : m->urls()) {
        if (u.isLocalFile())
            return u.toLocalFile();
    }
    return {};
}
} // namespace

OfisYuklemeAlani::OfisYuklemeAlani(const Ofis::YuklemeAlani &alan, KurumListeController &c, QWidget *parent)
    : QStackedWidget(parent)
    , m_alan(alan)
    , m_c(c)
{
    setObjectName(QStringLiteral("yuklemeAlani"));
    // Without a drop callback the widget takes no drops at all.
    setAcceptDrops(bool(m_alan.birakildi));
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    auto *hazir = new QPushButton(this);
    hazir->setObjectName(QStringLiteral("yuklemeDugmesi"));
    hazir->setAccessibleName(m_alan.baslik);
    hazir->setCursor(Qt::PointingHandCursor);
    hazir->setStyleSheet(OfisParcalari::dosyaAlaniStili(QStringLiteral("QPushButton#yuklemeDugmesi"), 16));
    auto *v = new QVBoxLayout(hazir);
    v->setSpacing(4);
    v->addStretch(1);
    auto *ikon = new IconLabel(m_alan.ikon, 34, renk, hazir);
    // The icon and the lines lie over the button; letting the mouse through makes the whole face
    // one click target.
    ikon->setAttribute(Qt::WA_TransparentForMouseEvents);
    v->addWidget(ikon, 0, Qt::AlignHCenter);
    const auto satir = [&](const QString &metin, int boy, int kalinlik, const QColor &r) {
        QLabel *l = KurumUi::text(metin, boy, kalinlik, r, hazir);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        v->addWidget(l);
        return l;
    };
    satir(m_alan.baslik, 15, 800, KurumUi::ink())->setObjectName(QStringLiteral("yuklemeBasligi"));
    for (qsizetype i = 0; i < m_alan.satirlar.size(); ++i)
        satir(m_alan.satirlar[i], i == 0 ? 13 : 11, i == 0 ? 400 : 500, KurumUi::muted());
    // The count label exists only with its callback, so guncelle() may call m_alan.satir whenever
    // m_satir is set.
    if (m_alan.satir) {
        m_satir = satir(QString(), 13, 400, KurumUi::muted());
        m_satir->setObjectName(QStringLiteral("yuklemeSatiri"));
    }
    v->addStretch(1);
    connect(hazir, &QPushButton::clicked, this, [this] {
        if (!mesgul() && m_alan.calistir)
            m_alan.calistir(m_c, window());
    });
    // The order of the two addWidget calls matters: the button becomes index 0 and the spinner
    // index 1, the numbers guncelle() switches between.
    addWidget(hazir);

    auto *busy = new DecoratedBox(KurumDesign::card(true, 16), this);
    busy->setObjectName(QStringLiteral("yukleniyor"));
    auto *bv = new QVBoxLayout(busy);
    bv->addStretch(1);
    bv->addWidget(new ProgressSpinner(28, renk, busy), 0, Qt::AlignHCenter);
    bv->addWidget(KurumUi::text(m_alan.mesgulMetni, 14, 600, KurumUi::muted(), busy), 0, Qt::AlignHCenter);
    bv->addStretch(1);
    addWidget(busy);
    setFixedHeight(m_alan.boy);

    // With no tazele, or a null signal from it, the face changes only when guncelle() is called
    // from outside.
    if (m_alan.tazele) {
        if (const RxSignal *degisim = m_alan.tazele(m_c))
            connect(degisim, &RxSignal::changed, this, &OfisYuklemeAlani::guncelle);
    }
    guncelle();
}

bool OfisYuklemeAlani::mesgul() const
{
    // A declaration without a busy callback is never busy.
    return m_alan.mesgul && m_alan.mesgul(m_c);
}

void OfisYuklemeAlani::guncelle()
{
    if (m_satir)
        m_satir->setText(m_alan.satir(m_c));
    setCurrentIndex(mesgul() ? 1 : 0);
}

void OfisYuklemeAlani::dragEnterEvent(QDragEnterEvent *event)
{
    // An enter event left unaccepted means Qt delivers no drop for that drag.
    if (m_alan.birakildi && !mesgul() && !birakilanDosya(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void OfisYuklemeAlani::dropEvent(QDropEvent *event)
{
    const QString yol = birakilanDosya(event->mimeData());
    // Asked again because work may have begun between the drag's entry and the drop.
    if (!m_alan.birakildi || mesgul() || yol.isEmpty())
        return;
    event->acceptProposedAction();
    m_alan.birakildi(m_c, window(), yol);
}
