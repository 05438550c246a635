#pragma once

#include "modules/kurum/models/ofis/ofis_sayfa.h"
#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QPushButton;
class QScrollArea;

// A page's sort controls: "Sırala:" with the direction toggle ("Artan" with
// an up arrow, "Azalan" with a down one) and, under it, a sideways line of
// chips, one per key; the chosen chip is filled with the colour and carries
// the direction's arrow. It only says what was pressed; `goster` shows the
// state the page's controller holds. The chips stay on one line, which
// scrolls sideways where the row is narrow.
class OfisSiralama : public QWidget
{
    Q_OBJECT
public:
    struct Anahtar
    {
        QString kod;
        QString etiket;
        IconGlyph ikon;
    };

    OfisSiralama(QList<Anahtar> anahtarlar, QColor renk, QWidget *parent = nullptr);
    // The row as declared over `c`: it shows the controller's state and
    // asks it what a press means.
    OfisSiralama(const Ofis::Siralama &s, std::shared_ptr<KurumListeController> c, QWidget *parent = nullptr);

    void goster(const QString &secili, bool artan);
    QPushButton *cip(const QString &kod) const;
    QPushButton *yonDugmesi() const { return m_yon; }
    QScrollArea *kaydirma() const { return m_kaydirma; }

Q_SIGNALS:
    void secildi(const QString &kod);
    void yonIstendi();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // How a chip looks: not styled yet, not chosen, chosen in either direction.
    enum class Cip : quint8 { yok, bos, artan, azalan };

    void kur();
    void cipBoyu();

    QList<Anahtar> m_anahtarlar;
    QScrollArea *m_kaydirma = nullptr;
    QList<QPushButton *> m_cipler;
    QList<Cip> m_gorunumler;
    QPushButton *m_yon = nullptr;
    QColor m_renk;
    QString m_secili;
    std::optional<bool> m_artan; // none until first shown
};
