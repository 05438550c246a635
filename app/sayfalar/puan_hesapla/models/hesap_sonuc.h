#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The result of one calculation: a snapshot that does not follow later edits.
struct HesapSonuc
{
    double puan = 0;
    double toplamNet = 0;
    int toplamSoru = 0;
    // Subject name → net, in subject order.
    QList<QPair<QString, double>> dersNetleri;
    QString puanAciklamasi;
    std::optional<double> tytKatkisi;
    bool tytEksik = false;

    // The atlas score type of an exam id ("tyt" → "TYT", … "ydt" → "DIL").
    static std::optional<QString> sinavIdToPuanTuru(const QString &sinavId);
};
