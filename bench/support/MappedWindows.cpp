// SPDX-License-Identifier: MIT
#include "bench/support/MappedWindows.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

// Reports windows as they are mapped on the X display, with title and process id, by listening on
// the root window. The constructor subscribes and interns the two property atoms; waitFor then
// drains the event queue, describe reads the properties of each newly mapped window, and the
// caller's predicate picks one. Replies and events come from xcb as malloc memory, so they go
// through owned, which frees them with std::free.
template <class T>
std::unique_ptr<T, decltype(&std::free)> owned(T* reply) {
  return {reply, &std::free};
}

}  // namespace

MappedWindows::MappedWindows() : connection_(xcb_connect(nullptr, nullptr)) {
  // xcb_connect returns an object even on failure, and it must be released here because the
  // destructor does not run when a constructor throws.
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    throw std::runtime_error("no X display to watch (is DISPLAY set?)");
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  // Selected on the root, this mask reports its direct children only, not widgets nested inside
  // them.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
  pidAtom_ = atom("_NET_WM_PID");
  nameAtom_ = atom("_NET_WM_NAME");
  xcb_flush(connection_);
}

MappedWindows::~MappedWindows() {
  xcb_disconnect(connection_);
}

unsigned MappedWindows::atom(const char* name) {
  auto reply = owned(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<unsigned>(XCB_ATOM_NONE);
}

MappedWindow MappedWindows::describe(unsigned window) {
  MappedWindow seen;
  auto pid = owned(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  // One 32-bit item is 4 bytes; a window without the property gives length 0 and keeps pid 0.
  if (pid && xcb_get_property_value_length(pid.get()) == 4)
    seen.pid = static_cast<int>(*static_cast<uint32_t*>(xcb_get_property_value(pid.get())));
  // The length 256 counts 4-byte units, so at most 1024 bytes of title are read.
  auto name = owned(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, nameAtom_, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
      nullptr));
  if (name)
    seen.title.assign(static_cast<const char*>(xcb_get_property_value(name.get())),
                      static_cast<size_t>(xcb_get_property_value_length(name.get())));
  return seen;
}

MappedWindow MappedWindows::waitFor(const std::function<bool(const MappedWindow&)>& wanted,
                                    std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
  while (true) {
    // Drained before poll: xcb may already have read events off the socket while describe waited
    // for replies, and poll would not wake for those.
    while (auto event = owned(xcb_poll_for_event(connection_))) {
      // The top bit marks events sent by another client, so 147 and 19 both count as a map
      // notification.
      if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
      MappedWindow seen = describe(reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window);
      if (wanted(seen)) return seen;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || xcb_connection_has_error(connection_)) return {};
    poll(&display, 1, static_cast<int>(left.count()));
  }
}

}  // namespace bench
