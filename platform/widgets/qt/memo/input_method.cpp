// Text from an input method: what it is composing shows at the caret, what it commits is typed.
#include <QAbstractScrollArea>
#include <QInputMethodEvent>

#include <algorithm>

#include "platform/widgets/qt/memo/input.h"

// The new composed text is stored before the document changes, so that rows laid out during the
// edit or the caret move already include it.
void TMemoInput::InputMethod(QInputMethodEvent& e) {
  const bool had_preedit = !layout_.Preedit().isEmpty();
  const QString preedit = e.preeditString();
  // Without a Cursor attribute, the cursor stands at the end of the composed text.
  int cursor = static_cast<int>(preedit.size());
  for (const QInputMethodEvent::Attribute& a : e.attributes())
    if (a.type == QInputMethodEvent::Cursor) cursor = a.start;
  layout_.SetPreedit(preedit, cursor);
  if (!e.commitString().isEmpty() || e.replacementLength() > 0) {
    qsizetype from = document_.SelectionStart(), to = document_.SelectionEnd();
    // A replacement counts from the caret and takes precedence over the selection: with the caret
    // at 10, start -3 and length 3, positions 7 to 10 are replaced.
    if (e.replacementLength() > 0 || e.replacementStart() != 0) {
      const qsizetype length = document_.Store().Length();
      from = std::clamp<qsizetype>(document_.Caret() + e.replacementStart(), 0, length);
      to = std::clamp<qsizetype>(from + e.replacementLength(), from, length);
    }
    document_.Edit(from, to, CoreView(e.commitString()), TEditKind::Typing);
  } else if (had_preedit || !preedit.isEmpty()) {
    // Kept lines may still hold the old composed text, so they go before the caret is set again.
    layout_.Drop();
    // The caret stays where it is; what shows around it changed.
    document_.SetCaret(document_.Caret(), true);
  }
  // A plain commit, with nothing composed before or after, skips this and keeps the laid-out
  // lines.
  if (!preedit.isEmpty() || had_preedit) layout_.Drop();
  box_.viewport()->update();
  e.accept();
}

// The cursor and anchor positions count from the start of the caret's line, because that line is
// the surrounding text reported.
std::optional<QVariant> TMemoInput::InputMethodQuery(Qt::InputMethodQuery query) const {
  const TTextStore& store = document_.Store();
  const qsizetype caret = document_.Caret(), anchor = document_.Anchor();
  const qsizetype line = store.LineOf(caret);
  const qsizetype start = store.LineStart(line);
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: {
      const QRect r = view_.PositionRect(query == Qt::ImCursorRectangle ? caret : anchor);
      return r.translated(box_.viewport()->pos());
    }
    case Qt::ImFont:
      return box_.font();
    case Qt::ImCursorPosition:
      return static_cast<int>(caret - start);
    case Qt::ImAnchorPosition:
      // The anchor may lie on another line: for a line at 100 of length 20, an anchor at 90 gives
      // 0 and one at 130 gives 20.
      return static_cast<int>(std::clamp<qsizetype>(anchor - start, 0, store.LineLength(line)));
    case Qt::ImSurroundingText:
      return QtLine(store, line);
    case Qt::ImCurrentSelection:
      return QtMid(store, document_.SelectionStart(),
                   document_.SelectionEnd() - document_.SelectionStart());
    case Qt::ImHints:
      return static_cast<int>(box_.inputMethodHints());
    case Qt::ImMaximumTextLength:
      return QVariant();
    default:
      return std::nullopt;
  }
}
