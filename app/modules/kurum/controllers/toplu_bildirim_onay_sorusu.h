/*
 * Lets a coroutine co_await a yes/no question. The awaiter and the callback share one heap state,
 * so the answer can come inside the confirm call or after the coroutine has suspended.
 */
#pragma once

#include "core/user_notifier.h"

#include <QString>

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

// A question through the notifier, awaited; no notifier: not confirmed.
class TopluBildirimOnaySorusu
{
public:
    TopluBildirimOnaySorusu(QString baslik, QString metin, QString dugme)
        : m_baslik(std::move(baslik))
        , m_metin(std::move(metin))
        , m_dugme(std::move(dugme))
    {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h)
    {
        UserNotifier *n = UserNotifier::current();
        if (!n)
            return false;
        // The callback holds its own reference, so an answer that comes after this object is gone
        // still finds the state.
        auto d = m_durum;
        n->confirm(m_baslik, m_metin, m_dugme, UserNotifier::Action::plain, [d](bool evet) {
            if (d->cevap)
                return;
            d->cevap = evet;
            if (d->bekleyen)
                std::exchange(d->bekleyen, {}).resume();
        });
        // An answer given inside confirm found no handle to resume; returning false lets the
        // coroutine go on at once.
        if (d->cevap)
            return false;
        d->bekleyen = h;
        return true;
    }
    bool await_resume() const { return m_durum->cevap.value_or(false); }

private:
    struct Durum
    {
        std::optional<bool> cevap;
        std::coroutine_handle<> bekleyen;
    };
    QString m_baslik, m_metin, m_dugme;
    std::shared_ptr<Durum> m_durum = std::make_shared<Durum>();
};
