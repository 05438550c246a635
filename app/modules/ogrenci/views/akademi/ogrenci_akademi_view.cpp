/*
 * Runs a page stack whose bottom page is the academy home and keeps the ids of the pages above it
 * in m_sayfalar. The signals of the home, the level list and the browser end in seviyeAc(),
 * seviyeListesiAc() or ustuKapat(), so pages never open or close each other. A command from the
 * shared auth controller first clears the stack down to the home and then opens a level list.
 */
#include "ogrenci_akademi_view.h"

#include "akademi_ana_sayfa.h"
#include "akademi_browse_view.h"
#include "akademi_seviye_listesi_view.h"
#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "widgets/app_shell.h"
#include "widgets/navigation/page_stack.h"

#include <QTimer>
#include <QVBoxLayout>

OgrenciAkademiView::OgrenciAkademiView(QString tip, bool standalone, QWidget *parent)
    : QWidget(parent)
    , m_auth(OgrenciAuthController::bul())
    , m_tip(std::move(tip))
{
    setObjectName(QStringLiteral("ogrenciAkademiView"));
    m_stack = new PageStack;
    m_stack->setObjectName(QStringLiteral("akademiNavigator"));
    m_ana = new AkademiAnaSayfa;
    connect(m_ana, &AkademiAnaSayfa::seviyeAcildi, this, &OgrenciAkademiView::seviyeAc);
    connect(
        m_ana, &AkademiAnaSayfa::seviyeListesiAcildi, this, &OgrenciAkademiView::seviyeListesiAc);
    // The home takes id 1 and is left out of m_sayfalar, so neither ustuKapat() nor hepsiniKapat()
    // can remove it.
    m_stack->pushPage(++m_sonId, m_ana, RouteTransition::fade);
    OgrenciUi::sayfaCercevesi(this, m_stack, standalone, QStringLiteral("Akademi"));
    m_auth->akademiKomut.subscribe(this, [this] { komutCalistir(false); });
    // A command given before the page existed (the tab was opened by it).
    QTimer::singleShot(0, this, [this] { komutCalistir(true); });
}

OgrenciAkademiView::~OgrenciAkademiView() = default;

int OgrenciAkademiView::sayfaSayisi() const
{
    return m_stack->count();
}

QWidget *OgrenciAkademiView::ustSayfa() const
{
    return m_stack->topPage();
}

void OgrenciAkademiView::it(QWidget *page)
{
    const quint64 id = ++m_sonId;
    m_sayfalar.append(id);
    m_stack->pushPage(id, page, RouteTransition::slide);
}

void OgrenciAkademiView::ustuKapat()
{
    if (m_sayfalar.isEmpty())
        return;
    m_stack->popPage(m_sayfalar.takeLast(), RouteTransition::slide);
}

void OgrenciAkademiView::hepsiniKapat()
{
    // A running slide is brought to its end first, so that the pages are removed from a settled
    // stack.
    m_stack->finishTransition();
    while (!m_sayfalar.isEmpty())
        m_stack->removePage(m_sayfalar.takeLast());
}

void OgrenciAkademiView::seviyeAc(const AkademiSeviye &seviye, AkademiTip tip)
{
    auto *page = new AkademiBrowseView(seviye, tip);
    connect(page, &AkademiBrowseView::kapatIstendi, this, [this] { ustuKapat(); });
    it(page);
}

void OgrenciAkademiView::seviyeListesiAc(AkademiTip tip)
{
    auto *page = new AkademiSeviyeListesiView(tip);
    connect(page, &AkademiSeviyeListesiView::seviyeAcildi, this, &OgrenciAkademiView::seviyeAc);
    connect(page, &AkademiSeviyeListesiView::geriIstendi, this, [this] { ustuKapat(); });
    it(page);
}

bool OgrenciAkademiView::geriGit()
{
    if (m_sayfalar.isEmpty())
        return false;
    // The browser gets the first chance to step back inside itself. Only when its geri() returns
    // false is the whole page closed.
    if (auto *browse = qobject_cast<AkademiBrowseView *>(m_stack->topPage());
        browse && browse->geri())
        return true;
    ustuKapat();
    return true;
}

void OgrenciAkademiView::komutCalistir(bool initial)
{
    // The controller's type wins. The one given to the constructor counts only on the first,
    // delayed run, and both are cleared below, so a command that arrives before that run leaves it
    // nothing to repeat.
    QString tip = m_auth->tip;
    if (initial && tip.isEmpty())
        tip = m_tip;
    if (tip.isEmpty())
        return;
    // Emptied first so that a command runs once.
    m_auth->tip.clear();
    m_tip.clear();
    hepsiniKapat();
    // Only the exact text "pdf" selects the PDF list; any other text that is not empty opens the
    // videos.
    seviyeListesiAc(tip == QStringLiteral("pdf") ? AkademiTip::pdf : AkademiTip::video);
}
