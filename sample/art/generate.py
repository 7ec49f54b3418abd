#!/usr/bin/env python3
"""Writes the sample's pictures, sounds, templates and language files into sample/content, where they are committed.

Each module of screens/ has a `build()` that makes the files of one screen. With --check, it writes them into a
temporary folder instead and fails on each file that differs from the committed one.
"""
import argparse
import importlib
import os
import pkgutil
import sys
import tempfile
from pathlib import Path

import screens
from kit import files


def build(names):
    """Which screen wrote each file, from the content folder."""
    makers = {}
    for name in names:
        print(name, flush=True)
        files.written.clear()
        importlib.import_module(f"screens.{name}").build()
        makers.update(dict.fromkeys(files.written, name))
    return makers


def difference(committed, made):
    """How the committed file differs from the one made, or None."""
    if not committed.is_file():
        return "is not committed"
    old, new = committed.read_bytes(), made.read_bytes()
    if old == new:
        return None
    try:
        old_lines, new_lines = old.decode().splitlines(True), new.decode().splitlines(True)
    except UnicodeDecodeError:
        return "differs from what the generator makes"
    line = next((number for number, (a, b) in enumerate(zip(old_lines, new_lines), 1) if a != b),
                min(len(old_lines), len(new_lines)) + 1)
    return f"differs from what the generator makes, from its line {line} on"


def check(names):
    committed = files.CONTENT
    with tempfile.TemporaryDirectory(prefix="sample-art-") as folder:
        files.CONTENT = Path(folder)
        makers = build(names)
        stale = set()
        for path, name in sorted(makers.items()):
            problem = difference(committed / path, files.CONTENT / path)
            if problem:
                print(f"{os.path.relpath(committed / path)} {problem} (screens/{name}.py).", file=sys.stderr)
                stale.add(name)
    if stale:
        command = f"python3 {os.path.relpath(__file__)} {' '.join(sorted(stale))}"
        print(f"Make them anew with `{command}` and commit them; or, where a committed file holds a change of "
              "its own, make that change in the screen's module.", file=sys.stderr)
        return 1
    print(f"The {len(makers)} files that the generator makes are as committed.")
    return 0


def main():
    known = [module.name for module in pkgutil.iter_modules(screens.__path__)]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("screens", nargs="*", metavar="screen", help=f"by default all of {', '.join(known)}")
    parser.add_argument("--check", action="store_true",
                        help="write into a temporary folder and fail on each file that differs from the committed one")
    arguments = parser.parse_args()
    names = arguments.screens or known
    if arguments.check:
        sys.exit(check(names))
    build(names)


if __name__ == "__main__":
    main()
