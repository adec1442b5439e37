// SPDX-License-Identifier: MIT
// The thread choice of the turning choice window: the profiles of the infeed table in a grid, the
// pitches of the chosen profile, the directions of that pitch, the host's thread chosen for the user,
// and what the threading calculator receives of it. Every outside value (language, profile id, pitch)
// is bound to its query.
#include "app/core/BoundQuery.h"
#include "app/core/HandOver.h"
#include "app/core/Language.h"
#include "app/core/SharedHelpers.h"
#include "app/core/clsPropertys.h"
#include "app/core/modQuorix.h"
#include "app/menus/frmMainTr.h"
#include "platform/automation/AutomationError.h"
#include "platform/forms/Application.h"
#include "platform/runtime/Conversions.h"

using namespace modQuorix;

namespace {

constexpr const char* ThreadNames =
    "SELECT rwkl_tblInfoType_Text.Text, Thread_Profile_to_Image.Thread_Profile_ID FROM "
    "Thread_Profile_to_Image "
    "INNER JOIN rwkl_tblInfoType_Text ON Thread_Profile_to_Image.description = "
    "rwkl_tblInfoType_Text.Element_ID "
    "WHERE (((rwkl_tblInfoType_Text.Lang_ID)=?))";
constexpr const char* ThreadProfiles =
    "SELECT DISTINCT rwkl_tblThreadProfile.Thread_Profile_ID, rwkl_tblThreadProfile.Description, "
    "rwkl_vRec_Infeeds.standard FROM rwkl_tblThreadProfile INNER JOIN rwkl_vRec_Infeeds ON "
    "rwkl_tblThreadProfile.Thread_Profile_ID = rwkl_vRec_Infeeds.Thread_Profile_ID "
    "ORDER BY rwkl_tblThreadProfile.Description";
// The profile's description when it has no name in the language.
constexpr const char* ThreadDescription =
    "SELECT Description FROM rwkl_tblThreadProfile WHERE Thread_Profile_ID = ?";
constexpr const char* ThreadPitches =
    "Select Distinct PPTH From rwkl_vRec_Infeeds Where Thread_Profile_ID = ?";
constexpr const char* ThreadDirections =
    "SELECT DISTINCT rwkl_vRec_Infeeds.Int_Ext_threading From rwkl_vRec_Infeeds WHERE "
    "(((rwkl_vRec_Infeeds.Thread_Profile_ID)=?) AND ((rwkl_vRec_Infeeds.PPTH)=?))";

constexpr int NameColumn = 0;
constexpr int IdColumn = 1;
constexpr const char* ThreadsPerInch = "t.p.i";

// The profile's name in the current language, else its description; nullopt for an unknown profile.
std::optional<std::string> NameInDatabase(const std::string& threadType) {
  dao::Recordset names = BoundRows(ThreadNames, {automation::Variant(gsLanguage)});
  names.findFirst("Thread_Profile_ID", automation::Variant(threadType));
  if (!names.noMatch()) return names.fields("Text").toString();
  dao::Recordset profile = BoundRows(ThreadDescription, {automation::Variant(threadType)});
  if (profile.eof()) return std::nullopt;
  return profile.fields("Description").toString();
}

}  // namespace

