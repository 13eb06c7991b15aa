#include "platform/widgets/win32/program_icon.h"

#include <windows.h>

namespace {

HICON Load(int size_metric) {
  const int size = GetSystemMetrics(size_metric);
  // LR_SHARED: the system keeps one copy, and no one frees it.
  if (auto icon = static_cast<HICON>(
          LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_SHARED)))
    return icon;
  return static_cast<HICON>(
      LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

const TProgramIcons& ProgramIcons() {
  static const TProgramIcons icons{Load(SM_CXICON), Load(SM_CXSMICON)};
  return icons;
}
