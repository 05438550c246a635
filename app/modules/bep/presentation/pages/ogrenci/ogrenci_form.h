#pragma once

#include "modules/bep/data/models/ogrenci.h"
#include "modules/bep/presentation/layouts/bep_sayfasi.h"

#include <QCoroTask>
#include <QHash>

#include <optional>

class DatePicker;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace bep {

// Creates or edits a student with every field the plan form prints.
class OgrenciForm : public BepSayfasi
{
    Q_OBJECT
public:
    explicit OgrenciForm(QWidget *parent = nullptr);

    static const QStringList &taniSecenekleri();
    static const QStringList &iller();
    // The provinces plus an unknown stored one, by UTF-16 code units.
    static QStringList ilSecenekleri(const QString &mevcut);

    std::optional<qint64> id() const { return m_id; }
    // The answer of the success dialog: "yeni" or "liste".
    QCoro::Task<> kaydet();
    void formuTemizle();
    // Both validators; false shows their messages.
    bool dogrula();
    // The value that goes to `tani`.
    std::optional<QString> taniDegeri() const;

private:
    QCoro::Task<> yukle(qint64 id);
    void doldur(const Ogrenci &o);
    void basligiYenile();
    void taniAlaniniGoster();
    QString basariDialog(bool yeni, const QString &ad);
    QWidget *alan(const QString &anahtar, const QString &etiket, bool cokluSatir = false);
    QString metin(const QString &anahtar) const;
    void setMetin(const QString &anahtar, const QString &deger);

    std::optional<qint64> m_id;
    std::optional<QDateTime> m_olusturma;
    QHash<QString, QWidget *> m_alanlar;
    QComboBox *m_kademe;
    QComboBox *m_cinsiyet;
    QComboBox *m_il;
    QComboBox *m_tani;
    DatePicker *m_dogum;
    QWidget *m_taniAciklamaKutusu;
    QLabel *m_adHata;
    QLabel *m_taniHata;
    bool m_kaydediliyor = false;
};

} // namespace bep
