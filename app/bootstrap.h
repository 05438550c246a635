#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace Bootstrap {

inline constexpr const char *kInitialRoute = "/splash";

// One step of start-up; the sequence awaits each before the next.
struct Step
{
    QString name;
    std::function<QCoro::Task<>()> run;
    // Run after the root view's first frame, in order, while the splash
    // shows (what the splash itself does not need).
    bool afterFirstFrame = false;
};

// The start-up steps in their order.
QList<Step> startupSteps();
// Lets the event loop turn once (a window shown meanwhile paints its first
// frame), then runs `steps` in order inside the guarded zone and makes the root view
// on the initial route. A step that throws ends start-up there (the zone
// logs it) and no root view is made: nullptr. The steps after the first
// frame run once the root view has painted, inside StartupGate.
QCoro::Task<QWidget *> start(QList<Step> steps);
// The root view on `initialRoute`.
QWidget *createRootView(const QString &initialRoute);
// What the window shows when start-up ended early: the Turkish notice and
// where the log files are.
QWidget *createFailureView();

// Runs the start-up sequence; the root view is placed into `view` once made,
// or the failure view when start-up ended early, also in a step after the
// first frame (never an empty window).
// The host program's window, behind its single-instance guard, is the only
// place the view lives (through the embedding interface).
void startInto(QWidget *view, QList<Step> steps = startupSteps());
// Loads the image format plugins on a worker thread; the first image read
// (a line edit's clear button, a photo) otherwise loads them on the UI thread.
void preloadImagePlugins();
// Registers the asset fonts again (fonts changed while running).
void reloadFonts();
} // namespace Bootstrap
