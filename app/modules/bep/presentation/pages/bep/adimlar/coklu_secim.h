#pragma once

#include "modules/bep/data/models/amac_secenekleri.h"
#include "widgets/icons/icons.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;

class FlowLayout;

namespace bep {

// A searchable multi-select of option chips; the selection keeps the order
// in which options were picked. Compact (always open) for 8 options or fewer.
class CokluSecim : public QWidget
{
    Q_OBJECT
public:
    CokluSecim(const QString &baslik,
               const IconGlyph &ikon,
               const QString &aramaIpucu,
               const QList<AmacSecenegi> &secenekler,
               QStringList secili,
               std::function<void(const QStringList &)> degisti,
               QWidget *parent = nullptr);

    const QStringList &secili() const { return m_secili; }
    bool acik() const { return m_acik || kompakt(); }
    bool kompakt() const { return m_secenekler.size() <= 8; }
    void setAcik(bool acik);
    void setArama(const QString &metin);
    void sec(const QString &kod);
    void temizle();
    // The chips shown now, by label.
    QStringList gorunenler() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ciz();

    QList<AmacSecenegi> m_secenekler;
    QStringList m_secili;
    std::function<void(const QStringList &)> m_degisti;
    QString m_arama;
    bool m_acik = false;
    QLabel *m_sayi;
    QWidget *m_temizle;
    QAbstractButton *m_ok;
    QLineEdit *m_aramaAlani;
    FlowLayout *m_chipler;
    QLabel *m_eslesmeYok;
};

} // namespace bep
