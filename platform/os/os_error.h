// Failures of the operating system, told by the number Windows gives the same refusal, so that
// everything above this layer sees one set of numbers. On Windows they are the system's own.
#pragma once

namespace os_error {
constexpr int kNone = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kNotEnoughMemory = 8;
constexpr int kWriteProtect = 19;
constexpr int kNotReady = 21;
constexpr int kGeneralFailure = 31;
constexpr int kSharingViolation = 32;
constexpr int kNetNameDeleted = 64;
constexpr int kInvalidParameter = 87;
constexpr int kBrokenPipe = 109;
constexpr int kDiskFull = 112;
constexpr int kIoDevice = 1117;
constexpr int kCantResolveFilename = 1921;
}  // namespace os_error
