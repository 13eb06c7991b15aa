#include "textfile/io_codes.h"

int InOutCodeFromOsError(int e) {
  if (e >= 19 && e <= 31) return e + 131;
  switch (e) {
    case 32:   // sharing violation
    case 145:  // directory not empty
    case 183:  // already exists
      return 5;
    case 112:
      return 101;  // disk full
    default:
      return e;
  }
}
