/*
 * Lets the user type correct and wrong counts for each subject and writes them straight into the
 * exam's text controllers. A typed text goes through `duzenlendi`, is corrected by `duzelt`,
 * stored in the controller, and then announced by `degisti`, which the card passes on after
 * refreshing its warning. The controllers are the shared state: rows and card both subscribe to
 * them, so a change made elsewhere, such as clearing, reaches the inputs, the nets and the warning
 * as well. The exam must outlive the card, because card, header and rows hold references into it.
 */
#include "ders_giris_karti.h"

#include "puan_cizim.h"
#include "sayfalar/puan_hesapla/helpers/puan_bicimi.h"
#include "sayfalar/puan_hesapla/models/sinav_turu.h"
#include "theme/app_theme.h"
#include "theme/box_decoration.h"
#include "widgets/elided_label.h"
#include "widgets/icons/icon_label.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PuanCizim;

namespace {
// The first three columns share the width 4:3:3 once the fixed net column, margins and gaps are
// taken off. At 406 px that leaves 406 - 32 - 24 - 50 = 300, so about 120, 90 and 90.
constexpr int kDersPay = 4;
constexpr int kAlanPay = 3;
constexpr int kNetGenislik = 50;
constexpr int kAra = 8;

// Column heads, inputs and error texts all go through this one grid, which is what lines them up
// under each other. The layout is returned without a parent, so the caller must install it on a
// widget or add it to another layout.
QHBoxLayout *sutunlar(QWidget *a, QWidget *b, QWidget *c, QWidget *d)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(kAra);
    row->addWidget(a, kDersPay);
    row->addWidget(b, kAlanPay);
    row->addWidget(c, kAlanPay);
    d->setFixedWidth(kNetGenislik);
    row->addWidget(d);
    return row;
}

QLabel *sutunCipi(const QString &text, const QColor &color, QWidget *parent)
{
    auto *chip = new QLabel(text, parent);
    chip->setAlignment(Qt::AlignCenter);
    chip->setFont(yazi(12, 700));
    chip->setFixedHeight(26);
    chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px;")
                            .arg(AppTheme::css(color), AppTheme::css(ton(color, 0.12))));
    return chip;
}

// The card header: exam tile, title, hint and the clear button.
class KartBasligi : public QWidget
{
public:
    KartBasligi(const SinavTuru &sinav, QWidget *parent)
        : QWidget(parent)
        , m_sinav(sinav)
    {
        setFixedHeight(76);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 14, 16, 14);
        // Pushes the button to the right edge; the space on the left is filled by `paintEvent`.
        row->addStretch(1);
        auto *temizle = new QPushButton(QStringLiteral("Temizle"), this);
        temizle->setObjectName(QStringLiteral("temizleButonu"));
        temizle->setCursor(Qt::PointingHandCursor);
        temizle->setIcon(Icons::icon(Fa::arrowRotateLeft, kirmizi()));
        temizle->setFont(yazi(12, 600));
        temizle->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: %2; border: none; "
                           "border-radius: 10px; padding: 7px 12px; }"
                           "QPushButton:hover { background: %3; }")
                .arg(AppTheme::css(kirmizi()),
                     AppTheme::css(ton(kirmizi(), 0.08)),
                     AppTheme::css(ton(kirmizi(), 0.16))));
        row->addWidget(temizle, 0, Qt::AlignVCenter);
        m_buton = temizle;
    }
    QPushButton *buton() const { return m_buton; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor renk = m_sinav.renk;
        QPainterPath path = BoxPainter::roundedPath(
            QRectF(rect()), 16, BoxDecoration::topLeft | BoxDecoration::topRight);
        p.fillPath(path, ton(renk, 0.04));
        ikonKutusu(p, QRectF(16, 18, 40, 40), m_sinav.ikon, renk, ton(renk, 0.12), 12, 18);
        // The title and hint run from x = 68 to 12 px before the button, wherever the layout has
        // put it. With the button at x = 300 they get 220 px.
        const double textW = m_buton->x() - 12 - 68;
        metin(p,
              QRectF(68, 18, textW, 22),
              m_sinav.kisaAd + QStringLiteral(" Net Girişi"),
              yazi(16, 700),
              renk);
        metin(p,
              QRectF(68, 40, textW, 18),
              QStringLiteral("Doğru ve yanlış sayılarını girerek netini hesapla"),
              yazi(12),
              AppTheme::textGray());
    }

private:
    const SinavTuru &m_sinav;
    QPushButton *m_buton = nullptr;
};

