#!/usr/bin/env python3
"""Checks the include graph of the program and where the machine's own headers and calls may stand.

  scripts/check_includes.py [SOURCE_DIR]

Reads every #include "..." of src/ and tools/ and fails (status 1) when
  - an include names no file of the tree (shared/version.h is made from src/shared/version.h.in);
  - a file includes one of a higher floor: platform, then shared, then maze/board/scores/screens,
    then game, then the front ends (src/frontends/) and tools/; no front end includes another, and
    what they share (src/frontends/common/) includes none of them;
  - files include each other in a circle (a header and its .cpp count as one), or two folders of
    src/ lean on each other, however many files lie between;
  - an SDL header is included outside the SDL backend, its tests and the desktop benchmarks, an
    Emscripten header outside the web front end, or game code (below the front ends) asks the
    environment (getenv) or the file system (std::filesystem) itself;
  - a page's script (web/*.js) or the web front end writes a number of the page protocol (an event's
    kind, a press's button) instead of its name: src/frontends/web/page_protocol.h is the only place
    they are written, and protocol.js is made from it.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
ROOTS = ("src", "tools")
GENERATED = {"shared/version.h": "src/shared/version.h.in"}
FLOORS = {"platform": 0, "shared": 1, "maze": 2, "board": 2, "scores": 2, "screens": 2, "game": 3, "frontends": 4}
TOP_FLOOR = 4  # the front ends and tools/
FLOOR_NAMES = ["platform", "shared", "maze/board/scores/screens", "game", "front ends and tools"]


def source_files(top, folders):
    for folder in folders:
        for directory, _, names in os.walk(os.path.join(top, folder)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp", ".h.in")):
                    yield os.path.relpath(os.path.join(directory, name), top)


def floor_of(path):
    parts = path.split("/")
    if parts[0] == "tools":
        return TOP_FLOOR
    return FLOORS.get(parts[1]) if len(parts) > 2 else None


def frontend_of(path):
    """The front end a file belongs to (sdl, web, headless), None outside src/frontends/."""
    parts = path.split("/")
    return parts[2] if len(parts) > 3 and parts[:2] == ["src", "frontends"] else None


def unit_of(path):
    return re.sub(r"\.(h|cpp|h\.in)$", "", path)


def resolve(top, name):
    if name in GENERATED:
        return GENERATED[name]
    for root in ROOTS:
        candidate = os.path.join(root, name)
        if os.path.isfile(os.path.join(top, candidate)):
            return candidate
    return None


def circles(edges):
    """The strongly connected groups of more than one node (Tarjan's algorithm)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in sorted(edges.get(node, ())):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def check_graph(top, faults):
    unit_edges, folder_edges, count = {}, {}, 0
    for path in source_files(top, ROOTS):
        text = open(os.path.join(top, path), encoding="utf-8").read()
        for kind, name in INCLUDE.findall(text):
            if kind != '"':
                continue
            count += 1
            target = resolve(top, name)
            if target is None:
                faults.append(f'{path}: includes "{name}", which is no file of the tree')
                continue
            low, high = floor_of(target), floor_of(path)
            if low is None or high is None:
                faults.append(f'{path}: "{name}" lies on no floor')
            elif low > high:
                faults.append(f'{path} ({FLOOR_NAMES[high]}) includes "{name}" ({FLOOR_NAMES[low]}), a higher floor')
            from_frontend, to_frontend = frontend_of(path), frontend_of(target)
            # What the front ends share (common/) any of them may include; it includes none of them.
            if to_frontend not in (None, "common") and from_frontend not in (None, to_frontend):
                faults.append(f'{path}: includes "{name}" of the {to_frontend} front end')
            if unit_of(path) != unit_of(target):
                unit_edges.setdefault(unit_of(path), set()).add(unit_of(target))
            folders = os.path.dirname(path), os.path.dirname(target)
            if path.startswith("src/") and folders[0] != folders[1]:
                folder_edges.setdefault(folders[0], set()).add(folders[1])
    for group in circles(unit_edges):
        faults.append("files include each other in a circle: " + ", ".join(group))
    for group in circles(folder_edges):
        faults.append("folders lean on each other: " + ", ".join(group))
    return count


def check_machine_calls(top, faults):
    sdl_homes = ("src/frontends/sdl/", "tests/frontends/sdl/", "bench/desktop_", "bench/bare_window/")
    for path in source_files(top, ("src", "tools", "tests", "bench", "fuzz")):
        text = open(os.path.join(top, path), encoding="utf-8").read()
        for kind, name in INCLUDE.findall(text):
            if kind == "<" and name.startswith("SDL") and not path.startswith(sdl_homes):
                faults.append(f"{path}: includes <{name}> outside the SDL front end")
            if kind == "<" and name.startswith("emscripten") and not path.startswith("src/frontends/web/"):
                faults.append(f"{path}: includes <{name}> outside the web front end")
        if path.startswith("src/") and not path.startswith(("src/platform/", "src/frontends/")):
            code = re.sub(r"//[^\n]*", "", text)
            for word in ("getenv", "std::filesystem", "<filesystem>"):
                if word in code:
                    faults.append(f"{path}: uses {word}; the platform asks the machine")


# The page protocol's numbers written out where a name of page_protocol.h belongs.
PROTOCOL_NUMBERS = (
    re.compile(r"\bkind\s*(?::|===?|!==?)\s*\d"),
    re.compile(r"\bbutton\s*:\s*\d"),
    re.compile(r"\bpress\([^()]*,\s*\d+\s*\)"),
    re.compile(r"\btapButton\s*=\s*\d"),
    re.compile(r"static_cast<PointerButton>"),
    re.compile(r"\bkind\s*==\s*\d"),
)


def check_protocol(top, faults):
    scripts = [os.path.join("web", name) for name in sorted(os.listdir(os.path.join(top, "web")))
               if name.endswith(".js")]
    web = os.path.join("src", "frontends", "web")
    sources = [os.path.join(web, name) for name in sorted(os.listdir(os.path.join(top, web)))
               if name.endswith(".cpp") and name != "page_protocol.h"]
    for path in scripts + sources:
        for number, line in enumerate(open(os.path.join(top, path), encoding="utf-8"), 1):
            code = line.split("//")[0]
            if any(pattern.search(code) for pattern in PROTOCOL_NUMBERS):
                faults.append(f"{path}:{number}: a number of the page protocol; use its name from page_protocol.h")


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    faults = []
    count = check_graph(top, faults)
    check_machine_calls(top, faults)
    check_protocol(top, faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"include check: {len(faults)} faults")
        return 1
    print(f"include check: {count} includes, every one on its floor and none in a circle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
