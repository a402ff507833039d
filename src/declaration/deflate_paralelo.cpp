// Deflating a package entry's pieces on threads of their own (see deflate_paralelo.h).
#include "declaration/deflate_paralelo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tables/cancelacion.h"

namespace zeda {
namespace {

// Pieces of 1 MiB: a 2.5 MiB file makes 3 pieces, the last one of 524288 bytes.
constexpr std::size_t kPieza = 1 << 20;
constexpr std::size_t kDiccionario = 32768;  // deflate's window
constexpr int kNivel = 6;

// A buffer that keeps its memory between pieces and is never cleared: deflate writes what is read.
struct Bufer {
  std::unique_ptr<char[]> bytes;
  std::size_t capacidad = 0;
  std::size_t usado = 0;
  // The buffer only grows, and it discards its old bytes when it does; a buffer already large
  // enough is reused as it is.
  void Reservar(std::size_t n) {
    if (n <= capacidad) return;
    bytes.reset(new char[n]);
    capacidad = n;
  }
};

// `crc` covers only the piece's own `largo` input bytes, not the dictionary read before them.
struct Pieza {
  Bufer deflada;
  uLong crc = 0;
  std::size_t largo = 0;
};

// Each Deflador is one libzip source. It is made by FuenteDeflateParalela, belongs to libzip from
// then on and is deleted on ZIP_SOURCE_FREE. It owns the descriptor and the worker threads.
class Deflador {
 public:
  Deflador(int fd, const struct stat& datos) : fd_(fd), datos_(datos) {
    zip_error_init(&error_);
    tamano_ = static_cast<std::uint64_t>(datos.st_size);
    // There is at least one piece, so an empty file still yields the final block that ends the
    // stream.
    piezas_ = std::max<std::uint64_t>(1, (tamano_ + kPieza - 1) / kPieza);
  }
  ~Deflador() {
    // Workers are joined before the descriptor is closed, because they read it with pread.
    Detener();
    ::close(fd_);
    zip_error_fini(&error_);
  }
  Deflador(const Deflador&) = delete;
  Deflador& operator=(const Deflador&) = delete;

  zip_int64_t Atender(void* datos, zip_uint64_t largo, zip_source_cmd_t orden) {
    switch (orden) {
      case ZIP_SOURCE_OPEN:
        Empezar();
        return 0;
      case ZIP_SOURCE_READ:
        return Leer(static_cast<char*>(datos), largo);
      case ZIP_SOURCE_CLOSE:
        Detener();
        return 0;
      case ZIP_SOURCE_STAT: {
        zip_stat_t* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, datos, largo, &error_);
        if (!st) return -1;
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_MTIME;
        st->size = tamano_;
        st->comp_method = ZIP_CM_DEFLATE;
        st->mtime = datos_.st_mtime;
        const std::lock_guard<std::mutex> guardia(cerrojo_);
        // The CRC is known only once every piece has been handed over and combined. Before that,
        // only the size, method and time are reported.
        if (entregada_ == piezas_) {
          st->valid |= ZIP_STAT_CRC;
          st->crc = static_cast<zip_uint32_t>(crc_);
        }
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        // As libzip's own file source gives them: a Unix file and its mode.
        if (largo < sizeof(zip_file_attributes_t)) {
          zip_error_set(&error_, ZIP_ER_INVAL, 0);
          return -1;
        }
        auto* a = static_cast<zip_file_attributes_t*>(datos);
        zip_file_attributes_init(a);
        a->valid = ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        a->host_system = ZIP_OPSYS_UNIX;
        // The mode goes in the high 16 bits. The low bit is the DOS read-only flag, set when the
        // owner cannot write.
        a->external_file_attributes = (static_cast<zip_uint32_t>(datos_.st_mode) << 16) |
                                      ((datos_.st_mode & S_IWUSR) ? 0u : 1u);
        return sizeof(zip_file_attributes_t);
      }
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error_, datos, largo);
      case ZIP_SOURCE_FREE:
        // The destructor stops the threads and closes the file; nothing may use the object after
        // this.
        delete this;
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
            ZIP_SOURCE_FREE, ZIP_SOURCE_GET_FILE_ATTRIBUTES, ZIP_SOURCE_SUPPORTS, -1);
      default:
        zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
  }

