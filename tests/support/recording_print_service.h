#pragma once

#include "platform/print_service.h"

#include <QList>

// Installs itself for its lifetime, records every print request and answers
// "printed" unless a test queued another answer.
class RecordingPrintService : public PrintService
{
public:
    struct Job
    {
        QByteArray pdf;
        QString jobName;
    };

    RecordingPrintService();
    ~RecordingPrintService() override;

    QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName) override;

    void setNextAnswer(bool printed) { m_answers.append(printed); }
    const QList<Job> &jobs() const { return m_jobs; }

private:
    PrintService *m_previous;
    QList<Job> m_jobs;
    QList<bool> m_answers;
};
