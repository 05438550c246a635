#pragma once

#include <QWidget>

#include <memory>

class KurumAiSettingsState;
class QGridLayout;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

// "AI Ayarları": the providers as cards, the chosen provider's models, its
// key (only ever in the credential store) and the save that makes the
// choice active.
class KurumAiSettingsView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumAiSettingsView(QWidget *parent = nullptr);

    KurumAiSettingsState &state() const { return *m_state; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildAll();
    void rebuildProviders();
    void rebuildModels();
    void rebuildKeyCard();
    void placeCards();
    void syncKey();

    std::shared_ptr<KurumAiSettingsState> m_state;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_providers = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<QWidget *> m_cards;
    QVBoxLayout *m_models = nullptr;
    QWidget *m_modelCard = nullptr;
    QWidget *m_keyCard = nullptr;
    QLineEdit *m_keyField = nullptr;
    QWidget *m_deleteKey = nullptr;
    QWidget *m_save = nullptr;
    int m_columns = 0;
};
