#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

// Listens for appointment links from the start of the program: the link it
// was started with and every later one. A known link opens the appointment's
// detail page for a signed-in side of it; anybody else is led to the role
// chooser and the link waits for the next sign-in.
class DeeplinkServisi
{
public:
    static inline const QString kDetayRotasi = QStringLiteral("/randevu/detay");
    static inline const QString kRolSecimi = QStringLiteral("/role-selection");

    // Hands over the start link and subscribes to later links (again: replaces
    // the subscription).
    static QCoro::Task<> baslat();
    static QCoro::Task<> isle(QUrl link);

    // The link kept until a side of its appointment signs in.
    static std::optional<QUrl> bekleyen();
    // How long a sign-in may take to show its home before the kept link opens.
    static void setGirisBeklemesiForTests(std::chrono::milliseconds beklemek);
    static void sifirlaForTests();
};
