#!/usr/bin/python3
"""What a screen reader learns of a program through AT-SPI, for the end-to-end tests.

    atspi.py PID tree            one line per object of its windows on the screen: depth, role, name,
                                 description
    atspi.py PID text NAME       the text of the object named NAME
    atspi.py PID press NAME      runs the Press action of the push button named NAME
    atspi.py PID default         the name of the default button of its alert

Each command looks once and fails (exit 1) when the program or the object is not there yet, so
the caller polls for the state it needs.
"""
import sys

import pyatspi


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


def one_line(text):
    return text.replace("\n", "\\n")


def named(app, name, role=None):
    for _, node in walk(app):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    sys.exit(1)


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    app = program(pid)
    if command == "tree":
        for depth, node in walk(app):
            print(f"{depth}|{node.getRoleName()}|{one_line(node.name)}|{one_line(node.description)}")
    elif command == "text":
        text = named(app, sys.argv[3]).queryText()
        print(one_line(text.getText(0, -1)))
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
