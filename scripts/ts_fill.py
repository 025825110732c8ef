#!/usr/bin/env python3
"""List and fill the unfinished messages of a Qt Linguist .ts catalogue.

  ts_fill.py list FILE.ts [--all]        print the unfinished (or all) messages as JSON
  ts_fill.py apply FILE.ts TRANSLATIONS.json

Each listed message carries an "id": its position among all messages of the file.
Files that lupdate wrote from the same sources share these ids, so one listing serves
every language.  The translations file is either an object {"id": text} or a list of
objects {"id" or "context"+"source"[+"comment"], "translation"}; a plural message takes
a list of texts, one per <numerusform> of the file's language.  A translation must
keep the source's placeholders ({name}, %1, %s, %d, %%, %n).  Applying rewrites only
the touched <translation> elements, so the rest of the file keeps lupdate's layout.
"""

import html
import json
import re
import sys

MESSAGE_RE = re.compile(r'<message(?P<attrs>[^>]*)>(?P<body>.*?)</message>', re.S)
CONTEXT_RE = re.compile(r'<context>\s*<name>(?P<name>.*?)</name>(?P<body>.*?)</context>', re.S)
TRANSLATION_RE = re.compile(r'<translation(?P<attrs>[^>]*?)(?:/>|>(?P<text>.*?)</translation>)', re.S)
NUMERUS_RE = re.compile(r'<numerusform>(.*?)</numerusform>', re.S)
PLACEHOLDER_RE = re.compile(r'\{\w+\}|%L?\d+|%%|%[sdn]')


def placeholders(text):
    return sorted(PLACEHOLDER_RE.findall(text))


def _field(body, tag):
    m = re.search(r'<%s>(.*?)</%s>' % (tag, tag), body, re.S)
    return html.unescape(m.group(1)) if m else None


def escape(text):
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace('"', '&quot;').replace("'", '&apos;'))


def messages(doc):
    """Yield (id, context, span of the message, attrs, body) in file order."""
    n = 0
    for ctx in CONTEXT_RE.finditer(doc):
        name = html.unescape(ctx.group('name'))
        base = ctx.start('body')
        for m in MESSAGE_RE.finditer(ctx.group('body')):
            yield n, name, (base + m.start(), base + m.end()), m.group('attrs'), m.group('body')
            n += 1


def describe(n, context, attrs, body):
    tr = TRANSLATION_RE.search(body)
    entry = {'id': n, 'context': context, 'source': _field(body, 'source')}
    for tag in ('comment', 'extracomment'):
        value = _field(body, tag)
        if value is not None:
            entry[tag] = value
    plural = 'numerus="yes"' in attrs
    if plural:
        entry['numerus'] = True
        entry['forms'] = [html.unescape(f) for f in NUMERUS_RE.findall(tr.group('text') or '')]
    else:
        entry['translation'] = html.unescape(tr.group('text') or '')
    entry['unfinished'] = 'type="unfinished"' in tr.group('attrs')
    return entry


def cmd_list(path, show_all):
    with open(path, encoding='utf-8') as f:
        doc = f.read()
    out = []
    for n, context, _span, attrs, body in messages(doc):
        entry = describe(n, context, attrs, body)
        if show_all or entry['unfinished']:
            out.append(entry)
    json.dump(out, sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write('\n')


def _key(context, source, comment):
    return (context, source, comment or '')


def cmd_apply(path, json_path):
    with open(path, encoding='utf-8') as f:
        doc = f.read()
    with open(json_path, encoding='utf-8') as f:
        data = json.load(f)
    if isinstance(data, dict):
        data = [{'id': int(k), 'translation': v} for k, v in data.items()]

    by_id, by_key = {}, {}
    for n, context, span, attrs, body in messages(doc):
        by_id[n] = (context, span, attrs, body)
        by_key[_key(context, _field(body, 'source'), _field(body, 'comment'))] = n

    edits, errors = {}, []
    for item in data:
        n = item.get('id')
        if n is None:
            n = by_key.get(_key(item.get('context'), item.get('source'), item.get('comment')))
        if n not in by_id:
            errors.append('no such message: %r' % (item,))
            continue
        context, span, attrs, body = by_id[n]
        if 'source' in item and item['source'] != _field(body, 'source'):
            errors.append('id %d is %r, not %r' % (n, _field(body, 'source'), item['source']))
            continue
        text = item['translation']
        source = _field(body, 'source')
        for t in (text if isinstance(text, list) else [text]):
            if isinstance(t, str) and placeholders(t) != placeholders(source):
                errors.append('id %d: placeholders %s in %r differ from the source %r'
                              % (n, placeholders(t), t, source))
        plural = 'numerus="yes"' in attrs
        if plural:
            forms = text if isinstance(text, list) else [text]
            if not forms or not all(isinstance(t, str) and t for t in forms):
                errors.append('id %d: empty plural form' % n)
                continue
            expected = len(NUMERUS_RE.findall(TRANSLATION_RE.search(body).group('text') or ''))
            if expected and len(forms) != expected:
                errors.append('id %d: %d plural forms given, the language has %d'
                              % (n, len(forms), expected))
                continue
            inner = ''.join('\n            <numerusform>%s</numerusform>' % escape(t) for t in forms)
            new_tr = '<translation>%s\n        </translation>' % inner
        else:
            if not isinstance(text, str) or not text:
                errors.append('id %d: empty translation' % n)
                continue
            new_tr = '<translation>%s</translation>' % escape(text)
        edits[n] = (span, TRANSLATION_RE.sub(lambda _m: new_tr, body, count=1))

    if errors:
        sys.stderr.write('\n'.join(errors) + '\n')
        return 1
    for n in sorted(edits, reverse=True):
        (start, end), body = edits[n]
        old = doc[start:end]
        body_start = old.index('>') + 1
        doc = doc[:start] + old[:body_start] + body + '</message>' + doc[end:]
    with open(path, 'w', encoding='utf-8') as f:
        f.write(doc)
    print('%s: %d translations applied' % (path, len(edits)))
    return 0


def main(argv):
    if len(argv) >= 3 and argv[1] == 'list':
        cmd_list(argv[2], '--all' in argv[3:])
        return 0
    if len(argv) == 4 and argv[1] == 'apply':
        return cmd_apply(argv[2], argv[3])
    sys.stderr.write(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
