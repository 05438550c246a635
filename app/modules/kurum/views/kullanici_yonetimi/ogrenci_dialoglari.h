#pragma once

#include "core/json.h"
#include "widgets/icons/glyphs.h"
#include "widgets/overlay/bottom_sheet.h"

#include <QColor>
#include <QCoroTask>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BusyButton;
class KurumKullaniciController;
class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The six colour codes as choice chips, one always chosen.
class RenkSecici : public QWidget
{
    Q_OBJECT
public:
    explicit RenkSecici(const QString &secili, QWidget *parent = nullptr);
    QString secili() const;
    void setSecili(const QString &kod);

private:
    void restyle();
    QButtonGroup *m_grup;
};

// A small dialog of the student screen: a title, its fields and "İptal"
// beside a busy button. The button stays busy until the reply, so one
// press sends once; the dialog closes only when the operation succeeded.
class OgrenciIslemDialog : public QDialog
{
    Q_OBJECT
public:
    using Kontrol = std::function<std::optional<QString>()>; // a problem, or none
    using Islem = std::function<QCoro::Task<bool>()>;

    OgrenciIslemDialog(const QString &baslik, const QString &onay, QWidget *parent = nullptr);

    QVBoxLayout *govde() const { return m_govde; }
    BusyButton *onayButonu() const { return m_onay; }
    void setIslem(Kontrol kontrol, Islem islem);
    // Presses the busy button (Enter in a field does the same).
    void gonder();
    // Work of the dialog's own (a photo upload) that also keeps the button busy.
    void setMesgul(bool mesgul);
    // Puts the title in a bar of `renk` across the top, after `ikon`, with a
    // close button that cancels as "İptal" does.
    void setBaslikCubugu(const QColor &renk, const IconGlyph &ikon);
    // The footer as two buttons of equal width: "İptal" outlined, the
    // confirm button filled with `renk` and `ikon` before its text.
    void setEsitButonlar(const QColor &renk, const IconGlyph &ikon);
    // The confirm button filled with `renk`, `height` px high, `ikon` before its text.
    void setOnayRengi(const QColor &renk, const IconGlyph &ikon, int height = 38);
    // An icon in `renk` before the plain title (not with a title bar).
    void setBaslikIkonu(const IconGlyph &ikon, const QColor &renk);
    // A dialog whose work is in its body: the footer is one "Kapat".
    void setSadeceKapat();
    // A frameless card whose corners are cut round with `radius`.
    void setYuvarlakKoseler(int radius);
    QPushButton *iptalButonu() const { return m_iptal; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> calistir();
    void koseleriKes();
    QPushButton *m_iptal;
    QHBoxLayout *m_butonlar;
    int m_kose = 0;
    bool m_gonderiliyor = false;
    bool m_mesgul = false;
    QVBoxLayout *m_govde;
    BusyButton *m_onay;
    QVBoxLayout *m_kolon;
    QLabel *m_baslik;
    QWidget *m_cubuk = nullptr;
    Kontrol m_kontrol;
    Islem m_islem;
};

// A sheet of the student screen rising from the bottom of `window`: a
// drag handle over a scrolling body, at most `oran` of the window high.
class OgrenciSheet : public BottomSheet
{
    Q_OBJECT
public:
    OgrenciSheet(QWidget *window, double oran);
    QVBoxLayout *govde() const { return m_govde; }
    void ac() { open(); }

protected:
    int panelHeight(int width, int available) const override;

private:
    QWidget *m_icerik;
    QWidget *m_scroll;
    QVBoxLayout *m_govde;
    double m_oran;
};

// The student a single-student group dialog changes.
struct OgrenciGrup
{
    qint64 id = 0;
    QString ad;
    QString grupAdi;
    QString grupRenk;
};

namespace OgrenciDialoglari {

using Ctrl = std::shared_ptr<KurumKullaniciController>;

// The plain "Hata" snackbar of the dialogs' own checks.
void hataGoster(const QString &message);
// A labelled one-line field.
QLineEdit *alan(QVBoxLayout *layout, const QString &etiket, const QString &ipucu = {});

OgrenciIslemDialog *sifre(const Ctrl &c, qint64 id, const QString &ad, QWidget *parent);
OgrenciIslemDialog *dersAta(const Ctrl &c, qint64 id, const QString &ad, QWidget *parent);
OgrenciIslemDialog *hedefAta(const Ctrl &c, qint64 id, const QString &ad, QWidget *parent);
// One student's tag (`id` set) or the ticked students' tag.
OgrenciIslemDialog *
etiket(const Ctrl &c, std::optional<qint64> id, const QString &ad, QWidget *parent);
OgrenciIslemDialog *ozelEtiket(const Ctrl &c, QWidget *parent);
// One student's group (its row) or the ticked students' group.
OgrenciIslemDialog *grup(const Ctrl &c, const std::optional<OgrenciGrup> &ogrenci, QWidget *parent);
OgrenciIslemDialog *grupOlustur(const Ctrl &c, QWidget *parent);
// A picked import file: its bytes (at most `maxBytes` + 1 read) and its name.
struct CsvDosyasi
{
    QByteArray bytes;
    QString ad;
};
// Nothing when the user cancelled, or the file is too large or unreadable (said in a snackbar).
std::optional<CsvDosyasi> csvDosyasiSec(qint64 maxBytes);
// The body of an import's confirmation: the count line, the rows to send as
// a table of `kolonlar`, and the rows that will not be sent.
void csvOnizleme(OgrenciIslemDialog *d,
                 const QString &sayiMetni,
                 const QList<Json> &kayitlar,
                 const QStringList &kolonlar,
                 const QStringList &hatalar);
// A delete confirmation: `metin` above "İptal" and a "Sil" in `renk`.
OgrenciIslemDialog *silmeOnayi(const QString &baslik,
                               const QString &metin,
                               const QColor &renk,
                               OgrenciIslemDialog::Islem islem,
                               QWidget *parent);
// A new password for `ad`: one hidden field, at least 4 characters after
// trimming (else `kisa`); `islem` gets the trimmed text.
OgrenciIslemDialog *sifreDialogu(const QString &ad,
                                 const QString &etiket,
                                 const QString &onay,
                                 const QString &kisa,
                                 std::function<QCoro::Task<bool>(QString)> islem,
                                 QWidget *parent);
// One search field holding `mevcut`; Enter or "Ara" applies it and closes.
OgrenciIslemDialog *aramaDialogu(const QString &baslik,
                                 const QString &ipucu,
                                 const QString &mevcut,
                                 std::function<void(QString)> uygula,
                                 QWidget *parent);
// "N öğrenci seçili", with the ones the current filter hides.
QString secimOzeti(const KurumKullaniciController &c);

} // namespace OgrenciDialoglari
