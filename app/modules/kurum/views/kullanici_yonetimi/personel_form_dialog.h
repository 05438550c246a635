#pragma once

#include "personel_rol_konfig.h"

#include "core/json.h"
#include "modules/kurum/models/personel_formu.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class KurumKullaniciController;
class OgrenciIslemDialog;
class QComboBox;
class QLineEdit;
class QStackedWidget;

// The add (no row) or edit form of a teacher, parent or counsellor,
// filled once when it opens: the photo, the common fields, city and
// district, the role's own fields and, for a parent, the children.
namespace PersonelFormDialog {

OgrenciIslemDialog *ac(const std::shared_ptr<KurumKullaniciController> &c,
                       const PersonelRolKonfig &konfig,
                       const std::optional<Json> &row,
                       QWidget *parent);

// The form's title: "Yeni Öğretmen", "Veli Düzenle", ...
QString baslik(const QString &rol, bool duzenleme);

} // namespace PersonelFormDialog

// A province and then one of its districts from the public directory,
// written as names; two free-text fields when the directory cannot be read.
class SehirIlceSecici : public QWidget
{
    Q_OBJECT
public:
    using Degisti = std::function<void(const QString &sehir, const QString &ilce)>;
    SehirIlceSecici(QString sehir, QString ilce, Degisti degisti, QWidget *parent = nullptr);

    QComboBox *sehirKutusu() const { return m_sehir; }
    QComboBox *ilceKutusu() const { return m_ilce; }
    bool serbest() const;
    // Turkish folding of province names ("İSTANBUL" and "istanbul" match).
    static QString katla(const QString &text);

private:
    QCoro::Task<> sehirleriYukle();
    QCoro::Task<> ilceleriYukle(QString sehirId, QString onSecim);
    void bildir();

    QString m_sehirAdi;
    QString m_ilceAdi;
    Degisti m_degisti;
    QStackedWidget *m_stack;
    QComboBox *m_sehir;
    QComboBox *m_ilce;
    QLineEdit *m_sehirText;
    QLineEdit *m_ilceText;
    quint64 m_ilceToken = 0;
};
