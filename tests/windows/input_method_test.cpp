// Input methods in the text box on Windows, driven as an input method drives it: this process
// owns the box, so it may compose on the box's input context through the system's input method
// calls, which send the box the messages a person's composing would.
#include <gtest/gtest.h>
#include <windows.h>

#include <imm.h>  // after windows.h, which it needs

#include <string>

#include "platform/stream/component_stream.h"
#include "platform/widgets/application.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/memo/memo.h"

namespace {

const TFormClass kClass = {"TImeForm", {}, {}};

StreamComponent Description() {
  return {"TImeForm",
          "ImeForm",
          {{"Width", StreamValue::Integer(300)}, {"Height", StreamValue::Integer(200)}},
          {{"TMemo",
            "Memo1",
            {{"Left", StreamValue::Integer(10)},
             {"Top", StreamValue::Integer(10)},
             {"Width", StreamValue::Integer(200)},
             {"Height", StreamValue::Integer(150)}},
            {}}}};
}

// Handles the messages waiting, and waits `ms` for more.
void Pump(DWORD ms) {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
}

// Handles messages until `done` holds; false when it never did.
template <class Done>
bool PumpUntil(Done done) {
  for (int i = 0; i < 500 && !done(); ++i) Pump(20);
  return done();
}

// Handles every message posted so far, and those they post in turn: a mark of our own posted
// after them comes back after them.
bool Settle() {
  for (int round = 0; round < 2; ++round) {
    bool marked = false;
    PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
    for (int i = 0; i < 500 && !marked; ++i) {
      MSG msg;
      while (!marked && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.hwnd == nullptr && msg.message == WM_APP) {
          marked = true;
        } else {
          TranslateMessage(&msg);
          DispatchMessageW(&msg);
        }
      }
      if (!marked) MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    if (!marked) return false;
  }
  return true;
}

// A key as it comes with the Control and Shift keys held or not, as the box reads them.
void Key(HWND box, WPARAM key, bool control, bool shift) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = control ? 0x80 : 0;
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  SendMessageW(box, WM_KEYDOWN, key, 1);
  keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
}

void Type(HWND box, std::wstring_view text) {
  for (const wchar_t c : text) SendMessageW(box, WM_CHAR, c, 1);
}

std::wstring TextOf(const TMemoWindow& memo) {
  std::wstring text;
  for (size_t i = 0; i < memo.Text().Count(); ++i)
    text += (i > 0 ? L"\n" : L"") + memo.Text().LinePart(i, 0, SIZE_MAX);
  return text;
}

// The box's input context, given back at the end.
struct TContext {
  explicit TContext(HWND w) : window(w), context(ImmGetContext(w)) {}
  ~TContext() {
    if (context != nullptr) ImmReleaseContext(window, context);
  }
  HWND window;
  HIMC context;
};

class InputMethod : public ::testing::Test {
 protected:
  void SetUp() override {
    application_.Initialize();
    ApplyFormDescription(form_, kClass, EncodeComponentStream(Description()));
    form_.Window().Show();
    memo_ = dynamic_cast<TMemoWindow*>(form_.Window().Controls().at(0));
    ASSERT_NE(memo_, nullptr);
    box_ = static_cast<HWND>(memo_->Handle());
    SetFocus(box_);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == box_; }));
  }

  TApplication application_;
  TForm form_;
  TMemoWindow* memo_ = nullptr;
  HWND box_ = nullptr;
};

// The composition window stands at the caret in the box's font; the result replaces the
// selection once, as one step to undo, and never comes again as characters.
TEST_F(InputMethod, TheResultIsTypedOnceAndTheWindowFollowsTheCaret) {
  Type(box_, L"abcd\rxy");
  Key(box_, VK_HOME, false, false);
  Key(box_, VK_RIGHT, false, true);  // "x" selected, the caret after it
  ASSERT_EQ(TextOf(*memo_), L"abcd\nxy");
  const TContext ime(box_);
  ASSERT_NE(ime.context, nullptr);
  std::wstring composed = L"\u65e5\u672c\U0001F600";
  ASSERT_TRUE(ImmSetCompositionStringW(ime.context, SCS_SETSTR, composed.data(),
                                       static_cast<DWORD>(composed.size() * sizeof(wchar_t)),
                                       nullptr, 0));
  COMPOSITIONFORM form{};
  EXPECT_TRUE(PumpUntil([&] {
    return ImmGetCompositionWindow(ime.context, &form) && form.dwStyle != CFS_DEFAULT;
  })) << "the window placed as the composition starts";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(TextOf(*memo_), L"abcd\nxy") << "what is composed is not in the text yet";
  POINT caret{};
  ASSERT_TRUE(GetCaretPos(&caret));
  EXPECT_EQ(form.dwStyle, static_cast<DWORD>(CFS_POINT));
  EXPECT_EQ(std::make_pair(form.ptCurrentPos.x, form.ptCurrentPos.y),
            std::make_pair(caret.x, caret.y));
  EXPECT_GT(caret.y, 0) << "on the second line";
  LOGFONTW box_font{}, ime_font{};
  ASSERT_EQ(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(box_, WM_GETFONT, 0, 0)),
                       sizeof box_font, &box_font),
            static_cast<int>(sizeof box_font));
  ASSERT_TRUE(ImmGetCompositionFontW(ime.context, &ime_font));
  EXPECT_EQ(ime_font.lfHeight, box_font.lfHeight);
  EXPECT_EQ(std::wstring(ime_font.lfFaceName), std::wstring(box_font.lfFaceName));

  ASSERT_TRUE(ImmNotifyIME(ime.context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0));
  const std::wstring typed = L"abcd\n" + composed + L"y";
  EXPECT_TRUE(PumpUntil([&] { return TextOf(*memo_) == typed; }));
  // Anything still on its way would come as characters now.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(TextOf(*memo_), typed) << "the result once";
  EXPECT_EQ(memo_->Text().Caret().column, composed.size()) << "the caret after it";

  Key(box_, 'Z', true, false);
  EXPECT_EQ(TextOf(*memo_), L"abcd\nxy") << "one step to undo, the selection back";
  Key(box_, 'Y', true, false);
  EXPECT_EQ(TextOf(*memo_), typed) << "and to redo";
}

}  // namespace
