/*
 * Defines the variables that the window's click handlers hand to their commands.
 */
#include "mainwindow/form1_state.h"

TextFile SUBOR, VISTUP;
int32_t VISKA = 0;
int32_t X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
int32_t PRIEMER = 0, SUCET = 0, POCET = 0;
