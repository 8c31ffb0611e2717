#!/usr/bin/env python3
"""Checks the layer rule: a source may include its own layer and the layers below it, never above.

Includes are written from the root of src/ ("vector/pen.h"); a name without a folder is a file
beside the includer. The host reaches the engine only through include/figeng and the platform.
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
PLATFORM_ROOTS = {"figeng", "win32", "rxcore", "vmkch", "vmkdu", "vmkut", "vmkfmt"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def reachable(layer):
    seen, todo = set(), [layer]
    while todo:
        current = todo.pop()
        if current not in seen:
            seen.add(current)
            todo.extend(BELOW[current])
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
    if parts[0] in PLATFORM_ROOTS:
        return "platform"
    return layer_of_src_path(parts) or "unknown"


def main(root):
    root = pathlib.Path(root)
    problems = []
    sources = [p for p in root.glob("src/**/*") if p.suffix in (".h", ".cpp")]
    for path in sources:
        parts = path.relative_to(root / "src").parts
        layer = layer_of_src_path(parts)
        if layer is None:
            continue
        allowed = reachable(layer)
        for target in INCLUDE.findall(path.read_text(errors="replace")):
            kind = layer_of_include(target)
            if kind in ("same", "platform"):
                continue
            if kind == "unknown" or kind not in allowed:
                problems.append(f"{path.relative_to(root)}: includes \"{target}\", which {layer} may not reach")
    for folder, what in (("host", "the host"), ("platform", "the platform")):
        for path in (p for p in root.glob(f"{folder}/**/*") if p.suffix in (".h", ".cpp")):
            for target in INCLUDE.findall(path.read_text(errors="replace")):
                kind = layer_of_include(target)
                if kind not in ("same", "platform", "unknown"):
                    problems.append(f"{path.relative_to(root)}: {what} includes engine source \"{target}\"")
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent))
