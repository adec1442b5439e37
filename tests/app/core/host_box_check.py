# SPDX-License-Identifier: MIT
# The host's side of the host box check: python3-dbus for the host, AT-SPI for the user who answers
# the box. Each step waits for the state it needs, never for a fixed time.
import os
import subprocess
import sys

import dbus
import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_steps import LIMIT, application, find, press, wait_for  # noqa: E402
from host_steps import CallInBackground, start_calculator  # noqa: E402


def ok_button(root):
    return find(root, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                and node.name.replace("&", "") == "OK")


calculator, instance = start_calculator(sys.argv[1])

# A preset index below 0: the calculator shows the error box and answers False once it is closed.
call = CallInBackground(instance, "Populate_QRGM_Struct",
                        [dbus.Int32(-1), dbus.Int32(7), 0.2, "P25", 1.0])
app = wait_for("the calculator on the accessibility bus", lambda: application("COMQuorix"))
button = wait_for("the error box's OK button", lambda: ok_button(app))
press(button)
answer = call.join()
if "result" not in answer or bool(answer["result"]):
    sys.exit("the refused preset answered %r" % answer)

# The box is gone and no window is open: the host still holds its instance and is served.
try:
    instance.Let("Grade", "K10")
    grade = instance.Get("grade")
except dbus.DBusException as error:
    sys.exit("the host is no longer served after the box: %s" % error.get_dbus_name())
if grade != "K10" or calculator.poll() is not None:
    sys.exit("the calculator did not keep the host's instance (grade %r, status %r)" % (grade, calculator.poll()))

instance.Release()
try:
    status = calculator.wait(LIMIT)
except subprocess.TimeoutExpired:
    calculator.kill()
    sys.exit("the calculator did not end when its last instance was released")
if status != 0:
    sys.exit("the calculator ended with status %d" % status)
print("host box check passed: the box answered, the host served, the end when released")
