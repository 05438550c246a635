#pragma once

#include <QDialog>

class QPlainTextEdit;
class QSlider;

// Asks the optional reason of a rejection or, with `iptal`, a cancellation.
class RandevuNedenDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RandevuNedenDialog(bool iptal, QWidget *parent = nullptr);
    // As typed, also empty.
    QString neden() const;
    QPlainTextEdit *alan() const { return m_alan; }

private:
    QPlainTextEdit *m_alan = nullptr;
};

// Asks the score (1 to 5) and an optional comment of a completed appointment.
class RandevuPuanDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RandevuPuanDialog(QWidget *parent = nullptr);
    double puan() const;
    QString yorum() const;
    QSlider *kaydirici() const { return m_puan; }
    QPlainTextEdit *alan() const { return m_yorum; }

private:
    QSlider *m_puan = nullptr;
    QPlainTextEdit *m_yorum = nullptr;
};

// A plain-text field as high as `satir` lines.
QPlainTextEdit *satirliAlan(const QString &ipucu, int satir, QWidget *parent = nullptr);
