#!/usr/bin/env python3
"""Works out which sources of each library may be compiled together in a
unity build (cmake/library_unity.cmake) and writes them to
cmake/library_unity_batches.cmake.

    tools/library_unity_batches.py BUILD [--batch N] [--also BUILD2] [--check]

BUILD is a configured and built tree with one object a library source
(AVIORA_LIBRARY_UNITY_BATCH=0); --also names another configured tree (the
sanitizer build, configured with AVIORA_LIBRARY_UNITY_BATCH=0; nothing in it
need be built) whose programs are taken into account too, their objects read
from BUILD. --check writes nothing and fails when the checked-in batches
break a rule below, or when a test wraps a symbol the file does not list.

A batch is one object in the library's archive, so two sources go together
only when no program can tell them apart from two objects:
  - a call the tests wrap (the linker's --wrap) is wrapped only where the
    linker resolves it: a source that calls a wrapped function never shares
    a batch with the source defining it;
  - a program takes from an archive the objects it needs, and a batch brings
    all its sources: a source a program does not take shares no batch with
    one it takes, unless everything the source calls is in that program
    already and it defines nothing the program defines too (a test's own
    version of a library function, a program's hooks).
  - sources whose private names clash (helpers, constants, types of one
    name in the anonymous namespaces of two sources, or a using directive
    that makes a name ambiguous) share no batch: each batch is compiled once
    (syntax only) and the sources the compiler's errors name are kept apart,
    until every batch compiles.
"""
import argparse
import concurrent.futures
import json
import shlex
import tempfile
import collections
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUT = os.path.join(ROOT, "cmake", "library_unity_batches.cmake")


class Build:
    """The libraries and programs of one configured tree (its build.ninja)."""

    def __init__(self, path):
        self.path = path
        text = open(os.path.join(path, "build.ninja")).read()
        self.lib_sources = collections.OrderedDict()  # target -> [source]
        self.lib_kind = {}
        self.obj_source = {}  # object -> source (relative to the source tree)
        self.obj_target = {}
        for section in re.split(r"\n# Object build statements for ", text)[1:]:
            m = re.match(r"(\S+) target (\S+)", section)
            if not m:
                continue
            kind, target = m.groups()
            for obj, src in re.findall(r"\nbuild (\S+\.o): \S+ (\S+)", section):
                rel = os.path.relpath(src, ROOT) if os.path.isabs(src) else src
                self.obj_source[obj] = rel
                self.obj_target[obj] = target
                if kind in ("STATIC_LIBRARY", "OBJECT_LIBRARY") and "/Unity/unity_" not in section:
                    self.lib_sources.setdefault(target, []).append(rel)
                    self.lib_kind[target] = kind
        self.archive_target = {}
        for m in re.finditer(r"\nbuild (\S+\.a): CXX_STATIC_LIBRARY_LINKER__(\S+)_[A-Za-z]* ", text):
            self.archive_target[m.group(1)] = m.group(2)
        # name -> (objects linked whole, archives' targets in link order, wrapped symbols)
        self.programs = {}
        for m in re.finditer(r"\nbuild ([^\n]*?): CXX_EXECUTABLE_LINKER__(\S+)_[A-Za-z]* ([^\n|]*)[^\n]*\n((?:  [^\n]*\n)*)", text):
            name, inputs, variables = m.group(2), m.group(3).split(), m.group(4)
            flags = re.search(r"LINK_FLAGS = ([^\n]*)", variables)
            libs = re.search(r"LINK_LIBRARIES = ([^\n]*)", variables)
            wraps = set(re.findall(r"--wrap=([^,\s]+)", flags.group(1))) if flags else set()
            archives = []
            for lib in libs.group(1).split() if libs else []:
                if lib in self.archive_target and self.archive_target[lib] not in archives:
                    archives.append(self.archive_target[lib])
            self.programs[name] = ([i for i in inputs if i.endswith(".o")], archives, wraps)


