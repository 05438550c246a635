#pragma once

#include "core/json.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The kinds of a chat message; on the wire a kind is its member name.
enum class MesajTipi { metin, resim, video, pdf, dosya, ses, sistem };

// Exact match of the six words; anything else (also "metin") is metin.
MesajTipi mesajTipiParse(const QString &word);
QString mesajTipiAdi(MesajTipi tip);

// One chat message.
struct Mesaj
{
    qint64 id = 0;
    qint64 sohbetId = 0;
    QString gonderenRol;
    qint64 gonderenId = 0;
    std::optional<QString> icerik;
    MesajTipi tip = MesajTipi::metin;
    std::optional<QString> dosyaUrl;
    std::optional<QString> dosyaAdi;
    std::optional<qint64> dosyaBoyut;
    std::optional<qint64> sesSureSn;
    std::optional<qint64> yanitId;
    bool silindi = false;
    QDateTime createdAt; // invalid: none
    QString rolRenk = QStringLiteral("#666666");

    static Mesaj fromJson(const Json &object);
    Json toJsonForCache() const;
    bool gonderenKendisiMi(const QString &rol, qint64 kullaniciId) const
    {
        return gonderenRol == rol && gonderenId == kullaniciId;
    }
    // The deleted entry shown in place of this message.
    Mesaj silinmis() const;
};

// A user as the chat service describes one.
struct MesajKullanici
{
    QString rol;
    qint64 id = 0;
    QString adSoyad;
    QString fotoUrl;
    std::optional<QString> email;
    std::optional<QString> telefon;
    bool ayniKurum = false;

    static MesajKullanici fromJson(const Json &object);
};

// One conversation of the list, as the requesting user sees it.
struct MesajSohbet
{
    qint64 id = 0;
    QString tip = QStringLiteral("bireysel");
    std::optional<QString> baslik;
    std::optional<qint64> kurumId;
    std::optional<qint64> sonMesajId;
    QDateTime sonMesajTarihi;
    std::optional<QString> sonMesajIcerik;
    std::optional<MesajTipi> sonMesajTipi;
    std::optional<QString> sonGonderenRol;
    std::optional<qint64> sonGonderenId;
    qint64 okunmamis = 0;
    bool sessiz = false;
    bool arsiv = false;
    QList<MesajKullanici> karsiTaraf;

    static MesajSohbet fromJson(const Json &object);
    std::optional<MesajKullanici> birincilKarsi() const
    {
        return karsiTaraf.isEmpty() ? std::nullopt : std::optional(karsiTaraf.first());
    }
    // The name a screen shows: the first other party's name (even empty),
    // else the title, else "Sohbet".
    QString gorunenAd() const;
    QString karsiRol() const;
    QString karsiFoto() const;
};

// Label and colour of a role word; any other word gives "—" and grey.
namespace MesajlasmaRol {
QString etiketOf(const QString &rol);
QColor renkOf(const QString &rol);
} // namespace MesajlasmaRol
