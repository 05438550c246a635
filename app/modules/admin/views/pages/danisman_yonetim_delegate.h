#pragma once

#include "admin_kart_delegate.h"

#include "widgets/icons/icons.h"

#include <QList>
#include <QRect>

// Paints a counsellor card of the management page: avatar, name with the
// status badge, contact chips, document chips and, for a pending one, the
// "Onayla" and "Reddet" buttons; a press on a button emits `kararIstendi`.
class DanismanYonetimDelegate : public AdminKartDelegate
{
    Q_OBJECT
public:
    struct Bilgi
    {
        IconGlyph icon;
        QString text;
        QRectF rect;
    };
    struct Belge
    {
        QString label;
        bool supplied = false;
        QRectF rect;
    };
    struct Geometri
    {
        QRect kart, avatar, ad;
        QRectF rozet;
        QList<Bilgi> bilgiler;
        QList<Belge> belgeler;
        QRect onayla, reddet; // empty unless pending
        int yukseklik = 0;
    };

    using AdminKartDelegate::AdminKartDelegate;

    // The status code of a row, "beklemede" when it is missing.
    static QString durum(const Json &row);
    // The badge text of a status code: "Onaylı", "Reddedildi" or "Beklemede".
    static QString durumEtiketi(const QString &code);
    // A row counts as pending when its status is "beklemede" or missing.
    static bool beklemede(const Json &row);
    // The location chip's text, empty when there is no city.
    static QString konum(const Json &row);
    static Geometri geometri(const QRect &item, const Json &row);

Q_SIGNALS:
    void kararIstendi(int row, bool approve);

protected:
    int height(const Json &row, int width) const override;
    bool pressed(const QModelIndex &index, const QRect &item, const QPoint &at) override;
    void ciz(QPainter &p, const QRect &item, const Json &row, bool focus) const override;
    size_t resimler(const Json &row) const override;
};
