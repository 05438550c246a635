#pragma once

#include <QWidget>

class BlogContentBrowser;
class BlogYaziDetayState;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// "/blog/yazi-detay": one post with its picture, title, date, author and
// rendered content, and a share button.
class BlogYaziDetayView : public QWidget
{
    Q_OBJECT
public:
    explicit BlogYaziDetayView(QWidget *parent = nullptr);

    BlogYaziDetayState *state() const { return m_state; }
    BlogContentBrowser *content() const { return m_content; }
    // Hands the title and the short link to the share sheet.
    void share();

    struct Metrics
    {
        int maxWidth;
        int titleSize;
        double contentSize;
        int sidePadding;
        int verticalPadding;
        int titleGap;
        int dividerGap;
        int dateSize;
        int headerWithImage;
    };
    static Metrics metricsFor(int windowWidth);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    QWidget *simpleHeader();
    QWidget *postView();

    BlogYaziDetayState *m_state;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_current = nullptr;
    BlogContentBrowser *m_content = nullptr;
    int m_builtClass = -1;
};
