// Every test program runs inside one QApplication on the offscreen platform,
// set up by the layer's start-up as the program's is, and in a home of its
// own: what Qt keeps for a user (a file dialog's state, caches, the runtime
// folder) lands in a temporary folder that goes with the process, never in
// the home of whoever runs the tests. Set before anything reads it, also for
// the listing that gtest_discover_tests asks for at build time.
#include "support/OwnHome.h"

#include "framework/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString ownHome;

// Points HOME and the XDG folders into `home`; the runtime folder must be
// the user's alone, or Qt warns and falls back to one in /tmp.
bool MoveInto(const QString& home) {
  qputenv("HOME", home.toUtf8());
  const struct {
    const char* variable;
    const char* folder;
  } below[] = {{"XDG_CONFIG_HOME", ".config"},
               {"XDG_CACHE_HOME", ".cache"},
               {"XDG_DATA_HOME", ".local/share"},
               {"XDG_STATE_HOME", ".local/state"},
               {"XDG_RUNTIME_DIR", "runtime"}};
  for (const auto& b : below) qputenv(b.variable, QDir(home).filePath(b.folder).toUtf8());
  return QDir(home).mkdir(QStringLiteral("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

QString klangbuch_test::OwnHome() { return ownHome; }

int main(int argc, char** argv) {
  // Outlives the application; removed at exit.
  const QTemporaryDir home(QDir::tempPath() + QStringLiteral("/klangbuch-test-home-XXXXXX"));
  if (!home.isValid() || !MoveInto(home.path())) {
    std::fputs("could not make a home folder of the test program's own\n", stderr);
    return 1;
  }
  ownHome = home.path();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  fw::RuntimeInit(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
