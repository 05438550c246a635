/*
 * Makes the models and lists that draw rows as cards, and carries what the user does on a card to
 * the row's action or detail. Each card passes through `kartHazirla`, which drops the actions its
 * row cannot run and marks a row that is being sent. Presses from the lists end in `eylemIste`,
 * which checks the row again before anything starts. The main model has to exist before its list
 * is made, and the other models must be made before `mesgulleriIzle` runs, as it watches those
 * known at that moment.
 */
#include "ofis_sayfa_kartlari.h"

#include "ofis_detay.h"
#include "ofis_kart_listesi.h"
#include "ofis_kart_model.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_formlari.h"
#include "ofis_sayfa_view.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "theme/renkler.h"

#include <QSet>

#include <algorithm>

using namespace Ofis;

// The model calls back into `kartYap` whenever it needs a card, so this object has to live as long
// as the page that owns the model.
void OfisSayfaKartlari::modelKur()
{
    m_model = new OfisKartModel([this](const Json &r) { return kartYap(r); }, &m_b.sayfa);
    if (m_b.s.grup)
        m_model->setGrup(m_b.s.grup);
}

OfisKartListesi *OfisSayfaKartlari::anaListeKur(QWidget *parent)
{
    m_kartlar = listeKur(m_model, parent);
    return m_kartlar;
}

void OfisSayfaKartlari::ekListeleriKoy()
{
    for (const EkListe &e : std::as_const(m_ekListeler))
        e.model->setRows(m_b.c->liste(e.liste)());
}

void OfisSayfaKartlari::detayGoster(const Json &satir)
{
    OfisParcalari::satirDetayiAc(&m_b.sayfa, m_b.c, satir);
}

OfisKartListesi *OfisSayfaKartlari::listeKur(OfisKartModel *model, QWidget *parent)
{
    auto *list = new OfisKartListesi(model, parent);
    // Swiping to delete is offered only on pages that declare row actions.
    list->setKaydirarakSilme(!m_b.s.satirEylemleri.isEmpty());
    // This is connected before the detail handler further down, and Qt calls slots in that order.
    // The page's own tap therefore runs first, and the detail is decided on the cards made again
    // by `yenile`.
    if (model == m_model && m_b.s.dokunus) {
        QObject::connect(list, &OfisKartListesi::dokunuldu, &m_b.sayfa, [this](int row) {
            if (row < 0 || row >= m_model->rowCount() || m_model->grupMu(row))
                return;
            m_b.s.dokunus(m_b.k(), m_model->row(row));
            m_model->yenile();
        });
    }
    if (model == m_model) {
        // The page's own cards take its ticks and its tiles.
        list->setSecim(m_b.secim);
        // The mere presence of `secimAcik` is passed here, not its current value; that is asked
        // for each card in `kartHazirla`.
        list->setDokununcaSec(bool(m_b.s.secimAcik));
        if (m_b.s.secimiBaslat) {
            QObject::connect(list, &OfisKartListesi::secimIstendi, &m_b.sayfa, [this](int row) {
                if (!m_b.secim || row < 0 || row >= m_model->rowCount() || m_model->grupMu(row))
                    return;
                // The id is read before `secimiBaslat` runs, so the tick goes to the pressed row
                // even if the call changes the rows. When it returns false nothing is ticked.
                const qint64 id = satirId(m_model->row(row));
                if (m_b.s.secimiBaslat(m_b.k()))
                    m_b.secim->sec(id, true);
            });
        }
        if (m_b.s.izgara > 0)
            list->setIzgara(m_b.s.izgara);
        if (m_b.s.izgaraSutunu > 0)
            list->setIzgaraEnFazla(m_b.s.izgaraSutunu);
        if (std::any_of(m_b.s.sekmeler.begin(), m_b.s.sekmeler.end(), [](const Sekme &t) { return t.izgara > 0; })) {
            // The tab shown decides whether the cards are tiles.
            const auto izgaraKoy = [this, list] {
                // A tab without its own number falls back to the page's. With 2 on the page and 3
                // on the first tab, the first tab shows 3 and a tab with 0 shows 2; with no tab
                // chosen (-1) the page's numbers hold.
                const int i = m_b.seciliSekme();
                const Sekme *t = i >= 0 ? &m_b.s.sekmeler[i] : nullptr;
                list->setIzgara(t && t->izgara > 0 ? t->izgara : m_b.s.izgara);
                list->setIzgaraEnFazla(t && t->izgaraSutunu > 0 ? t->izgaraSutunu : m_b.s.izgaraSutunu);
            };
            izgaraKoy();
            m_b.c->seciliSekme.subscribe(list, izgaraKoy);
        }
    }
    QObject::connect(list, &OfisKartListesi::eylemIstendi, &m_b.sayfa,
                     [this, model](int row, const QString &eylem) { eylemIste(model, row, eylem); });
    QObject::connect(list, &OfisKartListesi::dokunuldu, &m_b.sayfa, [this, model](int row) {
        if (row >= 0 && row < model->rowCount() && model->kart(row).acilir)
            detayGoster(model->row(row));
    });
    return list;
}

