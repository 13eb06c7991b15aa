/*
 * Feeds byte strings to ReadValueFile and compares the numbers, exit code and error text that come
 * back with those expected. Each test builds Case records, and Check writes a record's bytes to a
 * file of its own, so no state passes between cases. The groups go from line structure through the
 * end of data, number syntax and word length to bytes that straddle the reader's 256-byte buffer.
 * Together they pin down when a blank record counts as 0, when it is skipped and when reading
 * stops with 106.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/value_reading.h"

namespace {

// The values are those read before the end or the error. The code defaults to 0, so cases that
// expect success leave it out.
struct Case {
  const char* what;
  std::string bytes;
  std::vector<int32_t> values;
  int code = 0;
};

// Takes the length explicitly, because a string built from the bare literal would end at its first
// NUL.
std::string S(const char* text, size_t n) {
  return std::string(text, n);
}

void Check(const Case& c) {
  TempDir dir;
  const ReadOutcome o = ReadValueFile(dir.Write("subor.txt", c.bytes));
  EXPECT_EQ(o.values, c.values) << c.what;
  EXPECT_EQ(o.code, c.code) << c.what << ": " << o.message;
  if (c.code == 106) {
    EXPECT_EQ(o.message, "Invalid input") << c.what;
    // A malformed word leaves the variable as the last good record left it.
    EXPECT_EQ(o.variable, c.values.empty() ? 12345 : c.values.back()) << c.what;
  }
}

// Blank lines before a number are skipped, while blanks that run to the end of the data give a
// single 0, however many lines they span. What follows a number on its line is dropped, so "5 6"
// gives 5.
TEST(ValueFile, LinesAndLineBreaks) {
  const Case cases[] = {
      {"CR LF", "5\r\n7\r\n10\r\n", {5, 7, 10}},
      {"no last line break", "5\r\n7\r\n10", {5, 7, 10}},
      {"LF alone", "5\n7\n10\n", {5, 7, 10}},
      {"CR alone", "5\r7\r10\r", {5, 7, 10}},
      {"mixed", "5\r\n7\n10\r", {5, 7, 10}},
      {"one empty line after", "5\r\n7\r\n10\r\n\r\n", {5, 7, 10, 0}},
      {"several empty lines after", "5\r\n7\r\n10\r\n\r\n\r\n\n", {5, 7, 10, 0}},
      {"a last line of spaces", "5\r\n7\r\n10\r\n   ", {5, 7, 10, 0}},
      {"spaces after the last number", "5\r\n7\r\n10   \r\n", {5, 7, 10}},
      {"spaces at the very end", "5\r\n7\r\n10   ", {5, 7, 10}},
      {"blanks before a number", "   -3", {-3}},
      {"tab and space before", "\t -3\r\n", {-3}},
      {"empty and blank lines between", "5\r\n\r\n   \r\n\t\n7", {5, 7}},
      {"two numbers on a line", "5 6\r\n8\t9\r\n", {5, 8}},
      {"a number and text", "5 apples\r\n", {5}},
      {"LF then CR: a break, then a blank", "5\n\r7", {5, 7}},
      {"control bytes are blanks", S("\0\x01\x1f 5\0 6\x0c\r\n", 11), {5}},
      {"form feed line", "5\r\n\x0c\r\n7", {5, 7}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(ValueFile, EndOfData) {
  // The literals are split after \x1a because a hex escape takes in the digits that follow it. The
  // byte ends the data: right after a line break it adds nothing, but blanks ahead of it still
  // make a record of 0.
  const Case cases[] = {
      {"empty file", "", {}},
      {"0x1A first",
       "\x1a"
       "5\r\n",
       {}},
      {"one empty line", "\r\n", {0}},
      {"blanks only", "   \t  ", {0}},
      {"0x1A starts a later line",
       "5\r\n\x1a"
       "7\r\n",
       {5}},
      {"0x1A right after a number",
       "5\x1a"
       "7\r\n",
       {5}},
      {"0x1A after blanks",
       "5\r\n   \x1a"
       "7",
       {5, 0}},
  };
  for (const Case& c : cases) Check(c);
}

// Numbers may fill 64 bits and the low 32 are kept: 4294967301 is 2^32 + 5 and gives 5. A sign
// comes before the base prefix and negates the result, so -$FFFFFFFFFFFFFFFF gives 1.
TEST(ValueFile, NumberSyntax) {
  const Case cases[] = {
      {"7", "7", {7}},
      {"+7", "+7", {7}},
      {"007", "007", {7}},
      {"-7", "-7", {-7}},
      {"$1F", "$1F", {31}},
      {"x1F", "x1F", {31}},
      {"X1f", "X1f", {31}},
      {"0x1F", "0x1F", {31}},
      {"0X1F", "0X1F", {31}},
      {"%101", "%101", {5}},
      {"&17", "&17", {15}},
      {"-$10", "-$10", {-16}},
      {"+$10", "+$10", {16}},
      {"0", "0", {0}},
      {"-0", "-0", {0}},
      {"2147483648", "2147483648", {INT32_MIN}},
      {"4294967301", "4294967301", {5}},
      {"-2147483649", "-2147483649", {2147483647}},
      {"$FFFFFFFF", "$FFFFFFFF", {-1}},
      {"largest decimal", "9223372036854775807", {-1}},
      {"smallest decimal", "-9223372036854775808", {0}},
      {"$FFFFFFFFFFFFFFFF", "$FFFFFFFFFFFFFFFF", {-1}},
      {"64 binary ones", "%" + std::string(64, '1'), {-1}},
      {"&1777777777777777777777", "&1777777777777777777777", {-1}},
      {"-$FFFFFFFFFFFFFFFF", "-$FFFFFFFFFFFFFFFF", {1}},
  };
  for (const Case& c : cases) Check(c);
}

TEST(ValueFile, MalformedWordsRaise106AfterTheEarlierValues) {
  const char* words[] = {"9223372036854775808",
                         "-9223372036854775809",
                         "99999999999999999999",
                         "$10000000000000000",
                         "1.5",
                         "1,5",
                         "1e3",
                         "5abc",
                         "12A",
                         "&8",
                         "%2",
                         "-",
                         "+",
                         "$",
                         "0x",
                         "x",
                         "%",
                         "&",
                         "--5",
                         "+-5",
                         "0x$1",
                         "$-1",
                         "\xff",
                         "5-",
                         "0xx1"};
  for (const char* w : words) {
    Check({w, std::string(w), {}, 106});
    // As the third record the word must leave 5 and 7 in place and keep 10 from being read.
    Check({w, std::string("5\r\n7\r\n") + w + "\r\n10\r\n", {5, 7}, 106});
  }
  Check({"UTF-8 byte-order mark",
         "\xef\xbb\xbf"
         "5\r\n7\r\n",
         {},
         106});
}

TEST(ValueFile, WordsOfUpTo255BytesReadWhole) {
  // The only nonzero digit comes last, so a word cut short would read as 0.
  Check({"255 bytes", std::string(254, '0') + "7\r\n8", {7, 8}});
  Check({"255 bytes at the end", "1\r\n" + std::string(254, '0') + "7", {1, 7}});
}

TEST(ValueFile, AWordLongerThan255BytesIsMalformed) {
  Check({"300 zeros and 7", "1\r\n" + std::string(300, '0') + "7\r\n", {1}, 106});
  Check({"256 bytes", std::string(255, '0') + "7", {}, 106});
}

TEST(ValueFile, BufferBoundaries) {
  // Bytes are counted from 1: the buffer holds bytes 1 to 256, the next fill 257 on.
  const std::string cr_256 = std::string(252, ' ') + "123\r\n";
  ASSERT_EQ(cr_256[255], '\r');
  ASSERT_EQ(cr_256[256], '\n');
  // An LF taken as a second break after the refill would show here as an extra 0 after 123.
  Check({"CR 256th, LF 257th: one line break", cr_256, {123}});
  Check({"CR 256th, LF 257th, then a value", cr_256 + "7", {123, 7}});
  Check({"CR 256th, then CR", std::string(252, ' ') + "123\r\r7", {123, 7}});

  const std::string straddling = std::string(249, ' ') + "12345678901\r\n";
  ASSERT_EQ(straddling.substr(249, 11), "12345678901");  // bytes 250 to 260
  // The first fill ends after "1234567" and "8901" comes with the next. The low 32 bits of the
  // whole number are -539222987.
  Check({"a word across two fills",
         straddling,
         {static_cast<int32_t>(static_cast<uint32_t>(12345678901ULL))}});

  Check({"0x1A as the 256th byte",
         "5\r\n" + std::string(252, ' ') +
             "\x1a"
             "7\r\n",
         {5, 0}});
  Check({"0x1A as the 257th byte",
         "5\r\n" + std::string(253, ' ') +
             "\x1a"
             "7\r\n",
         {5, 0}});
  Check({"0x1A 256th ends a word",
         std::string(250, ' ') + "12345\x1a"
                                 "9",
         {12345}});
  Check({"0x1A 257th ends a word",
         std::string(251, ' ') + "12345\x1a"
                                 "9",
         {12345}});
  // The LF is byte 256, so the end mark opens the next fill and no 0 follows 1234.
  Check({"0x1A 257th after a line",
         std::string(251, ' ') + "1234\n\x1a"
                                 "9",
         {1234}});
}

TEST(ValueFile, LongFilesStreamThrough) {
  std::string bytes;
  std::vector<int32_t> values;
  for (int i = 0; i < 20000; ++i) {
    // Spreads the values over -1000 to 1000, starting with -1000 and 916. A lone CR is followed by
    // a digit or a minus, so it cannot merge with an LF.
    const int32_t v = (i * 7919) % 2001 - 1000;
    bytes += std::to_string(v) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    values.push_back(v);
  }
  Check({"20000 values", bytes, values});
}

}  // namespace
