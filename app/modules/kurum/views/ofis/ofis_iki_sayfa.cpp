#include "ofis_iki_sayfa.h"

#include "ofis_kart_listesi.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_view.h"

#include "core/guarded.h"
#include "theme/app_theme.h"
#include "widgets/empty_state.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// A pane's page fills it and scrolls its own cards. The pane draws the
// background: a sheet of the page's own set once it is made restyled it whole.
OfisSayfaView *panelSayfasi(const std::shared_ptr<KurumListeController> &c, Ofis::Sayfa s, QWidget *pane)
{
    s.cerceve = false;
    s.zeminsiz = true;
    auto *col = new QVBoxLayout(pane);
    col->setContentsMargins(0, 0, 0, 0);
    auto *page = new OfisSayfaView(c, std::move(s), pane);
    col->addWidget(page);
    return page;
}
} // namespace

OfisIkiSayfa::OfisIkiSayfa(std::shared_ptr<KurumListeController> c, OfisIkiPanel::Duzen duzen,
                           Ofis::Sayfa birinci, Ofis::Sayfa ikinci, QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
{
    setObjectName(QStringLiteral("ofisIkiSayfa"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ofisIkiSayfa { background: %1; }").arg(AppTheme::css(AppTheme::backgroundColor())));
    auto *kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    m_yigin = new QStackedWidget(this);
    kok->addWidget(m_yigin);
    m_yukleniyor = OfisParcalari::yukleniyor(m_yigin);
    m_yigin->addWidget(m_yukleniyor);
    m_paneller = new OfisIkiPanel(duzen, m_yigin);
    m_yigin->addWidget(m_paneller);
    m_birinci = panelSayfasi(m_c, std::move(birinci), m_paneller->birinci());
    m_ikinci = panelSayfasi(m_c, std::move(ikinci), m_paneller->ikinci());
    // A first pane as tall as its cards: one above the other, its cards
    // scroll with the pane.
    if (duzen.birinciIcerigeGore) {
        const auto uydur = [this](bool yanYana) {
            if (OfisKartListesi *l = m_birinci->kartListesi())
                l->setIcerigeUyar(!yanYana);
        };
        connect(m_paneller, &OfisIkiPanel::duzenDegisti, this, uydur);
        uydur(m_paneller->yanYana());
    }

    m_c->yukleniyor.subscribe(this, [this] { goster(); });
    m_c->hata.subscribe(this, [this] { goster(); });
    m_c->liste(m_birinci->sayfa().liste).subscribe(this, [this] { goster(); });
    goster();
}

void OfisIkiSayfa::hataKur()
{
    // Made the first time a load fails.
    if (m_hata)
        return;
    const std::weak_ptr<KurumListeController> zayif = m_c;
    m_hata = EmptyState::failure(QString(), [zayif] {
        if (auto c = zayif.lock())
            Guarded::start(c->yukle(true));
    }, m_yigin);
    m_yigin->addWidget(m_hata);
    // Its retry where Tab found it when it was made with the page: before the pane pages.
    QList<QWidget *> odaklilar;
    for (QWidget *w : m_hata->findChildren<QWidget *>()) {
        if (w->focusPolicy() != Qt::NoFocus)
            odaklilar.append(w);
    }
    OfisParcalari::odakSirasinaKoy(m_birinci->previousInFocusChain(), odaklilar);
}

QWidget *OfisIkiSayfa::gosterilen() const
{
    return m_yigin->currentWidget();
}

void OfisIkiSayfa::goster()
{
    const bool bos = m_c->liste(m_birinci->sayfa().liste)().isEmpty();
    if (bos && !m_c->hata().isEmpty()) {
        hataKur();
        m_hata->setMessage(m_c->hata());
        m_yigin->setCurrentWidget(m_hata);
    } else {
        m_yigin->setCurrentWidget(bos && m_c->yukleniyor() ? m_yukleniyor : m_paneller);
    }
}