// Without a card function of its own the list uses the page's. The model is also entered in
// `m_ekListeler`, through which it gets its rows and its busy marks.
OfisKartModel *OfisSayfaKartlari::ekModel(const QString &liste, const std::function<Kart(const Json &)> &kart, bool bolum)
{
    auto fn = kart ? kart : m_b.s.kart;
    auto *model = new OfisKartModel([this, fn](const Json &r) { return kartHazirla(fn ? fn(r) : Kart{}, r); }, &m_b.sayfa);
    m_ekListeler.append({model, liste, bolum});
    return model;
}

// The chosen tab is asked for every card, so cards made under one tab do not fit another and must
// be made again after a switch.
Kart OfisSayfaKartlari::kartYap(const Json &satir) const
{
    const int i = m_b.seciliSekme();
    const auto &fn = i >= 0 && m_b.s.sekmeler[i].kart ? m_b.s.sekmeler[i].kart : m_b.s.kart;
    return kartHazirla(fn ? fn(satir) : Kart{}, satir);
}

Kart OfisSayfaKartlari::kartHazirla(Kart k, const Json &satir) const
{
    // Only actions that can run on this row are offered.
    const auto calisir = [&](const QString &ad) {
        // An action can run if it has some way to run and, where it needs an id, the row's is
        // positive. `detayAcar` counts only on a page that declares a detail. A form action with
        // `idGerekir` is thus refused for id 0 and offered for id 12.
        const auto it = m_b.s.satirEylemleri.constFind(ad);
        return it != m_b.s.satirEylemleri.constEnd() && (it->calistir || it->govde || it->form || it->sayfada || (it->detayAcar && m_b.s.detay))
               && (!it->idGerekir || satirId(satir) > 0);
    };
    // `e` is read only after `calisir` has found the action, so it cannot be the end iterator
    // there. An entry added to the menu changes the press: `dugmeyeBasildi` then opens the menu
    // instead of running the action.
    if (!k.dugmeEylemi.isEmpty()) {
        const auto e = m_b.s.satirEylemleri.constFind(k.dugmeEylemi);
        if (!calisir(k.dugmeEylemi)) {
            k.dugme = {};
            k.dugmeEylemi.clear();
        } else if (!e->menu.isEmpty() && k.menu.isEmpty()) {
            // The button's action is an entry of the card's menu.
            const bool sil = e->soru.yikici;
            k.menu.append({e->menu, sil ? IconGlyph(MaterialIcon::deleteOutline) : IconGlyph(),
                           sil ? Renkler::kirmizi600 : QColor(), k.dugmeEylemi});
        }
    }
    k.menu.removeIf([&](const KartEylemi &e) { return !calisir(e.eylem); });
    // A button whose action needs an id can stay visible but closed on a row without one. For id
    // 0, `idsizKapali` keeps it closed; without that mark the next step removes it. `kapali` must
    // be set first, as the removal reads it.
    for (KartEylemi &e : k.altDugmeler) {
        const auto it = m_b.s.satirEylemleri.constFind(e.eylem);
        e.kapali = !calisir(e.eylem) && it != m_b.s.satirEylemleri.constEnd() && it->idsizKapali && it->idGerekir
                   && satirId(satir) <= 0;
    }
    k.altDugmeler.removeIf([&](const KartEylemi &e) { return !e.kapali && !calisir(e.eylem); });
    if (!k.silEylemi.isEmpty() && !calisir(k.silEylemi))
        k.silEylemi.clear();
    // A badge that runs an action stays its own while the action runs: the
    // controller sends it once.
    if (!k.rozetEylemi.isEmpty() && !calisir(k.rozetEylemi))
        k.rozetEylemi.clear();
    // Ticks are kept by id, so a row without one cannot be ticked; where `secimAcik` is declared,
    // its value must be true as well.
    if (m_b.secim)
        k.secilebilir = satirId(satir) > 0 && (!m_b.s.secimAcik || m_b.s.secimAcik(m_b.k())());
    // This comes last because it asks what is left to offer: a card with no action gets no
    // hourglass. `dugmeEylemi` stays, and a press on it is stopped by the `gidiyor` test in
    // `eylemIste`.
    if (m_b.c->gidiyor(satir) && (!k.dugmeEylemi.isEmpty() || !k.menu.isEmpty() || !k.altDugmeler.isEmpty())) {
        // Busy from press to reply.
        k.menu.clear();
        k.dugme = Fa::hourglass;
        k.dugmeRenk = Renkler::gri;
        k.dugmeIpucu.clear();
        for (KartEylemi &e : k.altDugmeler)
            e.renk = Renkler::gri;
    }
    return k;
}

