#pragma once

#include <QCoroTask>
#include <QMetaType>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QHBoxLayout;
class QVBoxLayout;
class QStackedWidget;
class SoruCozmeState;
struct AtamaSoru;

// What the solving page is opened with; the student is the signed-in one.
struct SoruCozArgs
{
    qint64 atamaId = 0;
};
Q_DECLARE_METATYPE(SoruCozArgs)

// A student answers one assignment question by question and hands it in.
// Ends (route result true) after a completion.
class SoruCozmeView : public QWidget
{
    Q_OBJECT
public:
    SoruCozmeView(qint64 atamaId, qint64 ogrenciId, QWidget *parent = nullptr);
    ~SoruCozmeView() override;

    SoruCozmeState *state() const { return m_state; }
    QCoro::Task<> tamamla();

Q_SIGNALS:
    // The page is done; `tamamlandi` after a completion.
    void bitti(bool tamamlandi);

private:
    void ciz();
    void seritCiz();
    QWidget *soruEkrani(const AtamaSoru &soru);
    void git(int index);

    SoruCozmeState *m_state;
    QStackedWidget *m_stack;
    QLabel *m_baslik = nullptr;
    QProgressBar *m_ilerleme = nullptr;
    QHBoxLayout *m_serit = nullptr;
    QScrollArea *m_alan = nullptr;
    QPushButton *m_onceki = nullptr;
    QPushButton *m_sonraki = nullptr;
    QPushButton *m_bitir = nullptr;
    QPlainTextEdit *m_acik = nullptr;
    qint64 m_acikSoru = 0;
    int m_cizilen = -1;
};
