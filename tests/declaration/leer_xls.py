#!/usr/bin/python3
# Reads an Excel 97-2003 workbook back on its own, without the office that wrote it, and prints
# what the tests check of its first worksheet, one item a line, fields separated by tabs:
#   P  protected (0/1)  whether the password hash matches CLAVE (0/1; - without CLAVE)
#   A  row  height in points
#   C  cell  type (texto, numero, fecha, ...)  font size in points  bold (0/1)  value
# Usage: leer_xls.py LIBRO.XLS [CLAVE]
import struct
import sys

import xlrd
from xlrd import compdoc

TIPOS = {1: "texto", 2: "numero", 3: "fecha", 4: "logico", 5: "error"}


def hash_clave(clave):
    """The worksheet password's 16-bit hash as BIFF8 stores it."""
    h = 0
    for i, c in enumerate(clave.encode("cp1252")):
        x = c << (i + 1)
        h ^= (x & 0x7FFF) | (x >> 15)
    return h ^ len(clave) ^ 0xCE4B


def proteccion(ruta):
    """PROTECT and PASSWORD of the first worksheet, from the raw BIFF records."""
    with open(ruta, "rb") as f:
        flujo = compdoc.CompDoc(f.read(), logfile=sys.stderr).get_named_stream("Workbook")
    pos, bofs, protegida, hash_ = 0, 0, 0, None
    while pos + 4 <= len(flujo):
        tipo, largo = struct.unpack_from("<HH", flujo, pos)
        cuerpo = flujo[pos + 4 : pos + 4 + largo]
        pos += 4 + largo
        if tipo == 0x0809:
            bofs += 1
        elif bofs == 2 and tipo == 0x0012:
            protegida = struct.unpack_from("<H", cuerpo)[0]
        elif bofs == 2 and tipo == 0x0013:
            hash_ = struct.unpack_from("<H", cuerpo)[0]
        elif bofs == 2 and tipo == 0x000A:
            break
    return protegida, hash_


def main():
    ruta = sys.argv[1]
    libro = xlrd.open_workbook(ruta, formatting_info=True)
    hoja = libro.sheet_by_index(0)
    protegida, hash_ = proteccion(ruta)
    coincide = "-" if len(sys.argv) < 3 else str(int(hash_ == hash_clave(sys.argv[2])))
    print(f"P\t{protegida}\t{coincide}")
    for fila, info in sorted(hoja.rowinfo_map.items()):
        print(f"A\t{fila + 1}\t{info.height / 20:g}")
    for fila in range(hoja.nrows):
        for col in range(hoja.ncols):
            celda = hoja.cell(fila, col)
            if celda.ctype not in TIPOS:
                continue
            letra = libro.font_list[libro.xf_list[celda.xf_index].font_index]
            ref = xlrd.formula.colname(col) + str(fila + 1)
            print(f"C\t{ref}\t{TIPOS[celda.ctype]}\t{letra.height / 20:g}\t{int(letra.weight >= 700)}\t{celda.value}")


main()
