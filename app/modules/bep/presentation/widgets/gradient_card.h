#pragma once

#include <QBrush>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace bep {

// The module's card surface: rounded, thinly bordered, on a given fill or a
// light diagonal gradient, with soft or medium shadows. With a tap action
// the whole card reacts to the pointer and emits `tiklandi`.
class GradientCard : public QWidget
{
    Q_OBJECT
public:
    enum class Golge { yok, yumusak, orta };
    using Dolgu = std::function<QBrush()>; // read at every paint

    explicit GradientCard(QWidget *parent = nullptr);

    void setDolgu(Dolgu dolgu);
    void setGolge(Golge golge);
    void setIcBosluk(int bosluk);
    void setDokunulabilir(bool acik);
    bool dokunulabilir() const { return m_dokunulabilir; }
    void setKenarRengi(const QColor &renk);
    QVBoxLayout *icerik() const { return m_icerik; }

    static constexpr int golgePayi = 4;

Q_SIGNALS:
    void tiklandi();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QVBoxLayout *m_icerik;
    Dolgu m_dolgu;
    Golge m_golge = Golge::yumusak;
    QColor m_kenar;
    bool m_dokunulabilir = false;
    bool m_basili = false;
    bool m_uzerinde = false;
};

} // namespace bep
