#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QString>

#include <memory>

class KurumKullaniciController;
class OgrenciSheet;
class QWidget;

// The read-only sheet of one student's full record, asked of the service
// when it opens.
namespace OgrenciDetay {

// Asks for the record and opens the sheet over `window`; a refused or empty
// reply shows "Hata" with the service's message and opens nothing.
QCoro::Task<> goster(std::shared_ptr<KurumKullaniciController> c, qint64 id, QWidget *window);
// The sheet of a record as the service sent it (its "data" member).
OgrenciSheet *sheet(const Json &kayit, QWidget *window);

// A value as the sheet shows it; empty when absent, empty or "null".
QString deger(const Json &kayit, std::string_view key);
// "yyyy-MM-dd" as dd.MM.yyyy; other text unchanged.
QString tarih(const QString &text);
// The parents' situation text of a code; empty for none.
QString anneBaba(const QString &kod);

} // namespace OgrenciDetay
