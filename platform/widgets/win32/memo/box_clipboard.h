// The system clipboard as the box's commands use it: the text written out with CR LF breaks, and
// the box's own copy kept to be pasted as the chunks it shares.
#pragma once

#include "platform/widgets/memo/commands.h"
#include "platform/widgets/win32/memo/clipboard.h"

class TBoxClipboard final : public TMemoClipboard {
 public:
  // For the box's window, which it gets once its first message comes.
  explicit TBoxClipboard(void* const& window) : window_(window) {}

  void Put(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) override;
  const TTextPiece* OwnPiece() override { return own_.Get(window_); }
  void UseText(const std::function<void(std::u16string_view)>& use) override;
  bool HasText() override;
  // For the system's messages on the box's copy: a program reads it, the box goes, another
  // program takes the clipboard.
  TOwnClipboardCopy& Own() { return own_; }

 private:
  void* const& window_;
  TOwnClipboardCopy own_;
};
