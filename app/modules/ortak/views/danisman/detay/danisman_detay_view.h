#pragma once

#include "modules/ortak/models/danisman_model.h"
#include "modules/ortak/views/danisman/danisman_sayfa_rolu.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class DanismanDetayHeader;
class QGraphicsOpacityEffect;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVariantAnimation;
class QVBoxLayout;

// One counsellor's public profile, read fresh from the service by the id in
// the route: the collapsing header, the statistics strip, the section cards
// and the message, call and WhatsApp row. A whole-window page of its own.
class DanismanDetayView : public QWidget
{
    Q_OBJECT
public:
    // `id` is the route's path parameter (none when the route lacks it).
    explicit DanismanDetayView(std::optional<QString> id, QWidget *parent = nullptr);
    // The profile as `rol` sees it ("Mesaj Gönder" leads where the role's does).
    DanismanDetayView(std::optional<QString> id, DanismanSayfaRolu rol, QWidget *parent = nullptr);
    ~DanismanDetayView() override;

    // The path parameter of the route being built.
    static std::optional<QString> routeId();

    bool isLoading() const { return m_loading; }
    const std::optional<QString> &errorText() const { return m_error; }
    const std::optional<DanismanModel> &danisman() const { return m_danisman; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> loadDanisman(std::optional<QString> id);
    void showOutcome();
    QWidget *buildLoadingView();
    QWidget *buildErrorView(const QString &text);
    QWidget *buildContent(const DanismanModel &d);
    void startAnimations();
    void applyProgress(double ms);
    void updatePinnedBar();
    void close();

    DanismanSayfaRolu m_rol;
    std::optional<DanismanModel> m_danisman;
    bool m_loading = true;
    std::optional<QString> m_error;
    bool m_closed = false;

    QStackedWidget *m_stack = nullptr;
    QScrollArea *m_scroll = nullptr;
    DanismanDetayHeader *m_header = nullptr;
    QWidget *m_pinnedBar = nullptr;
    QToolButton *m_back = nullptr;
    QWidget *m_column = nullptr;
    struct Entrance
    {
        QWidget *widget;
        QGraphicsOpacityEffect *effect;
        int durationMs; // 0: the statistics strip, which follows its own clock
    };
    QList<Entrance> m_entrances;
    QVBoxLayout *m_columnLayout = nullptr;
    QVariantAnimation *m_clock = nullptr;
    QVariantAnimation *m_pulse = nullptr;
};
