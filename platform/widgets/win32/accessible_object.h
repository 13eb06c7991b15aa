// What assistive tools read of a control of ours through Active Accessibility: an IAccessible of
// our own, answering a window's WM_GETOBJECT. Each call a tool makes is a catch point: nothing
// raised crosses it, a failure is the call's HRESULT. What a control does not answer itself, the
// system's standard object of its window answers (when it has one). Once its control has gone the
// object stays as long as a tool holds it, and every call fails as disconnected.
// For the widget layer's .cpp files only: it names the system's types.
#pragma once

#include <windows.h>
// after windows.h, which they need
#include <ole2.h>
#include <oleacc.h>

#include <string_view>

#include "platform/widgets/win32/com_ptr.h"

class TAccessibleObject : public IAccessible {
 public:
  TAccessibleObject(const TAccessibleObject&) = delete;
  TAccessibleObject& operator=(const TAccessibleObject&) = delete;

  // The control has gone; so has the standard object.
  void Disconnect();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // Tools call IAccessible's methods directly; none goes through IDispatch.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override;

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 protected:
  // `standard` answers for what is not overridden; none, and those calls have no answer.
  explicit TAccessibleObject(TComPtr<IAccessible> standard) : standard_(std::move(standard)) {}
  virtual ~TAccessibleObject() = default;

  // What the object itself is asked (the child is CHILDID_SELF); they may raise. By default the
  // standard object answers.
  virtual HRESULT Role(VARIANT* role);
  virtual HRESULT Name(BSTR* name);
  virtual HRESULT Value(BSTR* value);
  virtual HRESULT Description(BSTR* description);
  virtual HRESULT State(VARIANT* state);
  virtual HRESULT Location(RECT& screen);
  virtual HRESULT Parent(IDispatch** parent);
  virtual HRESULT ChildCount(LONG* count);
  virtual HRESULT Child(LONG id, IDispatch** object);
  virtual HRESULT HitTest(LONG x, LONG y, VARIANT* child);
  // Lets go of what the object holds of its control.
  virtual void Disconnected() {}

  IAccessible* Standard() const { return standard_.get(); }

 private:
  ULONG references_ = 1;
  bool connected_ = true;
  TComPtr<IAccessible> standard_;
};

// A new text for a tool; E_OUTOFMEMORY when there is no room.
HRESULT TextResult(std::string_view utf8_or_latin1, BSTR* out);
HRESULT WideResult(std::wstring_view text, BSTR* out);
void LongResult(LONG value, VARIANT* out);
// The system's standard object `id` (OBJID_CLIENT, OBJID_WINDOW) of `window`, or none.
TComPtr<IAccessible> StandardObject(HWND window, LONG id);
// The window's client area on the screen.
RECT ClientOnScreen(HWND window);
// The reply to WM_GETOBJECT for `object`; COM is started on this thread for the tools' calls.
LRESULT AnswerGetObject(IAccessible* object, WPARAM wparam);
// WM_GETOBJECT's object identifier, as the system passes it in the message's lparam.
inline LONG ObjectId(LPARAM lparam) {
  return static_cast<LONG>(static_cast<DWORD>(lparam));
}
