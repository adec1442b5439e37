// SPDX-License-Identifier: MIT
// Values shared by the window runtime: colours, fonts, places in twips, key codes and the constants of
// message boxes, mouse pointers and unload modes, with the numbers the system's code compares.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

// Places and sizes are in twips: 1440 per inch, 15 per pixel at 96 dots per inch.
inline constexpr int TwipsPerPixelAt96Dpi = 15;

// A colour as the platform stores it: 0x00BBGGRR, or a system colour 0x800000nn (index nn).
using Color = uint32_t;
constexpr Color rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr bool isSystemColor(Color c) {
  return (c & 0x80000000u) != 0;
}
namespace colors {
inline constexpr Color Black = 0x000000;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color Red = 0x0000FF;
inline constexpr Color Blue = 0xFF0000;
inline constexpr Color ButtonFace = 0x8000000F;
inline constexpr Color ButtonText = 0x80000012;
inline constexpr Color WindowBackground = 0x80000005;
inline constexpr Color WindowText = 0x80000008;
inline constexpr Color Highlight = 0x8000000D;
inline constexpr Color HighlightText = 0x8000000E;
inline constexpr Color InfoBackground = 0x80000018;
}  // namespace colors

// The design fonts keep their names ("MS Sans Serif"); the view maps them to a font of the machine.
struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool operator==(const Font&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class BorderStyle { None = 0, FixedSingle = 1 };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class ComboStyle { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };
enum class Align { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

enum class FormBorderStyle {
  None = 0,
  FixedSingle = 1,
  Sizable = 2,
  FixedDialog = 3,
  FixedToolWindow = 4,
  SizableToolWindow = 5
};
enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2, WindowsDefault = 3 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

enum class ShowMode { Modeless = 0, Modal = 1 };

// Why a form is being unloaded (the QueryUnload argument).
enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3, Owner = 5 };

// The screen's one mouse pointer.
enum class MousePointer { Default = 0, Arrow = 1, Cross = 2, IBeam = 3, Hourglass = 11, NoDrop = 12 };

// Mouse buttons and shift state as bit masks.
namespace mouse {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace mouse
namespace shift {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace shift

// Key codes of KeyDown and KeyUp; KeyPress carries the character code instead.
namespace key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
inline constexpr int F9 = 120;
// The character a key gives with this shift state (KeyPress), or 0 for keys without one; keys with Ctrl
// or Alt give none.
int character(int keyCode, int shift);
}  // namespace key

// Message box style: one button set, plus one icon, plus one default button.
namespace msgbox {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
inline constexpr int ButtonMask = 0x0F;
inline constexpr int IconMask = 0xF0;
}  // namespace msgbox

// The answer of a message box.
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The help commands the windows use.
enum class HelpCommand { Contents = 3, PartialKey = 0x105 };

// What a control or form reports to the display when one of its properties changes.
enum class Property {
  Caption,    // caption or text of a form, label, button, frame, menu
  Text,       // text of a text box or of a combo box's edit field
  Selection,  // SelStart/SelLength of a text box
  List,       // entries of a list or combo box
  ListIndex,
  Value,  // check box, option button, slider, scroll bar
  Range,  // Min, Max of a slider or scroll bar
  Enabled,
  Visible,
  Geometry,
  ForeColor,
  BackColor,
  Font,
  ToolTip,
  Picture,
  TabOrder,  // TabStop or TabIndex
  Checked,   // menu item
  Style,     // alignment, border, and other look-only design values
  Cells,     // grid contents, sizes and current cell
  Panels,    // status bar panels
  Line,      // line ends, colour and width
  Container,
};

}  // namespace forms
