#pragma once

#include "modules/kurum/models/ofis/ofis_deger.h"

#include <QCoroTask>
#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>

class IconLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// One value edited in place: the title, a switch and, while it is on, the
// value's editor. A switch sends its state, a chosen option or a text on
// Enter sends the value with the state on, through the one sender given. A
// refused switch shows its old state again. Shown again with the same row
// it draws nothing; text typed is told to the owner, who gives it back with
// each row (`yazilan`) until it is sent.
class OfisDegerSatiri : public QWidget
{
    Q_OBJECT
public:
    // Sends the row's new state, and its value where one was chosen or typed;
    // true on a confirmed success.
    using Gonderen = std::function<QCoro::Task<bool>(QString kod, bool acik, std::optional<QString> deger)>;

    OfisDegerSatiri(Ofis::DegerSatiri satir, Gonderen gonderen, QWidget *parent = nullptr);

    const Ofis::DegerSatiri &satir() const { return m_satir; }
    // Shows `satir` (a reload); nothing is drawn when it is the one shown.
    void goster(const Ofis::DegerSatiri &satir);

    QCheckBox *anahtar() const { return m_anahtar; }
    QComboBox *secim() const { return m_secim; }
    QLineEdit *metin() const { return m_metin; }

Q_SIGNALS:
    // Text typed and not sent yet, for its owner to keep.
    void yazildi(const QString &kod, const QString &metin);

private:
    void ciz();
    QCoro::Task<> anahtarGonder(bool acik);

    Ofis::DegerSatiri m_satir;
    Gonderen m_gonderen;
    IconLabel *m_ikon = nullptr;
    QLabel *m_baslik = nullptr;
    QLabel *m_deger = nullptr;
    QComboBox *m_secim = nullptr;
    QLineEdit *m_metin = nullptr;
    QCheckBox *m_anahtar = nullptr;
};

// Groups of value rows, each on its card under its title. The cards are
// made again only when the groups or their rows' codes change; otherwise
// each row shows its new state in place (a reload redraws only what changed).
class OfisDegerBolumleri : public QWidget
{
    Q_OBJECT
public:
    explicit OfisDegerBolumleri(OfisDegerSatiri::Gonderen gonderen, QWidget *parent = nullptr);

    void goster(const QList<Ofis::DegerGrubu> &gruplar);
    // The row of `kod`; null when none shows.
    OfisDegerSatiri *satir(const QString &kod) const { return m_satirlar.value(kod); }

Q_SIGNALS:
    // A row's text typed and not sent yet.
    void yazildi(const QString &kod, const QString &metin);

private:
    void kur(const QList<Ofis::DegerGrubu> &gruplar);

    OfisDegerSatiri::Gonderen m_gonderen;
    QVBoxLayout *m_kolon = nullptr;
    QWidget *m_kartlar = nullptr;
    QStringList m_yapi; // the groups and codes the cards were made for
    QHash<QString, OfisDegerSatiri *> m_satirlar;
    QList<QLabel *> m_rozetler; // each strip's count, by group
};
