#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class SoruKategoriSecimi;

// The three drop-down fields of the level, course and topic cascade, bound
// to a SoruKategoriSecimi. A field whose list is loading shows "Yükleniyor…".
class SoruKategoriAlanlari : public QWidget
{
    Q_OBJECT
public:
    // row: side by side; column: one under the other; grid: level and course
    // side by side, the topic under them.
    enum class Dizilim { row, column, grid };

    SoruKategoriAlanlari(SoruKategoriSecimi *secim,
                         Dizilim dizilim,
                         bool zorunlu,
                         QWidget *parent = nullptr,
                         const QString &etiketEki = {}); // instead of the star

    QComboBox *seviyeAlani() const { return m_seviye; }
    QComboBox *dersAlani() const { return m_ders; }
    QComboBox *konuAlani() const { return m_konu; }
    // A widget placed after the topic field (the grid's button).
    void setEk(QWidget *widget);

private:
    void yenile();

    SoruKategoriSecimi *m_secim;
    QComboBox *m_seviye = nullptr;
    QComboBox *m_ders = nullptr;
    QComboBox *m_konu = nullptr;
    class QGridLayout *m_grid;
    Dizilim m_dizilim;
    bool m_yenileniyor = false;
};
