// The delivery catch point: a click's handler runs here, and what it raises is reported by the
// application's hooks. It lies below both the controls and the application, so a control delivers
// its clicks without knowing the application object.
#pragma once

#include "platform/widgets/object.h"

// What the application does around each click: `before` runs ahead of the handler, `report`
// reports the failure being handled (it is called from inside a catch block).
struct TClickHooks {
  void (*before)() = nullptr;
  void (*report)() = nullptr;
};

// The application installs its hooks while it exists, and empty ones when it is gone.
void SetClickHooks(TClickHooks hooks);

// Reports the failure being handled through the installed reporter (call it from a catch block);
// without one there is nobody to report to, and nothing may cross the dispatch: it terminates.
void ReportFailure();

// Runs `handler` with `Sender`, reports what it raises, and completes the work the controls put
// off while it ran.
void DeliverClick(const TNotifyEvent& handler, TObject* Sender);
