/*
 * Creates the application once and starts a repeating timer that looks for a stuck modal dialog
 * from inside whichever event loop is running, including the dialog's own.
 */
#include "support/qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace varek::test {
namespace {

constexpr int kCheckEveryMs = 100;
int longestOpenMs = 5000;

// Watches the active modal widget; one left open too long fails the test.
void startModalWatchdog() {
  // Owned by the application, which must therefore exist first.
  auto* timer = new QTimer(qApp);
  // A QPointer turns null when its widget is destroyed, so a new dialog at the same address is not
  // mistaken for the old one.
  auto* watched = new QPointer<QWidget>();
  auto* openFor = new QElapsedTimer();
  QObject::connect(timer, &QTimer::timeout, [=] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != watched->data()) {
      *watched = modal;
      // Any change of modal widget restarts the count, even a return to an outer dialog.
      openFor->start();
      return;
    }
    if (!modal || openFor->elapsed() < longestOpenMs) return;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    ADD_FAILURE() << "a modal dialog stayed open: "
                  << (box ? box->text() : modal->windowTitle()).toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  });
  timer->start(kCheckEveryMs);
}

}  // namespace

void setLongestModalOpenMs(int ms) {
  longestOpenMs = ms;
}

void ensureQApplication() {
  if (QApplication::instance()) return;
  // Static because QApplication keeps references to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "varek-tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the test program ends
  startModalWatchdog();
}

}  // namespace varek::test
