#pragma once

#include "modules/danisman/models/danisman_model.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QFrame;

// The parts of the counsellor detail page.
namespace DanismanDetayBolum {
// "Erkek", "Kadın", else "Belirtilmemiş" (exact codes).
QString cinsiyetEtiketi(const QString &cinsiyet);
// An ISO date or date-time as "dd MMMM yyyy" in Turkish; other text as stored;
// "Belirtilmemiş" when missing or empty.
QString dogumTarihiMetni(const std::optional<QString> &dogumTarihi);
// "4.5 (12)"
QString puanMetni(const DanismanModel &d);

QWidget *istatistikler(const DanismanModel &d, QWidget *parent);
// Each returns nullptr when the Part leaves the card out.
QWidget *hakkinda(const DanismanModel &d, QWidget *parent);
QWidget *iletisim(const DanismanModel &d, QWidget *parent);
QWidget *uzmanliklar(const DanismanModel &d, QWidget *parent);
QWidget *detayliBilgiler(const DanismanModel &d, QWidget *parent);
QWidget *hizmetTurleri(const DanismanModel &d, QWidget *parent);
QWidget *eylemler(const DanismanModel &d, QWidget *parent);
} // namespace DanismanDetayBolum

// The header: gradient, breathing circle, photo, name and seal, location
// and the rating pill, drawn scaled and faded by the entrance.
class DanismanDetayHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 320;
    DanismanDetayHeader(const DanismanModel &d, QWidget *parent);

    void setEntrance(double scale, double opacity);
    void setPulse(double value);
    QSize sizeHint() const override { return QSize(400, kHeight); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DanismanModel m_d;
    double m_scale = 1.0;
    double m_opacity = 1.0;
    double m_pulse = 0.0;
};
