// The system clipboard as the box's commands use it: the text written out with CR LF breaks.
#pragma once

#include "platform/widgets/memo/commands.h"

class TBoxClipboard final : public TMemoClipboard {
 public:
  // For the box's window, which it gets once its first message comes.
  explicit TBoxClipboard(void* const& window) : window_(window) {}

  void Put(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) override;
  const TTextPiece* OwnPiece() override { return nullptr; }
  void UseText(const std::function<void(std::u16string_view)>& use) override;
  bool HasText() override;

 private:
  void* const& window_;
};
