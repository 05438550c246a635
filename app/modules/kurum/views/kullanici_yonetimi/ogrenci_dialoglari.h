#pragma once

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
class QLabel;
class QLineEdit;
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

private:
    QCoro::Task<> calistir();
    QVBoxLayout *m_govde;
    BusyButton *m_onay;
    Kontrol m_kontrol;
    Islem m_islem;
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