class UyariKutusu : public QWidget
{
public:
    explicit UyariKutusu(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("girisUyarisi"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(14, 10, 14, 10);
        row->setSpacing(10);
        row->addWidget(
            new IconLabel(Fa::triangleExclamation, 15, kirmizi(), this), 0, Qt::AlignTop);
        auto *text
            = new QLabel(QStringLiteral("Doğru + Yanlış toplamı soru sayısını aşamaz. Lütfen "
                                        "girişlerinizi kontrol edin."),
                         this);
        text->setWordWrap(true);
        text->setFont(yazi(12, 500));
        text->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(kirmizi())));
        row->addWidget(text, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ton(kirmizi(), 0.3), 1));
        p.setBrush(ton(kirmizi(), 0.08));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};
} // namespace

// ---- DersGirisKarti -------------------------------------------------------

DersGirisKarti::DersGirisKarti(SinavTuru &sinav, QWidget *parent)
    : QWidget(parent)
    , m_sinav(sinav)
{
    // The margins below match the insets of the card painted in `paintEvent`, so the children sit
    // exactly on its ground.
    setObjectName(QStringLiteral("dersGirisKarti"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(3, 2, 3, 5);
    column->setSpacing(0);
    auto *baslik = new KartBasligi(sinav, this);
    // The button clears nothing by itself. It only raises `temizleIstendi`, and whoever handles
    // that signal has to empty the controllers.
    connect(baslik->buton(), &QPushButton::clicked, this, &DersGirisKarti::temizleIstendi);
    column->addWidget(baslik);

    auto *heads = new QWidget(this);
    heads->setObjectName(QStringLiteral("sutunBasliklari"));
    // A plain QWidget does not paint its palette's window colour unless this is set.
    heads->setAutoFillBackground(true);
    QPalette pal = heads->palette();
    pal.setColor(QPalette::Window, lerpColor(AppTheme::surfaceColor(), sinav.renk, 0.02));
    heads->setPalette(pal);
    auto *ders = new QLabel(QStringLiteral("Ders"), heads);
    ders->setFont(yazi(12, 700));
    ders->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    auto *headRow = sutunlar(ders,
                             sutunCipi(QStringLiteral("Doğru"), yesil(), heads),
                             sutunCipi(QStringLiteral("Yanlış"), kirmizi(), heads),
                             sutunCipi(QStringLiteral("Net"), markaMavi(), heads));
    // Replaces the margins set by `sutunlar` to add height. The left and right values must stay at
    // 16, or the heads no longer stand over the inputs.
    headRow->setContentsMargins(16, 8, 16, 8);
    heads->setLayout(headRow);
    column->addWidget(heads);

    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(
        QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::dividerColor())));
    column->addWidget(divider);

    for (const auto &d : sinav.dersler) {
        auto *row = new DersSatiri(*d, sinav.renk, this);
        // The row has already stored the new text when it emits. The warning is refreshed before
        // the signal goes on, so a listener finds the card up to date.
        connect(row, &DersSatiri::degisti, this, [this] {
            uyariyiYenile();
            Q_EMIT degisti();
        });
        m_satirlar.append(row);
        column->addWidget(row);
        // Clearing from outside the card redraws the warning too.
        d->dogruController.subscribe(this, [this] { uyariyiYenile(); });
        d->yanlisController.subscribe(this, [this] { uyariyiYenile(); });
    }

    // The box sits in a wrapper that carries the margins, so hiding the wrapper removes the gap
    // along with the warning.
    auto *uyariKutu = new QWidget(this);
    auto *uyariLayout = new QVBoxLayout(uyariKutu);
    uyariLayout->setContentsMargins(16, 12, 16, 0);
    uyariLayout->addWidget(new UyariKutusu(uyariKutu));
    m_uyari = uyariKutu;
    column->addWidget(m_uyari);
    column->addSpacing(14);
    // The exam may arrive with entries already in it, so the first state is worked out here and
    // not assumed to be valid.
    uyariyiYenile();
}

bool DersGirisKarti::uyariGorunur() const
{
    // `isHidden` reflects the explicit hide alone. `isVisible` would also be false while the card
    // or one of its parents is not on screen.
    return !m_uyari->isHidden();
}

void DersGirisKarti::uyariyiYenile()
{
    // One invalid subject is enough to show the warning.
    m_uyari->setVisible(!m_sinav.tumDerslerGecerliMi());
}

// With 40 questions, "45" becomes "40", "-3" becomes "0" and "12" stays as it is. An empty text
// stays empty and is not turned into "0", so an input can be cleared. This looks at one input
// alone: 30 correct and 20 wrong both pass here, and their sum is left to the validation.
QString DersGirisKarti::duzelt(const QString &text, int soruSayisi)
{
    if (text.isEmpty())
        return text;
    const std::optional<qint64> v = DersGirisi::tamSayi(text);
    if (v && *v > soruSayisi)
        return QString::number(soruSayisi);
    if (v && *v < 0)
        return QStringLiteral("0");
    // Reached by numbers within range and by texts that yield no number; both come back untouched.
    return text;
}

