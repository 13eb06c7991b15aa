/*
 * Answers an assistive tool's IAccessible calls for one control. A query first clears its out
 * parameters, then refuses null ones, then refuses to go on once the control has gone. Questions
 * about the object itself go to a protected virtual such as Name or Location, whose default asks
 * the standard object; for names, values, roles, states and locations, other ids go straight to
 * the standard object. AnswerGetObject starts COM and hands the object to the tool, whose
 * references can keep it alive after Disconnect. The free functions near the end build results and
 * geometry for the overrides.
 */
#include "platform/widgets/win32/accessible_object.h"

#include <new>
#include <string>

#include "platform/widgets/win32/window_text.h"

namespace {

// The catch point of a tool's call.
template <class F>
HRESULT Guarded(F&& work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

// The type is tested as well because CHILDID_SELF is 0: an empty VARIANT with a zero value does
// not count as the object itself.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// COM for as long as the program runs, once a tool first asks: the tools' calls come in through
// this thread's messages.
void JoinApartment() {
  // A function-local static: the first call joins, later calls do nothing, and the destructor
  // leaves at program exit.
  static const struct TApartment {
    HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ~TApartment() {
      // S_FALSE, for a thread already joined, also succeeds and needs its own CoUninitialize; a
      // failed join must not be balanced.
      if (SUCCEEDED(joined)) CoUninitialize();
    }
  } apartment;
}

}  // namespace

// The flag falls first, so a call that arrives while the rest is being let go is already refused.
// The derived class's hook runs last, when the standard object is no longer available to it.
void TAccessibleObject::Disconnect() {
  connected_ = false;
  standard_.Reset();
  Disconnected();
}

HRESULT TAccessibleObject::QueryInterface(REFIID id, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  // The three interfaces form one inheritance chain, so the same pointer serves for each, and
  // IUnknown keeps a single identity as COM requires.
  if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
    *out = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  return E_NOINTERFACE;
}

ULONG TAccessibleObject::AddRef() {
  return ++references_;
}

ULONG TAccessibleObject::Release() {
  // The count starts at 1 for the creator, who must release it too. The new count is kept in a
  // local because the member is gone after the delete.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

// Zero tells the caller that there is no type information, in keeping with GetTypeInfo's
// E_NOTIMPL.
HRESULT TAccessibleObject::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT TAccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT TAccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}

HRESULT TAccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                  UINT*) {
  return E_NOTIMPL;
}

// Each call: its out parameters emptied, then an answer only while the control is there.
#define ACCESSIBLE_CALL(out_check, body)        \
  do {                                          \
    if (!(out_check)) return E_POINTER;         \
    if (!connected_) return RPC_E_DISCONNECTED; \
    return Guarded([&]() -> HRESULT { body; }); \
  } while (false)

HRESULT TAccessibleObject::get_accParent(IDispatch** parent) {
  if (parent != nullptr) *parent = nullptr;
  ACCESSIBLE_CALL(parent != nullptr, return Parent(parent));
}

HRESULT TAccessibleObject::get_accChildCount(LONG* count) {
  if (count != nullptr) *count = 0;
  ACCESSIBLE_CALL(count != nullptr, return ChildCount(count));
}

HRESULT TAccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  if (object != nullptr) *object = nullptr;
  // Only integer ids are taken. CHILDID_SELF is not set apart here: it reaches Child like other
  // ids.
  ACCESSIBLE_CALL(object != nullptr, {
    if (child.vt != VT_I4) return E_INVALIDARG;
    return Child(child.lVal, object);
  });
}

// The object's own questions go to its override, a child's to the standard object.
#define SELF_OR_STANDARD(call, own)      \
  do {                                   \
    if (IsSelf(child)) return own;       \
    if (!standard_) return E_INVALIDARG; \
    return standard_->call;              \
  } while (false)

HRESULT TAccessibleObject::get_accName(VARIANT child, BSTR* name) {
  if (name != nullptr) *name = nullptr;
  // The answer runs inside Guarded, so an override that throws becomes E_OUTOFMEMORY or E_FAIL,
  // with the name already null unless the override set it.
  ACCESSIBLE_CALL(name != nullptr, SELF_OR_STANDARD(get_accName(child, name), Name(name)));
}

