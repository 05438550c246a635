#pragma once

#include "core/json.h"
#include "core/rx.h"
#include "services/ders_programi.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

// What the builder needs of the signed-in counsellor.
struct DersProgramiDanisman
{
    qint64 id = 0;
    QString adSoyad;
    std::optional<qint64> kurumId;
};

// The state of the weekly timetable builder: the chosen student, the palette
// choice, the blocks being edited and the counsellor's stored programmes,
// with every rule of choosing, editing, saving and deleting. The page binds
// its widgets to the observables and asks its questions itself.
class DersProgramiDurumu : public QObject
{
    Q_OBJECT
public:
    // The signed-in counsellor, none when nobody is signed in.
    using DanismanKaynagi = std::function<std::optional<DersProgramiDanisman>()>;

    explicit DersProgramiDurumu(DanismanKaynagi danisman, QObject *parent = nullptr);
    ~DersProgramiDurumu() override;

    static const QStringList &saatDilimleri();
    static QString gunAdi(int gun);
    static QString gunKisa(int gun);

    Rx<std::optional<qint64>> ogrenciId;
    Rx<QString> ogrenciAd;
    Rx<QString> ogrenciDuzey;
    Rx<QString> ogrenciFotoUrl;
    Rx<QString> ogrenciOkul;
    Rx<QString> paletDuzey;
    Rx<QString> paletDers;
    Rx<QList<DersBlok>> bloklar;
    Rx<QList<DersProgrami>> programlar;

    std::optional<DersProgramiDanisman> danisman() const;
    QString danismanAdi() const;

    // The counsellor's stored programmes, newest first (none signed in: none).
    void yukleGecmis();
    // The programme of the page as it stands, stamped now.
    DersProgrami suaProgram() const;

    // Choosing a student. A row of the institution's list:
    void ogrenciSec(const Json &satir);
    // Typed in: an error text for an empty name, else the student is chosen.
    std::optional<QString> elleGir(const QString &ad, const QString &idMetni, const QString &duzey);
    // A stored programme; a warning text when unreadable blocks were left out.
    std::optional<QString> programYukle(const DersProgrami &program);
    void ogrenciDegistir();
    // The selected student's stored programme (to delete from the card).
    std::optional<DersProgrami> seciliProgram() const;
    void secimiTemizle();

    // Student rows of the institution's list.
    static qint64 satirId(const Json &satir);
    static QString satirSinif(const Json &satir);
    static QString duzeyTahmin(const Json &satir);
    static QString satirAltBaslik(const Json &satir);
    static QList<Json> satirFiltrele(const QList<Json> &satirlar, const QString &arama);
    // A fresh negative id for a typed-in student, never one already stored.
    static qint64 yeniElleId();

    // The levels the palette offers for the student's level.
    QStringList paletDuzeyleri() const;
    void paletDuzeySec(const QString &duzey);
    void paletDersSec(const QString &ders);
    // The block a topic chip carries (its id begins "paint-").
    static DersBlok sablon(const QString &ders, const QString &konu, const QString &duzey);

    // Blocks of one day in slot order.
    QList<DersBlok> gununBloklari(int gun) const;
    std::optional<DersBlok> blok(const QString &id) const;
    QSet<QString> doluSaatler(int gun, const QString &haricId = {}) const;
    int toplamHedef() const;

    // Dropping a dragged block on a day.
    bool kabulEder(int gun, const DersBlok &surukle) const;
    enum class Birakma { saatSor, tasindi, degismedi, reddedildi };
    Birakma birak(int gun, const DersBlok &surukle);
    // A new block from a template after the slot and target dialogs.
    void blokEkle(int gun, const DersBlok &sablon, const QString &saat, int hedefSoru);
    void blokSaatDegistir(const QString &id, const QString &saat);
    void blokHedefDegistir(const QString &id, int hedefSoru);
    void blokSil(const QString &id);
    // The reading of a typed target (dialog and block editor): not a number
    // is 0, a negative one is 0.
    static int hedefOku(const QString &metin);

    // Saving. A stored programme of this student id made by another
    // counsellor, when the student was typed in by hand: the page asks first.
    std::optional<DersProgrami> cakisanProgram() const;
    // Snackbar "Hata" when there are no blocks; else stores and reloads.
    QCoro::Task<> kaydet();
    // Deletes after the page's confirmation; back to the chooser when it was
    // the selected student's.
    QCoro::Task<> programSil(DersProgrami program);
    static QString silmeSorusu(const DersProgrami &program);

    // "05.03.2025"
    static QString tarihKisa(const QDateTime &zaman);

private:
    void yeniOgrenci(qint64 id,
                     const QString &ad,
                     const QString &duzey,
                     const QString &foto,
                     const QString &okul);

    DanismanKaynagi m_danisman;
    bool m_elleGirildi = false;
    // Blocks of the loaded programme whose day is not one of the week's seven:
    // not shown, saved back as they were.
    QList<DersBlok> m_gunDisi;
};