// The rows keep the order of the descriptions, whatever order the translated names have. A grid filled
// again shows no profile chosen, so the pitch and direction of the profile chosen before go with it:
// the calculator only ever receives a profile the grid shows as chosen.
void frmMainTr::LoadThreadProfiles() {
  Hourglass hourglass;
  try {
    cmdFormelC.setEnabled(false);
    ShowChoiceFrame(3);
    ClearPitchAndDirection();
    lLastRow = 0;
    fgType.setRows(1);
    fgType.setColWidth(NameColumn, 2000);
    fgType.setColWidth(IdColumn, 1300);
    fgType.setTextMatrix(0, NameColumn, GetText(1219));
    fgType.setTextMatrix(0, IdColumn, GetText(1218));
    dao::Recordset names = BoundRows(ThreadNames, {automation::Variant(gsLanguage)});
    dao::Recordset profiles = BoundRows(ThreadProfiles, {});
    sRowStandard.clear();
    for (; !profiles.eof(); profiles.moveNext()) {
      const std::string id = profiles.fields("Thread_Profile_ID").toString();
      names.findFirst("Thread_Profile_ID", automation::Variant(id));
      const std::string name =
          names.noMatch() ? profiles.fields("Description").toString() : names.fields("Text").toString();
      fgType.addItem(name + "\t" + id);
      sRowStandard.push_back(profiles.fields("standard").toString());
    }
    profiles.close();
    fgType.setFixedRows(1);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void frmMainTr::ClearPitchAndDirection() {
  cboPitch.clear();
  cboPitch.setEnabled(false);
  pitches_.clear();
  for (int k = 0; k <= 1; ++k) {
    optIntExt(k).setEnabled(false);
    optIntExt(k).setValue(false);
  }
  Label12.setCaption("");
  cmdFormelC.setEnabled(false);
}

void frmMainTr::ShowRowBold(int row, bool bold) {
  fgType.setRow(row);
  for (int col : {NameColumn, IdColumn}) {
    fgType.setCol(col);
    fgType.setCellFontBold(bold);
  }
}

// A click on the grid chooses the profile of the current row, also when it is the one chosen already
// (its pitch and direction are chosen again) and when the click fell on the headings, which leave the
// current row as it was. A grid without profile rows chooses nothing.
void frmMainTr::LoadThreadPitches() {
  const int row = fgType.row();
  if (row < 1 || row >= fgType.rows() || row > static_cast<int>(sRowStandard.size())) {
    if (lLastRow > 0 && lLastRow < fgType.rows()) fgType.setRow(static_cast<int>(lLastRow));
    return;
  }
  Hourglass hourglass;
  try {
    ClearPitchAndDirection();
    ShowRowBold(row, true);
    if (lLastRow > 0 && lLastRow != row && lLastRow < fgType.rows())
      ShowRowBold(static_cast<int>(lLastRow), false);
    fgType.setRow(row);
    lLastRow = row;

    const bool metric = sRowStandard[static_cast<size_t>(row - 1)] == "M";
    Label12.setCaption(metric ? "mm/" + GetText(1250) : ThreadsPerInch);
    double preset = 0;
    if (gbFromHost && gProps) preset = metric ? gProps->Pitch : gProps->TPI;

    fgType.setCol(IdColumn);
    dao::Recordset pitches = BoundRows(ThreadPitches, {automation::Variant(fgType.text())});
    for (; !pitches.eof(); pitches.moveNext()) {
      const double pitch = pitches.fields("PPTH").toDouble();
      cboPitch.addItem(runtime::numberToText(pitch));
      pitches_.push_back(pitch);
    }
    pitches.close();
    if (cboPitch.listCount() == 0) return;
    cboPitch.setEnabled(true);
    if (!gbFromHost) return;
    // The host's pitch when the list has it exactly; a pitch of 0 chooses none.
    for (size_t i = 0; i < pitches_.size(); ++i) {
      if (pitches_[i] != preset) continue;
      cboPitch.setListIndex(static_cast<int>(i));
      break;
    }
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// External is chosen where the pitch has it, else Internal; the user switches only between the
// directions the pitch has.
void frmMainTr::LoadThreadDirections() {
  const int entry = cboPitch.listIndex();
  if (entry < 0) return;
  try {
    cmdFormelC.setEnabled(true);
    optIntExt(0).setEnabled(false);
    optIntExt(1).setEnabled(false);
    fgType.setCol(IdColumn);
    dao::Recordset directions = BoundRows(
        ThreadDirections,
        {automation::Variant(fgType.text()), automation::Variant(pitches_[static_cast<size_t>(entry)])});
    for (; !directions.eof(); directions.moveNext()) {
      const std::string direction = directions.fields("Int_Ext_threading").toString();
      if (direction == "E") {
        optIntExt(0).setEnabled(true);
        optIntExt(0).setValue(true);
      } else if (direction == "I") {
        optIntExt(1).setEnabled(true);
      }
    }
    directions.close();
    if (!optIntExt(0).enabled()) optIntExt(1).setValue(true);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

// Once per load, so that coming back from About leaves the user's own choice.
void frmMainTr::PreselectHostThread() {
  if (!gbFromHost || !gProps || gProps->ThreadType.empty()) return;
  try {
    for (int row = 1; row < fgType.rows(); ++row) {
      if (fgType.textMatrix(row, IdColumn) != gProps->ThreadType) continue;
      fgType.setRow(row);
      fgType.setCol(IdColumn);
      LoadThreadPitches();
      return;
    }
    app().msgBox(GetText(1217) + "!", forms::msgbox::Exclamation);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

std::string frmMainTr::ChosenThreadType() {
  fgType.setCol(IdColumn);
  return fgType.text();
}

std::string frmMainTr::ChosenThreadName() {
  fgType.setCol(NameColumn);
  return fgType.text();
}

std::string frmMainTr::ThreadProfileName(const std::string& threadType) {
  for (int row = 1; row < fgType.rows(); ++row)
    if (fgType.textMatrix(row, IdColumn) == threadType) return fgType.textMatrix(row, NameColumn);
  return NameInDatabase(threadType).value_or(threadType);
}

std::string frmMainTr::ThreadTokens(const std::string& name, bool internal, const std::string& pitch,
                                    bool tpi) const {
  const forms::OptionButton& direction = optIntExt(internal ? 1 : 0);
  return "\u00A4" + optThreading.tag() + "  \u00A4" + direction.tag() + " " + name + ", P=" + pitch +
         (tpi ? std::string(" ") + ThreadsPerInch : std::string(" mm/\u00A41250"));
}

std::string frmMainTr::ThreadHeaderTokens(const std::string& threadType, bool internal, double pitch,
                                          bool tpi) {
  return ThreadTokens(ThreadProfileName(threadType), internal, runtime::numberToText(pitch), tpi);
}

// The chosen direction is External when it is selected, else Internal.
frmMainTr::Header frmMainTr::ThreadHeader() {
  const bool internal = !optIntExt(0).value();
  const std::string name = ChosenThreadName();
  const std::string pitch = cboPitch.text();
  return {optThreading.caption() + "  " + optIntExt(internal ? 1 : 0).caption() + " " + name +
              ", P=" + pitch + " " + Label12.caption(),
          ThreadTokens(name, internal, pitch, Label12.caption() == ThreadsPerInch)};
}

// The profile id of the row chosen last, the pitch behind the chosen entry, the pitch unit and the
// direction; the calculator takes the profile's standard from its own queries.
void frmMainTr::HandOverThread(CalculatorHandOver& calculator) {
  ThreadingHandOver& thread = FamilyPart<ThreadingHandOver>(calculator, "threading");
  const std::string id = ChosenThreadType();
  const int entry = cboPitch.listIndex();
  thread.setThreadType(id);
  thread.setPitch(entry < 0 ? 0 : pitches_[static_cast<size_t>(entry)]);
  if (Label12.caption() == ThreadsPerInch) thread.setTPI(true);
  thread.setInternal(optIntExt(1).value());
  thread.codeLabel().setCaption(id);
}
