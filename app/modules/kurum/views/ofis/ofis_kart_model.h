#pragma once

#include "core/json.h"
#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/models/ofis/ofis_satirlar.h"
#include "widgets/record_list_model.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <functional>
#include <optional>

// One row of a back-office list: the reply's row (kept in the model's list)
// and, once shown, its card and its height at a width.
struct OfisKartSatiri
{
    // Points into the model's list; set again by the model after each reply.
    // Null on a group header row.
    mutable const Json *veri = nullptr;
    // A group header row: its key, title, row count and whether it is folded.
    QString grup;
    QString grupBaslik;
    int grupSayisi = 0;
    QString grupBirim;
    bool kapali = false;
    // Worked out when first shown; a row replaced by another starts without.
    mutable std::optional<Ofis::Kart> kart;
    mutable int genislik = -1;
    mutable int yukseklik = -1;
    // Its place among the rows given, from 0 (-1 on a header row).
    mutable int yer = -1;
};

// The rows of a back-office list and their cards. A card is worked out from
// its row when it is first shown, and its height once per width, so a reply
// of thousands paints its first screen at once. A new reply replaces rows in
// place: the rows it keeps keep their cards, and the list its scroll place.
class OfisKartModel : public RecordListModel<OfisKartSatiri>
{
    Q_OBJECT
public:
    using KartFn = std::function<Ofis::Kart(const Json &)>;
    using GrupFn = std::function<Ofis::Grup(const Json &)>;

    explicit OfisKartModel(KartFn kart, QObject *parent = nullptr);

    // Cards that show their row's place in the list (from 1), made again
    // whenever the rows change, in place of the model's card function.
    using SiraliKartFn = std::function<Ofis::Kart(const Json &, int sira)>;
    void setSirali(SiraliKartFn kart);
    // Ranked cards whose height depends only on the shape `bicim` gives
    // their place (the first three apart, the rest alike): a row moved
    // between places of one shape keeps its measured height. Unset: a moved
    // ranked row is measured again.
    void setSiraliBoy(std::function<int(int sira)> bicim);
    // Rows shown under group header rows (none: a plain list).
    void setGrup(GrupFn grup);
    // Whether `index` is a header row, and folds or unfolds its group.
    bool grupMu(int index) const { return at(index).veri == nullptr; }
    void grupAcKapa(int index);
    bool grupKapali(const QString &anahtar) const { return m_kapali.contains(anahtar); }

    // The rows to show. Cheap to call on every change of the page: the list
    // the model holds already costs nothing; a new one is matched row by row
    // (by "id"), changed rows are replaced in place and only the surplus is
    // removed or inserted. Only the first `Ofis::kEnFazlaSatir` rows are
    // shown.
    void setRows(QList<Json> rows);
    // The rows `secilen` of `kaynak`, in that order (a search narrowing the
    // list): nothing is copied, and the rows shown before keep their cards
    // and heights.
    void setRows(QList<Json> kaynak, QList<qsizetype> secilen);
    // The rows given (shown or cut), and the one at `i` of them.
    qsizetype satirSayisi() const { return m_secilen ? m_secilen->size() : m_rows.size(); }
    const Json &verilen(qsizetype i) const { return m_rows.at(m_secilen ? m_secilen->at(i) : i); }
    // Whether the rows given are more than those shown.
    bool kesildi() const { return Ofis::kesildi(satirSayisi()); }
    // Works the cards out again from the same rows (marks that depend on now).
    void yenile();
    // The rows given, as a list (made when first asked after a narrowing).
    const QList<Json> &rows() const;
    // The reply's row shown at `index` (null on a header row).
    const Json &row(int index) const;
    const Ofis::Kart &kart(int index) const { return kartOf(at(index)); }
    int yukseklik(int index, int width, const std::function<int()> &olc) const;

    // Whether the card of `index` shows its opened lines; kept by the card's
    // id while the list scrolls and reloads.
    bool acik(int index) const;
    void acKapa(int index);
    // Only the rows `hangi` picks get new cards and heights (a row whose
    // action started or ended); the others keep theirs.
    void satirlariYenile(const std::function<bool(const Json &satir)> &hangi);

Q_SIGNALS:
    // Around a change of the rows shown in place (a reply, a group folded,
    // a card opened), so the list can keep its top card where it was.
    void yenilenecek();
    void yenilendi();

protected:
    QString title(const OfisKartSatiri &satir) const override { return kartOf(satir).baslik; }

private:
    const Ofis::Kart &kartOf(const OfisKartSatiri &satir) const;
    // Every row's height is measured again (at the next layout).
    void olculeriBirak();
    // The rows to show for m_rows: as they come, or under their group headers.
    QList<OfisKartSatiri> satirlar() const;
    void yeniden();
    void olculeriGeriVer(QList<OfisKartSatiri> &yeni);

    KartFn m_kartFn;
    SiraliKartFn m_siraliFn;
    std::function<int(int)> m_siraliBoy;
    GrupFn m_grupFn;
    // Folded groups, and the groups seen so far (a group declared folded
    // folds when it first comes).
    mutable QSet<QString> m_kapali;
    mutable QSet<QString> m_gorulen;
    QList<Json> m_rows;
    // Set: the rows given are these of m_rows, and their list once asked.
    std::optional<QList<qsizetype>> m_secilen;
    mutable std::optional<QList<Json>> m_secilenKopya;
    QSet<qint64> m_acik;
    // The cards and heights of the rows of m_olcuListesi shown so far, by
    // the row's address, so a row a search hid and brings back keeps them.
    struct Olcu
    {
        std::optional<Ofis::Kart> kart;
        int genislik = -1;
        int yukseklik = -1;
    };
    QHash<const Json *, Olcu> m_olculer;
    QList<Json> m_olcuListesi;
};
