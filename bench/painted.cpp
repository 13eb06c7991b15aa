/*
 * Filters a widget's events to note its paints while Wait runs the event loop.
 */
#include "bench/painted.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

PaintWatch::PaintWatch(QWidget& w) : widget_(w) {
  w.installEventFilter(this);
}

PaintWatch::~PaintWatch() {
  widget_.removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject*, QEvent* e) {
  if (e->type() == QEvent::Paint) painted = true;
  return false;
}

void PaintWatch::Wait() {
  // Cleared first, so that an earlier paint does not end this wait.
  painted = false;
  QElapsedTimer limit;
  limit.start();
  while (!painted && limit.elapsed() < 60000) QCoreApplication::processEvents();
}
