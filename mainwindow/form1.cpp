/*
 * Binds the window's controls and click handlers to their names through two tables, and passes
 * each click on to a command along with the working variables that command needs.
 */
#include "mainwindow/form1.h"

#include "barchart/bar_chart_command.h"
#include "mainwindow/form1_state.h"
#include "statistics/statistics_command.h"

TForm1* Form1 = nullptr;

namespace {

// The compiler checks the member but not the string beside it, so renaming one means renaming
// both.
const TFieldEntry kFields[] = {
    {"Button1", &TButton::Class, &BindField<TForm1, TButton, &TForm1::Button1>},
    {"Nakresli_graf", &TButton::Class, &BindField<TForm1, TButton, &TForm1::Nakresli_graf>},
    {"Image1", &TImage::Class, &BindField<TForm1, TImage, &TForm1::Image1>},
    {"Memo1", &TMemo::Class, &BindField<TForm1, TMemo, &TForm1::Memo1>},
};

const TMethodEntry kMethods[] = {
    {"Button1Click", &CallMethod<TForm1, &TForm1::Button1Click>},
    {"Nakresli_grafClick", &CallMethod<TForm1, &TForm1::Nakresli_grafClick>},
};

const TFormClass kClass = {"TForm1", kFields, kMethods};

}  // namespace

const TFormClass& TForm1::Class() {
  return kClass;
}

void TForm1::Button1Click(TObject*) {
  RunStatistics({SUBOR, VISTUP, VISKA, PRIEMER, SUCET, POCET});
}

void TForm1::Nakresli_grafClick(TObject*) {
  // Both pointers are dereferenced here, so they must be bound before a click can arrive.
  RunBarChart(*Image1, *Memo1, {SUBOR, VISKA, X1, X2, Y1, Y2});
}
