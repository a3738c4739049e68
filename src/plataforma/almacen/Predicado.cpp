/*
 * Turns a filter text into a tree of conditions and tests stored objects against it. desdeFormato
 * runs Analizador, which splits the text into tokens and parses them, and keeps either a root or
 * an error. compilar has enlazar copy that tree for one entity, with attribute names resolved to
 * positions and literals prepared, and evaluar walks the copy for an object. The parsed tree is
 * not changed by compiling, so one predicate can be compiled for several entities.
 */
#include "plataforma/almacen/Predicado.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/internal/PlegadoTexto.h"

namespace almacen {

enum class TipoNodo { Y, O, Comparacion };
enum class Operador { Igual, Distinto, Mayor, MayorIgual, Menor, MenorIgual, Contiene };

// Y and O nodes use only the two children, comparisons only the other fields. `indice`, the folded
// needle and the numeric literal keep their defaults until enlazar fills them in its copy.
struct NodoPredicado {
    TipoNodo tipo = TipoNodo::Comparacion;
    std::shared_ptr<const NodoPredicado> izquierdo, derecho;
    // Comparison: attribute `atributo` (position `indice` once compiled) against `literal`.
    std::string atributo;
    int indice = -1;
    Operador operador = Operador::Igual;
    Valor literal;
    bool plegarMayusculas = false, plegarDiacriticos = false;
    std::string literalPlegado;  // the needle of CONTAINS, folded once
    // The literal as a number (an integer, or a text that is one), resolved once for the fast path.
    bool literalNumerico = false;
    std::int64_t literalEntero = 0;
};

namespace {

// Compiling, binding, evaluating and freeing a predicate each walk its tree recursively, and a
// chain of N conditions is a tree N deep: the number of conditions is capped so that no filter
// text, however long, can run those walks out of stack. No screen builds more than a few dozen.
constexpr int kMaxCondiciones = 1000;

enum class Token {
    Fin,
    Identificador,
    Entero,
    Cadena,
    ArgObjeto,
    ArgEntero,
    ArgClave,
    Abre,
    Cierra,
    Operador,
    Y,
    O,
    Contiene
};

struct Lexema {
    Token tipo = Token::Fin;
    std::string texto;  // identifier, string contents, operator spelling
    std::int64_t entero = 0;
    bool flagC = false, flagD = false;  // CONTAINS[..]
    // Byte offset where the token starts, quoted in error messages.
    std::size_t posicion = 0;
};

// Used for keywords, so "and" and "AND" are the same. The casts matter: std::tolower is undefined
// for negative char values.
bool igualSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool esInicioIdentificador(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
// Digits are allowed after the first character only, so "5a" splits into the number 5 and the
// identifier a, which the parser then rejects as unexpected text.
bool esIdentificador(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Recursive-descent parser with one token of look-ahead in `actual_`. Each parsing method starts
// with `actual_` on its first token and, on success, leaves it on the first token after its part.
// AND binds tighter than OR: a = 1 OR b = 2 AND c = 3 becomes O(a, Y(b, c)). The text and the
// arguments are held by reference and must outlive the parser, and position and error are not
// reset, so an instance serves for one analizar call.
class Analizador {
  public:
    Analizador(const std::string& f, const std::vector<Valor>& a) : formato_(f), args_(a) {}

    std::shared_ptr<const NodoPredicado> analizar(std::string& error) {
        if (!avanzar()) {
            error = error_;
            return nullptr;
        }
        auto raiz = expresionO();
        // The parser stops at the first token that cannot continue the expression, such as the
        // second name in "a = 1 b"; anything left there is an error.
        if (raiz && actual_.tipo != Token::Fin)
            fallar("unexpected text");
        // Too few arguments are caught by tomarArgumento; this catches the opposite, such as two
        // arguments for a single %@.
        if (raiz && siguienteArg_ != args_.size())
            fallar("more arguments than placeholders");
        if (!error_.empty()) {
            error = error_ + " in predicate \"" + formato_ + "\" at " + std::to_string(actual_.posicion);
            return nullptr;
        }
        return raiz;
    }

  private:
    // Keeps the first message, the one nearest the cause. Returning nullptr lets parsing methods
    // return the call directly; avanzar adds ", false" for its bool result.
    std::nullptr_t fallar(const std::string& mensaje) {
        if (error_.empty())
            error_ = mensaje;
        return nullptr;
    }

    // Placeholders take arguments strictly from left to right, %K included, so the list must
    // follow the order of the text.
    const Valor* tomarArgumento() {
        if (siguienteArg_ >= args_.size()) {
            fallar("missing argument");
            return nullptr;
        }
        return &args_[siguienteArg_++];
    }

    // Reads the next token into `actual_`. The end of the text is a success that yields
    // Token::Fin; false means a malformed token, with the error already set.
    bool avanzar() {
        const std::string& s = formato_;
        while (pos_ < s.size() && std::isspace(static_cast<unsigned char>(s[pos_])))
            ++pos_;
        actual_ = Lexema{};
        actual_.posicion = pos_;
        if (pos_ >= s.size())
            return true;
        char c = s[pos_];
        if (c == '(' || c == ')') {
            actual_.tipo = c == '(' ? Token::Abre : Token::Cierra;
            ++pos_;
            return true;
        }
        if (c == '%') {
            // A "%" at the very end reads as '\0' and so ends as an unknown placeholder.
            char t = pos_ + 1 < s.size() ? s[pos_ + 1] : '\0';
            pos_ += 2;
            if (t == '@')
                actual_.tipo = Token::ArgObjeto;
            else if (t == 'i' || t == 'd')
                actual_.tipo = Token::ArgEntero;
            else if (t == 'K')
                actual_.tipo = Token::ArgClave;
            else
                return fallar("unknown placeholder"), false;
            return true;
        }
        if (c == '\'' || c == '"') {
            ++pos_;
            std::string contenido;
            // Only the quote that opened the string closes it, so "it's" in double quotes needs no
            // escape.
            while (pos_ < s.size() && s[pos_] != c) {
                // A backslash keeps the next character as it is: \' gives a quote, and \n gives
                // the letter n, not a line break.
                if (s[pos_] == '\\' && pos_ + 1 < s.size())
                    ++pos_;
                contenido += s[pos_++];
            }
            if (pos_ >= s.size())
                return fallar("unterminated string"), false;
            ++pos_;
            actual_.tipo = Token::Cadena;
            actual_.texto = std::move(contenido);
            return true;
        }
        // A minus sign belongs to a number only when a digit follows directly; "- 5" is an
        // unexpected character.
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '-' && pos_ + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[pos_ + 1])))) {
            std::size_t inicio = pos_++;
            while (pos_ < s.size() && std::isdigit(static_cast<unsigned char>(s[pos_])))
                ++pos_;
            // Also catches overflow: 9223372036854775808, one above the largest 64-bit value, is
            // refused rather than wrapped.
            auto [p, ec] = std::from_chars(s.data() + inicio, s.data() + pos_, actual_.entero);
            if (ec != std::errc() || p != s.data() + pos_)
                return fallar("number out of range"), false;
            actual_.tipo = Token::Entero;
            return true;
        }
        if (esInicioIdentificador(c)) {
            std::size_t inicio = pos_;
            while (pos_ < s.size() && esIdentificador(s[pos_]))
                ++pos_;
            // Keywords are compared with the whole word, so "orden" stays an identifier although
            // it begins with "or". An attribute named like a keyword can only be given through %K.
            std::string palabra = s.substr(inicio, pos_ - inicio);
            if (igualSinMayusculas(palabra, "AND"))
                actual_.tipo = Token::Y;
            else if (igualSinMayusculas(palabra, "OR"))
                actual_.tipo = Token::O;
            else if (igualSinMayusculas(palabra, "CONTAINS")) {
                actual_.tipo = Token::Contiene;
                // The options must touch the word: in "CONTAINS [cd]" the bracket would be read as
                // a token of its own and fail. Order, case and repeats do not matter, so [DC]
                // equals [cd].
                if (pos_ < s.size() && s[pos_] == '[') {
                    std::size_t cierre = s.find(']', pos_);
                    if (cierre == std::string::npos)
                        return fallar("unterminated option list"), false;
                    for (std::size_t i = pos_ + 1; i < cierre; ++i) {
                        char o = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
                        if (o == 'c')
                            actual_.flagC = true;
                        else if (o == 'd')
                            actual_.flagD = true;
                        else
                            return fallar("unknown option of CONTAINS"), false;
                    }
                    pos_ = cierre + 1;
                }
            } else {
                actual_.tipo = Token::Identificador;
                actual_.texto = std::move(palabra);
            }
            return true;
        }
        // Two-character spellings come first; otherwise ">=" would be taken as ">" and leave a
        // stray "=".
        static const char* operadores[] = {"==", "!=", "<>", ">=", "<=", "=>",
                                           "=<", "&&", "||", "=",  ">",  "<"};
        for (const char* op : operadores) {
            std::string_view v(op);
            if (s.compare(pos_, v.size(), v) == 0) {
                pos_ += v.size();
                if (v == "&&")
                    actual_.tipo = Token::Y;
                else if (v == "||")
                    actual_.tipo = Token::O;
                else
                    actual_.tipo = Token::Operador;
                actual_.texto = std::string(v);
                return true;
            }
        }
        return fallar("unexpected character"), false;
    }

