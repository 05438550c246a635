#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class MesajlasmaController;
class QListView;
class QStackedWidget;
class QToolButton;
class SohbetListModel;
class SwipeToDelete;

// The conversation list the role message pages embed: cache-first list with
// a 12 s poll, a swipe to delete, a floating new-conversation button and the
// conversation panel that slides in from the right.
class SohbetlerView : public QWidget
{
    Q_OBJECT
public:
    SohbetlerView(const QString &rol,
                  qint64 kullaniciId,
                  std::optional<qint64> kurumId,
                  QWidget *parent = nullptr);
    ~SohbetlerView() override;

    const std::shared_ptr<MesajlasmaController> &controller() const { return m_ctrl; }
    QListView *liste() const { return m_liste; }
    // The panel's width for a window width: 520 from 720 up, else the window's.
    static int panelGenisligi(int pencere);

    void sohbetiAc(qint64 sohbetId);
    // Asks before deleting; only "Sil" deletes.
    void silmeyiSor(qint64 sohbetId);
    QWidget *acikPanel() const { return m_panel; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void durumGuncelle();
    void yeniSohbet();

    std::shared_ptr<MesajlasmaController> m_ctrl;
    QStackedWidget *m_durum = nullptr;
    QListView *m_liste = nullptr;
    SohbetListModel *m_model = nullptr;
    SwipeToDelete *m_swipe = nullptr;
    QToolButton *m_fab = nullptr;
    QPointer<QWidget> m_panel;
};
