"""The system's iconv (glibc) through ctypes, for the table generators: Python's own codecs differ from
iconv on a few codes, and the tables must be what iconv gives."""
import ctypes
import ctypes.util

_libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
_libc.iconv_open.restype = ctypes.c_void_p
_libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_libc.iconv.restype = ctypes.c_size_t
_libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
_libc.iconv_close.argtypes = [ctypes.c_void_p]
_FAILED = ctypes.c_size_t(-1).value
_OUT_SIZE = 16


class Converter:
    """One iconv conversion; `with Converter(to, from) as c:` closes it. Raises SystemExit when iconv does
    not know the pair."""

    def __init__(self, to_code, from_code):
        self.handle = _libc.iconv_open(to_code.encode(), from_code.encode())
        if self.handle is None or self.handle == ctypes.c_void_p(-1).value:
            raise SystemExit("iconv cannot convert from " + from_code + " to " + to_code)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        _libc.iconv_close(self.handle)

    def convert(self, data):
        """Returns the converted bytes of `data` alone (the state reset before it), or None when iconv
        refuses it or leaves part of it unread."""
        inbuf = ctypes.create_string_buffer(data, len(data))
        outbuf = ctypes.create_string_buffer(_OUT_SIZE)
        inptr = ctypes.c_char_p(ctypes.addressof(inbuf))
        outptr = ctypes.c_char_p(ctypes.addressof(outbuf))
        inleft = ctypes.c_size_t(len(data))
        outleft = ctypes.c_size_t(_OUT_SIZE)
        _libc.iconv(self.handle, None, None, None, None)
        result = _libc.iconv(self.handle, ctypes.byref(inptr), ctypes.byref(inleft), ctypes.byref(outptr),
                             ctypes.byref(outleft))
        if result == _FAILED or inleft.value != 0:
            return None
        # Composing code pages (1258) hold a base letter back until they see what follows: flush it.
        _libc.iconv(self.handle, None, None, ctypes.byref(outptr), ctypes.byref(outleft))
        return outbuf.raw[:_OUT_SIZE - outleft.value]
