#include "zul/os_specific.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "zul/exception.h"

namespace {

TZULException FileFailure(const std::string& path,
                          std::error_code error = {errno, std::generic_category()}) {
  const bool denied = error == std::errc::permission_denied;
  return {denied ? kStatusAccessDenied : kStatusFileError, path + ": " + error.message()};
}

std::string ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw FileFailure(path, error);

  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) throw FileFailure(path);
  return bytes;
}

}  // namespace

const std::string TOSSpecific::kFileSeparator = "/";

void TOSSpecific::CreateDir(const std::string& path) {
  std::error_code error;
  const bool created = std::filesystem::create_directory(path, error);
  if (error) throw FileFailure(path, error);
  if (!created) throw TZULException(kStatusAlreadyExists, path);
}

void TOSSpecific::FileCopy(const std::string& source, const std::string& target) {
  // Read first, so that copying a file onto itself does not empty it.
  const std::string bytes = ReadFile(source);
  std::ofstream file(target, std::ios::binary);
  if (!file) throw FileFailure(target);
  file << bytes;
  file.close();
  if (!file) throw FileFailure(target);
}
