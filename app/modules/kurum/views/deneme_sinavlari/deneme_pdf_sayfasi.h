#pragma once

#include "modules/kurum/views/ofis/ofis_goruntuleyici.h"

#include <QColor>
#include <QString>

class PdfBytesView;

// A stored result PDF of this run shown one page at a time, declared on the
// kit's viewer page: back, the title, "<page> / <pages>" once the document
// is open, page turns and share. A document that cannot be opened is the
// viewer's failure state.
class DenemePdfSayfasi : public OfisGoruntuleyici
{
    Q_OBJECT
public:
    // What sets the trial exams' viewer apart from the LGS one.
    struct Ayar
    {
        QColor bar;
        QString paylasIpucu; // empty: no tooltip
        QString varsayilanBaslik;
    };
    static Ayar denemeAyari();
    static Ayar lgsAyari();

    DenemePdfSayfasi(QString pdfPath, QString sinavBasligi, Ayar ayar, QWidget *parent = nullptr);

    int totalPages() const { return m_totalPages; }
    int currentPage() const { return m_currentPage; }
    // Offers the file with the title; "Hata" with the share service's text on a failure.
    void paylas();

private:
    void ac();

    QString m_pdfPath;
    QString m_baslik;
    int m_totalPages = 0;
    int m_currentPage = 1;
    PdfBytesView *m_gorunum = nullptr;
};
