#pragma once

#include <QWidget>

class SinavTuru;

// The fixed information texts of the active exam and the closing disclaimer.
class BilgiKarti : public QWidget
{
    Q_OBJECT
public:
    explicit BilgiKarti(const SinavTuru &sinav, QWidget *parent = nullptr);
    // Accent line opacity of the item at `index` (from 0).
    static double vurguOpakligi(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const SinavTuru &m_sinav;
};
