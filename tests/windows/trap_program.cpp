// A program of the widget layer that traps on purpose, the way a fault in the program or in a
// driver it loads would, from a timer's call in its event loop (it has no window of its own):
//   trap_program access | illegal | stack | divide | privileged   traps once
//   trap_program overflow  raises the stack overflow's exception itself, with room left on the
//   stack trap_program twice     traps at every tick, so again while the first trap is reported
//   trap_program memory    runs out of memory in its start-up steps
#include <windows.h>

#include <climits>
#include <cstring>
#include <new>

#include "platform/widgets/application.h"

namespace {

const char* mode = "";

int Deeper(int n) {
  volatile char room[1024];
  room[0] = static_cast<char>(n);
  if (n == 0) return room[0];
  return Deeper(n - 1) + room[0];
}

void Trap() {
  if (std::strcmp(mode, "illegal") == 0) __builtin_trap();
  if (std::strcmp(mode, "stack") == 0) Deeper(INT_MAX);
  if (std::strcmp(mode, "overflow") == 0) RaiseException(EXCEPTION_STACK_OVERFLOW, 0, 0, nullptr);
  if (std::strcmp(mode, "privileged") == 0) asm volatile("hlt");
  if (std::strcmp(mode, "divide") == 0) {
    // The processor's own division, which the compiler would not leave to a divisor of 0.
    int dividend = 1, zero = 0;
    asm volatile("cltd\n\tidivl %1" : "+a"(dividend) : "r"(zero) : "edx", "cc");
  }
  // Address space kept, with no memory behind it: Wine may have a page at address 0.
  auto* volatile nowhere =
      static_cast<int*>(VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_NOACCESS));
  *nowhere = 1;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  if (std::strcmp(mode, "twice") != 0) KillTimer(nullptr, timer);
  Trap();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) mode = argv[1];
  return RunProgram([] {
    Application->Initialize();
    if (std::strcmp(mode, "memory") == 0) throw std::bad_alloc();
    SetTimer(nullptr, 0, 20, Tick);
    Application->Run();
  });
}
