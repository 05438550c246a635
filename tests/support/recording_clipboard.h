#pragma once

#include "platform/clipboard.h"

#include <QStringList>

// Installs itself for its lifetime and keeps every text put on it.
class RecordingClipboard : public Clipboard
{
public:
    RecordingClipboard()
        : m_previous(Clipboard::install(this))
    {}
    ~RecordingClipboard() override { Clipboard::install(m_previous); }

    void setText(const QString &text) override { m_texts.append(text); }
    QString text() const override { return m_texts.value(m_texts.size() - 1); }
    const QStringList &texts() const { return m_texts; }

private:
    Clipboard *m_previous;
    QStringList m_texts;
};
