// Waiting for a widget's next paint, and the window system for the length of one benchmark.
#pragma once

#include <QObject>

#include "platform/widgets/application.h"

class QWidget;

class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& w);
  ~PaintWatch() override;
  bool eventFilter(QObject*, QEvent* e) override;
  // Handles events until the widget has been painted (one minute at most).
  void Wait();
  bool painted = false;

 private:
  QWidget& widget_;
};

// The window system, for as long as one benchmark runs (the start-up benchmarks make their own).
struct Platform {
  Platform() { app.Initialize(); }
  TApplication app;
};
