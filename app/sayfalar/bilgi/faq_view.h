#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class FaqTile;
class ThemedLabel;

// "/faq": questions by topic, each opening on its own, a search over
// questions and answers, and the support note.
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

    // Shows the questions whose question or answer holds every word of
    // `text` (Turkish case rules); empty shows all.
    void filter(const QString &text);
    QList<FaqTile *> tiles() const { return m_tiles; }

private:
    QLineEdit *m_search = nullptr;
    QList<FaqTile *> m_tiles;
    QList<QPair<QWidget *, QList<FaqTile *>>> m_groups;
    ThemedLabel *m_noMatch = nullptr;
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
    // The matching text in simple lower case.
    const QString &searchText() const { return m_searchText; }

private:
    FaqView::Item m_item;
    QString m_searchText;
    bool m_expanded = false;
    class QPushButton *m_header = nullptr;
    class IconLabel *m_arrow = nullptr;
    QWidget *m_answer = nullptr;
};
