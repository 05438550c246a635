#pragma once

#include "theme/box_decoration.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// A widget painted as a decorated box: fill, rounded corners and outline in
// its own rect; its shadows are painted into its parent, under it, so they
// may fall outside the box. The decoration is asked again whenever the theme
// changes, so boxes that read the palette follow the mode.
class DecoratedBox : public QWidget
{
    Q_OBJECT
public:
    using Source = std::function<BoxDecoration()>;

    explicit DecoratedBox(Source source, QWidget *parent = nullptr);
    explicit DecoratedBox(const BoxDecoration &decoration, QWidget *parent = nullptr);
    ~DecoratedBox() override;

    void setDecoration(Source source);
    void setDecoration(const BoxDecoration &decoration);
    const BoxDecoration &decoration() const { return m_decoration; }
    // Asks the source again and repaints (also on theme changes).
    void refresh();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void watchParent();
    void updateShadowArea(const QRect &oldGeometry);

    Source m_source;
    BoxDecoration m_decoration;
    QPointer<QWidget> m_watched;
};
