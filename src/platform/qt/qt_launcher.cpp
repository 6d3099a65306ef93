/*
 * Resolves the program to a path before anything is started, so that start can answer false for a
 * missing program without trying to launch it.
 */
#include "platform/qt/qt_launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/qt/qt_text.h"

namespace varek::platform {

QString findProgram(const std::string& program) {
  const QString name = toQString(program);
  if (name.isEmpty()) return {};
  if (!name.contains(QLatin1Char('/'))) return QStandardPaths::findExecutable(name);
  const QFileInfo file(name);
  // The isFile test matters because folders usually carry the execute permission too. The absolute
  // path no longer depends on the current folder.
  return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

bool QtLauncher::start(const std::string& program, const std::vector<std::string>& arguments) {
  const QString path = findProgram(program);
  if (path.isEmpty()) return false;
  QStringList list;
  list.reserve(static_cast<qsizetype>(arguments.size()));
  for (const std::string& argument : arguments) list.append(toQString(argument));
  return QProcess::startDetached(path, list);
}

}  // namespace varek::platform
