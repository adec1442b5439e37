// SPDX-License-Identifier: MIT
// Postrel's start and its window, driven through the window runtime's test doubles.
#include "mailsend/Form1.h"

#include <gtest/gtest.h>

#include <memory>

#include "PostrelTest.h"
#include "mailsend/Module1.h"
#include "platform/automation/CreateObject.h"
#include "platform/forms/testing/FormsTest.h"

namespace {

using namespace postreltest;
using forms::MsgResult;

// The fixture joins the form runtime's test doubles with a folder and a fake xdg-email. What the
// module reports goes through app.msgBox, so a test queues an answer with
// services.answerMessageBox before the step that shows the box, then reads the prompt, style and
// title from services.messages().
class Form1Test : public forms::testing::FormsTest, protected PostrelFolder {
 protected:
  Form1Test() {
    app.setTitle("Postrel");
    // Counts the moments at which no form is left loaded; CloseEndsTheProgram compares the sum.
    app.whenNoFormLoaded = [this] { ++programEnds; };
  }

  // The window as the start shows it, without a command line.
  Form1& startWindow() {
    // Main gives nullopt when it leaves a window open and an exit status when a command line was
    // handled.
    EXPECT_EQ(module.Main(app, {}), std::nullopt);
    auto* window = dynamic_cast<Form1*>(app.activeForm());
    // An exception, because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a reference.
    if (!window) throw std::logic_error("Form1 is not shown");
    return *window;
  }

  Module1 module{[this](const std::string& text, int style) { app.msgBox(text, style); }};
  int programEnds = 0;
};

TEST_F(Form1Test, OpensWithTheTestFileOfTheProgramFolderAndTheFocusOnClose) {
  Form1& window = startWindow();
  EXPECT_TRUE(window.visible());
  EXPECT_EQ(window.caption(), "Send Email with Desktop Mail");
  EXPECT_EQ(window.txtEMail.text(), (automation::programFolder() / "Test.txt").string());
  EXPECT_EQ(window.activeControl(), &window.cmdExit);
  EXPECT_EQ(window.scaleWidth(), Form1::InnerWidth);
  EXPECT_EQ(window.scaleHeight(), Form1::InnerHeight);
  // The focus starts on Close, so the first Tab wraps round to the box and the second reaches
  // Send.
  window.pressKey(forms::key::Tab);
  EXPECT_EQ(window.activeControl(), &window.txtEMail);
  window.pressKey(forms::key::Tab);
  EXPECT_EQ(window.activeControl(), &window.cmdSend);
}

TEST_F(Form1Test, SendDoesNothingForAnEmptyBox) {
  Form1& window = startWindow();
  window.txtEMail.userEdit("", 0);
  window.cmdSend.click();
  EXPECT_TRUE(services.messages().empty());
  EXPECT_EQ(fake.calls(), 0);
  EXPECT_TRUE(window.isLoaded());
}

TEST_F(Form1Test, SendTellsOfAFileThatIsNotThere) {
  Form1& window = startWindow();
  write("folder/.hidden.txt", commandFile());
  // Writing the hidden file also created "folder", so the second path exists but is a directory.
  // ReadCommandFile itself stays silent for such paths, as Module1Test shows, so the text expected
  // here comes from its caller.
  for (const std::string& path : {(folder / "missing.txt").string(), (folder / "folder").string(),
                                  (folder / "folder/.hidden.txt").string()}) {
    SCOPED_TRACE(path);
    services.answerMessageBox(MsgResult::OK);
    window.txtEMail.enter(path);
    window.cmdSend.click();
    // Stops the test before back() would be called on an empty list.
    ASSERT_FALSE(services.messages().empty());
    EXPECT_EQ(services.messages().back().prompt, "File not found: " + path);
    EXPECT_EQ(services.messages().back().style, forms::msgbox::OKOnly);
    EXPECT_EQ(services.messages().back().title, "Postrel");
  }
  EXPECT_EQ(fake.calls(), 0);
  EXPECT_TRUE(window.isLoaded());
}

TEST_F(Form1Test, EachSendPreparesOneMailAndTheWindowStaysOpen) {
  Form1& window = startWindow();
  window.txtEMail.enter(write("first.txt", commandFile()).string());
  window.cmdSend.click();
  EXPECT_EQ(fake.calls(), 1);
  EXPECT_EQ(fake.lastArguments(), (std::vector<std::string>{"--utf8", CommandFileUri}));
  // The box keeps its path after a send, so a second click prepares the same mail again and the
  // count goes from 1 to 2.
  window.cmdSend.click();
  EXPECT_EQ(fake.calls(), 2);
  // With an address and no other section, the URI ends after the address, without a "?".
  window.txtEMail.enter(write("second.txt", "[ADDRESS]\nc@d.e\n").string());
  window.cmdSend.click();
  EXPECT_EQ(fake.calls(), 3);
  EXPECT_EQ(fake.lastArguments(), (std::vector<std::string>{"--utf8", "mailto:c@d.e"}));
  EXPECT_TRUE(services.messages().empty());
  EXPECT_TRUE(window.isLoaded());
}

TEST_F(Form1Test, AMailProgramThatIsMissingIsReportedOncePerSend) {
  Form1& window = startWindow();
  fake.write({3, "", 0});
  window.txtEMail.enter(write("cmd.txt", commandFile()).string());
  for (int send = 1; send <= 2; ++send) {
    services.answerMessageBox(MsgResult::OK);
    window.cmdSend.click();
    // The messages add up over the loop: 1 after the first click, 2 after the second.
    ASSERT_EQ(services.messages().size(), static_cast<std::size_t>(send));
    EXPECT_EQ(services.messages().back().prompt, "No mail program is set up on this desktop!");
    EXPECT_EQ(services.messages().back().icon(), forms::msgbox::Critical);
  }
  EXPECT_TRUE(window.isLoaded());
}

TEST_F(Form1Test, CloseEndsTheProgram) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "the close box" : "Close");
    Form1& window = startWindow();
    // Read after the unload, which lets the program release the window.
    const std::shared_ptr<forms::Form> kept = window.shared_from_this();
    if (closeBox)
      window.close();
    else
      window.cmdExit.click();
    EXPECT_FALSE(window.isLoaded());
    EXPECT_TRUE(app.forms().empty());
  }
  // One end for each pass of the loop.
  EXPECT_EQ(programEnds, 2);
}

