# SPDX-License-Identifier: MIT
# Steps of the checks that drive programs through the accessibility bus (AT-SPI): each waits for the
# state it needs, never for a fixed time.
import sys
import time

import pyatspi

# Generous: on a loaded machine a step may take many seconds; a passing run takes a few in all.
LIMIT = 60.0


def wait_for(what, find, seconds=LIMIT, context=lambda: ""):
    """What `find` returns as soon as it is true; ends the check with `what` and `context()` when the
    time is up."""
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:  # the bus or an object not ready yet, or gone between two calls
            found = None
        if found:
            return found
        time.sleep(0.1)
    sys.exit("not within %d s: %s%s" % (seconds, what, context()))


def application(name):
    """The program on the accessibility bus whose name holds `name`."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and name in (app.name or ""):
            return app
    return None


def find(root, matches):
    """The first node below root (root included) that `matches`."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            if matches(node):
                return node
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
