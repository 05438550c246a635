#pragma once

#include "models/akademi/akademi_models.h"

#include <QString>

#include <optional>

class HomeTabState;
class QWidget;

// The academy management page of a role home, built for the last opening
// akademiAc asked for. Named by the opening counter (`key` + "-" + counter)
// so that each opening is a page of its own and runs its auto-open.
namespace AkademiYonetimSayfasi {
struct Yukleyen
{
    AkademiYukleyenRol rol = AkademiYukleyenRol::ogretmen;
    qint64 id = 0;
    QString ad;
};

// Without an uploader (nobody signed in) an empty page of no size. Made in
// `parent` when one is given.
QWidget *olustur(const HomeTabState &tabs, const QString &key, const std::optional<Yukleyen> &yukleyen,
                 QWidget *parent = nullptr);
} // namespace AkademiYonetimSayfasi
