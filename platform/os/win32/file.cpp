#include "platform/os/file.h"

#include <windows.h>

#include <optional>

#include "platform/os/win32/wide_text.h"

namespace {

OpenResult Fail(int error) {
  OpenResult r;
  r.error = error;
  return r;
}

HANDLE Handle(NativeFile fd) {
  return reinterpret_cast<HANDLE>(fd);
}

// Share mode 0: while the program holds the file, any other opener, this program included, meets
// a sharing violation (32), and so does the program when another holds it.
OpenResult Open(const std::string& name, DWORD access, DWORD disposition) {
  const std::optional<std::wstring> wide = WideFromUtf8(name);
  if (!wide) return Fail(ERROR_NO_UNICODE_TRANSLATION);
  const HANDLE h =
      CreateFileW(wide->c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Fail(static_cast<int>(GetLastError()));
  OpenResult r;
  r.file = FileDescriptor(reinterpret_cast<NativeFile>(h));
  LARGE_INTEGER size;
  if (GetFileType(h) == FILE_TYPE_DISK && GetFileSizeEx(h, &size)) r.length = size.QuadPart;
  return r;
}

// Windows moves at most 4 GiB minus one in one call; the handle's buffer is far smaller.
DWORD Chunk(size_t size) {
  return size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
}

}  // namespace

int CloseDescriptor(NativeFile fd) {
  if (fd < 0) return 0;
  return CloseHandle(Handle(fd)) ? 0 : static_cast<int>(GetLastError());
}

OpenResult OpenExistingForReading(const std::string& name) {
  return Open(name, GENERIC_READ, OPEN_EXISTING);
}

// CREATE_ALWAYS truncates only once the open succeeded: a file another opener holds keeps its
// content, and a read-only one is refused (5).
OpenResult CreateForWriting(const std::string& name) {
  return Open(name, GENERIC_WRITE, CREATE_ALWAYS);
}

TransferResult ReadSome(NativeFile fd, void* buffer, size_t size) {
  TransferResult r;
  DWORD n = 0;
  if (ReadFile(Handle(fd), buffer, Chunk(size), &n, nullptr)) {
    r.count = n;
    return r;
  }
  const DWORD error = GetLastError();
  // A pipe whose writer has gone is at its end, as on other systems, not failing.
  if (error != ERROR_BROKEN_PIPE) r.error = static_cast<int>(error);
  return r;
}

TransferResult WriteOnce(NativeFile fd, const void* buffer, size_t size) {
  TransferResult r;
  DWORD n = 0;
  if (WriteFile(Handle(fd), buffer, Chunk(size), &n, nullptr))
    r.count = n;
  else
    r.error = static_cast<int>(GetLastError());
  return r;
}
