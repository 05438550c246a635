/*
 * Draws a month as a seven-column grid and keeps it in step with its controller. A change of the
 * list or of the controller's selection runs `hesapla`, which works out the day cells once and
 * asks for a repaint. `paintEvent` and the size hints read those kept cells, so painting does no
 * work on the list.
 */
#include "ofis_ay_izgarasi.h"

#include "core/clock.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

// `tanim` is moved into `m_tanim`, so the body reads the member.
OfisAyIzgarasi::OfisAyIzgarasi(Ofis::AyIzgarasi tanim, KurumListeController &c, QWidget *parent)
    : QWidget(parent)
    , m_tanim(std::move(tanim))
    , m_c(c)
{
    setObjectName(QStringLiteral("ayIzgarasi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(m_tanim.erisimAdi);
    c.liste(m_tanim.liste).subscribe(this, [this] { hesapla(); });
    connect(&c, &KurumListeController::secimDegisti, this, [this] { hesapla(); });
    hesapla();
}

QSize OfisAyIzgarasi::sizeHint() const
{
    return {7 * 64, satirlar() * 52};
}

QSize OfisAyIzgarasi::minimumSizeHint() const
{
    return {7 * 36, satirlar() * 30};
}

void OfisAyIzgarasi::hesapla()
{
    m_gosterilen = m_c.baglam().gun;
    m_ay = Ofis::ayHucreleri(m_tanim, m_gosterilen, m_c.liste(m_tanim.liste)(), Clock::now().date());
    // The number of week rows can change with the month, and both size hints depend on it.
    updateGeometry();
    update();
}

void OfisAyIzgarasi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int rows = satirlar();
    const QRectF alan = QRectF(rect()).adjusted(16, 4, -16, -4);
    // Cells a little wider than high, as large as the space allows.
    const qreal h = std::min(alan.height() / rows, alan.width() / 7 / 1.2);
    // In a 448 by 312 area with 6 rows, h is min(52, 53.3) = 52 and w is 62.4; the 11.2 px left
    // over are split between both sides.
    const qreal w = std::min(alan.width() / 7, h * 1.2);
    const qreal x0 = alan.left() + (alan.width() - 7 * w) / 2;
    const qreal y0 = alan.top();
    // Cells count row by row from the headings: index 9 is column 2 of row 1.
    const auto hucre = [&](int i) { return QRectF(x0 + (i % 7) * w, y0 + (i / 7) * h, w, h).adjusted(2, 2, -2, -2); };

    static const char *const basliklar[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    QFont kalin = font();
    kalin.setBold(true);
    p.setPen(AppTheme::textDark());
    p.setFont(kalin);
    for (int i = 0; i < 7; ++i)
        p.drawText(hucre(i), Qt::AlignCenter, QString::fromUtf8(basliklar[i]));

    const QColor mavi = Renkler::mavi;
    for (int g = 0; g < m_ay.gunler.size(); ++g) {
        const Ofis::AyGunu &gun = m_ay.gunler[g];
        // The 7 skips the heading row. With two blanks, day 1 lands in cell 9, under "Çar".
        const QRectF r = hucre(7 + m_ay.bosluk + g);
        // Today's mark goes before the grey of a day with records, so a cell gets one background.
        if (gun.bugun) {
            p.setPen(QPen(mavi, 2));
            p.setBrush(QColor(mavi.red(), mavi.green(), mavi.blue(), 30));
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
        } else if (gun.kayit > 0) {
            p.setPen(Qt::NoPen);
            QColor gri = AppTheme::textGray();
            gri.setAlpha(36);
            p.setBrush(gri);
            p.drawRoundedRect(r, 8, 8);
        }
        const qreal nokta = std::clamp(h / 9, 4.0, 7.0);
        QRectF sayi = r;
        // With dots below it, the number is centred in a shorter box and moves up.
        if (!gun.noktalar.isEmpty())
            sayi.setBottom(r.center().y() + nokta / 2);
        p.setFont(gun.bugun ? kalin : font());
        p.setPen(AppTheme::textDark());
        p.drawText(sayi, Qt::AlignCenter, QString::number(gun.gun));
        // Three dots of 5 px take 15 + 2 * 3 = 21 px, centred in the cell.
        const qreal toplam = gun.noktalar.size() * nokta + (gun.noktalar.size() - 1) * 3;
        qreal x = r.center().x() - toplam / 2;
        const qreal y = sayi.bottom() + 3;
        p.setPen(Qt::NoPen);
        for (const QColor &renk : gun.noktalar) {
            p.setBrush(renk);
            p.drawEllipse(QRectF(x, y, nokta, nokta));
            x += nokta + 3;
        }
    }
}
