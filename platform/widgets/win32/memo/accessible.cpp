#include "platform/widgets/win32/memo/accessible.h"

#include <algorithm>
#include <string>

#include "platform/widgets/memo/accessible_bounds.h"
#include "platform/widgets/win32/accessible_object.h"
#include "platform/widgets/win32/control.h"

namespace {

// Lines [from, to) of `store` joined by CR LF, as the system's edit box gives its text, up to
// the bound of what tools are handed at once (memo/accessible_bounds.h); false when they did not
// all fit.
bool Join(const TMemoPlaces& store, size_t from, size_t to, std::wstring& out) {
  for (size_t i = from; i < to; ++i) {
    if (i > from) {
      if (out.size() + 2 > kAccessibleWholeText) return false;
      out += L"\r\n";
    }
    const size_t room = kAccessibleWholeText - out.size();
    // One more than fits tells that it did not.
    const std::wstring line = store.Line(i, room + 1);
    out += line.substr(0, room);
    if (line.size() > room) return false;
  }
  return true;
}

}  // namespace

class TMemoAccessibleObject final : public TAccessibleObject {
 public:
  TMemoAccessibleObject(const TControl& box, const TMemoView& view, TComPtr<IAccessible> standard)
      : TAccessibleObject(std::move(standard)), box_(&box), view_(&view) {}

 protected:
  HRESULT Role(VARIANT* role) override {
    LongResult(ROLE_SYSTEM_TEXT, role);
    return S_OK;
  }
  // A text box has no caption: its control's name stands for one.
  HRESULT Name(BSTR* name) override { return TextResult(box_->Name(), name); }
  HRESULT Value(BSTR* value) override { return WideResult(Text(), value); }
  HRESULT State(VARIANT* state) override {
    const HWND window = Window();
    LONG s = STATE_SYSTEM_FOCUSABLE;
    if (GetFocus() == window) s |= STATE_SYSTEM_FOCUSED;
    if (!IsWindowVisible(window)) s |= STATE_SYSTEM_INVISIBLE;
    if (!IsWindowEnabled(window)) s |= STATE_SYSTEM_UNAVAILABLE;
    LongResult(s, state);
    return S_OK;
  }
  HRESULT Location(RECT& screen) override {
    screen = ClientOnScreen(Window());
    return S_OK;
  }
  void Disconnected() override {
    box_ = nullptr, view_ = nullptr;
    std::wstring().swap(value_);
  }

 private:
  HWND Window() const { return static_cast<HWND>(NativeOf(*box_).Handle()); }

  // Made again only after the text changed, or for a long text after the view moved.
  const std::wstring& Text() {
    const TMemoPlaces& store = view_->Lines();
    const size_t top = view_->TopLine();
    if (made_ && revision_ == store.Revision() && (whole_ || top_ == top)) return value_;
    std::wstring text;
    whole_ = Join(store, 0, store.Count(), text);
    if (!whole_) {
      text.clear();
      Join(store, top, std::min(store.Count(), top + view_->RowsInView()), text);
    }
    value_ = std::move(text);
    made_ = true;
    revision_ = store.Revision();
    top_ = top;
    return value_;
  }

  const TControl* box_;
  const TMemoView* view_;
  std::wstring value_;
  bool made_ = false, whole_ = false;
  uint64_t revision_ = 0;
  size_t top_ = 0;
};

// The box is still being made: what the view gives is read at the first update.
// The system's caret while the box has it, as the tools' magnifiers and readers follow it: the
// system offers such an object itself, Wine does not.
class TMemoCaretObject final : public TAccessibleObject {
 public:
  explicit TMemoCaretObject(const TControl& box) : TAccessibleObject({}), box_(&box) {}

 protected:
  HRESULT Role(VARIANT* role) override {
    LongResult(ROLE_SYSTEM_CARET, role);
    return S_OK;
  }
  HRESULT Name(BSTR* name) override { return TextResult(box_->Name(), name); }
  HRESULT State(VARIANT* state) override {
    RECT r{};
    LongResult(Shown(r) ? 0 : STATE_SYSTEM_INVISIBLE, state);
    return S_OK;
  }
  HRESULT Location(RECT& screen) override { return Shown(screen) ? S_OK : S_FALSE; }
  HRESULT Parent(IDispatch** parent) override {
    return AccessibleObjectFromWindow(Window(), static_cast<DWORD>(OBJID_CLIENT),
                                      __uuidof(IDispatch), reinterpret_cast<void**>(parent));
  }
  void Disconnected() override { box_ = nullptr; }

 private:
  HWND Window() const { return static_cast<HWND>(NativeOf(*box_).Handle()); }
  // The caret on the screen, if it is the box's and in its view.
  bool Shown(RECT& screen) const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info) || info.hwndCaret != Window()) return false;
    RECT client{};
    GetClientRect(Window(), &client);
    RECT inside{};
    if (!IntersectRect(&inside, &info.rcCaret, &client)) return false;
    screen = info.rcCaret;
    MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&screen), 2);
    return true;
  }

  const TControl* box_;
};

TMemoAccessible::TMemoAccessible(const TControl& box, const TMemoView& view)
    : box_(box), view_(view), revision_(0), line_(0), column_(0), top_(0) {}

TMemoAccessible::~TMemoAccessible() {
  if (object_) object_->Disconnect();
  if (caret_) caret_->Disconnect();
}

long long TMemoAccessible::Answer(unsigned long long wparam, long long lparam) {
  if (ObjectId(lparam) == OBJID_CARET) {
    if (!caret_) caret_ = TComPtr<TMemoCaretObject>::Adopt(new TMemoCaretObject(box_));
    return AnswerGetObject(caret_.get(), wparam);
  }
  if (ObjectId(lparam) != OBJID_CLIENT) return 0;
  const HWND window = static_cast<HWND>(NativeOf(box_).Handle());
  if (!object_)
    object_ = TComPtr<TMemoAccessibleObject>::Adopt(
        new TMemoAccessibleObject(box_, view_, StandardObject(window, OBJID_CLIENT)));
  return AnswerGetObject(object_.get(), wparam);
}

void TMemoAccessible::Update() noexcept {
  const HWND window = static_cast<HWND>(NativeOf(box_).Handle());
  if (window == nullptr) return;
  const uint64_t revision = view_.Lines().Revision();
  if (revision != revision_) {
    revision_ = revision;
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  }
  const size_t line = view_.CaretLine(), column = view_.CaretColumn(), top = view_.TopLine();
  if (line != line_ || column != column_ || top != top_) {
    line_ = line, column_ = column, top_ = top;
    if (GetFocus() == window)
      NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, window, OBJID_CARET, CHILDID_SELF);
  }
}
