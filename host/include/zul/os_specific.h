// File-system helpers. A failure is a TZULException with kStatusAccessDenied when permission is
// lacking, else with kStatusFileError.
#pragma once

#include <string>

class TOSSpecific {
 public:
  static const std::string kFileSeparator;

  // Creates one directory, not its parents. Throws kStatusAlreadyExists when it is there.
  static void CreateDir(const std::string& path);

  // Replaces an existing target. The copy does not take over the source's permissions.
  static void FileCopy(const std::string& source, const std::string& target);
};
