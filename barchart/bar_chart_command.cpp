#include "barchart/bar_chart_command.h"

#include <charconv>
#include <string_view>

#include "valuefile/reader.h"

namespace {

// Bar edges are the unit's 32-bit numbers and wrap like them.
int32_t Add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Subtract(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

void RunBarChart(TImage& Image1, TMemo& Memo1, const BarChartState& s) {
  Image1.Canvas().Brush.Color = clWhite;
  Image1.Canvas().FillRect(Image1.ClientRect());
  Image1.Canvas().Brush.Color = clBlack;
  s.X1 = 20;
  s.Y1 = Image1.Height();
  AssignFile(s.SUBOR, "subor.txt");
  CloseOnExit release(s.SUBOR);
  Reset(s.SUBOR);
  while (!Eof(s.SUBOR)) {
    s.X2 = Add(s.X1, 10);
    Readln(s.SUBOR, s.VISKA);
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, s.VISKA).ptr;
    Memo1.Lines().Append(std::string_view(digits, static_cast<size_t>(end - digits)));
    s.Y2 = Subtract(Image1.Height(), s.VISKA);
    Image1.Canvas().Rectangle(s.X1, s.Y1, s.X2, s.Y2);
    s.X1 = Add(s.X1, 20);
  }
  CloseFile(s.SUBOR);
}
