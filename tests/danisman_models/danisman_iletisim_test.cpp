/*
 * Checks the links made from contact details: phone and WhatsApp links from one phone text, web
 * links, and mail links. Each builder returns either a link or nothing, and the data-driven tests
 * write "nothing" as empty text, so one comparison covers accepted and refused input alike.
 */
#include "support/test_main.h"

#include "modules/ortak/models/danisman_iletisim.h"

#include <QTest>

class DanismanIletisimTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void phoneLinks_data()
    {
        QTest::addColumn<QString>("telefon");
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("whatsapp");
        // The four accepted spellings reduce to the same ten digits, 5321112233, so they share
        // both links. The tel link has a plus before the country code, the WhatsApp link has none.
        const QString tel = QStringLiteral("tel:+905321112233");
        const QString wa = QStringLiteral("https://wa.me/905321112233");
        QTest::newRow("national") << "532 111 22 33" << tel << wa;
        QTest::newRow("leading zero") << "0532 111 22 33" << tel << wa;
        QTest::newRow("international") << "+90 532 111 22 33" << tel << wa;
        QTest::newRow("brackets and dashes") << "(0532) 111-22-33" << tel << wa;
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("too short") << "532 11"
                                   << ""
                                   << "";
        // Fourteen digits: the first eleven would make a full number, but the input is refused
        // rather than cut.
        QTest::newRow("too long") << "05321112233444"
                                  << ""
                                  << "";
        QTest::newRow("letters only") << "yok"
                                      << ""
                                      << "";
    }
    void phoneLinks()
    {
        QFETCH(QString, telefon);
        QFETCH(QString, tel);
        QFETCH(QString, whatsapp);
        const auto call = DanismanIletisim::aramaLinki(telefon);
        const auto chat = DanismanIletisim::whatsappLinki(telefon);
        // A missing link becomes empty text here, which is what the refused rows expect.
        QCOMPARE(call ? call->toString() : QString(), tel);
        QCOMPARE(chat ? chat->toString() : QString(), whatsapp);
    }

    void webAndMailLinks_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("web");
        QTest::newRow("no scheme") << "ornek.com.tr"
                                   << "https://ornek.com.tr";
        // An address that already has http keeps it, path and query included; it is not raised to
        // https.
        QTest::newRow("http kept") << "http://ornek.com/a?b=1"
                                   << "http://ornek.com/a?b=1";
        QTest::newRow("https kept") << "https://ornek.com"
                                    << "https://ornek.com";
        QTest::newRow("blank around") << "  ornek.com "
                                      << "https://ornek.com";
        // Other schemes are refused, not treated as a host name to put https in front of.
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        // The third slash starts the path, so the host is empty.
        QTest::newRow("http without host") << "http:///yol"
                                           << "";
        // Starting with the letters http is not enough to count as a full address.
        QTest::newRow("http-like word") << "httpornek"
                                        << "";
        // The colon here comes before a port. A plain URL parse would take "ornek.com" for the
        // scheme, so this case must be told apart from "javascript:".
        QTest::newRow("host and port") << "ornek.com:8080/a"
                                       << "https://ornek.com:8080/a";
        QTest::newRow("empty") << ""
                               << "";
    }
    void webAndMailLinks()
    {
        QFETCH(QString, input);
        QFETCH(QString, web);
        const auto url = DanismanIletisim::webLinki(input);
        QCOMPARE(url ? url->toString() : QString(), web);
    }

    void mailLinks()
    {
        // The result is dereferenced unchecked, so this address must give a link.
        QCOMPARE(DanismanIletisim::epostaLinki(QStringLiteral("a@b.com"))->toString(),
                 QStringLiteral("mailto:a@b.com"));
        QVERIFY(!DanismanIletisim::epostaLinki(QString()));
        QVERIFY(!DanismanIletisim::epostaLinki(QStringLiteral("adres")));
        // In a mailto link a question mark starts header fields and a comma adds a recipient, so
        // an address holding either is refused.
        QVERIFY(!DanismanIletisim::epostaLinki(QStringLiteral("a@b.com?bcc=x@y.z")));
        QVERIFY(!DanismanIletisim::epostaLinki(QStringLiteral("a@b.com,x@y.z")));
        QVERIFY(!DanismanIletisim::epostaLinki(QStringLiteral("a@b@c.com")));
    }
};

NUVELA_REGISTER_TEST(DanismanIletisimTest);
#include "danisman_iletisim_test.moc"
