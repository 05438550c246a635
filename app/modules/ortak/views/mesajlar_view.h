#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedLayout;
class RxSignal;

// A role's messages: the shared conversation list for the signed-in user of
// the role it is given, a progress ring while nobody is signed in. Standalone it is framed by an AppShell titled "Mesajlar".
class MesajlarView : public QWidget
{
    Q_OBJECT
public:
    struct Kim
    {
        qint64 id = 0;
        std::optional<qint64> kurumId;
    };
    struct Rol
    {
        QString rol;       // "ogrenci"
        QString kokBaslik; // the trail's first crumb: "Öğrenci"
        // The signed-in user of the role, none while nobody is.
        std::function<std::optional<Kim>()> kim;
        const RxSignal *degisti = nullptr; // raised when `kim` may answer otherwise
    };

    MesajlarView(bool standalone, Rol rol, QWidget *parent = nullptr);
    QWidget *conversations() const { return m_list; }

private:
    void updateBody();

    Rol m_rol;
    QStackedLayout *m_body = nullptr;
    QWidget *m_spinner = nullptr;
    QWidget *m_list = nullptr;
    qint64 m_shownId = 0;
};
