/*
 * Parses a window description by recursive descent into a tree of StreamComponent. Peek skips
 * blanks and comments and leaves pos_ on the next significant character, from which Value and
 * Record choose what to read. Record calls itself for child records and Value for nested lists.
 * The first fault throws, so no partial tree is returned.
 */
#include "tools/form_text.h"

#include <cctype>
#include <charconv>

#include "errors/exceptions.h"

namespace {

bool IsNameStart(char c) {
  // The cast is needed because the character functions are undefined for negative values, which a
  // plain char above 127 can have.
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
  return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.';
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  StreamComponent Document() {
    StreamComponent root = Record(Name());
    Peek();
    // Tested by position, since Peek also returns '\0' for a zero byte inside the text.
    if (pos_ != text_.size()) Fail("text after the window's record");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) { FailAt(line_, what); }
  [[noreturn]] static void FailAt(int line, const std::string& what) {
    throw Exception("Window description, line " + std::to_string(line) + ": " + what);
  }
  // The next character that is neither blank nor comment; '\0' at the end of the text.
  char Peek() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      // The comment loop stops on the line feed without consuming it, so the next round counts the
      // line.
      if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        if (c == '\n') ++line_;
        ++pos_;
      } else {
        return c;
      }
    }
    return '\0';
  }
  std::string Name() {
    if (!IsNameStart(Peek())) Fail("a name was expected");
    // Taken after Peek, which has moved pos_ past any blanks to the name's first character.
    const size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }
  std::string Quoted() {
    ++pos_;  // the opening quote
    std::string s;
    for (;;) {
      // A line feed inside the quotes is an error, so this loop never has to advance line_.
      if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("the text is not closed on its line");
      char c = text_[pos_++];
      if (c == '"') return s;
      if (c == '\\') {
        // At the end of the text the '\0' fails the next test, as any other wrong escape does.
        c = pos_ < text_.size() ? text_[pos_++] : '\0';
        if (c != '"' && c != '\\') Fail("only \\\" and \\\\ may follow a backslash");
      }
      s += c;
    }
  }
  StreamValue Integer() {
    int32_t v = 0;
    const char* end = text_.data() + text_.size();
    const auto [stop, ec] = std::from_chars(text_.data() + pos_, end, v);
    // A number must not run into a name: "12ab" or "1.5" is refused instead of being read as 12 or
    // 1 with the rest left over. Values outside 32 bits fail through ec.
    if (ec != std::errc() || (stop != end && IsNameChar(*stop)))
      Fail("a 32-bit decimal integer was expected");
    pos_ = static_cast<size_t>(stop - text_.data());
    return StreamValue::Integer(v);
  }
  StreamValue Value() {
    const char c = Peek();
    if (c == '"') return StreamValue::String(Quoted());
    if (c == '@') {
      ++pos_;
      // Looks at the character directly because Name would skip blanks and accept "@ Go".
      if (pos_ >= text_.size() || !IsNameStart(text_[pos_])) Fail("a method name must follow '@'");
      return StreamValue::Ident(Name());
    }
    if (c == '[') {
      ++pos_;
      std::vector<StreamValue> items;
      // Items need no separator beyond what ends each value, and an item may itself be a list.
      while (Peek() != ']') {
        if (Peek() == '\0') Fail("the list is not closed");
        items.push_back(Value());
      }
      ++pos_;
      return StreamValue::List(std::move(items));
    }
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Integer();
    Fail("a value was expected: an integer, \"text\", @Method or [list]");
  }
  // After the component's name: its class, then the body in braces.
  StreamComponent Record(std::string name) {
    StreamComponent c;
    c.name = std::move(name);
    const int line = line_;
    c.className = Name();
    // "P Go" reads as the start of a child record; say so on its own line, not at the next one.
    if (Peek() != '{')
      FailAt(line, "'{' was expected after " + c.name + " " + c.className +
                       " (a method is written @" + c.className + ")");
    ++pos_;
    for (char next = Peek(); next != '}'; next = Peek()) {
      if (next == '\0') Fail("'}' was expected");
      std::string entry = Name();
      // What follows the name decides: "Button1 TButton" starts a child because a second name
      // comes next, while "Left 305" is a property. This works because no value starts with a
      // letter or underscore.
      if (IsNameStart(Peek())) {
        c.children.push_back(Record(std::move(entry)));
        continue;
      }
      if (!c.children.empty())
        Fail("property " + entry + " follows a child record; properties come first");
      c.properties.push_back({std::move(entry), Value()});
    }
    ++pos_;
    return c;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

StreamComponent ParseFormText(std::string_view text) {
  return Parser(text).Document();
}
