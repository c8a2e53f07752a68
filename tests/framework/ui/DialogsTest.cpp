/*
 * Tests the dialog seam and its Qt builders. Constructing a ScriptedDialogs installs it as what
 * Dialogs() returns, and destroying it restores the one before, so calls such as MsgBox, Beep and
 * ShowURL reach the innermost live instance. That instance records each dialog in call order and
 * answers file dialogs and message dialogs from queues, falling back to cancel or the action
 * button. FileTypeFilter turns the names of living FileType objects into Qt name filters. The Qt
 * tests build real message boxes and save dialogs and check their settings and where the file
 * dialog's state is written.
 */
#include "framework/Dialogs.h"
#include "framework/FileType.h"
#include "framework/testsupport/ScriptedDialogs.h"
#include "framework/ui/QtDialogs.h"
#include "framework/ui/UiTestSupport.h"
#include "support/OwnHome.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <optional>

namespace fw {
namespace {

using Buttons = std::vector<String>;

TEST(ScriptedDialogsTest, RecordsEverythingInOrder) {
  ScriptedDialogs dialogs;
  // Each call goes through the installed seam in call order. MsgBoxTexts picks out only the
  // message boxes, and Clear empties the record.
  MsgBox("Eins");
  Beep();
  ShowURL("https://example.org/");
  MsgBox("Zwei");
  ASSERT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::kMsgBox);
  EXPECT_EQ(dialogs.shown[1].kind, ShownDialog::kBeep);
  EXPECT_EQ(dialogs.shown[2].kind, ShownDialog::kShowURL);
  EXPECT_EQ(dialogs.shown[2].text, "https://example.org/");
  EXPECT_EQ(dialogs.MsgBoxTexts(), Buttons({"Eins", "Zwei"}));
  EXPECT_EQ(dialogs.BeepCount(), 1);
  dialogs.Clear();
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(ScriptedDialogsTest, InstallsAndRestoresTheSeam) {
  DialogSeam* const before = &Dialogs();
  {
    ScriptedDialogs outer;
    EXPECT_EQ(&Dialogs(), &outer);
    {
      // The inner instance takes every call while it lives, so outer records nothing; destroying
      // inner reinstalls outer.
      ScriptedDialogs inner;
      MsgBox("innen");
      EXPECT_EQ(inner.MsgBoxTexts(), Buttons({"innen"}));
    }
    EXPECT_EQ(&Dialogs(), &outer);
    EXPECT_TRUE(outer.shown.empty());
  }
  EXPECT_EQ(&Dialogs(), before);
}

TEST(ScriptedDialogsTest, FileDialogsAnswerFromQueueThenCancel) {
  ScriptedDialogs dialogs;
  // The FileType "text" must be alive for the open dialog's filter to read "text (*.txt *.TXT)".
  FileType text;
  text.Name = "text";
  text.Extensions = ".txt";
  const FolderItem picked("/tmp/Aufnahmen.txt");
  // Open and save dialogs share one queue. Here the four dialogs get picked, cancel, picked, and
  // then cancel because the queue is empty.
  dialogs.AnswerNextFileDialogWith(picked);
  dialogs.AnswerNextFileDialogWith(std::nullopt);
  dialogs.AnswerNextFileDialogWith(picked);
  EXPECT_EQ(GetOpenFolderItem("text")->NativePath(), picked.NativePath());
  EXPECT_FALSE(Dialogs().SaveFile("Exportieren nach", "", "Aufnahmen.txt", nullptr).has_value());
  EXPECT_EQ(Dialogs().SaveFile("", "", "x.txt", nullptr)->NativePath(), picked.NativePath());
  EXPECT_FALSE(GetOpenFolderItem("text").has_value());  // queue empty: cancelled
  ASSERT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::kOpenFile);
  EXPECT_EQ(dialogs.shown[0].text, "text (*.txt *.TXT)");
  EXPECT_EQ(dialogs.shown[1].kind, ShownDialog::kSaveFile);
  EXPECT_EQ(dialogs.shown[1].prompt, "Exportieren nach");
  // The save dialog's explanation field holds the default name passed as its third argument.
  EXPECT_EQ(dialogs.shown[1].explanation, "Aufnahmen.txt");
}

TEST(FileTypeTest, FilterNamesTheLivingTypesWithBothCases) {
  FileType text, sound;
  text.Name = "text";
  text.Extensions = ".txt";
  sound.Name = "ton";
  sound.Extensions = ".WAV;.aif";
  EXPECT_EQ(FileTypeFilter("text"), "text (*.txt *.TXT)");
  // Each extension appears in lower and upper case, whatever case it was given in, and types are
  // joined with ";;". An unknown name such as "bild" is dropped.
  EXPECT_EQ(FileTypeFilter("ton;text"), "ton (*.wav *.WAV *.aif *.AIF);;text (*.txt *.TXT)");
  EXPECT_EQ(FileTypeFilter("bild;text"), "text (*.txt *.TXT)");
  EXPECT_EQ(FileTypeFilter("Text"), "");  // names are exact
  EXPECT_EQ(FileTypeFilter(""), "");
  {
    FileType gone;
    gone.Name = "weg";
    gone.Extensions = ".x";
  }
  // "weg" was destroyed at the end of its scope, so it no longer counts.
  EXPECT_EQ(FileTypeFilter("weg"), "");
}

TEST(MessageDialogTest, DefaultsAndRecordedCaptions) {
  ScriptedDialogs dialogs;
  MessageDialog d;
  EXPECT_EQ(d.ActionButton.Caption, "OK");
  EXPECT_TRUE(d.ActionButton.Visible);
  EXPECT_EQ(d.CancelButton.Caption, "Abbrechen");
  EXPECT_FALSE(d.CancelButton.Visible);
  EXPECT_FALSE(d.AlternateActionButton.Visible);
  d.Message = "Unvollständige Eingabe";
  d.Explanation = "Bittte füllen Sie mind. die folgenden Felder aus: ";
  // With nothing scripted, ShowModal returns the action button. Only visible captions are
  // recorded, so the hidden Cancel is absent.
  EXPECT_EQ(&d.ShowModal(), &d.ActionButton);  // unscripted: the action button
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::kMessageDialog);
  EXPECT_EQ(dialogs.shown[0].text, d.Message);
  EXPECT_EQ(dialogs.shown[0].explanation, d.Explanation);
  EXPECT_EQ(dialogs.shown[0].buttons, Buttons({"OK"}));
}

