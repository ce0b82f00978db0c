#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader on the Linux desktop hears of the explanation, through AT-SPI:
# the running window shows its explanation as a label whose name is the driver's
# `explanation` line; a Right arrow moves the slider, and the label's name change
# reaches an AT-SPI listener with the next state's explanation; V takes the label out of
# the tree. Without --explain there is no such label, and on and off the scene's own
# description is the same.
#
# Usage (ctest runs it): explanation_atspi.py BIN_DIR
# on an X display and inside its own session bus (xvfb-run and dbus-run-session), where
# the session bus starts the accessibility bus and its registry on the first request.

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

BIN_DIR = sys.argv[1]
STARTS_WITHIN = 15.0  # seconds for the window to appear in the tree (a busy machine)
HEARD_WITHIN = 5.0    # seconds for the name change to reach the listener


class Failure(Exception):
    pass


def driver_explanation(script):
    run = subprocess.run([os.path.join(BIN_DIR, "tarnivel-script")], input=script,
                         capture_output=True, text=True, timeout=30)
    lines = [line for line in run.stdout.splitlines() if line.startswith("explanation: ")]
    if run.returncode != 0 or len(lines) != 1:
        raise Failure("the driver gave no explanation for %r: %s" % (script, run.stdout + run.stderr))
    return lines[0][len("explanation: "):]


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


class Window:
    """The program, its accessible application and X window. `folder` (private, empty)
    holds its settings, so that nothing is remembered, and its runtime files."""

    def __init__(self, arguments, folder):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=folder,
                           XDG_CONFIG_HOME=os.path.join(folder, "config"))
        self.process = subprocess.Popen([os.path.join(BIN_DIR, "tarnivel")] + arguments, env=environment)
        self.app = None
        deadline = time.monotonic() + STARTS_WITHIN
        while self.app is None:
            if self.process.poll() is not None:
                raise Failure("tarnivel %s ended with status %d" % (" ".join(arguments), self.process.returncode))
            if time.monotonic() > deadline:
                raise Failure("tarnivel %s did not appear in the AT-SPI tree within %g s"
                              % (" ".join(arguments), STARTS_WITHIN))
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                    self.app = app
            time.sleep(0.1)

    def scene(self):
        scenes = [a for a in walk(self.app) if a.getRole() == pyatspi.ROLE_ANIMATION]
        if len(scenes) != 1:
            raise Failure("%d scenes (animations) in the tree, not 1" % len(scenes))
        return scenes[0]

    def explanations(self):
        # The explanation hangs under the scene beside the panel of controls, whose own
        # labels name the sliders.
        return [child for child in self.scene() if child.getRole() == pyatspi.ROLE_LABEL]

    def press(self, key):
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                 capture_output=True, text=True, timeout=5).stdout.split()
        if not windows:
            raise Failure("xdotool found no window of tarnivel")
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], timeout=5, check=True)
        subprocess.run(["xdotool", "key", key], timeout=5, check=True)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def names_heard(source, action):
    """The names `source` is heard to take, in accessible-name changes, while `action`
    runs and until one is heard or HEARD_WITHIN seconds have passed."""
    heard = []

    # Qt's event carries the object, not its new name: a screen reader, like this
    # listener, asks the source for its name.
    def listener(event):
        if event.source == source:
            heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    try:
        action()
        context = GLib.MainContext.default()
        deadline = time.monotonic() + HEARD_WITHIN
        while not heard and time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.02)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
    return heard


def check_explanation_heard(folder):
    before = driver_explanation("lang cs\nexplanation\n")
    after = driver_explanation("lang cs\nslide ScrollBar1 1\nexplanation\n")
    window = Window(["--lang", "cs", "--explain", "--scale", "1", "--effect", "pv", "--level", "0"], folder)
    try:
        explanations = window.explanations()
        if len(explanations) != 1:
            raise Failure("%d explanation labels under the scene, not 1" % len(explanations))
        explanation = explanations[0]
        if explanation.name != before:
            raise Failure("the explanation reads %r,\nthe driver's is %r" % (explanation.name, before))
        description = window.scene().description
        heard = names_heard(explanation, lambda: window.press("Right"))
        if heard != [after]:
            raise Failure("after Right the explanation was heard as %r,\nthe driver's is %r" % (heard, after))
        if explanation.name != after:
            raise Failure("after Right the explanation reads %r" % explanation.name)
        # V switches the explanation off: it leaves the tree, the scene says what it said.
        shown = window.scene().description
        window.press("v")
        deadline = time.monotonic() + HEARD_WITHIN
        while window.explanations() and time.monotonic() < deadline:
            time.sleep(0.05)
        if window.explanations():
            raise Failure("after V the explanation is still in the tree")
        if window.scene().description != shown:
            raise Failure("after V the scene's description is %r, before it %r" % (window.scene().description, shown))
        return description
    finally:
        window.close()


def check_without_explanation(folder, description):
    window = Window(["--lang", "cs", "--scale", "1", "--effect", "pv", "--level", "0"], folder)
    try:
        if window.explanations():
            raise Failure("without --explain the scene has an explanation label: %r"
                          % [label.name for label in window.explanations()])
        if window.scene().description != description:
            raise Failure("without --explain the scene's description is %r, with it %r"
                          % (window.scene().description, description))
    finally:
        window.close()


def main():
    with tempfile.TemporaryDirectory() as on, tempfile.TemporaryDirectory() as off:
        try:
            description = check_explanation_heard(on)
            check_without_explanation(off, description)
        except (Failure, subprocess.SubprocessError) as failure:
            print("FAIL: %s" % failure, file=sys.stderr)
            return 1
    print("the explanation reached AT-SPI at the start and after Right, and left it after V")
    return 0


if __name__ == "__main__":
    sys.exit(main())
