/*
 * Loads, edits and stores the AI provider, model and key shown on the settings page. load() and
 * selectProvider() each take a new number from m_selection before they wait, and write the shown
 * fields only while that number is the newest. Edits stay in the Rx fields until save() stores
 * them, key first. deleteKey() acts at once and refreshes the presence map.
 */
#include "kurum_ai_settings_state.h"

#include "core/guarded.h"
#include "core/user_notifier.h"
#include "services/ai_service.h"

namespace {
QString withoutSpaces(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}
} // namespace

void KurumAiSettingsState::onInit()
{
    Guarded::start(load());
}

QCoro::Task<> KurumAiSettingsState::load()
{
    // Keeps the object alive across the awaits below, even if its last outside owner lets go
    // meanwhile.
    auto self = shared_from_this();
    const AiProvider active = AiService::getActiveProvider();
    const quint64 selection = ++m_selection;
    const std::optional<QString> own = co_await AiService::getUserApiKey(active);
    QHash<int, bool> present;
    for (const AiProviderInfo &info : AiCatalog::all()) {
        const std::optional<QString> any = co_await AiService::getApiKey(info.provider);
        present.insert(int(info.provider), any.has_value());
    }
    // The map covers the whole catalog, so it is published even when another provider was picked
    // meanwhile; only the three fields below depend on the selection.
    keyPresent = present;
    if (selection == m_selection) {
        provider = active;
        model = AiService::getModel(active);
        key = own.value_or(QString());
    }
    loading = false;
}

QCoro::Task<> KurumAiSettingsState::selectProvider(AiProvider next)
{
    auto self = shared_from_this();
    const quint64 selection = ++m_selection;
    const QString storedModel = AiService::getModel(next);
    const std::optional<QString> own = co_await AiService::getUserApiKey(next);
    // Two quick picks take, say, 2 and 3; when the first one resumes, 2 no longer equals 3 and the
    // fields are left to the second.
    if (selection != m_selection)
        co_return;
    provider = next;
    model = storedModel;
    key = own.value_or(QString());
}

void KurumAiSettingsState::setKey(const QString &text)
{
    key = withoutSpaces(text);
}

QCoro::Task<> KurumAiSettingsState::deleteKey()
{
    auto self = shared_from_this();
    const AiProvider p = provider();
    co_await AiService::clearApiKey(p);
    // A provider with a built-in key still counts as having one after the user's own is gone.
    keyPresent.update(
        [p](QHash<int, bool> &map) { map.insert(int(p), AiService::hasBuiltInKey(p)); });
    // Another provider may have been picked during the await, and then the field holds that
    // provider's key.
    if (provider() == p)
        key = QString();
}

QCoro::Task<bool> KurumAiSettingsState::save()
{
    if (saving())
        co_return false;
    const AiProvider p = provider();
    const QString typed = key().trimmed();
    // An empty field passes when a built-in key exists; the key store is then left untouched and
    // only the model and provider are written.
    if (typed.isEmpty() && !AiService::hasBuiltInKey(p)) {
        UserNotifier::warning(QStringLiteral("Uyarı"),
                              QStringLiteral("API anahtarı boş bırakılamaz."));
        co_return false;
    }
    auto self = shared_from_this();
    saving = true;
    if (!typed.isEmpty()) {
        // The key goes first, so a refusal returns before the model or active provider changes.
        const bool stored = co_await AiService::setApiKey(p, typed);
        if (!stored) {
            saving = false;
            UserNotifier::error(QStringLiteral("Hata"),
                                QStringLiteral("Bu bilgisayarda güvenli anahtar deposu yok; API "
                                               "anahtarı kaydedilemedi."));
            co_return false;
        }
    }
    AiService::setModel(p, model());
    AiService::setActiveProvider(p);
    keyPresent.update([p](QHash<int, bool> &map) { map.insert(int(p), true); });
    saving = false;
    UserNotifier::Snackbar done{UserNotifier::Kind::success,
                                QStringLiteral("✓ Kaydedildi"),
                                AiCatalog::info(p).name + QStringLiteral(" aktif edildi (Model: ")
                                    + model() + QStringLiteral(")"),
                                std::chrono::milliseconds(3000)};
    done.background = QColor::fromRgba(0xFFE8F5E9);
    done.foreground = QColor::fromRgba(0xFF2E7D32);
    UserNotifier::show(done);
    co_return true;
}
