#pragma once

#include <QWidget>

class QPushButton;
class QStackedWidget;

// The student's exam tracking: totals over the page's sample exams, the
// exams, the development of the TYT nets and the goals with the season's key
// dates. Only the exam count and the targets come from the student's record.
class OgrenciSinavTakipView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciSinavTakipView(bool standalone = false, QWidget *parent = nullptr);

    int seciliSekme() const;
    void sekmeSec(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *govde();
    QWidget *ozet();
    QWidget *denemelerSekmesi();
    QWidget *netSekmesi();
    QWidget *hedefSekmesi();
    void hedefGuncelle();

    QStackedWidget *m_sekmeler = nullptr;
    QList<QPushButton *> m_dugmeler;
    QWidget *m_hedefKart = nullptr;
    QWidget *m_govde = nullptr;
};
