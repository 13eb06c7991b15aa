// The program's one window: two push buttons, the value list and the chart.
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image.h"
#include "platform/widgets/memo.h"

class TForm1 : public TForm {
 public:
  TButton* Button1 = nullptr;
  TButton* Nakresli_graf = nullptr;
  TImage* Image1 = nullptr;
  TMemo* Memo1 = nullptr;

  void Button1Click(TObject* Sender);
  void Nakresli_grafClick(TObject* Sender);

  // Its field and method tables, and the name its description is stored under.
  static const TFormClass& Class();
};

extern TForm1* Form1;
