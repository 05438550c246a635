/*
 * Builds the scrollable page where the user enters a grade and picks an exam, and keeps the lock
 * state of the exam cards in step with that grade. Text edits go through obpDegistiMetin and card
 * clicks through sinavSec; both update m_obpGecerli or m_obpHata and then call durumuYenile, which
 * pushes the state to the input field, the YKS heading and the cards. The outside world hears of
 * accepted grades and permitted choices through the two signals.
 */
#include "sinav_secim_ekrani.h"

#include "puan_cizim.h"
#include "sinav_secim_parcalari.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"

#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace PuanCizim;

namespace {
// The gradient header band of the desktop variant.
class SecimBasligi : public QWidget
{
public:
    explicit SecimBasligi(QWidget *parent)
        : QWidget(parent)
    {
        setFixedHeight(170);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The band stops 6 px above the widget's bottom edge, leaving 164 of the 170 px for the
        // tile, the title and the two-line subtitle.
        const QRectF r = QRectF(rect()).adjusted(0, 0, 0, -6);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor::fromRgba(0xFF005DA9));
        g.setColorAt(1, QColor::fromRgba(0xFF1565C0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(r, 20, 20);
        const QRectF tile(r.center().x() - 28, r.top() + 22, 56, 56);
        ikonKutusu(p, tile, Fa::calculator, Qt::white, ton(Qt::white, 0.15), 16, 26);
        p.setPen(Qt::white);
        p.setFont(yazi(24, 800));
        p.drawText(QRectF(r.left(), tile.bottom() + 10, r.width(), 32),
                   Qt::AlignCenter,
                   QStringLiteral("Puan Hesaplama"));
        metin(p,
              QRectF(r.left() + 20, tile.bottom() + 44, r.width() - 40, 40),
              QStringLiteral("Diploma notunuzu girin ve hesaplamak istediğiniz sınavı seçin"),
              yazi(14),
              ton(Qt::white, 0.85),
              2,
              Qt::AlignHCenter);
    }
};

// The content column, at most `maxWidth` wide and centred.
class OrtaSutun : public QWidget
{
public:
    OrtaSutun(int maxWidth, QWidget *content, QWidget *parent)
        : QWidget(parent)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        content->setMaximumWidth(maxWidth);
        // The large stretch factor gives the content nearly all the width until its maximum is
        // reached; the side stretches then share the rest. With a maximum of 900 in a 1200 px
        // page, 150 px remain on either side.
        row->addWidget(content, 1000);
        row->addStretch(1);
    }
};
} // namespace

