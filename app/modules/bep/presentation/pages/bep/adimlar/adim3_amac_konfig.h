#pragma once

#include <QWidget>

class QVBoxLayout;
class QStackedWidget;

namespace bep {

class BepOlusturState;

// Step 3: one card per ticked short-term goal with its criterion, mark,
// methods, materials, evaluation methods and dates.
class Adim3AmacKonfig : public QWidget
{
    Q_OBJECT
public:
    explicit Adim3AmacKonfig(BepOlusturState &taslak, QWidget *parent = nullptr);
    int kartSayisi() const;

private:
    void ciz();
    QWidget *amacKart(qint64 kisaId, const QString &metin, int numara);

    BepOlusturState &m_taslak;
    QStackedWidget *m_yigin;
    QVBoxLayout *m_liste;
};

} // namespace bep
