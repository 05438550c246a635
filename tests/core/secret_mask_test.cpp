/*
 * Checks that secrets are replaced by "***" in JSON meant for the log and in the summary of a
 * reply body. The masked() rows compare the whole serialised result, so a harmless field that gets
 * masked fails just like a secret that is missed. The summary() rows look only for the secret's
 * absence and the mask's presence, which leaves the wording free.
 */
#include "support/test_main.h"

#include "core/logging/secret_mask.h"
#include "services/api_services/api_base_internal.h"

#include <QTest>

// What reaches a log line of a provider's settings: the credentials whole,
// the keys the settings name as masked, at any depth; what is not secret
// stays readable.
class SecretMaskTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masked_data()
    {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        // The value under "ayarlar" is replaced as one piece, so its inner keys do not show
        // either.
        QTest::newRow("credentials whole")
            << R"({"provider":"netgsm","ayarlar":{"kullanici_adi":"850","api_id":"x"}})"
            << R"({"provider":"netgsm","ayarlar":"***"})";
        // The list of names stays readable; the fields it names are masked.
        QTest::newRow("named keys")
            << R"({"maskeli_alanlar":["api_id"],"api_id":"UFK-7781","port":8080})"
            << R"({"maskeli_alanlar":["api_id"],"api_id":"***","port":8080})";
        // A list also covers objects below its own, here through "alt" and an array.
        QTest::newRow("named keys below, nested")
            << R"({"data":{"maskeli_alanlar":["kullanici_adi"],"alt":[{"kullanici_adi":"8502"}]}})"
            << R"({"data":{"maskeli_alanlar":["kullanici_adi"],"alt":[{"kullanici_adi":"***"}]}})";
        // The second element is not below the object that carries the list, so its "api_id" stays.
        QTest::newRow("named keys do not reach a sibling")
            << R"([{"maskeli_alanlar":["api_id"]},{"api_id":"açık"}])"
            << R"([{"maskeli_alanlar":["api_id"]},{"api_id":"açık"}])";
        // "sifre" needs no list to be masked. Keys match as a whole here: "ayarlar_sayisi" merely
        // begins with "ayarlar" and keeps its 2.
        QTest::newRow("word keys as before")
            << R"({"sifre":"x","telefon":"5321112233","ayarlar_sayisi":2})"
            << R"({"sifre":"***","telefon":"5321112233","ayarlar_sayisi":2})";
        // There is nothing to hide in a null, and keeping it shows that no settings were present.
        QTest::newRow("null stays null") << R"({"ayarlar":null})" << R"({"ayarlar":null})";
    }
    void masked()
    {
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        QCOMPARE(json::dumpString(SecretMask::masked(json::parse(girdi))), beklenen);
    }

    // A refused reply's summary as the log writes it.
    void summary_data()
    {
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("gizli");
        QTest::newRow("echoed settings")
            << R"({"success":false,"message":"Geçersiz","ayarlar":{"api_id":"UFK-7781","api_secret":"cankaya-gizli"}})"
            << "UFK-7781";
        QTest::newRow("named key")
            << R"({"success":false,"maskeli_alanlar":["api_id"],"api_id":"UFK-7781"})" << "UFK-7781";
        // The leading word stops the body from parsing as JSON, but the secret inside must still
        // go.
        QTest::newRow("not JSON as a whole")
            << R"(hata: {"ayarlar":{"api_id":"UFK-7781"}} )" << "UFK-7781";
    }
    void summary()
    {
        QFETCH(QString, govde);
        QFETCH(QString, gizli);
        const QString s = ApiDetail::summary(govde);
        // An empty summary would pass this check alone; the next one demands a visible mask.
        QVERIFY2(!s.contains(gizli), qPrintable(s));
        QVERIFY2(s.contains(QStringLiteral("***")), qPrintable(s));
    }
};

NUVELA_REGISTER_TEST(SecretMaskTest);
#include "secret_mask_test.moc"
