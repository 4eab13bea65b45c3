#pragma once
// Owners and views of Windows resources. An owner closes what it holds in its
// destructor and is move-only, so nothing is closed twice or leaked; release()
// hands the resource over where Windows takes ownership (a region given to
// SetWindowRgn, an icon given to a menu). Plain handles that are merely used
// (an HWND, a predefined registry root) stay plain: they are views.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <utility>

namespace platform::win32 {

// The generic owner. Traits name the value type, its empty value and how to
// close it.
template <typename Traits>
class UniqueResource {
 public:
  using Value = typename Traits::Value;

  UniqueResource() noexcept = default;
  explicit UniqueResource(Value value) noexcept : value_(value) {}
  UniqueResource(UniqueResource&& other) noexcept : value_(other.release()) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueResource(const UniqueResource&) = delete;
  UniqueResource& operator=(const UniqueResource&) = delete;
  ~UniqueResource() { reset(); }

  Value get() const noexcept { return value_; }
  explicit operator bool() const noexcept { return value_ != Traits::Empty(); }

  // Gives up ownership without closing.
  [[nodiscard]] Value release() noexcept { return std::exchange(value_, Traits::Empty()); }

  void reset(Value value = Traits::Empty()) noexcept {
    const Value old = std::exchange(value_, value);
    if (old != Traits::Empty()) Traits::Close(old);
  }

  // For calls that return the resource through an out-parameter.
  Value* put() noexcept {
    reset();
    return &value_;
  }

 private:
  Value value_ = Traits::Empty();
};

// Kernel objects whose failure value is NULL (processes, threads, mutexes).
struct HandleTraits {
  using Value = HANDLE;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::CloseHandle(value); }
};
using UniqueHandle = UniqueResource<HandleTraits>;

// Files and devices, whose failure value is INVALID_HANDLE_VALUE.
struct FileHandleTraits {
  using Value = HANDLE;
  static Value Empty() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(Value value) noexcept { ::CloseHandle(value); }
};
using UniqueFileHandle = UniqueResource<FileHandleTraits>;

// A directory search of FindFirstFile.
struct FindHandleTraits {
  using Value = HANDLE;
  static Value Empty() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(Value value) noexcept { ::FindClose(value); }
};
using UniqueFindHandle = UniqueResource<FindHandleTraits>;

// A module loaded with LoadLibrary(Ex).
struct ModuleTraits {
  using Value = HMODULE;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::FreeLibrary(value); }
};
using UniqueModule = UniqueResource<ModuleTraits>;

struct RegistryKeyTraits {
  using Value = HKEY;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::RegCloseKey(value); }
};
using UniqueRegistryKey = UniqueResource<RegistryKeyTraits>;

// A device context made with CreateCompatibleDC or CreateDC.
struct CreatedDcTraits {
  using Value = HDC;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::DeleteDC(value); }
};
using UniqueCreatedDc = UniqueResource<CreatedDcTraits>;

// A window's device context from GetDC, given back with ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND window) noexcept : window_(window), dc_(::GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() {
    if (dc_) ::ReleaseDC(window_, dc_);
  }

  HDC get() const noexcept { return dc_; }
  explicit operator bool() const noexcept { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

template <typename Object>
struct GdiObjectTraits {
  using Value = Object;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::DeleteObject(value); }
};
template <typename Object>
using UniqueGdiObject = UniqueResource<GdiObjectTraits<Object>>;
using UniqueBitmap = UniqueGdiObject<HBITMAP>;
using UniqueBrush = UniqueGdiObject<HBRUSH>;
using UniquePen = UniqueGdiObject<HPEN>;
using UniqueFont = UniqueGdiObject<HFONT>;
using UniqueRegion = UniqueGdiObject<HRGN>;

struct IconTraits {
  using Value = HICON;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::DestroyIcon(value); }
};
using UniqueIcon = UniqueResource<IconTraits>;

// A window this code created; only the thread that created it may destroy it.
struct WindowTraits {
  using Value = HWND;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::DestroyWindow(value); }
};
using UniqueWindow = UniqueResource<WindowTraits>;

// An installed hook; only the thread that installed it may remove it.
struct HookTraits {
  using Value = HHOOK;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::UnhookWindowsHookEx(value); }
};
using UniqueHook = UniqueResource<HookTraits>;

// Selects an object into a DC and puts the previous one back, so the object
// can be deleted afterwards (a selected object must never be deleted).
class ScopedSelectObject {
 public:
  ScopedSelectObject(HDC dc, HGDIOBJ object) noexcept : dc_(dc), old_(::SelectObject(dc, object)) {}
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;
  ~ScopedSelectObject() {
    if (old_ && old_ != HGDI_ERROR) ::SelectObject(dc_, old_);
  }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// An owned reference to a COM interface.
template <typename Interface>
class ComPtr {
 public:
  ComPtr() noexcept = default;
  ComPtr(ComPtr&& other) noexcept : pointer_(other.release()) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ~ComPtr() { reset(); }

  Interface* get() const noexcept { return pointer_; }
  Interface* operator->() const noexcept { return pointer_; }
  explicit operator bool() const noexcept { return pointer_ != nullptr; }

  [[nodiscard]] Interface* release() noexcept { return std::exchange(pointer_, nullptr); }
  void reset(Interface* pointer = nullptr) noexcept {
    if (Interface* old = std::exchange(pointer_, pointer)) old->Release();
  }
  Interface** put() noexcept {
    reset();
    return &pointer_;
  }
  // For CoCreateInstance and QueryInterface, which hand out void**.
  void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

 private:
  Interface* pointer_ = nullptr;
};

struct BstrTraits {
  using Value = BSTR;
  static Value Empty() noexcept { return nullptr; }
  static void Close(Value value) noexcept { ::SysFreeString(value); }
};
using UniqueBstr = UniqueResource<BstrTraits>;

// A VARIANT that is cleared when it goes.
class ScopedVariant {
 public:
  ScopedVariant() noexcept { ::VariantInit(&value_); }
  ScopedVariant(const ScopedVariant&) = delete;
  ScopedVariant& operator=(const ScopedVariant&) = delete;
  ~ScopedVariant() { ::VariantClear(&value_); }

  const VARIANT& get() const noexcept { return value_; }
  VARIANT* put() noexcept {
    ::VariantClear(&value_);
    return &value_;
  }

 private:
  VARIANT value_;
};

// COM for the calling thread, for the guard's lifetime. Initialisations nest,
// so every successful one is balanced; a thread already in the other apartment
// model can still use COM but must not be uninitialised by us.
class ComInitialization {
 public:
  explicit ComInitialization(DWORD model) noexcept : result_(::CoInitializeEx(nullptr, model)) {}
  ComInitialization(const ComInitialization&) = delete;
  ComInitialization& operator=(const ComInitialization&) = delete;
  ~ComInitialization() {
    if (SUCCEEDED(result_)) ::CoUninitialize();
  }

  bool usable() const noexcept { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }
  HRESULT result() const noexcept { return result_; }

 private:
  HRESULT result_;
};

}  // namespace platform::win32
