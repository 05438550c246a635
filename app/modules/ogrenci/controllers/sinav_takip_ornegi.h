#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The exam tracking page's sample: five trial exams, the TYT net goals and
// the key dates of the season, with the figures the page draws from them.
namespace SinavTakipOrnegi {
struct Deneme
{
    QString tarih;
    QString sinav;
    QString kurum;
    QList<QPair<QString, double>> netler; // subject key and net, in subject order
    double toplam = 0;
    std::optional<qint64> siralama;

    bool tyt() const { return sinav.contains(QStringLiteral("TYT")); }
    std::optional<double> net(const QString &key) const;
};
struct Hedef
{
    QString etiket;
    QRgb renk;
    double hedefNet;
    double soru;
};
struct Tarih
{
    QString baslik;
    QString metin;
};

// Newest first.
const QList<Deneme> &denemeler();
const QList<Hedef> &hedefler();
const QList<Tarih> &tarihler();
// The subject keys with their labels, in chip order.
const QList<QPair<QString, QString>> &dersEtiketleri();

double enYuksek(const QList<Deneme> &list); // 0 when empty
double ortalama(const QList<Deneme> &list); // 0 when empty
// The TYT exams, oldest first.
QList<Deneme> tytGelisimi(const QList<Deneme> &list);
// The mean of `key` over the TYT exams that have it; 0 when none has.
double ortalamaNet(const QList<Deneme> &list, const QString &key);
// Below 1000 as it is, from 1000 on thousands with 1 decimal and "K".
QString siralamaMetni(qint64 n);
// "23 Mart" of "23 Mart 2026".
QString kisaTarih(const QString &tarih);
} // namespace SinavTakipOrnegi