 private:
  // Stopping first lets libzip open the source again without leaving old workers behind. The
  // window of twice the core count (8 on 4 cores) caps the pieces taken but not yet handed over. A
  // core count reported as 0 is treated as 1.
  void Empezar() {
    Detener();
    const std::lock_guard<std::mutex> guardia(cerrojo_);
    parar_ = false;
    fallo_ = 0;
    tomada_ = entregada_ = 0;
    enPieza_ = 0;
    crc_ = crc32(0, nullptr, 0);
    listas_.clear();
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    ventana_ = 2 * nucleos;
    for (unsigned k = 0; k < nucleos; ++k) obreros_.emplace_back([this] { Trabajar(); });
  }

  void Detener() {
    {
      const std::lock_guard<std::mutex> guardia(cerrojo_);
      // The flag is set under the lock so that a worker between its check and its wait cannot miss
      // it.
      parar_ = true;
    }
    hay_.notify_all();
    for (std::thread& t : obreros_) t.join();
    obreros_.clear();
  }

  void Trabajar() {
    std::string entrada;
    for (;;) {
      std::uint64_t n = 0;
      {
        std::unique_lock<std::mutex> guardia(cerrojo_);
        hay_.wait(guardia, [&] {
          // A worker takes the next piece only while it stays inside the window after the last
          // delivered piece, so the finished pieces waiting in `listas_` stay bounded.
          return parar_ || fallo_ != 0 || (tomada_ < piezas_ && tomada_ < entregada_ + ventana_);
        });
        if (parar_ || fallo_ != 0) return;
        n = tomada_++;
      }
      Pieza p;
      {
        // The buffer of a piece already given to libzip, when there is one.
        const std::lock_guard<std::mutex> guardia(cerrojo_);
        if (!libres_.empty()) {
          p.deflada = std::move(libres_.back());
          libres_.pop_back();
        }
      }
      // Deflating runs without the lock, so pieces finish in any order; `listas_` keys them by
      // index.
      const int causa = Deflar(n, entrada, p);
      {
        const std::lock_guard<std::mutex> guardia(cerrojo_);
        if (causa != 0) {
          // Only the first failure is kept. Every worker then returns at its next wait, and Leer
          // reports the failure.
          if (fallo_ == 0) fallo_ = causa;
        } else {
          listas_.emplace(n, std::move(p));
        }
      }
      // This wakes Leer if it is waiting for this piece, and wakes workers waiting for room in the
      // window.
      hay_.notify_all();
    }
  }

