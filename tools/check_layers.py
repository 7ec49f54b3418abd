#!/usr/bin/env python3
"""Fails when a folder includes a higher layer, or a library that is not its own to use."""
import re
import sys
from pathlib import Path

# Lowest first. A folder may include itself and those before it.
LAYERS = [
    "base", "fixmath", "app/core/json", "app/core", "battle", "battle/verifier", "engine", "app/runtime", "platform",
    "resources", "scripting/lua", "scripting/host", "scripting/components", "ui/localization", "net", "ui/widgets",
    "ui/windows", "world", "siege", "scripting/api", "scripting/battle", "app/boot", "tools",
]
# Folders that may use only some of the layers before them.
ONLY = {"battle": {"base", "fixmath", "app/core/json"}}
# Layers that only some of the later ones may use.
USED_BY = {"battle": {"battle/verifier", "scripting/battle", "app/boot", "tools"}, "battle/verifier": set()}
# System headers, and the folders that may include them.
CONFINED = {
    r"GLES|EGL/": ("engine/render",),
    r"SDL": ("engine",),
    r"lua|lauxlib": ("scripting",),
    r"regex$": (),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+(["<])([^">]+)', re.M)


def layer_of(path):
    return max((layer for layer in LAYERS if path.startswith(layer + "/")), key=len, default=None)


def may_include(user, used):
    if user == used:
        return True
    is_lower = used is not None and LAYERS.index(used) < LAYERS.index(user)
    return is_lower and used in ONLY.get(user, LAYERS) and user in USED_BY.get(used, LAYERS)


def faults(path, text):
    for bracket, header in INCLUDE.findall(text):
        if bracket == '"':
            allowed = may_include(layer_of(path), layer_of(header))
        else:
            allowed = all(path.startswith(users) for pattern, users in CONFINED.items() if re.match(pattern, header))
        if not allowed:
            yield f"{path}: may not include {header}"


def main():
    root = Path(__file__).resolve().parent.parent
    files = {file for layer in LAYERS for suffix in ("*.h", "*.cpp") for file in (root / layer).rglob(suffix)}
    found = [fault for file in sorted(files) for fault in faults(file.relative_to(root).as_posix(), file.read_text())]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main()
