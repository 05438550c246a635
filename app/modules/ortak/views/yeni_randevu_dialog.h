#pragma once

#include "core/json.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <optional>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimeEdit;
class QWidget;

// Requests an appointment: the person found by name and role, the date,
// time, duration, kind, subject, message and (face to face) the address.
class YeniRandevuDialog : public QDialog
{
    Q_OBJECT
public:
    YeniRandevuDialog(QString rol, qint64 id, QWidget *parent = nullptr);
    ~YeniRandevuDialog() override;

    static void setAramaGecikmesiForTests(int ms);

    // Parts tests drive.
    QLineEdit *aramaAlani() const { return m_arama; }
    QListWidget *sonucListesi() const { return m_sonucListe; }
    QPushButton *rolCipi(const QString &rol) const;
    QPushButton *gonderButonu() const { return m_gonder; }
    QDateEdit *tarihAlani() const { return m_tarih; }
    QTimeEdit *saatAlani() const { return m_saat; }
    QSlider *sureKaydirici() const { return m_sure; }
    QPushButton *turButonu(bool online) const { return online ? m_online : m_yuzyuze; }
    QLineEdit *konuAlani() const { return m_konu; }
    QPlainTextEdit *mesajAlani() const { return m_mesaj; }
    QPlainTextEdit *adresAlani() const { return m_adres; }
    QString sonucMetni() const;
    QStringList rolFiltresi() const { return m_roller; }
    const std::optional<Json> &secili() const { return m_secili; }
    void sec(int row);
    void gonder();

private:
    QWidget *basBandi();
    QWidget *govde();
    void ara(const QString &metin);
    void sonuclariGoster();
    void secimiGoster();
    void turDegisti();

    QString m_rol;
    qint64 m_id;
    QStringList m_roller;
    QList<Json> m_sonuclar;
    std::optional<Json> m_secili;
    bool m_araniyor = false;
    bool m_gonderiliyor = false;
    class DebouncedSearch *m_gecikme = nullptr;

    QLineEdit *m_arama = nullptr;
    QList<QPushButton *> m_cipler;
    QStackedWidget *m_sonucAlani = nullptr;
    QLabel *m_sonucYazi = nullptr;
    QListWidget *m_sonucListe = nullptr;
    QLabel *m_seciliYazi = nullptr;
    QWidget *m_arananlar = nullptr;
    QWidget *m_seciliKutu = nullptr;
    QDateEdit *m_tarih = nullptr;
    QTimeEdit *m_saat = nullptr;
    QSlider *m_sure = nullptr;
    QLabel *m_sureYazi = nullptr;
    QPushButton *m_online = nullptr;
    QPushButton *m_yuzyuze = nullptr;
    QLineEdit *m_konu = nullptr;
    QPlainTextEdit *m_mesaj = nullptr;
    QPlainTextEdit *m_adres = nullptr;
    QPushButton *m_gonder = nullptr;
    QWidget *m_gonderSpinner = nullptr;
};
