// SPDX-License-Identifier: MIT
// The pictures of the start menus, drawn for them and laid into the program folder's "menus" folder.
#pragma once

#include <string_view>

#include "platform/forms/Picture.h"

// The picture of that file name; an empty picture when the file is missing or unreadable, so that a
// window without its decoration still opens.
forms::Picture MenuPicture(std::string_view fileName);
