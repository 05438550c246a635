#pragma once

#include "platform/pdf_reader.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QObject;

// Opening a PDF and reading its text layer off the UI thread.
namespace PdfMetin {

// Documents longer than this are refused before any page is read.
inline constexpr int kEnFazlaSayfa = 500;

// The Turkish text of a failed load.
QString acmaHatasi(PdfOpenError e);

// The page count of the PDF at `path`, or -1 with `error` set (not a PDF,
// password protected, unreadable).
int sayfaSayisi(const QString &path, QString *error);

struct Sonuc
{
    QString metin;  // every page's text in order, each followed by "\n"
    int sayfa = 0;  // pages read
    QString hata;   // set: nothing was read
    bool iptal = false;
};

using Ilerleme = std::function<void(int sayfa, int toplam)>;

// The text of the PDF at `path`, read on a worker. The file is checked
// first (size, "%PDF-", at most `enFazla` pages); `ilerleme` is called on
// `baglam`'s thread after each page while `baglam` lives; a set `iptal`
// stops between pages.
QCoro::Task<Sonuc> oku(QString path,
                       QPointer<QObject> baglam = {},
                       Ilerleme ilerleme = {},
                       std::shared_ptr<std::atomic_bool> iptal = {},
                       int enFazla = kEnFazlaSayfa);

} // namespace PdfMetin
