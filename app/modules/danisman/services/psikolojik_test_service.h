#pragma once

#include "psikolojik_test.h"

#include <QList>

// The library's entries in the preferences store ("psikolojik_testler_v1"),
// one JSON array in the order added. Each operation reads, changes and
// writes the whole list in one step on the UI thread, so overlapping
// actions cannot lose each other's change. A stored text that cannot be
// read is set aside ("<key>_bozuk") before it is written over.
class PsikolojikTestService
{
public:
    static inline const QString kKey = QStringLiteral("psikolojik_testler_v1");

    static QList<PsikolojikTest> tumu();
    // The changes return false when the preferences file did not take them;
    // the stored list then stays as it was.
    static bool ekle(const PsikolojikTest &test);
    static bool sil(const QString &id);
    // Inverts the first entry with `id`; writes nothing when none has it.
    static bool favoriToggle(const QString &id);
};
