#include "bep_ui.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/navigation/root_navigator.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "theme/app_typography.h"
#include "widgets/icons/icon_label.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;

namespace bep::ui {

namespace {
QColor alfa(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}
QColor birincil()
{
    return AppColors::primaryNavy();
}
} // namespace

QFont yazi(int px, int kalinlik)
{
    return AppTypography::font(px, kalinlik);
}

void renkVer(QLabel *etiket, const QColor &renk)
{
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, renk);
    p.setColor(QPalette::Text, renk);
    etiket->setPalette(p);
}

QLabel *etiket(const QString &metin, int px, int kalinlik, const QColor &renk, bool sar)
{
    auto *l = new QLabel(metin);
    l->setFont(yazi(px, kalinlik));
    renkVer(l, renk.isValid() ? renk : AppColors::koyuMetin());
    l->setWordWrap(sar);
    l->setTextFormat(Qt::PlainText);
    if (sar)
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return l;
}

QWidget *kaydirma(QWidget *icerik)
{
    auto *alan = new QScrollArea;
    alan->setFrameShape(QFrame::NoFrame);
    alan->setWidgetResizable(true);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alan->setWidget(icerik);
    alan->viewport()->setAutoFillBackground(false);
    icerik->setAutoFillBackground(false);
    return alan;
}

QWidget *yukleniyor()
{
    auto *sayfa = new QWidget;
    auto *kolon = new QVBoxLayout(sayfa);
    auto *donen = new QProgressBar;
    donen->setRange(0, 0);
    donen->setTextVisible(false);
    donen->setMaximumWidth(160);
    kolon->addStretch();
    kolon->addWidget(donen, 0, Qt::AlignCenter);
    kolon->addStretch();
    return sayfa;
}

QRectF kartZemini(QPainter *p, const QStyleOptionViewItem &option, double satirAraligi)
{
    const QRectF kart = QRectF(option.rect).adjusted(2, 0, -2, -satirAraligi);
    p->setPen(QPen(AppColors::kartKenari(), 1));
    p->setBrush((option.state & QStyle::State_MouseOver) ? QColor(0xFB, 0xFC, 0xFE)
                                                         : QColor(Qt::white));
    p->drawRoundedRect(kart, 14, 14);
    return kart;
}

QRectF kartRozeti(QPainter *p, const QRectF &kart, double boyut, const QBrush &zemin)
{
    const QRectF rozet(kart.left() + 14, kart.center().y() - boyut / 2, boyut, boyut);
    p->setPen(Qt::NoPen);
    p->setBrush(zemin);
    p->drawRoundedRect(rozet, 12, 12);
    return rozet;
}

void kartBasligi(QPainter *p, const QRectF &r, const QString &metin)
{
    p->setPen(AppColors::koyuMetin());
    p->setFont(yazi(15, 700));
    p->drawText(r,
                Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(metin, Qt::ElideRight, int(r.width())));
}

void KartDelegesi::paint(QPainter *p,
                         const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    kartCiz(p, option, index.row());
    p->restore();
}

void miniChip(QPainter *p, const QRectF &r, const QString &metin, const IconGlyph &ikon)
{
    p->setFont(yazi(11, 500));
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xF1, 0xF5, 0xF9));
    p->drawRoundedRect(r, 6, 6);
    Icons::paint(
        *p, QRectF(r.left() + 5, r.top(), 14, r.height()), ikon, AppColors::ikincilMetin(), 12);
    p->setPen(AppColors::ikincilMetin());
    p->drawText(r.adjusted(22, 0, -4, 0),
                Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(metin, Qt::ElideRight, int(r.width()) - 26));
}

QString basHarfler(const QString &ad)
{
    const QStringList parcalar = ad.split(u' ', Qt::SkipEmptyParts);
    QString sonuc;
    for (qsizetype i = 0; i < qMin<qsizetype>(2, parcalar.size()); ++i)
        sonuc += QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(parcalar.at(i).left(1));
    return sonuc;
}

QString tarih(const QDateTime &zaman, const QString &desen)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(zaman, desen);
}