TEST(MessageDialogTest, ReturnsTheButtonOfTheAnsweredRole) {
  using Answer = ScriptedDialogs::Answer;
  struct Case {
    const char* name;
    std::optional<Answer> answer;  // none: unscripted
    bool cancelVisible, alternateVisible;
    Buttons shown;
    // want indexes the buttons array built in the loop: 0 action, 1 cancel, 2 alternate.
    int want;  // 0 action, 1 cancel, 2 alternate
  } cases[] = {
      {"unscripted", std::nullopt, true, false, {"Löschen", "Abbrechen"}, 0},
      {"default", Answer::Default(), true, false, {"Löschen", "Abbrechen"}, 0},
      {"cancel", Answer::Cancel(), true, false, {"Löschen", "Abbrechen"}, 1},
      {"third button", Answer::Button(2), true, true, {"Löschen", "Abbrechen", "Später"}, 2},
      {"closed: cancel", Answer::Close(), true, false, {"Löschen", "Abbrechen"}, 1},
      {"closed, no cancel: action", Answer::Close(), false, false, {"Löschen"}, 0},
      // A hidden button is never pressed: the dialog counts as closed.
      {"cancel not shown", Answer::Cancel(), false, false, {"Löschen"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    if (c.answer) dialogs.AnswerNextDialogWith(*c.answer);
    MessageDialog d;
    d.ActionButton.Caption = "Löschen";
    d.CancelButton.Visible = c.cancelVisible;
    d.AlternateActionButton.Caption = "Später";
    d.AlternateActionButton.Visible = c.alternateVisible;
    const MessageDialogButton* buttons[] = {&d.ActionButton, &d.CancelButton,
                                            &d.AlternateActionButton};
    EXPECT_EQ(&d.ShowModal(), buttons[c.want]);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].buttons, c.shown);
  }
}

