"""A web server on 127.0.0.1 for the internet-date tests. It prints its port, then answers every
request with the "Date" header written in FOLDER/fecha.txt at that moment ("SIN": no Date
header; "CALLA": no answer for a long while), and notes each request's path in FOLDER/rutas.txt.

usage: servidor_fecha.py FOLDER
"""
import http.server
import os
import sys
import time

carpeta = sys.argv[1]


class Respuesta(http.server.BaseHTTPRequestHandler):
    def do_HEAD(self):
        with open(os.path.join(carpeta, "rutas.txt"), "a", encoding="ascii") as rutas:
            rutas.write(self.command + " " + self.path + "\n")
        with open(os.path.join(carpeta, "fecha.txt"), encoding="ascii") as f:
            fecha = f.read().strip()
        if fecha == "CALLA":
            time.sleep(60)
            return
        self.send_response_only(200)
        if fecha != "SIN":
            self.send_header("Date", fecha)
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_GET = do_HEAD

    def log_message(self, *argumentos):
        pass


servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Respuesta)
servidor.daemon_threads = True
print(servidor.server_address[1], flush=True)
servidor.serve_forever()
