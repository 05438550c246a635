/*
 * Construction swaps this service in and destruction puts the former one back, so nested instances
 * must end in reverse order.
 */
#include "recording_print_service.h"

RecordingPrintService::RecordingPrintService() : m_previous(PrintService::install(this)) {}

RecordingPrintService::~RecordingPrintService()
{
    PrintService::install(m_previous);
}

QCoro::Task<bool> RecordingPrintService::printPdf(QByteArray pdf, QString jobName)
{
    m_jobs.append(Job{std::move(pdf), std::move(jobName)});
    co_return m_answers.isEmpty() ? true : m_answers.takeFirst();
}
