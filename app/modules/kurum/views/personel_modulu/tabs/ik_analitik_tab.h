#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

class KurumPersonelAnalitikController;

// Tab "İK Analitik": the key staff figures with the department shares and
// the service's forecasts, the organisation tree indented level by level,
// and each department's staffing against its plan. A load is asked once
// per opening while nothing is shown, never by a rebuild.
class IkAnalitikTab : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit IkAnalitikTab(std::shared_ptr<KurumPersonelAnalitikController> c, QWidget *parent = nullptr);
    static Ofis::Sayfa sayfa(const std::shared_ptr<KurumPersonelAnalitikController> &c);

    // The series colour of the row at `sira` (every seventh again).
    static QColor paletRengi(qsizetype sira);
    // A whole number read leniently: a number truncated, text parsed, else 0.
    static qint64 tamSayi(const Json &deger);
    // A real or none: a number, or text that parses.
    static std::optional<double> reelYaDaYok(const Json &deger);
    static QList<Ofis::Cubuk> departmanCubuklari(const Json &analitik);
    static Ofis::Kart tahminKarti(const Json &tahmin);
    // The tree as rows in reading order, each with its `derinlik`; deeper
    // than `kAgacDerinligi` or past `kAgacDugumu` nodes it is cut with a
    // "…" row, and a node whose id came before is drawn once.
    static QList<Json> agacSatirlari(const QList<Json> &kokler);
    static Ofis::Kart dugumKarti(const Json &satir);
    static QList<Json> kadroSatirlari(const QList<Json> &kadro);
    static Ofis::Kart kadroKarti(const Json &satir);
    static constexpr int kAgacDerinligi = 8;
    static constexpr int kAgacDugumu = 400;
};
