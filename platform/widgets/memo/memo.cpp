/*
 * Holds the text box's state and the path its changes take. Typed, pasted and replaced text goes
 * through Edit, which records a step and passes it to ApplyEdit; Undo and Redo call ApplyEdit
 * directly, so they record nothing new. TextChanged and CaretChanged then bring the view and
 * accessibility up to date. SetText bypasses this and starts a new history, and appended lines go
 * straight into the store, with the follow-up left to Complete.
 */
#include "platform/widgets/memo/memo.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <vector>

#include "errors/exceptions.h"
#include "platform/widgets/form.h"
#include "platform/widgets/memo/clipboard_text.h"

namespace {

// Line breaks as every other text of the box has them: CR LF, CR and the Unicode separators
// become "\n".
QString WithPlainBreaks(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r') {
      // Skips the LF of a CR LF, so the pair makes one break: "a\r\nb" becomes "a\nb".
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += u'\n';
    } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      out += u'\n';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

const TControlClass TMemo::Class = {"TMemo",
                                    [](TForm& owner) -> TControl& { return *new TMemo(&owner); }};

TMemo::TMemo(QWidget* parent)
    : QAbstractScrollArea(parent), TControl(static_cast<QWidget&>(*this)) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Qt may merge the presses of a held key, so one key event can carry several characters.
  setAttribute(Qt::WA_KeyCompression);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  setInputMethodHints(Qt::ImhMultiLine);
}

TMemo::~TMemo() {
  // Takes back a completion that Append may have deferred and that would otherwise find the box
  // gone.
  Withdraw(*this);
}

void TMemo::SetProperty(const StreamProperty& p) {
  if (!SameName(p.name, "Lines.Strings")) {
    TControl::SetProperty(p);
    return;
  }
  if (p.value.type != StreamValue::Type::List)
    throw Exception("Invalid property value: Lines.Strings takes a list of texts");
  QStringList lines;
  for (const StreamValue& item : p.value.items) {
    if (item.type != StreamValue::Type::String)
      throw Exception("Invalid property value: Lines.Strings takes a list of texts");
    lines << QString::fromLatin1(item.text.data(), static_cast<qsizetype>(item.text.size()));
  }
  SetText(lines.join(QLatin1Char('\n')));
}

void TMemo::SetText(const QString& text) {
  store_.Remove(0, store_.Length());
  store_.Insert(0, WithPlainBreaks(text));
  // The old steps hold positions in the text that was just replaced.
  history_ = TEditHistory();
  caret_ = anchor_ = 0;
  top_ = Row{};
  DropLayouts();
  viewport()->update();
}

void TMemoLines::Append(std::string_view line) {
  TMemo& m = memo_;
  const qsizetype end = m.store_.Length();
  // Only the first line of a batch defers the completion and notes where the batch starts; the
  // lines after it just add to the store.
  if (!m.pending_) {
    m.pending_ = true;
    m.appended_from_ = end;
    Defer(m);
  }
  m.store_.AppendLatin1Line(line);
  // A caret or anchor at the end stays at the end, as with any insertion at its place.
  const qsizetype now = m.store_.Length();
  // Compared with the end before the line went in: if the length grows from 10 to 16, a caret at
  // 10 moves to 16 and one at 4 stays.
  if (m.caret_ == end) m.caret_ = now;
  if (m.anchor_ == end) m.anchor_ = now;
}

// Completes a waiting batch now, and withdraws the deferred call so that it does not come as well.
void TMemo::Flush() {
  if (!pending_) return;
  Withdraw(*this);
  Complete();
}

void TMemo::Complete() {
  if (!pending_) return;
  pending_ = false;
  // Appended lines are no step in the history; sealing keeps the next typed character from joining
  // a step made before them.
  history_.Seal();
  TextChanged(appended_from_, QString(), store_.Length() - appended_from_);
}

