#include "platform/os/signals.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <csignal>

void IgnoreWriteSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

constexpr std::array kTrapSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Its own stack, made ahead: a fault may come from the stack, and memory may have run out.
alignas(16) char signal_stack[64 * 1024];

void Say(std::string_view line) {
  [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, line.data(), line.size());
}

// The run-time error a trap stands for, as the system's own trap handler gives it.
int RunErrorOf(const siginfo_t& info) {
  switch (info.si_signo) {
    case SIGBUS:
      return 214;
    case SIGILL:
      return info.si_code == ILL_PRVOPC || info.si_code == ILL_PRVREG ? 218 : 216;
    case SIGFPE:
      switch (info.si_code) {
        case FPE_INTDIV:
        case FPE_FLTDIV:
          return 200;
        case FPE_INTOVF:
          return 215;
        case FPE_FLTOVF:
          return 205;
        case FPE_FLTUND:
          return 206;
        default:
          return 207;
      }
    default:
      return 216;
  }
}

std::string_view (*trap_line)(int) = nullptr;
int trap_code = 0;

void ReportTrap(int, siginfo_t* info, void*) {
  Say(trap_line(RunErrorOf(*info)));
  _exit(trap_code);
}

std::string_view last_line;
int last_code = 0;
std::array<struct sigaction, kFatalSignals.size()> previous_actions;
stack_t previous_stack;

void SayAndEnd(int) {
  Say(last_line);
  _exit(last_code);
}

// Every signal of `signals` runs `action` on the signal stack, with every other signal held.
template <size_t n>
void Handle(const std::array<int, n>& signals, struct sigaction action,
            struct sigaction* previous = nullptr) {
  action.sa_flags |= SA_ONSTACK;
  sigfillset(&action.sa_mask);
  for (size_t i = 0; i < n; ++i)
    sigaction(signals[i], &action, previous != nullptr ? &previous[i] : nullptr);
}

void UseSignalStack(stack_t* previous) {
  stack_t stack{};
  stack.ss_sp = signal_stack;
  stack.ss_size = sizeof signal_stack;
  sigaltstack(&stack, previous);
}

}  // namespace

void EndOnTraps(std::string_view (*line_for)(int run_error), int code) {
  trap_line = line_for;
  trap_code = code;
  UseSignalStack(nullptr);
  struct sigaction action = {};
  action.sa_sigaction = ReportTrap;
  action.sa_flags = SA_SIGINFO;
  Handle(kTrapSignals, action);
}

LastWords::LastWords(std::string_view line, int code) {
  last_line = line;
  last_code = code;
  UseSignalStack(&previous_stack);
  struct sigaction action = {};
  action.sa_handler = SayAndEnd;
  Handle(kFatalSignals, action, previous_actions.data());
}

LastWords::~LastWords() {
  for (size_t i = 0; i < kFatalSignals.size(); ++i)
    sigaction(kFatalSignals[i], &previous_actions[i], nullptr);
  // The stack in place before, unless there was none: then none again.
  if ((previous_stack.ss_flags & SS_DISABLE) != 0) {
    stack_t none{};
    none.ss_flags = SS_DISABLE;
    sigaltstack(&none, nullptr);
  } else {
    sigaltstack(&previous_stack, nullptr);
  }
}
