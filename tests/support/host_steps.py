# SPDX-License-Identifier: MIT
# The host's side of the checks that drive the calculator as a host does: python3-dbus calls on the
# session bus, a call that waits for the user made on a thread of its own.
import subprocess
import threading

import dbus

from atspi_steps import LIMIT, wait_for

SERVICE = "COMQuorix.clsQuorix"
FACTORY_PATH = "/COMQuorix/clsQuorix"


def start_calculator(program):
    """The calculator started from `program`, and an instance of clsQuorix a host created on it."""
    calculator = subprocess.Popen([program])
    bus = dbus.SessionBus()
    wait_for("the calculator on the session bus", lambda: bus.name_has_owner(SERVICE))
    factory = dbus.Interface(bus.get_object(SERVICE, FACTORY_PATH), SERVICE + ".Factory")
    instance = dbus.Interface(bus.get_object(SERVICE, factory.CreateInstance()), SERVICE + ".Instance")
    return calculator, instance


class CallInBackground:
    """A member called by name while the check answers what it shows; `answer` holds its "result" or
    its "error" once `join` returns."""

    def __init__(self, instance, member, arguments=()):
        self.answer = {}

        def call():
            try:
                self.answer["result"] = instance.Call(member, list(arguments), timeout=LIMIT)[0]
            except dbus.DBusException as error:
                self.answer["error"] = error

        self._thread = threading.Thread(target=call)
        self._thread.start()

    def join(self):
        self._thread.join(LIMIT)
        return self.answer
