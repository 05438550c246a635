#include "plain_text_labels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace {
class Policy : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *label = qobject_cast<QLabel *>(watched);
                label && label->textFormat() == Qt::AutoText)
                label->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};
} // namespace

void PlainTextLabels::install(QCoreApplication *app)
{
    if (!app || app->findChild<Policy *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new Policy(app));
}
