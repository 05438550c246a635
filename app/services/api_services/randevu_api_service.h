/*
 * Declares the appointment calls as static functions that yield the raw ApiResponse, which the
 * caller has to check. olustur makes an appointment, liste and detayKisaKod read appointments, and
 * the remaining calls act on one by its id in the name of a given user.
 */
#pragma once

#include "api_response.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// Appointments between any two users (endpoint ortak/randevular.php).
class RandevuApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    // kutu: "gelen", "giden" or "tumu"
    static Task liste(qint64 id, const QString &kutu, const QString &rol, const QString &durum = {},
                      const QString &since = {});
    static Task detayKisaKod(const QString &kisaKod);
    // konu, mesaj and adres are sent only when given (an empty text is given).
    static Task olustur(const QString &talepEdenRol, qint64 talepEdenId, const QString &hedefRol,
                        qint64 hedefId, const QString &tarih, const QString &baslangicSaati,
                        int sureDakika, const QString &tur,
                        const std::optional<QString> &konu = std::nullopt,
                        const std::optional<QString> &mesaj = std::nullopt,
                        const std::optional<QString> &adres = std::nullopt);
    // The appointment id comes first and the acting user's id last. Both are qint64, so swapping
    // them compiles without complaint; this holds for the calls below too.
    static Task onayla(qint64 id, const QString &yapanRol, qint64 yapanId);
    static Task tamamla(qint64 id, const QString &yapanRol, qint64 yapanId);
    static Task reddet(qint64 id, const QString &yapanRol, qint64 yapanId, const QString &neden);
    static Task iptal(qint64 id, const QString &yapanRol, qint64 yapanId, const QString &neden);
    static Task degerlendir(qint64 id, const QString &yapanRol, qint64 yapanId, double puan,
                            const QString &yorum);
};
