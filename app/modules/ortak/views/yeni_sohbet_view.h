#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

class MesajlasmaController;
class QLineEdit;
class QListView;
class QStackedWidget;

// The new-conversation page: a search for people (300 ms after the last
// keystroke) and the start of a conversation with the one picked.
class YeniSohbetView : public QWidget
{
    Q_OBJECT
public:
    explicit YeniSohbetView(std::shared_ptr<MesajlasmaController> ctrl, QWidget *parent = nullptr);
    ~YeniSohbetView() override;

    QLineEdit *aramaAlani() const { return m_arama; }
    QListView *sonuclar() const { return m_liste; }
    // Starts the conversation with the person of `row`; taps while one start
    // is on its way are ignored (one "start_chat" per choice).
    void kisiSec(int row);
    bool basliyor() const { return m_basliyor; }

    static void setSearchDelayForTests(std::chrono::milliseconds delay);

private:
    void durumGuncelle();

    std::shared_ptr<MesajlasmaController> m_ctrl;
    QLineEdit *m_arama = nullptr;
    QStackedWidget *m_durum = nullptr;
    QListView *m_liste = nullptr;
    class KisiListModel *m_model = nullptr;
    class DebouncedSearch *m_gecikme = nullptr;
    bool m_basliyor = false;
};
