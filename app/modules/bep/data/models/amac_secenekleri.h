#pragma once

#include <QList>
#include <QString>

namespace bep {

// One choice of a goal row setting: the label shown and the code stored in the plan.
struct AmacSecenegi
{
    QString etiket;
    QString kod;
};

// The option tables of a goal row's settings.
namespace amacSecenekleri {
const QList<AmacSecenegi> &olcutSecenekleri();
const QList<AmacSecenegi> &performansSecenekleri();
const QList<AmacSecenegi> &ogretimYontemiSecenekleri();
const QList<AmacSecenegi> &materyalSecenekleri();
const QList<AmacSecenegi> &degerlendirmeSecenekleri();
// The label of a code, or the code itself when the table does not hold it.
QString etiket(const QList<AmacSecenegi> &tablo, const QString &kod);
} // namespace amacSecenekleri

} // namespace bep
