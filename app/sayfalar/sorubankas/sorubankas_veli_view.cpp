/*
 * Loads the report of one chosen child and shows it as a list of cards under an optional summary
 * card. The constructor, sec() and the refresh action start yukle(), which stores rows and summary
 * in members, and ciz() redraws from those members alone. Loads may overlap, so a running number
 * and the child's id decide which reply is kept. The child strip is built once in the constructor
 * and lies outside what ciz() rebuilds.
 */
#include "sorubankas_veli_view.h"

#include "core/guarded.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_cevap.h"
#include "sorubankas_ogrenci_parcalari.h"
#include "sorubankas_ui.h"
#include "theme/app_typography.h"
#include "widgets/app_shell.h"
#include "widgets/icons/glyphs.h"
#include "widgets/progress_spinner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Builds the summary from three equally wide cells, each a value over its label. The card has no
// parent here; the layout ciz() puts it into takes it over.
QWidget *ozetKart(const Json &ozet)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("veliOzet"));
    card->setStyleSheet(
        QStringLiteral("#veliOzet { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                       "stop:0 #E65100, stop:1 #FB8C00); border-radius: 16px; }"));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 14, 12, 14);
    const QList<std::pair<QString, QString>> cells{
        {SoruCevap::metin(ozet, "atama_sayisi"), QStringLiteral("Toplam Atama")},
        {SoruCevap::metin(ozet, "tamamlanan"), QStringLiteral("Tamamlanan")},
        {u'%' + SoruCevap::metin(ozet, "ortalama_yuzde"), QStringLiteral("Ortalama")}};
    for (const auto &[value, label] : cells) {
        auto *cell = new QVBoxLayout;
        auto *v = new QLabel(value, card);
        // The visible label is also the end of the object name, so rewording a label renames its
        // value widget too.
        v->setObjectName(QStringLiteral("veliOzet_") + label);
        v->setAlignment(Qt::AlignCenter);
        v->setFont(AppTypography::font(22, 800));
        v->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        cell->addWidget(v);
        auto *l = new QLabel(label, card);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: rgba(255,255,255,210); background: transparent;"));
        cell->addWidget(l);
        row->addLayout(cell, 1);
    }
    return card;
}
} // namespace

// Gives at most one entry, so a view built from this list alone has no child strip.
QList<VeliCocuk> SorubankasVeliView::cocukListesi(std::optional<qint64> cocukId,
                                                  const QString &cocukAd)
{
    // The empty optional is tested first because reading it would be undefined.
    if (!cocukId || *cocukId <= 0)
        return {};
    return {{cocukAd.isEmpty() ? u'#' + QString::number(*cocukId) : cocukAd, *cocukId}};
}

