#include "platform/widgets/deferred_work.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<DeferredWork*>& Pending() {
  static std::vector<DeferredWork*> pending;
  return pending;
}

}  // namespace

void Defer(DeferredWork& work) {
  std::vector<DeferredWork*>& pending = Pending();
  if (std::find(pending.begin(), pending.end(), &work) == pending.end()) pending.push_back(&work);
}

void Withdraw(DeferredWork& work) {
  std::erase(Pending(), &work);
}

void CompleteDeferredWork() {
  std::vector<DeferredWork*>& pending = Pending();
  while (!pending.empty()) {
    DeferredWork* work = pending.back();
    pending.pop_back();
    work->Complete();
  }
}
