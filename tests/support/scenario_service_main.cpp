// The scenario service on its own: serves the scenario files on 127.0.0.1
// for development runs of the program, logging each request it answers.
#include "fake_service.h"
#include "scenario_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTime>
#include <QTimer>

#include <cstdio>

namespace {
// Loads the scenario folder into a ScenarioService, attaches it to a FakeService and then runs the
// Qt event loop. main works in a fixed order: options, port check, scenario load, attach and
// start, certificate, ready line. A bad port ends it with status 2; a failed load, start or
// certificate write ends it with status 1. Messages and the request log all reach stdout through
// print.
void print(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    // stdout is usually block-buffered when it goes to a pipe or a file; without the flush, a
    // reader waiting for the ready line or a log entry might not see it until the buffer fills.
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nuvela-scenario-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Nuvela senaryo servisi: senaryo dosyalarını 127.0.0.1 üzerinde sunar "
                       "(geliştirme aracı)."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Dinlenecek port (0: boş bir port)."),
                                        QStringLiteral("port"),
                                        QStringLiteral("8787"));
    const QCommandLineOption httpsOption(
        QStringLiteral("https"), QStringLiteral("Kendinden imzalı sertifikayla HTTPS sun."));
    const QCommandLineOption certOption(
        QStringLiteral("cert-out"),
        QStringLiteral("HTTPS sertifikasının (PEM) yazılacağı dosya."),
        QStringLiteral("dosya"),
        QDir::temp().filePath(QStringLiteral("nuvela-scenario-cert.pem")));
    const QCommandLineOption folderOption(QStringLiteral("scenarios"),
                                          QStringLiteral("Senaryo klasörü."),
                                          QStringLiteral("klasör"),
                                          QStringLiteral(NUVELA_SCENARIO_DIR));
    parser.addOptions({portOption, httpsOption, certOption, folderOption});
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The upper limit is checked here because the quint16 cast at start would wrap: 70000 would
    // become 4464. Text that is no number, or a negative one, already fails in toUInt.
    if (!portOk || port > 65535) {
        print(QStringLiteral("Geçersiz port: ") + parser.value(portOption));
        return 2;
    }

    ScenarioService scenario;
    QString error;
    if (!scenario.load(parser.value(folderOption), &error)) {
        print(QStringLiteral("Senaryo yüklenemedi: ") + error);
        return 1;
    }
    scenario.setRequestLog([](const QString &line) {
        print(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz ")) + line);
    });

    FakeService service(parser.isSet(httpsOption) ? FakeService::Mode::https
                                                  : FakeService::Mode::http);
    // Attached before start, so the scenario is in place by the time a first request can arrive.
    scenario.attach(service);
    if (!service.start(quint16(port))) {
        print(QStringLiteral("Servis başlatılamadı (port %1 kullanımda olabilir).").arg(port));
        return 1;
    }
    // Written after start but before the ready line, so whoever waits for that line finds the
    // certificate file in place.
    if (parser.isSet(httpsOption)) {
        QFile cert(parser.value(certOption));
        if (!cert.open(QIODevice::WriteOnly) || cert.write(service.certificatePem()) < 0) {
            print(QStringLiteral("Sertifika yazılamadı: ") + cert.fileName());
            return 1;
        }
        print(QStringLiteral("Sertifika: ") + cert.fileName());
    }
    // The log above is the record of a run; the service keeps no request list.
    QTimer sweep;
    // The timer is declared after the service and so destroyed before it; the captured reference
    // holds for as long as the timer can fire.
    QObject::connect(&sweep, &QTimer::timeout, &app, [&service] { service.clear(); });
    sweep.start(10000);

    print(QStringLiteral("Senaryo servisi hazır: %1 (alanlar: %2)")
              .arg(service.baseUrl(), scenario.areas().join(QStringLiteral(", "))));
    return QCoreApplication::exec();
}