void DersGirisKarti::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    kartZemini(p, QRectF(rect()).adjusted(3, 2, -3, -5));
}

// ---- DersSatiri -----------------------------------------------------------

DersSatiri::DersSatiri(DersGirisi &ders, const QColor &renk, QWidget *parent)
    : QWidget(parent)
    , m_ders(ders)
    , m_renk(renk)
{
    // The row edits `m_ders` in place. All child widgets are created before the first `yenile`,
    // which writes to the inputs, the net label and the error labels.
    setObjectName(QStringLiteral("dersSatiri"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(4);

    auto *nameBox = new QWidget(this);
    auto *nameRow = new QHBoxLayout(nameBox);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(8);
    auto *tile = new IconLabel(ders.ikon, 14, renk, nameBox);
    tile->setBox({32, 32});
    // The tile gets no ground of its own, because the row paints a rounded one behind it.
    tile->setAutoFillBackground(false);
    tile->setStyleSheet(QString());
    // `paintEvent` looks the tile up by this name, so renaming it makes the tinted ground
    // disappear.
    tile->setObjectName(QStringLiteral("dersIkonu"));
    nameRow->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *name = new ElidedLabel(ders.ad, nameBox);
    name->setObjectName(QStringLiteral("dersAdi"));
    name->setFont(yazi(13, 600));
    name->setColor(AppTheme::textDark());
    auto *count = new QLabel(QString::number(ders.soruSayisi) + QStringLiteral(" soru"), nameBox);
    count->setFont(yazi(11));
    count->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textLight())));
    texts->addWidget(name);
    texts->addWidget(count);
    nameRow->addLayout(texts, 1);

    m_dogru = alan(true);
    m_yanlis = alan(false);
    m_net = new QLabel(this);
    m_net->setObjectName(QStringLiteral("netEtiketi"));
    m_net->setAlignment(Qt::AlignCenter);
    m_net->setFixedHeight(34);
    m_net->setFont(yazi(13, 700));
    column->addLayout(sutunlar(nameBox, m_dogru, m_yanlis, m_net));

    // The error texts sit in a widget of their own so that the entire line can be hidden and a
    // valid row stays low.
    m_hataSatiri = new QWidget(this);
    m_dogruHata = new QLabel(m_hataSatiri);
    m_yanlisHata = new QLabel(m_hataSatiri);
    for (QLabel *l : {m_dogruHata, m_yanlisHata}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFont(yazi(10, 600));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(kirmizi())));
    }
    m_dogruHata->setObjectName(QStringLiteral("dogruHata"));
    m_yanlisHata->setObjectName(QStringLiteral("yanlisHata"));
    // Empty widgets fill the subject and net columns, which keeps each message under its own
    // input.
    auto *errorRow
        = sutunlar(new QWidget(m_hataSatiri), m_dogruHata, m_yanlisHata, new QWidget(m_hataSatiri));
    m_hataSatiri->setLayout(errorRow);
    column->addWidget(m_hataSatiri);

    // Either controller can change the net and both messages, so both lead to the same refresh.
    ders.dogruController.subscribe(this, [this] { yenile(); });
    ders.yanlisController.subscribe(this, [this] { yenile(); });
    // Shows the values already in the exam and applies the first styles.
    yenile();
}

// Creates one of the two inputs; `dogru` picks the correct or the wrong side for the name, the
// starting text and the controller to write to.
QLineEdit *DersSatiri::alan(bool dogru)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(dogru ? QStringLiteral("dogruAlani") : QStringLiteral("yanlisAlani"));
    edit->setAccessibleName(m_ders.ad
                            + (dogru ? QStringLiteral(" doğru") : QStringLiteral(" yanlış")));
    edit->setPlaceholderText(QStringLiteral("0"));
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedHeight(40);
    edit->setMinimumWidth(44);
    edit->setFont(yazi(15, 700));
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::PlaceholderText, AppTheme::textLight());
    edit->setPalette(pal);
    edit->setText(dogru ? m_ders.dogruController.get() : m_ders.yanlisController.get());
    // `textEdited` fires for the user's edits and not for `setText`. That lets `duzenlendi` and
    // `yenile` set the text without starting this handler again.
    connect(edit, &QLineEdit::textEdited, this, [this, edit, dogru](const QString &text) {
        duzenlendi(edit, dogru, text);
    });
    return edit;
}

