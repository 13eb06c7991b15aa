/*
 * Hands out a stored value after checking its type, so a mismatch raises an Exception naming the
 * property.
 */
#include "platform/widgets/property_value.h"

#include "errors/exceptions.h"

int32_t IntegerValue(const StreamProperty& property) {
  if (!property.value.IsInteger())
    throw Exception("Invalid property value: " + property.name + " takes an integer");
  return property.value.integer;
}

// The reference points into `property` and lasts no longer than it.
const std::string& TextValue(const StreamProperty& property) {
  if (property.value.type != StreamValue::Type::String)
    throw Exception("Invalid property value: " + property.name + " takes a text");
  return property.value.text;
}
