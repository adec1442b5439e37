// SPDX-License-Identifier: MIT
// The demo window for looking at and for desktop tests:
//   demo_window render OUT.png [lang=GER]   renders it on the offscreen platform;
//   demo_window show                        shows it and prints every event it sees, one per line.
#include <QApplication>
#include <QTimer>
#include <iostream>

#include "DemoForm.h"
#include "platform/forms/Application.h"
#include "platform/qtview/QtServices.h"
#include "platform/qtview/QtView.h"
#include "platform/qtview/RenderWindow.h"

namespace {

std::shared_ptr<forms::Form> createDemo(forms::Application& app,
                                        const std::map<std::string, std::string>& options) {
  auto form = app.create<DemoForm>();
  form->load();
  for (const char* g : {"P1", "P2", "M1", "K1"}) form->cboQRG.addItem(g);
  form->cboQRG.setListIndex(1);
  form->txtfn.setText("0.25");
  form->lblVc.setCaption("315");
  form->cmdCalc.setEnabled(true);
  form->fgap.setRows(0);
  form->fgap.addItem("Pass\tap\tTotal");
  form->fgap.addItem("1\t0.25\t0.25");
  form->fgap.addItem("2\t0.20\t0.45");
  form->fgap.setFixedRows(1);
  form->fgap.setFixedCols(0);
  form->sbStatusBar.setPanelText(1, "Choose a material group");
  auto lang = options.find("lang");
  if (lang != options.end() && lang->second == "GER") form->translateToGerman();
  return form;
}

// Prints each event of the demo window as it happens, so that a desktop test can read them.
int showDemo() {
  forms::Application app;
  app.setTitle("Demo");
  qtview::QtView view(app);
  qtview::QtServices services(view);
  auto form = app.create<DemoForm>();
  form->onLoad = [&] {
    for (const char* g : {"P1", "P2", "M1"}) form->cboQRG.addItem(g);
    form->lblVc.setCaption("315");
    form->cmdCalc.setEnabled(true);
  };
  auto report = std::make_shared<size_t>(0);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&, report] {
    for (; *report < form->events.size(); ++*report) std::cout << form->events[*report] << std::endl;
  });
  poll.start(20);
  form->cmdCalc.Click = [&] {
    form->events.push_back("cmdCalc_Click");
    form->lblVc.setCaption("Calculated " + form->txtfn.text());
  };
  app.whenNoFormLoaded = [] { QCoreApplication::exit(0); };
  app.dispatch([&] { form->show(); });
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "show") return showDemo();
  if (!args.empty() && args[0] == "render") {
    args.erase(args.begin());
    args.insert(args.begin(), "frmDemo");
    return qtview::renderToolMain(args, {{"frmDemo", createDemo}});
  }
  std::cerr << "usage: demo_window render OUT.png [lang=GER] | show\n";
  return 2;
}
