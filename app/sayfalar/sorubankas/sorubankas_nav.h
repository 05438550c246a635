#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "models/soru/soru_models.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The screens of the embedded question bank.
enum class SoruBankasiSection {
    sorular,
    ekle,
    atamalarim,
    csvImport,
    pdfImport,
    testOlustur,
    marketplace,
    zirve,
    isiHaritasi,
    timeline,
    atanmisSorularim,
    cocukSorulari,
    istatistik,
};

// "SoruBankasiSection.<name>"
QString soruBankasiSectionText(SoruBankasiSection section);

// Which question-bank screen the embedded host shows, the student chosen for
// the heat map and timeline, and the test being put together on the test
// builder, so that leaving the builder keeps it. Made on first use and kept
// for the run; a sign-out puts it back to its first values.
class SoruBankasiNavController : public Controller
{
    Q_OBJECT
public:
    Rx<SoruBankasiSection> section{SoruBankasiSection::sorular};
    Rx<std::optional<qint64>> ogrenciId;
    Rx<std::optional<QString>> ogrenciAd;
    Rx<QList<Soru>> testSorulari;
    Rx<QString> testBasligi{kTestBasligi};

    static inline const QString kTestBasligi = QStringLiteral("Test Sınavı");

    // The registered controller, made and registered for the run when none is.
    static std::shared_ptr<SoruBankasiNavController> to();
    // The registered controller or null (nothing is made).
    static std::shared_ptr<SoruBankasiNavController> registered();

    // Sets the section and the student, clearing what is not given.
    void open(SoruBankasiSection section,
              std::optional<qint64> ogrenciId = std::nullopt,
              std::optional<QString> ogrenciAd = std::nullopt);
    // Back to the first values, the test emptied (sign-out).
    void reset();
};
