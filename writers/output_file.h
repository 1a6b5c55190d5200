// The owner of one output file: it opens the file, buffers what is written, and reports failure.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

class TOutputFile {
 public:
  TOutputFile() = default;
  // Hands over what is still buffered, so that a failed request leaves all that it wrote.
  ~TOutputFile() { Drain(); }

  // Creates or replaces the file `path` + `extension`. On failure it logs `path` and throws
  // TZULException: kStatusAccessDenied for lack of permission, else kStatusFileError.
  void Open(const std::string& path, std::string_view extension = "");

  // Takes texts and characters. A failure shows at the next Flush or Close.
  template <typename... TPieces>
  void Write(const TPieces&... pieces) {
    ((buffer_ += pieces), ...);
    if (buffer_.size() >= kBufferSize) Drain();
  }

  // These throw TZULException with kStatusFileError when anything written was lost.
  void Flush();
  void Close();

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  void Drain();
  void ThrowIfFailed() const;

  std::string fileName_;
  std::ofstream stream_;
  std::string buffer_;
};
