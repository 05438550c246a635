#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>

class PdfPagesView;
class QLabel;
class QStackedLayout;

// The pages of a PDF held in memory, scrolling vertically or, in the
// page-at-a-time mode, one whole page in view that arrows, Page Up/Down,
// the wheel and `sonraki`/`onceki` turn; a text in place of the pages when
// the bytes are no readable PDF.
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

    void setTekSayfa(bool tek);
    bool tekSayfa() const { return m_tekSayfa; }
    int currentPage() const; // from 1, 0 with no document
    // Shows page `sayfa` (from 1, held inside the document).
    void git(int sayfa);
    void sonraki() { git(currentPage() + 1); }
    void onceki() { git(currentPage() - 1); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void currentPageChanged(int page); // from 1

private:
    // Null when the PDF module is missing: every document then fails.
    PdfPagesView *m_view = nullptr;
    QLabel *m_error = nullptr;
    QStackedLayout *m_stack = nullptr;
    bool m_tekSayfa = false;
    int m_tekerlek = 0; // wheel steps not yet turned into a page
};
