/*
 * Declares the widget for a search page: two text fields with suggestion lists, a filter panel, a
 * result list and a strip for pages. The query state sits in a separate object that callers can
 * reach through state(), while the child widgets are kept as raw pointers that start out null.
 */
#pragma once

#include <QPointer>
#include <QWidget>

class AtlasChip;
class AtlasSquareButton;
class AramaKartiDelegate;
class BusyButton;
class ProgramListModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class TabanPuanlarState;

// The programme search of the atlas: texts with suggestions, filters, pages
// of thirty result cards, favourites and the comparison selection.
class TabanPuanlarView : public QWidget
{
    Q_OBJECT
public:
    explicit TabanPuanlarView(bool embedded, QWidget *parent = nullptr);
    ~TabanPuanlarView() override;

    // The method is const but the pointer it returns is not, so callers can change the state
    // through it.
    TabanPuanlarState *state() const { return m_state; }
    bool isEmbedded() const { return m_embedded; }

    // The 81 provinces in the city filter's order.
    static const QStringList &iller();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *buildSearchArea();
    QWidget *buildFilterPanel();
    QWidget *filterSection(const QString &caption, QWidget *body);
    // The string behind `target` has to outlive the chips, since m_chips keeps raw addresses of
    // such strings.
    QWidget *chipGroup(const QList<QPair<QString, QString>> &options, QString *target);
    void toggleFilters();
    void refresh();
    void refreshSuggestions();
    void hideSuggestionsLater(bool program, int delayMs);
    void refreshFilterChips();
    void refreshPageStrip();
    void openComparison();
    void pickSuggestion(QListWidget *list, QLineEdit *field, const QString &name);

    // This and m_state have no default value, so a constructor has to set both.
    bool m_embedded;
    TabanPuanlarState *m_state;
    bool m_filtersOpen = false;
    // Starts at -1, which a counter running upward from zero cannot hold.
    int m_shownRevision = -1;

    QWidget *m_desktopSubtitle = nullptr;
    QPushButton *m_lisansButton = nullptr;
    QPushButton *m_onlisansButton = nullptr;
    QLineEdit *m_programField = nullptr;
    QLineEdit *m_uniField = nullptr;
    QListWidget *m_programSuggestions = nullptr;
    QListWidget *m_uniSuggestions = nullptr;
    AtlasSquareButton *m_filterButton = nullptr;
    BusyButton *m_searchButton = nullptr;
    QWidget *m_filterHolder = nullptr;
    // Stays null until then, so code that may run before the first opening has to check the
    // pointer.
    QWidget *m_filterPanel = nullptr; // built when first opened
    QWidget *m_puanTuruSection = nullptr;
    QComboBox *m_cityBox = nullptr;
    QLineEdit *m_minField = nullptr;
    QLineEdit *m_maxField = nullptr;
    // Pairs a chip with the address of a string. The string must not move or be destroyed while
    // the pair is in use.
    QList<QPair<AtlasChip *, QString *>> m_chips;
    QWidget *m_resultBar = nullptr;
    QLabel *m_resultCount = nullptr;
    QLabel *m_pageText = nullptr;
    QWidget *m_compareBar = nullptr;
    QLabel *m_compareCount = nullptr;
    QPushButton *m_compareButton = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_errorView = nullptr;
    QLabel *m_errorText = nullptr;
    QWidget *m_emptyView = nullptr;
    QListView *m_results = nullptr;
    ProgramListModel *m_model = nullptr;
    AramaKartiDelegate *m_delegate = nullptr;
    QWidget *m_pageStrip = nullptr;
};
