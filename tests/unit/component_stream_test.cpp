/*
 * Checks the component stream format in both directions against the main window's embedded
 * description, and the text form parser that builds the same component trees. The expected trees
 * are written by hand, so that decoder, encoder and parser are each held to an independent
 * statement of the content. The damage tests start from the valid embedded bytes and change one
 * thing, so that a refusal can be put down to that change.
 */
#include <gtest/gtest.h>

#include "errors/exceptions.h"
#include "platform/os/resources.h"
#include "platform/stream/component_stream.h"
#include "tools/form_text.h"

namespace {

using Type = StreamValue::Type;

// The width is stated by the caller instead of being derived with StreamValue::Integer, so a wrong
// choice of width in the code under test cannot slip into the expected value as well.
StreamProperty Int(const char* name, Type width, int32_t v) {
  StreamValue value;
  value.type = width;
  value.integer = v;
  return {name, value};
}
StreamProperty Text(const char* name, const char* text) {
  return {name, StreamValue::String(text)};
}
StreamProperty Method(const char* name, const char* method) {
  return {name, StreamValue::Ident(method)};
}

// The main window as its description must store it: every property, in order, with its width.
StreamComponent ExpectedMainWindow() {
  StreamComponent button{
      "TButton",
      "Nakresli_graf",
      {Int("Left", Type::Int8, 16), Int("Height", Type::Int8, 25), Int("Top", Type::Int8, 8),
       Int("Width", Type::Int16, 152), Text("Caption", "Nakresli_graf"),
       Method("OnClick", "Nakresli_grafClick"), Int("TabOrder", Type::Int8, 0)},
      {}};
  StreamComponent memo{"TMemo",
                       "Memo1",
                       {Int("Left", Type::Int8, 16),
                        Int("Height", Type::Int16, 392),
                        Int("Top", Type::Int8, 40),
                        Int("Width", Type::Int16, 176),
                        {"Lines.Strings", StreamValue::List({StreamValue::String("Memo1")})},
                        Int("TabOrder", Type::Int8, 1)},
                       {}};
  StreamComponent image{"TImage",
                        "Image1",
                        {Int("Left", Type::Int16, 209), Int("Height", Type::Int16, 393),
                         Int("Top", Type::Int8, 39), Int("Width", Type::Int16, 615)},
                        {}};
  StreamComponent button1{
      "TButton",
      "Button1",
      {Int("Left", Type::Int16, 214), Int("Height", Type::Int8, 24), Int("Top", Type::Int8, 9),
       Int("Width", Type::Int8, 117), Text("Caption", "Button1"), Method("OnClick", "Button1Click"),
       Int("TabOrder", Type::Int8, 2)},
      {}};
  return {"TForm1",
          "Form1",
          {Int("Left", Type::Int16, 305), Int("Height", Type::Int16, 441),
           Int("Top", Type::Int16, 133), Int("Width", Type::Int16, 841), Text("Caption", "Form1"),
           Int("ClientHeight", Type::Int16, 441), Int("ClientWidth", Type::Int16, 841),
           Text("LibVersion", "0.9.30")},
          {button, memo, image, button1}};
}

// A missing resource gives an empty vector, which the size check and the decoding tests then
// report as a failure.
std::vector<uint8_t> EmbeddedDescription() {
  return ReadResource("rcdata", "tForm1").value_or(std::vector<uint8_t>{});
}

TEST(MainWindowDescription, IsEmbeddedAndFoundWithoutRegardToCase) {
  EXPECT_EQ(EmbeddedDescription().size(), 463u);
  EXPECT_TRUE(ReadResource("RCDATA", "TFORM1").has_value());
  EXPECT_FALSE(ReadResource("RCDATA", "TFORM2").has_value());
}

TEST(MainWindowDescription, DecodesToTheDesignedContent) {
  EXPECT_EQ(DecodeComponentStream(EmbeddedDescription()), ExpectedMainWindow());
}

// Together with the decoding test this pins the format both ways: an encoder that picked a wider
// integer or another order would still decode well, but would differ here.
TEST(MainWindowDescription, IsExactlyTheEncodingOfTheDesignedContent) {
  EXPECT_EQ(EncodeComponentStream(ExpectedMainWindow()), EmbeddedDescription());
}

TEST(ComponentStream, RefusesAWrongSignature) {
  std::vector<uint8_t> bytes = EmbeddedDescription();
  // The signature's last character changes, turning TPF0 into TPF1.
  bytes[3] = '1';
  EXPECT_THROW(
      {
        try {
          DecodeComponentStream(bytes);
        } catch (const Exception& e) {
          // The message is checked inside, then the exception is thrown on, since EXPECT_THROW
          // must still see it.
          EXPECT_NE(std::string(e.what()).find("TPF0"), std::string::npos) << e.what();
          throw;
        }
      },
      Exception);
}

TEST(ComponentStream, RefusesEveryCutShortStream) {
  const std::vector<uint8_t> bytes = EmbeddedDescription();
  // An empty description would let the loop below pass without testing a single length.
  ASSERT_FALSE(bytes.empty());
  // Cuts at each length from 0 up to one byte short of the whole, so the end falls inside names,
  // values and list ends in turn.
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_THROW(DecodeComponentStream(std::span(bytes.data(), n)), Exception) << "length " << n;
}

TEST(ComponentStream, RefusesAnUnknownValueType) {
  std::vector<uint8_t> bytes = EmbeddedDescription();
  // The type byte of the window's first property, Left: "TPF0", 6 TForm1, 5 Form1, 4 Left.
  const size_t type_at = 4 + 7 + 6 + 5;
  // Each name takes a length byte plus its characters, so the offset is 4 + 7 + 6 + 5 = 22. Left
  // is 305, an Int16, whose type byte is 3; the assertion stops the test if the layout moves and
  // another byte would be overwritten.
  ASSERT_EQ(bytes[type_at], 3);
  bytes[type_at] = 5;
  try {
    DecodeComponentStream(bytes);
    ADD_FAILURE() << "accepted value type 5";
  } catch (const Exception& e) {
    // The message must name the property whose value was refused.
    EXPECT_NE(std::string(e.what()).find("Left"), std::string::npos) << e.what();
  }
}

TEST(ComponentStream, RefusesBytesAfterTheEnd) {
  std::vector<uint8_t> bytes = EmbeddedDescription();
  // One zero byte after a complete component is enough to be refused.
  bytes.push_back(0);
  EXPECT_THROW(DecodeComponentStream(bytes), Exception);
}

// The cases sit on both sides of each limit: 127 and -128 still fit Int8, 128 and -129 need Int16,
// and 32768 and -32769 need Int32.
TEST(ComponentStream, StoresIntegersInTheNarrowestType) {
  struct Case {
    int32_t value;
    Type type;
  } cases[] = {{0, Type::Int8},      {16, Type::Int8},     {117, Type::Int8},
               {127, Type::Int8},    {-128, Type::Int8},   {128, Type::Int16},
               {133, Type::Int16},   {-129, Type::Int16},  {32767, Type::Int16},
               {32768, Type::Int32}, {-32769, Type::Int32}};
  for (const Case& c : cases) {
    const StreamValue v = StreamValue::Integer(c.value);
    EXPECT_EQ(v.type, c.type) << c.value;
    // A round trip through the smallest possible component shows that the chosen width also keeps
    // the value and its sign.
    const StreamComponent root{"TX", "X", {{"P", v}}, {}};
    EXPECT_EQ(DecodeComponentStream(EncodeComponentStream(root)), root) << c.value;
  }
}

// The sample packs the grammar's corner cases together: a # inside quotes is text, escapes stand
// for a quote and a backslash, a list may run over a line break and hold another list, and several
// properties or records may share a line.
TEST(FormText, ReadsEveryValueKindAndNestingInOrder) {
  const StreamComponent c = ParseFormText(
      "# a comment line\n"
      "A TA {  # a comment after code\n"
      "  S \"it's \\\"q\\\" \\\\ # kept\"\n"
      "  E \"\"\n"
      "  L [\"x\" 7\n   [] ]\n"
      "  M @Go_1\n"
      "  Lines.Strings [\"a\"]\n"
      "  I8 -128 I16 128 I32 -32769 Max 2147483647 Min -2147483648\n"
      "  B TB { P 1 C TC {} }\n"
      "  D TD {}\n"
      "}\n");
  // C is nested in B, while D is B's sibling, so a closing brace handled at the wrong depth
  // changes the tree. The smallest integer is written as a subtraction because 2147483648 does not
  // fit an int.
  const StreamComponent expected{
      "TA",
      "A",
      {Text("S", "it's \"q\" \\ # kept"),
       Text("E", ""),
       {"L", StreamValue::List(
                 {StreamValue::String("x"), StreamValue::Integer(7), StreamValue::List({})})},
       Method("M", "Go_1"),
       {"Lines.Strings", StreamValue::List({StreamValue::String("a")})},
       Int("I8", Type::Int8, -128),
       Int("I16", Type::Int16, 128),
       Int("I32", Type::Int32, -32769),
       Int("Max", Type::Int32, 2147483647),
       Int("Min", Type::Int32, -2147483647 - 1)},
      {{"TB", "B", {Int("P", Type::Int8, 1)}, {{"TC", "C", {}, {}}}}, {"TD", "D", {}, {}}}};
  EXPECT_EQ(c, expected);
}

TEST(FormText, NamesTheLineOfAFault) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"A TA {\n  S \"open\n}\n", 2},        // a text left open at the line's end
      {"A TA {\n  B TB {}\n  P 1\n}\n", 3},  // a property after a child record
      {"A TA {\n\n  P 2147483648\n}\n", 3},  // beyond 32 bits
      {"A TA {\n  P 12ab\n}\n", 2},          // no integer
      {"A TA {\n  P Go\n}\n", 2},            // an identifier without its @
      {"A TA {\n  P \"a\\n\"\n}\n", 2},      // an unknown escape
      {"A TA {\n  P [1 2\n", 3},             // a list left open
      {"A TA {\n  P 1\n", 3},                // the record left open
      {"A TA {\n}\nB TB {}\n", 3},           // a second window
  };
  for (const Case& c : cases) {
    try {
      ParseFormText(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line) + ":"),
                std::string::npos)
          << c.text << " -> " << e.what();
    }
  }
}

}  // namespace
