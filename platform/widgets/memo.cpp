/*
 * Fills a text box from a stored list and appends lines to it in batches. Appended lines gather in
 * a string, and Complete writes them to the document as a single edit; until then the document
 * does not contain them. The first line of a batch checks whether the document ends in a break,
 * and later ones rely on the break the previous line left.
 */
#include "platform/widgets/memo.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>

#include "errors/exceptions.h"
#include "platform/widgets/form.h"

const TControlClass TMemo::Class = {"TMemo",
                                    [](TForm& owner) -> TControl& { return *new TMemo(&owner); }};

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), TControl(static_cast<QWidget&>(*this)) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
}

TMemo::~TMemo() {
  Withdraw(*this);
}

void TMemo::SetProperty(const StreamProperty& p) {
  if (!SameName(p.name, "Lines.Strings")) {
    TControl::SetProperty(p);
    return;
  }
  if (p.value.type != StreamValue::Type::List)
    throw Exception("Invalid property value: Lines.Strings takes a list of texts");
  // Gathered in full before the box is touched, so a bad item leaves the old text in place.
  QStringList lines;
  for (const StreamValue& item : p.value.items) {
    if (item.type != StreamValue::Type::String)
      throw Exception("Invalid property value: Lines.Strings takes a list of texts");
    lines << QString::fromLatin1(item.text.data(), static_cast<qsizetype>(item.text.size()));
  }
  setPlainText(lines.join(QLatin1Char('\n')));
}

bool TMemo::EndsWithLineBreak() const {
  const QTextDocument* d = document();
  // A block's length counts its separator, so 1 means an empty last line. An empty document also
  // counts as ended, which spares it a blank first line.
  return d->isEmpty() || (d->blockCount() > 1 && d->lastBlock().length() == 1);
}

void TMemoLines::Append(std::string_view line) {
  std::string& pending = memo_.pending_;
  if (pending.empty()) {
    Defer(memo_);
    // With "ab" in the box, appending 5 and then 7 gathers break, 5, break, 7, break.
    if (!memo_.EndsWithLineBreak()) pending += '\n';
  }
  pending.append(line);
  pending += '\n';
}

void TMemo::Complete() {
  if (pending_.empty()) return;
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  end.beginEditBlock();  // one change for the layout and the undo history, however many lines
  end.insertText(QString::fromLatin1(pending_.data(), static_cast<qsizetype>(pending_.size())));
  end.endEditBlock();
  pending_.clear();
}
