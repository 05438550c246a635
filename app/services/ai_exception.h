#pragma once

#include <QString>

#include <exception>
#include <string>

// The one error of every AI call: a Turkish message for the user and a code
// ("no_api_key", "empty", "timeout", "network", "parse" or "http_<status>").
class AiException : public std::exception
{
public:
    AiException(QString message, QString code);

    const QString &message() const { return m_message; }
    const QString &code() const { return m_code; }
    // "AiException(<code>): <message>"
    QString toString() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    QString m_code;
    std::string m_what;
};
