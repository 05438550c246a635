// Time from starting a second copy until the running copy's window is
// activated, and until the second copy has exited (its notice closes itself
// after NUVELA_HOST_AUTOCLOSE_MS).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Both copies get the same `home` for HOME and XDG_RUNTIME_DIR, which keeps them together and
// apart from the user's own folders. The "[host]" lines awaited below are read from stderr.
QProcessEnvironment environment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("NUVELA_HOST_TRACE", "1");
    env.insert("NUVELA_HOST_AUTOCLOSE_MS", "0");
    return env;
}

// Looks in the text already collected before it waits, and appends to it, so a marker split over
// two reads is still found. The 20 seconds apply to each wait for new output, not to the whole
// call.
bool waitFor(QProcess &p, const QByteArray &text, QByteArray &seen)
{
    while (!seen.contains(text)) {
        if (!p.waitForReadyRead(20000))
            return false;
        seen += p.readAllStandardError();
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    QProcess first;
    // waitForReadyRead() reacts only to the current read channel; without this, output on stderr
    // would not wake the waits.
    first.setReadChannel(QProcess::StandardError);
    first.setProcessEnvironment(environment(home.path()));
    first.start(NUVELA_HOST_EXE, {});
    first.waitForStarted();
    QByteArray seen;
    if (!waitFor(first, "[host] running", seen)) {
        std::fprintf(stderr, "first copy did not start: %s\n", seen.constData());
        return 1;
    }
    std::vector<qint64> activated, exited;
    for (int i = 0; i < 10; ++i) {
        QProcess second;
        second.setProcessEnvironment(environment(home.path()));
        QElapsedTimer t;
        t.start();
        second.start(NUVELA_HOST_EXE, {});
        second.waitForStarted();
        // Counts only what has been read so far. A line the first copy printed during
        // waitForStarted() is still unread, so the loop below picks it up and sees the count
        // change.
        const int before = int(seen.count("[host] activated"));
        while (seen.count("[host] activated") == before) {
            first.waitForReadyRead(20000);
            seen += first.readAllStandardError();
        }
        activated.push_back(t.elapsed());
        second.waitForFinished(20000);
        exited.push_back(t.elapsed());
    }
    // Index 5 is the upper of the two middle values of ten, which holds only once sorted. The
    // lists are sorted separately, so the two medians may come from different runs.
    std::sort(activated.begin(), activated.end());
    std::sort(exited.begin(), exited.end());
    std::printf("second copy: first window activated after %lld ms (median of 10), "
                "second copy exited after %lld ms\n",
                activated[5], exited[5]);
    first.kill();
    first.waitForFinished();
    return 0;
}
