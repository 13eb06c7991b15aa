// The statistics command: the sum and the count of the value file's values, their integer
// average, and both written to "vistup.txt".
#pragma once

#include <cstdint>

#include "textfile/text_file.h"

struct StatisticsState {
  TextFile& SUBOR;
  TextFile& VISTUP;
  int32_t& VISKA;
  int32_t& PRIEMER;
  int32_t& SUCET;
  int32_t& POCET;
};

void RunStatistics(const StatisticsState& s);
