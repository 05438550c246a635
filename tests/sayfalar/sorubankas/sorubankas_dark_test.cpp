// The question bank in dark mode: what it shows takes the theme's dark
// colours, whether it was built in dark mode or was shown when the mode changed.
#include "support/fake_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "sayfalar/sorubankas/sorubankas_ai_helper.h"
#include "sayfalar/sorubankas/sorubankas_ai_onizleme_view.h"
#include "sayfalar/sorubankas/sorubankas_csv.h"
#include "sayfalar/sorubankas/sorubankas_csv_import_view.h"
#include "sayfalar/sorubankas/sorubankas_test_olusturucu_view.h"
#include "theme/app_theme.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
// The kit's light colours, and white backgrounds.
const QRegularExpression kLightOnly(
    QStringLiteral("#111827|#6b7280|#9ca3af|#e6e8eb|#fafbfc|#f3e8ff|#4c1d95|#f3f4f6|#fef2f2|"
                   "#991b1b|#e8f5e9|#1b5e20|background\\s*:\\s*(white|#ffffff)"),
    QRegularExpression::CaseInsensitiveOption);

// "objectName: sheet" of every widget under `root` whose sheet has a light colour.
QStringList lightSheets(QWidget *root)
{
    // Gathers every hit instead of stopping at the first, so one failed run names all the widgets
    // to be changed.
    QStringList found;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    // findChildren() leaves out the widget it is called on, and a page may carry a sheet itself.
    all.prepend(root);
    for (QWidget *w : std::as_const(all)) {
        if (kLightOnly.match(w->styleSheet()).hasMatch())
            found << w->metaObject()->className() + QStringLiteral(" ") + w->objectName()
                         + QStringLiteral(": ") + w->styleSheet().left(160);
    }
    return found;
}

// Builds the pages in a fixed order that the tests rely on by index: 0 is the CSV import, 1 the
// test builder, 2 the AI preview.
std::vector<std::unique_ptr<QWidget>> pages()
{
    std::vector<std::unique_ptr<QWidget>> out;
    auto csv = std::make_unique<SorubankasCsvImportView>(
        SoruSahibi{QStringLiteral("danisman"), 1, QStringLiteral("Elif")});
    csv->csvParseEt(SoruCsv::sablon().toUtf8());
    // The CSV is read in the background, and its result has to be on the page before its colours
    // are looked at. QVERIFY cannot be used here, because it returns without a value.
    if (!QTest::qWaitFor([&csv] { return !csv->okunuyor(); }))
        qWarning("CSV not read in time");
    out.push_back(std::move(csv));
    auto test = std::make_unique<SorubankasTestOlusturucuView>();
    out.push_back(std::move(test));
    // One complete draft, so that the preview has a question with options and a solution to draw.
    QList<AiSoruTaslak> drafts = SorubankasAi::parseJsonArray(QStringLiteral(
        R"([{"soru_metni":"2 + 2 kaçtır?","secenekler":["3","4","5"],"dogru_cevap":"b","cozum_metni":"Toplama."}])"));
    out.push_back(std::make_unique<AiOnizlemeView>(
        AiOnizlemeView::Girdi{drafts,
                              1,
                              10,
                              100,
                              {QStringLiteral("danisman"), 1, QStringLiteral("Elif")},
                              SoruKaynak::ai}));
    return out;
}
} // namespace

class SorubankasDarkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        UiAnimations::setEnabled(false);
        QVERIFY(m_service.start());
    }
    // The theme belongs to the whole application. This runs after each test, failed ones included,
    // so dark mode does not leak into the next.
    void cleanup() { AppTheme::apply(AppTheme::lightTheme()); }

    void builtInDarkMode()
    {
        // Set before pages() so that the widgets pick their colours in dark mode from the start.
        AppTheme::apply(AppTheme::darkTheme());
        const auto shown = pages();
        for (const auto &page : shown) {
            const QStringList light = lightSheets(page.get());
            QVERIFY2(light.isEmpty(), qPrintable(light.join(u'\n')));
        }
        // The pictures come after the checks, so they are taken only of pages that passed.
        for (int w : {500, 900, 1400}) {
            TestSupport::saveScreenshot(shown.at(0).get(), QStringLiteral("dark_sb_csv"), w, 900);
            TestSupport::saveScreenshot(shown.at(1).get(), QStringLiteral("dark_sb_test"), w, 900);
            TestSupport::saveScreenshot(
                shown.at(2).get(), QStringLiteral("dark_sb_onizleme"), w, 900);
        }
    }

    void shownWhenTheModeChanges()
    {
        AppTheme::apply(AppTheme::lightTheme());
        const auto shown = pages();
        // Also proves that the scan can find something; without a hit here, the empty results
        // below would mean little.
        QVERIFY(!lightSheets(shown.at(0).get()).isEmpty()); // light colours to begin with
        // The pages already exist, so they pass only if they restyle themselves when the theme
        // changes.
        AppTheme::apply(AppTheme::darkTheme());
        for (const auto &page : shown) {
            const QStringList light = lightSheets(page.get());
            QVERIFY2(light.isEmpty(), qPrintable(light.join(u'\n')));
        }
    }

private:
    FakeService m_service;
};

NUVELA_REGISTER_TEST(SorubankasDarkTest);
#include "sorubankas_dark_test.moc"
