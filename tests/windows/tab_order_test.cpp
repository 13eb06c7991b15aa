// The order Tab walks on Windows: the dialog manager follows the child windows' z-order, which
// the description's TabOrder sets, whatever order the controls were made in.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/stream/component_stream.h"
#include "platform/widgets/application.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/win32/form.h"

namespace {

const TFormClass kClass = {"TOrderForm", {}, {}};

StreamComponent Button(const char* name, int left, int tab_order) {
  return {"TButton",
          name,
          {{"Left", StreamValue::Integer(left)},
           {"Width", StreamValue::Integer(40)},
           {"Height", StreamValue::Integer(25)},
           {"Caption", StreamValue::String(name)},
           {"TabOrder", StreamValue::Integer(tab_order)}},
          {}};
}

// The captions of the form's child windows, top of the z-order first.
std::vector<std::string> ZOrder(const TForm& form) {
  std::vector<std::string> captions;
  for (HWND w = GetWindow(static_cast<HWND>(form.Window().Handle()), GW_CHILD); w != nullptr;
       w = GetWindow(w, GW_HWNDNEXT)) {
    char text[32] = {};
    GetWindowTextA(w, text, sizeof text);
    captions.push_back(text);
  }
  return captions;
}

struct TOrderCase {
  std::vector<int> tab_orders;  // of the buttons "A", "B", "C", made in that order
  std::vector<std::string> walked;
};

// The platform made ready as for the program: the system's push buttons in the visual style.
TEST(TabOrder, ChildWindowsFollowTheTabOrder) {
  TApplication application;
  application.Initialize();
  const TOrderCase cases[] = {{{0, 1, 2}, {"A", "B", "C"}},
                              {{2, 1, 0}, {"C", "B", "A"}},
                              {{2, 0, 1}, {"B", "C", "A"}},
                              {{0, 2, 1}, {"A", "C", "B"}}};
  const char* names[] = {"A", "B", "C"};
  for (const TOrderCase& c : cases) {
    StreamComponent description{"TOrderForm", "OrderForm", {}, {}};
    for (int i = 0; i < 3; ++i)
      description.children.push_back(Button(names[i], 50 * i, c.tab_orders[i]));
    TForm form;
    ApplyFormDescription(form, kClass, EncodeComponentStream(description));
    EXPECT_EQ(ZOrder(form), c.walked)
        << "tab orders " << c.tab_orders[0] << c.tab_orders[1] << c.tab_orders[2];
  }
}

}  // namespace
