#pragma once

#include "modules/ortak/controllers/role_auth_controller.h"
#include "services/api_services/api_base.h"

#include <QDate>
#include <QList>

#include <optional>
#include <type_traits>
#include <utility>

// The sign-in kit of a member role with a record of its own: the usual
// settings, and the profile editor's save, photo upload and re-read.
class MemberAuthBase : public RoleAuthController
{
    Q_OBJECT
public:
    // The signed-in member's own record, its update and its photo; empty: none.
    struct ProfileApi
    {
        std::function<Call(qint64 id)> fetchRecord;
        std::function<Call(Json body)> updateProfile;
        std::function<Call(qint64 id, QString path, QString name, ApiUploadProgress progress)>
            uploadPhoto;
    };

    // A member role's usual settings: its keys, routes and log texts from the
    // role ("ogrenci") and its name, capitalised ("Öğrenci") and in a sentence
    // ("öğrenci").
    static Config memberConfig(const QString &role, const QString &name, const QString &lowerName);

    explicit MemberAuthBase(Config config, ProfileApi profile = {});

    // The profile editor's state.
    Rx<bool> isSavingProfile{false};
    Rx<bool> isUploadingPhoto{false};
    // 0..1 of the running photo upload.
    Rx<double> uploadProgress{0.0};

    // Reads the signed-in record again; a failure keeps the one shown.
    QCoro::Task<> refreshCurrentUser();
    // Picks a picture, uploads it as the member's photo and reads the record again.
    QCoro::Task<> pickAndUploadPhoto();

Q_SIGNALS:
    // A profile update went through (the editor closes).
    void profileSaved();

protected:
    // The id of a service record of this role; 0 when it has none.
    virtual qint64 recordId(const Json &record) const = 0;

    // The editor's choice of a coded value: none for an empty code.
    static std::optional<QString> chosen(const QString &code);
    // A record's date, alone or with a time of day; none when unreadable.
    static std::optional<QDate> recordDate(const QString &text);
    // A date as the save sends it ("yyyy-MM-dd"), empty for none.
    static std::string dateText(const std::optional<QDate> &date);

    // Whether the profile editor may save now: someone is signed in, no save
    // runs and the name is not empty (else it says so).
    bool canSaveProfile(const QString &name) const;
    // Sends the editor's body; on success reads the record again, emits
    // profileSaved and says so. True when the service took it.
    QCoro::Task<bool> saveProfile(Json body);

private:
    ProfileApi m_profile;
};

// The kit with the role's signed-in record: `Model` has `id`, `adSoyad`,
// `email`, `kurumId` and `fromJson`. A record without an id of 1 or more is
// no account.
template<class Model>
class MemberAuthController : public MemberAuthBase
{
public:
    using MemberAuthBase::MemberAuthBase;

    Rx<std::optional<Model>> currentUser;

    std::optional<SignedIn> signedIn() const override
    {
        if (!currentUser())
            return std::nullopt;
        const Model &m = *currentUser();
        SignedIn user{m.id, m.adSoyad, kurumOf(m), m.email};
        // A teacher's subject goes with the identity.
        if constexpr (requires { m.brans; })
            user.ekstra = Json{{"brans", json::toStd(m.brans)}};
        return user;
    }

protected:
    // One text input of the profile editor: its field, the record's value it
    // starts from and the key the save sends it under, trimmed.
    struct ProfileText
    {
        Rx<QString> *field;
        QString Model::*value;
        const char *key;
    };
    // The editor's text inputs, in the order the save sends them.
    virtual QList<ProfileText> profileTexts() { return {}; }

    // Fills the text inputs from the signed-in record; false without one.
    bool loadProfileTexts()
    {
        if (!currentUser())
            return false;
        for (const ProfileText &text : profileTexts())
            *text.field = (*currentUser()).*text.value;
        return true;
    }
    // The save's body so far: the record's id, then the text inputs.
    Json profileTextBody()
    {
        Json body = Json::object();
        body["id"] = currentUser() ? currentUser()->id : 0;
        for (const ProfileText &text : profileTexts())
            body[text.key] = (*text.field)().trimmed().toStdString();
        return body;
    }

    // The institution the member's requests name.
    virtual std::optional<qint64> kurumOf(const Model &m) const
    {
        if constexpr (std::is_same_v<decltype(m.kurumId), std::optional<qint64>>)
            return m.kurumId;
        else
            return m.kurumId >= 1 ? std::optional<qint64>(m.kurumId) : std::nullopt;
    }

    bool applySignedIn(const Json &record) override
    {
        Model model = Model::fromJson(record);
        if (model.id < 1)
            return false;
        currentUser = std::move(model);
        return true;
    }

    // The editor held the member who left.
    void clearSignedIn() override
    {
        currentUser = std::nullopt;
        for (const ProfileText &text : profileTexts())
            *text.field = QString();
    }

    qint64 recordId(const Json &record) const override { return Model::fromJson(record).id; }
};
