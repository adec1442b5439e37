// SPDX-License-Identifier: MIT
// The windows the program can open by name: the choice windows register themselves with the menus,
// each calculator with its library's Register(). Openers (choice windows, host entries, calculators
// going back) create them by name and never include each other's headers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class Form;
}

namespace modQuorix {

// Creates a new, unloaded window.
using WindowFactory = std::function<std::shared_ptr<forms::Form>()>;

// Makes `name` ("frmMainTr", "frmTurning", ...) create windows with `factory`; an empty factory takes
// the name back.
void RegisterWindow(std::string name, WindowFactory factory);

// A new window of that name. A name nobody registered raises 429 naming the window.
std::shared_ptr<forms::Form> CreateWindow(std::string_view name);

// The names registered, as they were registered, in alphabetical order without regard to case: what
// looks at every window of the program (the language-fit check, the contact sheets) starts here.
std::vector<std::string> RegisteredWindows();

}  // namespace modQuorix
