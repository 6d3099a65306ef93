#include "ui/main_window.h"

#include "app/program_title.h"
#include "platform/qt/qt_text.h"

namespace varek::ui {

MainWindow::MainWindow(const QString& executablePath, QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(platform::toQString(app::StartWindowTitle(platform::fromQString(executablePath))));
  resize(1024, 720);
}

}  // namespace varek::ui
