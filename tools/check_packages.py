#!/usr/bin/env python3
"""check_packages.py BUILD...: compares packages.txt with what the builds really include and link.

Fails when a program links a library, or the build includes a header, that no listed package brings in, or when a
listed development package is neither included nor linked: the list must be what a fresh machine needs, no less and
no more.
"""
import re
import subprocess
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
# Development packages that the build needs although ldd and the header lists don't show them.
NOT_SEEN = {
    "libegl-dev": "SDL opens EGL itself when it makes the GLES context",
    "libclang-rt-19-dev": "clang's sanitizer and fuzzer runtimes, which only the fuzz build links",
}


def listed():
    return [line.strip() for line in (TOOLS / "packages.txt").read_text().splitlines()
            if line.strip() and not line.startswith("#")]


def direct_dependencies(package):
    output = subprocess.run(["apt-cache", "depends", "--installed", package], capture_output=True, text=True).stdout
    return set(re.findall(r"^\s*\|?Depends: <?([^\s:>]+)", output, re.M))


def closure(packages):
    """The packages and all they depend on, as installed here."""
    output = subprocess.run(["apt-cache", "depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
                             "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances", *packages],
                            capture_output=True, text=True, check=True).stdout
    names = set(packages)
    for line in output.splitlines():
        name = line.strip().removeprefix("|").split(":", 1)[-1].strip() if ":" in line else line.strip()
        names.add(name.strip("<>").split(":")[0])
    return names


def owners():
    """Each installed file's package."""
    found = {}
    for listing in Path("/var/lib/dpkg/info").glob("*.list"):
        package = listing.stem.split(":")[0]
        for path in listing.read_text(errors="replace").splitlines():
            found[path] = package
    return found


def used_files(build):
    """The system headers that the build included, and the libraries that its programs load."""
    deps = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True, check=True).stdout
    files = {line.strip() for line in deps.splitlines() if line.startswith("    /usr/")}
    programs = [path for path in build.rglob("*") if path.is_file() and "CMakeFiles" not in path.parts
                and (path.stat().st_mode & 0o100 or ".so" in path.name)]
    for program in programs:
        if program.open("rb").read(4) == b"\x7fELF":
            ldd = subprocess.run(["ldd", str(program)], capture_output=True, text=True).stdout
            files |= set(re.findall(r"=> (/\S+)", ldd))
    return files


def main():
    builds = [Path(build).resolve() for build in sys.argv[1:] or ["build/release"]]
    packages = listed()
    allowed, owner = closure(packages), owners()
    used, unowned = set(), set()
    for path in set().union(*map(used_files, builds)):
        real = str(Path(path).resolve())
        package = owner.get(path) or owner.get(real) or owner.get(re.sub(r"^/(lib|bin|sbin)/", r"/usr/\1/", path))
        if package:
            used.add(package)
        else:
            unowned.add(path)

    problems = [f"{package} is used but not listed, nor brought in by a listed package"
                for package in sorted(used - allowed)]
    problems += [f"{path} belongs to no package" for path in sorted(unowned)]
    # A development package is used when its headers are, or the library that it is for.
    problems += [f"{package} is listed but the build neither includes nor links it" for package in packages
                 if package.endswith("-dev") and package not in NOT_SEEN
                 and not ({package} | direct_dependencies(package)) & used]
    print("\n".join(problems) or f"The {len(packages)} listed packages cover the {len(used)} that the build uses.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
