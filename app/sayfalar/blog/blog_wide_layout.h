#pragma once

#include <QWidget>

class BlogKategorilerState;
class BlogPostGrid;
class ElidedLabel;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// The blog home wider than 600 logical pixels, as a news portal: top bar,
// header with the search box, category menu, then ticker, banner and
// headline carousels, the list heading, the featured card with a grid of
// three, and the footer. The part below the menu is built when the first
// list arrives.
class BlogWideLayout : public QWidget
{
    Q_OBJECT
public:
    explicit BlogWideLayout(BlogKategorilerState *state, QWidget *parent = nullptr);

    // Null until the first list arrives.
    QScrollArea *scrollArea() const { return m_scroll; }
    BlogPostGrid *grid() const { return m_grid; }
    QLineEdit *searchBox() const { return m_search; }
    // 1340 from 1024 logical pixels of window width, else 1020.
    static int contentMaxWidth(int windowWidth);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *topBar();
    QWidget *header();
    QWidget *menu();
    void buildBody();
    void fitWidths();
    void rebuildMenu();
    void rebuildSticky();
    void rebuildHeadlines();
    void updateBody();
    void updateHeading();
    void updateClock();

    BlogKategorilerState *m_state;
    QLabel *m_clock = nullptr;
    QLineEdit *m_search = nullptr;
    QHBoxLayout *m_menu = nullptr;
    QStackedWidget *m_body = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QList<QWidget *> m_centred;
    QWidget *m_ticker = nullptr;
    QVBoxLayout *m_stickySlot = nullptr;
    QVBoxLayout *m_headlineSlot = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_count = nullptr;
    QWidget *m_empty = nullptr;
    BlogPostGrid *m_grid = nullptr;
    QWidget *m_more = nullptr;
    QLabel *m_footer = nullptr;
};
