#include "support/test_main.h"

#include "fake_host_platform.h"
#include "host_main.h"
#include "linux_host_platform.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {
const QString kClass = QStringLiteral("NuvelaActivationTest");

// Sends `bytes` to the running copy's socket and keeps the connection.
std::unique_ptr<QLocalSocket> connectAndSend(const QByteArray &bytes)
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(LinuxHostPlatform::activationSocketPath(kClass));
    if (!socket->waitForConnected(1000))
        return nullptr;
    if (!bytes.isEmpty()) {
        socket->write(bytes);
        socket->waitForBytesWritten(1000);
    }
    return socket;
}
} // namespace

// The running copy's activation socket under clients that misbehave.
class ActivationSocketTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_runtime;
    QStringList m_links;
    std::unique_ptr<LinuxHostPlatform> m_platform;

private Q_SLOTS:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8()); }
    void init()
    {
        m_links.clear();
        LinuxHostPlatform::setTimingsForTests(300ms, 100ms);
        m_platform = std::make_unique<LinuxHostPlatform>(0, nullptr);
        m_platform->listenForActivation(kClass,
                                        [this](const QString &link) { m_links.append(link); });
    }
    void cleanup()
    {
        m_platform.reset();
        LinuxHostPlatform::setTimingsForTests(3s, 2s, 500ms);
    }

    // Clients that connect and never finish their line are dropped, so
    // they cannot pile up until the process has no descriptors left.
    void silentClientsAreDropped()
    {
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < 5; ++i) {
            silent.push_back(
                connectAndSend(i % 2 ? QByteArray("activate nuvela://ya") : QByteArray()));
            QVERIFY(silent.back());
        }
        for (auto &s : silent)
            QTRY_COMPARE_WITH_TIMEOUT(s->state(), QLocalSocket::UnconnectedState, 3000);
        auto good = connectAndSend("activate nuvela://randevu/5\n");
        QVERIFY(good);
        QTRY_COMPARE(m_links, QStringList{QStringLiteral("nuvela://randevu/5")});
    }

    // Many waiting at once: the ones past the bound are turned away at
    // once, and a request after them still arrives.
    void waitingClientsAreBounded()
    {
        // The admitted clients wait long enough to be counted on a slow machine.
        LinuxHostPlatform::setTimingsForTests(3s, 100ms);
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < 40; ++i)
            silent.push_back(connectAndSend({}));
        const auto open = [&silent] {
            return std::count_if(silent.begin(), silent.end(), [](const auto &s) {
                return s && s->state() == QLocalSocket::ConnectedState;
            });
        };
        QTRY_VERIFY2_WITH_TIMEOUT(open() <= 16, qPrintable(QString::number(open())), 2500);
        QVERIFY(open() > 0);
        silent.clear();
        QTest::qWait(400);
        auto good = connectAndSend("activate\n");
        QVERIFY(good);
        QTRY_COMPARE(m_links, QStringList{QString()});
    }

    // A line over the limit is dropped whole: its tail is no request.
    void overlongLineIsDroppedWhole()
    {
        auto socket = connectAndSend(QByteArray(8191, 'x') + "activate nuvela://kuyruk\n");
        QVERIFY(socket);
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, 3000);
        QTest::qWait(50);
        QVERIFY2(m_links.isEmpty(), qPrintable(m_links.join(u',')));
    }

    // The longest line a second copy sends still arrives.
    void longestRequestArrives()
    {
        const QByteArray link = "nuvela://" + QByteArray(8192 - 9 - 9 - 1, 'a');
        auto socket = connectAndSend("activate " + link + '\n');
        QVERIFY(socket);
        QTRY_COMPARE(m_links, QStringList{QString::fromLatin1(link)});
    }

    // A server whose socket went away listens again, so later starts
    // still reach the running copy.
    void serverThatStoppedListensAgain()
    {
        QLocalServer::removeServer(LinuxHostPlatform::activationSocketPath(kClass));
        QVERIFY(!connectAndSend({}));
        std::unique_ptr<QLocalSocket> again;
        QElapsedTimer waited;
        waited.start();
        while (!again && waited.elapsed() < 3000) {
            QTest::qWait(50);
            again = connectAndSend({});
        }
        QVERIFY(again);
        again->write("activate\n");
        QVERIFY(again->waitForBytesWritten(1000));
        QTRY_COMPARE(m_links, QStringList{QString()});
    }

    // Every slot held by a local program: the second copy is turned away
    // without an answer, tries again once the held slots' time ran out and
    // counts the link handed over only when the running copy took it.
    void handOverWhileTheSlotsAreHeld()
    {
        std::vector<std::unique_ptr<QLocalSocket>> holders;
        for (int i = 0; i < 40; ++i)
            holders.push_back(connectAndSend({}));
        QTest::qWait(50);
        const QString link = QStringLiteral("nuvela://randevu/12");
        std::atomic<bool> handedOver = false;
        std::thread second([&] {
            LinuxHostPlatform copy(0, nullptr);
            handedOver = copy.activateRunningInstance(kClass, link);
        });
        QTRY_COMPARE_WITH_TIMEOUT(m_links, QStringList{link}, 5000);
        second.join();
        QVERIFY(handedOver);
    }

    // Half-open clients (connected, never a byte) renewed as fast as the
    // running copy closes them never keep a second copy's link out.
    void handOverPastManyHalfOpenClients()
    {
        LinuxHostPlatform::setTimingsForTests(3s, 100ms, 200ms);
        const QString name = LinuxHostPlatform::activationSocketPath(kClass);
        std::vector<std::unique_ptr<QLocalSocket>> halfOpen(64);
        std::function<void(size_t)> renew;
        QObject flood; // its end cuts every renewal
        renew = [&](size_t i) {
            auto socket = std::make_unique<QLocalSocket>();
            QLocalSocket *s = socket.get();
            connect(s,
                    &QLocalSocket::stateChanged,
                    &flood,
                    [&, s, i](QLocalSocket::LocalSocketState state) {
                        if (state == QLocalSocket::UnconnectedState && halfOpen[i].get() == s)
                            QTimer::singleShot(0, &flood, [&renew, i] { renew(i); });
                    });
            if (halfOpen[i])
                halfOpen[i].release()->deleteLater();
            halfOpen[i] = std::move(socket);
            s->connectToServer(name);
        };
        for (size_t i = 0; i < halfOpen.size(); ++i)
            renew(i);
        QTRY_VERIFY_WITH_TIMEOUT(
            std::count_if(halfOpen.begin(),
                          halfOpen.end(),
                          [](const auto &s) { return s->state() == QLocalSocket::ConnectedState; })
                >= 16,
            5000);
        const QString link = QStringLiteral("nuvela://randevu/12");
        std::atomic<bool> handedOver = false;
        std::atomic<bool> done = false;
        std::thread second([&] {
            LinuxHostPlatform copy(0, nullptr);
            handedOver = copy.activateRunningInstance(kClass, link);
            done = true;
        });
        // The second copy's own tries end it; the wait only has to outlast them.
        (void)QTest::qWaitFor([&] { return done.load(); }, 60000);
        second.join();
        QVERIFY(handedOver);
        QTRY_COMPARE(m_links, QStringList{link});
    }

    // The socket lives in the user's runtime folder: a copy started with
    // another runtime folder (another session) neither reaches this one nor
    // meets a socket left in the shared temporary folder.
    void socketStaysInTheRuntimeFolder()
    {
        QVERIFY(LinuxHostPlatform::activationSocketPath(kClass).startsWith(m_runtime.path() + u'/'));
        QTemporaryDir other;
        qputenv("XDG_RUNTIME_DIR", other.path().toUtf8());
        std::atomic<bool> handedOver = true;
        std::atomic<bool> done = false;
        std::thread second([&] {
            handedOver = LinuxHostPlatform(0, nullptr).activateRunningInstance(kClass, {});
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000); // this copy answers meanwhile, were it reached
        second.join();
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        QVERIFY(!handedOver);
        QVERIFY(m_links.isEmpty());
    }

    // A socket that reads the line but never answers (a copy that did not
    // take it) is no hand-over: the second copy shows its box.
    void unansweredRequestIsNoHandOver()
    {
        m_platform.reset();
        const QString name = LinuxHostPlatform::activationSocketPath(kClass);
        QLocalServer::removeServer(name);
        QLocalServer mute;
        QVERIFY(mute.listen(name));
        int requests = 0;
        connect(&mute, &QLocalServer::newConnection, &mute, [&] {
            while (QLocalSocket *client = mute.nextPendingConnection()) {
                ++requests;
                connect(client, &QLocalSocket::readyRead, client, [client] {
                    client->readAll();
                    client->disconnectFromServer();
                });
            }
        });
        std::atomic<bool> handedOver = true;
        std::atomic<bool> done = false;
        std::thread second([&] {
            LinuxHostPlatform copy(0, nullptr);
            handedOver = copy.activateRunningInstance(kClass, QStringLiteral("nuvela://x"));
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        second.join();
        QVERIFY(!handedOver);
        QCOMPARE(requests, 3);
    }

    // A second copy that handed its link over needs no box; one that only
    // brought the running copy to the front shows the notice; a link that
    // could not be handed over (the socket flooded) is copied and named in
    // the box, never lost without a word.
    void handedOverLinkNeedsNoBox_data()
    {
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QStringList>("boxes");
        const QString link = QStringLiteral("nuvela://randevu/5?kod=ABC");
        const QString lost = QString::fromUtf8(Host::kSecondCopyCaption) + u'|'
                             + QString::fromUtf8(Host::kLinkNotHandedText) + QStringLiteral("\n\n");
        QTest::newRow("link handed over") << true << link << QStringList();
        QTest::newRow("plain second start")
            << false << QString()
            << QStringList{QString::fromUtf8(Host::kSecondCopyCaption) + u'|'
                           + QString::fromUtf8(Host::kSecondCopyText)};
        QTest::newRow("link not handed over") << false << link << QStringList{lost + link};
        const QString longLink = QStringLiteral("nuvela://randevu/") + QString(600, u'a');
        QTest::newRow("long link not handed over")
            << false << longLink
            << QStringList{lost + longLink.left(Host::kLinkShownChars) + QChar(0x2026)};
    }
    void handedOverLinkNeedsNoBox()
    {
        QFETCH(bool, handedOver);
        QFETCH(QString, link);
        QFETCH(QStringList, boxes);
        QGuiApplication::clipboard()->clear();
        FakeHostPlatform platform;
        Host::Prepared prepared;
        prepared.start = Host::Start::secondCopy;
        prepared.linkHandedOver = handedOver;
        prepared.link = link;
        QCOMPARE(Host::finishSecondCopy(platform, prepared), 0);
        QCOMPARE(platform.informations, boxes);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 !handedOver && !link.isEmpty() ? link : QString());
    }
};

NUVELA_REGISTER_TEST(ActivationSocketTest);
#include "activation_socket_test.moc"
