#pragma once

#include "core/json.h"
#include "widgets/card_box.h"

#include <QColor>
#include <QList>

#include <optional>

class AtlasChip;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The white filter band of a user list: a sideways row of chips ("Tümü",
// the groups, the built-in tags, the custom tags) and, while a filter is
// set, the "Filtre" line with "Temizle". The screen says what is set and
// does what a chip asks.
class FiltreCipleri : public CardBox
{
    Q_OBJECT
public:
    struct Durum
    {
        std::optional<QString> grup;
        std::optional<QString> etiket;
        QString arama;
        QList<Json> gruplar;
        QList<Json> ozelEtiketler; // empty where the screen offers none
    };

    // `vurgu` colours "Tümü"; `onEk` starts the filter line ("Filtre: ").
    FiltreCipleri(const QColor &vurgu, const QString &onEk, QWidget *parent = nullptr);

    // The band's column, for what the screen shows under the filter line.
    QVBoxLayout *kolon() const { return m_kolon; }
    // Shows `d`: the chips are built again only when the groups or tags
    // changed; otherwise the shown chips only follow the selection.
    void goster(const Durum &d);

Q_SIGNALS:
    void tumuSecildi();
    void grupSecildi(const QString &ad);
    void etiketSecildi(const QString &kod);
    void temizleSecildi();

private:
    void filtreSatiri();

    QColor m_vurgu;
    QString m_onEk;
    QVBoxLayout *m_kolon = nullptr;
    QHBoxLayout *m_cipler = nullptr;
    // The filter line and its text, made when a filter is first set.
    QWidget *m_satir = nullptr;
    QLabel *m_metin = nullptr;
    // What tells one shown chip from another.
    struct Kimlik
    {
        QString name;
        QString text;
        QColor color;
        bool operator==(const Kimlik &) const = default;
    };
    QList<AtlasChip *> m_chips;
    QList<Kimlik> m_kimlikler;
};
