#pragma once

#include "core/json.h"
#include "core/rx.h"
#include "modules/ortak/models/kurum_modulu_args.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>

#include <optional>

// The contact page's state: the institution record, loaded once, or the
// reply's message when the load failed.
class KurumIletisimState : public QObject
{
    Q_OBJECT
public:
    // One contact row; `link` is empty for a row that opens nothing.
    struct Satir
    {
        QString etiket;
        QString deger;
        QColor vurgu; // invalid: the theme's grey text
        IconGlyph ikon;
        QString link;
    };

    explicit KurumIletisimState(KurumModuluArgs args, QObject *parent = nullptr);

    const KurumModuluArgs &args() const { return m_args; }
    Rx<bool> yukleniyor{true};
    Rx<std::optional<Json>> kayit;
    Rx<QString> hata;

    QCoro::Task<> yukle();

    // "kurum_adi", else "ad", else "Kurum".
    static QString ad(const Json &record);
    // The rows whose value is not empty, in the page's order.
    static QList<Satir> satirlar(const Json &record);
    // Opens a row's link outside; links that do not parse or open are ignored.
    static void ac(const QString &link);

private:
    KurumModuluArgs m_args;
};
