#!/usr/bin/env python3
"""Counts the words of a language's running text and writes its most frequent ones, one a line.

The text is what the system's packages hold in the language: manual pages (groff source, maybe
gzipped), fortune files and message catalogues (.mo). Only words that the lexicon word list holds are
counted, in the spelling the list gives them, so that markup, commands and foreign words fall away.

    frequent_words.py --lexicon WORDS --max N [--more M] --output FILE SOURCE...

A SOURCE is a file or a folder, read through to its files. Words of 16 letters or more, and words with
an apostrophe or capitals inside, are left out: the compact list cannot hold them. The words are
written most frequent first. With --more, up to M further words of the lexicon follow, in the order in
which they are likely to be met: those that the text holds beyond the first N, then the other forms
of the words it holds (the same stem with another ending), then the rest, shorter words first, each
group with its names after its common words.
"""

import argparse
import collections
import gzip
import heapq
import os
import re
import struct
import sys

MAX_LETTERS = 15
# Other forms of a word: the same first letters (at least STEM_LETTERS of them) with up to ENDING_LETTERS
# letters after them.
STEM_LETTERS = 4
ENDING_LETTERS = 3

# groff: font and size changes, named characters, escapes with an argument, then the rest.
ESCAPES = re.compile(r"\\(?:f(?:\[[^\]]*\]|\(..|.)|s[+-]?\d+|\(..|\[[^\]]*\]|[*nk]\(..|[*nk]\[[^\]]*\]|[*nk].|.)")
WORD = re.compile(r"[^\W\d_]+(?:[-'’][^\W\d_]+)*")


def read_bytes(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rb") as f:
        return f.read()


def decode(data):
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("latin-1")


def catalogue_texts(data):
    """The translated strings of a .mo catalogue."""
    if len(data) < 28:
        return []
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    count, _, translations = struct.unpack(order + "3I", data[8:20])
    texts = []
    for i in range(count):
        start = translations + 8 * i
        if start + 8 > len(data):
            break
        length, offset = struct.unpack(order + "2I", data[start:start + 8])
        if i == 0 and length and data[offset:offset + 15].startswith(b"Project-Id"):
            continue
        texts.append(decode(data[offset:offset + length]).replace("\0", "\n"))
    return texts


def page_text(text):
    """The running text of a manual page: requests and comments dropped, escapes removed."""
    lines = []
    for line in text.splitlines():
        if line.startswith((".\\\"", "'\\\"", "\\\"")):
            continue
        if line.startswith((".", "'")):
            # A request: keep the words of the ones that carry text (headings, fonts, items).
            parts = line.split(None, 1)
            if len(parts) < 2 or parts[0] not in (".SH", ".SS", ".B", ".I", ".BI", ".IB", ".BR", ".RB", ".IR",
                                                   ".RI", ".IP", ".TP"):
                continue
            line = parts[1]
        lines.append(ESCAPES.sub(" ", line))
    return "\n".join(lines)


def texts_of(path):
    name = os.path.basename(path)
    if name.endswith(".dat"):
        return []
    data = read_bytes(path)
    if name.endswith(".mo"):
        return catalogue_texts(data)
    text = decode(data)
    if re.search(r"\.[0-9][a-z]*(\.gz)?$", name) or text.startswith((".\\\"", "'\\\"", ".TH")):
        return [page_text(text)]
    return [text]


def files_of(sources):
    for source in sources:
        if os.path.isdir(source):
            for root, dirs, names in os.walk(source):
                dirs.sort()
                for name in sorted(names):
                    path = os.path.join(root, name)
                    if os.path.isfile(path):
                        yield path
        elif os.path.isfile(source):
            yield source


def stems(word):
    """The first letters of a word that its other forms share."""
    word = word.lower()
    return [word[:len(word) - k] for k in range(ENDING_LETTERS + 1) if len(word) - k >= STEM_LETTERS]


def more_words(seen, lexicon, holdable, first, count):
    """Up to `count` words after the `first` of `seen`: the rest of `seen`, the other forms of the words
    seen, then the other words of the lexicon, shorter first and names last."""
    taken = set(seen)
    known = {stem for word in seen for stem in stems(word)}

    def order(word):  # common words before names: a lower-case misspelling is seldom a name's
        return (word != word.lower(), len(word), word)

    rest = (w for w in lexicon if w not in taken and holdable(w))
    forms = sorted((w for w in rest if any(stem in known for stem in stems(w))), key=order)
    more = seen[first:] + forms[:count]
    formset = set(forms)
    others = (w for w in lexicon if w not in taken and w not in formset and holdable(w))
    return (more + heapq.nsmallest(max(0, count - len(more)), others, key=order))[:count]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lexicon", required=True, help="the language's word list, one word a line")
    parser.add_argument("--max", type=int, required=True, help="how many words to keep")
    parser.add_argument("--min-count", type=int, default=1, help="fewest occurrences of a kept word")
    parser.add_argument("--more", type=int, default=0, help="how many further lexicon words to add")
    parser.add_argument("--output", required=True)
    parser.add_argument("sources", nargs="*")
    args = parser.parse_args()

    with open(args.lexicon, encoding="utf-8", errors="replace") as f:
        lexicon = {line.strip() for line in f if line.strip()}
    counts = collections.Counter()
    files = 0
    for path in files_of(args.sources):
        files += 1
        for text in texts_of(path):
            for token in WORD.findall(text):
                token = token.replace("’", "'")
                if token in lexicon:
                    counts[token] += 1
                elif token.lower() in lexicon:
                    counts[token.lower()] += 1
                elif token[:1].upper() + token[1:].lower() in lexicon:
                    counts[token[:1].upper() + token[1:].lower()] += 1

    def holdable(word):
        return len(word) <= MAX_LETTERS and "'" not in word and word in (word.lower(), word.capitalize())

    seen = [w for w, n in sorted(counts.items(), key=lambda item: (-item[1], item[0]))
            if n >= args.min_count and holdable(w)]
    words = seen[:args.max]
    frequent = len(words)
    if args.more > 0:
        words += more_words(seen, lexicon, holdable, args.max, args.more)
    tmp = args.output + ".new"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("".join(w + "\n" for w in words))
    os.replace(tmp, args.output)
    print(f"{args.output}: {frequent} frequent words of {len(counts)} counted from {files} files, "
          f"{len(words) - frequent} more")
    return 0


if __name__ == "__main__":
    sys.exit(main())
