#pragma once

#include "modules/bep/data/models/kademe.h"
#include "widgets/icons/icons.h"

#include <QAbstractButton>
#include <QDate>
#include <QLayout>
#include <QLinearGradient>
#include <QRectF>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <optional>

class DatePicker;

class QBoxLayout;
class QPainter;
class QStyleOptionViewItem;
class QLabel;

// Small shared pieces of the module's pages.
namespace bep::ui {

using Renk = std::function<QColor()>;
using Gradyan = std::function<QLinearGradient()>;

QFont yazi(int px, int kalinlik = 400);
QLabel *etiket(const QString &metin,
               int px = 14,
               int kalinlik = 400,
               const QColor &renk = {},
               bool sar = false);
void renkVer(QLabel *etiket, const QColor &renk);
// A frameless vertical scroll area around `icerik`.
QWidget *kaydirma(QWidget *icerik);
// A busy bar in the middle of an otherwise empty page.
QWidget *yukleniyor();
// Initials of a name: the first letters of its first two words.
QString basHarfler(const QString &ad);
// A date in the Turkish locale with a QLocale pattern ("d MMM y").
QString tarih(const QDateTime &zaman, const QString &desen);
QString tarih(const std::optional<QDateTime> &zaman, const QString &desen, const QString &yoksa);

// A button that paints itself from the palette at each paint.
class Buton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Tur { dolu, cerceveli, metin };
    Buton(const QString &metin,
          const IconGlyph &ikon,
          Tur tur,
          Renk renk = {},
          QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void setRenk(Renk renk);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    IconGlyph m_ikon;
    Tur m_tur;
    Renk m_renk;
    bool m_uzerinde = false;
};

// A round icon-only button with tooltip and accessible name.
class IkonButon : public QAbstractButton
{
    Q_OBJECT
public:
    IkonButon(const IconGlyph &ikon,
              const QString &ipucu,
              Renk renk = {},
              int boyut = 36,
              QWidget *parent = nullptr);
    void setIkon(const IconGlyph &ikon);
    void setZemin(Renk zemin)
    {
        m_zemin = std::move(zemin);
        update();
    }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    IconGlyph m_ikon;
    Renk m_renk;
    Renk m_zemin;
    int m_boyut;
    bool m_uzerinde = false;
};

// A rounded pill with an optional icon: status chips, mini chips and filter
// chips (checkable; the checked one on the primary gradient).
class Chip : public QAbstractButton
{
    Q_OBJECT
public:
    struct Stil
    {
        QColor yazi;
        QColor zemin;
        QColor kenar;
        bool kalin = false;
        int px = 12;
        double yaricap = 8;
    };
    Chip(const QString &metin, const IconGlyph &ikon, const Stil &stil, QWidget *parent = nullptr);
    // The status chip: text in `renk` on its 12 % tint with a 30 % border.
    static Chip *durum(const QString &metin, const QColor &renk);
    // Grey text and icon on a light grey box.
    static Chip *mini(const QString &metin, const IconGlyph &ikon);
    void setStil(const Stil &stil);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_ikon;
    Stil m_stil;
};

// A rounded square on a gradient with a white glyph or text in the middle.
class Rozet : public QWidget
{
    Q_OBJECT
public:
    Rozet(int boyut, Gradyan gradyan, const IconGlyph &ikon, QWidget *parent = nullptr);
    Rozet(int boyut, Gradyan gradyan, const QString &metin, QWidget *parent = nullptr);
    void setYaricap(double yaricap) { m_yaricap = yaricap; }
    void setIkonRengi(const QColor &renk) { m_ikonRengi = renk; }
    const QString &metin() const { return m_metin; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Gradyan m_gradyan;
    IconGlyph m_ikon;
    QString m_metin;
    double m_yaricap;
    QColor m_ikonRengi = Qt::white;
};

// A round badge with a number (rows of lists inside forms).
QWidget *numaraRozeti(int numara);
// A heading: the icon in a small primary-gradient box and the bold title.
QWidget *bolumBasligi(const QString &baslik, const IconGlyph &ikon);
// A heading in the primary colour: icon and bold title.
QWidget *renkliBaslik(const QString &baslik, const IconGlyph &ikon);
// A grey label over a semi-bold value, `genislik` wide.
QWidget *bilgiCifti(const QString &etiket, const QString &deger, int genislik);
// Two fields side by side when there is room, one under the other otherwise.
class IkiKolon : public QWidget
{
    Q_OBJECT
public:
    IkiKolon(QWidget *sol, QWidget *sag, int esik = 600, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_sol;
    QWidget *m_sag;
    int m_esik;
    bool m_yanYana = true;
    QBoxLayout *m_duzen;
};

// The module's labelled date field on the shared picker: "d MMMM yyyy" or
// "Seçilmedi"; a tap opens the calendar between `enErken` and `enGec`, on the
// date shown or else on `acilis()`.
DatePicker *tarihAlani(const QString &etiket,
                       std::optional<QDate> tarih,
                       QDate enErken,
                       QDate enGec,
                       std::function<QDate()> acilis);

// Navigation inside the module.
void git(const QString &yol);
// A page that must confirm before it is popped (the wizard with unsaved
// changes) registers its route and question; an empty function removes it.
void setAyrilmaBekcisi(const QObject *sahip, const QString &rota, std::function<bool()> soru);
// Removes the guard when `sahip` set it.
void ayrilmaBekcisiniKaldir(const QObject *sahip);
bool ayrilabilirMi(const QString &mevcutRota);
void yerineGec(const QString &yol);
// The route's query value as a whole number; nothing when missing or not a number.
std::optional<qint64> sorguSayisi(const QString &anahtar);
// A plan's student by the loaded list, else "Öğrenci #<id>".
QString ogrenciAdi(qint64 ogrenciId);
// The plan status colour.
QColor durumRengi(BepDurum durum);

// List cards painted by delegates: the white rounded card of a row (lighter
// under the mouse), inset for the row gap; returns the card's rect.
QRectF kartZemini(QPainter *p, const QStyleOptionViewItem &option, double satirAraligi);
// A small grey pill with an icon at `r`, the text cut to fit.
void miniChip(QPainter *p, const QRectF &r, const QString &metin, const IconGlyph &ikon);
// The square badge at the card's left, vertically centred; returns its rect.
QRectF kartRozeti(QPainter *p, const QRectF &kart, double boyut, const QBrush &zemin);
// The card's bold title line, cut to fit.
void kartBasligi(QPainter *p, const QRectF &r, const QString &metin);

// A painted card a row, `kartYuksekligi` high with the 10 px row gap under it.
class KartDelegesi : public QStyledItemDelegate
{
public:
    KartDelegesi(int kartYuksekligi, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_yukseklik(kartYuksekligi)
    {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), m_yukseklik + 10};
    }
    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const final;

protected:
    virtual void kartCiz(QPainter *p, const QStyleOptionViewItem &option, int satir) const = 0;

private:
    int m_yukseklik;
};

} // namespace bep::ui
