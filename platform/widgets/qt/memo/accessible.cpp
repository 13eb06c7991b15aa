#include "platform/widgets/qt/memo/accessible.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>

#include "platform/widgets/memo/accessible_text.h"
#include "platform/widgets/qt/memo/memo.h"
#include "platform/widgets/qt/memo/qt_text.h"

namespace {

int Clamped(qsizetype n) {
  return static_cast<int>(std::min<qsizetype>(n, INT_MAX));
}

class TMemoAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit TMemoAccessible(TMemoWidget* memo)
      : QAccessibleWidget(memo, QAccessible::EditableText), memo_(*memo) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Value();
    QString s = QAccessibleWidget::text(t);
    // A text box has no caption, so its control name stands for one.
    if (t == QAccessible::Name && s.isEmpty()) s = memo_.objectName();
    return s;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }

  // Text.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || memo_.SelectionStart() == memo_.SelectionEnd()) return;
    *start = Clamped(memo_.SelectionStart());
    *end = Clamped(memo_.SelectionEnd());
  }
  int selectionCount() const override {
    return memo_.SelectionStart() == memo_.SelectionEnd() ? 0 : 1;
  }
  void addSelection(int start, int end) override { memo_.Select(start, end); }
  void removeSelection(int index) override {
    if (index == 0) memo_.Select(memo_.CaretPosition(), memo_.CaretPosition());
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) memo_.Select(start, end);
  }
  int cursorPosition() const override { return Clamped(memo_.CaretPosition()); }
  void setCursorPosition(int position) override { memo_.Select(position, position); }
  QString text(int start, int end) const override {
    if (end < start) return {};
    const TTextSpan whole = WholeCharacters(memo_.Store(), start, end);
    return memo_.Mid(whole.start, whole.Length());
  }
  int characterCount() const override { return Clamped(memo_.Length()); }
  QRect characterRect(int offset) const override {
    const QRect r = memo_.PositionRect(offset);
    if (r.isNull()) return {};
    const QRect next = memo_.PositionRect(offset + 1);
    QRect c = r;
    if (!next.isNull() && next.top() == r.top() && next.left() > r.left())
      c.setRight(next.left() - 1);
    return QRect(memo_.viewport()->mapToGlobal(c.topLeft()), c.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Clamped(memo_.PositionAt(memo_.viewport()->mapFromGlobal(point)));
  }
  void scrollToSubstring(int start, int) override { memo_.Select(start, start); }
  // The same for the whole text, in the words Qt's own text box uses.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    const QFont f = memo_.font();
    const QString size = f.pointSizeF() > 0 ? QString::number(f.pointSizeF()) + "pt"
                                            : QString::number(f.pixelSize()) + "px";
    // Qt 6.8 names the text's strike-through too, where 6.4 does not.
    const char* strike_through =
        QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? "text-line-through-type:none;" : "";
    return QStringLiteral(
               "font-family:\"%1\";font-size:%2;font-weight:%3;font-style:%4;"
               "%5text-position:baseline;text-align:left;")
        .arg(f.family(), size, f.bold() ? "bold" : "normal",
             f.style() == QFont::StyleNormal ? "normal" : "italic", strike_through);
  }

  // Words and rows as Qt's own text box gives them (see TextAt); before and after are the pieces
  // next to the one at the offset, words across spaces and line breaks.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    return Piece(TextAt(offset, type), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    const auto at = TextAt(offset, type);
    qsizetype before = at.first;
    // Words are apart by spaces and line breaks.
    if (type == QAccessible::WordBoundary)
      while (before > 0 && QChar(memo_.Store().At(before - 1)).isSpace()) --before;
    if (before == 0) return Piece({0, 0}, start, end);
    return Piece(TextAt(Clamped(before - 1), type), start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    const auto at = TextAt(offset, type);
    const qsizetype length = memo_.Length();
    qsizetype next = at.second;
    // The next piece begins after the spaces and the line break that end this one.
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
      if (next < length) ++next;
    } else if (type == QAccessible::WordBoundary) {
      while (next < length && QChar(memo_.Store().At(next)).isSpace()) ++next;
    }
    if (next >= length || next == at.first) return Piece({length, length}, start, end);
    return Piece(TextAt(Clamped(next), type), start, end);
  }

  // Editing.
  void deleteText(int start, int end) override { memo_.Replace(start, end, QString()); }
  void insertText(int offset, const QString& text) override { memo_.Replace(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    memo_.Replace(start, end, text);
  }

 private:
  QString Piece(std::pair<qsizetype, qsizetype> span, int* start, int* end) const {
    *start = Clamped(span.first);
    *end = Clamped(span.second);
    return memo_.Mid(span.first, span.second - span.first);
  }

  // A character; a word or a run of punctuation (in the spaces after one, that one); a row on the
  // screen without its line break; a line; the whole text. Only the line around the offset is
  // read.
  std::pair<qsizetype, qsizetype> TextAt(int offset, QAccessible::TextBoundaryType type) const {
    const TTextStore& store = memo_.Store();
    const qsizetype pos = std::clamp<qsizetype>(offset, 0, store.Length());
    const qsizetype line = store.LineOf(pos);
    const qsizetype line_start = store.LineStart(line);
    const qsizetype line_end = line_start + store.LineLength(line);
    switch (type) {
      case QAccessible::CharBoundary: {
        const TTextSpan c = CharacterAt(store, pos);
        return {c.start, c.end};
      }
      case QAccessible::LineBoundary:
        return memo_.RowAt(pos);
      case QAccessible::ParagraphBoundary:
        return {line_start, line_end};
      case QAccessible::NoBoundary:
        return {0, store.Length()};
      default:
        break;
    }
    const QString text = QtLine(store, line);
    const int at = static_cast<int>(pos - line_start);
    QTextBoundaryFinder finder(type == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                                     : QTextBoundaryFinder::Word,
                               text);
    // The pieces between boundaries that are not spaces: words, punctuation, or sentences.
    qsizetype found_start = -1, found_end = -1;
    for (qsizetype from = 0, b = finder.toNextBoundary(); b > 0 && from <= at;
         from = b, b = finder.toNextBoundary()) {
      const bool spaces =
          std::all_of(text.begin() + from, text.begin() + b, [](QChar c) { return c.isSpace(); });
      if (!spaces) {
        found_start = from;
        found_end = b;
      }
    }
    if (found_start < 0) return {line_start, line_start};
    return {line_start + found_start, line_start + found_end};
  }

  // The core's value, its lines in view from the one at the top left to the one at the bottom
  // right.
  QString Value() const {
    const TTextStore& store = memo_.Store();
    const QWidget* view = memo_.viewport();
    const qsizetype top = store.LineOf(memo_.PositionAt(QPoint(0, 0)));
    const qsizetype bottom =
        store.LineOf(memo_.PositionAt(QPoint(view->width() - 1, view->height() - 1)));
    return QtView(value_.Of(store, memo_.Revision(), top, bottom)).toString();
  }

  TMemoWidget& memo_;
  mutable TAccessibleValue value_{u"\n"};
};

}  // namespace

QAccessibleInterface* MemoAccessibleFor(const QString&, QObject* object) {
  if (auto* memo = dynamic_cast<TMemoWidget*>(object)) return new TMemoAccessible(memo);
  return nullptr;
}
