#pragma once

#include "modules/ortak/models/dudi_models.h"

#include <QWidget>

class DudiGrid;
class QStackedLayout;
class QVBoxLayout;

// The documents of one guidance card as cover cards under the publishing
// notice: view, open outside, download and share; editors add, change and
// delete them.
class DudiKartDetayView : public QWidget
{
    Q_OBJECT
public:
    DudiKartDetayView(DudiKart kart, QString rolKelimesi, QWidget *parent = nullptr);

    static bool yetkili(const QString &rolKelimesi);
    bool isLoading() const { return m_loading; }
    const QList<DudiPdf> &pdfler() const { return m_pdfler; }

    void yukle();
    void pdfAc(const DudiPdf &pdf);
    void ac(const std::optional<QString> &url);
    void pdfIndir(const DudiPdf &pdf);
    void pdfDuzenle(const std::optional<DudiPdf> &mevcut);
    void pdfSil(const DudiPdf &pdf);

    // Columns of the cover grid at a window width.
    static int sutunSayisi(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ilkYukle();
    void revalidate();
    void show(const QList<DudiPdf> &list);
    QWidget *kapakKart(const DudiPdf &pdf);

    DudiKart m_kart;
    QString m_rol;
    bool m_loading = true;
    QList<DudiPdf> m_pdfler;
    QVBoxLayout *m_inner = nullptr;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_spinner = nullptr;
    QWidget *m_empty = nullptr;
    DudiGrid *m_grid = nullptr;
};
