// The error kinds every failure of the program is raised as.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

// Root of the error kinds: catching Exception by reference catches each kind below that is thrown
// by value.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  // The pointer leads into the stored message and is valid only while the exception object lives.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Defines a kind that adds nothing but its type; the inherited constructor lets it be made from a
// message. The closing semicolon is left to the use.
#define CHART_ERROR_KIND(Kind, Base) \
  class Kind : public Base {         \
   public:                           \
    using Base::Base;                \
  }

// Written out rather than made by the macro because it carries the numeric code along with the
// message.
class EInOutError : public Exception {
 public:
  EInOutError(std::string message, int32_t code) : Exception(std::move(message)), ErrorCode(code) {}
  int32_t ErrorCode;
};

CHART_ERROR_KIND(EAbort, Exception);
CHART_ERROR_KIND(EInvalidOperation, Exception);
CHART_ERROR_KIND(EAbstractError, Exception);
CHART_ERROR_KIND(EInvalidCast, Exception);
CHART_ERROR_KIND(EVariantError, Exception);
CHART_ERROR_KIND(EAssertionFailed, Exception);
CHART_ERROR_KIND(EIntfCastError, Exception);
CHART_ERROR_KIND(ESafecallException, Exception);
CHART_ERROR_KIND(EConvertError, Exception);
CHART_ERROR_KIND(ENoThreadSupport, Exception);
CHART_ERROR_KIND(ENoWideStringSupport, Exception);
// A base has to be defined before the kinds derived from it, so the order of these lines matters.
CHART_ERROR_KIND(EHeapMemoryError, Exception);
CHART_ERROR_KIND(EOutOfMemory, EHeapMemoryError);
CHART_ERROR_KIND(EInvalidPointer, EHeapMemoryError);
CHART_ERROR_KIND(EExternal, Exception);
CHART_ERROR_KIND(EInterror, EExternal);
// A handler for EInterror, EExternal or Exception also catches this one.
CHART_ERROR_KIND(EDivByZero, EInterror);
CHART_ERROR_KIND(ERangeError, EInterror);
CHART_ERROR_KIND(EIntOverflow, EInterror);
CHART_ERROR_KIND(EMathError, EExternal);
CHART_ERROR_KIND(EOverflow, EMathError);
CHART_ERROR_KIND(EInvalidOp, EMathError);
CHART_ERROR_KIND(EAccessViolation, EExternal);
CHART_ERROR_KIND(EBusError, EAccessViolation);
CHART_ERROR_KIND(EControlC, EExternal);
CHART_ERROR_KIND(EPrivilege, EExternal);
CHART_ERROR_KIND(EExternalException, EExternal);

#undef CHART_ERROR_KIND
