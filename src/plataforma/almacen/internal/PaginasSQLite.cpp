/*
 * Recovers table rows straight from the bytes of an SQLite file. The constructor settles the page
 * size, from the header or by trial, and every later page lookup goes through pagina(), which
 * gives null for a number outside the file. Callers obtain leaf numbers from hojasTabla, which
 * scans all pages, or hojasDesde, which walks one tree, and pass them to leerHoja. That hands each
 * cell to leerCelda, which gathers the payload across overflow pages, and then to leerRegistro,
 * which splits it into fields. The bytes are shared and immutable, so conFormato can offer another
 * reading of them without copying the file.
 */
#include "plataforma/almacen/internal/PaginasSQLite.h"

#include <cstring>
#include <deque>

namespace almacen {

namespace {

// Only table pages are walked for rows; the index kinds serve to recognise a page as plausible.
constexpr unsigned char kHojaTabla = 0x0d;
constexpr unsigned char kInteriorTabla = 0x05;
constexpr unsigned char kHojaIndice = 0x0a;
constexpr unsigned char kInteriorIndice = 0x02;

std::uint32_t leer32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Big-endian, as the file stores its numbers: bytes 0x10 0x00 give 4096.
int leer16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}

// SQLite's variable-length integer: at most nine bytes; false when it runs past `fin`.
bool leerVarint(const unsigned char*& p, const unsigned char* fin, std::uint64_t& valor) {
    // Each byte adds seven bits, highest first, and its top bit says another follows: 0x81 0x00
    // gives 128.
    valor = 0;
    for (int i = 0; i < 9; ++i) {
        if (p >= fin)
            return false;
        const unsigned char b = *p++;
        // The ninth byte has no continuation bit and gives all eight of its bits: 8 * 7 + 8 makes
        // 64.
        if (i == 8) {
            valor = (valor << 8) | b;
            return true;
        }
        valor = (valor << 7) | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    return true;
}

bool esPotenciaValida(int tamano) {
    return tamano >= 512 && tamano <= 65536 && (tamano & (tamano - 1)) == 0;
}

// Whether the B-tree page header at `p` (of a page of `tamano` bytes, header at `inicio`) is
// plausible: a known page kind, a cell array inside the page, cell content inside the page.
bool cabeceraArbolPlausible(const unsigned char* p, int inicio, int tamano) {
    const unsigned char tipo = p[inicio];
    if (tipo != kHojaTabla && tipo != kInteriorTabla && tipo != kHojaIndice && tipo != kInteriorIndice)
        return false;
    // An interior page has four more header bytes, the number of its right-most child.
    const int cabecera = (tipo == kHojaTabla || tipo == kHojaIndice) ? 8 : 12;
    const int celdas = leer16(p + inicio + 3);
    // End of the two-byte pointer array. On page 1, whose header starts at 100, a leaf of 10 cells
    // gives 100 + 8 + 20 = 128.
    const int finCeldas = inicio + cabecera + 2 * celdas;
    if (finCeldas > tamano)
        return false;
    // Sixteen bits cannot hold 65536, so zero stands for it. On a smaller page that value fails
    // the direct test below, and the cell pointers decide.
    int contenido = leer16(p + inicio + 5);
    if (contenido == 0)
        contenido = 65536;
    if (contenido <= tamano && (celdas == 0 || contenido >= finCeldas))
        return true;
    // A damaged content-start field or cell count: SQLite reads the cells by their pointers all the
    // same, and so does this, each pointer that lies past the pointer array and in the page (a cell
    // that then does not parse costs its row alone).
    for (int i = 0; i < celdas; ++i) {
        const int celda = leer16(p + inicio + cabecera + 2 * i);
        if (celda >= finCeldas && celda < tamano)
            return true;
    }
    return false;
}

}  // namespace

PaginasSQLite::PaginasSQLite(std::string bytes)
    : bytes_(std::make_shared<const std::string>(std::move(bytes))) {
    const auto* d = reinterpret_cast<const unsigned char*>(bytes_->data());
    const std::size_t n = bytes_->size();
    // Sixteen bytes are compared, so the literal's terminating zero is part of the match.
    if (n >= 100 && std::memcmp(d, "SQLite format 3", 16) == 0) {
        int tamano = leer16(d + 16);
        // 65536 does not fit the two-byte field either; here it is stored as 1.
        if (tamano == 1)
            tamano = 65536;
        // At least 480 usable bytes must remain: a 512-byte page can reserve 32 at most. A header
        // that fails this is treated as damaged, and the size is found by trial.
        if (esPotenciaValida(tamano) && d[20] < 128 && tamano - d[20] >= 480) {
            tamanoPagina_ = tamano;
            reservado_ = d[20];
            cabeceraValida_ = true;
        }
    }
    if (!cabeceraValida_) {
        // The size at which most pages read as B-tree pages; the usual 4096 wins a tie.
        int mejor = 0;
        for (int tamano = 512; tamano <= 65536; tamano *= 2) {
            if (n < static_cast<std::size_t>(tamano))
                break;
            int plausibles = 0;
            // Counting starts at the second page, as the first has its B-tree header at 100 and
            // may be the damaged one.
            for (std::size_t inicio = static_cast<std::size_t>(tamano); inicio + tamano <= n;
                 inicio += tamano)
                plausibles += cabeceraArbolPlausible(d + inicio, 0, tamano);
            // Sizes are tried in ascending order and a tie keeps the earlier one, except at 4096.
            // With 3 plausible pages at both 2048 and 4096, 4096 is taken, and 8192 would then
            // need 4. If no size scores, the page size stays 0 and valido() is false.
            if (plausibles > mejor || (plausibles == mejor && plausibles > 0 && tamano == 4096)) {
                mejor = plausibles;
                tamanoPagina_ = tamano;
            }
        }
    }
    // Only whole pages count: 10000 bytes at 4096 give 2 pages, and the tail is ignored.
    if (tamanoPagina_ > 0)
        numeroPaginas_ = static_cast<int>(std::min<std::size_t>(n / tamanoPagina_, 0x7fffffff));
}

// Reads the byte whenever the magic matches, even if the constructor rejected the page size or
// this very value, so it can differ from `reservado_`. conFormato checks it again.
int PaginasSQLite::reservadoCabecera() const {
    const std::string& b = *bytes_;
    return b.size() >= 100 && b.compare(0, 16, std::string("SQLite format 3", 16)) == 0
               ? static_cast<unsigned char>(b[20])
               : 0;
}

PaginasSQLite PaginasSQLite::conFormato(int tamanoPagina, int reservado) const {
    PaginasSQLite otra;
    otra.bytes_ = bytes_;
    // An impossible format gives an object with no pages, for which valido() is false.
    if (!esPotenciaValida(tamanoPagina) || reservado < 0 || tamanoPagina - reservado < 480)
        return otra;
    otra.tamanoPagina_ = tamanoPagina;
    otra.reservado_ = reservado;
    // The free list is read from the header only where the header gives this very format.
    otra.cabeceraValida_ = cabeceraValida_ && tamanoPagina == tamanoPagina_ && reservado == reservado_;
    otra.numeroPaginas_ = static_cast<int>(std::min<std::size_t>(bytes_->size() / tamanoPagina, 0x7fffffff));
    return otra;
}

// The pointer covers a full page and lives as long as some object shares the bytes. Page 0, which
// ends SQLite's chains, gives null like any number out of range.
const unsigned char* PaginasSQLite::pagina(int numero) const {
    if (numero < 1 || numero > numeroPaginas_)
        return nullptr;
    return reinterpret_cast<const unsigned char*>(bytes_->data()) +
           static_cast<std::size_t>(numero - 1) * tamanoPagina_;
}

// Goes by the bytes alone: leaves on the free list, or reached from no tree, are included.
std::vector<int> PaginasSQLite::hojasTabla() const {
    std::vector<int> hojas;
    for (int i = 1; i <= numeroPaginas_; ++i) {
        const unsigned char* p = pagina(i);
        if (p[inicioCabecera(i)] == kHojaTabla && cabeceraArbolPlausible(p, inicioCabecera(i), tamanoPagina_))
            hojas.push_back(i);
    }
    return hojas;
}

std::set<int> PaginasSQLite::hojasDesde(int raiz) const {
    std::set<int> hojas, vistas;
    std::deque<int> pendientes{raiz};
    while (!pendientes.empty() && vistas.size() < static_cast<std::size_t>(numeroPaginas_)) {
        const int numero = pendientes.front();
        pendientes.pop_front();
        const unsigned char* p = pagina(numero);
        // A page already seen is skipped, so a child link that points back up the tree cannot
        // cause a loop.
        if (!p || !vistas.insert(numero).second)
            continue;
        const int inicio = inicioCabecera(numero);
        if (!cabeceraArbolPlausible(p, inicio, tamanoPagina_))
            continue;
        if (p[inicio] == kHojaTabla) {
            hojas.insert(numero);
            continue;
        }
        if (p[inicio] != kInteriorTabla)
            continue;
        const int celdas = leer16(p + inicio + 3);
        for (int c = 0; c < celdas; ++c) {
            const int desplazamiento = leer16(p + inicio + 12 + 2 * c);
            // An interior cell begins with the number of its left child. Clearing the top bit
            // keeps the value from turning negative as an int.
            if (desplazamiento + 4 <= tamanoPagina_)
                pendientes.push_back(static_cast<int>(leer32(p + desplazamiento) & 0x7fffffff));
        }
        // The right-most child is in the page header, not in a cell; without this step the last
        // branch of the tree would be lost.
        pendientes.push_back(static_cast<int>(leer32(p + inicio + 8) & 0x7fffffff));
    }
    return hojas;
}

std::set<int> PaginasSQLite::paginasLibres() const {
    std::set<int> libres;
    if (!cabeceraValida_ || numeroPaginas_ < 1)
        return libres;
    const unsigned char* cabecera = pagina(1);
    // Each trunk page holds the next trunk's number, a count of leaves, then the leaf numbers.
    int tronco = static_cast<int>(leer32(cabecera + 32) & 0x7fffffff);
    const int utiles = tamanoPagina_ - reservado_;
    while (tronco > 0 && libres.size() < static_cast<std::size_t>(numeroPaginas_)) {
        const unsigned char* p = pagina(tronco);
        if (!p || !libres.insert(tronco).second)
            break;
        const std::uint32_t hojas = leer32(p + 4);
        // The count may be damaged, so the page's usable size limits it too: 4096 usable bytes
        // hold at most 1022 numbers. These are not checked against the file's page count.
        for (std::uint32_t i = 0; i < hojas && 8 + 4 * (i + 1) <= static_cast<std::uint32_t>(utiles); ++i)
            libres.insert(static_cast<int>(leer32(p + 8 + 4 * i) & 0x7fffffff));
        tronco = static_cast<int>(leer32(p) & 0x7fffffff);
    }
    return libres;
}

bool PaginasSQLite::leerHoja(int numero, std::vector<Celda>& celdas) const {
    const unsigned char* p = pagina(numero);
    const int inicio = inicioCabecera(numero);
    if (!p || p[inicio] != kHojaTabla || !cabeceraArbolPlausible(p, inicio, tamanoPagina_))
        return false;
    // A cell that does not parse (its overflow chain broken, say) costs that row alone.
    const int n = leer16(p + inicio + 3);
    bool todas = true;
    for (int c = 0; c < n; ++c) {
        Celda celda;
        // Cells are appended, so one vector can gather several leaves. Cell offsets count from the
        // start of the page, even on page 1.
        if (leerCelda(p, leer16(p + inicio + 8 + 2 * c), celda))
            celdas.push_back(std::move(celda));
        else
            todas = false;
    }
    return todas;
}

bool PaginasSQLite::leerCelda(const unsigned char* p, int desplazamiento, Celda& celda) const {
    const int utiles = tamanoPagina_ - reservado_;
    // No cell can start inside the smallest leaf header, 8 bytes, or in the reserved tail.
    if (desplazamiento < 8 || desplazamiento >= utiles)
        return false;
    const unsigned char* cursor = p + desplazamiento;
    const unsigned char* fin = p + utiles;
    std::uint64_t carga = 0, rowid = 0;
    if (!leerVarint(cursor, fin, carga) || !leerVarint(cursor, fin, rowid))
        return false;
    // A payload larger than the whole file cannot be real.
    if (carga > bytes_->size())
        return false;
    celda.rowid = static_cast<std::int64_t>(rowid);
    // How much of the payload lies on this page; the rest follows in a chain of overflow pages.
    const std::uint64_t maximoLocal = static_cast<std::uint64_t>(utiles - 35);
    const std::uint64_t minimoLocal = static_cast<std::uint64_t>((utiles - 12) * 32 / 255 - 23);
    std::uint64_t local = carga;
    // With 4096 usable bytes the limits are 4061 and 489. A payload of 5000 keeps 489 + 4511 %
    // 4092 = 908 bytes here, and the other 4092 fill one overflow page exactly. One of 4500 would
    // keep 4500, over the limit, so it keeps 489.
    if (carga > maximoLocal) {
        local = minimoLocal + (carga - minimoLocal) % static_cast<std::uint64_t>(utiles - 4);
        if (local > maximoLocal)
            local = minimoLocal;
    }
    const std::size_t disponible = static_cast<std::size_t>(fin - cursor);
    // A payload that spills over also needs four bytes after its local part for the first overflow
    // page's number.
    if (local > disponible || (local < carga && local + 4 > disponible))
        return false;
    std::string datos(reinterpret_cast<const char*>(cursor), static_cast<std::size_t>(local));
    if (local < carga) {
        // Followed as SQLite follows it, for as many pages as the payload needs (no more than the
        // file holds): a link damaged to point back into the chain reads that page again, as
        // SQLite's own walk of the tree does.
        int siguiente = static_cast<int>(leer32(cursor + local) & 0x7fffffff);
        while (datos.size() < carga) {
            const unsigned char* desborde = pagina(siguiente);
            if (!desborde)
                return false;
            // The first four bytes of an overflow page link to the next one, so each carries
            // `utiles - 4` bytes of payload.
            const std::size_t trozo =
                std::min<std::size_t>(static_cast<std::size_t>(utiles - 4), carga - datos.size());
            datos.append(reinterpret_cast<const char*>(desborde + 4), trozo);
            siguiente = static_cast<int>(leer32(desborde) & 0x7fffffff);
        }
    }
    return leerRegistro(datos, celda.campos);
}

bool PaginasSQLite::leerRegistro(const std::string& carga, std::vector<Campo>& campos) const {
    const auto* inicio = reinterpret_cast<const unsigned char*>(carga.data());
    const auto* fin = inicio + carga.size();
    const unsigned char* cursor = inicio;
    std::uint64_t tamanoCabecera = 0;
    // The header's size includes its own varint, so it cannot be smaller than what was just read.
    // In 03 01 13 05 61 62 63 the header is three bytes, its types are a one-byte integer and a
    // three-byte text, and the fields are 5 and "abc".
    if (!leerVarint(cursor, fin, tamanoCabecera) || tamanoCabecera > carga.size() ||
        tamanoCabecera < static_cast<std::uint64_t>(cursor - inicio))
        return false;
    const unsigned char* finCabecera = inicio + tamanoCabecera;
    const unsigned char* cuerpo = finCabecera;
    while (cursor < finCabecera) {
        std::uint64_t serie = 0;
        if (!leerVarint(cursor, finCabecera, serie))
            return false;
        Campo campo;
        std::uint64_t largo = 0;
        switch (serie) {
            case 0:
                break;
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6: {
                static constexpr int kLargos[] = {0, 1, 2, 3, 4, 6, 8};
                largo = static_cast<std::uint64_t>(kLargos[serie]);
                if (largo > static_cast<std::uint64_t>(fin - cuerpo))
                    return false;
                // Starting from all ones extends the sign of a short negative number: the single
                // byte 0xfe gives -2.
                std::uint64_t v = (cuerpo[0] & 0x80) ? ~std::uint64_t{0} : 0;
                for (std::uint64_t i = 0; i < largo; ++i)
                    v = (v << 8) | cuerpo[i];
                campo.tipo = Tipo::Entero;
                campo.entero = static_cast<std::int64_t>(v);
                break;
            }
            case 7: {
                largo = 8;
                if (largo > static_cast<std::uint64_t>(fin - cuerpo))
                    return false;
                std::uint64_t v = 0;
                for (int i = 0; i < 8; ++i)
                    v = (v << 8) | cuerpo[i];
                campo.tipo = Tipo::Real;
                std::memcpy(&campo.real, &v, sizeof v);
                break;
            }
            // The type itself is the value, 0 or 1, and takes no bytes from the body.
            case 8:
            case 9:
                campo.tipo = Tipo::Entero;
                campo.entero = serie == 9 ? 1 : 0;
                break;
            case 10:
            case 11:
                return false;  // reserved: not a record
            default:
                // Even types are blobs and odd ones text: 12 and 13 are both empty, 19 is a text
                // of (19 - 12) / 2 = 3 bytes. The length is checked before it is used, as a
                // damaged type can give a huge one.
                largo = (serie - 12) / 2;
                if (largo > static_cast<std::uint64_t>(fin - cuerpo))
                    return false;
                campo.tipo = serie % 2 ? Tipo::Texto : Tipo::Blob;
                campo.bytes.assign(reinterpret_cast<const char*>(cuerpo), static_cast<std::size_t>(largo));
        }
        cuerpo += largo;
        campos.push_back(std::move(campo));
    }
    return true;
}

}  // namespace almacen
