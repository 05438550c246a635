#pragma once

#include <QWidget>

#include <memory>

class OgretmenAuthController;
class OgretmenDenemeSonucState;
class QBoxLayout;
class QLabel;
class QListView;
class QStackedLayout;

// "Deneme Sonuçları" of the teacher home: the institution's trial exams and,
// for the exam tapped, every student's score, nets, subject chips and ranks.
// Both lists are painted rows, so an exam of a thousand students scrolls
// smoothly. It only reads.
class OgretmenDenemeSonucView : public QWidget
{
    Q_OBJECT
public:
    explicit OgretmenDenemeSonucView(QWidget *parent = nullptr);
    ~OgretmenDenemeSonucView() override;

    OgretmenDenemeSonucState *state() const { return m_state; }
    QListView *sinavListesi() const { return m_sinavList; }
    QListView *sonucListesi() const { return m_sonucList; }
    // Runs the exam list again (the refresh button).
    void yenile();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildSinavPane();
    QWidget *buildSonucPane();
    void syncSinavlar();
    void syncSonuclar();

    std::shared_ptr<OgretmenAuthController> m_auth;
    OgretmenDenemeSonucState *m_state;
    QBoxLayout *m_panes = nullptr;
    QStackedLayout *m_sinavStack = nullptr;
    QStackedLayout *m_sonucStack = nullptr;
    QWidget *m_sonucPane = nullptr;
    QListView *m_sinavList = nullptr;
    QListView *m_sonucList = nullptr;
    QLabel *m_sinavCount = nullptr;
    QLabel *m_bosMesaj = nullptr;
    QLabel *m_sonucBaslik = nullptr;
    QLabel *m_sonucCount = nullptr;
    class DenemeJsonModel *m_sinavModel = nullptr;
    class DenemeJsonModel *m_sonucModel = nullptr;
};
