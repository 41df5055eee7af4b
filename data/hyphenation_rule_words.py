#!/usr/bin/env python3
"""Writes the rule words of a language's hyphenation: words in which a break writes a letter again.

  triple OLD NEW -o OUT    words that an older spelling (OLD) writes with two equal letters where the
                           newer (NEW) writes three: Schiffahrt, Schifffahrt -> "schiffahrt 4"

Each output line is the lower-case word and the index of the letter after which the break falls.
"""
import argparse
import sys


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return [line.strip() for line in f if line.strip() and line.strip().isalpha()]


def triple(old, new):
    older = {w.lower() for w in old}
    out = {}
    for word in new:
        w = word.lower()
        for i in range(len(w) - 2):
            if w[i] == w[i + 1] == w[i + 2]:
                reduced = w[:i + 2] + w[i + 3:]
                if reduced in older:
                    out[reduced] = i
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["triple"])
    parser.add_argument("lists", nargs="+")
    parser.add_argument("-o", dest="output", required=True)
    args = parser.parse_args()
    lists = [read(p) for p in args.lists]
    if len(lists) != 2:
        sys.exit("triple takes the older and the newer word list")
    words = triple(*lists)
    with open(args.output, "w", encoding="utf-8") as f:
        for w in sorted(words):
            f.write(f"{w} {words[w]}\n")


if __name__ == "__main__":
    main()
