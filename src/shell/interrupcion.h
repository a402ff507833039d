// What an interruption must undo. While a run works, its temporary files and folders and the
// processes it started (the office's watcher) are recorded here. When the command-line program is
// told to stop (SIGINT, SIGTERM, SIGHUP) it stops those processes, removes those files and folders
// and ends with 128 + the signal, so nothing half-done stays behind under any name. What an
// outright kill leaves is found by its name at the next start (escritura_atomica.h).
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace zeda::interrupcion {

//! Records a temporary file or folder until `Quitar`; call it before creating the path. Once an
//! interruption is being handled, the calling thread waits for the end of the process instead.
int AnotarRuta(const std::filesystem::path& ruta);
//! Records a process (told to stop with SIGTERM on an interruption; it stops what it started
//! itself) until `Quitar`.
int AnotarProceso(pid_t proceso);
//! Forgets a record (the path was put in place or removed; the group has ended).
void Quitar(int anotacion);

//! Stops every recorded process and removes every recorded path; nothing can be recorded
//! afterwards. Called on an interruption, from a normal thread.
void Deshacer();

//! Makes SIGINT, SIGTERM and SIGHUP end the process through `Deshacer`, with the status
//! 128 + the signal and a line on the error output naming `programa`. Call it at the start of
//! main(), before any thread is created: the signals are then handled by a thread of their own.
void AtenderSenales(const char* programa);

}  // namespace zeda::interrupcion
