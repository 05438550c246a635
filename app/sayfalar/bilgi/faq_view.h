#pragma once

#include <QList>
#include <QWidget>

class FaqTile;

// "/faq": questions by topic, each opening on its own, and the support note.
class FaqView : public QWidget
{
    Q_OBJECT
public:
    struct Item
    {
        QString question;
        QString answer;
    };
    struct Category
    {
        QString title;
        QList<Item> items;
    };
    // The categories in display order; the support address fills the answer
    // that names it.
    static QList<Category> categories(const QString &supportEmail);

    explicit FaqView(QWidget *parent = nullptr);

    QList<FaqTile *> tiles() const { return m_tiles; }

private:
    QList<FaqTile *> m_tiles;
};

// One expandable question: the title row toggles the answer.
class FaqTile : public QWidget
{
    Q_OBJECT
public:
    FaqTile(const FaqView::Item &item, const QString &supportEmail, QWidget *parent = nullptr);

    QString question() const { return m_item.question; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!m_expanded); }

private:
    FaqView::Item m_item;
    bool m_expanded = false;
    class QPushButton *m_header = nullptr;
    class IconLabel *m_arrow = nullptr;
    QWidget *m_answer = nullptr;
};
