// The image control for screen readers and other assistive tools: a picture named after the
// control, described by what was drawn on it.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The accessibility factory for image controls: nullptr for any other object.
QAccessibleInterface* ImageAccessibleFor(const QString& class_name, QObject* object);
