#pragma once

#include "models/dudi/dudi_models.h"

#include "dudi_grid_page.h"

// The documents of one guidance card as cover cards under the publishing
// notice: view, open outside, download and share; editors add, change and
// delete them.
class DudiKartDetayView : public DudiGridPage
{
    Q_OBJECT
public:
    DudiKartDetayView(DudiKart kart, QString rolKelimesi, QWidget *parent = nullptr);

    const QList<DudiPdf> &pdfler() const { return m_pdfler; }

    void yukle();
    void pdfAc(const DudiPdf &pdf);
    void ac(const std::optional<QString> &url);
    void pdfIndir(const DudiPdf &pdf);
    void pdfDuzenle(const std::optional<DudiPdf> &mevcut);
    void pdfSil(const DudiPdf &pdf);

    // Columns of the cover grid at a window width.
    static int sutunSayisi(int width);

private:
    void ilkYukle();
    void revalidate();
    void show(const QList<DudiPdf> &list);
    QWidget *kapakKart(const DudiPdf &pdf);

    DudiKart m_kart;
    QString m_rol;
    QList<DudiPdf> m_pdfler;
};
