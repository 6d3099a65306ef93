#pragma once
// Failures that no operation expects (a malformed number in a settings file,
// a file that cannot be written) end the current handler: they are thrown as
// VarekError and shown by the application's error report, which catches them
// at the edge of every handler. Expected failures are values, not exceptions.

#include <stdexcept>
#include <string>

namespace varek::toolkit {

// The message is the French text shown to the user, in Windows-1252.
class VarekError : public std::runtime_error {
 public:
  explicit VarekError(const std::string& message) : std::runtime_error(message) {}
};

// A text that does not convert to the value its field needs.
class ConversionError : public VarekError {
 public:
  using VarekError::VarekError;
};

// A file that cannot be read, created or written.
class FileError : public VarekError {
 public:
  using VarekError::VarekError;
};

}  // namespace varek::toolkit
