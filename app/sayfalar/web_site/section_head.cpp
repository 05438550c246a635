/*
 * Builds a section heading as one column: eyebrow, gradient title and, when its text is not empty,
 * a subtitle. The title's font size depends on the widget, so applyWidth() runs at the end of
 * construction and again on each resize and show.
 */
#include "section_head.h"

#include "eyebrow.h"
#include "web_label.h"

#include <QVBoxLayout>

QList<GradientTitle::Part> titleParts(const QString &lead,
                                      const QString &highlight,
                                      const QString &tail,
                                      const QGradientStops &gradient)
{
    // The joining spaces are added here, so lead and tail come without them: "Our", "best", "work"
    // becomes "Our ", "best", " work". Only the highlight carries gradient stops; an empty tail
    // adds no part, so no loose space follows the title.
    QList<GradientTitle::Part> parts{{lead + QLatin1Char(' '), {}}, {highlight, gradient}};
    if (!tail.isEmpty())
        parts.append({QLatin1Char(' ') + tail, {}});
    return parts;
}

SectionHead::SectionHead(Texts texts, QWidget *parent)
    : QWidget(parent)
    , m_title(new GradientTitle(titleParts(texts.lead, texts.highlight, texts.tail), this))
{
    setObjectName(QStringLiteral("sectionHead"));
    setMaximumWidth(760);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new Eyebrow(texts.eyebrow, false, this), 0, Qt::AlignHCenter);
    column->addSpacing(18);
    m_title->setLineHeight(1.15);
    column->addWidget(m_title);
    if (!texts.subtitle.isEmpty()) {
        column->addSpacing(14);
        QLabel *subtitle = webText(texts.subtitle, 18, W::bodyGrey, this);
        subtitle->setAlignment(Qt::AlignHCenter);
        column->addWidget(subtitle);
    }
    applyWidth();
}

void SectionHead::applyWidth()
{
    m_title->setTitleFont(W::display(W::clampFont(this, 28, 4, 46)));
}

void SectionHead::resizeEvent(QResizeEvent *event)
{
    applyWidth();
    QWidget::resizeEvent(event);
}

bool SectionHead::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        applyWidth();
    return QWidget::event(event);
}
