#pragma once

#include <QPointer>
#include <QWidget>

class BlogKategorilerState;
class BlogNarrowLayout;
class BlogWideLayout;

// "/blog": the blog home. Its state lives with the page; the layout is the
// news portal wider than 600 logical pixels, the narrow one otherwise.
class BlogKategorilerView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWideAbove = 600;

    explicit BlogKategorilerView(QWidget *parent = nullptr);

    BlogKategorilerState *state() const { return m_state; }
    bool isWide() const { return m_wide; }
    BlogNarrowLayout *narrowLayout() const;
    BlogWideLayout *wideLayout() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void chooseLayout();
    // Sends the page's requests `ms` from now unless they went out already.
    void requestSoon(int ms);
    static constexpr int kRequestAfterShowMs = 250;

    BlogKategorilerState *m_state;
    QPointer<QWidget> m_layout;
    bool m_wide = false;
    bool m_requested = false;
};
