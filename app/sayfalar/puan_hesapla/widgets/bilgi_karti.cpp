/*
 * Builds a card with one numbered row per information text of the exam and a fixed warning at the
 * end. The rows and the warning are child widgets in a column, while the card's background and
 * header are painted in the strip that the column's top margin leaves free. The constructor stores
 * the number of rows as a dynamic property, and `paintEvent` reads it back for the header's
 * subtitle.
 */
#include "bilgi_karti.h"

#include "puan_cizim.h"
#include "sayfalar/puan_hesapla/helpers/sinav_bilgileri.h"
#include "sayfalar/puan_hesapla/models/sinav_turu.h"
#include "theme/app_theme.h"
#include "theme/box_decoration.h"
#include "widgets/icons/icon_label.h"
#include "widgets/icons/icons.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace PuanCizim;

namespace {
// One numbered item with its accent line on the left.
class BilgiSatiri : public QWidget
{
public:
    // The position `index` counts from 0; the badge shows it plus one, and `paintEvent` uses it
    // for the accent line's strength.
    BilgiSatiri(int index, const SinavBilgisi &bilgi, const QColor &renk, QWidget *parent)
        : QWidget(parent)
        , m_index(index)
        , m_renk(renk)
    {
        setObjectName(QStringLiteral("bilgiSatiri"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(14, 10, 12, 10);
        row->setSpacing(10);
        auto *badge = new QLabel(QString::number(index + 1), this);
        badge->setObjectName(QStringLiteral("bilgiNumarasi"));
        badge->setFixedSize(24, 24);
        badge->setAlignment(Qt::AlignCenter);
        badge->setFont(yazi(11, 700));
        // A radius of 12 on a 24 by 24 label turns the badge into a full circle.
        badge->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 12px;")
                                 .arg(AppTheme::css(renk)));
        row->addWidget(badge, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto *title = new WrapLabel(bilgi.baslik, this);
        title->setObjectName(QStringLiteral("bilgiBaslik"));
        title->setFont(yazi(13, 700));
        title->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(renk)));
        auto *body = new WrapLabel(this);
        body->setObjectName(QStringLiteral("bilgiIcerik"));
        body->setTextFormat(Qt::RichText);
        // Rich text is used for the line height, which plain text cannot set. The content is
        // escaped first, so a character such as < in it is shown as typed and not read as markup.
        body->setText(QStringLiteral("<div style=\"line-height:150%;\">%1</div>")
                          .arg(bilgi.icerik.toHtmlEscaped()));
        // Keeps the unescaped wording readable from the widget, since `text()` returns the HTML
        // around it.
        body->setProperty("duzMetin", bilgi.icerik);
        body->setFont(yazi(12));
        body->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textBody())));
        texts->addWidget(title);
        texts->addWidget(body);
        row->addLayout(texts, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ton(m_renk, 0.03));
        p.drawRoundedRect(QRectF(rect()), 10, 10);
        // Only the line at the left edge gets stronger with the index; the row's ground keeps the
        // same 0.03 tint.
        p.setBrush(ton(m_renk, BilgiKarti::vurguOpakligi(m_index)));
        p.drawRoundedRect(QRectF(0, 0, 3, height()), 1.5, 1.5);
    }

private:
    int m_index;
    QColor m_renk;
};

class Uyari : public QWidget
{
public:
    explicit Uyari(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("bilgiUyarisi"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(10);
        row->addWidget(
            new IconLabel(Fa::triangleExclamation, 14, amber().darker(150), this), 0, Qt::AlignTop);
        auto *text
            = new QLabel(QStringLiteral("Hesaplanan puanlar tahminidir. Kesin sonuç için ÖSYM "
                                        "/ MEB verilerini esas alınız."),
                         this);
        text->setWordWrap(true);
        text->setFont(yazi(12, 500));
        text->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(amber().darker(160))));
        row->addWidget(text, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ton(amber(), 0.5), 1));
        p.setBrush(ton(amber(), 0.12));
        // The half pixel inset centres the 1 px pen on whole pixels, which keeps the border sharp
        // and inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};
} // namespace

// Index 0 gives 0.4 and index 3 gives 0.4 + 0.24 = 0.64. From index 8 on, 0.08 * 8 = 0.64 is
// capped at 0.6, so the result stays at 1.0 and never leaves the opacity range. A negative index
// has no lower bound.
double BilgiKarti::vurguOpakligi(int index)
{
    return 0.4 + qMin(0.6, 0.08 * index);
}

BilgiKarti::BilgiKarti(const SinavTuru &sinav, QWidget *parent)
    : QWidget(parent)
    , m_sinav(sinav)
{
    // The card keeps a reference to `sinav` for painting, so the exam must outlive it.
    setObjectName(QStringLiteral("bilgiKarti"));
    const QList<SinavBilgisi> bilgiler = SinavBilgileri::getBilgiler(sinav.id);
    auto *column = new QVBoxLayout(this);
    // The top margin clears the painted header: 2 for the card's inset, 68 for the header and 10
    // of air. A change to the header height in `paintEvent` has to be repeated here. The sides are
    // 3 of inset plus 16 of padding.
    column->setContentsMargins(19, 80, 19, 21);
    column->setSpacing(10);
    for (int i = 0; i < bilgiler.size(); ++i)
        column->addWidget(new BilgiSatiri(i, bilgiler[i], sinav.renk, this));
    column->addSpacing(4);
    column->addWidget(new Uyari(this));
    // The texts are fetched once, in this constructor; painting needs only their number.
    setProperty("maddeSayisi", int(bilgiler.size()));
}

void BilgiKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The uneven inset leaves room around the card inside the widget, more below than above.
    const QRectF card = QRectF(rect()).adjusted(3, 2, -3, -5);
    kartZemini(p, card);
    const QColor renk = m_sinav.renk;
    const QRectF head(card.left(), card.top(), card.width(), 68);
    QLinearGradient g(head.topLeft(), head.topRight());
    g.setColorAt(0, ton(renk, 0.08));
    g.setColorAt(1, ton(renk, 0.01));
    // Only the top corners are rounded, since the header's lower edge runs straight across the
    // card.
    p.fillPath(BoxPainter::roundedPath(head, 16, BoxDecoration::topLeft | BoxDecoration::topRight),
               g);
    ikonKutusu(p,
               QRectF(head.left() + 16, head.top() + 14, 40, 40),
               Fa::circleInfo,
               renk,
               ton(renk, 0.12),
               11,
               18);
    // The text starts 12 px after the icon tile, which ends at 16 + 40 = 56 from the card's left
    // edge.
    const double tx = head.left() + 68;
    metin(p,
          QRectF(tx, head.top() + 15, head.width() - tx - 16, 22),
          m_sinav.kisaAd + QStringLiteral(" Hakkında Bilgiler"),
          yazi(15, 700),
          AppTheme::textDark());
    metin(p,
          QRectF(tx, head.top() + 37, head.width() - tx - 16, 18),
          QString::number(property("maddeSayisi").toInt()) + QStringLiteral(" bilgi maddesi"),
          yazi(12),
          AppTheme::textGray());
}
