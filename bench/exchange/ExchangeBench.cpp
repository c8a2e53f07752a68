// Times the export ("Exportieren", through the real main window) and the
// import (the import's own code on a fresh connection) of N made-up
// recordings (argument, default 100000), beside the sqlite3 shell's
// tab-separated output and its .import in tab mode of the same data.

#include "app/App.h"
#include "bench/BenchSetting.h"
#include "exchange/Import.h"
#include "mainwindow/MainWindow.h"

#include "framework/Application.h"
#include "framework/Database.h"
#include "framework/FolderItem.h"
#include "framework/testsupport/ScriptedDialogs.h"
#include "framework/testsupport/TestRuntime.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Each timing is the fastest of this many runs; Best keeps the minimum, not the mean.
constexpr int kRuns = 3;
// The 16 columns without ID that the shell's SELECT writes, so its output has as many fields per
// line as the program's export.
const char* const kColumns =
    "Datum, ProdNr, Titel, Redaktion, Format, Interpret, Ort, Schnitt, Fertig, Backup, "
    "BackupDat, BelegCD, Bemerkung, System, Surr, Technik";

// Any failed step ends the benchmark with exit status 1, so a broken run never prints timings.
[[noreturn]] void Fail(const QString& what) {
  std::fprintf(stderr, "%s\n", qPrintable(what));
  std::exit(1);
}

// The best of kRuns, each after `prepare` (not timed).
double Best(const std::function<void()>& prepare, const std::function<void()>& step) {
  // Starts above any real duration, so the first run always becomes the best.
  double best = 1e300;
  for (int i = 0; i < kRuns; ++i) {
    // The preparation runs before the clock starts and is never timed.
    prepare();
    const auto start = std::chrono::steady_clock::now();
    step();
    best = std::min(
        best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count());
  }
  return best;
}

void Line(const char* what, double ms) { std::printf("  %-44s %8.1f ms\n", what, ms); }
void Ratio(const char* what, double x) { std::printf("  %-44s %8.1f x\n", what, x); }

// Feeds `input` to the sqlite3 shell as its script, with its output going to `output`, or
// discarded when that is empty. It waits without limit, and a crash or non-zero exit ends the
// benchmark with the shell's error text.
void Shell(const QStringList& args, const QByteArray& input, const QString& output = {}) {
  QProcess shell;
  shell.setStandardOutputFile(output.isEmpty() ? QProcess::nullDevice() : output);
  shell.start(u"sqlite3"_s, args);
  shell.write(input);
  // Without the end of input the shell would keep waiting for more commands and never finish.
  shell.closeWriteChannel();
  if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
    Fail(u"sqlite3 failed: "_s + QString::fromUtf8(shell.readAllStandardError()));
}

// An empty catalogue at `path`, with the table as the program makes it, or
// for the shell's .import without ID (which it could not fill).
void EmptyFile(const QString& path, bool withId) {
  QFile::remove(path);
  fw::SQLiteDatabase db;
  db.DatabaseFile = fw::FolderItem(path);
  if (!db.CreateDatabaseFile()) Fail(u"cannot create "_s + path);
  QString create = App::CreateTableStatement();
  // Removes the ID column's definition only where CreateTableStatement holds exactly this text.
  if (!withId) create.replace(u", ID integer NOT NULL PRIMARY KEY"_s, QString());
  db.SQLExecute(create);
  if (db.Error()) Fail(db.ErrorMessage());
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for an argument that is no number, so such a run times zero recordings.
  const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
  BenchSetting setting;
  QTemporaryDir& programDir = setting.programDir;
  fw::ScriptedDialogs& dialogs = setting.dialogs;

  const QString catalogue = setting.WriteCatalogue(count);
  BenchSetting::StartProgram(argc, argv);
  MainWindow& mw = MainWindow::SharedInstance();

  const char* build = kBuildName;
  std::printf("Klangbuch import and export, %d recordings (%s build)\n", count, build);

  const QString exported = programDir.filePath(u"Aufnahmen.txt"_s);
  // Every run answers the file dialog with the same path first, so the export rewrites one file,
  // and the last run's file is what both imports read.
  const double ourExport = Best([&] { dialogs.AnswerNextFileDialogWith(fw::FolderItem(exported)); },
                                [&] { mw.FileExportData_Action(); });
  const QString shellOut = programDir.filePath(u"shell.txt"_s);
  const QByteArray select =
      QByteArray(".mode tabs\nSELECT ") + kColumns + " FROM Aufnahmen ORDER BY Datum;\n";
  // Needs no preparation; its output goes to shell.txt, which is never read back.
  const double shellExport = Best([] {}, [&] { Shell({catalogue}, select, shellOut); });

  const QString target = programDir.filePath(u"import.rsd"_s);
  fw::SQLiteDatabase db;
  db.DatabaseFile = fw::FolderItem(target);
  // Set by either callback or by a non-zero result in any run, and checked only after all runs.
  bool failed = false;
  const double ourImport = Best(
      [&] {
        // Every run starts on a new empty file; Connect closes the previous run's connection
        // first.
        EmptyFile(target, true);
        if (!db.Connect()) Fail(db.ErrorMessage());
      },
      [&] {
        fw::String why;
        // A database or read failure still returns 0 and shows only through the callbacks, so
        // those set `failed` too.
        if (ImportExchangeFile(
                db, fw::FolderItem(exported), fw::Chr(9), [&](bool) { failed = true; },
                [&](fw::Integer) { failed = true; }, why) != 0)
          failed = true;
      });
  // Only the last run's rows are in the file, so the count must equal `count` exactly: every line
  // stored once.
  std::unique_ptr<fw::RecordSet> rs = db.SQLSelect(u"SELECT count(*) FROM Aufnahmen"_s);
  if (failed || !rs || rs->IdxField(1).StringValue() != fw::Str(count))
    Fail(u"the import failed"_s);
  rs.reset();
  // The connection is closed before the shell runs on the same path and EmptyFile removes the
  // file.
  db.Close();
  // The shell imports the program's own export, so both imports read the same lines.
  const QByteArray load = ".mode tabs\n.import '" + exported.toUtf8() + "' Aufnahmen\n";
  const double shellImport =
      Best([&] { EmptyFile(target, false); }, [&] { Shell({target}, load); });

  Line("export (Exportieren, query and file)", ourExport);
  Line("sqlite3 shell, .mode tabs output", shellExport);
  // Above 1 means the program is slower: 300 ms against 100 ms prints 3.0 x.
  Ratio("export / sqlite3", ourExport / shellExport);
  Line("import (one transaction, every line checked)", ourImport);
  Line("sqlite3 shell, .import in tab mode", shellImport);
  Ratio("import / sqlite3", ourImport / shellImport);
  // Shows the first message box text any step raised, such as an import's refusal.
  if (!dialogs.MsgBoxTexts().empty())
    std::printf("  messages shown: %s\n", qPrintable(dialogs.MsgBoxTexts().front()));
  return fw::RuntimeExit();
}
