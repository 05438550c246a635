#pragma once

#include "sorubankas_ai_helper.h"
#include "sorubankas_soru_dialog.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class SoruKategoriSecimi;

// Questions of a PDF booklet: each page is rendered off the UI thread at
// 150 dpi and read by the AI; the drafts of all pages go to the preview. The
// bar counts the pages read out of the file's page count.
// Files are bounded (size, pages); a run can be cancelled between pages.
class SorubankasPdfImportView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 60 * 1024 * 1024;
    static constexpr int kMaxPages = 100;

    explicit SorubankasPdfImportView(SoruSahibi sahip,
                                     bool route = true,
                                     QWidget *parent = nullptr);

    SoruKategoriSecimi *filtre() const { return m_filtre; }
    bool calisiyor() const { return m_calisiyor; }
    const QList<AiSoruTaslak> &taslaklar() const { return m_taslaklar; }
    const QStringList &atlananlar() const { return m_atlanan; }

    void pdfSec();
    void setDosya(const QString &path);
    QCoro::Task<> basla();
    void iptal() { m_iptal = true; }

    // One page as PNG at `dpi` (worker threads); empty with `error` set on failure.
    static QByteArray sayfaPng(const QString &path, int page, int dpi, QString *error);
    // Page count, or -1 with `error` set (not a PDF, encrypted, unreadable).
    static int sayfaSayisi(const QString &path, QString *error);

    static void ac(SoruSahibi sahip, std::function<void()> closed = {});

private:
    void ciz();

    SoruSahibi m_sahip;
    SoruKategoriSecimi *m_filtre;
    QString m_dosya;
    int m_islenen = 0;     // the page being read, from 1
    int m_tamamlanan = 0;  // pages read to the end
    int m_sayfaSayisi = 0; // 0 until the file's page count is known
    bool m_calisiyor = false;
    bool m_iptal = false;
    QList<AiSoruTaslak> m_taslaklar;
    QStringList m_atlanan;
    QPushButton *m_sec;
    QPushButton *m_basla;
    QPushButton *m_durdur;
    QProgressBar *m_bar;
    QLabel *m_durum;
    QLabel *m_uyari;
};
