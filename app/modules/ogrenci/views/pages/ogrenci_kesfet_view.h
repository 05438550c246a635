#pragma once

#include <QWidget>

#include <memory>

class OgrenciKesfetState;
class QVBoxLayout;

// The student home's "Keşfet" tab: atlas shortcuts, the top ten programmes
// per score type, trend topics, categories, counsellors and listings from
// the service and the quote of the day. Loads once, when made.
class OgrenciKesfetView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciKesfetView(QWidget *parent = nullptr);
    ~OgrenciKesfetView() override;

    const std::shared_ptr<OgrenciKesfetState> &state() const { return m_state; }
    int selectedScoreType() const { return m_tab; }
    void selectScoreType(int index);

private:
    void rebuild();
    QWidget *topProgrammes(QWidget *parent);

    std::shared_ptr<OgrenciKesfetState> m_state;
    QWidget *m_content = nullptr;
    QWidget *m_top = nullptr;
    QVBoxLayout *m_column = nullptr;
    int m_tab = 0;
};