    std::shared_ptr<const NodoPredicado> combinar(TipoNodo tipo, std::shared_ptr<const NodoPredicado> a,
                                                  std::shared_ptr<const NodoPredicado> b) {
        auto n = std::make_shared<NodoPredicado>();
        n->tipo = tipo;
        n->izquierdo = std::move(a);
        n->derecho = std::move(b);
        return n;
    }

    std::shared_ptr<const NodoPredicado> expresionO() {
        auto izq = expresionY();
        // Joins to the left: a OR b OR c becomes O(O(a, b), c), so the tree gets one level deeper
        // with each further condition.
        while (izq && actual_.tipo == Token::O) {
            if (!avanzar())
                return nullptr;
            auto der = expresionY();
            if (!der)
                return nullptr;
            izq = combinar(TipoNodo::O, izq, der);
        }
        return izq;
    }

    std::shared_ptr<const NodoPredicado> expresionY() {
        auto izq = primario();
        // Works on whole primaries, so an OR can appear below an AND only inside parentheses.
        while (izq && actual_.tipo == Token::Y) {
            if (!avanzar())
                return nullptr;
            auto der = primario();
            if (!der)
                return nullptr;
            izq = combinar(TipoNodo::Y, izq, der);
        }
        return izq;
    }

    std::shared_ptr<const NodoPredicado> primario() {
        if (!error_.empty())
            return nullptr;
        if (actual_.tipo == Token::Abre) {
            // Counts the parentheses open at this moment. Each level nests several calls before
            // any condition is counted, so kMaxCondiciones alone would not bound a long run of
            // "(".
            if (++profundidad_ > 200)
                return fallar("nesting too deep");
            if (!avanzar())
                return nullptr;
            auto dentro = expresionO();
            if (!dentro)
                return nullptr;
            if (actual_.tipo != Token::Cierra)
                return fallar("expected ')'");
            // Closed groups are given back, so many groups side by side do not add up to the
            // limit.
            --profundidad_;
            if (!avanzar())
                return nullptr;
            // Parentheses get no node of their own; the shape of the tree carries the grouping.
            return dentro;
        }
        return comparacion();
    }

