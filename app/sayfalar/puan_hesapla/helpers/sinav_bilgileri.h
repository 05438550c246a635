#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

// One information item of an exam.
struct SinavBilgisi
{
    QString baslik;
    QString icerik;
};

// The fixed information texts of each exam.
namespace SinavBilgileri {
// The items of an exam id in display order; empty for an unknown id.
QList<SinavBilgisi> getBilgiler(const QString &sinavId);
} // namespace SinavBilgileri
