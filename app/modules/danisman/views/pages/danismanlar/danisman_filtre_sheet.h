#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class QVBoxLayout;

// The directory's "Detaylı Filtre" sheet: rises from the bottom of the
// window over a dimmed backdrop; four sections of gradient chips and the
// "Temizle" / "Filtreleri Uygula" footer. It keeps no choices of its own:
// it reads and sets them through its page's hooks.
class DanismanFiltreSheet : public QWidget
{
    Q_OBJECT
public:
    enum class Bolum { kategori, gorusme, onay, siralama };
    struct Hooks
    {
        std::function<QString(Bolum)> value;
        std::function<void(Bolum, const QString &)> set;
        std::function<void()> clear;
        std::function<void()> apply;
    };

    DanismanFiltreSheet(QWidget *window, Hooks hooks);

    // Redraws the chips from the current values.
    void refresh();
    QAbstractButton *chip(Bolum bolum, const QString &value) const;
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    Hooks m_hooks;
    QWidget *m_panel = nullptr;
    QList<std::pair<Bolum, QAbstractButton *>> m_chips;
};
