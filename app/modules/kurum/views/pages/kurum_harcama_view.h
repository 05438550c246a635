#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <functional>

class KurumHarcamaController;

// The institution's spending book of one month over its controller: the
// budget header, four figures, the month, the search sent to the service,
// the category and status chips, the distribution and the rows with their
// status badges; deleting after a question, the sort menu, the CSV copy.
// Its four sheets: a row's detail (approve, reject, delete), adding, the
// month's budget and the year's live summary.
class KurumHarcamaView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumHarcamaView(QWidget *parent = nullptr);

    static Ofis::Sayfa sayfa();
    static Ofis::Kart kart(const KurumHarcamaController &c, const Json &satir);
    // The row's accent: the colour cycle at its category's place in the
    // table, held at its last colour; a code outside the table the first.
    static QColor satirRengi(const QString &kategori);
    // The status badge's text and colour; none without a status.
    static std::optional<std::pair<QString, QColor>> durumRozeti(const Json &satir);
    // The distribution rows: labels, amounts against the largest, the cycle from 0.
    static QList<Ofis::Cubuk> dagilim(const KurumHarcamaController &c);
    // "Kopyalandı": the CSV of the loaded rows on the clipboard.
    static void csvKopyala(const KurumHarcamaController &c);
    // The detail sheet of a row: its lines and, pending, "Reddet" and
    // "Onayla", else "Sil" and "Kapat".
    static Ofis::Detay detay(const KurumHarcamaController &c, const Json &satir);
    // The payment methods in the add form's order, and their labels ("-" for none).
    static QStringList odemeYontemleri();
    static QString odemeYontemiAdi(const QString &kod);
    // The year's summary sheet over `sayfa`, redrawn as the statistics reload.
    static void raporAc(KurumHarcamaController &c, QWidget *sayfa);
};
