# SPDX-License-Identifier: MIT
# The AT-SPI side of the desktop check: drives the demo window by its controls' names and reads the
# runtime's events that the demo prints. Each step waits for the state it needs, never for a fixed time.
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_steps import application, find, press, wait_for as wait_until_found  # noqa: E402

events_file = sys.argv[1]


def wait_for(what, find_it):
    return wait_until_found(what, find_it, context=lambda: "\nevents so far:\n" + "\n".join(events()))


def demo_application():
    return application("demo_window")


def by_description(root, name):
    """The control whose accessible description is its control name."""
    return find(root, lambda node: node.description == name)


def has_state(node, state):
    return node.getState().contains(state)


def text_of(node):
    return node.queryText().getText(0, -1)


def events():
    with open(events_file) as f:
        return [line.strip() for line in f]


def expect_event(event):
    wait_for("event " + event, lambda: event in events())


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b1c")


def press_key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def type_into(box, text):
    # One character at a time, each seen in the box before the next.
    for i, ch in enumerate(text):
        pyatspi.Registry.generateKeyboardEvent(0, ch, pyatspi.KEY_STRING)
        wait_for("%r typed into the box" % text[: i + 1], lambda: text_of(box) == text[: i + 1])


app = wait_for("the demo window on the accessibility bus", demo_application)
window = wait_for("the window frmDemo", lambda: by_description(app, "frmDemo"))
# Active: the window is on the screen and has the keyboard, so clicks and keys reach it.
wait_for("the window frmDemo active", lambda: has_state(window, pyatspi.STATE_ACTIVE))
label = wait_for("lblVc", lambda: by_description(app, "lblVc"))
if label.name != "315":
    sys.exit("lblVc reads %r, not 315" % label.name)
caption = by_description(app, "lblRes(0)")
if caption is None or caption.name != "Cutting speed (Vc):":
    sys.exit("lblRes(0) not found by name or caption wrong")

box = wait_for("txtfn", lambda: by_description(app, "txtfn"))
click(box)
wait_for("the focus in txtfn", lambda: has_state(box, pyatspi.STATE_FOCUSED))
type_into(box, "0.3")
expect_event("txtfn_Change 0.3")

combo = wait_for("cboQRG", lambda: by_description(app, "cboQRG"))
click(combo)
wait_for("the drop-down list of cboQRG open", lambda: has_state(combo, pyatspi.STATE_EXPANDED))
press_key(0xFF54)  # Down to another entry
press_key(0xFF0D)  # Return chooses it
wait_for("a choice in cboQRG",
         lambda: any(e.startswith("cboQRG_Click ") and not e.endswith(" -1") for e in events()))

# Options by their first action, as a screen reader does: the group moves, on the screen too.
first = wait_for("optShape(0)", lambda: by_description(app, "optShape(0)"))
if first.getRole() != pyatspi.ROLE_RADIO_BUTTON:
    sys.exit("optShape(0) is exposed as %s, not as a radio button" % first.getRoleName())
press(first)
expect_event("optShape_Click 0")
option = by_description(app, "optShape(2)")
press(option)
expect_event("optShape_Click 2")
wait_for("optShape(2) alone checked",
         lambda: has_state(option, pyatspi.STATE_CHECKED) and not has_state(first, pyatspi.STATE_CHECKED))

button = wait_for("cmdCalc", lambda: by_description(app, "cmdCalc"))
press(button)
expect_event("cmdCalc_Click")
wait_for("the label's new text", lambda: by_description(app, "lblVc").name == "Calculated 0.3")
print("desktop check passed: found controls by name, read a label, typed, chose, selected an option, pressed")
