#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct YokatlasProgram;

// One saved atlas programme; identified by its programme code.
struct FavoriProgram
{
    QString yopKodu;
    QString uniAdi;
    QString programAdi;
    QString sehir;
    std::optional<QString> sonTabanPuan;
    std::optional<QString> sonTbs;
    std::optional<QString> puanTuru;
    QDateTime eklenmeTarihi;

    static FavoriProgram fromYokatlasProgram(const YokatlasProgram &program);
    // Nothing when a member has the wrong JSON type.
    static std::optional<FavoriProgram> fromJson(const Json &json);
    Json toJson() const;
};

// The user's favourite programmes under "favori_programlar" in the preferences.
class FavoriService
{
public:
    static inline const QString key = QStringLiteral("favori_programlar");

    // A stored element that cannot be read is skipped here and kept as
    // stored by every change; a stored text that is no list is set aside
    // under "favori_programlar_bozuk" before the next change writes over it.
    static QList<FavoriProgram> getFavoriler();
    static bool isFavori(const QString &yopKodu);
    // The changes return false when nothing changed or the preferences file
    // did not take the change (the stored favourites stay as they were).
    static bool favoriEkle(const FavoriProgram &favori);
    static bool favoriEkleFromProgram(const YokatlasProgram &program);
    static bool favoriSil(const QString &yopKodu);
    // True when the programme became a favourite, false when it was removed;
    // none when the change could not be written.
    static std::optional<bool> favoriToggle(const YokatlasProgram &program);
    static bool tumFavorileriTemizle();
    // The Turkish text of a change that could not be written.
    static QString kayitHatasi();
};
