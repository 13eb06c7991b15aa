/*
 * Draws and lists in one pass over the file, with the position kept in the caller's variables.
 */
#include "barchart/bar_chart_command.h"

#include "textfile/decimal_text.h"
#include "textfile/wrap32.h"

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
    s.X2 = Wrap32(int64_t{s.X1} + 10);
    Readln(s.SUBOR, s.VISKA);
    TDecimalDigits digits;
    Memo1.Lines().Append(DecimalText(s.VISKA, digits));
    // Y1 stays at the image's height: in an image 393 high, a value of 30 spans 363 to 393.
    s.Y2 = Wrap32(int64_t{Image1.Height()} - s.VISKA);
    Image1.Canvas().Rectangle(s.X1, s.Y1, s.X2, s.Y2);
    s.X1 = Wrap32(int64_t{s.X1} + 20);
  }
  CloseFile(s.SUBOR);
}
