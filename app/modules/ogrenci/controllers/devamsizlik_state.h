#pragma once

#include "core/rx.h"
#include "models/devamsizlik/devamsizlik_ozeti.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// A student's absences over the school year and by month, from whatever
// source the page is given (the parent's child service, for example). With
// no source nothing is shown as if it were known.
class DevamsizlikState : public QObject
{
    Q_OBJECT
public:
    struct Cevap
    {
        std::optional<DevamsizlikOzeti> ozet; // none: the request failed
        QString hata;
    };
    // Counts of the days from `ilk` to `son`, both included.
    using Kaynak = std::function<QCoro::Task<Cevap>(QDate ilk, QDate son)>;

    explicit DevamsizlikState(Kaynak kaynak, QObject *parent = nullptr);

    bool kaynakVar() const { return bool(m_kaynak); }
    Rx<bool> yukleniyor{false};
    Rx<QString> hata; // the last failure; empty after a reply
    Rx<std::optional<DevamsizlikOzeti>> ozet;
    // Eylül .. Haziran; none for a month not yet begun or not answered.
    Rx<QList<std::optional<int>>> aylik;

    QCoro::Task<> yukle();

    // The school year of `gun`: 1 September to 30 June.
    static QDate yilBasi(const QDate &gun);
    static QString ayKisaAdi(int sira); // 0 "Eyl" .. 9 "Haz"

private:
    Kaynak m_kaynak;
    int m_istek = 0;
};
