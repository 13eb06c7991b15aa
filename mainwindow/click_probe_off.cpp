/*
 * Makes click reports vanish: the handler name is accepted and ignored.
 */
#include "mainwindow/click_probe.h"

void NoteClick(const char*) {}
