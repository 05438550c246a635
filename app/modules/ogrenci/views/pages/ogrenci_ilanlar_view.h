#pragma once

#include <QWidget>

#include <memory>

class OgrenciIlanlarState;
class QLineEdit;
class QListView;
class QStackedWidget;

// The student's listings: a search field and category chips that ask the
// service again, and the listing cards. "Başvur" leads to the counsellor's
// profile, where the student writes or books.
class OgrenciIlanlarView : public QWidget
{
    Q_OBJECT
public:
    explicit OgrenciIlanlarView(QWidget *parent = nullptr);
    ~OgrenciIlanlarView() override;

    const std::shared_ptr<OgrenciIlanlarState> &state() const { return m_state; }
    QListView *list() const { return m_list; }
    QLineEdit *searchField() const { return m_search; }
    // Where a card's "Başvur" button lies, in viewport coordinates.
    QRect applyButtonRect(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *chips();
    void syncContent();
    void fitList();

    std::shared_ptr<OgrenciIlanlarState> m_state;
    QLineEdit *m_search = nullptr;
    QWidget *m_chips = nullptr;
    QStackedWidget *m_content = nullptr;
    QListView *m_list = nullptr;
};
