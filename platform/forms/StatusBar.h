// SPDX-License-Identifier: MIT
// A status bar along the bottom edge of its form, with panels counted from 1.
#pragma once

#include <vector>

#include "platform/forms/Control.h"

namespace forms {

class StatusBar : public Control {
 public:
  StatusBar(Form& form, std::string name, ArraySlot slot = {});

  int panelCount() const;
  // Adds a panel at the end; width in twips.
  void addPanel(int width, std::string text = {});
  // Panels(i).Text; 35600 "Index out of bounds" when there is no such panel.
  const std::string& panelText(int panel) const;
  void setPanelText(int panel, std::string text);
  int panelWidth(int panel) const;
  void setPanelWidth(int panel, int width);

 protected:
  void saveDesign() override;
  void restoreDesign() override;

 private:
  struct Panel {
    std::string text;
    int width = 1440;
    bool operator==(const Panel&) const = default;
  };
  void check(int panel) const;
  std::vector<Panel> panels_;
  std::vector<Panel> design_;
};

}  // namespace forms
