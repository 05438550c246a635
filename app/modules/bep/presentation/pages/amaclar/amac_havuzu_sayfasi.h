#pragma once

#include "modules/bep/presentation/layouts/bep_sayfasi.h"

#include <memory>
#include <optional>

class QComboBox;
class QStackedWidget;

namespace bep {

class AmacController;
class HavuzKolonu;

// The goal catalogue by level: lessons, long-term and short-term goals,
// added and deleted here.
class AmacHavuzuSayfasi : public BepSayfasi
{
    Q_OBJECT
public:
    explicit AmacHavuzuSayfasi(QWidget *parent = nullptr);
    enum Kolon { dersKolonu, uzunKolonu, kisaKolonu };
    HavuzKolonu *kolon(int kolon) const;
    // The column shown on mobile.
    int aktifKolon() const;
    // The add dialog; the trimmed text, or nothing.
    static std::optional<QString> yeniMetin(QWidget *parent, const QString &baslik);
    // Asks before a delete, naming what goes with the entry.
    bool silmeOnayi(int kolon, const QString &metin);

protected:
    void sinifDegisti() override;

private:
    void ciz();
    void adimGostergesiniCiz();

    std::shared_ptr<AmacController> m_amac;
    QList<HavuzKolonu *> m_kolonlar;
    QComboBox *m_kademe;
    QWidget *m_adimGostergesi;
    QWidget *m_kolonAlani;
};

} // namespace bep