HRESULT TAccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  if (value != nullptr) *value = nullptr;
  ACCESSIBLE_CALL(value != nullptr, SELF_OR_STANDARD(get_accValue(child, value), Value(value)));
}

HRESULT TAccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
  if (description != nullptr) *description = nullptr;
  ACCESSIBLE_CALL(description != nullptr, SELF_OR_STANDARD(get_accDescription(child, description),
                                                           Description(description)));
}

HRESULT TAccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  // VariantInit only marks the VARIANT empty and frees nothing, which suits an out parameter that
  // may come in uninitialised.
  if (role != nullptr) VariantInit(role);
  ACCESSIBLE_CALL(role != nullptr, SELF_OR_STANDARD(get_accRole(child, role), Role(role)));
}

HRESULT TAccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  if (state != nullptr) VariantInit(state);
  ACCESSIBLE_CALL(state != nullptr, SELF_OR_STANDARD(get_accState(child, state), State(state)));
}

HRESULT TAccessibleObject::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                       VARIANT child) {
  for (LONG* out : {left, top, width, height})
    if (out != nullptr) *out = 0;
  // For the object itself, a result other than S_OK is passed on and the four values stay 0.
  // Otherwise the rectangle's edges become a size: left 10 and right 110 give width 100.
  ACCESSIBLE_CALL(left != nullptr && top != nullptr && width != nullptr && height != nullptr, {
    if (!IsSelf(child)) {
      if (!standard_) return E_INVALIDARG;
      return standard_->accLocation(left, top, width, height, child);
    }
    RECT r{};
    const HRESULT result = Location(r);
    if (result != S_OK) return result;
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  });
}

HRESULT TAccessibleObject::accHitTest(LONG x, LONG y, VARIANT* child) {
  if (child != nullptr) VariantInit(child);
  ACCESSIBLE_CALL(child != nullptr, return HitTest(x, y, child));
}

// The rest the standard object answers as it is, or nothing does.
#define STANDARD_ONLY(out_check, call, none)    \
  do {                                          \
    if (!(out_check)) return E_POINTER;         \
    if (!connected_) return RPC_E_DISCONNECTED; \
    if (!standard_) return none;                \
    return standard_->call;                     \
  } while (false)

HRESULT TAccessibleObject::get_accHelp(VARIANT child, BSTR* help) {
  if (help != nullptr) *help = nullptr;
  // There is no virtual for this question, so even one about the object itself goes to the
  // standard object; S_FALSE means there is no answer.
  STANDARD_ONLY(help != nullptr, get_accHelp(child, help), S_FALSE);
}

HRESULT TAccessibleObject::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  if (file != nullptr) *file = nullptr;
  if (topic != nullptr) *topic = 0;
  STANDARD_ONLY(file != nullptr && topic != nullptr, get_accHelpTopic(file, child, topic), S_FALSE);
}

HRESULT TAccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (shortcut != nullptr) *shortcut = nullptr;
  STANDARD_ONLY(shortcut != nullptr, get_accKeyboardShortcut(child, shortcut), S_FALSE);
}

HRESULT TAccessibleObject::get_accFocus(VARIANT* child) {
  if (child != nullptr) VariantInit(child);
  STANDARD_ONLY(child != nullptr, get_accFocus(child), S_FALSE);
}

HRESULT TAccessibleObject::get_accSelection(VARIANT* children) {
  if (children != nullptr) VariantInit(children);
  STANDARD_ONLY(children != nullptr, get_accSelection(children), S_FALSE);
}

HRESULT TAccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action != nullptr) *action = nullptr;
  STANDARD_ONLY(action != nullptr, get_accDefaultAction(child, action), S_FALSE);
}

HRESULT TAccessibleObject::accSelect(LONG flags, VARIANT child) {
  // No out parameter needs checking, hence true. Without a standard object the action is reported
  // as unsupported, where the queries above give S_FALSE.
  STANDARD_ONLY(true, accSelect(flags, child), DISP_E_MEMBERNOTFOUND);
}

HRESULT TAccessibleObject::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  if (end != nullptr) VariantInit(end);
  STANDARD_ONLY(end != nullptr, accNavigate(direction, start, end), S_FALSE);
}

