#include "platform/widgets/memo.h"

#include <QStringList>

#include "app/errors/exceptions.h"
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
  setPlainText(lines.join(QLatin1Char('\n')));
}
