// varek: the main window.

#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  varek::ui::MainWindow window(QCoreApplication::applicationFilePath());
  window.show();
  return QApplication::exec();
}
