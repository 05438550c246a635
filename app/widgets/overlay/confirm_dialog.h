#pragma once

#include <QDialog>

// A yes/no question: "İptal" rejects, the confirm button accepts.
class ConfirmDialog : public QDialog
{
    Q_OBJECT
public:
    ConfirmDialog(const QString &title, const QString &message, const QString &confirmLabel,
                  QWidget *parent = nullptr);
};
