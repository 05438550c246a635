#pragma once

#include <QWidget>

#include <functional>

class QVBoxLayout;
class RxSignal;

// A box whose one child is built by a function and built anew whenever one
// of the watched observables changes. The old child leaves the tree at once
// and is freed on the next turn of the event loop, so a button inside it may
// change what the box watches from its own click.
class RxBox : public QWidget
{
    Q_OBJECT
public:
    using Build = std::function<QWidget *(QWidget *parent)>;

    explicit RxBox(Build build, QWidget *parent = nullptr);

    // Rebuilds when `signal` fires, for as long as the box lives.
    RxBox *watch(const RxSignal *signal);
    void rebuild();
    QWidget *child() const { return m_child; }

private:
    Build m_build;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_child = nullptr;
};
