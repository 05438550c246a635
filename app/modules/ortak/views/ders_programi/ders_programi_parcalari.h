#pragma once

#include "services/ders_programi.h"
#include "widgets/shell/tap_target.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QPushButton;

// The parts of the weekly-programme pages that the student's and the
// parent's views share.
namespace DersProgramiParcalari {
// "Pzt" .. "Paz" for weekday 1..7.
QString kisaGunAdi(int gun);
// "05.01.2026".
QString tarihMetni(const QDate &tarih);
} // namespace DersProgramiParcalari

// Seven equal cells, Monday to Sunday, each with the short day name and the
// day's block count; the chosen day is filled with the brand blue.
class DersGunSecici : public QWidget
{
    Q_OBJECT
public:
    explicit DersGunSecici(QWidget *parent = nullptr);
    void setGunler(const std::array<int, 7> &blokSayilari, int secili);
    QPushButton *hucre(int gun) const { return m_hucreler[size_t(gun - 1)]; }

Q_SIGNALS:
    void gunSecildi(int gun);

private:
    std::array<QPushButton *, 7> m_hucreler{};
};

// One block of a day: a colour bar, an icon box, subject and topic (struck
// through when done), time, target, the day's answers and a round action
// mark. Read-only cards leave out the answers and the mark and ignore taps.
class DersBlokKarti : public TapTarget
{
    Q_OBJECT
public:
    enum class Gorunum { kayitli, saltOkunur };
    DersBlokKarti(const DersBlok &blok,
                  std::optional<DersTakip> takip,
                  Gorunum gorunum,
                  QWidget *parent = nullptr);
    bool tamamlandi() const { return m_done; }

Q_SIGNALS:
    void secildi();

protected:
    void onTap() override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_done;
    QColor m_renk;
    Gorunum m_gorunum;
};
