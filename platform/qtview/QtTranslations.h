// SPDX-License-Identifier: MIT
// Qt's own translations (the buttons, titles and texts of the dialogs and standard controls Qt draws)
// for the language a program speaks, taken from Qt's translations folder and replaced when the language
// changes.
#pragma once

#include <QString>

namespace qtview {

// Installs Qt's catalog for a locale name ("de", "pt_PT") in place of the one installed before; an empty
// name, English or a language without a catalog leaves Qt's own English. `folder` is Qt's translations
// folder by default. True when a catalog is installed.
bool useQtTranslations(const QString& locale, const QString& folder = {});

}  // namespace qtview