SorubankasVeliView::SorubankasVeliView(QList<VeliCocuk> cocuklar, bool standalone, QWidget *parent)
    : QWidget(parent)
    , m_cocuklar(std::move(cocuklar))
    , m_stack(new QStackedWidget)
    , m_liste(new SBLazyList)
{
    setObjectName(QStringLiteral("sorubankasVeliView"));
    // With no children m_secili stays empty, and yukle() then returns without asking for anything.
    if (!m_cocuklar.isEmpty())
        m_secili = m_cocuklar.first();
    auto *body = new QWidget;
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // A single child leaves nothing to choose, so m_secici stays null; code that uses it has to
    // check.
    if (m_cocuklar.size() >= 2) {
        auto *strip = new QWidget(body);
        strip->setObjectName(QStringLiteral("cocukSeridi"));
        strip->setAttribute(Qt::WA_StyledBackground);
        strip->setStyleSheet(QStringLiteral("#cocukSeridi { background: white; }"));
        auto *sl = new QHBoxLayout(strip);
        sl->setContentsMargins(16, 10, 16, 10);
        m_secici = new QComboBox(strip);
        m_secici->setObjectName(QStringLiteral("cocukSecici"));
        // Items go in with the order of m_cocuklar, which lets sec() use the combo box index
        // directly as a list index.
        for (const VeliCocuk &c : std::as_const(m_cocuklar))
            m_secici->addItem(c.ad);
        connect(m_secici, &QComboBox::activated, this, &SorubankasVeliView::sec);
        sl->addWidget(SB::labelled(QStringLiteral("Öğrenci"), m_secici, strip), 1);
        m_column->addWidget(strip);
    }
    // The order of these three pages is fixed by ciz(), which picks them by number: 0 loading, 1
    // empty text, 2 list.
    m_stack->addWidget(SB::loadingPage());
    m_stack->addWidget(SB::emptyText(QStringLiteral("Henüz atama yok"), QStringLiteral("veliBos")));
    m_stack->addWidget(m_liste);
    m_column->addWidget(m_stack, 1);
    const SBTopAction refresh{Fa::arrowsRotate, QStringLiteral("Yenile"), [this] {
                                  Guarded::start(yukle());
                              }};
    AppShell::fill(this,
                   {QStringLiteral("Soru Bankası"),
                    {QStringLiteral("Veli"), QStringLiteral("Çocuğum")},
                    UserRole::veli,
                    body,
                    QList<QWidget *>{refresh.appBarButton()},
                    nullptr,
                    standalone,
                    nullptr});
    // Drawn once before loading so that a view without children settles on the empty text, as
    // yukle() would leave the stack untouched.
    ciz();
    Guarded::start(yukle());
}

void SorubankasVeliView::sec(int index)
{
    // An index outside the list, such as the -1 of a combo box without a selection, changes
    // nothing.
    if (index < 0 || index >= m_cocuklar.size())
        return;
    m_secili = m_cocuklar.at(index);
    // Keeps the box in step when sec() is called from code. This does not call sec() again,
    // because activated is sent only for a choice made by the user.
    if (m_secici)
        m_secici->setCurrentIndex(index);
    Guarded::start(yukle());
}

// Choosing the child comes before the call, since the id is read from m_secili at the start.
// Running loads are not cancelled; their replies are sorted out after the wait.
QCoro::Task<> SorubankasVeliView::yukle()
{
    if (!m_secili)
        co_return;
    // The view can be destroyed while the reply is awaited. self must therefore be tested before
    // any member is read again.
    QPointer<SorubankasVeliView> self(this);
    // Each load takes the next number. If child A's load gets 1 and child B's gets 2, A's late
    // reply finds 1 against 2 and is dropped, whichever arrives first.
    const quint64 okuma = ++m_okuma;
    const qint64 cocuk = m_secili->id;
    m_yukleniyor = true;
    ciz();
    QCoro::Task<SoruBankasiApiService::OgrenciRaporu> call
        = SoruBankasiApiService::ogrenciRapor(cocuk);
    SoruBankasiApiService::OgrenciRaporu rapor = co_await std::move(call);
    // Only the newest load, and only for the child still chosen.
    if (!self || okuma != m_okuma || !m_secili || m_secili->id != cocuk)
        co_return;
    m_raporlar = std::move(rapor.raporlar);
    m_ozet = std::move(rapor.ozet);
    // Cleared only by the accepted reply. A dropped one leaves it set, because the newer load is
    // still waiting or has already cleared it.
    m_yukleniyor = false;
    ciz();
}

