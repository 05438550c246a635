#pragma once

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
// "N öğrenci seçili", with the ones the current filter hides.
QString secimOzeti(const KurumKullaniciController &c);

} // namespace OgrenciDialoglari
