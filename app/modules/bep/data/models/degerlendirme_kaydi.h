#pragma once

#include "modules/bep/data/models/kademe.h"
#include "modules/bep/data/models/satir.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace bep {

// One evaluation of a goal row (table degerlendirme_kayitlari).
struct DegerlendirmeKaydi
{
    std::optional<qint64> id;
    qint64 bepAmacId = 0;
    QDateTime tarih;
    QString performans;
    std::optional<qint64> puan;
    QString notlar;

    static DegerlendirmeKaydi fromMap(const Satir &s);
    Satir toMap() const;
};

} // namespace bep
