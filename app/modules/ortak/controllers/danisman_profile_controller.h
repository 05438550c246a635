#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "modules/ortak/models/danisman_model.h"
#include "modules/ortak/models/danisman_uzmanlik_model.h"
#include "services/upload_check.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class Countdown;

// The signed-in counsellor's own profile (form, expertise areas with their
// certificates, photo and document uploads, e-mail verification, map
// position) and the counsellor directory, in one controller shared by the
// directory, profile, editor and map pages.
class DanismanProfileController : public Controller
{
    Q_OBJECT
public:
    // Uploads larger than this are refused before any byte is sent.
    static constexpr qint64 kMaxUploadBytes = UploadCheck::kMaxBytes;

    // `sayfaBoyu`: the counsellors one directory load asks for.
    explicit DanismanProfileController(int sayfaBoyu = 100);
    ~DanismanProfileController() override;
    int sayfaBoyu() const { return m_sayfaBoyu; }

    // The registered controller, or a new one registered (and started).
    static std::shared_ptr<DanismanProfileController> bul();

    // Form
    Rx<QString> adSoyadController;
    Rx<QString> ibanController;
    Rx<QString> hakkindaController;
    Rx<QString> egitimBilgileriController;
    Rx<QString> webSitesiController;
    Rx<QString> calismaSaatleriController;
    Rx<QString> sehir;
    Rx<QString> ilce;
    Rx<QString> cinsiyet{QStringLiteral("belirtilmemis")};
    Rx<std::optional<QDate>> dogumTarihi;
    Rx<QStringList> diller;
    Rx<bool> isUploading{false};
    Rx<QString> uploadingType;
    // 0..1 of the running upload (photo, document or certificate).
    Rx<double> uploadProgress{0.0};
    Rx<bool> isSaving{false};
    // Directory
    Rx<QList<DanismanModel>> danismanlar;
    Rx<bool> isLoading{false};
    Rx<QString> searchQuery;
    Rx<QString> selectedFilter{QStringLiteral("Tümü")};
    Rx<QString> searchController;
    // Expertise areas
    Rx<QList<DanismanUzmanlikModel>> uzmanliklar;
    Rx<bool> isLoadingUzmanliklar{false};
    Rx<bool> isAddingUzmanlik{false};
    // E-mail verification
    Rx<QString> emailCodeController;
    Rx<QString> emailController;
    Rx<bool> emailVerified{false};
    Rx<bool> isSendingEmailCode{false};
    Rx<bool> isVerifyingEmail{false};
    Rx<int> emailCountdown{0};
    Rx<bool> isEmailDialogOpen{false};
    // Place
    Rx<QString> sehirController;
    Rx<QString> ilceController;
    Rx<QString> universiteController;
    Rx<std::optional<double>> enlem;
    Rx<std::optional<double>> boylam;
    Rx<bool> isGettingLocation{false};

    QList<DanismanUzmanlikModel> bekleyenUzmanliklar() const;
    QList<DanismanUzmanlikModel> onayliUzmanliklar() const;
    // The catalogue without the areas the counsellor already has.
    QStringList eklenebilirUzmanliklar() const;

    // Directory; only the reply of the newest load is applied.
    QCoro::Task<> fetchDanismanlar(std::optional<QString> arama = std::nullopt);
    QCoro::Task<> searchDanismanlar(QString text);
    QCoro::Task<> selectFilter(QString label);

    // Own record
    void loadUserData();
    QCoro::Task<> refreshUserData();
    QCoro::Task<> saveProfile();
    void setCinsiyet(const QString &code) { cinsiyet = code; }
    void toggleDil(const QString &dil);
    // Asks the page for the date picker (signal).
    void pickDogumTarihi();
    static QDate enGecDogumTarihi();
    void setKonum(double lat, double lon);
    void clearKonum();
    QCoro::Task<> getCurrentLocation();

    // Expertise areas
    QCoro::Task<> fetchUzmanliklar();
    void showAddUzmanlikDialog() { Q_EMIT addUzmanlikDialogRequested(); }
    QCoro::Task<> addUzmanlik(QString ad);
    QCoro::Task<> deleteUzmanlik(qint64 id);

    // Documents and photo
    QCoro::Task<> pickProfilePhoto();
    QCoro::Task<> pickAndUploadDocument(QString uploadType);

    // E-mail verification
    QCoro::Task<> sendEmailCode();
    void showEmailVerificationDialog();
    QCoro::Task<> verifyEmailCode();

    static void setTimeoutsForTests(std::chrono::milliseconds location,
                                    std::chrono::milliseconds geocoding);

Q_SIGNALS:
    void addUzmanlikDialogRequested();
    void dogumTarihiPickerRequested();
    void emailDialogRequested();
    void emailDialogCloseRequested();

protected:
    void onInit() override;

private:
    std::optional<DanismanModel> user() const;
    QCoro::Task<> uploadFile(QString path, QString type, QString name);
    QCoro::Task<> reverseGeocodeAndFill(double lat, double lon);
    // The refusal text for a file that may not be sent, else empty.
    static QString uploadRefusal(const QString &path, bool imageOnly);

    Countdown *m_countdown = nullptr;
    QHash<QString, quint64> m_directorySeq;
    int m_sayfaBoyu = 100;
    int m_directoryPending = 0;
    quint64 m_geocodeSeq = 0;
};
