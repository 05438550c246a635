#pragma once

#include "core/json.h"
#include "core/rx.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// Someone's trial exam results as the service sends them: read on every
// opening and refresh, nothing cached. The source names whose results they
// are (the signed-in student, a parent's child); without one nothing is
// asked and the page keeps its spinner.
class DenemeSonucState : public QObject
{
    Q_OBJECT
public:
    using Kaynak = std::function<QCoro::Task<ApiResponse>()>;

    explicit DenemeSonucState(Kaynak kaynak, QObject *parent = nullptr);

    // The results of a student by id.
    static Kaynak ogrenci(qint64 ogrenciId);

    Rx<bool> yukleniyor{true};
    Rx<QString> hataMesaji;
    Rx<QList<Json>> sonuclar;
    // The whole reply of the last successful load (a parent's page reads the
    // child's name from it).
    Rx<Json> cevap;

    QCoro::Task<> yukle();

private:
    Kaynak m_kaynak;
    int m_istek = 0;
};
