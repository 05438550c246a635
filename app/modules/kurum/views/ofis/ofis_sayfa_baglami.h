#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace Ofis {
struct Sayfa;
}

class KurumListeController;
class OfisBolumler;
class OfisCubukBolumu;
class OfisDonemAdimi;
class OfisDurumAlani;
class OfisFiltreler;
class OfisOzelBolum;
class OfisOzetSatiri;
class OfisSayfaAramasi;
class OfisSayfaBandi;
class OfisSayfaEylemleri;
class OfisSayfaFormlari;
class OfisSayfaKartlari;
class OfisSayfaView;
class OfisSecim;
class OfisSecimCubugu;
class OfisSekmeler;
class OfisUstKarti;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The columns a page is built into: the body under the frame, and the
// column its header, sections and list area go into (the body's own, or a
// scrolling one's).
struct OfisSayfaDuzeni
{
    QWidget *body = nullptr;
    QVBoxLayout *col = nullptr;
    QWidget *ust = nullptr;
    QVBoxLayout *ustCol = nullptr;
    QScrollArea *kayan = nullptr; // the column layout, or a header that scrolls away
};

// What the parts of one page share: the frame (the context of their
// connections), its controller and declaration, the updaters `goster()`
// runs in the order they were added, and the parts themselves, so that one
// part can ask another.
struct OfisSayfaBaglami
{
    OfisSayfaBaglami(OfisSayfaView &sayfa, const std::shared_ptr<KurumListeController> &c, const Ofis::Sayfa &s);
    ~OfisSayfaBaglami();
    OfisSayfaBaglami(const OfisSayfaBaglami &) = delete;
    OfisSayfaBaglami &operator=(const OfisSayfaBaglami &) = delete;

    OfisSayfaView &sayfa;
    const std::shared_ptr<KurumListeController> &c;
    const Ofis::Sayfa &s;
    QList<std::function<void()>> guncelleyiciler;
    OfisSecim *secim = nullptr;   // the ticks, where the page declares them
    bool kuruluyor = false;       // the page's own body waits for the first load

    std::unique_ptr<OfisUstKarti> ust;
    std::unique_ptr<OfisOzetSatiri> ozet;
    std::unique_ptr<OfisSayfaBandi> bant;
    std::unique_ptr<OfisFiltreler> filtreler;
    std::unique_ptr<OfisDonemAdimi> donem;
    std::unique_ptr<OfisSekmeler> sekmeler;
    std::unique_ptr<OfisBolumler> bolumler;
    std::unique_ptr<OfisOzelBolum> ozelBolum;
    std::unique_ptr<OfisCubukBolumu> cubukBolumu;
    std::unique_ptr<OfisSayfaKartlari> kartlar;
    std::unique_ptr<OfisSayfaAramasi> arama;
    std::unique_ptr<OfisSecimCubugu> secimCubugu;
    std::unique_ptr<OfisDurumAlani> durum;
    std::unique_ptr<OfisSayfaEylemleri> eylemler;
    std::unique_ptr<OfisSayfaFormlari> formlar;

    KurumListeController &k() const { return *c; }
    // Run by every `goster()`, after those added before.
    void guncelleyici(std::function<void()> g) { guncelleyiciler.append(std::move(g)); }
    // The frame's state drawn again (`OfisSayfaView::goster`).
    void goster() const;
    // The tab shown, within the declared ones; -1 without tabs.
    int seciliSekme() const;
    // The list the shown tab (or the page) draws.
    QString gosterilenListe() const;
};