QString tarih(const std::optional<QDateTime> &zaman, const QString &desen, const QString &yoksa)
{
    return zaman ? tarih(*zaman, desen) : yoksa;
}

// --- Buton

Buton::Buton(const QString &metin, const IconGlyph &ikon, Tur tur, Renk renk, QWidget *parent)
    : QAbstractButton(parent)
    , m_ikon(ikon)
    , m_tur(tur)
    , m_renk(renk ? std::move(renk) : Renk(birincil))
{
    setText(metin);
    setFont(yazi(14, 600));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(metin);
}

void Buton::setRenk(Renk renk)
{
    m_renk = std::move(renk);
    update();
}

QSize Buton::sizeHint() const
{
    const int ikon = m_ikon.isNull() ? 0 : 26;
    return {fontMetrics().horizontalAdvance(text()) + ikon + 32, 40};
}

QSize Buton::minimumSizeHint() const
{
    return sizeHint();
}

void Buton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor renk = m_renk();
    if (!isEnabled())
        renk = alfa(renk, 0.45);
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor yazi = renk;
    if (m_tur == Tur::dolu) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_uzerinde && isEnabled() ? renk.darker(110) : renk);
        p.drawRoundedRect(kutu, 10, 10);
        yazi = Qt::white;
    } else {
        if (m_tur == Tur::cerceveli)
            p.setPen(QPen(alfa(renk, 0.6), 1.2));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(m_uzerinde && isEnabled() ? alfa(renk, 0.08) : QColor(Qt::transparent));
        p.drawRoundedRect(kutu, 10, 10);
    }
    if (hasFocus()) {
        p.setPen(QPen(alfa(m_tur == Tur::dolu ? QColor(Qt::white) : renk, 0.7), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kutu.adjusted(3, 3, -3, -3), 8, 8);
    }
    const int ikon = m_ikon.isNull() ? 0 : 26;
    const int metinGen = fontMetrics().horizontalAdvance(text());
    const double x = (width() - metinGen - ikon) / 2.0;
    if (ikon)
        Icons::paint(p, QRectF(x, 0, 20, height()), m_ikon, yazi, 18);
    p.setPen(yazi);
    p.setFont(font());
    p.drawText(
        QRectF(x + ikon, 0, metinGen + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void Buton::enterEvent(QEnterEvent *event)
{
    m_uzerinde = true;
    update();
    QAbstractButton::enterEvent(event);
}

void Buton::leaveEvent(QEvent *event)
{
    m_uzerinde = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// --- IkonButon

IkonButon::IkonButon(
    const IconGlyph &ikon, const QString &ipucu, Renk renk, int boyut, QWidget *parent)
    : QAbstractButton(parent)
    , m_ikon(ikon)
    , m_renk(renk ? std::move(renk) : Renk([] { return QColor(Qt::white); }))
    , m_boyut(boyut)
{
    setToolTip(ipucu);
    setAccessibleName(ipucu);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(boyut, boyut);
}

void IkonButon::setIkon(const IconGlyph &ikon)
{
    m_ikon = ikon;
    update();
}

QSize IkonButon::sizeHint() const
{
    return {m_boyut, m_boyut};
}

void IkonButon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor renk = m_renk();
    QColor zemin = m_zemin ? m_zemin() : QColor(Qt::transparent);
    if (m_uzerinde || hasFocus() || isDown())
        zemin = zemin.alpha() ? zemin.lighter(115) : alfa(renk, isDown() ? 0.22 : 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(zemin);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), m_boyut / 3.0, m_boyut / 3.0);
    Icons::paint(p, QRectF(rect()), m_ikon, isEnabled() ? renk : alfa(renk, 0.4), m_boyut * 0.55);
}

void IkonButon::enterEvent(QEnterEvent *event)
{
    m_uzerinde = true;
    update();
    QAbstractButton::enterEvent(event);
}

void IkonButon::leaveEvent(QEvent *event)
{
    m_uzerinde = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// --- Chip

Chip::Chip(const QString &metin, const IconGlyph &ikon, const Stil &stil, QWidget *parent)
    : QAbstractButton(parent)
    , m_ikon(ikon)
    , m_stil(stil)
{
    setText(metin);
    setFont(yazi(stil.px, stil.kalin ? 700 : 500));
    setAccessibleName(metin);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

Chip *Chip::durum(const QString &metin, const QColor &renk)
{
    return new Chip(metin, {}, Stil{renk, alfa(renk, 0.12), alfa(renk, 0.3), true, 12, 8});
}

Chip *Chip::mini(const QString &metin, const IconGlyph &ikon)
{
    return new Chip(metin,
                    ikon,
                    Stil{AppColors::ikincilMetin(),
                         QColor(0xF1, 0xF5, 0xF9),
                         QColor(Qt::transparent),
                         false,
                         11,
                         6});
}

void Chip::setStil(const Stil &stil)
{
    m_stil = stil;
    setFont(yazi(stil.px, stil.kalin ? 700 : 500));
    updateGeometry();
    update();
}

QSize Chip::sizeHint() const
{
    const int ikon = m_ikon.isNull() ? 0 : m_stil.px + 6;
    return {fontMetrics().horizontalAdvance(text()) + ikon + 20, fontMetrics().height() + 10};
}

void Chip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor yazi = m_stil.yazi;
    if (isCheckable() && isChecked()) {
        QLinearGradient g = AppColors::aktifPalet().primaryGradient();
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        yazi = Qt::white;
    } else {
        p.setPen(m_stil.kenar.alpha() ? QPen(m_stil.kenar, 1) : QPen(Qt::NoPen));
        p.setBrush(m_stil.zemin);
    }
    p.drawRoundedRect(kutu, m_stil.yaricap, m_stil.yaricap);
    double x = 10;
    if (!m_ikon.isNull()) {
        Icons::paint(p, QRectF(x, 0, m_stil.px + 2, height()), m_ikon, yazi, m_stil.px + 1);
        x += m_stil.px + 6;
    }
    p.setPen(yazi);
    p.setFont(font());
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

// --- Rozet

Rozet::Rozet(int boyut, Gradyan gradyan, const IconGlyph &ikon, QWidget *parent)
    : QWidget(parent)
    , m_gradyan(std::move(gradyan))
    , m_ikon(ikon)
    , m_yaricap(boyut / 4.0)
{
    setFixedSize(boyut, boyut);
}

Rozet::Rozet(int boyut, Gradyan gradyan, const QString &metin, QWidget *parent)
    : QWidget(parent)
    , m_gradyan(std::move(gradyan))
    , m_metin(metin)
    , m_yaricap(boyut / 4.0)
{
    setFixedSize(boyut, boyut);
    setAccessibleName(metin);
}

void Rozet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_gradyan());
    p.drawRoundedRect(QRectF(rect()), m_yaricap, m_yaricap);
    if (!m_metin.isEmpty()) {
        p.setPen(m_ikonRengi);
        p.setFont(yazi(qMax(10, height() * 2 / 5), 700));
        p.drawText(rect(), Qt::AlignCenter, m_metin);
    } else {
        Icons::paint(p, QRectF(rect()), m_ikon, m_ikonRengi, height() * 0.55);
    }
}

QWidget *numaraRozeti(int numara)
{
    auto *r = new Rozet(
        28,
        [] {
            QLinearGradient g(0, 0, 1, 1);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, AppColors::primaryNavy());
            g.setColorAt(1, AppColors::primaryNavy());
            return g;
        },
        QString::number(numara));
    r->setYaricap(14);
    return r;
}

QWidget *bolumBasligi(const QString &baslik, const IconGlyph &ikon)
{
    auto *w = new QWidget;
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new Rozet(
        30, [] { return AppColors::aktifPalet().primaryGradient(); }, ikon));
    row->addWidget(etiket(baslik, 16, 700), 1);
    return w;
}

