#pragma once

#include <QWidget>

class QVBoxLayout;

namespace bep {

class BepOlusturState;

// Step 4: in-school services, the family information process, other
// decisions, the next meeting date and the general evaluation.
class Adim4BirimKararlari : public QWidget
{
    Q_OBJECT
public:
    explicit Adim4BirimKararlari(BepOlusturState &taslak, QWidget *parent = nullptr);

    static const QStringList &hizmetTurleri();
    static const QStringList &siklikSecenekleri();
    static const QStringList &yontemSecenekleri();

private:
    void hizmetleriCiz();
    void kararlariCiz();
    QWidget *hizmetSatiri(int sira);
    QWidget *kararSatiri(int sira);

    BepOlusturState &m_taslak;
    QVBoxLayout *m_hizmetler;
    QVBoxLayout *m_kararlar;
    bool m_yaziliyor = false;
};

} // namespace bep
