#include "linux_host_platform.h"

#include "command_line.h"
#include "platform/desktop_color_scheme.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
// A request is one line: "activate", or "activate " and a link.
constexpr QByteArrayView kActivate("activate");
constexpr QByteArrayView kActivatePrefix("activate ");
constexpr qsizetype kMaxRequest = 8192;
// The running copy answers a request it took with this line.
constexpr QByteArrayView kTaken("ok\n");
// A second copy tries this often before it gives up.
constexpr int kAttempts = 3;
// Clients connected at once. A newcomer takes the place of the oldest one
// that has sent nothing; when every one is sending, it is turned away.
constexpr int kMaxClients = 16;
std::chrono::milliseconds g_clientWait = std::chrono::seconds(3);
// A client that has sent no byte by then is dropped.
std::chrono::milliseconds g_idleWait = std::chrono::milliseconds(500);
std::chrono::milliseconds g_serverCheck = std::chrono::seconds(2);
constexpr char kSpokeProperty[] = "nuvelaActivationSpoke";

bool activationClientIdle(const QLocalSocket *client)
{
    return !client->property(kSpokeProperty).toBool() && client->bytesAvailable() == 0;
}

using ActivationClients = std::deque<QPointer<QLocalSocket>>;

// A dropped client leaves the admitted ones at once.
void dropActivationClient(ActivationClients &admitted, QLocalSocket *client)
{
    std::erase(admitted, client);
    client->abort();
    client->deleteLater();
}

std::chrono::milliseconds clientWait()
{
    return g_clientWait;
}
std::chrono::milliseconds serverCheckInterval()
{
    return g_serverCheck;
}

QString runtimeDir()
{
    const QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return dir.isEmpty() || !QDir(dir).exists() ? QDir::tempPath() : dir;
}

void setX11Property(QWidget *window, const char *name, const QByteArray &value)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *c = x11->connection();
    auto atom = [c](const char *atomName) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(qstrlen(atomName)), atomName), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    };
    const xcb_atom_t property = atom(name);
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    if (property == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), property, utf8, 8,
                        uint32_t(value.size()), value.constData());
    xcb_flush(c);
}
} // namespace

LinuxHostPlatform::LinuxHostPlatform(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        m_arguments << QByteArray(argv[i]);
}

LinuxHostPlatform::~LinuxHostPlatform()
{
    releaseSingleInstance();
}

QString LinuxHostPlatform::sessionLocalName(const QString &name)
{
    QString base = name;
    if (base.startsWith(QLatin1String("Local\\")))
        base.remove(0, 6);
    for (QChar &c : base) {
        if (!c.isLetterOrNumber() && c != u'_' && c != u'-')
            c = u'_';
    }
    QString session = qEnvironmentVariable("XDG_SESSION_ID");
    for (QChar &c : session) {
        if (!c.isLetterOrNumber())
            c = u'_';
    }
    return base + u'-' + QString::number(getuid()) + (session.isEmpty() ? QString() : u'-' + session);
}

HostPlatform::Guard LinuxHostPlatform::acquireSingleInstance(const QString &name, QString *error)
{
    const QString path = runtimeDir() + u'/' + sessionLocalName(name) + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(path);
    m_lock->setStaleLockTime(0); // only a live owner keeps the lock
    if (m_lock->tryLock(0))
        return Guard::acquired;
    const QLockFile::LockError reason = m_lock->error();
    m_lock.reset();
    if (reason == QLockFile::LockFailedError)
        return Guard::alreadyRunning;
    if (error)
        *error = reason == QLockFile::PermissionError
                     ? QStringLiteral("kilit dosyası oluşturulamadı (izin yok): ") + path
                     : QStringLiteral("kilit dosyası oluşturulamadı: ") + path;
    return Guard::failed;
}

void LinuxHostPlatform::releaseSingleInstance()
{
    m_server.reset();
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

bool LinuxHostPlatform::activateRunningInstance(const QString &windowClass, const QString &link)
{
    QByteArray request = kActivate.toByteArray();
    QString oneLine = link;
    oneLine.remove(u'\n').remove(u'\r');
    if (!oneLine.isEmpty())
        request += ' ' + oneLine.toUtf8().left(kMaxRequest - request.size() - 2);
    request += '\n';
    const int wait = int(clientWait().count());
    // A write that reached the socket is not a request taken: only the
    // running copy's answer is. A busy copy (all its slots held) gets
    // another try after the slots' time has run out.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(ulong(wait));
        QLocalSocket socket;
        socket.connectToServer(activationSocketPath(windowClass));
        if (!socket.waitForConnected(wait))
            continue;
        socket.write(request);
        if (!socket.waitForBytesWritten(wait))
            continue;
        QByteArray answer;
        const QDeadlineTimer deadline(wait);
        while (!answer.contains('\n') && !deadline.hasExpired()) {
            const bool more = socket.waitForReadyRead(int(deadline.remainingTime()));
            answer += socket.readAll();
            if (!more)
                break;
        }
        if (answer == kTaken)
            return true;
    }
    return false;
}

QString LinuxHostPlatform::activationSocketPath(const QString &windowClass)
{
    return runtimeDir() + u'/' + sessionLocalName(windowClass);
}