HRESULT TAccessibleObject::accDoDefaultAction(VARIANT child) {
  STANDARD_ONLY(true, accDoDefaultAction(child), DISP_E_MEMBERNOTFOUND);
}

// Names and values are read-only to tools, connected or not.
HRESULT TAccessibleObject::put_accName(VARIANT, BSTR) {
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT TAccessibleObject::put_accValue(VARIANT, BSTR) {
  return DISP_E_MEMBERNOTFOUND;
}

#undef STANDARD_ONLY
#undef SELF_OR_STANDARD
#undef ACCESSIBLE_CALL

namespace {

VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

}  // namespace

HRESULT TAccessibleObject::Role(VARIANT* role) {
  return standard_ ? standard_->get_accRole(Self(), role) : S_FALSE;
}

HRESULT TAccessibleObject::Name(BSTR* name) {
  return standard_ ? standard_->get_accName(Self(), name) : S_FALSE;
}

HRESULT TAccessibleObject::Value(BSTR* value) {
  return standard_ ? standard_->get_accValue(Self(), value) : S_FALSE;
}

HRESULT TAccessibleObject::Description(BSTR* description) {
  return standard_ ? standard_->get_accDescription(Self(), description) : S_FALSE;
}

HRESULT TAccessibleObject::State(VARIANT* state) {
  return standard_ ? standard_->get_accState(Self(), state) : S_FALSE;
}

HRESULT TAccessibleObject::Location(RECT& screen) {
  if (!standard_) return S_FALSE;
  LONG left = 0, top = 0, width = 0, height = 0;
  const HRESULT result = standard_->accLocation(&left, &top, &width, &height, Self());
  // Turns the size back into edges, the reverse of what accLocation does. The rectangle is filled
  // even on failure, so the result must be checked before it is used.
  screen = {left, top, left + width, top + height};
  return result;
}

HRESULT TAccessibleObject::Parent(IDispatch** parent) {
  return standard_ ? standard_->get_accParent(parent) : S_FALSE;
}

HRESULT TAccessibleObject::ChildCount(LONG* count) {
  // No standard object means no children, which is a valid answer: S_OK, with the count left at
  // the 0 that get_accChildCount stored.
  return standard_ ? standard_->get_accChildCount(count) : S_OK;
}

HRESULT TAccessibleObject::Child(LONG id, IDispatch** object) {
  if (!standard_) return E_INVALIDARG;
  // Self supplies a ready integer VARIANT, and only its id is replaced.
  VARIANT child = Self();
  child.lVal = id;
  return standard_->get_accChild(child, object);
}

HRESULT TAccessibleObject::HitTest(LONG x, LONG y, VARIANT* child) {
  return standard_ ? standard_->accHitTest(x, y, child) : S_FALSE;
}

// The length is passed on, so embedded nulls survive and the text needs no terminator. Empty text
// still gives an allocated string and S_OK. The receiver frees it with SysFreeString.
HRESULT WideResult(std::wstring_view text, BSTR* out) {
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT TextResult(std::string_view text, BSTR* out) {
  return WideResult(WideText(text), out);
}

// Overwrites without clearing, so the VARIANT must not own anything; the getters above hand it
// over freshly initialised.
void LongResult(LONG value, VARIANT* out) {
  out->vt = VT_I4;
  out->lVal = value;
}

// A failure gives an empty pointer, which TAccessibleObject accepts as having no standard object.
TComPtr<IAccessible> StandardObject(HWND window, LONG id) {
  TComPtr<IAccessible> standard;
  if (FAILED(CreateStdAccessibleObject(window, id, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(standard.Receive()))))
    standard.Reset();
  return standard;
}

RECT ClientOnScreen(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  // The RECT is passed as its two corner points, hence the 2; the null target window stands for
  // the screen.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

LRESULT AnswerGetObject(IAccessible* object, WPARAM wparam) {
  // COM must be running on this thread before the object is prepared for the tool's process.
  JoinApartment();
  // The system takes references of its own, so the caller still owns the one it holds.
  return LresultFromObject(__uuidof(IAccessible), wparam, object);
}
