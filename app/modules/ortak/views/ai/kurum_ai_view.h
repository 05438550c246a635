#pragma once

#include <QWidget>

#include <memory>

class AiChatList;
class KurumAiController;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;

// The "Nuvela AI" chat page every role home shows (and "/kurum/ai",
// "/nuvela-ai"): the provider's status, the conversation or the no-key
// state, the suggestions of a fresh conversation and the composer.
class KurumAiView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumAiView(QWidget *parent = nullptr);

    const std::shared_ptr<KurumAiController> &controller() const { return m_controller; }
    // Opens the AI settings page; the status is read again when it closes.
    void openSettings();

    static const QStringList &suggestions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *header(QWidget *parent);
    QWidget *noKeyState(QWidget *parent);
    QWidget *suggestionsBar(QWidget *parent);
    QWidget *composer(QWidget *parent);
    void syncStatus();
    // The message box as tall as its text up to five lines; only a longer text scrolls.
    void fitInput();
    void syncChat();

    std::shared_ptr<KurumAiController> m_controller;
    QLabel *m_status = nullptr;
    QWidget *m_dot = nullptr;
    QStackedWidget *m_chatStack = nullptr;
    AiChatList *m_list = nullptr;
    QWidget *m_suggestions = nullptr;
    QPlainTextEdit *m_input = nullptr;
    QWidget *m_send = nullptr;
};