class Symbols:
    """What each object of the per-source build defines and needs (nm)."""

    def __init__(self, build):
        self.build = build
        self.cache = {}

    def of(self, obj):
        if obj not in self.cache:
            self.read([obj])
        return self.cache[obj]

    def read(self, objs):
        """Reads the objects' external symbols, many objects a run of nm."""
        found = {o: (set(), set(), set()) for o in objs}
        paths = {}
        for o in objs:
            path = os.path.join(self.build.path, o)
            if not os.path.exists(path):
                sys.exit("%s is not built: build %s first" % (o, self.build.path))
            paths[path] = o
        out = subprocess.run(["nm", "-P", "-A", "-g"] + list(paths), capture_output=True, text=True,
                             check=True).stdout
        for line in out.splitlines():
            path, _, rest = line.partition(": ")
            parts = rest.split()
            if len(parts) < 2 or path not in paths:
                continue
            strong, weak, undefined = found[paths[path]]
            name, kind = parts[0], parts[1]
            if kind == "U":
                undefined.add(name)
            elif kind in "TDBRG":
                strong.add(name)
            elif kind in "WVu":
                weak.add(name)
        self.cache.update(found)

    def prefetch(self, objs, jobs):
        objs = sorted(set(objs) - set(self.cache))
        chunks = [objs[i:i + 64] for i in range(0, len(objs), 64)]
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            list(pool.map(self.read, chunks))


def constraints(base, others, jobs):
    """The pairs of sources (of one library) that must not share a batch,
    each with the reason, and every wrapped symbol."""
    syms = Symbols(base)
    syms.prefetch([o for o in base.obj_target if base.obj_target[o] in base.lib_sources]
                  + [o for inputs, _, _ in base.programs.values() for o in inputs], jobs)
    lib_objs = collections.defaultdict(list)  # target -> objects
    for obj, target in base.obj_target.items():
        if target in base.lib_sources:
            lib_objs[target].append(obj)
    by_source = {}
    for obj, src in base.obj_source.items():
        by_source.setdefault(src, obj)
    definer = collections.defaultdict(set)  # symbol -> library objects defining it
    project = set()
    for target, objs in lib_objs.items():
        for obj in objs:
            strong, weak, _ = syms.of(obj)
            for name in strong | weak:
                definer[name].add(obj)
            project |= strong | weak
    apart = {}

    def keep_apart(target, a, b, why):
        sa, sb = base.obj_source[a], base.obj_source[b]
        if sa != sb:
            apart.setdefault(tuple(sorted((sa, sb))), (target, why))

    wrapped = set()
    programs = [(base, name, p) for name, p in base.programs.items()]
    for other in others:
        programs += [(other, name, p) for name, p in other.programs.items()]
    owns = []
    for build, name, (inputs, archives, wraps) in programs:
        wrapped |= wraps
        own = []
        for obj in inputs:
            if build is not base:
                # The same object in the per-source build, or the object of
                # the same source.
                if not os.path.exists(os.path.join(base.path, obj)):
                    src = build.obj_source.get(obj)
                    obj = by_source.get(src) if src else None
                    if obj is None:
                        continue
            if base.obj_target.get(obj) in base.lib_sources and base.lib_kind[base.obj_target[obj]] == "STATIC_LIBRARY":
                continue
            own.append(obj)
        owns.append((name, own, archives, wraps))
        for obj in own:
            project |= syms.of(obj)[0] | syms.of(obj)[1]
    for name, own, archives, wraps in owns:
        members = [o for t in archives for o in lib_objs.get(t, [])]
        member_set = set(members)
        # What the program takes from its archives.
        defined = set()
        own_strong = set()
        need = set()
        for obj in own:
            strong, weak, undefined = syms.of(obj)
            defined |= strong | weak
            own_strong |= strong
            need |= undefined
        taken = set()
        queue = list(need)
        while queue:
            n = queue.pop()
            if n in defined:
                continue
            for want in (n[len("__real_"):] if n.startswith("__real_") else n,):
                for obj in definer.get(want, ()):
                    if obj in member_set and obj not in taken:
                        taken.add(obj)
                        strong, weak, undefined = syms.of(obj)
                        defined |= strong | weak
                        queue.extend(undefined)
                        break
        taken_strong = set(own_strong)
        for obj in taken:
            taken_strong |= syms.of(obj)[0]
        for target in archives:
            objs = lib_objs.get(target, [])
            took = [o for o in objs if o in taken]
            if not took:
                continue
            for obj in objs:
                if obj in taken:
                    continue
                strong, weak, undefined = syms.of(obj)
                calls = set()
                for n in undefined:
                    if n in wraps:
                        n = "__wrap_" + n
                    if n in project and n not in defined:
                        calls.add(n)
                clash = strong & taken_strong
                if calls or clash:
                    why = "%s: %s" % (name, sorted(calls or clash)[0])
                    for t in took:
                        keep_apart(target, t, obj, why)
        # A wrapped call from one source of a library to another.
        for s in wraps:
            for d in definer.get(s, ()):
                target = base.obj_target[d]
                for c in lib_objs[target]:
                    if c != d and s in syms.of(c)[2]:
                        keep_apart(target, d, c, "wraps " + s)
    return apart, wrapped


