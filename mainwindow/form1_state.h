// The window unit's working data: lives for the whole run, all zero at start.
#pragma once

#include <cstdint>

#include "textfile/text_file.h"

extern TextFile SUBOR, VISTUP;
extern int32_t VISKA;
extern int32_t X1, X2, Y1, Y2;
extern int32_t PRIEMER, SUCET, POCET;
