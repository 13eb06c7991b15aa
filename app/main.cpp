#include "mainwindow/form1.h"
#include "platform/widgets/application.h"

int main() {
  return RunProgram([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
