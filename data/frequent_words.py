#!/usr/bin/env python3
"""Writes the most frequent words of a language's manual pages that its word list holds, one a line.

    frequent_words.py MANDIR WORDLIST COUNT OUTPUT [nouns]

MANDIR holds the translated manual pages (man1 ... man8, gzipped); a word counts as written in running text,
with the request lines of the page format left out. Only words of WORDLIST (UTF-8, one a line) in the same
spelling are kept, in lower case (with `nouns`, for a language that capitalises its nouns, also capitalised
with an ASCII capital), and only those of at most 15 letters (the compact list holds
words under 16 bytes in the language's 8-bit set); the list is sorted.
"""
import glob
import gzip
import re
import sys
from collections import Counter


def main():
    mandir, wordlist, count, output = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    nouns = sys.argv[5:] == ["nouns"]
    with open(wordlist, encoding="utf-8", errors="replace") as f:
        known = {line.strip() for line in f}
    counts = Counter()
    word = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)?")
    for page in sorted(glob.glob(mandir + "/man*/*.gz")):
        try:
            with gzip.open(page, "rt", encoding="utf-8", errors="replace") as f:
                for line in f:
                    if line.startswith((".", "'")):
                        continue
                    line = re.sub(r"\\f[A-Z()]|\\[-(&e]\w?", " ", line)
                    counts.update(w for w in word.findall(line) if w in known)
        except (OSError, EOFError):
            continue
    # A capitalised word at a sentence start is counted under its own spelling: both forms are in the list.
    # The compact list holds plain words, and a block must end in a lower-case one: capitalised words are
    # kept only where nouns are, with an ASCII capital (the accented ones sort after every small letter).
    plain = [w for w, _ in counts.most_common()
             if w == w.lower() or (nouns and w[0] < "\x80" and w[1:] == w[1:].lower())]
    frequent = [w for w in plain if len(w) < 16 and "'" not in w][:count]
    with open(output, "w", encoding="utf-8") as f:
        f.write("".join(w + "\n" for w in sorted(frequent)))


if __name__ == "__main__":
    main()
