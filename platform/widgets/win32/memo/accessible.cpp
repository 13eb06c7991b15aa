/*
 * Gives assistive tools one object for the text box and one for its caret, each made when first
 * asked for, and raises the events that tell of changes. The objects read the box and its view
 * live at each request, so both are disconnected before the box goes. Update compares the view
 * with the values it last saw and raises events only for differences. TWatch calls it from its
 * destructor, after a message has been handled.
 */
#include "platform/widgets/win32/memo/accessible.h"

#include "platform/widgets/memo/accessible_text.h"
#include "platform/widgets/win32/accessible_object.h"
#include "platform/widgets/win32/control.h"
#include "platform/widgets/win32/memo/places.h"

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
  // As the system's edit box gives its text, lines ended by CR LF.
  HRESULT Value(BSTR* value) override {
    const TMemoDocument& document = view_->Document();
    const auto top = static_cast<std::ptrdiff_t>(view_->TopLine());
    const auto rows = static_cast<std::ptrdiff_t>(view_->RowsInView());
    return WideResult(
        SystemText(value_.Of(document.Store(), document.Revision(), top, top + rows - 1)), value);
  }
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
    // A tool may hold this object long after the box has gone, so the kept text is dropped now.
    value_.Clear();
  }

 private:
  HWND Window() const { return static_cast<HWND>(NativeOf(*box_).Handle()); }

  const TControl* box_;
  const TMemoView* view_;
  TAccessibleValue value_{u"\r\n"};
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
    // Only whether the caret shows matters here; the rectangle is not used.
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
    // A thread has one caret, which may belong to another of its windows; then this box has none
    // to show.
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info) || info.hwndCaret != Window()) return false;
    RECT client{};
    GetClientRect(Window(), &client);
    RECT inside{};
    // A caret scrolled out of the client area counts as hidden. One partly inside is reported
    // whole: in a client area 100 high, a caret from 95 to 111 keeps that height.
    if (!IntersectRect(&inside, &info.rcCaret, &client)) return false;
    screen = info.rcCaret;
    // The rectangle is converted as its two corner points, from client to screen coordinates.
    MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&screen), 2);
    return true;
  }

  const TControl* box_;
};

// The zeros are only a starting point for comparison: a view still at revision 0 with its caret
// and top at 0 raises nothing at the first update.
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
  // Without a window there is nothing to raise an event on, and the remembered values stay as they
  // are.
  if (window == nullptr) return;
  const uint64_t revision = view_.Document().Revision();
  if (revision != revision_) {
    revision_ = revision;
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  }
  const size_t line = view_.CaretLine(), column = view_.CaretColumn(), top = view_.TopLine();
  // The top line is compared too, because scrolling moves the caret on the screen while its line
  // and column stay the same.
  if (line != line_ || column != column_ || top != top_) {
    line_ = line, column_ = column, top_ = top;
    // The new place is remembered even without the focus, so a move made then is not announced
    // later.
    if (GetFocus() == window)
      NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, window, OBJID_CARET, CHILDID_SELF);
  }
}
