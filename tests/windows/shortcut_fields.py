#!/usr/bin/env python3
"""Prints the fields of a Windows shortcut file that the installer's test checks, one per line:
target=, description=, working_dir=, icon=, icon_index=, show=. Reads the shell link binary format: a 76-byte
header, the optional item ID list and link info, then the optional counted strings.

    shortcut_fields.py FILE.lnk
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH = 0x1, 0x2, 0x4, 0x8
HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = 0x10, 0x20, 0x40, 0x80
HEADER_CLSID = bytes.fromhex("0114020000000000c000000000000046")


def c_string(data, at, wide):
    if wide:
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[at:end].decode("utf-16-le")
    return data[at:data.index(b"\0", at)].decode("latin-1")


def fields(data):
    size, clsid, flags = struct.unpack_from("<I16sI", data, 0)
    if size != 0x4C or clsid != HEADER_CLSID:
        raise ValueError("not a shortcut file")
    icon_index, show = struct.unpack_from("<iI", data, 56)
    at = 0x4C
    if flags & HAS_ID_LIST:
        (id_list_size,) = struct.unpack_from("<H", data, at)
        at += 2 + id_list_size
    target = ""
    if flags & HAS_LINK_INFO:
        info_size, header_size, info_flags, _, base_offset = struct.unpack_from("<IIIII", data, at)
        if info_flags & 0x1:  # a volume and a local base path
            if header_size >= 0x24:  # the base path in UTF-16 too
                (wide_offset,) = struct.unpack_from("<I", data, at + 0x1C)
                target = c_string(data, at + wide_offset, True)
            else:
                target = c_string(data, at + base_offset, False)
        at += info_size
    strings = {}
    wide = bool(flags & IS_UNICODE)
    for flag, name in ((HAS_NAME, "name"), (HAS_RELATIVE_PATH, "relative_path"),
                       (HAS_WORKING_DIR, "working_dir"), (HAS_ARGUMENTS, "arguments"),
                       (HAS_ICON_LOCATION, "icon")):
        if flags & flag:
            (count,) = struct.unpack_from("<H", data, at)
            at += 2
            length = count * 2 if wide else count
            raw = data[at:at + length]
            # Windows counts the characters alone; Wine counts the terminating null as well.
            text = raw.decode("utf-16-le") if wide else raw.decode("latin-1")
            strings[name] = text.rstrip("\0")
            at += length
    return {
        "target": target,
        "description": strings.get("name", ""),
        "working_dir": strings.get("working_dir", ""),
        "icon": strings.get("icon", ""),
        "icon_index": icon_index,
        "show": show,
    }


def main():
    with open(sys.argv[1], "rb") as f:
        for key, value in fields(f.read()).items():
            print(f"{key}={value}")


if __name__ == "__main__":
    main()
