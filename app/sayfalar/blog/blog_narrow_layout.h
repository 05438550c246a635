#pragma once

#include <QWidget>

class BlogKategorilerState;
class BlogPostGrid;
class QHBoxLayout;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// The blog home at 600 logical pixels or less: category chips, then the
// banner carousel, the headline strip and a two-column grid of posts. The
// part below the chips is built when the first list arrives.
class BlogNarrowLayout : public QWidget
{
    Q_OBJECT
public:
    explicit BlogNarrowLayout(BlogKategorilerState *state, QWidget *parent = nullptr);

    // Null until the first list arrives.
    QScrollArea *scrollArea() const { return m_scroll; }
    BlogPostGrid *grid() const { return m_grid; }

private:
    void buildBody();
    void rebuildChips();
    void rebuildSticky();
    void rebuildHeadlines();
    void updateBody();

    BlogKategorilerState *m_state;
    QHBoxLayout *m_chips = nullptr;
    QStackedWidget *m_body = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_empty = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_stickySlot = nullptr;
    QVBoxLayout *m_headlineSlot = nullptr;
    BlogPostGrid *m_grid = nullptr;
    QWidget *m_more = nullptr;
};
