#!/usr/bin/env python3
"""Runs every benchmark program of a build and the example clients as whole processes, and prints one table.

usage: table.py BUILD_DIR [MIN_TIME]
"""
import json
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import time


def benchmarks(build):
    for folder in ('bin', 'bench'):
        for program in sorted((build / folder).glob('*_bench')):
            if program.is_file():
                yield program


def run_benchmark(program, min_time):
    out = subprocess.run([str(program), f'--benchmark_min_time={min_time}', '--benchmark_format=json'],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, encoding='utf-8')
    if out.returncode != 0:
        return [(program.name, 'failed', '')]
    rows = []
    for bench in json.loads(out.stdout)['benchmarks']:
        extra = ', '.join(f'{key} {value:.4g}' for key, value in bench.items()
                          if key not in ('name', 'run_name', 'run_type', 'repetitions', 'repetition_index',
                                         'threads', 'iterations', 'real_time', 'cpu_time', 'time_unit',
                                         'family_index', 'per_family_instance_index', 'aggregate_name')
                          and isinstance(value, (int, float)))
        rows.append((bench['name'], f"{bench['cpu_time']:.4g} {bench['time_unit']}", extra))
    return rows


def run_process(command, words):
    """Times one whole process over `words`, one a line; returns its status, seconds and peak resident memory.
    The memory is measured by /usr/bin/time, so that it is the client's own and not this script's."""
    with tempfile.TemporaryFile('w+', encoding='utf-8') as text:
        text.write('\n'.join(words) + '\n')
        text.seek(0)
        start = time.perf_counter()
        done = subprocess.run(['/usr/bin/time', '-f', '%M', *command], stdin=text, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, encoding='utf-8')
        seconds = time.perf_counter() - start
    peak_kb = int(done.stderr.split()[-1]) if done.stderr.split() else 0
    return done.returncode, seconds, peak_kb / 1024


def wordnet_glosses():
    """Every word of the WordNet glosses (the text after "|" in each line of the data files), as running text."""
    words = []
    for part in ('noun', 'verb', 'adj', 'adv'):
        path = pathlib.Path('/usr/share/wordnet/data.' + part)
        if not path.exists():
            continue
        for line in path.read_text(encoding='utf-8', errors='replace').split('\n'):
            if line.startswith('  ') or '|' not in line:
                continue
            words.extend(line.split('|', 1)[1].split())
    return words


def process_rows(build):
    rows = []
    english = pathlib.Path('/usr/share/dict/american-english')
    demo = build / 'bin' / 'polyling-demo'
    if english.exists() and demo.exists():
        words = [w for w in english.read_text(encoding='utf-8').split() if "'" not in w]
        words = (words * (2_000_000 // len(words) + 1))[:2_000_000]
        rc, seconds, mb = run_process([str(demo), 'check', '--lang', 'en'], words)
        rows.append(('polyling-demo check --lang en, 2,000,000 words', 'failed' if rc else
                     f'{len(words) / seconds:,.0f} words/s', f'{mb:.1f} MB peak'))
        listed = english.read_text(encoding='utf-8').split('\n')
        shuffled = [w for w in listed if w] * 10
        random.Random(7).shuffle(shuffled)
        rc, seconds, mb = run_process([str(demo), 'check', '--lang', 'en'], shuffled)
        rows.append(('polyling-demo check --lang en, the American list x10 shuffled', 'failed' if rc else
                     f'{seconds:.2f} s, {len(shuffled) / seconds:,.0f} words/s', f'{mb:.1f} MB peak'))
        glosses = wordnet_glosses()
        if glosses:
            rc, seconds, mb = run_process([str(demo), 'check', '--lang', 'en'], glosses)
            rows.append((f'polyling-demo check --lang en, WordNet glosses ({len(glosses):,} words)',
                         'failed' if rc else f'{seconds:.2f} s, {len(glosses) / seconds:,.0f} words/s',
                         f'{mb:.1f} MB peak'))
        rc, seconds, mb = run_process([str(demo), 'check', '--lang', 'en'], ['colour'])
        rows.append(('polyling-demo check --lang en, start-up and one word', 'failed' if rc else
                     f'{seconds * 1000:.1f} ms', f'{mb:.1f} MB peak'))
    demo = build / 'bin' / 'korcheck-demo'
    if demo.exists():
        rc, seconds, mb = run_process([str(demo), 'check'], ['학교'])
        rows.append(('korcheck-demo check, start-up and one word', 'failed' if rc else f'{seconds * 1000:.1f} ms',
                     f'{mb:.1f} MB peak'))
    text = pathlib.Path(__file__).parent / 'korcheck_service' / 'running_text.txt'
    if demo.exists() and text.exists():
        words = [w.strip('.,') for w in text.read_text(encoding='utf-8').split()]
        words = (words * (400_000 // len(words) + 1))[:400_000]
        rc, seconds, mb = run_process([*one_core(), str(demo), 'check'], words)
        rows.append(('korcheck-demo check, running text, 400,000 words', 'failed' if rc else
                     f'{len(words) / seconds:,.0f} words/s', f'{mb:.1f} MB peak, one core'))
    return rows


def one_core():
    """The prefix that keeps a process on one core of those this script may use, when taskset is there."""
    if not shutil.which('taskset'):
        return []
    return ['taskset', '-c', str(min(os.sched_getaffinity(0)))]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = pathlib.Path(sys.argv[1])
    min_time = sys.argv[2] if len(sys.argv) > 2 else '0.2'
    rows = [row for program in benchmarks(build) for row in run_benchmark(program, min_time)]
    rows += process_rows(build)
    width = max(len(row[0]) for row in rows) if rows else 10
    print(f"{'benchmark':<{width}}  {'time':>14}  details")
    for name, figure, extra in rows:
        print(f'{name:<{width}}  {figure:>14}  {extra}')


if __name__ == '__main__':
    main()
