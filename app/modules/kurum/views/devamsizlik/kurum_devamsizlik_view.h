#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <QColor>
#include <QList>

#include <memory>

class KurumDevamsizlikController;

// The institution's attendance, declared on the back-office kit over the
// registered controller: the day's roll call (all students or one branch
// and class) with its live counts, search, bulk ticks and the status
// sheet; the day's records with their status chips and swipe-to-delete;
// and the month's summary with its figures and bars.
class KurumDevamsizlikView : public OfisSayfaView
{
    Q_OBJECT
public:
    using ControllerPtr = std::shared_ptr<KurumDevamsizlikController>;

    explicit KurumDevamsizlikView(QWidget *parent = nullptr);

    static Ofis::Sayfa sayfa(ControllerPtr c);
    static Ofis::Sayfa ozetSayfasi(ControllerPtr c);

    // A roll-call row: its name as the card shows it ("İsimsiz Öğrenci" when blank).
    static QString ogrenciAdi(const Json &satir);
    static QString basHarfler(const QString &ad);
    static Ofis::Kart ogrenciKarti(const Json &satir, bool toplu, bool hazir);
    static Ofis::Detay durumSayfasi(const Json &satir);
    // The bulk sheet's choices for `n` students.
    static Ofis::Detay topluSayfasi(qsizetype n);
    static Ofis::Kart kayitKarti(const Json &satir);
    // A record's date as "14 Ara"; text that is no date as it came.
    static QString kayitTarihi(const QString &tarih);

    // The summary's overall figures: `genel`, else the reply itself.
    static const Json &genel(const Json &ozet);
    static QList<Ofis::Cubuk> durumDagilimi(const Json &ozet);
    static QList<Ofis::Cubuk> enCokDevamsiz(const Json &ozet);
    static QList<Ofis::Cubuk> sinifOzeti(const Json &ozet);
    // A class's absence ratio band: above 0.20 red, above 0.10 amber, else green.
    static QColor sinifBandi(double oran);
};
