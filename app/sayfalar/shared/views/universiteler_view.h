/*
 * Declares the university page, whose state is a full list, a filtered copy of it and the filter
 * values that lead from one to the other. The public methods change that state and refresh the
 * widgets themselves, so a caller needs no further update call. Loading is asynchronous: until
 * isLoading() turns false, the lists do not yet reflect the latest yukle().
 */
#pragma once

#include "sayfalar/shared/models/universite.h"

#include <QFutureWatcher>
#include <QWidget>

#include <optional>

class AtlasChip;
class AtlasSquareButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QVBoxLayout;
class UniversiteKartiDelegate;
class UniversiteListModel;

// Every university of the list asset: statistics, search, type and city
// filters, four orders, list or grid, and the detail page of a tapped card.
class UniversitelerView : public QWidget
{
    Q_OBJECT
public:
    explicit UniversitelerView(bool embedded, QWidget *parent = nullptr);

    // The references stay valid as long as the view, but loading and filtering replace what they
    // refer to.
    const QList<Universite> &tumu() const { return m_tum; }
    const QList<Universite> &gosterilen() const { return m_gosterilen; }
    bool isLoading() const { return m_loading; }
    bool isGrid() const { return m_grid; }
    bool isFilterOpen() const { return m_filterOpen; }
    // Loads from `path` instead of the asset (tests), on a worker thread.
    void yukle(const QString &path = {});
    // Has no effect while isLoading(); the end of the load filters by itself.
    void filtrele();
    void filtreleriSifirla();
    void toggleFiltre();
    void setGrid(bool grid);

    static QString siralamaAnahtari(UniversiteVerisi::Siralama s);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildContent(QWidget *content);
    QWidget *buildFilterPanel(QWidget *parent);
    void refreshChrome();
    void fillCities();
    void layoutList();

    bool m_embedded;
    bool m_loading = true;
    bool m_grid = false;
    bool m_filterOpen = false;
    // Must match kTumu in the .cpp, or the page would start with a filter that counts as active.
    QString m_tur = QStringLiteral("Tümü");
    QString m_sehir = QStringLiteral("Tümü");
    UniversiteVerisi::Siralama m_siralama = UniversiteVerisi::Siralama::adAz;
    QList<Universite> m_tum;
    QList<Universite> m_gosterilen;
    QStringList m_sehirler;

    QWidget *m_loadingView = nullptr;
    QWidget *m_body = nullptr;
    QWidget *m_subtitle = nullptr;
    AtlasSquareButton *m_viewSwitch = nullptr;
    QLabel *m_toplam = nullptr;
    QLabel *m_devlet = nullptr;
    QLabel *m_vakif = nullptr;
    QLabel *m_sonuc = nullptr;
    QLineEdit *m_search = nullptr;
    AtlasSquareButton *m_filterButton = nullptr;
    QVBoxLayout *m_filterSlot = nullptr;
    // This, m_cityBox and both chip lists stay null or empty until toggleFiltre() first runs.
    QWidget *m_filterPanel = nullptr;
    QList<AtlasChip *> m_typeChips;
    QList<AtlasChip *> m_sortChips;
    QComboBox *m_cityBox = nullptr;
    QWidget *m_empty = nullptr;
    QListView *m_list = nullptr;
    UniversiteListModel *m_model = nullptr;
    UniversiteKartiDelegate *m_delegate = nullptr;
    // Non-null only while a load is running.
    QFutureWatcher<std::optional<UniversiteListesi>> *m_loader = nullptr;
};
