/*
 * Checks the goal catalogue in the assets folder by following its links from level to lesson, from
 * lesson to long-term goals and from each goal's text to its short-term goals. initTestCase parses
 * the file once into catalog, which the tests then only read. The links are plain texts used as
 * keys, so a spelling that differs between two sections breaks the chain.
 */
#include "support/test_main.h"

#include "core/json.h"
#include "core/paths.h"

#include <QFile>
#include <QSet>
#include <QTest>

// The shipped goal catalogue: its shape and that every lesson and long-term
// goal is reachable.
class CatalogAssetTest : public QObject
{
    Q_OBJECT
    Json catalog;

private Q_SLOTS:
    // A failure here makes Qt Test skip the other test functions, so they can rely on the three
    // sections being objects.
    void initTestCase()
    {
        QFile file(Paths::asset(QStringLiteral("assets/bep/data/bep_katalog.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        catalog = json::parse(QByteArrayView(file.readAll()));
        QVERIFY(catalog.is_object());
        for (const char *member : {"dersler", "uzun", "kisa"})
            QVERIFY2(json::member(catalog, member).is_object(), member);
    }

    void everyLevelIsKnownAndHoldsLessons()
    {
        // A level outside this set fails the test; a level of the set that the catalogue lacks
        // does not.
        const QSet<QString> levels{"okulOncesi",  "ilkogretim",  "ortaogretim",  "meslekLisesi",
                                   "ozelEgitim0", "ozelEgitimI", "ozelEgitimII", "ozelEgitimIII"};
        // Counts a lesson once per level, whereas seen keeps each name once: a lesson found in two
        // levels adds 2 here and 1 there.
        int lessons = 0;
        QSet<QString> seen;
        for (const auto &[level, names] : json::member(catalog, "dersler").items()) {
            QVERIFY2(levels.contains(QString::fromStdString(level)), level.c_str());
            QVERIFY(names.is_array() && !names.empty());
            // Starts empty for each level, so a name may recur in another level but not within the
            // same one.
            QSet<QString> inLevel;
            for (const Json &name : names) {
                QVERIFY(name.is_string());
                const QString text = json::toString(name);
                QVERIFY2(!inLevel.contains(text), qPrintable(text));
                inLevel.insert(text);
                seen.insert(text);
                ++lessons;
            }
        }
        QVERIFY(lessons >= 100); // fewer would make every open reload the catalogue
        const Json &uzun = json::member(catalog, "uzun");
        for (const QString &name : std::as_const(seen))
            QVERIFY2(json::listAt(uzun, name.toStdString()).size() > 0, qPrintable(name));
    }

    void everyLongTermGoalHasShortTermGoals()
    {
        const Json &kisa = json::member(catalog, "kisa");
        int texts = 0;
        for (const auto &[lesson, goals] : json::member(catalog, "uzun").items()) {
            for (const Json &goal : goals) {
                QVERIFY(goal.is_string() && !goal.get<std::string>().empty());
                // The lookup key is the goal's full text, so two lessons with the same goal text
                // share one list of short-term goals.
                const Json &steps = json::member(kisa, goal.get<std::string>());
                QVERIFY2(steps.is_array() && !steps.empty(), goal.get<std::string>().c_str());
                for (const Json &step : steps)
                    QVERIFY(step.is_string() && !step.get<std::string>().empty());
                // Counts the goal itself and its steps: a goal with three steps adds 4, and again
                // under each further lesson that lists it.
                texts += 1 + int(steps.size());
            }
        }
        QVERIFY(texts > 1000);
    }
};

NUVELA_REGISTER_TEST(CatalogAssetTest);
#include "catalog_asset_test.moc"
