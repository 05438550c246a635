/*
 * Frames a viewer's body with a coloured bar and a stack that shows loading, failure or the body.
 * The widget loads nothing and turns no page itself: its buttons emit signals, and the owner
 * answers by calling the state methods and `setSayfa`. The owner gives the body with `setIcerik`
 * before saying `hazir`. The stack's current page is the state itself, and `m_neden` holds the
 * failure's reason beside it.
 */
#include "ofis_goruntuleyici.h"

#include "ofis_parcalari.h"

#include "core/navigation/app_navigator.h"
#include "sayfalar/shared/views/atlas_ui.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton *goruntuleyiciDugmesi(const IconGlyph &ikon, const QString &ipucu, const QString &ad, QWidget *ebeveyn)
{
    auto *b = new QToolButton(ebeveyn);
    b->setObjectName(ad);
    b->setIcon(Icons::icon(ikon, Qt::white));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(ipucu);
    // The button has no text, so assistive tools read the tooltip, or the object name where there
    // is none.
    b->setAccessibleName(ipucu.isEmpty() ? ad : ipucu);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 6px; }"));
    return b;
}
} // namespace

OfisGoruntuleyici::OfisGoruntuleyici(Ofis::Goruntuleyici g, QWidget *parent)
    : QWidget(parent)
    , m_g(std::move(g))
{
    auto *kolon = new QVBoxLayout(this);
    kolon->setContentsMargins(0, 0, 0, 0);
    kolon->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("goruntuleyiciBari"));
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, m_g.renk);
    bar->setPalette(p);
    bar->setFixedHeight(56);
    auto *satir = new QHBoxLayout(bar);
    satir->setContentsMargins(6, 0, 8, 0);
    satir->setSpacing(4);
    QToolButton *geri = goruntuleyiciDugmesi(MaterialIcon::arrowBack, QStringLiteral("Geri"), QStringLiteral("geri"), bar);
    // The navigator is looked up at the press, not when the bar is built, and without an active
    // one the press does nothing.
    connect(geri, &QToolButton::clicked, this, [] {
        if (AppNavigator *nav = AppNavigator::active())
            nav->back();
    });
    satir->addWidget(geri);
    QLabel *baslik = AtlasUi::label(m_g.baslik, 17, 700, Qt::white, bar);
    baslik->setObjectName(QStringLiteral("baslik"));
    // A label's minimum is otherwise its whole text, and a long title would then force the bar
    // wider than the page.
    baslik->setMinimumWidth(40);
    satir->addWidget(baslik, 1);
    m_onceki = goruntuleyiciDugmesi(MaterialIcon::chevronLeft, QStringLiteral("Önceki sayfa"), QStringLiteral("onceki"), bar);
    connect(m_onceki, &QToolButton::clicked, this, &OfisGoruntuleyici::onceIstendi);
    satir->addWidget(m_onceki);
    m_sayac = AtlasUi::label({}, 14, 600, Qt::white, bar);
    m_sayac->setObjectName(QStringLiteral("sayac"));
    satir->addWidget(m_sayac);
    m_sonraki = goruntuleyiciDugmesi(MaterialIcon::chevronRight, QStringLiteral("Sonraki sayfa"), QStringLiteral("sonraki"), bar);
    connect(m_sonraki, &QToolButton::clicked, this, &OfisGoruntuleyici::sonrakiIstendi);
    satir->addWidget(m_sonraki);
    for (qsizetype i = 0; i < m_g.eylemler.size(); ++i) {
        const Ofis::BarDugmesi &e = m_g.eylemler.at(i);
        QToolButton *b = goruntuleyiciDugmesi(e.ikon, e.ipucu, e.ad, bar);
        // The action is captured by index and read from `m_g`, which lives as long as the widget.
        // An action without a `calistir` does nothing.
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (const auto &is = m_g.eylemler.at(i).calistir)
                is(this);
        });
        satir->addWidget(b);
    }
    kolon->addWidget(bar);

    m_govde = new QStackedWidget(this);
    m_govde->setObjectName(QStringLiteral("goruntuleyiciGovdesi"));
    m_govde->setAutoFillBackground(true);
    QPalette gp = m_govde->palette();
    gp.setColor(QPalette::Window, m_g.zemin);
    m_govde->setPalette(gp);
    m_yukleniyor = OfisParcalari::yukleniyor(m_govde);
    // The first widget added to an empty stack becomes its current one, so a new viewer starts out
    // loading.
    m_govde->addWidget(m_yukleniyor);
    // "Tekrar Dene" just emits the signal. The failure stays on show until the owner calls
    // `yukleniyor` or `hazir`.
    m_hata = EmptyState::failure(QString(), [this] { Q_EMIT tekrarIstendi(); }, m_govde);
    m_govde->addWidget(m_hata);
    kolon->addWidget(m_govde, 1);
    setSayfa(0, 0);
}

// The stack takes the body as its child, and adding it does not switch the page.
void OfisGoruntuleyici::setIcerik(QWidget *icerik)
{
    m_icerik = icerik;
    m_govde->addWidget(icerik);
}

void OfisGoruntuleyici::yukleniyor()
{
    m_neden.clear();
    m_govde->setCurrentWidget(m_yukleniyor);
}

// Without a body the page on show stays, though the reason is already cleared. The counter is not
// restored here: after a failure has reset it, the owner has to call `setSayfa` again.
void OfisGoruntuleyici::hazir()
{
    m_neden.clear();
    if (m_icerik) {
        m_govde->setCurrentWidget(m_icerik);
        // Focus moves to the body so that keys reach it without a click first.
        m_icerik->setFocus();
    }
}

void OfisGoruntuleyici::hata(const QString &neden)
{
    // The reason is kept without the heading, which is put on a line above it for display alone,
    // so `hataMetni` returns the bare reason.
    m_neden = neden;
    m_hata->setMessage(m_g.hataBasligi.isEmpty() ? neden : m_g.hataBasligi + u'\n' + neden);
    m_govde->setCurrentWidget(m_hata);
    setSayfa(0, 0);
}

void OfisGoruntuleyici::setSayfa(int sayfa, int toplam)
{
    m_sayfa = sayfa;
    m_toplam = toplam;
    const bool acik = toplam > 0;
    m_sayac->setText(sayacMetni());
    m_sayac->setVisible(acik);
    // A single page shows "1 / 1" without arrows. On page 3 of 3 both arrows show and the next one
    // is disabled; with a total of 0 the counter and arrows are hidden.
    m_onceki->setVisible(toplam > 1);
    m_sonraki->setVisible(toplam > 1);
    m_onceki->setEnabled(sayfa > 1);
    m_sonraki->setEnabled(sayfa < toplam);
}

QString OfisGoruntuleyici::sayacMetni() const
{
    return m_toplam > 0 ? QStringLiteral("%1 / %2").arg(m_sayfa).arg(m_toplam) : QString();
}

QString OfisGoruntuleyici::hataMetni() const
{
    return m_govde->currentWidget() == m_hata ? m_neden : QString();
}

QWidget *OfisGoruntuleyici::gosterilen() const
{
    return m_govde->currentWidget();
}
