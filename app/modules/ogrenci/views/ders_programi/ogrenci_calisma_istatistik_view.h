#pragma once

#include "modules/ogrenci/controllers/calisma_istatistik_state.h"

#include <QWidget>

class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The student's study figures over a chosen period ("Çalışma
// İstatistikleri", opened from the lesson schedule): tiles, the goal card,
// per-subject rows with a chart and the accuracy card. The student id comes
// from `ogrenciId`; without one it is the signed-in student's.
class OgrenciCalismaIstatistikView : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/ogrenci/calisma-istatistikleri");

    explicit OgrenciCalismaIstatistikView(CalismaIstatistikState::OgrenciId ogrenciId = {},
                                          QWidget *parent = nullptr);

    CalismaIstatistikState &state() const { return *m_state; }
    QPushButton *donemCipi(CalismaIstatistikState::Donem d) const;

    // The summary tiles: with `beklenenli` "Tamamlanan" reads completed/expected.
    static QWidget *ozetGrid(const DersTakipOzet &ozet, bool beklenenli, QWidget *parent);
    static void ac();

private:
    void yenidenKur();
    QWidget *hedefAnalizi(const DersTakipOzet &o, QWidget *parent);
    QWidget *dersDagilim(const DersTakipOzet &o, QWidget *parent);
    QWidget *dogrulukKart(const DersTakipOzet &o, QWidget *parent);

    CalismaIstatistikState *m_state;
    QList<QPushButton *> m_cipler;
    QStackedWidget *m_yigin = nullptr;
    QVBoxLayout *m_icerik = nullptr;
    QWidget *m_govde = nullptr;
};
