#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>

class QBuffer;
class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedLayout;

// The pages of a PDF held in memory, scrolling vertically; a text in place
// of the pages when the bytes are no readable PDF.
class PdfBytesView : public QWidget
{
    Q_OBJECT
public:
    explicit PdfBytesView(const QColor &background, QWidget *parent = nullptr);

    // Opens `bytes`; the error text when they cannot be read.
    std::optional<QString> open(const QByteArray &bytes);
    void clear();
    int pageCount() const;
    // Shown instead of the pages ("<prefix><error>").
    void showError(const QString &text);

Q_SIGNALS:
    void currentPageChanged(int page); // from 1

private:
    QPdfDocument *m_document = nullptr;
    QBuffer *m_buffer = nullptr;
    QPdfView *m_view = nullptr;
    QLabel *m_error = nullptr;
    QStackedLayout *m_stack = nullptr;
};
