/*
 * Answers assistive tools that ask about a form's client area, starting from the system's standard
 * object and putting the form's controls in place of its children. The object is made at the first
 * request for the client area and the same one serves later requests. Children are numbered by
 * their place in the controls' list, counted from 1, and events must use the same numbers. Tools
 * may hold the object longer than the window lives, so it is disconnected when its owner goes.
 */
#include "platform/widgets/win32/form_accessible.h"

#include <algorithm>

#include "platform/widgets/win32/accessible_object.h"
#include "platform/widgets/win32/control.h"

class TFormAccessibleObject final : public TAccessibleObject {
 public:
  TFormAccessibleObject(const std::vector<TControl*>& controls, TComPtr<IAccessible> standard)
      : TAccessibleObject(std::move(standard)), controls_(&controls) {}

 protected:
  HRESULT ChildCount(LONG* count) override {
    *count = static_cast<LONG>(controls_->size());
    return S_OK;
  }
  HRESULT Child(LONG id, IDispatch** object) override {
    // With three controls, 3 gives the entry at index 2; 0, which is CHILDID_SELF, and 4 are
    // refused.
    if (id < 1 || static_cast<size_t>(id) > controls_->size()) return E_INVALIDARG;
    TControl* control = (*controls_)[static_cast<size_t>(id) - 1];
    if (TAccessibleObject* own = NativeOf(*control).WindowlessAccessible())
      return own->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(object));
    // A control with neither an object nor a window yet has nothing to hand out.
    if (NativeOf(*control).Handle() == nullptr) return E_INVALIDARG;
    return AccessibleObjectFromWindow(static_cast<HWND>(NativeOf(*control).Handle()),
                                      static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                      reinterpret_cast<void**>(object));
  }
  // Over a control without a window, its object; elsewhere what the system finds there.
  HRESULT HitTest(LONG x, LONG y, VARIANT* child) override {
    for (TControl* control : *controls_) {
      TAccessibleObject* own = NativeOf(*control).WindowlessAccessible();
      if (own == nullptr) continue;
      VARIANT self;
      VariantInit(&self);
      if (own->accHitTest(x, y, &self) != S_OK) continue;
      child->vt = VT_DISPATCH;
      return own->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&child->pdispVal));
    }
    return TAccessibleObject::HitTest(x, y, child);
  }
  // The list belongs to the window, so the pointer must not outlast it.
  void Disconnected() override { controls_ = nullptr; }

 private:
  const std::vector<TControl*>* controls_;
};

TFormAccessible::TFormAccessible(const TWindowHandle& window,
                                 const std::vector<TControl*>& controls)
    : window_(window), controls_(controls) {}

TFormAccessible::~TFormAccessible() {
  if (object_) object_->Disconnect();
}

long long TFormAccessible::Answer(unsigned long long wparam, long long lparam) {
  if (ObjectId(lparam) != OBJID_CLIENT) return 0;
  if (!object_)
    object_ = TComPtr<TFormAccessibleObject>::Adopt(new TFormAccessibleObject(
        controls_, StandardObject(static_cast<HWND>(window_), OBJID_CLIENT)));
  return AnswerGetObject(object_.get(), wparam);
}

long AccessibleChildId(const std::vector<TControl*>& controls, const TControl& control) {
  const auto at = std::find(controls.begin(), controls.end(), &control);
  // The control at index 0 gives 1. One that is not listed gives CHILDID_SELF, which stands for
  // the window's object itself.
  return at == controls.end() ? CHILDID_SELF : static_cast<long>(at - controls.begin()) + 1;
}
