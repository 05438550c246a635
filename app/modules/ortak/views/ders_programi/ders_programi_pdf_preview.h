#pragma once

#include "services/ders_programi.h"

#include <QCoroTask>
#include <QImage>
#include <QWidget>

class PdfBytesView;
class QLabel;

// The full-window preview of one programme's weekly timetable PDF. The
// document is built once on a worker thread (again only when the student's
// photo arrives); print, save and share are offered once it is there and
// use the bytes it keeps.
class DersProgramiPdfPreview : public QWidget
{
    Q_OBJECT
public:
    explicit DersProgramiPdfPreview(DersProgrami program, QWidget *parent = nullptr);

    const DersProgrami &program() const { return m_program; }
    QString dosyaAdi() const;
    PdfBytesView *view() const { return m_view; }
    // The document of the page: the kept bytes, else built here (an error
    // thrown as PdfError).
    QByteArray belge();
    // Whether the worker has delivered the document.
    bool hazir() const { return !m_belge.isEmpty(); }

    // Writes the document into Downloads (else documents) under a free name;
    // the path written, empty on failure (reported).
    QString belgelereKaydet();
    // Save-as, then the folder is shown; reports only failures.
    void farkliKaydet();
    QCoro::Task<> yazdir();

protected:
    void showEvent(QShowEvent *event) override;

Q_SIGNALS:
    void belgeHazir();

private:
    QImage foto() const;
    void build();
    void goster(const QByteArray &bytes, const QString &error);

    DersProgrami m_program;
    PdfBytesView *m_view = nullptr;
    QByteArray m_belge;
    int m_kusak = 0; // the latest build started
    bool m_built = false;
};
