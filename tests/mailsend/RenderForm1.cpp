// SPDX-License-Identifier: MIT
// Renders Postrel's window to a PNG file for review, on the offscreen platform:
//   postrel_render Form1 OUT.png | --list
#include <QApplication>

#include "mailsend/Form1.h"
#include "mailsend/Module1.h"
#include "platform/forms/Application.h"
#include "platform/qtview/RenderWindow.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  Module1 module([](const std::string&, int) {});
  auto createForm1 = [&module](forms::Application& app, const std::map<std::string, std::string>&) {
    auto window = app.create<Form1>(module);
    window->show();
    return std::shared_ptr<forms::Form>(window);
  };
  return qtview::renderToolMain({argv + 1, argv + argc}, {{"Form1", createForm1}});
}
