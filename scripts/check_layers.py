#!/usr/bin/env python3
"""Checks the layer rule: a source may include its own layer and the layers below it, never above.

Includes are written from the root of src/ ("vector/pen.h") or of a platform folder
("vmkch/vmkch.h"); a name without a folder is a file beside the includer. The engine may include
every platform folder; the host reaches the engine only through include/figeng and the platform.
Inside the platform the toolkit libraries have an order of their own, which the toolkit's CMake
links must follow too.
"""
import pathlib
import re
import sys

BELOW = {
    "foundation": [],
    "vector": ["foundation"],
    "interfaces": ["vector"],
    "gdi": ["interfaces"],
    "shapes": ["interfaces"],
    "layout": ["interfaces"],
    "input": ["layout"],
    "simplify": ["layout"],
    "scene3d": ["layout"],
    "chart": ["scene3d"],
    "diagram": ["shapes"],
    "display": ["input", "simplify", "gdi", "chart", "diagram"],
}

# The platform's folders: include/figeng, platform/win32 and the toolkit libraries under
# platform/toolkit. The host's records are plain data and include nothing else; each toolkit library
# calls the system, and the two that read records of the host's own (cell values, number formats,
# text runs) also include include/figeng and the libraries they stand on.
PLATFORM_BELOW = {
    "figeng": [],
    "win32": [],
    "rxcore": ["win32"],
    "vmkut": ["win32"],
    "vmkch": ["win32"],
    "vmkfmt": ["vmkut", "vmkch", "figeng"],
    "vmkdu": ["rxcore", "vmkch", "vmkut", "figeng"],
}
TOOLKIT = {"rxcore", "vmkut", "vmkch", "vmkfmt", "vmkdu"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
TOOLKIT_TARGET = re.compile(r"^\s*figeng_toolkit\(\s*(\w+)((?:\s+\w+)*)\s*\)", re.MULTILINE)


def reachable(layer, below=BELOW):
    seen, todo = set(), [layer]
    while todo:
        current = todo.pop()
        if current not in seen:
            seen.add(current)
            todo.extend(below[current])
    return seen


def layer_of_src_path(parts):
    """parts: the path below src/, as a tuple."""
    if parts[:2] == ("vector", "simplify"):
        return "simplify"
    return parts[0] if parts and parts[0] in BELOW else None


def layer_of_include(target):
    parts = tuple(target.split("/"))
    if len(parts) == 1:
        return "same"
    if parts[0] in PLATFORM_BELOW:
        return "platform"
    return layer_of_src_path(parts) or "unknown"


def platform_folder_of(root, path):
    """The platform folder that a file of include/ or platform/ belongs to, or None."""
    parts = path.relative_to(root).parts
    if parts[:2] == ("include", "figeng"):
        return "figeng"
    if parts[:2] == ("platform", "win32"):
        return "win32"
    if parts[:2] == ("platform", "toolkit") and len(parts) > 3 and parts[2] in TOOLKIT:
        return parts[2]
    return None


def sources_below(root, folder):
    return [p for p in root.glob(f"{folder}/**/*") if p.suffix in (".h", ".cpp")]


def includes_of(path):
    return INCLUDE.findall(path.read_text(errors="replace"))


def check_engine(root, problems):
    for path in sources_below(root, "src"):
        layer = layer_of_src_path(path.relative_to(root / "src").parts)
        if layer is None:
            continue
        allowed = reachable(layer)
        for target in includes_of(path):
            kind = layer_of_include(target)
            if kind in ("same", "platform"):
                continue
            if kind == "unknown" or kind not in allowed:
                problems.append(f"{path.relative_to(root)}: includes \"{target}\", which {layer} may not reach")


def check_host(root, problems):
    for path in sources_below(root, "host"):
        for target in includes_of(path):
            if layer_of_include(target) not in ("same", "platform", "unknown"):
                problems.append(f"{path.relative_to(root)}: the host includes engine source \"{target}\"")


def check_platform(root, problems):
    for path in sources_below(root, "include") + sources_below(root, "platform"):
        folder = platform_folder_of(root, path)
        where = path.relative_to(root)
        if folder is None:
            problems.append(f"{where}: lies in no platform folder")
            continue
        allowed = reachable(folder, PLATFORM_BELOW)
        for target in includes_of(path):
            kind = layer_of_include(target)
            if kind == "same":
                continue
            if kind != "platform":
                problems.append(f"{where}: the platform includes engine source \"{target}\"")
            elif target.split("/")[0] not in allowed:
                problems.append(f"{where}: includes \"{target}\", which {folder} may not reach")


def check_toolkit_links(root, problems):
    """Each toolkit library links exactly the toolkit libraries that it may include directly."""
    cmake = root / "platform" / "CMakeLists.txt"
    if not cmake.exists():
        return
    declared = {}
    for name, arguments in TOOLKIT_TARGET.findall(cmake.read_text()):
        words = arguments.split()
        declared[name] = set(words[1:]) if words[:1] == ["DEPS"] else set()
    for name in sorted(TOOLKIT & declared.keys()):
        wanted = set(PLATFORM_BELOW[name]) & TOOLKIT
        if declared[name] != wanted:
            problems.append(f"platform/CMakeLists.txt: {name} links {sorted(declared[name])}, "
                            f"the layer rule gives {sorted(wanted)}")


def main(root):
    root = pathlib.Path(root)
    problems = []
    check_engine(root, problems)
    check_host(root, problems)
    check_platform(root, problems)
    check_toolkit_links(root, problems)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent))
