#pragma once

#include "core/rx.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One subject of one exam: its two answer fields as typed and their readings.
class DersGirisi
{
public:
    DersGirisi(QString ad, IconGlyph ikon, int soruSayisi);

    const QString ad;
    const IconGlyph ikon;
    const int soruSayisi;
    Rx<QString> dogruController;
    Rx<QString> yanlisController;

    int dogru() const;
    int yanlis() const;
    // dogru − yanlis ÷ 4, never below 0.
    double net() const;
    bool dogruGecerliMi() const;
    bool yanlisGecerliMi() const;
    bool toplamGecerliMi() const;
    bool gecerliMi() const;
    std::optional<QString> dogruHata() const;
    std::optional<QString> yanlisHata() const;
    bool veriGirilmisMi() const;

    // A field's text as an integer: optional sign and decimal digits, blanks
    // around ignored. A digit run too long for 64 bits saturates.
    static std::optional<qint64> tamSayi(const QString &text);

private:
    std::optional<QString> hata(const QString &text) const;
};

// One exam: its subjects, colour and labels.
class SinavTuru
{
public:
    QString id;
    QString kisaAd;
    QString altBaslik;
    IconGlyph ikon;
    QColor renk;
    std::vector<std::unique_ptr<DersGirisi>> dersler;
    bool obpGerekli = false;
    QString puanAciklamasi;
    QString grup;

    // The part of altBaslik before "•", trimmed.
    QString kisaAciklama() const;
    int toplamSoru() const;
    double toplamNet() const;
    bool tumDerslerGecerliMi() const;
    bool veriGirilmisMi() const;
    // Clears both fields of every subject.
    void temizle();
};

using SinavListesi = std::vector<std::unique_ptr<SinavTuru>>;
