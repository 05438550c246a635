#pragma once

#include "core/json.h"
#include "modules/kurum/models/ofis/ofis_kart.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class KurumDenemeSinavController;
class OfisListeDialog;

// The analysis reports of a trial exam's results as the results page offers
// them: a result card's and a podium tile's "Yazdır" and "Analiz PDF" (the
// exam-choice dialog over the student's history), the header's "Toplu
// Analiz" (its progress and "İptal" while it runs) and "İlk 3 Rapor".
namespace DenemeRaporEylemleri {

inline const QString kYazdir = QStringLiteral("yazdir");
inline const QString kAnaliz = QStringLiteral("analiz");

// A result card's foot buttons; a podium tile's two actions.
QList<Ofis::KartEylemi> kartDugmeleri();
QList<Ofis::KartEylemi> podyumDugmeleri();
// Runs a card's or a tile's action on its row; the dialog opens over `sayfa`'s window.
void calistir(const std::shared_ptr<KurumDenemeSinavController> &c, const QString &eylem, const Json &satir,
              QWidget *sayfa);
// The header's two actions, and the state they follow (`Sayfa::tazele`).
QList<Ofis::SayfaEylemi> ustEylemleri();
QList<const RxSignal *> ustDegisimleri(KurumListeController &c);

// "Analiz PDF": the student's history first; none (or a failed read) makes
// the personal report at once, else the exam-choice dialog opens. A page
// closed meanwhile opens nothing; a press while the history comes starts nothing.
QCoro::Task<> showExamSelectionDialog(std::shared_ptr<KurumDenemeSinavController> c, Json satir,
                                      QPointer<QWidget> sayfa);
// The dialog over the history loaded: one tick row per exam, the exam shown
// tagged "Mevcut"; with namesakes mixed only the exam shown, saying why.
OfisListeDialog *sinavSecimiAc(const std::shared_ptr<KurumDenemeSinavController> &c, const Json &satir,
                               QWidget *pencere);
// One exam of the history as its tick row.
Ofis::Kart sinavSatiri(const Json &sinav, qint64 gosterilenId);

} // namespace DenemeRaporEylemleri
