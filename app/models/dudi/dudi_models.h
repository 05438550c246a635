#pragma once

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <optional>

// Guidance cards of the ministry-guidance page and their documents.

enum class DudiRozet { yok, yeni, guncellendi };

namespace DudiRozetKod {
QString kod(DudiRozet rozet);
// "yeni" and "guncellendi" give their values, anything else yok.
DudiRozet parse(const QString &kod);
} // namespace DudiRozetKod

// A glyph of the Font Awesome 6 Free icon font.
struct DudiIkon
{
    char16_t kod;
    bool regular; // regular style, else solid

    bool operator==(const DudiIkon &) const = default;
};

namespace DudiIkonHaritasi {
// The glyph of an icon name; names not in the map give clipboardCheck.
DudiIkon cevir(const QString &ad);
// The 20 icon names, in the editor's order.
QStringList tumIkonlar();
} // namespace DudiIkonHaritasi

struct DudiKart
{
    qint64 id = 0;
    QString sayfaKod = QStringLiteral("yks_ozel");
    QString baslik;
    std::optional<QString> aciklama;
    QString ikon = QStringLiteral("clipboardCheck");
    QString ikonRenk = QStringLiteral("#1B4F72");
    std::optional<QString> link;
    DudiRozet rozet = DudiRozet::yok;
    qint64 sira = 0;
    bool aktif = false;

    static DudiKart fromJson(const Json &json);
    Json toJson() const;
    DudiIkon iconData() const;
    // ARGB value of ikonRenk; opaque #1B4F72 when unreadable.
    quint32 color() const;
    bool operator==(const DudiKart &) const = default;
};

struct DudiPdf
{
    qint64 id = 0;
    qint64 kartId = 0;
    QString baslik;
    std::optional<QString> kapakUrl;
    std::optional<QString> pdfUrl;
    std::optional<QString> zipUrl;
    std::optional<QString> hariciUrl;
    std::optional<QString> aciklama;
    qint64 sira = 0;
    bool aktif = false;

    static DudiPdf fromJson(const Json &json);
    Json toJson() const;
    bool operator==(const DudiPdf &) const = default;
};
