/*
 * Works on the whole stored list through read() and write() and keeps nothing in memory between
 * calls. read() tells an empty store, which gives an empty list, from an unreadable one, which
 * gives nullopt; ekle and sil pass that difference on, so that write() knows when to set the old
 * text aside.
 */
#include "psikolojik_test_service.h"

#include "core/preferences.h"

#include <algorithm>

namespace {
// The stored entries; none when the text is no array of objects.
std::optional<QList<PsikolojikTest>> read()
{
    const QString text = Preferences::instance().text(PsikolojikTestService::kKey);
    if (text.isEmpty())
        return QList<PsikolojikTest>();
    const Json parsed = json::parse(text);
    if (!parsed.is_array())
        return std::nullopt;
    QList<PsikolojikTest> out;
    for (const Json &item : parsed) {
        // One item that is no object rejects the whole list, so a later write cannot silently drop
        // just that item.
        if (!item.is_object())
            return std::nullopt;
        out.append(PsikolojikTest::fromJson(item));
    }
    return out;
}

bool write(const QList<PsikolojikTest> &tests, bool setAside)
{
    Preferences &prefs = Preferences::instance();
    // When the old text cannot be set aside, nothing is written over it.
    if (setAside && !prefs.setAside(PsikolojikTestService::kKey))
        return false;
    Json array = Json::array();
    for (const PsikolojikTest &t : tests)
        array.push_back(t.toJson());
    return prefs.setValue(PsikolojikTestService::kKey, json::dumpString(array));
}
} // namespace

QList<PsikolojikTest> PsikolojikTestService::tumu()
{
    return read().value_or(QList<PsikolojikTest>());
}

bool PsikolojikTestService::ekle(const PsikolojikTest &test)
{
    const auto stored = read();
    QList<PsikolojikTest> tests = stored.value_or(QList<PsikolojikTest>());
    tests.append(test);
    return write(tests, !stored);
}

bool PsikolojikTestService::sil(const QString &id)
{
    const auto stored = read();
    QList<PsikolojikTest> tests = stored.value_or(QList<PsikolojikTest>());
    tests.removeIf([&](const PsikolojikTest &t) { return t.id == id; });
    return write(tests, !stored);
}

bool PsikolojikTestService::favoriToggle(const QString &id)
{
    auto stored = read();
    // An unreadable text has no entry to toggle and is left alone; true means that no write
    // failed.
    if (!stored)
        return true;
    const auto it = std::find_if(
        stored->begin(), stored->end(), [&](const PsikolojikTest &t) { return t.id == id; });
    if (it == stored->end())
        return true;
    *it = it->copyWith(!it->favori);
    return write(*stored, false);
}
