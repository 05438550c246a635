#pragma once

#include "services/ders_programi.h"

#include <QCoroTask>
#include <QWidget>

class PdfBytesView;
class QLabel;

// The full-window preview of one programme's weekly timetable PDF: every
// view, print, save and share builds the document again from the programme.
class DersProgramiPdfPreview : public QWidget
{
    Q_OBJECT
public:
    explicit DersProgramiPdfPreview(DersProgrami program, QWidget *parent = nullptr);

    const DersProgrami &program() const { return m_program; }
    QString dosyaAdi() const;
    PdfBytesView *view() const { return m_view; }
    // The document of the page, or an error (PdfError) thrown.
    QByteArray belge() const;

    // Writes the document into Downloads (else documents) under a free name;
    // the path written, empty on failure (reported).
    QString belgelereKaydet();
    // Save-as, then the folder is shown; reports only failures.
    void farkliKaydet();
    QCoro::Task<> yazdir();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();

    DersProgrami m_program;
    PdfBytesView *m_view = nullptr;
    bool m_built = false;
};
