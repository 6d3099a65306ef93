#pragma once
// The main window: a thin view over the app layer's state.

#include <QMainWindow>

namespace varek::ui {

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(const QString& executablePath, QWidget* parent = nullptr);
};

}  // namespace varek::ui
