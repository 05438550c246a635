#pragma once

#include <QObject>
#include <QPointer>

class QDialog;
class QWidget;

// While a modal dialog is shown over a window, that window is dimmed behind
// it, so the dialog reads as a card above the page. Dialogs that paint their
// own see-through barrier (translucent sheets) and popups are left alone.
class DialogBackdrop : public QObject
{
    Q_OBJECT
public:
    // Watches every dialog of the application from now on; once.
    static void install();
    // The shade over `window` while one of its dialogs is shown; else null.
    static QWidget *shadeOf(const QWidget *window);
    // `widget`, a child of its window, stays above the shade (the snackbar:
    // what a dialog's action reports is read while the dialog is open).
    static void standAbove(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    void cover(QDialog *dialog);
    void uncover(QObject *dialog);
};
