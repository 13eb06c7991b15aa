// The text box for screen readers and other assistive tools: its text, caret and selection,
// and editing through them.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The accessibility factory for text boxes: nullptr for any other object.
QAccessibleInterface* MemoAccessibleFor(const QString& class_name, QObject* object);
