#include "ai_exception.h"

AiException::AiException(QString message, QString code)
    : m_message(std::move(message))
    , m_code(std::move(code))
    , m_what(toString().toStdString())
{}

QString AiException::toString() const
{
    return QStringLiteral("AiException(") + m_code + QStringLiteral("): ") + m_message;
}
