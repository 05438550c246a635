#pragma once

#include "core/json.h"
#include "models/soru/soru_models.h"
#include "services/api_services/soru_bankasi_api_service.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class BusyButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class SBSearchField;

// Turns selected questions into an assignment for searched students.
class SorubankasAtamaView : public QWidget
{
    Q_OBJECT
public:
    struct Girdi
    {
        QString rol;
        qint64 kullaniciId = 0;
        QString kullaniciAd;
        QList<Soru> sorular;
    };

    explicit SorubankasAtamaView(Girdi girdi, QWidget *parent = nullptr);

    QCoro::Task<> ogrenciAra();
    void hepsiniSecVeyaKaldir();
    void ogrenciDegistir(qint64 id, bool secili);
    // The due date from a picked day and an optional time (none: 23:59).
    static QDateTime sonTarih(const QDate &gun, const std::optional<QTime> &saat);
    void setSonTarih(const QDateTime &tarih);
    QCoro::Task<> atamaYap();
    // The request that "Atamayı Oluştur" sends.
    SoruBankasiApiService::YeniAtama istek() const;

    const QList<qint64> &secili() const { return m_secili; }
    const QList<Json> &satirlar() const { return m_satirlar; }
    static qint64 satirId(const Json &row);

    // Pushes the screen; `done` gets true after a created assignment.
    static void ac(Girdi girdi, std::function<void(bool)> done);

private:
    void satirlariCiz();
    void tarihSec();

    Girdi m_girdi;
    std::optional<QDateTime> m_sonTarih;
    int m_sure = 0;
    bool m_mesgul = false;
    bool m_araniyor = false;
    quint64 m_okuma = 0;
    QList<Json> m_satirlar;
    QList<qint64> m_secili;

    QLineEdit *m_baslik;
    QPlainTextEdit *m_aciklama;
    QPushButton *m_tarih;
    QLineEdit *m_sureAlani;
    QCheckBox *m_karistir;
    QCheckBox *m_cevaplar;
    SBSearchField *m_arama;
    QLabel *m_sayac;
    QPushButton *m_hepsi;
    QStackedWidget *m_ogrenciAlani;
    QListWidget *m_liste;
    BusyButton *m_olustur;
};

Q_DECLARE_METATYPE(SorubankasAtamaView::Girdi)
