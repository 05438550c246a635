/*
 * Chooses the one widget the page's list area shows at a time. kur() stacks the content the page
 * declares (table, sections or cards), and goster() picks among that content and the spinner,
 * empty and failure states by a fixed precedence. Those states are made on first use and then
 * kept, so their text is set again at each showing. goster() does nothing until kur() has
 * finished, and kesildiNotu() reads the widget currently shown, so it belongs after goster().
 */
#include "ofis_durum_alani.h"

#include "ofis_arama.h"
#include "ofis_bolumler.h"
#include "ofis_kart_listesi.h"
#include "ofis_kart_model.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_kartlari.h"
#include "ofis_sayfa_view.h"
#include "ofis_tablo.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/app_theme.h"
#include "widgets/empty_state.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

using namespace Ofis;

void OfisDurumAlani::kur(QWidget *ust, QVBoxLayout *ustCol, bool kolon, bool kayan)
{
    const Sayfa &s = m_b.s;
    // Only this area shows the spinner, the empty text or the failure.
    m_alan = new QStackedWidget(ust);
    m_alan->setObjectName(QStringLiteral("listeAlani"));
    if (s.alanKenari > 0)
        m_alan->setContentsMargins(s.alanKenari, 0, s.alanKenari, 0);
    if (s.alanBoyu > 0) {
        m_alan->setFixedHeight(s.alanBoyu);
        ustCol->addWidget(m_alan);
    } else {
        ustCol->addWidget(m_alan, 1);
    }
    if (!s.tablo.liste.isEmpty()) {
        m_tablo = new OfisTablo(s.tablo, m_b.k(), m_alan);
        m_alan->addWidget(m_tablo);
    }
    if (kolon) {
        m_bolumler = m_b.bolumler->kolonKur(m_alan);
        m_alan->addWidget(m_bolumler);
    } else if (!s.liste.isEmpty() || std::any_of(s.sekmeler.begin(), s.sekmeler.end(), [](const Sekme &t) {
                   // A tab without a body of its own falls back to the cards, so one such tab is
                   // enough to need the card list. With no page list and a body on every tab, no
                   // card list is made.
                   return !t.liste.isEmpty() || !t.govde;
               })) {
        // A page naming no list (a form's) never has rows for cards.
        OfisKartListesi *liste = m_b.kartlar->anaListeKur(m_alan);
        liste->setIcerigeUyar(kayan);
        m_alan->addWidget(liste);
    }
    // Worked out once, from what the page declares. A bosMetni function counts even if it later
    // returns nothing, which is why goster() also tests the text itself.
    m_bosVar = !s.bosMetin.isEmpty() || s.bosMetni || !s.arama.eslesmeYok.isEmpty() || std::any_of(s.sekmeler.begin(), s.sekmeler.end(), [](const Sekme &t) {
        return !t.bosMetin.isEmpty();
    });
    // The focus chain is a ring that starts at the window, so the widget before the window is the
    // last one in it at this moment.
    m_odakYeri = m_alan->window()->previousInFocusChain();
    m_kuruldu = true;
    // Connected only now, so the pages added above do not each trigger a pass; the direct call
    // below does the first one.
    QObject::connect(m_alan, &QStackedWidget::currentChanged, m_alan, [this] { durumBoylari(); });
    durumBoylari();
}

