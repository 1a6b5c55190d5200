#include "zul/exception.h"

std::string zulTranslateStatusCode(int status) {
  switch (status) {
    case kStatusFailed: return "operation failed";
    case kStatusInvalidArgument: return "invalid argument";
    case kStatusFileError: return "file error";
    case kStatusAlreadyExists: return "already exists";
    case kStatusClassNotFound: return "class not found";
    case kStatusPropertyNotFound: return "property not found";
    case kStatusTypeMismatch: return "type mismatch";
    case kStatusFactNotFound: return "system fact not found";
    case kStatusAccessDenied: return "access denied";
    default: return "unknown status";
  }
}

TZULException::TZULException(int status, const std::string& detail)
    : std::runtime_error(zulTranslateStatusCode(status) + ": " + detail), status_(status) {}
