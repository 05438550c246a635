#pragma once

#include "modules/veli/controllers/veli_danismanlar.h"

#include <QCoroTask>
#include <QWidget>

class QStackedWidget;
class QPushButton;

// The parent's counsellors (home page 1), in two tabs: the approved
// counsellors of the parent's institution and all approved counsellors.
// Each tab loads on its own; a failed refresh keeps its list under a banner.
class VeliDanismanlarView : public QWidget
{
    Q_OBJECT
public:
    explicit VeliDanismanlarView(QWidget *parent = nullptr);

    struct Sekme
    {
        bool yukleniyor = true;
        QList<VeliDanismanlar::Danisman> liste;
        QString hata;
        QWidget *govde = nullptr;
        int token = 0;
    };
    const Sekme &sekme(int index) const { return m_tabs[index]; }
    int currentTab() const;
    void setCurrentTab(int index);

    QCoro::Task<> yukle(int index);

private:
    void render(int index);
    QWidget *kart(const VeliDanismanlar::Danisman &d, bool kurum, QWidget *parent);

    Sekme m_tabs[2];
    QStackedWidget *m_stack = nullptr;
    QList<QPushButton *> m_tabButtons;
};
