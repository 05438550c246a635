#pragma once

#include "personel_rol_konfig.h"

#include "core/json.h"
#include "modules/kurum/models/kayit_csv.h"

#include <memory>

class KurumKullaniciController;
class OgrenciIslemDialog;
class QDialog;
class QWidget;

// The staff list's dialogs, for the role of the list that opens them.
// Every request goes through the controller; a busy button sends once.
namespace PersonelDialoglari {

using Ctrl = std::shared_ptr<KurumKullaniciController>;

// Every filled field of the account, with "Düzenle" and "Şifre".
QDialog *detay(const Ctrl &c, const PersonelRolKonfig &k, const Json &row, QWidget *parent);
// The lines of the detail sheet: (key, label, value) of the fields a row fills.
struct Satir
{
    QString key;
    QString etiket;
    QString deger;
};
QList<Satir> tumAlanlar(const Json &row);

OgrenciIslemDialog *
sifre(const Ctrl &c, const PersonelRolKonfig &k, const Json &row, QWidget *parent);
OgrenciIslemDialog *
sil(const Ctrl &c, const PersonelRolKonfig &k, const Json &row, QWidget *parent);
// Nothing while no account of the role is ticked.
OgrenciIslemDialog *topluSil(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent);
QDialog *topluGrup(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent);
QDialog *topluEtiket(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent);
QDialog *grupYonet(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent);
QDialog *ozelEtiketler(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent);
// The role's columns and example, then the file picked, read and confirmed.
QDialog *csv(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent);
// The confirmation of a read file: what will be sent and the rows that will not.
OgrenciIslemDialog *
csvOnay(const Ctrl &c, const PersonelRolKonfig &k, KayitCsv::Sonuc sonuc, QWidget *parent);
OgrenciIslemDialog *arama(const Ctrl &c, const PersonelRolKonfig &k, QWidget *parent);

} // namespace PersonelDialoglari
