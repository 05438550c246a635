#pragma once

#include "core/json.h"
#include "models/soru/soru_models.h"
#include "services/api_services/soru_bankasi_api_service.h"
#include "sorubankas_kart_delegate.h"
#include "widgets/record_list_model.h"

#include <QCoroTask>
#include <QDateTime>
#include <QIdentityProxyModel>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class BusyButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class SBSearchField;

// The student rows of the last search, as the service sent them.
class OgrenciSatirModel : public RecordListModel<Json>
{
public:
    enum Rol { IdRole = Qt::UserRole + 1, AltRole };
    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    // A row's id: the integer parse of the text of `id`, else 0.
    static qint64 satirId(const Json &row);
    // "<ad> <soyad>" trimmed, or "#<id>" when that is empty.
    static QString ad(const Json &row);
    // "<sinif> <sube>" trimmed.
    static QString alt(const Json &row);

protected:
    QString title(const Json &row) const override { return ad(row); }
};

// The rows ticked by the selection, a set of student ids in the order they
// were added that outlives the rows (a new search keeps it). Ticking a row
// changes the selection and repaints the rows of that id, nothing else.
class SeciliOgrenciModeli : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    const QList<qint64> &secim() const { return m_secim; }
    void setSecili(qint64 id, bool secili);
    // Replaces the whole selection.
    void setSecim(QList<qint64> ids);
    void degistir(int row);

Q_SIGNALS:
    void secimDegisti();

private:
    qint64 id(int row) const;

    QList<qint64> m_secim;
};

// A student row: the tick, "<ad> <soyad>" and the class under it.
class OgrenciSecimDelegate : public SBKartDelegate
{
    Q_OBJECT
public:
    enum Hedef { degistir = 1 };
    explicit OgrenciSecimDelegate(QObject *parent = nullptr);
    static int yukseklik();

protected:
    void yerlestir(Kart &kart,
                   const QModelIndex &index,
                   const QRect &row,
                   QStyle::State state) const override;
};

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

    const QList<qint64> &secili() const { return m_secim->secim(); }
    const QList<Json> &satirlar() const { return m_satirlar->records(); }
    static qint64 satirId(const Json &row) { return OgrenciSatirModel::satirId(row); }
    SeciliOgrenciModeli *secimModeli() const { return m_secim; }
    QListView *ogrenciListesi() const { return m_liste; }

    // Pushes the screen; `done` gets true after a created assignment.
    static void ac(Girdi girdi, std::function<void(bool)> done);

private:
    void durumuGoster();
    void tarihSec();

    Girdi m_girdi;
    std::optional<QDateTime> m_sonTarih;
    int m_sure = 0;
    bool m_mesgul = false;
    bool m_araniyor = false;
    quint64 m_okuma = 0;
    OgrenciSatirModel *m_satirlar;
    SeciliOgrenciModeli *m_secim;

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
    QListView *m_liste;
    BusyButton *m_olustur;
};

Q_DECLARE_METATYPE(SorubankasAtamaView::Girdi)
