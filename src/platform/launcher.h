#pragma once
// The launcher port: starts an outside program (the text editor, a PDF
// reader) or opens a document or web page, without waiting for it.

#include <string>
#include <vector>

namespace varek::platform {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // False when the program could not be started. Arguments are passed as
  // they are, never through a shell. Texts are Windows-1252.
  virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace varek::platform