void LinuxHostPlatform::listenForActivation(const QString &windowClass,
                                            std::function<void(const QString &link)> onActivate)
{
    const QString name = activationSocketPath(windowClass);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(kMaxClients);
    QLocalServer *server = m_server.get();
    const auto listen = [server, name] {
        server->close();
        QLocalServer::removeServer(name); // a socket left behind by a dead copy
        return server->listen(name);
    };
    if (!listen())
        return;
    // The clients admitted, oldest first.
    auto clients = std::make_shared<ActivationClients>();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onActivate, clients] {
        while (QLocalSocket *client = server->nextPendingConnection()) {
            // Only our own user can connect (UserAccessOption); still, a client
            // gets a short time for its first byte and a few seconds for its one
            // bounded line, and only a few wait at a time, so none can hold
            // descriptors for good nor keep a real request out.
            std::erase_if(*clients, [](const QPointer<QLocalSocket> &c) { return !c; });
            if (clients->size() >= size_t(kMaxClients)) {
                const auto idle = std::find_if(clients->begin(), clients->end(), [](const auto &c) {
                    return activationClientIdle(c);
                });
                if (idle == clients->end()) {
                    client->abort();
                    client->deleteLater();
                    continue;
                }
                dropActivationClient(*clients, *idle);
            }
            clients->push_back(client);
            QObject::connect(client, &QLocalSocket::disconnected, client, [client, clients] {
                std::erase(*clients, client);
                client->deleteLater();
            });
            QTimer::singleShot(clientWait(), client, [client, clients] {
                dropActivationClient(*clients, client);
            });
            QTimer::singleShot(g_idleWait, client, [client, clients] {
                if (activationClientIdle(client))
                    dropActivationClient(*clients, client);
            });
            QObject::connect(
                client, &QLocalSocket::readyRead, client, [client, onActivate, clients] {
                    client->setProperty(kSpokeProperty, true);
                    if (!client->canReadLine()) {
                        if (client->bytesAvailable() > kMaxRequest)
                            dropActivationClient(*clients, client);
                        return;
                    }
                    // One request per connection; a line over the limit is
                    // dropped whole, never read in parts.
                    const QByteArray raw = client->readLine(kMaxRequest + 1);
                    const QByteArray line = raw.trimmed();
                    const bool request = raw.endsWith('\n')
                                         && (line == kActivate || line.startsWith(kActivatePrefix));
                    if (!request) {
                        dropActivationClient(*clients, client);
                        return;
                    }
                    QObject::disconnect(client, &QLocalSocket::readyRead, nullptr, nullptr);
                    client->write(kTaken.data(), kTaken.size());
                    client->disconnectFromServer(); // once the answer is written
                    if (line == kActivate)
                        onActivate({});
                    else
                        onActivate(utf8FromBytes(line.mid(kActivatePrefix.size()).trimmed()));
                });
        }
    });
    // A server that stopped (out of descriptors, say) or whose socket file
    // went is started again, so later starts still reach this copy.
    auto *watch = new QTimer(server);
    QObject::connect(watch, &QTimer::timeout, server, [server, listen] {
        if (!server->isListening() || !QFileInfo::exists(server->fullServerName()))
            listen();
    });
    watch->start(serverCheckInterval());
}

void LinuxHostPlatform::setTimingsForTests(std::chrono::milliseconds clientWait,
                                           std::chrono::milliseconds serverCheck,
                                           std::optional<std::chrono::milliseconds> idleWait)
{
    g_clientWait = clientWait;
    g_serverCheck = serverCheck;
    g_idleWait = idleWait.value_or(clientWait);
}

void LinuxHostPlatform::showInformation(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("secondCopyBox"));
    box.setTextFormat(Qt::PlainText); // a link it names is never read as markup
    // Unattended runs (tests, scripts) may ask the box to close itself.
    bool ok = false;
    const int autoCloseMs = qEnvironmentVariableIntValue("NUVELA_HOST_AUTOCLOSE_MS", &ok);
    if (ok)
        QTimer::singleShot(autoCloseMs, &box, &QMessageBox::accept);
    box.exec();
}

int LinuxHostPlatform::dpiNearest(const QPoint &point)
{
    QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio());
}

// The desktop's colour scheme; the application's palette is the module's
// own theme and says nothing about the desktop.
std::optional<bool> LinuxHostPlatform::appsUseLightTheme()
{
    if (const std::optional<bool> dark = DesktopColorScheme::instance().prefersDark())
        return !*dark;
    return std::nullopt;
}

void LinuxHostPlatform::listenForThemeChange(QObject *context, std::function<void()> onChange)
{
    QObject::connect(&DesktopColorScheme::instance(),
                     &DesktopColorScheme::changed,
                     context,
                     std::move(onChange));
}

void LinuxHostPlatform::setDarkTitleBar(QWidget *window, bool dark)
{
    if (!window)
        return;
    window->setProperty("nuvelaDarkTitleBar", dark);
    if (window->testAttribute(Qt::WA_WState_Created))
        setX11Property(window, "_GTK_THEME_VARIANT", dark ? "dark" : "light");
}

bool LinuxHostPlatform::attachParentConsole()
{
    return isatty(STDOUT_FILENO) || isatty(STDERR_FILENO);
}

bool LinuxHostPlatform::debuggerPresent()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed() != "0";
    }
    return false;
}

bool LinuxHostPlatform::allocConsole()
{
    const int tty = ::open("/dev/tty", O_WRONLY);
    if (tty < 0)
        return false;
    // A stream that cannot be reopened on the terminal takes the output's descriptor.
    if (::dup2(tty, STDOUT_FILENO) < 0)
        ::dup2(STDOUT_FILENO, STDOUT_FILENO);
    if (::dup2(tty, STDERR_FILENO) < 0)
        ::dup2(STDOUT_FILENO, STDERR_FILENO);
    ::close(tty);
    return true;
}

QList<QByteArray> LinuxHostPlatform::rawArguments()
{
    return m_arguments;
}
