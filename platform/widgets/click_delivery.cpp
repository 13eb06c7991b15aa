#include "platform/widgets/click_delivery.h"

#include <exception>

#include "platform/widgets/deferred_work.h"

namespace {

TFailureReporter failure_reporter = nullptr;

}  // namespace

void SetFailureReporter(TFailureReporter reporter) {
  failure_reporter = reporter;
}

void ReportFailure() {
  if (failure_reporter == nullptr) std::terminate();
  failure_reporter();
}

void DeliverClick(const TNotifyEvent& handler, TObject* Sender) {
  if (!handler) return;
  try {
    handler(Sender);
  } catch (...) {
    ReportFailure();
  }
  CompleteDeferredWork();
}
