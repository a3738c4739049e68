#include "plataforma/preferencias/internal/ValoresSerializados.h"

#include <QByteArrayView>

namespace preferencias {

namespace {

// The settings reader's own split of a file into lines: a line ends at a CR or an LF outside
// quotes (CR LF is one break, and a break inside quotes does not end the line), a backslash takes
// the next byte with it (a line break too, which carries the line on), a ";" first on a line makes
// the line a comment, and one outside quotes elsewhere ends the line. `igual` is the first "=" outside
// quotes: a "=" inside a quoted key does not start the value.
bool esEspacio(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool esEspecial(char c) {
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

bool leerLinea(QByteArrayView datos, qsizetype& pos, qsizetype& inicio, qsizetype& largo, qsizetype& igual) {
    const qsizetype n = datos.size();
    bool entreComillas = false;
    igual = -1;
    inicio = pos;
    while (inicio < n && esEspacio(datos[inicio]))
        ++inicio;
    qsizetype i = inicio;
    while (i < n) {
        char c = datos[i];
        while (!esEspecial(c)) {
            if (++i == n)
                goto fin;
            c = datos[i];
        }
        ++i;
        if (c == '=') {
            if (!entreComillas && igual == -1)
                igual = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == inicio + 1) {
                ++inicio;
            } else if (!entreComillas) {
                --i;
                goto fin;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char s = datos[i++];
                if (i < n) {
                    const char s2 = datos[i];
                    if ((s == '\n' && s2 == '\r') || (s == '\r' && s2 == '\n'))
                        ++i;
                }
            }
        } else if (c == '"') {
            entreComillas = !entreComillas;
        } else {  // ';'
            if (i == inicio + 1) {
                while (i < n && datos[i] != '\n' && datos[i] != '\r')
                    ++i;
                while (i < n && esEspacio(datos[i]))
                    ++i;
                inicio = i;
            } else if (!entreComillas) {
                --i;
                goto fin;
            }
        }
    }
fin:
    pos = i;
    largo = i - inicio;
    return largo > 0;
}

int valorOctal(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

int valorHex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The forms the settings reader rebuilds from a binary stream; its other "@" forms (texts, byte
// arrays, rectangles...) are read from plain text, and it writes some of them itself.
bool empiezaSerializado(const QByteArray& inicio) {
    return inicio.startsWith("@Variant(") || inicio.startsWith("@DateTime(");
}

// Reads a value as the settings reader unescapes it: quotes group, and spaces after a closing quote
// are dropped; an unquoted comma starts a new element, whose leading spaces are dropped; "\a" and
// the other C escapes give their character, "\x" with hex digits and "\" with octal digits a 16-bit
// character, a backslash before a line break carries the value on, and before any other character
// gives nothing. Only the first characters of each element matter.
bool valorSospechoso(QByteArrayView valor) {
    constexpr qsizetype kInicio = 10;  // length of "@DateTime("
    const qsizetype n = valor.size();
    bool entreComillas = false;
    QByteArray inicio;  // the element's first characters, unescaped
    const auto anadir = [&](unsigned caracter) {
        if (inicio.size() < kInicio)
            inicio.append(caracter < 0x80 ? static_cast<char>(caracter) : '\x7f');
    };
    qsizetype i = 0;
    const auto saltarEspacios = [&] {
        while (i < n && (valor[i] == ' ' || valor[i] == '\t'))
            ++i;
    };
    saltarEspacios();
    while (i < n) {
        const char c = valor[i];
        if (c == '\\') {
            if (++i >= n)
                break;
            const char s = valor[i++];
            static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                                   {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                                   {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool hecho = false;
            for (const auto& e : kEscapes)
                if (s == e[0]) {
                    anadir(static_cast<unsigned char>(e[1]));
                    hecho = true;
                    break;
                }
            if (hecho)
                continue;
            if (s == 'x') {
                if (i < n && valorHex(valor[i]) >= 0) {
                    unsigned caracter = 0;
                    while (i < n && valorHex(valor[i]) >= 0)
                        caracter = ((caracter << 4) + static_cast<unsigned>(valorHex(valor[i++]))) & 0xFFFFu;
                    anadir(caracter);
                }
            } else if (valorOctal(s) >= 0) {
                unsigned caracter = static_cast<unsigned>(valorOctal(s));
                while (i < n && valorOctal(valor[i]) >= 0)
                    caracter = ((caracter << 3) + static_cast<unsigned>(valorOctal(valor[i++]))) & 0xFFFFu;
                anadir(caracter);
            } else if (s == '\n' || s == '\r') {
                if (i < n && (valor[i] == '\n' || valor[i] == '\r') && valor[i] != s)
                    ++i;
            }
            continue;  // any other escaped character is dropped
        }
        if (c == '"') {
            ++i;
            entreComillas = !entreComillas;
            if (!entreComillas)
                saltarEspacios();
            continue;
        }
        if (c == ',' && !entreComillas) {
            if (empiezaSerializado(inicio))
                return true;
            inicio.clear();
            ++i;
            saltarEspacios();
            continue;
        }
        anadir(static_cast<unsigned char>(c));
        ++i;
    }
    return empiezaSerializado(inicio);
}

}  // namespace

bool contieneValorSerializado(const QByteArray& ini) {
    QByteArrayView datos(ini);
    if (datos.startsWith("\xef\xbb\xbf"))
        datos = datos.sliced(3);
    qsizetype pos = 0, inicio = 0, largo = 0, igual = -1;
    while (leerLinea(datos, pos, inicio, largo, igual)) {
        if (datos[inicio] == '[' || igual < 0)
            continue;  // a section header, a comment or a line without a value
        if (valorSospechoso(datos.sliced(igual + 1, inicio + largo - igual - 1)))
            return true;
    }
    return false;
}

}  // namespace preferencias
