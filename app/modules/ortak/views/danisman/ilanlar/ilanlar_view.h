#pragma once

#include "ilan_filtresi.h"
#include "ilan_sayfa_parcalari.h"
#include "modules/ortak/views/danisman/danisman_sayfa_rolu.h"
#include "modules/ortak/views/danisman/filtre_sheet.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

class DanismanIlanController;
class DebouncedSearch;
class IlanListeGovdesi;
class QLineEdit;
class QToolButton;

// All counsellors' service listings: the search box with the filter button,
// the count line and the listing cards, which open in place and lead to the
// counsellor's detail page. The listings, search text and category live in
// the shared listings controller; the page keeps the kind and order choices
// and the open cards.
class IlanlarView : public QWidget
{
    Q_OBJECT
public:
    enum Bolum { kategori, tip, siralama };

    explicit IlanlarView(QWidget *parent = nullptr);
    // The listings as `rol` sees them.
    explicit IlanlarView(DanismanSayfaRolu rol, QWidget *parent = nullptr);
    ~IlanlarView() override;

    // Typing waits this long before the search is sent.
    static void setSearchDebounceForTests(std::chrono::milliseconds delay);

    const IlanFiltresi &secim() const { return m_secim; }
    const IlanFiltresi &uygulanan() const { return m_uygulanan; }
    int filterCount() const { return m_uygulanan.aktifSayisi(); }
    IlanListeGovdesi *govde() const { return m_govde; }
    // The open sheet, nullptr once it closed.
    FiltreSheet *filtreSheet() const
    {
        return m_sheet && m_sheet->isVisible() ? m_sheet.data() : nullptr;
    }
    QLineEdit *searchBox() const { return m_search; }
    QToolButton *clearSearchButton() const { return m_clearSearch; }

    void openFilterSheet();
    // "Filtreleri temizle" and the sheet's "Temizle".
    void clearFilters();
    void applyFilters();

private:
    QWidget *buildSearchRow();
    void onTextEdited(const QString &text);
    void sendSearch(const QString &text);
    void sendKategori(const QString &label);
    void refreshList();
    void refreshFilterLook();
    void onCardClicked(int row, int alan);

    DanismanSayfaRolu m_rol;
    std::shared_ptr<DanismanIlanController> m_controller;
    IlanFiltresi m_secim;     // the sheet's choices
    IlanFiltresi m_uygulanan; // what the list shows and the badge counts
    DebouncedSearch *m_debounce = nullptr;
    bool m_wasLoading = true;

    IlanListeGovdesi *m_govde = nullptr;
    QLineEdit *m_search = nullptr;
    QToolButton *m_clearSearch = nullptr;
    IlanSayfa::FiltreButonu *m_filterButton = nullptr;
    QWidget *m_empty = nullptr;
    QPointer<FiltreSheet> m_sheet;
};
