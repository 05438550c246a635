#pragma once

#include <QDialog>

// The attachment chooser: four tiles at the bottom of the conversation.
class EkSecici : public QDialog
{
    Q_OBJECT
public:
    enum class Secim { yok, fotograf, video, pdf, dosya };

    explicit EkSecici(QWidget *parent);
    Secim secim() const { return m_secim; }

private:
    Secim m_secim = Secim::yok;
};
