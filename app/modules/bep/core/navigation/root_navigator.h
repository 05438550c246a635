#pragma once

#include <QString>

namespace bep {

// What the module needs of the application's root navigator; the host's
// navigator installs an implementation, tests a recording one.
class RootNavigator
{
public:
    virtual ~RootNavigator() = default;
    virtual QString mevcutRota() const = 0;
    virtual bool geriGidebilir() const = 0;
    // False when the top route stayed (its page refused to leave).
    virtual bool geri() = 0;
    virtual void rotaAc(const QString &rota) = 0;

    static RootNavigator *current();
    // The previous navigator is returned; nullptr uninstalls.
    static RootNavigator *install(RootNavigator *navigator);
};

} // namespace bep