def batches(base, apart, size):
    """Each library's sources in batches of at most size, in the library's
    order, none holding two sources kept apart."""
    out = collections.OrderedDict()
    for target, sources in base.lib_sources.items():
        sources = [s for s in sources if s.endswith((".cpp", ".cc")) and not s.startswith("..")
                   and os.path.exists(os.path.join(ROOT, s)) and not s.startswith(os.path.relpath(base.path, ROOT) + "/")]
        groups = []
        for src in sources:
            for g in groups:
                if len(g) < size and not any(tuple(sorted((src, o))) in apart for o in g):
                    g.append(src)
                    break
            else:
                groups.append([src])
        groups = [g for g in groups if len(g) > 1]
        if groups:
            out[target] = groups
    return out


def compile_commands(base):
    """Each library source's compiler command (the per-source build's)."""
    out = {}
    for e in json.load(open(os.path.join(base.path, "compile_commands.json"))):
        out.setdefault(os.path.relpath(e["file"], ROOT), (e["directory"], e["command"]))
    return out


def clashes(commands, batch, scratch):
    """Pairs of the batch's sources whose names clash when compiled together."""
    directory, command = commands[batch[0]]
    args = shlex.split(command)
    keep = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a.endswith(batch[0]):
            continue
        keep.append(a)
    fd, unity = tempfile.mkstemp(suffix=".cpp", dir=scratch)
    with os.fdopen(fd, "w") as f:
        for src in batch:
            f.write('#include "%s"\n' % os.path.join(ROOT, src))
    r = subprocess.run(keep + ["-fsyntax-only", "-w", "-fmax-errors=0", unity],
                       capture_output=True, text=True, cwd=directory)
    os.unlink(unity)
    if r.returncode == 0:
        return set()
    members = {os.path.join(ROOT, s): s for s in batch}
    pairs = set()
    current = None
    context = None  # the batch's source whose include a header's message is in
    for line in r.stderr.splitlines():
        m = re.match(r"(?:In file included from|\s+from) ([^:]+):(\d+)", line)
        if m and m.group(1) == unity:
            context = batch[int(m.group(2)) - 1]
            continue
        m = re.match(r"(/[^:]+):\d+:\d+: (error|note): (.*)", line)
        if not m:
            continue
        src = members.get(m.group(1), context)
        if src is None:
            continue
        if m.group(2) == "error":
            current = src
        elif current and src != current:
            pairs.add(tuple(sorted((current, src))))
    if not pairs:
        # An error the notes do not tie to a second source: its source
        # goes apart from the rest of the batch.
        for line in r.stderr.splitlines():
            m = re.match(r"(/[^:]+):\d+:\d+: error:", line)
            if m and m.group(1) in members:
                first = members[m.group(1)]
                return set(tuple(sorted((first, o))) for o in batch if o != first)
        # Or the whole batch goes apart.
        return set(tuple(sorted((a, b))) for a in batch for b in batch if a < b)
    return pairs


