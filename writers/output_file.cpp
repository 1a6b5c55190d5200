#include "writers/output_file.h"

#include <cerrno>
#include <system_error>

#include "report/host_access.h"
#include "zul/exception.h"

void TOutputFile::Open(const std::string& path, std::string_view extension) {
  fileName_ = path;
  fileName_ += extension;
  stream_.open(fileName_, std::ios::binary);
  if (stream_) return;

  const int error = errno;
  Log(kLogError, "Report: Failed to open output file: " + path);
  throw TZULException(error == EACCES ? kStatusAccessDenied : kStatusFileError,
                      fileName_ + ": " + std::generic_category().message(error));
}

void TOutputFile::Flush() {
  Drain();
  stream_.flush();
  ThrowIfFailed();
}

void TOutputFile::Close() {
  Drain();
  stream_.close();
  ThrowIfFailed();
}

void TOutputFile::Drain() {
  stream_.write(buffer_.data(), std::ssize(buffer_));
  buffer_.clear();
}

void TOutputFile::ThrowIfFailed() const {
  if (!stream_) throw TZULException(kStatusFileError, fileName_ + ": could not be written");
}
