#include "tools/form_text.h"

#include <cctype>
#include <charconv>

#include "app/errors/exceptions.h"

namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  StreamComponent Document() {
    StreamComponent root = Object();
    SkipSpace();
    if (pos_ != text_.size()) Fail("text after the last 'end'");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    throw Exception("Form text, line " + std::to_string(line_) + ": " + what);
  }
  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }
  static bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
  }
  std::string Name() {
    SkipSpace();
    const size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    if (pos_ == start) Fail("a name was expected");
    return std::string(text_.substr(start, pos_ - start));
  }
  void Expect(char c) {
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != c) Fail(std::string("'") + c + "' was expected");
    ++pos_;
  }
  bool PeekWord(std::string_view word) {
    SkipSpace();
    if (text_.substr(pos_, word.size()) != word) return false;
    const size_t after = pos_ + word.size();
    return after == text_.size() || !IsNameChar(text_[after]);
  }
  std::string Quoted() {
    Expect('\'');
    std::string s;
    for (;;) {
      if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("unterminated text");
      const char c = text_[pos_++];
      if (c != '\'') {
        s += c;
      } else if (pos_ < text_.size() && text_[pos_] == '\'') {
        s += '\'';
        ++pos_;
      } else {
        return s;
      }
    }
  }
  StreamValue Value() {
    SkipSpace();
    if (pos_ >= text_.size()) Fail("a value was expected");
    const char c = text_[pos_];
    if (c == '\'') return StreamValue::String(Quoted());
    if (c == '(') {
      ++pos_;
      std::vector<StreamValue> items;
      for (SkipSpace(); pos_ < text_.size() && text_[pos_] != ')'; SkipSpace())
        items.push_back(Value());
      Expect(')');
      return StreamValue::List(std::move(items));
    }
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      int32_t v = 0;
      const auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), v);
      if (ec != std::errc()) Fail("a 32-bit integer was expected");
      pos_ = static_cast<size_t>(end - text_.data());
      return StreamValue::Integer(v);
    }
    return StreamValue::Ident(Name());
  }
  StreamComponent Object() {
    if (!PeekWord("object")) Fail("'object' was expected");
    pos_ += 6;
    StreamComponent c;
    c.name = Name();
    Expect(':');
    c.className = Name();
    for (;;) {
      if (PeekWord("end")) {
        pos_ += 3;
        return c;
      }
      if (PeekWord("object")) {
        c.children.push_back(Object());
        continue;
      }
      if (!c.children.empty()) Fail("properties must come before child objects");
      StreamProperty p;
      p.name = Name();
      Expect('=');
      p.value = Value();
      c.properties.push_back(std::move(p));
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

StreamComponent ParseFormText(std::string_view text) {
  return Parser(text).Document();
}
