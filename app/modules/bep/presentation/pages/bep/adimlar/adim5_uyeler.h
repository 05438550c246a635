#pragma once

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace bep {

class BepOlusturState;
struct BepUyeTaslak;

// Step 5: the members of the plan's development unit.
class Adim5Uyeler : public QWidget
{
    Q_OBJECT
public:
    explicit Adim5Uyeler(BepOlusturState &taslak, QWidget *parent = nullptr);
    static const QStringList &standartUnvanlar();
    void standartiDoldur();
    // The add dialog; the entry to append, nothing when cancelled or untitled.
    std::optional<BepUyeTaslak> yeniUyeEkle();

private:
    void ciz();
    QWidget *uyeKart(int sira);

    BepOlusturState &m_taslak;
    QVBoxLayout *m_liste;
    bool m_yaziliyor = false;
};

} // namespace bep
