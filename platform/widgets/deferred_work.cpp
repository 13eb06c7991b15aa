/*
 * Keeps a list of registered work and completes it from the back, so work registered during a
 * Complete runs next in the same pass.
 */
#include "platform/widgets/deferred_work.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TDeferredWork*>& Pending() {
  static std::vector<TDeferredWork*> pending;
  return pending;
}

}  // namespace

void Defer(TDeferredWork& work) {
  std::vector<TDeferredWork*>& pending = Pending();
  if (std::find(pending.begin(), pending.end(), &work) == pending.end()) pending.push_back(&work);
}

void Withdraw(TDeferredWork& work) {
  std::erase(Pending(), &work);
}

void CompleteDeferredWork() {
  std::vector<TDeferredWork*>& pending = Pending();
  while (!pending.empty()) {
    TDeferredWork* work = pending.back();
    // Removed before it runs, so that Complete can register the same work anew.
    pending.pop_back();
    work->Complete();
  }
}

void BringControlsUpToDate() {
  try {
    CompleteDeferredWork();
  } catch (...) {
  }
}
