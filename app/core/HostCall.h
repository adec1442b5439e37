// SPDX-License-Identifier: MIT
// Runs a call of a host program as one event chain of the window runtime: events that the call causes
// (a window's Load, Activate, ...) pass their errors back to the call, which hands them to the host,
// and an End inside the call stops the chain without reaching the host.
#pragma once

#include <exception>
#include <functional>

namespace modQuorix {

// Raises what `body` raised; returns normally when the program ended inside it.
void RunHostCall(const std::function<void()>& body);

}  // namespace modQuorix
