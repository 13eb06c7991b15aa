/*
 * Turns a component tree into its binary form and back. Decoder walks the bytes with one cursor,
 * pos_, and throws on truncation, unknown value types, excess nesting or trailing bytes; Encoder
 * appends the same layout to out_. In both, a component is its class name, its name, its
 * properties and its children, and each of the two sequences ends with a zero byte. The recursion
 * follows the nesting of components and lists.
 */
#include "platform/stream/component_stream.h"

#include <cstring>

#include "errors/exceptions.h"

namespace {

constexpr char kSignature[4] = {'T', 'P', 'F', '0'};
// Records and lists nest no deeper than this; a deeper stream is refused instead of exhausting the
// stack.
constexpr int kMaxDepth = 32;

// Views the caller's bytes without copying them, so they must outlive the decoder; the strings in
// the result are copies.
class Decoder {
 public:
  explicit Decoder(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  StreamComponent Stream() {
    if (bytes_.size() < 4 || std::memcmp(bytes_.data(), kSignature, 4) != 0)
      throw Exception("Invalid stream format: the form description does not begin with TPF0");
    pos_ = 4;
    StreamComponent root = Component(0);
    if (pos_ != bytes_.size())
      throw Exception("Invalid stream format: bytes follow the end of the form description");
    return root;
  }

 private:
  uint8_t Byte() {
    if (pos_ >= bytes_.size())
      throw Exception("Stream read error: the form description is cut short");
    return bytes_[pos_++];
  }
  // Least significant byte first: bytes 2C 01 read with width 2 give 0x012C, which is 300. A
  // narrow value comes back without sign extension, which the caller's cast supplies.
  int32_t Little(int width) {
    uint32_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return static_cast<int32_t>(v);
  }
  std::string ShortString() {
    const size_t n = Byte();
    // Compares with the bytes that remain; pos_ never passes the size, so the subtraction cannot
    // wrap.
    if (bytes_.size() - pos_ < n)
      throw Exception("Stream read error: the form description is cut short");
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  // The property name serves only the error message. Depth starts at that of the component holding
  // the property and grows by one per nested list.
  StreamValue Value(const std::string& property, int depth) {
    if (depth > kMaxDepth) throw Exception("Invalid stream format: lists nest too deeply");
    StreamValue v;
    const uint8_t type = Byte();
    switch (type) {
      case 1:
        v.type = StreamValue::Type::List;
        while (Peek() != 0) v.items.push_back(Value(property, depth + 1));
        // Steps over the zero terminator, which Peek saw but did not consume.
        ++pos_;
        return v;
      case 2:
        v.type = StreamValue::Type::Int8;
        // The cast restores the sign: byte FF is read as 255 and becomes -1.
        v.integer = static_cast<int8_t>(Little(1));
        return v;
      case 3:
        v.type = StreamValue::Type::Int16;
        v.integer = static_cast<int16_t>(Little(2));
        return v;
      case 4:
        v.type = StreamValue::Type::Int32;
        v.integer = Little(4);
        return v;
      case 6:
        v.type = StreamValue::Type::String;
        v.text = ShortString();
        return v;
      case 7:
        v.type = StreamValue::Type::Ident;
        v.text = ShortString();
        return v;
      default:
        throw Exception("Invalid stream format: property " + property + " has unknown value type " +
                        std::to_string(type));
    }
  }
  uint8_t Peek() {
    if (pos_ >= bytes_.size())
      throw Exception("Stream read error: the form description is cut short");
    return bytes_[pos_];
  }
  StreamComponent Component(int depth) {
    // The root is at depth 0, so depth 32 is the last one accepted, 33 levels in all.
    if (depth > kMaxDepth) throw Exception("Invalid stream format: components nest too deeply");
    StreamComponent c;
    c.className = ShortString();
    c.name = ShortString();
    while (Peek() != 0) {
      // The name's length byte doubles as the end mark: zero closes the properties, so no property
      // read here has an empty name.
      StreamProperty p;
      p.name = ShortString();
      p.value = Value(p.name, depth);
      c.properties.push_back(std::move(p));
    }
    ++pos_;
    while (Peek() != 0) c.children.push_back(Component(depth + 1));
    ++pos_;
    return c;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

class Encoder {
 public:
  std::vector<uint8_t> Stream(const StreamComponent& root) {
    out_.assign(kSignature, kSignature + 4);
    Component(root);
    return std::move(out_);
  }

 private:
  void ShortString(const std::string& s) {
    // The length is stored in a single byte, so 255 is the largest that fits.
    if (s.size() > 255) throw Exception("Text longer than 255 bytes cannot be stored: " + s);
    out_.push_back(static_cast<uint8_t>(s.size()));
    out_.insert(out_.end(), s.begin(), s.end());
  }
  // Shifts the value as unsigned, lowest byte first: -2 with width 2 gives FE FF.
  void Little(int32_t v, int width) {
    for (int i = 0; i < width; ++i)
      out_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  }
  void Value(const StreamValue& v) {
    // The enumerators' numbers are the type bytes the decoder switches on, so renumbering one
    // changes the format.
    out_.push_back(static_cast<uint8_t>(v.type));
    switch (v.type) {
      case StreamValue::Type::List:
        for (const auto& item : v.items) Value(item);
        // No type byte is zero, so this cannot be taken for another item.
        out_.push_back(0);
        break;
      case StreamValue::Type::Int8:
        Little(v.integer, 1);
        break;
      case StreamValue::Type::Int16:
        Little(v.integer, 2);
        break;
      case StreamValue::Type::Int32:
        Little(v.integer, 4);
        break;
      case StreamValue::Type::String:
      case StreamValue::Type::Ident:
        ShortString(v.text);
        break;
    }
  }
  void Component(const StreamComponent& c) {
    ShortString(c.className);
    ShortString(c.name);
    for (const auto& p : c.properties) {
      ShortString(p.name);
      Value(p.value);
    }
    out_.push_back(0);
    for (const auto& child : c.children) Component(child);
    out_.push_back(0);
  }

  std::vector<uint8_t> out_;
};

}  // namespace

// Tests the ranges from the narrowest up: 127 gives Int8, 128 gives Int16 and 32768 gives Int32.
// Equality compares the type too, so a decoded Int32 holding 5 differs from Integer(5).
StreamValue StreamValue::Integer(int32_t v) {
  StreamValue s;
  s.integer = v;
  if (v >= INT8_MIN && v <= INT8_MAX)
    s.type = Type::Int8;
  else if (v >= INT16_MIN && v <= INT16_MAX)
    s.type = Type::Int16;
  else
    s.type = Type::Int32;
  return s;
}

StreamValue StreamValue::String(std::string t) {
  StreamValue s;
  s.type = Type::String;
  s.text = std::move(t);
  return s;
}

StreamValue StreamValue::Ident(std::string t) {
  StreamValue s;
  s.type = Type::Ident;
  s.text = std::move(t);
  return s;
}

StreamValue StreamValue::List(std::vector<StreamValue> items) {
  StreamValue s;
  s.type = Type::List;
  s.items = std::move(items);
  return s;
}

StreamComponent DecodeComponentStream(std::span<const uint8_t> bytes) {
  return Decoder(bytes).Stream();
}

std::vector<uint8_t> EncodeComponentStream(const StreamComponent& root) {
  return Encoder().Stream(root);
}
