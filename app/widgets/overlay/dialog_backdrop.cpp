/*
 * Dims a window for as long as modal dialogs stand over it. An event filter on the application
 * sees dialogs show and hide: cover() finds or makes the window's Shade and counts the dialog in,
 * uncover() counts it out and removes the Shade with the last one. covered() remembers which
 * window each dialog was counted for, so the two calls stay in balance.
 */
#include "dialog_backdrop.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QWidget>

namespace {
// Also the key by which the shade is found among a window's direct children, so no other child may
// bear this name.
const char *const kShadeName = "dialogBackdrop";
const char *const kAboveShade = "standsAboveDialogBackdrop";

// Fills its window with the barrier colour and follows the window's size.
class Shade : public QWidget
{
public:
    explicit Shade(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QLatin1String(kShadeName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window->rect());
        window->installEventFilter(this);
        raise();
        show();
    }
    // Dialogs now counted on this shade; cover() raises it and uncover() lowers it.
    int users = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor(0, 0, 0, 110));
    }
};

// Dialog to the window it dims.
QHash<QObject *, QPointer<QWidget>> &covered()
{
    // Keyed by QObject because destroyed() passes no more than that. The QPointer value tells when
    // the window went before its dialog.
    static QHash<QObject *, QPointer<QWidget>> map;
    return map;
}

bool wantsShade(const QDialog *dialog)
{
    // The shade is a child of the parent's window, so a dialog without a parent, or over a hidden
    // window, gets none.
    if (!dialog->isWindow() || !dialog->isModal())
        return false;
    if (dialog->windowType() == Qt::Popup || dialog->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    const QWidget *parent = dialog->parentWidget();
    return parent && parent->window() != dialog && parent->window()->isVisible();
}
} // namespace

void DialogBackdrop::install()
{
    static DialogBackdrop *installed = nullptr;
    // A call before the QApplication exists does nothing and leaves `installed` null, so a later
    // call can still succeed.
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed = new DialogBackdrop(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

QWidget *DialogBackdrop::shadeOf(const QWidget *window)
{
    auto *shade = window ? window->findChild<QWidget *>(QLatin1String(kShadeName),
                                                        Qt::FindDirectChildrenOnly)
                         : nullptr;
    return shade && shade->isVisible() ? shade : nullptr;
}

void DialogBackdrop::standAbove(QWidget *widget)
{
    widget->setProperty(kAboveShade, true);
}

bool DialogBackdrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && wantsShade(dialog))
            cover(dialog);
        break;
    case QEvent::Hide:
        if (covered().contains(watched))
            uncover(watched);
        break;
    default:
        break;
    }
    // False in every case: the filter watches and lets the event go on to its receiver.
    return false;
}

void DialogBackdrop::cover(QDialog *dialog)
{
    // A second Show without a Hide between must not count the dialog twice, or the shade would
    // outlast it.
    if (covered().contains(dialog))
        return;
    QWidget *window = dialog->parentWidget()->window();
    // Shade has no Q_OBJECT, so qobject_cast can't recognise it.
    auto *shade = dynamic_cast<Shade *>(
        window->findChild<QWidget *>(QLatin1String(kShadeName), Qt::FindDirectChildrenOnly));
    if (!shade)
        shade = new Shade(window);
    ++shade->users;
    shade->raise();
    shade->show();
    // Raising the shade put it over its siblings, so the marked ones are lifted again.
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->property(kAboveShade).toBool())
            child->raise();
    }
    covered().insert(dialog, window);
    // Covers a dialog destroyed while still counted; the pointer then serves just as a map key.
    connect(dialog, &QObject::destroyed, this, &DialogBackdrop::uncover);
}

void DialogBackdrop::uncover(QObject *dialog)
{
    if (!covered().contains(dialog))
        return;
    disconnect(dialog, &QObject::destroyed, this, &DialogBackdrop::uncover);
    const QPointer<QWidget> window = covered().take(dialog);
    if (!window)
        return;
    auto *shade = dynamic_cast<Shade *>(
        window->findChild<QWidget *>(QLatin1String(kShadeName), Qt::FindDirectChildrenOnly));
    // With two dialogs on one window, the first to close takes users from 2 to 1 and the shade
    // stays; the second removes it.
    if (shade && --shade->users <= 0) {
        // The name goes at once but the object later, so a dialog shown in between gets a new
        // shade instead of this dying one.
        shade->setObjectName(QString());
        shade->hide();
        shade->deleteLater();
    }
}
