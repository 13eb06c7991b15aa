// What a text box holds: its text in the chunked store, the caret and the selection, and the edit
// history. Whoever shows it listens through the observer interface; the document knows nothing of
// the screen.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/deferred_work.h"
#include "platform/widgets/line_room.h"
#include "platform/widgets/memo/edit_history.h"
#include "platform/widgets/memo/text_store.h"

class TMemoDocumentObserver {
 public:
  // [pos, pos + removed) is about to be replaced.
  virtual void TextChanging(std::ptrdiff_t pos, std::ptrdiff_t removed) = 0;
  // [pos, pos + inserted) is the new text where `removed` characters were.
  virtual void TextChanged(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted) = 0;
  // The whole text was set anew; the caret is at its start.
  virtual void TextReset() = 0;
  virtual void CaretChanged() = 0;

 protected:
  ~TMemoDocumentObserver() = default;
};

class TMemoDocument : private TDeferredWork {
 public:
  TMemoDocument() = default;
  ~TMemoDocument();
  TMemoDocument(const TMemoDocument&) = delete;
  TMemoDocument& operator=(const TMemoDocument&) = delete;

  // Observers hear of every change in the order they were added.
  void AddObserver(TMemoDocumentObserver& observer) { observers_.push_back(&observer); }

  // Every reading and every change first takes in the lines written into the room.
  const TTextStore& Store() const {
    Settle();
    return store_;
  }
  // Grows with every change of the text, so that a copy of it can tell it is out of date.
  std::uint64_t Revision() const {
    Settle();
    return revision_;
  }
  std::ptrdiff_t Caret() const {
    Settle();
    return caret_;
  }
  std::ptrdiff_t Anchor() const {
    Settle();
    return anchor_;
  }
  std::ptrdiff_t SelectionStart() const { return std::min(Anchor(), Caret()); }
  std::ptrdiff_t SelectionEnd() const { return std::max(Anchor(), Caret()); }
  bool HasSelection() const { return Caret() != Anchor(); }
  std::u16string SelectedText() const;
  // The column Up and Down keep, -1 for the caret's own: every caret change but theirs forgets it.
  double WantedX() const { return wanted_x_; }
  void SetWantedX(double x) { wanted_x_ = x; }

  // A new text, with no history, the caret at its start.
  void SetText(std::u16string_view text);
  // A new last line, at the very end of the text wherever the caret is, on a line of its own. It
  // is in the text at once; the observers hear of it once the command is done (see TDeferredWork).
  // Then `room` is opened after it where the store has room, for the lines that follow.
  void AppendLatin1Line(std::string_view line, TLineRoom& room);

  // Selects from `anchor` to `caret`.
  void Select(std::ptrdiff_t anchor, std::ptrdiff_t caret);
  // The caret to `pos`; the anchor stays with `select`, else it follows.
  void SetCaret(std::ptrdiff_t pos, bool select);
  // One step the user can undo: [from, to) becomes `text`, the caret stands after it.
  void Edit(std::ptrdiff_t from, std::ptrdiff_t to, std::u16string_view text, TEditKind kind);
  // The same with a piece of a box's store, whose breaks are plain: it goes in as the chunks it
  // shares, without a copy.
  void Edit(std::ptrdiff_t from, std::ptrdiff_t to, const TTextPiece& text, TEditKind kind);
  // The selection becomes `text`.
  void ReplaceSelection(std::u16string_view text, TEditKind kind);
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  void Undo();
  void Redo();

 private:
  void Settle() const {
    // Reading takes in the room's lines; the document itself is never const.
    if (room_ != nullptr) const_cast<TMemoDocument*>(this)->CloseRoom();
  }
  // The lines written into the room become text, and the room closes.
  void CloseRoom();
  // Text was added at `end`, the end of the text until then.
  void GrewFrom(std::ptrdiff_t end);
  // The first line appended since the observers last heard: they will hear once it is done.
  void StartAppending();
  void Complete() override;
  // Appended lines are told before anything else changes.
  void Flush();
  // `change` puts `inserted` characters in place of the `removed` ones at `pos`.
  template <class Change>
  void Apply(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted,
             const Change& change);
  // [from, to) becomes `text` (plain breaks), `length` characters, as one step of the history.
  template <class Text>
  void Put(std::ptrdiff_t from, std::ptrdiff_t to, const Text& text, std::ptrdiff_t length,
           TEditKind kind);
  void NotifyCaret();

  TTextStore store_;
  TEditHistory history_;
  std::ptrdiff_t caret_ = 0;
  std::ptrdiff_t anchor_ = 0;
  double wanted_x_ = -1;
  std::uint64_t revision_ = 0;
  bool pending_ = false;
  std::ptrdiff_t appended_from_ = 0;
  TLineRoom* room_ = nullptr;  // open, or null
  char* room_start_ = nullptr;
  std::vector<TMemoDocumentObserver*> observers_;
};
