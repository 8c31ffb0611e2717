#!/usr/bin/env python3
"""Shows that the layer rule rejects an include that points upwards and accepts one that points down."""
import pathlib
import subprocess
import sys
import tempfile

checker = pathlib.Path(__file__).resolve().parent / "check_layers.py"
with tempfile.TemporaryDirectory() as folder:
    root = pathlib.Path(folder)
    (root / "src/vector").mkdir(parents=True)
    (root / "src/foundation").mkdir(parents=True)
    (root / "src/vector/ok.h").write_text('#include "foundation/text.h"\n#include "win32/win32.h"\n')
    good = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
    (root / "src/foundation/bad.h").write_text('#include "vector/pen.h"\n')
    bad = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
if good.returncode != 0 or bad.returncode == 0 or "foundation/bad.h" not in bad.stdout:
    print("layer rule self-test failed:", good.stdout, bad.stdout)
    sys.exit(1)
print("layer rule self-test passed")
