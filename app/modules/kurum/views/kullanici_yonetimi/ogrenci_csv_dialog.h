#pragma once

#include "ogrenci_dialoglari.h"

#include "modules/kurum/models/ogrenci_csv.h"

// The students read from a CSV file, shown before anything is sent: their
// count, a table of them, the rows that will not be sent with their line
// numbers, and "Ekle", which sends them all in one request.
class OgrenciCsvDialog : public OgrenciIslemDialog
{
    Q_OBJECT
public:
    OgrenciCsvDialog(const OgrenciDialoglari::Ctrl &c,
                     OgrenciCsv::Sonuc sonuc,
                     const QString &dosyaAdi,
                     QWidget *parent = nullptr);

    // Picks a file, reads it and opens the dialog; problems with the file
    // are shown as a snackbar and nothing opens.
    static OgrenciCsvDialog *ac(const OgrenciDialoglari::Ctrl &c, QWidget *parent);
};
