/*
 * Checks how appointment links are told from other text, first in RandevuLinki::coz, which parses
 * a URL against a given host, then in DeepLinks, which picks the start link out of the program's
 * arguments and passes delivered links on as a signal. Parsing has three outcomes: gecerli comes
 * with a usable code, gecersiz is an appointment link without one, and baska is no appointment
 * link at all.
 */
#include "support/test_main.h"

#include "models/randevu/randevu_linki.h"
#include "platform/deep_links.h"

#include <QSignalSpy>

// The data table stores its columns through Qt's meta-type system, so the enum has to be declared
// to it.
Q_DECLARE_METATYPE(RandevuLinki::Tur)

namespace {
const QString kHost = QStringLiteral("nuvela.com.tr");
}

class RandevuLinkiTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recognising_data()
    {
        using T = RandevuLinki::Tur;
        QTest::addColumn<QString>("link");
        QTest::addColumn<T>("tur");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<qint64>("id"); // -1: none
        QTest::newRow("scheme link") << "nuvela://randevu/5?kod=ABC" << T::gecerli << "ABC" << 5ll;
        QTest::newRow("scheme without id")
            << "nuvela://randevu?kod=ABC" << T::gecerli << "ABC" << -1ll;
        QTest::newRow("id without code") << "nuvela://randevu/5" << T::gecersiz << "" << 5ll;
        QTest::newRow("empty code") << "nuvela://randevu/5?kod=" << T::gecersiz << "" << 5ll;
        // The id only marks the link: with a code, the code is looked up.
        QTest::newRow("malformed id")
            << "nuvela://randevu/5x?kod=ABC" << T::gecerli << "ABC" << -1ll;
        QTest::newRow("zero id") << "nuvela://randevu/0?kod=ABC" << T::gecerli << "ABC" << 0ll;
        QTest::newRow("letters, no code") << "nuvela://randevu/abc" << T::baska << "" << -1ll;
        // %27 and %3B decode to a quote and a semicolon: the code is judged after decoding.
        QTest::newRow("malformed code")
            << "nuvela://randevu/5?kod=A%27%3B--" << T::gecersiz << "A';--" << 5ll;
        QTest::newRow("overlong code") << "nuvela://randevu/5?kod=" + QString(65, u'A')
                                       << T::gecersiz << QString(65, u'A') << 5ll;
        QTest::newRow("neither id nor code") << "nuvela://randevu" << T::baska << "" << -1ll;
        QTest::newRow("scheme other host") << "nuvela://mesaj/5?kod=ABC" << T::baska << "" << -1ll;
        QTest::newRow("short link") << "https://nuvela.com.tr/r/ABC" << T::gecerli << "ABC" << -1ll;
        QTest::newRow("short link, more segments")
            << "https://nuvela.com.tr/r/ABC/x" << T::gecerli << "ABC" << -1ll;
        // Host names do not depend on case, and QUrl lowers them while parsing.
        QTest::newRow("host in capitals")
            << "https://NUVELA.com.tr/r/ABC" << T::gecerli << "ABC" << -1ll;
        QTest::newRow("only r") << "https://nuvela.com.tr/r" << T::baska << "" << -1ll;
        QTest::newRow("plain http") << "http://nuvela.com.tr/r/ABC" << T::baska << "" << -1ll;
        QTest::newRow("other host") << "https://evil.example/r/ABC" << T::baska << "" << -1ll;
        // The host has to match as a whole: here the right name is merely the beginning of a
        // longer one.
        QTest::newRow("lookalike host")
            << "https://nuvela.com.tr.evil.example/r/ABC" << T::baska << "" << -1ll;
        QTest::newRow("other first segment")
            << "https://nuvela.com.tr/x/ABC" << T::baska << "" << -1ll;
        QTest::newRow("short link, bad code")
            << "https://nuvela.com.tr/r/%3Cb%3E" << T::gecersiz << "<b>" << -1ll;
        QTest::newRow("not a link") << "randevu" << T::baska << "" << -1ll;
    }
    void recognising()
    {
        QFETCH(QString, link);
        const RandevuLinki l = RandevuLinki::coz(QUrl(link), kHost);
        QTEST(l.tur, "tur");
        // The code is compared for gecerli links alone; for gecersiz rows the kod column is not
        // checked.
        if (l.tur == RandevuLinki::Tur::gecerli)
            QTEST(l.kod, "kod");
        // An id of -1 in the table means that the id is not compared. Otherwise it is checked for
        // gecerli and gecersiz links alike, so "id without code" still has to yield 5.
        QFETCH(qint64, id);
        if (l.tur != RandevuLinki::Tur::baska && id >= 0)
            QCOMPARE(l.id.value_or(-1), id);
    }

    void startArguments()
    {
        DeepLinks &links = DeepLinks::instance();
        // The link comes last, so a flag, a file path and a drive path have to be skipped first.
        // QUrl reads C:/x as a URL with the scheme "c", so having some scheme is not enough to
        // count as a link.
        links.setStartArguments({QStringLiteral("--verbose"),
                                 QStringLiteral("/home/u/a.pdf"),
                                 QStringLiteral("C:/x"),
                                 QStringLiteral("nuvela://randevu/5?kod=ABC")});
        QCOMPARE(links.startLink().value_or(QUrl()),
                 QUrl(QStringLiteral("nuvela://randevu/5?kod=ABC")));
        links.setStartArguments({});
        // New arguments replace the old ones, and an empty list leaves no start link behind.
        QVERIFY(!links.startLink());

        QSignalSpy spy(&links, &DeepLinks::linkReceived);
        links.deliver(QStringLiteral("file:///etc/passwd"));
        links.deliver(QStringLiteral("not a link"));
        links.deliver(QStringLiteral("https://nuvela.com.tr/r/ABC"));
        // Of the three strings only the https one is announced. The count is read without running
        // the event loop, so deliver() has to emit before it returns.
        QCOMPARE(spy.size(), 1);
    }
};

NUVELA_REGISTER_TEST(RandevuLinkiTest);
#include "randevu_linki_test.moc"
