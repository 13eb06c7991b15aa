#pragma once

#include <string>

// Makes the current folder one whose "subor.txt" is the value file of `count` values.
void EnterFolderWithValues(long count);