// Typing "45" for a subject with 40 questions puts "40" in the input first and then in the
// controller. In that order, input and controller already agree when the controller's subscribers
// run.
void DersSatiri::duzenlendi(QLineEdit *edit, bool dogru, const QString &text)
{
    const QString duzeltilmis = DersGirisKarti::duzelt(text, m_ders.soruSayisi);
    // An unchanged text is not written back, since that would move the caret while the user edits
    // in the middle.
    if (duzeltilmis != text)
        edit->setText(duzeltilmis); // the caret goes to the end
    (dogru ? m_ders.dogruController : m_ders.yanlisController).set(duzeltilmis);
    // Comes after the controller is set, so listeners that read the exam see the new value.
    Q_EMIT degisti();
}

bool DersSatiri::hataVar() const
{
    // Asks the subject itself and not the labels, so the answer does not depend on the last
    // refresh.
    return m_ders.dogruHata() || m_ders.yanlisHata();
}

QString DersSatiri::netMetni() const
{
    return m_net->text();
}

QString DersSatiri::dogruHataMetni() const
{
    return m_dogruHata->text();
}

QString DersSatiri::yanlisHataMetni() const
{
    return m_yanlisHata->text();
}

// Brings the entire row in line with the subject: inputs, net, messages and, when needed, styles.
// It runs after a change to either controller and can be called again without harm, as it only
// copies state outwards.
void DersSatiri::yenile()
{
    // Texts set from outside (clearing) reach the inputs here.
    if (m_dogru->text() != m_ders.dogruController.get())
        m_dogru->setText(m_ders.dogruController.get());
    // The comparison matters while typing: the input already holds the text then, and setting it
    // again would move the caret.
    if (m_yanlis->text() != m_ders.yanlisController.get())
        m_yanlis->setText(m_ders.yanlisController.get());

    const double net = m_ders.net();
    const QColor mavi = markaMavi();
    // Zero and negative nets both show as "-", so `netMetni` cannot tell a loss from an empty row.
    if (net > 0) {
        m_net->setText(PuanBicimi::net(net));
        m_net->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px;")
                                 .arg(AppTheme::css(mavi), AppTheme::css(ton(mavi, 0.08))));
    } else {
        m_net->setText(QStringLiteral("-"));
        m_net->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px;")
                                 .arg(AppTheme::css(AppTheme::textLight()),
                                      AppTheme::css(AppTheme::dividerColor())));
    }
    const std::optional<QString> dh = m_ders.dogruHata();
    const std::optional<QString> yh = m_ders.yanlisHata();
    m_dogruHata->setText(dh.value_or(QString()));
    m_yanlisHata->setText(yh.value_or(QString()));
    m_hataSatiri->setVisible(dh || yh);
    // Bit 1 stands for an error in the correct input and bit 2 for one in the wrong input, so 3
    // means both.
    const int durum = (dh ? 1 : 0) | (yh ? 2 : 0);
    // Style sheets are costly to apply, so they are set only when the error state changes.
    // `m_stilDurumu` starts at -1, which no state equals, so the first call applies them even
    // without errors.
    if (durum != m_stilDurumu) {
        m_stilDurumu = durum;
        stilUygula(m_dogru, true, bool(dh));
        stilUygula(m_yanlis, false, bool(yh));
        update();
    }
}

// An error looks the same in both inputs, in red. Without one, each keeps its own colour, with a
// stronger border while it has the focus.
void DersSatiri::stilUygula(QLineEdit *edit, bool dogru, bool hata)
{
    const QColor renk = dogru ? yesil() : kirmizi();
    const QColor k = kirmizi();
    edit->setStyleSheet(
        hata ? QStringLiteral("QLineEdit { border: 1.5px solid %1; background: %2; color: %1; "
                              "border-radius: 10px; padding: 0 4px; }")
                   .arg(AppTheme::css(k), AppTheme::css(ton(k, 0.06)))
             : QStringLiteral("QLineEdit { border: 1px solid %1; background: %2; color: %3; "
                              "border-radius: 10px; padding: 0 4px; }"
                              "QLineEdit:focus { border: 1.5px solid %3; }")
                   .arg(AppTheme::css(ton(renk, 0.15)),
                        AppTheme::css(ton(renk, 0.04)),
                        AppTheme::css(renk)));
}

void DersSatiri::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The states 1 to 3 tint the entire row; 0 leaves the card's ground visible.
    if (m_stilDurumu > 0)
        p.fillRect(rect(), ton(kirmizi(), 0.03));
    p.fillRect(QRect(0, height() - 1, width(), 1), AppTheme::dividerColor());
    // The subject tile's tinted ground.
    if (auto *tile = findChild<QWidget *>(QStringLiteral("dersIkonu"))) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ton(m_renk, 0.07));
        // The tile lies inside the name box, so its own position is relative to that box; `mapTo`
        // turns it into row coordinates. The row paints before its children, which puts this
        // ground under the icon.
        p.drawRoundedRect(QRectF(tile->mapTo(this, QPoint(0, 0)), QSizeF(tile->size())), 8, 8);
    }
}
