# SPDX-License-Identifier: MIT
# The host's side of the turning grade check: with two turning calculators open, a host opens the
# parting and grooving calculator with a grade that no material group has. The calculator shows text
# 1192 with the grade, the user closes the box, and the program ends inside the host's call, which
# therefore fails as with a server gone (0x800706BE); every window unloads once and the process ends
# normally.
import os
import subprocess
import sys

import dbus
import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_steps import LIMIT, application, find, press, wait_for  # noqa: E402
from host_steps import CallInBackground, start_calculator  # noqa: E402

calculator, instance = start_calculator(sys.argv[1])
# Three windows in all: their unloads used to run the shutdown sequence within each other until the
# stack overflowed.
for _ in range(2):
    instance.Let("Formula", dbus.Int16(11))
    if not instance.Call("ShowFormTurning", [], timeout=LIMIT)[0]:
        sys.exit("a turning calculator did not open")
instance.Let("Formula", dbus.Int16(30))
instance.Let("Grade", "ZZ99")
call = CallInBackground(instance, "ShowFormTurning")
app = wait_for("the calculator on the accessibility bus", lambda: application("COMQuorix"))
box = wait_for("the box naming the grade", lambda: find(
    app, lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name.endswith(" ZZ99")))
button = wait_for("the box's OK button", lambda: find(
    app, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.replace("&", "") == "OK"))
press(button)
answer = call.join()
if "error" not in answer or answer["error"].get_dbus_name() != "COMQuorix.Error.N2147023170":
    sys.exit("the call did not fail as with a server gone: %r" % answer)
try:
    status = calculator.wait(LIMIT)
except subprocess.TimeoutExpired:
    calculator.kill()
    sys.exit("the calculator did not end after the box")
if status != 0:
    sys.exit("the calculator ended with status %d" % status)
print("turning grade check passed: the box, then the end inside the host's call (%s, status %d)"
      % (answer["error"].get_dbus_name(), status))
