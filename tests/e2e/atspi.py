#!/usr/bin/python3
"""What a screen reader learns of a program through AT-SPI, for the end-to-end tests.

    atspi.py PID tree            one line per object of its windows on the screen: depth, role, name,
                                 description
    atspi.py PID text NAME       the text of the object named NAME
    atspi.py PID press NAME      runs the Press action of the push button named NAME
    atspi.py PID default         the name of the default button of its alert
    atspi.py PID caret NAME      the caret offset and the selection (start end, or none) of NAME
    atspi.py PID at NAME OFFSET  where the character at OFFSET of NAME is on the screen: x y w h
    atspi.py PID events NAME     listens: prints "ready" once listening, then for each line "mark"
                                 read from standard input the caret and selection events NAME sent
                                 since the mark before ("caret-moved OFFSET", "selection-changed"),
                                 one line, and then "mark"
    atspi.py PID changes NAME    listens as events does, to the text changes of NAME: "insert" or
                                 "delete", the offset, the length told, the length of the text the
                                 event carries and that text (one longer than 200 characters by
                                 its first 14 and "...")

Each command looks once and fails (exit 1) when the program or the object is not there yet, so
the caller polls for the state it needs.
"""
import os
import select
import sys

import pyatspi
from gi.repository import GLib


def program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit(1)


def walk(node, depth=0):
    for child in node:
        if child is None:
            continue
        # A window that is not on the screen is not there for a screen reader either.
        if depth == 0 and not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield depth, child
        yield from walk(child, depth + 1)


def role_name(node):
    """The role as the tests name it. at-spi2-core 2.46 (Debian 12) names a push button's role
    "push button", 2.56 (Debian 13) "button"; the role itself is the same on both."""
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return node.getRoleName()


def one_line(text):
    return text.replace("\n", "\\n")


def named(app, name, role=None):
    for _, node in walk(app):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    sys.exit(1)


def caret(node):
    text = node.queryText()
    selection = "none"
    if text.getNSelections() > 0:
        start, end = text.getSelection(0)
        if start != end:
            selection = f"{start} {end}"
    return f"{text.caretOffset} {selection}"


def caret_event(event):
    if event.type.startswith("object:text-caret-moved"):
        return f"caret-moved {event.detail1}"
    return "selection-changed"


def change_event(event):
    kind = event.type.split(":")[-1]
    text = event.any_data or ""
    shown = one_line(text) if len(text) <= 200 else one_line(text[:14]) + "..."
    return f"{kind} {event.detail1} {event.detail2} {len(text)} {shown}".rstrip()


def listen(pid, name, kinds, told):
    """The events of the object named `name`, between marks.

    A program sends its events and its answers to one listener in the order it makes them, so
    once the program has answered a question asked at the mark, every event it sent before that
    answer has arrived; they are handled before the mark is printed."""
    heard = []

    def on_event(event):
        try:
            if event.source.name != name or event.host_application.get_process_id() != pid:
                return
        except Exception:  # gone while being read
            return
        heard.append(told(event))

    def handle_pending():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    pyatspi.Registry.registerEventListener(on_event, *kinds)
    print("ready", flush=True)
    unread = b""
    while True:
        handle_pending()
        if not select.select([sys.stdin], [], [], 0.05)[0]:
            continue
        chunk = os.read(sys.stdin.fileno(), 4096)
        if not chunk:
            return
        unread += chunk
        while b"\n" in unread:
            line, unread = unread.split(b"\n", 1)
            if line.strip() != b"mark":
                continue
            try:
                named(program(pid), name).queryText().caretOffset
            except SystemExit:
                pass
            # The events that came before the answer are handled before the mark is told.
            handle_pending()
            print(",".join(heard), flush=True)
            print("mark", flush=True)
            heard.clear()


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    if command == "events":
        listen(pid, sys.argv[3], ("object:text-caret-moved", "object:text-selection-changed"),
               caret_event)
        return
    if command == "changes":
        listen(pid, sys.argv[3], ("object:text-changed",), change_event)
        return
    app = program(pid)
    if command == "tree":
        for depth, node in walk(app):
            print(f"{depth}|{role_name(node)}|{one_line(node.name)}|{one_line(node.description)}")
    elif command == "text":
        text = named(app, sys.argv[3]).queryText()
        print(one_line(text.getText(0, -1)))
    elif command == "caret":
        print(caret(named(app, sys.argv[3])))
    elif command == "at":
        text = named(app, sys.argv[3]).queryText()
        x, y, w, h = text.getCharacterExtents(int(sys.argv[4]), pyatspi.DESKTOP_COORDS)
        if w <= 0 or h <= 0:
            sys.exit(1)
        print(x, y, w, h)
    elif command == "press":
        action = named(app, sys.argv[3], pyatspi.ROLE_PUSH_BUTTON).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            sys.exit(1)
        action.doAction(names.index("Press"))
    elif command == "default":
        for _, node in walk(app):
            if node.getRole() == pyatspi.ROLE_ALERT:
                for _, button in walk(node):
                    if button.getState().contains(pyatspi.STATE_IS_DEFAULT):
                        print(button.name)
                        return
        sys.exit(1)
    else:
        sys.exit(2)


if __name__ == "__main__":
    try:
        main()
    except SystemExit:
        raise
    except Exception:  # the program went away or changed while being read: not there yet
        sys.exit(1)
