// The bar chart command: clears the chart to white, then for each value of the value file adds
// its line to the value list and draws its black bar, 10 pixels wide, 20 apart, on the bottom
// edge.
#pragma once

#include <cstdint>

#include "platform/widgets/image.h"
#include "platform/widgets/memo.h"
#include "textfile/text_file.h"

struct BarChartState {
  TextFile& SUBOR;
  int32_t& VISKA;
  int32_t& X1;
  int32_t& X2;
  int32_t& Y1;
  int32_t& Y2;
};

void RunBarChart(TImage& Image1, TMemo& Memo1, const BarChartState& s);