TEST(MessageDialogTest, AnswersAreUsedInOrder) {
  ScriptedDialogs dialogs;
  dialogs.AnswerNextDialogWith(ScriptedDialogs::Answer::Cancel());
  MessageDialog d;
  d.CancelButton.Visible = true;
  EXPECT_EQ(d.ShowModal().Caption, "Abbrechen");
  // The single queued answer is used up by the first call, so the second call falls back to the
  // action button.
  EXPECT_EQ(d.ShowModal().Caption, "OK");
}

TEST(QtDialogsTest, MessageBoxIsPlainTextWithDefaultAndEscape) {
  const auto box = BuildMessageBox("<b>Titel</b>", "<i>Erklärung</i>", {"Löschen", "Abbrechen"});
  // Both labels are plain text, so markup in the title and explanation is shown literally.
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  const auto* info = box->findChild<QLabel*>("qt_msgbox_informativelabel");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->textFormat(), Qt::PlainText);
  EXPECT_EQ(info->text(), "<i>Erklärung</i>");
  ASSERT_NE(box->defaultButton(), nullptr);
  // kButtonIndexProperty holds each button's position in the list: the first button is the default
  // and here the second is the escape.
  EXPECT_EQ(box->defaultButton()->property(kButtonIndexProperty).toInt(), 0);
  ASSERT_NE(box->escapeButton(), nullptr);
  EXPECT_EQ(box->escapeButton()->property(kButtonIndexProperty).toInt(), 1);
  EXPECT_EQ(box->buttons().size(), 2);

  const auto single = BuildMessageBox("Hinweis", "", {"OK"});
  ASSERT_NE(single->escapeButton(), nullptr);
  // With one button, Escape presses that same button.
  EXPECT_EQ(single->escapeButton(), single->defaultButton());
}

}  // namespace
}  // namespace fw

namespace ui_test {
namespace {

using QtSaveDialogTest = UiTest;

TEST_F(QtSaveDialogTest, PromptDefaultNameAndModalWithinTheParent) {
  fw::Window& w = fw::Window::SharedInstance<WindowA>();
  const auto dialog =
      fw::BuildSaveDialog("Exportieren nach", "text (*.txt *.TXT)", "Aufnahmen.txt", &w);
  EXPECT_EQ(dialog->windowTitle(), "Exportieren nach");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->parentWidget(), w.widget());
  // The dialog is modal only within its parent window's widget, and it preselects the default
  // name.
  EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
  EXPECT_EQ(dialog->nameFilters(), QStringList{"text (*.txt *.TXT)"});
  ASSERT_EQ(dialog->selectedFiles().size(), 1);
  EXPECT_EQ(QFileInfo(dialog->selectedFiles().front()).fileName(), "Aufnahmen.txt");
}

// The test program's home is a temporary folder of its own: Qt's folders for
// the user lie in it, and what a file dialog keeps of its state (written as
// the dialog goes) lands there, not in the home of whoever runs the tests.
TEST_F(QtSaveDialogTest, ItsStateLandsInTheTestProgramsOwnHome) {
  const QString home = klangbuch_test::OwnHome();
  ASSERT_FALSE(home.isEmpty());
  for (const auto location :
       {QStandardPaths::HomeLocation, QStandardPaths::GenericConfigLocation,
        QStandardPaths::GenericCacheLocation, QStandardPaths::GenericDataLocation,
        QStandardPaths::RuntimeLocation}) {
    const QString path = QStandardPaths::writableLocation(location);
    // Each user location Qt writes to must be the test home or lie inside it.
    EXPECT_TRUE(path == home || path.startsWith(home + '/')) << path.toStdString();
  }
  fw::Window& w = fw::Window::SharedInstance<WindowA>();
  // The reset destroys the dialog at once, and the state file is expected to exist right after.
  fw::BuildSaveDialog("Exportieren nach", "text (*.txt *.TXT)", "Aufnahmen.txt", &w).reset();
  EXPECT_TRUE(QFileInfo::exists(home + "/.config/QtProject.conf"));
}

}  // namespace
}  // namespace ui_test
