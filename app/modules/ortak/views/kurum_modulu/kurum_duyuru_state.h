#pragma once

#include "kurum_liste_state.h"

#include <optional>

// The announcements page's state: the "tumu" list and the member's own
// audience list, merged by id, pinned ones first, newest first.
class KurumDuyuruState : public KurumListeState
{
    Q_OBJECT
public:
    explicit KurumDuyuruState(KurumModuluArgs args, QObject *parent = nullptr);

    // "veli", "ogrenci" and "ogretmen" have an audience of their own.
    static std::optional<QString> hedefKitle(const QString &role);
    // The id of an announcement: an integer, or text holding one; else 0.
    static qint64 duyuruId(const Json &record);
    static bool sabit(const Json &record);
    // Merges the replies in order (an id already taken is left out) and sorts.
    static QList<Json> birlestir(const QList<ApiResponse> &replies);

    QCoro::Task<> yukle() override;
};
