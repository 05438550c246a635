#pragma once

#include "core/user_role.h"
#include "models/soru/soru_models.h"
#include "sorubankas_kategori.h"
#include "sorubankas_nav.h"
#include "sorubankas_soru_dialog.h"

#include <QCoroTask>
#include <QSet>
#include <QWidget>

#include <optional>

class QLabel;
class QStackedWidget;
class QTabBar;
class SBFilterChip;
class SBSearchField;
class SoruAtamalarSayfasi;
class SoruEkleYollari;
class SoruIstatistikCache;
class SoruKartDelegate;
class SoruListModel;
class SoruListView;

// The question bank's main screen: the filterable question list with
// selection and assignment, and the ways of adding questions. Standalone it
// has the tabs "Sorular" and "Atamalarım"; embedded it shows one section.
class SorubankasEditorView : public QWidget
{
    Q_OBJECT
public:
    struct Girdi
    {
        QString rol;
        qint64 kullaniciId = 0;
        QString kullaniciAd;
        bool standalone = true;
        std::optional<SoruBankasiSection> section;
        bool atamalarTab = false; // standalone: start on "Atamalarım"
    };

    explicit SorubankasEditorView(Girdi girdi, QWidget *parent = nullptr);
    ~SorubankasEditorView() override;

    const Girdi &girdi() const { return m_girdi; }
    SoruSahibi sahip() const { return {m_girdi.rol, m_girdi.kullaniciId, m_girdi.kullaniciAd}; }
    SoruKategoriSecimi *filtre() const { return m_filtre; }
    SoruListModel *model() const { return m_model; }
    SoruEkleYollari *yollar() const { return m_yollar; }
    SoruAtamalarSayfasi *atamalar() const { return m_atamalar; }
    const QSet<qint64> &secili() const { return m_secili; }
    QString zorluk() const { return m_zorluk; }
    bool yukleniyor() const { return m_yukleniyor; }
    int aktifSekme() const;

    QCoro::Task<> sorulariYukle();
    void secimDegistir(qint64 soruId);
    void secimiTemizle();
    void zorlukSec(const QString &kod);
    // "Öğrencilere Ata": the selected questions of the current list.
    void ogrencilereAta();
    QCoro::Task<> sil(qint64 soruId);

    // "UserRole" of a role code; every other code gives the institution.
    static UserRole rolFromString(const QString &rol);

private:
    // Each made in `parent`.
    QWidget *sorularSayfasi(QWidget *parent);
    QWidget *filtreCubugu(QWidget *parent);
    QWidget *seciliBari(QWidget *parent);
    void durumuGoster();
    void seciliYenile();

    Girdi m_girdi;
    SoruKategoriSecimi *m_filtre;
    SoruListModel *m_model;
    SoruIstatistikCache *m_istatistik;
    SoruKartDelegate *m_delegate = nullptr;
    SoruEkleYollari *m_yollar;
    SoruAtamalarSayfasi *m_atamalar = nullptr;
    QSet<qint64> m_secili;
    QString m_zorluk;
    bool m_yukleniyor = false;
    quint64 m_okuma = 0;

    SBSearchField *m_arama = nullptr;
    QList<SBFilterChip *> m_chips;
    QWidget *m_seciliBar = nullptr;
    QLabel *m_seciliSayi = nullptr;
    QStackedWidget *m_durum = nullptr;
    SoruListView *m_liste = nullptr;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_tabStack = nullptr;
};
