#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TCWidgets authors
# SPDX-License-Identifier: MIT
"""The demo's picker as a screen reader meets it, read through AT-SPI.

Run inside tests/common/run-with-atspi.sh (a virtual display, a session bus
and the desktop's accessibility bus). Starts the demo, finds it on the
accessibility bus, and then, using only what AT-SPI offers a screen reader:
finds the instrument tree and the picked list by their names, types a code
into the search field, checks the instrument row it finds with the row's
check action, reads the entry back from the picked list by name, clears the
search and reads the market's partially checked state (indeterminate) and its
description. Exit 0 when all holds, 1 when something does not, 77 when
python3-pyatspi is not installed.

Usage: atspi_picker.py <tcdemo> [demo arguments...]
"""

import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    # Debian's package is for the system's interpreter, which may not be the first python3 on the path.
    SYSTEM_PYTHON = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.access(SYSTEM_PYTHON, os.X_OK):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    print("python3-pyatspi is not installed: skipped (scripts/setup-deps.sh tests installs it)")
    sys.exit(77)

TREE_NAME = "品种树"
PICKED_NAME = "已选品种"
CODE = "600000"
INSTRUMENT = "600000 浦发银行"
MARKET = "上海证券交易所"
MARKET_DESCRIPTION = "市场"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, find, seconds=20.0):
    """Polls find() until it returns something, as a tool waits for a window."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the application may still be registering its objects
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail("no " + what + " after %.0f s" % seconds)


def demo_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find_named(root, role, name):
    """The first showing descendant of role and name (a page behind others does not count)."""
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRole() == role and a.name == name and showing(a))


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def row_named(tree, name):
    for child in children(tree):
        if child is not None and child.name == name:
            return child
    return None


def search_field(root):
    """The editable line of the picker: its search field."""
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TEXT and showing(a)
        and a.getState().contains(pyatspi.STATE_EDITABLE))


def do_action(accessible, wanted):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() == wanted:
            action.doAction(i)
            return
    fail("%r has no %s action, only %r" % (accessible.name, wanted, names))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    # The registry first, as a desktop session starts it: an application
    # announces itself to it when it starts, and only to a running one.
    pyatspi.Registry.getDesktop(0).childCount
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)  # the X display, not offscreen
    demo = subprocess.Popen(sys.argv[1:], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        app = wait_for("demo on the accessibility bus", lambda: demo_application(demo.pid))
        tree = wait_for("tree named " + TREE_NAME, lambda: find_named(app, pyatspi.ROLE_TREE, TREE_NAME))
        picked = wait_for("list named " + PICKED_NAME, lambda: find_named(app, pyatspi.ROLE_LIST, PICKED_NAME))
        print("found the tree (%d children) and the picked list (%d entries)" % (tree.childCount, picked.childCount))
        if picked.childCount != 0:
            fail("the picked list starts with entries: %r" % [c.name for c in children(picked)])

        # Find the instrument as the user types its code, and check it.
        field = wait_for("search field", lambda: search_field(app))
        field.queryEditableText().setTextContents(CODE)
        row = wait_for("row " + INSTRUMENT, lambda: row_named(tree, INSTRUMENT))
        if row.getState().contains(pyatspi.STATE_CHECKED):
            fail(INSTRUMENT + " is checked before it was checked")
        do_action(row, "toggle")
        wait_for("checked " + INSTRUMENT, lambda: row.getState().contains(pyatspi.STATE_CHECKED))
        entries = wait_for("picked entry " + INSTRUMENT,
                           lambda: [c.name for c in children(picked) if c.name == INSTRUMENT])
        print("picked list: %r" % [c.name for c in children(picked)])
        if len(entries) != 1:
            fail("the picked list holds %r" % entries)

        # The whole tree again: the market is partially checked.
        field.queryEditableText().setTextContents("")
        market = wait_for("row " + MARKET, lambda: row_named(tree, MARKET))
        states = market.getState()
        if not states.contains(pyatspi.STATE_INDETERMINATE) or states.contains(pyatspi.STATE_CHECKED):
            fail("%s is not partially checked: %r" % (MARKET, [pyatspi.stateToString(s)
                                                              for s in states.getStates()]))
        if not states.contains(pyatspi.STATE_EXPANDABLE):
            fail(MARKET + " is not expandable")
        if market.description != MARKET_DESCRIPTION:
            fail("%s is described as %r" % (MARKET, market.description))
        print("%s: indeterminate, %s" % (MARKET, market.description))
        print("OK")
        return 0
    finally:
        demo.terminate()
        try:
            output = demo.communicate(timeout=10)[0]
        except subprocess.TimeoutExpired:
            demo.kill()
            output = demo.communicate()[0]
        if output:
            sys.stdout.write(output.decode("utf-8", "replace"))


if __name__ == "__main__":
    sys.exit(main())
