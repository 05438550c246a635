/*
 * Keeps pages in a list whose last item is on top, and animates pushes and pops. Both call
 * finishTransition() first, so two transitions never overlap. animate() stores the closing work in
 * m_finish, which also serves as the running flag; the group's finished signal runs it, or
 * finishTransition() does so early. Replaced pages are deleted in that work, so they stay visible
 * while the new one comes in.
 */
#include "page_stack.h"

#include "core/navigation/ui_animations.h"

#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>

PageStack::PageStack(QWidget *parent)
    : QWidget(parent)
{}

PageStack::~PageStack()
{
    if (m_animation)
        m_animation->stop();
    // Dropped without being run: it would change pages and emit a signal from a stack that is
    // being destroyed.
    m_finish = nullptr;
}

qsizetype PageStack::indexOf(quint64 id) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).id == id)
            return i;
    }
    return -1;
}

QWidget *PageStack::page(quint64 id) const
{
    const qsizetype i = indexOf(id);
    // A page deleted elsewhere leaves its item behind with a null pointer, so null means either an
    // unknown id or a dead page.
    return i < 0 ? nullptr : m_items.at(i).widget.data();
}

QWidget *PageStack::topPage() const
{
    return m_items.isEmpty() ? nullptr : m_items.last().widget.data();
}

void PageStack::pushPage(quint64 id, QWidget *page, RouteTransition transition,
                         const QList<quint64> &removeAfter)
{
    finishTransition();
    if (!page) {
        for (quint64 gone : removeAfter)
            removePage(gone);
        return;
    }
    // The stack's first page is its initial route: it is in place at once.
    const bool initial = m_items.isEmpty() && removeAfter.isEmpty();
    page->setParent(this);
    page->setGeometry(rect());
    m_items.append({id, page});
    // setParent() hides a widget, so the page must be shown again after it.
    page->show();
    page->raise();
    if (initial) {
        showOnlyTop();
        Q_EMIT transitionFinished();
        return;
    }
    animate(page, transition, true, [this, removeAfter] {
        for (quint64 gone : removeAfter)
            removePage(gone);
        showOnlyTop();
    });
}

void PageStack::popPage(quint64 id, RouteTransition transition)
{
    finishTransition();
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    // The item leaves the list now, so count() and topPage() already describe the stack after the
    // pop while the old page is still moving out.
    QPointer<QWidget> leaving = m_items.takeAt(i).widget;
    if (QWidget *below = topPage()) {
        below->setGeometry(rect());
        below->show();
    }
    if (!leaving)
        return;
    leaving->raise();
    animate(leaving, transition, false, [this, leaving] {
        delete leaving.data();
        showOnlyTop();
    });
}

void PageStack::removePage(quint64 id)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    delete m_items.takeAt(i).widget.data();
}

void PageStack::showOnlyTop()
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (QWidget *w = m_items.at(i).widget)
            w->setVisible(i == m_items.size() - 1);
    }
}

void PageStack::finishTransition()
{
    if (!m_finish)
        return;
    if (m_animation) {
        // Disconnected first: reaching the end time makes the group emit finished, which would run
        // m_finish from inside this call.
        m_animation->disconnect(this);
        m_animation->setCurrentTime(m_animation->totalDuration());
        m_animation->stop();
        m_animation->deleteLater();
    }
    // Emptied before it runs, so a slot of transitionFinished() that pushes or pops finds no
    // transition running and can start its own.
    auto finish = std::exchange(m_finish, nullptr);
    finish();
}

void PageStack::animate(QWidget *page, RouteTransition transition, bool incoming,
                        std::function<void()> done)
{
    const int ms = UiAnimations::duration();
    const bool fades = ms > 0 && transition != RouteTransition::slide;
    // A transition that is neither slide nor fade gets both effects.
    const bool slides = transition != RouteTransition::fade;
    // Qt draws no effect inside another (a shadow inside the fading page
    // leaves its painter unable to begin): the page's own effects rest while
    // it fades and come back once it is in place.
    QList<QPointer<QGraphicsEffect>> resting;
    if (fades) {
        for (QGraphicsEffect *effect : page->findChildren<QGraphicsEffect *>()) {
            if (effect->isEnabled()) {
                effect->setEnabled(false);
                resting.append(effect);
            }
        }
    }
    QPointer<QWidget> target = page;
    m_finish = [this, target, resting, done = std::move(done)] {
        if (target) {
            // Removes the opacity effect before the page's own effects are enabled again, so they
            // are not nested even briefly.
            target->setGraphicsEffect(nullptr);
            target->move(0, 0);
        }
        for (const QPointer<QGraphicsEffect> &effect : resting) {
            if (effect)
                effect->setEnabled(true);
        }
        done();
        Q_EMIT transitionFinished();
    };
    if (ms <= 0) {
        finishTransition();
        return;
    }

    auto *group = new QParallelAnimationGroup(this);
    if (fades) {
        auto *effect = new QGraphicsOpacityEffect(page);
        effect->setOpacity(incoming ? 0.0 : 1.0);
        page->setGraphicsEffect(effect);
        auto *fade = new QPropertyAnimation(effect, "opacity", group);
        fade->setDuration(ms);
        fade->setStartValue(incoming ? 0.0 : 1.0);
        fade->setEndValue(incoming ? 1.0 : 0.0);
        group->addAnimation(fade);
    }
    if (slides) {
        // In a stack 400 wide, an incoming page moves from x 400 to 0 and a leaving one from 0 to
        // 400.
        const QPoint off(width(), 0);
        page->move(incoming ? off : QPoint());
        auto *slide = new QPropertyAnimation(page, "pos", group);
        slide->setDuration(ms);
        slide->setEasingCurve(incoming ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
        slide->setStartValue(incoming ? off : QPoint());
        slide->setEndValue(incoming ? QPoint() : off);
        group->addAnimation(slide);
    }
    m_animation = group;
    connect(group, &QAbstractAnimation::finished, this, [this, group] {
        group->deleteLater();
        if (auto finish = std::exchange(m_finish, nullptr))
            finish();
    });
    group->start();
}

void PageStack::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Covered pages are resized too, so they fit when uncovered. Only the size changes, which
    // leaves the position of a sliding page to its animation.
    for (const Item &item : std::as_const(m_items)) {
        if (item.widget)
            item.widget->resize(event->size());
    }
}
