#pragma once

#include <QObject>

#include <concepts>
#include <utility>

// Change notifier behind Rx<T>; templates cannot carry signals themselves.
class RxSignal : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void changed();
};

// An observable value: the value plus a `changed` signal. Views subscribe and
// rebuild the parts that read it.
template<typename T>
class Rx
{
public:
    Rx() = default;
    explicit Rx(T value)
        : m_value(std::move(value))
    {}
    Rx(const Rx &) = delete;
    Rx &operator=(const Rx &) = delete;

    const T &get() const { return m_value; }
    const T &operator()() const { return m_value; }
    const T *operator->() const { return &m_value; }

    void set(T value)
    {
        if constexpr (std::equality_comparable<T>) {
            if (m_value == value)
                return;
        }
        m_value = std::move(value);
        Q_EMIT m_signal.changed();
    }
    Rx &operator=(T value)
    {
        set(std::move(value));
        return *this;
    }

    // Changes the value in place (lists, maps) and always notifies.
    template<typename F>
    void update(F &&change)
    {
        change(m_value);
        Q_EMIT m_signal.changed();
    }
    void refresh() { Q_EMIT m_signal.changed(); }

    template<typename F>
    QMetaObject::Connection subscribe(const QObject *context, F &&onChanged) const
    {
        return QObject::connect(&m_signal, &RxSignal::changed, context, std::forward<F>(onChanged));
    }
    const RxSignal *notifier() const { return &m_signal; }

private:
    T m_value{};
    mutable RxSignal m_signal;
};
