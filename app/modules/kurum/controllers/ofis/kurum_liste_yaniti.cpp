#include "kurum_liste_yaniti.h"

#include <QtConcurrentRun>

#include <memory>

namespace KurumListe {

namespace {
// From this many rows in a reply's lists it is freed on a worker.
constexpr size_t kIscideBirakilan = 1000;
} // namespace

QList<Json> nesneler(const Json &dizi, const std::function<void(Json &)> &duzelt)
{
    QList<Json> out;
    out.reserve(qsizetype(dizi.size()));
    for (const Json &e : dizi) {
        if (e.is_object()) {
            out.append(e);
            if (duzelt)
                duzelt(out.back());
        }
    }
    return out;
}

QStringList hedefAdlari(const Ofis::Okuma &o)
{
    QStringList out;
    if (!o.liste.isEmpty())
        out.append(o.liste);
    for (const Ofis::Hedef &h : o.ekHedefler) {
        if (!h.ad.isEmpty())
            out.append(h.ad);
    }
    return out;
}

const Json &hedefDegeri(const Ofis::Hedef &h, const ApiResponse &r)
{
    if (!h.uye.empty())
        return r.member(h.uye);
    if (!h.harita)
        return r.payload();
    static const Json kYok;
    return r.data ? *r.data : kYok;
}

bool bicimde(const Json &v, bool liste)
{
    return v.is_null() || (liste ? v.is_array() : v.is_object());
}

bool bildirilenlerBicimde(const Ofis::Okuma &o, const ApiResponse &r)
{
    for (const Ofis::Bicim &b : o.bicimler) {
        const Json *v = r.data ? &*r.data : nullptr;
        for (const QString &ad : QString::fromStdString(b.yol).split(u'.')) {
            if (v)
                v = &json::member(*v, ad.toStdString());
        }
        if (v && !bicimde(*v, b.liste))
            return false;
    }
    return true;
}

bool hedeflerBicimde(const Ofis::Okuma &o, const ApiResponse &r)
{
    for (const Ofis::Hedef &h : o.ekHedefler) {
        if (!bicimde(hedefDegeri(h, r), !h.harita))
            return false;
    }
    if (o.liste.isEmpty())
        return true;
    if (o.kaynak == Ofis::Kaynak::butun)
        return r.data && r.data->is_object() && (o.uye.empty() || bicimde(r.member(o.uye), false));
    return bicimde(o.kaynak == Ofis::Kaynak::uye ? r.member(o.uye) : r.payload(), true);
}

QString basarisiz(const ApiResponse &r)
{
    return r.message.isEmpty() ? QStringLiteral("Veriler yüklenemedi.") : r.message;
}

void iscideBirak(ApiResponse &r)
{
    if (!r.data || !r.data->is_object())
        return;
    size_t n = 0;
    for (const Json &v : *r.data)
        n += v.is_structured() ? v.size() : 0;
    if (n < kIscideBirakilan)
        return;
    auto veri = std::make_shared<Json>(std::move(*r.data));
    r.data.reset();
    (void)QtConcurrent::run([veri = std::move(veri)]() mutable { veri.reset(); });
}

} // namespace KurumListe
