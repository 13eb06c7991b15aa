/*
 * Changes the text in two ways. Edit, Undo and Redo go through Apply, which calls the observers
 * before and after the store changes. Appended lines enter the store at once, and the observers
 * are told of a whole batch in Complete. Further lines may be written straight into the store's
 * memory through a lent room, and they count only once CloseRoom has taken them in; so Settle
 * comes before the text or a position is used.
 */
#include "platform/widgets/memo/document.h"

#include <string_view>

#include "platform/widgets/memo/line_breaks.h"

namespace {

// The text with every line break a plain "\n".
std::u16string WithPlainBreaks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  bool first = true;
  ForEachLine(text, [&](std::u16string_view line) {
    // The break goes before each line but the first, so that none is added after the last.
    if (!first) out += u'\n';
    first = false;
    out.append(line);
  });
  return out;
}

}  // namespace

TMemoDocument::~TMemoDocument() {
  // The room is the caller's and may outlive the document, while its pointers lead into the
  // store's memory.
  if (room_ != nullptr) *room_ = TLineRoom();
  Withdraw(*this);
}

std::u16string TMemoDocument::SelectedText() const {
  return Store().Mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TMemoDocument::SetText(std::u16string_view text) {
  // The room closes before the store it points into is emptied.
  Settle();
  store_.Remove(0, store_.Length());
  store_.Insert(0, WithPlainBreaks(text));
  ++revision_;
  history_ = TEditHistory();
  caret_ = anchor_ = 0;
  wanted_x_ = -1;
  for (TMemoDocumentObserver* o : observers_) o->TextReset();
}

void TMemoDocument::AppendLatin1Line(std::string_view line, TLineRoom& room) {
  Settle();
  const std::ptrdiff_t end = store_.Length();
  // This has to run before the store grows, because it notes the present length as the start of
  // the batch.
  if (!pending_) StartAppending();
  store_.AppendLatin1Line(line);
  GrewFrom(end);
  const std::span<char> free = store_.LineRoom();
  if (free.empty()) return;
  room.next = room_start_ = free.data();
  room.end = free.data() + free.size();
  room_ = &room;
}

void TMemoDocument::CloseRoom() {
  TLineRoom& room = *room_;
  // The caller moves `next` on as it writes: 30 past room_start_ means 30 characters to take in.
  const std::ptrdiff_t written = room.next - room_start_;
  // The room is emptied even if nothing was written, since later writes through it would not be
  // counted.
  room = TLineRoom();
  room_ = nullptr;
  if (written == 0) return;
  const std::ptrdiff_t end = store_.Length();
  store_.TakeLineRoom(written);
  GrewFrom(end);
}

void TMemoDocument::GrewFrom(std::ptrdiff_t end) {
  ++revision_;
  // A caret or anchor at the end stays at the end, as with any insertion at its place.
  const std::ptrdiff_t now = store_.Length();
  // Each end is tested by itself: when the text grows from 100 to 140, a selection from 60 to 100
  // becomes 60 to 140, and a caret at 60 stays.
  if (caret_ == end) caret_ = now;
  if (anchor_ == end) anchor_ = now;
}

void TMemoDocument::StartAppending() {
  pending_ = true;
  appended_from_ = store_.Length();
  Defer(*this);
}

void TMemoDocument::Flush() {
  if (!pending_) return;
  Withdraw(*this);
  Complete();
}

void TMemoDocument::Complete() {
  // Lines still in the room belong to this batch and must be in the length told below.
  Settle();
  if (!pending_) return;
  // Cleared before the observers are called, so that an edit made by one of them does not tell the
  // batch again.
  pending_ = false;
  history_.Seal();
  // Unlike in Apply, the store already holds the new lines here; they lie at the end and replace
  // nothing, so positions before them still hold.
  for (TMemoDocumentObserver* o : observers_) o->TextChanging(appended_from_, 0);
  for (TMemoDocumentObserver* o : observers_)
    o->TextChanged(appended_from_, 0, store_.Length() - appended_from_);
}

void TMemoDocument::Select(std::ptrdiff_t anchor, std::ptrdiff_t caret) {
  Settle();
  anchor_ = std::clamp<std::ptrdiff_t>(anchor, 0, store_.Length());
  caret_ = std::clamp<std::ptrdiff_t>(caret, 0, store_.Length());
  wanted_x_ = -1;
  NotifyCaret();
}

// Unlike Select, this keeps wanted_x_, and the caller decides whether the column is forgotten.
void TMemoDocument::SetCaret(std::ptrdiff_t pos, bool select) {
  Settle();
  caret_ = std::clamp<std::ptrdiff_t>(pos, 0, store_.Length());
  if (!select) anchor_ = caret_;
  NotifyCaret();
}

void TMemoDocument::NotifyCaret() {
  for (TMemoDocumentObserver* o : observers_) o->CaretChanged();
}

// The store changes, then everything that depends on it.
template <class Change>
void TMemoDocument::Apply(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted,
                          const Change& change) {
  Flush();
  for (TMemoDocumentObserver* o : observers_) o->TextChanging(pos, removed);
  change();
  ++revision_;
  anchor_ = caret_ = pos + inserted;
  wanted_x_ = -1;
  for (TMemoDocumentObserver* o : observers_) o->TextChanged(pos, removed, inserted);
  NotifyCaret();
}

void TMemoDocument::Edit(std::ptrdiff_t from, std::ptrdiff_t to, std::u16string_view text,
                         TEditKind kind) {
  // A long paste mostly has plain breaks already: then it is not copied.
  std::u16string converted;
  // The view may point into `converted`, which therefore has to live until Put returns. Its size
  // is the one after conversion: "a\r\nb" comes in as 4 characters and counts as 3.
  const std::u16string_view inserted =
      HasOtherBreaks(text) ? (converted = WithPlainBreaks(text)) : text;
  Put(from, to, inserted, static_cast<std::ptrdiff_t>(inserted.size()), kind);
}

void TMemoDocument::Edit(std::ptrdiff_t from, std::ptrdiff_t to, const TTextPiece& text,
                         TEditKind kind) {
  Put(from, to, text, text.Length(), kind);
}

template <class Text>
void TMemoDocument::Put(std::ptrdiff_t from, std::ptrdiff_t to, const Text& text,
                        std::ptrdiff_t length, TEditKind kind) {
  Settle();
  from = std::clamp<std::ptrdiff_t>(from, 0, store_.Length());
  // Clamping from `from` on makes a reversed range empty instead of negative: 8 to 3 becomes [8,
  // 8).
  to = std::clamp<std::ptrdiff_t>(to, from, store_.Length());
  if (from == to && length == 0) return;
  // The step keeps the removed chunks themselves, and the inserted text as the store holds it.
  TTextPiece removed = store_.Piece(from, to - from);
  Apply(from, to - from, length, [&] {
    store_.Remove(from, to - from);
    store_.Insert(from, text);
  });
  // The inserted piece is read back from the store, so this must follow Apply, just as `removed`
  // had to be taken before it.
  history_.Record({from, std::move(removed), store_.Piece(from, length)}, kind);
}

void TMemoDocument::ReplaceSelection(std::u16string_view text, TEditKind kind) {
  Edit(SelectionStart(), SelectionEnd(), text, kind);
}

void TMemoDocument::Undo() {
  Settle();
  if (!history_.CanUndo()) return;
  const TEdit e = history_.Undo();
  // The step is turned round: where 5 characters replaced 2 at position 10, the 5 go out, the 2
  // come back and the caret stands at 12.
  Apply(e.pos, e.inserted.Length(), e.removed.Length(), [&] {
    store_.Remove(e.pos, e.inserted.Length());
    store_.Insert(e.pos, e.removed);
  });
}

void TMemoDocument::Redo() {
  Settle();
  if (!history_.CanRedo()) return;
  const TEdit e = history_.Redo();
  // The same step forwards leaves the caret at 15. Like Undo it calls Apply and not Put, so no new
  // step is recorded.
  Apply(e.pos, e.removed.Length(), e.inserted.Length(), [&] {
    store_.Remove(e.pos, e.removed.Length());
    store_.Insert(e.pos, e.inserted);
  });
}
