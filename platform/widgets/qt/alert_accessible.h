// The alert dialog for screen readers and other assistive tools: an alert message named by its
// title.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The accessibility factory for alert dialogs: nullptr for any other object.
QAccessibleInterface* AlertAccessibleFor(const QString& class_name, QObject* object);
