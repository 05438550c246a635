#pragma once

#include "core/clock.h"

#include <QCoroTask>
#include <QString>

#include <exception>
#include <optional>
#include <type_traits>

namespace bep {

// The local facade every module operation runs through: it times the call,
// warns about slow ones and logs failures before passing them on.
class YerelApi
{
public:
    static constexpr qint64 yavasEsikMs = 200;

    template<typename F>
    auto simule(QString islem, F govde) -> QCoro::Task<std::invoke_result_t<F>>
    {
        using Sonuc = std::invoke_result_t<F>;
        const qint64 baslangic = Clock::nowMicros();
        std::exception_ptr hata;
        if constexpr (std::is_void_v<Sonuc>) {
            try {
                govde();
            } catch (...) {
                hata = std::current_exception();
            }
            bitir(islem, baslangic, hata);
            co_return;
        } else {
            std::optional<Sonuc> sonuc;
            try {
                sonuc.emplace(govde());
            } catch (...) {
                hata = std::current_exception();
            }
            bitir(islem, baslangic, hata);
            co_return std::move(*sonuc);
        }
    }

private:
    // Logs the slow call or the failure; rethrows the failure.
    static void bitir(const QString &islem, qint64 baslangicUs, std::exception_ptr hata);
};

} // namespace bep
