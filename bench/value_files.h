#pragma once

#include <string>

// A value file of `count` random values from -1000 to 1000, CR LF line breaks, made once per
// run in a scratch folder (10,000,000 values are about 54 MB).
const std::string& ValueFileOf(long count);
