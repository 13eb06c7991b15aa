#include "mainwindow/form1.h"
#include "platform/widgets/application.h"

// The ID of the desktop file the program is installed with (CHART_APP_ID, set by the build): on
// Wayland the shell finds the program's name and icon by it.
constexpr char kApplicationId[] = CHART_APP_ID;

int main() {
  return RunProgram([] {
    Application->SetDesktopFileName(kApplicationId);
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
