#pragma once

#include "core/json.h"
#include "models/mesaj/mesaj_models.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// The chat service "ortak/mesajlasma.php" and its attachment upload. Every
// operation gives its own empty result on any failure and never throws.
class MesajlasmaApiService
{
public:
    // The fields of a message to send; absent ones are not sent.
    struct Gonderim
    {
        MesajTipi tip = MesajTipi::metin;
        std::optional<QString> icerik;
        std::optional<QString> dosyaUrl;
        std::optional<QString> dosyaAdi;
        std::optional<qint64> dosyaBoyut;
        std::optional<qint64> sesSureSn;
    };

    static QCoro::Task<QList<Json>>
    sohbetlerRaw(qint64 kullaniciId, QString rol, std::optional<QString> since);
    static QCoro::Task<QList<Json>> mesajlarRaw(
        qint64 kullaniciId, int limit, QString rol, std::optional<qint64> sinceId, qint64 sohbetId);
    static QCoro::Task<std::optional<Mesaj>>
    mesajGonder(QString rol, qint64 kullaniciId, qint64 sohbetId, Gonderim mesaj);
    static QCoro::Task<bool> mesajSil(qint64 kullaniciId, qint64 mesajId, QString rol);
    static QCoro::Task<bool> sohbetSil(qint64 kullaniciId, QString rol, qint64 sohbetId);
    static QCoro::Task<bool> okunduIsaretle(qint64 kullaniciId,
                                            QString rol,
                                            qint64 sohbetId,
                                            std::optional<qint64> sonMesajId);
    static QCoro::Task<std::optional<qint64>>
    sohbetBaslat(qint64 hedefId, QString hedefRol, qint64 kullaniciId, QString rol);
    static QCoro::Task<QList<MesajKullanici>>
    kisiAra(qint64 kullaniciId, std::optional<qint64> kurumId, QString rol, QString q);
    // The user search limited to the given role words ("roller", comma
    // separated); the text is sent also when empty. The reply as it came.
    static QCoro::Task<ApiResponse> rollerdeAra(QString rol,
                                                qint64 kullaniciId,
                                                QString q,
                                                QStringList roller);

    // Uploads one attachment; the reply's "data" object only when the reply
    // says success with the number 1 or true and names the stored file.
    static QCoro::Task<std::optional<Json>> medyaYukle(QString fileName,
                                                       QString filePath,
                                                       qint64 kullaniciId,
                                                       QString rol,
                                                       qint64 sohbetId,
                                                       QString tip);
    // The rule medyaYukle applies to a decoded reply.
    static std::optional<Json> yuklemeSonucu(const Json &reply);

    static void setUploadTimeoutForTests(std::chrono::milliseconds timeout);
};
