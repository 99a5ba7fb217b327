#!/usr/bin/env python3
"""Measures what each test program's entries hold in memory while a ctest run goes, and writes tests/entry-memory.txt.

Start it beside the run (`tests/support/measure-entry-memory.py tests/entry-memory.txt & ctest --preset ci -j 15`).
Once a second it adds up the anonymous and shared memory of each entry's processes (the program, the clients it
starts, its X server) and keeps each program's peak; when ctest has ended, it writes the peaks in slots of 256 MB,
rounded up, a line per entry: its program, its gtest filter, its slots. The start-up matrix's entries are named
StartupMatrix, apart from the other entries of their program.
"""
import math
import os
import sys
import time

SLOT_KB = 256 * 1024


def processes():
    found = {}
    for pid in os.listdir('/proc'):
        if not pid.isdigit():
            continue
        try:
            with open(f'/proc/{pid}/stat') as stat:
                parent = int(stat.read().rsplit(')', 1)[1].split()[1])
            held = 0
            with open(f'/proc/{pid}/status') as status:
                for line in status:
                    if line.startswith(('RssAnon:', 'RssShmem:')):
                        held += int(line.split()[1])
            with open(f'/proc/{pid}/cmdline') as cmdline:
                words = cmdline.read().split('\0')
            found[int(pid)] = (parent, held, [w for w in words if w])
        except (OSError, ValueError, IndexError):
            pass
    return found


def entry(words):
    """The program and the filter of an entry's command line, or None for an entry that is not a test program."""
    name = None
    for word in words:
        if '/tests/' in word and not word.endswith('.sh') and os.path.basename(word).startswith('tessel_test'):
            name = os.path.basename(word)
            break
    filters = [w[len('--gtest_filter='):] for w in words if w.startswith('--gtest_filter=')]
    if name is None:
        return None
    if any(w.startswith('TESSEL_MATRIX_USED=') for w in words):
        name = 'StartupMatrix'
    return name, filters[0] if filters else '*'


def main():
    out = sys.argv[1]
    peaks = {}
    seen_ctest = False
    while True:
        found = processes()
        ctests = [pid for pid, (_, _, words) in found.items() if words and os.path.basename(words[0]) == 'ctest']
        if not ctests:
            if seen_ctest:
                break
            time.sleep(1)
            continue
        seen_ctest = True
        children = {}
        for pid, (parent, _, _) in found.items():
            children.setdefault(parent, []).append(pid)
        for top in children.get(ctests[0], []):
            name = entry(found[top][2])
            if name is None:
                continue
            stack, held = [top], 0
            while stack:
                pid = stack.pop()
                held += found[pid][1]
                stack += children.get(pid, [])
            peaks[name] = max(peaks.get(name, 0), held)
        time.sleep(1)
    with open(out, 'w') as lines:
        lines.write('# Written by tests/support/measure-entry-memory.py: the most that each entry held, in slots of 256 MB of\n'
                    '# the memory budget (tests/resources.json). Program, gtest filter, slots. An entry not listed takes\n'
                    '# the most of its program\'s entries, or 2.\n')
        for program, filter in sorted(peaks):
            lines.write(f'{program} {filter} {max(1, math.ceil(peaks[(program, filter)] / SLOT_KB))}\n')


if __name__ == '__main__':
    main()
