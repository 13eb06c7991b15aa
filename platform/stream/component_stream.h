// The binary component stream that window descriptions are stored in: a "TPF0" signature, then
// one component record with its properties and child records.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct StreamValue {
  enum class Type : uint8_t { List = 1, Int8 = 2, Int16 = 3, Int32 = 4, String = 6, Ident = 7 };
  Type type = Type::Int8;
  int32_t integer = 0;             // Int8, Int16, Int32
  std::string text;                // String, Ident
  std::vector<StreamValue> items;  // List

  static StreamValue Integer(int32_t v);  // the narrowest integer type that holds v
  static StreamValue String(std::string s);
  static StreamValue Ident(std::string s);
  static StreamValue List(std::vector<StreamValue> items);
  bool IsInteger() const {
    return type == Type::Int8 || type == Type::Int16 || type == Type::Int32;
  }
  bool operator==(const StreamValue&) const = default;
};

struct StreamProperty {
  std::string name;
  StreamValue value;
  bool operator==(const StreamProperty&) const = default;
};

struct StreamComponent {
  std::string className;
  std::string name;
  std::vector<StreamProperty> properties;
  std::vector<StreamComponent> children;
  bool operator==(const StreamComponent&) const = default;
};

// Both raise Exception, naming what is wrong, for a stream they cannot take.
StreamComponent DecodeComponentStream(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeComponentStream(const StreamComponent& root);
