#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QStackedLayout;
class QToolButton;
class PdfBytesView;

// A stored result PDF of this run shown one page at a time under a coloured
// bar: back, the title, "<page> / <pages>" once the document is open, page
// turns and share. A document that cannot be opened is reported in the body.
class DenemePdfSayfasi : public QWidget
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
    QString sayacMetni() const;
    // The error shown in the body, empty while none.
    QString hataMetni() const;
    // Offers the file with the title; "Hata" with the share service's text on a failure.
    void paylas();

private:
    void ac();
    void tazele();

    QString m_pdfPath;
    QString m_baslik;
    int m_totalPages = 0;
    int m_currentPage = 1;
    QStackedLayout *m_govde = nullptr;
    QWidget *m_yukleniyor = nullptr;
    QWidget *m_hata = nullptr;
    QLabel *m_hataMetni = nullptr;
    PdfBytesView *m_gorunum = nullptr;
    QLabel *m_sayac = nullptr;
    QToolButton *m_onceki = nullptr;
    QToolButton *m_sonraki = nullptr;
};
