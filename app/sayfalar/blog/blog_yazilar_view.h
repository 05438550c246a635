#pragma once

#include <QWidget>

class BlogPostGrid;
class BlogYazilarState;
class QLabel;
class QScrollArea;
class QStackedWidget;

// "/blog/yazilar": the posts of one category, ten a page, with a headline
// card and a grid whose columns follow the width class.
class BlogYazilarView : public QWidget
{
    Q_OBJECT
public:
    explicit BlogYazilarView(QWidget *parent = nullptr);

    BlogYazilarState *state() const { return m_state; }
    BlogPostGrid *grid() const { return m_grid; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateBody();
    void applyWidth();

    BlogYazilarState *m_state;
    QWidget *m_header = nullptr;
    QLabel *m_total = nullptr;
    QStackedWidget *m_body = nullptr;
    QWidget *m_message = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    BlogPostGrid *m_grid = nullptr;
    QWidget *m_more = nullptr;
};
