/*
 * Puts an event filter on the application that switches a QLabel still on Qt::AutoText to plain
 * text when its polish event passes; labels with an explicit format are left alone.
 */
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
        // Nothing is swallowed: the label still gets its own polish.
        return false;
    }
};
} // namespace

void PlainTextLabels::install(QCoreApplication *app)
{
    // Policy has no meta-object of its own, so it is found by name.
    static const QString name = QStringLiteral("plainTextLabelsPolicy");
    // A second call finds the named child and adds no second filter.
    if (!app || app->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *policy = new Policy(app);
    policy->setObjectName(name);
    app->installEventFilter(policy);
}
