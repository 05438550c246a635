#include "ofis_satirlar.h"

#include "core/turkish_format.h"

#include <QCoroFuture>
#include <QFuture>
#include <QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <vector>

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
            // The room of the rows dropped goes too: a large block freed
            // later on the UI thread makes the allocator merge what the
            // workers freed, for longer than a frame.
            dizi.get_ref<Json::array_t &>().shrink_to_fit();
            return;
        }
    }
    if (enFazla <= 0)
        dizi.clear();
}

QCoro::Task<ApiResponse> sinirli(QCoro::Task<ApiResponse> yanit, const Okuma &okuma)
{
    // Read before the first suspension: the declaration may not outlive it.
    std::vector<std::string> uyeler;
    const auto ekle = [&uyeler](std::string uye) {
        if (std::find(uyeler.begin(), uyeler.end(), uye) == uyeler.end())
            uyeler.push_back(std::move(uye));
    };
    if (!okuma.liste.isEmpty() && okuma.kaynak != Kaynak::butun && !okuma.butunListe)
        ekle(okuma.kaynak == Kaynak::uye ? okuma.uye : std::string("data"));
    for (const Hedef &h : okuma.ekHedefler) {
        if (!h.harita)
            ekle(h.uye.empty() ? std::string("data") : h.uye);
    }
    ApiResponse r = co_await std::move(yanit);
    if (uyeler.empty() || !r.data || !r.data->is_object())
        co_return r;
    std::erase_if(uyeler, [&r](const std::string &uye) {
        const auto it = r.data->find(uye);
        return it == r.data->end() || !it->is_array() || qsizetype(it->size()) <= kEnFazlaSatir + 1;
    });
    if (uyeler.empty())
        co_return r;
    // The whole reply goes to the worker and back; only the pointer moves.
    auto kutu = std::make_shared<ApiResponse>(std::move(r));
    QFuture<void> kirpma = QtConcurrent::run([kutu, uyeler = std::move(uyeler)] {
        for (const std::string &uye : uyeler)
            satirlariKirp(kutu->data->at(uye), kEnFazlaSatir + 1);
    });
    co_await kirpma;
    co_return std::move(*kutu);
}

} // namespace Ofis
