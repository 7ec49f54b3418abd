#!/usr/bin/env python3
"""Writes the sample's pictures, sounds, templates and language files into sample/content, where they are committed.

Each module of screens/ has a `build()` that makes the files of one screen.
"""
import argparse
import importlib
import pkgutil

import screens


def main():
    known = [module.name for module in pkgutil.iter_modules(screens.__path__)]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("screens", nargs="*", metavar="screen", help=f"by default all of {', '.join(known)}")
    for name in parser.parse_args().screens or known:
        print(name, flush=True)
        importlib.import_module(f"screens.{name}").build()


if __name__ == "__main__":
    main()
