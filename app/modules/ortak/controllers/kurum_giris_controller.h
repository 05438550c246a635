#pragma once

#include "core/controller.h"
#include "core/json.h"
#include "core/rx.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The state of the institution-login tab of a member role's login page:
// the institutions to choose from, the name and institution password, and
// the login that signs the member into the role the service names.
class KurumGirisController : public Controller
{
    Q_OBJECT
public:
    struct Kurum
    {
        qint64 id = 0;
        QString ad;
        QString sehir;
        // "<kurum_adi> — <sehir>", or the name alone without a city.
        QString etiket() const;
    };

    explicit KurumGirisController(QString rol);
    ~KurumGirisController() override;

    const QString &rol() const { return m_rol; }

    Rx<QString> adSoyad;
    Rx<QString> sifre;
    Rx<bool> busy{false};
    Rx<bool> loading{true};
    Rx<bool> passwordHidden{true};
    Rx<QList<Kurum>> kurumlar;
    Rx<std::optional<qint64>> seciliId;

    QCoro::Task<> loadKurumlar();
    void sec(std::optional<qint64> id);
    QString seciliAd() const;
    // Signs the member in; a form of another kind (the institution's staff)
    // signs in its own way.
    virtual QCoro::Task<> login();

    static Kurum kurumOf(const Json &row);

protected:
    void onInit() override;

private:
    QString m_rol;
};