def settle(base, apart, size, jobs):
    """Batches that hold the rules and compile."""
    commands = compile_commands(base)
    scratch = tempfile.mkdtemp()
    checked = set()
    while True:
        groups = batches(base, apart, size)
        todo = [tuple(g) for gs in groups.values() for g in gs if tuple(g) not in checked]
        if not todo:
            return groups
        found = 0
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for batch, pairs in zip(todo, pool.map(lambda b: clashes(commands, b, scratch), todo)):
                if not pairs:
                    checked.add(batch)
                for pair in pairs:
                    if pair not in apart:
                        apart[pair] = (None, "names clash")
                        found += 1
        print("%d batches compiled, %d clashes of names" % (len(todo), found))


def write(path, groups, wrapped, size):
    lines = [
        "# Written by tools/library_unity_batches.py: do not edit. Each library's",
        "# sources that may be compiled together (cmake/library_unity.cmake), in",
        "# batches of at most %d; a source in no batch is compiled on its own." % size,
        "set(AVIORA_LIBRARY_UNITY_BATCHES",
    ]
    for target, gs in groups.items():
        for g in gs:
            lines.append('  "%s:%s"' % (target, ",".join(g)))
    lines.append(")")
    lines.append("# Every symbol a test wraps, when the batches were worked out.")
    lines.append("set(AVIORA_LIBRARY_UNITY_WRAPPED")
    for s in sorted(wrapped):
        lines.append("  " + s)
    lines.append(")")
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, path)


def read(path):
    groups, wrapped = [], set()
    text = open(path).read()
    m = re.search(r"set\(AVIORA_LIBRARY_UNITY_BATCHES\n(.*?)\)", text, re.S)
    for line in m.group(1).split():
        target, srcs = line.strip('"').split(":")
        groups.append((target, srcs.split(",")))
    m = re.search(r"set\(AVIORA_LIBRARY_UNITY_WRAPPED\n(.*?)\)", text, re.S)
    wrapped = set(m.group(1).split())
    return groups, wrapped


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build")
    ap.add_argument("--also", action="append", default=[])
    ap.add_argument("--batch", type=int, default=8)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--out", default=OUT)
    ap.add_argument("--jobs", type=int, default=3)
    args = ap.parse_args()
    base = Build(args.build)
    others = [Build(p) for p in args.also]
    apart, wrapped = constraints(base, others, args.jobs)
    if not args.check:
        groups = settle(base, apart, args.batch, args.jobs)
        write(args.out, groups, wrapped, args.batch)
        together = sum(len(g) for gs in groups.values() for g in gs)
        count = sum(len(gs) for gs in groups.values())
        print("%d pairs kept apart; %d sources in %d batches" % (len(apart), together, count))
        return 0
    groups, listed = read(args.out)
    faults = []
    for s in sorted(wrapped - listed):
        faults.append("a test wraps %s, which the batches did not take into account" % s)
    for target, g in groups:
        for i, a in enumerate(g):
            for b in g[i + 1:]:
                why = apart.get(tuple(sorted((a, b))))
                if why:
                    faults.append("%s: %s and %s share a batch (%s)" % (target, a, b, why[1]))
    for f in faults:
        print(f)
    if faults:
        print("run tools/library_unity_batches.py on a build with AVIORA_LIBRARY_UNITY_BATCH=0")
        return 1
    print("the library batches hold (%d pairs kept apart)" % len(apart))
    return 0


if __name__ == "__main__":
    sys.exit(main())
