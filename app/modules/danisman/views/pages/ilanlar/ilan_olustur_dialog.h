#pragma once

#include <QDialog>

#include <memory>

class BusyButton;
class DanismanIlanController;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// "Yeni İlan Oluştur": the create-listing form over the listings
// controller's fields. "Yayınla" has the controller check and send the
// listing; the dialog closes once it is stored and otherwise stays open with
// what was typed and the reason under the form.
class IlanOlusturDialog : public QDialog
{
    Q_OBJECT
public:
    IlanOlusturDialog(std::shared_ptr<DanismanIlanController> controller, QWidget *parent);

    QLineEdit *field(const QString &name) const;
    QAbstractButton *kindChip(const QString &kod) const;
    BusyButton *publishButton() const { return m_publish; }

private:
    QLineEdit *lineField(const QString &name,
                         const QString &label,
                         const QString &hint,
                         bool numeric,
                         QWidget *parent);
    void refreshChips();

    std::shared_ptr<DanismanIlanController> m_controller;
    QPlainTextEdit *m_aciklama = nullptr;
    QList<std::pair<QString, QAbstractButton *>> m_chips;
    BusyButton *m_publish = nullptr;
    QLabel *m_error = nullptr;
};