  // Deflates piece `n`; 0, or the failure: an errno of the reading, or -1 for zlib's.
  int Deflar(std::uint64_t n, std::string& entrada, Pieza& p) const {
    const std::uint64_t desde = n * kPieza;
    // Example: in a 2.5 MiB file, piece 2 starts at 2097152 and takes 524288 bytes, and the read
    // begins 32768 bytes earlier for the dictionary.
    p.largo = static_cast<std::size_t>(std::min<std::uint64_t>(kPieza, tamano_ - desde));
    const std::size_t previo =
        static_cast<std::size_t>(std::min<std::uint64_t>(kDiccionario, desde));
    entrada.resize(previo + p.largo);
    std::size_t leido = 0;
    while (leido < entrada.size()) {
      const ssize_t r = ::pread(fd_, entrada.data() + leido, entrada.size() - leido,
                                static_cast<off_t>(desde - previo + leido));
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) return errno;
      if (r == 0) return EIO;  // the file grew shorter under the package
      leido += static_cast<std::size_t>(r);
    }
    const auto* bytes = reinterpret_cast<const Bytef*>(entrada.data());
    p.crc = crc32(0, bytes + previo, static_cast<uInt>(p.largo));
    z_stream z{};
    // Negative window bits give raw deflate with no zlib header or trailer, so the pieces can be
    // joined as they are.
    if (deflateInit2(&z, kNivel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return -1;
    // The preceding 32 KB lets matches reach back across the piece boundary; piece 0 has no
    // dictionary.
    bool ok = previo == 0 || deflateSetDictionary(&z, bytes, static_cast<uInt>(previo)) == Z_OK;
    // Room for the worst case and the empty stored block that ends a piece on a byte.
    p.deflada.Reservar(deflateBound(&z, static_cast<uLong>(p.largo)) + 16);
    z.next_in = const_cast<Bytef*>(bytes + previo);
    z.avail_in = static_cast<uInt>(p.largo);
    z.next_out = reinterpret_cast<Bytef*>(p.deflada.bytes.get());
    z.avail_out = static_cast<uInt>(p.deflada.capacidad);
    const bool ultima = n + 1 == piezas_;
    if (ok) {
      // Only the last piece uses Z_FINISH and so carries the final-block bit. The others end with
      // a sync flush, which aligns their output to a byte.
      const int r = deflate(&z, ultima ? Z_FINISH : Z_SYNC_FLUSH);
      // For a middle piece, an output buffer with no room left would mean the flush may not have
      // completed, so it counts as a failure.
      ok = ultima ? r == Z_STREAM_END : (r == Z_OK && z.avail_in == 0 && z.avail_out > 0);
    }
    p.deflada.usado = p.deflada.capacidad - z.avail_out;
    deflateEnd(&z);
    return ok ? 0 : -1;
  }

  zip_int64_t Leer(char* destino, zip_uint64_t largo) {
    // A package begun ahead of need stops when the run no longer wants it.
    if (Cancelada()) {
      zip_error_set(&error_, ZIP_ER_CANCELLED, 0);
      return -1;
    }
    std::unique_lock<std::mutex> guardia(cerrojo_);
    // Returning 0 tells libzip the stream is over.
    if (entregada_ == piezas_) return 0;
    // Pieces are handed over strictly in index order, whatever order they finished in.
    hay_.wait(guardia, [&] { return fallo_ != 0 || listas_.count(entregada_) != 0; });
    if (fallo_ != 0) {
      // A negative failure is zlib's; a positive one is the errno of the reading.
      if (fallo_ < 0)
        zip_error_set(&error_, ZIP_ER_INTERNAL, 0);
      else
        zip_error_set(&error_, ZIP_ER_READ, fallo_);
      return -1;
    }
    Pieza& p = listas_.at(entregada_);
    // A piece may take several reads; `enPieza_` is the offset where the next read resumes.
    const std::size_t n =
        static_cast<std::size_t>(std::min<zip_uint64_t>(largo, p.deflada.usado - enPieza_));
    std::memcpy(destino, p.deflada.bytes.get() + enPieza_, n);
    enPieza_ += n;
    if (enPieza_ == p.deflada.usado) {
      // The whole-file CRC is built by chaining each piece's CRC with that piece's uncompressed
      // length.
      crc_ = crc32_combine(crc_, p.crc, static_cast<z_off_t>(p.largo));
      // The emptied buffer is kept for a worker's next piece. The freed place in the window is
      // signalled only after unlocking.
      libres_.push_back(std::move(p.deflada));
      listas_.erase(entregada_);
      ++entregada_;
      enPieza_ = 0;
      guardia.unlock();
      hay_.notify_all();
    }
    return static_cast<zip_int64_t>(n);
  }

  const int fd_;
  const struct stat datos_;
  std::uint64_t tamano_ = 0, piezas_ = 1;
  zip_error_t error_;
  std::mutex cerrojo_;
  std::condition_variable hay_;
  std::vector<std::thread> obreros_;
  std::map<std::uint64_t, Pieza> listas_;  // deflated, not yet given to libzip
  std::vector<Bufer> libres_;              // buffers of pieces given, for the next ones
  std::uint64_t tomada_ = 0, entregada_ = 0, ventana_ = 2;
  std::size_t enPieza_ = 0;
  uLong crc_ = 0;
  bool parar_ = false;
  int fallo_ = 0;
};

// libzip hands back the Deflador that was given as user data when the source was created.
zip_int64_t Atender(void* estado, void* datos, zip_uint64_t largo, zip_source_cmd_t orden) {
  return static_cast<Deflador*>(estado)->Atender(datos, largo, orden);
}

}  // namespace

zip_source_t* FuenteDeflateParalela(zip_t* zip, const std::filesystem::path& ruta,
                                    zip_error_t* error) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat datos {};
  // errno is recorded before the descriptor is closed, so the error carries the cause of the open
  // or fstat failure.
  if (fd < 0 || ::fstat(fd, &datos) != 0) {
    zip_error_set(error, ZIP_ER_OPEN, errno);
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  auto* deflador = new Deflador(fd, datos);
  zip_source_t* fuente = zip_source_function(zip, Atender, deflador);
  if (!fuente) {
    zip_error_set(error, ZIP_ER_MEMORY, 0);
    // Without a source, nothing else owns the Deflador; deleting it also closes the descriptor.
    delete deflador;
  }
  return fuente;
}

}  // namespace zeda
