/*
 * Declares static calls without shared state, each returning a task that ends in an ApiResponse,
 * so callers await it and read success and data from the reply. Calls with named parameters fix
 * the keys of the request themselves, while those taking a Json map leave the keys to the caller.
 * Defaults such as an empty string or a zero id stand for "not given" and keep the matching key
 * out of the request.
 */
#pragma once

#include "api_base.h"
#include "api_response.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// Counsellor account, codes, documents, dashboard, listings and messages.
class DanismanApiService
{
public:
    using Task = QCoro::Task<ApiResponse>;

    static Task danismanLogin(const QString &telefon, const QString &sifre);
    static Task danismanLogout(qint64 id);
    static Task danismanRegister(const Json &map);
    static Task getDanisman(qint64 id);
    // Only a kurumId above zero filters. arama is optional rather than merely empty, so
    // std::nullopt, not an empty string, means no search.
    static Task getDanismanlar(int limit = 20,
                               const std::optional<QString> &arama = std::nullopt,
                               qint64 kurumId = 0,
                               bool sadeceOnayli = false);
    static Task danismanGuncelle(const Json &map);
    static Task danismanSendPhoneCode(const QString &telefon);
    static Task danismanVerifyPhoneCode(const QString &telefon, const QString &code);
    static Task danismanSendEmailCode(qint64 danismanId, const QString &email);
    static Task
    danismanVerifyEmailCode(qint64 danismanId, const QString &email, const QString &code);
    // First of two steps: the code requested here is then passed to danismanResetPassword with the
    // same phone number.
    static Task danismanResetPasswordSendCode(const QString &telefon);
    static Task
    danismanResetPassword(const QString &telefon, const QString &code, const QString &yeniSifre);
    static Task danismanCheckDocuments(qint64 id);

    static Task getDanismanDashboard(qint64 danismanId);
    // filtre and sayfa have no defaults because both are sent on every call; only durum can be
    // left out.
    static Task getDanismanRandevular(qint64 danismanId,
                                      const QString &filtre,
                                      int sayfa,
                                      const QString &durum = {});
    static Task danismanRandevuEkle(const Json &map);
    static Task danismanRandevuDurum(qint64 id, qint64 danismanId, const QString &durum);

    static Task getDanismanIlanlarim(qint64 danismanId);
    // Takes no counsellor id; for one counsellor's own listings use getDanismanIlanlarim.
    static Task getDanismanIlanlari(int limit = 20,
                                    const QString &ilanTipi = {},
                                    const QString &kategori = {},
                                    const QString &arama = {});
    static Task danismanIlanOlustur(const Json &map);
    static Task danismanIlanGuncelle(const Json &map);
    static Task danismanIlanSil(qint64 id, qint64 danismanId);

    static Task danismanMesajOkunmamisSayisi(qint64 danismanId);
    static Task danismanMesajKonusmalar(qint64 danismanId);
    // Leave sonMesajId at 0 to load without a starting message.
    static Task danismanMesajlar(qint64 danismanId, qint64 karsiTarafId, qint64 sonMesajId = 0);

    static Task getDanismanUzmanliklari(qint64 danismanId);
    static Task danismanUzmanlikEkle(qint64 danismanId,
                                     const QString &uzmanlikAdi,
                                     const QString &filePath,
                                     const QString &fileName,
                                     ApiUploadProgress progress = {});
    static Task danismanUzmanlikSil(qint64 id, qint64 danismanId);
    // uploadType: "mezuniyet_belgesi", "adli_sicil" or "profil_foto"
    static Task danismanBelgeYukle(qint64 danismanId,
                                   const QString &uploadType,
                                   const QString &filePath,
                                   const QString &fileName,
                                   ApiUploadProgress progress = {});
    // Offers no progress callback; danismanBelgeYukle with "profil_foto" does.
    static Task danismanFotoYukle(qint64 danismanId, const QString &filePath);
};
