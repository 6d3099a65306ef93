#pragma once
// The shutdown port: asks the operating system to shut the computer down,
// with a comment shown to the users. Tests never shut anything down.

#include <string>

namespace varek::platform {

class Shutdown {
 public:
  virtual ~Shutdown() = default;
  // False when the request could not be made. The comment is Windows-1252.
  virtual bool shutDown(const std::string& comment) = 0;
};

}  // namespace varek::platform