    std::shared_ptr<const NodoPredicado> comparacion() {
        // Counted over the whole text and never lowered: the 1001st condition fails wherever it
        // stands.
        if (++condiciones_ > kMaxCondiciones)
            return fallar("too many conditions (at most " + std::to_string(kMaxCondiciones) + ")");
        auto n = std::make_shared<NodoPredicado>();
        if (actual_.tipo == Token::Identificador) {
            n->atributo = actual_.texto;
        } else if (actual_.tipo == Token::ArgClave) {
            const Valor* a = tomarArgumento();
            if (!a)
                return nullptr;
            if (!a->esTexto() || a->texto().empty())
                return fallar("%K needs an attribute name");
            n->atributo = a->texto();
        } else {
            return fallar("expected an attribute");
        }
        if (!avanzar())
            return nullptr;
        if (actual_.tipo == Token::Contiene) {
            n->operador = Operador::Contiene;
            n->plegarMayusculas = actual_.flagC;
            n->plegarDiacriticos = actual_.flagD;
        } else if (actual_.tipo == Token::Operador) {
            // Refers into `actual_`, so it must be used before the next avanzar replaces that
            // token.
            const std::string& o = actual_.texto;
            if (o == "=" || o == "==")
                n->operador = Operador::Igual;
            else if (o == "!=" || o == "<>")
                n->operador = Operador::Distinto;
            else if (o == ">")
                n->operador = Operador::Mayor;
            else if (o == ">=" || o == "=>")
                n->operador = Operador::MayorIgual;
            else if (o == "<")
                n->operador = Operador::Menor;
            else
                n->operador = Operador::MenorIgual;
        } else {
            return fallar("expected a comparison");
        }
        if (!avanzar())
            return nullptr;
        // The literal is copied into the node before the avanzar below overwrites the token that
        // holds it.
        switch (actual_.tipo) {
            case Token::Entero:
                n->literal = Valor(static_cast<long long>(actual_.entero));
                break;
            case Token::Cadena:
                n->literal = Valor(actual_.texto);
                break;
            case Token::ArgObjeto: {
                const Valor* a = tomarArgumento();
                if (!a)
                    return nullptr;
                // Takes a value of any kind, unlike %i; a null one makes the condition compare as
                // if nil had been written.
                n->literal = *a;
                break;
            }
            case Token::ArgEntero: {
                const Valor* a = tomarArgumento();
                if (!a)
                    return nullptr;
                if (!a->esEntero())
                    return fallar("%i needs an integer");
                n->literal = *a;
                break;
            }
            // A bare word on the right must be one of these constants, so an attribute cannot be
            // compared with another attribute.
            case Token::Identificador:
                if (igualSinMayusculas(actual_.texto, "YES") || igualSinMayusculas(actual_.texto, "TRUE"))
                    n->literal = Valor(1);
                else if (igualSinMayusculas(actual_.texto, "NO") ||
                         igualSinMayusculas(actual_.texto, "FALSE"))
                    n->literal = Valor(0);
                else if (igualSinMayusculas(actual_.texto, "NIL") ||
                         igualSinMayusculas(actual_.texto, "NULL"))
                    n->literal = Valor();
                else
                    return fallar("expected a value");
                break;
            default:
                return fallar("expected a value");
        }
        // Steps past the value, so the callers find AND, OR, a closing parenthesis or the end.
        if (!avanzar())
            return nullptr;
        return n;
    }

