#include "ofis_arama.h"

#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "theme/renkler.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/debounced_search.h"
#include "widgets/icons/icons.h"

#include <QPainter>

#include <algorithm>

// The icon with its count in a bubble on its top right corner.
class OfisArama::Rozet : public QWidget
{
public:
    Rozet(IconGlyph ikon, QColor renk, QWidget *parent)
        : QWidget(parent)
        , m_ikon(ikon)
        , m_renk(renk.isValid() ? renk : AppTheme::textGray())
    {
        setObjectName(QStringLiteral("aramaRozeti"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(40, 34);
    }
    void setSayi(qint64 n)
    {
        m_metin = TurkishFormat::count(n);
        setAccessibleName(m_metin);
        update();
    }
    const QString &metin() const { return m_metin; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPixmap(QPoint(6, 8), Icons::pixmap(m_ikon, 22, m_renk, devicePixelRatioF()));
        QFont f = font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        const int w = std::max(16, QFontMetrics(f).horizontalAdvance(m_metin) + 8);
        const QRectF bubble(width() - w, 0, w, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Renkler::kirmizi);
        p.drawRoundedRect(bubble, 8, 8);
        p.setPen(Qt::white);
        p.drawText(bubble, Qt::AlignCenter, m_metin);
    }

private:
    IconGlyph m_ikon;
    QColor m_renk;
    QString m_metin = QStringLiteral("0");
};

OfisArama::OfisArama(const Ofis::Arama &arama, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("aramaAlani"));
    setPlaceholderText(arama.ipucu);
    setAccessibleName(arama.ipucu);
    setClearButtonEnabled(true);
    addAction(Icons::icon(MaterialIcon::search, AppTheme::textGray()), QLineEdit::LeadingPosition);
    setMinimumHeight(42);
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 14px;"
                                 " padding: 0 10px; font-size: 14px; color: %3; }")
                      .arg(AppTheme::css(AppTheme::cardColor()),
                           AppTheme::css(withOpacity(AppTheme::textGray(), 0.18)),
                           AppTheme::css(AppTheme::textDark())));
    if (!arama.rozet.isEmpty()) {
        m_rozet = new Rozet(arama.rozetIkonu, arama.rozetRengi, this);
        setTextMargins(0, 0, m_rozet->width() + 4, 0);
    }
    if (arama.tetik == Ofis::AramaTetigi::yazarken) {
        m_gecikme = new DebouncedSearch(this, std::chrono::milliseconds(arama.gecikme));
        connect(m_gecikme, &DebouncedSearch::search, this, &OfisArama::ara);
    } else {
        connect(this, &QLineEdit::returnPressed, this, [this] { Q_EMIT ara(text()); });
        // Emptied, by the clear button or by hand: everything again.
        connect(this, &QLineEdit::textEdited, this, [this](const QString &t) {
            if (t.isEmpty())
                Q_EMIT ara(t);
        });
    }
}

bool OfisArama::bekliyor() const
{
    return m_gecikme && m_gecikme->isPending();
}

void OfisArama::setRozetSayisi(qint64 sayi)
{
    if (m_rozet)
        m_rozet->setSayi(sayi);
}

QString OfisArama::rozetMetni() const
{
    return m_rozet ? m_rozet->metin() : QString();
}

void OfisArama::resizeEvent(QResizeEvent *e)
{
    QLineEdit::resizeEvent(e);
    if (m_rozet)
        m_rozet->move(width() - m_rozet->width() - 8, (height() - m_rozet->height()) / 2);
}

void OfisAramaDizini::kur(const QList<Json> &satirlar, const QList<std::string> &alanlar)
{
    m_metinler.clear();
    m_metinler.reserve(satirlar.size());
    for (const Json &r : satirlar) {
        // One blank between members, as a card shows "Ford Transit".
        QString metin;
        for (const std::string &a : alanlar) {
            metin += json::stringAt(r, a);
            metin += u' ';
        }
        m_metinler.append(TurkishText::simpleLower(metin));
    }
}

bool OfisAramaDizini::uyar(qsizetype i, const QString &aranan) const
{
    return aranan.isEmpty() || (i >= 0 && i < m_metinler.size() && m_metinler.at(i).contains(aranan));
}

QString OfisAramaDizini::kucuk(const QString &metin)
{
    return TurkishText::simpleLower(metin.trimmed());
}
