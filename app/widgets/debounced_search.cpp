#include "debounced_search.h"

#include <QLineEdit>

DebouncedSearch::DebouncedSearch(QLineEdit *field, std::chrono::milliseconds delay, Trigger trigger)
    : QObject(field)
    , m_field(field)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, [this] { Q_EMIT search(m_field->text()); });
    const auto restart = [this] {
        m_timer.start();
    };
    if (trigger == Trigger::edited)
        connect(field, &QLineEdit::textEdited, this, restart);
    else
        connect(field, &QLineEdit::textChanged, this, restart);
    connect(field, &QLineEdit::returnPressed, this, [this] {
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        Q_EMIT search(m_field->text());
    });
}
