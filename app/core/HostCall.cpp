// SPDX-License-Identifier: MIT
#include "app/core/HostCall.h"

#include "platform/forms/Application.h"

namespace modQuorix {

void RunHostCall(const std::function<void()>& body) {
  std::exception_ptr failure;
  forms::Application::current().dispatch([&] {
    try {
      body();
    } catch (const std::exception&) {
      // The exception is kept until dispatch has returned and is rethrown from there, so it never
      // unwinds through the window runtime's dispatch.
      failure = std::current_exception();
    }
  });
  if (failure) std::rethrow_exception(failure);
}

}  // namespace modQuorix