// The exam list is kept by reference and must outlive this widget. obpGirildi sets the initial
// validity directly; the range check runs on later edits.
SinavSecimEkrani::SinavSecimEkrani(
    const SinavListesi &sinavlar, bool masaustu, double obp, bool obpGirildi, QWidget *parent)
    : QWidget(parent)
    , m_sinavlar(sinavlar)
    , m_masaustu(masaustu)
    , m_obpGecerli(obpGirildi)
{
    setObjectName(QStringLiteral("sinavSecimEkrani"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("secimIcerik"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(masaustu ? 28 : 16, masaustu ? 24 : 16, masaustu ? 28 : 16, 0);
    column->setSpacing(14);
    if (masaustu) {
        column->addWidget(new SecimBasligi(content));
    } else {
        auto *intro
            = new QLabel(QStringLiteral("Diploma notunuzu girin ve sınavınızı seçin"), content);
        intro->setObjectName(QStringLiteral("secimGiris"));
        intro->setFont(yazi(14));
        intro->setWordWrap(true);
        intro->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        column->addWidget(intro);
    }

    m_obp = new ObpGirisAlani(content);
    // The field takes digits only, so the grade is cut to a whole number: 85.6 shows as 85. This
    // runs before textChanged is connected, so prefilling emits no obpDegisti.
    if (obpGirildi)
        m_obp->alan()->setText(QString::number(qint64(obp)));
    column->addWidget(m_obp);

    // Builds the grid of one category. The index bound to a card is its position in the full list,
    // not in the group, because sinavSec and sinavSecildi work with list indexes.
    const auto grup = [&](bool yks) {
        auto *grid = new KartIzgarasi([masaustu](double w) { return kartGenisligi(w, masaustu); },
                                      content);
        for (int i = 0; i < int(m_sinavlar.size()); ++i) {
            const SinavTuru &s = *m_sinavlar[size_t(i)];
            if ((s.grup == u"YKS") != yks)
                continue;
            auto *kart = new SinavKarti(s, masaustu, [this, i] { sinavSec(i); });
            m_kartlar.append(kart);
            // The card was created without a parent; the grid takes ownership here.
            grid->ekle(kart);
        }
        return grid;
    };
    m_kartlar.reserve(qsizetype(m_sinavlar.size()));
    column->addSpacing(4);
    m_yksBaslik = new KategoriBaslik(
        QStringLiteral("Üniversite Sınavları (YKS)"), Fa::graduationCap, markaMavi(), content);
    column->addWidget(m_yksBaslik);
    column->addWidget(grup(true));
    column->addSpacing(6);
    column->addWidget(new KategoriBaslik(
        QStringLiteral("Diğer Sınavlar"), Fa::fileLines, QColor::fromRgba(0xFF455A64), content));
    column->addWidget(grup(false));
    column->addSpacing(100);
    column->addStretch(1);

    scroll->setWidget(masaustu ? new OrtaSutun(900, content, scroll) : content);
    connect(m_obp->alan(), &QLineEdit::textChanged, this, &SinavSecimEkrani::obpDegistiMetin);
    // Must come last, since it touches the input field, the YKS heading and the cards created
    // above.
    durumuYenile();
}

QLineEdit *SinavSecimEkrani::obpAlani() const
{
    return m_obp->alan();
}

// m_kartlar holds the YKS cards first and the others after them, so its order can differ from the
// list's. The card is therefore found by the address of its exam; index must be within the list.
SinavKarti *SinavSecimEkrani::kart(int index) const
{
    for (SinavKarti *k : m_kartlar) {
        if (&k->sinav() == m_sinavlar[size_t(index)].get())
            return k;
    }
    return nullptr;
}

// Splits the width into three columns with two 12 px gaps, or two columns with one gap, and clamps
// the result. On mobile, 360 gives (360 - 12) / 2 = 174, while 300 gives 144, raised to 150, so
// the grid falls back to one column. The gap must match kAra in KartIzgarasi::yerlestir.
double SinavSecimEkrani::kartGenisligi(double w, bool masaustu)
{
    const double genislik = masaustu || w > 500 ? (w - 24) / 3 : (w - 12) / 2;
    return qBound(150.0, genislik, 260.0);
}

// Runs on each edit, so half-typed grades count as errors: typing 85 passes through 8, which is
// below 50. An empty field is invalid but carries no error message.
void SinavSecimEkrani::obpDegistiMetin(const QString &text)
{
    std::optional<double> kabul;
    if (text.isEmpty()) {
        m_obpGecerli = false;
        m_obpHata.reset();
    } else {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok) {
            m_obpGecerli = false;
            m_obpHata = QStringLiteral("Geçerli bir sayı girin");
        } else if (value < 50 || value > 100) {
            m_obpGecerli = false;
            m_obpHata = QStringLiteral("OBP 50 ile 100 arasında olmalıdır");
        } else {
            m_obpGecerli = true;
            m_obpHata.reset();
            kabul = value;
        }
    }
    durumuYenile();
    // Emitted after the refresh, so a listener already finds the new validity and unlocked cards.
    // Rejected or cleared input emits nothing.
    if (kabul)
        Q_EMIT obpDegisti(*kabul);
}

void SinavSecimEkrani::sinavSec(int index)
{
    const SinavTuru &s = *m_sinavlar[size_t(index)];
    // Locked cards still deliver clicks; a click on one ends up below and explains what is
    // required instead of selecting the exam.
    if (!s.obpGerekli || m_obpGecerli) {
        Q_EMIT sinavSecildi(index);
        return;
    }
    m_obpHata = QStringLiteral("Bu sınavı seçmek için OBP girmelisiniz");
    durumuYenile();
}

void SinavSecimEkrani::durumuYenile()
{
    m_obp->setDurum(m_obpGecerli, m_obpHata);
    m_yksBaslik->setRozet(!m_obpGecerli);
    for (SinavKarti *k : m_kartlar)
        k->setKilitli(k->sinav().obpGerekli && !m_obpGecerli);
}
