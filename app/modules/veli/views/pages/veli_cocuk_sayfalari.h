#pragma once

#include "services/ders_programi.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class QVBoxLayout;
class DanismanPage;

// The linked child's pages of the parent home, read-only: the weekly study
// programme with today's marks (page 9), the study statistics of a period
// (page 10) and this month's absences from the service (page 11). Each
// shows only the signed-in parent's linked child.

class VeliCocukDersProgramiView : public QWidget
{
    Q_OBJECT
public:
    explicit VeliCocukDersProgramiView(QWidget *parent = nullptr);
    int seciliGun() const { return m_gun; }
    void setSeciliGun(int gun);

private:
    void yukle();
    void render();

    DanismanPage *m_page = nullptr;
    std::optional<DersProgrami> m_program;
    QMap<QString, DersTakip> m_takipler;
    int m_gun = 1;
    QWidget *m_body = nullptr;
};

class VeliCocukIstatistikView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGunler[] = {7, 30, 90, 180, 365};

    explicit VeliCocukIstatistikView(QWidget *parent = nullptr);
    int gunSayisi() const { return m_gunSayisi; }
    void setGunSayisi(int days);
    const std::optional<DersTakipOzet> &ozet() const { return m_ozet; }

private:
    void yukle();
    void render();

    DanismanPage *m_page = nullptr;
    std::optional<DersTakipOzet> m_ozet;
    int m_gunSayisi = 7;
    QWidget *m_body = nullptr;
};

class VeliCocukDevamsizliklarView : public QWidget
{
    Q_OBJECT
public:
    explicit VeliCocukDevamsizliklarView(QWidget *parent = nullptr);
    QCoro::Task<> yukle();

private:
    DanismanPage *m_page = nullptr;
    QWidget *m_body = nullptr;
    int m_token = 0;
};
