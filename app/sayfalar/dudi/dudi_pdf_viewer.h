#pragma once

#include "services/pdf/pdf_getirici.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <optional>

class QLabel;
class PdfBytesView;
class QPushButton;
class QStackedLayout;

// One guidance document: downloaded into memory with a progress text, shown
// page by page, saved to the documents folder and offered to share.
class DudiPdfViewer : public QWidget
{
    Q_OBJECT
public:
    DudiPdfViewer(QString url, QString title, QWidget *parent = nullptr);
    ~DudiPdfViewer() override;

    const std::optional<QString> &errorText() const { return m_error; }
    double progress() const { return m_progress; }
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    bool isOpen() const { return m_pageCount > 0; }
    QString statusText() const;
    QString pageText() const;
    // Loads and opens the document ("Yeniden Dene" runs it again).
    void ac();
    // Saves "<documents>/<title>.pdf" (overwriting) and shares it.
    void diskeKaydet();

    // How long the answer may take to begin (tests shorten it).
    static void setResponseTimeout(std::chrono::milliseconds timeout);

private:
    void finishDownload(const PdfGetirici::Sonuc &result);
    void fail(const QString &text);
    void refresh();

    QString m_url;
    QString m_title;
    std::optional<QString> m_error;
    QByteArray m_bytes;
    double m_progress = 0;
    int m_pageCount = 0;
    int m_currentPage = 1;
    PdfGetirici *m_fetch = nullptr;

    QStackedLayout *m_stack = nullptr;
    QWidget *m_errorView = nullptr;
    QLabel *m_errorLabel = nullptr;
    QWidget *m_loadingView = nullptr;
    QLabel *m_loadingLabel = nullptr;
    PdfBytesView *m_view = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_saveButton = nullptr;
};
