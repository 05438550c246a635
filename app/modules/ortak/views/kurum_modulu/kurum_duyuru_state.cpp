#include "kurum_duyuru_state.h"

#include "kurum_modulu_ortak.h"
#include "services/api_services/kurum_iletisim_api_service.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

KurumDuyuruState::KurumDuyuruState(KurumModuluArgs args, QObject *parent)
    : KurumListeState(
        std::move(args),
        [](const KurumModuluArgs &a) {
            return KurumIletisimApiService::duyurularGetir(a.kurumId, QStringLiteral("tumu"));
        },
        QStringLiteral("Duyurular"),
        {QStringLiteral("id"),
         QStringLiteral("baslik"),
         QStringLiteral("icerik"),
         QStringLiteral("yayin_tarihi")},
        parent)
{}

std::optional<QString> KurumDuyuruState::hedefKitle(const QString &role)
{
    if (role == QLatin1String("veli") || role == QLatin1String("ogrenci")
        || role == QLatin1String("ogretmen"))
        return role;
    return std::nullopt;
}

qint64 KurumDuyuruState::duyuruId(const Json &record)
{
    const Json &id = json::member(record, "id");
    if (id.is_number_integer())
        return id.get<qint64>();
    if (id.is_string()) {
        bool ok = false;
        const qint64 value
            = QString::fromStdString(id.get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? value : 0;
    }
    return 0;
}

bool KurumDuyuruState::sabit(const Json &record)
{
    const Json &value = json::member(record, "sabitlenmis");
    return value.is_number_integer() && value.get<qint64>() == 1;
}

QList<Json> KurumDuyuruState::birlestir(const QList<ApiResponse> &replies)
{
    QList<Json> merged;
    QSet<qint64> taken;
    for (const ApiResponse &reply : replies) {
        const auto list = KurumModulu::nesneler(reply);
        if (!list)
            continue;
        for (Json record : *list) {
            const qint64 id = duyuruId(record);
            if (id == 0 || taken.contains(id))
                continue;
            taken.insert(id);
            record["id"] = id;
            merged.append(std::move(record));
        }
    }
    std::stable_sort(merged.begin(), merged.end(), [](const Json &a, const Json &b) {
        const bool pa = sabit(a);
        const bool pb = sabit(b);
        if (pa != pb)
            return pa;
        return KurumModulu::metin(a, "yayin_tarihi") > KurumModulu::metin(b, "yayin_tarihi");
    });
    return merged;
}

QCoro::Task<> KurumDuyuruState::yukle()
{
    QPointer<KurumDuyuruState> self(this);
    yukleniyor = true;
    const qint64 kurumId = args().kurumId;
    const std::optional<QString> kitle = hedefKitle(args().role);
    auto tumu = KurumIletisimApiService::duyurularGetir(kurumId, QStringLiteral("tumu"));
    std::optional<QCoro::Task<ApiResponse>> kendi;
    if (kitle)
        kendi.emplace(KurumIletisimApiService::duyurularGetir(kurumId, *kitle));
    QList<ApiResponse> replies;
    ApiResponse first = co_await tumu;
    replies.append(std::move(first));
    if (kendi) {
        ApiResponse own = co_await *kendi;
        replies.append(std::move(own));
    }
    if (!self)
        co_return;
    QList<Json> merged = birlestir(replies);
    eksikleriKaydet(merged);
    kayitlar = std::move(merged);
    yukleniyor = false;
}
