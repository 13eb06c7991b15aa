/*
 * Carries text in and out of the box by OLE drag and drop. For a drag out, DragText gives OLE a
 * data object and a drop source and waits until the drag ends. For a drag in, the registered
 * target asks the data for text on entering, passes moves to the site, and on a drop reads the
 * text and hands it over. The target may outlive the box, so the registration cuts it off from the
 * site on the way out. Work that can raise runs inside Guarded, which turns exceptions into
 * failure codes.
 */
#include "platform/widgets/win32/memo/drag_drop.h"

#include <windows.h>
// after windows.h, which they need
#include <ole2.h>
#include <shlobj.h>

#include <new>
#include <utility>

#include "errors/exceptions.h"
#include "platform/widgets/click_delivery.h"
#include "platform/widgets/memo/text_out.h"

namespace {

// The catch point of the system's call on an object of a drag: what the box raised is reported as
// a window procedure's failure is, and the call fails.
template <class F>
HRESULT Guarded(F&& work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    ReportFailure();
    return E_OUTOFMEMORY;
  } catch (...) {
    ReportFailure();
    return E_UNEXPECTED;
  }
}

// OLE for the thread, from the first box on for as long as the program runs.
void StartOle() {
  // A static local, so OLE is started once, by the first call; a failed start is remembered and
  // makes later calls throw as well. OleUninitialize must match a successful start only.
  static const struct TOle {
    HRESULT started = OleInitialize(nullptr);
    ~TOle() {
      if (SUCCEEDED(started)) OleUninitialize();
    }
  } ole;
  if (FAILED(ole.started)) throw Exception("Error creating window");
}

