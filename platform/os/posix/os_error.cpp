/*
 * Folds errno values into a smaller set of Windows numbers, often several to one, so the original
 * errno cannot be recovered from the result.
 */
#include "platform/os/posix/errno_error.h"

#include "platform/os/os_error.h"

#include <cerrno>

int OsErrorFromErrno(int e) {
  using namespace os_error;
  switch (e) {
    case 0:
      return kNone;
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kAccessDenied;
    case EBUSY:
    case ETXTBSY:
      return kSharingViolation;
    case EROFS:
      return kWriteProtect;
    // A quota or a file-size limit stops a write just as a full disk does, so all three give 112.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case ENXIO:
    case ENODEV:
      return kNotReady;
    case ESTALE:
    case ENOLINK:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNRESET:
    case ECONNABORTED:
      return kNetNameDeleted;
    case EPIPE:
      return kBrokenPipe;
    case ELOOP:
      return kCantResolveFilename;
    case EINVAL:
      return kInvalidParameter;
    case ENOMEM:
      return kNotEnoughMemory;
    case EIO:
      return kIoDevice;
    // An errno without a case of its own still gives a nonzero number, 31, so a caller testing for
    // 0 sees the failure.
    default:
      return kGeneralFailure;
  }
}