QString TMemo::SelectedText() const {
  return store_.Mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TMemo::Select(qsizetype anchor, qsizetype caret) {
  anchor_ = std::clamp<qsizetype>(anchor, 0, store_.Length());
  caret_ = std::clamp<qsizetype>(caret, 0, store_.Length());
  wanted_x_ = -1;
  CaretChanged();
}

void TMemo::Replace(qsizetype from, qsizetype to, QStringView text) {
  Edit(from, to, text, TEditHistory::Kind::Other);
}

// The store changes, then everything that depends on it.
void TMemo::ApplyEdit(qsizetype pos, qsizetype removed, QStringView inserted) {
  // Has to come before the store changes, because Complete measures the batch from appended_from_
  // to the end of the text.
  Flush();
  // Copied only when an accessibility client is listening, and before the text is removed.
  const QString gone = QAccessible::isActive() ? store_.Mid(pos, removed) : QString();
  store_.Remove(pos, removed);
  store_.Insert(pos, inserted);
  anchor_ = caret_ = pos + inserted.size();
  wanted_x_ = -1;
  TextChanged(pos, gone, inserted.size());
  CaretChanged();
}

void TMemo::Edit(qsizetype from, qsizetype to, QStringView text, TEditHistory::Kind kind) {
  from = std::clamp<qsizetype>(from, 0, store_.Length());
  // `to` is held at or above `from`, so a reversed range such as 8 to 3 becomes an insertion at 8.
  to = std::clamp<qsizetype>(to, from, store_.Length());
  const QString inserted = WithPlainBreaks(text);
  if (from == to && inserted.isEmpty()) return;
  // Recorded while the store still has the old text, and with the breaks already converted, so the
  // length Undo removes is the length that went in.
  history_.Record({from, store_.Mid(from, to - from), inserted}, kind);
  ApplyEdit(from, to - from, inserted);
}

void TMemo::InsertTyped(const QString& text, TEditHistory::Kind kind) {
  Edit(SelectionStart(), SelectionEnd(), text, kind);
}

void TMemo::Undo() {
  if (!history_.CanUndo()) return;
  const TEdit e = history_.Undo();
  // The step applied backwards: if "xyz" replaced "ab" at 4, 3 characters go at 4 and "ab" comes
  // back.
  ApplyEdit(e.pos, e.inserted.size(), e.removed);
}

void TMemo::Redo() {
  if (!history_.CanRedo()) return;
  const TEdit e = history_.Redo();
  ApplyEdit(e.pos, e.removed.size(), e.inserted);
}

void TMemo::Copy(bool to_selection_buffer) {
  // With nothing selected the clipboard keeps what it has. Otherwise setMimeData takes ownership
  // of the new object.
  if (caret_ == anchor_) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QClipboard::Mode mode = to_selection_buffer ? QClipboard::Selection : QClipboard::Clipboard;
  if (to_selection_buffer && !clipboard->supportsSelection()) return;
  // The stretch shares the store's chunks: copying all of a long list costs next to nothing
  // until someone pastes it.
  clipboard->setMimeData(
      new TClipboardText(store_.Piece(SelectionStart(), SelectionEnd() - SelectionStart())), mode);
}

void TMemo::Paste(bool from_selection_buffer) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (from_selection_buffer && !clipboard->supportsSelection()) return;
  const QString text =
      clipboard->text(from_selection_buffer ? QClipboard::Selection : QClipboard::Clipboard);
  if (!text.isEmpty()) InsertTyped(text, TEditHistory::Kind::Other);
}

void TMemo::TextChanged(qsizetype pos, const QString& removed, qsizetype inserted) {
  DropLayouts();
  if (top_.line >= store_.LineCount()) top_ = Row{store_.LineCount() - 1, 0};
  // A change in or above the top line can leave it with fewer rows, so the view goes back to that
  // line's first row.
  if (top_.row > 0 && store_.LineOf(pos) <= top_.line) top_.row = 0;
  viewport()->update();
  if (QAccessible::isActive()) {
    // A replacement is told as a removal and then an insertion, both at `pos`.
    if (!removed.isEmpty()) {
      QAccessibleTextRemoveEvent gone(this, static_cast<int>(pos), removed);
      QAccessible::updateAccessibility(&gone);
    }
    if (inserted > 0) {
      QAccessibleTextInsertEvent added(this, static_cast<int>(pos), store_.Mid(pos, inserted));
      QAccessible::updateAccessibility(&added);
    }
  }
}

void TMemo::CaretChanged() {
  EnsureCaretVisible();
  RestartBlink();
  viewport()->update();
  // Makes the input method ask again, through inputMethodQuery, where the caret is.
  updateMicroFocus();
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, static_cast<int>(caret_));
    QAccessible::updateAccessibility(&moved);
  }
}

void TMemo::SetCaret(qsizetype pos, bool select) {
  caret_ = std::clamp<qsizetype>(pos, 0, store_.Length());
  // Without `select` the anchor follows the clamped caret, which empties the selection.
  if (!select) anchor_ = caret_;
  CaretChanged();
}
