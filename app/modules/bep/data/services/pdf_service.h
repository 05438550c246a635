#pragma once

#include "modules/bep/data/models/bep.h"
#include "modules/bep/data/models/bep_amac.h"
#include "modules/bep/data/models/ders.h"
#include "modules/bep/data/models/ogrenci.h"

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

namespace bep {

// The printable plan file in the layout of the "EK-1" form: a full-page
// cover, then a flowing body in five sections (student, educational
// performance, the plan's goal tables, the unit's decisions, its members)
// and the head teacher's approval block. It works only on the records given
// and reads no database. Goal rows print the texts the plan stored and fall
// back to the given catalogue maps.
class PdfService
{
public:
    // The bytes of the finished file; fails with the error that stopped it
    // (never an empty result). Fonts that cannot be loaded are logged and
    // replaced by the default ones.
    QCoro::Task<QByteArray> bepPdf(QList<BepAmac> amaclar, Bep bep, QHash<qint64, Ders> dersler,
                                   QList<BepDestekHizmeti> destekHizmetleri,
                                   QHash<qint64, KisaDonemAmac> kisalar, Ogrenci ogrenci,
                                   QList<BepUyesi> uyeler, QHash<qint64, UzunDonemAmac> uzunlar);

    // The same document built synchronously.
    QByteArray olustur(const QList<BepAmac> &amaclar, const Bep &bep,
                       const QHash<qint64, Ders> &dersler,
                       const QList<BepDestekHizmeti> &destekHizmetleri,
                       const QHash<qint64, KisaDonemAmac> &kisalar, const Ogrenci &ogrenci,
                       const QList<BepUyesi> &uyeler, const QHash<qint64, UzunDonemAmac> &uzunlar);

    // The name the print dialog offers: "BEP_", the student's name with runs
    // of blanks as "_" and nothing but letters (Turkish ones included),
    // digits, "_" and "-", then "_", the school year with "/" as "-", ".pdf".
    static QString belgeAdi(const QString &ogrenciAdi, const QString &egitimYili);

    // The four font assets: regular, bold, italic, bold italic.
    static const QStringList &fontVarliklari();

    // The fonts of the documents; `varsayilan` when the assets could not be
    // loaded and the default family stands in.
    struct Tema
    {
        QString aile;
        bool varsayilan = false;
        QFont yazi(double punto, bool kalin = false, double harfAraligi = 0) const;
    };

private:
    const Tema &tema();

    std::optional<Tema> m_tema;
};

} // namespace bep
