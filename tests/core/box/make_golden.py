#!/usr/bin/env python3
"""Writes data/golden.box: the box file that tst_box's golden test expects.

Made independently of the C++ code (Python's cryptography and zlib) with the key
bytes 0..31 and, for the k-th frame with a value (k from 0), the initialisation
vector bytes (16k + i) mod 256, i = 0..15. Run from this folder.
"""
import hashlib
import struct
import zlib

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

KEY = bytes(range(32))
KEY_CRC = zlib.crc32(hashlib.sha256(KEY).digest(), 0)


def u32(v):
    return struct.pack('<I', v)


def f64(v):
    return struct.pack('<d', float(v))


def text(s):
    b = s.encode('utf-8')
    return u32(len(b)) + b


# Values: ('null',), ('int', n), ('real', x), ('bool', b), ('text', s), ('bytes', b),
# ('ints', [..]), ('reals', [..]), ('bools', [..]), ('texts', [..]), ('list', [values]),
# ('map', [(key, value)]), ('record', type id, [(index, value)])
def enc(v):
    kind = v[0]
    if kind == 'null':
        return b'\x00'
    if kind == 'int':
        return b'\x01' + f64(v[1])
    if kind == 'real':
        return b'\x02' + f64(v[1])
    if kind == 'bool':
        return b'\x03' + (b'\x01' if v[1] else b'\x00')
    if kind == 'text':
        return b'\x04' + text(v[1])
    if kind == 'bytes':
        return b'\x05' + u32(len(v[1])) + v[1]
    if kind == 'ints':
        return b'\x06' + u32(len(v[1])) + b''.join(f64(x) for x in v[1])
    if kind == 'reals':
        return b'\x07' + u32(len(v[1])) + b''.join(f64(x) for x in v[1])
    if kind == 'bools':
        return b'\x08' + u32(len(v[1])) + bytes(1 if x else 0 for x in v[1])
    if kind == 'texts':
        return b'\x09' + u32(len(v[1])) + b''.join(text(x) for x in v[1])
    if kind == 'list':
        return b'\x0a' + u32(len(v[1])) + b''.join(enc(x) for x in v[1])
    if kind == 'map':
        return b'\x0b' + u32(len(v[1])) + b''.join(enc(('text', k)) + enc(x) for k, x in v[1])
    if kind == 'record':
        return bytes([32 + v[1], len(v[2])]) + b''.join(bytes([i]) + enc(x) for i, x in v[2])
    raise ValueError(kind)


iv_count = 0


def frame(key, value=None):
    global iv_count
    k = key.encode('utf-8')
    body = b'\x01' + bytes([len(k)]) + k
    if value is not None:
        iv = bytes((16 * iv_count + i) % 256 for i in range(16))
        iv_count += 1
        padder = padding.PKCS7(128).padder()
        plain = padder.update(enc(value)) + padder.finalize()
        enc_ = Cipher(algorithms.AES(KEY), modes.CBC(iv)).encryptor()
        body += iv + enc_.update(plain) + enc_.finalize()
    length = 4 + len(body) + 4
    head = u32(length) + body
    return head + u32(zlib.crc32(head, KEY_CRC))


NONE = ('null',)
frames = [
    frame('4', ('int', 0)),
    frame('5', ('int', 3)),
    frame('user_id', ('int', 1234)),
    frame('level_id', ('text', '9')),
    frame('fullname', ('text', 'Adaeze Okafor-\u00d1')),
    frame('flag', ('bool', True)),
    frame('ratio', ('real', 0.5)),
    frame('none', NONE),
    frame('ints', ('ints', [1, 2, 3])),
    frame('mixed', ('list', [('int', 1), ('text', 'a'), NONE])),
    frame('map', ('map', [('a', ('int', 1)), ('b', ('text', 'x'))])),
    frame('bytes', ('bytes', b'\x01\x02')),
    frame('words', ('texts', ['x', 'yy'])),
    frame('subject', ('record', 6, [(0, ('int', 3)), (1, ('text', 'MATHEMATICS')), (2, ('text', '10'))])),
    frame('score', ('record', 7, [(0, ('int', 5)), (1, ('ints', [1, 2]))] + [(i, NONE) for i in range(2, 9)])),
    frame('user_id'),
    frame('reals', ('reals', [1.5, 2.5])),
    frame('bools', ('bools', [True, False])),
    frame('eleven', ('text', 'abcdefghijk')),
]
assert len(frames[0]) == 43
assert len(frames[15]) == 17
assert len(frames[-1]) == 4 + 8 + 16 + 32 + 4
with open('data/golden.box', 'wb') as f:
    f.write(b''.join(frames))
print('frame sizes', [len(x) for x in frames])
