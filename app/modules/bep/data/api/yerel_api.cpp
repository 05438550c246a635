/*
 * Ends each call run by simule(): a failure is logged and rethrown to the caller, a success is
 * logged only when slow.
 */
#include "yerel_api.h"

#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/data/api/bep_hatasi.h"

namespace bep {

void YerelApi::bitir(const QString &islem, qint64 baslangicUs, std::exception_ptr hata)
{
    if (hata) {
        logger().hata(QStringLiteral("YerelApi"), u"Yerel API hatası: " + islem, hataMetni(hata),
                      LogKategori::api);
        std::rethrow_exception(hata);
    }
    // Whole milliseconds: 200,900 microseconds give 200 and stay silent, 201,000 warn.
    const qint64 ms = (Clock::nowMicros() - baslangicUs) / 1000;
    if (ms > yavasEsikMs)
        logger().uyari(QStringLiteral("YerelApi"),
                       u"Yavaş yerel çağrı: " + islem + u" (" + QString::number(ms) + u" ms)", LogKategori::api);
}

} // namespace bep