void SorubankasVeliView::ciz()
{
    // The summary card is rebuilt on every draw. deleteLater() leaves the old one in the layout
    // until the event loop runs, so the new position is looked up from m_stack and not from a
    // fixed number.
    if (m_ozetKart) {
        m_ozetKart->deleteLater();
        m_ozetKart = nullptr;
    }
    const bool ozetVar = m_ozet.is_object() && !m_ozet.empty();
    if (m_yukleniyor) {
        m_stack->setCurrentIndex(0);
    } else if (m_raporlar.isEmpty()) {
        m_stack->setCurrentIndex(1);
    } else {
        m_stack->setCurrentIndex(2);
        // The row builder captures its own copy, so rows built later still match the count given
        // to reset() even after m_raporlar is replaced. Copying a QList shares its data until one
        // side changes.
        const QList<OgrenciAtama> rows = m_raporlar;
        m_liste->reset(int(rows.size()), [rows](int i) { return raporKart(rows.at(i)); });
    }
    // Independent of the rows: a report with a summary but no assignments shows the card above the
    // empty text.
    if (ozetVar) {
        auto *holder = new QWidget;
        auto *hl = new QVBoxLayout(holder);
        hl->setContentsMargins(16, 12, 16, 0);
        hl->addWidget(ozetKart(m_ozet));
        m_ozetKart = holder;
        // Inserting at the place of m_stack pushes the stack down by one. With a child strip at 0
        // and the stack at 1, the card lands at 1 between them.
        m_column->insertWidget(m_column->indexOf(m_stack), holder);
    }
}

// The status decides between two layouts: a finished assignment shows percentage, answer counts
// and points, any other status a waiting chip and the answered count.
QWidget *SorubankasVeliView::raporKart(const OgrenciAtama &a, QWidget *parent)
{
    const bool bitti = a.durum == u"tamamlandi";
    QFrame *card = SB::card(parent);
    card->setObjectName(QStringLiteral("raporKart"));
    // The style sheet selects by object name, so after the rename its selector has to be changed
    // as well or the card loses its look.
    card->setStyleSheet(
        card->styleSheet().replace(QStringLiteral("#sbCard"), QStringLiteral("#raporKart")));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);
    auto *top = new QHBoxLayout;
    QLabel *title = SB::heading(a.baslik, 15, card);
    title->setWordWrap(true);
    top->addWidget(title, 1);
    if (bitti) {
        auto *p = new QLabel(SoruCevap::yuzde1(a.yuzde), card);
        p->setObjectName(QStringLiteral("raporYuzde"));
        p->setFont(AppTypography::font(18, 800));
        p->setStyleSheet(QStringLiteral("color: #4527A0;"));
        top->addWidget(p);
    }
    column->addLayout(top);
    if (a.atayanAd && !a.atayanAd->isEmpty())
        column->addWidget(SB::secondary(QStringLiteral("Atayan: ") + *a.atayanAd, card));
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    // Both branches below set this, so it can be used without a check afterwards.
    QLabel *right = nullptr;
    if (bitti) {
        bottom->addWidget(SBParca::chip(
            QStringLiteral("D ") + QString::number(a.dogru), 0xFF2E7D32, 0xFFE8F5E9, card, true));
        bottom->addWidget(SBParca::chip(
            QStringLiteral("Y ") + QString::number(a.yanlis), 0xFFC62828, 0xFFFFEBEE, card, true));
        bottom->addWidget(SBParca::chip(
            QStringLiteral("B ") + QString::number(a.bos), 0xFF616161, 0xFFF3F4F6, card, true));
        // Points are rounded to whole numbers, halves away from zero: 7.5 of 10 reads "8 / 10
        // puan".
        right = SB::secondary(QStringLiteral("%1 / %2 puan")
                                  .arg(std::llround(a.alinanPuan))
                                  .arg(std::llround(a.toplamPuan)),
                              card);
    } else {
        bottom->addWidget(
            SBParca::chip(QStringLiteral("Bekliyor"), 0xFFEF6C00, 0xFFFFF3E0, card, true));
        right = SB::secondary(QStringLiteral("%1/%2 cevap").arg(a.cevaplanan).arg(a.toplamSoru),
                              card);
    }
    bottom->addStretch(1);
    right->setObjectName(QStringLiteral("raporSag"));
    right->setWordWrap(false);
    bottom->addWidget(right);
    column->addLayout(bottom);
    return card;
}