// A stacked layout takes the largest size hint of its pages but counts no height for a page whose
// vertical policy is Ignored. Just the state on show gets Preferred. States not made yet are null
// and are skipped.
void OfisDurumAlani::durumBoylari()
{
    QList<QWidget *> durumlar{m_yukleniyor, m_bos, m_hata};
    for (EmptyState *bos : std::as_const(m_sekmeBoslari))
        durumlar.append(bos);
    for (QWidget *w : std::as_const(durumlar)) {
        if (!w)
            continue;
        QSizePolicy p = w->sizePolicy();
        p.setVerticalPolicy(w == m_alan->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        w->setSizePolicy(p);
    }
}

bool OfisDurumAlani::hataGosteriliyor() const
{
    return m_hata && m_alan->currentWidget() == m_hata;
}

// Made without a message: the caller sets one each time, since the same widget serves later
// failures too.
EmptyState *OfisDurumAlani::hataDurumu()
{
    if (!m_hata) {
        m_hata = EmptyState::failure(QString(), [this] { m_b.sayfa.yenile(); }, m_alan);
        durumEkle(m_hata);
    }
    return m_hata;
}

QWidget *OfisDurumAlani::kartlar() const
{
    return m_b.kartlar->liste();
}

void OfisDurumAlani::durumEkle(QWidget *durum)
{
    m_alan->addWidget(durum);
    // Adding a page to a stack that already has a current one does not change the current one, so
    // currentChanged stays silent and the new state's height has to be settled here.
    durumBoylari();
}

void OfisDurumAlani::bosEkle(EmptyState *bos)
{
    durumEkle(bos);
    // Its button takes the place in the focus chain it had when the area
    // made every state at once: after the last part made with the area, not
    // at the window's end.
    if (QPushButton *dugme = bos->actionButton())
        OfisParcalari::odakSirasinaKoy(m_odakYeri, {dugme});
}

QWidget *OfisDurumAlani::yukleniyorDurumu()
{
    if (!m_yukleniyor) {
        m_yukleniyor = OfisParcalari::yukleniyor(m_alan);
        durumEkle(m_yukleniyor);
    }
    return m_yukleniyor;
}

EmptyState *OfisDurumAlani::bosDurumu()
{
    if (!m_bos) {
        const Sayfa &s = m_b.s;
        m_bos = new EmptyState(s.bosMetin, s.bosIkon, m_alan);
        m_bos->setObjectName(QStringLiteral("bosDurum"));
        if (!s.bosDugmesi.etiket.isEmpty()) {
            const QString form = s.bosDugmesi.form;
            m_bos->setAction(s.bosDugmesi.etiket, s.bosDugmesi.ikon, [this, form] { m_b.sayfa.formAc(form); });
        }
        bosEkle(m_bos);
    }
    return m_bos;
}

EmptyState *OfisDurumAlani::bosDurumu(int sekme)
{
    // Any index outside the tabs, such as -1 for no tab, gets the page's shared state.
    if (sekme < 0 || sekme >= m_b.s.sekmeler.size())
        return bosDurumu();
    const Sekme &t = m_b.s.sekmeler[sekme];
    // A tab that differs only in its words needs no widget of its own, because goster() writes the
    // text into the shared one.
    if (t.bosDugmesi.isEmpty() && t.bosIkonu.isNull())
        return bosDurumu();
    // A reference into the hash: a new tab starts as null and is filled in place below. Nothing
    // may insert into m_sekmeBoslari while it is in use.
    EmptyState *&bos = m_sekmeBoslari[sekme];
    if (!bos) {
        bos = new EmptyState(t.bosMetin, t.bosIkonu.isNull() ? t.ikon : t.bosIkonu, m_alan);
        bos->setObjectName(QStringLiteral("bosDurum_%1").arg(sekme));
        if (!t.bosDugmesi.isEmpty())
            bos->setAction(t.bosDugmesi, t.bosDugmesiIkonu, [this, form = t.bosFormu, bilgi = t.bosBilgisi] {
                m_b.sayfa.eylemCalistir({.form = form, .bilgi = bilgi});
            });
        bosEkle(bos);
    }
    return bos;
}

// Precedence, first match wins: failure, the tab's body, the table, a page that says it has no
// cards, the sections, cards, spinner, empty text, and last the cards even when empty. A list's
// own failure counts only while toplam is 0, so rows already on screen are not covered by it.
void OfisDurumAlani::goster(qsizetype n, qsizetype toplam, int sekme, QWidget *govde, const QString &ad)
{
    // A part updated while the area is still made: kur() shows the page at its end.
    if (!m_kuruldu)
        return;
    // The failure of the page, or of the list shown while it has no rows.
    const QString hata = (!m_b.s.yukle || m_b.s.yukleHatasi) && !m_b.c->hata().isEmpty() ? m_b.c->hata()
                         : toplam == 0 && !ad.isEmpty()               ? m_b.c->bosHatasi(ad)
                                                                      : QString();
    const bool yukleniyor = m_b.s.yukleniyor ? m_b.s.yukleniyor(m_b.k()) : m_b.c->yukleniyor();
    // Rows the search text narrowed away say so, where the page has words for it.
    const bool eslesmedi = n == 0 && !m_b.arama->kaynak().isEmpty() && !m_b.arama->aranan().isEmpty() && !m_b.s.arama.eslesmeYok.isEmpty();
    // The words come from the failed search, then the tab, then the page's function, then its
    // fixed text. A sekme of 0 or more must be a valid tab index here.
    const QString bosMetin = eslesmedi ? m_b.s.arama.eslesmeYok
                             : sekme >= 0 && !m_b.s.sekmeler[sekme].bosMetin.isEmpty()
                                 ? m_b.s.sekmeler[sekme].bosMetin
                             : m_b.s.bosMetni ? m_b.s.bosMetni(m_b.k())
                                                : m_b.s.bosMetin;
    if (!hata.isEmpty()) {
        hataDurumu()->setMessage(hata);
        m_alan->setCurrentWidget(m_hata);
    } else if (govde) {
        // The body must already be a page of this stack, or the stack cannot switch to it.
        m_alan->setCurrentWidget(govde);
    } else if (m_tablo) {
        // An empty table is still shown as a table; the spinner replaces it only while its rows
        // are being loaded.
        const bool bos = m_b.c->liste(m_b.s.tablo.liste)().isEmpty();
        m_alan->setCurrentWidget(bos && yukleniyor ? yukleniyorDurumu() : m_tablo);
    } else if (m_bosVar && m_b.s.kartsiz && m_b.s.kartsiz(m_b.k())) {
        // Taken even when n is above 0, since the page itself has said that it shows no cards.
        // bosDurumu() also makes m_bos, which the next line relies on.
        bosDurumu()->setMessage(bosMetin);
        m_alan->setCurrentWidget(m_bos);
    } else if (m_bolumler) {
        // With rows present a reload keeps the sections on screen. The cards below behave alike,
        // as n is tested before loading.
        m_alan->setCurrentWidget(toplam == 0 && yukleniyor ? yukleniyorDurumu() : m_bolumler);
    } else if (n > 0) {
        kartlariGoster();
    } else if (yukleniyor) {
        m_alan->setCurrentWidget(yukleniyorDurumu());
    } else if (m_bosVar && !bosMetin.isEmpty()) {
        // A tab with a button of its own under its empty text shows its own.
        EmptyState *bos = bosDurumu(sekme);
        bos->setMessage(bosMetin);
        m_alan->setCurrentWidget(bos);
    } else {
        kartlariGoster();
    }
}

void OfisDurumAlani::kartlariGoster()
{
    // A page without a card list keeps whatever the area was showing.
    if (QWidget *liste = kartlar())
        m_alan->setCurrentWidget(liste);
}

void OfisDurumAlani::kesildiNotu()
{
    // A list longer than a page shows says so above its cards.
    const bool kesik = kartlar() && m_alan->currentWidget() == kartlar() && m_b.kartlar->model()->kesildi();
    if (kesik && !m_kesildi) {
        // The note sits outside the stack, in the layout around it. If that is not a box layout,
        // no note is made.
        auto *kolon = qobject_cast<QBoxLayout *>(m_alan->parentWidget()->layout());
        if (!kolon)
            return;
        m_kesildi = new QLabel(Ofis::kesildiMetni(), m_alan->parentWidget());
        m_kesildi->setObjectName(QStringLiteral("kesildiNotu"));
        m_kesildi->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; font-weight: 600; padding: 4px 16px;")
                                     .arg(AppTheme::css(AppTheme::textGray())));
        // Inserting at the area's own index pushes the area down by one: an area at 2 moves to 3
        // and the note takes 2.
        kolon->insertWidget(kolon->indexOf(m_alan), m_kesildi);
    }
    if (m_kesildi)
        m_kesildi->setVisible(kesik);
}
