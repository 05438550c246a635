#pragma once

#include "widgets/app_shell.h"

#include <QWidget>

#include <functional>

class DudiGrid;
class EmptyState;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

// The frame of the guidance grid pages: the top navigation bar over a
// scrolled column, a state stack (spinner while loading, an empty state,
// the tile grid), a refresh button with F5, and an add button for editors.
class DudiGridPage : public QWidget
{
    Q_OBJECT
public:
    // Admins, institutions and teachers edit the guidance content.
    static bool yetkili(const QString &rolKelimesi);
    bool isLoading() const { return m_loading; }

protected:
    DudiGridPage(bool standalone, int bottomMargin, QWidget *parent);

    // The column the subclass fills with its headings before the states.
    QVBoxLayout *inner() const { return m_inner; }
    // Ends the column with the state stack; `empty` and `grid` are children of `host()`.
    QWidget *stateHost() const { return m_stateHost; }
    void addStates(QWidget *empty, DudiGrid *grid, int spacingAfter = 0);
    // The red add button in the corner, or null when `rol` may not edit.
    QPushButton *addButton(const QString &rol, const QString &label, std::function<void()> onClick);
    // The page inside its shell; refresh and F5 call `reload`.
    void installShell(AppShell::Config config, std::function<void()> reload);
    // Spinner while loading, the empty state without tiles, else the tiles.
    void showTiles(const QList<QWidget *> &tiles);
    // A failed load with nothing to show: the reason and "Tekrar Dene" (reload).
    void showFailure(const QString &message);

    void resizeEvent(QResizeEvent *event) override;

    bool m_loading = true;

private:
    bool m_standalone;
    int m_bottomMargin;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_inner = nullptr;
    QWidget *m_stateHost = nullptr;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_spinner = nullptr;
    QWidget *m_empty = nullptr;
    DudiGrid *m_grid = nullptr;
    EmptyState *m_failure = nullptr;
};
