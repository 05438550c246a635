#pragma once

#include "mesaj_balonu.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

class QPropertyAnimation;

// The messages of one conversation in one painted view: only the bubbles in
// view are drawn, row heights are cached per width, and the voice and video
// players exist only for bubbles that have come into view. A long
// conversation measures the rows near its end and in view first; the rest
// hold an estimate until later turns of the event loop measure them.
class MesajListesiView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit MesajListesiView(QWidget *parent = nullptr);

    // Who is signed in and the first other party's name for the name lines.
    void setKimlik(const QString &rol, qint64 id, const QString &karsiAd);
    void setMesajlar(const QList<Mesaj> &mesajlar);
    const QList<Mesaj> &mesajlar() const { return m_mesajlar; }
    // Asked for an own, not deleted message on a long press or its menu.
    void setOnSil(std::function<void(const Mesaj &)> onSil) { m_onSil = std::move(onSil); }

    bool kendimMi(int row) const;
    // The name printed above row `row`, empty for none.
    QString gonderenAd(int row) const;
    MesajBalonu::Yerlesim yerlesim(int row) const;
    // Top of row `row` in content coordinates.
    int satirUstu(int row) const { return m_ust.value(row); }
    int icerikYuksekligi() const { return m_ust.isEmpty() ? 0 : m_ust.last(); }
    int satirAt(int y) const;
    // Rows whose layout was computed since the last width change (tests, benches).
    int olculenSatir() const { return m_olculen; }
    // Rows still holding an estimated height.
    int tahminiSatir() const { return m_tahminiSayisi; }
    // The player widget of a voice or video message, once made.
    QWidget *oynatici(qint64 mesajId) const { return m_oynaticilar.value(mesajId); }

    void sonaKaydir(bool animasyon = true);
    bool sondaMi() const;

    static constexpr int kBosluk = 10;
    static constexpr int kUzunBasmaMs = 500;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void yenidenDiz();
    // Measures the estimated rows in view (all: `hepsi`), keeping what is in
    // view where it is; true when a height changed.
    bool tahminleriOlc(bool hepsi = false);
    void sonrakiOlcum();
    void kaydirmaGuncelle();
    void oynaticilariYerlestir();
    int yukseklik(int row) const;
    QPixmap resim(const Mesaj &m, bool *hatali = nullptr) const;
    bool silinebilir(int row) const;

    QList<Mesaj> m_mesajlar;
    QList<bool> m_isimli;
    QList<int> m_ust; // prefix tops; one more entry than rows
    QString m_rol;
    qint64 m_id = 0;
    QString m_karsiAd;
    int m_genislik = -1;
    mutable QHash<quint64, int> m_yukseklikler;
    mutable int m_olculen = 0;
    QList<bool> m_tahmini; // per row: the height is an estimate
    int m_tahminiSayisi = 0;
    bool m_olcuyor = false;
    QTimer m_olcum;
    QHash<qint64, QPointer<QWidget>> m_oynaticilar;
    std::function<void(const Mesaj &)> m_onSil;
    QTimer m_uzunBasma;
    int m_basilan = -1;
    QPropertyAnimation *m_kaydirma = nullptr;
};
