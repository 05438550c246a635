#pragma once

#include "modules/ogrenci/controllers/ders_programim_state.h"

#include <QDate>
#include <QDialog>

#include "widgets/icons/icons.h"

#include <optional>

class QLineEdit;
class QPushButton;

// The record of one block on one day: solved, correct, wrong and blank
// questions, and done or not. The date is fixed when it opens.
class DersTamamlamaDialog : public QDialog
{
    Q_OBJECT
public:
    DersTamamlamaDialog(DersProgramimState *state,
                        DersBlok blok,
                        QDate tarih,
                        std::optional<DersTakip> takip,
                        QWidget *parent = nullptr);

    QLineEdit *alan(const QString &name) const;
    QPushButton *silDugmesi() const { return m_sil; }
    // Stores the fields; stays open and warns when they are refused.
    void kaydet(bool tamamla);
    void sil();

private:
    QLineEdit *sayiAlani(const IconGlyph &icon,
                         const QString &label,
                         const QColor &color,
                         int value,
                         const QString &name,
                         QWidget *parent,
                         class QBoxLayout *into);

    DersProgramimState *m_state;
    DersBlok m_blok;
    QDate m_tarih;
    QLineEdit *m_cozulen = nullptr;
    QLineEdit *m_dogru = nullptr;
    QLineEdit *m_yanlis = nullptr;
    QLineEdit *m_bos = nullptr;
    QPushButton *m_sil = nullptr;
};
