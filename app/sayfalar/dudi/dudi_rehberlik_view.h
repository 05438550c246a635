#pragma once

#include <QWidget>

#include <memory>

class DudiController;
class PdfBytesView;
class QStackedLayout;
class QVBoxLayout;

// The ministry guidance portal screen: sign-in, the fetched videos and
// documents, a document's pages and the summary PDF with print and share.
// It shows the registered DudiController (registering one when none is).
class DudiRehberlikView : public QWidget
{
    Q_OBJECT
public:
    enum class Frame { none, appBar };

    explicit DudiRehberlikView(Frame frame = Frame::none, QWidget *parent = nullptr);

    const std::shared_ptr<DudiController> &controller() const { return m_controller; }
    // "login", "loading", "content", "document" or "summary".
    QString currentViewName() const;
    void printPdf();
    void sharePdf();
    // Columns of the video and document grids at a window width.
    static int sutunSayisi(int width) { return width > 600 ? 3 : 2; }
    // Their tiles' greatest height: wide windows widen them, not lengthen.
    static constexpr int kMaxTileHeight = 300;

private:
    QWidget *buildLoginForm();
    QWidget *buildContent();
    QWidget *buildPdfPage(bool summary);
    void rebuildContent();
    void rebuildGrid();
    void refresh();

    std::shared_ptr<DudiController> m_controller;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_login = nullptr;
    QWidget *m_loading = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_document = nullptr;
    QWidget *m_summary = nullptr;
    PdfBytesView *m_documentPages = nullptr;
    PdfBytesView *m_summaryPages = nullptr;
    QVBoxLayout *m_contentColumn = nullptr;
    class DudiGrid *m_grid = nullptr;
    bool m_shownPdfReady = false;
    bool m_shownLoading = false;
};
