#pragma once

#include <QWidget>

class QVBoxLayout;

namespace bep {

class BepOlusturState;

// Step 6: the whole draft, read-only, before the save.
class Adim6Ozet : public QWidget
{
    Q_OBJECT
public:
    explicit Adim6Ozet(BepOlusturState &taslak, QWidget *parent = nullptr);
    void yenile();
    // Every text shown, for reading back.
    QStringList metinler() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    BepOlusturState &m_taslak;
    QVBoxLayout *m_col;
};

} // namespace bep
