/*
 * Checks and reads the list of texts in one property, and joins such texts into one UTF-16 text
 * with LF between them.
 */
#include "platform/widgets/memo/form_lines.h"

#include "errors/exceptions.h"
#include "platform/widgets/same_name.h"

std::optional<std::vector<std::string_view>> FormLines(const StreamProperty& p) {
  if (!SameName(p.name, "Lines.Strings")) return std::nullopt;
  const auto invalid = [] {
    return Exception("Invalid property value: Lines.Strings takes a list of texts");
  };
  if (p.value.type != StreamValue::Type::List) throw invalid();
  // These views own no characters, so the texts they refer to must outlive them.
  std::vector<std::string_view> lines;
  lines.reserve(p.value.items.size());
  for (const StreamValue& item : p.value.items) {
    if (item.type != StreamValue::Type::String) throw invalid();
    lines.emplace_back(item.text);
  }
  return lines;
}

std::u16string FormText(const std::vector<std::string_view>& lines) {
  std::u16string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += u'\n';
    // By way of unsigned char: where char is signed, byte 0xE9 would otherwise widen to 0xFFE9,
    // not 0x00E9.
    for (const char c : lines[i]) text += static_cast<char16_t>(static_cast<unsigned char>(c));
  }
  return text;
}
