/*
 * Turns a caught exception into a message and a silent flag, and tells whether memory ran out, by
 * rethrowing it and letting the order of the handlers pick the answer. The pointer must hold an
 * exception, since rethrowing a null one is undefined.
 */
#include "platform/widgets/failure.h"

#include <new>

#include "errors/runtime_errors.h"

TFailure FailureOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception* e) {
    // An abort thrown by pointer is silent but keeps its message; one thrown by value gets an
    // empty message.
    return {dynamic_cast<const EAbort*>(e) != nullptr, e->Message()};
  } catch (const EAbort&) {
    return {true, {}};
  } catch (const Exception& e) {
    return {false, e.Message()};
  } catch (const std::bad_alloc&) {
    return {false, OutOfMemoryError().Message()};
  } catch (const std::exception& e) {
    return {false, e.what()};
  } catch (...) {
    return {false, "Unknown exception"};
  }
}

bool IsOutOfMemory(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return true;
  } catch (const EOutOfMemory*) {
    return true;
  } catch (...) {
    return false;
  }
}

std::string ErrorDialogText(std::string message) {
  if (!message.empty() && message.back() != '.') message += '.';
  return message +
         "\r\rPress OK to ignore and risk data corruption.\rPress Cancel to kill the program.";
}
