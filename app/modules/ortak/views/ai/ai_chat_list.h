#pragma once

#include "modules/ortak/controllers/kurum_ai_controller.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

class QVariantAnimation;

// The conversation as rows: one per message, and the typing bubble last
// while a reply is awaited.
class AiChatModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { messageRole = Qt::UserRole + 1, typingRole };

    explicit AiChatModel(QObject *parent = nullptr);

    void setMessages(const QList<AiChatMessage> &messages, bool typing);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const AiChatMessage *messageAt(int row) const;

private:
    QList<AiChatMessage> m_messages;
    bool m_typing = false;
};

// Paints a bubble: the user's on the right in green, the assistant's on the
// left with its emblem, warnings pale red; the typing bubble's dots swell
// in turn.
class AiBubbleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AiBubbleDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter,
               const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // 0..1, the running phase of the typing dots.
    void setPhase(double phase) { m_phase = phase; }

private:
    double m_phase = 0;
};

// The list of the chat page: scrolls to its end on demand; Ctrl+C and the
// context menu copy a bubble's text.
class AiChatList : public QListView
{
    Q_OBJECT
public:
    explicit AiChatList(QWidget *parent = nullptr);

    AiChatModel *chatModel() const { return m_model; }
    void scrollToEndAnimated();
    // To the end now when the list has its size, else once it is given one
    // (its rows are laid out for that width only).
    void scrollToEndOnceSized();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void copyCurrent();

    AiChatModel *m_model;
    AiBubbleDelegate *m_delegate;
    QVariantAnimation *m_dots;
    bool m_endPending = false;
};
