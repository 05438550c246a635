#pragma once

#include "core/json.h"

#include <QWidget>

#include <memory>
#include <optional>

class AtlasChip;
class FiltreCipleri;
class KurumKullaniciController;
class OgrenciKartDelegate;
class OgrenciListModel;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

// The institution's students: the statistics row, the quick group and tag
// filters, the student cards with their ticks and menus, and the search,
// filter, group and bulk-action dialogs. Everything it shows lives in the
// shared user-management controller.
class KurumOgrencilerGelismisView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumOgrencilerGelismisView(bool isRoute, QWidget *parent = nullptr);
    ~KurumOgrencilerGelismisView() override;

    QListView *list() const { return m_list; }
    OgrenciListModel *model() const { return m_model; }
    QPushButton *fab() const { return m_fab; }

    // The row menu's entries ("grup", "etiket", "hedef", "ders", "sifre", "sil").
    void handleOgrenciMenu(int row, const QString &value);
    void showAramaDialog();
    void showFiltrelerDialog();
    void showTopluIslemDialog();
    void showGrupYonetDialog();
    // The student form: a new student, or the given list row to edit.
    void showOgrenciFormu(const std::optional<Json> &row);
    void refresh();

private:
    QWidget *buildIstatistikler(QWidget *parent);
    QWidget *buildFiltreler(QWidget *parent);
    void rebuildChips();
    void refreshRows();
    void refreshFab();
    void refreshState();
    void openMenu(int row, const QPoint &globalPos);
    void onCard(int row, int alan, const QPoint &globalPos);
    void confirmDelete(int row);

    std::shared_ptr<KurumKullaniciController> m_c;
    FiltreCipleri *m_filtre = nullptr;
    QStackedWidget *m_stack = nullptr;
    QListView *m_list = nullptr;
    OgrenciListModel *m_model = nullptr;
    OgrenciKartDelegate *m_delegate = nullptr;
    QWidget *m_fabHost = nullptr; // what the frame places; empty while nothing is ticked
    QPushButton *m_fab = nullptr;
};
