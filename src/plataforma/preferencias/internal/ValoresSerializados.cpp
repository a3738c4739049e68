#include "plataforma/preferencias/internal/ValoresSerializados.h"

#include <QList>

namespace preferencias {

namespace {

// The file's lines, a line that ends in a backslash joined with the next as the reader does.
QList<QByteArray> lineasLogicas(const QByteArray& ini) {
    QList<QByteArray> lineas;
    QByteArray actual;
    for (QByteArray linea : ini.split('\n')) {
        if (linea.endsWith('\r'))
            linea.chop(1);
        if (linea.endsWith('\\')) {
            linea.chop(1);
            actual += linea;
            continue;
        }
        actual += linea;
        lineas.append(actual);
        actual.clear();
    }
    if (!actual.isEmpty())
        lineas.append(actual);
    return lineas;
}

bool esOctal(char c) {
    return c >= '0' && c <= '7';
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

// Reads the value after the first "=" as the settings reader unescapes it: quotes group, an
// unquoted comma starts a new element, spaces before an element's first character are dropped,
// "\x" (any number of hex digits) and "\" (octal digits) give a 16-bit character. Only the first
// characters of each element matter.
bool valorSospechoso(const QByteArray& valor) {
    constexpr qsizetype kInicio = 10;  // length of "@DateTime("
    bool entreComillas = false;
    QByteArray inicio;  // the element's first characters, unescaped
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const char c = valor[i];
        unsigned caracter = static_cast<unsigned char>(c);
        if (c == '\\' && i + 1 < valor.size()) {
            const char s = valor[++i];
            if (s == 'x' || s == 'X') {
                caracter = 0;
                while (i + 1 < valor.size() && valorHex(valor[i + 1]) >= 0)
                    caracter = ((caracter << 4) + static_cast<unsigned>(valorHex(valor[++i]))) & 0xFFFFu;
            } else if (esOctal(s)) {
                caracter = static_cast<unsigned>(s - '0');
                while (i + 1 < valor.size() && esOctal(valor[i + 1]))
                    caracter = ((caracter << 3) + static_cast<unsigned>(valor[++i] - '0')) & 0xFFFFu;
            } else {
                caracter = static_cast<unsigned char>(s);
            }
        } else if (c == '"') {
            entreComillas = !entreComillas;
            continue;
        } else if (c == ',' && !entreComillas) {
            if (empiezaSerializado(inicio))
                return true;
            inicio.clear();
            continue;
        } else if ((c == ' ' || c == '\t') && inicio.isEmpty() && !entreComillas) {
            continue;
        }
        if (inicio.size() < kInicio)
            inicio.append(caracter < 0x80 ? static_cast<char>(caracter) : '\x7f');
    }
    return empiezaSerializado(inicio);
}

}  // namespace

bool contieneValorSerializado(const QByteArray& ini) {
    for (const QByteArray& linea : lineasLogicas(ini)) {
        const qsizetype igual = linea.indexOf('=');
        if (igual >= 0 && valorSospechoso(linea.mid(igual + 1)))
            return true;
    }
    return false;
}

}  // namespace preferencias
