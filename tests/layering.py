#!/usr/bin/env python3
"""Fails on any source file that reaches past its layer.

  python3 tests/layering.py SRC_DIR

Three rules, each printed with the file and line that breaks it:
  - an include of a folder of a higher layer (the engine including the kitchen, say);
  - an include of SDL, OpenGL, OpenAL, SQLite, the HTTP library, Dear ImGui or stb outside
    src/platform;
  - a file or device call (fopen, file and console streams, std::filesystem, isatty,
    localtime, the system clocks, sleep_for) outside src/platform and src/app/main.cpp.
"""
import pathlib
import re
import sys

# Each layer, and the layers its code may include (its own among them).
LAYERS = {
    "engine": {"engine"},
    "sdk": {"engine", "sdk"},
    "game": {"engine", "sdk", "game"},
    "scenes": {"engine", "sdk", "game", "scenes"},
    "autoplay": {"engine", "sdk", "game", "scenes", "autoplay"},
    "platform": {"engine", "platform"},
    "app": {"engine", "sdk", "game", "scenes", "autoplay", "platform", "app"},
}
GAME_FOLDERS = {"game", "kitchen", "customers", "controls", "guidance", "scene", "progress", "ads",
                "remote", "shell"}

OUTSIDE_LIBRARY = re.compile(
    r'#\s*include\s*[<"](SDL2?/|SDL[._]|GL/|GLES\d?/|EGL/|KHR/|AL/|sqlite3|httplib|imgui|stb_)')
PROJECT_INCLUDE = re.compile(r'#\s*include\s*"([a-z]+)/')
DEVICE_CALL = re.compile(
    r'\bfopen\b|\bfreopen\b|<fstream>|\b[io]?fstream\b|<iostream>|\bstd::(cin|cout|cerr|clog)\b'
    r'|\bstd::filesystem\b|<filesystem>|\bisatty\b|\blocaltime(_r)?\b|\bsleep_for\b|\bsleep_until\b'
    r'|\b(system|steady|high_resolution)_clock\b|\b(stdout|stderr|stdin)\b')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.DOTALL)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')


def layer_of(folder):
    return "game" if folder in GAME_FOLDERS else folder


def code_lines(path):
    """The file's lines with comments blanked; string literals blanked too, except in
    include lines, where the quoted path is the point."""
    text = COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), path.read_text())
    for number, line in enumerate(text.splitlines(), 1):
        yield number, line if line.lstrip().startswith("#") else STRING.sub('""', line)


def faults_in(path, src):
    relative = path.relative_to(src)
    layer = layer_of(relative.parts[0])
    allowed = LAYERS.get(layer)
    if allowed is None:
        yield f"{relative}: folder '{relative.parts[0]}' belongs to no layer"
        return
    may_touch_devices = layer == "platform" or relative.as_posix() == "app/main.cpp"
    for number, line in code_lines(path):
        where = f"{relative}:{number}"
        included = PROJECT_INCLUDE.search(line)
        if included and layer_of(included.group(1)) not in allowed:
            yield f"{where}: {layer} includes '{included.group(1)}/', a higher layer"
        if layer != "platform" and OUTSIDE_LIBRARY.search(line):
            yield f"{where}: an outside library is included outside src/platform"
        if not may_touch_devices:
            call = DEVICE_CALL.search(line)
            if call:
                yield f"{where}: '{call.group(0)}' reaches files or devices outside src/platform"


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src").resolve()
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    faults = [fault for path in files for fault in faults_in(path, src)]
    for fault in faults:
        print(fault)
    print(f"layering: {len(files)} files, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
