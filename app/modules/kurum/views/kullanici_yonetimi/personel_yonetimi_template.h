#pragma once

#include "personel_rol_konfig.h"

#include <QWidget>

#include <memory>
#include <optional>

class FiltreCipleri;
class KurumKullaniciController;
class PersonelKartDelegate;
class PersonelListModel;
class QHBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

// The one list screen of the teacher, parent and counsellor accounts: the
// role's statistics, the group and tag filters, the selection bar with the
// bulk actions, the cards and the add button. The role's configuration says
// what differs; everything shown lives in the shared user-management controller.
class PersonelYonetimiTemplate : public QWidget
{
    Q_OBJECT
public:
    PersonelYonetimiTemplate(PersonelRolKonfig konfig, bool isRoute, QWidget *parent = nullptr);
    ~PersonelYonetimiTemplate() override;

    const PersonelRolKonfig &konfig() const { return m_konfig; }
    QListView *list() const { return m_list; }
    PersonelListModel *model() const { return m_model; }

    // The dialogs, opened as the buttons and menus do.
    void showForm(const std::optional<Json> &row);
    void showDetay(int row);
    void showSifre(int row);
    void showSil(int row);
    void showTopluSil();
    void showTopluGrup();
    void showTopluEtiket();
    void showGrupYonet();
    void showOzelEtiketler();
    void showCsv();
    void showArama();
    void refresh();

private:
    QWidget *buildIstatistikler(QWidget *parent);
    QWidget *buildFiltreler(QWidget *parent);
    void secimCubugu();
    void rebuildChips();
    void refreshRows();
    void refreshState();
    void refreshSecim();
    void openMenu(int row, const QPoint &globalPos);

    PersonelRolKonfig m_konfig;
    std::shared_ptr<KurumKullaniciController> m_c;
    FiltreCipleri *m_filtre = nullptr;
    QWidget *m_secimBar = nullptr;
    QLabel *m_secimText = nullptr;
    QStackedWidget *m_stack = nullptr;
    QListView *m_list = nullptr;
    PersonelListModel *m_model = nullptr;
    PersonelKartDelegate *m_delegate = nullptr;
};
