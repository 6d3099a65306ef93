// varek: the main window. An optional description file on the command line
// is opened at start-up; with --traiter before it, the window then presses
// its three numbered buttons, as the user would, once it is shown; with
// --graphiques it also presses "graphiques..." after the run.

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/main_window_model.h"
#include "app/start_up.h"
#include "app/version.h"
#include "platform/qt/qt_ports.h"
#include "ui/main_window.h"
#include "ui/window_event_pump.h"

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that it needs no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "varek " << varek::app::kVersion << '\n';
    return 0;
  }
  QApplication application(argc, argv);
  // Qt's own dialogs (files, colours) speak French, as the rest of the window.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  std::vector<std::string> arguments;
  for (const QString& argument : QCoreApplication::arguments().mid(1))
    arguments.push_back(argument.toStdString());
  // --graphiques: as --traiter, then "graphiques..." once the run is over.
  const bool charts = !arguments.empty() && arguments.front() == "--graphiques";
  const bool process = charts || (!arguments.empty() && arguments.front() == "--traiter");
  if (process) arguments.erase(arguments.begin());

  varek::platform::QtPorts qtPorts;
  // Long loops redraw the window through the binder as they let Qt run.
  varek::ui::WindowEventPump pump;
  varek::app::MainWindowModel model(qtPorts.ports().withPump(pump),
                                    QCoreApplication::applicationFilePath().toStdString());
  varek::ui::MainWindow window(model);
  pump.setBinder(&window.binder());
  qtPorts.setParentWindow(&window);

  varek::app::CreateMainWindow(model, varek::app::CommandLinePath(arguments));
  window.binder().render();
  window.placeOnScreen();
  if (process) window.pressNumberedButtonsAfterStartUp(charts);
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
