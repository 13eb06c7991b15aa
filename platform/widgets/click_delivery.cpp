/*
 * Runs click handlers between the installed hooks, so that an exception is reported and the
 * deferred work is still completed after a reported failure.
 */
#include "platform/widgets/click_delivery.h"

#include <exception>

#include "platform/widgets/deferred_work.h"

namespace {

TClickHooks hooks;

}  // namespace

void SetClickHooks(TClickHooks installed) {
  hooks = installed;
}

void ReportFailure() {
  if (hooks.report == nullptr) std::terminate();
  hooks.report();
}

void DeliverClick(const TNotifyEvent& handler, TObject* Sender) {
  if (!handler) return;
  if (hooks.before != nullptr) hooks.before();
  try {
    handler(Sender);
  } catch (...) {
    ReportFailure();
  }
  CompleteDeferredWork();
}
