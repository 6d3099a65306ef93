#!/usr/bin/env python3
"""Fails when a string or character literal of src/ holds a byte above 127
outside the one allowed form: a u8 literal in a texts header (a file named
*_texts.h), where the French templates are written once and converted to
Windows-1252 by toolkit::Text. Comments may hold any text. Prints each
literal found elsewhere with its file and line."""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
PREFIX = re.compile(r'(u8|u|U|L)?(R)?$')


def literals(source):
    """Yields (line, prefix, body bytes) for each string or character literal."""
    i, line, n = 0, 1, len(source)
    while i < n:
        c = source[i]
        if c == ord('\n'):
            line += 1
            i += 1
        elif source.startswith(b'//', i):
            end = source.find(b'\n', i)
            i = n if end < 0 else end
        elif source.startswith(b'/*', i):
            end = source.find(b'*/', i + 2)
            end = n if end < 0 else end + 2
            line += source.count(b'\n', i, end)
            i = end
        elif c in (ord('"'), ord("'")):
            # The prefix is the identifier characters just before the quote.
            start = i
            while start > 0 and (chr(source[start - 1]).isalnum() or source[start - 1] == ord('_')):
                start -= 1
            word = source[start:i].decode('ascii', 'replace')
            match = PREFIX.search(word)
            prefix = match.group(0) if match and match.start() == 0 else ''
            if c == ord("'") and start < i and not prefix:
                i += 1  # a digit separator (1'000) or an identifier end
                continue
            if 'R' in prefix and c == ord('"'):
                open_end = source.index(b'(', i)
                delimiter = b')' + source[i + 1:open_end] + b'"'
                end = source.index(delimiter, open_end) + len(delimiter)
                body = source[open_end + 1:end - len(delimiter)]
            else:
                end = i + 1
                while end < n and source[end] != c:
                    end += 2 if source[end] == ord('\\') else 1
                body = source[i + 1:end]
                end += 1
            yield line, prefix, body
            line += source.count(b'\n', i, end)
            i = end
        else:
            i += 1


def main():
    files = subprocess.run(['git', 'ls-files', 'src/*.cpp', 'src/*.h'], cwd=ROOT, check=True,
                           capture_output=True, text=True).stdout.split()
    flagged = 0
    for name in files:
        texts_header = name.endswith('_texts.h')
        for line, prefix, body in literals((ROOT / name).read_bytes()):
            if all(b < 128 for b in body):
                continue
            if texts_header and prefix in ('u8', 'u8R'):
                continue
            where = 'hors de la forme u8' if texts_header else 'hors d\'un fichier *_texts.h'
            print(f'{name}:{line}: littéral non ASCII {where} : '
                  f'{body.decode("utf-8", "replace").splitlines()[0][:60]}')
            flagged += 1
    print(f'{flagged} littéral(aux) non ASCII à déplacer dans un fichier *_texts.h, '
          f'sur {len(files)} fichiers de src/')
    return 1 if flagged else 0


if __name__ == '__main__':
    sys.exit(main())
