#pragma once

#include "core/controller.h"
#include "core/json.h"
#include "core/rx.h"
#include "services/yokatlas_program.h"

#include <QCoroTask>
#include <QList>
#include <QPair>

// What the student's discover page loads once when it opens: six
// counsellors and five listings from the service (asked together), then the
// atlas's top ten programmes per score type, read again from the asset once
// when the lists are empty or the read fails.
class OgrenciKesfetState : public Controller
{
    Q_OBJECT
public:
    using TopListe = QList<QPair<QString, QList<YokatlasProgram>>>;

    Rx<QList<Json>> populerDanismanlar;
    Rx<QList<Json>> sonIlanlar;
    Rx<bool> yukleniyor{true};
    Rx<TopListe> topProgramlar;
    Rx<bool> topYuklendi{false};

    QCoro::Task<> yukle();

    // The quote of the day: index (day of the month mod 3) of the three.
    static QPair<QString, QString> gununSozu(const QDate &date);
};
