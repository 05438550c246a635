#include "ofis_satirlar.h"

#include "core/turkish_format.h"

#include <QCoroFuture>
#include <QFuture>
#include <QtConcurrentRun>

#include <memory>

namespace Ofis {

QString kesildiMetni()
{
    return QStringLiteral("İlk %1 kayıt gösteriliyor").arg(TurkishFormat::count(kEnFazlaSatir));
}

void satirlariKirp(Json &dizi, qsizetype enFazla)
{
    if (!dizi.is_array())
        return;
    qsizetype nesne = 0;
    for (auto it = dizi.begin(); it != dizi.end(); ++it) {
        if (it->is_object() && ++nesne == enFazla) {
            dizi.erase(it + 1, dizi.end());
            return;
        }
    }
    if (enFazla <= 0)
        dizi.clear();
}

QCoro::Task<ApiResponse> sinirli(QCoro::Task<ApiResponse> yanit, const Okuma &okuma)
{
    // Read before the first suspension: the declaration may not outlive it.
    const bool liste = !okuma.liste.isEmpty() && okuma.kaynak != Kaynak::butun;
    const std::string uye = okuma.kaynak == Kaynak::uye ? okuma.uye : std::string("data");
    ApiResponse r = co_await std::move(yanit);
    if (!liste || !r.data || !r.data->is_object())
        co_return r;
    const auto it = r.data->find(uye);
    if (it == r.data->end() || !it->is_array() || qsizetype(it->size()) <= kEnFazlaSatir + 1)
        co_return r;
    // The whole reply goes to the worker and back; only the pointer moves.
    auto kutu = std::make_shared<ApiResponse>(std::move(r));
    QFuture<void> kirpma = QtConcurrent::run([kutu, uye] {
        satirlariKirp(kutu->data->at(uye), kEnFazlaSatir + 1);
    });
    co_await kirpma;
    co_return std::move(*kutu);
}

} // namespace Ofis
