#!/usr/bin/env python3
"""Writes seed inputs of the large and deep shapes that a short random input never reaches, for
the file readers' large-input fuzz pass:  fuzz_shapes.py <kind> <folder> <max bytes>
Kinds: csv, ini, xml, json, bytes. Every input stays within <max bytes> (libFuzzer's -max_len)."""
import os
import sys


def csv_shapes(n):
    head = "关节名,CANID,位置环比例,最大速度\n".encode()
    row = "关节1,1,12,3000\n".encode()
    yield "rows", head + row * ((n - len(head)) // len(row))
    yield "long_line", head + b"1," * ((n - len(head)) // 2)
    yield "long_name", head + "名".encode() * ((n - len(head) - 8) // 3) + b",1,2,3\n"
    yield "open_quote", b'X,Y\n1,2\n"' + b"q" * (n - 9)
    yield "doubled_quotes", b'X,Y\n"' + b'""' * ((n - 6) // 2) + b'"\n'
    yield "blank_lines", b"X,Y\n" + b"\r\n" * ((n - 4) // 2)
    yield "many_columns", b",".join([b"c"] * ((n - 1) // 2)) + b"\n"
    yield "numbers", b"X,Y\n" + b"1e308,-1e-308\n" * ((n - 4) // 14)


def ini_shapes(n):
    yield "many_keys", b"".join(b"[G%d]\nk=v\n" % i for i in range(n // 14))[:n]
    yield "long_value", b"[PDO]\nData=" + b"a," * ((n - 12) // 2)
    yield "long_key", b"[General]\n" + b"k" * (n - 13) + b"=1\n"
    yield "deep_group", b"[" + b"a/" * ((n - 8) // 2) + b"]\nk=1\n"
    yield "escapes", b"[Mode]\nCanCurrent=" + b"\\x" * ((n - 20) // 2)


def xml_shapes(n):
    depth = (n - 64) // 7
    yield "deep", b"<root>" + b"<a>" * depth + b"</a>" * depth + b"</root>"
    yield "deep_unclosed", b"<root>" + b"<a>" * ((n - 6) // 3)
    action = b'<action name="a%d"><command value="SET POS J1 1"/></action>\n'
    yield "wide", b"<root>\n" + b"".join(action % i for i in range(n // len(action % 99999)))[: n - 16] + b"</root>\n"
    yield "long_attribute", b'<root><action name="' + b"n" * (n - 40) + b'"/></root>'
    refs = b"".join(b'<action name="r%d"><reference name="r%d"/><reference name="r%d"/></action>' % (i, i + 1, i + 1)
                    for i in range(min(2000, n // 80)))
    yield "reference_lattice", b"<root>" + refs + b"</root>"


def json_shapes(n):
    yield "flat_array", b"[" + b"0," * ((n - 3) // 2) + b"0]"
    depth = (n - 2) // 2
    yield "deep", b"[" * depth + b"]" * depth
    yield "long_name", b'[{"type":"Joint","name":"' + b"n" * (n - 40) + b'"}]'
    rec = b'{"type":"Link","subtype":"LinkModel","name":"L","parentName":"originnode"},'
    yield "many_records", b"[" + rec * ((n - 2) // len(rec) - 1) + rec[:-1] + b"]"
    yield "proto_types", b'[{"type":"constructor","name":"a"},{"type":"__proto__","name":"b"}]'


def bytes_shapes(n):
    yield "base64", b"QUJD" * (n // 4)
    yield "zeros", b"\0" * n
    yield "lines", b"QUJD\n" * (n // 5)


def main():
    kind, folder, limit = sys.argv[1], sys.argv[2], int(sys.argv[3])
    os.makedirs(folder, exist_ok=True)
    shapes = {"csv": csv_shapes, "ini": ini_shapes, "xml": xml_shapes, "json": json_shapes, "bytes": bytes_shapes}[kind]
    for name, data in shapes(limit):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data[:limit])


if __name__ == "__main__":
    main()
