#pragma once

#include "danisman_dizin_filtresi.h"
#include "modules/ortak/views/danisman/danisman_sayfa_rolu.h"
#include "modules/ortak/views/danisman/filtre_sheet.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

class DanismanKartDelegate;
class DebouncedSearch;
class DanismanListModel;
class DanismanProfileController;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QToolButton;
class QVariantAnimation;

// The counsellors' directory of the counsellor home: a search box with the
// filter button, the result count and the expandable counsellor cards, and a
// floating button to the map. The list, search text and category live in
// the shared profile controller; the page keeps the filter choices and the
// open cards.
class DanismanlarView : public QWidget
{
    Q_OBJECT
public:
    // The sections of the filter sheet.
    enum FiltreBolumu { kategori, gorusme, onay, siralama };

    explicit DanismanlarView(QWidget *parent = nullptr);
    // The directory as `rol` sees it.
    explicit DanismanlarView(DanismanSayfaRolu rol, QWidget *parent = nullptr);
    ~DanismanlarView() override;

    // Typing waits this long before the search is sent.
    static void setSearchDebounceForTests(std::chrono::milliseconds delay);

    // The counsellors shown (after the applied filter and order).
    int shownCount() const;
    int filterCount() const { return m_filterCount; }
    const DanismanDizinFiltresi &secim() const { return m_secim; }
    FiltreSheet *filtreSheet() const { return m_sheet; }
    QListView *list() const { return m_list; }
    DanismanListModel *model() const { return m_model; }

    void openFilterSheet();
    // "Filtreleri temizle" and the sheet's "Temizle".
    void clearFilters();
    void applyFilters();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSearchRow();
    QWidget *buildResultRow();
    QWidget *buildEmptyState();
    void onTextEdited(const QString &text);
    void sendSearch(const QString &text);
    void refreshList();
    void refreshFilterLook();
    void onCardClicked(int row, int alan);
    void openMessage(int row);
    // The signed-in counsellor's own conversation with `d`, opened from
    // `from` (defined by the counsellor's module).
    static void danismanMesajiAc(const DanismanModel &d, QWidget *from);
    void tickEntrance();
    void resizeCards(const QList<qint64> &ids);
    void updateMargins();

    DanismanSayfaRolu m_rol;
    std::shared_ptr<DanismanProfileController> m_controller;
    DanismanDizinFiltresi m_secim;     // choices in the sheet
    DanismanDizinFiltresi m_uygulanan; // what the list shows and the badge counts
    int m_filterCount = 0;
    DebouncedSearch *m_debounce = nullptr;
    QTimer m_entranceTick;
    QTimer m_toggleTick;
    bool m_wasLoading = true;

    QWidget *m_searchRow = nullptr;
    QLineEdit *m_search = nullptr;
    QToolButton *m_clearSearch = nullptr;
    QAbstractButton *m_filterButton = nullptr;
    QWidget *m_resultRow = nullptr;
    QLabel *m_resultCount = nullptr;
    QToolButton *m_clearFilters = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_shimmer = nullptr;
    QWidget *m_empty = nullptr;
    QListView *m_list = nullptr;
    DanismanListModel *m_model = nullptr;
    DanismanKartDelegate *m_delegate = nullptr;
    QAbstractButton *m_mapButton = nullptr;
    QVariantAnimation *m_searchEntrance = nullptr;
    QPointer<FiltreSheet> m_sheet;
};