TEST_F(Form1Test, ACommandLineSendsOneMailWithoutAWindow) {
  const fs::path file = write("my mail.txt", commandFile());
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    // The fake's running total, not the calls of one case: the first two cases raise it to 1 and
    // 2, and the refused ones leave it at 2.
    int calls;
    std::string message;  // empty: none
  } cases[] = {
      {"the path", {file.string()}, 0, 1, ""},
      {"split at its blank", {(folder / "my").string(), "mail.txt"}, 0, 2, ""},
      // Fault mended: these two ended without a word.
      {"in quotes: not found",
       {"\"" + file.string() + "\""},
       1,
       2,
       "File not found: \"" + file.string() + "\""},
      {"a missing file",
       {(folder / "missing.txt").string()},
       1,
       2,
       "File not found: " + (folder / "missing.txt").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t shown = services.messages().size();
    if (!c.message.empty()) services.answerMessageBox(MsgResult::OK);
    EXPECT_EQ(module.Main(app, c.arguments), c.status);
    EXPECT_EQ(fake.calls(), c.calls);
    // Messages also add up over the cases, so a case is measured against the number shown before
    // it.
    ASSERT_EQ(services.messages().size(), shown + (c.message.empty() ? 0 : 1));
    if (!c.message.empty()) {
      EXPECT_EQ(services.messages().back().prompt, c.message);
      EXPECT_EQ(services.messages().back().style, forms::msgbox::OKOnly);
    }
  }
  EXPECT_TRUE(app.forms().empty());
}

}  // namespace