    const std::string& formato_;
    const std::vector<Valor>& args_;
    std::size_t siguienteArg_ = 0;
    std::size_t pos_ = 0;
    int profundidad_ = 0;
    int condiciones_ = 0;
    Lexema actual_;
    std::string error_;
};

// Reads a whole text as an integer, for comparisons of a number with a quoted number.
std::optional<std::int64_t> comoEntero(const std::string& t) {
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end pointer check demands that the whole text be used: "12" gives 12, while "12a", " 12"
    // and "+12" give nothing.
    if (t.empty() || ec != std::errc() || p != t.data() + t.size())
        return std::nullopt;
    return v;
}

// Copies the tree node by node for one entity. The first unknown attribute sets `error` and
// returns nullptr, which each level above passes on, so no half-bound tree comes out.
std::shared_ptr<const NodoPredicado> enlazar(const NodoPredicado& n, const Entidad& entidad,
                                             std::string& error) {
    auto copia = std::make_shared<NodoPredicado>(n);
    if (n.tipo == TipoNodo::Comparacion) {
        copia->indice = entidad.indiceAtributo(n.atributo);
        if (copia->indice < 0) {
            error = "\"" + entidad.nombre + "\" has no attribute \"" + n.atributo + "\"";
            return nullptr;
        }
        // The needle is folded with the same options as the text it will be searched in; with
        // different ones, equal names could fail to match.
        if (n.operador == Operador::Contiene)
            copia->literalPlegado =
                plegarTexto(n.literal.comoTexto(), n.plegarMayusculas, n.plegarDiacriticos);
        std::optional<std::int64_t> numero = n.literal.entero();
        if (!numero && n.literal.esTexto())
            numero = comoEntero(n.literal.texto());
        // A quoted number such as '5' counts as numeric too. The 0 used for other literals is
        // never compared, because comparar checks `literalNumerico` first.
        copia->literalNumerico = numero.has_value();
        copia->literalEntero = numero.value_or(0);
        return copia;
    }
    copia->izquierdo = enlazar(*n.izquierdo, entidad, error);
    if (!copia->izquierdo)
        return nullptr;
    copia->derecho = enlazar(*n.derecho, entidad, error);
    if (!copia->derecho)
        return nullptr;
    return copia;
}

// `c` is the sign of attribute against literal: for 3 against 5 it is -1, so Menor, MenorIgual and
// Distinto hold.
bool resultadoOrden(Operador op, int c) {
    switch (op) {
        case Operador::Igual:
            return c == 0;
        case Operador::Distinto:
            return c != 0;
        case Operador::Mayor:
            return c > 0;
        case Operador::MayorIgual:
            return c >= 0;
        case Operador::Menor:
            return c < 0;
        case Operador::MenorIgual:
            return c <= 0;
        case Operador::Contiene:
            return false;
    }
    return false;
}

