"""The template tables of the application folder, and tables the program writes, read by an
independent dBase reader (python3-dbfread). The expected layouts are written out here on their own,
so a slip in the program's layout table shows up as a difference."""
import subprocess
import sys
import tempfile

import dbfread
from revision import revisar, terminar

app_dir, generador = sys.argv[1], sys.argv[2]

DATOSEMP = [("CODEMP", "C", 6, 0), ("NOMEMP", "C", 40, 0), ("DOMICILIO", "C", 30, 0),
            ("LOCALIDAD", "C", 20, 0), ("CODPOSTAL", "C", 6, 0), ("NCUIT", "C", 11, 0)]
AFILIADO = [("CODEMP", "C", 6, 0), ("TIPODOC", "N", 1, 0), ("NRODOC", "N", 8, 0), ("CUIL", "C", 11, 0),
            ("APENOM", "C", 35, 0), ("DOMICILIO", "C", 30, 0), ("LOCALIDAD", "C", 20, 0),
            ("CODPOSTAL", "C", 6, 0), ("FECNAC", "D", 8, 0), ("NACIONA", "C", 1, 0), ("SEXO", "C", 1, 0),
            ("ESTCIVIL", "C", 1, 0), ("ESTUAFI", "N", 1, 0), ("PROFE", "C", 25, 0), ("CANTHIJOS", "N", 2, 0)]
REVISTA = [("CODEMP", "C", 6, 0), ("TIPODOC", "N", 1, 0), ("NRODOC", "N", 8, 0), ("NROLEG", "C", 8, 0),
           ("FINGEMP", "D", 8, 0), ("FECBAJA", "D", 8, 0), ("REGEST", "C", 2, 0), ("ENCPREV", "C", 2, 0),
           ("MODREV", "C", 1, 0), ("AGRUP", "C", 6, 0), ("CATRE", "C", 5, 0), ("CATFU", "C", 5, 0),
           ("CARGO", "C", 25, 0), ("FECPOS", "D", 8, 0), ("REGH", "N", 2, 0), ("FORPAGO", "C", 1, 0),
           ("LICENCIA", "C", 1, 0), ("FECLIC", "D", 8, 0), ("FEFLIC", "D", 8, 0), ("ARCJR", "N", 2, 0),
           ("AROTS", "N", 2, 0), ("BENPRE", "C", 1, 0), ("CAJAOT", "C", 2, 0), ("FECBEN", "D", 8, 0),
           ("NCARGO", "N", 4, 0)]
SAL_COMUN = [("CODEMP", "C", 6, 0), ("TIPODOC", "N", 1, 0), ("NRODOC", "N", 8, 0), ("NROLEG", "C", 8, 0),
             ("MODREV", "C", 1, 0), ("ENCPREV", "C", 2, 0), ("PERLIQ", "C", 7, 0), ("NUMLIQ", "N", 2, 0),
             ("TIPOLIQ", "C", 1, 0), ("TIPDJUR", "C", 1, 0), ("CODCCJR", "C", 6, 0), ("CODCEMP", "C", 8, 0),
             ("TIPCONC", "C", 3, 0), ("DESCRI", "C", 25, 0), ("IMPORTE", "N", 9, 2)]
SALARIO_P = SAL_COMUN + [("JURIS", "N", 5, 0), ("JURAUX", "N", 2, 0), ("ENTIDAD", "N", 3, 0),
                         ("CATPROG", "C", 20, 0), ("NCARGO", "N", 4, 0)]
SALARIO_M = SAL_COMUN + [("NCARGO", "N", 4, 0)]
SENIORITY = [("XARCJR", "N", 2, 0), ("XAROTS", "N", 2, 0)]


def campos(tabla, nombres):
    por_nombre = {c[0]: c for c in tabla}
    return [por_nombre[n] for n in nombres]


ESPERADAS = {
    "MODELODA.DBF": DATOSEMP,
    "MODELOAF.DBF": AFILIADO,
    "MODELORE.DBF": REVISTA,
    "MODELOSM.DBF": SALARIO_M,
    "MODELOSP.DBF": SALARIO_P,
    "DEMFINAL.DBF": DATOSEMP,
    "AFIFINAL.DBF": AFILIADO + SENIORITY,
    "REVFINAL.DBF": campos(REVISTA, ["CODEMP"]) + campos(AFILIADO, ["CUIL"]) + campos(
        REVISTA, ["NCARGO", "NROLEG", "FINGEMP", "FECBAJA", "REGEST", "ENCPREV", "MODREV", "AGRUP", "CATRE",
                  "CATFU", "CARGO", "FECPOS", "REGH", "FORPAGO"]),
    "SALFINAL.DBF": campos(SALARIO_P, ["CODEMP"]) + campos(AFILIADO, ["CUIL"]) + campos(
        SALARIO_P, ["NCARGO", "PERLIQ", "NUMLIQ", "TIPOLIQ", "TIPDJUR", "CODCCJR", "CODCEMP", "TIPCONC",
                    "DESCRI", "IMPORTE"]),
    "REVMODEL.DBF": campos(REVISTA, ["TIPODOC", "NRODOC"]) + SENIORITY,
}

for archivo, esperados in ESPERADAS.items():
    tabla = dbfread.DBF(f"{app_dir}/{archivo}", encoding="cp1252")
    hallados = [(f.name, f.type, f.length, f.decimal_count) for f in tabla.fields]
    revisar(hallados == esperados, f"{archivo}: {hallados} != {esperados}")
    revisar(len(list(tabla)) == 0, f"{archivo}: no está vacía")

# Tables written by the program: records, Windows-1252 text, dates, a deleted record.
with tempfile.TemporaryDirectory() as carpeta:
    subprocess.run([generador, carpeta, "--trabajadores", "30", "--falla", "registro-borrado:4"],
                   check=True, stdout=subprocess.DEVNULL)
    afiliado = dbfread.DBF(f"{carpeta}/AFILIADO.DBF", encoding="cp1252")
    vivos = list(afiliado)
    borrados = list(afiliado.deleted)
    revisar(len(vivos) == 30 and len(borrados) == 1 and borrados[0]["NRODOC"] == 20000012,
            f"AFILIADO: {len(vivos)} vivos, {len(borrados)} borrados")
    revisar(vivos[0]["CUIL"] == "20200000006" and str(vivos[0]["FECNAC"]) == "1986-01-01",
            f"AFILIADO: primer registro {dict(vivos[0])}")
    salario = list(dbfread.DBF(f"{carpeta}/SALARIO.DBF", encoding="cp1252"))
    revisar(salario[0]["IMPORTE"] == 103.11 and salario[0]["PERLIQ"] == "2011/03",
            f"SALARIO: primer importe {salario[0]['IMPORTE']}")

terminar("plantillas y tablas leídas por dbfread: bien")
