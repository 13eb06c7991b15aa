#include <gtest/gtest.h>

#include <QByteArray>

#include "app/errors/exceptions.h"
#include "platform/os/resources.h"
#include "platform/widgets/component_stream.h"
#include "tools/form_text.h"

namespace {

using Type = StreamValue::Type;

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
           Text("LCLVersion", "0.9.30")},
          {button, memo, image, button1}};
}

std::vector<uint8_t> EmbeddedDescription() {
  const std::optional<QByteArray> bytes = FindResource("rcdata", "tForm1");
  if (!bytes) return {};
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

TEST(MainWindowDescription, IsEmbeddedAndFoundWithoutRegardToCase) {
  EXPECT_EQ(EmbeddedDescription().size(), 463u);
  EXPECT_TRUE(FindResource("RCDATA", "TFORM1").has_value());
  EXPECT_FALSE(FindResource("RCDATA", "TFORM2").has_value());
}

TEST(MainWindowDescription, DecodesToTheDesignedContent) {
  EXPECT_EQ(DecodeComponentStream(EmbeddedDescription()), ExpectedMainWindow());
}

TEST(MainWindowDescription, IsExactlyTheEncodingOfTheDesignedContent) {
  EXPECT_EQ(EncodeComponentStream(ExpectedMainWindow()), EmbeddedDescription());
}

TEST(ComponentStream, RefusesAWrongSignature) {
  std::vector<uint8_t> bytes = EmbeddedDescription();
  bytes[3] = '1';
  EXPECT_THROW(
      {
        try {
          DecodeComponentStream(bytes);
        } catch (const Exception& e) {
          EXPECT_NE(std::string(e.what()).find("TPF0"), std::string::npos) << e.what();
          throw;
        }
      },
      Exception);
}

TEST(ComponentStream, RefusesEveryCutShortStream) {
  const std::vector<uint8_t> bytes = EmbeddedDescription();
  ASSERT_FALSE(bytes.empty());
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_THROW(DecodeComponentStream(std::span(bytes.data(), n)), Exception) << "length " << n;
}

TEST(ComponentStream, RefusesAnUnknownValueType) {
  std::vector<uint8_t> bytes = EmbeddedDescription();
  // The type byte of the window's first property, Left: "TPF0", 6 TForm1, 5 Form1, 4 Left.
  const size_t type_at = 4 + 7 + 6 + 5;
  ASSERT_EQ(bytes[type_at], 3);
  bytes[type_at] = 5;
  try {
    DecodeComponentStream(bytes);
    ADD_FAILURE() << "accepted value type 5";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Left"), std::string::npos) << e.what();
  }
}

TEST(ComponentStream, RefusesBytesAfterTheEnd) {
  std::vector<uint8_t> bytes = EmbeddedDescription();
  bytes.push_back(0);
  EXPECT_THROW(DecodeComponentStream(bytes), Exception);
}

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
    const StreamComponent root{"TX", "X", {{"P", v}}, {}};
    EXPECT_EQ(DecodeComponentStream(EncodeComponentStream(root)), root) << c.value;
  }
}

TEST(FormText, ReadsQuotedTextsListsAndNesting) {
  const StreamComponent c = ParseFormText(
      "object A: TA\n  S = 'it''s'\n  L = (\n 'x'\n 'y'\n )\n  M = Go\n  N = -5\n"
      "  object B: TB\n  end\nend\n");
  const StreamComponent expected{
      "TA",
      "A",
      {Text("S", "it's"),
       {"L", StreamValue::List({StreamValue::String("x"), StreamValue::String("y")})},
       Method("M", "Go"),
       Int("N", Type::Int8, -5)},
      {{"TB", "B", {}, {}}}};
  EXPECT_EQ(c, expected);
}

TEST(FormText, NamesTheLineOfAFault) {
  try {
    ParseFormText("object A: TA\n  S = 'open\nend\n");
    ADD_FAILURE() << "accepted an unterminated text";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
  }
}

}  // namespace
