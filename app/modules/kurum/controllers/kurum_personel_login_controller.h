#pragma once

#include "modules/ortak/controllers/kurum_giris_controller.h"

// The staff tab of the institution login: a member of staff picks the
// institution, types the name the institution registered and its password.
// The service decides whether the account belongs to that institution; a
// refused or foreign account stores nothing.
class KurumPersonelLoginController : public KurumGirisController
{
    Q_OBJECT
public:
    static inline const QString kRole = QStringLiteral("personel");

    KurumPersonelLoginController();

    QCoro::Task<> login() override;
};
