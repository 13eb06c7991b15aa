// Work a control puts off while a command runs: it is completed at the end of each click's
// delivery and before any dialog opens, so what the command did shows behind the dialog and no
// control redoes costly work once per step of the command.
#pragma once

class TDeferredWork {
 public:
  virtual void Complete() = 0;

 protected:
  ~TDeferredWork() = default;
};

// Registers `work` until it is completed or withdrawn; registering it twice keeps one entry.
void Defer(TDeferredWork& work);
void Withdraw(TDeferredWork& work);
// Completes every registered work, the last registered first.
void CompleteDeferredWork();
// Before a failure's dialog, so that what the command did shows behind it: completes the work as
// far as it can. That may itself need memory that is not there; the report of the failure at hand
// comes all the same, and what is left undone waits for the next completion.
void BringControlsUpToDate();
