#pragma once

#include <QPointer>
#include <QScrollArea>

// A scroll area that takes its body at its first resize, when it is shown or
// drawn while hidden: the body, made in `viewport()`, is then measured once,
// complete and at the viewport's width, not while it is still being built.
// Until then it reports the size the body would give it.
class OfisKayanAlan : public QScrollArea
{
public:
    explicit OfisKayanAlan(QWidget *parent);

    // `govde`'s parent is `viewport()`; it becomes `widget()` at the first resize.
    void govdeyiBekle(QWidget *govde);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> m_bekleyen;
    mutable QSize m_govdeBoyu;
};
