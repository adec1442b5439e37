# SPDX-License-Identifier: MIT
# The host's side of the holemaking check: the rough boring calculator opened with the host's values,
# which the user sees in its boxes and diameter list; then Formula 15, which no calculator of the family
# has: the error box names the code, the user closes it, and the call answers False.
import os
import sys

import dbus
import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_steps import LIMIT, application, find, press, wait_for  # noqa: E402
from host_steps import CallInBackground, start_calculator  # noqa: E402

calculator, instance = start_calculator(sys.argv[1])
for name, value in {"Formula": dbus.Int16(33), "Metric": True, "Grade": "TC20", "d": 80.0, "D2": 100.0,
                    "KappaR": 90.0, "zc": 2.0, "fz": 0.15, "L": 45.0, "n_max": 0.0,
                    "Product1": "Step boring head"}.items():
    instance.Let(name, value)
if not instance.Call("ShowFormHolemaking", [], timeout=LIMIT)[0]:
    sys.exit("the rough boring calculator did not open")

app = wait_for("the calculator on the accessibility bus", lambda: application("COMQuorix"))
window = wait_for("the window with the product name", lambda: find(
    app, lambda node: node.name.endswith("  Step boring head")),
    context=lambda: " (windows: %r)" % [(c.getRoleName(), c.name) for c in app])


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


for value in ("90", "2", "0.15", "45"):
    wait_for("the box holding " + value, lambda: find(window, lambda node: text_of(node) == value))
for diameter in ("80", "100"):
    wait_for("the diameter " + diameter + " in the list", lambda: find(
        window, lambda node: node.getRole() == pyatspi.ROLE_LIST_ITEM and node.name == diameter))

instance.Let("Formula", dbus.Int16(15))
call = CallInBackground(instance, "ShowFormHolemaking")
wait_for("the box naming the code", lambda: find(
    app, lambda node: node.getRole() == pyatspi.ROLE_LABEL and "code 15 " in node.name))
button = wait_for("the box's OK button", lambda: find(
    app, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.replace("&", "") == "OK"))
press(button)
answer = call.join()
if answer.get("result", True):
    sys.exit("the unknown code answered %r" % answer)

instance.Release()
calculator.terminate()
calculator.wait(LIMIT)
print("holemaking check passed: the host's values in the rough boring calculator, code 15 refused")
