#pragma once

#include "core/json.h"
#include "modules/ortak/models/kurum_modulu_args.h"

#include <QWidget>

class KurumListeState;
class KurumListeYigini;
class QVBoxLayout;

// "Yemekhane": the institution's menu of the week, one card a day.
class KurumYemekhaneView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumYemekhaneView(const KurumModuluArgs &args, QWidget *parent = nullptr);

    KurumListeState &state() const { return *m_state; }

    // The weekday name of an ISO 8601 date (with or without a time); empty otherwise.
    static QString gunAd(const QString &tarih);
    // A course field as text: list items joined, an object's "ad" or "name"
    // (else its non-empty values joined), a text as it is; else empty.
    static QString kalemListesi(const Json &value);
    // The text of "toplam_kalori"; "0" when missing or null.
    static QString kaloriMetni(const Json &day);

private:
    void goster();
    QWidget *gunKarti(const Json &day) const;

    KurumListeState *m_state;
    KurumListeYigini *m_yigin;
    QVBoxLayout *m_gunler = nullptr;
};
