#pragma once

#include "psikolojik_test.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The rules of the psychological test library page: the catalogue of known
// tests, filtering, and the files behind the entries (added copies in
// <documents>/psikolojik_testler, downloads, deletion).
namespace PsikolojikTestKutuphanesi {

using Katalog = QList<QPair<QString, QStringList>>; // category -> known tests
const Katalog &katalog();
QStringList kategoriler();
QStringList bilinenTestler(const QString &kategori);

enum class Sekme { tum, favoriler, eklediklerim };
// Category "Tümü" or exact; the query in name, category or description;
// newest first.
QList<PsikolojikTest> filtreli(const QList<PsikolojikTest> &tests,
                               const QString &arama,
                               const QString &kategori,
                               Sekme sekme = Sekme::tum);
// "docx" when the name ends ".docx" in any case, else "pdf".
QString tipOf(const QString &dosyaAdi);

QString klasor();

using Ilerleme = std::function<void(double)>; // 0..1

// Copies the picked file (at most FileCopy::kDocumentLimit) into the library
// off the UI thread and records the entry; the error text, none on success
// (a half-made copy is removed).
struct Ekleme
{
    QString ad;
    QString kategori;
    QString aciklama;
    QString kaynak; // the picked file
};
struct EklemeSonucu
{
    std::optional<QString> hata;
    PsikolojikTest test; // the entry, on success
};
QCoro::Task<EklemeSonucu> ekle(Ekleme ekleme, Ilerleme ilerleme = {});

// Copies the stored file to Downloads (else documents) as "<safe name>.<type>",
// with "_(n)" when that name is taken, off the UI thread. The path, or the
// error text.
struct Indirme
{
    QString path;
    std::optional<QString> hata;
};
QCoro::Task<Indirme> indir(PsikolojikTest test, Ilerleme ilerleme = {});
// Deletes the entry and its copy in the library folder (a missing copy is
// no error; a path outside the folder is never deleted). The error text
// when the entry could not be removed (the file then stays too).
std::optional<QString> sil(const PsikolojikTest &test);

} // namespace PsikolojikTestKutuphanesi
