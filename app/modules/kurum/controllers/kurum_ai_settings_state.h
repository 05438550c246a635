#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "services/ai_catalog.h"

#include <QCoroTask>
#include <QHash>
#include <QString>

// The state of the AI settings page: the provider, model and key chosen
// on the page, which providers have a key, and the save that makes the
// choice active. Nothing is stored until the save, except that a deleted
// key is gone at once. Keys live only in the credential store.
class KurumAiSettingsState : public Controller
{
    Q_OBJECT
public:
    Rx<AiProvider> provider{AiProvider::gemini};
    Rx<QString> model;
    Rx<QString> key;
    Rx<bool> keyHidden{true};
    Rx<bool> loading{true};
    Rx<bool> saving{false};
    Rx<QHash<int, bool>> keyPresent; // by AiProvider

    QCoro::Task<> load();
    // Shows the provider's stored model and own key; stores nothing.
    QCoro::Task<> selectProvider(AiProvider next);
    void selectModel(const QString &id) { model = id; }
    // Typed or pasted white space is dropped.
    void setKey(const QString &text);
    QCoro::Task<> deleteKey();
    // False (with the warning) when there is no key to use.
    QCoro::Task<bool> save();

    bool hasKey(AiProvider p) const { return keyPresent().value(int(p)); }

protected:
    void onInit() override;

private:
    quint64 m_selection = 0; // the newest provider change wins
};
