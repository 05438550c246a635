/*
 * Declares a page whose visible list is derived from four public reactive values: the loaded
 * tests, the search text, the category and the tab index. Setting one of them redraws the list.
 */
#pragma once

#include "core/rx.h"
#include "modules/danisman/services/psikolojik_test.h"
#include "modules/danisman/services/psikolojik_test_kutuphanesi.h"

#include <QWidget>

class EmptyState;
class PsikolojikTestListModel;
class QComboBox;
class QLineEdit;
class QListView;
class QStackedWidget;
class QTabBar;

// The counsellor's library of psychological test documents: add, search,
// file by category, mark favourites, open, print, download and delete.
class DanismanPsikolojikTestlerView : public QWidget
{
    Q_OBJECT
public:
    explicit DanismanPsikolojikTestlerView(QWidget *parent = nullptr);

    Rx<QList<PsikolojikTest>> testler;
    Rx<QString> arama;
    // Equals the first entry of the category box, so both agree before the user picks one.
    Rx<QString> kategori{QStringLiteral("Tümü")};
    Rx<int> sekme{0};

    QList<PsikolojikTest> gosterilen() const;
    QListView *liste() const { return m_list; }
    QTabBar *sekmeler() const { return m_tabs; }
    QLineEdit *aramaAlani() const { return m_search; }
    QComboBox *kategoriSecici() const { return m_category; }

    // Reads the tests again and redraws.
    void yukle();
    void ekleDialog();
    void sil(const PsikolojikTest &test);

private:
    void refresh();

    PsikolojikTestListModel *m_model = nullptr;
    QListView *m_list = nullptr;
    QTabBar *m_tabs = nullptr;
    QLineEdit *m_search = nullptr;
    QComboBox *m_category = nullptr;
    QStackedWidget *m_content = nullptr;
    // Replaced whenever the list comes up empty, so do not keep a copy of this pointer.
    EmptyState *m_empty = nullptr;
};