void OfisSayfaKartlari::dugmeyeBasildi(int row, const QPoint &globalPos)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const Kart &k = m_model->kart(row);
    // The menu goes before the button's own action, since that action may itself be an entry of
    // it.
    if (!k.menu.isEmpty())
        m_kartlar->menuAc(row, globalPos);
    else if (!k.dugmeEylemi.isEmpty())
        satirEylemiIste(row, k.dugmeEylemi);
}

void OfisSayfaKartlari::satirEylemiIste(int row, const QString &eylem)
{
    eylemIste(m_model, row, eylem);
}

// Group headings and rows out of range are refused, as a list may report a row that has since
// gone. A row still being sent is refused too, which keeps a second press from sending twice.
void OfisSayfaKartlari::eylemIste(OfisKartModel *model, int row, const QString &eylem)
{
    if (row < 0 || row >= model->rowCount() || model->grupMu(row))
        return;
    const auto it = m_b.s.satirEylemleri.constFind(eylem);
    const Json &satir = model->row(row);
    if (it == m_b.s.satirEylemleri.constEnd() || m_b.c->gidiyor(satir))
        return;
    if (it->detayAcar) {
        detayGoster(satir);
        return;
    }
    OfisSayfaFormlari::satirEylemiBaslat(m_b.sayfa.window(), m_b.c, *it, satir, m_b.s.bildirimUstte);
}

void OfisSayfaKartlari::detayAc(int row)
{
    if (row >= 0 && row < m_model->rowCount() && !m_model->grupMu(row))
        detayGoster(m_model->row(row));
}

void OfisSayfaKartlari::mesgulleriIzle()
{
    // A row action started or ended: only the rows whose busy state changed
    // get new cards; a busy row without an id redraws them all.
    QList<OfisKartModel *> modeller{m_model};
    for (const EkListe &e : std::as_const(m_ekListeler))
        modeller.append(e.model);
    for (OfisKartModel *model : std::as_const(modeller))
        mesgulIzle(model);
}

void OfisSayfaKartlari::mesgulIzle(OfisKartModel *model)
{
    // The state of the last signal is held in shared pointers because the callback must compare
    // with it each time. The model is the connection's context, so the callback ends with it.
    auto mesguller = std::make_shared<QSet<qint64>>();
    auto kimliksiz = std::make_shared<bool>(false);
    QObject::connect(m_b.c.get(), &KurumListeController::eylemDurumu, model, [this, model, mesguller, kimliksiz] {
        QSet<qint64> simdi;
        bool simdiKimliksiz = false;
        for (qsizetype i = 0; i < model->satirSayisi(); ++i) {
            const Json &r = model->verilen(i);
            if (!m_b.c->gidiyor(r))
                continue;
            if (const qint64 id = satirId(r); id > 0)
                simdi.insert(id);
            else
                simdiKimliksiz = true;
        }
        // The earlier flag counts as well: when a row without an id finishes, it is no longer
        // among the busy ones, yet its card must lose the hourglass.
        if (simdiKimliksiz || *kimliksiz) {
            model->yenile();
        } else {
            // The ids in exactly one of the two sets have changed. With {3, 5} before and {5, 8}
            // now, the union {3, 5, 8} less the common {5} leaves {3, 8}: 3 has ended and 8 has
            // begun. `intersect` changes its set, hence the copy.
            QSet<qint64> degisen = simdi;
            degisen.unite(*mesguller);
            degisen.subtract(QSet<qint64>(simdi).intersect(*mesguller));
            model->satirlariYenile([&degisen](const Json &r) { return degisen.contains(satirId(r)); });
        }
        *mesguller = std::move(simdi);
        *kimliksiz = simdiKimliksiz;
    });
}
