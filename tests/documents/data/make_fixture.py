# Builds python-lab.cxn from python-lab.xml the way a network file is stored: the text with one zero byte,
# its 4-byte big-endian length, zlib.compress of it, then byte i of the n bytes XORed with the low byte of n - i.
import zlib

text = open("python-lab.xml", "rb").read() + b"\0"
packed = len(text).to_bytes(4, "big") + zlib.compress(text)
n = len(packed)
open("python-lab.cxn", "wb").write(bytes(b ^ ((n - i) & 0xFF) for i, b in enumerate(packed)))
