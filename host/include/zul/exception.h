// The host's status codes and the exception that carries one.
#pragma once

#include <stdexcept>
#include <string>

inline constexpr int kStatusFailed = 1;
inline constexpr int kStatusInvalidArgument = 3;
inline constexpr int kStatusFileError = 11;
inline constexpr int kStatusAlreadyExists = 12;
inline constexpr int kStatusClassNotFound = 15;
inline constexpr int kStatusPropertyNotFound = 16;
inline constexpr int kStatusTypeMismatch = 17;
inline constexpr int kStatusFactNotFound = 18;
inline constexpr int kStatusAccessDenied = 27;

// The status in words, such as "access denied".
std::string zulTranslateStatusCode(int status);

class TZULException : public std::runtime_error {
 public:
  // what() is the status in words, a colon and `detail`.
  TZULException(int status, const std::string& detail);

  int GetStatus() const { return status_; }

 private:
  int status_;
};
