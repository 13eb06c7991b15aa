/*
 * Connects Qt's event handlers and the form's properties to the parts of the multi-line box. Keys,
 * input method, mouse buttons and drags go to input_, while painting, resizing, scrolling and
 * focus go to view_. Edits end up in document_, which tells its observers, so nothing in the
 * handlers repaints after an edit. Base class handlers run first where Qt does work of its own.
 */
#include "platform/widgets/qt/memo/memo.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTimerEvent>

#include "platform/widgets/memo/form_lines.h"
#include "platform/widgets/qt/form.h"

// The form's window becomes the Qt parent, and a parent deletes its children, hence the bare new.
const TControlClass TMemo::Class = {
    "TMemo", [](TForm& owner) -> TControl& { return *new TMemoWidget(&owner.Window()); }};

TMemoWidget::TMemoWidget(QWidget* parent) : TWidgetControl(parent) {
  // The view first: assistive tools hear of a change once it shows.
  document_.AddObserver(view_);
  document_.AddObserver(accessible_events_);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Qt may merge fast key presses into one event, so a key event's text can hold several
  // characters.
  setAttribute(Qt::WA_KeyCompression);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  // Drags arrive at the viewport, which hands them to the drag handlers below.
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setInputMethodHints(Qt::ImhMultiLine);
}

void TMemoWidget::SetProperty(const StreamProperty& p) {
  const std::optional<std::vector<std::string_view>> lines = FormLines(p);
  if (!lines) {
    TControl::SetProperty(p);
    return;
  }
  // Replaces the whole text; an empty list of lines takes this path too, since only a missing one
  // goes to TControl.
  document_.SetText(FormText(*lines));
}

void TMemoLines::AppendOutOfRoom(std::string_view line) {
  WidgetOf(memo_).document_.AppendLatin1Line(line, memo_.room_);
}

// QTextLine counts from the start of its layout, so the line's start and the row's base are added.
// With a line at 1000, a base of 400, and a row from 80 of 40 characters, the result is {1480,
// 1520}.
std::pair<qsizetype, qsizetype> TMemoWidget::RowAt(qsizetype pos) const {
  const TMemoRow r = layout_.RowOf(pos);
  const qsizetype base = document_.Store().LineStart(r.line) + layout_.RowBase(r);
  const QTextLine row = layout_.RowLine(r);
  const qsizetype start = base + row.textStart();
  return {start, start + row.textLength()};
}

QVariant TMemoWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (std::optional<QVariant> answer = input_.InputMethodQuery(query)) return *answer;
  return QAbstractScrollArea::inputMethodQuery(query);
}

bool TMemoWidget::event(QEvent* e) {
  // Keys the box handles itself are not taken by shortcuts of the window.
  if (e->type() == QEvent::ShortcutOverride && input_.Claims(*static_cast<QKeyEvent*>(e))) {
    // Accepted, the key comes back as an ordinary key press instead of setting off a shortcut.
    e->accept();
    return true;
  }
  return QAbstractScrollArea::event(e);
}

void TMemoWidget::paintEvent(QPaintEvent* e) {
  view_.Paint(e->rect());
}

void TMemoWidget::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  view_.Resized();
}

void TMemoWidget::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  view_.LookChanged(e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange);
}

void TMemoWidget::keyPressEvent(QKeyEvent* e) {
  input_.KeyPress(*e);
}

void TMemoWidget::inputMethodEvent(QInputMethodEvent* e) {
  input_.InputMethod(*e);
}

void TMemoWidget::mousePressEvent(QMouseEvent* e) {
  input_.MousePress(*e);
}

void TMemoWidget::mouseMoveEvent(QMouseEvent* e) {
  input_.MouseMove(*e);
}

void TMemoWidget::mouseReleaseEvent(QMouseEvent* e) {
  input_.MouseRelease(*e);
}

void TMemoWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  input_.MouseDoubleClick(*e);
}

void TMemoWidget::wheelEvent(QWheelEvent* e) {
  view_.Wheel(*e);
}

void TMemoWidget::contextMenuEvent(QContextMenuEvent* e) {
  input_.ContextMenu(*e);
}

// Entering is answered like a move, as Qt sends moves only once the enter event is accepted.
void TMemoWidget::dragEnterEvent(QDragEnterEvent* e) {
  input_.DragMove(*e);
}

void TMemoWidget::dragMoveEvent(QDragMoveEvent* e) {
  input_.DragMove(*e);
}

void TMemoWidget::dragLeaveEvent(QDragLeaveEvent*) {
  input_.DragLeave();
}

void TMemoWidget::dropEvent(QDropEvent* e) {
  input_.Drop(*e);
}

void TMemoWidget::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  view_.FocusIn();
}

void TMemoWidget::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  view_.FocusOut();
}

// Blink and Timer return false for an id that is not theirs; what neither takes is Qt's.
void TMemoWidget::timerEvent(QTimerEvent* e) {
  if (!view_.Blink(e->timerId()) && !input_.Timer(e->timerId())) QAbstractScrollArea::timerEvent(e);
}