QWidget *renkliBaslik(const QString &baslik, const IconGlyph &ikon)
{
    auto *w = new QWidget;
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new IconLabel(ikon, 20, AppColors::primaryNavy()));
    row->addWidget(etiket(baslik, 15, 700, AppColors::primaryNavy()), 1);
    return w;
}

QWidget *bilgiCifti(const QString &etiketMetni, const QString &deger, int genislik)
{
    auto *w = new QWidget;
    w->setFixedWidth(genislik);
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    col->addWidget(etiket(etiketMetni, 12, 400, AppColors::sonukMetin()));
    col->addWidget(etiket(deger, 14, 600, AppColors::koyuMetin(), true));
    return w;
}

// --- IkiKolon

IkiKolon::IkiKolon(QWidget *sol, QWidget *sag, int esik, QWidget *parent)
    : QWidget(parent)
    , m_sol(sol)
    , m_sag(sag)
    , m_esik(esik)
    , m_duzen(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    m_duzen->setContentsMargins(0, 0, 0, 0);
    m_duzen->setSpacing(12);
    m_duzen->addWidget(sol, 1);
    m_duzen->addWidget(sag, 1);
}

void IkiKolon::resizeEvent(QResizeEvent *event)
{
    const bool yanYana = width() > m_esik;
    if (yanYana != m_yanYana) {
        m_yanYana = yanYana;
        m_duzen->setDirection(yanYana ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    QWidget::resizeEvent(event);
}

// --- AkisDuzeni

AkisDuzeni::AkisDuzeni(QWidget *parent, int yatay, int dikey)
    : QLayout(parent)
    , m_yatay(yatay)
    , m_dikey(dikey)
{
    setContentsMargins(0, 0, 0, 0);
}

AkisDuzeni::~AkisDuzeni()
{
    temizle();
}

void AkisDuzeni::temizle()
{
    while (QLayoutItem *oge = takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
}

void AkisDuzeni::addItem(QLayoutItem *item)
{
    m_ogeler.append(item);
}

QLayoutItem *AkisDuzeni::takeAt(int index)
{
    return index >= 0 && index < m_ogeler.size() ? m_ogeler.takeAt(index) : nullptr;
}

int AkisDuzeni::heightForWidth(int width) const
{
    return diz(QRect(0, 0, width, 0), false);
}

QSize AkisDuzeni::minimumSize() const
{
    QSize s;
    for (QLayoutItem *oge : m_ogeler)
        s = s.expandedTo(oge->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AkisDuzeni::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    diz(rect, true);
}

int AkisDuzeni::diz(const QRect &rect, bool uygula) const
{
    const QMargins m = contentsMargins();
    const QRect alan = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = alan.x();
    int y = alan.y();
    int satir = 0;
    for (QLayoutItem *oge : m_ogeler) {
        if (oge->isEmpty())
            continue;
        QSize s = oge->sizeHint().boundedTo(QSize(alan.width(), QWIDGETSIZE_MAX));
        if (oge->hasHeightForWidth())
            s.setHeight(oge->heightForWidth(s.width()));
        if (x > alan.x() && x + s.width() > alan.right() + 1) {
            x = alan.x();
            y += satir + m_dikey;
            satir = 0;
        }
        if (uygula)
            oge->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + m_yatay;
        satir = qMax(satir, s.height());
    }
    return y + satir - rect.y() + m.bottom();
}

// --- TarihAlani

TarihAlani::TarihAlani(const QString &etiketMetni,
                       std::optional<QDate> t,
                       QDate enErken,
                       QDate enGec,
                       std::function<QDate()> acilis,
                       QWidget *parent)
    : QWidget(parent)
    , m_etiket(etiketMetni)
    , m_tarih(t)
    , m_enErken(enErken)
    , m_enGec(enGec)
    , m_acilis(std::move(acilis))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(etiketMetni);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(12, 6, 12, 6);
    col->setSpacing(0);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(6);
    ust->addWidget(new IconLabel(MaterialIcon::calendarToday, 16, AppColors::ikincilMetin()));
    ust->addWidget(etiket(etiketMetni, 12, 500, AppColors::ikincilMetin()), 1);
    col->addLayout(ust);
    m_deger = etiket(gosterilen(), 14, 600);
    m_deger->setObjectName(u"tarihDegeri"_s);
    col->addWidget(m_deger);
    setMinimumHeight(52);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString TarihAlani::gosterilen() const
{
    return m_tarih ? QLocale(QLocale::Turkish, QLocale::Turkey).toString(*m_tarih, u"d MMMM yyyy"_s)
                   : u"Seçilmedi"_s;
}

void TarihAlani::setTarih(std::optional<QDate> tarih)
{
    m_tarih = tarih;
    m_deger->setText(gosterilen());
}

void TarihAlani::ac()
{
    const QDate baslangic = m_tarih ? *m_tarih : m_acilis();
    if (const auto secim = tarihSec(this, baslangic, m_enErken, m_enGec)) {
        setTarih(*secim);
        Q_EMIT secildi(*secim);
    }
}

void TarihAlani::mouseReleaseEvent(QMouseEvent *)
{
    ac();
}

void TarihAlani::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Space
        || event->key() == Qt::Key_Enter)
        ac();
    else
        QWidget::keyPressEvent(event);
}

void TarihAlani::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(hasFocus() ? AppColors::primaryNavy() : AppColors::kartKenari(), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

std::optional<QDate> tarihSec(QWidget *parent, QDate baslangic, QDate enErken, QDate enGec)
{
    QDialog dialog(parent);
    dialog.setObjectName(u"tarihSecici"_s);
    dialog.setWindowTitle(u"Tarih Seçin"_s);
    auto *col = new QVBoxLayout(&dialog);
    auto *takvim = new QCalendarWidget;
    takvim->setObjectName(u"takvim"_s);
    takvim->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    takvim->setFirstDayOfWeek(Qt::Monday);
    takvim->setDateRange(enErken, enGec);
    takvim->setSelectedDate(qBound(enErken, baslangic, enGec));
    col->addWidget(takvim);
    auto *butonlar = new QDialogButtonBox;
    butonlar->addButton(u"İptal"_s, QDialogButtonBox::RejectRole);
    butonlar->addButton(u"Tamam"_s, QDialogButtonBox::AcceptRole);
    QObject::connect(butonlar, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(butonlar, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(takvim, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    col->addWidget(butonlar);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return takvim->selectedDate();
}

// --- navigation and lookups

void git(const QString &yol)
{
    if (RootNavigator *nav = RootNavigator::current())
        nav->rotaAc(yol);
}

namespace {
struct Bekci
{
    const QObject *sahip = nullptr;
    QString rota;
    std::function<bool()> soru;
};
Bekci &bekci()
{
    static Bekci b;
    return b;
}
} // namespace

void setAyrilmaBekcisi(const QObject *sahip, const QString &rota, std::function<bool()> soru)
{
    bekci() = Bekci{sahip, rota, std::move(soru)};
}

void ayrilmaBekcisiniKaldir(const QObject *sahip)
{
    if (bekci().sahip == sahip)
        bekci() = Bekci{};
}

bool ayrilabilirMi(const QString &mevcutRota)
{
    const Bekci &b = bekci();
    if (!b.soru || mevcutRota.section(u'?', 0, 0) != b.rota)
        return true;
    return b.soru();
}

void yerineGec(const QString &yol)
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->replace(yol);
}

std::optional<qint64> sorguSayisi(const QString &anahtar)
{
    AppNavigator *nav = AppNavigator::active();
    if (!nav)
        return std::nullopt;
    bool tamam = false;
    const qint64 sayi = nav->parameter(anahtar).toLongLong(&tamam);
    return tamam ? std::optional<qint64>(sayi) : std::nullopt;
}

QString ogrenciAdi(qint64 ogrenciId)
{
    if (auto c = Di::instance().find<OgrenciController>())
        if (const auto o = c->listedenGetir(ogrenciId))
            return o->adSoyad;
    return u"Öğrenci #"_s + QString::number(ogrenciId);
}

QColor durumRengi(BepDurum durum)
{
    switch (durum) {
    case BepDurum::taslak:
        return AppColors::amber();
    case BepDurum::aktif:
        return AppColors::yesil();
    case BepDurum::tamamlandi:
        return AppColors::camgobegi();
    case BepDurum::arsiv:
        break;
    }
    return AppColors::sonukMetin();
}

} // namespace bep::ui
