#include "platform/widgets/click_delivery.h"

#include <exception>

#include "platform/widgets/deferred_work.h"

namespace {

TClickHooks hooks;

}  // namespace

void SetClickHooks(TClickHooks installed) {
  hooks = installed;
}

void DeliverClick(const TNotifyEvent& handler, TObject* Sender) {
  if (!handler) return;
  if (hooks.before != nullptr) hooks.before();
  try {
    handler(Sender);
  } catch (...) {
    // Without an application there is nobody to report to, and nothing may cross the dispatch.
    if (hooks.report == nullptr) std::terminate();
    hooks.report();
  }
  CompleteDeferredWork();
}
