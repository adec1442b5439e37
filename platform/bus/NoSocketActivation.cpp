// SPDX-License-Identifier: MIT
// The two systemd calls that the static bus library names for a bus server started by socket
// activation. A client never reaches them; they answer as systemd does in a process that was passed
// no sockets.
extern "C" {

int sd_listen_fds(int /*unsetEnvironment*/) {
  return 0;
}

int sd_is_socket(int /*fd*/, int /*family*/, int /*type*/, int /*listening*/) {
  return 0;
}
}
