#pragma once

#include "widgets/icons/icons.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

// The round picture of a person in a ring of the role's colour: the photo,
// else the first letter of the name, else the role's icon.
class RolAvatar : public QWidget
{
    Q_OBJECT
public:
    RolAvatar(const QString &rol,
              const QString &fotoUrl,
              const QString &ad,
              double size,
              double ring,
              QWidget *parent = nullptr);

    void setKisi(const QString &rol, const QString &fotoUrl, const QString &ad);
    QSize sizeHint() const override;
    // What the face shows now: "foto", "harf" or "ikon".
    QString yuz() const;

    static IconGlyph rolIkonu(const QString &rol);
    // The letter of the face: the trimmed name's first character, upper-cased.
    static QString harf(const QString &ad);
    // Paints an avatar into the square `rect`; the photo when `foto` is not
    // null (delegates fetch it through NetworkPixmaps).
    static void paint(QPainter &painter,
                      const QRectF &rect,
                      const QString &rol,
                      const QString &ad,
                      double ring,
                      const QPixmap &foto = {});
    // The photo of `fotoUrl` when it has arrived; a fetch starts on first use.
    static QPixmap fotoOf(const QString &fotoUrl);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_rol;
    QString m_fotoUrl;
    QString m_ad;
    double m_size;
    double m_ring;
};
