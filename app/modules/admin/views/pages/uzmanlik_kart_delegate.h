#pragma once

#include "admin_kart_delegate.h"

#include <QRect>

// Paints an expertise application: the counsellor with the expertise tag and
// date, the certificate preview when there is one, and the "Reddet" and
// "Onayla" buttons.
class UzmanlikKartDelegate : public AdminKartDelegate
{
    Q_OBJECT
public:
    enum class Alan { yok, sertifika, reddet, onayla };
    struct Geometri
    {
        QRect kart, avatar, ad, etiket, tarih;
        QRect sertifikaBasligi, sertifika; // empty without a certificate
        QRect reddet, onayla;
        int yukseklik = 0;
    };
    static constexpr int kOnizleme = 120;

    using AdminKartDelegate::AdminKartDelegate;

    static Geometri geometri(const QRect &item, const Json &row);
    static Alan alan(const Geometri &g, const QPoint &at);

Q_SIGNALS:
    void tiklandi(int row, UzmanlikKartDelegate::Alan alan);

protected:
    int height(const Json &row, int width) const override;
    bool pressed(const QModelIndex &index, const QRect &item, const QPoint &at) override;
    void ciz(QPainter &p, const QRect &item, const Json &row, bool focus) const override;
    size_t resimler(const Json &row) const override;
};
