// SPDX-License-Identifier: MIT
// A choice window as a calculator and a host entry see it: its banner, its Back button and the header
// tokens it gives an application code, with a record of its loads, activations and unloads.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/core/ChoiceWindow.h"
#include "app/core/modQuorix.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Picture.h"

namespace testsupport {

class ChoiceWindowStandIn : public forms::Form, public ChoiceWindow {
 public:
  explicit ChoiceWindowStandIn(std::string name) : Form(std::move(name)) {
    Image1.setPicture(forms::Picture{.file = "banner.png", .widthPixels = 600, .heightPixels = 80});
  }

  forms::Image Image1{*this, "Image1"};
  forms::CommandButton cmdBack{*this, "cmdBack"};
  // The token text by application code; none by default.
  std::function<std::optional<std::string>(int32_t)> tokens;

  int loads = 0;
  int activations = 0;
  int unloads = 0;
  bool quitAtUnload = false;
  bool backAtUnload = false;
  std::function<void()> onLoad;

  forms::CommandButton& backButton() override { return cmdBack; }
  forms::Image& bannerImage() override { return Image1; }
  std::optional<std::string> HeaderTokens(int32_t iFormel) override {
    return tokens ? tokens(iFormel) : std::nullopt;
  }

 protected:
  void Form_Load() override {
    ++loads;
    if (onLoad) onLoad();
  }
  void Form_Activate() override { ++activations; }
  void Form_Unload(bool&) override {
    ++unloads;
    quitAtUnload = modQuorix::gbQuitOnUnload;
    backAtUnload = modQuorix::gbBackToMenu;
  }
};

}  // namespace testsupport
