/*
 * Presents an image without a window to assistive tools as a graphic, taking its place and
 * visibility from the form's window. Drawing calls keep a count of rectangles since the last fill,
 * which is turned into words when a tool asks. A change is not announced at once: it defers one
 * piece of work, which later raises a single event. That event goes out on the form's window with
 * the image's child identifier, because the image has no window to raise it on.
 */
#include "platform/widgets/win32/image_accessible.h"

#include "platform/widgets/win32/accessible_object.h"
#include "platform/widgets/win32/control.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/form_accessible.h"

class TImageAccessibleObject final : public TAccessibleObject {
 public:
  // The base gets no standard object, since there is no window to ask the system for one.
  explicit TImageAccessibleObject(const TImageAccessible& image)
      : TAccessibleObject({}), image_(&image) {}

 protected:
  HRESULT Role(VARIANT* role) override {
    LongResult(ROLE_SYSTEM_GRAPHIC, role);
    return S_OK;
  }
  // A window description gives an image no caption: its control's name stands for one.
  HRESULT Name(BSTR* name) override { return TextResult(image_->Image().Name(), name); }
  HRESULT Description(BSTR* description) override {
    const std::string text = image_->Description();
    if (text.empty()) return S_FALSE;
    return TextResult(text, description);
  }
  HRESULT State(VARIANT* state) override {
    LongResult(IsWindowVisible(FormWindow()) ? 0 : STATE_SYSTEM_INVISIBLE, state);
    return S_OK;
  }
  HRESULT Location(RECT& screen) override {
    const RECT client = ClientOnScreen(FormWindow());
    // Bounds are at 96 dots per inch and relative to the client area. At 150 percent a left of 10
    // becomes 15, and with the client area starting at 200 the screen gets 215.
    const TBounds b = image_->Form().Scale().Of(image_->Image().Bounds());
    screen = {client.left + b.left, client.top + b.top, client.left + b.left + b.width,
              client.top + b.top + b.height};
    return S_OK;
  }
  HRESULT Parent(IDispatch** parent) override {
    return AccessibleObjectFromWindow(FormWindow(), static_cast<DWORD>(OBJID_CLIENT),
                                      __uuidof(IDispatch), reinterpret_cast<void**>(parent));
  }
  HRESULT HitTest(LONG x, LONG y, VARIANT* child) override {
    RECT r{};
    Location(r);
    if (!PtInRect(&r, POINT{x, y})) return S_FALSE;
    LongResult(CHILDID_SELF, child);
    return S_OK;
  }
  void Disconnected() override { image_ = nullptr; }

 private:
  HWND FormWindow() const { return static_cast<HWND>(image_->Form().Handle()); }

  const TImageAccessible* image_;
};

TImageAccessible::TImageAccessible(const TControl& image, const TFormWindow& form,
                                   const std::vector<TControl*>& controls)
    : image_(image), form_(form), controls_(controls) {}

TImageAccessible::~TImageAccessible() {
  // Work still deferred refers to this object and must not run once it is gone.
  Withdraw(*this);
  if (object_) object_->Disconnect();
}

TAccessibleObject& TImageAccessible::Object() {
  if (!object_) object_ = TComPtr<TImageAccessibleObject>::Adopt(new TImageAccessibleObject(*this));
  return *object_.get();
}

void TImageAccessible::SurfaceFilled() {
  filled_ = true;
  rectangles_ = 0;
  Changed();
}

void TImageAccessible::RectangleDrawn() {
  ++rectangles_;
  Changed();
}

std::string TImageAccessible::Description() const {
  if (!filled_) return {};
  if (rectangles_ == 0) return "no rectangles";
  if (rectangles_ == 1) return "1 rectangle";
  return std::to_string(rectangles_) + " rectangles";
}

void TImageAccessible::Changed() {
  // Three rectangles in one command defer once. The flag is set after the call, so if deferring
  // throws, the next change tries again.
  if (!deferred_) Defer(*this);
  deferred_ = true;
}

// One event for all that a command drew.
void TImageAccessible::Complete() {
  // Cleared first, so that a change from here on defers a new event.
  deferred_ = false;
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, static_cast<HWND>(form_.Handle()), OBJID_CLIENT,
                 AccessibleChildId(controls_, image_));
}
