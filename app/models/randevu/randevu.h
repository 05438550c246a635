#pragma once

#include "core/json.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// One appointment between two users as the service sends it.
struct Randevu
{
    // The other side of an appointment, seen from one user.
    struct Taraf
    {
        QString ad;
        qint64 id = 0;
        QString rol;
    };

    qint64 id = 0;
    qint64 talepEdenId = 0;
    QString talepEdenRol;
    QString talepEdenAd;
    qint64 hedefId = 0;
    QString hedefRol;
    QString hedefAd;
    QString tarih;
    QString baslangicSaati;
    QString bitisSaati;
    qint64 sureDakika = 30;
    QString tur = QStringLiteral("online");
    QString konu;
    QString mesaj;
    QString adres;
    QString durum = QStringLiteral("bekliyor");
    QString redNedeni;
    QString iptalNedeni;
    QString iptalEdenRol;
    QString gorusmeLinki;
    QString odaId;
    QString kisaKod;
    std::optional<double> puan;
    QString yorum;

    static Randevu fromJson(const Json &object);

    // The start time cut to "HH:MM".
    QString saatKisa() const;
    bool benTalepEttim(const QString &rol, qint64 id) const;
    Taraf karsiTaraf(const QString &rol, qint64 id) const;
    // Whether the user is the requester or the target.
    bool taraflardanMi(const QString &rol, qint64 id) const;
    bool online() const { return tur == u"online"; }
    // The meeting room: the room id without its first "nuvela-", else "randevu-<id>".
    QString odaAnahtari() const;
};

Q_DECLARE_METATYPE(Randevu)

// The label tables every appointment screen uses.
namespace RandevuEtiketleri {
// Status word to label; any other word unchanged.
QString durum(const QString &durum);
// "Online" or "Yüz yüze".
QString tur(const QString &tur);
// The role words in the order of the table (the dialog's chips keep it).
const QList<QPair<QString, QString>> &roller();
// Role word to label; any other word unchanged.
QString rol(const QString &rol);
} // namespace RandevuEtiketleri

// The route arguments of the appointment detail page: the appointment and
// the action that joins its meeting (none: the join button is disabled).
struct RandevuDetayArgs
{
    Randevu randevu;
    std::function<void()> onKatil;
};

Q_DECLARE_METATYPE(RandevuDetayArgs)
