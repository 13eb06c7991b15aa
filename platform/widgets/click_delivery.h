// The delivery catch point: a click's handler runs here, and what it raises is reported by the
// failure reporter the application installs. It lies below both the controls and the application,
// so a control delivers its clicks without knowing the application object.
#pragma once

#include "platform/widgets/object.h"

// Reports the failure being handled; it is called from inside a catch block.
using TFailureReporter = void (*)();

// The application installs its reporter while it exists, and nullptr when it is gone.
void SetFailureReporter(TFailureReporter reporter);

// Reports the failure being handled through the installed reporter (call it from a catch block);
// without one there is nobody to report to, and nothing may cross the dispatch: it terminates.
void ReportFailure();

// Runs `handler` with `Sender`, reports what it raises, and completes the work the controls put
// off while it ran.
void DeliverClick(const TNotifyEvent& handler, TObject* Sender);
