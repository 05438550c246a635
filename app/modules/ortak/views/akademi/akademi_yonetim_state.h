#pragma once

#include "core/rx.h"
#include "models/akademi/akademi_models.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

// The academy management page's state, created with the page: the user's
// own uploads, the search text, the selected tab and the add page's type
// while it stands in the page's place.
class AkademiYonetimState : public QObject
{
    Q_OBJECT
public:
    struct Parametreler
    {
        AkademiYukleyenRol yukleyenRol = AkademiYukleyenRol::ogretmen;
        qint64 yukleyenId = 0;
        QString yukleyenAd;
        std::optional<AkademiTip> baslangicTip;
        bool autoOpen = false;
    };

    explicit AkademiYonetimState(Parametreler p, QObject *parent = nullptr);

    const Parametreler &parametreler() const { return m_p; }
    Rx<QList<AkademiIcerik>> icerikler;
    Rx<bool> yukleniyor{true};
    // Why the last load failed; empty after a reply.
    Rx<QString> hata;
    Rx<QString> sorgu;
    Rx<int> sekme{0}; // 0 videos, 1 PDFs
    Rx<std::optional<AkademiTip>> acikTip;

    QList<AkademiIcerik> videolar() const { return turu(AkademiTip::video); }
    QList<AkademiIcerik> pdfler() const { return turu(AkademiTip::pdf); }
    qint64 toplamGoruntulenme() const;
    // The contents matching a search text (title, then course, topic, level).
    static QList<AkademiIcerik> filtrele(const QList<AkademiIcerik> &list, const QString &query);

    QCoro::Task<> yukle();
    void yenile();
    // Deletes a content the user confirmed; reloads after success.
    QCoro::Task<> sil(AkademiIcerik icerik);
    void ekleAc(AkademiTip tip) { acikTip = tip; }
    void ekleKapat(bool basarili);

private:
    QList<AkademiIcerik> turu(AkademiTip tip) const;
    Parametreler m_p;
};
