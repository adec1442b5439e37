// SPDX-License-Identifier: MIT
#include "platform/automation/AutomationError.h"

#include <map>

namespace automation {

// Supplies the text for an error number and carries number, source and text in one exception.
// raise builds an AutomationError, whose constructor asks standardErrorText for a text when the
// description is empty. The table is built on the first call and then shared by later ones.
std::string standardErrorText(int32_t number) {
  static const std::map<int32_t, std::string> texts = {
      {err::InvalidProcedureCall, "Invalid procedure call or argument"},
      {err::Overflow, "Overflow"},
      {err::OutOfMemory, "Out of memory"},
      {err::SubscriptOutOfRange, "Subscript out of range"},
      {err::DivisionByZero, "Division by zero"},
      {err::TypeMismatch, "Type mismatch"},
      {err::FileNotFound, "File not found"},
      {err::PathFileAccess, "Path/File access error"},
      {err::ObjectNotSet, "Object variable or With block variable not set"},
      {err::InvalidUseOfNull, "Invalid use of Null"},
      {err::InvalidPropertyValue, "Invalid property value"},
      {err::PropertyReadOnly, "'Text' property is read-only"},
      {err::ObjectRequired, "Object required"},
      {err::CannotCreateObject, "Component can't create object"},
      {err::MemberNotSupported, "Object doesn't support this property or method"},
      {err::WrongNumberOfArguments, "Wrong number of arguments or invalid property assignment"},
      {err::FileNotFoundDb, "Couldn't find file."},
      {err::TableNotFound, "The database engine cannot find the input table or query."},
      {err::ItemNotFound, "Item not found in this collection."},
      {err::ObjectClosed, "Operation is not allowed when the object is closed."},
      {err::DialogCancelled, "Cancel was selected."},
  };
  auto it = texts.find(number);
  // Numbers made by objectError have no entry, so they get this general text unless the caller
  // describes them.
  return it != texts.end() ? it->second : "Application-defined or object-defined error";
}

// The base class is initialized first and must copy the description: moved from there, it could be
// empty when description_ is set, and what() and description() would differ.
AutomationError::AutomationError(int32_t number, std::string source, std::string description)
    : std::runtime_error(description.empty() ? standardErrorText(number) : description),
      number_(number),
      source_(std::move(source)),
      description_(description.empty() ? standardErrorText(number) : std::move(description)) {}

// With the defaults, raise(err::Overflow) throws number 6 with an empty source and the text
// "Overflow".
void raise(int32_t number, std::string source, std::string description) {
  throw AutomationError(number, std::move(source), std::move(description));
}

}  // namespace automation
