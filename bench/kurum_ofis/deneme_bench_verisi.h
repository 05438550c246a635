#pragma once

// The trial-exam rows the benches answer with: `kSinav` exams (the first
// of `kSonuc` participants) and one exam's `kSonuc` results with Turkish
// names, nets, subject figures and places.
#include "core/json.h"

#include <QChar>
#include <QString>

namespace DenemeBench {

inline Json sinavlar(int kSinav, int kSonuc)
{
    Json a = Json::array();
    for (int i = 1; i <= kSinav; ++i)
        a.push_back(Json{{"id", i},
                         {"sinav_adi", QStringLiteral("TYT Deneme %1").arg(i).toStdString()},
                         {"toplam_katilimci", i == 1 ? kSonuc : 30},
                         {"puan_turu", "TYT"},
                         {"pdf_dosya", "deneme.pdf"}});
    return a;
}

// With `lgs`, the subject members of the LGS results in place of the TYT ones.
inline Json sonuclar(int kSonuc, bool lgs = false)
{
    static const char *adlar[] = {"Ömer", "Şule", "İrem", "Can", "Ela", "Mert", "Zeynep", "Ahmet"};
    const auto ad = [lgs](const char *tyt, const char *lgsAdi) { return lgs ? lgsAdi : tyt; };
    Json a = Json::array();
    for (int i = 1; i <= kSonuc; ++i)
        a.push_back(Json{{"id", i},
                         {"ogrenci_id", i},
                         {"ad_soyad", QStringLiteral("%1 Öğrenci %2").arg(QString::fromUtf8(adlar[i % 8])).arg(i).toStdString()},
                         {"sinif", QStringLiteral("%1").arg(9 + i % 4).toStdString()},
                         {"sube", QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 5)).toStdString()},
                         {"puan", 200.0 + (i * 37 % 300)},
                         {"toplam_net", 20.0 + (i * 13 % 90)},
                         {ad("tyt_turkce_net", "turkce_net"), 10.0 + i % 30},
                         {ad("tyt_turkce_dogru", "turkce_dogru"), 12 + i % 28},
                         {ad("tyt_turkce_yanlis", "turkce_yanlis"), i % 6},
                         {ad("tyt_mat_net", "matematik_net"), 5.5 + i % 30},
                         {ad("tyt_fen_net", "fen_net"), i % 20},
                         {ad("tyt_sosyal_net", "inkilap_net"), 3 + i % 17},
                         {"siralama_sinif", 1 + i % 40},
                         {"siralama_kurum", i}});
    return a;
}

} // namespace DenemeBench
