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

constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

std::string_view last_line;
int last_code = 0;
std::array<struct sigaction, kFatalSignals.size()> previous_actions;
stack_t previous_stack;
// Its own stack, made ahead: a fault may come from the stack, and memory may have run out.
alignas(16) char signal_stack[64 * 1024];

void SayAndEnd(int) {
  [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, last_line.data(), last_line.size());
  _exit(last_code);
}

}  // namespace

LastWords::LastWords(std::string_view line, int code) {
  last_line = line;
  last_code = code;
  stack_t stack{};
  stack.ss_sp = signal_stack;
  stack.ss_size = sizeof signal_stack;
  sigaltstack(&stack, &previous_stack);
  struct sigaction action = {};
  action.sa_handler = SayAndEnd;
  action.sa_flags = SA_ONSTACK;
  sigfillset(&action.sa_mask);
  for (size_t i = 0; i < kFatalSignals.size(); ++i)
    sigaction(kFatalSignals[i], &action, &previous_actions[i]);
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