bool comparar(const NodoPredicado& n, const Valor& v) {
    // Most comparisons are of an integer attribute with a number.
    if (n.literalNumerico && n.operador != Operador::Contiene) {
        if (const std::int64_t* x = v.siEntero())
            return resultadoOrden(n.operador, *x < n.literalEntero ? -1 : (*x > n.literalEntero ? 1 : 0));
    }
    const Valor& lit = n.literal;
    if (n.operador == Operador::Contiene) {
        // An empty needle matches nothing. Without this check find would return 0 for it, and each
        // object with a value would match.
        if (v.esNulo() || n.literalPlegado.empty())
            return false;
        if (!n.plegarMayusculas && !n.plegarDiacriticos)
            return v.comoTexto().find(n.literalPlegado) != std::string::npos;
        return plegarTexto(v.comoTexto(), n.plegarMayusculas, n.plegarDiacriticos).find(n.literalPlegado) !=
               std::string::npos;
    }
    // Null equals only null and has no order: for an absent attribute "!= 5" holds, while "< 5"
    // and ">= nil" do not.
    if (v.esNulo() || lit.esNulo()) {
        bool iguales = v.esNulo() && lit.esNulo();
        if (n.operador == Operador::Igual)
            return iguales;
        if (n.operador == Operador::Distinto)
            return !iguales;
        return false;
    }
    // When just one side is an integer, the other is tried as one: the text "12" against 5
    // compares as 12 > 5. Two texts are compared byte by byte instead, where "12" comes before
    // "5".
    std::optional<std::int64_t> a = v.entero(), b = lit.entero();
    if (a && !b)
        b = comoEntero(lit.texto());
    if (b && !a)
        a = comoEntero(v.texto());
    if (a && b)
        return resultadoOrden(n.operador, *a < *b ? -1 : (*a > *b ? 1 : 0));
    if (v.esTexto() && lit.esTexto())
        return resultadoOrden(n.operador, v.texto().compare(lit.texto()));
    // A number and a text that is not a number are never equal and have no order.
    return n.operador == Operador::Distinto;
}

bool evaluarNodo(const NodoPredicado& n, const ObjetoAlmacenado& o) {
    // The name search folds case and diacritics: use each object's folded text, made once.
    if (n.tipo == TipoNodo::Comparacion && n.operador == Operador::Contiene && n.plegarMayusculas &&
        n.plegarDiacriticos) {
        // Repeats the null and empty rule of comparar, which this path does not go through.
        if (o.valorEn(n.indice).esNulo() || n.literalPlegado.empty())
            return false;
        // textoPlegadoEn folds with both options on, so only a CONTAINS[cd] may use it; the other
        // forms fold as needed in comparar.
        return o.textoPlegadoEn(n.indice).find(n.literalPlegado) != std::string::npos;
    }
    switch (n.tipo) {
        case TipoNodo::Y:
            // The right side is evaluated only when the left has not settled the result, so a
            // cheap condition written first spares the costly one.
            return evaluarNodo(*n.izquierdo, o) && evaluarNodo(*n.derecho, o);
        case TipoNodo::O:
            return evaluarNodo(*n.izquierdo, o) || evaluarNodo(*n.derecho, o);
        case TipoNodo::Comparacion:
            return comparar(n, o.valorEn(n.indice));
    }
    return false;
}

}  // namespace

Predicado::Predicado() = default;
Predicado::~Predicado() = default;
Predicado::Predicado(const Predicado&) = default;
Predicado& Predicado::operator=(const Predicado&) = default;
Predicado::Predicado(Predicado&&) noexcept = default;
Predicado& Predicado::operator=(Predicado&&) noexcept = default;

// A blank text gives a predicate with neither root nor error, which compiles and matches every
// object.
Predicado Predicado::desdeFormato(const std::string& formato, const std::vector<Valor>& argumentos) {
    Predicado p;
    p.formato_ = formato;
    bool soloEspacios = true;
    for (unsigned char c : formato)
        if (!std::isspace(c))
            soloEspacios = false;
    if (soloEspacios) {
        if (!argumentos.empty())
            p.error_ = "arguments given to an empty predicate";
        return p;
    }
    Analizador a(formato, argumentos);
    p.raiz_ = a.analizar(p.error_);
    // A missing root without a message would pass for the blank predicate and match everything, so
    // a failed parse must carry an error.
    if (!p.raiz_ && p.error_.empty())
        p.error_ = "invalid predicate";
    return p;
}

bool Predicado::compilar(const Entidad& entidad, Compilado& salida, std::string& error) const {
    // Drops any earlier tree, so a failed compile cannot leave the old filter in place. An emptied
    // Compilado matches every object, which is why callers must check the returned bool.
    salida.raiz_.reset();
    if (!valido()) {
        error = error_;
        return false;
    }
    if (!raiz_)
        return true;
    salida.raiz_ = enlazar(*raiz_, entidad, error);
    return salida.raiz_ != nullptr;
}

// The object must belong to the entity given to compilar: the nodes hold positions, which in
// another entity would point at different attributes.
bool Predicado::Compilado::evaluar(const ObjetoAlmacenado& objeto) const {
    return !raiz_ || evaluarNodo(*raiz_, objeto);
}

}  // namespace almacen
