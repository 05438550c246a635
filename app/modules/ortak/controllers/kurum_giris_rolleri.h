#pragma once

#include "core/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The roles the institution login can sign in, one row per role: the role
// words the service may send, the home it opens, and how the role's auth
// controller takes the member record. Each role module adds its row to the
// table in routes/kurum_giris_rolleri_table.cpp, beside the route table, which
// the routes layer installs at start-up.
namespace KurumGirisRolleri {

struct Rol
{
    QStringList words; // "danisman", "counselor"
    QString homeRoute;
    // Puts the record into the role's session (registering the controller
    // when none is); false when the record cannot be that role's record.
    std::function<bool(const Json &record)> signIn;
};

using Source = const QList<Rol> &(*)();
void install(Source source);
// The installed rows; none before install().
const QList<Rol> &all();
// The row of a role word, or nullptr.
const Rol *of(const QString &word);

} // namespace KurumGirisRolleri
