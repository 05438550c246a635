#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

// A looping carousel of a few item widgets: each item takes `fraction` of
// the width, the centred one is enlarged by `enlarge` (the others lose that
// share of height), and it turns by itself every `intervalMs`. An item is
// made by `make` when it first comes into view.
class BlogCarousel : public QWidget
{
    Q_OBJECT
public:
    struct Spec
    {
        double fraction = 1;
        double enlarge = 0;
        int intervalMs = 5000;
        int animationMs = 800;
    };

    using Make = std::function<QWidget *(int index)>;

    BlogCarousel(int itemCount, Make make, Spec spec, QWidget *parent = nullptr);

    int currentIndex() const;
    int count() const { return int(m_items.size()); }
    // Turns to the next item (the one after the last is the first).
    void next();

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();

    QList<QPointer<QWidget>> m_items;
    Make m_make;
    Spec m_spec;
    double m_offset = 0;
    QTimer m_timer;
    QVariantAnimation m_animation;
};