// A COM object of one interface, counted, gone with its last reference.
template <class I>
class TUnknown : public I {
 public:
  TUnknown() = default;
  TUnknown(const TUnknown&) = delete;
  TUnknown& operator=(const TUnknown&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // Asking for another interface leaves null in `out`. A pointer given out counts as a
    // reference, which the caller has to release.
    if (id != __uuidof(IUnknown) && id != __uuidof(I)) return E_NOINTERFACE;
    *out = static_cast<I*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~TUnknown() = default;

 private:
  // The maker's own reference: Make hands it to the TComPtr through Adopt, with no AddRef.
  ULONG references_ = 1;
};

template <class T, class... Args>
TComPtr<T> Make(Args&&... args) {
  return TComPtr<T>::Adopt(new T(std::forward<Args>(args)...));
}

FORMATETC TextFormat() {
  return {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// The text of the box's drag, written out with CR LF when a target asks for it.
class TTextData final : public TUnknown<IDataObject> {
 public:
  explicit TTextData(TTextPiece text) : text_(std::move(text)) {}

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (format == nullptr || medium == nullptr) return E_INVALIDARG;
    *medium = {};
    // A format that is not offered is refused before any memory is taken, with the medium already
    // emptied.
    if (const HRESULT offered = QueryGetData(format); offered != S_OK) return offered;
    return Guarded([&]() -> HRESULT {
      // WriteOut runs twice: with null it only counts, then it fills the memory. The lines "a" and
      // "b" come to 4 characters with CR LF, so 5 are allocated, 10 bytes, the last for the NUL.
      const size_t n = WriteOut(text_, u"\r\n", nullptr);
      HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (n + 1) * sizeof(wchar_t));
      if (memory == nullptr) return E_OUTOFMEMORY;
      auto* out = static_cast<char16_t*>(GlobalLock(memory));
      if (out == nullptr) {
        GlobalFree(memory);
        return E_OUTOFMEMORY;
      }
      out[WriteOut(text_, u"\r\n", out)] = u'\0';
      GlobalUnlock(memory);
      // The medium's release object stays null from the clearing above, which leaves the memory to
      // the receiver: it frees it with ReleaseStgMedium.
      medium->tymed = TYMED_HGLOBAL;
      medium->hGlobal = memory;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    if (format == nullptr) return E_INVALIDARG;
    if (format->cfFormat != CF_UNICODETEXT) return DV_E_FORMATETC;
    // A target may name several media at once in this bit mask; it is enough that global memory is
    // among them.
    if (!(format->tymed & TYMED_HGLOBAL)) return DV_E_TYMED;
    if (format->dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override {
    if (in == nullptr || out == nullptr) return E_INVALIDARG;
    *out = *in;
    // The text is the same for every device, so the target device is dropped and the caller is
    // told that the formats are equivalent.
    out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    if (out == nullptr) return E_INVALIDARG;
    *out = nullptr;
    if (direction != DATADIR_GET) return E_NOTIMPL;
    const FORMATETC text = TextFormat();
    return SHCreateStdEnumFmtEtc(1, &text, out);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }

 private:
  TTextPiece text_;
};

// The drag goes on while the left button is held; Escape gives it up.
class TDropSource final : public TUnknown<IDropSource> {
 public:
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    // Escape is looked at first, so it wins over a button let go at the same moment.
    if (escape) return DRAGDROP_S_CANCEL;
    if (!(keys & MK_LBUTTON)) return DRAGDROP_S_DROP;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// Ctrl held copies; else the text moves, where the source lets it.
DWORD Effect(DWORD keys, DWORD allowed) {
  // With a source that allows only copying and no Ctrl held, a move is wanted but not allowed, and
  // the result is a copy. With only moving allowed, Ctrl still gives a move. With neither, the
  // result is 0, which is DROPEFFECT_NONE.
  const DWORD wanted = keys & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  if (allowed & wanted) return wanted;
  if (allowed & DROPEFFECT_COPY) return DROPEFFECT_COPY;
  return allowed & DROPEFFECT_MOVE;
}

// The text of a drop, held while it is read.
class TDroppedText {
 public:
  explicit TDroppedText(IDataObject& data) {
    FORMATETC format = TextFormat();
    // On failure chars_ stays null and Read tells the caller so. An empty text is different: it is
    // read, with length 0.
    if (data.GetData(&format, &medium_) != S_OK) return;
    if (medium_.tymed == TYMED_HGLOBAL) chars_ = static_cast<const wchar_t*>(GlobalLock(memory()));
    if (chars_ == nullptr) return;
    // Up to the first NUL, within the memory the other program gave.
    const size_t room = GlobalSize(memory()) / sizeof(wchar_t);
    size_t n = 0;
    while (n < room && chars_[n] != L'\0') ++n;
    // A view into the locked memory, not a copy: it holds only while this object lives. In 10
    // bytes without a NUL, room is 5 and the text ends there.
    text_ = {chars_, n};
  }
  ~TDroppedText() {
    // Unlocked first, since the release may free the memory.
    if (chars_ != nullptr) GlobalUnlock(memory());
    ReleaseStgMedium(&medium_);
  }
  TDroppedText(const TDroppedText&) = delete;
  TDroppedText& operator=(const TDroppedText&) = delete;
  bool Read() const { return chars_ != nullptr; }
  std::wstring_view Text() const { return text_; }

 private:
  HGLOBAL memory() const { return medium_.hGlobal; }
  STGMEDIUM medium_ = {};
  const wchar_t* chars_ = nullptr;
  std::wstring_view text_;
};

}  // namespace

class TMemoDropTarget final : public TUnknown<IDropTarget> {
 public:
  TMemoDropTarget(HWND window, TMemoDropSite& site) : window_(window), site_(&site) {}
  // The box has gone: calls still made do nothing.
  void Disconnect() { site_ = nullptr; }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL at,
                                      DWORD* effect) override {
    FORMATETC format = TextFormat();
    // Kept for DragOver and Drop: DragOver is not given the data object. Only the format is asked
    // about here; the text is read on the drop.
    text_ = data != nullptr && data->QueryGetData(&format) == S_OK;
    return DragOver(keys, at, effect);
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL at, DWORD* effect) override {
    if (effect == nullptr) return E_INVALIDARG;
    // `effect` brings what the source allows and takes back what the target chose. Setting it to
    // none first means that an early return or an exception refuses the drop.
    const DWORD allowed = std::exchange(*effect, DROPEFFECT_NONE);
    if (!text_ || site_ == nullptr) return S_OK;
    return Guarded([&]() -> HRESULT {
      const POINT p = Client(at);
      site_->DragOver(p.x, p.y);
      *effect = Effect(keys, allowed);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    if (site_ == nullptr) return S_OK;
    return Guarded([&]() -> HRESULT {
      site_->DragLeave();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
    if (effect == nullptr) return E_INVALIDARG;
    const DWORD allowed = std::exchange(*effect, DROPEFFECT_NONE);
    if (site_ == nullptr) return S_OK;
    return Guarded([&]() -> HRESULT {
      // OLE sends no DragLeave after a Drop, so the site's drag state is ended here, before any of
      // the returns below.
      site_->DragLeave();
      const DWORD chosen = Effect(keys, allowed);
      if (!text_ || data == nullptr || chosen == DROPEFFECT_NONE) return S_OK;
      const TDroppedText dropped(*data);
      if (!dropped.Read()) return S_OK;
      const POINT p = Client(at);
      // The site must take what it needs during this call, as the view ends with `dropped`. The
      // effect is set only afterwards: if the site raises, it stays none, and the source is not
      // told of a move that did not happen.
      site_->Drop(p.x, p.y, dropped.Text(), chosen == DROPEFFECT_COPY);
      *effect = chosen;
      return S_OK;
    });
  }

 private:
  // OLE gives points on the screen; the site expects them in the client area.
  POINT Client(POINTL at) const {
    POINT p = {at.x, at.y};
    ScreenToClient(window_, &p);
    return p;
  }

  HWND window_;
  TMemoDropSite* site_;
  bool text_ = false;  // the drag over the box offers text
};

TMemoDropRegistration::TMemoDropRegistration(TWindowHandle window, TMemoDropSite& site)
    : window_(window) {
  // OLE must be running on the thread before RegisterDragDrop can succeed. If registering fails,
  // the local pointer lets the target go.
  StartOle();
  TComPtr<TMemoDropTarget> target = Make<TMemoDropTarget>(static_cast<HWND>(window), site);
  if (FAILED(RegisterDragDrop(static_cast<HWND>(window), target.get())))
    throw Exception("Error creating window");
  target_ = std::move(target);
}

TMemoDropRegistration::~TMemoDropRegistration() {
  // Revoking stops new drags from reaching the target. Disconnect follows while target_ still
  // holds the object, for calls through references kept elsewhere.
  RevokeDragDrop(static_cast<HWND>(window_));
  target_->Disconnect();
}

TDragDone DragText(TTextPiece text) {
  const TComPtr<TTextData> data = Make<TTextData>(std::move(text));
  const TComPtr<TDropSource> source = Make<TDropSource>();
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT done =
      DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
  // Lack of memory is raised again on this side of the system's call. A cancelled drag and other
  // failures both count as None, whatever the effect says; after a drop, a move is looked for
  // before a copy.
  if (done == E_OUTOFMEMORY) throw std::bad_alloc();
  if (done != DRAGDROP_S_DROP) return TDragDone::None;
  if (effect & DROPEFFECT_MOVE) return TDragDone::Moved;
  return effect & DROPEFFECT_COPY ? TDragDone::Copied : TDragDone::None;
}
