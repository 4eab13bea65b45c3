#!/usr/bin/env python3
"""Compiles every product source once more with clang, syntax only.

    scripts/clang-check.py BUILD_DIR...

Each BUILD_DIR is a configured build (its compile_commands.json); the Windows
build's sources are checked against mingw-w64's headers. A source that an
earlier BUILD_DIR already compiles is checked there only. GCC lets a discarded
[[nodiscard]] result through in places where clang does not, so unused results
are errors here; the sources of tests, benchmarks, fuzzers and third parties
are not checked. Exits 1 when any source fails, after naming each.
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NOT_PRODUCT = ("tests/", "bench/", "fuzz/", "build/")
CHECK_FLAGS = ["-fsyntax-only", "-Werror=unused-result", "-Wno-unknown-warning-option"]


def mingw_flags(compiler):
    """clang's own search misses the posix-thread libstdc++ that the build uses."""
    version_dir = subprocess.run([compiler, "-print-file-name=include/c++"], capture_output=True,
                                 text=True, check=True).stdout.strip()
    return ["--target=x86_64-w64-mingw32", "-nostdinc++", "-isystem", version_dir,
            "-isystem", os.path.join(version_dir, "x86_64-w64-mingw32"),
            "-isystem", os.path.join(version_dir, "backward")]


def clang_command(entry, target_flags):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    while args and os.path.basename(args[0]) == "ccache":
        args.pop(0)
    compiler, args = args[0], args[1:]
    kept = []
    skip_next = False
    for arg in args:
        if skip_next:
            skip_next = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip_next = True
        elif arg in ("-c", "-MD", "-MMD"):
            pass
        else:
            kept.append(arg)
    return compiler, ["clang++"] + target_flags + kept + CHECK_FLAGS


def product_entries(build_dir):
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as file:
        entries = json.load(file)
    for entry in entries:
        path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), ROOT)
        if path.startswith("..") or path.startswith(NOT_PRODUCT) or not path.endswith(".cpp"):
            continue
        yield path, entry


def main(build_dirs):
    jobs = []
    seen = set()
    for build_dir in build_dirs:
        flags_of_compiler = {}
        for path, entry in product_entries(build_dir):
            if path in seen:
                continue
            seen.add(path)
            compiler, _ = clang_command(entry, [])
            if compiler not in flags_of_compiler:
                flags_of_compiler[compiler] = mingw_flags(compiler) if "mingw32" in compiler else []
            _, command = clang_command(entry, flags_of_compiler[compiler])
            jobs.append((os.path.basename(build_dir) + ": " + path, entry["directory"], command))

    def check(job):
        name, directory, command = job
        result = subprocess.run(command, cwd=directory, capture_output=True, text=True)
        return name, result.returncode, result.stderr

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for name, status, errors in pool.map(check, jobs):
            if status != 0:
                failed.append(name)
                sys.stdout.write(f"--- {name}\n{errors}")
    print(f"clang check: {len(jobs)} sources, {len(failed)} failed")
    for name in failed:
        print(f"  failed: {name}")
    return 1 if failed or not jobs else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
