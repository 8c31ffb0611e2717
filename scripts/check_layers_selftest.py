#!/usr/bin/env python3
"""Shows that the layer rule rejects an include or a link that points upwards and accepts those that
point down, in the engine and in the platform."""
import pathlib
import subprocess
import sys
import tempfile

checker = pathlib.Path(__file__).resolve().parent / "check_layers.py"

GOOD = {
    "src/vector/ok.h": '#include "foundation/text.h"\n#include "win32/win32.h"\n#include "vmkch/vmkch.h"\n',
    "include/figeng/items.h": '#include "figeng/records/geometry.h"\n',
    "platform/win32/headless/dc.cpp": '#include "win32/win32.h"\n#include "dc.h"\n',
    "platform/toolkit/vmkut/vmkut.h": '#include "win32/win32.h"\n',
    "platform/toolkit/vmkdu/cells.cpp": '#include "vmkch/vmkch.h"\n#include "figeng/items.h"\n',
    "platform/CMakeLists.txt": "figeng_toolkit(vmkut)\nfigeng_toolkit(vmkdu DEPS rxcore vmkch vmkut)\n",
}

# Each breaks the rule once; the finding must name the file.
BAD = {
    "src/foundation/bad.h": ("src/foundation/bad.h", '#include "vector/pen.h"\n'),
    "toolkit on toolkit": ("platform/toolkit/vmkch/bad.cpp", '#include "vmkut/vmkut.h"\n'),
    "system on toolkit": ("platform/win32/headless/bad.cpp", '#include "rxcore/rxcore.h"\n'),
    "records on system": ("include/figeng/bad.h", '#include "win32/win32.h"\n'),
    "platform on engine": ("platform/toolkit/vmkdu/bad.cpp", '#include "foundation/text.h"\n'),
    "link upwards": ("platform/CMakeLists.txt", "figeng_toolkit(vmkut DEPS vmkch)\n"),
}


def run(root):
    return subprocess.run([sys.executable, checker, root], capture_output=True, text=True)


def write(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


failures = []
with tempfile.TemporaryDirectory() as folder:
    root = pathlib.Path(folder) / "good"
    write(root, GOOD)
    good = run(root)
    if good.returncode != 0:
        failures.append(f"a tree that keeps the rule was refused:\n{good.stdout}")
    for case, (name, text) in BAD.items():
        root = pathlib.Path(folder) / case.replace(" ", "-").replace("/", "-")
        write(root, GOOD)
        write(root, {name: text})
        bad = run(root)
        if bad.returncode == 0 or name not in bad.stdout:
            failures.append(f"{case}: not refused, or refused without naming {name}:\n{bad.stdout}")
if failures:
    print("layer rule self-test failed:", *failures, sep="\n")
    sys.exit(1)
print("layer rule self-test passed")
