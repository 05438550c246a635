#pragma once

#include "core/navigation/route_entry.h"
#include "sorubankas_nav.h"

#include <QList>
#include <QString>

#include <QWidget>
#include <functional>

#include <optional>

// The signed-in user as the question bank is given it.
struct SoruBankasiKullanici
{
    qint64 id = 0;
    QString ad;
    std::optional<qint64> kurumId;
    std::optional<qint64> cocukId;
    QString cocukAd;
};

// The embedded question bank of a role home: one screen at a time, chosen by
// the section of SoruBankasiNavController.
class SoruBankasiHost : public QWidget
{
    Q_OBJECT
public:
    SoruBankasiHost(QString rol, SoruBankasiKullanici kullanici, QWidget *parent = nullptr);
    QWidget *screen() const { return m_screen; }

private:
    void build();

    QString m_rol;
    SoruBankasiKullanici m_kullanici;
    QWidget *m_screen = nullptr;
    class QVBoxLayout *m_column;
};

// A role's question-bank page: the standalone editor as a route of its own,
// the host when a home embeds it; without a signed-in user of the role, a
// page that says so. The role module reads its user and hands it over.
class SoruBankasiRolSayfasi : public QWidget
{
    Q_OBJECT
public:
    SoruBankasiRolSayfasi(const QString &rol,
                          std::optional<SoruBankasiKullanici> kullanici,
                          bool standalone,
                          QWidget *parent = nullptr);
};

namespace SoruBankasiRoutes {
// The signed-in user of a role code, none when that role has nobody signed in.
using KullaniciBul = std::function<std::optional<SoruBankasiKullanici>(const QString &rol)>;
// The binding of a role code's routes (empty: none).
using RolBinding = std::function<std::function<void()>(const QString &rol)>;
// "/<role>/soru-bankasi" for the six roles and the question bank's own pages.
QList<RouteEntry> entries(KullaniciBul kullanici, RolBinding binding);
} // namespace SoruBankasiRoutes
