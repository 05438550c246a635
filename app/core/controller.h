#pragma once

#include <QObject>

#include <memory>

// Base of every screen controller: init, ready and close hooks. Controllers
// are owned through std::shared_ptr (see makeController) and have no parent.
class Controller : public QObject, public std::enable_shared_from_this<Controller>
{
    Q_OBJECT
public:
    explicit Controller(QObject *parent = nullptr);
    ~Controller() override;

    // Runs onInit once, then onReady on the next turn of the event loop.
    void init();
    // Runs onClose once; timers and subscriptions end there.
    void close();

    bool isInitialized() const { return m_initialized; }
    bool isClosed() const { return m_closed; }

    template<typename T>
    std::shared_ptr<T> sharedAs()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    virtual void onInit() {}
    virtual void onReady() {}
    virtual void onClose() {}

private:
    bool m_initialized = false;
    bool m_closed = false;
};

// Makes a controller whose last owner frees it with deleteLater(), so that a
// controller released from inside its own slot or coroutine is freed safely.
template<typename T, typename... Args>
std::shared_ptr<T> makeController(Args &&...args)
{
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T *c) {
        if (!c->isClosed())
            c->close();
        c->deleteLater();
    });
}
